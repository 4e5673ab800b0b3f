// The main window as a user sizes it and moves through it: the results grow
// with the window, nothing overlaps down to its minimum size, the run bar and
// the status bar keep to the bottom, every summary line of a flood year is in
// view, the value lists fill their panels, every Tab stop shows the focus,
// the slider's step buttons look disabled with it, and a climate box shows
// the value the next run takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/model/Section.h"
#include "app/windows/MainForm.h"
#include "chart/control/chart_control.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/track_bar_buttons.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/files.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/test_folder.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/display/status_bar.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/tree_view.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/controls/ranges/up_down.h"

namespace {
namespace fs = std::filesystem;

struct TLayoutSize {
  const char* Name;
  int32_t Width;
  int32_t Height;
};

// The smallest size the window takes, the size it opens with and a large one.
constexpr TLayoutSize kLayoutSizes[] = {{"smallest", 820, 560}, {"first", 985, 785}, {"large", 1600, 1000}};

class MainWindowLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(VLM_SOURCE_DIR) / "Data", ProgramDir / "Data", fs::copy_options::recursive);
    Form = MakeForm<TMainForm>(nullptr, Utf8ToString(ProgramDir.Path().string()) + u"/");
    Form->Show();
    Driver.RunUntilIdle();
  }
  void TearDown() override { delete Form; }

  void Resize(int32_t width, int32_t height) {
    Form->SetBounds(Form->Left(), Form->Top(), width, height);
    Driver.RunUntilIdle();
  }
  void ClickButton(TControl* button) {
    Driver.Click(button->ClientToScreen({button->Width() / 2, button->Height() / 2}));
    Driver.RunUntilIdle();
  }
  void PressKey(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  // Runs the bundled river system with floods of eggs and of larvae in every year.
  void RunWithFloodsEveryYear() {
    Form->UpDown_FloodProbabilityEggs->SetPosition(100);
    Form->UpDown_FloodProbabilityLarva->SetPosition(100);
    RandSeed = 20240607;
    ClickButton(Form->Button2);
    ASSERT_TRUE(Form->DazTrackBar1->Enabled());
  }
  // The pixels of a control's window as it is drawn now.
  std::vector<COLORREF> Drawn(TWinControl* control) {
    Driver.RunUntilIdle();
    int32_t width = 0, height = 0;
    return TTestDriver::Pixels(control->Handle(), width, height);
  }
  int32_t CountDrawn(TWinControl* control, TColor colour) {
    const COLORREF wanted = static_cast<COLORREF>(ColorToRGB(colour));
    int32_t count = 0;
    for (COLORREF pixel : Drawn(control)) count += pixel == wanted;
    return count;
  }

  // From the bottom up: the status bar, the run bar, the section strip.
  void ExpectTheBarsAtTheBottom() {
    EXPECT_EQ(Form->StatusBar->BoundsRect().Bottom, Form->ClientHeight());
    EXPECT_EQ(Form->Panel5->BoundsRect().Bottom, Form->StatusBar->Top());
    EXPECT_EQ(Form->Panel4->BoundsRect().Bottom, Form->Panel5->Top());
  }

  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
  const TestFolder ProgramDir{"vlm-layout"};
  TMainForm* Form = nullptr;
};

// Every shown windowed control lies inside its parent's client area and
// beside, never over, its shown siblings.
void ExpectNothingOverlaps(TWinControl& parent) {
  std::vector<TWinControl*> shown;
  for (int32_t i = 0; i < parent.ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(parent.Controls(i)); child && child->Visible()) shown.push_back(child);
  const TRect client = parent.ClientRect();
  for (size_t i = 0; i < shown.size(); ++i) {
    const TRect r = shown[i]->BoundsRect();
    EXPECT_TRUE(r.Left >= client.Left && r.Top >= client.Top && r.Right <= client.Right && r.Bottom <= client.Bottom)
        << StringToUtf8(shown[i]->ClassName()) << " " << StringToUtf8(shown[i]->Name()) << " at " << r.Left << ","
        << r.Top << "-" << r.Right << "," << r.Bottom << " leaves its parent " << StringToUtf8(parent.ClassName())
        << " of " << client.Right << "x" << client.Bottom;
    for (size_t j = i + 1; j < shown.size(); ++j) {
      TRect overlap;
      EXPECT_FALSE(IntersectRect(overlap, r, shown[j]->BoundsRect()))
          << StringToUtf8(shown[i]->ClassName()) << " and " << StringToUtf8(shown[j]->ClassName()) << " overlap in "
          << StringToUtf8(parent.ClassName());
    }
    ExpectNothingOverlaps(*shown[i]);
  }
}

// Both columns of a value list fill its client area.
void ExpectValueListFillsItsWidth(TValueListEditor& list) {
  EXPECT_EQ(list.ColWidths(0) + list.ColWidths(1) + 2 * list.GridLineWidth(), list.ClientWidth());
  EXPECT_GT(list.ColWidths(1), 0);
}

TEST_F(MainWindowLayoutTest, AtEachSizeNothingOverlapsAndTheBarsKeepToTheBottom) {
  for (const TLayoutSize& size : kLayoutSizes) {
    SCOPED_TRACE(size.Name);
    Resize(size.Width, size.Height);
    ASSERT_EQ(Form->Width(), size.Width);
    ASSERT_EQ(Form->Height(), size.Height);
    ExpectNothingOverlaps(*Form);
    ExpectTheBarsAtTheBottom();
    // The buttons keep to the right edge, the slider takes the rest.
    EXPECT_LE(Form->Button1->BoundsRect().Right, Form->Panel5->ClientWidth());
    EXPECT_GE(Form->Button1->BoundsRect().Right, Form->Panel5->ClientWidth() - 10);
    EXPECT_LT(Form->DazTrackBar1->BoundsRect().Right, Form->btnExport->Left());
    EXPECT_GT(Form->DazTrackBar1->Width(), 300);
    ExpectValueListFillsItsWidth(*Form->vleSummary);
  }
}

TEST_F(MainWindowLayoutTest, BelowItsSmallestSizeTheWindowKeepsIt) {
  Resize(700, 500);
  EXPECT_EQ(Form->Width(), kLayoutSizes[0].Width);
  EXPECT_EQ(Form->Height(), kLayoutSizes[0].Height);
}

TEST_F(MainWindowLayoutTest, TheChartsTheSummaryAndTheSectionStripGrowWithTheWindow) {
  struct TExtents {
    TRect Total, PerYear, Summary, Strip, Section;
  };
  auto extents = [&] {
    return TExtents{Form->Chart_AgeClassDistribution->BoundsRect(), Form->Chart_NumberAdults->BoundsRect(),
                    Form->vleSummary->BoundsRect(), Form->Panel4->BoundsRect(),
                    Form->SectionCharts().front().Chart->BoundsRect()};
  };
  const TExtents first = extents();
  Form->SetWindowState(wsMaximized);
  Driver.RunUntilIdle();
  ASSERT_GT(Form->Width(), kLayoutSizes[1].Width);
  ASSERT_GT(Form->Height(), kLayoutSizes[1].Height);
  const TExtents maximized = extents();
  for (auto [before, after] : {std::pair{first.Total, maximized.Total}, std::pair{first.PerYear, maximized.PerYear},
                               std::pair{first.Section, maximized.Section}}) {
    EXPECT_GT(after.Width(), before.Width());
    EXPECT_GT(after.Height(), before.Height());
  }
  EXPECT_GT(maximized.Summary.Width(), first.Summary.Width());
  EXPECT_GT(maximized.Strip.Height(), first.Strip.Height());
  // The two result charts share the height the summary leaves.
  EXPECT_NEAR(maximized.Total.Height(), maximized.PerYear.Height(), 1);
  ExpectNothingOverlaps(*Form);
  ExpectTheBarsAtTheBottom();

  Form->SetWindowState(wsNormal);
  Driver.RunUntilIdle();
  const TExtents restored = extents();
  EXPECT_EQ(restored.Total, first.Total);
  EXPECT_EQ(restored.PerYear, first.PerYear);
  EXPECT_EQ(restored.Section, first.Section);
}

// A flood of eggs and of larvae in the same year makes the longest summary:
// five lines under the title, all in view in the disabled list, which shows
// no highlighted row.
TEST_F(MainWindowLayoutTest, EveryLineOfAFloodYearsSummaryIsInView) {
  RunWithFloodsEveryYear();
  TValueListEditor& summary = *Form->vleSummary;
  ASSERT_EQ(summary.Strings()->Count(), 5);
  EXPECT_EQ(summary.Strings()->Strings(3), u"ImpactFloodEgg=Yes");
  EXPECT_EQ(summary.Strings()->Strings(4), u"ImpactFloodLarve=Yes");
  for (const TLayoutSize& size : {kLayoutSizes[0], kLayoutSizes[2]}) {
    SCOPED_TRACE(size.Name);
    Resize(size.Width, size.Height);
    EXPECT_EQ(summary.TopRow(), 1);
    for (int32_t row = 0; row < summary.RowCount(); ++row) {
      const TRect cell = summary.CellRect(1, row);
      EXPECT_EQ(cell.Height(), summary.RowHeights(row)) << "row " << row;
      EXPECT_LE(cell.Bottom, summary.ClientHeight()) << "row " << row;
    }
    EXPECT_EQ(CountDrawn(&summary, clHighlight), 0);
  }
}

// At the smallest size and on a 1024 x 600 screen both result charts keep a
// plot area a user can read, in years with floods as in years without; the
// summary gives up the rows a year leaves empty and shows every line.
TEST_F(MainWindowLayoutTest, OnASmallScreenBothResultChartsKeepAPlotAreaAUserCanRead) {
  constexpr int32_t kReadablePlotHeight = 50;
  TValueListEditor& summary = *Form->vleSummary;
  for (const int32_t floodProbability : {0, 100}) {
    SCOPED_TRACE(floodProbability);
    Form->UpDown_FloodProbabilityEggs->SetPosition(floodProbability);
    Form->UpDown_FloodProbabilityLarva->SetPosition(floodProbability);
    ClickButton(Form->Button2);
    ASSERT_EQ(summary.RowCount(), floodProbability ? 6 : 4);
    for (const TLayoutSize& size : {kLayoutSizes[0], TLayoutSize{"on a 1024 x 600 screen", 985, 600}}) {
      SCOPED_TRACE(size.Name);
      Resize(size.Width, size.Height);
      for (TChart* chart : {Form->Chart_AgeClassDistribution, Form->Chart_NumberAdults}) {
        chart->Invalidate();
        Driver.RunUntilIdle();
        EXPECT_GE(chart->ChartHeight(), kReadablePlotHeight) << StringToUtf8(chart->Name());
      }
      const TRect lastLine = summary.CellRect(1, summary.RowCount() - 1);
      EXPECT_LE(lastLine.Bottom, summary.ClientHeight()) << "every line in view";
      EXPECT_LT(summary.ClientHeight() - lastLine.Bottom, summary.RowHeights(0)) << "no empty row";
    }
  }
}

TEST_F(MainWindowLayoutTest, TheValueListsAreAsWideAsTheirPanels) {
  ExpectValueListFillsItsWidth(*Form->vleSummary);
  TTreeNode* sections = Form->TreeView1->Items()->GetFirstNode()->getNextSibling();
  Form->TreeView1->SetSelected(sections->Item(1));
  Form->TreeView1Click(Form->TreeView1);
  Driver.RunUntilIdle();
  ASSERT_TRUE(Form->pnlSection->Visible());
  ExpectValueListFillsItsWidth(*Form->vleSectionData);
}

// Tab goes round the shown, enabled controls; each looks different while
// it has the focus, and the tree's selection leaves the highlight colour
// with the focus.
TEST_F(MainWindowLayoutTest, EveryTabStopIsShownAndEnabledAndShowsTheFocus) {
  RunWithFloodsEveryYear();
  Form->TreeView1->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_GT(CountDrawn(Form->TreeView1, clHighlight), 100);
  std::vector<TWinControl*> stops;
  for (TWinControl* focused = Form->TreeView1; stops.size() < 40;) {
    SCOPED_TRACE(std::string(StringToUtf8(focused->ClassName())) + " " + StringToUtf8(focused->Name()));
    stops.push_back(focused);
    EXPECT_TRUE(focused->CanFocus());
    const std::vector<COLORREF> withFocus = Drawn(focused);
    PressKey(VK_TAB);
    EXPECT_NE(Drawn(focused), withFocus) << "the focus shows";
    focused = Form->ActiveControl();
    ASSERT_NE(focused, nullptr);
    if (focused == Form->TreeView1) break;
  }
  ASSERT_EQ(Form->ActiveControl(), Form->TreeView1) << "Tab came round";
  PressKey(VK_TAB);
  ASSERT_NE(Form->ActiveControl(), Form->TreeView1);
  EXPECT_EQ(CountDrawn(Form->TreeView1, clHighlight), 0) << "the selection without the focus";
  EXPECT_GT(CountDrawn(Form->TreeView1, clBtnFace), 100) << "the selection without the focus";
  for (TWinControl* expected :
       std::vector<TWinControl*>{Form->TreeView1, Form->txtEnvironmentalVariabilty, Form->txtFloodProbabilityEggs,
                                 Form->txtFloodProbabilityLarva, Form->Button2, Form->DazTrackBar1, Form->btnExport,
                                 Form->Button3, Form->Button1})
    EXPECT_NE(std::find(stops.begin(), stops.end(), expected), stops.end()) << StringToUtf8(expected->ClassName());
}

// The step buttons' border has its own colour only while the slider is
// enabled; disabled, it is drawn in the grey of disabled text.
TEST_F(MainWindowLayoutTest, TheSlidersStepButtonsLookDisabledWhileItIs) {
  TDazTrackBar& slider = *Form->DazTrackBar1;
  const TColor enabledBorder = TTrackBarButtons(nullptr).BorderColor();
  ASSERT_NE(ColorToRGB(enabledBorder), ColorToRGB(clGrayText));
  auto borderPixels = [&](TColor colour) {
    Driver.RunUntilIdle();
    int32_t count = 0;
    for (const TRect& button : {slider.GetMinButtonRect(), slider.GetMaxButtonRect()})
      for (int32_t y = button.Top; y < button.Bottom; ++y)
        for (int32_t x = button.Left; x < button.Right; ++x)
          count += TTestDriver::Pixel(slider.Handle(), {x, y}) == static_cast<COLORREF>(ColorToRGB(colour));
    return count;
  };
  ASSERT_FALSE(slider.Enabled());
  EXPECT_EQ(borderPixels(enabledBorder), 0);
  EXPECT_GT(borderPixels(clGrayText), 10);
  RunWithFloodsEveryYear();
  EXPECT_GT(borderPixels(enabledBorder), 10);
  EXPECT_EQ(slider.Buttons()->BorderColor(), enabledBorder);
}

// A climate box left empty or out of range shows, once left, the value the
// next run takes.
TEST_F(MainWindowLayoutTest, AClimateBoxShowsTheValueTheNextRunTakes) {
  struct TCase {
    TEdit* Box;
    TUpDown* UpDown;
    const char16_t* Typed;
    const char16_t* Shown;
  } cases[] = {{Form->txtEnvironmentalVariabilty, Form->UpDown_EnvironmentalVariabilty, u"", u"20"},
               {Form->txtFloodProbabilityEggs, Form->UpDown_FloodProbabilityEggs, u"250", u"100"}};
  for (const TCase& c : cases) {
    c.Box->SetFocus();
    c.Box->SetText(c.Typed);
    ClickButton(Form->Button2);
    EXPECT_EQ(c.Box->Text(), c.Shown);
    EXPECT_EQ(IntToStr(c.UpDown->Position()), c.Shown);
  }
  EXPECT_FLOAT_EQ(Form->Sectionlist()->EnvironmentalVariabilty(), 0.2f);
  EXPECT_FLOAT_EQ(Form->Sectionlist()->FloodProbabilityEggs(), 1.0f);
}

}  // namespace
