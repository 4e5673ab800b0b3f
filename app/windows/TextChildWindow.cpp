// The text child window; its memo is in its description (TextChildWindow.form).
#include "app/windows/TextChildWindow.h"

#include <fstream>
#include <memory>
#include <utility>

#include "app/windows/FormDescription.h"
#include "platform/rtl/files.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/dialogs/file_dialogs.h"
#include "platform/ui/windowing/message_box.h"

namespace {

// The line break the first line of a text file ends with: LF or CR LF (in
// UTF-16 too, a zero byte between the two); CR LF for a file of one line.
String LineBreakOfFile(const String& fileName) {
  std::ifstream file(StringToUtf8(fileName), std::ios::binary);
  char beforeLast = 0, last = 0, c = 0;
  while (file.get(c)) {
    if (c == '\n') return last == '\r' || (last == 0 && beforeLast == '\r') ? u"\r\n" : u"\n";
    beforeLast = std::exchange(last, c);
  }
  return u"\r\n";
}

}  // namespace

TMDIChild::TMDIChild(TComponent* AOwner) : TForm(AOwner) {
  ReadFormDescription(*this, u"TMDICHILD");
  Memo1 = DescribedComponent<TMemo>(*this, u"Memo1");
  // Only an MDI parent takes the window in; without one it stands on its own.
  TCustomForm* main = Application()->MainForm();
  if (main && main->FormStyle() == fsMDIForm) SetFormStyle(fsMDIChild);
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TMDIChild::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TMDIChild::FormCloseQuery(TObject*, bool& CanClose) {
  if (!Memo1->Modified()) return;
  const int32_t answer = Application()->MessageBox(u"Save the changes to " + Caption() + u"?", Application()->Title(),
                                                   MB_YESNOCANCEL | MB_ICONQUESTION);
  CanClose = answer == IDNO || (answer == IDYES && SaveText());
}

bool TMDIChild::SaveText() {
  String file = Caption();
  // A new text ("NONAME1") has no file yet: the user names one.
  if (!FileExists(file)) {
    auto dialog = std::make_unique<TSaveDialog>(this);
    dialog->SetFileName(file);
    if (!dialog->Execute()) return false;
    file = dialog->FileName();
  }
  // The memo joins its lines with CR LF; the file keeps the line ends it had.
  TStringList lines;
  lines.Assign(Memo1->Lines());
  lines.SetLineBreak(FLineBreak);
  lines.SaveToFile(file, Memo1->Lines()->Encoding());
  Memo1->SetModified(false);
  return true;
}

void TMDIChild::LoadText(const String& aFileName) {
  Memo1->Lines()->LoadFromFile(aFileName);
  FLineBreak = LineBreakOfFile(aFileName);
}

TMDIChild* OpenTextChildWindow(const String& aFileName) {
  auto* child = MakeForm<TMDIChild>(Application());
  child->SetCaption(aFileName);
  child->Show();
  if (FileExists(aFileName)) child->LoadText(aFileName);
  return child;
}

int32_t TextChildWindowCount() {
  int32_t count = 0;
  for (int32_t i = 0; i < Application()->ComponentCount(); ++i)
    if (dynamic_cast<TMDIChild*>(Application()->Components(i))) ++count;
  return count;
}
