/*
 * Keeps the range, page and position of a window's scroll bars in its WindowRecord, and turns that
 * state into pixels and scroll messages. Setters funnel into SetScrollInfo, which clamps the
 * state, shows or hides a window's own bar through ShowScrollBar and asks for a redraw. Drawing
 * and hit-testing both start from Layout, so what is painted and what the mouse finds agree.
 * TrackScrollBar runs a modal message loop for a press and reports through SendScroll; it does not
 * change Pos itself, so the bar moves when the receiver sets a new position.
 */
#include "platform/ui/windowing/scroll_bars.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/gdi_shapes.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"

namespace {

// The tracking loop picks out WM_TIMER with this id on the tracked window before dispatching, so
// the window procedure does not see those ticks while a press lasts.
constexpr uintptr_t kRepeatTimer = 0xFFF0;
// Milliseconds: a held arrow or page area waits longer before its second step than between later
// ones, so a short click scrolls once.
constexpr UINT kFirstRepeat = 400, kNextRepeat = 100;

enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// A scroll-bar control (SB_CTL) is one bar filling its window, kept in the
// record's VScroll when it has SBS_VERT, else in its HScroll.
bool Vertical(const WindowRecord& w, int32_t bar) { return bar == SB_VERT || (bar == SB_CTL && (w.Style & SBS_VERT)); }

// Answers null for an unknown window and for SB_BOTH, which names no single bar. The pointer leads
// into the window's record, so it must not be used once the window is gone.
ScrollBarState* BarOf(HWND window, int32_t bar) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  return Vertical(*w, bar) ? &w->VScroll : &w->HScroll;
}

// The largest position that still shows a full page. With Max 99 and Page 10 it is 99 - 9 = 90; a
// Page of 0 counts like 1 and leaves Max itself.
int32_t MaxPos(const ScrollBarState& s) { return s.Max - std::max<int32_t>(s.Page - 1, 0); }

// Page is limited first because MaxPos depends on it. With Min 0, Max 99 and Page 10, a Pos of 95
// becomes 90; the inner max keeps the upper bound from falling below Min, which std::clamp
// requires.
void Clamp(ScrollBarState& s) {
  int32_t range = s.Max - s.Min + 1;
  s.Page = std::clamp<int32_t>(s.Page, 0, std::max(range, 0));
  s.Pos = std::clamp(s.Pos, s.Min, std::max(s.Min, MaxPos(s)));
}

// A bar is needed while some of the range lies outside the page. For 0 to 9 (ten positions) a page
// of 9 needs the bar and a page of 10 does not; with no page set, any range of more than one
// position does.
bool Needed(const ScrollBarState& s) { return s.Max > s.Min && (s.Page == 0 || s.Page <= s.Max - s.Min); }

// A control's bar is its client area, so it is invalidated like other content. A window's own bars
// belong to the frame, which is only marked here and not drawn at once; SB_BOTH takes this path
// too.
void RedrawBar(HWND window, int32_t bar) {
  if (bar == SB_CTL) {
    InvalidateRect(window, nullptr, FALSE);
    return;
  }
  if (WindowRecord* w = FindWindowRecord(window); w && (w->Style & WS_VISIBLE)) {
    w->FramePending = true;
  }
}

// Geometry of one bar along its length, in window coordinates.
struct BarLayout {
  TRect Whole;
  bool Vertical;
  // Greyed arrows and no thumb: the bar's arrows are disabled, or the
  // scroll-bar control's window is.
  bool Disabled;
  // Arrow is a length, the others are coordinates on the bar's axis with exclusive ends.
  // ThumbStart equal to ThumbEnd means there is no thumb.
  int32_t Arrow, TrackStart, TrackEnd, ThumbStart, ThumbEnd;
};

// Recomputed from the record at each use, since a scroll handler may have changed the range,
// position or window size in between. A bar the window lacks gets an empty Whole.
BarLayout Layout(const WindowRecord& w, int32_t bar) {
  BarLayout l{};
  l.Whole = ScrollBarRect(w, bar);
  l.Vertical = Vertical(w, bar);
  const ScrollBarState& s = l.Vertical ? w.VScroll : w.HScroll;
  l.Disabled = s.Disabled || (bar == SB_CTL && (w.Style & WS_DISABLED));
  int32_t start = l.Vertical ? l.Whole.Top : l.Whole.Left;
  int32_t length = l.Vertical ? l.Whole.Height() : l.Whole.Width();
  // On a short bar the two arrows share the length: 20 pixels with 16-pixel arrows gives 10 each
  // and an empty track, which then has no room for a thumb.
  l.Arrow = std::min(GetSystemMetrics(l.Vertical ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2);
  l.TrackStart = start + l.Arrow;
  l.TrackEnd = start + length - l.Arrow;
  int32_t track = l.TrackEnd - l.TrackStart;
  int32_t range = s.Max - s.Min + 1;
  // The thumb takes the page's share of the track, at least 8 pixels: a track of 200, a range of 0
  // to 99 and a page of 10 give 200 * 10 / 100 = 20. The product is 64-bit because track times
  // page can exceed 32 bits.
  int32_t thumb = s.Page ? std::max<int32_t>(static_cast<int32_t>(int64_t(track) * s.Page / std::max(range, 1)), 8)
                         : GetSystemMetrics(l.Vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  if (l.Disabled || range <= 1 || thumb > track) {
    l.ThumbStart = l.ThumbEnd = l.TrackStart;  // no thumb
    return l;
  }
  // The thumb's free travel maps onto the reachable positions, not the whole range, so the last
  // position puts it flush with the track's end. With the numbers above, position 45 lies at 180 *
  // 45 / 90 = 90 pixels into the track.
  int32_t span = MaxPos(s) - s.Min;
  int32_t pos = (span > 0) ? static_cast<int32_t>(int64_t(track - thumb) * (s.Pos - s.Min) / span) : 0;
  l.ThumbStart = l.TrackStart + pos;
  l.ThumbEnd = l.ThumbStart + thumb;
  return l;
}

// Without a thumb the track answers None while both ends still answer as arrows; a disabled bar is
// turned away by TrackScrollBar before it asks.
Part PartAt(const BarLayout& l, TPoint windowPoint) {
  if (!PtInRect(l.Whole, windowPoint)) return Part::None;
  int32_t v = l.Vertical ? windowPoint.y : windowPoint.x;
  if (v < l.TrackStart) return Part::LineUp;
  if (v >= l.TrackEnd) return Part::LineDown;
  if (l.ThumbEnd > l.ThumbStart) {
    if (v < l.ThumbStart) return Part::PageUp;
    if (v >= l.ThumbEnd) return Part::PageDown;
    return Part::Thumb;
  }
  return Part::None;
}

// The same codes serve horizontal bars, where up means left and down means right. Thumb has no
// step code of its own; its messages are sent directly by the tracking loop.
WORD CodeOf(Part p) {
  switch (p) {
    case Part::LineUp: return SB_LINEUP;
    case Part::LineDown: return SB_LINEDOWN;
    case Part::PageUp: return SB_PAGEUP;
    case Part::PageDown: return SB_PAGEDOWN;
    default: return SB_ENDSCROLL;
  }
}

TPoint ToWindow(const WindowRecord& w, TPoint screen) {
  TRect r;
  GetWindowRect(w.Handle, &r);
  return {screen.x - r.Left, screen.y - r.Top};
}

void Fill(HDC dc, TRect r, int32_t sysColor) {
  HBRUSH b = CreateSolidBrush(GetSysColor(sysColor));
  FillRect(dc, &r, b);
  DeleteObject(b);
}

// The classic raised button edge: light and dark-shadow outside, highlight and shadow inside.
void RaisedBox(HDC dc, TRect r) {
  // The face goes first because the edges are painted over it. The light strips stop one pixel
  // short, which leaves the top-right and bottom-left corners to the dark ones.
  Fill(dc, r, COLOR_3DFACE);
  Fill(dc, {r.Left, r.Top, r.Right - 1, r.Top + 1}, COLOR_3DLIGHT);
  Fill(dc, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, COLOR_3DLIGHT);
  Fill(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, COLOR_3DDKSHADOW);
  Fill(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, COLOR_3DDKSHADOW);
  Fill(dc, {r.Left + 1, r.Top + 1, r.Right - 2, r.Top + 2}, COLOR_3DHIGHLIGHT);
  Fill(dc, {r.Left + 1, r.Top + 1, r.Left + 2, r.Bottom - 2}, COLOR_3DHIGHLIGHT);
  Fill(dc, {r.Left + 1, r.Bottom - 2, r.Right - 1, r.Bottom - 1}, COLOR_3DSHADOW);
  Fill(dc, {r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom - 1}, COLOR_3DSHADOW);
}

// A small filled triangle pointing in a direction (0 up, 1 down, 2 left, 3 right).
void Arrow(HDC dc, TRect r, int direction, bool enabled) {
  int32_t cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  // The triangle is built from one-pixel strips, growing from the tip for up and left and
  // shrinking towards it for down and right. In a 16 by 16 box size is 4, so the strips are 1, 3,
  // 5 and 7 pixels long.
  int32_t size = std::max<int32_t>(std::min(r.Width(), r.Height()) / 4, 1);
  for (int32_t i = 0; i < size; ++i) {
    int32_t half = (direction == 0 || direction == 2) ? i : size - 1 - i;
    TRect line = (direction <= 1) ? TRect{cx - half, cy - size / 2 + i, cx + half + 1, cy - size / 2 + i + 1}
                                  : TRect{cx - size / 2 + i, cy - half, cx - size / 2 + i + 1, cy + half + 1};
    Fill(dc, line, enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  }
}

// A window's own bar tells the window; a scroll-bar control tells its parent,
// naming itself in lParam.
void SendScroll(HWND window, int32_t bar, WORD code, int32_t pos) {
  // The record is looked up anew on each call, as an earlier message may have destroyed the
  // window. The position shares wParam with the code and gets only 16 bits; a receiver with a
  // larger range reads the full value with SIF_TRACKPOS.
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return;
  UINT message = Vertical(*w, bar) ? WM_VSCROLL : WM_HSCROLL;
  if (bar == SB_CTL)
    SendMessage(GetParent(window), message, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(window));
  else
    SendMessage(window, message, MAKEWPARAM(code, pos), 0);
}

void DrawBar(HDC dc, const BarLayout& l) {
  Fill(dc, l.Whole, COLOR_SCROLLBAR);
  TRect first = l.Whole, second = l.Whole, thumb = l.Whole;
  if (l.Vertical) {
    first.Bottom = l.TrackStart, second.Top = l.TrackEnd;
    thumb.Top = l.ThumbStart, thumb.Bottom = l.ThumbEnd;
  } else {
    first.Right = l.TrackStart, second.Left = l.TrackEnd;
    thumb.Left = l.ThumbStart, thumb.Right = l.ThumbEnd;
  }
  RaisedBox(dc, first);
  RaisedBox(dc, second);
  Arrow(dc, first, l.Vertical ? 0 : 2, !l.Disabled);
  Arrow(dc, second, l.Vertical ? 1 : 3, !l.Disabled);
  if (!IsRectEmpty(thumb)) RaisedBox(dc, thumb);
}

bool IsMouseMessage(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

}  // namespace

// Moves the client rectangle to window coordinates, then places the bar just outside it, so the
// client area must already have been reduced to make room. With a client area from 4 to 204 and a
// width of 16, a right-hand bar spans 204 to 220. A bar whose style bit is missing gives an empty
// rectangle, which callers take as no bar.
TRect ScrollBarRect(const WindowRecord& w, int32_t bar) {
  TRect c = w.ClientRect;
  OffsetRect(c, -w.Rect.Left, -w.Rect.Top);
  if (bar == SB_CTL) return c;
  if (bar == SB_VERT && (w.Style & WS_VSCROLL)) {
    int32_t width = GetSystemMetrics(SM_CXVSCROLL);
    if (w.ExStyle & WS_EX_LEFTSCROLLBAR) return {c.Left - width, c.Top, c.Left, c.Bottom};
    return {c.Right, c.Top, c.Right + width, c.Bottom};
  }
  if (bar == SB_HORZ && (w.Style & WS_HSCROLL)) return {c.Left, c.Bottom, c.Right, c.Bottom + GetSystemMetrics(SM_CYHSCROLL)};
  return {};
}

int32_t SetScrollInfo(HWND window, int32_t bar, const SCROLLINFO* info, BOOL redraw) {
  ScrollBarState* s = BarOf(window, bar);
  if (!s || !info) return 0;
  // A maximum below the minimum is raised to it, leaving a range of one position. Fields whose
  // mask bit is missing keep their old values.
  if (info->fMask & SIF_RANGE) s->Min = info->nMin, s->Max = std::max(info->nMin, info->nMax);
  if (info->fMask & SIF_PAGE) s->Page = static_cast<int32_t>(std::min<UINT>(info->nPage, 0x7FFFFFFF));
  if (info->fMask & SIF_POS) s->Pos = info->nPos;
  // Clamping waits until all fields are stored, because a new position may be valid only with the
  // range or page given in the same call.
  Clamp(*s);
  // Read before ShowScrollBar, which can resize the client area and so run window procedures that
  // set the position again.
  int32_t pos = s->Pos;
  // A change of position alone cannot alter whether the bar is needed, and a control's bar is
  // never hidden from here.
  if (bar != SB_CTL && (info->fMask & (SIF_RANGE | SIF_PAGE))) {
    bool needed = Needed(*s);
    if (info->fMask & SIF_DISABLENOSCROLL) {
      s->Disabled = !needed;
      if (needed) ShowScrollBar(window, bar, TRUE);
    } else if (needed != s->Shown) {
      ShowScrollBar(window, bar, needed);
    }
  }
  if (redraw) RedrawBar(window, bar);
  return pos;
}

BOOL GetScrollInfo(HWND window, int32_t bar, SCROLLINFO* info) {
  ScrollBarState* s = BarOf(window, bar);
  if (!s || !info) return FALSE;
  if (info->fMask & SIF_RANGE) info->nMin = s->Min, info->nMax = s->Max;
  if (info->fMask & SIF_PAGE) info->nPage = static_cast<UINT>(s->Page);
  if (info->fMask & SIF_POS) info->nPos = s->Pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->TrackPos;
  return TRUE;
}

// Unlike SetScrollInfo it answers the position before the change.
int32_t SetScrollPos(HWND window, int32_t bar, int32_t pos, BOOL redraw) {
  ScrollBarState* s = BarOf(window, bar);
  if (!s) return 0;
  int32_t old = s->Pos;
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(window, bar, &info, redraw);
  return old;
}

int32_t GetScrollPos(HWND window, int32_t bar) {
  ScrollBarState* s = BarOf(window, bar);
  return s ? s->Pos : 0;
}

BOOL SetScrollRange(HWND window, int32_t bar, int32_t min, int32_t max, BOOL redraw) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = min;
  info.nMax = max;
  return BarOf(window, bar) ? (SetScrollInfo(window, bar, &info, redraw), TRUE) : FALSE;
}

BOOL GetScrollRange(HWND window, int32_t bar, int32_t* min, int32_t* max) {
  ScrollBarState* s = BarOf(window, bar);
  if (!s) return FALSE;
  if (min) *min = s->Min;
  if (max) *max = s->Max;
  return TRUE;
}

// Handles only a window's own bars; SB_CTL is refused. SB_BOTH sets both style bits and both Shown
// flags.
BOOL ShowScrollBar(HWND window, int32_t bar, BOOL show) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w || bar < SB_HORZ || bar > SB_BOTH || bar == SB_CTL) return FALSE;
  DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
  DWORD style = show ? (w->Style | bits) : (w->Style & ~bits);
  if (bar != SB_VERT) w->HScroll.Shown = show;
  if (bar != SB_HORZ) w->VScroll.Shown = show;
  if (style == w->Style) return TRUE;
  // Style and Shown are stored before SetWindowPos, so a size handler that calls SetScrollInfo
  // again finds the new state and does not toggle the bar a second time. SWP_FRAMECHANGED makes
  // the window recalculate its client area around the bar.
  w->Style = style;
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

BOOL EnableScrollBar(HWND window, UINT bars, UINT arrows) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return FALSE;
  // The state has one Disabled flag for the whole bar, and only ESB_DISABLE_BOTH sets it.
  bool disable = arrows == ESB_DISABLE_BOTH;
  if (bars == SB_CTL) {
    BarOf(window, SB_CTL)->Disabled = disable;
    RedrawBar(window, SB_CTL);
    return TRUE;
  }
  if (bars == SB_HORZ || bars == SB_BOTH) w->HScroll.Disabled = disable;
  if (bars == SB_VERT || bars == SB_BOTH) w->VScroll.Disabled = disable;
  RedrawBar(window, bars);
  return TRUE;
}

// Flat bars are drawn like the standard ones here; the properties are accepted.
BOOL InitializeFlatSB(HWND window) { return IsWindow(window); }
BOOL UninitializeFlatSB(HWND window) { return IsWindow(window); }
BOOL FlatSB_SetScrollProp(HWND window, int32_t, intptr_t, BOOL redraw) {
  if (!IsWindow(window)) return FALSE;
  if (redraw) RedrawBar(window, SB_BOTH);
  return TRUE;
}
BOOL FlatSB_GetScrollProp(HWND window, int32_t property, intptr_t* value) {
  if (!IsWindow(window) || !value) return FALSE;
  switch (property) {
    case WSB_PROP_CXVSCROLL: *value = GetSystemMetrics(SM_CXVSCROLL); break;
    case WSB_PROP_CYHSCROLL: *value = GetSystemMetrics(SM_CYHSCROLL); break;
    default: *value = 0; break;
  }
  return TRUE;
}
int32_t FlatSB_SetScrollInfo(HWND window, int32_t bar, const SCROLLINFO* info, BOOL redraw) {
  return SetScrollInfo(window, bar, info, redraw);
}
BOOL FlatSB_GetScrollInfo(HWND window, int32_t bar, SCROLLINFO* info) { return GetScrollInfo(window, bar, info); }
BOOL FlatSB_ShowScrollBar(HWND window, int32_t bar, BOOL show) { return ShowScrollBar(window, bar, show); }

// The pointers are untyped, so the caller must cast each back to the exact signature of the
// function it named.
void* FlatScrollBarProc(const AnsiString& name) {
  struct Entry {
    const char* Name;
    void* Proc;
  };
  static const Entry entries[] = {
      {"InitializeFlatSB", reinterpret_cast<void*>(&InitializeFlatSB)},
      {"UninitializeFlatSB", reinterpret_cast<void*>(&UninitializeFlatSB)},
      {"FlatSB_SetScrollProp", reinterpret_cast<void*>(&FlatSB_SetScrollProp)},
      {"FlatSB_GetScrollProp", reinterpret_cast<void*>(&FlatSB_GetScrollProp)},
      {"FlatSB_SetScrollInfo", reinterpret_cast<void*>(&FlatSB_SetScrollInfo)},
      {"FlatSB_GetScrollInfo", reinterpret_cast<void*>(&FlatSB_GetScrollInfo)},
      {"FlatSB_ShowScrollBar", reinterpret_cast<void*>(&FlatSB_ShowScrollBar)}};
  for (const Entry& e : entries)
    if (name == e.Name) return e.Proc;
  return nullptr;
}

void DrawScrollBars(HWND window, HDC dc) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return;
  for (int32_t bar : {SB_HORZ, SB_VERT}) {
    BarLayout l = Layout(*w, bar);
    if (!IsRectEmpty(l.Whole)) DrawBar(dc, l);
  }
  // With both bars shown, the square where they would meet belongs to neither and is filled here,
  // on the side the vertical bar occupies.
  if ((w->Style & WS_VSCROLL) && (w->Style & WS_HSCROLL)) {
    TRect v = ScrollBarRect(*w, SB_VERT), h = ScrollBarRect(*w, SB_HORZ);
    Fill(dc, {v.Left, h.Top, v.Right, h.Bottom}, COLOR_3DFACE);
  }
}

void DrawScrollBarControl(HWND window, HDC clientDC) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return;
  BarLayout l = Layout(*w, SB_CTL);
  // The layout is in window coordinates; the DC draws the client area.
  TPoint origin{w->ClientRect.Left - w->Rect.Left, w->ClientRect.Top - w->Rect.Top};
  OffsetRect(l.Whole, -origin.x, -origin.y);
  // Track and thumb are coordinates along the bar, so they move by the origin of that axis only;
  // Arrow is a length and stays.
  int32_t shift = l.Vertical ? origin.y : origin.x;
  l.TrackStart -= shift, l.TrackEnd -= shift, l.ThumbStart -= shift, l.ThumbEnd -= shift;
  DrawBar(clientDC, l);
}

// Returns only when the press is over, dispatching other messages meanwhile. The bar must be
// SB_HORZ, SB_VERT or SB_CTL, as the state is dereferenced without a check.
void TrackScrollBar(HWND window, int32_t bar, TPoint screen) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return;
  ScrollBarState& s = *BarOf(window, bar);
  BarLayout l = Layout(*w, bar);
  if (l.Disabled) return;
  Part part = PartAt(l, ToWindow(*w, screen));
  if (part == Part::None) return;
  // Distance from the thumb's start to the cursor, kept through the drag so the thumb does not
  // jump to put its edge under the mouse.
  int32_t grab = (l.Vertical ? ToWindow(*w, screen).y : ToWindow(*w, screen).x) - l.ThumbStart;
  SetCapture(window);
  if (part == Part::Thumb) {
    s.TrackPos = s.Pos;
  } else {
    SendScroll(window, bar, CodeOf(part), 0);
    SetTimer(window, kRepeatTimer, kFirstRepeat, nullptr);
  }
  MSG msg;
  // Handlers run inside this loop, so it ends as soon as one destroys the window or the capture
  // goes elsewhere.
  while (IsWindow(window) && GetCapture() == window) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // WM_QUIT was taken from the queue here; posting it again lets the outer message loop end
      // too.
      PostQuitMessage(static_cast<int32_t>(msg.wParam));
      break;
    }
    if (IsMouseMessage(msg.message)) {
      if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
        if (part == Part::Thumb) SendScroll(window, bar, SB_THUMBPOSITION, s.TrackPos);
        break;
      }
      if ((msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) && part == Part::Thumb &&
          (w = FindWindowRecord(window))) {
        BarLayout now = Layout(*w, bar);
        int32_t track = now.TrackEnd - now.TrackStart - (now.ThumbEnd - now.ThumbStart);
        int32_t at = (now.Vertical ? ToWindow(*w, msg.pt).y : ToWindow(*w, msg.pt).x) - grab - now.TrackStart;
        int32_t span = MaxPos(s) - s.Min;
        // Inverse of the mapping in Layout, rounded to the nearest position. With 180 pixels of
        // travel and a span of 90, 45 pixels give (45 * 90 + 90) / 180 = 23. The cursor offset is
        // clamped, so dragging past either end holds the first or last position.
        int32_t pos = track > 0 ? s.Min + static_cast<int32_t>((int64_t(std::clamp(at, 0, track)) * span + track / 2) / track) : s.Min;
        // Mouse moves that stay on the same position send nothing.
        if (pos != s.TrackPos) {
          s.TrackPos = pos;
          SendScroll(window, bar, SB_THUMBTRACK, pos);
        }
      }
      continue;
    }
    if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == kRepeatTimer) {
      // Setting the same timer id again replaces the first, long delay with the short one.
      SetTimer(window, kRepeatTimer, kNextRepeat, nullptr);
      // Steps pause while the cursor is off the pressed part and resume when it returns. Paging
      // thus stops once the thumb has reached the cursor.
      if ((w = FindWindowRecord(window)) && PartAt(Layout(*w, bar), ToWindow(*w, GetCursorPosition())) == part)
        SendScroll(window, bar, CodeOf(part), 0);
      continue;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // A destroyed window gets no end message. Otherwise SB_ENDSCROLL closes each tracked press,
  // including one ended by Escape or by lost capture, which is released only if still held here.
  if (!IsWindow(window)) return;
  KillTimer(window, kRepeatTimer);
  if (GetCapture() == window) ReleaseCapture();
  SendScroll(window, bar, SB_ENDSCROLL, 0);
}
