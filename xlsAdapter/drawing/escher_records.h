#pragma once
// The drawing record tree: containers and atoms with an 8-byte header each,
// loaded from BIFF records and their CONTINUE chains in pieces, copied, and
// written back cut into BIFF records (break_list.h).
//
// A record is a container exactly when its version is 0xF. Records reach the
// caches of their sheet drawing (`DwgCache`, absent for the drawing group's
// records) and of the workbook's drawing group (`DwgGroupCache`).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/base_records.h"

class TOle2File;
class TSheetMetrics;
class TBreakList;
class TBaseClientData;
class TEscherRecord;
class TEscherContainerRecord;
class TEscherSpgrContainerRecord;
struct TEscherDwgCache;
struct TEscherDwgGroupCache;

inline constexpr int32_t EscherHeaderSize = 8;
// Containers nest at most this deep; deeper trees are refused as damaged.
inline constexpr int32_t MaxEscherDepth = 64;

struct TEscherRecordHeader {
  uint16_t Pre = 0;  // bits 0-3 version, bits 4-15 instance
  uint16_t Id = 0;
  int32_t Size = 0;  // bytes after the header

  static TEscherRecordHeader FromBytes(const uint8_t bytes[EscherHeaderSize]);
  void ToBytes(uint8_t bytes[EscherHeaderSize]) const;
  static uint16_t MakePre(uint16_t version, uint16_t instance) {
    return static_cast<uint16_t>((instance << 4) | (version & 0xF));
  }
};

// The BIFF record that must follow a client atom: OBJ or TXO.
enum class TClientDataKind { None, Obj, Txo };

// An owning list of records in file order; sorted by CompareRec on demand.
class TEscherRecordList {
 public:
  TEscherRecordList() = default;
  TEscherRecordList(const TEscherRecordList&) = delete;
  TEscherRecordList& operator=(const TEscherRecordList&) = delete;
  ~TEscherRecordList() { Clear(); }

  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  TEscherRecord* operator[](int32_t index) const { return FList.at(index).get(); }
  int32_t IndexOf(const TEscherRecord* record) const;

  // Appends and marks the list unsorted.
  TEscherRecord* Add(std::unique_ptr<TEscherRecord> record);
  // Puts a record at index; the sorted mark stays.
  TEscherRecord* Insert(int32_t index, std::unique_ptr<TEscherRecord> record);
  // Takes a record out of the list without freeing it.
  std::unique_ptr<TEscherRecord> Extract(int32_t index);
  void Delete(int32_t index) { Extract(index).reset(); }
  // Frees every record, first to last.
  void Clear();

  void Sort();
  // Sorts first when unsorted; then bisection by CompareRec. Index is where an
  // equal record is, or would be inserted.
  bool Find(const TEscherRecord& record, int32_t& index);

 private:
  std::vector<std::unique_ptr<TEscherRecord>> FList;
  bool FSorted = false;
};

class TEscherRecord : public TObject {
 public:
  TEscherRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                TEscherContainerRecord* aParent);

  TEscherContainerRecord* FParent;  // not owned
  TEscherDwgCache* DwgCache;
  TEscherDwgGroupCache* DwgGroupCache;
  uint16_t Pre;
  uint16_t Id;
  int32_t TotalDataSize;
  int32_t LoadedDataSize = 0;
  TEscherRecord* CopiedTo = nullptr;

  // Copies the record (a subtree for a container) into the drawing whose
  // caches are NewDwgCache; the copy's parent is the copy of this record's
  // parent when that was copied in this pass, else the same parent.
  virtual std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                                  const TSheetMetrics* dSheet);
  // Runs once, when the record has become complete.
  virtual void AfterCreate() {}
  // Loads on from a BIFF record chain at a position, advancing both.
  virtual void Load(const TBaseRecord*& aRecord, size_t& aPos) = 0;
  // Second write pass: the record's bytes with BIFF headers slotted in.
  virtual void SaveToStream(TOle2File& DataStream, TBreakList& BreakList);
  virtual int64_t TotalSizeNoSplit() const { return EscherHeaderSize; }
  // Complete; "ZeviDuv: Logical Error" when more bytes arrived than announced.
  bool Loaded() const;
  virtual bool WaitingClientData(TClientDataKind& Kind);
  virtual void AssignClientData(std::unique_ptr<TBaseClientData> ClientData);
  // First write pass: where the BIFF records start; BreakList may be nil.
  virtual void SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg, TBreakList* BreakList);
  virtual void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo, bool Forced, const TSheetMetrics* dSheet);
  virtual void ClearCopiedTo() { CopiedTo = nullptr; }
  // By Id, then Pre, then TotalDataSize; -1, 0 or 1.
  virtual int32_t CompareRec(const TEscherRecord& other) const;

  static std::unique_ptr<TEscherRecord> CopyTo(TEscherRecord* source, TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                               int32_t ColOfs, const TSheetMetrics* dSheet) {
    return source ? source->DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet) : nullptr;
  }
  // The top-level shape (child of the patriarch) holding this record; nil
  // when the walk misses the patriarch; the record itself without a drawing.
  TEscherRecord* FindRoot();
  TEscherSpgrContainerRecord* Patriarch() const;
  // Copies the top-level shape holding this record into the patriarch and
  // returns the copy of this record.
  TEscherRecord* CopyDwg(int32_t RowOfs, int32_t ColOfs, const TSheetMetrics* dSheet);

  static bool IsContainer(uint16_t aPre) { return (aPre & 0xF) == 0xF; }
  uint16_t Instance() const { return Pre >> 4; }
  void SetInstance(uint16_t value) { Pre = static_cast<uint16_t>((value << 4) | (Pre & 0xF)); }
  TEscherRecordHeader Header() const { return {Pre, Id, TotalDataSize}; }

 protected:
  // The virtual constructor: a record of this object's class, without parent.
  virtual std::unique_ptr<TEscherRecord> CreateSame(const TEscherRecordHeader& aHeader,
                                                    TEscherDwgGroupCache* aDwgGroupCache,
                                                    TEscherDwgCache* aDwgCache) const = 0;
  // Advances the first pass by amount drawing bytes, opening CONTINUE records.
  static void IncNextPos(int64_t& NextPos, int64_t Amount, int64_t& RealSize, TBreakList* BreakList);
  // Writes bytes, slotting in the BIFF headers the break list calls for.
  static void WriteSplit(TOle2File& DataStream, TBreakList& BreakList, const uint8_t* bytes, int64_t count);
  bool Destroying() const;
};

// Gives a record class its virtual constructor.
template <class Self, class Base>
class TEscherRecordClass : public Base {
 public:
  using Base::Base;

 protected:
  std::unique_ptr<TEscherRecord> CreateSame(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                                            TEscherDwgCache* aDwgCache) const override {
    return std::make_unique<Self>(aHeader, aDwgGroupCache, aDwgCache, nullptr);
  }
};

// An atom: its data bytes.
class TEscherDataRecord : public TEscherRecordClass<TEscherDataRecord, TEscherRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;

  // The bytes received so far; all TotalDataSize of them once complete.
  TRecordData Data;

  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;
  void Load(const TBaseRecord*& aRecord, size_t& aPos) override;
  void SaveToStream(TOle2File& DataStream, TBreakList& BreakList) override;
  int64_t TotalSizeNoSplit() const override { return EscherHeaderSize + static_cast<int64_t>(TotalDataSize); }
  void SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg, TBreakList* BreakList) override;
  int32_t CompareRec(const TEscherRecord& other) const override;
  void ClearData();

  // A complete atom of class Atom built from values, a child of aParent.
  template <class Atom = TEscherDataRecord>
  static std::unique_ptr<Atom> CreateFromData(uint16_t aPre, uint16_t aId, TRecordData aData,
                                              TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                              TEscherContainerRecord* aParent) {
    auto atom = std::make_unique<Atom>(TEscherRecordHeader{aPre, aId, 0}, aDwgGroupCache, aDwgCache, aParent);
    atom->SetData(std::move(aData));
    atom->AfterCreate();
    return atom;
  }

 protected:
  // A complete atom built from values.
  void SetData(TRecordData aData);
};

class TEscherContainerRecord : public TEscherRecordClass<TEscherContainerRecord, TEscherRecord> {
 public:
  using TEscherRecordClass::TEscherRecordClass;

  TEscherRecordList ContainedRecords;

  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;
  void Load(const TBaseRecord*& aRecord, size_t& aPos) override;
  void SaveToStream(TOle2File& DataStream, TBreakList& BreakList) override;
  int64_t TotalSizeNoSplit() const override;
  bool WaitingClientData(TClientDataKind& Kind) override;
  void AssignClientData(std::unique_ptr<TBaseClientData> ClientData) override;
  void SplitRecords(int64_t& NextPos, int64_t& RealSize, int32_t& NextDwg, TBreakList* BreakList) override;
  // The container written as records of RecordId (MSODRAWING or
  // MSODRAWINGGROUP) broken where the record data must break, and the bytes
  // that takes.
  void SaveAsRecords(TOle2File& DataStream, int32_t RecordId);
  int64_t SizeAsRecords(int32_t RecordId);
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo, bool Forced, const TSheetMetrics* dSheet) override;
  void ClearCopiedTo() override;

  // The last child; "Error loading Escher record" when there is none.
  TEscherRecord* LastRecord() const;
  // The first direct child of class T, or nil.
  template <class T>
  T* FindRec() const {
    for (int32_t i = 0; i < ContainedRecords.Count(); ++i)
      if (auto* found = dynamic_cast<T*>(ContainedRecords[i])) return found;
    return nullptr;
  }
  // Puts a child made elsewhere at index (appends it) and counts its bytes.
  TEscherRecord* AddChildAt(int32_t index, std::unique_ptr<TEscherRecord> child);
  TEscherRecord* AddChild(std::unique_ptr<TEscherRecord> child) {
    return AddChildAt(ContainedRecords.Count(), std::move(child));
  }
};

// The record factory: the class a header calls for, created as a child of
// aParent (nil for a root).
std::unique_ptr<TEscherRecord> CreateEscherRecord(const TEscherRecordHeader& aHeader,
                                                  TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
                                                  TEscherContainerRecord* aParent);
