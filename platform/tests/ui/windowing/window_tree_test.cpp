/*
 * Checks the window tree itself: creation and destruction, parents and owners, coordinate mapping,
 * hit testing, stacking order, position messages, layered attributes and window text. The tests
 * build small trees at fixed coordinates and compare the answers of the window functions with
 * values worked out from those numbers. Where the order of messages matters, they read the
 * recorded messages, clearing them first if earlier steps would otherwise be counted. TestHandler
 * lets a test answer a message in place of the window.
 */
#include <gtest/gtest.h>

#include "platform/graphics/gdi_regions.h"

#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/hooks.h"
#include "platform/ui/windowing/message_queue.h"

using WindowTree = WindowTest;

TEST_F(WindowTree, CreationAndDestructionSendTheirMessagesInOrder) {
  HWND top = TopLevel(Bounds(10, 10, 200, 100));
  HWND child = Child(top, Bounds(5, 5, 50, 20));
  ASSERT_TRUE(top && child);
  EXPECT_EQ(MessagesOf(child, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}),
            (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
  Recorded().clear();
  EXPECT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> order;
  for (const RecordedMessage& m : Recorded())
    if (m.Message == WM_DESTROY || m.Message == WM_NCDESTROY) order.push_back({m.Window, m.Message});
  // WM_DESTROY goes from the parent down, while WM_NCDESTROY comes from the child up, so a parent
  // is the last to finish.
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{
                       {top, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}}));
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  // Sending to a window that is gone answers 0.
  EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 0);
}

TEST_F(WindowTree, RefusedCreationAnswersNoWindow) {
  // Returning true means the message has been answered with r. A result of -1 from WM_CREATE
  // refuses the window, so the creation call gives null.
  TestHandler() = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (m != WM_CREATE) return false;
    r = -1;
    return true;
  };
  EXPECT_EQ(TopLevel(Bounds(0, 0, 10, 10)), nullptr);
  EXPECT_EQ(CreateWindowEx(0, u"NoSuchClass", u"", WS_POPUP, 0, 0, 1, 1, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(CreateWindowEx(0, kRecordingClass, u"", WS_CHILD, 0, 0, 1, 1, nullptr, 0, nullptr), nullptr);
}

TEST_F(WindowTree, ClientAreaAndCoordinateMappingFollowTheFrame) {
  HWND top = TopLevel(Bounds(100, 50, 300, 200), WS_POPUP | WS_BORDER | WS_VISIBLE);
  HWND panel = CreateWindowEx(WS_EX_CLIENTEDGE, kRecordingClass, u"", WS_CHILD | WS_VISIBLE, 10, 20, 100, 80,
                              top, 0, nullptr);
  HWND inner = Child(panel, Bounds(3, 4, 20, 20));
  TRect r;
  GetClientRect(top, &r);
  // The border takes 1 pixel on each side, leaving 298 by 198 of 300 by 200.
  EXPECT_EQ(r, Rect(0, 0, 298, 198));
  GetClientRect(panel, &r);
  // The client edge takes 2 pixels on each side, leaving 96 by 76 of 100 by 80.
  EXPECT_EQ(r, Rect(0, 0, 96, 76));
  GetWindowRect(inner, &r);
  // top client (101, 51) + panel (10, 20) + client edge 2 + (3, 4)
  EXPECT_EQ(r, Bounds(116, 77, 20, 20));
  TPoint p{0, 0};
  ClientToScreen(inner, &p);
  EXPECT_EQ(p, Point(116, 77));
  ScreenToClient(top, &p);
  // The top window's client area starts at (101, 51) on the screen, so (116, 77) becomes (15, 26).
  EXPECT_EQ(p, Point(15, 26));
  TPoint q{1, 1};
  // Maps straight from one client area to the other; the offset is the same (15, 26), added to (1,
  // 1).
  MapWindowPoints(inner, top, &q, 1);
  EXPECT_EQ(q, Point(16, 27));
  EXPECT_EQ(GetParent(inner), panel);
  EXPECT_TRUE(IsChild(top, inner));
  EXPECT_FALSE(IsChild(inner, top));
  EXPECT_EQ(GetAncestor(inner, GA_ROOT), top);
}

TEST_F(WindowTree, OwnerIsTheParentOfPopupsOnly) {
  HWND owner = TopLevel(Bounds(0, 0, 100, 100));
  HWND popup = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP, 0, 0, 10, 10, owner, 0, nullptr);
  HWND overlapped = CreateWindowEx(0, kRecordingClass, u"", WS_OVERLAPPED, 0, 0, 10, 10, owner, 0, nullptr);
  EXPECT_EQ(GetParent(popup), owner);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
  // An overlapped window has an owner too, but GetParent reports the owner for WS_POPUP windows
  // only. GW_OWNER gives it for both.
  EXPECT_EQ(GetParent(overlapped), nullptr);
  EXPECT_EQ(GetWindow(overlapped, GW_OWNER), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(popup));  // owned windows go with their owner
}

TEST_F(WindowTree, WindowFromPointTakesTheTopmostVisibleEnabledShape) {
  HWND top = TopLevel(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE);
  HWND below = Child(top, Bounds(10, 10, 100, 100));
  // Created after its sibling and so above it. The two share the square from 50 to 110, which
  // holds the point (60, 60).
  HWND above = Child(top, Bounds(50, 50, 100, 100));
  EXPECT_EQ(WindowFromPoint({60, 60}), above);
  EXPECT_EQ(WindowFromPoint({20, 20}), below);
  EXPECT_EQ(WindowFromPoint({180, 20}), top);
  EXPECT_EQ(WindowFromPoint({500, 500}), nullptr);
  ShowWindow(above, SW_HIDE);
  EXPECT_EQ(WindowFromPoint({60, 60}), below);
  EnableWindow(below, FALSE);
  EXPECT_EQ(WindowFromPoint({60, 60}), top);
  EnableWindow(below, TRUE);
  // The region covers 60 to 110 on the screen, as the window starts at 10, so (20, 20) now falls
  // through to the parent. The system owns the region from here on, and it must not be deleted by
  // the test.
  SetWindowRgn(below, CreateRectRgn(50, 50, 100, 100), TRUE);  // window coordinates
  EXPECT_EQ(WindowFromPoint({20, 20}), top);
  EXPECT_EQ(WindowFromPoint({70, 70}), below);
  // HTTRANSPARENT makes the search go on to what lies beneath, even though the point is inside the
  // region.
  TestHandler() = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
    if (w != below || m != WM_NCHITTEST) return false;
    r = HTTRANSPARENT;
    return true;
  };
  EXPECT_EQ(WindowFromPoint({70, 70}), top);
}

// Unlike WindowFromPoint, ChildWindowFromPoint looks at the direct children
// only and skips none of them, hidden or disabled.
TEST_F(WindowTree, ChildWindowFromPointTakesEveryChildUnderThePoint) {
  // The window sits at the screen's origin without a frame, so client and screen coordinates agree
  // and the same point can be given to both functions.
  HWND top = TopLevel(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE);
  HWND child = Child(top, Bounds(10, 10, 100, 100));
  HWND grandchild = Child(child, Bounds(0, 0, 50, 50));
  EXPECT_EQ(ChildWindowFromPoint(top, {20, 20}), child) << "not its child";
  EXPECT_EQ(WindowFromPoint({20, 20}), grandchild);
  // A point inside the parent but on none of its children gives the parent itself; a point outside
  // it gives null.
  EXPECT_EQ(ChildWindowFromPoint(top, {150, 150}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, {500, 500}), nullptr);
  EnableWindow(child, FALSE);
  EXPECT_EQ(ChildWindowFromPoint(top, {20, 20}), child);
  EXPECT_EQ(WindowFromPoint({20, 20}), top) << "a disabled child and what it holds are passed by";
  ShowWindow(child, SW_HIDE);
  EXPECT_EQ(ChildWindowFromPoint(top, {20, 20}), child);
  EXPECT_EQ(WindowFromPoint({20, 20}), top);
}

// WindowFromPoint passes over disabled windows, top-level ones included, to
// the window below; the mouse still goes to a disabled top-level window,
// which takes no click.
TEST_F(WindowTree, WindowFromPointPassesOverADisabledTopLevelWindow) {
  HWND below = TopLevel(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE);
  // Covers 50 to 150, so (60, 60) lies in both windows and (20, 20) only in the lower one.
  HWND disabled = TopLevel(Bounds(50, 50, 100, 100), WS_POPUP | WS_VISIBLE | WS_DISABLED, WS_EX_TOPMOST);
  EXPECT_EQ(WindowFromPoint({60, 60}), below);
  EXPECT_EQ(WindowFromPoint({20, 20}), below);
  EnableWindow(disabled, TRUE);
  EXPECT_EQ(WindowFromPoint({60, 60}), disabled);
  EnableWindow(disabled, FALSE);
  // Leaves only the messages of the click below to be examined.
  Recorded().clear();
  Driver.Click({60, 60});
  Driver.RunUntilIdle();
  EXPECT_TRUE(MessagesOf(below, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty()) << "not through the disabled window";
  EXPECT_TRUE(MessagesOf(disabled, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
}

TEST_F(WindowTree, TopmostWindowsStayAboveOthers) {
  HWND topmost = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST);
  // Created later at the same place, yet it stays beneath the topmost window.
  HWND normal = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(WindowFromPoint({5, 5}), topmost);
  SetWindowPos(topmost, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Losing the topmost state leaves a window above the other normal ones, so the second window has
  // to be raised explicitly.
  SetWindowPos(normal, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(WindowFromPoint({5, 5}), normal);
  EXPECT_EQ(GetWindowLong(topmost, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(WindowTree, MovingSendsPositionMessagesSeenByTheCallHook) {
  // The hook is a plain function pointer and its lambda can capture nothing, so the list is
  // static. It is cleared because a static keeps its contents if the test runs again in the same
  // process.
  static std::vector<UINT> hooked;
  hooked.clear();
  HWND top = TopLevel(Bounds(0, 0, 100, 100));
  HHOOK hook = SetWindowsHookEx(WH_CALLWNDPROC, [](int32_t code, WPARAM w, LPARAM l) -> LRESULT {
    auto* call = reinterpret_cast<CWPSTRUCT*>(l);
    if (call->message == WM_WINDOWPOSCHANGING || call->message == WM_WINDOWPOSCHANGED) hooked.push_back(call->message);
    // Passes the call on, so other hooks in the chain still see it.
    return CallNextHookEx(nullptr, code, w, l);
  }, nullptr, GetCurrentThreadId());
  Recorded().clear();
  // Changes both place and size, so that WM_MOVE and WM_SIZE are both due. SWP_NOZORDER makes the
  // null insert-after window ignored.
  SetWindowPos(top, nullptr, 30, 40, 120, 90, SWP_NOZORDER);
  EXPECT_EQ(hooked, (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
  EXPECT_EQ(MessagesOf(top, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
  EXPECT_TRUE(UnhookWindowsHookEx(hook));
  SetWindowPos(top, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
  // The second move came after the hook was removed, so the list still holds the two messages of
  // the first.
  EXPECT_EQ(hooked.size(), 2u);
}

TEST_F(WindowTree, LayeredAttributesNeedTheLayeredStyle) {
  HWND plain = TopLevel(Bounds(0, 0, 10, 10), WS_POPUP);
  HWND layered = TopLevel(Bounds(0, 0, 10, 10), WS_POPUP, WS_EX_LAYERED);
  EXPECT_FALSE(SetLayeredWindowAttributes(plain, 0, 128, LWA_ALPHA));
  EXPECT_TRUE(SetLayeredWindowAttributes(layered, 0, 192, LWA_ALPHA));
  uint8_t alpha = 0;
  DWORD flags = 0;
  // The colour key is not asked for, so null is passed in its place.
  EXPECT_TRUE(GetLayeredWindowAttributes(layered, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 192);
  EXPECT_EQ(flags, LWA_ALPHA);
}

TEST_F(WindowTree, TextTravelsThroughTheWindowProcedure) {
  HWND top = TopLevel(Bounds(0, 0, 10, 10));
  EXPECT_EQ(GetWindowText(top), u"Top");
  SetWindowText(top, u"Velmora");
  EXPECT_EQ(GetWindowText(top), u"Velmora");
  EXPECT_EQ(GetWindowTextLength(top), 7);
  // One WM_SETTEXT for the one SetWindowText call; the title given at creation does not add
  // another.
  EXPECT_EQ(MessagesOf(top, {WM_SETTEXT}).size(), 1u);
}
