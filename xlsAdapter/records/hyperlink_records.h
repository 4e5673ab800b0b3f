#pragma once
// Hyperlinks: an HLINK record (the cell range it covers, the target and the
// texts around it), optionally followed by an HLINKTOOLTIP record with its
// screen tip, and the sheet's list of links.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/records/base_records.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/records/record_ids.h"

// The record id again (0-1), the link's range (2-9) and the tip text in
// UTF-16 with a terminating null.
class TScreenTipRecord : public TRecordClass<TScreenTipRecord, TBaseRecord> {
 public:
  using TRecordClass::TRecordClass;
  static std::unique_ptr<TScreenTipRecord> CreateNew(const String& aText);

  // Cut at the first null character.
  String Text() const;
  // Replaces the body; the range is filled when the link is written.
  void SetText(const String& value);
  // Does nothing on a body too short to hold the range.
  void SetCellRange(const TXlsCellRange& CellRange);
};

// Option bits of a link.
inline constexpr uint16_t hlo_HasMoniker = 0x01;
inline constexpr uint16_t hlo_Absolute = 0x02;
inline constexpr uint16_t hlo_Description = 0x14;
inline constexpr uint16_t hlo_Location = 0x08;
inline constexpr uint16_t hlo_UnreadableMoniker = 0x60;
inline constexpr uint16_t hlo_TargetFrame = 0x80;
inline constexpr uint16_t hlo_MonikerIsString = 0x100;

// Rows (0-3) and columns (4-7) covered, the link class id, the stream
// version, the option word (28) and the optional parts from 32 on. A link
// owns the screen tip read after it and writes it after itself.
class THLinkRecord : public TRecordClass<THLinkRecord, TBaseRecord, TRecordKind::HLink> {
 public:
  // A body shorter than the fixed part raises "Record with ID 0x%x is invalid".
  THLinkRecord(uint16_t aId, TRecordData aData);
  static std::unique_ptr<THLinkRecord> CreateNew(const TXlsCellRange& CellRange, const THyperLink& HLink);

  uint16_t FirstRow() const { return GetWord(Data, 0); }
  uint16_t LastRow() const { return GetWord(Data, 2); }
  uint16_t FirstCol() const { return GetWord(Data, 4); }
  uint16_t LastCol() const { return GetWord(Data, 6); }
  uint16_t OptionFlags() const { return GetWord(Data, 28); }
  TXlsCellRange GetCellRange() const { return {FirstCol(), FirstRow(), LastCol(), LastRow()}; }
  // Rows 0..65535 and columns 0..255, else "Too many entries ...".
  void SetCellRange(const TXlsCellRange& CellRange);

  // Reads the parts; a part that runs past the body raises "Error reading
  // record". After a moniker of a kind it cannot read it stops: the location
  // then stays empty.
  THyperLink GetProperties() const;
  // Rebuilds the optional parts (the fixed part stays) and the tip, and drops
  // any CONTINUE records the old body went on in. A body or tip that would
  // not fit one record (8,224 bytes) raises "Too many entries ..." and
  // leaves the link as it was.
  void SetProperties(const THyperLink& HLink);

  TScreenTipRecord* Hint() const { return FHint.get(); }
  // Replaces (and frees) any tip the link had.
  void AddHint(std::unique_ptr<TScreenTipRecord> aHint) { FHint = std::move(aHint); }

  // When the inserted sheet is this link's sheet: rows (columns) of a link
  // within the range's columns (rows) at or below (right of) its top (left)
  // move by the count times the range's height (width).
  void ArrangeInsertRange(const TXlsCellRange& CellRange, int32_t aRowCount, int32_t aColCount,
                          const TSheetInfo& SheetInfo);
  // Moves the whole link; returns it.
  THLinkRecord& Offset(int32_t DeltaRow, int32_t DeltaCol);
  bool Intersects(const TXlsCellRange& CellRange) const;
  bool IsInside(const TXlsCellRange& CellRange) const;

  std::unique_ptr<TBaseRecord> DoCopyTo() const override;
  // The link, then its tip with the link's range.
  void SaveToStream(TOle2File& Workbook) override;
  int64_t TotalSize() override;
  int64_t TotalSizeNoHeaders() override;
  // The link with its tip when it intersects the range; else nothing.
  void SaveRangeToStream(TOle2File& Workbook, const TXlsCellRange& CellRange);
  int64_t TotalRangeSize(const TXlsCellRange& CellRange);

 private:
  void SetRange(int64_t r1, int64_t r2, int64_t c1, int64_t c2);
  std::unique_ptr<TScreenTipRecord> FHint;
};

// The links of one sheet; written sorted by first row, then first column.
class THLinkList : public TObject {
 public:
  int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  THLinkRecord* Items(int32_t Index) const { return FList.at(Index).get(); }
  bool Sorted() const { return FSorted; }

  // Appends and clears Sorted.
  void Add(std::unique_ptr<THLinkRecord> aLink);
  void Delete(int32_t Index) { FList.erase(FList.begin() + Index); }
  void Sort();

  void CopyFrom(const THLinkList* aList);
  // Copies of the links that lie wholly inside CopyRange, moved by the offsets.
  void CopyObjectsFrom(const THLinkList* aList, const TXlsCellRange& CopyRange, int32_t RowOffset, int32_t ColOffset);

  void SaveToStream(TOle2File& DataStream);
  void SaveRangeToStream(TOle2File& DataStream, const TXlsCellRange& CellRange);
  int64_t TotalSize();
  int64_t TotalRangeSize(const TXlsCellRange& CellRange);

  // Inserts aRowCount copies of the source range's rows at DestRow and
  // aColCount copies of its columns at DestCol: links move, and the links
  // inside the source get a copy in every inserted block.
  void InsertAndCopyRange(const TXlsCellRange& SourceRange, int32_t DestRow, int32_t DestCol, int32_t aRowCount,
                          int32_t aColCount, const TSheetInfo& SheetInfo);
  // Removes the links inside the deleted block (aRowCount times its rows,
  // aColCount times its columns) and moves the others.
  void DeleteRange(const TXlsCellRange& CellRange, int32_t aRowCount, int32_t aColCount, const TSheetInfo& SheetInfo);

 private:
  std::vector<std::unique_ptr<THLinkRecord>> FList;
  bool FSorted = true;
};
