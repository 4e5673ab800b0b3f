/*
 * Implements the tooltip window class: tools are registered by message, and hovering over one
 * shows its text after a delay. AddTool puts SubclassProc in front of a watched window's
 * procedure, and it feeds mouse messages to ToolMessage. That tracks the tool under the mouse and
 * starts the show timer, which leads to Show; Show starts the pop timer, which leads to Pop. Two
 * maps keyed by window handle hold the tips and the replaced procedures. FHot points into FTools,
 * so it is cleared whenever that vector changes.
 */
#include "platform/ui/controls/display/tooltip.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/def_window_proc.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Timer ids on the tip's own window: this one for the wait before showing, the next for the time
// on screen.
constexpr uintptr_t kShowTimer = 1;
constexpr uintptr_t kPopTimer = 2;
constexpr int32_t kPadding = 6;
constexpr int32_t kIconSize = 16;
constexpr int32_t kCursorHeight = 20;

// Window receives the notifications. With TTF_IDISHWND, Id is itself a window handle and that
// window's whole client area is the tool; otherwise the tool is Rect within Window.
struct TTool {
  UINT Flags = 0;
  HWND Window = nullptr;
  uintptr_t Id = 0;
  TRect Rect;
  String Text;
  bool Callback = false;
  LPARAM Param = 0;
};

class TToolTip;

// Windows subclassed for tools, with the procedure they had before.
struct TSubclass {
  WNDPROC Previous = nullptr;
  std::vector<TToolTip*> Tips;
};
std::map<HWND, TSubclass>& Subclassed() {
  static std::map<HWND, TSubclass> map;
  return map;
}
std::map<HWND, std::unique_ptr<TToolTip>>& ToolTips() {
  static std::map<HWND, std::unique_ptr<TToolTip>> map;
  return map;
}

LRESULT SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class TToolTip {
 public:
  explicit TToolTip(HWND handle) : FHandle(handle) {
    FFont.SetColor(clInfoText);
    FTitleFont.SetStyle({fsBold});
  }
  ~TToolTip() {
    for (const TTool& tool : FTools) Unsubclass(tool.Window);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void ToolMessage(HWND window, UINT message, LPARAM lParam);

 private:
  bool Balloon() const { return (GetWindowLong(FHandle, GWL_STYLE) & TTS_BALLOON) != 0; }
  int32_t Delay(WPARAM which) const;
  TRect ToolRect(const TTool& tool) const;
  const TTool* ToolAt(HWND window, TPoint client) const;
  void AddTool(const TOOLINFOW& info);
  void DeleteTool(const TOOLINFOW& info);
  void Unsubclass(HWND window);
  void Show();
  void Pop();
  void Notify(const TTool& tool, UINT code);
  String TextOf(const TTool& tool);
  TSize Measure(const String& text);
  void Paint();
  // Fills and frames the tip; answers the colour its text takes.
  COLORREF PaintBackground(HDC dc, const TRect& client);

  HWND FHandle;
  std::vector<TTool> FTools;
  bool FActive = true;
  // The tool under the mouse, the one whose tip shows, and whether the tip
  // already popped for the current stay in the tool.
  const TTool* FHot = nullptr;
  bool FShown = false;
  bool FPoppedInTool = false;
  String FText, FTitle;
  int32_t FIcon = 0;
  // A negative delay means not set, and Delay then derives a value.
  int32_t FInitial = -1, FAutoPop = -1, FReshow = -1;
  // Zero or less means no limit, for which Measure uses 10000 pixels.
  int32_t FMaxWidth = -1;
  // CLR_INVALID leaves the colour to the visual style or the system colours.
  COLORREF FBackground = CLR_INVALID, FTextColor = CLR_INVALID;
  TFont FFont, FTitleFont;
};

// Unset delays follow from the others: a double-click time of 500 gives 500 to show, 5000 to pop
// and 100 to reshow. Setting only the initial delay to 1000 moves the other two to 10000 and 200.
int32_t TToolTip::Delay(WPARAM which) const {
  switch (which) {
    case TTDT_INITIAL: return FInitial >= 0 ? FInitial : static_cast<int32_t>(PlatformProfile().DoubleClickTime);
    case TTDT_AUTOPOP: return FAutoPop >= 0 ? FAutoPop : 10 * Delay(TTDT_INITIAL);
    case TTDT_RESHOW: return FReshow >= 0 ? FReshow : Delay(TTDT_INITIAL) / 5;
    default: return 0;
  }
}

TRect TToolTip::ToolRect(const TTool& tool) const {
  if (!(tool.Flags & TTF_IDISHWND)) return tool.Rect;
  TRect r;
  GetClientRect(reinterpret_cast<HWND>(tool.Id), &r);
  return r;
}

// Where tools overlap, the one added first wins.
const TTool* TToolTip::ToolAt(HWND window, TPoint client) const {
  for (const TTool& tool : FTools) {
    HWND owner = (tool.Flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.Id) : tool.Window;
    if (owner == window && PtInRect(ToolRect(tool), client)) return &tool;
  }
  return nullptr;
}

void TToolTip::AddTool(const TOOLINFOW& info) {
  TTool tool;
  tool.Flags = info.uFlags;
  tool.Window = info.hwnd;
  tool.Id = info.uId;
  tool.Rect = info.rect;
  // LPSTR_TEXTCALLBACKW is a marker and not an address, so it is tested before the text is read.
  tool.Callback = info.lpszText == LPSTR_TEXTCALLBACKW;
  if (!tool.Callback && info.lpszText) tool.Text = info.lpszText;
  tool.Param = info.lParam;
  // push_back can move the tools in memory, which would leave FHot dangling. The next mouse move
  // finds the tool again.
  FHot = nullptr;
  FTools.push_back(tool);
  if (tool.Flags & TTF_SUBCLASS) {
    HWND watched = (tool.Flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.Id) : tool.Window;
    TSubclass& sub = Subclassed()[watched];
    // A second tool on the same window finds SubclassProc already installed. Saving that as
    // Previous would make it call itself without end, so only the first tool reads the procedure.
    if (!sub.Previous) sub.Previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(watched, GWLP_WNDPROC));
    if (std::find(sub.Tips.begin(), sub.Tips.end(), this) == sub.Tips.end()) sub.Tips.push_back(this);
    SetWindowLongPtr(watched, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc));
    FTools.back().Window = tool.Window;
  }
}

void TToolTip::Unsubclass(HWND window) {
  auto found = Subclassed().find(window);
  if (found == Subclassed().end()) return;
  auto& tips = found->second.Tips;
  tips.erase(std::remove(tips.begin(), tips.end(), this), tips.end());
  // The old procedure comes back when the last tip leaves the list. A window that no longer exists
  // just loses its entry.
  if (tips.empty()) {
    if (IsWindow(window)) SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.Previous));
    Subclassed().erase(found);
  }
}

void TToolTip::DeleteTool(const TOOLINFOW& info) {
  // Pop needs FHot to notify the owner, so it runs before FHot is cleared. The search comes later
  // still, because that notification lets the owner change the tools.
  if (FShown) Pop();
  FHot = nullptr;
  auto it = std::find_if(FTools.begin(), FTools.end(),
                         [&](const TTool& t) { return t.Window == info.hwnd && t.Id == info.uId; });
  if (it == FTools.end()) return;
  HWND watched = (it->Flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(it->Id) : it->Window;
  bool subclassed = (it->Flags & TTF_SUBCLASS) != 0;
  FTools.erase(it);
  if (subclassed) Unsubclass(watched);
}

void TToolTip::Notify(const TTool& tool, UINT code) {
  NMHDR header;
  header.hwndFrom = FHandle;
  header.idFrom = tool.Id;
  header.code = code;
  SendMessage(tool.Window, WM_NOTIFY, tool.Id, reinterpret_cast<LPARAM>(&header));
}

// A callback tool asks its window each time the tip is to show. The answer may be a pointer in
// lpszText or text written into szText; a null pointer or the marker selects the buffer.
String TToolTip::TextOf(const TTool& tool) {
  if (!tool.Callback) return tool.Text;
  NMTTDISPINFOW info;
  info.hdr.hwndFrom = FHandle;
  info.hdr.idFrom = tool.Id;
  info.hdr.code = TTN_GETDISPINFOW;
  info.uFlags = tool.Flags;
  info.lParam = tool.Param;
  SendMessage(tool.Window, WM_NOTIFY, tool.Id, reinterpret_cast<LPARAM>(&info));
  if (info.lpszText == nullptr || info.lpszText == LPSTR_TEXTCALLBACKW) return info.szText;
  return info.lpszText;
}

void TToolTip::ToolMessage(HWND window, UINT message, LPARAM lParam) {
  if (!FActive) return;
  switch (message) {
    case WM_MOUSEMOVE: {
      // The halves are sign-extended, because a window that has captured the mouse gets negative
      // coordinates for points left of it or above it.
      TPoint p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
      const TTool* tool = ToolAt(window, p);
      if (tool != FHot) {
        // Pop notifies for the tool in FHot and sets FPoppedInTool, so it has to run before FHot
        // takes the new tool and the flag is reset.
        if (FShown) Pop();
        FHot = tool;
        FPoppedInTool = false;
        KillTimer(FHandle, kShowTimer);
        if (tool) {
          TRACKMOUSEEVENT track;
          // WM_MOUSELEAVE comes once per request, so it is asked for on each entry into a tool.
          track.dwFlags = TME_LEAVE;
          track.hwndTrack = window;
          TrackMouseEvent(&track);
          SetTimer(FHandle, kShowTimer, static_cast<UINT>(Delay(TTDT_INITIAL)), nullptr);
        }
      }
      break;
    }
    case WM_MOUSELEAVE:
      KillTimer(FHandle, kShowTimer);
      if (FShown) Pop();
      FHot = nullptr;
      break;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
      KillTimer(FHandle, kShowTimer);
      if (FShown) Pop();
      // A click keeps the tip away until the mouse leaves the tool or reaches another one; Show
      // checks this flag.
      FPoppedInTool = true;
      break;
    default: break;
  }
}

// Adds the same title row and padding that Paint uses, so the two must change together. Text of
// 80x16 under a title of 50x16 with an icon has a title row 70 wide and 20 high with its gap,
// which makes 80x36, or 92x48 with padding.
TSize TToolTip::Measure(const String& text) {
  HDC dc = GetDC(FHandle);
  int32_t maxWidth = FMaxWidth > 0 ? FMaxWidth : 10000;
  TRect r{0, 0, maxWidth, 0};
  HGDIOBJ old = SelectObject(dc, FFont.Handle());
  DrawText(dc, text, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  TSize size{std::min(r.Width(), maxWidth), r.Height()};
  if (!FTitle.empty()) {
    TRect t{0, 0, maxWidth, 0};
    SelectObject(dc, FTitleFont.Handle());
    DrawText(dc, FTitle, &t, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    int32_t titleWidth = t.Width() + (FIcon > 0 ? kIconSize + 4 : 0);
    size.cx = std::max(size.cx, titleWidth);
    size.cy += std::max(t.Height(), FIcon > 0 ? kIconSize : 0) + 4;
  }
  SelectObject(dc, old);
  ReleaseDC(FHandle, dc);
  return {size.cx + 2 * kPadding, size.cy + 2 * kPadding};
}

void TToolTip::Show() {
  if (!FHot || FPoppedInTool) return;
  // This is a copy because the messages sent to the owner below can add or delete tools, which
  // clears FHot and moves the stored ones.
  const TTool tool = *FHot;
  FText = TextOf(tool);
  if (FText.empty()) return;
  TSize size = Measure(FText);
  TPoint at = GetCursorPosition();
  at.y += kCursorHeight;
  SetWindowPos(FHandle, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE);
  if (Balloon()) {
    // The system owns the region once it is set, so it is not deleted here. The corner size of 12
    // matches the outline in PaintBackground.
    SetWindowRgn(FHandle, CreateRoundRectRgn(0, 0, size.cx, size.cy, 12, 12), FALSE);
  } else {
    SetWindowRgn(FHandle, nullptr, FALSE);
  }
  FShown = true;
  // The tip has its place but is not visible yet, and the next call keeps position and size, so an
  // owner that moves it while handling TTN_SHOW gets its way.
  Notify(tool, TTN_SHOW);
  SetWindowPos(FHandle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(FHandle, nullptr, TRUE);
  SetTimer(FHandle, kPopTimer, static_cast<UINT>(Delay(TTDT_AUTOPOP)), nullptr);
}

void TToolTip::Pop() {
  KillTimer(FHandle, kPopTimer);
  if (!FShown) return;
  // This is cleared before the notification, so a Pop that the owner's handler causes returns
  // early.
  FShown = false;
  FPoppedInTool = true;
  ShowWindow(FHandle, SW_HIDE);
  if (FHot) Notify(*FHot, TTN_POP);
}

COLORREF TToolTip::PaintBackground(HDC dc, const TRect& client) {
  COLORREF fore = FTextColor != CLR_INVALID ? FTextColor : static_cast<COLORREF>(ColorToRGB(clInfoText));
  // The style draws the tip unless the owner chose a background colour.
  if (TWindowTheme theme(FHandle, u"tooltip"); theme && FBackground == CLR_INVALID) {
    int32_t part = Balloon() ? TTP_BALLOON : TTP_STANDARD;
    theme.Draw(dc, part, 1, client);
    // A text colour set by the owner wins over the style's, and the system colour serves when the
    // style has none.
    return FTextColor != CLR_INVALID ? FTextColor : theme.Color(part, 1, TMT_TEXTCOLOR).value_or(fore);
  }
  COLORREF back = FBackground != CLR_INVALID ? FBackground : static_cast<COLORREF>(ColorToRGB(clInfoBk));
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  HBRUSH frame = CreateSolidBrush(fore);
  if (Balloon()) {
    HRGN outline = CreateRoundRectRgn(0, 0, client.Right, client.Bottom, 12, 12);
    FrameRgn(dc, outline, frame, 1, 1);
    DeleteObject(outline);
  } else {
    FrameRect(dc, &client, frame);
  }
  DeleteObject(frame);
  return fore;
}

void TToolTip::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(FHandle, &ps);
  TRect client;
  GetClientRect(FHandle, &client);
  COLORREF fore = PaintBackground(dc, client);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, fore);
  TRect r = client;
  InflateRect(r, -kPadding, -kPadding);
  if (!FTitle.empty()) {
    int32_t left = r.Left;
    if (FIcon > 0) {
      static const COLORREF kIconColors[] = {0, RGB(0, 90, 200), RGB(230, 180, 0), RGB(200, 0, 0)};
      // FIcon is 1 to 3 here, since TTM_SETTITLEW turns anything larger into 0. The table's size
      // depends on that.
      HBRUSH iconBrush = CreateSolidBrush(kIconColors[FIcon]);
      HGDIOBJ oldBrush = SelectObject(dc, iconBrush);
      Ellipse(dc, r.Left, r.Top, r.Left + kIconSize, r.Top + kIconSize);
      SelectObject(dc, oldBrush);
      DeleteObject(iconBrush);
      left += kIconSize + 4;
    }
    HGDIOBJ old = SelectObject(dc, FTitleFont.Handle());
    TRect t{left, r.Top, r.Right, r.Bottom};
    DrawText(dc, FTitle, &t, DT_SINGLELINE | DT_NOPREFIX);
    TRect measure = t;
    // Only the height is needed, to move the body text down by the same amount that Measure
    // allowed for.
    DrawText(dc, FTitle, &measure, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    r.Top += std::max(measure.Height(), FIcon > 0 ? kIconSize : 0) + 4;
  }
  HGDIOBJ old = SelectObject(dc, FFont.Handle());
  DrawText(dc, FText, &r, DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  EndPaint(FHandle, &ps);
}

LRESULT TToolTip::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TTM_ADDTOOLW:
      if (!lParam) return FALSE;
      AddTool(*reinterpret_cast<const TOOLINFOW*>(lParam));
      return TRUE;
    case TTM_DELTOOLW:
      if (lParam) DeleteTool(*reinterpret_cast<const TOOLINFOW*>(lParam));
      return 0;
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(FTools.size());
    case TTM_ACTIVATE:
      FActive = wParam != 0;
      if (!FActive) Pop();
      return 0;
    case TTM_SETTITLEW: {
      FIcon = wParam <= 3 ? static_cast<int32_t>(wParam) : 0;
      const auto* title = reinterpret_cast<const char16_t*>(lParam);
      FTitle = title ? String(title) : String();
      return TRUE;
    }
    case TTM_SETDELAYTIME: {
      // The low word is sign-extended, so -1 arrives as a negative value and brings back the
      // derived delay.
      int32_t value = static_cast<int16_t>(LOWORD(lParam));
      switch (wParam) {
        case TTDT_INITIAL: FInitial = value; break;
        case TTDT_AUTOPOP: FAutoPop = value; break;
        case TTDT_RESHOW: FReshow = value; break;
        case TTDT_AUTOMATIC:
          // The ratios are those of Delay: 600 gives 600, 6000 and 120.
          FInitial = value;
          FAutoPop = value < 0 ? -1 : value * 10;
          FReshow = value < 0 ? -1 : value / 5;
          break;
        default: break;
      }
      return 0;
    }
    case TTM_GETDELAYTIME: return Delay(wParam);
    case TTM_SETMAXTIPWIDTH: {
      LRESULT old = FMaxWidth;
      FMaxWidth = static_cast<int32_t>(lParam);
      return old;
    }
    case TTM_GETMAXTIPWIDTH: return FMaxWidth;
    case TTM_SETTIPBKCOLOR: FBackground = static_cast<COLORREF>(wParam); InvalidateRect(FHandle, nullptr, TRUE); return 0;
    case TTM_SETTIPTEXTCOLOR: FTextColor = static_cast<COLORREF>(wParam); InvalidateRect(FHandle, nullptr, TRUE); return 0;
    case TTM_GETTIPBKCOLOR: return FBackground != CLR_INVALID ? FBackground : static_cast<COLORREF>(ColorToRGB(clInfoBk));
    case TTM_GETTIPTEXTCOLOR: return FTextColor != CLR_INVALID ? FTextColor : static_cast<COLORREF>(ColorToRGB(clInfoText));
    case TTM_POP: Pop(); return 0;
    case WM_TIMER:
      // A timer repeats until it is killed, so this makes each one fire once. It comes before
      // Show, which starts the pop timer.
      KillTimer(FHandle, wParam);
      if (wParam == kShowTimer) Show();
      if (wParam == kPopTimer) Pop();
      return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // Mouse input passes to the windows of the same thread beneath, so a tip under the cursor does
    // not take the mouse from its tool.
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProc(FHandle, message, wParam, lParam);
  }
}

LRESULT SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = Subclassed().find(window);
  if (found == Subclassed().end()) return DefWindowProc(window, message, wParam, lParam);
  // The procedure and the list of tips are both copied first, because a tip's notification can
  // make the owner delete a tool and with it this entry.
  WNDPROC previous = found->second.Previous;
  if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE || message == WM_LBUTTONDOWN ||
      message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
    std::vector<TToolTip*> tips = found->second.Tips;
    for (TToolTip* tip : tips) tip->ToolMessage(window, message, lParam);
  }
  // A destroyed window's handle can be used again, so its entry must not outlive it. The final
  // call still works through the copied procedure.
  if (message == WM_NCDESTROY) Subclassed().erase(window);
  return CallWindowProc(previous, window, message, wParam, lParam);
}

LRESULT ToolTipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The tip object lives from WM_NCCREATE to WM_NCDESTROY, and messages outside that span go to
    // DefWindowProc.
    ToolTips()[window] = std::make_unique<TToolTip>(window);
    return TRUE;
  }
  auto found = ToolTips().find(window);
  if (found == ToolTips().end()) return DefWindowProc(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ToolTips().erase(found);
    return 0;
  }
  return found->second->Handle(message, wParam, lParam);
}

}  // namespace

void RegisterToolTipClass() {
  WNDCLASS existing;
  // A class that is already registered is kept, so calling this again does nothing.
  if (GetClassInfo(TOOLTIPS_CLASS, existing)) return;
  WNDCLASS windowClass;
  windowClass.style = CS_SAVEBITS | CS_DROPSHADOW;
  windowClass.lpfnWndProc = &ToolTipProc;
  windowClass.lpszClassName = TOOLTIPS_CLASS;
  RegisterClass(windowClass);
}
