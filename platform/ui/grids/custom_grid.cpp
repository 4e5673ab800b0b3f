/*
 * Keeps the state of a scrolling cell grid: the column and row axes, the view's top left cell, the
 * current cell and the selection anchor. The selection is not stored but spans current cell and
 * anchor, so code that moves either takes the old rectangle first and hands it to SelectionMoved
 * for repainting. Moves to another cell pass through MoveColRow, which lets SelectCell refuse, and
 * then scroll through ClampInView and TopLeftMoved. Changes of counts meet in ChangeSize, which
 * pulls these coordinates back into range. Cell contents are not held here; drawing and edit texts
 * go out through the event hooks.
 */
#include "platform/ui/grids/custom_grid.h"

#include <algorithm>

#include "platform/rtl/messages.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/painting.h"

namespace {
[[noreturn]] void GridError(const char16_t* message) { throw EInvalidGridOperation(message); }

// Works in place on one coordinate, so that current cell and anchor take part in a column or row
// move.
void MoveAdjust(int32_t& index, int32_t from, int32_t to) { index = MovedIndex(index, from, to); }
}  // namespace

// The counts are set before the fixed counts, which must stay below them. SetBounds needs both
// counts and default sizes: 5 columns of 64 by 5 rows of 24 give 320 by 120. Initialize comes last
// because it reads the fixed counts.
TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  FCols.SetDefaultExtent(64);
  FRows.SetDefaultExtent(24);
  FCols.SetCount(5);
  FRows.SetCount(5);
  FCols.SetFixed(1);
  FRows.SetFixed(1);
  FOptions = {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
  FControlStyle = {csCaptureMouse, csOpaque, csDoubleClicks, csClickEvents};
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  SetBounds(FLeft, FTop, ColCount() * DefaultColWidth(), RowCount() * DefaultRowHeight());
  Initialize();
}

TCustomGrid::~TCustomGrid() = default;

// Puts view, current cell and anchor on the first cell that is not fixed. SetFixedCols and
// SetFixedRows call it too, so changing a fixed count gives up the old selection and scroll
// position. Under goRowSelect the anchor goes to the last column, which makes the selection span
// the row.
void TCustomGrid::Initialize() {
  FTopLeft = {FixedCols(), FixedRows()};
  FCurrent = FTopLeft;
  FAnchor = FCurrent;
  if (FOptions.Contains(goRowSelect)) FAnchor.X = ColCount() - 1;
}

// --- dimensions ---

void TCustomGrid::SetColCount(int32_t value) {
  if (value == ColCount()) return;
  if (value < 1) value = 1;
  // At least one column stays unfixed: with 2 fixed columns a new count of 2 lowers the fixed
  // count to 1, and a count of 1 lowers it to 0. This happens before the count itself shrinks.
  if (value <= FixedCols()) FCols.SetFixed(value - 1);
  ChangeSize(value, RowCount());
  if (FOptions.Contains(goRowSelect)) {
    FAnchor.X = ColCount() - 1;
    Invalidate();
  }
}

void TCustomGrid::SetRowCount(int32_t value) {
  if (value == RowCount()) return;
  if (value < 1) value = 1;
  if (value <= FixedRows()) FRows.SetFixed(value - 1);
  ChangeSize(ColCount(), value);
}

void TCustomGrid::ChangeSize(int32_t NewColCount, int32_t NewRowCount) {
  // Both counts are checked before either axis changes, so a refused size leaves the axes as they
  // were.
  if (NewColCount > kGridColumnRoom || NewRowCount > kGridRowRoom) GridError(Messages::SGridIndexOutOfRange);
  int32_t oldColCount = ColCount(), oldRowCount = RowCount();
  FCols.SetCount(NewColCount);
  FRows.SetCount(NewRowCount);
  auto clamp = [](TGridCoord& c, int32_t maxX, int32_t maxY) {
    c.X = std::min(c.X, maxX);
    c.Y = std::min(c.Y, maxY);
  };
  // Only a shrinking count alters anything here: with the current row at 9, a new count of 4
  // brings it to row 3.
  clamp(FCurrent, NewColCount - 1, NewRowCount - 1);
  clamp(FAnchor, NewColCount - 1, NewRowCount - 1);
  clamp(FTopLeft, NewColCount - 1, NewRowCount - 1);
  // The current cell may not rest in a fixed column or row. As the fixed count is below the count,
  // raising the index keeps it in range.
  FCurrent.X = std::max(FCurrent.X, FixedCols());
  FCurrent.Y = std::max(FCurrent.Y, FixedRows());
  // Called once counts and coordinates agree again, so an override sees the new state and gets the
  // old counts as arguments.
  SizeChanged(oldColCount, oldRowCount);
  UpdateScrollRange();
  InvalidateGrid();
}

void TCustomGrid::SetFixedCols(int32_t value) {
  if (value == FixedCols()) return;
  if (value < 0) GridError(Messages::SGridIndexOutOfRange);
  // One column must remain to scroll, so 5 columns allow 0 to 4 fixed ones.
  if (value >= ColCount()) GridError(Messages::SFixedColTooBig);
  FCols.SetFixed(value);
  Initialize();
  UpdateScrollRange();
  InvalidateGrid();
}

void TCustomGrid::SetFixedRows(int32_t value) {
  if (value == FixedRows()) return;
  if (value < 0) GridError(Messages::SGridIndexOutOfRange);
  if (value >= RowCount()) GridError(Messages::SFixedRowTooBig);
  FRows.SetFixed(value);
  Initialize();
  UpdateScrollRange();
  InvalidateGrid();
}

void TCustomGrid::SetDefaultColWidth(int32_t value) {
  FCols.SetDefaultExtent(value);
  ColWidthsChanged();
  InvalidateGrid();
}

void TCustomGrid::SetDefaultRowHeight(int32_t value) {
  FRows.SetDefaultExtent(value);
  RowHeightsChanged();
  InvalidateGrid();
}

void TCustomGrid::SetColWidths(int32_t index, int32_t value) {
  if (index < 0 || index >= ColCount()) GridError(Messages::SGridIndexOutOfRange);
  if (value == FCols.Extent(index)) return;
  InvalidateGrid();
  FCols.SetExtent(index, value);
  ColWidthsChanged();
}

void TCustomGrid::SetRowHeights(int32_t index, int32_t value) {
  if (index < 0 || index >= RowCount()) GridError(Messages::SGridIndexOutOfRange);
  if (value == FRows.Extent(index)) return;
  InvalidateGrid();
  FRows.SetExtent(index, value);
  RowHeightsChanged();
}

void TCustomGrid::SetGridLineWidth(int32_t value) {
  if (value == FGridLineWidth) return;
  FGridLineWidth = std::max(value, 0);
  UpdateScrollRange();
  UpdateEdit();
  InvalidateGrid();
}

void TCustomGrid::ColWidthsChanged() {
  UpdateScrollRange();
  UpdateEdit();
}

void TCustomGrid::RowHeightsChanged() {
  UpdateScrollRange();
  UpdateEdit();
}

int32_t TCustomGrid::VisibleColCount() { return VisibleColCountAtWidth(Width()); }

// Answers for an outer width the grid need not have. The frame's share is kept by adding only the
// difference to the client width: with a width of 320 and a client width of 300, asking for 400
// lays out 380. Fixed columns are not counted, and the result is 0 when not even the left column
// fits.
int32_t TCustomGrid::VisibleColCountAtWidth(int32_t AWidth) {
  const int32_t clientWidth = ClientArea().Width() + AWidth - Width();
  const TGridAxisDrawInfo horz = FCols.Layout(LeftCol(), clientWidth, FGridLineWidth);
  return std::max(horz.LastFullVisibleCell - LeftCol() + 1, 0);
}

int32_t TCustomGrid::VisibleRowCount() {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  return std::max(info.Vert.LastFullVisibleCell - TopRow() + 1, 0);
}

int32_t TCustomGrid::GridWidth() {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  return info.Horz.GridBoundary;
}

int32_t TCustomGrid::GridHeight() {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  return info.Vert.GridBoundary;
}

// --- options and looks ---

void TCustomGrid::SetOptions(TGridOptions value) {
  if (value == FOptions) return;
  // Row selection wins over a permanently shown editor. The option is dropped before the value is
  // stored, so the code below already sees the reduced set.
  if (value.Contains(goRowSelect)) value.Exclude(goAlwaysShowEditor);
  FOptions = value;
  if (!FEditorMode) {
    if (FOptions.Contains(goAlwaysShowEditor))
      ShowEditor();
    else
      HideEditor();
  }
  if (FOptions.Contains(goRowSelect)) {
    FAnchor.X = ColCount() - 1;
    FCurrent.X = std::max(FCurrent.X, FixedCols());
  }
  InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
  if (value == FScrollBars) return;
  FScrollBars = value;
  UpdateScrollRange();
}

void TCustomGrid::SetDrawingStyle(TGridDrawingStyle value) {
  if (value == FDrawingStyle) return;
  FDrawingStyle = value;
  InvalidateGrid();
}

void TCustomGrid::SetFixedColor(TColor value) {
  if (value == FFixedColor) return;
  FFixedColor = value;
  InvalidateGrid();
}

void TCustomGrid::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  // Without a window the value is just stored; an existing window has to be made anew to take it
  // on.
  if (HandleAllocated()) RecreateWnd();
}

// --- current cell and selection ---

bool TCustomGrid::SelectCell(int32_t ACol, int32_t ARow) {
  // A cell can be selected unless the handler clears the flag, so a grid without a handler accepts
  // each move.
  bool canSelect = true;
  if (OnSelectCell) OnSelectCell(this, ACol, ARow, canSelect);
  return canSelect;
}

void TCustomGrid::SetCol(int32_t value) {
  if (value != Col()) FocusCell(value, Row(), true);
}

void TCustomGrid::SetRow(int32_t value) {
  if (value != Row()) FocusCell(Col(), value, true);
}

TGridRect TCustomGrid::Selection() const { return GridRect(FCurrent, FAnchor); }

// The current cell becomes the bottom right corner and the anchor the top left one. Unlike
// MoveColRow this neither asks SelectCell nor scrolls.
void TCustomGrid::SetSelection(const TGridRect& value) {
  TGridRect oldSel = Selection();
  FAnchor = value.TopLeft();
  FCurrent = value.BottomRight();
  SelectionMoved(oldSel);
}

// UpdateEdit and Click follow even when SelectCell refused the move; an index out of range raises
// its error before them.
void TCustomGrid::FocusCell(int32_t ACol, int32_t ARow, bool MoveAnchorToo) {
  MoveColRow(ACol, ARow, MoveAnchorToo, true);
  UpdateEdit();
  Click();
}

void TCustomGrid::MoveColRow(int32_t ACol, int32_t ARow, bool MoveAnchorToo, bool Show) {
  if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
    GridError(Messages::SGridIndexOutOfRange);
  // Asked before anything changes, so a refusal leaves current cell, anchor and view alone.
  if (!SelectCell(ACol, ARow)) return;
  // The handlers asked may have made the grid smaller.
  if (ACol >= ColCount() || ARow >= RowCount()) return;
  TGridRect oldSel = Selection();
  TGridCoord oldCurrent = FCurrent;
  FCurrent = {ACol, ARow};
  if (!FOptions.Contains(goAlwaysShowEditor)) HideEditor();
  // Without goRangeSelect the anchor follows even if the caller wanted it kept, so no range can
  // arise.
  if (MoveAnchorToo || !FOptions.Contains(goRangeSelect)) {
    FAnchor = FCurrent;
    if (FOptions.Contains(goRowSelect)) FAnchor.X = ColCount() - 1;
  }
  // Under goRowSelect the current cell is pinned to the first unfixed column and the anchor to the
  // last one, whatever column was asked for. It must precede ClampInView, which scrolls to the
  // pinned cell.
  if (FOptions.Contains(goRowSelect)) FCurrent.X = FixedCols();
  if (Show) ClampInView(FCurrent);
  SelectionMoved(oldSel);
  // SelectionMoved paints nothing when the rectangle is unchanged, as when another column of the
  // selected row is picked under goRowSelect, so both cells are marked on their own.
  InvalidateCell(oldCurrent.X, oldCurrent.Y);
  InvalidateCell(ACol, ARow);
}

// Stretches the selection while the current cell stays. Without goRangeSelect it turns into an
// ordinary move, with SelectCell asked.
void TCustomGrid::MoveAnchor(TGridCoord NewAnchor) {
  if (!FOptions.Contains(goRangeSelect)) {
    MoveColRow(NewAnchor.X, NewAnchor.Y, true, true);
    return;
  }
  TGridRect oldSel = Selection();
  FAnchor = NewAnchor;
  if (FOptions.Contains(goRowSelect)) FAnchor.X = ColCount() - 1;
  // Scrolls to the cell that was passed, not to FAnchor, which row selection may have put in the
  // last column; otherwise the view would jump sideways.
  ClampInView(NewAnchor);
  SelectionMoved(oldSel);
}

void TCustomGrid::SelectionMoved(const TGridRect& OldSel) {
  if (!HandleAllocated()) return;
  TGridRect newSel = Selection();
  if (OldSel == newSel) return;
  InvalidateRect(OldSel);
  InvalidateRect(newSel);
}

// --- scroll position ---

void TCustomGrid::SetLeftCol(int32_t value) {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  int32_t maxLeft = CalcMaxTopLeft({ColCount() - 1, RowCount() - 1}, info).X;
  // The upper bound is raised to the fixed count because std::clamp requires that it not lie below
  // the lower one.
  value = std::clamp(value, FixedCols(), std::max(maxLeft, FixedCols()));
  if (value != LeftCol()) MoveTopLeft(value, TopRow());
}

void TCustomGrid::SetTopRow(int32_t value) {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  int32_t maxTop = CalcMaxTopLeft({ColCount() - 1, RowCount() - 1}, info).Y;
  value = std::clamp(value, FixedRows(), std::max(maxTop, FixedRows()));
  if (value != TopRow()) MoveTopLeft(LeftCol(), value);
}

void TCustomGrid::MoveTopLeft(int32_t ALeft, int32_t ATop) {
  if (ALeft == FTopLeft.X && ATop == FTopLeft.Y) return;
  TGridCoord oldTopLeft = FTopLeft;
  FTopLeft = {ALeft, ATop};
  TopLeftMoved(oldTopLeft);
}

// Expects FTopLeft to be written already and the former value as argument. The comparison follows
// the correction: with 1 fixed column and a left column of 1, a request for 0 becomes 1 again and
// nothing is repainted or reported.
void TCustomGrid::TopLeftMoved(TGridCoord OldTopLeft) {
  FTopLeft.X = std::max(FTopLeft.X, FixedCols());
  FTopLeft.Y = std::max(FTopLeft.Y, FixedRows());
  if (FTopLeft == OldTopLeft) return;
  UpdateScrollPos();
  InvalidateGrid();
  TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() {
  // The open editor is moved to its cell's new place before the handler runs.
  if (FEditorMode && FInplaceEdit) FInplaceEdit->UpdateLoc(CellRect(Col(), Row()));
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

// Scrolls no further than needed, each axis by itself. A cell before the view becomes its first;
// one beyond the last fully visible cell takes the position from CalcMaxTopLeft. A fixed cell
// scrolls back to the start: with 1 fixed column, column 0 sets the left to 0 and TopLeftMoved
// raises it to 1.
void TCustomGrid::ClampInView(TGridCoord Coord) {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  if (Coord.X <= info.Horz.LastFullVisibleCell && Coord.Y <= info.Vert.LastFullVisibleCell &&
      Coord.X >= LeftCol() && Coord.Y >= TopRow())
    return;
  TGridCoord oldTopLeft = FTopLeft;
  TGridCoord maxTopLeft = CalcMaxTopLeft(Coord, info);
  if (Coord.X < LeftCol())
    FTopLeft.X = Coord.X;
  else if (Coord.X > info.Horz.LastFullVisibleCell)
    FTopLeft.X = maxTopLeft.X;
  if (Coord.Y < TopRow())
    FTopLeft.Y = Coord.Y;
  else if (Coord.Y > info.Vert.LastFullVisibleCell)
    FTopLeft.Y = maxTopLeft.Y;
  TopLeftMoved(oldTopLeft);
}

void TCustomGrid::ScrollInView(int32_t ACol, int32_t ARow) { ClampInView({ACol, ARow}); }

// --- moving and deleting ---

void TCustomGrid::MoveColumn(int32_t FromIndex, int32_t ToIndex) {
  if (FromIndex == ToIndex) return;
  bool customWidths = FCols.HasCustomExtents();
  if (customWidths && std::max(FromIndex, ToIndex) < ColCount()) FCols.MoveExtent(FromIndex, ToIndex);
  // Current cell and anchor are adjusted before ColumnMoved, so its handler finds them at their
  // new places.
  MoveAdjust(FCurrent.X, FromIndex, ToIndex);
  MoveAdjust(FAnchor.X, FromIndex, ToIndex);
  InvalidateGrid();
  ColumnMoved(FromIndex, ToIndex);
  if (customWidths) ColWidthsChanged();
  UpdateEdit();
}

void TCustomGrid::MoveRow(int32_t FromIndex, int32_t ToIndex) {
  if (FromIndex == ToIndex) return;
  bool customHeights = FRows.HasCustomExtents();
  if (customHeights && std::max(FromIndex, ToIndex) < RowCount()) FRows.MoveExtent(FromIndex, ToIndex);
  MoveAdjust(FCurrent.Y, FromIndex, ToIndex);
  MoveAdjust(FAnchor.Y, FromIndex, ToIndex);
  InvalidateGrid();
  RowMoved(FromIndex, ToIndex);
  if (customHeights) RowHeightsChanged();
  UpdateEdit();
}

void TCustomGrid::ColumnMoved(int32_t FromIndex, int32_t ToIndex) {
  if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
}

void TCustomGrid::RowMoved(int32_t FromIndex, int32_t ToIndex) {
  if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
}

// The column is moved to the end and then cut off by the smaller count: deleting column 1 of 5
// moves it to 4, and the count becomes 4. For the last column the move does nothing. A current
// cell left past the end is pulled back by ChangeSize.
void TCustomGrid::DeleteColumn(int32_t ACol) {
  MoveColumn(ACol, ColCount() - 1);
  SetColCount(ColCount() - 1);
}

void TCustomGrid::DeleteRow(int32_t ARow) {
  MoveRow(ARow, RowCount() - 1);
  SetRowCount(RowCount() - 1);
}

// --- hooks with events ---

void TCustomGrid::DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TCustomGrid::FixedCellClick(int32_t ACol, int32_t ARow) {
  if (OnFixedCellClick) OnFixedCellClick(this, ACol, ARow);
}

String TCustomGrid::GetEditText(int32_t ACol, int32_t ARow) {
  String value;
  if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
  return value;
}

void TCustomGrid::SetEditText(int32_t ACol, int32_t ARow, const String& Value) {
  if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
}

String TCustomGrid::GetEditMask(int32_t ACol, int32_t ARow) {
  String value;
  if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, value);
  return value;
}

// --- repaints ---

namespace {
// True when a cell certainly lies outside the view, decided without walking
// the cells (a grid of a million rows writes cells far from the view often).
bool SurelyOutOfView(const TGridAxis& axis, int32_t cell, int32_t first, int32_t extent, int32_t lineWidth) {
  // Fixed cells stay in view however far the grid is scrolled.
  if (cell < axis.Fixed()) return false;
  if (cell < first) return true;
  int32_t step = axis.DefaultExtent() + lineWidth;
  // Only uniform sizes allow this shortcut, and a step of 0 must not be divided by. With an extent
  // of 240, a default of 24 and lines of 1, the step is 25 and 240 / 25 + 1 = 10, so a cell 11
  // past the first is out. False merely means undecided.
  return !axis.HasCustomExtents() && step > 0 && cell - first > extent / step + 1;
}
}  // namespace

void TCustomGrid::InvalidateCell(int32_t ACol, int32_t ARow) {
  if (!HandleAllocated()) return;
  TRect client = ClientArea();
  if (SurelyOutOfView(FCols, ACol, LeftCol(), client.Width(), FGridLineWidth) ||
      SurelyOutOfView(FRows, ARow, TopRow(), client.Height(), FGridLineWidth))
    return;
  InvalidateRect({ACol, ARow, ACol, ARow});
}

void TCustomGrid::InvalidateCol(int32_t ACol) {
  if (HandleAllocated()) InvalidateRect({ACol, 0, ACol, RowCount() - 1});
}

void TCustomGrid::InvalidateRow(int32_t ARow) {
  if (HandleAllocated()) InvalidateRect({0, ARow, ColCount() - 1, ARow});
}

void TCustomGrid::InvalidateGrid() { Invalidate(); }

void TCustomGrid::InvalidateRect(const TGridRect& ARect) {
  if (!HandleAllocated()) return;
  TRect r = BoxRect(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom);
  // The leading colons pick the Windows function over the method of the same name. FALSE leaves
  // the background unerased, and an empty rectangle means there is nothing to repaint.
  if (!IsRectEmpty(r)) ::InvalidateRect(Handle(), &r, FALSE);
}
