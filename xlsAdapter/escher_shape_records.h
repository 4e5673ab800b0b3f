#pragma once
// Shape records of a sheet drawing: the group of shapes (the first of a
// drawing is its patriarch), the shape container, the shape atom, the client
// anchor atom, and the client atoms whose OBJ or TXO records follow them.
#include <cstdint>
#include <memory>

#include "xlsAdapter/escher_records.h"

class TEscherSPRecord;
class TEscherOPTRecord;
class TEscherClientAnchorRecord;

class TEscherSpgrContainerRecord : public TEscherRecordClass<TEscherSpgrContainerRecord, TEscherContainerRecord> {
 public:
  TEscherSpgrContainerRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                             TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherSpgrContainerRecord() override;
};

// One shape: its shape atom, property table and anchor atom.
class TEscherSpContainerRecord : public TEscherRecordClass<TEscherSpContainerRecord, TEscherContainerRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;
  // Children reach back into SP, Opt and ClientAnchor while they are freed.
  ~TEscherSpContainerRecord() override { ContainedRecords.Clear(); }

  TEscherSPRecord* SP = nullptr;
  TEscherOPTRecord* Opt = nullptr;
  TEscherClientAnchorRecord* ClientAnchor = nullptr;

  // The anchor's first row and column; 0 without anchor.
  int32_t Row() const;
  int32_t Col() const;
};

class TEscherSPRecord : public TEscherRecordClass<TEscherSPRecord, TEscherDataRecord> {
 public:
  TEscherSPRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                  TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherSPRecord() override;

  uint32_t ShapeId() const { return GetLongWord(Data, 0); }
  void SetShapeId(uint32_t value) { SetLongWord(Data, 0, value); }
  uint32_t Flags() const { return GetLongWord(Data, 4); }

  void AfterCreate() override;
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          TSheet* dSheet) override;
};

// The anchor's corners in absolute sheet units.
struct TAbsoluteAnchorRect {
  int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class TEscherClientAnchorRecord : public TEscherRecordClass<TEscherClientAnchorRecord, TEscherDataRecord> {
 public:
  static constexpr int32_t AnchorSize = 18;

  TEscherClientAnchorRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                            TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherClientAnchorRecord() override;

  TAbsoluteAnchorRect SaveRect;

  uint16_t Flag() const { return GetWord(Data, 0); }
  uint16_t Col1() const { return GetWord(Data, 2); }
  uint16_t Row1() const { return GetWord(Data, 6); }
  uint16_t Col2() const { return GetWord(Data, 10); }
  uint16_t Row2() const { return GetWord(Data, 14); }
  int32_t Row() const { return Row1(); }
  int32_t Col() const { return Col1(); }

  void AfterCreate() override;
  // The copy moves by the offsets, in 16-bit arithmetic.
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          TSheet* dSheet) override;
};

// Waits for an OBJ record; the object it becomes is written right after it.
class TEscherClientDataRecord : public TEscherRecordClass<TEscherClientDataRecord, TEscherDataRecord> {
 public:
  TEscherClientDataRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                          TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherClientDataRecord() override;

  std::unique_ptr<TBaseClientData> ClientData;
  uint16_t ObjId() const;

  bool WaitingClientData(TClientDataKind& Kind) override;
  void AssignClientData(std::unique_ptr<TBaseClientData> aClientData) override;
  void SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg, TBreakList* BreakList) override;
  void SaveToStream(TOle2File& DataStream, TBreakList& BreakList) override;
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          TSheet* dSheet) override;
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo, bool Forced, TSheet* dSheet) override;

 protected:
  virtual TClientDataKind AwaitedKind() const { return TClientDataKind::Obj; }
};

// Waits for a TXO record.
class TEscherClientTextBoxRecord : public TEscherRecordClass<TEscherClientTextBoxRecord, TEscherClientDataRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;

 protected:
  TClientDataKind AwaitedKind() const override { return TClientDataKind::Txo; }
};
