// The main window's side windows driven as a user drives them: detached
// chart windows by double clicks, placed by the system, following the display
// and going with a new load; the text child windows by the file and window
// actions, over the results, taking the mouse and moved, sized, minimized,
// maximized and closed inside the window; the imprint dialog by its button
// and its action.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/support/ResultWindow.h"
#include "app/windows/ChartWindow.h"
#include "app/windows/ImprintDialog.h"
#include "app/windows/MainForm.h"
#include "app/windows/TextChildWindow.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/rtl/random.h"
#include "platform/system/live_resources.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/test_folder.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_box.h"
#include "platform/ui/windowing/nonclient.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_record.h"

namespace {

// The open dialog's answer: the user chose this file.
TCommonDialogAnswer TextFileChosen(const String& FileName) {
  TCommonDialogAnswer answer;
  answer.Ok = true;
  answer.Files = {FileName};
  return answer;
}
namespace fs = std::filesystem;

class SideWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(VLM_SOURCE_DIR) / "Data", ProgramDir / "Data", fs::copy_options::recursive);
    Form = MakeForm<TMainForm>(nullptr, Utf8ToString(ProgramDir.Path().string()) + u"/");
    Application()->SetMainForm(Form);
    Form->Show();
    Driver.RunUntilIdle();
  }
  void TearDown() override {
    delete Form;
    Clipboard()->Clear();
  }
  String FileIn(const char* name) const { return Utf8ToString((ProgramDir / name).string()); }
  void DoubleClickChart(TChart* chart) {
    Driver.DoubleClick(TTestDriver::ScreenPoint(chart->Handle(), {chart->Width() / 2, chart->Height() / 2}));
    Driver.RunUntilIdle();
  }
  TChart* SectionChart(int32_t i) const { return Form->SectionCharts()[static_cast<size_t>(i)].Chart; }
  void PressKey(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  void RunSimulation() {
    RandSeed = 20240301;
    Driver.Click(TTestDriver::ScreenPoint(Form->Button2->Handle(), {10, 10}));
    Driver.RunUntilIdle();
    ASSERT_EQ(Form->DazTrackBar1->Position(), 1);
  }
  // The text child window opened last.
  static TMDIChild* LastTextChild() {
    for (int32_t i = Application()->ComponentCount() - 1; i >= 0; --i)
      if (auto* child = dynamic_cast<TMDIChild*>(Application()->Components(i))) return child;
    return nullptr;
  }
  // A point of a child window's frame (a caption button by its hit-test
  // code, or the caption itself) on the screen.
  static TPoint FramePoint(HWND window, LRESULT hit) {
    TRect frame;
    GetWindowRect(window, &frame);
    TRect part = hit == HTCAPTION ? TRect{30, 8, 31, 9} : CaptionButtonRect(*FindWindowRecord(window), hit);
    return {frame.Left + (part.Left + part.Right) / 2, frame.Top + (part.Top + part.Bottom) / 2};
  }
  void Drag(TPoint from, TPoint by) {
    Driver.MouseDown(from);
    Driver.MouseMove({from.x + by.x / 2, from.y + by.y / 2});
    Driver.MouseMove({from.x + by.x, from.y + by.y});
    Driver.MouseUp({from.x + by.x, from.y + by.y});
    Driver.RunUntilIdle();
  }
  int32_t ChartWindowsOwned() const {
    int32_t count = 0;
    for (int32_t i = 0; i < Form->ComponentCount(); ++i)
      if (dynamic_cast<TfrmChart*>(Form->Components(i))) ++count;
    return count;
  }

  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
  const TestFolder ProgramDir{"vlm-side"};
  TMainForm* Form = nullptr;
};

// The all-sections window opens once and is shown again on later double
// clicks, so no window stays behind with a year nobody shows any more.
TEST_F(SideWindowsTest, TheTotalChartDoubleClickedTwiceShowsOneWindowThatFollowsTheSlider) {
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  TfrmChart* window = Form->AllSectionsWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), u"Age class distribution - all sections");
  window->Close();
  Driver.RunUntilIdle();
  ASSERT_FALSE(window->Visible());
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  EXPECT_EQ(Form->AllSectionsWindow(), window);
  EXPECT_TRUE(window->Visible());
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  EXPECT_EQ(Form->AllSectionsWindow(), window);
  EXPECT_EQ(ChartWindowsOwned(), 1);
  const std::vector<double> yearZero = BarHeights(*Form->Series_AgeClassDistribution);
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), yearZero);

  RunSimulation();
  Form->DazTrackBar1->SetFocus();
  PressKey(VK_RIGHT);
  ASSERT_EQ(Form->DazTrackBar1->Position(), 2);
  const std::vector<double> yearTwo = BarHeights(*Form->Series_AgeClassDistribution);
  ASSERT_NE(yearTwo, yearZero);
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), yearTwo);
  EXPECT_EQ(window->Chart_AgeClassDistribution->SeriesCount(), 1);
}

// A load that finds the slider at year 0 already still shows the new river
// system's year 0 in the all-sections window.
TEST_F(SideWindowsTest, ALoadShowsItsYearZeroInTheAllSectionsWindow) {
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  TfrmChart* window = Form->AllSectionsWindow();
  ASSERT_NE(window, nullptr);
  const std::vector<double> before = BarHeights(*window->Series_AgeClassDistribution);
  ASSERT_FALSE(before.empty());
  fs::remove_all(ProgramDir / "Data");
  Form->LoadData();
  Driver.RunUntilIdle();
  ASSERT_EQ(Form->DazTrackBar1->Position(), 0);
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), BarHeights(*Form->Series_AgeClassDistribution));
  EXPECT_NE(BarHeights(*window->Series_AgeClassDistribution), before);
}

// The all-sections window's axis reaches the tallest bar, however tall.
TEST_F(SideWindowsTest, TheAllSectionsWindowShowsItsTallestBarWhole) {
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  TfrmChart* window = Form->AllSectionsWindow();
  ASSERT_NE(window, nullptr);
  Driver.RunUntilIdle();
  const std::vector<double> heights = BarHeights(*window->Series_AgeClassDistribution);
  ASSERT_FALSE(heights.empty());
  const double tallest = *std::max_element(heights.begin(), heights.end());
  ASSERT_GT(tallest, 200) << "the bundled stocking has bars above the old fixed top";
  TChartAxis& axis = *window->Chart_AgeClassDistribution->LeftAxis();
  EXPECT_EQ(axis.Minimum(), 0);
  EXPECT_GE(axis.Maximum(), tallest);
}

// A closed all-sections window can never be shown again: it goes, and with it
// its windows and drawing objects, however often the user opens and closes one.
TEST_F(SideWindowsTest, AClosedAllSectionsWindowWaitsForTheNextDoubleClickAndNothingPilesUp) {
  RunSimulation();
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  ASSERT_EQ(ChartWindowsOwned(), 1);
  Form->AllSectionsWindow()->Close();
  Driver.RunUntilIdle();
  EXPECT_EQ(ChartWindowsOwned(), 1);
  ASSERT_NE(Form->AllSectionsWindow(), nullptr);
  EXPECT_FALSE(Form->AllSectionsWindow()->Visible());
  Form->DazTrackBar1->SetFocus();
  PressKey(VK_RIGHT);
  EXPECT_EQ(Form->DazTrackBar1->Position(), 2);

  const size_t windows = LiveWindows(), bitmaps = LiveGdiObjects(GdiKind::Bitmap);
  for (int round = 0; round < 3; ++round) {
    DoubleClickChart(Form->Chart_AgeClassDistribution);
    Form->AllSectionsWindow()->Close();
    Driver.RunUntilIdle();
  }
  EXPECT_EQ(LiveWindows(), windows);
  EXPECT_EQ(LiveGdiObjects(GdiKind::Bitmap), bitmaps);
  // The window open last still follows the slider.
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  Form->DazTrackBar1->SetFocus();
  PressKey(VK_RIGHT);
  ASSERT_EQ(Form->DazTrackBar1->Position(), 3);
  EXPECT_EQ(BarHeights(*Form->AllSectionsWindow()->Series_AgeClassDistribution),
            BarHeights(*Form->Series_AgeClassDistribution));
}

// A second run finds the slider at year 1 already: the new run's year 1 still
// reaches the all-sections window, and the marker reaches the new run's top.
TEST_F(SideWindowsTest, ASecondRunShowsItsYearOneInTheWindowAndInTheMarker) {
  RunSimulation();
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  TfrmChart* window = Form->AllSectionsWindow();
  ASSERT_NE(window, nullptr);
  const std::vector<double> firstRun = BarHeights(*Form->Series_AgeClassDistribution);
  ASSERT_EQ(BarHeights(*window->Series_AgeClassDistribution), firstRun);

  Form->UpDown_FloodProbabilityEggs->SetPosition(100);
  RunSimulation();
  const std::vector<double> secondRun = BarHeights(*Form->Series_AgeClassDistribution);
  ASSERT_NE(secondRun, firstRun);
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), secondRun);
  ASSERT_EQ(Form->Series_Marker->Count(), 1);
  EXPECT_EQ(Form->Series_Marker->XValues()->GetValue(0), 1);
  const double top =
      std::max(Form->Series_CountAdults->YValues()->MaxValue(), Form->Series_CountSubadults->YValues()->MaxValue());
  EXPECT_EQ(Form->Series_Marker->YValues()->GetValue(0), top);
}

TEST_F(SideWindowsTest, ASectionChartDoubleClickedTwiceShowsOneWindowThatFollowsTheSlider) {
  DoubleClickChart(SectionChart(1));
  TfrmChart* window = Form->SectionCharts()[1].ExtForm;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), u"Age class distribution - Section 2");
  EXPECT_TRUE(window->Visible());
  window->Close();
  Driver.RunUntilIdle();
  EXPECT_FALSE(window->Visible());
  DoubleClickChart(SectionChart(1));
  EXPECT_EQ(Form->SectionCharts()[1].ExtForm, window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(ChartWindowsOwned(), 1);

  RunSimulation();
  Form->DazTrackBar1->SetFocus();
  PressKey(VK_RIGHT);
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), BarHeights(*Form->SectionCharts()[1].BarSerie));
}

// A second double click brings a minimized or covered detached window back:
// restored and in front of the others.
TEST_F(SideWindowsTest, ASecondDoubleClickBringsAMinimizedOrCoveredWindowToTheFront) {
  DoubleClickChart(SectionChart(0));
  DoubleClickChart(SectionChart(1));
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  TfrmChart* first = Form->SectionCharts()[0].ExtForm;
  TfrmChart* second = Form->SectionCharts()[1].ExtForm;
  TfrmChart* total = Form->AllSectionsWindow();
  ASSERT_TRUE(first && second && total);
  // Where all three overlap, the last opened is in front.
  const TRect overlap = total->BoundsRect();
  const TPoint inside{overlap.Left + 20, overlap.Top + 60};
  const auto frontAt = [&] { return GetAncestor(WindowFromPoint(inside), GA_ROOT); };
  ASSERT_EQ(frontAt(), total->Handle());

  DoubleClickChart(SectionChart(0));
  EXPECT_EQ(frontAt(), first->Handle()) << "the covered window comes to the front";

  total->SetWindowState(wsMinimized);
  Driver.RunUntilIdle();
  ASSERT_TRUE(IsIconic(total->Handle()));
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  EXPECT_FALSE(IsIconic(total->Handle()));
  EXPECT_EQ(total->WindowState(), wsNormal);
  EXPECT_EQ(frontAt(), total->Handle());

  second->SetWindowState(wsMinimized);
  Driver.RunUntilIdle();
  DoubleClickChart(SectionChart(1));
  EXPECT_FALSE(IsIconic(second->Handle()));
  EXPECT_EQ(frontAt(), second->Handle());
}

// The wheel scrolls a detached window's value axis for a look; the next year
// shown shows the whole data again.
TEST_F(SideWindowsTest, TheWheelOverADetachedWindowLastsOnlyUntilTheNextYear) {
  DoubleClickChart(SectionChart(0));
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  RunSimulation();
  for (TfrmChart* window : {Form->SectionCharts()[0].ExtForm, Form->AllSectionsWindow()}) {
    TChart* chart = window->Chart_AgeClassDistribution;
    const TValueAxisScale setUp = ValueAxisScaleOf(*chart);
    window->BringBack();
    Driver.RunUntilIdle();
    Driver.Wheel(-3, chart->ClientToScreen({chart->Width() / 2, chart->Height() / 2}));
    Driver.RunUntilIdle();
    ASSERT_NE(chart->LeftAxis()->Minimum(), 0);
    Form->DazTrackBar1->SetFocus();
    PressKey(VK_RIGHT);
    EXPECT_EQ(chart->LeftAxis()->Minimum(), 0);
    EXPECT_EQ(chart->LeftAxis()->AutomaticMinimum(), setUp.AutomaticMinimum);
    EXPECT_TRUE(chart->LeftAxis()->AutomaticMaximum());
  }
}

TEST_F(SideWindowsTest, CtrlCInADetachedWindowCopiesItsChartAndCAloneNothing) {
  DoubleClickChart(SectionChart(0));
  TfrmChart* window = Form->SectionCharts()[0].ExtForm;
  ASSERT_NE(window, nullptr);
  TChart& chart = *window->Chart_AgeClassDistribution;
  Driver.Click(TTestDriver::ScreenPoint(chart.Handle(), {100, 100}));
  Driver.RunUntilIdle();
  Clipboard()->Clear();
  PressKey('C');
  EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
  PressKey('C', TShiftState{ssCtrl});
  ASSERT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  TBitmap pasted;
  pasted.Assign(Clipboard());
  EXPECT_TRUE(BitmapShowsWindow(pasted, chart));
}

TEST_F(SideWindowsTest, ALoadAfterDetachingClosesTheOldSectionWindows) {
  DoubleClickChart(SectionChart(0));
  DoubleClickChart(SectionChart(3));
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  ASSERT_EQ(ChartWindowsOwned(), 3);
  Form->LoadData();
  Driver.RunUntilIdle();
  EXPECT_EQ(ChartWindowsOwned(), 1) << "only the all-sections window stays";
  for (const TSectionChart& entry : Form->SectionCharts()) EXPECT_EQ(entry.ExtForm, nullptr);
  DoubleClickChart(SectionChart(0));
  EXPECT_NE(Form->SectionCharts()[0].ExtForm, nullptr) << "the new charts open windows of their own";
}

// A load that fails on a damaged workbook leaves no river system, and no
// detached section window goes on showing the one before.
TEST_F(SideWindowsTest, AFailedLoadClosesTheOldSectionWindowsToo) {
  DoubleClickChart(SectionChart(0));
  DoubleClickChart(SectionChart(3));
  ASSERT_NE(Form->SectionCharts()[0].ExtForm, nullptr);
  ASSERT_GT(Form->SectionCharts()[0].ExtForm->Series_AgeClassDistribution->Count(), 0);
  std::ofstream(ProgramDir / "broken.xls") << "this is no workbook";
  Form->txtSectionDataFile->SetText(FileIn("broken.xls"));
  const size_t boxes = TTestDriver::MessageBoxes().size();
  Form->btnLoadDataClick(Form->btnLoadData);
  Driver.RunUntilIdle();
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), boxes + 1);
  ASSERT_EQ(Form->Sectionlist()->GetSectionsCount(), 0);
  EXPECT_EQ(ChartWindowsOwned(), 0);
  for (const TSectionChart& entry : Form->SectionCharts()) {
    EXPECT_EQ(entry.ExtForm, nullptr);
    EXPECT_EQ(entry.BarSerie->Count(), 0);
  }
}

// Alt+F4 closes a detached window; Alt's release goes to whatever window the
// desktop gives the keyboard first. Back in the main window, Tab and Ctrl+N
// work at once.
TEST_F(SideWindowsTest, AfterAltF4OnADetachedWindowTheMainWindowTakesKeysAtOnce) {
  DoubleClickChart(SectionChart(0));
  TfrmChart* window = Form->SectionCharts()[0].ExtForm;
  ASSERT_NE(window, nullptr);
  window->SetFocus();
  Driver.RunUntilIdle();
  ASSERT_TRUE(window->Active());
  Driver.KeyDown(VK_MENU);
  Driver.KeyDown(VK_F4);
  Driver.RunUntilIdle();
  ASSERT_FALSE(window->Visible());
  ASSERT_TRUE(Form->Active());
  Driver.KeyUp(VK_F4);
  Driver.KeyReleasedElsewhere(VK_MENU);
  Driver.RunUntilIdle();

  Form->TreeView1->SetFocus();
  PressKey(VK_TAB);
  EXPECT_FALSE(Form->TreeView1->Focused()) << "Tab moves on";
  PressKey('N', TShiftState{ssCtrl});
  EXPECT_EQ(TextChildWindowCount(), 1);
}

// Typed text is never dropped unasked: closing its window (Ctrl+F4) or the
// program (Alt+F4) asks whether to save it; Cancel keeps it, No drops it, Yes
// saves it under the name chosen.
TEST_F(SideWindowsTest, ClosingATextWindowOrTheProgramWithTypedTextAsksToSaveIt) {
  PressKey('N', TShiftState{ssCtrl});
  ASSERT_EQ(TextChildWindowCount(), 1);
  Driver.TypeText(u"weir 3 repaired");
  Driver.RunUntilIdle();
  const size_t boxes = TTestDriver::MessageBoxes().size();

  TTestDriver::AnswerNextMessageBox(IDCANCEL);
  PressKey(VK_F4, TShiftState{ssCtrl});
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), boxes + 1);
  EXPECT_NE(TTestDriver::MessageBoxes().back().Text.find(u"NONAME1"), String::npos);
  EXPECT_EQ(TextChildWindowCount(), 1) << "Cancel keeps the window";

  TTestDriver::AnswerNextMessageBox(IDCANCEL);
  PressKey(VK_F4, TShiftState{ssAlt});
  EXPECT_EQ(TTestDriver::MessageBoxes().size(), boxes + 2);
  EXPECT_TRUE(Form->Visible()) << "Cancel keeps the program";
  EXPECT_EQ(TextChildWindowCount(), 1);

  const String saved = FileIn("notes.txt");
  TTestDriver::AnswerNextMessageBox(IDYES);
  TTestDriver::AnswerNextDialog(TextFileChosen(saved));
  PressKey(VK_F4, TShiftState{ssCtrl});
  EXPECT_EQ(TextChildWindowCount(), 0);
  std::ifstream file(ProgramDir / "notes.txt");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("weir 3 repaired"), std::string::npos) << text;

  Form->SetFocus();
  PressKey('N', TShiftState{ssCtrl});
  ASSERT_EQ(TextChildWindowCount(), 1);
  PressKey(VK_F4, TShiftState{ssCtrl});
  EXPECT_EQ(TextChildWindowCount(), 0) << "an untouched window closes without asking";
  EXPECT_EQ(TTestDriver::MessageBoxes().size(), boxes + 3);
}

// Saving an opened text file writes its lines with the line ends it had.
TEST_F(SideWindowsTest, SavingAnOpenedTextFileKeepsItsLineEnds) {
  for (const std::string lineEnd : {"\n", "\r\n"}) {
    SCOPED_TRACE(lineEnd == "\n" ? "LF" : "CR LF");
    std::ofstream(ProgramDir / "Parameter.txt", std::ios::binary) << "1;200" << lineEnd << "2;150" << lineEnd;
    TTestDriver::AnswerNextDialog(TextFileChosen(FileIn("Parameter.txt")));
    PressKey('O', TShiftState{ssCtrl});
    ASSERT_EQ(TextChildWindowCount(), 1);
    Driver.TypeText(u"0;");
    Driver.RunUntilIdle();
    TTestDriver::AnswerNextMessageBox(IDYES);
    PressKey(VK_F4, TShiftState{ssCtrl});
    ASSERT_EQ(TextChildWindowCount(), 0);
    std::ifstream file(ProgramDir / "Parameter.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "0;1;200" + lineEnd + "2;150" + lineEnd);
    Form->SetFocus();
    Driver.RunUntilIdle();
  }
}

// Only the front text window shows an active caption.
TEST_F(SideWindowsTest, OnlyTheFrontTextWindowShowsAnActiveCaption) {
  PressKey('N', TShiftState{ssCtrl});
  TMDIChild* first = LastTextChild();
  Form->SetFocus();
  PressKey('N', TShiftState{ssCtrl});
  TMDIChild* second = LastTextChild();
  ASSERT_NE(first, second);
  Driver.RunUntilIdle();
  ASSERT_EQ(Form->ActiveMDIChild(), second);
  const auto captionColour = [](TMDIChild* child) {
    return TTestDriver::Pixel(child->Handle(), {GetSystemMetrics(SM_CXFRAME) + 2, GetSystemMetrics(SM_CYFRAME) + 2},
                              true);
  };
  const COLORREF active = static_cast<COLORREF>(ColorToRGB(clActiveCaption));
  const COLORREF inactive = static_cast<COLORREF>(ColorToRGB(clInactiveCaption));
  EXPECT_EQ(captionColour(second), active);
  EXPECT_EQ(captionColour(first), inactive);
  // The first one comes to the front as the next window.
  Form->Next();
  Driver.RunUntilIdle();
  ASSERT_EQ(Form->ActiveMDIChild(), first);
  EXPECT_EQ(captionColour(first), active);
  // The second one's caption now lies partly under the first one; what is
  // left of it shows inactive.
  EXPECT_FALSE(CaptionDrawnActive(*FindWindowRecord(second->Handle())));
}

// Ctrl+O starts in the data folder, where the river system's texts lie.
TEST_F(SideWindowsTest, CtrlOStartsInTheDataFolder) {
  PressKey('O', TShiftState{ssCtrl});
  ASSERT_FALSE(TTestDriver::Dialogs().empty());
  EXPECT_EQ(TTestDriver::Dialogs().back().InitialDir, Form->txtDirSectionData->Text());
  EXPECT_EQ(Form->txtDirSectionData->Text(), FileIn("Data") + u"/");
}

TEST_F(SideWindowsTest, CtrlNNumbersTheNewChildAfterThoseOpen) {
  PressKey('N', TShiftState{ssCtrl});
  Form->SetFocus();
  PressKey('N', TShiftState{ssCtrl});
  ASSERT_EQ(TextChildWindowCount(), 2);
  EXPECT_EQ(LastTextChild()->Caption(), u"NONAME2");
  Form->SetFocus();
  PressKey('N', TShiftState{ssCtrl});
  ASSERT_EQ(TextChildWindowCount(), 3);
  EXPECT_EQ(LastTextChild()->Caption(), u"NONAME3");
  EXPECT_TRUE(LastTextChild()->Visible());
  LastTextChild()->Close();
  Driver.RunUntilIdle();
  EXPECT_EQ(TextChildWindowCount(), 2) << "a closed child frees itself";
}

TEST_F(SideWindowsTest, CtrlOOpensTheChosenTextFileAndAnUnreadableOneShowsTheErrorBox) {
  std::ofstream(ProgramDir / "readme.txt", std::ios::binary) << "alpha\r\nbeta\r\n";
  TTestDriver::AnswerNextDialog(TextFileChosen(FileIn("readme.txt")));
  PressKey('O', TShiftState{ssCtrl});
  ASSERT_EQ(TextChildWindowCount(), 1);
  ASSERT_FALSE(TTestDriver::Dialogs().empty());
  ASSERT_EQ(TTestDriver::Dialogs().back().Filters.size(), 1u);
  EXPECT_EQ(TTestDriver::Dialogs().back().Filters[0].Name, u"Alle Dateien (*.*)");
  EXPECT_EQ(TTestDriver::Dialogs().back().Filters[0].Pattern, u"*.*");
  TMDIChild* child = LastTextChild();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->Caption(), FileIn("readme.txt"));
  EXPECT_EQ(child->Memo1->Lines()->Text(), u"alpha\r\nbeta\r\n");

  // A socket exists as a file but cannot be opened for reading.
  const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketHandle, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, (ProgramDir / "pipe").c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  const size_t boxes = TTestDriver::MessageBoxes().size();
  TTestDriver::AnswerNextDialog(TextFileChosen(FileIn("pipe")));
  Form->SetFocus();
  PressKey('O', TShiftState{ssCtrl});
  ::close(socketHandle);
  EXPECT_EQ(TTestDriver::MessageBoxes().size(), boxes + 1) << "the standard error box";
  ASSERT_EQ(TextChildWindowCount(), 2);
  TMDIChild* empty = LastTextChild();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Caption(), FileIn("pipe"));
  EXPECT_EQ(empty->Memo1->Lines()->Count(), 0);

  // A cancelled dialog opens nothing.
  Form->SetFocus();
  PressKey('O', TShiftState{ssCtrl});
  EXPECT_EQ(TextChildWindowCount(), 2);
}

// The child lies over the results: the mouse reaches its text, a repaint of
// the chart beneath leaves it drawn, and beside it the chart still takes
// the mouse.
TEST_F(SideWindowsTest, ATextChildOverTheChartsTakesTheMouseAndStaysDrawn) {
  PressKey('N', TShiftState{ssCtrl});
  TMDIChild* child = LastTextChild();
  ASSERT_NE(child, nullptr);
  child->SetBounds(10, 10, 220, 160);
  child->Memo1->Lines()->Add(u"observations");
  Driver.RunUntilIdle();
  TChart& beneath = *Form->Chart_AgeClassDistribution;
  const TPoint inText = child->Memo1->ClientToScreen({child->Memo1->ClientWidth() - 10, 40});
  TRect chartOnScreen;
  GetWindowRect(beneath.Handle(), &chartOnScreen);
  ASSERT_TRUE(PtInRect(chartOnScreen, inText)) << "the child lies over the total chart";
  EXPECT_EQ(WindowFromPoint(inText), child->Memo1->Handle());

  Form->TreeView1->SetFocus();
  Driver.Click(inText);
  Driver.RunUntilIdle();
  EXPECT_TRUE(child->Memo1->Focused());
  const COLORREF text = TTestDriver::ScreenPixel(inText);
  EXPECT_EQ(text, static_cast<COLORREF>(ColorToRGB(clWindow)));
  beneath.Invalidate();
  Form->Panel3->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::ScreenPixel(inText), text) << "the chart repainted beneath the child";

  TRect childOnScreen;
  GetWindowRect(child->Handle(), &childOnScreen);
  const TPoint besideChild{childOnScreen.Right + 20, childOnScreen.Top + 40};
  ASSERT_TRUE(PtInRect(chartOnScreen, besideChild));
  EXPECT_EQ(WindowFromPoint(besideChild), beneath.Handle());
  Driver.DoubleClick(besideChild);
  Driver.RunUntilIdle();
  EXPECT_NE(Form->AllSectionsWindow(), nullptr) << "the chart beside the child opens its window";
}

TEST_F(SideWindowsTest, ATextChildMovesSizesMinimizesMaximizesAndClosesInsideTheWindow) {
  PressKey('N', TShiftState{ssCtrl});
  TMDIChild* child = LastTextChild();
  ASSERT_NE(child, nullptr);
  child->SetBounds(10, 10, 220, 160);
  Driver.RunUntilIdle();
  TRect area;
  GetClientRect(Form->ClientHandle(), &area);

  Drag(FramePoint(child->Handle(), HTCAPTION), {40, 30});
  EXPECT_EQ(child->BoundsRect(), Bounds(50, 40, 220, 160)) << "moved by its caption";
  TRect frame;
  GetWindowRect(child->Handle(), &frame);
  Drag({frame.Right - 2, frame.Bottom - 2}, {30, 20});
  EXPECT_EQ(child->BoundsRect(), Bounds(50, 40, 250, 180)) << "sized by its corner";

  Driver.Click(FramePoint(child->Handle(), HTMAXBUTTON));
  Driver.RunUntilIdle();
  EXPECT_EQ(child->WindowState(), wsMaximized);
  EXPECT_EQ(child->BoundsRect(), area);
  Driver.Click(FramePoint(child->Handle(), HTMAXBUTTON));
  Driver.RunUntilIdle();
  EXPECT_EQ(child->WindowState(), wsNormal);
  EXPECT_EQ(child->BoundsRect(), Bounds(50, 40, 250, 180)) << "restored where it was";

  Driver.Click(FramePoint(child->Handle(), HTMINBUTTON));
  Driver.RunUntilIdle();
  EXPECT_EQ(child->WindowState(), wsMinimized);
  EXPECT_EQ(child->BoundsRect().Bottom, area.Bottom) << "an icon at the bottom of the area";
  child->SetWindowState(wsNormal);
  Driver.RunUntilIdle();

  Driver.Click(FramePoint(child->Handle(), HTCLOSE));
  Driver.RunUntilIdle();
  EXPECT_EQ(TextChildWindowCount(), 0);
}

// Detached windows open where the system places new windows: each a
// caption lower and further right than the one before, not all at one corner.
TEST_F(SideWindowsTest, DetachedWindowsOpenCascaded) {
  DoubleClickChart(SectionChart(0));
  DoubleClickChart(SectionChart(1));
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  const TRect first = Form->SectionCharts()[0].ExtForm->BoundsRect();
  const TRect second = Form->SectionCharts()[1].ExtForm->BoundsRect();
  const TRect third = Form->AllSectionsWindow()->BoundsRect();
  EXPECT_GT(second.Left, first.Left);
  EXPECT_GT(second.Top, first.Top);
  EXPECT_GT(third.Left, second.Left);
  EXPECT_GT(third.Top, second.Top);
  EXPECT_EQ(second.Width(), 434) << "a section window keeps its size";
  EXPECT_EQ(second.Height(), 303);
}

// Text windows open where the window places them: each a caption lower and
// further right than the one before, so none hides the last.
TEST_F(SideWindowsTest, TextWindowsOpenCascaded) {
  std::vector<TRect> places;
  for (int32_t i = 0; i < 3; ++i) {
    Form->SetFocus();
    PressKey('N', TShiftState{ssCtrl});
    ASSERT_NE(LastTextChild(), nullptr);
    places.push_back(LastTextChild()->BoundsRect());
  }
  for (size_t i = 1; i < places.size(); ++i) {
    EXPECT_GT(places[i].Left, places[i - 1].Left) << i;
    EXPECT_GT(places[i].Top, places[i - 1].Top) << i;
    EXPECT_EQ(places[i].Width(), places[0].Width()) << "a text window keeps its size";
  }
}

TEST_F(SideWindowsTest, TheActionsHaveTheirShortcutsAndSavingStaysInactive) {
  EXPECT_EQ(Form->FileNew1->Caption(), u"&Neu");
  EXPECT_EQ(Form->FileNew1->ShortCut(), ShortCut('N', TShiftState{ssCtrl}));
  EXPECT_EQ(Form->FileOpen1->Caption(), u"Ö&ffnen");
  EXPECT_EQ(Form->FileOpen1->ShortCut(), ShortCut('O', TShiftState{ssCtrl}));
  EXPECT_EQ(Form->FileExit1->Caption(), u"&Beenden");
  EXPECT_EQ(Form->HelpAbout1->Caption(), u"&Info...");
  // What the program does whenever it idles.
  Form->UpdateActions();
  EXPECT_TRUE(Form->FileNew1->Enabled());
  EXPECT_TRUE(Form->FileOpen1->Enabled());
  EXPECT_FALSE(Form->FileSave1->Enabled());
  EXPECT_FALSE(Form->FileSaveAs1->Enabled());

  ASSERT_TRUE(Form->FileExit1->Execute());
  Driver.RunUntilIdle();
  EXPECT_TRUE(Application()->Terminated()) << "closing the main window ends the program";
}

TEST_F(SideWindowsTest, TheImprintOpensByButtonAndByActionAndEnterClosesIt) {
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "action");
    bool shown = false;
    Driver.WhenIdle([&] {
      shown = Form->AboutBox && Form->AboutBox->Visible();
      Driver.PressKey(VK_RETURN);
    });
    if (byButton)
      Driver.Click(TTestDriver::ScreenPoint(Form->Button3->Handle(), {10, 10}));
    else
      Form->HelpAbout1->Execute();
    Driver.RunUntilIdle();
    EXPECT_TRUE(shown);
    ASSERT_NE(Form->AboutBox, nullptr);
    EXPECT_FALSE(Form->AboutBox->Visible());
    EXPECT_EQ(Form->AboutBox->ModalResult(), mrOk);
  }
  EXPECT_EQ(Form->Button3->Caption(), u"Imprint");
}

// A click on a button of the main window acts while a text window has the
// keyboard, as it does from any other control: the press does not only move
// the focus.
TEST_F(SideWindowsTest, AClickOnAButtonActsWhileATextWindowHasTheKeyboard) {
  RunSimulation();
  struct TCase {
    const char* Button;
    std::function<TButton*()> Find;
    std::function<bool()> Acted;
  };
  const fs::path result = ProgramDir / "Data" / "Result.xls";
  const size_t boxes = TTestDriver::MessageBoxes().size();
  const TCase cases[] = {
      {"Run simulation", [&] { return Form->Button2; },
       [&] { return Form->DazTrackBar1->Position() == 1 && Form->DazTrackBar1->Enabled(); }},
      {"Export", [&] { return Form->btnExport; }, [&] { return fs::exists(result); }},
      {"Imprint", [&] { return Form->Button3; },
       [&] { return Form->AboutBox && Form->AboutBox->ModalResult() == mrOk; }},
      {"Close", [&] { return Form->Button1; }, [&] { return TTestDriver::MessageBoxes().size() == boxes + 1; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Button);
    Form->DazTrackBar1->SetPosition(7);
    fs::remove(result);
    PressKey('N', TShiftState{ssCtrl});
    TMDIChild* child = LastTextChild();
    ASSERT_NE(child, nullptr);
    Driver.TypeText(u"gauge 4");
    Driver.RunUntilIdle();
    ASSERT_TRUE(child->Memo1->Focused());
    // The imprint closes with Enter; closing the program asks about the typed
    // text, and Cancel keeps both.
    Driver.WhenIdle([&] { Driver.PressKey(VK_RETURN); });
    TTestDriver::AnswerNextMessageBox(IDCANCEL);
    Driver.Click(TTestDriver::ScreenPoint(c.Find()->Handle(), {10, 10}));
    Driver.RunUntilIdle();
    EXPECT_TRUE(c.Acted());
    child->Memo1->SetModified(false);
    child->Close();
    Driver.RunUntilIdle();
  }
}

// A minimized text window gives the keyboard back: to the text window in
// front of it, or, when it was the only one, to the main window, where
// typing and Ctrl+F4 act again.
TEST_F(SideWindowsTest, AMinimizedTextWindowGivesTheKeyboardBack) {
  PressKey('N', TShiftState{ssCtrl});
  TMDIChild* first = LastTextChild();
  Form->TreeView1->SetFocus();
  PressKey('N', TShiftState{ssCtrl});
  TMDIChild* second = LastTextChild();
  ASSERT_NE(first, second);
  ASSERT_TRUE(second->Memo1->Focused());

  Driver.Click(FramePoint(second->Handle(), HTMINBUTTON));
  Driver.RunUntilIdle();
  ASSERT_EQ(second->WindowState(), wsMinimized);
  Driver.TypeText(u"pool");
  Driver.RunUntilIdle();
  EXPECT_EQ(first->Memo1->Text(), u"pool") << "the window in front takes the typing";

  first->Memo1->SetModified(false);
  Driver.Click(FramePoint(first->Handle(), HTMINBUTTON));
  Driver.RunUntilIdle();
  ASSERT_EQ(first->WindowState(), wsMinimized);
  TWinControl* focused = FindControl(GetFocus());
  ASSERT_NE(focused, nullptr) << "the keyboard goes somewhere";
  EXPECT_EQ(GetParentForm(focused), Form) << StringToUtf8(focused->Name());
  // Coming back to the main window does not hand the keyboard to a minimized window.
  std::unique_ptr<TForm> other(MakeForm<TForm>(nullptr));
  other->SetBounds(50, 50, 200, 100);
  other->Show();
  Driver.RunUntilIdle();
  ASSERT_FALSE(Form->Active());
  Driver.Click(TTestDriver::ScreenPoint(Form->Panel5->Handle(), {3, 3}));
  Driver.RunUntilIdle();
  ASSERT_TRUE(Form->Active());
  focused = FindControl(GetFocus());
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(GetParentForm(focused), Form) << StringToUtf8(focused->Name());
  PressKey(VK_F4, TShiftState{ssCtrl});
  EXPECT_EQ(TextChildWindowCount(), 1) << "Ctrl+F4 closes a minimized text window";
}

// The detached windows belong to no other window: the window system
// minimizes each alone and lets the main window come in front of it.
TEST_F(SideWindowsTest, DetachedWindowsBelongToNoOtherWindow) {
  DoubleClickChart(Form->Chart_AgeClassDistribution);
  DoubleClickChart(SectionChart(1));
  for (TfrmChart* window : {Form->AllSectionsWindow(), Form->SectionCharts()[1].ExtForm}) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Visible());
    EXPECT_EQ(GetWindow(window->Handle(), GW_OWNER), nullptr) << StringToUtf8(window->Caption());
  }
}

// Every chart with a detached window has a road from the keyboard: Tab
// reaches it, and Enter opens its window as a double click does.
TEST_F(SideWindowsTest, TabReachesEachChartWithAWindowAndEnterOpensIt) {
  std::vector<std::pair<TChart*, std::function<TfrmChart*()>>> charts = {
      {Form->Chart_AgeClassDistribution, [&] { return Form->AllSectionsWindow(); }}};
  for (size_t i = 0; i < Form->SectionCharts().size(); ++i)
    charts.emplace_back(Form->SectionCharts()[i].Chart, [this, i] { return Form->SectionCharts()[i].ExtForm; });
  for (const auto& [chart, window] : charts) {
    SCOPED_TRACE(StringToUtf8(chart->Title()->Text()->Text()));
    Form->TreeView1->SetFocus();
    Driver.RunUntilIdle();
    for (int32_t presses = 0; presses < 40 && Form->ActiveControl() != chart; ++presses) PressKey(VK_TAB);
    ASSERT_EQ(Form->ActiveControl(), chart) << "Tab reaches the chart";
    EXPECT_TRUE(chart->Focused());
    ASSERT_EQ(window(), nullptr);
    PressKey(VK_RETURN);
    ASSERT_NE(window(), nullptr) << "Enter opens the window";
    EXPECT_TRUE(window()->Visible());
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(window()->Visible());
  }
}

}  // namespace
