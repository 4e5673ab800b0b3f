#pragma once
// Thread hooks: WH_CALLWNDPROC sees every sent message before the window
// procedure; WH_GETMESSAGE sees every message taken from the queue.
#include "platform/ui/windowing/win_types.h"

enum : int32_t { WH_GETMESSAGE = 3, WH_CALLWNDPROC = 4 };
enum : int32_t { HC_ACTION = 0 };

using HOOKPROC = LRESULT (*)(int32_t code, WPARAM wParam, LPARAM lParam);
struct HHOOK__;
using HHOOK = HHOOK__*;

struct CWPSTRUCT {
  LPARAM lParam = 0;
  WPARAM wParam = 0;
  UINT message = 0;
  HWND hwnd = nullptr;
};

// Only the GUI thread's hooks exist; module and thread id are accepted and ignored.
HHOOK SetWindowsHookEx(int32_t kind, HOOKPROC proc, HANDLE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Passes the call on to the next hook of the chain (most recent first).
LRESULT CallNextHookEx(HHOOK hook, int32_t code, WPARAM wParam, LPARAM lParam);
DWORD GetCurrentThreadId();

// Runs the chain of a kind; for the window manager and the message queue.
void CallHooks(int32_t kind, WPARAM wParam, LPARAM lParam);
