#pragma once
// The client atoms of a shape: a client data atom is followed in the file by
// an OBJ record (what the shape is), a client text box atom by a TXO record
// (the shape's text). Each owns the object it becomes and writes its records
// right after its own drawing bytes.
#include <cstdint>
#include <memory>

#include "platform/rtl/strings.h"
#include "xlsAdapter/drawing/escher_records.h"

class TEscherClientDataRecord : public TEscherRecordClass<TEscherClientDataRecord, TEscherDataRecord> {
 public:
  static constexpr uint16_t EscherId = 0xF011;

  TEscherClientDataRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                          TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherClientDataRecord() override;
  // An empty complete atom (version 0, instance 0, no data bytes).
  static std::unique_ptr<TEscherClientDataRecord> CreateFromData(TEscherDwgGroupCache* aDwgGroupCache,
                                                                 TEscherDwgCache* aDwgCache,
                                                                 TEscherContainerRecord* aParent);

  std::unique_ptr<TBaseClientData> ClientData;
  // The object's id; 0 without client data.
  uint16_t ObjId() const;

  bool WaitingClientData(TClientDataKind& Kind) override;
  // Takes ownership; the drawing's MaxObjId rises to the object's id.
  void AssignClientData(std::unique_ptr<TBaseClientData> aClientData) override;
  void SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg, TBreakList* BreakList) override;
  void SaveToStream(TOle2File& DataStream, TBreakList& BreakList) override;
  // The object is copied too; within the same drawing it takes a new id.
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo, bool Forced, const TSheetMetrics* dSheet) override;
  void ArrangeCopySheet(const TSheetInfo& SheetInfo);

 protected:
  virtual TClientDataKind AwaitedKind() const { return TClientDataKind::Obj; }
};

class TEscherClientTextBoxRecord : public TEscherRecordClass<TEscherClientTextBoxRecord, TEscherClientDataRecord> {
 public:
  static constexpr uint16_t EscherId = 0xF00D;

  using TEscherRecordClass::TEscherRecordClass;
  static std::unique_ptr<TEscherClientTextBoxRecord> CreateFromData(TEscherDwgGroupCache* aDwgGroupCache,
                                                                    TEscherDwgCache* aDwgCache,
                                                                    TEscherContainerRecord* aParent);

  // The text of its TXO; empty without one. Setting does nothing without one.
  String Value() const;
  void SetValue(const String& aValue);

 protected:
  TClientDataKind AwaitedKind() const override { return TClientDataKind::Txo; }
};
