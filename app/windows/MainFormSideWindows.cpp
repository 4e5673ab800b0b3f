// The main window's side windows: detached chart windows opened by double
// clicks on the charts, text child windows opened by the file actions, and
// the imprint dialog.
#include "app/windows/ChartWindow.h"
#include "app/windows/ImprintDialog.h"
#include "app/windows/MainForm.h"
#include "app/windows/TextChildWindow.h"
#include "chart/control/chart_control.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/dialogs/file_dialogs.h"

void TMainForm::Chart_AgeClassDistributionDblClick(TObject*) {
  // One all-sections window, shown again on later double clicks: a second
  // one would stand beside it with a year nobody shows any more.
  if (FAllSectionsWindow)
    FAllSectionsWindow->BringBack();
  else
    FAllSectionsWindow = OpenAllSectionsWindow(this, *Chart_AgeClassDistribution);
}

void TMainForm::SectionChartDblClick(TObject* Sender) {
  ShowSectionChartWindow(this, Sender, FSectionCharts);
  // A new window copies the section chart's scale as the wheel may have
  // left it; it shows the whole data as its chart is set up to.
  for (const TSectionChart& entry : FSectionCharts)
    if (entry.Chart == Sender && entry.ExtForm)
      SetValueAxisScale(*entry.ExtForm->Chart_AgeClassDistribution, FSectionChartScale);
}

void TMainForm::OpenTextChildWindow(const String& aFileName) { ::OpenTextChildWindow(aFileName); }

void TMainForm::FileNew1Execute(TObject*) { OpenTextChildWindow(u"NONAME" + IntToStr(TextChildWindowCount() + 1)); }

void TMainForm::FileOpen1Execute(TObject*) {
  // The texts a user looks at here lie in the river system's folders.
  OpenDialog->SetInitialDir(txtDirSectionData->Text());
  if (OpenDialog->Execute()) OpenTextChildWindow(OpenDialog->FileName());
}

void TMainForm::FileExit1Execute(TObject*) { Close(); }

void TMainForm::ShowImprint() {
  if (!AboutBox) AboutBox = MakeForm<TAboutBox>(this);
  AboutBox->ShowModal();
}

void TMainForm::Button3Click(TObject*) { ShowImprint(); }

void TMainForm::HelpAbout1Execute(TObject*) { ShowImprint(); }
