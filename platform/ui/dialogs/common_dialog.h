#pragma once
// `TCommonDialog`: the base of the class library's dialog components. Execute
// shows the dialog modally over the owner form's window (else the active
// window) and answers whether the user confirmed.
#include "platform/rtl/component.h"
#include "platform/ui/dialogs/dialog_request.h"

class TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
  virtual bool Execute() = 0;
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  // The window the dialog belongs to.
  HWND OwnerWindow() const;
  // Runs the request through the backend between OnShow and OnClose.
  TCommonDialogAnswer Run(TCommonDialogRequest request);
};
