// The progress bar's stepping and drawing, and the status bar's panels,
// simple text and hints shown through the application.
#include <gtest/gtest.h>

#include "platform/graphics/colors.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/display/progress_bar.h"
#include "platform/ui/controls/display/status_bar.h"

namespace {

using ProgressBarTest = ControlTest;

TEST_F(ProgressBarTest, StepItStartsOverPastTheMaximumAndStepByStopsAtTheEnds) {
  auto* bar = Add<TProgressBar>({10, 10, 210, 30});
  bar->SetMax(25);
  // The third step would reach 30, which is 5 past the maximum of 25, and the bar goes on from
  // that excess rather than from 0: 10, 20, 5, 15.
  const int32_t expected[] = {10, 20, 5, 15};
  for (int32_t value : expected) {
    bar->StepIt();
    EXPECT_EQ(bar->Position(), value);
  }
  // StepBy clamps where StepIt wraps: 15 + 100 stops at 25, and 25 - 100 stops at 0.
  bar->StepBy(100);
  EXPECT_EQ(bar->Position(), 25);
  bar->StepBy(-100);
  EXPECT_EQ(bar->Position(), 0);
  bar->SetPosition(30);
  EXPECT_EQ(bar->Position(), 25);
  // Lowering the maximum pulls a position above it down as well, here from 25 to 20.
  bar->SetMax(20);
  EXPECT_EQ(bar->Position(), 20);
}

TEST_F(ProgressBarTest, FillsItsShareOfTheBar) {
  auto* bar = Add<TProgressBar>({10, 10, 210, 30});
  // A smooth bar is filled without gaps, so the pixel sampled below cannot fall between two
  // blocks.
  bar->SetSmooth(true);
  bar->SetPosition(50);
  ShowForm();
  TRect filled = bar->FilledRect();
  // Position 50 is half of the default range. Two pixels of the width are left out of the share,
  // and one pixel of rounding is allowed.
  EXPECT_NEAR(filled.Width(), (bar->ClientWidth() - 2) / 2, 1);
  COLORREF highlight = static_cast<COLORREF>(ColorToRGB(clHighlight));
  int32_t y = bar->ClientHeight() / 2;
  EXPECT_EQ(TTestDriver::Pixel(bar->Handle(), {filled.Left + 2, y}), highlight);
  EXPECT_NE(TTestDriver::Pixel(bar->Handle(), {filled.Right + 5, y}), highlight);
}

// Each test starts with a status bar on a form that is already shown, so its bounds and panel
// rectangles can be read at once.
class StatusBarTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Bar = new TStatusBar(Form);
    Bar->SetParent(Form);
    ShowForm();
  }
  void TearDown() override {
    // The handler sits on the application object and may capture locals of a test that has
    // returned, so it is cleared before the base teardown runs.
    Application()->OnHint = nullptr;
    ControlTest::TearDown();
  }
  TStatusBar* Bar = nullptr;
};

TEST_F(StatusBarTest, StandsAtTheBottomWithPanelsSideBySide) {
  EXPECT_EQ(Bar->Top() + Bar->Height(), Form->ClientHeight());
  EXPECT_EQ(Bar->Width(), Form->ClientWidth());
  TStatusPanel* first = Bar->Panels()->Add();
  first->SetWidth(80);
  first->SetText(u"Ready");
  TStatusPanel* second = Bar->Panels()->Add();
  second->SetText(u"Weir 3");
  EXPECT_EQ(Bar->PanelRect(0).Width(), 80);
  // The first panel is 80 wide and a gap of 2 follows it, so the second starts at 82.
  EXPECT_EQ(Bar->PanelRect(1).Left, 82);
  EXPECT_GT(Bar->PanelRect(1).Right, 200) << "the last panel takes the rest";
}

// Dragging the grip sizes the window the bar stands in; a window without a
// sizing border keeps its size.
TEST_F(StatusBarTest, TheGripSizesTheWindow) {
  for (const bool sizable : {true, false}) {
    SCOPED_TRACE(sizable ? "sizable" : "fixed");
    Form->SetBorderStyle(sizable ? bsSizeable : bsSingle);
    // The bounds are set again on each pass, because the sizable pass leaves the window at 440 by
    // 330.
    Form->SetBounds(100, 100, 400, 300);
    Driver.RunUntilIdle();
    // The grip is taken in screen coordinates, which stay put while the window grows under the
    // mouse.
    const TPoint grip = Bar->ClientToScreen({Bar->ClientWidth() - 4, Bar->ClientHeight() - 4});
    Driver.MouseDown(grip);
    Driver.MouseMove({grip.x + 20, grip.y + 15});
    // Both moves are measured from the starting point, so the window grows by 40 by 30. Code that
    // added up the offsets would give 60 by 45.
    Driver.MouseMove({grip.x + 40, grip.y + 30});
    Driver.MouseUp({grip.x + 40, grip.y + 30});
    Driver.RunUntilIdle();
    EXPECT_EQ(Form->BoundsRect(), sizable ? Bounds(100, 100, 440, 330) : Bounds(100, 100, 400, 300));
    EXPECT_EQ(Bar->Top() + Bar->Height(), Form->ClientHeight()) << "the bar stays at the bottom";
  }
}

TEST_F(StatusBarTest, AutoHintShowsTheHintOfTheControlUnderTheMouse) {
  Bar->SetAutoHint(true);
  Bar->SetSimplePanel(true);
  auto* control = Add<TLoggingControl>({10, 10, 110, 40}, "control");
  // The part before the bar is the short hint and the part after it the long one. The status bar
  // shows the long one.
  control->SetHint(u"Short|The long hint");
  Driver.MouseMove(At(control));
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->SimpleText(), u"The long hint");
  // This point lies on the form to the right of the control, which ends at 110, so the hint is
  // cleared.
  Driver.MouseMove(Form->ClientToScreen({300, 100}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->SimpleText(), u"");
  Bar->SetSimplePanel(false);
  // Outside simple mode the hint goes to the first panel, so one has to exist.
  Bar->Panels()->Add();
  Driver.MouseMove(At(control));
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->Panels()->Items(0)->Text(), u"The long hint");
  Bar->SetAutoHint(false);
  Driver.MouseMove(Form->ClientToScreen({300, 100}));
  Driver.RunUntilIdle();
  // With auto hint off, leaving the control no longer clears the panel, and the last hint stays.
  EXPECT_EQ(Bar->Panels()->Items(0)->Text(), u"The long hint");
}

TEST_F(StatusBarTest, ApplicationOnHintTakesPrecedence) {
  Bar->SetAutoHint(true);
  int heard = 0;
  Application()->OnHint = [&](TObject*) { ++heard; };
  Application()->SetHint(u"something");
  EXPECT_EQ(heard, 1);
  // The handler takes the hint over: it is called once, and the bar's own text stays empty.
  EXPECT_EQ(Bar->SimpleText(), u"");
}

}  // namespace
