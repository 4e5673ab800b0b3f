// The floating picture of dragged cells: made once per drag from the cells'
// picture, kept at the pointer while the drag goes on and freed at its end.
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/components/form.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

void TRevUvarorEvur::ShowDragImage(const TRect& Cells, TPoint ScreenAt) {
  if (!Priv->FDragImageForm) Priv->FDragImageForm = SelectionToForm(Cells);
  if (UseRightToLeftAlignment()) ScreenAt.x += ColWidths(0) - Priv->FDragImageForm->Width();
  MoveDragImage(ScreenAt);
  Priv->FDragImageForm->HandleNeeded();
  SetWindowPos(Priv->FDragImageForm->Handle(), HWND_TOPMOST, ScreenAt.x, ScreenAt.y, 0, 0,
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
}

void TRevUvarorEvur::MoveDragImage(TPoint ScreenAt) {
  if (Priv->FDragImageForm)
    Priv->FDragImageForm->SetBounds(ScreenAt.x, ScreenAt.y, Priv->FDragImageForm->Width(),
                                    Priv->FDragImageForm->Height());
}

void TRevUvarorEvur::FreeDragImage() { delete std::exchange(Priv->FDragImageForm, nullptr); }
