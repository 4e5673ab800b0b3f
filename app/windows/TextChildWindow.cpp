// The text child window; its memo is in its description (TextChildWindow.form).
#include "app/windows/TextChildWindow.h"

#include "app/windows/FormDescription.h"
#include "platform/rtl/files.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/edits/memo.h"

TMDIChild::TMDIChild(TComponent* AOwner) : TForm(AOwner) {
  ReadFormDescription(*this, u"TMDICHILD");
  Memo1 = DescribedComponent<TMemo>(*this, u"Memo1");
  // Only an MDI parent takes the window in; without one it stands on its own.
  TCustomForm* main = Application()->MainForm();
  if (main && main->FormStyle() == fsMDIForm) SetFormStyle(fsMDIChild);
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TMDIChild::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

TMDIChild* OpenTextChildWindow(const String& aFileName) {
  auto* child = MakeForm<TMDIChild>(Application());
  child->SetCaption(aFileName);
  child->Show();
  if (FileExists(aFileName)) child->Memo1->Lines()->LoadFromFile(aFileName);
  return child;
}

int32_t TextChildWindowCount() {
  int32_t count = 0;
  for (int32_t i = 0; i < Application()->ComponentCount(); ++i)
    if (dynamic_cast<TMDIChild*>(Application()->Components(i))) ++count;
  return count;
}
