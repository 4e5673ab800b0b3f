// The main window's side windows: detached chart windows opened by double
// clicks on the charts, text child windows opened by the file actions, and
// the imprint dialog; and the action list that offers these commands.
#include "app/windows/ChartWindow.h"
#include "app/windows/ImprintDialog.h"
#include "app/windows/MainForm.h"
#include "app/windows/TextChildWindow.h"
#include "chart/control/chart_control.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/actions/edit_actions.h"
#include "platform/ui/actions/window_actions.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/dialogs/file_dialogs.h"

namespace {

// An action of the list with its caption and shortcut (none when aKey is 0).
template <class TActionClass>
TActionClass* ListedAction(TMainForm* form, TActionList* list, const String& caption, WORD key = 0,
                           TShiftState shift = {}) {
  auto* action = new TActionClass(form);
  action->SetCaption(caption);
  if (key) action->SetShortCut(ShortCut(key, shift));
  action->SetActionList(list);
  return action;
}

}  // namespace

void TMainForm::CreateActions() {
  ActionList1 = new TActionList(this);
  FileNew1 = ListedAction<TAction>(this, ActionList1, u"&Neu", 'N', TShiftState{ssCtrl});
  FileOpen1 = ListedAction<TAction>(this, ActionList1, u"Ö&ffnen", 'O', TShiftState{ssCtrl});
  // Saving has no handler, so these stay inactive.
  FileSave1 = ListedAction<TAction>(this, ActionList1, u"&Speichern", 'S', TShiftState{ssCtrl});
  FileSaveAs1 = ListedAction<TAction>(this, ActionList1, u"Speichern &unter...");
  FileExit1 = ListedAction<TAction>(this, ActionList1, u"&Beenden");
  EditCut1 = ListedAction<TEditCut>(this, ActionList1, u"&Ausschneiden", 'X', TShiftState{ssCtrl});
  EditCopy1 = ListedAction<TEditCopy>(this, ActionList1, u"&Kopieren", 'C', TShiftState{ssCtrl});
  EditPaste1 = ListedAction<TEditPaste>(this, ActionList1, u"&Einfügen", 'V', TShiftState{ssCtrl});
  WindowCascade1 = ListedAction<TWindowCascade>(this, ActionList1, u"Ü&berlappend");
  WindowTileVertical1 = ListedAction<TWindowTileVertical>(this, ActionList1, u"&Nebeneinander");
  WindowArrangeAll1 = ListedAction<TWindowArrange>(this, ActionList1, u"&Symbole anordnen");
  WindowMinimizeAll1 = ListedAction<TWindowMinimizeAll>(this, ActionList1, u"&Alle minimieren");
  WindowClose1 = ListedAction<TWindowClose>(this, ActionList1, u"S&chließen");
  HelpAbout1 = ListedAction<TAction>(this, ActionList1, u"&Info...");

  FileNew1->OnExecute = [this](TObject* Sender) { FileNew1Execute(Sender); };
  FileOpen1->OnExecute = [this](TObject* Sender) { FileOpen1Execute(Sender); };
  FileExit1->OnExecute = [this](TObject* Sender) { FileExit1Execute(Sender); };
  HelpAbout1->OnExecute = [this](TObject* Sender) { HelpAbout1Execute(Sender); };

  OpenDialog = new TOpenDialog(this);
  OpenDialog->SetFilter(u"Alle Dateien (*.*)|*.*");
}

void TMainForm::Chart_AgeClassDistributionDblClick(TObject*) {
  FAllSectionsWindow = OpenAllSectionsWindow(this, *Chart_AgeClassDistribution);
}

void TMainForm::SectionChartDblClick(TObject* Sender) { ShowSectionChartWindow(this, Sender, FSectionCharts); }

void TMainForm::OpenTextChildWindow(const String& aFileName) { ::OpenTextChildWindow(aFileName); }

void TMainForm::FileNew1Execute(TObject*) { OpenTextChildWindow(u"NONAME" + IntToStr(TextChildWindowCount() + 1)); }

void TMainForm::FileOpen1Execute(TObject*) {
  if (OpenDialog->Execute()) OpenTextChildWindow(OpenDialog->FileName());
}

void TMainForm::FileExit1Execute(TObject*) { Close(); }

void TMainForm::ShowImprint() {
  if (!AboutBox) AboutBox = MakeForm<TAboutBox>(this);
  AboutBox->ShowModal();
}

void TMainForm::Button3Click(TObject*) { ShowImprint(); }

void TMainForm::HelpAbout1Execute(TObject*) { ShowImprint(); }
