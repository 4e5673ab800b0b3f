#pragma once
// The GUI thread's message queue: posted and input messages in arrival order,
// then WM_PAINT for windows with something to repaint, then WM_TIMER for due
// timers. Registered messages share the 0xC000..0xFFFF range with registered
// clipboard formats.
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

enum : UINT { PM_NOREMOVE = 0, PM_REMOVE = 1, PM_NOYIELD = 2 };

// A null window posts a thread message, dispatched to nobody.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int32_t exitCode);
// Filtering by window takes its messages and its descendants'; min = max = 0
// takes every message.
BOOL PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove);
// Waits through the backend; answers FALSE for WM_QUIT.
BOOL GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
LRESULT DispatchMessage(const MSG* msg);
// Posts WM_CHAR (WM_SYSCHAR) for a key-down that makes a character.
BOOL TranslateMessage(const MSG* msg);
// Handles one message taken from the queue: through the installed processor
// (the class library's application installs its own), else with
// TranslateMessage and DispatchMessage.
using TQueuedMessageProcessor = void (*)(MSG& msg);
void SetQueuedMessageProcessor(TQueuedMessageProcessor processor);
void ProcessQueuedMessage(MSG& msg);
BOOL WaitMessage();
DWORD GetMessageTime();
// The cursor position of the message last taken: x in the low word, y in the high one.
DWORD GetMessagePos();
// Same name (ignoring case) gives the same number.
UINT RegisterWindowMessage(const String& name);
// The name of a registered message or clipboard format; empty when unknown.
String RegisteredName(UINT id);

// Raw input waiting for routing (see RouteRawInput), in arrival order.
void PostRawInputMessage(WPARAM id);
// True when a message for the window could be taken now (used by the test driver).
bool HasPendingMessages();
// Drops every queued message (tests start from an empty queue).
void ClearMessageQueue();
// The queue keeps the time and cursor position of the message last taken.
void SetCurrentMessageInfo(DWORD time, TPoint pt);
