// What the main window does on start-up and on the user's commands: loading
// the river system, choosing the folder and the workbook, running the
// simulation, exporting and closing.
#include <memory>
#include <vector>

#include "app/model/Section.h"
#include "app/windows/MainForm.h"
#include "app/windows/ResultCharts.h"
#include "chart/series/bars/bar_series.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/file_search.h"
#include "platform/rtl/files.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/dialogs/file_dialogs.h"
#include "platform/ui/dialogs/select_directory.h"
#include "platform/ui/windowing/message_box.h"

namespace {
constexpr int32_t kYearsOfSimulation = 50;

// A folder as the section list expects it: ending with the path delimiter.
String DelimitedFolder(const String& folder) { return folder.empty() ? folder : IncludeTrailingPathDelimiter(folder); }

// A whole per cent of an up-down as the fraction the model keeps in single precision.
float Percent(TUpDown* upDown) { return static_cast<float>(static_cast<long double>(upDown->Position()) / 100); }

// The names of the .xls workbooks in a folder (with its trailing delimiter).
std::vector<String> WorkbooksIn(const String& folder) {
  std::vector<String> names;
  TSearchRec found;
  const TScopeExit close([&found] { FindClose(found); });
  for (int32_t result = FindFirst(folder + u"*.xls", faArchive | faReadOnly, found); result == 0;
       result = FindNext(found))
    names.push_back(found.Name);
  return names;
}
}  // namespace

void TMainForm::RunAction(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    Application()->HandleException(this);
  }
}

void TMainForm::FormCreate(TObject*) {
  FDataFolder = IncludeTrailingPathDelimiter(FProgramFolder + u"Data");
  FSectionlist = std::make_unique<TSectionlist>();
  txtDirSectionData->SetText(FDataFolder);
  txtSectionDataFile->SetText(FDataFolder + u"Sections.xls");
  FSectionlist->SetdazSG_Sections(dazSG_Sections);
  FSectionlist->SetdazSG_GridWB(dazSG_GridWB);
  FSectionlist->SetdazSG_ExportSections(dazSG_ExportSections);
  HandResultDisplayTo(
      *FSectionlist, Series_AgeClassDistribution, &FSectionCharts,
      {Series_CountAdults, Series_ImpactFloodEgg, Series_CountSubadults, Series_ImpactFloodLarve, Series_Marker},
      vleSummary);
  RunAction([this] { LoadData(); });
}

void TMainForm::LoadData() {
  // A typed folder may lack the delimiter the parameter and result paths are
  // joined on; the box shows the folder as it is used.
  const String folder = DelimitedFolder(txtDirSectionData->Text());
  txtDirSectionData->SetText(folder);
  FSectionlist->SetSections_Path(folder);
  FSectionlist->SetSections_File(txtSectionDataFile->Text());

  // Nothing of the previous river system stays on show, even when this load
  // fails; nor can it be run or exported: a failed load leaves no river
  // system, and a run on none would show fifty years of nothing. The section
  // charts are made anew before the load, so that the detached windows of
  // the old ones go with them whether or not it succeeds.
  Button2->SetEnabled(false);
  EnableYearSlider(false);
  btnExport->SetEnabled(false);
  ShowTreeRoots();
  RebuildSectionCharts();
  Series_Marker->Clear();
  ClearResultDisplay();
  // Loaded or not, the window shows year 0 of what it holds.
  const TScopeExit showYearZero([this] {
    DazTrackBar1->SetPosition(0);
    EnableYearSlider(false);
    ShowYear(0);
  });

  FSectionlist->Load_Sections();
  FSectionlist->Load_Species();
  RebuildTree();
  Button2->SetEnabled(FSectionlist->GetSectioncount() > 0);
}

void TMainForm::btnLoadDataClick(TObject*) {
  RunAction([this] {
    LoadData();
    // A missing workbook loads as an empty river system, as a start without
    // data does; asked for by the user it is a mistake, and is named. So is
    // a workbook without river sections, which leaves nothing to run.
    const String& workbook = FSectionlist->Sections_File();
    if (!FileExists(workbook)) throw EFOpenError(u"The section data file \"" + workbook + u"\" was not found");
    if (FSectionlist->GetSectioncount() == 0)
      throw Exception(u"No river sections were found in the section data file \"" + workbook + u"\"");
  });
}

void TMainForm::btnDirSectionDataClick(TObject*) {
  String folder = txtDirSectionData->Text();
  if (!SelectDirectory(u"Excelexport - Ordner auswählen", String(), folder, TSelectDirExtOpts{sdNewUI}, this)) return;
  txtDirSectionData->SetText(IncludeTrailingPathDelimiter(folder));
  MatchWorkbookToFolder(IncludeTrailingPathDelimiter(folder));
}

void TMainForm::MatchWorkbookToFolder(const String& aFolder) {
  // The parameter files come from the folder, the river sections from the
  // workbook: a workbook of another folder would give one river's sections
  // another river's fish.
  const String workbook = txtSectionDataFile->Text();
  const String name = ExtractFileName(workbook);
  if (ExpandFileName(ExtractFilePath(workbook)) == ExpandFileName(aFolder)) return;
  if (FileExists(aFolder + name)) {
    txtSectionDataFile->SetText(aFolder + name);
    return;
  }
  const std::vector<String> workbooks = WorkbooksIn(aFolder);
  const String folderHoldsNoWorkbook = u"The folder \"" + aFolder + u"\" holds no \"" + name + u"\"";
  if (workbooks.size() == 1) {
    const String& offered = workbooks.front();
    if (Application()->MessageBox(folderHoldsNoWorkbook + u". Read the section data file \"" + offered + u"\" from it?",
                                  Application()->Title(), MB_YESNO | MB_ICONQUESTION) == IDYES)
      txtSectionDataFile->SetText(aFolder + offered);
    return;
  }
  Application()->MessageBox(folderHoldsNoWorkbook + u": Load data reads the section data file \"" + workbook + u"\".",
                            Application()->Title(), MB_OK | MB_ICONINFORMATION);
}

void TMainForm::btnSectionDataFileClick(TObject*) {
  auto dialog = std::make_unique<TOpenDialog>(this);
  dialog->SetInitialDir(GetCurrentDir());
  TOpenOptions options = dialog->Options();
  options.Include(ofFileMustExist);
  dialog->SetOptions(options);
  dialog->SetFilter(u"*.xls|*.xls");
  dialog->SetFilterIndex(1);
  if (dialog->Execute()) txtSectionDataFile->SetText(dialog->FileName());
}

void TMainForm::Button2Click(TObject*) {
  RunAction([this] {
    FSectionlist->SetFloodProbabilityLarve(Percent(UpDown_FloodProbabilityLarva));
    FSectionlist->SetFloodProbabilityEggs(Percent(UpDown_FloodProbabilityEggs));
    FSectionlist->SetEnvironmentalVariabilty(Percent(UpDown_EnvironmentalVariabilty));
    FSectionlist->SetYearsOfSimulation(kYearsOfSimulation);
    FSectionlist->RunSimulation();
    ShowYearsSummary();
    btnExport->SetEnabled(true);
    // At year 1 already, the slider announces no change; the marker and the
    // all-sections window would keep the previous run's year 1.
    const bool atYearOne = DazTrackBar1->Position() == 1;
    DazTrackBar1->SetPosition(1);
    if (atYearOne) DazTrackBar1Change(DazTrackBar1);
    EnableYearSlider(true);
    DazTrackBar1->SetFocus();
  });
}

void TMainForm::btnExportClick(TObject*) {
  RunAction([this] { FSectionlist->ExportSections(); });
}

void TMainForm::Button1Click(TObject*) { Close(); }
