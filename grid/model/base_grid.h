#pragma once
// `TBaseGrid`: the cell model under the grid control. On top of the string
// grid it offers the cell arrays every other part reads and writes through:
// Cells (merge-aware, passed through the display hooks), GridCells (the raw
// text), Objects and GraphicObjects (kept in the cell's properties),
// GridObjects (the raw slot) and CellProperties (created on first use from
// GetDefaultProps). A cell's object slot holds only its TCellProperties,
// which the slot owns alone. Merged areas behave as their top-left base cell
// for reads, writes, geometry and keyboard navigation.
#include <functional>
#include <memory>
#include <vector>

#include "grid/model/cell_properties.h"
#include "grid/model/cell_types.h"
#include "grid/model/spare_records.h"
#include "grid/model/undo_redo.h"
#include "platform/ui/grids/string_grid.h"

using TGetDisplTextEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value)>;
// The wide display text: Value is the UTF-16 text itself.
using TGetDisplWideTextEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Value)>;

// The string grid the cell model derives from; it adds nothing.
class TObjStringGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
};

class TBaseGrid : public TObjStringGrid {
 public:
  explicit TBaseGrid(TComponent* AOwner);
  ~TBaseGrid() override;

  // Cell arrays.
  String Cells(int32_t ACol, int32_t ARow) { return GetCellEx(ACol, ARow); }
  void SetCells(int32_t ACol, int32_t ARow, const String& Value) { SetCellEx(ACol, ARow, Value); }
  String GridCells(int32_t ACol, int32_t ARow) const { return TStringGrid::Cells(ACol, ARow); }
  void SetGridCells(int32_t ACol, int32_t ARow, std::u16string_view Value) { TStringGrid::SetCells(ACol, ARow, Value); }
  // The text of a cell itself (no merge resolution) at its storage column,
  // repainted where the cell shows.
  void SetStoredCellText(int32_t ACol, int32_t ARow, std::u16string_view Value);
  TObject* GridObjects(int32_t ACol, int32_t ARow) const { return TStringGrid::Objects(ACol, ARow); }
  void SetGridObjects(int32_t ACol, int32_t ARow, TObject* Value) { TStringGrid::SetObjects(ACol, ARow, Value); }
  // The user object of the cell itself (no merge resolution).
  TObject* Objects(int32_t ACol, int32_t ARow) const;
  void SetObjects(int32_t ACol, int32_t ARow, TObject* Value);
  TObject* GraphicObjects(int32_t ACol, int32_t ARow) const;
  void SetGraphicObjects(int32_t ACol, int32_t ARow, TObject* Value);
  // The cell's record, created with the grid's defaults on first access.
  TCellProperties* CellProperties(int32_t ACol, int32_t ARow);
  // Takes ownership of Value; the record that was in the slot is freed. A
  // record held by another cell of this grid moves here.
  void SetCellProperties(int32_t ACol, int32_t ARow, TCellProperties* Value);
  // True when the cell lies in storage and its slot holds a record.
  bool HasCellProps(int32_t ACol, int32_t ARow) const { return PropsAt(ACol, ARow) != nullptr; }

  void RepaintCell(int32_t c, int32_t r);

  // Painting: every cell paints its background, its own lines and then its
  // content (PaintCellContent) itself. DrawGridCell answers the string
  // grid's per-cell call on the grid's canvas, PaintCell does the same on
  // any canvas; both paint a merged area whole, once per paint pass.
  // PaintCellExt paints only a cell's background and lines into the given
  // rectangle as it is (a selected cell in the active-row colours).
  void DrawGridCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState);
  void PaintCell(TCanvas* ACanvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState);
  void PaintCellExt(TCanvas* ACanvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState);
  // Clearing storage without freeing: the caller has moved the records.
  void ClearRowCells(int32_t ARow);
  void ClearColCells(int32_t ACol);
  void ClearCellAndObject(int32_t ACol, int32_t ARow);
  void FreeCellProps(int32_t ACol, int32_t ARow);
  // Frees the records of a rectangle with the graphic objects that are not
  // TCellGraphic; nothing while no record was ever created.
  void FreeCellPropsRect(int32_t FromCol, int32_t FromRow, int32_t ToCol, int32_t ToRow);
  void FreeAllCellProps() { FreeCellPropsRect(0, 0, ColCount() - 1, RowCount() - 1); }

  // Merged cells.
  virtual void MergeCells(int32_t c, int32_t r, int32_t spanx, int32_t spany);
  virtual void SplitCells(int32_t c, int32_t r);
  TPoint BaseCell(int32_t ACol, int32_t ARow) const;
  bool IsBaseCell(int32_t ACol, int32_t ARow) const;
  bool ResolveBaseCell(int32_t ACol, int32_t ARow, int32_t& BaseCol, int32_t& BaseRow) const;
  bool IsMergedCell(int32_t ACol, int32_t ARow) const;
  bool IsMergedNonBaseCell(int32_t ACol, int32_t ARow) const;
  bool IsXMergedCell(int32_t ACol, int32_t ARow) const;
  bool IsYMergedCell(int32_t ACol, int32_t ARow) const;
  TPoint CellSpan(int32_t ACol, int32_t ARow) const;
  TPoint CellExt(int32_t ACol, int32_t ARow) const;
  TGridRect FullCell(int32_t ACol, int32_t ARow) const;
  int32_t MinRowSpan(int32_t ARow) const;
  int32_t MaxRowSpan(int32_t ARow) const;
  bool RowSpanIdentical(int32_t ARow1, int32_t ARow2) const;
  bool ColSpanIdentical(int32_t ACol1, int32_t ACol2) const;
  int32_t MergeCount() const { return FMergeCount; }
  // Before the line FromIndex moves to ToIndex (columns by storage column, or
  // rows) and the lines between shift by one: splits every area the move
  // would tear apart, keeping those that move whole.
  void SplitAreasTornByMove(bool Columns, int32_t FromIndex, int32_t ToIndex);

  // Geometry: the rectangle of one cell whether in view or not; the
  // rectangle of a cell or its whole merged area; the size of that area.
  // Columns are displayed columns, as the string grid lays them out.
  TRect CellRectAbs(int32_t c, int32_t r);
  TRect CellRect(int32_t c, int32_t r);
  TSize CellSize(int32_t c, int32_t r);

  // Settings.
  bool DefaultDrawing() const { return FDefaultDrawing; }
  void SetDefaultDrawing(bool value);
  int32_t GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int32_t value);
  TColor GridLineColor() const { return FGridLineColor; }
  void SetGridLineColor(TColor value);
  TColor GridFixedLineColor() const { return FGridFixedLineColor; }
  void SetGridFixedLineColor(TColor value);
  TGridSelectionStyle SelectionStyle() const { return FSelectionStyle; }
  void SetSelectionStyle(TGridSelectionStyle value);
  bool ActiveRowShow() const { return FActiveRowShow; }
  void SetActiveRowShow(bool value);
  TColor ActiveRowColor() const { return FActiveRowColor; }
  void SetActiveRowColor(TColor value);
  TColor ActiveRowColorTo() const { return FActiveRowColorTo; }
  void SetActiveRowColorTo(TColor value);
  TColor ActiveRowMirrorColor() const { return FActiveRowMirrorColor; }
  void SetActiveRowMirrorColor(TColor value);
  TColor ActiveRowMirrorColorTo() const { return FActiveRowMirrorColorTo; }
  void SetActiveRowMirrorColorTo(TColor value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value) { FWordWrap = value; }
  bool HoverRow() const { return FHoverRow; }
  void SetHoverRow(bool value) { FHoverRow = value; }
  TColor HoverRowColor() const { return FHoverRowColor; }
  void SetHoverRowColor(TColor value) { FHoverRowColor = value; }
  TColor HoverRowColorTo() const { return FHoverRowColorTo; }
  void SetHoverRowColorTo(TColor value) { FHoverRowColorTo = value; }
  int32_t HoverRowIdx() const { return FHoverRowIdx; }
  void SetHoverRowIdx(int32_t value) { FHoverRowIdx = value; }
  bool ShowSel() const { return FShowSel; }
  void SetShowSel(bool value) { FShowSel = value; }
  bool HideLastRow() const { return FHideLastRow; }
  void SetHideLastRow(bool value) { FHideLastRow = value; }
  // Rows below this index get the display hooks.
  int32_t NormalRowCount() const { return FNormalRowCount; }
  void SetNormalRowCount(int32_t value) { FNormalRowCount = value; }
  bool HasCellPropsCreated() const { return FHasCellProps; }
  void SetHasCellPropsCreated(bool value) { FHasCellProps = value; }
  int32_t PaintID() const { return FPaintID; }
  TDazGridUndoRedo* UndoRedo() const { return FUndoRedo; }
  void SetUndoRedo(TDazGridUndoRedo* value);

  TGetDisplTextEvent OnGetDisplText;
  TGetDisplWideTextEvent OnGetDisplWideText;

  // Operations the grid class overrides, with the base behaviour.
  virtual bool IsFixed(int32_t /*ACol*/, int32_t /*ARow*/) { return false; }
  virtual int32_t GetRowIndent(int32_t /*ARow*/) { return 0; }
  virtual bool HasNodes() { return false; }
  virtual void PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState);
  virtual void LastRowChanged() {}
  virtual void DoGetDisplText(int32_t ACol, int32_t ARow, String& Value);
  virtual void DoGetDisplWideText(int32_t ACol, int32_t ARow, String& Value);
  virtual void GetDefaultProps(int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush, TColor& AColorTo,
                               TColor& AMirrorColor, TColor& AMirrorColorTo, TAlignment& HA, TVAlignment& VA,
                               bool& WW, TCellGradientDirection& GD);
  virtual void CellTextChanged(int32_t /*ACol*/, int32_t /*ARow*/) {}
  virtual bool HasCellBorders() { return false; }
  virtual void GetVisualProperties(int32_t ACol, int32_t ARow, TGridDrawState& AState, bool Print, bool Select,
                                   bool Remap, TBrush* ABrush, TColor& AColorTo, TColor& AMirrorColor,
                                   TColor& AMirrorColorTo, TFont* AFont, TAlignment& HA, TVAlignment& VA,
                                   bool& WW, TCellGradientDirection& GD);
  virtual int32_t DisplColIndex(int32_t ACol) { return ACol; }
  // The real (storage) column shown as displayed column ACol.
  virtual int32_t RealColIndex(int32_t ACol) const { return ACol; }
  virtual int32_t TotalColCount() const { return ColCount(); }

  void KeyDown(WORD& Key, TShiftState Shift) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

 protected:
  String GetCellEx(int32_t ACol, int32_t ARow);
  // GetCellEx into a string the caller keeps, so that a walk over many
  // cells needs no new string for each.
  void ReadCellEx(int32_t ACol, int32_t ARow, String& Text);
  void SetCellEx(int32_t ACol, int32_t ARow, const String& Value);
  // The record in the slot of a cell inside storage; nullptr otherwise, also
  // when the slot holds an object of another kind.
  TCellProperties* PropsAt(int32_t ACol, int32_t ARow) const;
  // Whether a cell lies inside storage, where records are looked for.
  bool InsideStorage(int32_t ACol, int32_t ARow) const;
  // The record an object of a slot is; nullptr for an object of another kind.
  static TCellProperties* RecordIn(TObject* Slot);
  // Frees a record taken out of its slot, or keeps its storage for the next
  // new record while a TRecordReuse lives.
  void DisposeRecord(TCellProperties* Record);
  // While one lives, the records the grid frees through DisposeRecord become
  // the records CellProperties makes (see TSpareRecords). It lives as long as
  // the one load it serves; the storage left is freed at its end.
  class TRecordReuse {
   public:
    explicit TRecordReuse(TBaseGrid& Grid) : FGrid(Grid), FOuter(Grid.FSpareRecords) { Grid.FSpareRecords = &FSpares; }
    TRecordReuse(const TRecordReuse&) = delete;
    TRecordReuse& operator=(const TRecordReuse&) = delete;
    ~TRecordReuse() { FGrid.FSpareRecords = FOuter; }

   private:
    TBaseGrid& FGrid;
    TSpareRecords* const FOuter;
    TSpareRecords FSpares;
  };
  // Moves the current cell to the base cell of its merged area.
  void SnapToBaseCell();

  void Paint() override;
  void DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) override;
  // The cell selection test: repaints the current cell, asks the string
  // grid, and repaints the new cell whatever the answer, so that the
  // selection and active-row looks follow the current cell.
  bool SelectCell(int32_t ACol, int32_t ARow) override;
  void TopLeftChanged() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Splits every merged area that has a cell inside the rectangle.
  void SplitAreasIn(int32_t c, int32_t r, int32_t spanx, int32_t spany);
  // The record of the base cell of a merged cell's area; nullptr for a cell
  // without properties or not merged.
  TCellProperties* BaseProps(int32_t ACol, int32_t ARow) const;
  // The two corner cells of a merged area, as single-cell rectangles: its
  // first and last displayed columns (c is a displayed column too).
  bool MergedCorners(int32_t c, int32_t r, TRect& first, TRect& last);
  // Frees a record found in the slot of (c, r) with a graphic object that is
  // not a TCellGraphic, and empties the slot.
  void FreeRecord(int32_t c, int32_t r, TCellProperties* props);
  // The stored cell whose slot holds the record: the cell it was made for or
  // last stored in, unless rows or columns moved since; {-1, -1} for none.
  TPoint SlotOf(const TCellProperties* Record) const;
  void RepaintBlock(int32_t c, int32_t r, int32_t spanx, int32_t spany);
  // Pixel offset of a column (row) edge from the grid's origin for geometry.
  int32_t ColumnLeft(int32_t c);
  int32_t RowTop(int32_t r);
  void ObjectRoundTrip(int32_t ACol, int32_t ARow, const std::function<void(TCellProperties*)>& store);
  void DoPaintCell(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState, bool UseMergedRect);
  // The rounded selection face of a selected cell in the selection style.
  void PaintSelectionFace(TCanvas* Canvas, int32_t ACol, const TRect& ARect);
  // The lines below and right of a cell in their colour and width.
  void PaintCellLines(TCanvas* Canvas, int32_t BaseCol, const TRect& ARect, bool Fixed);

  bool FDefaultDrawing = false;
  int32_t FGridLineWidth = 1;
  TColor FGridLineColor = 0xC0C0C0;
  TColor FGridFixedLineColor = 0x808080;
  int32_t FPaintID = 1;
  bool FHideLastRow = false;
  int32_t FNormalRowCount = 0;
  TDazGridUndoRedo* FUndoRedo = nullptr;
  bool FWordWrap = true;
  bool FActiveRowShow = false;
  TColor FActiveRowColor = clInfoBk;
  TColor FActiveRowColorTo = clNone;
  TColor FActiveRowMirrorColor = clNone;
  TColor FActiveRowMirrorColorTo = clNone;
  TGridSelectionStyle FSelectionStyle = ssDefault;
  int32_t FHoverRowIdx = -1;
  bool FHoverRow = false;
  TColor FHoverRowColor = clInfoBk;
  TColor FHoverRowColorTo = clNone;
  bool FShowSel = true;
  bool FHasCellProps = false;
  TSpareRecords* FSpareRecords = nullptr;  // set by a TRecordReuse only
  // The records given out for cells before the first column or row, kept
  // until the grid goes so that each stays valid for its caller.
  std::vector<std::unique_ptr<TCellProperties>> FOutsideRecords;
  int32_t FMergeCount = 0;
};
