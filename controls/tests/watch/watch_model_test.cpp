/*
 * Checks how the clock turns points, clicks, keys and setter calls into a displayed time, and how
 * often it announces a change. The usual path is SetClock, which writes a start time and then
 * zeroes Changes, followed by one action and a look at Shown and Changes. Animation is on unless a
 * test turns it off, so a moved hand reaches its value only as the virtual clock is advanced,
 * through RunAnimation or Driver.AdvanceClock. The rest covers what cuts a moving hand short: a
 * new time, the animation switch and the automatic mode.
 */
#include "controls/tests/watch/watch_fixture.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

TEST_F(WatchFixture, GeometryOfTheDefaultClock) {
  EXPECT_EQ(Watch->GetWatchRect(), (TRect{10, 10, 170, 170}));
  EXPECT_EQ(Watch->GetCenter(), (TPoint{90, 90}));
  EXPECT_DOUBLE_EQ(Watch->GetRadius(), 80);
  const TRect ampm = Watch->GetAMPMRect();
  EXPECT_GT(ampm.Top, 90);
  EXPECT_LT(ampm.Bottom, 170);
  // The box is centred across the clock. An odd width cannot be split evenly and leaves it half a
  // pixel to the left: a width of 31 would give 74 to 105, with the sum 179.
  EXPECT_EQ(ampm.Left + ampm.Right, 180 - (ampm.Width() % 2));
  Watch->Appearance()->SetSize(100);
  // A set size keeps the dial centred: (180 - 100) / 2 = 40 on each side.
  EXPECT_EQ(Watch->GetWatchRect(), (TRect{40, 40, 140, 140}));
  Watch->SetShowAMPM(false);
  EXPECT_EQ(Watch->GetAMPMRect(), (TRect{-1, -1, -1, -1}));
}

TEST_F(WatchFixture, MinuteAndHourFromPoint) {
  // The angle is rounded to the nearest minute, not cut off: (21, 130) lies at about 239.9
  // degrees, or 39.98 minutes, and gives 40. Just left of twelve, (89, 20) comes to about 59.9,
  // which must wrap to 0 and not give 60.
  struct Case {
    TPoint point;
    int minute;
  } cases[] = {{{90, 20}, 0}, {{160, 90}, 15}, {{90, 160}, 30}, {{20, 90}, 45},
               {{130, 21}, 5}, {{21, 130}, 40}, {{89, 20}, 0}, {{91, 20}, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Watch->MinuteFromPoint(c.point.x, c.point.y), c.minute) << c.point.x << "," << c.point.y;
  SetClock(9, 0);
  EXPECT_EQ(Watch->HourFromPoint(90, 20), 0);
  EXPECT_EQ(Watch->HourFromPoint(160, 90), 3);
  // A point on the dial names two hours, and the half of the day now shown decides between them:
  // the top is 0 in the morning and 12 in the afternoon.
  SetClock(15, 0);
  EXPECT_EQ(Watch->HourFromPoint(90, 20), 12);
  EXPECT_EQ(Watch->HourFromPoint(20, 90), 21);
}

TEST_F(WatchFixture, ClicksWithoutAnimation) {
  struct Case {
    uint16_t hour, minute;
    TPoint point;
    const char* expected;
  } cases[] = {
      {14, 20, {90, 40}, "12:20"},  // above the centre inside the dial: the hour, in the afternoon
      {9, 20, {90, 40}, "00:20"},   // and in the morning
      {9, 20, {90, 175}, "09:30"},  // below the dial, in the margin: the minute
      {9, 20, {175, 90}, "09:15"},
  };
  Watch->SetAnimation(false);
  for (const Case& c : cases) {
    SetClock(c.hour, c.minute);
    ClickAt(c.point);
    EXPECT_EQ(Shown(), c.expected) << c.hour << ":" << c.minute;
    EXPECT_EQ(Changes, 1) << c.hour << ":" << c.minute;  // each click announces its value
  }
}

TEST_F(WatchFixture, ClickOnTheAMPMBoxSwitchesTheHalfOfTheDay) {
  for (bool animation : {false, true}) {
    Watch->SetAnimation(animation);
    SetClock(9, 15);
    ASSERT_TRUE(Watch->IsAM());
    const TRect box = Watch->GetAMPMRect();
    ClickAt({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
    EXPECT_EQ(Shown(), "21:15");
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Watch->IsAM());
    // The switch of the half does not go through the hands' animation timer, even with animation
    // on, so the new time can be read right after the click.
    EXPECT_FALSE(Watch->AnimationTimer()->Enabled());
  }
}

TEST_F(WatchFixture, HourAnimationStepsHourByHourAndAnnouncesOnce) {
  SetClock(2, 0);
  Watch->SetHour(9);
  EXPECT_EQ(Shown(), "02:00");  // nothing moves before the first tick
  EXPECT_EQ(RunAnimation(true), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Changes, 1);
  SetClock(20, 0);
  Watch->SetHour(1);
  // The hand goes back through the day and not the shorter way over midnight. The steps fit a
  // tenth of the way left, rounded halves to even and at least 1: 19, 17 and 15 hours left give 2,
  // then 13 gives 1.
  EXPECT_EQ(RunAnimation(true), (std::vector<int>{18, 16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(Changes, 1);
}

TEST_F(WatchFixture, AnimationSwitchedOffOnTheWayEndsAtTheTarget) {
  for (bool hour : {true, false}) {
    SetClock(2, 0);
    if (hour)
      Watch->SetHour(9);
    else
      Watch->SetMinute(45);
    // Ticks until the first visible step, so that the switch-off below meets a hand between start
    // and target. The bound keeps a hand that never moves from looping forever.
    for (int tick = 0; tick < 100 && Shown() == "02:00"; ++tick) Driver.AdvanceClock(1);
    ASSERT_NE(Shown(), "02:00") << "the hand set off";
    ASSERT_NE(Shown(), hour ? "09:00" : "02:45") << "and is on its way";
    ASSERT_TRUE(Watch->AnimationTimer()->Enabled());
    Watch->SetAnimation(false);
    Driver.AdvanceClock(100);
    EXPECT_FALSE(Watch->AnimationTimer()->Enabled()) << hour;
    EXPECT_EQ(Shown(), hour ? "09:00" : "02:45");
    EXPECT_EQ(Changes, 1) << hour;
    // The minute pass needs the animation again; without it SetMinute would land on 02:45 at once
    // and the checks for a hand on its way would fail.
    Watch->SetAnimation(true);
  }
}

TEST_F(WatchFixture, MinuteAnimationDecelerates) {
  SetClock(10, 0);
  Watch->SetMinute(45);
  const std::vector<int> steps = RunAnimation(false);
  std::vector<int> moves;
  int previous = 0;
  for (int value : steps) {
    moves.push_back(value - previous);
    previous = value;
  }
  // Guards the slice of five moves below and leaves at least one later move for the check of the
  // last.
  ASSERT_GE(moves.size(), 6u);
  // With 45, 41, 37, 33 and 30 minutes left, a tenth rounded halves to even gives 4, 4, 4, 3 and
  // 3.
  EXPECT_EQ(std::vector<int>(moves.begin(), moves.begin() + 5), (std::vector<int>{4, 4, 4, 3, 3}));
  EXPECT_EQ(moves.back(), 1);
  EXPECT_EQ(steps.back(), 45);
  EXPECT_EQ(Shown(), "10:45");
  EXPECT_EQ(Changes, 1);
}

// Setting minute 0 late in the hour means the coming full hour, so 10:50 goes to 11:00, while
// 10:20 falls back to 10:00.
TEST_F(WatchFixture, FullHourFromTheSecondHalfAdvancesTheHour) {
  struct Case {
    bool animation;
    uint16_t minute;
    const char* expected;
  } cases[] = {{false, 50, "11:00"}, {false, 20, "10:00"}, {true, 50, "11:00"}, {true, 20, "10:00"}};
  for (const Case& c : cases) {
    Watch->SetAnimation(c.animation);
    SetClock(10, c.minute);
    Watch->SetMinute(0);
    // Returns at once in the cases without animation, as the timer is not running.
    RunAnimation(false);
    EXPECT_EQ(Shown(), c.expected) << c.animation << " " << c.minute;
  }
  // At the end of the day the hour wraps.
  Watch->SetAnimation(false);
  SetClock(23, 45);
  Watch->HandleKey(VK_END);
  EXPECT_EQ(Shown(), "00:00");
}

TEST_F(WatchFixture, Keys) {
  struct Case {
    uint16_t hour, minute;
    WORD key;
    const char* expected;
  } cases[] = {
      {0, 0, VK_LEFT, "23:59"},   {10, 30, VK_LEFT, "10:29"},  {10, 59, VK_RIGHT, "11:00"},
      {10, 30, VK_RIGHT, "10:31"}, {23, 10, VK_PRIOR, "00:10"}, {0, 10, VK_NEXT, "23:10"},
      {10, 10, VK_PRIOR, "11:10"}, {10, 10, VK_NEXT, "09:10"},  {15, 10, VK_HOME, "12:10"},
      {15, 10, VK_END, "15:00"},   {15, 10, 'A', "03:10"},      {15, 10, 'a', "03:10"},
      {3, 10, 'A', "03:10"},       {3, 10, 'P', "15:10"},       {15, 10, 'P', "15:10"},
      {10, 10, VK_UP, "10:10"},    {10, 10, VK_DOWN, "10:10"},
  };
  for (const Case& c : cases) {
    SetClock(c.hour, c.minute);
    Watch->HandleKey(c.key);
    // The flag only picks the hand whose steps are recorded, and the steps are dropped here; the
    // loop ends when the timer stops, whichever hand moves.
    RunAnimation(c.key != VK_LEFT && c.key != VK_RIGHT && c.key != VK_END);
    EXPECT_EQ(Shown(), c.expected) << c.hour << ":" << c.minute << " key " << c.key;
  }
  // Every key that moves a hand announces the new time once, with or without
  // the animation; a key that changes nothing stays quiet.
  for (bool animation : {false, true}) {
    Watch->SetAnimation(animation);
    for (const Case& c : cases) {
      // Leaves out the first row, Left at midnight, which changes the time without an event and is
      // checked on its own below.
      if (c.hour == 0 && c.minute == 0) continue;
      SetClock(c.hour, c.minute);
      const std::string before = Shown();
      Watch->HandleKey(c.key);
      RunAnimation(c.key != VK_LEFT && c.key != VK_RIGHT && c.key != VK_END);
      EXPECT_EQ(Changes, Shown() == before ? 0 : 1)
          << animation << " " << c.hour << ":" << c.minute << " key " << c.key;
    }
  }
  // Left at midnight writes the time directly: no event.
  Watch->SetAnimation(true);
  SetClock(0, 0);
  Watch->HandleKey(VK_LEFT);
  EXPECT_EQ(Changes, 0);
}

TEST_F(WatchFixture, InvalidMinuteRaises) {
  SetClock(10, 10);
  try {
    Watch->SetMinute(60);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Invalid time");
  }
  // The refused value must leave the time as it was and not start a hand moving towards it.
  EXPECT_EQ(Shown(), "10:10");
}

TEST_F(WatchFixture, AnimationFactorIsAtLeastOne) {
  for (int32_t factor : {0, -5}) {
    Watch->SetAnimationFactor(factor);
    EXPECT_EQ(Watch->AnimationFactor(), 1);
  }
  SetClock(2, 0);
  Watch->SetHour(9);
  // With a factor of 1 the step is the whole remaining distance, here 7 hours.
  EXPECT_EQ(RunAnimation(true), (std::vector<int>{9}));  // the whole way in one step
}

TEST_F(WatchFixture, AutomaticModeRunsAndIgnoresInput) {
  SetClock(10, 10);
  Watch->Settings()->SetTimeOffset(90);
  Watch->Settings()->SetAuto(true);
  EXPECT_TRUE(Watch->WatchTimer()->Enabled());
  uint16_t h, m, s, ms, nh, nm, ns, nms;
  // Times count in days, so the offset of 90 minutes is 90 / 1440 = 0.0625.
  DecodeTime(Now() + 90 / 1440.0, nh, nm, ns, nms);
  DecodeTime(Watch->GetDisplayTime(), h, m, s, ms);
  EXPECT_EQ(h, nh);
  EXPECT_EQ(m, nm);
  const std::string before = Shown();
  ClickAt({90, 175});
  ClickAt({90, 40});
  Watch->HandleKey(VK_PRIOR);
  EXPECT_EQ(Shown(), before);
  EXPECT_FALSE(Watch->AnimationTimer()->Enabled());
  Watch->Settings()->SetAuto(false);
  EXPECT_FALSE(Watch->WatchTimer()->Enabled());
}

TEST_F(WatchFixture, ATimeWrittenDuringAnAnimationWins) {
  SetClock(2, 0);
  Watch->SetMinute(45);
  ASSERT_TRUE(Watch->AnimationTimer()->Enabled());
  Watch->SetTime(EncodeTime(5, 30, 0, 0));
  // Long enough for a timer left running to move the hand off 05:30. The count of 0 shows that
  // neither the written time nor the dropped movement is announced.
  Driver.AdvanceClock(500);
  EXPECT_EQ(Shown(), "05:30");
  EXPECT_FALSE(Watch->AnimationTimer()->Enabled());
  EXPECT_EQ(Changes, 0);
}

TEST_F(WatchFixture, SwitchingToAutomaticModeStopsAHandOnItsWay) {
  SetClock(2, 0);
  Watch->SetHour(9);
  ASSERT_TRUE(Watch->AnimationTimer()->Enabled());
  Watch->Settings()->SetAuto(true);
  EXPECT_FALSE(Watch->AnimationTimer()->Enabled());
  // Lets time pass to show that the running clock does not start the hand's timer again.
  Driver.AdvanceClock(200);
  EXPECT_FALSE(Watch->AnimationTimer()->Enabled());
  EXPECT_EQ(Changes, 0);
}

TEST_F(WatchFixture, ASetterOnTheRunningClockSetsTheValueAtOnceAndLeavesNoTimerRunning) {
  SetClock(2, 0);
  Watch->Settings()->SetAuto(true);
  // Without animation switched on the timer checks below would pass for no reason.
  ASSERT_TRUE(Watch->Animation());
  for (const bool hour : {true, false}) {
    SCOPED_TRACE(hour ? "hour" : "minute");
    // Differs from the value shown, so the setter has something to change, and the remainder keeps
    // it in range: hour 22 gives 27 % 24 = 3.
    const int value = hour ? (Hour() + 5) % 24 : (Minute() + 20) % 60;
    Changes = 0;
    if (hour)
      Watch->SetHour(static_cast<uint8_t>(value));
    else
      Watch->SetMinute(static_cast<uint8_t>(value));
    EXPECT_FALSE(Watch->AnimationTimer()->Enabled()) << "the running clock's hands cannot travel to a set value";
    Driver.AdvanceClock(1000);
    EXPECT_FALSE(Watch->AnimationTimer()->Enabled());
    EXPECT_EQ(Changes, 1) << "announced once";
    uint16_t h, m, s, ms;
    // Reads Time and not GetDisplayTime, because the display follows the running clock while the
    // set value is held in Time.
    DecodeTime(Watch->Time(), h, m, s, ms);
    EXPECT_EQ(hour ? h : m, value) << "kept in Time for the manual mode";
  }
  EXPECT_TRUE(Watch->WatchTimer()->Enabled());
}

TEST_F(WatchFixture, DialogCodeFollowsTabStop) {
  Watch->SetTabStop(true);
  // As a tab stop the clock claims the arrows and the other keys, which a dialog would otherwise
  // use for its own navigation.
  EXPECT_EQ(Watch->Perform(WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS | DLGC_WANTALLKEYS));
  Watch->SetTabStop(false);
  EXPECT_EQ(Watch->Perform(WM_GETDLGCODE), 0);
}

}  // namespace

#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/input.h"

namespace {

TEST_F(WatchFixture, HandCursorOverTheAMPMBox) {
  const TRect box = Watch->GetAMPMRect();
  Driver.MouseMove(Watch->ClientToScreen({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(GetCursor(), Screen()->Cursors(crHandPoint));
  // This point lies on the dial above the box, so the hand cursor must be given back once the
  // mouse leaves the box.
  Driver.MouseMove(Watch->ClientToScreen({90, 40}));
  Driver.RunUntilIdle();
  EXPECT_EQ(GetCursor(), Screen()->Cursors(crDefault));
}

}  // namespace
