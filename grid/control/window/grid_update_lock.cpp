// The counted update lock and the paint request it suppresses.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_messages.h"

void TRevUvarorEvur::BeginUpdate() {
  TBaseGrid::BeginUpdate();
  if (HandleAllocated()) SendMessage(Handle(), WM_SETREDRAW, FALSE, 0);
}

void TRevUvarorEvur::EndUpdate() {
  if (UpdateCount() > 0) SetUpdateCount(UpdateCount() - 1);
  if (UpdateCount() > 0 || Priv->FDestroying || !HandleAllocated()) return;
  SendMessage(Handle(), WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(Handle(), nullptr, FALSE);
  DrawBorderFrame();
}

void TRevUvarorEvur::StartUpdate() { SetUpdateCount(UpdateCount() + 1); }

void TRevUvarorEvur::ResetUpdate() { SetUpdateCount(0); }

void TRevUvarorEvur::SetLockUpdate(bool value) {
  if (value)
    BeginUpdate();
  else
    EndUpdate();
}

void TRevUvarorEvur::HandleWmPaint(TMessage& Message) {
  if (UpdateCount() > 0) {
    // A window made or shown inside a bracket still gets paint requests; the
    // area is dropped so that they stop, and the lock's end repaints it all.
    if (Message.WParam == 0) {
      PAINTSTRUCT ps;
      BeginPaint(Handle(), &ps);
      EndPaint(Handle(), &ps);
    }
    Message.Result = 0;
    return;
  }
  TBaseGrid::Dispatch(Message);
  // The class library sizes the thumbs while it paints first; a grid that
  // is no tab stop gets its proportional thumb afterwards.
  if (Priv->FPaintCount == 0 && !TabStop()) UpdateVertProportional();
  Priv->FPaintCount = 1;
}
