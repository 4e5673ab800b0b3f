/*
 * Replaces the form's window style with a disabled popup's, answers WM_MOUSEACTIVATE before the
 * base class sees it, and overwrites the result of WM_ACTIVATE after the base class has handled
 * it.
 */
#include "grid/companions/no_active_form.h"

#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

void TNoActiveForm::CreateParams(TCreateParams& Params) {
  TForm::CreateParams(Params);
  Params.Style = WS_POPUP | WS_DISABLED | WS_BORDER;
  Params.WindowClass.style |= CS_SAVEBITS;
}

void TNoActiveForm::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_MOUSEACTIVATE) {
    Message.Result = MA_NOACTIVATE;
    return;
  }
  TForm::Dispatch(Message);
  if (Message.Msg == WM_ACTIVATE) Message.Result = 1;
}
