#pragma once
// Messages sent to windows from threads other than the GUI thread. Such a
// SendMessage waits while the GUI thread delivers the message: the GUI
// thread takes them whenever it looks at its queue (PeekMessage, GetMessage),
// so every window procedure runs on the GUI thread.
#include <cstdint>
#include <functional>

#include "platform/ui/windowing/win_types.h"

// The GUI thread is the one that started the program.
bool IsGuiThread();
// From another thread: hands the message to the GUI thread and answers the
// window procedure's result once it was delivered.
LRESULT SendMessageFromOtherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// On the GUI thread: delivers every message other threads are waiting on;
// true when there was one.
bool DeliverSentMessages();
// On the GUI thread: blocks until another thread waits on a sent message
// (true) or timeoutMs passed (false), for loops that have nothing else to
// wait for.
bool WaitForSentMessage(uint32_t timeoutMs);
// On the GUI thread: waits until done answers true, delivering meanwhile the
// messages other threads send (a thread waited for may be sending one).
void WaitDelivering(const std::function<bool()>& done);
