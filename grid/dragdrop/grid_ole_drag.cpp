// The grid's side of OLE drag and drop: its drop target, the drag of the
// selected cells or of a header, and a hidden column dragged out of a list.
#include <algorithm>
#include <memory>
#include <utility>

#include "grid/companions/arrow_window.h"
#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/moving/move_feedback.h"
#include "grid/dragdrop/grid_drop_source.h"
#include "grid/dragdrop/grid_drop_target.h"
#include "grid/dragdrop/source_data_object.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/rtl/scope_exit.h"

namespace {

// The picture of an OLE drag: the header's column or the visible part of
// the selection, shown at the press.
void ShowOleDragImage(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, bool HeaderDrag, int32_t ACol, TPoint ScreenAt) {
  TRect cells = TMoveFeedback::MovedCells(
      true, ACol, TMoveFeedback::LastVisible(Grid.RowCount(), Grid.TopRow(), Grid.VisibleRowCount()));
  if (!HeaderDrag) {
    // The selection as far as it shows.
    const TGridRect sel = Grid.Selection();
    cells = TRect{std::max(sel.Left, Grid.LeftCol()), std::max(sel.Top, Grid.TopRow()),
                  std::min(sel.Right, Grid.LeftCol() + Grid.VisibleColCount() - 1),
                  std::min(sel.Bottom, Grid.TopRow() + Grid.VisibleRowCount() - 1)};
    if (cells.Left > cells.Right || cells.Top > cells.Bottom) return;
  }
  // The picture shows the cells without the selection's highlight.
  const bool highlight = std::exchange(P.FShowSelection, false);
  Grid.ShowDragImage(cells, ScreenAt);
  P.FShowSelection = highlight;
}

// The source's part of a move: the moved rows go, or the moved cells are
// emptied; what a drop into this grid wrote among them stays.
void RemoveMovedCells(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, const TMovedCells& Moved) {
  TRevUvarorEvurSteps steps(Grid);
  const bool disjunct = P.FMouseActions->DisjunctRowSelect();
  if (disjunct)
    for (const int32_t row : Moved.LandedRows()) Grid.SetRowSelect(steps.RowSelectIndex(row), false);
  if (P.FDragDropSettings->OleRemoveRows() && Grid.Options().Contains(goRowSelect)) {
    if (disjunct) {
      Grid.RemoveSelectedRows();
    } else {
      for (const auto& [first, count] : Moved.RowsLeft()) Grid.DropRows(first, count);
    }
  } else if (disjunct) {
    Grid.ClearSelection();
  } else {
    for (const TGridRect& r : Moved.CellsLeft()) steps.ClearShownColumns(r.Left, r.Top, r.Right, r.Bottom);
  }
}

}  // namespace

IDropTarget* TRevUvarorEvur::DropTarget() {
  if (!Priv->FDropTargetObject) Priv->FDropTargetObject = new TGridDropTarget(this);
  return Priv->FDropTargetObject.Get();
}

void TRevUvarorEvur::OleColumnDragStart(int32_t ACol, int32_t AIndex, TCustomListBox* AList) {
  Priv->FListDragColumn = ACol;
  Priv->FListDragIndex = AIndex;
  Priv->FListDragList = AList;
}

uint32_t TRevUvarorEvur::OleDragStart(int32_t ACol, int32_t ARow, TPoint PressPoint) {
  TComPtr<TGridDropSource> source(new TGridDropSource(this));
  if (OnOleDragStart) OnOleDragStart(this, ARow, ACol);
  DoDragBegin();
  const DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  DROPEFFECT effect = DROPEFFECT_NONE;
  HRESULT result;
  const bool headerDrag =
      ARow >= 0 && ARow < FixedRows() && ACol >= 0 && ACol < ColCount() && Priv->FDragDropSettings->OleColumnDragDrop();
  // The picture and the header button are pop-up windows, placed on the screen.
  const TPoint screenPress = ClientToScreen(PressPoint);
  if (Priv->FDragDropSettings->ShowCells() && !Priv->FDragImageForm)
    ShowOleDragImage(*this, *Priv, headerDrag, ACol, screenPress);
  if (headerDrag) {
    if (!Priv->FDragDropSettings->ShowCells() && Priv->FHeaderDragButton) {
      Priv->FHeaderDragButton->SetCaption(Cells(DisplToRealCol(ACol), ARow));
      Priv->FHeaderDragButton->SetBounds(screenPress.x, screenPress.y, ColWidths(ACol), RowHeights(0));
      Priv->FHeaderDragButton->Show();
      Priv->FHeaderDragButton->BringToFront();
    }
    result = BeginColumnDrag(source.Get(), DisplToRealCol(ACol), allowed, effect);
    if (result != DRAGDROP_S_CANCEL && OnOleDragStop) OnOleDragStop(this, static_cast<int32_t>(effect));
    if (Priv->FHeaderDragButton) Priv->FHeaderDragButton->Hide();
    for (TArrowDirection arrow : {arrUp, arrDown})
      if (TArrowWindow* window = Priv->FMoveFeedback.Arrow(arrow)) window->Hide();
  } else {
    Priv->FDropSelection = Selection();
    std::unique_ptr<TMemoryStream> stream;
    if (Priv->FNavigation->AllowFmtClipboard()) {
      stream = std::make_unique<TMemoryStream>();
      SaveRectToBinStream({Priv->FDropSelection.Left, Priv->FDropSelection.Top, Priv->FDropSelection.Right,
                           Priv->FDropSelection.Bottom},
                          stream.get());
    }
    const String pressed =
        ACol >= 0 && ARow >= 0 && ACol < ColCount() && ARow < RowCount() ? Cells(DisplToRealCol(ACol), ARow) : String();
    Priv->FMovedCells.emplace(Priv->FDropSelection);
    const TScopeExit endMove([this] { Priv->FMovedCells.reset(); });
    result = BeginTextDrag(source.Get(), SelectedText(), pressed, effect, allowed, stream.get());
    if (result != DRAGDROP_S_CANCEL) {
      if (!Priv->FDragDropSettings->OleCopyAlways() && effect == DROPEFFECT_MOVE)
        RemoveMovedCells(*this, *Priv, *Priv->FMovedCells);
      if (OnOleDragStop) OnOleDragStop(this, static_cast<int32_t>(effect));
    }
  }
  // The source frees the picture when the drag ends; a loop that failed
  // before that leaves none behind either.
  FreeDragImage();
  DoDragEnd();
  return result == DRAGDROP_S_CANCEL ? DROPEFFECT_NONE : effect;
}
