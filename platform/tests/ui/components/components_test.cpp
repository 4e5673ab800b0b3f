/*
 * Checks timers, popup menus, hints, the screen object and cursors against a simulated clock,
 * mouse and keyboard. Time passes when a test calls AdvanceClock, and posted input is worked off
 * by RunUntilIdle, so the results do not depend on real time. Popup menus block their caller, so
 * the input for them is queued with WhenIdle before the menu opens. Screen tests describe the
 * monitors in the platform profile, which the screen object reads at each query.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/hint_window.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/windowing/menus.h"

TEST(TimerTest, FiresAsTheClockAdvances) {
  TTestDriver driver;
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetInterval(100);
  // Ticks fall due at 100, 200 and 300 ms; the 50 ms left over do not count.
  driver.AdvanceClock(350);
  EXPECT_EQ(ticks, 3);
  timer.SetEnabled(false);
  driver.AdvanceClock(500);
  EXPECT_EQ(ticks, 3);
}

// On one time line: the first tick is due at 100 and comes by 110. At 160 the interval becomes
// 200, so the next is due at 360: still one tick at 310, two at 370. Had the old period gone on, a
// tick would have come at 200.
TEST(TimerTest, EnablingARunningTimerDoesNotRestartItButANewIntervalDoes) {
  TTestDriver driver;
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  timer.SetInterval(100);
  driver.AdvanceClock(50);
  timer.SetEnabled(true);
  driver.AdvanceClock(60);
  EXPECT_EQ(ticks, 1) << "still due at 100";
  driver.AdvanceClock(50);
  timer.SetInterval(200);
  driver.AdvanceClock(150);
  EXPECT_EQ(ticks, 1);
  driver.AdvanceClock(60);
  EXPECT_EQ(ticks, 2) << "200 ms after the change";
}

TEST(TimerTest, AnExceptionInOnTimerShowsTheErrorBox) {
  TTestDriver driver;
  TTimer timer(nullptr);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    // Only the first tick throws. The second, at 20 ms, shows that the exception neither stops the
    // timer nor leaves AdvanceClock.
    if (++ticks == 1) throw Exception(u"timer failed");
  };
  timer.SetInterval(10);
  driver.AdvanceClock(25);
  EXPECT_EQ(ticks, 2);
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), 1u);
  // The error box adds the full stop that the exception's message lacks.
  EXPECT_EQ(TTestDriver::MessageBoxes()[0].Text, u"timer failed.");
}

TEST_F(ControlTest, PopupMenuOnRightClickRunsTheChosenItem) {
  auto* target = Add<TLoggingControl>(Bounds(10, 10, 80, 40), "t");
  auto* menu = new TPopupMenu(Form);
  String clicked;
  const char16_t* captions[] = {u"&Copy", u"-", u"&Paste", u"Disabled"};
  for (const char16_t* caption : captions) {
    auto* item = new TMenuItem(menu);
    item->SetCaption(caption);
    // The item is captured by value because the loop variable is gone when the click arrives;
    // clicked is the test's own string.
    item->OnClick = [&clicked, item](TObject*) { clicked = item->Caption(); };
    menu->Items()->Add(item);
  }
  menu->Items()->Items(3)->SetEnabled(false);
  target->SetPopupMenu(menu);
  ShowForm();

  HWND shown = nullptr;
  // Queued before the click because the menu runs until it is dismissed: the keys must be sent
  // while it is open, and its window can only be seen then.
  Driver.WhenIdle([&] {
    shown = PopupMenuWindow();
    Driver.PressKey(VK_DOWN);
    // The first Down selects Copy; the second passes over the separator and lands on Paste.
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_RETURN);
  });
  Driver.Click(At(target), MouseButton::Right);
  Driver.RunUntilIdle();
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(PopupMenuWindow(), nullptr);
  EXPECT_EQ(clicked, u"&Paste") << "the separator is skipped";
  EXPECT_EQ(menu->PopupComponent(), target);

  clicked.clear();
  // The menu closes on the letter of "&Copy" alone, without Return.
  Driver.WhenIdle([&] { Driver.PressKey('C'); });
  menu->Popup(300, 300);
  EXPECT_TRUE(clicked.empty()) << "the click arrives after Popup returns";
  Driver.RunUntilIdle();
  EXPECT_EQ(clicked, u"&Copy");

  clicked.clear();
  // The menu opens at (300, 300), so (5, 5) lies outside it.
  Driver.WhenIdle([&] { Driver.Click({5, 5}); });
  menu->Popup(300, 300);
  Driver.RunUntilIdle();
  EXPECT_TRUE(clicked.empty()) << "a press outside dismisses the menu";
}

TEST_F(ControlTest, TrackPopupMenuReturnsTheCommandOfTheItemClicked) {
  ShowForm();
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 11, u"One");
  AppendMenu(menu, MF_STRING | MF_CHECKED, 12, u"Two");
  AppendMenu(menu, MF_STRING | MF_GRAYED, 13, u"Three");
  EXPECT_EQ(GetMenuState(menu, 12, MF_BYCOMMAND), UINT(MF_CHECKED));
  // CheckMenuItem returns the state before the change, hence MF_CHECKED from a call that unchecks.
  EXPECT_EQ(CheckMenuItem(menu, 12, MF_UNCHECKED), DWORD(MF_CHECKED));
  EXPECT_EQ(GetMenuState(menu, 99, MF_BYCOMMAND), kMenuStateError);
  // Queues a click on a row of the menu that the next TrackPopupMenu opens. Rows are taken to be
  // 19 pixels apart: index 1 is clicked 30 below the window's top, index 2 at 49. The index is
  // captured by value because the click happens after this lambda has returned.
  auto clickItem = [&](int index) {
    Driver.WhenIdle([&, index] {
      TRect r;
      GetWindowRect(PopupMenuWindow(), &r);
      Driver.Click({r.Left + 20, r.Top + 3 + index * 19 + 8});
    });
  };
  clickItem(1);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 200, 200, 0, Form->Handle(), nullptr), 12);
  clickItem(2);
  // The click on the greyed row leaves the menu open, so a second queued step is needed to end
  // TrackPopupMenu; without it the call would not return.
  Driver.WhenIdle([&] { Driver.PressKey(VK_ESCAPE); });
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 200, 200, 0, Form->Handle(), nullptr), 0)
      << "a greyed item cannot be chosen; Escape dismisses";
  DestroyMenu(menu);
}

TEST_F(ControlTest, HintShowsAfterThePauseAndHidesAfterItsTime) {
  auto* target = Add<TLoggingControl>(Bounds(10, 10, 80, 40), "t");
  // The part before the bar goes into the hint window, the part after it to Application()->Hint()
  // for a status line.
  target->SetHint(u"Short|The long hint");
  target->SetShowHint(true);
  String statusText;
  Application()->OnHint = [&](TObject*) { statusText = Application()->Hint(); };
  ShowForm();
  Driver.MouseMove(At(target));
  Driver.RunUntilIdle();
  // The long text is there as soon as the mouse arrives; only the window waits for the pause.
  EXPECT_EQ(statusText, u"The long hint");
  Driver.AdvanceClock(400);
  EXPECT_EQ(Application()->HintWindow(), nullptr);
  // 400 ms are not enough, 500 ms in all are.
  Driver.AdvanceClock(100);
  ASSERT_NE(Application()->HintWindow(), nullptr);
  EXPECT_EQ(Application()->HintWindow()->Caption(), u"Short");
  TRect r;
  GetWindowRect(Application()->HintWindow()->Handle(), &r);
  EXPECT_EQ(r.Left, At(target).x);
  EXPECT_GT(r.Width(), 10);
  // The hint window must not become the active one, or showing a hint would take the keyboard away
  // from the form.
  EXPECT_NE(GetActiveWindow(), Application()->HintWindow()->Handle());
  Driver.AdvanceClock(2500);
  EXPECT_EQ(Application()->HintWindow(), nullptr);

  Application()->CancelHint();
  Driver.MouseMove(At(target, {6, 6}));
  Driver.RunUntilIdle();
  Driver.AdvanceClock(500);
  ASSERT_NE(Application()->HintWindow(), nullptr) << "after CancelHint the next hover shows the hint again";
  Driver.PressKey('X');
  Driver.RunUntilIdle();
  EXPECT_EQ(Application()->HintWindow(), nullptr) << "a key press cancels the hint";
}

TEST_F(ControlTest, HintShowCanChangeTheText) {
  class THinted : public TCustomControl {
   public:
    explicit THinted(TComponent* owner) : TCustomControl(owner) {}
    void Dispatch(TMessage& m) override {
      // The text is replaced through the record that LParam points to, while the message is still
      // being handled; the hint window then shows what HintStr holds.
      if (m.Msg == CM_HINTSHOW) reinterpret_cast<THintInfo*>(m.LParam)->HintStr = u"changed";
      TCustomControl::Dispatch(m);
    }
  };
  auto* target = Add<THinted>(Bounds(10, 10, 80, 40));
  target->SetHint(u"original");
  target->SetShowHint(true);
  ShowForm();
  Driver.MouseMove(At(target));
  Driver.AdvanceClock(500);
  ASSERT_NE(Application()->HintWindow(), nullptr);
  EXPECT_EQ(Application()->HintWindow()->Caption(), u"changed");
}

// Form, outer control and disabled control have different hints, so the text that appears tells
// which of them answered. A disabled window gets no mouse messages of its own; its hint has to be
// found from the mouse position.
TEST_F(ControlTest, ADisabledControlStillShowsItsHint) {
  Form->SetHint(u"The form");
  auto* outer = Add<TLoggingControl>(Bounds(10, 10, 200, 100), "outer");
  outer->SetHint(u"Outer");
  auto* disabled = new TLoggingControl(Form, "disabled");
  disabled->SetBounds(20, 20, 80, 40);
  disabled->SetParent(outer);
  disabled->SetHint(u"Short|Cannot be used yet");
  disabled->SetShowHint(true);
  disabled->SetEnabled(false);
  String statusText;
  Application()->OnHint = [&](TObject*) { statusText = Application()->Hint(); };
  ShowForm();
  Driver.MouseMove(At(disabled));
  Driver.RunUntilIdle();
  EXPECT_EQ(statusText, u"Cannot be used yet") << "the status line shows the disabled control's long hint";
  Driver.AdvanceClock(500);
  ASSERT_NE(Application()->HintWindow(), nullptr);
  EXPECT_EQ(Application()->HintWindow()->Caption(), u"Short");
  // (150, 80) inside the outer control is clear of the disabled one, which spans 20 to 100 across
  // and 20 to 60 down.
  Driver.MouseMove(At(outer, {150, 80}));
  Driver.RunUntilIdle();
  EXPECT_EQ(statusText, u"Outer");
  // The handler refers to the local statusText and must not be called once the test has returned.
  Application()->OnHint = nullptr;
}

TEST(ScreenTest, ScreenAndWorkAreaComeFromTheProfile) {
  TTestDriver driver;
  PlatformProfile().Screen = {1280, 1024};
  PlatformProfile().WorkArea = {0, 0, 1280, 990};
  EXPECT_EQ(Screen()->Width(), 1280);
  EXPECT_EQ(Screen()->Height(), 1024);
  EXPECT_EQ(Screen()->WorkAreaRect(), (TRect{0, 0, 1280, 990}));
  // A point outside the screen still gets the nearest monitor by default; only mdNull reports that
  // there is none.
  EXPECT_EQ(Screen()->MonitorFromPoint({5000, 5000})->WorkareaRect(), (TRect{0, 0, 1280, 990}));
  EXPECT_EQ(Screen()->MonitorFromPoint({5000, 5000}, mdNull), nullptr);
  EXPECT_EQ(Screen()->Cursors(crHandPoint), HCURSOR(IDC_HAND));
  Screen()->SetCursors(2020, 777);
  EXPECT_EQ(Screen()->Cursors(2020), HCURSOR(777));
  Screen()->SetCursors(2020, 0);
  EXPECT_EQ(Screen()->Cursors(2020), HCURSOR(IDC_ARROW)) << "a cursor set to 0 is removed";
}

TEST(ScreenTest, MonitorsOfTheProfileAreFoundByPoint) {
  TTestDriver driver;
  // The primary monitor first; a second one to its left, taller.
  PlatformProfile().Screen = {1280, 1024};
  PlatformProfile().WorkArea = {0, 0, 1280, 990};
  // The right and bottom edges do not belong to a monitor. The second one ends before x = 0, so
  // (0, -399) lies on neither: it is right of the second and above the first. In the same way
  // (1279, 1023) is on the first monitor and (1280, 1023) is not.
  PlatformProfile().Monitors = {{{0, 0, 1280, 1024}, {0, 0, 1280, 990}},
                                {{-1080, -400, 0, 1520}, {-1080, -400, 0, 1480}}};
  EXPECT_EQ(Screen()->MonitorCount(), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  EXPECT_TRUE(Screen()->PrimaryMonitor()->Primary());
  EXPECT_FALSE(Screen()->Monitors(1)->Primary());
  EXPECT_EQ(Screen()->Monitors(2), nullptr);
  // The nearest monitor goes by distance to its rectangle: (-5, -1000) is 600 above the second but
  // 1000 above the first, while (900, -100) is 100 above the first and some 900 to the right of
  // the second.
  struct Case {
    TPoint Point;
    TMonitorDefaultTo DefaultTo;
    int32_t Expected;  // -1: none
  } cases[] = {
      {{10, 10}, mdNearest, 0},     {{-10, 10}, mdNearest, 1},   {{-1080, -400}, mdNull, 1},
      {{0, -399}, mdNull, -1},      {{-5, -1000}, mdNearest, 1}, {{900, -100}, mdNearest, 0},
      {{3000, 1500}, mdNearest, 0}, {{-3000, 0}, mdPrimary, 0},  {{-3000, 0}, mdNearest, 1},
      {{1279, 1023}, mdNull, 0},    {{1280, 1023}, mdNull, -1},
  };
  for (const Case& c : cases) {
    TMonitor* monitor = Screen()->MonitorFromPoint(c.Point, c.DefaultTo);
    EXPECT_EQ(monitor ? monitor->MonitorNum() : -1, c.Expected) << c.Point.x << "," << c.Point.y;
  }
  // This point is in the strip between 1480 and 1520 that the work area leaves out; the monitor is
  // found by its full bounds all the same.
  EXPECT_EQ(Screen()->MonitorFromPoint({-100, 1500})->WorkareaRect(), (TRect{-1080, -400, 0, 1480}));
  // With an empty list the profile's Screen and WorkArea stand for a single monitor.
  PlatformProfile().Monitors.clear();
  EXPECT_EQ(Screen()->MonitorCount(), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
}

TEST_F(ControlTest, CursorsComeFromTheControlUnderTheMouseOrTheScreen) {
  auto* target = Add<TLoggingControl>(Bounds(10, 10, 80, 40), "t");
  target->SetCursor(crHandPoint);
  ShowForm();
  Driver.MouseMove(At(target));
  Driver.RunUntilIdle();
  EXPECT_EQ(GetCursor(), HCURSOR(IDC_HAND));
  // A screen cursor takes effect at once, without a mouse move, and overrides the control's own
  // until crDefault gives it back.
  Screen()->SetCursor(crHourGlass);
  EXPECT_EQ(GetCursor(), HCURSOR(IDC_WAIT));
  Driver.MouseMove(At(target, {7, 7}));
  Driver.RunUntilIdle();
  EXPECT_EQ(GetCursor(), HCURSOR(IDC_WAIT));
  Screen()->SetCursor(crDefault);
  EXPECT_EQ(GetCursor(), HCURSOR(IDC_HAND));
}
