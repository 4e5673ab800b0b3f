#pragma once
// The tooltip control: a window class ("Tooltips_Class32") driven by TTM_*
// messages, as other code creates it with CreateWindowEx.
//
// Tools are rectangles of a window (TTF_IDISHWND: the whole client area of
// the window given as id). With TTF_SUBCLASS the tooltip watches the tool
// window's mouse messages itself. When the mouse rests in a tool for the
// initial delay the tip shows (without activation, topmost) near the
// cursor; it pops when the mouse leaves the tool or presses a button, after
// the auto-pop delay, or on TTM_POP. A tool whose text is LPSTR_TEXTCALLBACKW
// asks its window for the text with WM_NOTIFY TTN_GETDISPINFOW each time the
// tip shows; an empty text shows nothing. TTN_SHOW and TTN_POP go to the
// tool's window too. TTS_BALLOON gives the tip rounded corners (a window
// region); the title (TTM_SETTITLEW) stands in bold beside an icon: 0 none,
// 1 information, 2 warning, 3 error. Without TTM_SETDELAYTIME the tip waits
// the double-click time, stays ten times as long and reshows after a fifth.
// With visual styles the tip is the style's "tooltip" standard or balloon
// part with the style's text colour, unless TTM_SETTIPBKCOLOR chose a
// background (TTM_SETTIPTEXTCOLOR still chooses the text's colour).
#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"
#include "platform/ui/windowing/window_messages.h"

inline constexpr const char16_t* TOOLTIPS_CLASS = u"Tooltips_Class32";

// Registers the window class; call once before creating tooltips.
void RegisterToolTipClass();

enum : DWORD { TTS_ALWAYSTIP = 0x01, TTS_NOPREFIX = 0x02, TTS_NOANIMATE = 0x10, TTS_NOFADE = 0x20, TTS_BALLOON = 0x40 };
enum : UINT { TTF_IDISHWND = 0x01, TTF_CENTERTIP = 0x02, TTF_SUBCLASS = 0x10, TTF_TRANSPARENT = 0x100 };
enum : WPARAM { TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3 };
enum : UINT {
  TTM_ACTIVATE = WM_USER + 1, TTM_SETDELAYTIME = WM_USER + 3, TTM_POP = WM_USER + 28,
  TTM_SETTIPBKCOLOR = WM_USER + 19, TTM_SETTIPTEXTCOLOR = WM_USER + 20, TTM_GETDELAYTIME = WM_USER + 21,
  TTM_GETTIPBKCOLOR = WM_USER + 22, TTM_GETTIPTEXTCOLOR = WM_USER + 23, TTM_SETMAXTIPWIDTH = WM_USER + 24,
  TTM_GETMAXTIPWIDTH = WM_USER + 25, TTM_SETTITLEW = WM_USER + 33, TTM_ADDTOOLW = WM_USER + 50,
  TTM_DELTOOLW = WM_USER + 51, TTM_GETTOOLCOUNT = WM_USER + 13
};
constexpr UINT TTN_GETDISPINFOW = static_cast<UINT>(-530);
constexpr UINT TTN_SHOW = static_cast<UINT>(-521);
constexpr UINT TTN_POP = static_cast<UINT>(-522);
inline char16_t* const LPSTR_TEXTCALLBACKW = reinterpret_cast<char16_t*>(-1);

struct TOOLINFOW {
  UINT cbSize = sizeof(TOOLINFOW);
  UINT uFlags = 0;
  HWND hwnd = nullptr;
  uintptr_t uId = 0;
  TRect rect;
  void* hinst = nullptr;
  char16_t* lpszText = nullptr;
  LPARAM lParam = 0;
};

struct NMTTDISPINFOW {
  NMHDR hdr;
  char16_t* lpszText = nullptr;
  char16_t szText[80] = {};
  void* hinst = nullptr;
  UINT uFlags = 0;
  LPARAM lParam = 0;
};
