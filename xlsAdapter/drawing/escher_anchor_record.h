#pragma once
// The client anchor atom: where a shape sits on the sheet (the cells and
// offsets of its corners and how it follows them), measured against the
// sheet's column widths and row heights, moved with inserted and deleted
// rows and columns, and copied with its shape.
#include <cstdint>
#include <memory>

#include "xlsAdapter/drawing/escher_records.h"
#include "xlsAdapter/interface/xls_image_types.h"

// The anchor's corners in absolute sheet units.
struct TAbsoluteAnchorRect {
  int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class TEscherClientAnchorRecord : public TEscherRecordClass<TEscherClientAnchorRecord, TEscherDataRecord> {
 public:
  static constexpr int32_t AnchorSize = 18;
  static constexpr uint16_t EscherId = 0xF010;

  TEscherClientAnchorRecord(const TEscherRecordHeader& aHeader, TEscherDwgGroupCache* aDwgGroupCache,
                            TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent);
  ~TEscherClientAnchorRecord() override;
  // A complete anchor with its rectangle measured on sSheet.
  static std::unique_ptr<TEscherClientAnchorRecord> CreateFromData(const TClientAnchor& aAnchor,
                                                                   TEscherDwgGroupCache* aDwgGroupCache,
                                                                   TEscherDwgCache* aDwgCache,
                                                                   TEscherContainerRecord* aParent,
                                                                   const TSheetMetrics* sSheet);

  // Recorded by SaveObjectCoords.
  TAbsoluteAnchorRect SaveRect;

  uint16_t Flag() const { return GetWord(Data, 0); }
  uint16_t Col1() const { return GetWord(Data, 2); }
  uint16_t Row1() const { return GetWord(Data, 6); }
  uint16_t Col2() const { return GetWord(Data, 10); }
  uint16_t Row2() const { return GetWord(Data, 14); }
  int32_t Row() const { return Row1(); }
  int32_t Col() const { return Col1(); }

  TClientAnchor GetAnchor() const;
  // Replaces the 18 bytes and measures them on sSheet.
  void SetAnchor(const TClientAnchor& aAnchor, const TSheetMetrics* sSheet);

  // Whether the shape goes with a copied or deleted block: it lies wholly
  // inside it and moves with its cells (a copy also takes size-keeping ones).
  bool AllowCopy(int32_t FirstRow, int32_t LastRow, int32_t FirstCol, int32_t LastCol) const;
  bool AllowDelete(int32_t FirstRow, int32_t LastRow, int32_t FirstCol, int32_t LastCol) const;

  // Records the corners in absolute units; nothing without a sheet or for an
  // anchor that moves and sizes with its cells.
  void SaveObjectCoords(const TSheetMetrics* Sheet);
  // Puts the recorded size (flags 1, 2) or the whole recorded rectangle
  // (flag 3) back on the sheet's current sizes; nothing without a sheet.
  void RestoreObjectCoords(const TSheetMetrics* Sheet);

  void AfterCreate() override;
  // Counts are negative for deletions. Forced moves as a size-keeping anchor.
  void ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos, int32_t aColCount,
                                const TSheetInfo& SheetInfo, bool Forced, const TSheetMetrics* dSheet) override;
  // The copy moves by the offsets (16-bit arithmetic); on dSheet it keeps the
  // recorded size and records its own rectangle.
  std::unique_ptr<TEscherRecord> DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs, int32_t ColOfs,
                                          const TSheetMetrics* dSheet) override;

 private:
  void SetField(size_t offset, int32_t value) { SetWord(Data, offset, static_cast<uint16_t>(value)); }
  int32_t Field(size_t offset) const { return GetWord(Data, offset); }
  // The far corner at the recorded size from the top-left corner.
  void RestoreSize(const TSheetMetrics& Sheet);
};
