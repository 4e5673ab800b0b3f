/*
 * Creates a click-proof popup tied to the owner's top-level window and, once it is layered, keeps
 * ordinary painting away from its picture.
 */
#include "grid/companions/focus_window.h"

#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

TGridFocusWindow::TGridFocusWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(Left(), Top(), 0, 0);
  SetColor(clRed);
}

void TGridFocusWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style = WS_POPUP | WS_DISABLED;
  Params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  auto* owner = dynamic_cast<TWinControl*>(Owner());
  // For a popup, WndParent names the owner window, and Windows keeps an owned window above its
  // owner.
  if (owner && owner->HandleAllocated()) Params.WndParent = GetAncestor(owner->Handle(), GA_ROOT);
}

void TGridFocusWindow::Dispatch(TMessage& Message) {
  // Read from the live window at each message, because the layered style is not among those set at
  // creation.
  const bool layered = HandleAllocated() && (GetWindowLongPtr(Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
  if (layered && Message.Msg == WM_ERASEBKGND) {
    Message.Result = 1;
    return;
  }
  if (layered && Message.Msg == WM_PAINT) {
    PAINTSTRUCT paint;
    // The empty paint pair validates the update region; without it Windows would keep sending
    // WM_PAINT.
    BeginPaint(Handle(), &paint);
    EndPaint(Handle(), &paint);
    Message.Result = 0;
    return;
  }
  TCustomControl::Dispatch(Message);
}
