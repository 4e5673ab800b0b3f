/*
 * Checks that a message sent from a worker thread runs on the thread owning the window and that
 * its answer travels back. The worker blocks in SendMessage until the GUI thread looks at its
 * queue.
 */
#include "platform/ui/windowing/sent_messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/message_queue.h"

namespace {

constexpr UINT kAsk = WM_USER + 5;

TEST(SentMessagesTest, AnotherThreadsMessageRunsOnTheGuiThreadAndAnswers) {
  RegisterRecordingClasses();
  Recorded().clear();
  HWND window = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  const std::thread::id gui = std::this_thread::get_id();
  std::thread::id handledOn;
  TestHandler() = [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != kAsk) return false;
    handledOn = std::this_thread::get_id();
    result = LRESULT(wParam * 2);
    return true;
  };
  EXPECT_TRUE(IsGuiThread());
  std::atomic<LRESULT> answer{0};
  // Starts as true, so the later false must come from the worker.
  std::atomic<bool> workerOnGui{true};
  std::thread worker([&] {
    workerOnGui = IsGuiThread();
    answer = SendMessage(window, kAsk, 21, 0);
  });
  ASSERT_TRUE(WaitForSentMessage(30000));
  MSG msg;
  // Peeking delivers the waiting sent message, even with nothing posted. Without it the worker
  // would stay blocked and join would never return.
  PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
  worker.join();
  EXPECT_FALSE(workerOnGui);
  EXPECT_EQ(answer.load(), 42);
  EXPECT_EQ(handledOn, gui);
  EXPECT_EQ(MessagesOf(window, {kAsk}).size(), 1u);
  EXPECT_FALSE(DeliverSentMessages());
  TestHandler() = nullptr;
  DestroyWindow(window);
}

}  // namespace
