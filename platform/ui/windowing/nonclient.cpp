/*
 * Derives the geometry of a window's frame from its style bits and uses it for layout, hit testing
 * and drawing, so that the three agree. Rectangles for the menu bar and caption buttons are in
 * window coordinates, with the origin at the window's top-left corner. PaintNonClient works from
 * the outside in, shrinking one rectangle past the frame, caption, menu bar and client edge. A
 * change to a width or height helper therefore moves the client area, the hit zones and the
 * picture together.
 */
#include "platform/ui/windowing/nonclient.h"

#include <algorithm>

#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/menu_bar.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"

namespace {

// WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a
// plain non-zero test would take a bordered window for a captioned one.
bool HasCaption(const WindowRecord& w) { return (w.Style & WS_CAPTION) == WS_CAPTION; }

// The width of the outer frame (border, dialog frame or sizing frame).
int32_t FrameWidth(const WindowRecord& w) {
  // The styles can be combined and the first match wins: a sizing frame replaces a dialog frame,
  // which replaces a plain border. Their widths are not added up.
  if (w.Style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((w.Style & WS_DLGFRAME) || (w.ExStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
  if (w.Style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

int32_t EdgeWidth(const WindowRecord& w) {
  return ((w.ExStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0) +
         ((w.ExStyle & WS_EX_STATICEDGE) ? GetSystemMetrics(SM_CXBORDER) : 0);
}

int32_t CaptionHeight(const WindowRecord& w) {
  if (!HasCaption(w)) return 0;
  return (w.ExStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYCAPTION) - 4 : GetSystemMetrics(SM_CYCAPTION);
}

void Fill(HDC dc, TRect r, int32_t sysColor) {
  HBRUSH b = CreateSolidBrush(GetSysColor(sysColor));
  FillRect(dc, &r, b);
  DeleteObject(b);
}

// One-pixel frame with top-left and bottom-right colours.
void Frame(HDC dc, TRect r, int32_t topLeft, int32_t bottomRight) {
  // The top and left strips stop one pixel short and the other two run the full length, so the
  // top-right and bottom-left corner pixels take the bottomRight colour.
  Fill(dc, {r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
  Fill(dc, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
  Fill(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  Fill(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

// Id counts as a menu only for windows that are not children; for a child window it is the
// control's number.
bool HasMenuBar(const WindowRecord& w) { return !w.IsChild() && w.Id != 0; }

TFont& CaptionFont() {
  // Created on first use, shared by all captions and kept for the life of the process.
  static TFont* font = [] {
    auto* f = new TFont();
    f->SetStyle({fsBold});
    return f;
  }();
  return *font;
}

// The window's text, left-aligned in the caption bar up to the first caption
// button, cut with an ellipsis when it does not fit.
void PaintCaptionText(HDC dc, const WindowRecord& w, TRect bar, bool active) {
  if (w.Text.empty()) return;
  TRect text{bar.Left + 4, bar.Top, bar.Right - 2, bar.Bottom};
  // Each button that is present pulls the right limit to two pixels before its left edge, so the
  // leftmost button decides how much room the text gets.
  for (LRESULT hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON})
    if (TRect box = CaptionButtonRect(w, hit); !IsRectEmpty(box)) text.Right = std::min(text.Right, box.Left - 2);
  if (text.Right <= text.Left) return;
  HGDIOBJ oldFont = SelectObject(dc, CaptionFont().Handle());
  int32_t oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColor = SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  DrawText(dc, w.Text, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

}  // namespace

TRect MenuBarRect(const WindowRecord& w) {
  if (!HasMenuBar(w)) return {};
  int32_t frame = FrameWidth(w);
  int32_t top = frame + CaptionHeight(w);
  return {frame, top, w.Rect.Width() - frame, top + GetSystemMetrics(SM_CYMENU)};
}

TRect CaptionButtonRect(const WindowRecord& w, LRESULT hit) {
  if (!HasCaption(w) || !(w.Style & WS_SYSMENU)) return {};
  int32_t frame = FrameWidth(w);
  int32_t size = GetSystemMetrics(SM_CXSIZE), height = CaptionHeight(w) - 4;
  // Slots count from the right edge. Any other hit code gets -1, which is never present and so
  // yields an empty rectangle.
  int32_t slot = hit == HTCLOSE ? 0 : hit == HTMAXBUTTON ? 1 : hit == HTMINBUTTON ? 2 : -1;
  bool present = slot == 0 || (slot == 1 && (w.Style & WS_MAXIMIZEBOX)) ||
                 (slot == 2 && (w.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)));
  if (!present || (w.ExStyle & WS_EX_TOOLWINDOW && slot > 0)) return {};
  // With a window 200 wide, a frame of 4 and a button size of 18, close spans x 178 to 194,
  // maximize 158 to 174 and minimize 140 to 156. The extra 2 for later slots sets the close button
  // apart from the other two.
  int32_t right = w.Rect.Width() - frame - 2 - slot * size - (slot > 0 ? 2 : 0);
  return {right - size + 2, frame + 2, right, frame + 2 + height};
}

TRect ClientRectForStyle(const WindowRecord& w, const TRect& windowRect) {
  TRect c = windowRect;
  // Frame and client edge are taken off in one step although the caption and menu lie between them
  // on screen; the insets only add up, so the client rectangle comes out the same.
  int32_t frame = FrameWidth(w) + EdgeWidth(w);
  InflateRect(c, -frame, -frame);
  c.Top += CaptionHeight(w);
  if (HasMenuBar(w)) c.Top += GetSystemMetrics(SM_CYMENU);
  if (w.Style & WS_VSCROLL) {
    if (w.ExStyle & WS_EX_LEFTSCROLLBAR)
      c.Left += GetSystemMetrics(SM_CXVSCROLL);
    else
      c.Right -= GetSystemMetrics(SM_CXVSCROLL);
  }
  if (w.Style & WS_HSCROLL) c.Bottom -= GetSystemMetrics(SM_CYHSCROLL);
  return c;
}

LRESULT NonClientHitTest(const WindowRecord& w, TPoint screen) {
  TRect window;
  GetWindowRect(w.Handle, &window);
  if (!PtInRect(window, screen)) return HTNOWHERE;
  TPoint p{screen.x - window.Left, screen.y - window.Top};
  TRect client = w.ClientRect;
  // Both rectangles of the record share one coordinate system; subtracting the window's origin
  // makes the client area comparable with p.
  OffsetRect(client, -w.Rect.Left, -w.Rect.Top);
  if (PtInRect(client, p)) return HTCLIENT;
  if (PtInRect(ScrollBarRect(w, SB_VERT), p)) return HTVSCROLL;
  if (PtInRect(ScrollBarRect(w, SB_HORZ), p)) return HTHSCROLL;
  int32_t frame = FrameWidth(w);
  int32_t width = window.Width(), height = window.Height();
  if (w.Style & WS_THICKFRAME) {
    // Corner zones reach along the sides by the caption height plus the frame. With a caption of
    // 19 and a frame of 4 the reach is 23: in a large window, point (2, 15) gives HTTOPLEFT, while
    // (2, 40) gives HTLEFT. Corners are tested before plain sides because a corner point also lies
    // on a side.
    int32_t corner = GetSystemMetrics(SM_CYCAPTION) + frame;
    bool left = p.x < frame, right = p.x >= width - frame, top = p.y < frame, bottom = p.y >= height - frame;
    if (left || right || top || bottom) {
      bool nearLeft = p.x < corner, nearRight = p.x >= width - corner;
      bool nearTop = p.y < corner, nearBottom = p.y >= height - corner;
      if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
      if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
      if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
      if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
      return left ? HTLEFT : right ? HTRIGHT : top ? HTTOP : HTBOTTOM;
    }
  }
  int32_t captionTop = frame, captionBottom = frame + CaptionHeight(w);
  if (p.y >= captionTop && p.y < captionBottom && p.x >= frame && p.x < width - frame) {
    int32_t button = GetSystemMetrics(SM_CXSIZE);
    // The close zone takes the full caption height and everything up to the right frame, so it is
    // larger than the drawn button. The other two buttons respond only inside their own boxes.
    if ((w.Style & WS_SYSMENU) && p.x >= width - frame - button - 2) return HTCLOSE;
    for (LRESULT hit : {HTMAXBUTTON, HTMINBUTTON})
      if (PtInRect(CaptionButtonRect(w, hit), p)) return hit;
    return HTCAPTION;
  }
  if (PtInRect(MenuBarRect(w), p)) return HTMENU;
  if ((w.Style & WS_VSCROLL) && (w.Style & WS_HSCROLL)) {
    TRect v = ScrollBarRect(w, SB_VERT), h = ScrollBarRect(w, SB_HORZ);
    // The square where the two scroll bars meet takes its x range from the vertical bar and its y
    // range from the horizontal one. It works as a sizing grip only when the window has a sizing
    // frame.
    if (PtInRect({v.Left, h.Top, v.Right, h.Bottom}, p)) return (w.Style & WS_THICKFRAME) ? HTBOTTOMRIGHT : HTNOWHERE;
  }
  return HTBORDER;
}

void PaintNonClient(HWND window, bool active) {
  WindowRecord* w = FindWindowRecord(window);
  if (!w) return;
  // Must be paired with the ReleaseDC at the end, which also reports the changed surface to the
  // backend.
  HDC dc = GetWindowDC(window);
  if (!dc) return;
  TRect r = Bounds(0, 0, w->Rect.Width(), w->Rect.Height());
  int32_t frame = FrameWidth(*w);
  if (w->Style & (WS_THICKFRAME | WS_DLGFRAME) || (w->ExStyle & WS_EX_DLGMODALFRAME)) {
    Frame(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    TRect inner = r;
    InflateRect(inner, -1, -1);
    Frame(dc, inner, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
    // The two shaded rings already cover two pixels; the rest of the frame is filled ring by ring.
    // A frame of 4 gets two more rings, for i = 2 and i = 3.
    for (int32_t i = 2; i < frame; ++i) {
      InflateRect(inner, -1, -1);
      Frame(dc, inner, COLOR_3DFACE, COLOR_3DFACE);
    }
  } else if (w->Style & WS_BORDER) {
    Frame(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
  }
  InflateRect(r, -frame, -frame);
  if (int32_t caption = CaptionHeight(*w)) {
    TRect bar{r.Left, r.Top, r.Right, r.Top + caption - 1};
    Fill(dc, bar, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    PaintCaptionText(dc, *w, bar, active);
    // The coloured bar is one pixel shorter than the caption; this row in the face colour
    // separates it from what follows.
    Fill(dc, {r.Left, r.Top + caption - 1, r.Right, r.Top + caption}, COLOR_3DFACE);
    r.Top += caption;
    bool maximized = (w->Style & WS_MAXIMIZE) != 0;
    struct {
      LRESULT Hit;
      UINT Kind;
    } const buttons[] = {{HTCLOSE, DFCS_CAPTIONCLOSE},
                         {HTMAXBUTTON, UINT(maximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX)},
                         {HTMINBUTTON, DFCS_CAPTIONMIN}};
    for (const auto& button : buttons) {
      TRect box = CaptionButtonRect(*w, button.Hit);
      if (IsRectEmpty(box)) continue;
      UINT inactive = (button.Hit == HTMAXBUTTON && !(w->Style & WS_MAXIMIZEBOX)) ||
                              (button.Hit == HTMINBUTTON && !(w->Style & WS_MINIMIZEBOX))
                          ? UINT(DFCS_INACTIVE)
                          : 0u;
      DrawFrameControl(dc, &box, DFC_CAPTION, button.Kind | inactive);
    }
  }
  if (TRect bar = MenuBarRect(*w); !IsRectEmpty(bar)) {
    PaintMenuBar(window, dc, bar);
    // The client edge below must start under the menu bar, so the top moves down to the bar's
    // bottom.
    r.Top = bar.Bottom;
  }
  if (w->ExStyle & WS_EX_CLIENTEDGE) {
    Frame(dc, r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    TRect inner = r;
    InflateRect(inner, -1, -1);
    Frame(dc, inner, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    // The sunken edge is two pixels thick; a static edge, if also set, is drawn inside it.
    InflateRect(r, -2, -2);
  }
  if (w->ExStyle & WS_EX_STATICEDGE) Frame(dc, r, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
  DrawScrollBars(window, dc);
  ReleaseDC(window, dc);
}

namespace {
bool IsCaptioned(const WindowRecord& w) { return (w.Style & WS_CAPTION) == WS_CAPTION; }
}  // namespace

bool CaptionDrawnActive(const WindowRecord& w) {
  if (GetActiveWindow() != GetAncestor(w.Handle, GA_ROOT)) return false;
  if (!w.Parent) return true;
  // Children are ordered front to back, so the first visible captioned sibling is the front one
  // and decides the answer for all of them.
  for (const WindowRecord* sibling : w.Parent->Children)
    if ((sibling->Style & WS_VISIBLE) && IsCaptioned(*sibling)) return sibling == &w;
  return false;
}

void RedrawSiblingCaptions(const WindowRecord& w) {
  if (!w.Parent || !IsCaptioned(w)) return;
  // Without RDW_UPDATENOW the siblings are only marked here; their frames are drawn when they are
  // next painted.
  for (const WindowRecord* sibling : w.Parent->Children)
    if (sibling != &w && (sibling->Style & WS_VISIBLE) && IsCaptioned(*sibling))
      RedrawWindow(sibling->Handle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}
