// The detached age-class chart window: its layout and settings, copying with
// Ctrl+C, drags over it, and how section and all-sections windows are opened,
// follow the display and go with a new load's charts.
#include "app/windows/ChartWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/model/Section.h"
#include "app/tests/support/ResultWindow.h"
#include "app/tests/support/TestRiver.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/windowing/input.h"

namespace {

// Bar heights of the sixteen age classes: the leading ones given, the rest 0.
std::vector<double> SixteenClasses(std::vector<double> leading) {
  // The list is taken by value, so the caller's stays as it was. {1, 2, 3} becomes 1, 2, 3 and
  // thirteen zeros; a list longer than sixteen would be cut.
  leading.resize(16, 0);
  return leading;
}

// Base of all tests here. The driver is declared first, so it exists before any window a test
// makes and is destroyed after them.
class ChartWindowTest : public ::testing::Test {
 protected:
  // The clipboard is shared by the tests of the process, so a copied chart must not stay for the
  // next one.
  void TearDown() override { Clipboard()->Clear(); }

  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
};

TEST_F(ChartWindowTest, TheWindowHasItsDesignedSizeAndALeftAxisFromZeroToItsTallestBar) {
  // Made without an owner, so the pointer alone frees it.
  std::unique_ptr<TfrmChart> window(MakeForm<TfrmChart>(nullptr));
  EXPECT_EQ(window->Caption(), u"frmChart");
  EXPECT_EQ(window->ClientWidth(), 418);
  EXPECT_EQ(window->ClientHeight(), 265);
  TChart& chart = *window->Chart_AgeClassDistribution;
  EXPECT_EQ(chart.BoundsRect(), Rect(0, 0, 418, 265));
  ASSERT_EQ(chart.Title()->Text()->Count(), 1);
  EXPECT_EQ(chart.Title()->Text()->Strings(0), u"Age class distribution");
  EXPECT_FALSE(chart.Legend()->Visible());
  EXPECT_FALSE(chart.View3D());
  // The bottom axis is the main window's total chart's: not automatic.
  EXPECT_FALSE(chart.BottomAxis()->Automatic());
  // Only the lower end is fixed, at 0; the upper end stays automatic and so follows the bars.
  EXPECT_FALSE(chart.LeftAxis()->AutomaticMinimum());
  EXPECT_TRUE(chart.LeftAxis()->AutomaticMaximum());
  EXPECT_EQ(chart.LeftAxis()->Minimum(), 0);
  ASSERT_EQ(chart.SeriesCount(), 1);
  EXPECT_EQ(chart.Series(0), window->Series_AgeClassDistribution);
  EXPECT_FALSE(window->Series_AgeClassDistribution->Marks()->Visible());

  // The chart is anchored on all four sides.
  window->SetClientWidth(518);
  window->SetClientHeight(315);
  // The client area grew from 418 to 518 and from 265 to 315, and the chart has to fill it again
  // without a gap.
  EXPECT_EQ(chart.BoundsRect(), Rect(0, 0, 518, 315));
}

TEST_F(ChartWindowTest, CtrlCCopiesTheChartWithAnyOtherModifierAndCAloneNothing) {
  std::unique_ptr<TfrmChart> window(MakeForm<TfrmChart>(nullptr));
  // Two bars of different height and colour give the copied picture something to be compared by.
  window->Series_AgeClassDistribution->AddXY(1, 150, String(), clRed);
  window->Series_AgeClassDistribution->AddXY(2, 60, String(), clBlue);
  window->Show();
  Driver.RunUntilIdle();
  TChart& chart = *window->Chart_AgeClassDistribution;
  // The click gives the chart the focus, so that the keys pressed below go to it; the assertion
  // stops the test if it did not.
  Driver.Click(TTestDriver::ScreenPoint(chart.Handle(), {200, 130}));
  Driver.RunUntilIdle();
  ASSERT_TRUE(chart.Focused());

  // Ctrl decides alone: Shift or Alt beside it changes nothing, and neither C alone nor Shift+C
  // copies.
  const struct {
    TShiftState Shift;
    bool Copies;
  } cases[] = {{{}, false}, {{ssShift}, false}, {{ssCtrl}, true}, {{ssCtrl, ssShift}, true}, {{ssCtrl, ssAlt}, true}};
  for (const auto& keys : cases) {
    SCOPED_TRACE(testing::Message() << "ctrl " << keys.Shift.Contains(ssCtrl) << " shift "
                                    << keys.Shift.Contains(ssShift) << " alt " << keys.Shift.Contains(ssAlt));
    // Emptied before each key press; otherwise the bitmap of the first copying case would let the
    // two after it pass without copying.
    Clipboard()->Clear();
    Driver.PressKey('C', keys.Shift);
    Driver.RunUntilIdle();
    ASSERT_EQ(Clipboard()->HasFormat(CF_BITMAP), keys.Copies);
    if (!keys.Copies) continue;
    TBitmap pasted;
    pasted.Assign(Clipboard());
    // A bitmap on the clipboard is not enough: its picture has to be the one the chart shows.
    EXPECT_TRUE(BitmapShowsWindow(pasted, chart));
  }
}

// Escape closes the window, as it closes the program's other side windows;
// closing only hides it.
TEST_F(ChartWindowTest, EscapeClosesTheWindow) {
  std::unique_ptr<TfrmChart> window(MakeForm<TfrmChart>(nullptr));
  window->Show();
  Driver.RunUntilIdle();
  TChart& chart = *window->Chart_AgeClassDistribution;
  // Escape is pressed with the chart clicked, so it has to reach the window from the control
  // inside it.
  Driver.Click(TTestDriver::ScreenPoint(chart.Handle(), {200, 130}));
  Driver.RunUntilIdle();
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  // The object is still owned by the pointer after closing, so its visibility can be read.
  EXPECT_FALSE(window->Visible());
}

TEST_F(ChartWindowTest, WhateverIsDraggedOverTheWindowIsAcceptedAndTheDropChangesNothing) {
  std::unique_ptr<TfrmChart> window(MakeForm<TfrmChart>(nullptr));
  // Beside the other window, not where the system would place it.
  window->SetPosition(poDesigned);
  // The other window spans 0 to 300 across and this one starts at 450, so neither covers the
  // points the mouse is moved to.
  window->SetBounds(450, 0, 434, 303);
  window->Show();
  std::unique_ptr<TForm> other(MakeForm<TForm>(nullptr));
  other->SetBounds(0, 0, 300, 200);
  // Owned by the other window, which frees it.
  auto* source = new TPanel(other.get());
  source->SetBounds(10, 10, 100, 100);
  source->SetDragMode(dmAutomatic);
  source->SetParent(other.get());
  // Stays null if the drag ends without a target, which is how a refused drop would show below.
  TObject* droppedOn = nullptr;
  source->OnEndDrag = [&](TObject*, TObject* target, int32_t, int32_t) { droppedOn = target; };
  other->Show();
  Driver.RunUntilIdle();

  const TPoint start = TTestDriver::ScreenPoint(source->Handle(), {20, 20});
  Driver.MouseMove(start);
  Driver.MouseDown(start);
  // The pointer first moves within the panel, from 20, 20 to 30, 30, and only then across to the
  // chart, as a hand would drag.
  Driver.MouseMove({start.x + 10, start.y + 10});
  const TPoint overChart = TTestDriver::ScreenPoint(window->Chart_AgeClassDistribution->Handle(), {200, 130});
  Driver.MouseMove(overChart);
  Driver.RunUntilIdle();
  ASSERT_TRUE(source->Dragging());
  EXPECT_EQ(GetCursor(), Screen()->Cursors(crDrag)) << "the window takes the drag";

  // The chart fills the client area, so the mouse only tests the chart's answer; the window's own
  // is asked by a direct call. It starts as false, so true can only come from the handler.
  bool accept = false;
  window->DragOver(source, 5, 5, dsDragMove, accept);
  EXPECT_TRUE(accept) << "the window itself accepts too";

  Driver.MouseUp(overChart);
  Driver.RunUntilIdle();
  EXPECT_FALSE(source->Dragging());
  EXPECT_NE(droppedOn, nullptr);
  // The accepted drop leaves the single series in place and still without bars.
  EXPECT_EQ(window->Chart_AgeClassDistribution->SeriesCount(), 1);
  EXPECT_EQ(window->Series_AgeClassDistribution->Count(), 0);
}

// The result display with river sections and the section charts' double
// clicks connected as the main window connects them.
class DetachedWindowTest : public ChartWindowTest {
 protected:
  // The two sections differ in their counts and in how many classes they fill, so bars taken from
  // the wrong section are noticed. Year 0 is shown and painted before any test clicks on a chart.
  void SetUp() override {
    List.AddSection(StockedSection(u"1", {10, 20, 30}));
    List.AddSection(StockedSection(u"2", {40, 50, 60, 70}));
    Display = std::make_unique<TResultWindow>(List);
    for (TSectionChart& entry : Display->SectionCharts)
      entry.Chart->OnDblClick = [this](TObject* sender) {
        // Display is looked up when the click comes, not when the handler is set. The loop reaches
        // the charts that exist now; charts created later get no handler from it.
        ShowSectionChartWindow(Display->Form, sender, Display->SectionCharts);
      };
    Display->ShowYear(0);
    Display->Paint(Driver);
  }
  // The index counts from 0, so 1 clicks the chart of section 2. The events are run to the end
  // before it returns, so a window opened by the click can be checked at once.
  void DoubleClickSectionChart(int32_t i) {
    Driver.DoubleClick(
        TTestDriver::ScreenPoint(Display->SectionCharts[static_cast<size_t>(i)].Chart->Handle(), {75, 50}));
    Driver.RunUntilIdle();
  }

  TSectionlist List;
  // Declared after List and so destroyed before it, as the display is built on that list.
  std::unique_ptr<TResultWindow> Display;
};

TEST_F(DetachedWindowTest, ASectionChartDoubleClickedTwiceOpensOneWindowAndShowsItAgain) {
  // The windows are owned by the display's form, so its component count tells how many were
  // opened.
  const int32_t owned = Display->Form->ComponentCount();
  DoubleClickSectionChart(1);
  TfrmChart* window = Display->SectionCharts[1].ExtForm;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Owner(), Display->Form);
  EXPECT_EQ(window->Caption(), u"Age class distribution - Section 2");
  EXPECT_EQ(window->Width(), 434);
  EXPECT_EQ(window->Height(), 303);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->Chart_AgeClassDistribution->Title()->Text()->Strings(0), u"Section 2");
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), BarHeights(*Display->SectionCharts[1].BarSerie));
  // The line above only shows that both charts agree; this one ties them to the figures section 2
  // was stocked with.
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), SixteenClasses({40, 50, 60, 70}));
  EXPECT_EQ(Display->SectionCharts[0].ExtForm, nullptr);

  // The entry keeps its pointer to the hidden window, and the second double click has to show that
  // one instead of making another.
  window->Close();
  Driver.RunUntilIdle();
  EXPECT_FALSE(window->Visible()) << "closing hides the window";
  DoubleClickSectionChart(1);
  EXPECT_EQ(Display->SectionCharts[1].ExtForm, window);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(Display->Form->ComponentCount(), owned + 1);
}

// The window is never told of a new year by the test: showing a year in the display has to refill
// it, forwards and back. Only the first section gets a year 1.
TEST_F(DetachedWindowTest, ASectionWindowFollowsEveryYearShown) {
  DoubleClickSectionChart(0);
  TfrmChart* window = Display->SectionCharts[0].ExtForm;
  ASSERT_NE(window, nullptr);
  AppendYear(*List.GetSectionByIndex(0), {{1, 2, 3}, 3, 2, 0.5, false, false});
  Display->ShowYear(1);
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), SixteenClasses({1, 2, 3}));
  Display->ShowYear(0);
  EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), SixteenClasses({10, 20, 30}));
}

TEST_F(DetachedWindowTest, OnlyASectionChartOfTheDisplayOpensAWindow) {
  const int32_t owned = Display->Form->ComponentCount();
  // The first sender is no chart at all. The charts after it do not belong to the display, though
  // some titles read like a section's, so a matching look must not be enough.
  ShowSectionChartWindow(Display->Form, Display->ScrollBox1, Display->SectionCharts);
  for (const char16_t* title : {u"Section 0", u"Section 6", u"Age class distribution", u""}) {
    SCOPED_TRACE(StringToAnsi(title));
    // Without an owner and local to the loop, so it never counts among the form's components.
    TChart stranger(nullptr);
    stranger.Title()->Text()->SetText(title);
    ShowSectionChartWindow(Display->Form, &stranger, Display->SectionCharts);
  }
  EXPECT_EQ(Display->Form->ComponentCount(), owned);
  for (const TSectionChart& entry : Display->SectionCharts) EXPECT_EQ(entry.ExtForm, nullptr);
}

TEST_F(DetachedWindowTest, ANewLoadClosesAndFreesThePreviousSectionWindows) {
  const int32_t owned = Display->Form->ComponentCount();
  DoubleClickSectionChart(0);
  // The third chart opens a window too, although only two sections are stocked.
  DoubleClickSectionChart(2);
  ASSERT_EQ(Display->Form->ComponentCount(), owned + 2);
  // Creating the charts anew is what a load does. The old entries held the pointers to the
  // windows, so these have to be freed with them; a count above the first one would mean that
  // something was left behind.
  CreateSectionCharts(Display->Form, Display->ScrollBox1, Display->SectionCharts);
  EXPECT_EQ(Display->Form->ComponentCount(), owned);
  for (const TSectionChart& entry : Display->SectionCharts) EXPECT_EQ(entry.ExtForm, nullptr);
  Display->ShowYear(0);
  // The new charts are in working order: showing a year gives sixteen bars, one per age class,
  // zeros included.
  EXPECT_EQ(Display->SectionCharts[0].BarSerie->Count(), 16);
}

TEST_F(DetachedWindowTest, EachAllSectionsWindowShowsADuplicateOfTheTotalBars) {
  const std::vector<double> total = BarHeights(*Display->Series_AgeClassDistribution);
  // Sums of both sections by class: 10 + 40, 20 + 50, 30 + 60, and 70 from the second section
  // alone.
  ASSERT_EQ(total, SixteenClasses({50, 70, 90, 70}));
  TfrmChart* first = OpenAllSectionsWindow(Display->Form, *Display->Chart_AgeClassDistribution);
  TfrmChart* second = OpenAllSectionsWindow(Display->Form, *Display->Chart_AgeClassDistribution);
  // Unlike a section chart, which reuses its window, each call here makes another one.
  ASSERT_NE(first, second);
  for (TfrmChart* window : {first, second}) {
    EXPECT_EQ(window->Owner(), Display->Form);
    EXPECT_EQ(window->Caption(), u"Age class distribution - all sections");
    EXPECT_TRUE(window->Visible());
    ASSERT_EQ(window->Chart_AgeClassDistribution->SeriesCount(), 1);
    // The window's series pointer has to name the series now in its chart, or later updates would
    // go to the wrong one.
    EXPECT_EQ(window->Chart_AgeClassDistribution->Series(0), window->Series_AgeClassDistribution);
    EXPECT_EQ(BarHeights(*window->Series_AgeClassDistribution), total);
    EXPECT_EQ(window->Series_AgeClassDistribution->ValueColor(0), Display->Series_AgeClassDistribution->ValueColor(0));
  }

  // What the slider does with the window opened last.
  AppendYear(*List.GetSectionByIndex(0), {{5, 5}, 0, 5, 0.1, false, false});
  // Only the first section has a year 1, so the total is its 5 and 5.
  Display->ShowYear(1);
  second->ShowDuplicateOf(*Display->Series_AgeClassDistribution);
  // The new duplicate takes the place of the old one; a second series would draw both years at
  // once.
  ASSERT_EQ(second->Chart_AgeClassDistribution->SeriesCount(), 1);
  EXPECT_EQ(BarHeights(*second->Series_AgeClassDistribution), SixteenClasses({5, 5}));
  // The bars are a copy without a link to the display, so the year shown there no longer matters
  // to a window left alone.
  EXPECT_EQ(BarHeights(*first->Series_AgeClassDistribution), total) << "an earlier window keeps its content";
}

}  // namespace
