// Reading order and layout of controls: what each BiDiMode means on a
// Middle-East system and elsewhere, following the parent's mode, the text
// flags and the window styles that come of it.
#include <optional>

#include "platform/graphics/draw_text.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/window.h"

using ControlBiDi = ControlTest;

// The mode is only a wish: the three queries also depend on the system. The last two rows repeat
// modes that had an effect above and expect none of it.
TEST_F(ControlBiDi, ModesTakeEffectOnlyOnAMiddleEastSystem) {
  struct Case {
    TBiDiMode mode;
    bool middleEast, alignment, reading, scrollBar;
  };
  const Case cases[] = {
      {bdLeftToRight, true, false, false, false},      {bdRightToLeft, true, true, true, true},
      {bdRightToLeftNoAlign, true, false, true, true}, {bdRightToLeftReadingOnly, true, false, true, false},
      {bdRightToLeft, false, false, false, false},     {bdRightToLeftReadingOnly, false, false, false, false},
  };
  auto* control = Add<TLoggingControl>(Rect(0, 0, 20, 20), "c");
  for (const Case& c : cases) {
    // Holds the Middle-East setting for one row. It is destroyed at the end of the pass, so the
    // rows with middleEast false run on an ordinary system.
    std::optional<MiddleEastScope> hebrew;
    if (c.middleEast) hebrew.emplace();
    control->SetBiDiMode(c.mode);
    EXPECT_EQ(control->UseRightToLeftAlignment(), c.alignment) << c.mode << " " << c.middleEast;
    EXPECT_EQ(control->UseRightToLeftReading(), c.reading) << c.mode << " " << c.middleEast;
    EXPECT_EQ(control->UseRightToLeftScrollBar(), c.scrollBar) << c.mode << " " << c.middleEast;
  }
}

// No Middle-East scope is needed, because BiDiMode returns the stored mode whether or not the
// system lets it take effect.
TEST_F(ControlBiDi, AChildFollowsItsParentsModeUntilItGetsOneOfItsOwn) {
  auto* panel = Add<TLoggingControl>(Rect(0, 0, 100, 100), "panel");
  auto* child = new TLoggingControl(Form, "child");
  EXPECT_TRUE(child->ParentBiDiMode());
  // Set while the child has no parent yet, so the value checked next can only come from the
  // insertion.
  panel->SetBiDiMode(bdRightToLeft);
  child->SetParent(panel);
  EXPECT_EQ(child->BiDiMode(), bdRightToLeft);  // taken when inserted
  panel->SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_EQ(child->BiDiMode(), bdRightToLeftReadingOnly);  // and on every change
  EXPECT_TRUE(child->ParentBiDiMode());
  child->SetBiDiMode(bdLeftToRight);
  EXPECT_FALSE(child->ParentBiDiMode());
  // The child has its own mode by now and misses this change; following again later fetches the
  // panel's current value at once.
  panel->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(child->BiDiMode(), bdLeftToRight);
  child->SetParentBiDiMode(true);
  EXPECT_EQ(child->BiDiMode(), bdRightToLeft);
}

TEST_F(ControlBiDi, TextFlagsFlipTheAlignmentAndAddRightToLeftReading) {
  struct Case {
    TBiDiMode mode;
    uint32_t flags, expected;
  };
  // DT_LEFT is 0, so a flipped DT_RIGHT leaves nothing but DT_RTLREADING. Centred text has no side
  // to flip, and modes that do not align from the right change the reading order alone.
  const Case cases[] = {
      {bdLeftToRight, DT_LEFT, DT_LEFT},
      {bdRightToLeft, DT_LEFT, DT_RIGHT | DT_RTLREADING},
      {bdRightToLeft, DT_RIGHT, DT_RTLREADING},
      {bdRightToLeft, DT_CENTER, DT_CENTER | DT_RTLREADING},
      {bdRightToLeftNoAlign, DT_LEFT, DT_LEFT | DT_RTLREADING},
      {bdRightToLeftReadingOnly, DT_RIGHT, DT_RIGHT | DT_RTLREADING},
  };
  MiddleEastScope hebrew;
  auto* control = Add<TLoggingControl>(Rect(0, 0, 20, 20), "c");
  for (const Case& c : cases) {
    control->SetBiDiMode(c.mode);
    EXPECT_EQ(control->DrawTextBiDiModeFlags(c.flags), c.expected) << c.mode << " " << c.flags;
  }
}

TEST_F(ControlBiDi, TheWindowTakesTheRightToLeftStylesAndIsMadeAgainWhenTheModeChanges) {
  MiddleEastScope hebrew;
  auto* control = Add<TLoggingControl>(Rect(0, 0, 20, 20), "c");
  ShowForm();
  // The full right-to-left mode sets all three bits; the reading-only mode must take two of them
  // away again. The handle is asked for at each check because a change of mode makes a new window.
  const LONG_PTR mirrored = WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT;
  EXPECT_EQ(GetWindowLong(control->Handle(), GWL_EXSTYLE) & mirrored, 0);
  control->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(GetWindowLong(control->Handle(), GWL_EXSTYLE) & mirrored, mirrored);
  control->SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_EQ(GetWindowLong(control->Handle(), GWL_EXSTYLE) & mirrored, WS_EX_RTLREADING);
}
