#pragma once
// Column information: widths, formats, hidden flags and outline levels. The
// file stores runs of columns (COLINFO records); in memory every column has
// its own entry in a list sorted by column, and on save neighbouring columns
// with equal settings are joined into runs again.
#include <cstdint>
#include <memory>
#include <vector>

#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_ids.h"

struct TColInfoDat {
  uint16_t FirstColumn;
  uint16_t LastColumn;
  uint16_t Width;  // 1/256 of a character
  uint16_t XF;
  uint16_t Options;  // bit 0 hidden, bits 8-10 outline level
  uint16_t Reserved;
};

class TColInfoRecord : public TRecordClass<TColInfoRecord, TBaseRecord, TRecordKind::ColInfo> {
 public:
  using TRecordClass::TRecordClass;
  // A body shorter than 12 bytes raises "Error reading record".
  TColInfoDat D() const;
};

class TColInfo : public TObject {
 public:
  TColInfo(uint16_t aColumn, uint16_t aWidth, uint16_t aXF, uint16_t aOptions)
      : Column(aColumn), Width(aWidth), XF(aXF), Options(aOptions) {}
  uint16_t Column;
  uint16_t Width;
  uint16_t XF;
  uint16_t Options;

  int32_t GetColOutlineLevel() const { return (Options >> 8) & 7; }
  void SetColOutlineLevel(int32_t Level) { Options = static_cast<uint16_t>((Options & ~0x0700) | ((Level & 7) << 8)); }
  // Same width, format and options; the column is not compared.
  bool IsEqual(const TColInfo& other) const {
    return Width == other.Width && XF == other.XF && Options == other.Options;
  }
};

class TColInfoList : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  TColInfo* Items(int32_t Index) const { return FList.at(Index).get(); }
  bool Sorted() const { return FSorted; }

  // Appends; the list is no longer sorted.
  void Add(std::unique_ptr<TColInfo> aItem);
  // At an index Find returned; the order flag is left alone.
  void Insert(int32_t Index, std::unique_ptr<TColInfo> aItem);
  void Delete(int32_t Index);
  void Clear() { FList.clear(); }
  void Sort();

  // One entry per column of the record's run, then the record is freed.
  // Columns past 256 are never written, so the run is cut there.
  void AddRecord(std::unique_ptr<TColInfoRecord> aRecord);
  // Sorts first when needed; Index is the entry or its insertion point.
  bool Find(int32_t Column, int32_t& Index);
  void CopyFrom(const TColInfoList& Source);

  void SaveToStream(TOle2File& DataStream);
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  int64_t TotalSize();
  int64_t TotalRangeSize(const TXlsCellRange& CellRange);

  // After columns were inserted on this sheet: entries at or right of the
  // first inserted column move right by the count. A negative count means
  // columns were deleted: their entries go and those right of them move left.
  void ArrangeInsertCols(int32_t DestCol, int32_t aColCount, const TSheetInfo& SheetInfo);
  // Copies the entries of columns FirstCol..LastCol to aColCount copies of
  // the block starting at DestCol, replacing entries there.
  void CopyCols(int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount, const TSheetInfo& SheetInfo);
  // The highest outline level of all entries (0 for none), for the GUTS
  // record's column level.
  int32_t CalcGuts();

 private:
  // Writes (or, without a stream, only counts) the runs of entries s..s+n-1.
  int64_t WriteColInfoRuns(TOle2File* DataStream, int32_t s, int32_t n);
  void FindRangeEntries(const TXlsCellRange& CellRange, int32_t& s, int32_t& n);

  std::vector<std::unique_ptr<TColInfo>> FList;
  bool FSorted = true;
};
