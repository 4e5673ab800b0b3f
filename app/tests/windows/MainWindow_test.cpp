// The main window driven headless as a user drives it: start with and
// without the data folder, the tree and its panels, a typed folder, a failing
// load, the run, the year slider by keys and by mouse, and the export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/model/Section.h"
#include "app/tests/support/ResultWindow.h"
#include "app/tests/support/TestRiver.h"
#include "app/windows/MainForm.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/point_series.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/files.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/test_folder.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/windowing/keyboard.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {
namespace fs = std::filesystem;

String MainWindowPath(const fs::path& path) { return Utf8ToString(path.string()); }

class MainWindowTest : public ::testing::Test {
 protected:
  void TearDown() override { delete Form; }

  // Puts a copy of the bundled river system into a folder below the program's.
  fs::path CopyBundledData(const std::string& name = "Data") {
    fs::copy(fs::path(VLM_SOURCE_DIR) / "Data", ProgramDir / name, fs::copy_options::recursive);
    return ProgramDir / name;
  }
  // Starts the program's window on the program folder and lets it settle.
  void Start() {
    Form = MakeForm<TMainForm>(nullptr, MainWindowPath(ProgramDir.Path()) + u"/");
    Form->Show();
    Driver.RunUntilIdle();
    // The slider's handler counts its runs from here on.
    auto handler = Form->DazTrackBar1->OnChange;
    Form->DazTrackBar1->OnChange = [this, handler](TObject* sender) {
      ++SliderHandlerRuns;
      handler(sender);
    };
  }
  void ClickControl(TControl* control, TPoint client) {
    Driver.Click(control->ClientToScreen(client));
    Driver.RunUntilIdle();
  }
  void ClickButton(TControl* button) { ClickControl(button, {button->Width() / 2, button->Height() / 2}); }
  void ClickNode(TTreeNode* node) {
    const TRect row = Form->TreeView1->RowRect(node);
    ClickControl(Form->TreeView1, {row.Left + 40, (row.Top + row.Bottom) / 2});
  }
  TTreeNode* Root(int32_t index) const {
    TTreeNode* node = Form->TreeView1->Items()->GetFirstNode();
    while (node && index-- > 0) node = node->getNextSibling();
    return node;
  }
  std::vector<String> ChildTexts(int32_t root) const {
    std::vector<String> texts;
    for (int32_t i = 0; i < Root(root)->Count(); ++i) texts.push_back(Root(root)->Item(i)->Text());
    return texts;
  }
  void PressKey(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  // The "General settings" node shows the load and folder buttons.
  void ClickGeneralSettings() {
    ClickNode(Root(0));
    ASSERT_TRUE(Form->pnlGeneralSettings->Visible());
  }
  void ClickLoadData() {
    ClickGeneralSettings();
    ClickButton(Form->btnLoadData);
  }
  // Replaces the text of a box by typing.
  void TypeInto(TEdit* box, const String& text) {
    ClickControl(box, {5, box->Height() / 2});
    PressKey(VK_END);
    PressKey(VK_HOME, {ssShift});
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  size_t ErrorBoxes() const { return TTestDriver::MessageBoxes().size(); }

  // Reads back what the window draws for the year: the bars of the sixteen
  // age classes in the total chart and in the five section charts, and the
  // year marker (none on a load, which shows year 0 without the slider).
  void ExpectYearDrawn(int32_t year, bool marker) {
    SCOPED_TRACE(testing::Message() << "year " << year);
    Driver.RunUntilIdle();
    const TSectionlist& list = *Form->Sectionlist();
    ASSERT_EQ(list.GetSectioncount(), 5);
    ASSERT_EQ(Form->SectionCharts().size(), 5u);
    for (int32_t k = 0; k < 16; ++k) {
      int64_t total = 0;
      for (int32_t i = 0; i < 5; ++i) {
        const int32_t count = CountOf(*list.GetSectionByIndex(i), year, k);
        total += count;
        ExpectAgeClassBarDrawn(*Form->SectionCharts()[static_cast<size_t>(i)].Chart, k, count);
      }
      ExpectAgeClassBarDrawn(*Form->Chart_AgeClassDistribution, k, static_cast<double>(total));
    }
    EXPECT_EQ(Form->vleSummary->TitleCaptions()->Strings(0), u"Total - Year " + IntToStr(year));
    ASSERT_EQ(Form->Series_Marker->Count(), marker ? 1 : 0);
    if (!marker) return;
    TChart& perYear = *Form->Chart_NumberAdults;
    EXPECT_EQ(Form->Series_Marker->XValues()->GetValue(0), year);
    EXPECT_EQ(Form->Series_Marker->YValues()->GetValue(0), perYear.LeftAxis()->Maximum());
    // Year 0 stands on the left axis itself.
    if (year == 0) return;
    const int32_t x = perYear.BottomAxis()->CalcXPosValue(year);
    const int32_t middle =
        (perYear.LeftAxis()->CalcYPosValue(perYear.LeftAxis()->Maximum()) + perYear.LeftAxis()->CalcYPosValue(0)) / 2;
    EXPECT_TRUE(DrawnNear(perYear, x, middle, 0, clGreen) || DrawnNear(perYear, x, middle, 0, clLime));
  }

  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
  const TestFolder ProgramDir{"vlm-window"};
  TMainForm* Form = nullptr;
  int32_t SliderHandlerRuns = 0;
};

TEST_F(MainWindowTest, StartsWithoutDataAsThreeEmptyRootsAndNoMessage) {
  Start();
  EXPECT_EQ(Form->Caption(), u"Velmora 1.0");
  EXPECT_EQ(Form->Color(), clCream);
  EXPECT_EQ(Form->Width(), 985);
  EXPECT_EQ(Form->Height(), 785);
  EXPECT_EQ(ErrorBoxes(), 0u);
  ASSERT_EQ(Form->TreeView1->Items()->Count(), 3);
  const char16_t* roots[] = {u"General settings", u"Sections", u"Continuum interruptions"};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Root(i)->Text(), roots[i]);
    EXPECT_EQ(Root(i)->Count(), 0);
  }
  // Activation selects "Sections" and focuses the tree without switching panels.
  EXPECT_EQ(Form->TreeView1->Selected(), Root(1));
  EXPECT_TRUE(Form->TreeView1->Focused());
  EXPECT_TRUE(Form->pnlUmwelteinfluss->Visible());
  EXPECT_FALSE(Form->pnlGeneralSettings->Visible());
  EXPECT_FALSE(Form->pnlSection->Visible());
  EXPECT_EQ(Form->txtDirSectionData->Text(), MainWindowPath(ProgramDir / "Data") + u"/");
  EXPECT_EQ(Form->txtSectionDataFile->Text(), MainWindowPath(ProgramDir / "Data" / "Sections.xls"));
  EXPECT_EQ(Form->txtYearsOfSimulation->Text(), u"50");
  EXPECT_FALSE(Form->UpDown_YearsOfSimulation->Enabled());
  EXPECT_EQ(Form->UpDown_EnvironmentalVariabilty->Position(), 20);
  EXPECT_EQ(Form->UpDown_FloodProbabilityEggs->Position(), 10);
  EXPECT_EQ(Form->UpDown_FloodProbabilityLarva->Position(), 5);
  EXPECT_FALSE(Form->UpDown_NumberAdultMax->Visible());
  EXPECT_EQ(Form->DazTrackBar1->Max(), 50);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 0);
  EXPECT_FALSE(Form->DazTrackBar1->Enabled());
  EXPECT_EQ(Form->DazTrackBar1->TrackLabel()->Format(), u"Year: %d");
  EXPECT_FALSE(Form->btnExport->Enabled());
  EXPECT_FALSE(Form->Button2->Enabled()) << "no river system to run";
  EXPECT_EQ(Form->Sectionlist()->GetSectionsCount(), 0);
}

TEST_F(MainWindowTest, TheTreeShowsTheBundledSectionsAndWeirsAndEachNodeItsPanel) {
  CopyBundledData();
  Start();
  EXPECT_EQ(ErrorBoxes(), 0u);
  EXPECT_EQ(ChildTexts(1), (std::vector<String>{u"Section 1", u"Section 2", u"Section 3", u"Section 4", u"Section 5"}));
  EXPECT_EQ(ChildTexts(2).size(), 4u);
  EXPECT_EQ(ChildTexts(2).front().substr(0, 10), u"Continuum ");

  Root(1)->Expand(false);
  Root(2)->Expand(false);
  Driver.RunUntilIdle();
  struct {
    TTreeNode* Node;
    TPanel* Shown;
  } cases[] = {{Root(0), Form->pnlGeneralSettings},
               {Root(1), Form->pnlUmwelteinfluss},
               {Root(2), Form->pnlUmwelteinfluss},
               {Root(1)->Item(1), Form->pnlSection},
               {Root(2)->Item(0), Form->pnlSection}};
  for (const auto& c : cases) {
    ClickNode(c.Node);
    EXPECT_EQ(Form->TreeView1->Selected(), c.Node) << StringToUtf8(c.Node->Text());
    for (TPanel* panel : {Form->pnlGeneralSettings, Form->pnlUmwelteinfluss, Form->pnlSection})
      EXPECT_EQ(panel->Visible(), panel == c.Shown) << StringToUtf8(c.Node->Text());
  }

  // The second river section: its node text above its 14 parameters.
  ClickNode(Root(1)->Item(1));
  EXPECT_EQ(Form->lblSectionData->Caption(), u"Section 2");
  EXPECT_EQ(Form->txtSectionDataIndex->Text(), u"1");
  TStrings* rows = Form->vleSectionData->Strings();
  ASSERT_EQ(rows->Count(), 14);
  const TSection& second = *Form->Sectionlist()->GetSectionByIndex(1);
  for (int32_t i = 0; i < 14; ++i) {
    EXPECT_EQ(rows->Names(i), second.Datalist()[static_cast<size_t>(i)]->FDisplayname);
    EXPECT_EQ(rows->ValueFromIndex(i), second.Datalist()[static_cast<size_t>(i)]->FValue);
  }
  EXPECT_EQ(Form->vleSectionData->TitleCaptions()->Strings(0), u"Parameter");
  EXPECT_EQ(Form->vleSectionData->TitleCaptions()->Strings(1), u"Value");
}

TEST_F(MainWindowTest, AFolderTypedWithoutDelimiterGetsItAndTheExportLandsInside) {
  const fs::path river = CopyBundledData("river");
  Start();
  EXPECT_EQ(Form->Sectionlist()->GetSectionsCount(), 0);
  ClickGeneralSettings();
  TypeInto(Form->txtDirSectionData, MainWindowPath(river));
  TypeInto(Form->txtSectionDataFile, MainWindowPath(river / "Sections.xls"));
  ASSERT_EQ(Form->txtDirSectionData->Text(), MainWindowPath(river));
  ClickButton(Form->btnLoadData);
  EXPECT_EQ(ErrorBoxes(), 0u);
  EXPECT_EQ(Form->txtDirSectionData->Text(), MainWindowPath(river) + u"/");
  EXPECT_EQ(Form->Sectionlist()->Sections_Path(), MainWindowPath(river) + u"/");
  ASSERT_EQ(Form->Sectionlist()->GetSectioncount(), 5);
  // The parameter files were found inside the typed folder.
  for (int32_t i = 0; i < 5; ++i)
    EXPECT_FALSE(Form->Sectionlist()->GetSectionByIndex(i)->Specieslist()->Species().empty());

  RandSeed = 4711;
  ClickButton(Form->Button2);
  ClickButton(Form->btnExport);
  EXPECT_EQ(ErrorBoxes(), 0u);
  EXPECT_TRUE(fs::exists(river / "1" / "Result_Section1.csv"));
  EXPECT_FALSE(fs::exists(ProgramDir / "riverResult.xls"));
  ASSERT_TRUE(fs::exists(river / "Result.xls"));
  TXLSFile result;
  result.Connect();
  result.OpenFile(MainWindowPath(river / "Result.xls"));
  std::vector<String> sheets;
  for (int32_t i = 1; i <= result.SheetCount(); ++i) {
    result.SetActiveSheet(i);
    sheets.push_back(result.ActiveSheetName());
  }
  result.Disconnect();
  for (const char16_t* name : {u"Section 1", u"Section 2", u"Section 3", u"Section 4", u"Section 5"})
    EXPECT_NE(std::find(sheets.begin(), sheets.end(), name), sheets.end()) << StringToUtf8(name);
}

TEST_F(MainWindowTest, AFailingExportShowsTheErrorBoxAndKeepsTheResults) {
  const fs::path data = CopyBundledData();
  // A folder where the workbook should go: it cannot be replaced.
  fs::create_directories(data / "Result.xls");
  Start();
  RandSeed = 99;
  ClickButton(Form->Button2);
  ClickButton(Form->btnExport);
  EXPECT_EQ(ErrorBoxes(), 1u);
  EXPECT_TRUE(fs::is_directory(data / "Result.xls"));
  EXPECT_TRUE(Form->btnExport->Enabled());
  EXPECT_TRUE(Form->DazTrackBar1->Enabled());
  EXPECT_EQ(Form->DazTrackBar1->Position(), 1);
  // The window goes on: the slider still moves.
  Form->DazTrackBar1->SetFocus();
  PressKey(VK_RIGHT);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 2);
}

TEST_F(MainWindowTest, TheFolderButtonWritesTheChosenFolderWithItsDelimiter) {
  Start();
  const String chosen = MainWindowPath(ProgramDir / "elsewhere");
  TCommonDialogAnswer answer;
  answer.Ok = true;
  answer.Files = {chosen};
  TTestDriver::AnswerNextDialog(answer);
  ClickGeneralSettings();
  ClickButton(Form->btnDirSectionData);
  ASSERT_FALSE(TTestDriver::Dialogs().empty());
  const TCommonDialogRequest& request = TTestDriver::Dialogs().back();
  EXPECT_EQ(request.Kind, TCommonDialogKind::Folder);
  EXPECT_EQ(request.Title, u"Excelexport - Ordner auswählen");
  EXPECT_TRUE(request.Root.empty());
  EXPECT_TRUE(request.NewStyle);
  EXPECT_EQ(request.InitialDir, MainWindowPath(ProgramDir / "Data") + u"/");
  EXPECT_EQ(request.Owner, Form->Handle());
  EXPECT_EQ(Form->txtDirSectionData->Text(), chosen + u"/");
  // Taking effect only at the next load.
  EXPECT_EQ(Form->Sectionlist()->Sections_Path(), MainWindowPath(ProgramDir / "Data") + u"/");

  // The workbook button: a cancelled dialog changes nothing, a confirmed one sets the file.
  const String before = Form->txtSectionDataFile->Text();
  ClickButton(Form->btnSectionDataFile);
  EXPECT_EQ(Form->txtSectionDataFile->Text(), before);
  EXPECT_EQ(TTestDriver::Dialogs().back().Kind, TCommonDialogKind::Open);
  EXPECT_EQ(TTestDriver::Dialogs().back().InitialDir, GetCurrentDir());
  EXPECT_EQ(TTestDriver::Dialogs().back().FilterIndex, 1);
  ASSERT_FALSE(TTestDriver::Dialogs().back().Filters.empty());
  EXPECT_EQ(TTestDriver::Dialogs().back().Filters.front().Pattern, u"*.xls");
  const fs::path workbook = ProgramDir / "other.xls";
  std::ofstream(workbook) << "x";
  TCommonDialogAnswer file;
  file.Ok = true;
  file.Files = {MainWindowPath(workbook)};
  TTestDriver::AnswerNextDialog(file);
  ClickButton(Form->btnSectionDataFile);
  EXPECT_EQ(Form->txtSectionDataFile->Text(), MainWindowPath(workbook));
  EXPECT_EQ(Form->Sectionlist()->Sections_File(), before);
}

TEST_F(MainWindowTest, AFailingLoadShowsTheErrorBoxClearsTheOldSystemAndLeavesTheWindowUsable) {
  const fs::path data = CopyBundledData();
  Start();
  RandSeed = 1;
  ClickButton(Form->Button2);
  ASSERT_TRUE(Form->btnExport->Enabled());
  ASSERT_EQ(Root(1)->Count(), 5);

  const fs::path broken = ProgramDir / "broken.xls";
  std::ofstream(broken) << "this is no workbook";
  Form->txtSectionDataFile->SetText(MainWindowPath(broken));
  ClickLoadData();
  EXPECT_EQ(ErrorBoxes(), 1u);
  EXPECT_EQ(Form->Sectionlist()->GetSectionsCount(), 0);
  // Nothing of the previous river system stays on show.
  ASSERT_EQ(Form->TreeView1->Items()->Count(), 3);
  EXPECT_EQ(Root(1)->Count(), 0);
  EXPECT_FALSE(Form->btnExport->Enabled());
  EXPECT_FALSE(Form->DazTrackBar1->Enabled());

  // Still usable: the right workbook loads again.
  Form->txtSectionDataFile->SetText(MainWindowPath(data / "Sections.xls"));
  ClickLoadData();
  EXPECT_EQ(ErrorBoxes(), 1u);
  EXPECT_EQ(Root(1)->Count(), 5);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 0);
}

// A failed load leaves no river system: nothing can be run or exported until
// a load succeeds, and the window shows year 0 of nothing.
TEST_F(MainWindowTest, AfterAFailedLoadNothingRunsUntilALoadSucceeds) {
  const fs::path data = CopyBundledData();
  Start();
  ASSERT_TRUE(Form->Button2->Enabled());
  RandSeed = 1;
  ClickButton(Form->Button2);
  for (int32_t i = 0; i < 9; ++i) PressKey(VK_RIGHT);
  ASSERT_EQ(Form->DazTrackBar1->Position(), 10);

  const fs::path broken = ProgramDir / "broken.xls";
  std::ofstream(broken) << "this is no workbook";
  Form->txtSectionDataFile->SetText(MainWindowPath(broken));
  ClickLoadData();
  ASSERT_EQ(ErrorBoxes(), 1u);
  EXPECT_FALSE(Form->Button2->Enabled());
  EXPECT_FALSE(Form->btnExport->Enabled());
  EXPECT_EQ(Form->DazTrackBar1->Position(), 0);
  EXPECT_EQ(Form->vleSummary->TitleCaptions()->Strings(0), u"Total - Year 0");
  EXPECT_EQ(Form->Series_AgeClassDistribution->Count(), 0);

  Form->txtSectionDataFile->SetText(MainWindowPath(data / "Sections.xls"));
  ClickLoadData();
  EXPECT_EQ(ErrorBoxes(), 1u);
  EXPECT_TRUE(Form->Button2->Enabled());
  EXPECT_FALSE(Form->btnExport->Enabled());
}

// A mistyped workbook name is named in a message; the window shows the empty
// river system, which cannot be run.
TEST_F(MainWindowTest, LoadDataWithAMissingWorkbookSaysWhatWasNotFound) {
  const fs::path data = CopyBundledData();
  Start();
  const String missing = MainWindowPath(data / "Sectons.xls");
  Form->txtSectionDataFile->SetText(missing);
  ClickLoadData();
  ASSERT_EQ(ErrorBoxes(), 1u);
  const String text = TTestDriver::MessageBoxes().back().Text;
  EXPECT_NE(text.find(missing), String::npos) << StringToUtf8(text);
  EXPECT_NE(text.find(u"not found"), String::npos) << StringToUtf8(text);
  EXPECT_EQ(Root(1)->Count(), 0);
  EXPECT_FALSE(Form->Button2->Enabled());
}

// The wheel scrolls a result chart's value axis for a look; a chart whose data
// is replaced (a year by the slider, a run, a load) shows it whole again, on
// the scale from 0 that it was set up with.
TEST_F(MainWindowTest, TheWheelOverAResultChartLeavesNoLastingChange) {
  CopyBundledData();
  Start();
  RandSeed = 20240301;
  ClickButton(Form->Button2);
  ASSERT_EQ(Form->DazTrackBar1->Position(), 1);
  std::vector<TChart*> charts{Form->Chart_AgeClassDistribution, Form->Chart_NumberAdults,
                              Form->SectionCharts()[1].Chart};
  std::vector<TValueAxisScale> setUp;
  for (TChart* chart : charts) setUp.push_back(ValueAxisScaleOf(*chart));
  const auto wheelOverEach = [&](const std::vector<TChart*>& some) {
    for (TChart* chart : some) {
      Driver.Wheel(-3, chart->ClientToScreen({chart->Width() / 2, chart->Height() / 2}));
      Driver.RunUntilIdle();
      ASSERT_NE(chart->LeftAxis()->Minimum(), 0) << "the wheel scrolls the value axis";
    }
  };
  const auto expectSetUp = [&](size_t i) {
    const TChartAxis& axis = *charts[i]->LeftAxis();
    EXPECT_EQ(axis.Minimum(), 0);
    EXPECT_EQ(axis.Automatic(), setUp[i].Automatic);
    EXPECT_EQ(axis.AutomaticMinimum(), setUp[i].AutomaticMinimum);
    EXPECT_TRUE(axis.AutomaticMaximum());
  };
  for (const char* step : {"slider", "run", "load"}) {
    SCOPED_TRACE(step);
    wheelOverEach(charts);
    if (std::string(step) == "slider") {
      PressKey(VK_RIGHT);
      for (size_t i : {0u, 2u}) expectSetUp(i);  // the age-class charts show another year
    } else if (std::string(step) == "run") {
      ClickButton(Form->Button2);
      for (size_t i = 0; i < charts.size(); ++i) expectSetUp(i);
    } else {
      ClickLoadData();
      charts[2] = Form->SectionCharts()[1].Chart;  // a load makes new section charts
      for (size_t i = 0; i < charts.size(); ++i) expectSetUp(i);
    }
  }
  EXPECT_EQ(ErrorBoxes(), 0u);
}

TEST_F(MainWindowTest, ARunEnablesTheSliderAtYearOneAndTheSliderMovesByKeysAndMouse) {
  CopyBundledData();
  Start();
  ASSERT_EQ(Form->Sectionlist()->GetSectioncount(), 5);
  ExpectYearDrawn(0, false);
  Form->UpDown_FloodProbabilityEggs->SetPosition(30);
  RandSeed = 20240301;
  ClickButton(Form->Button2);
  EXPECT_EQ(ErrorBoxes(), 0u);
  EXPECT_FLOAT_EQ(Form->Sectionlist()->FloodProbabilityEggs(), 0.3f);
  EXPECT_FLOAT_EQ(Form->Sectionlist()->FloodProbabilityLarve(), 0.05f);
  EXPECT_FLOAT_EQ(Form->Sectionlist()->EnvironmentalVariabilty(), 0.2f);
  EXPECT_EQ(Form->Sectionlist()->YearsOfSimulation(), 50);
  const TSection& first = *Form->Sectionlist()->GetSectionByIndex(0);
  EXPECT_EQ(first.Specieslist()->Species().front()->ResultList().size(), 51u);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 1);
  EXPECT_TRUE(Form->DazTrackBar1->Enabled());
  EXPECT_TRUE(Form->DazTrackBar1->Focused());
  EXPECT_TRUE(Form->btnExport->Enabled());
  EXPECT_EQ(SliderHandlerRuns, 1);
  ExpectYearDrawn(1, true);
  EXPECT_EQ(Form->Series_CountAdults->Count(), 50);

  // A second run sets position 1 again, which is no change.
  ClickButton(Form->Button2);
  EXPECT_EQ(SliderHandlerRuns, 1);
  EXPECT_EQ(first.Specieslist()->Species().front()->ResultList().size(), 51u);
  ExpectYearDrawn(1, true);  // the new run's year 1, shown by the run itself

  // By keys, one year a press.
  for (int32_t i = 0; i < 9; ++i) PressKey(VK_RIGHT);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 10);
  EXPECT_EQ(SliderHandlerRuns, 10);
  ExpectYearDrawn(10, true);

  // By mouse: back to year 0, then the thumb dragged until it shows year 10.
  PressKey(VK_HOME);
  ASSERT_EQ(Form->DazTrackBar1->Position(), 0);
  const int32_t runsBefore = SliderHandlerRuns;
  const TRect thumb = Form->DazTrackBar1->ThumbRect();
  const TPoint start{(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
  Driver.MouseDown(Form->DazTrackBar1->ClientToScreen(start));
  Driver.RunUntilIdle();
  int32_t dx = 0;
  while (Form->DazTrackBar1->Position() < 10 && dx < 300) {
    Driver.MouseMove(Form->DazTrackBar1->ClientToScreen({start.x + ++dx, start.y}));
    Driver.RunUntilIdle();
  }
  Driver.MouseUp(Form->DazTrackBar1->ClientToScreen({start.x + dx, start.y}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Form->DazTrackBar1->Position(), 10);
  EXPECT_EQ(SliderHandlerRuns - runsBefore, 10);  // once for each year passed
  ExpectYearDrawn(10, true);
  EXPECT_EQ(ErrorBoxes(), 0u);
}

// The wheel turns what is under the pointer, whichever control has the focus.
TEST_F(MainWindowTest, TheWheelTurnsTheControlUnderThePointer) {
  CopyBundledData();
  Start();
  RandSeed = 20240301;
  ClickButton(Form->Button2);
  ASSERT_EQ(Form->DazTrackBar1->Position(), 1);
  Form->Button2->SetFocus();
  Driver.RunUntilIdle();
  TChart* chart = Form->Chart_NumberAdults;
  Driver.Wheel(-1, chart->ClientToScreen({chart->Width() / 2, chart->Height() / 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Form->DazTrackBar1->Position(), 1) << "a wheel over a chart leaves the year alone";
  Driver.Wheel(-3, Form->DazTrackBar1->ClientToScreen({Form->DazTrackBar1->Width() / 2, 5}));
  Driver.RunUntilIdle();
  EXPECT_NE(Form->DazTrackBar1->Position(), 1) << "the slider under the pointer turns without the focus";
  const int32_t eggs = Form->UpDown_FloodProbabilityEggs->Position();
  Driver.Wheel(1, Form->txtFloodProbabilityEggs->ClientToScreen({5, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Form->UpDown_FloodProbabilityEggs->Position(), eggs + Form->UpDown_FloodProbabilityEggs->Increment());
  EXPECT_TRUE(Form->Button2->Focused());
}

TEST_F(MainWindowTest, ARefusedRunShowsTheErrorBoxAndLeavesSliderAndExportAsTheyWere) {
  const fs::path data = CopyBundledData();
  // The first section's parameter file loses its last age class.
  const fs::path parameters = data / "1" / "Parameter.txt";
  std::ifstream in(parameters);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  text.erase(text.find_last_of('\n', text.size() - 2) + 1);
  std::ofstream(parameters, std::ios::trunc) << text;
  Start();
  ASSERT_EQ(ErrorBoxes(), 0u);
  ClickButton(Form->Button2);
  ASSERT_EQ(ErrorBoxes(), 1u);
  EXPECT_NE(TTestDriver::MessageBoxes().back().Text.find(u"15 age classes"), String::npos);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 0);
  EXPECT_FALSE(Form->DazTrackBar1->Enabled());
  EXPECT_FALSE(Form->btnExport->Enabled());
  EXPECT_EQ(SliderHandlerRuns, 0);
  // The window goes on.
  ClickNode(Root(0));
  EXPECT_TRUE(Form->pnlGeneralSettings->Visible());
}

TEST_F(MainWindowTest, ALoadAfterARunReturnsToTheLoadedState) {
  CopyBundledData();
  Start();
  RandSeed = 7;
  ClickButton(Form->Button2);
  ASSERT_EQ(Form->DazTrackBar1->Position(), 1);
  ClickLoadData();
  EXPECT_EQ(Form->DazTrackBar1->Position(), 0);
  EXPECT_FALSE(Form->DazTrackBar1->Enabled());
  EXPECT_FALSE(Form->btnExport->Enabled());
  EXPECT_EQ(SliderHandlerRuns, 2);  // to year 1 by the run, back to 0 by the load
  // The handler ran after the marker was cleared, so the marker stands at year 0.
  ExpectYearDrawn(0, true);
  EXPECT_EQ(Form->Series_CountAdults->Count(), 0);
  // Its value is the axis' top, 0 on the empty chart: no box says so.
  EXPECT_FALSE(Form->Series_Marker->Marks()->Visible());
  // Two loads, five charts: those of the first load are gone.
  EXPECT_EQ(Form->ScrollBox1->ControlCount(), 5);
  const TSection& first = *Form->Sectionlist()->GetSectionByIndex(0);
  EXPECT_EQ(first.Specieslist()->Species().front()->ResultList().size(), 1u);
}

TEST_F(MainWindowTest, TheStatusBarShowsTheHintOfTheControlUnderTheMouse) {
  Start();
  for (TControl* control : std::initializer_list<TControl*>{Form->Button2, Form->TreeView1, Form->Button1}) {
    Driver.MouseMove(control->ClientToScreen({5, 5}));
    Driver.RunUntilIdle();
    EXPECT_FALSE(control->Hint().empty());
    EXPECT_EQ(Form->StatusBar->SimpleText(), control->Hint());
  }
  // The pointer leaves the window: no control's hint stays on the line.
  Driver.MouseMove(Form->ClientToScreen({Form->ClientWidth() + 200, Form->ClientHeight() + 200}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Form->StatusBar->SimpleText(), u"");
}

// The keys alone reach every panel: the arrows move through the tree and the
// panel beside it follows the chosen node.
TEST_F(MainWindowTest, TheTreeDrivenByKeysShowsThePanelOfEachNode) {
  CopyBundledData();
  Start();
  ASSERT_TRUE(Form->TreeView1->Focused());
  ASSERT_EQ(Form->TreeView1->Selected(), Root(1));
  struct {
    UINT Key;
    TTreeNode* Node;
    TPanel* Shown;
    const char16_t* Caption;
  } steps[] = {{VK_UP, Root(0), Form->pnlGeneralSettings, nullptr},
               {VK_DOWN, Root(1), Form->pnlUmwelteinfluss, nullptr},
               {VK_RIGHT, Root(1), Form->pnlUmwelteinfluss, nullptr},
               {VK_RIGHT, Root(1)->Item(0), Form->pnlSection, u"Section 1"},
               {VK_DOWN, Root(1)->Item(1), Form->pnlSection, u"Section 2"},
               {VK_END, Root(2), Form->pnlUmwelteinfluss, nullptr},
               {VK_RIGHT, Root(2), Form->pnlUmwelteinfluss, nullptr},
               {VK_RIGHT, Root(2)->Item(0), Form->pnlSection, nullptr},
               {VK_HOME, Root(0), Form->pnlGeneralSettings, nullptr}};
  for (const auto& step : steps) {
    PressKey(step.Key);
    SCOPED_TRACE(StringToUtf8(step.Node->Text()));
    EXPECT_EQ(Form->TreeView1->Selected(), step.Node);
    for (TPanel* panel : {Form->pnlGeneralSettings, Form->pnlUmwelteinfluss, Form->pnlSection})
      EXPECT_EQ(panel->Visible(), panel == step.Shown);
    if (step.Shown == Form->pnlSection) EXPECT_EQ(Form->lblSectionData->Caption(), step.Node->Text());
    if (step.Caption) EXPECT_EQ(step.Node->Text(), step.Caption);
  }
  // Section 2's parameters were shown as a click shows them.
  PressKey(VK_DOWN);
  PressKey(VK_RIGHT);
  PressKey(VK_DOWN);
  ASSERT_EQ(Form->TreeView1->Selected(), Root(1)->Item(1));
  EXPECT_EQ(Form->txtSectionDataIndex->Text(), u"1");
  ASSERT_EQ(Form->vleSectionData->Strings()->Count(), 14);
  EXPECT_EQ(Form->vleSectionData->Strings()->ValueFromIndex(0),
            Form->Sectionlist()->GetSectionByIndex(1)->Datalist().front()->FValue);
}

// Coming back to the window (after the imprint, another window) keeps the
// node chosen before and its panel together; the tree has the focus.
TEST_F(MainWindowTest, AnActivationKeepsTheChosenNodeAndItsPanel) {
  CopyBundledData();
  Start();
  Root(1)->Expand(false);
  Driver.RunUntilIdle();
  ClickNode(Root(1)->Item(1));
  ASSERT_TRUE(Form->pnlSection->Visible());
  std::unique_ptr<TForm> other(MakeForm<TForm>(nullptr));
  other->SetBounds(50, 50, 200, 100);
  other->Show();
  Driver.RunUntilIdle();
  ASSERT_FALSE(Form->Active());
  ClickControl(Form->Panel5, {3, 3});
  ASSERT_TRUE(Form->Active());
  EXPECT_EQ(Form->TreeView1->Selected(), Root(1)->Item(1));
  EXPECT_TRUE(Form->TreeView1->Focused());
  EXPECT_TRUE(Form->pnlSection->Visible());
  EXPECT_EQ(Form->lblSectionData->Caption(), u"Section 2");
  EXPECT_FALSE(Form->pnlUmwelteinfluss->Visible());
}

// A load rebuilds the tree; the root chosen before stays chosen with its panel.
TEST_F(MainWindowTest, ALoadKeepsTheChosenRootWithItsPanel) {
  CopyBundledData();
  Start();
  ClickLoadData();
  EXPECT_EQ(Form->TreeView1->Selected(), Root(0));
  EXPECT_TRUE(Form->pnlGeneralSettings->Visible());
  EXPECT_EQ(Root(1)->Count(), 5);
}

// The parameter list shows what the run uses: typing into it changes nothing
// and opens no editor whose text would be lost.
// The years box only shows its number: grey as a box that takes no typing,
// and Tab passes it by.
TEST_F(MainWindowTest, TheYearsBoxLooksReadOnlyAndTabPassesIt) {
  Start();
  ClickGeneralSettings();
  EXPECT_EQ(Form->txtYearsOfSimulation->Color(), clBtnFace);
  Form->btnSectionDataFile->SetFocus();
  PressKey(VK_TAB);
  EXPECT_FALSE(Form->txtYearsOfSimulation->Focused());
  EXPECT_TRUE(Form->btnLoadData->Focused());
}

TEST_F(MainWindowTest, TheSectionParametersTakeNoEdits) {
  CopyBundledData();
  Start();
  PressKey(VK_RIGHT);
  PressKey(VK_RIGHT);
  ASSERT_TRUE(Form->pnlSection->Visible());
  const String shown = Form->vleSectionData->Strings()->Text();
  Form->vleSectionData->SetFocus();
  PressKey(VK_DOWN);
  PressKey(VK_F2);
  Driver.TypeText(u"99");
  PressKey(VK_RETURN);
  EXPECT_FALSE(Form->vleSectionData->EditorMode());
  EXPECT_EQ(Form->vleSectionData->Strings()->Text(), shown);
}

TEST_F(MainWindowTest, CloseHidesTheWindow) {
  Start();
  ASSERT_TRUE(Form->Visible());
  ClickButton(Form->Button1);
  EXPECT_FALSE(Form->Visible());
}

// A failed load keeps the keyboard on "Load data": Space or Enter does not
// open anything else.
TEST_F(MainWindowTest, AFailedLoadKeepsTheFocusOnLoadData) {
  CopyBundledData();
  Start();
  const fs::path broken = ProgramDir / "broken.xls";
  std::ofstream(broken) << "this is no workbook";
  Form->txtSectionDataFile->SetText(MainWindowPath(broken));
  ClickGeneralSettings();
  Form->btnLoadData->SetFocus();
  PressKey(VK_SPACE);
  ASSERT_EQ(ErrorBoxes(), 1u);
  EXPECT_TRUE(Form->btnLoadData->Focused());
  EXPECT_FALSE(Form->Button3->Focused());
  EXPECT_TRUE(Form->pnlGeneralSettings->Visible());
  // A second Space loads again (and fails again); no imprint comes up.
  PressKey(VK_SPACE);
  EXPECT_EQ(ErrorBoxes(), 2u);
  EXPECT_TRUE(Form->btnLoadData->Focused());
}

// A load, good or failed, made while a section or weir is chosen shows
// nothing of the river system before it: the tree chooses that node's root
// and its panel, not the old node's caption and values.
TEST_F(MainWindowTest, ALoadWhileANodeIsChosenShowsNothingOfTheOldRiverSystem) {
  const fs::path data = CopyBundledData();
  Start();
  const fs::path broken = ProgramDir / "broken.xls";
  std::ofstream(broken) << "this is no workbook";
  for (const bool fails : {false, true}) {
    for (const int32_t root : {1, 2}) {
      SCOPED_TRACE(testing::Message() << (fails ? "failed" : "good") << " load, root " << root);
      Form->txtSectionDataFile->SetText(MainWindowPath(data / "Sections.xls"));
      Form->LoadData();
      Driver.RunUntilIdle();
      Root(root)->Expand(false);
      Driver.RunUntilIdle();
      ClickNode(Root(root)->Item(1));
      ASSERT_TRUE(Form->pnlSection->Visible());
      if (fails) Form->txtSectionDataFile->SetText(MainWindowPath(broken));
      Form->btnLoadDataClick(Form->btnLoadData);
      Driver.RunUntilIdle();
      EXPECT_EQ(Form->TreeView1->Selected(), Root(root));
      EXPECT_FALSE(Form->pnlSection->Visible());
      EXPECT_TRUE(Form->pnlUmwelteinfluss->Visible());
      EXPECT_EQ(Form->vleSectionData->Strings()->Count(), 0);
      EXPECT_EQ(Form->lblSectionData->Caption(), u"Section data");
    }
  }
  EXPECT_EQ(ErrorBoxes(), 2u);
}

// A workbook whose first sheet holds no river section (empty, or only its
// header row) loads as an empty river system, and the user is told why
// nothing can be run.
TEST_F(MainWindowTest, AWorkbookWithoutRiverSectionsSaysSo) {
  Start();
  struct {
    const char* Case;
    std::vector<std::vector<const char16_t*>> FirstSheet;
  } cases[] = {{"empty first sheet", {}}, {"only the header", {{u"Section_Code", u"Length_m", u"Width_m"}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const fs::path workbook = ProgramDir / (std::string(c.Case) + ".xls");
    TXLSFile file(nullptr, true);
    file.Connect();
    file.NewFile(2);
    file.SetActiveSheet(1);
    for (size_t r = 0; r < c.FirstSheet.size(); ++r)
      for (size_t col = 0; col < c.FirstSheet[r].size(); ++col)
        file.SetCellValue(static_cast<int32_t>(r + 1), static_cast<int32_t>(col + 1), Variant(c.FirstSheet[r][col]));
    // A weir without its sections still makes no river system to run.
    file.SetActiveSheet(2);
    file.SetCellValue(1, 1, Variant(u"Section_Code"));
    file.SetCellValue(2, 1, Variant(u"W1"));
    file.Save(false, MainWindowPath(workbook), nullptr, nullptr, nullptr);
    file.Disconnect();

    const size_t before = ErrorBoxes();
    Form->txtSectionDataFile->SetText(MainWindowPath(workbook));
    ClickLoadData();
    ASSERT_EQ(ErrorBoxes(), before + 1);
    const String text = TTestDriver::MessageBoxes().back().Text;
    EXPECT_EQ(text, u"No river sections were found in the section data file \"" + MainWindowPath(workbook) + u"\"")
        << StringToUtf8(text);
    EXPECT_EQ(Root(1)->Count(), 0);
    EXPECT_FALSE(Form->Button2->Enabled());
    EXPECT_TRUE(Form->btnLoadData->Focused());
  }
}

// Choosing a folder: the workbook box follows it when the folder holds a
// workbook of the same name; when it holds none of that name but a single
// other one, the window offers that one; otherwise it says which workbook the
// next load reads.
TEST_F(MainWindowTest, ChoosingAFolderSaysWhichWorkbookTheNextLoadReads) {
  CopyBundledData();
  Start();
  const String oldWorkbook = Form->txtSectionDataFile->Text();
  // messageAnswer: the answer of the message box the choice brings, 0 for none.
  const auto chooseFolder = [&](const fs::path& folder, int32_t messageAnswer) {
    fs::create_directories(folder);
    TCommonDialogAnswer answer;
    answer.Ok = true;
    answer.Files = {MainWindowPath(folder)};
    TTestDriver::AnswerNextDialog(answer);
    if (messageAnswer) TTestDriver::AnswerNextMessageBox(messageAnswer);
    Form->txtSectionDataFile->SetText(oldWorkbook);
    ClickButton(Form->btnDirSectionData);
  };
  ClickGeneralSettings();

  // The same name in the new folder: it follows, without a word.
  const fs::path sameName = ProgramDir / "same";
  fs::create_directories(sameName);
  std::ofstream(sameName / "Sections.xls") << "x";
  std::ofstream(sameName / "Other.xls") << "x";
  size_t boxes = ErrorBoxes();
  chooseFolder(sameName, 0);
  EXPECT_EQ(ErrorBoxes(), boxes);
  EXPECT_EQ(Form->txtSectionDataFile->Text(), MainWindowPath(sameName / "Sections.xls"));

  // One other workbook: offered; Yes takes it, No keeps the old one.
  const fs::path single = ProgramDir / "single";
  fs::create_directories(single);
  std::ofstream(single / "Donau.xls") << "x";
  std::ofstream(single / "notes.txt") << "x";
  for (const int32_t reply : {IDYES, IDNO}) {
    boxes = ErrorBoxes();
    chooseFolder(single, reply);
    ASSERT_EQ(ErrorBoxes(), boxes + 1);
    const TRecordedMessageBox& box = TTestDriver::MessageBoxes().back();
    EXPECT_NE(box.Text.find(u"\"Sections.xls\""), String::npos) << StringToUtf8(box.Text);
    EXPECT_NE(box.Text.find(u"\"Donau.xls\""), String::npos) << StringToUtf8(box.Text);
    EXPECT_EQ(box.Type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(Form->txtSectionDataFile->Text(), reply == IDYES ? MainWindowPath(single / "Donau.xls") : oldWorkbook);
  }

  // No workbook, or several: the window names the workbook that stays.
  const fs::path several = ProgramDir / "several";
  fs::create_directories(several);
  std::ofstream(several / "Inn.xls") << "x";
  std::ofstream(several / "Salzach.xls") << "x";
  for (const fs::path& folder : {ProgramDir / "none", several}) {
    SCOPED_TRACE(folder.string());
    boxes = ErrorBoxes();
    chooseFolder(folder, IDOK);
    ASSERT_EQ(ErrorBoxes(), boxes + 1);
    const TRecordedMessageBox& box = TTestDriver::MessageBoxes().back();
    EXPECT_NE(box.Text.find(u"\"" + oldWorkbook + u"\""), String::npos) << StringToUtf8(box.Text);
    EXPECT_EQ(box.Type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Form->txtSectionDataFile->Text(), oldWorkbook);
  }
  // The workbook already in the chosen folder: nothing to say.
  boxes = ErrorBoxes();
  chooseFolder(ProgramDir / "Data", 0);
  EXPECT_EQ(ErrorBoxes(), boxes);
  EXPECT_EQ(Form->txtSectionDataFile->Text(), oldWorkbook);
}

// The wheel turned down over the per-year chart and back up by the same
// number of notches shows the scale it had, as over the age-class charts.
TEST_F(MainWindowTest, TheWheelDownAndBackUpRestoresEveryChartsScale) {
  CopyBundledData();
  Start();
  RandSeed = 20240301;
  ClickButton(Form->Button2);
  Driver.RunUntilIdle();
  for (TChart* chart : {Form->Chart_NumberAdults, Form->Chart_AgeClassDistribution, Form->SectionCharts()[1].Chart}) {
    SCOPED_TRACE(StringToUtf8(chart->Title()->Text()->Text()));
    const TPoint middle = chart->ClientToScreen({chart->Width() / 2, chart->Height() / 2});
    // The range the axis is drawn with, margins and rounding included.
    const TChartAxis& axis = *chart->LeftAxis();
    const double top = axis.IMaximum, bottom = axis.IMinimum;
    ASSERT_GT(top, 0);
    for (int32_t notch = 0; notch < 3; ++notch) {
      Driver.Wheel(-1, middle);
      Driver.RunUntilIdle();
    }
    ASSERT_LT(axis.IMaximum, top);
    for (int32_t notch = 0; notch < 3; ++notch) {
      Driver.Wheel(1, middle);
      Driver.RunUntilIdle();
    }
    EXPECT_NEAR(axis.IMaximum, top, 1e-6 * top);
    EXPECT_NEAR(axis.IMinimum, bottom, 1e-6 * top);
  }
}

}  // namespace
