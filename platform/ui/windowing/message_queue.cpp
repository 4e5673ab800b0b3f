/*
 * Keeps one process-wide queue and hands out its messages by priority. PeekMessage first delivers
 * sent messages, then Take scans the queue and, when nothing there matches, falls back to the quit
 * flag, windows to repaint and due timers. GetMessage repeats this, waiting in the backend between
 * tries, and ProcessQueuedMessage passes a taken message on for translation and dispatch. The time
 * and cursor position of the last message are shared state that PeekMessage sets.
 */
#include "platform/ui/windowing/message_queue.h"

#include <algorithm>
#include <deque>
#include <map>

#include "platform/backend/backend.h"
#include "platform/rtl/clock.h"
#include "platform/ui/windowing/hooks.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/sent_messages.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"

namespace {

std::deque<MSG>& Queue() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const queue = new std::deque<MSG>;
  return *queue;
}

// Quit is a flag, not a queue entry, so messages already posted are still taken before WM_QUIT.
bool gQuitPosted = false;
int32_t gQuitCode = 0;
DWORD gMessageTime = 0;
TPoint gMessagePoint;

struct Registration {
  String Name;
  UINT Id;
};

// By upper-cased name.
std::map<String, Registration>& Registered() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const names = new std::map<String, Registration>;
  return *names;
}

// Folds only a to z; names differing in the case of other letters stay distinct.
String Upper(const String& s) {
  String u = s;
  for (char16_t& c : u)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return u;
}

bool WindowMatches(HWND filter, HWND target) {
  return !filter || filter == target || IsChild(filter, target);
}

bool MessageMatches(UINT min, UINT max, UINT message) {
  return (min == 0 && max == 0) || (message >= min && message <= max);
}

// Marks unrouted input. Take replaces or erases such an entry on reaching it, so callers get only
// the routed message.
constexpr UINT kRawInput = 0xFFFFFFF0u;

bool Take(MSG* msg, HWND window, UINT min, UINT max, bool remove) {
  auto& queue = Queue();
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (it->message == kRawInput) {
      WPARAM id = it->wParam;
      MSG routed;
      bool produced = RouteRawInput(id, routed);
      // Routing sends messages whose handlers may post; find the entry again.
      it = std::find_if(queue.begin(), queue.end(), [&](const MSG& m) { return m.message == kRawInput && m.wParam == id; });
      // The entry can be gone if a handler took messages itself; the scan then restarts, since the
      // old iterator may be invalid.
      if (it == queue.end()) return Take(msg, window, min, max, remove);
      if (!produced) {
        queue.erase(it);
        return Take(msg, window, min, max, remove);
      }
      *it = routed;
    }
    // Input is routed before filtering and stored back in place, so an entry the filter rejects is
    // not routed again later.
    if (!WindowMatches(window, it->hwnd) || !MessageMatches(min, max, it->message)) continue;
    *msg = *it;
    if (remove) queue.erase(it);
    return true;
  }
  // A window filter keeps WM_QUIT out, so a loop that filters by window does not see it.
  if (gQuitPosted && !window && MessageMatches(min, max, WM_QUIT)) {
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(gQuitCode), 0, GetTickCount(), GetCursorPosition()};
    if (remove) gQuitPosted = false;
    return true;
  }
  if (MessageMatches(min, max, WM_PAINT)) {
    // Nothing is removed here even when remove is set: the request lasts until the window is
    // validated.
    if (HWND paint = NextWindowToPaint(window)) {
      *msg = MSG{paint, WM_PAINT, 0, 0, GetTickCount(), GetCursorPosition()};
      return true;
    }
  }
  if (MessageMatches(min, max, WM_TIMER)) return TakeDueTimer(msg, window, remove);
  return false;
}

}  // namespace

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !IsWindow(window)) return FALSE;
  Queue().push_back(MSG{window, message, wParam, lParam, GetTickCount(), GetCursorPosition()});
  return TRUE;
}

void PostQuitMessage(int32_t exitCode) {
  gQuitPosted = true;
  gQuitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
  DeliverSentMessages();
  if (!msg || !Take(msg, window, filterMin, filterMax, (remove & PM_REMOVE) != 0)) return FALSE;
  // Input state follows removed messages only, so peeking at a key and then taking it counts once.
  if (remove & PM_REMOVE) UpdateInputStateFor(*msg);
  CallHooks(WH_GETMESSAGE, remove & PM_REMOVE, reinterpret_cast<LPARAM>(msg));
  gMessageTime = msg->time;
  gMessagePoint = msg->pt;
  return TRUE;
}

BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
  while (!PeekMessage(msg, window, filterMin, filterMax, PM_REMOVE)) Backend().WaitForEvents();
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  // Comes before the window test because a timer with a callback needs no window.
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  if (msg->message == WM_PAINT) {
    LRESULT result = SendMessage(msg->hwnd, WM_PAINT, 0, 0);
    // A window that does not validate would be asked forever.
    ValidateRect(msg->hwnd, nullptr);
    return result;
  }
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Call it after the key-down was removed and before the next message is taken, or the character
// will not come right after its key.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  char16_t ch = CharacterOfKey(static_cast<UINT>(msg->wParam), KeyboardShiftState());
  if (!ch) return FALSE;
  UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  // Posted at the front so the character follows its key-down directly.
  Queue().push_front(MSG{msg->hwnd, charMessage, ch, msg->lParam, msg->time, msg->pt});
  return TRUE;
}

namespace {
TQueuedMessageProcessor gProcessor = nullptr;
}

void SetQueuedMessageProcessor(TQueuedMessageProcessor processor) { gProcessor = processor; }

void ProcessQueuedMessage(MSG& msg) {
  if (gProcessor) {
    gProcessor(msg);
    return;
  }
  TranslateMessage(&msg);
  DispatchMessage(&msg);
}

// Peeks without removing, so a waiting message makes it return at once and stays for the next
// call.
BOOL WaitMessage() {
  MSG msg;
  if (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) Backend().WaitForEvents();
  return TRUE;
}

DWORD GetMessageTime() { return gMessageTime; }

// Each coordinate keeps its low 16 bits: x = -1, y = 2 gives 0x0002FFFF, so callers must read the
// halves as signed.
DWORD GetMessagePos() { return static_cast<DWORD>(MAKELPARAM(gMessagePoint.x, gMessagePoint.y)); }

UINT RegisterWindowMessage(const String& name) {
  if (name.empty()) return 0;
  String key = Upper(name);
  auto it = Registered().find(key);
  if (it != Registered().end()) return it->second.Id;
  // Entries are never removed, so the count gives a fresh number: 0xC000 first, then 0xC001. Once
  // 0xFFFF is used, new names get 0.
  UINT id = static_cast<UINT>(0xC000 + Registered().size());
  if (id > 0xFFFF) return 0;
  Registered()[key] = Registration{name, id};
  return id;
}

String RegisteredName(UINT id) {
  for (const auto& [key, entry] : Registered())
    if (entry.Id == id) return entry.Name;
  return String();
}

// Calls Take directly, so no hooks run and the last message's time stays, but waiting raw input
// may still be routed.
bool HasPendingMessages() {
  MSG msg;
  return Take(&msg, nullptr, 0, 0, false);
}

void ClearMessageQueue() {
  Queue().clear();
  gQuitPosted = false;
}

void PostRawInputMessage(WPARAM id) { Queue().push_back(MSG{nullptr, kRawInput, id, 0, GetTickCount(), {}}); }

void SetCurrentMessageInfo(DWORD time, TPoint pt) {
  gMessageTime = time;
  gMessagePoint = pt;
}
