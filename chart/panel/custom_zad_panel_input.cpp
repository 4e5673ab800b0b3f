// The chart panel's mouse, its listeners and its window messages.
#include "chart/panel/custom_zad_panel.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

// The event stays the caller's: it is stamped with this panel, handed round and returned. While
// the panel is being destroyed it comes back untouched and no listener is told.
TZadEvent* TCustomZadPanel::NotifyListeners(TZadEvent* AEvent) {
  if (ComponentState().Contains(csDestroying)) return AEvent;
  AEvent->Sender = this;
  const bool isMouse = dynamic_cast<TZadMouseEvent*>(AEvent) != nullptr;
  // Listeners may leave (or others join) while they are told: each one in
  // the list at the start hears the event while it is still listening.
  const std::vector<IZadEventListener*> listeners = IEventListeners.Items();
  for (IZadEventListener* listener : listeners) {
    if (IEventListeners.IndexOf(listener) < 0) continue;
    listener->ReceiveChartEvent(AEvent);
    // Only mouse events can be cut short. FCancelMouse may still be set from an earlier click, and
    // another kind of event must not stop because of it.
    if (isMouse && FCancelMouse) break;
  }
  return AEvent;
}

void TCustomZadPanel::NotifyMouseListeners(TZadMouseEventKind AEvent, TMouseButton Button, TShiftState Shift, int32_t X,
                                           int32_t Y) {
  if (IEventListeners.Count() == 0) return;
  // The event lives on the stack, so a listener must copy what it needs before it returns.
  TZadMouseEvent event;
  event.Event = AEvent;
  event.Button = Button;
  event.Shift = Shift;
  event.X = X;
  event.Y = Y;
  NotifyListeners(&event);
}

void TCustomZadPanel::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseDown(Button, Shift, X, Y);
  // The inherited handler runs first, and if FCancelMouse is set by then the listeners do not hear
  // the press. Focus is taken either way.
  if (!FCancelMouse) NotifyMouseListeners(meDown, Button, Shift, X, Y);
  if (TabStop() && !Focused() && CanFocus()) SetFocus();
}

void TCustomZadPanel::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseUp(Button, Shift, X, Y);
  // The flag is not tested here: if it was set during the inherited call, one listener still hears
  // the release before NotifyListeners stops.
  NotifyMouseListeners(meUp, Button, Shift, X, Y);
}

void TCustomZadPanel::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseMove(Shift, X, Y);
  // A move has no button of its own; mbLeft only fills the parameter.
  if (!ComponentState().Contains(csDesigning)) NotifyMouseListeners(meMove, mbLeft, Shift, X, Y);
}

void TCustomZadPanel::DblClick() {
  FCancelMouse = false;
  TCustomPanelNoCaption::DblClick();
  // Abort raises the silent exception, so the callers' remaining double-click work is skipped.
  if (FCancelMouse) Abort();
}

void TCustomZadPanel::CMMouseLeave(TMessage& Message) {
  SetCursor(FOriginalCursor);
  if (FPanning->InsideBounds()) FPanning->SetActive(false);
  NotifyListenersOfKind<TMouseLeaveEvent>();
  // This goes straight to the inherited Dispatch, as the panel's own would lead back here without
  // end.
  TCustomPanelNoCaption::Dispatch(Message);
}

void TCustomZadPanel::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_MOUSELEAVE: CMMouseLeave(Message); return;
    case CM_SYSCOLORCHANGE:
      TCustomPanelNoCaption::Dispatch(Message);
      Invalidate();
      return;
    case WM_GETDLGCODE:
      TCustomPanelNoCaption::Dispatch(Message);
      // Added after the inherited answer so that its flags stay; the arrow keys then reach the
      // panel instead of moving the focus in a dialog.
      Message.Result |= DLGC_WANTARROWS;
      return;
    case WM_ERASEBKGND:
      if (PanelEraseBackground) TCustomPanelNoCaption::Dispatch(Message);
      // A nonzero result tells Windows that the background is dealt with, even when the inherited
      // erase was skipped.
      Message.Result = 1;
      return;
    default: TCustomPanelNoCaption::Dispatch(Message);
  }
}

void TCustomZadPanel::CreateParams(TCreateParams& Params) {
  TCustomPanelNoCaption::CreateParams(Params);
  Params.WindowClass.style |= CS_OWNDC;
  if (Color() == clNone) Params.ExStyle |= WS_EX_TRANSPARENT;
  // The next repaint reads the view options again.
  if (InternalCanvas) InternalCanvas->SetView3DOptions(nullptr);
}
