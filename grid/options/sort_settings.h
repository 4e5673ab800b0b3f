#pragma once
// `TSortSettings`: how the grid sorts (blanks, case, detection of the value
// kind, which cells move), how the sort state shows in the header (glyphs,
// index numbers, header gradient) and the sort state's text form.
#include <cstdint>
#include <memory>

#include "grid/options/options_owner.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

enum TSortBlankPosition : uint8_t { blFirst, blLast };
enum TSortDirection : uint8_t { sdAscending, sdDescending };
enum TIndexSortKey : uint8_t { ikShift, ikCtrl };

class TSortSettings : public TPersistent {
 public:
  // Owner (may be nil) is repainted, checked for the sort row and sorted.
  explicit TSortSettings(IGridOptionsOwner* Owner);
  ~TSortSettings() override;

  // From another TSortSettings by plain storage (no repaint, no check of
  // Row): everything but IgnoreCase and SortOnVirtualCells. Other sources
  // are ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // "i;" and the grid's sort index list while IndexShow is on; otherwise
  // "u" (ascending) or "d" (descending) followed by Column.
  String SaveToString() const;
  // Restores a text of SaveToString and sorts by it. An empty text changes
  // nothing; otherwise Show goes on first. A text of one character raises
  // "Invalid sort settings specifier". A "u" anywhere in a column text means
  // ascending (so "d3u" is ascending); the direction is taken even when the
  // column number is not a valid integer, in which case Column keeps its
  // value and nothing is sorted.
  void LoadFromString(const String& Value);
  // No sort: Column -1, the sort index list emptied, the sort row repainted.
  void Remove();
  void ToggleDirection() { FDirection = FDirection == sdAscending ? sdDescending : sdAscending; }

  // Repaints the grid when it changes.
  bool Show() const { return FShow; }
  void SetShow(bool value);
  // Repaint the last fixed row (when there is one) when they change.
  TColor HeaderColor() const { return FHeaderColor; }
  void SetHeaderColor(TColor value) { SetHeaderGradient(FHeaderColor, value); }
  TColor HeaderColorTo() const { return FHeaderColorTo; }
  void SetHeaderColorTo(TColor value) { SetHeaderGradient(FHeaderColorTo, value); }
  TColor HeaderMirrorColor() const { return FHeaderMirrorColor; }
  void SetHeaderMirrorColor(TColor value) { SetHeaderGradient(FHeaderMirrorColor, value); }
  TColor HeaderMirrorColorTo() const { return FHeaderMirrorColorTo; }
  void SetHeaderMirrorColorTo(TColor value) { SetHeaderGradient(FHeaderMirrorColorTo, value); }
  // The fixed row that shows the glyph and takes sort clicks. A row not
  // above the grid's last fixed row raises "Sort row should be smaller than
  // number of fixed rows" and keeps the old value (not checked while the
  // grid is read from a form).
  int32_t Row() const { return FRow; }
  void SetRow(int32_t value);
  // Copy the picture into the owned bitmap; no repaint.
  TBitmap* UpGlyph() const { return FUpGlyph.get(); }
  void SetUpGlyph(TBitmap* value) { FUpGlyph->Assign(value); }
  TBitmap* DownGlyph() const { return FDownGlyph.get(); }
  void SetDownGlyph(TBitmap* value) { FDownGlyph->Assign(value); }
  TBitmap* IndexUpGlyph() const { return FIndexUpGlyph.get(); }
  void SetIndexUpGlyph(TBitmap* value) { FIndexUpGlyph->Assign(value); }
  TBitmap* IndexDownGlyph() const { return FIndexDownGlyph.get(); }
  void SetIndexDownGlyph(TBitmap* value) { FIndexDownGlyph->Assign(value); }

  // Plain values.
  bool IndexShow() const { return FIndexShow; }
  void SetIndexShow(bool value) { FIndexShow = value; }
  bool Full() const { return FFull; }
  void SetFull(bool value) { FFull = value; }
  bool SingleColumn() const { return FSingleColumn; }
  void SetSingleColumn(bool value) { FSingleColumn = value; }
  bool IgnoreBlanks() const { return FIgnoreBlanks; }
  void SetIgnoreBlanks(bool value) { FIgnoreBlanks = value; }
  TSortBlankPosition BlankPos() const { return FBlankPos; }
  void SetBlankPos(TSortBlankPosition value) { FBlankPos = value; }
  bool AutoFormat() const { return FAutoFormat; }
  void SetAutoFormat(bool value) { FAutoFormat = value; }
  TSortDirection Direction() const { return FDirection; }
  void SetDirection(TSortDirection value) { FDirection = value; }
  bool NormalCellsOnly() const { return FNormalCellsOnly; }
  void SetNormalCellsOnly(bool value) { FNormalCellsOnly = value; }
  bool FixedCols() const { return FFixedCols; }
  void SetFixedCols(bool value) { FFixedCols = value; }
  // -1: not sorted.
  int32_t Column() const { return FColumn; }
  void SetColumn(int32_t value) { FColumn = value; }
  bool AutoColumnMerge() const { return FAutoColumnMerge; }
  void SetAutoColumnMerge(bool value) { FAutoColumnMerge = value; }
  TColor IndexColor() const { return FIndexColor; }
  void SetIndexColor(TColor value) { FIndexColor = value; }
  TSortDirection InitSortDirection() const { return FInitSortDirection; }
  void SetInitSortDirection(TSortDirection value) { FInitSortDirection = value; }
  bool UndoSort() const { return FUndoSort; }
  void SetUndoSort(bool value) { FUndoSort = value; }
  bool AutoSortForGrouping() const { return FAutoSortForGrouping; }
  void SetAutoSortForGrouping(bool value) { FAutoSortForGrouping = value; }
  bool SortOnVirtualCells() const { return FSortOnVirtualCells; }
  void SetSortOnVirtualCells(bool value) { FSortOnVirtualCells = value; }
  bool IgnoreCase() const { return FIgnoreCase; }
  void SetIgnoreCase(bool value) { FIgnoreCase = value; }
  TIndexSortKey IndexSortKey() const { return FIndexSortKey; }
  void SetIndexSortKey(TIndexSortKey value) { FIndexSortKey = value; }

 private:
  void SetHeaderGradient(TColor& field, TColor value);
  void RepaintSortRow();

  IGridOptionsOwner* FOwner;
  bool FShow = false;
  bool FIndexShow = false;
  bool FFull = true;
  bool FSingleColumn = false;
  bool FIgnoreBlanks = false;
  TSortBlankPosition FBlankPos = blFirst;
  bool FAutoFormat = true;
  TSortDirection FDirection = sdAscending;
  std::unique_ptr<TBitmap> FUpGlyph;
  std::unique_ptr<TBitmap> FDownGlyph;
  std::unique_ptr<TBitmap> FIndexUpGlyph;
  std::unique_ptr<TBitmap> FIndexDownGlyph;
  bool FNormalCellsOnly = false;
  bool FFixedCols = false;
  int32_t FColumn = -1;
  int32_t FRow = 0;
  bool FAutoColumnMerge = false;
  TColor FIndexColor = clYellow;
  TSortDirection FInitSortDirection = sdAscending;
  bool FUndoSort = false;
  bool FAutoSortForGrouping = true;
  bool FSortOnVirtualCells = true;
  bool FIgnoreCase = false;
  TColor FHeaderColor = clNone;
  TColor FHeaderColorTo = clNone;
  TColor FHeaderMirrorColor = clNone;
  TColor FHeaderMirrorColorTo = clNone;
  TIndexSortKey FIndexSortKey = ikShift;
};
