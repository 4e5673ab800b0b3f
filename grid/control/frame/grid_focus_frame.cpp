// The translucent focus frame that floats over the cell being edited.
#include "grid/companions/focus_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_unit.h"
#include "grid/control/frame/focus_frame_mask.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"
#include "rendering/drawing/layered_window_calls.h"

// Draws a translucent ring around a grid cell in a separate layered window. ShowFocusFrame hides
// the window, sizes it, has the mask drawn and passes it to UpdateLayeredFocusWindow, then cuts
// out the middle and moves the window over the cell in screen coordinates. HideFocusWindow takes
// it away again. Both do nothing to the window while the grid has no FFocusWindow.
void TRevUvarorEvur::UpdateLayeredFocusWindow(TWinControl* Window, TGridAlphaMask& Mask) {
  const int32_t w = Mask.Width(), h = Mask.Height();
  if (h == 0) return;
  HWND handle = Window->Handle();
  SetWindowLongPtr(handle, GWL_EXSTYLE, GetWindowLongPtr(handle, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetWindowPos(handle, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const TSize size{w, h};
  const TPoint source{0, 0};
  BLENDFUNCTION blend;
  blend.BlendOp = AC_SRC_OVER;
  blend.SourceConstantAlpha = Mask.Opacity;
  blend.AlphaFormat = AC_SRC_ALPHA;
  InvokeLayeredUpdate(handle, nullptr, nullptr, &size, Mask.Canvas()->Handle(), &source, 0, &blend, ULW_ALPHA);
}

void TRevUvarorEvur::ShowFocusFrame(TRect R) {
  if (!Priv->FFocusWindow) return;
  // The frame is 9 pixels larger than the cell each way. A 100 by 20 cell gives a 109 by 29
  // window, and the hole starting at 4 leaves 4 pixels of ring at the left and top and 5 at the
  // right and bottom.
  const int32_t w = R.Width() + 9, h = R.Height() + 9;
  Priv->FFocusWindow->SetVisible(false);
  Priv->FFocusWindow->SetBounds(Priv->FFocusWindow->Left(), Priv->FFocusWindow->Top(), w, h);
  TGridAlphaMask mask;
  DrawFocusFrameMask(mask, w, h);
  UpdateLayeredFocusWindow(Priv->FFocusWindow, mask);
  // Only the ring shows: the cell itself stays clickable and visible.
  HRGN outer = CreateRectRgn(0, 0, w, h);
  HRGN inner = CreateRectRgn(4, 4, 4 + R.Width(), 4 + R.Height());
  CombineRgn(outer, outer, inner, RGN_XOR);
  DeleteObject(inner);
  // The system owns the region after a successful SetWindowRgn, so outer is not deleted here as
  // inner is.
  SetWindowRgn(Priv->FFocusWindow->Handle(), outer, TRUE);
  const TPoint topLeft = ClientToScreen({R.Left, R.Top});
  Priv->FFocusWindow->SetBounds(topLeft.x - 4, topLeft.y - 4, w, h);
  Priv->FFocusWindow->SetVisible(true);
  // A window without a parent control is shown by itself, never activated.
  SetWindowPos(Priv->FFocusWindow->Handle(), HWND_TOP, topLeft.x - 4, topLeft.y - 4, w, h,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void TRevUvarorEvur::HideFocusWindow() {
  // Another grid may hold the shared frame by now, so only this grid's own claim is cleared.
  if (FocusFrameGrid == this) FocusFrameGrid = nullptr;
  if (!Priv->FFocusWindow) return;
  Priv->FFocusWindow->SetVisible(false);
  if (Priv->FFocusWindow->HandleAllocated())
    SetWindowPos(Priv->FFocusWindow->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
