/*
 * Feeds synthetic keys, clicks, moves and wheel turns through the driver and checks which window
 * gets which messages, in what order and with what parameters. Input waits in a queue until
 * RunUntilIdle handles it, and what the windows receive lands in the shared Recorded log.
 * Creating, showing and focusing windows is logged too, so tests that count or index messages
 * clear the log after their setup or filter it. SetFocus, SetCapture and ReleaseCapture tell the
 * windows at once, and those tests read the log without running the queue.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/recording_window.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/windowing/keypad_decimal.h"
#include "platform/ui/windowing/message_queue.h"

using Input = WindowTest;

namespace {
// Scans the log once from front to back, so the result keeps the order of arrival across all
// windows. Each entry of the list is compared in turn, so an identifier listed twice would give
// its messages twice.
std::vector<RecordedMessage> Only(std::initializer_list<UINT> wanted) {
  std::vector<RecordedMessage> out;
  for (const RecordedMessage& m : Recorded())
    for (UINT w : wanted)
      if (m.Message == w) out.push_back(m);
  return out;
}
}  // namespace

TEST_F(Input, KeyPressGoesToTheFocusWithCharactersAndKeyData) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND edit = Child(top, Bounds(0, 0, 50, 20));
  SetFocus(edit);
  Driver.RunUntilIdle();
  Recorded().clear();
  // Samples Shift while the character is being handled, because it is up again once the queue has
  // run. GetKeyState sets the top bit for a held key, which makes the 16-bit value negative.
  int16_t shiftInHandler = 0;
  TestHandler() = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
    if (m == WM_CHAR && w == u'A') shiftInHandler = GetKeyState(VK_SHIFT);
    // Returning false leaves the message to its usual handling; the handler only observes.
    return false;
  };
  Driver.PressKey('A', {ssShift});
  Driver.RunUntilIdle();
  auto keys = Only({WM_KEYDOWN, WM_CHAR, WM_KEYUP});
  // Shift brackets the letter and types no character itself: two presses, one character and two
  // releases make five.
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0].Message, WM_KEYDOWN); EXPECT_EQ(keys[0].WParam, VK_SHIFT);
  EXPECT_EQ(keys[1].Message, WM_KEYDOWN); EXPECT_EQ(keys[1].WParam, 'A');
  EXPECT_EQ(keys[2].Message, WM_CHAR);    EXPECT_EQ(keys[2].WParam, u'A');
  EXPECT_EQ(keys[3].Message, WM_KEYUP);   EXPECT_EQ(keys[3].WParam, 'A');
  EXPECT_EQ(keys[4].Message, WM_KEYUP);   EXPECT_EQ(keys[4].WParam, VK_SHIFT);
  for (const auto& k : keys) EXPECT_EQ(k.Window, edit);
  EXPECT_EQ((keys[1].LParam >> 16) & 0xFF, 0x1E);  // scan code of A
  // Bits 30 and 31 are both set on a release. The 64-bit literal is needed because 3 << 30 does
  // not fit a 32-bit int.
  EXPECT_EQ(keys[3].LParam & (3LL << 30), 3LL << 30);  // previous state and transition on release
  EXPECT_LT(shiftInHandler, 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

// Alt went down in a window that Alt+F4 then closed; its release went to
// another window. Once the program hears of it, keys type again.
TEST_F(Input, AKeyReleasedElsewhereIsUpAndKeysTypeAgain) {
  HWND closing = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND staying = TopLevel(Bounds(200, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  SetFocus(closing);
  // Alt is pressed without a release, so it is still down when F4 closes the window that saw it go
  // down.
  Driver.KeyDown(VK_MENU);
  Driver.KeyDown(VK_F4);
  Driver.RunUntilIdle();
  ASSERT_FALSE(IsWindow(closing));
  ASSERT_EQ(GetFocus(), staying);
  Driver.KeyUp(VK_F4);
  // Stands for a release that none of the program's windows received, so the key state has to be
  // put right by this notice alone.
  Driver.KeyReleasedElsewhere(VK_MENU);
  Driver.RunUntilIdle();
  EXPECT_GE(GetKeyState(VK_MENU), 0);
  // GetKeyState follows the messages the thread has read, while GetAsyncKeyState gives the state
  // of the moment, so both have to show Alt as up.
  EXPECT_GE(GetAsyncKeyState(VK_MENU), 0);
  Recorded().clear();
  Driver.PressKey('A');
  Driver.RunUntilIdle();
  // The WM_SYS variants are in the filter to catch a stuck Alt: with Alt still counted as down,
  // the letter would arrive as WM_SYSKEYDOWN and WM_SYSCHAR.
  auto keys = Only({WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR});
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].Message, WM_KEYDOWN);
  EXPECT_EQ(keys[1].Message, WM_CHAR);
  EXPECT_EQ(keys[1].WParam, u'a');
  EXPECT_EQ(keys[1].Window, staying);
}

// A release told while the press is still queued comes after it.
TEST_F(Input, AReleaseElsewhereFollowsThePressQueuedBeforeIt) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  SetFocus(top);
  Driver.KeyDown(VK_SHIFT);
  // The queue is not run between the two calls, so the press is still waiting. If the release took
  // effect at once, the press would be handled last and leave Shift down.
  Driver.KeyReleasedElsewhere(VK_SHIFT);
  Driver.RunUntilIdle();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Input, KeypadDecimalIsTellableFromTheFullStopByKeyData) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  SetFocus(top);
  Driver.PressKey(VK_DECIMAL);
  Driver.PressKey(VK_OEM_PERIOD);
  Driver.RunUntilIdle();
  auto chars = Only({WM_CHAR});
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].WParam, u'.');
  // Bits 16 to 23 carry the scan code, so bit 22 is its 0x40 bit. The keypad decimal key has scan
  // code 0x53, which contains it; the full stop has 0x34, which does not. Both keys type the same
  // character, so this bit is what tells them apart.
  EXPECT_NE(chars[0].LParam & (1 << 22), 0);
  EXPECT_EQ(chars[1].WParam, u'.');
  EXPECT_EQ(chars[1].LParam & (1 << 22), 0);
}

// On a layout whose keypad decimal key types a comma (German) it is still the
// keypad's decimal key.
TEST_F(Input, AKeypadDecimalKeyTypingACommaKeepsItsKeyData) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  SetFocus(top);
  SetKeypadDecimalCharacter(u',');
  // The keypad character outlives the test, so it is put back on every way out, including the
  // early return of a failing ASSERT.
  TScopeExit layout([] { SetKeypadDecimalCharacter(u'.'); });
  Driver.PressKey(VK_DECIMAL);
  Driver.PressKey(VK_OEM_COMMA);
  Driver.RunUntilIdle();
  auto chars = Only({WM_CHAR});
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].WParam, u',');
  EXPECT_NE(chars[0].LParam & (1 << 22), 0);
  EXPECT_EQ(chars[1].WParam, u',');
  // The main comma key has scan code 0x33, without the 0x40 bit, so it stays distinct although it
  // types the same character.
  EXPECT_EQ(chars[1].LParam & (1 << 22), 0);
}

TEST_F(Input, ControlLettersAndAltKeys) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  SetFocus(top);
  Driver.PressKey('C', {ssCtrl});
  Driver.PressKey('X', {ssAlt});
  Driver.RunUntilIdle();
  auto chars = Only({WM_CHAR, WM_SYSCHAR, WM_SYSKEYDOWN});
  // Only a lower bound, since the Alt key's own press may be logged as WM_SYSKEYDOWN beside that
  // of X. The checks below therefore look at the first and last entries.
  ASSERT_GE(chars.size(), 3u);
  EXPECT_EQ(chars[0].Message, WM_CHAR);
  // Ctrl with a letter types the letter's code less 0x40: 'C' is 0x43, which gives 3.
  EXPECT_EQ(chars[0].WParam, 3u);
  EXPECT_EQ(chars.back().Message, WM_SYSCHAR);
  EXPECT_NE(chars.back().LParam & KF_ALTDOWN_BIT, 0);
}

TEST_F(Input, ClickSendsMoveDownUpInClientCoordinates) {
  HWND top = TopLevel(Bounds(100, 100, 200, 200), WS_POPUP | WS_VISIBLE);
  HWND child = Child(top, Bounds(10, 10, 50, 50));
  Driver.RunUntilIdle();
  Recorded().clear();
  Driver.Click({125, 130});
  Driver.RunUntilIdle();
  std::vector<RecordedMessage> mouse;
  // Only the child's messages are kept, so anything its parent receives as well does not disturb
  // the expected sequence.
  for (auto& m : Only({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETCURSOR}))
    if (m.Window == child) mouse.push_back(m);
  std::vector<UINT> kinds;
  for (auto& m : mouse) kinds.push_back(m.Message);
  // Each mouse message is preceded by a WM_SETCURSOR, which puts the button press at index 3.
  EXPECT_EQ(kinds, (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_SETCURSOR, WM_LBUTTONUP}));
  EXPECT_EQ(mouse[3].Window, child);
  // The child's client area starts at screen (110, 110), its offset of 10 added to the parent's
  // 100, so the click at (125, 130) becomes (15, 20).
  EXPECT_EQ(LParamToPoint(mouse[3].LParam), Point(15, 20));
  EXPECT_EQ(mouse[3].WParam & MK_LBUTTON, MK_LBUTTON);
}

TEST_F(Input, DoubleClicksNeedTheClassStyleTimeAndDistance) {
  // The rows bracket each limit: a pause of 499 still makes a double click and 501 does not, and a
  // shift of 2 pixels does while 3 does not. The last row repeats the easiest timing and distance
  // on a class without the double-click style.
  struct Case {
    const char16_t* Class;
    uint64_t Pause;
    int32_t Offset;
    bool Double;
  } cases[] = {{kDoubleClickClass, 100, 0, true},  {kDoubleClickClass, 499, 2, true},
               {kDoubleClickClass, 501, 0, false}, {kDoubleClickClass, 100, 3, false},
               {kRecordingClass, 100, 0, false}};
  for (const Case& c : cases) {
    HWND top = TopLevel(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE, 0, c.Class);
    Driver.RunUntilIdle();
    Recorded().clear();
    Driver.Click({50, 50});
    Driver.RunUntilIdle();
    // Moves the driver's clock instead of waiting, so the pause is exact.
    Driver.AdvanceClock(c.Pause);
    Driver.Click({50 + c.Offset, 50});
    Driver.RunUntilIdle();
    EXPECT_EQ(MessagesOf(top, {WM_LBUTTONDBLCLK}).size(), c.Double ? 1u : 0u) << c.Pause << " " << c.Offset;
    DestroyWindow(top);
  }
}

TEST_F(Input, CaptureTakesMouseInputOutsideTheWindow) {
  HWND top = TopLevel(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE);
  HWND a = Child(top, Bounds(0, 0, 50, 50));
  HWND b = Child(top, Bounds(100, 100, 50, 50));
  SetCapture(a);
  Recorded().clear();
  // The point lies inside b, so b would get the move if a did not hold the capture.
  Driver.MouseMove({120, 130});
  Driver.RunUntilIdle();
  auto moves = Only({WM_MOUSEMOVE});
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].Window, a);
  // The top-level window and a both start at the screen origin, so client and screen coordinates
  // are equal here.
  EXPECT_EQ(LParamToPoint(moves[0].LParam), Point(120, 130));
  EXPECT_EQ(GetCapture(), a);
  SetCapture(b);
  EXPECT_EQ(MessagesOf(a, {WM_CAPTURECHANGED}).size(), 1u);
  ReleaseCapture();
  EXPECT_EQ(MessagesOf(b, {WM_CAPTURECHANGED}).size(), 1u);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, FocusMessagesNameThePartner) {
  HWND top = TopLevel(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE);
  HWND a = Child(top, Bounds(0, 0, 50, 50));
  HWND b = Child(top, Bounds(60, 0, 50, 50));
  SetFocus(a);
  Recorded().clear();
  // The call returns the window that had the focus before. The loser hears first, and each message
  // carries the other window in WParam.
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(Recorded().size(), 2u);
  EXPECT_EQ(Recorded()[0].Window, a);
  EXPECT_EQ(Recorded()[0].Message, WM_KILLFOCUS);
  EXPECT_EQ(reinterpret_cast<HWND>(Recorded()[0].WParam), b);
  EXPECT_EQ(Recorded()[1].Window, b);
  EXPECT_EQ(Recorded()[1].Message, WM_SETFOCUS);
  EXPECT_EQ(reinterpret_cast<HWND>(Recorded()[1].WParam), a);
  EXPECT_EQ(GetFocus(), b);
  EnableWindow(top, TRUE);
  EXPECT_EQ(SetFocus(reinterpret_cast<HWND>(0x99)), nullptr);
  DestroyWindow(b);
  // Destroying the focused window leaves the focus empty; it does not pass to the parent.
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(Input, ClickingAnInactiveWindowActivatesItAndTellsBoth) {
  HWND first = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND second = TopLevel(Bounds(200, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  // The window shown last is the active one, so the click below has to move the activation back.
  EXPECT_EQ(GetActiveWindow(), second);
  Driver.RunUntilIdle();
  Recorded().clear();
  Driver.Click({50, 50});
  Driver.RunUntilIdle();
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), first);
  auto act = Only({WM_ACTIVATE, WM_NCACTIVATE, WM_MOUSEACTIVATE});
  // The clicked window is asked first with WM_MOUSEACTIVATE. The old window then gets its
  // deactivation messages before the new one gets its WM_ACTIVATE, and the LParam of each
  // WM_ACTIVATE names the other window.
  ASSERT_EQ(act.size(), 5u);
  EXPECT_EQ(act[0].Message, WM_MOUSEACTIVATE);
  EXPECT_EQ(act[1].Window, second); EXPECT_EQ(act[1].Message, WM_NCACTIVATE); EXPECT_EQ(act[1].WParam, 0u);
  EXPECT_EQ(act[2].Window, second); EXPECT_EQ(act[2].Message, WM_ACTIVATE);
  EXPECT_EQ(act[2].WParam, WA_INACTIVE); EXPECT_EQ(reinterpret_cast<HWND>(act[2].LParam), first);
  EXPECT_EQ(act[4].Window, first); EXPECT_EQ(act[4].Message, WM_ACTIVATE);
  EXPECT_EQ(act[4].WParam, WA_CLICKACTIVE); EXPECT_EQ(reinterpret_cast<HWND>(act[4].LParam), second);
}

TEST_F(Input, NoActivateAnswerKeepsTheActiveWindow) {
  HWND main = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  // The no-activate style keeps the popup from becoming active both when it is shown and when it
  // is clicked, yet the click itself still reaches it.
  HWND popup = TopLevel(Bounds(200, 0, 100, 100), WS_POPUP | WS_VISIBLE, WS_EX_NOACTIVATE | WS_EX_TOPMOST);
  EXPECT_EQ(GetActiveWindow(), main);
  Driver.Click({250, 50});
  Driver.RunUntilIdle();
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(MessagesOf(popup, {WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(Input, DisabledTopLevelWindowsGetNoClicks) {
  HWND main = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  EnableWindow(main, FALSE);
  Driver.Click({50, 50});
  Driver.RunUntilIdle();
  EXPECT_TRUE(MessagesOf(main, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
}

TEST_F(Input, WheelGoesToTheWindowUnderThePointerWithItsDelta) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND child = Child(top, Bounds(0, 0, 50, 50));
  HWND focused = Child(top, Bounds(50, 50, 50, 50));
  SetFocus(focused);
  // The focus is on another child, so a wheel that followed the focus would go to the wrong
  // window.
  Driver.Wheel(-2, {10, 10});
  Driver.RunUntilIdle();
  auto wheel = Only({WM_MOUSEWHEEL});
  ASSERT_EQ(wheel.size(), 2u);  // the child, then its parent by default handling
  EXPECT_EQ(wheel[0].Window, child);
  // Two notches of 120 towards the user give -240. The delta is a signed value in the high word,
  // hence the cast before comparing.
  EXPECT_EQ(static_cast<int16_t>(HIWORD(wheel[0].WParam)), -240);
  EXPECT_EQ(wheel[1].Window, top);
}

TEST_F(Input, WheelGoesToTheCaptureAndNeverToADisabledWindow) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND child = Child(top, Bounds(0, 0, 50, 50));
  HWND other = TopLevel(Bounds(200, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  SetCapture(child);
  Driver.Wheel(1, {250, 10});
  Driver.RunUntilIdle();
  auto wheel = Only({WM_MOUSEWHEEL});
  ASSERT_FALSE(wheel.empty());
  EXPECT_EQ(wheel[0].Window, child) << "a window holding the capture takes the wheel wherever the pointer is";
  // Without this the child would take the second turn as well, and the check on the disabled
  // window would pass without testing anything.
  ReleaseCapture();
  EnableWindow(other, false);
  Driver.Wheel(1, {250, 10});
  Driver.RunUntilIdle();
  EXPECT_TRUE(MessagesOf(other, {WM_MOUSEWHEEL}).empty()) << "a disabled window (a modal one runs) takes no wheel";
}

TEST_F(Input, MouseLeaveIsPostedOnceTheCursorLeaves) {
  HWND top = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND child = Child(top, Bounds(0, 0, 50, 50));
  // Puts the pointer over the child first, so that tracking starts with the pointer inside.
  Driver.MouseMove({10, 10});
  Driver.RunUntilIdle();
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = child;
  EXPECT_TRUE(TrackMouseEvent(&track));
  Driver.MouseMove({20, 20});
  Driver.RunUntilIdle();
  EXPECT_TRUE(MessagesOf(child, {WM_MOUSELEAVE}).empty());
  // Still inside the top-level window but outside the child: leaving means leaving the tracked
  // window, even when the pointer goes to its parent.
  Driver.MouseMove({80, 80});
  Driver.RunUntilIdle();
  EXPECT_EQ(MessagesOf(child, {WM_MOUSELEAVE}).size(), 1u);
}
