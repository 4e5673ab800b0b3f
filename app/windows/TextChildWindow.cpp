// The text child window.
#include "app/windows/TextChildWindow.h"

#include "platform/rtl/files.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/edits/memo.h"

TMDIChild::TMDIChild(TComponent* AOwner) : TForm(AOwner) {
  SetCaption(u"Untergeordnetes MDI");
  TCustomForm* main = Application()->MainForm();
  if (main && main->FormStyle() == fsMDIForm) SetFormStyle(fsMDIChild);
  Memo1 = new TMemo(this);
  Memo1->SetWordWrap(false);
  Memo1->SetScrollBars(ssBoth);
  Memo1->SetAlign(alClient);
  Memo1->SetParent(this);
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
