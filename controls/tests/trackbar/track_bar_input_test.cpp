// The track bar driven by keys, the wheel and the mouse on the virtual clock.
#include <algorithm>
#include <cmath>

#include "controls/tests/trackbar/track_bar_fixture.h"
#include "controls/trackbar/track_hint_window.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

namespace {

using namespace trackbar;

// Adds nothing to the shared fixture. The separate name groups the input tests, and every test
// here starts from a bar of its own.
class TrackBarInput : public TrackBarFixture {};

// Home and End go to the ends of the bar as drawn: an upright bar has Min at the bottom, so End
// leads to 0 and Home to 10. Shift keeps End from acting, while Ctrl does not stop Page Down. An
// arrow pressed at its bound is silent, unlike a page key there.
TEST_F(TrackBarInput, KeysStepPageAndJump) {
  struct {
    TTrackBarOrientation Orientation;
    int32_t Start;
    UINT Key;
    TShiftState Shift;
    int32_t Result;
    // Expected number of entries in Changes. It tells a position that stayed put but was announced
    // from one that stayed put silently.
    size_t Announced;
  } cases[] = {
      {trHorizontal, 5, VK_END, {}, 10, 1},       {trVertical, 5, VK_END, {}, 0, 1},
      {trHorizontal, 5, VK_HOME, {}, 0, 1},       {trVertical, 5, VK_HOME, {}, 10, 1},
      {trHorizontal, 5, VK_END, {ssShift}, 5, 0}, {trHorizontal, 5, VK_RIGHT, {}, 6, 1},
      {trHorizontal, 5, VK_UP, {}, 6, 1},         {trHorizontal, 5, VK_LEFT, {}, 4, 1},
      {trVertical, 5, VK_DOWN, {}, 4, 1},         {trHorizontal, 10, VK_UP, {}, 10, 0},
      {trHorizontal, 0, VK_LEFT, {}, 0, 0},       {trHorizontal, 10, VK_PRIOR, {}, 10, 1},  // clamped, still announced
      {trHorizontal, 5, VK_PRIOR, {}, 8, 1},      {trHorizontal, 5, VK_NEXT, {}, 2, 1},
      {trHorizontal, 5, VK_NEXT, {ssCtrl}, 2, 1}, {trHorizontal, 5, VK_SPACE, {}, 5, 0},
  };
  // A page of three keeps the outcomes apart: from 5 a page gives 8 or 2, an arrow 6 or 4, and an
  // end key 10 or 0.
  Bar->SetPageSize(3);
  ShowAndFocus();
  for (const auto& c : cases) {
    Bar->SetOrientation(c.Orientation);
    // Keys go to the focused window, so focus is set again after the bar may have been turned.
    Bar->SetFocus();
    Bar->SetPosition(c.Start);
    // Emptied after the start position is set, so that the count covers the key press alone.
    Changes.clear();
    Press(c.Key, c.Shift);
    EXPECT_EQ(Bar->Position(), c.Result) << c.Key << " from " << c.Start;
    EXPECT_EQ(Changes.size(), c.Announced) << c.Key << " from " << c.Start;
  }
}

TEST_F(TrackBarInput, ArrowsStayWithTheBarAndTabMovesOn) {
  ShowAndFocus();
  // The exact comparison matters: with DLGC_WANTTAB or DLGC_WANTALLKEYS also in the answer, the
  // dialog code would no longer use Tab to move the focus.
  EXPECT_EQ(SendMessage(Bar->Handle(), WM_GETDLGCODE, 0, 0), LRESULT(DLGC_WANTARROWS));
}

TEST_F(TrackBarInput, TheWheelStepsByOne) {
  ShowAndFocus();
  Bar->SetPosition(9);
  Changes.clear();
  const TPoint at = Screen({20, 10});
  // From 9 the first notch reaches 10 and the next two are clamped there without an announcement;
  // the two notches back give 9 and 8. Five notches therefore leave three entries.
  for (int32_t notches : {1, 1, 1, -1, -1}) {
    Driver.Wheel(notches, at);
    Driver.RunUntilIdle();
  }
  EXPECT_EQ(Changes, (std::vector<int32_t>{10, 9, 8}));
  Driver.Wheel(-1, at);
  Driver.RunUntilIdle();
  EXPECT_EQ(Bar->Position(), 7);
}

// Click positions are built as track left (25) + pixels of travel + tick inset (5). The travel is
// 472 pixels for 50 values, so 236 pixels mean 25, 94 pixels mean 94 * 50 / 472 = 9.96, rounded to
// 10, and 472 pixels mean 50.
TEST_F(TrackBarInput, ClickToMoveJumpsAndSlideDrags) {
  MakeYearSlider();
  ShowAndFocus();
  const int32_t y = Centre(Bar->ThumbRect()).y;
  Bar->SetMoveOnClick(mcMove);
  MouseDown({25 + 236 + 5, y});
  // Under mcMove this move to the far end must be ignored; if the press had started a drag, 50
  // would follow 25 in Changes.
  MouseMove({25 + 472 + 5, y});
  MouseUp({25 + 472 + 5, y});
  EXPECT_EQ(Changes, (std::vector<int32_t>{25})) << "mcMove jumps but does not drag";
  Changes.clear();
  Bar->SetMoveOnClick(mcMoveSlide);
  MouseDown({25 + 94 + 5, y});
  // With mcMoveSlide the press first jumps to 10 and then holds the thumb, so the same gesture now
  // also announces 50.
  EXPECT_TRUE(Bar->Sliding());
  MouseMove({25 + 472 + 5, y});
  MouseUp({25 + 472 + 5, y});
  EXPECT_EQ(Changes, (std::vector<int32_t>{10, 50}));
  EXPECT_FALSE(Bar->Sliding());
  EXPECT_FALSE(Bar->ThumbDown());
}

TEST_F(TrackBarInput, DraggingTheThumbFollowsThePointer) {
  MakeYearSlider();
  ShowAndFocus();
  const TPoint start = Centre(Bar->ThumbRect());
  // Drawing is counted from before the press, because the pressed look needs a repaint of its own
  // even though the position has not changed yet.
  const int32_t drawsBefore = Bar->ThumbDraws;
  MouseDown(start);
  EXPECT_TRUE(Bar->Sliding());
  EXPECT_TRUE(Bar->ThumbDown());
  EXPECT_GT(Bar->ThumbDraws, drawsBefore);
  // 47 pixels give 47 * 50 / 472 = 4.98 and 48 give 5.08. Both round to 5, so the second move
  // announces nothing.
  MouseMove({start.x + 47, start.y});
  MouseMove({start.x + 48, start.y});
  // A point left of the bar and far below it still drives the drag: the value is clamped to 0, and
  // the distance across the track does not end the slide.
  MouseMove({-40, start.y + 200});
  MouseUp({-40, start.y + 200});
  EXPECT_EQ(Changes, (std::vector<int32_t>{5, 0}));
  EXPECT_FALSE(Bar->ThumbDown());
  // The button comes up outside the bar, so the thumb must drop its hot look together with its
  // pressed one.
  EXPECT_FALSE(Bar->ThumbHot());
}

// A held press on the groove steps at once, again after 400 ms and then every 100 ms. The
// direction is chosen anew at each tick, which is why a page of five goes 20, 25, 20 around a
// point at 23.
TEST_F(TrackBarInput, APressBesideTheThumbPagesTowardsItOnTheClock) {
  MakeYearSlider();
  Bar->SetPageSize(5);
  ShowAndFocus();
  // Value 23 lies at x = 25 + 217 + 5; the thumb starts at 0.
  const TPoint target{25 + 217 + 5, Centre(Bar->ThumbRect()).y};
  MouseDown(target);
  EXPECT_EQ(Changes, (std::vector<int32_t>{5})) << "the first step comes at once";
  // Stopping one millisecond short and then adding it pins the first delay to exactly 400 ms.
  Driver.AdvanceClock(399);
  EXPECT_EQ(Changes.size(), 1u);
  Driver.AdvanceClock(1);
  EXPECT_EQ(Changes, (std::vector<int32_t>{5, 10})) << "the second after 400 ms";
  Driver.AdvanceClock(100);
  Driver.AdvanceClock(100);
  EXPECT_EQ(Changes, (std::vector<int32_t>{5, 10, 15, 20}));
  Driver.AdvanceClock(100);
  EXPECT_EQ(Bar->Position(), 25) << "a page of five passes the point";
  Driver.AdvanceClock(100);
  EXPECT_EQ(Bar->Position(), 20) << "and steps back";
  // The page size is changed while the button is still held, so the running repeat must pick up
  // the new value at its next tick.
  Bar->SetPageSize(1);
  // Ten ticks fall due, but three suffice to go from 20 through 21 and 22 to 23; the remaining
  // ones must leave the position alone.
  Driver.AdvanceClock(1000);
  EXPECT_EQ(Bar->Position(), 23) << "single steps stop within one value of the point";
  // The count is taken before the release, so it shows both that letting go of the groove adds no
  // step and that the timer is off afterwards.
  const size_t steps = Changes.size();
  MouseUp(target);
  Driver.AdvanceClock(1000);
  EXPECT_EQ(Changes.size(), steps);
  EXPECT_FALSE(Bar->RepeatTimer()->Enabled());
}

TEST_F(TrackBarInput, PageStepsStopNearThePressInBothOrientations) {
  struct {
    TTrackBarOrientation Orientation;
    // The upright press at y = 403 is 507 - 5 - 403 = 99 pixels above the start of the travel; 99
    // * 50 / 472 = 10.49, which rounds to value 10.
    TPoint Press;
    int32_t Final;
  } cases[] = {
      {trHorizontal, {247, 12}, 23},  // value 23 lies at x = 247
      {trHorizontal, {27, 12}, 0},    // back from 23 to the start
      // Upright the thumb's bottom edge is compared: a press at value 10 stops
      // with the thumb just above the point.
      {trVertical, {12, 403}, 11},
  };
  MakeYearSlider();
  // Turned upright, the bar's track reaches down to y = 507, so the form must be tall enough to
  // show the point that is pressed.
  Form->SetBounds(100, 100, 700, 700);
  ShowAndFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Orientation);
    Bar->SetOrientation(c.Orientation);
    Bar->SetFocus();
    // The row pressed at x = 27 is meant to page back from the 23 that the row before it left, so
    // its position is not reset. The order of these rows therefore matters.
    if (c.Press.x != 27) Bar->SetPosition(0);
    MouseDown(c.Press);
    EXPECT_TRUE(Bar->SliderButtonDown());
    // Long enough for 47 ticks after the immediate step (one at 400 ms, 46 more at 100 ms
    // intervals), so a repeat that failed to stop near the point would run past it.
    Driver.AdvanceClock(5000);
    MouseUp(c.Press);
    EXPECT_EQ(Bar->Position(), c.Final);
  }
  EXPECT_EQ(Bar->Position(), 11);
}

// A button steps when it is released over itself, and the timer adds steps while it is held. A
// release elsewhere cancels the final step but keeps those the timer has already made.
TEST_F(TrackBarInput, ButtonsStepAtReleaseAndRepeatWhileHeld) {
  MakeYearSlider();
  ShowAndFocus();
  const TPoint max = Centre(Bar->GetMaxButtonRect()), min = Centre(Bar->GetMinButtonRect());
  struct {
    const char* Name;
    TPoint Press, Release;
    // Milliseconds between press and release. With 0 the clock stands still, so a step can come
    // from the release alone.
    uint64_t Held;
    std::vector<int32_t> Steps;
  } cases[] = {
      {"short click", max, max, 0, {1}},
      {"released outside", max, {250, 40}, 0, {}},
      {"held", max, max, 650, {1, 2, 3, 4}},  // at 400, 500, 600 ms and at release
      {"held, released outside", max, {250, 40}, 650, {1, 2, 3}},
      {"min at Min", min, min, 0, {}},
  };
  for (const auto& c : cases) {
    // Rows are independent: each starts at Min with an empty list. For the min button this leaves
    // nowhere to go, so its click must announce nothing.
    Bar->SetPosition(0);
    Changes.clear();
    MouseDown(c.Press);
    EXPECT_TRUE(c.Press == min ? Bar->MinButtonDown() : Bar->MaxButtonDown()) << c.Name;
    Driver.AdvanceClock(c.Held);
    Driver.MouseUp(Screen(c.Release));
    Driver.RunUntilIdle();
    EXPECT_EQ(Changes, c.Steps) << c.Name;
    EXPECT_FALSE(Bar->MaxButtonDown()) << c.Name;
    EXPECT_FALSE(Bar->MinButtonDown()) << c.Name;
  }
}

// Windows can deliver the second press of a double click as a double-click message in place of a
// button-down. It has to count as a full press, or a quick user would lose every other step.
TEST_F(TrackBarInput, AFastDoubleClickOnAButtonStepsTwice) {
  MakeYearSlider();
  ShowAndFocus();
  Driver.DoubleClick(Screen(Centre(Bar->GetMaxButtonRect())));
  Driver.RunUntilIdle();
  EXPECT_EQ(Changes, (std::vector<int32_t>{1, 2}));
}

TEST_F(TrackBarInput, LeavingTheButtonClearsItsHotAndPressedStates) {
  MakeYearSlider();
  ShowAndFocus();
  const TPoint max = Centre(Bar->GetMaxButtonRect());
  MouseMove(max);
  EXPECT_TRUE(Bar->MaxButtonHot());
  MouseDown(max);
  EXPECT_TRUE(Bar->MaxButtonDown());
  // The pointer leaves the button with the mouse button still held, which must clear both states
  // and stop the repeat.
  MouseMove({250, 40});
  EXPECT_FALSE(Bar->MaxButtonHot());
  EXPECT_FALSE(Bar->MaxButtonDown());
  // Well past the 400 ms delay, so a repeat timer left running would have stepped several times.
  Driver.AdvanceClock(1000);
  MouseUp({250, 40});
  EXPECT_TRUE(Changes.empty()) << "no timer steps once the press left the button";
  MouseMove(max);
  EXPECT_TRUE(Bar->MaxButtonHot());
  // The earlier move went to another part of the bar; this one leaves the bar altogether, which
  // needs its own detection since the bar gets no ordinary moves out there.
  MouseMove({600, 40});  // outside the bar
  EXPECT_FALSE(Bar->MaxButtonHot());
}

TEST_F(TrackBarInput, LeavingTheWindowWithAHintShownClearsTheHotButton) {
  MakeYearSlider();
  Form->SetShowHint(true);
  Bar->SetHint(u"Choose the year shown");
  ShowAndFocus();
  const TPoint max = Centre(Bar->GetMaxButtonRect());
  MouseMove(max);
  // Gives the hint time to appear while the pointer rests on the button.
  Driver.AdvanceClock(1000);
  Driver.RunUntilIdle();
  // A precondition for the last check: were the button already cold here, finding it cold after
  // the pointer leaves would prove nothing.
  ASSERT_TRUE(Bar->MaxButtonHot());
  // Given directly in screen coordinates, far from the form, so that no move inside the bar
  // announces the departure.
  Driver.MouseMove({1900, 1000});
  Driver.RunUntilIdle();
  EXPECT_FALSE(Bar->MaxButtonHot());
}

TEST_F(TrackBarInput, HoveringTheThumbMakesItHot) {
  MakeYearSlider();
  ShowAndFocus();
  const TPoint thumb = Centre(Bar->ThumbRect());
  // Parks the pointer on the bar but off the thumb before the draw count is read, so the count
  // starts from a thumb that is not hot.
  MouseMove({250, 40});
  const int32_t draws = Bar->ThumbDraws;
  MouseMove(thumb);
  MouseMove({thumb.x + 1, thumb.y});
  EXPECT_TRUE(Bar->ThumbHot());
  EXPECT_EQ(Bar->ThumbDraws, draws + 1) << "redrawn only when the state changes";
  MouseMove({250, 40});
  EXPECT_FALSE(Bar->ThumbHot());
  EXPECT_EQ(Bar->ThumbDraws, draws + 2);
}

// The hint follows values, not mouse moves. Offsets 47, 48 and 49 round to 5, 56 gives 5.93 and so
// 6, and 50 and 48 are 5 again: six moves, but three hints. With the track hint off the handler is
// not called at all.
TEST_F(TrackBarInput, TheDragHintShowsEachNewValueOnce) {
  MakeYearSlider();
  std::vector<int32_t> hinted;
  Bar->OnGetTrackHint = [&](TObject*, int32_t position, String& text) {
    hinted.push_back(position);
    // The text arrives already holding the number, so a handler can add to it; the caption checked
    // below is \"Year 5\".
    text = u"Year " + text;
  };
  struct {
    bool TrackHint;
    std::vector<int32_t> Hinted;
  } cases[] = {{true, {5, 6, 5}}, {false, {}}};
  for (const auto& c : cases) {
    hinted.clear();
    Bar->SetTrackHint(c.TrackHint);
    ShowAndFocus();
    // The first pass leaves the bar at 5, and the offsets are measured from a thumb at 0.
    Bar->SetPosition(0);
    const TPoint start = Centre(Bar->ThumbRect());
    MouseDown(start);
    for (int32_t dx : {47, 48, 49, 56, 50, 48}) MouseMove({start.x + dx, start.y});
    EXPECT_EQ(hinted, c.Hinted);
    TTrackHintWindow* hint = Bar->TrackHintWindow();
    EXPECT_EQ(Bar->TrackHintShowing(), c.TrackHint);
    if (c.TrackHint) {
      EXPECT_EQ(hint->Caption(), u"Year 5");
      EXPECT_TRUE(IsWindowVisible(hint->Handle()));
      // The last move was to offset 48, yet the hint stands by offset 50: that is where the value
      // last changed, and the hint moves only when it shows a new value.
      const TPoint cursor = Screen({start.x + 50, start.y});
      EXPECT_EQ(hint->Left(), cursor.x + 10);
      EXPECT_EQ(hint->Top(), cursor.y);
      EXPECT_EQ(hint->Width(), hint->TextWidth() + 16);
      EXPECT_EQ(hint->Height(), hint->TextHeight() + 4);
    }
    MouseUp({start.x + 48, start.y});
    EXPECT_FALSE(Bar->TrackHintShowing());
    // The release destroys the window handle but not the object, which is still read here. The
    // object must also exist in the pass where no hint was shown.
    EXPECT_FALSE(hint->HandleAllocated());
  }
}

// What the previous drag hinted must not suppress the first hint of the next. Dragging twice to
// the same value reveals a leftover, and -1 reveals a marker for \"nothing hinted yet\" that is
// mistaken for a value.
TEST_F(TrackBarInput, EachDragHintsItsFirstValueAgain) {
  // A range below zero, so that -1 is an ordinary value to drag to.
  MakeYearSlider();
  Bar->SetMin(-10);
  Bar->SetMax(40);
  Bar->SetTrackHint(true);
  std::vector<int32_t> hinted;
  Bar->OnGetTrackHint = [&](TObject*, int32_t position, String&) { hinted.push_back(position); };
  ShowAndFocus();
  const auto dragTo = [&](int32_t value) {
    // Puts the thumb back at the start of its travel so that the next drag has to change the
    // value. Setting the position from code adds no hint.
    Bar->SetPosition(-10);
    const TPoint start = Centre(Bar->ThumbRect());
    // The inverse of the pixel mapping for a range of 50 starting at -10: value -1 is 472 * 9 / 50
    // = 84.96, so 85 pixels and x = 115.
    const int32_t x = 25 + 5 + static_cast<int32_t>(std::lround(472.0 * (value + 10) / 50));
    MouseDown(start);
    MouseMove({x, start.y});
    EXPECT_EQ(Bar->Position(), value);
    MouseUp({x, start.y});
  };
  dragTo(-1);
  dragTo(-1);
  dragTo(5);
  dragTo(5);
  EXPECT_EQ(hinted, (std::vector<int32_t>{-1, -1, 5, 5}));
}

TEST_F(TrackBarInput, APressThatLosesTheMouseEndsWithoutAStep) {
  // Another window taking the mouse (a message box, say) ends a drag, a held
  // groove and a held button: later moves and the timer change nothing.
  MakeYearSlider();
  Bar->SetTrackHint(true);
  ShowAndFocus();
  const TPoint thumb = Centre(Bar->ThumbRect());
  MouseDown(thumb);
  MouseMove({thumb.x + 47, thumb.y});
  ASSERT_TRUE(Bar->TrackHintShowing());
  // Windows tells the bar that it has lost the capture during this call, so the state can be
  // checked straight away without running the message loop.
  SetCapture(Form->Handle());
  EXPECT_FALSE(Bar->Sliding());
  EXPECT_FALSE(Bar->ThumbDown());
  EXPECT_FALSE(Bar->TrackHintShowing());
  // The form gives the mouse back. Otherwise the following move would go to the form, and an
  // unmoved thumb would prove nothing.
  ReleaseCapture();
  MouseMove({thumb.x + 200, thumb.y});
  EXPECT_EQ(Bar->Position(), 5);

  const TPoint max = Centre(Bar->GetMaxButtonRect());
  // The simulated button is still down from the interrupted drag. It is let go before a new press,
  // and this release over the max button must not step.
  MouseUp(max);
  MouseDown(max);
  ASSERT_TRUE(Bar->MaxButtonDown());
  // Here the capture is dropped without a new owner, which must end the press just the same.
  ReleaseCapture();
  EXPECT_FALSE(Bar->MaxButtonDown());
  Driver.AdvanceClock(1000);
  MouseUp(max);
  EXPECT_EQ(Bar->Position(), 5);
  MouseDown(max);
  MouseUp(max);
  EXPECT_EQ(Changes, (std::vector<int32_t>{5, 6})) << "a new press and release steps as usual";
}

TEST_F(TrackBarInput, TheHintWindowStaysOnItsMonitor) {
  // Created without the bar, to test the window's own placement. The ten pixels beside the cursor
  // seen during a drag are not added here.
  TTrackHintWindow hint(nullptr);
  struct {
    TPoint At;
    bool ClampedX, ClampedY;
  } cases[] = {
      {{100, 100}, false, false}, {{1915, 100}, true, false}, {{100, 1079}, false, true}, {{1919, 1079}, true, true}};
  for (const auto& c : cases) {
    // The rectangle passed is empty: its corner gives the place, while the size comes from the
    // text plus 16 pixels across and 4 down.
    hint.ActivateHint({c.At.x, c.At.y, c.At.x, c.At.y}, u"42");
    const int32_t w = hint.TextWidth() + 16, h = hint.TextHeight() + 4;
    // On a 1920 x 1080 monitor a hint that would cross an edge is pulled back until it ends two
    // pixels short of it. The two axes are handled separately.
    EXPECT_EQ(hint.Left(), c.ClampedX ? 1920 - 2 - w : c.At.x);
    EXPECT_EQ(hint.Top(), c.ClampedY ? 1080 - 2 - h : c.At.y);
    EXPECT_EQ(hint.Width(), w);
    EXPECT_EQ(hint.Height(), h);
  }
  EXPECT_FALSE(GetWindowLong(hint.Handle(), GWL_STYLE) & WS_BORDER);
  EXPECT_TRUE(GetWindowLong(hint.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(GetClassLong(hint.Handle(), GCL_STYLE) & CS_DROPSHADOW);
  // The hint must not become the active window, since that would take the activation from the form
  // in the middle of a drag.
  EXPECT_EQ(GetActiveWindow() == hint.Handle(), false);
}

TEST_F(TrackBarInput, TheHintPaintsABevelAroundCentredText) {
  TTrackHintWindow hint(nullptr);
  hint.ActivateHint({100, 100, 100, 100}, u"42");
  Driver.RunUntilIdle();
  const int32_t w = hint.Width(), h = hint.Height();
  const COLORREF light = GetSysColor(COLOR_3DLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW),
                 face = COLORREF(ColorToRGB(clInfoBk));
  // The bevel is one pixel thick. Light runs along the top and left and stops one pixel early;
  // dark owns the whole bottom and right edges, including the corners where the two meet.
  struct {
    TPoint At;
    COLORREF Colour;
  } cases[] = {{{0, 0}, light},        {{w - 2, 0}, light},    {{0, h - 2}, light},
               {{0, h - 1}, dark},     {{w - 2, h - 1}, dark}, {{w - 1, 0}, dark},
               {{w - 1, h - 1}, dark}, {{1, 1}, face},         {{w - 2, h - 2}, face}};
  for (const auto& c : cases) EXPECT_EQ(TTestDriver::Pixel(hint.Handle(), c.At), c.Colour) << c.At.x << "," << c.At.y;
  // The start values lie outside the range on opposite sides, so the first pixel of text replaces
  // both.
  int32_t ink = 0, firstInk = w, lastInk = -1;
  for (int32_t x = 1; x < w - 1; ++x)
    for (int32_t y = 1; y < h - 1; ++y)
      if (TTestDriver::Pixel(hint.Handle(), {x, y}) != face) {
        ++ink;
        firstInk = std::min(firstInk, x);
        lastInk = std::max(lastInk, x);
      }
  EXPECT_GT(ink, 0);
  // Compares the empty columns left and right of the text. Two pixels of slack allow for an odd
  // remainder and the blank margins of the glyphs.
  EXPECT_NEAR(firstInk - 0, w - 1 - lastInk, 2) << "centred";
}

TEST_F(TrackBarInput, DisablingRepaints) {
  ShowAndFocus();
  // Confirms that showing the form left no paint pending, so the update region found afterwards
  // comes from disabling the bar.
  EXPECT_FALSE(GetUpdateRect(Bar->Handle(), nullptr, FALSE));
  Bar->SetEnabled(false);
  EXPECT_TRUE(GetUpdateRect(Bar->Handle(), nullptr, FALSE));
}

// The exception is raised in the timer's step and must not come out of AdvanceClock. The timer has
// to be off afterwards, or the failing handler would be called again every 100 ms.
TEST_F(TrackBarInput, AStepThatRaisesStopsTheRepeatTimer) {
  MakeYearSlider();
  ShowAndFocus();
  Bar->OnChange = [](TObject*) { throw Exception(u"handler failed"); };
  const TPoint max = Centre(Bar->GetMaxButtonRect());
  MouseDown(max);
  Driver.AdvanceClock(400);
  ASSERT_NE(Bar->RepeatTimer(), nullptr);
  EXPECT_FALSE(Bar->RepeatTimer()->Enabled());
  // The handler is removed before the release so that nothing can throw during the rest of the
  // test.
  Bar->OnChange = nullptr;
  MouseUp({250, 40});
}

TEST_F(TrackBarInput, EveryInputNamesTheBarAsSender) {
  MakeYearSlider();
  Bar->SetTrackHint(true);
  Bar->SetPageSize(5);
  // Both handlers fill the same list, so the total below counts changes and hints together.
  std::vector<TObject*> senders;
  Bar->OnChange = [&](TObject* sender) { senders.push_back(sender); };
  Bar->OnGetTrackHint = [&](TObject* sender, int32_t, String&) { senders.push_back(sender); };
  ShowAndFocus();
  Press(VK_RIGHT);
  Press(VK_PRIOR);
  Driver.Wheel(1, Screen({20, 10}));
  Driver.RunUntilIdle();
  const TPoint thumb = Centre(Bar->ThumbRect());
  MouseDown(thumb);
  // One move of 100 pixels crosses several values at once, yet it yields one hint and one change.
  MouseMove({thumb.x + 100, thumb.y});
  MouseUp({thumb.x + 100, thumb.y});
  const TPoint max = Centre(Bar->GetMaxButtonRect());
  MouseDown(max);
  Driver.AdvanceClock(400);
  MouseUp(max);
  // The bar stands at 20 by now and x = 60 is near value 3, so the immediate page to 15 and the
  // one at 400 ms to 10 both go down without reaching the point.
  MouseDown({60, thumb.y});
  Driver.AdvanceClock(400);
  MouseUp({60, thumb.y});
  Bar->SetMoveOnClick(mcMove);
  MouseDown({400, thumb.y});
  MouseUp({400, thumb.y});
  // key, page key, wheel, drag hint and drag, timer and release steps, two
  // groove pages, the jump
  ASSERT_EQ(senders.size(), 10u);
  for (TObject* sender : senders) EXPECT_EQ(sender, Bar);
}

TEST_F(TrackBarInput, APixelHalfwayBetweenTwoValuesGoesToTheEvenOne) {
  // 236 values on 472 pixels of travel: every odd pixel lies halfway.
  MakeYearSlider();
  Form->SetBounds(100, 100, 700, 700);
  Bar->SetMax(236);
  Bar->SetMoveOnClick(mcMove);
  ShowAndFocus();
  struct {
    int32_t Pixels;  // from the start of the travel
    // The exact value is Pixels / 2: 1 gives 0.5 and so 0, 3 gives 1.5 and so 2, 5 gives 2.5 and
    // so 2. Plain rounding up would give 1 and 3 for the first and third.
    int32_t Value;
  } cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {101, 50}, {471, 236}};
  for (TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
    Bar->SetOrientation(orientation);
    Bar->SetFocus();
    const TRect track = Bar->GetTrackRect();
    const TPoint across = Centre(Bar->ThumbRect());
    for (const auto& c : cases) {
      // 200 is none of the expected values and its thumb covers none of the pressed points, so
      // each press has to be a real jump.
      Bar->SetPosition(200);
      // The travel starts at the thumb's pointer at Min: upright above the
      // track's bottom, lying down right of its left end.
      const TPoint at = orientation == trVertical ? TPoint{across.x, track.Bottom - Bar->GetTickInset() - c.Pixels}
                                                  : TPoint{track.Left + Bar->GetTickInset() + c.Pixels, across.y};
      MouseDown(at);
      MouseUp(at);
      EXPECT_EQ(Bar->Position(), c.Value) << orientation << " at " << c.Pixels;
    }
  }
}

TEST_F(TrackBarInput, APixelWhoseValueIsExactlyHalfwayGoesToTheEvenOneWhateverTheRange) {
  // 100 pixels of travel. Each of these pixels stands exactly halfway between two
  // values; the even one is taken, in both orientations.
  struct {
    // The halves are 59 * 50 / 100 = 29.5, 42 * 75 / 100 = 31.5, 30 * 95 / 100 = 28.5 and, with
    // Min added, 2 + 29.5 = 31.5.
    int32_t Min, Max, Pixels, Value;
  } cases[] = {{0, 50, 59, 30}, {0, 75, 42, 32}, {0, 95, 30, 28}, {2, 52, 59, 32}};
  Form->SetBounds(100, 100, 300, 300);
  Bar->SetBounds(10, 10, 116, 26);
  Bar->SetMoveOnClick(mcMove);
  ShowAndFocus();
  for (TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
    Bar->SetOrientation(orientation);
    Bar->SetFocus();
    const TRect track = Bar->GetTrackRect();
    for (const auto& c : cases) {
      Bar->SetMin(c.Min);
      Bar->SetMax(c.Max);
      Bar->SetPosition(c.Min);
      const TPoint across = Centre(Bar->ThumbRect());
      const TPoint at = orientation == trVertical ? TPoint{across.x, track.Bottom - Bar->GetTickInset() - c.Pixels}
                                                  : TPoint{track.Left + Bar->GetTickInset() + c.Pixels, across.y};
      // A track of 110 less the thumb's 10 leaves the 100 pixels of travel on which the expected
      // values rest.
      ASSERT_EQ(orientation == trVertical ? track.Bottom - track.Top : track.Right - track.Left, 110);
      // The mapping is asked directly before the click, so a failure shows whether the mapping or
      // the handling of the press is at fault.
      EXPECT_EQ(Bar->ValueFromPixel(at), c.Value) << orientation << " " << c.Max << " at " << c.Pixels;
      MouseDown(at);
      MouseUp(at);
      EXPECT_EQ(Bar->Position(), c.Value) << orientation << " " << c.Max << " at " << c.Pixels;
    }
  }
}

TEST_F(TrackBarInput, APageStepMeasuresFromWhereTheThumbIsDrawn) {
  // 233 pixels of travel over 14 values: value 7 lies at exactly 116.5 pixels, so the
  // thumb is drawn at 116. A press 16 pixels before it (past the tick inset) is within
  // one value (16.6 pixels) and steps nothing, in both orientations.
  Form->SetBounds(100, 100, 400, 400);
  Bar->SetMax(14);
  ShowAndFocus();
  for (TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
    SCOPED_TRACE(orientation);
    Bar->SetOrientation(orientation);
    // Turning the bar exchanges its sides, so the bounds are set afterwards to make it 249 long
    // either way.
    Bar->SetBounds(10, 10, orientation == trVertical ? 26 : 249, orientation == trVertical ? 249 : 26);
    Bar->SetFocus();
    Bar->SetPosition(7);
    const TRect track = Bar->GetTrackRect();
    const TRect thumb = Bar->ThumbRect();
    const int32_t inset = Bar->GetTickInset();
    ASSERT_EQ(Bar->Thumb()->Width(), 10);
    ASSERT_EQ(orientation == trVertical ? track.Bottom - track.Top : track.Right - track.Left, 243);
    ASSERT_EQ(orientation == trVertical ? track.Bottom - thumb.Bottom : thumb.Left - track.Left, 116);
    // With an inset of 5 the press falls 11 pixels outside the thumb, so it lands on the groove
    // and does not grab the thumb.
    const TPoint press = orientation == trVertical ? TPoint{Centre(thumb).x, thumb.Bottom + 16 - inset}
                                                   : TPoint{thumb.Left - 16 + inset, Centre(thumb).y};
    Changes.clear();
    MouseDown(press);
    // Shows that the press was taken as a groove press; without this the empty list could simply
    // mean that it was missed.
    ASSERT_TRUE(Bar->SliderButtonDown());
    MouseUp(press);
    EXPECT_EQ(Changes, std::vector<int32_t>());
    // One pixel further away is a full value off: the step comes.
    const TPoint further = orientation == trVertical ? TPoint{press.x, press.y + 1} : TPoint{press.x - 1, press.y};
    MouseDown(further);
    MouseUp(further);
    EXPECT_EQ(Changes, std::vector<int32_t>{6});
  }
}

TEST_F(TrackBarInput, APressOnATickPicksItsValueAndAGrabbedThumbStaysUnderThePointerUprightToo) {
  MakeYearSlider();
  Form->SetBounds(100, 100, 700, 700);
  Bar->SetMoveOnClick(mcMove);
  ShowAndFocus();
  for (TTrackBarOrientation orientation : {trHorizontal, trVertical}) {
    Bar->SetOrientation(orientation);
    Bar->SetFocus();
    TRect row;
    Bar->GetBottomRightTickRect(row);
    const int32_t travel = orientation == trVertical ? row.Bottom - row.Top : row.Right - row.Left;
    for (int32_t value : {0, 1, 10, 23, 49, 50}) {
      // Starts from the opposite end, so the thumb does not lie under the tick and each click has
      // to change the value.
      Bar->SetPosition(value < 25 ? 50 : 0);
      const TPoint across = Centre(Bar->ThumbRect());
      // The tick's pixel is cut off, not rounded: value 49 lies at 462.56 and is pressed at 462,
      // which maps back to 48.94 and so still to 49.
      const int32_t pos = value * travel / 50;
      const TPoint tick =
          orientation == trVertical ? TPoint{across.x, row.Bottom - pos} : TPoint{row.Left + pos, across.y};
      MouseDown(tick);
      MouseUp(tick);
      EXPECT_EQ(Bar->Position(), value) << orientation;
    }
    // Grabbed at its point and nudged by a pixel either way, the thumb stays.
    Bar->SetPosition(25);
    Changes.clear();
    const TPoint grip = {Bar->ThumbRect().Left + Bar->GetTickInset(), Bar->ThumbRect().Bottom - Bar->GetTickInset()};
    const TPoint start = orientation == trVertical ? TPoint{Centre(Bar->ThumbRect()).x, grip.y}
                                                   : TPoint{grip.x, Centre(Bar->ThumbRect()).y};
    MouseDown(start);
    ASSERT_TRUE(Bar->Sliding()) << orientation;
    // One pixel is about a tenth of a value, so neither nudge reaches the next one. A grab that
    // shifted the thumb by its inset would show up here.
    MouseMove({start.x + 1, start.y + 1});
    MouseMove({start.x - 1, start.y - 1});
    MouseUp({start.x - 1, start.y - 1});
    EXPECT_EQ(Changes, std::vector<int32_t>()) << orientation;
  }
}

TEST_F(TrackBarInput, AThumbAsLongAsItsTrackIsNotMovedByThePointer) {
  // With no travel left the pixel maps to no value: the position stays.
  MakeYearSlider();
  ShowAndFocus();
  const TRect track = Bar->GetTrackRect();
  Bar->Thumb()->SetWidth(track.Right - track.Left);
  // Widening the thumb must not move the track, or some travel would remain and the test would
  // miss its case.
  ASSERT_EQ(Bar->GetTrackRect(), track);
  Bar->SetPosition(7);
  Changes.clear();
  const TPoint thumb = Centre(Bar->ThumbRect());
  MouseDown(thumb);
  ASSERT_TRUE(Bar->Sliding());
  MouseMove({thumb.x + 100, thumb.y});
  MouseUp({thumb.x + 100, thumb.y});
  Bar->SetMoveOnClick(mcMoveSlide);
  // The thumb covers the full length of the track, so a press that misses it has to land beneath
  // it. With mcMoveSlide such a press would normally jump and then drag.
  const TPoint below{thumb.x, Bar->ThumbRect().Bottom + 1};
  MouseDown(below);
  MouseMove({thumb.x - 100, below.y});
  MouseUp({thumb.x - 100, below.y});
  EXPECT_EQ(Bar->Position(), 7);
  EXPECT_TRUE(Changes.empty());
}

}  // namespace
