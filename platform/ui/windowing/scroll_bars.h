#pragma once
// The standard scroll bars of a window (non-client, classic look), their
// mouse handling (arrows, page areas, thumb tracking, sent as WM_HSCROLL /
// WM_VSCROLL), the bar of a scroll-bar control (SB_CTL), and the flat
// scroll-bar calls, which act on the same bars.
#include "platform/graphics/device_context.h"
#include "platform/ui/windowing/window_record.h"

enum : int32_t { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };
// Styles of a scroll-bar control, whose whole window is one bar (SB_CTL).
enum : DWORD { SBS_HORZ = 0x0, SBS_VERT = 0x1 };
enum : UINT {
  SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10,
  SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS
};
enum : UINT { ESB_ENABLE_BOTH = 0, ESB_DISABLE_LTUP = 1, ESB_DISABLE_RTDN = 2, ESB_DISABLE_BOTH = 3 };
enum : int32_t {
  WSB_PROP_CYVSCROLL = 0x1, WSB_PROP_CXHSCROLL = 0x2, WSB_PROP_CYHSCROLL = 0x4, WSB_PROP_CXVSCROLL = 0x8,
  WSB_PROP_CXHTHUMB = 0x10, WSB_PROP_CYVTHUMB = 0x20, WSB_PROP_VBKGCOLOR = 0x40, WSB_PROP_HBKGCOLOR = 0x80,
  WSB_PROP_VSTYLE = 0x100, WSB_PROP_HSTYLE = 0x200
};

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int32_t nMin = 0, nMax = 0;
  UINT nPage = 0;
  int32_t nPos = 0, nTrackPos = 0;
};

// A bar is shown when its range is larger than its page, hidden otherwise
// (disabled instead with SIF_DISABLENOSCROLL). Answers the new position.
int32_t SetScrollInfo(HWND window, int32_t bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND window, int32_t bar, SCROLLINFO* info);
int32_t SetScrollPos(HWND window, int32_t bar, int32_t pos, BOOL redraw);
int32_t GetScrollPos(HWND window, int32_t bar);
BOOL SetScrollRange(HWND window, int32_t bar, int32_t min, int32_t max, BOOL redraw);
BOOL GetScrollRange(HWND window, int32_t bar, int32_t* min, int32_t* max);
BOOL ShowScrollBar(HWND window, int32_t bar, BOOL show);
BOOL EnableScrollBar(HWND window, UINT bars, UINT arrows);

BOOL InitializeFlatSB(HWND window);
BOOL UninitializeFlatSB(HWND window);
BOOL FlatSB_SetScrollProp(HWND window, int32_t property, intptr_t value, BOOL redraw);
BOOL FlatSB_GetScrollProp(HWND window, int32_t property, intptr_t* value);
int32_t FlatSB_SetScrollInfo(HWND window, int32_t bar, const SCROLLINFO* info, BOOL redraw);
BOOL FlatSB_GetScrollInfo(HWND window, int32_t bar, SCROLLINFO* info);
BOOL FlatSB_ShowScrollBar(HWND window, int32_t bar, BOOL show);
// The flat scroll-bar entry points by name ("FlatSB_SetScrollProp", ...); nullptr when unknown.
void* FlatScrollBarProc(const AnsiString& name);

// Non-client helpers: the bars' rectangles in window coordinates, drawing them,
// and the mouse loop of a press on a bar (WM_NCLBUTTONDOWN with HTHSCROLL/HTVSCROLL).
TRect ScrollBarRect(const WindowRecord& w, int32_t bar);
void DrawScrollBars(HWND window, HDC windowDC);
// Draws the bar of a scroll-bar control into a DC over its client area.
void DrawScrollBarControl(HWND window, HDC clientDC);
void TrackScrollBar(HWND window, int32_t bar, TPoint screen);
