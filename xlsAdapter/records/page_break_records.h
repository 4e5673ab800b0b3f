#pragma once
// Manual page breaks: horizontal ones (a new page begins above a row) and
// vertical ones (a new page begins left of a column). The file keeps one
// record of each kind per sheet; in memory each kind is a list sorted by the
// break's row or column, one break per key.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_ids.h"

// A horizontal break: the first row of the new page and the columns it spans.
struct THBreakData {
  uint16_t Row = 0;
  uint16_t Col1 = 0;
  uint16_t Col2 = 0;
  bool operator==(const THBreakData&) const = default;
};

// A vertical break: the first column of the new page and the rows it spans.
struct TVBreakData {
  uint16_t Col = 0;
  uint16_t Row1 = 0;
  uint16_t Row2 = 0;
  bool operator==(const TVBreakData&) const = default;
};

// One break as stored: its key (row or column) and the span across it.
struct TPageBreak {
  uint16_t Key = 0;
  uint16_t SpanFirst = 0;
  uint16_t SpanLast = 0;
  bool operator==(const TPageBreak&) const = default;
};

// A count (16-bit), then count entries of three 16-bit words.
class TPageBreakRecord : public TBaseRecord {
 public:
  using TBaseRecord::TBaseRecord;
  uint16_t Count() const { return GetWord(Data, 0); }
  // Raises "Error reading record" when the entries claimed do not fit the body.
  void CheckEntries() const;
  TPageBreak Entry(int32_t Index) const { return {EntryWord(Index, 0), EntryWord(Index, 1), EntryWord(Index, 2)}; }

 protected:
  uint16_t EntryWord(int32_t Index, int32_t Word) const { return GetWord(Data, 2 + 6 * size_t(Index) + 2 * Word); }
};

class THPageBreakRecord : public TRecordClass<THPageBreakRecord, TPageBreakRecord, TRecordKind::HPageBreak> {
 public:
  using TRecordClass::TRecordClass;
  THBreakData BreakData(int32_t Index) const { return {EntryWord(Index, 0), EntryWord(Index, 1), EntryWord(Index, 2)}; }
};

class TVPageBreakRecord : public TRecordClass<TVPageBreakRecord, TPageBreakRecord, TRecordKind::VPageBreak> {
 public:
  using TRecordClass::TRecordClass;
  TVBreakData BreakData(int32_t Index) const { return {EntryWord(Index, 0), EntryWord(Index, 1), EntryWord(Index, 2)}; }
};

// The common body of the two break lists; they differ in record id, the
// highest key and the span a new break gets.
class TPageBreakList : public TObject {
 public:
  // Breaks a list accepts through AddBreak beyond those read from a file.
  static constexpr int32_t MaxManualBreaks = 1026;

  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  const TPageBreak& Items(int32_t Index) const { return FList.at(Index); }
  bool Sorted() const { return FSorted; }

  // Appends and clears Sorted.
  void Add(const TPageBreak& aBreak);
  // At an index Find returned; Sorted is left alone.
  void Insert(int32_t Index, const TPageBreak& aBreak);
  void Sort();
  // Sorts first when needed; Index is the break or where it would go.
  bool Find(int32_t Key, int32_t& Index);

  // "Too many manual Page breaks for this sheet" on a list of 1026 breaks;
  // a key that exists already is not added again. A key outside the sheet
  // raises "Too many entries ..." instead of wrapping to another row or column.
  void AddBreak(int32_t Key);
  void DeleteBreak(int32_t Key);
  bool HasPageBreak(int32_t Key);
  // Appends a copy of every break of the other list.
  void CopyFrom(const TPageBreakList* aList);

  void SaveToStream(TOle2File& DataStream);
  // The breaks whose keys lie in the range's rows (horizontal) or columns
  // (vertical), keys unchanged.
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  int64_t TotalSize();
  int64_t TotalRangeSize(const TXlsCellRange& CellRange);

 protected:
  TPageBreakList(uint16_t aRecordId, int32_t aMaxKey, uint16_t aNewSpanLast, bool aKeyIsColumn)
      : FRecordId(aRecordId), FMaxKey(aMaxKey), FNewSpanLast(aNewSpanLast), FKeyIsColumn(aKeyIsColumn) {}

  // Adds the breaks of the record whose key is not present yet; a damaged
  // record adds nothing.
  void AddRecordBreaks(const TPageBreakRecord& aRecord);
  // Breaks at or after First move by Count; a key past the highest one
  // raises "Too many entries ...".
  void InsertKeys(int32_t First, int32_t Count);
  // Breaks in First..First+Count-1 go; later ones move back by Count.
  void DeleteKeys(int32_t First, int32_t Count);

 private:
  void AddUnique(const TPageBreak& aBreak);
  // Sorted first; the range of breaks whose keys lie in First..Last.
  bool FindBreakRange(int32_t First, int32_t Last, int32_t& Start, int32_t& n);
  void KeyRange(const TXlsCellRange& CellRange, int32_t& First, int32_t& Last) const;
  void WriteBreaks(TOle2File& DataStream, int32_t Start, int32_t n);
  static int64_t BreaksSize(int32_t n);

  std::vector<TPageBreak> FList;
  bool FSorted = true;
  uint16_t FRecordId;
  int32_t FMaxKey;
  uint16_t FNewSpanLast;
  bool FKeyIsColumn;
};

// Horizontal breaks by row; a new one spans columns 0..255.
class THPageBreakList : public TPageBreakList {
 public:
  THPageBreakList() : TPageBreakList(xlr_HORIZONTALPAGEBREAKS, 0xFFFF, 0xFF, false) {}
  // Takes the record's breaks and frees it.
  void AddRecord(std::unique_ptr<THPageBreakRecord> aRecord) { AddRecordBreaks(*aRecord); }
  void InsertRows(int32_t aRow, int32_t aCount) { InsertKeys(aRow, aCount); }
  void DeleteRows(int32_t aRow, int32_t aCount) { DeleteKeys(aRow, aCount); }
};

// Vertical breaks by column; a new one spans rows 0..65535.
class TVPageBreakList : public TPageBreakList {
 public:
  TVPageBreakList() : TPageBreakList(xlr_VERTICALPAGEBREAKS, 0xFF, 0xFFFF, true) {}
  void AddRecord(std::unique_ptr<TVPageBreakRecord> aRecord) { AddRecordBreaks(*aRecord); }
  void InsertCols(int32_t aCol, int32_t aCount) { InsertKeys(aCol, aCount); }
  void DeleteCols(int32_t aCol, int32_t aCount) { DeleteKeys(aCol, aCount); }
};
