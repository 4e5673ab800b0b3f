// The left release: it ends what the press armed (fixed sizing, pushed
// buttons, drag arming, disjunct deselection, the grip resize) and finally
// offers the release to the header sort.
#include "grid/companions/arrow_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/mouse/sizing_edge.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/control_look.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/grouping.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/sort_settings.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/keyboard.h"

// Ends the gesture that the press began, taking the armed states one after another and disarming
// them as it goes. Moves and sizings are finished first, because they change which cell lies under
// the pointer; only then is the cell looked up and used for buttons, clicks and selections. The
// class library gets the message after the grid's own selection work, and a grip resize pastes its
// cells after that. Sorting comes last and is reached only if nothing was moved or sized. A
// release on a button or on a toggled disjunct row returns early and skips these later stages.
void TRevUvarorEvurSteps::HandleWmLButtonUp(TMessage& Message) {
  const TWMMouse mouse(Message);
  const TPoint released{mouse.XPos(), mouse.YPos()};
  const TPoint screen = G.ClientToScreen(released);
  const TShiftState shift = KeysToShiftState(mouse.Keys());
  // The grid is in the moving or sizing state from the press on, whether or
  // not anything moves: the release learns what moved or was sized from the
  // moves and sizes themselves, as they happen below.
  Priv->FMoveFeedback.SetMoved(false);
  Priv->FGesture.ColumnSized = false;
  Priv->FMouseIsDown = false;
  Priv->FMouseSelectMode = msNormal;
  if (Priv->FGesture.FormControlPress.x >= 0) {
    G.RepaintCell(Priv->FGesture.FormControlPress.x, Priv->FGesture.FormControlPress.y);
    Priv->FGesture.FormControlPress = {-1, -1};
  }
  Priv->FMouseDownMove = false;
  if (Priv->FLook == glListView) {
    // The header was painted in its pressed look, so it is painted again now that the button is
    // up.
    G.InvalidateRow(0);
    if (G.FixedCols() > 0) G.InvalidateCol(0);
  }
  // With a negative anchor ExtendHeaderRange returns at once, so later moves no longer stretch the
  // row or column range.
  Priv->FGesture.RangeAnchor = -1;
  if (!G.IsDesigning()) Priv->FMoveFeedback.HideArrows();

  // An enhanced move ends here; one whose drag began counts as a move.
  G.EnhancedMoveEnd(released.x, released.y);
  ReleaseFixedSizing(released.x, released.y);
  G.ReleaseSizingHint();
  // A sizing ended may have brought or taken the vertical scroll bar, which
  // stands left of the cells read right to left and so moves the client area:
  // the pointer's place on the screen tells the cell released on.
  const TPoint at = G.ScreenToClient(screen);
  const int32_t X = at.x, Y = at.y;
  if (const TPoint pushed = Priv->FGesture.PushedFixedCell; pushed.x >= 0) {
    Priv->FGesture.PushedFixedCell = {-1, -1};
    G.InvalidateCell(pushed.x, pushed.y);
  }
  int32_t ACol = -1, ARow = -1;
  G.MouseToCell(X, Y, ACol, ARow);
  // Worked out before ReleaseCellButton, since the click handlers called there may change the cell
  // or the layout.
  const bool buttonArea =
      ACol >= 0 && ARow >= 0 &&
      ((G.HasButton(G.DisplToRealCol(ACol), ARow) && PtInRect(G.CellGraphicRect(ACol, ARow), TPoint{X, Y})) ||
       PtInRect(G.ExpandButtonRect(G.DisplToRealCol(ACol), ARow), TPoint{X, Y}));
  ReleaseCellButton(ACol, ARow, X, Y);
  // A release over a button ends here, so that a button in a header does not also sort the column.
  if (buttonArea) return;

  const bool inHeader = ARow >= 0 && ACol >= 0 && (ARow < G.FixedRows() || ACol < G.FixedCols());
  const bool onSizingBorder =
      ARow >= 0 && ARow < G.FixedRows() && G.Options().Contains(goColSizing) && Screen()->Cursor() == crHSplit;
  // In this handler OnClick is raised for header cells only, and not when the split cursor shows
  // that the pointer is on a column border.
  if (G.OnClick && Priv->FGesture.ClickArmed && inHeader && !onSizingBorder) G.OnClick(&G);
  Priv->FGesture.ClickArmed = false;

  // The flag is still set only if no drag began, as StartDragFromMove clears it. The press was
  // therefore a plain click, and the selecting that it put off is done now.
  if (Priv->FGesture.SelectionClick) {
    Priv->FGesture.SelectionClick = false;
    int32_t pressCol = -1, pressRow = -1;
    // The cell pressed is what gets selected, not the one released on, which may differ by the few
    // pixels that do not yet start a drag.
    G.MouseToCell(Priv->FGesture.DownPoint.x, Priv->FGesture.DownPoint.y, pressCol, pressRow);
    if (pressCol >= G.FixedCols() && pressRow >= G.FixedRows()) {
      if (Priv->FMouseActions->DisjunctRowSelect() && Priv->FDragDropSettings->OleDropSource()) {
        // Without Ctrl only a plain disjunct selection starts over: with
        // DisjunctRowSelectNoCtrl a click toggles its row among the others.
        if (!shift.Contains(ssCtrl) && !Priv->FMouseActions->DisjunctRowSelectNoCtrl()) G.ClearRowSelect();
        if (shift.Contains(ssCtrl) || Priv->FMouseActions->DisjunctRowSelectNoCtrl()) {
          const int32_t entry = RowSelectIndex(pressRow);
          G.SetRowSelect(entry, !G.RowSelect(entry));
          // The event reports Ctrl even when the row was toggled without it through
          // DisjunctRowSelectNoCtrl.
          if (G.OnMouseUp) G.OnMouseUp(&G, mbLeft, TShiftState{ssCtrl}, X, Y);
          return;
        }
      }
      // Column 0 is invalidated in the old current row here and in the new one after the change,
      // as G.Row() may differ between the two calls.
      G.InvalidateCell(0, G.Row());
      if (G.Options().Contains(goRowSelect))
        G.SetSelection(TGridRect{G.FixedCols(), pressRow, G.ColCount() - 1, pressRow});
      else
        G.MoveColRow(pressCol, pressRow, true, true);
      G.InvalidateCell(0, G.Row());
    }
  }
  ReleaseDisjunctSelections(ACol, ARow);

  PassMouseToClassLibrary(Message);
  // Ends the selecting state if the class library has left it on.
  if (G.FGridState == gsSelecting) G.FGridState = gsNormal;

  if (Priv->FGesture.ResizingByGrip) {
    Priv->FGesture.ResizingByGrip = false;
    TGridRect selection = G.Selection();
    if (G.OnSelectionResize) G.OnSelectionResize(&G, Priv->FGesture.DropSelection, selection);
    // The copied cells fill the new selection; no editor opens over it.
    G.HideInplaceEdit();
    G.PasteSelectionFromClipboard();
    if (G.OnSelectionResized) G.OnSelectionResized(&G, Priv->FGesture.DropSelection, G.Selection());
  }
  // The release that ends a move or a sizing must not sort as well, and a release outside the
  // cells has no header to act on.
  if (Priv->FMoveFeedback.Moved() || Priv->FGesture.ColumnSized || ACol < 0 || ARow < 0) return;
  ReleaseHeaderSortOrFilter(ACol, ARow, X, Y, shift);
}

void TRevUvarorEvurSteps::ReleaseFixedSizing(int32_t X, int32_t Y) {
  // Adds up the sizes in front of an index, which gives the leading edge of that column or row.
  // With widths 20 and 30, column 2 starts at 50, and a release at 95 makes it 45 wide.
  auto sizeBefore = [](int32_t index, auto sizeOf) {
    int32_t sum = 0;
    for (int32_t i = 0; i < index; ++i) sum += sizeOf(i);
    return sum;
  };
  if (const int32_t col = Priv->FGesture.FixedSizingCol; col >= 0) {
    // Disarmed before the events below are raised, so a handler that leads back here does not size
    // the column a second time.
    Priv->FGesture.FixedSizingCol = -1;
    G.DrawVertDragLine(Priv->FGesture.FixedSizingLine);
    const int32_t layoutX = ClientToLayoutX(X, G.ClientWidth(), G.UseRightToLeftAlignment());
    const int32_t width = layoutX - sizeBefore(col, [this](int32_t i) { return G.ColWidths(i); });
    // A release at or before the column's leading edge gives no usable width and leaves the column
    // as it is; the events are raised all the same.
    if (width > 0) G.SetColWidths(col, width);
    if (G.OnEndColumnSize) G.OnEndColumnSize(&G, col);
    // The handler may put another width into this variable. It is applied only if it is positive
    // and differs from the width the column has.
    int32_t updated = G.ColWidths(col);
    if (G.OnUpdateColumnSize) G.OnUpdateColumnSize(&G, col, updated);
    if (updated != G.ColWidths(col) && updated > 0) G.SetColWidths(col, updated);
  }
  if (const int32_t row = Priv->FGesture.FixedSizingRow; row >= 0) {
    Priv->FGesture.FixedSizingRow = -1;
    G.DrawHorzDragLine(Priv->FGesture.FixedSizingLine);
    const int32_t height = Y - sizeBefore(row, [this](int32_t i) { return G.RowHeights(i); });
    if (height > 0) G.SetRowHeights(row, height);
    if (G.OnEndRowSize) G.OnEndRowSize(&G, row);
  }
}

void TRevUvarorEvurSteps::ReleaseCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const TPoint pushed = Priv->FGesture.PushedCellButton;
  if (pushed.x < 0) return;
  // Only a release over the normal cells asks whether the cell may be edited and its row is
  // enabled; over a fixed cell the editing option alone counts.
  const bool realRelease = ACol >= G.FixedCols() && ARow >= G.FixedRows();
  bool enabled = G.Options().Contains(goEditing);
  if (enabled && realRelease && !Priv->FControlLook->NoDisabledButtonLook()) {
    bool canEdit = true;
    G.DoCanEditCell(G.DisplToRealCol(ACol), ARow, canEdit);
    enabled = canEdit && G.RowEnabled(G.DisplToRealRow(ARow));
  }
  const bool fixedCol = pushed.x < G.FixedCols(), fixedRow = pushed.y < G.FixedRows();
  // Buttons in fixed cells work even when editing is off, and NoDisabledButtonLook lifts the
  // editing condition for the others.
  if (enabled || Priv->FControlLook->NoDisabledButtonLook() || fixedCol || fixedRow) {
    const int32_t pushedReal = G.DisplToRealCol(pushed.x);
    if (!G.IsNode(pushed.y) && G.HasButton(pushedReal, pushed.y)) G.PushButton(pushed.x, pushed.y, false);
    if (ACol >= 0 && ARow >= 0) {
      const int32_t realCol = G.DisplToRealCol(ACol);
      // For these fixed cells the pointer need not be over the button graphic: a release on any
      // cell counts as the click.
      const bool fixedException = (fixedCol && Priv->FFixedAsButtons) || fixedRow;
      const TPoint at{X, Y};
      if ((G.HasButton(realCol, ARow) && PtInRect(G.CellGraphicRect(ACol, ARow), at)) || fixedException)
        G.DoButtonClick(pushed.x, pushed.y);
      if (G.HasExpand(realCol, ARow) && (PtInRect(G.ExpandButtonRect(realCol, ARow), at) || fixedException)) {
        // Toggled first, so that DoExpandClick reports the state after the click.
        const bool expanded = G.ToggleExpand(realCol, ARow);
        G.DoExpandClick(ACol, ARow, expanded);
      }
    }
  }
  // Reached whether or not the click counted, so a button released elsewhere does not stay pushed
  // and the mouse capture is given back.
  Priv->FGesture.PushedCellButton = {-1, -1};
  G.SetMouseCapture(false);
}

void TRevUvarorEvurSteps::ReleaseDisjunctSelections(int32_t ACol, int32_t ARow) {
  const bool cell = ACol >= 0 && ARow >= 0;
  const bool normalRow = cell && ARow >= G.FixedRows() && ARow < G.RowCount() - Priv->FFixedFooters;
  // A node cell in column 0 is left out, so working a node does not touch the row selection.
  if (Priv->FMouseActions->DisjunctRowSelect() && !(ACol == 0 && cell && G.IsNode(ARow))) {
    const bool hotmailColumn = ACol == 0 && Priv->FMouseActions->HotmailRowSelect();
    if (!hotmailColumn) G.SyncRowSelect(false);
    // The deselection was put off from the press to the release. It needs a normal row, neither
    // header nor footer, and runs after SyncRowSelect so that it has the last word.
    if (normalRow && Priv->FGesture.DeselectOnRelease) G.SetRowSelect(RowSelectIndex(ARow), false);
    if (Priv->FMouseActions->HotmailRowSelect()) G.RepaintCell(0, 0);
    Priv->FGesture.DeselectOnRelease = false;
  }
  if (cell && ACol > 0 && G.IsNode(ARow) && Priv->FGrouping->AutoSelectGroup() && !G.GetNodeState(ARow)) {
    // The span counts the node row itself. For a node in row 5 with span 4, last is 8 and the call
    // below gets 6 and 3. The minimum keeps last inside the grid when the span reaches beyond it.
    const int32_t last = std::min(ARow + G.GetNodeSpan(ARow) - 1, G.RowCount() - 1);
    if (Priv->FMouseActions->DisjunctRowSelect())
      G.SelectRows(ARow + 1, last - ARow);
    else
      G.SetSelection(TGridRect{G.FixedCols(), ARow, G.ColCount() - 1, last});
  }
  if (Priv->FMouseActions->DisjunctColSelect()) {
    G.SyncColSelect(false);
    // Only normal columns can be deselected; the fixed columns at either side are passed over.
    if (cell && Priv->FGesture.DeselectOnRelease && ACol >= G.FixedCols() &&
        ACol < G.ColCount() - Priv->FFixedRightCols)
      G.SetColSelect(ACol, false);
    Priv->FGesture.DeselectOnRelease = false;
  }
}

void TRevUvarorEvurSteps::ReleaseHeaderSortOrFilter(int32_t ACol, int32_t ARow, int32_t X, int32_t Y,
                                                    TShiftState Shift) {
  // A release in a fixed column raises these events only when the sort settings include the fixed
  // columns. The sort call at the end is made in either case.
  if (ACol >= G.FixedCols() || Priv->FSortSettings->FixedCols()) {
    const int32_t realCol = G.DisplToRealCol(ACol);
    bool state = false;
    // The state is kept by real row.
    if (G.HasCheckBox(realCol, ARow) && G.GetCheckBoxState(realCol, G.DisplToRealRow(ARow), state) &&
        G.OnCheckBoxMouseUp)
      G.OnCheckBoxMouseUp(&G, ACol, ARow, state);
    int32_t index = -1;
    if (G.IsRadio(realCol, ARow) && G.GetRadioIdx(realCol, ARow, index) && G.OnRadioMouseUp)
      G.OnRadioMouseUp(&G, ACol, ARow, index);
  }
  THeaderRelease release;
  release.X = X;
  release.Y = Y;
  int32_t downCol = -1;
  // Only the row of the press is handed on; downCol just takes the column that MouseToCell fills
  // in.
  G.MouseToCell(Priv->FGesture.DownPoint.x, Priv->FGesture.DownPoint.y, downCol, release.DownRow);
  release.Shift = Shift;
  release.AfterBorderDoubleClick = Priv->FGesture.DoubleClickDone;
  // Handed over once and cleared, so that a double click on a border affects this release and not
  // the next one.
  Priv->FGesture.DoubleClickDone = false;
  G.HeaderClickSort(release);
}
