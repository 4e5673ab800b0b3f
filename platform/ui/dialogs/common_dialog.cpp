/*
 * Looks up the owner window afresh on each run, replacing whatever Owner the request held, and
 * fires OnClose after a cancelled dialog just as after a confirmed one.
 */
#include "platform/ui/dialogs/common_dialog.h"

#include "platform/ui/components/form.h"
#include "platform/ui/windowing/input.h"

HWND TCommonDialog::OwnerWindow() const {
  if (auto* form = dynamic_cast<TCustomForm*>(Owner()); form && form->HandleAllocated()) return form->Handle();
  return GetActiveWindow();
}

TCommonDialogAnswer TCommonDialog::Run(TCommonDialogRequest request) {
  request.Owner = OwnerWindow();
  if (OnShow) OnShow(this);
  TCommonDialogAnswer answer = RunCommonDialog(request);
  if (OnClose) OnClose(this);
  return answer;
}
