#pragma once
// The bases of every record class. A record owns its body exactly as read (or
// built) and its chain of CONTINUE records, changes its fields in place, knows
// its size on disk and writes itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/rtl/object.h"
#include "platform/rtl/variant.h"
#include "xlsAdapter/records/record_bytes.h"
#include "xlsAdapter/records/record_pool.h"

class TOle2File;
class TContinueRecord;
class TBaseRecordList;

// What a record is, set once by the class that creates it. Loading, placing
// and reading records test this tag instead of asking for the class at run
// time. Row-and-column records come last and cells last among them, so that
// either family is one comparison.
enum class TRecordKind : uint8_t {
  Plain,
  Bof,
  Eof,
  Ignore,
  Dimensions,
  CodeName,
  DefColWidth,
  StandardWidth,
  DefRowHeight,
  Drawing,
  ColInfo,
  CondFmt,
  CellMerging,
  HLink,
  ShrFmla,
  HPageBreak,
  VPageBreak,
  String,
  Array,
  Table,
  Multiple,
  MulBlank,
  MulRK,
  RowCol,  // a row-and-column record of no kind of its own
  Row,
  Note,
  Cell,  // a cell of no kind of its own
  Blank,
  Number,
  BoolErr,
  RK,
  LabelSST,
  Label,
  RString,
  Formula,
  Inherited,  // only as TRecordClass's argument: the base class's kind is kept
};

// The most bytes one record's body holds; longer data goes on in CONTINUE
// records where the record kind allows them.
inline constexpr size_t MaxRecordDataSize = 8224;
// "Too many entries ..." for a body longer than one record holds.
void CheckRecordDataSize(size_t size);

// A plain TBaseRecord keeps a record the engine does not interpret and writes
// it back unchanged.
class TBaseRecord : public TObject {
 public:
  // The body is moved along the chain of constructors, not copied at each.
  TBaseRecord(uint16_t aId, TRecordData&& aData);
  TBaseRecord(uint16_t aId, const TRecordData& aData) : TBaseRecord(aId, TRecordData(aData)) {}
  ~TBaseRecord() override;

  // Record objects live in the record pool (record_pool.h).
  static void* operator new(size_t size) { return TRecordPool::AllocateBlock(size); }
  static void operator delete(void* block, size_t size) noexcept { TRecordPool::ReleaseBlock(block, size); }

  TRecordKind Kind() const { return FKind; }
  // Every record is a TBaseRecord.
  static constexpr bool HoldsKind(TRecordKind) { return true; }

  uint16_t DataSize() const { return static_cast<uint16_t>(Data.size()); }
  // Sets the first CONTINUE record; a second chain is refused.
  void AddContinue(std::unique_ptr<TContinueRecord> aContinue);
  // A copy of the record, or nothing for an absent one.
  static std::unique_ptr<TBaseRecord> CopyTo(const TBaseRecord* record) {
    return record ? record->DoCopyTo() : nullptr;
  }

  virtual std::unique_ptr<TBaseRecord> DoCopyTo() const;
  // Header, body and CONTINUE chain.
  virtual void SaveToStream(TOle2File& Workbook);
  virtual int64_t TotalSize();
  virtual int64_t TotalSizeNoHeaders();

 protected:
  // The virtual constructor: a new record of this object's own class.
  virtual std::unique_ptr<TBaseRecord> CreateSame(uint16_t aId, TRecordData aData) const;
  // Writes this record alone (header and body), without its chain.
  void SaveRecordOnly(TOle2File& Workbook) const;
  void SaveContinues(TOle2File& Workbook) const;
  // Frees the CONTINUE chain link by link.
  void FreeContinues();

 public:
  // Fields in this order so that the kind tag fills the gap after the id.
  uint16_t Id;

 protected:
  TRecordKind FKind = TRecordKind::Plain;

 public:
  TRecordData Data;
  std::unique_ptr<TContinueRecord> Continue;
};

// The record as Record when its kind tag says it is one, else nil.
template <class Record>
Record* RecordAs(TBaseRecord* aRecord) {
  return aRecord && Record::HoldsKind(aRecord->Kind()) ? static_cast<Record*>(aRecord) : nullptr;
}
template <class Record>
const Record* RecordAs(const TBaseRecord* aRecord) {
  return aRecord && Record::HoldsKind(aRecord->Kind()) ? static_cast<const Record*>(aRecord) : nullptr;
}

// Gives a record class its virtual constructor, so that copies keep the class,
// and its kind tag (Inherited keeps the base class's).
template <class Self, class Base, TRecordKind Kind = TRecordKind::Inherited>
class TRecordClass : public Base {
 public:
  TRecordClass(uint16_t aId, const TRecordData& aData) : TRecordClass(aId, TRecordData(aData)) {}
  TRecordClass(uint16_t aId, TRecordData&& aData) : Base(aId, std::move(aData)) {
    static_assert(alignof(Self) <= TRecordPool::Granule, "the record pool aligns blocks to its granule only");
    if constexpr (Kind != TRecordKind::Inherited) this->FKind = Kind;
  }

  static constexpr bool HoldsKind(TRecordKind aKind) {
    static_assert(Kind != TRecordKind::Inherited, "a record class tested by its kind needs a kind of its own");
    return aKind == Kind;
  }

 protected:
  std::unique_ptr<TBaseRecord> CreateSame(uint16_t aId, TRecordData aData) const override {
    return std::make_unique<Self>(aId, std::move(aData));
  }
};

class TContinueRecord : public TRecordClass<TContinueRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
};

// Nearly every record has no CONTINUE chain: the test is inline.
inline TBaseRecord::~TBaseRecord() {
  if (Continue) FreeContinues();
}

// Read and dropped: writes nothing and counts no bytes.
class TIgnoreRecord : public TRecordClass<TIgnoreRecord, TBaseRecord, TRecordKind::Ignore> {
 public:
  using TRecordClass::TRecordClass;
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override { return 0; }
};

// Stands in a record list for a list that is kept apart, so that on save that
// list is written where it was read. The owner counts the list's size.
class TSubListRecord : public TRecordClass<TSubListRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TSubListRecord> CreateAndAssign(TBaseRecordList* aSubList);

  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override { return 0; }

  TBaseRecordList* FSubList = nullptr;  // not owned
};

// A record whose body starts with its row (bytes 0-1) and column (bytes 2-3).
class TBaseRowColRecord : public TBaseRecord {
 public:
  // A body shorter than 4 bytes raises "Record with ID 0x%x is invalid".
  TBaseRowColRecord(uint16_t aId, TRecordData&& aData);
  static constexpr bool HoldsKind(TRecordKind aKind) {
    return aKind >= TRecordKind::RowCol && aKind < TRecordKind::Inherited;
  }

  uint16_t Row() const { return GetWord(Data, 0); }
  void SetRow(uint16_t value) { SetWord(Data, 0, value); }
  uint16_t Column() const { return GetWord(Data, 2); }
  void SetColumn(uint16_t value) { SetWord(Data, 2, value); }

  // Moves the record when rows or columns are inserted (positive counts) or
  // deleted (negative counts) on its own sheet.
  virtual void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                        const TSheetInfo& SheetInfo);
  // Moves the record by the offsets; rows stay within 0..65535 and columns
  // within 0..255, else "Too many entries ...".
  virtual void ArrangeCopyRowsAndCols(int32_t RowOffset, int32_t ColOffset);
  virtual int64_t FixTotalSize(bool NeedsRecalc);

 protected:
  void CheckSize() const;
  // Moves row and column together: either both change or neither.
  void MoveBy(int32_t rowDelta, int32_t colDelta);
};

// A cell: row, column and its format index (bytes 4-5).
class TCellRecord : public TBaseRowColRecord {
 public:
  TCellRecord(uint16_t aId, TRecordData&& aData) : TBaseRowColRecord(aId, std::move(aData)) {
    FKind = TRecordKind::Cell;
  }
  static constexpr bool HoldsKind(TRecordKind aKind) {
    return aKind >= TRecordKind::Cell && aKind < TRecordKind::Inherited;
  }

  // A zero-filled body of aDataSize bytes made through the class itself,
  // then row, column and XF stored.
  template <class Cell>
  static std::unique_ptr<Cell> CreateFromData(uint16_t aId, uint16_t aDataSize, uint16_t aRow, uint16_t aCol,
                                              uint16_t aXF) {
    auto cell = std::make_unique<Cell>(aId, TRecordData(aDataSize, 0));
    cell->SetRow(aRow);
    cell->SetColumn(aCol);
    cell->SetXF(aXF);
    return cell;
  }

  uint16_t XF() const { return GetWord(Data, 4); }
  void SetXF(uint16_t value) { SetWord(Data, 4, value); }

  // The cell's value; the value classes override these. The base holds no
  // value: it reads as empty and ignores a write.
  virtual Variant GetValue();
  virtual void SetValue(const Variant& value);

  // Multiple-cell writing: a cell class that joins with its right neighbour
  // overrides these; the base never joins and writes a run's first cell as
  // itself and the others as nothing.
  virtual bool CanJoinNext(TCellRecord* NextRecord, int32_t MaxCol);
  virtual void SaveFirstMul(TOle2File& Workbook, uint16_t JoinedRecordSize);
  virtual void SaveMidMul(TOle2File& Workbook);
  virtual void SaveLastMul(TOle2File& Workbook);
  virtual int64_t TotalSizeFirst();
  virtual int64_t TotalSizeMid();
  virtual int64_t TotalSizeLast();
};
