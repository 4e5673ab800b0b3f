/*
 * Turns a drag over a grid, and the drop that ends it, into grid operations. TargetCell maps the
 * screen point to a cell for hovering and dropping alike. DragMouseMove settles whether a drop is
 * allowed, scrolls and places the arrow windows, and the drop methods hide the arrows before they
 * change the grid. The class holds only the grid pointer: the column dragged from a list, the
 * arrows and the header button belong to the grid and are asked for at each call.
 */
#include "grid/dragdrop/grid_drop_target.h"

#include <algorithm>

#include "grid/companions/arrow_window.h"
#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/moving/move_feedback.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/controls/lists/list_box.h"

namespace {
// Used only in a grid without fixed rows, which has no header row whose hovering could scroll it
// up.
constexpr int32_t kEdgeScrollMargin = 8;
// Taken off a row's edge so that the side arrow straddles the boundary instead of starting at it.
constexpr int32_t kArrowHalf = 5;
constexpr int32_t kRowArrowGap = 10;
}  // namespace

TGridDropTarget::TGridDropTarget(TRevUvarorEvur* Grid) : FGrid(Grid) {}

// The switches are read again at each entry and must be set before the inherited call, which
// decides with them.
HRESULT TGridDropTarget::DragEnter(IDataObject* data, DWORD keyState, TPoint screen, DROPEFFECT* effect) {
  TDragDropSettings* settings = FGrid->DragDropSettings();
  AcceptText = settings->OleAcceptText();
  AcceptFiles = settings->OleAcceptFiles();
  AcceptURLs = settings->OleAcceptURLs();
  return TDSGDropTarget::DragEnter(data, keyState, screen, effect);
}

// A point outside the cells gives negative coordinates, which callers must test. Example with
// appending allowed: in a grid of 10 rows whose last row ends at y 200, a point at y 230 gives row
// 9 with Append set.
TGridCoord TGridDropTarget::TargetCell(TPoint pt, bool AppendAllowed, bool& Append) {
  Append = false;
  const TPoint client = FGrid->ScreenToClient(pt);
  TGridCoord cell = FGrid->MouseCoord(client.x, client.y);
  TDragDropSettings* settings = FGrid->DragDropSettings();
  if (cell.Y < 0 && AppendAllowed && settings->OleEntireRows() && settings->OleAppendRows()) {
    const TRect last = FGrid->CellRect(0, FGrid->RowCount() - 1);
    // The height test keeps out an empty rectangle; with a bottom of zero, every point of the
    // client area would count as lying below it.
    if (last.Bottom > last.Top && client.y >= last.Bottom && client.x >= 0 && client.x < FGrid->ClientWidth()) {
      cell = {FGrid->FixedCols(), FGrid->RowCount() - 1};
      Append = true;
    }
  }
  return cell;
}

// Moves at most one row and one column per call, so a long scroll needs repeated mouse moves. With
// top row 5 and 10 visible rows, hovering over row 15, the first one not fully counted as visible,
// makes row 6 the top.
void TGridDropTarget::AutoScroll(TGridCoord Target, TPoint Client) {
  TRevUvarorEvur& g = *FGrid;
  if ((Target.Y == 0 && g.TopRow() > g.FixedRows()) ||
      (g.FixedRows() == 0 && Client.y < kEdgeScrollMargin && g.TopRow() > 0))
    g.SetTopRow(g.TopRow() - 1);
  else if (Target.Y == g.TopRow() + g.VisibleRowCount())
    g.SetTopRow(g.TopRow() + 1);
  // Only columns are slowed down by the grid's turn; the row step above has already happened.
  if (!g.TakeColumnScrollTurn()) return;
  if (Target.X == 0 && g.LeftCol() > g.FixedCols())
    g.SetLeftCol(g.LeftCol() - 1);
  else if (Target.X == g.LeftCol() + g.VisibleColCount())
    g.SetLeftCol(g.LeftCol() + 1);
}

// Allow brings in the verdict on the data and takes out the verdict on the place. The order
// counts: the cell rules come first, files and grid cells override them, the handler may change
// the result, and the last check binds even the handler.
void TGridDropTarget::DragMouseMove(TPoint pt, bool& Allow, TDropFormats DropFormats) {
  TRevUvarorEvur& g = *FGrid;
  // Data refused on entering stays refused (the effect remains none); its
  // place is not shown with arrows either.
  const bool accepted = Allow;
  const bool columnData = DropFormats.Contains(dfCol);
  bool append = false;
  TGridCoord target = TargetCell(pt, !columnData, append);
  const bool realCell = target.X >= 0 && target.Y >= 0;
  Allow = realCell;
  if (!columnData && realCell) AutoScroll(target, g.ScreenToClient(pt));
  if (!columnData) {
    // Fixed rows take no data, except when the fixed row is the grid's only row: DropText then
    // writes to row 1 below it.
    if (target.Y >= 0 && target.Y < g.FixedRows() && !(g.RowCount() == 1 && g.FixedRowAlways())) Allow = false;
  } else if (target.X < 0) {
    // A column held outside the cells is meant for the end: in a grid of 6 columns the target
    // becomes 6, one past the last.
    target = {g.ColCount(), 0};
    Allow = true;
  } else {
    // Over a cell, a column lands only on a header row and not among the fixed columns.
    Allow = target.Y >= 0 && target.Y < g.FixedRows() && target.X >= g.FixedCols();
  }
  const bool files = DropFormats.Contains(dfFile);
  if (files || DropFormats.Contains(dfGridCells)) Allow = true;
  if (g.OnOleDragOver) g.OnOleDragOver(&g, target.Y, target.X, Allow);
  // The handler cannot allow a place without a cell, except for files, which load without one.
  if (!files && (target.X < 0 || target.Y < 0)) Allow = false;
  // Files may be allowed outside the cells, where there is no edge to point an arrow at.
  if (accepted && Allow && (columnData || realCell))
    ShowArrows(target, columnData, append);
  else
    HideArrows();
}

// A column gets a pair of arrows at its edge, other data one arrow beside the row. Nothing is
// shown unless all three windows exist.
void TGridDropTarget::ShowArrows(TGridCoord Target, bool ColumnData, bool Append) {
  TRevUvarorEvur& g = *FGrid;
  // A grid read right to left shows its columns mirrored: the edge a drop
  // lands at, and the start of a row, are on the other side.
  const bool rightToLeft = g.UseRightToLeftAlignment();
  TArrowWindow* up = g.ArrowWindow(arrUp);
  TArrowWindow* down = g.ArrowWindow(arrDown);
  TArrowWindow* side = g.ArrowWindow(rightToLeft ? arrRight : arrLeft);
  if (!up || !down || !side) return;
  if (ColumnData) {
    HideArrowsBut(up, down);
    // Past the last column the arrows stand at its far edge.
    const bool pastLast = Target.X >= g.ColCount();
    // The place past the end has no cell of its own, so the last column is measured and its other
    // edge used: target 6 of 6 columns measures column 5.
    const TRect cell = g.CellRect(std::min(Target.X, g.ColCount() - 1), Target.Y);
    const TMoveFeedback::TArrowPlacement at = TMoveFeedback::ColumnArrows(cell, !pastLast, rightToLeft);
    // The arrows are pop-up windows: their places go from the grid's client
    // area to the screen.
    for (const auto& [arrow, point] : {std::pair{up, at.FirstAt}, std::pair{down, at.SecondAt}}) {
      const TPoint screen = g.ClientToScreen(point);
      arrow->SetBounds(screen.x, screen.y, arrow->Width(), arrow->Height());
      arrow->Show();
    }
    return;
  }
  HideArrowsBut(side, side);
  int32_t row = Target.Y;
  // Row 0 stands for row 1, where DropText writes. If row 1 does not exist yet, the minimum below
  // leads back to row 0.
  if (row == 0 && g.FixedRowAlways()) row = 1;
  // When entire rows are dropped, the arrow stands at the row's start, whichever column the cursor
  // is over.
  const int32_t startCol = g.DragDropSettings()->OleEntireRows() ? g.FixedCols() : Target.X;
  const TRect cell = g.CellRect(startCol, std::min(row, g.RowCount() - 1));
  const int32_t x = rightToLeft ? cell.Right : cell.Left - kRowArrowGap;
  const TPoint sideAt = g.ClientToScreen({x, (Append ? cell.Bottom : cell.Top) - kArrowHalf});
  side->SetBounds(sideAt.x, sideAt.y, side->Width(), side->Height());
  side->Show();
}

void TGridDropTarget::HideArrows() { HideArrowsBut(nullptr, nullptr); }

void TGridDropTarget::HideArrowsBut(const TArrowWindow* Kept, const TArrowWindow* AlsoKept) {
  // The loop relies on the arrow directions being consecutive values from arrUp to arrRight.
  for (int32_t i = arrUp; i <= arrRight; ++i)
    if (TArrowWindow* arrow = FGrid->ArrowWindow(i); arrow && arrow != Kept && arrow != AlsoKept) arrow->Hide();
}

void TGridDropTarget::DragMouseLeave() { HideArrows(); }

// Serves two drags: a hidden column pulled out of a list, known by ListDragColumn, is shown again
// and placed; otherwise a header drag reorders. Col is a real column index, while the target is a
// displayed position.
void TGridDropTarget::DropCol(TPoint pt, int32_t Col) {
  TRevUvarorEvur& g = *FGrid;
  bool append = false;
  TGridCoord target = TargetCell(pt, false, append);
  if (target.X < 0) target.X = g.ColCount();
  if (THeaderDragButton* button = g.HeaderDragButton()) button->Hide();
  HideArrows();
  // Switches enhanced moving on for this one move and then puts the grid's own setting back.
  auto moveForced = [&](int32_t from, int32_t to) {
    const bool enhanced = g.EnhRowColMove();
    g.SetEnhRowColMove(true);
    g.MoveColumn(from, to);
    g.SetEnhRowColMove(enhanced);
  };
  if (g.ListDragColumn() >= 0) {
    // The list names the column by its place before any column moved.
    const int32_t column = g.ColumnPosition(g.ListDragColumn());
    // The index was noted when the drag started, so it is checked against the list as it is now.
    if (TCustomListBox* list = g.ListDragList();
        list && g.ListDragIndex() >= 0 && g.ListDragIndex() < list->Items()->Count())
      list->Items()->Delete(g.ListDragIndex());
    g.UnHideColumn(column);
    if (target.X < g.ColCount()) moveForced(g.RealToDisplCol(column), target.X);
    // Clears the list drag; otherwise the next column drop would be taken for the same list
    // column.
    g.OleColumnDragStart(-1, -1, nullptr);
  } else if (g.DragDropSettings()->OleColumnReorder() && Col >= 0) {
    // Past the end means the last place here: target 6 of 6 columns becomes 5.
    const int32_t to = std::min(target.X, g.ColCount() - 1);
    const int32_t from = g.RealToDisplCol(Col);
    if (from != to && from < g.ColCount()) moveForced(from, to);
  }
  if (g.OnOleDropCol) g.OnOleDropCol(&g, target.Y, target.X, Col);
}

// Checks the stream before loading it, then reports the written block, measured by the dragged
// selection. A block of columns 2 to 4 and rows 3 to 5 landing at column 6, row 10 is noted as
// columns 6 to 8 and rows 10 to 12.
void TGridDropTarget::DropStream(TPoint pt, TMemoryStream* ms) {
  TRevUvarorEvur& g = *FGrid;
  bool append = false;
  const TGridCoord target = TargetCell(pt, false, append);
  HideArrows();
  if (THeaderDragButton* button = g.HeaderDragButton()) button->Hide();
  // Cells land only from a cell of this grid.
  if (target.X < 0 || target.Y < 0) return RefuseDrop();
  ms->SetPosition(0);
  // A block of the whole grid clears the grid before its cells: they are
  // read through first.
  g.CheckBinStream(ms);
  g.LoadAtPointFromBinStream({target.X, target.Y}, ms);
  // Cells of this grid's own drag land as the block they were dragged as.
  const TGridRect dragged = g.DropSelection();
  g.NoteDroppedCells(
      {target.X, target.Y, target.X + dragged.Right - dragged.Left, target.Y + dragged.Bottom - dragged.Top});
  if (g.OnOleDropped) g.OnOleDropped(&g, g.Selection());
}

// The handler is asked before any row is inserted, so a refusal leaves the cells as they were.
// After that come the new rows, the paste, the note of written cells and the selection, each using
// the target row the step before settled.
void TGridDropTarget::DropText(TPoint pt, const String& s) {
  TRevUvarorEvur& g = *FGrid;
  TDragDropSettings* settings = g.DragDropSettings();
  bool append = false;
  TGridCoord target = TargetCell(pt, true, append);
  HideArrows();
  if (THeaderDragButton* button = g.HeaderDragButton()) button->Hide();
  if (target.X < 0 || target.Y < 0) return RefuseDrop();
  int32_t cols = 0, rows = 0;
  // The two results are used differently below: cols as a count, rows as the number of lines less
  // one.
  g.MeasureTabText(s, cols, rows);
  if (g.Options().Contains(goRowSelect)) target.X = settings->OleEntireRows() ? 0 : g.FixedCols();
  bool allow = true;
  if (g.OnOleDrop) g.OnOleDrop(&g, target.Y, target.X, s, allow);
  if (!allow) {
    RefuseDrop();
    if (g.OnOleDropped) g.OnOleDropped(&g, g.Selection());
    return;
  }
  if (target.Y == 0 && g.RowCount() == 1 && g.FixedRowAlways()) target.Y = 1;
  if (settings->OleInsertRows()) {
    const int32_t top = g.TopRow();
    if (append) {
      // Example: 3 lines, so rows is 2, appended to 10 rows make 13, and the text starts at row
      // 10.
      g.SetRowCount(g.RowCount() + rows + 1);
      ++target.Y;
    } else {
      g.InsertRows(target.Y, rows + 1);
    }
    // A grid scrolled beyond its fixed rows ends one row further down, 5 becoming 6; an unscrolled
    // one gets its old top row back.
    const int32_t restored = top > g.FixedRows() ? top + 1 : top;
    if (restored > 0) g.SetTopRow(restored);
  }
  int32_t pastedRows = 0, pastedCols = 0;
  // A grid that takes no pasted text writes none of it.
  if (g.PasteTextAt(target.X, target.Y, pastedRows, pastedCols, s) == 0) RefuseDrop();
  // If nothing was pasted and both counts stay 0, the rectangle ends before it starts and so names
  // no cell.
  g.NoteDroppedCells({target.X, target.Y, target.X + pastedCols - 1, target.Y + pastedRows - 1});
  target.X = std::max(target.X, g.FixedCols());
  const int32_t right = g.Options().Contains(goRowSelect) ? target.X + cols - g.FixedCols() : target.X + cols - 1;
  TGridRect selection{};
  selection.Left = target.X;
  selection.Top = target.Y;
  // Text wider than the remaining columns is cut off: 4 columns dropped at column 4 of 6 select
  // columns 4 to 5.
  selection.Right = std::clamp(right, target.X, g.ColCount() - 1);
  selection.Bottom = std::min(target.Y + rows, g.RowCount() - 1);
  g.SetSelection(selection);
  if (g.OnOleDropped) g.OnOleDropped(&g, g.Selection());
}

// Puts the whole text into one cell. The handler is called even for a point outside the cells,
// with negative coordinates, but then nothing is written.
void TGridDropTarget::DropCellText(TPoint pt, const String& s, bool Url) {
  TRevUvarorEvur& g = *FGrid;
  bool append = false;
  const TGridCoord target = TargetCell(pt, false, append);
  // The row arrow is the right one in a grid read right to left.
  HideArrows();
  bool allow = true;
  if (Url ? bool(g.OnOleDropURL) : bool(g.OnOleDrop))
    (Url ? g.OnOleDropURL : g.OnOleDrop)(&g, target.Y, target.X, s, allow);
  if (allow && target.X >= 0 && target.Y >= 0) g.SetCells(g.DisplToRealCol(target.X), target.Y, s);
}

void TGridDropTarget::DropRTF(TPoint pt, const String& s) { DropCellText(pt, s, false); }

void TGridDropTarget::DropURL(TPoint pt, const String& s) { DropCellText(pt, s, true); }

void TGridDropTarget::DropFiles(TPoint pt, TStrings* files) {
  TRevUvarorEvur& g = *FGrid;
  HideArrows();
  // Several files at once are ignored before any handler is called.
  if (files->Count() != 1) return;
  bool append = false;
  const TGridCoord target = TargetCell(pt, false, append);
  const String fileName = files->Strings(0);
  bool allow = true;
  if (g.OnOleDropFile) g.OnOleDropFile(&g, target.Y, target.X, fileName, allow);
  if (!allow) return;
  // The file's own extension decides, once.
  const String extension = LowerCase(ExtractFileExt(fileName));
  const bool csv = extension == u".csv", xls = extension == u".xls";
  if (!csv && !xls) return;
  // Two handlers can stop a load: the one above hears of a file of any type, this one only of a
  // CSV or XLS file. It gets -1, -1 because the load does not use the target cell.
  if (g.OnOleDrop) g.OnOleDrop(&g, -1, -1, fileName, allow);
  if (!allow) return;
  if (csv)
    g.LoadFromCSV(fileName, -1);
  else
    g.LoadFromXLS(fileName);
}
