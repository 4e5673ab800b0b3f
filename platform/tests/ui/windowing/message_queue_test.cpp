/*
 * Checks the simulated message queue: posting order, filters, quitting, waiting, registered
 * message numbers, the hook on taken messages and timers. Windows made by the fixture record what
 * they receive, and a lambda in TestHandler can answer a message before the default handling. Time
 * is simulated, so the timer tests move the clock instead of sleeping: Driver.AdvanceClock
 * delivers the timers that fall due on the way, while the global AdvanceClock only jumps and
 * leaves delivery to RunUntilIdle.
 */
#include <gtest/gtest.h>

#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/rtl/clock.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/hooks.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/timers.h"

using MessageQueue = WindowTest;

TEST_F(MessageQueue, PostedMessagesArriveAfterTheCurrentOneInOrder) {
  HWND w = TopLevel(Bounds(0, 0, 50, 50), WS_POPUP);
  std::vector<UINT> seen;
  TestHandler() = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m < WM_USER) return false;
    seen.push_back(m);
    if (m == WM_USER) {
      // The post queues behind WM_USER + 1, which is already waiting, while the send runs the
      // handler again before this call returns. That gives the order 0, 3, 1, 2.
      PostMessage(w, WM_USER + 2, 0, 0);
      SendMessage(w, WM_USER + 3, 0, 0);
    }
    return true;
  };
  PostMessage(w, WM_USER, 0, 0);
  PostMessage(w, WM_USER + 1, 0, 0);
  Driver.RunUntilIdle();
  EXPECT_EQ(seen, (std::vector<UINT>{WM_USER, WM_USER + 3, WM_USER + 1, WM_USER + 2}));
}

TEST_F(MessageQueue, PeekFiltersByWindowAndRange) {
  HWND a = TopLevel(Bounds(0, 0, 50, 50), WS_POPUP);
  HWND b = TopLevel(Bounds(0, 0, 50, 50), WS_POPUP);
  HWND child = Child(a, Bounds(0, 0, 5, 5), 0);
  PostMessage(b, WM_USER, 0, 0);
  PostMessage(child, WM_USER + 5, 0, 0);
  MSG msg;
  // Filtering by a also matches its children, so the earlier message for b is passed over.
  // PM_NOREMOVE leaves the child's message queued.
  ASSERT_TRUE(PeekMessage(&msg, a, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_USER + 6, WM_USER + 9, PM_REMOVE));
  // Equal bounds select a single message number, and a null window matches both a and b.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, b);
  EXPECT_FALSE(PostMessage(reinterpret_cast<HWND>(0x1234), WM_USER, 0, 0));
}

TEST_F(MessageQueue, QuitEndsGetMessage) {
  PostQuitMessage(3);
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageQueue, GetMessageWithoutInputRunsScriptedActionsOrFails) {
  HWND w = TopLevel(Bounds(0, 0, 50, 50), WS_POPUP);
  // The queue is empty, so GetMessage would wait; the scripted action runs then and supplies the
  // message. The second call finds no action left and throws instead of hanging.
  Driver.WhenIdle([&] { PostMessage(w, WM_USER + 7, 0, 0); });
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 7u);
  EXPECT_THROW(GetMessage(&msg, nullptr, 0, 0), EOffscreenWait);
}

TEST_F(MessageQueue, RegisteredMessagesShareNumbersByName) {
  UINT a = RegisterWindowMessage(u"GridEditDone");
  UINT b = RegisterWindowMessage(u"DTPShiftFocus");
  EXPECT_GE(a, 0xC000u);
  EXPECT_NE(a, b);
  EXPECT_EQ(RegisterWindowMessage(u"griddeditdone"), RegisterWindowMessage(u"GRIDDEDITDONE"));
  // Names match regardless of case, but the spelling registered first is the one RegisteredName
  // gives back.
  EXPECT_EQ(RegisterWindowMessage(u"GRIDEDITDONE"), a);
  EXPECT_EQ(RegisteredName(a), u"GridEditDone");
  EXPECT_EQ(RegisterWindowMessage(u""), 0u);
}

TEST_F(MessageQueue, GetMessageHookSeesTakenMessages) {
  // Static because the hook procedure must be a lambda without captures to convert to a function
  // pointer.
  static std::vector<UINT> hooked;
  hooked.clear();
  HWND w = TopLevel(Bounds(0, 0, 50, 50), WS_POPUP);
  HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, [](int32_t code, WPARAM wp, LPARAM l) -> LRESULT {
    hooked.push_back(reinterpret_cast<MSG*>(l)->message);
    return CallNextHookEx(nullptr, code, wp, l);
  }, nullptr, GetCurrentThreadId());
  PostMessage(w, WM_USER + 1, 0, 0);
  Driver.RunUntilIdle();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(hooked, std::vector<UINT>{WM_USER + 1});
}

TEST_F(MessageQueue, TimersFireAsTheClockAdvances) {
  HWND w = TopLevel(Bounds(0, 0, 50, 50), WS_POPUP);
  EXPECT_EQ(SetTimer(w, 111, 100, nullptr), 111u);
  Driver.AdvanceClock(99);
  EXPECT_TRUE(MessagesOf(w, {WM_TIMER}).empty());
  // The clock now stands at 99 + 251 = 350, past the due times 100, 200 and 300.
  Driver.AdvanceClock(251);
  EXPECT_EQ(MessagesOf(w, {WM_TIMER}).size(), 3u);
  EXPECT_EQ(Recorded().back().WParam, 111u);
  // A long jump without stepping leaves one WM_TIMER pending, not a pile.
  Recorded().clear();
  ::AdvanceClock(1000);
  Driver.RunUntilIdle();
  EXPECT_EQ(MessagesOf(w, {WM_TIMER}).size(), 1u);
  EXPECT_TRUE(KillTimer(w, 111));
  EXPECT_FALSE(KillTimer(w, 111));
  Recorded().clear();
  Driver.AdvanceClock(500);
  EXPECT_TRUE(MessagesOf(w, {WM_TIMER}).empty());
}

TEST_F(MessageQueue, ShortTimersRunAtTheMinimumAndResettingReplaces) {
  HWND w = TopLevel(Bounds(0, 0, 50, 50), WS_POPUP);
  SetTimer(w, 1, 1, nullptr);
  Driver.AdvanceClock(9);
  EXPECT_TRUE(MessagesOf(w, {WM_TIMER}).empty());
  // A period of 1 is raised to 10, so the first tick comes at 9 + 1.
  Driver.AdvanceClock(1);
  EXPECT_EQ(MessagesOf(w, {WM_TIMER}).size(), 1u);
  // The same window and id replace the running timer, whose old period would have fired many times
  // within 499.
  SetTimer(w, 1, 500, nullptr);
  Recorded().clear();
  Driver.AdvanceClock(499);
  EXPECT_TRUE(MessagesOf(w, {WM_TIMER}).empty());
  DestroyWindow(w);
  uint64_t due;
  EXPECT_FALSE(NextTimerDue(due));
}

TEST_F(MessageQueue, ThreadTimersCallTheirProcedure) {
  static int calls = 0;
  calls = 0;
  // Without a window the requested id is ignored, so the returned one is needed to kill the timer.
  uintptr_t id = SetTimer(nullptr, 0, 50, [](HWND, UINT, uintptr_t, DWORD) { ++calls; });
  EXPECT_NE(id, 0u);
  Driver.AdvanceClock(200);
  EXPECT_EQ(calls, 4);
  KillTimer(nullptr, id);
}
