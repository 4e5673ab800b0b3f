// Every component the program streams or builds in code goes through the
// form-data writer without raising: each class the window descriptions place,
// made bare (no owner, no parent, no handlers), the chart series made bare
// and in a chart, the section charts the program builds in code, the hidden
// form the section controls are made on, and the program's windows made as
// the program start makes them (owned by the application).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/files/SectionControls.h"
#include "app/windows/ChartWindow.h"
#include "app/windows/ImprintDialog.h"
#include "app/windows/MainForm.h"
#include "app/windows/ResultCharts.h"
#include "app/windows/TextChildWindow.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "controls/trackbar/custom_track_bar.h"
#include "grid/control/core/grid_control.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/strings.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/ui/actions/action_list.h"
#include "platform/ui/actions/edit_actions.h"
#include "platform/ui/actions/window_actions.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/up_down.h"
#include "platform/ui/dialogs/file_dialogs.h"

namespace {

// Ends in a slash, as the main window is given its program folder in that form.
const String kBundledProgramFolder = Utf8ToString(std::string(VLM_SOURCE_DIR) + "/");

// The size of the form data component writes.
int64_t WrittenFormSize(TComponent& component) {
  // The stream lives in memory and goes with the call. An exception from the writer is not caught
  // here, so it fails the test that called.
  TMemoryStream stream;
  stream.WriteComponent(&component);
  return stream.Size();
}

// One case of the parameterized test. The component is made by a function, not stored, because the
// table is built before any test runs and so before there is a driver for controls to use.
struct TBareCase {
  const char* Name;
  std::function<TComponent*()> Make;
};

template <class T>
TBareCase Bare(const char* name) {
  // The caller owns the result, as it has no owner to free it.
  return {name, [] { return new T(nullptr); }};
}

// The names become parts of the test names, so they must differ from each other and hold only
// letters, digits or underscores. A new class needs a line here to be covered.
const TBareCase kBareComponents[] = {
    Bare<TAction>("Action"),
    Bare<TActionList>("ActionList"),
    Bare<TButton>("Button"),
    Bare<TChart>("Chart"),
    Bare<TDazGridExcelIO>("GridExcelIO"),
    Bare<TDazGridWorkbook>("GridWorkbook"),
    Bare<TDazTrackBar>("TrackBar"),
    Bare<TEdit>("Edit"),
    Bare<TEditCopy>("EditCopy"),
    Bare<TEditCut>("EditCut"),
    Bare<TEditPaste>("EditPaste"),
    Bare<TImage>("Image"),
    Bare<TLabel>("Label"),
    Bare<TMemo>("Memo"),
    Bare<TOpenDialog>("OpenDialog"),
    Bare<TPanel>("Panel"),
    Bare<TScrollBox>("ScrollBox"),
    Bare<TStatusBar>("StatusBar"),
    Bare<TTreeView>("TreeView"),
    Bare<TUpDown>("UpDown"),
    Bare<TValueListEditor>("ValueListEditor"),
    Bare<TWindowArrange>("WindowArrange"),
    Bare<TWindowCascade>("WindowCascade"),
    Bare<TWindowClose>("WindowClose"),
    Bare<TWindowMinimizeAll>("WindowMinimizeAll"),
    Bare<TWindowTileVertical>("WindowTileVertical"),
    Bare<TRevUvarorEvur>("Grid"),
    Bare<TBarSeries>("BarSeries"),
    Bare<TLineSeries>("LineSeries"),
    Bare<TPointSeries>("PointSeries"),
    Bare<TForm>("Form"),
};

// The driver and the locale exist before the component is made and outlast it, since the component
// is local to the test body.
class BareComponentWriteTest : public ::testing::TestWithParam<TBareCase> {
 protected:
  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
};

TEST_P(BareComponentWriteTest, ItGoesThroughTheWriter) {
  std::unique_ptr<TComponent> component(GetParam().Make());
  // A size above 0 shows that something was written; what it says is not checked here.
  EXPECT_GT(WrittenFormSize(*component), 0);
}

INSTANTIATE_TEST_SUITE_P(StreamedClasses, BareComponentWriteTest, ::testing::ValuesIn(kBareComponents),
                         [](const auto& info) { return std::string(info.param.Name); });

// For components that need others around them, which the table of bare ones cannot give: series in
// a chart, charts on a form, whole windows.
class CodeBuiltComponentWriteTest : public ::testing::Test {
 protected:
  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
};

TEST_F(CodeBuiltComponentWriteTest, SeriesInAChartGoThroughTheWriter) {
  TChart chart(nullptr);
  auto* bars = new TBarSeries(&chart);
  auto* line = new TLineSeries(&chart);
  // Made without an owner, unlike the other two, so that a series its chart does not own is
  // written as well.
  auto* points = new TPointSeries(nullptr);
  chart.AddSeries(bars);
  chart.AddSeries(line);
  chart.AddSeries(points);
  // Only the bars get a point, so series with and without data are both written.
  bars->AddXY(1, 2, u"", clSeriesAuto);
  EXPECT_GT(WrittenFormSize(chart), 0);
  EXPECT_GT(WrittenFormSize(*bars), 0);
  EXPECT_GT(WrittenFormSize(*points), 0);
  // No owner frees this one, while the chart takes the other two with it.
  delete points;
}

TEST_F(CodeBuiltComponentWriteTest, TheSectionChartsGoThroughTheWriter) {
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  TaSectionCharts charts;
  // The form stands both where the result display passes its form and where it passes its scroll
  // box.
  CreateSectionCharts(form.get(), form.get(), charts, nullptr);
  // Stops the test before the first entry is indexed.
  ASSERT_FALSE(charts.empty());
  EXPECT_GT(WrittenFormSize(*charts[0].Chart), 0);
  EXPECT_GT(WrittenFormSize(*charts[0].BarSerie), 0);
  EXPECT_GT(WrittenFormSize(*form), 0);
}

TEST_F(CodeBuiltComponentWriteTest, TheSectionControlsFormGoesThroughTheWriter) {
  TSectionControls controls;
  // The form is not offered by the controls object, so it is reached as the owner of one of its
  // controls; the cast gives null if that owner is no component.
  auto* form = dynamic_cast<TComponent*>(controls.dazSG_GridWB()->Owner());
  ASSERT_NE(form, nullptr);
  EXPECT_GT(WrittenFormSize(*form), 0);
  EXPECT_GT(WrittenFormSize(*controls.dazSG_Sections()), 0);
  EXPECT_GT(WrittenFormSize(*controls.dazSG_GridWB()), 0);
}

// The windows are written twice over: first as they were made, then the main window again after a
// run and with a further window open, when its charts hold data.
TEST_F(CodeBuiltComponentWriteTest, TheWindowsTheProgramStartMakesGoThroughTheWriter) {
  TMainForm* mainForm = MakeForm<TMainForm>(Application(), kBundledProgramFolder);
  // The application is the owner, but these pointers free the windows at the end of the test, the
  // main window last, so that none is left to later tests.
  std::unique_ptr<TMainForm> ownedMain(mainForm);
  std::unique_ptr<TAboutBox> aboutBox(MakeForm<TAboutBox>(Application()));
  std::unique_ptr<TfrmChart> chartWindow(MakeForm<TfrmChart>(Application()));
  std::unique_ptr<TMDIChild> textChild(MakeForm<TMDIChild>(Application()));
  mainForm->AboutBox = aboutBox.get();
  EXPECT_GT(WrittenFormSize(*mainForm), 0);
  EXPECT_GT(WrittenFormSize(*aboutBox), 0);
  EXPECT_GT(WrittenFormSize(*chartWindow), 0);
  EXPECT_GT(WrittenFormSize(*textChild), 0);
  mainForm->Show();
  Driver.RunUntilIdle();
  // Starts the run, so that the second round writes filled charts and lists.
  mainForm->Button2->Click();
  Driver.RunUntilIdle();
  // Calls the handler of the double click directly. It opens the window that AllSectionsWindow
  // gives below, where the pointer is used without a check.
  mainForm->Chart_AgeClassDistributionDblClick(mainForm->Chart_AgeClassDistribution);
  Driver.RunUntilIdle();
  EXPECT_GT(WrittenFormSize(*mainForm), 0);
  EXPECT_GT(WrittenFormSize(*mainForm->AllSectionsWindow()), 0);
  // Each component is also written as the root of its own stream, not just as a part of the form.
  // That includes those the form gained since it was made.
  for (int32_t i = 0; i < mainForm->ComponentCount(); ++i) EXPECT_GT(WrittenFormSize(*mainForm->Components(i)), 0);
}

}  // namespace
