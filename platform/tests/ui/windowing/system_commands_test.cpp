/*
 * Checks how top-level windows and forms are maximized, minimized, restored, moved and sized
 * through caption buttons, double clicks, the system menu and WM_SYSCOMMAND. Most tests create a
 * window at a known place, issue a command and compare the window's rectangle, style bits or form
 * state with worked-out values. Keyboard moving and sizing run a loop inside the command itself,
 * so their keys must be queued with Driver.WhenIdle before the command is sent. Each arrow key
 * counts for 8 pixels in the expected results.
 */
#include <gtest/gtest.h>

#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/menu_bar.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/nonclient.h"

namespace {

class SystemCommands : public WindowTest {
 protected:
  // Gives the screen point at the middle of a caption button. The button's box is relative to the
  // window's corner, so the window's position is added. The window must exist, because its record
  // is dereferenced, and the point has to be asked for again after a resize, as the buttons move
  // with the frame.
  TPoint ButtonPoint(HWND w, LRESULT hit) {
    TRect frame, box = CaptionButtonRect(*FindWindowRecord(w), hit);
    GetWindowRect(w, &frame);
    return {frame.Left + (box.Left + box.Right) / 2, frame.Top + (box.Top + box.Bottom) / 2};
  }
  static TRect WindowRect(HWND w) {
    TRect r;
    GetWindowRect(w, &r);
    return r;
  }
  static DWORD Style(HWND w) { return static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)); }
};

}  // namespace

TEST_F(SystemCommands, CaptionButtonsMaximizeRestoreAndMinimize) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  TPoint maxButton = ButtonPoint(w, HTMAXBUTTON);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(maxButton)), LRESULT(HTMAXBUTTON));
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(ButtonPoint(w, HTMINBUTTON))), LRESULT(HTMINBUTTON));
  // Drops the messages of creation, so that the WM_SIZE list below holds only what the three
  // clicks caused.
  Recorded().clear();
  Driver.Click(maxButton);
  Driver.RunUntilIdle();
  const TRect& work = PlatformProfile().WorkArea;
  int32_t frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_TRUE(Style(w) & WS_MAXIMIZE);
  // A maximized window is larger than the work area by the frame width on every side, which puts
  // its sizing frame outside the area.
  EXPECT_EQ(WindowRect(w), Rect(work.Left - frame, work.Top - frame, work.Right + frame, work.Bottom + frame));
  Driver.Click(ButtonPoint(w, HTMAXBUTTON));  // now the restore button
  Driver.RunUntilIdle();
  EXPECT_FALSE(Style(w) & WS_MAXIMIZE);
  EXPECT_EQ(WindowRect(w), Bounds(100, 100, 300, 200));
  Driver.Click(ButtonPoint(w, HTMINBUTTON));
  Driver.RunUntilIdle();
  EXPECT_TRUE(Style(w) & WS_MINIMIZE);
  // The size messages must come once per click and in click order; a repeated or missing WM_SIZE
  // would change the list.
  std::vector<UINT> sizes;
  for (const RecordedMessage& m : Recorded())
    if (m.Window == w && m.Message == WM_SIZE) sizes.push_back(static_cast<UINT>(m.WParam));
  EXPECT_EQ(sizes, (std::vector<UINT>{SIZE_MAXIMIZED, SIZE_RESTORED, SIZE_MINIMIZED}));
}

TEST_F(SystemCommands, ADoubleClickOnTheCaptionTogglesMaximized) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  // The point is 10 pixels below the window's top edge, in the caption and left of its buttons.
  Driver.DoubleClick({200, 110});
  Driver.RunUntilIdle();
  EXPECT_TRUE(Style(w) & WS_MAXIMIZE);
  HWND fixed = TopLevel(Bounds(500, 100, 200, 200), WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  Driver.RunUntilIdle();
  Driver.DoubleClick({600, 110});
  Driver.RunUntilIdle();
  EXPECT_FALSE(Style(fixed) & WS_MAXIMIZE) << "no maximize box, no maximizing";
  // The window's right edge is at 700. The point lies 14 pixels plus one button width in from it,
  // where a window with more buttons would have the next one; here it still counts as caption.
  EXPECT_EQ(SendMessage(fixed, WM_NCHITTEST, 0, PointToLParam({690 - GetSystemMetrics(SM_CXSIZE) - 4, 110})),
            LRESULT(HTCAPTION));
}

TEST_F(SystemCommands, TheSystemMenuOffersWhatTheStateAllows) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Lists the ids of the grayed items in menu order. It also destroys the menu it is given, so
  // each freshly built system menu can be passed in directly and must not be used afterwards.
  auto grayed = [&](HMENU menu) {
    std::vector<UINT> ids;
    for (int32_t i = 0; i < GetMenuItemCount(menu); ++i)
      if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) ids.push_back(GetMenuItemID(menu, i));
    DestroyMenu(menu);
    return ids;
  };
  EXPECT_EQ(grayed(BuildSystemMenu(w)), (std::vector<UINT>{SC_RESTORE}));
  // Maximizing turns the choice round: Restore becomes available, while Move, Size and Maximize
  // are grayed.
  SendMessage(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_EQ(grayed(BuildSystemMenu(w)), (std::vector<UINT>{SC_MOVE, SC_SIZE, SC_MAXIMIZE}));
}

TEST_F(SystemCommands, AltSpaceThenMoveLetsTheArrowsMoveTheWindow) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  // Alt+Space is a keystroke, so the window has to be active to receive it.
  SetActiveWindow(w);
  Driver.WhenIdle([&] { Driver.PressKey('M'); });  // the system menu's "&Move"
  // Runs in the move loop that the menu choice started. Two steps right and one up give 100 + 16 =
  // 116 and 100 - 8 = 92, and Return accepts the place.
  Driver.WhenIdle([&] {
    Driver.PressKey(VK_RIGHT);
    Driver.PressKey(VK_RIGHT);
    Driver.PressKey(VK_UP);
    Driver.PressKey(VK_RETURN);
  });
  Driver.PressKey(VK_SPACE, {ssAlt});
  Driver.RunUntilIdle();
  EXPECT_EQ(WindowRect(w), Bounds(116, 92, 300, 200));
}

TEST_F(SystemCommands, KeyboardSizingPicksTheEdgeWithTheFirstArrow) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  // The first Down only selects the edge. The other two move it 8 pixels each, so the height goes
  // from 200 to 216.
  Driver.WhenIdle([&] {
    Driver.PressKey(VK_DOWN);  // picks the bottom edge
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_DOWN);
    Driver.PressKey(VK_RETURN);
  });
  SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
  EXPECT_EQ(WindowRect(w), Bounds(100, 100, 300, 216));
}

TEST_F(SystemCommands, TheKeyboardLoopPutsTheCursorOnTheWindowAndMovesItWithTheArrows) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  // The caption lies below the sizing frame, so its middle is the window's top plus the frame plus
  // half the caption height.
  const int32_t captionMiddle = 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  TPoint atStart, afterArrows;
  HCURSOR shape = 0;
  Driver.WhenIdle([&] {
    // Read inside the loop, after it has placed the cursor and set its shape.
    atStart = GetCursorPosition();
    shape = GetCursor();
    Driver.PressKey(VK_LEFT);
    Driver.PressKey(VK_DOWN);
    // Queued from within the running step, so the cursor is read only after the two arrows have
    // been handled.
    Driver.WhenIdle([&] {
      afterArrows = GetCursorPosition();
      Driver.MouseMove({afterArrows.x + 30, afterArrows.y + 5});  // the mouse moves it on
      Driver.WhenIdle([&] { Driver.PressKey(VK_RETURN); });
    });
  });
  SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
  EXPECT_EQ(atStart, (TPoint{250, captionMiddle})) << "the middle of the caption";
  EXPECT_EQ(shape, LoadCursor(nullptr, IDC_SIZEALL));
  EXPECT_EQ(afterArrows, (TPoint{242, captionMiddle + 8})) << "the cursor follows the arrows";
  // Arrows and mouse add up: 100 - 8 + 30 = 122 across and 100 + 8 + 5 = 113 down.
  EXPECT_EQ(WindowRect(w), Bounds(122, 113, 300, 200));
}

TEST_F(SystemCommands, KeyboardSizingMakesACornerOfTwoArrowsAtRightAngles) {
  struct Case {
    std::vector<WPARAM> Keys;
    TRect Expected;
    TPoint Cursor;  // where the cursor ends
  };
  // The cursor ends on the last pixel inside a right or bottom edge. In the first case that is 100
  // + 316 - 1 = 415, while its y stays at the middle of the height, 100 + 200 / 2 = 200.
  const Case cases[] = {
      // Right picks the right edge, the cursor on it; then two steps.
      {{VK_RIGHT, VK_RIGHT, VK_RIGHT}, Bounds(100, 100, 316, 200), {415, 200}},
      // Down picks the bottom, Right makes the bottom-right corner.
      {{VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT}, Bounds(100, 100, 308, 208), {407, 307}},
      // Up and Left: the top-left corner, moved up and left.
      {{VK_UP, VK_LEFT, VK_UP, VK_LEFT, VK_LEFT}, Bounds(84, 92, 316, 208), {84, 92}},
      // An arrow along a picked edge's own direction moves it back.
      {{VK_LEFT, VK_RIGHT, VK_RIGHT}, Bounds(116, 100, 284, 200), {116, 200}},
  };
  for (const Case& c : cases) {
    // Each case needs a new window, as the expected bounds are counted from the original 300 by
    // 200.
    HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Driver.RunUntilIdle();
    Driver.WhenIdle([&] {
      for (WPARAM key : c.Keys) Driver.PressKey(key);
      Driver.PressKey(VK_RETURN);
    });
    SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
    EXPECT_EQ(WindowRect(w), c.Expected) << c.Keys.size();
    EXPECT_EQ(GetCursorPosition(), c.Cursor) << c.Keys.size();
    DestroyWindow(w);
  }
}

TEST_F(SystemCommands, EscapePutsTheWindowBackAfterKeyboardSizing) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  // Ended with Return, the same arrows would leave the window at 308 by 208; Escape discards both
  // steps.
  Driver.WhenIdle([&] {
    for (WPARAM key : {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT}) Driver.PressKey(key);
    Driver.PressKey(VK_ESCAPE);
  });
  SendMessage(w, WM_SYSCOMMAND, SC_SIZE, 0);
  EXPECT_EQ(WindowRect(w), Bounds(100, 100, 300, 200));
}

TEST_F(SystemCommands, AMinimizedWindowLeavesTheScreenAndPassesActivationOn) {
  HWND below = TopLevel(Bounds(50, 50, 400, 300), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND child = Child(w, Bounds(10, 10, 50, 20));
  Driver.RunUntilIdle();
  SetActiveWindow(w);
  SetFocus(child);
  // This point lies in both top-level windows and outside the child, so it shows which of the two
  // is in front.
  const TPoint inside{250, 200};
  // Kept to prove after the restore that the window is painted again as before.
  COLORREF shown = TTestDriver::ScreenPixel(inside);
  ASSERT_EQ(GetAncestor(WindowFromPoint(inside), GA_ROOT), w);

  SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Driver.RunUntilIdle();
  EXPECT_TRUE(IsIconic(w));
  EXPECT_EQ(WindowFromPoint(inside), below) << "the point finds the window below";
  EXPECT_EQ(GetActiveWindow(), below) << "activation passed to the next window";
  EXPECT_NE(GetFocus(), child);
  // The point (420, 320) is inside the lower window but beyond the upper one, which ends at (400,
  // 300), so it gives the lower window's own colour.
  EXPECT_EQ(TTestDriver::ScreenPixel(inside), TTestDriver::ScreenPixel({420, 320}))
      << "the screen shows the client area of the window below";
  EXPECT_EQ(TTestDriver::ScreenPixel({101, 101}), TTestDriver::ScreenPixel({420, 320})) << "and its frame is gone";

  SendMessage(w, WM_SYSCOMMAND, SC_RESTORE, 0);
  Driver.RunUntilIdle();
  EXPECT_FALSE(IsIconic(w));
  EXPECT_EQ(GetActiveWindow(), w) << "restoring activates it again";
  EXPECT_EQ(GetAncestor(WindowFromPoint(inside), GA_ROOT), w);
  EXPECT_EQ(TTestDriver::ScreenPixel(inside), shown);
  EXPECT_EQ(WindowRect(w), Bounds(100, 100, 300, 200));
}

TEST_F(SystemCommands, MinimizingTheOnlyActiveWindowLeavesNoneActive) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  SetActiveWindow(w);
  SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // With no other window to take over, activation goes to none instead of staying on the minimized
  // one.
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(WindowFromPoint({250, 200}), nullptr);
}

TEST_F(SystemCommands, AWindowMinimizedWhileMaximizedIsRestoredToMaximized) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(120, 110, 280, 190);
  form->Show();
  Driver.RunUntilIdle();
  SendMessage(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  TRect maximized = WindowRect(w);
  // The maximized state has to survive being minimized: the first Restore undoes only the
  // minimizing, the second the maximizing.
  SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  SendMessage(w, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(Style(w) & WS_MAXIMIZE);
  EXPECT_EQ(WindowRect(w), maximized);
  SendMessage(w, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(WindowRect(w), Bounds(100, 100, 300, 200)) << "the next Restore goes back to the normal place";
  SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  SendMessage(w, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(Style(w) & WS_MAXIMIZE) << "minimized from normal, restored to normal";

  HWND f = form->Handle();
  std::vector<TWindowState> states;
  // The same sequence on a form, whose WindowState must follow each command. The two Restores give
  // wsMaximized and then wsNormal.
  for (WPARAM command : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE, SC_RESTORE}) {
    SendMessage(f, WM_SYSCOMMAND, command, 0);
    states.push_back(form->WindowState());
  }
  EXPECT_EQ(states, (std::vector<TWindowState>{wsMaximized, wsMinimized, wsMaximized, wsNormal}));
  EXPECT_EQ(form->BoundsRect(), Bounds(120, 110, 280, 190));
  delete form;
}

TEST_F(SystemCommands, AFormFollowsTheCommandsWithItsWindowState) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(100, 100, 300, 200);
  form->Show();
  Driver.RunUntilIdle();
  // The order matters, since each command starts from the state the one before left; Restore is
  // tested coming from maximized.
  for (auto [command, state] : {std::pair{SC_MAXIMIZE, wsMaximized}, std::pair{SC_RESTORE, wsNormal},
                                std::pair{SC_MINIMIZE, wsMinimized}}) {
    SendMessage(form->Handle(), WM_SYSCOMMAND, command, 0);
    EXPECT_EQ(form->WindowState(), state);
  }
  delete form;
}
