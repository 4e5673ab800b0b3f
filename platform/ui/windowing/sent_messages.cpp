/*
 * Hands messages from other threads to the GUI thread and blocks each sender until its result is
 * back. A sender queues a pointer to a record on its own stack, wakes the GUI thread and waits;
 * DeliverSentMessages takes records in order, runs SendMessage and marks them done. One mutex
 * guards the queue and the records' results.
 */
#include "platform/ui/windowing/sent_messages.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/backend/backend.h"
#include "platform/ui/windowing/window.h"

namespace {

// Static initialisation runs on the thread that starts the program.
const std::thread::id gGuiThread = std::this_thread::get_id();

struct SentMessage {
  HWND Window;
  UINT Message;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result = 0;
  bool Done = false;
};

struct Inbox {
  std::mutex Mutex;
  std::condition_variable Arrived;
  std::condition_variable Delivered;
  std::deque<SentMessage*> Waiting;
};

Inbox& SentInbox() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const inbox = new Inbox;
  return *inbox;
}

}  // namespace

bool IsGuiThread() { return std::this_thread::get_id() == gGuiThread; }

LRESULT SendMessageFromOtherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Inbox& inbox = SentInbox();
  SentMessage sent{window, message, wParam, lParam};
  std::unique_lock lock(inbox.Mutex);
  inbox.Waiting.push_back(&sent);
  inbox.Arrived.notify_all();
  lock.unlock();
  Backend().WakeUp();
  lock.lock();
  // Every waiting sender shares Delivered, so each checks its own Done flag. Returning earlier
  // would leave the queue pointing at a dead stack record.
  inbox.Delivered.wait(lock, [&] { return sent.Done; });
  return sent.Result;
}

bool DeliverSentMessages() {
  Inbox& inbox = SentInbox();
  bool any = false;
  for (;;) {
    SentMessage* sent = nullptr;
    {
      std::lock_guard lock(inbox.Mutex);
      if (inbox.Waiting.empty()) return any;
      sent = inbox.Waiting.front();
      inbox.Waiting.pop_front();
    }
    // Called without the lock, so the window procedure may itself deliver messages; this one has
    // already left the queue.
    LRESULT result = SendMessage(sent->Window, sent->Message, sent->WParam, sent->LParam);
    {
      std::lock_guard lock(inbox.Mutex);
      sent->Result = result;
      // Once Done is set and the lock released, the sender may return, so the record must not be
      // touched again.
      sent->Done = true;
    }
    inbox.Delivered.notify_all();
    any = true;
  }
}

bool WaitForSentMessage(uint32_t timeoutMs) {
  Inbox& inbox = SentInbox();
  std::unique_lock lock(inbox.Mutex);
  return inbox.Arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !inbox.Waiting.empty(); });
}

void WaitDelivering(const std::function<bool()>& done) {
  // The waited-for condition does not signal the inbox, so the wait looks
  // again every few milliseconds.
  constexpr uint32_t kLookAgainMs = 5;
  while (true) {
    DeliverSentMessages();
    if (done()) return;
    WaitForSentMessage(kLookAgainMs);
  }
}
