// The left release: it ends what the press armed (fixed sizing, pushed
// buttons, drag arming, disjunct deselection, the grip resize) and finally
// offers the release to the header sort.
#include "grid/companions/arrow_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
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

void TRevUvarorEvur::HandleWmLButtonUp(TMessage& Message) {
  const TWMMouse mouse(Message);
  const int32_t X = mouse.XPos(), Y = mouse.YPos();
  const TShiftState shift = KeysToShiftState(mouse.Keys());
  const bool movedOrSized = FGridState == gsColSizing || FGridState == gsColMoving;
  Priv->FMouseIsDown = false;
  Priv->FMouseSelectMode = msNormal;
  if (Priv->FGesture.FormControlPress.x >= 0) {
    RepaintCell(Priv->FGesture.FormControlPress.x, Priv->FGesture.FormControlPress.y);
    Priv->FGesture.FormControlPress = {-1, -1};
  }
  Priv->FMouseDownMove = false;
  if (Priv->FLook == glListView) {
    InvalidateRow(0);
    if (FixedCols() > 0) InvalidateCol(0);
  }
  Priv->FGesture.RangeAnchor = -1;
  if (!IsDesigning()) Priv->FMoveFeedback.HideArrows();

  // An enhanced move ends here; the release then sorts nothing.
  const bool enhancedMoveEnded = EnhancedMoveEnd(X, Y);
  ReleaseFixedSizing(X, Y);
  ReleaseSizingHint();
  if (const TPoint pushed = Priv->FGesture.PushedFixedCell; pushed.x >= 0) {
    Priv->FGesture.PushedFixedCell = {-1, -1};
    InvalidateCell(pushed.x, pushed.y);
  }
  int32_t ACol = -1, ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  const bool buttonArea =
      ACol >= 0 && ARow >= 0 &&
      ((HasButton(DisplToRealCol(ACol), ARow) && PtInRect(CellGraphicRect(ACol, ARow), TPoint{X, Y})) ||
       PtInRect(ExpandButtonRect(DisplToRealCol(ACol), ARow), TPoint{X, Y}));
  ReleaseCellButton(ACol, ARow, X, Y);
  if (buttonArea) return;

  const bool inHeader = ARow >= 0 && ACol >= 0 && (ARow < FixedRows() || ACol < FixedCols());
  const bool onSizingBorder =
      ARow >= 0 && ARow < FixedRows() && Options().Contains(goColSizing) && Screen()->Cursor() == crHSplit;
  if (OnClick && Priv->FGesture.ClickArmed && inHeader && !onSizingBorder) OnClick(this);
  Priv->FGesture.ClickArmed = false;

  if (Priv->FGesture.SelectionClick) {
    Priv->FGesture.SelectionClick = false;
    int32_t pressCol = -1, pressRow = -1;
    MouseToCell(Priv->FGesture.DownPoint.x, Priv->FGesture.DownPoint.y, pressCol, pressRow);
    if (pressCol >= FixedCols() && pressRow >= FixedRows()) {
      if (Priv->FMouseActions->DisjunctRowSelect() && Priv->FDragDropSettings->OleDropSource()) {
        if (!shift.Contains(ssCtrl) && !Priv->FMouseActions->DisjunctRowSelectNoCtrl()) ClearRowSelect();
        if (shift.Contains(ssCtrl) || Priv->FMouseActions->DisjunctRowSelectNoCtrl()) {
          SetRowSelect(pressRow, !RowSelect(pressRow));
          if (OnMouseUp) OnMouseUp(this, mbLeft, TShiftState{ssCtrl}, X, Y);
          return;
        }
      }
      InvalidateCell(0, Row());
      if (Options().Contains(goRowSelect))
        SetSelection(TGridRect{FixedCols(), pressRow, ColCount() - 1, pressRow});
      else
        MoveColRow(pressCol, pressRow, true, true);
      InvalidateCell(0, Row());
    }
  }
  ReleaseDisjunctSelections(ACol, ARow);

  PassMouseToClassLibrary(Message);
  if (FGridState == gsSelecting) FGridState = gsNormal;

  if (Priv->FGesture.ResizingByGrip) {
    Priv->FGesture.ResizingByGrip = false;
    TGridRect selection = Selection();
    if (OnSelectionResize) OnSelectionResize(this, Priv->FGesture.DropSelection, selection);
    // The copied cells fill the new selection; no editor opens over it.
    HideInplaceEdit();
    PasteSelectionFromClipboard();
    if (OnSelectionResized) OnSelectionResized(this, Selection());
  }
  if (movedOrSized || enhancedMoveEnded || ACol < 0 || ARow < 0) return;
  ReleaseHeaderSortOrFilter(ACol, ARow, X, Y, shift);
}

void TRevUvarorEvur::ReleaseFixedSizing(int32_t X, int32_t Y) {
  auto sizeBefore = [](int32_t index, auto sizeOf) {
    int32_t sum = 0;
    for (int32_t i = 0; i < index; ++i) sum += sizeOf(i);
    return sum;
  };
  if (const int32_t col = Priv->FGesture.FixedSizingCol; col >= 0) {
    Priv->FGesture.FixedSizingCol = -1;
    DrawVertDragLine(Priv->FGesture.FixedSizingLine);
    const int32_t width = X - sizeBefore(col, [this](int32_t i) { return ColWidths(i); });
    if (width > 0) SetColWidths(col, width);
    if (OnEndColumnSize) OnEndColumnSize(this, col);
    int32_t updated = ColWidths(col);
    if (OnUpdateColumnSize) OnUpdateColumnSize(this, col, updated);
    if (updated != ColWidths(col) && updated > 0) SetColWidths(col, updated);
  }
  if (const int32_t row = Priv->FGesture.FixedSizingRow; row >= 0) {
    Priv->FGesture.FixedSizingRow = -1;
    DrawHorzDragLine(Priv->FGesture.FixedSizingLine);
    const int32_t height = Y - sizeBefore(row, [this](int32_t i) { return RowHeights(i); });
    if (height > 0) SetRowHeights(row, height);
    if (OnEndRowSize) OnEndRowSize(this, row);
  }
}

void TRevUvarorEvur::ReleaseCellButton(int32_t ACol, int32_t ARow, int32_t X, int32_t Y) {
  const TPoint pushed = Priv->FGesture.PushedCellButton;
  if (pushed.x < 0) return;
  const bool realRelease = ACol >= FixedCols() && ARow >= FixedRows();
  bool enabled = Options().Contains(goEditing);
  if (enabled && realRelease && !Priv->FControlLook->NoDisabledButtonLook()) {
    bool canEdit = true;
    DoCanEditCell(DisplToRealCol(ACol), ARow, canEdit);
    enabled = canEdit && RowEnabled(DisplToRealRow(ARow));
  }
  const bool fixedCol = pushed.x < FixedCols(), fixedRow = pushed.y < FixedRows();
  if (enabled || Priv->FControlLook->NoDisabledButtonLook() || fixedCol || fixedRow) {
    const int32_t pushedReal = DisplToRealCol(pushed.x);
    if (!IsNode(pushed.y) && HasButton(pushedReal, pushed.y)) PushButton(pushed.x, pushed.y, false);
    if (ACol >= 0 && ARow >= 0) {
      const int32_t realCol = DisplToRealCol(ACol);
      const bool fixedException = (fixedCol && Priv->FFixedAsButtons) || fixedRow;
      const TPoint at{X, Y};
      if ((HasButton(realCol, ARow) && PtInRect(CellGraphicRect(ACol, ARow), at)) || fixedException)
        DoButtonClick(pushed.x, pushed.y);
      if (HasExpand(realCol, ARow) && (PtInRect(ExpandButtonRect(realCol, ARow), at) || fixedException)) {
        const bool expanded = ToggleExpand(realCol, ARow);
        DoExpandClick(ACol, ARow, expanded);
      }
    }
  }
  Priv->FGesture.PushedCellButton = {-1, -1};
  SetMouseCapture(false);
}

void TRevUvarorEvur::ReleaseDisjunctSelections(int32_t ACol, int32_t ARow) {
  const bool cell = ACol >= 0 && ARow >= 0;
  const bool normalRow = cell && ARow >= FixedRows() && ARow < RowCount() - Priv->FFixedFooters;
  if (Priv->FMouseActions->DisjunctRowSelect() && !(ACol == 0 && cell && IsNode(ARow))) {
    const bool hotmailColumn = ACol == 0 && Priv->FMouseActions->HotmailRowSelect();
    if (!hotmailColumn) SyncRowSelect(false);
    if (normalRow && Priv->FGesture.DeselectOnRelease)
      SetRowSelect(Priv->FMouseActions->RowSelectPersistent() ? DisplToRealRow(ARow) : ARow, false);
    if (Priv->FMouseActions->HotmailRowSelect()) RepaintCell(0, 0);
    Priv->FGesture.DeselectOnRelease = false;
  }
  if (cell && ACol > 0 && IsNode(ARow) && Priv->FGrouping->AutoSelectGroup() && !GetNodeState(ARow)) {
    const int32_t last = std::min(ARow + GetNodeSpan(ARow) - 1, RowCount() - 1);
    if (Priv->FMouseActions->DisjunctRowSelect())
      SelectRows(ARow + 1, last - ARow);
    else
      SetSelection(TGridRect{FixedCols(), ARow, ColCount() - 1, last});
  }
  if (Priv->FMouseActions->DisjunctColSelect()) {
    SyncColSelect(false);
    if (cell && Priv->FGesture.DeselectOnRelease && ACol >= FixedCols() && ACol < ColCount() - Priv->FFixedRightCols)
      SetColSelect(ACol, false);
    Priv->FGesture.DeselectOnRelease = false;
  }
}

void TRevUvarorEvur::ReleaseHeaderSortOrFilter(int32_t ACol, int32_t ARow, int32_t X, int32_t Y, TShiftState Shift) {
  if (ACol >= FixedCols() || Priv->FSortSettings->FixedCols()) {
    const int32_t realCol = DisplToRealCol(ACol);
    bool state = false;
    if (HasCheckBox(realCol, ARow) && GetCheckBoxState(realCol, ARow, state) && OnCheckBoxMouseUp)
      OnCheckBoxMouseUp(this, ACol, ARow, state);
    int32_t index = -1;
    if (IsRadio(realCol, ARow) && GetRadioIdx(realCol, ARow, index) && OnRadioMouseUp)
      OnRadioMouseUp(this, ACol, ARow, index);
  }
  THeaderRelease release;
  release.X = X;
  release.Y = Y;
  int32_t downCol = -1;
  MouseToCell(Priv->FGesture.DownPoint.x, Priv->FGesture.DownPoint.y, downCol, release.DownRow);
  release.Shift = Shift;
  release.AfterBorderDoubleClick = Priv->FGesture.DoubleClickDone;
  Priv->FGesture.DoubleClickDone = false;
  HeaderClickSort(release);
}
