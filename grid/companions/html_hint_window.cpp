/*
 * Measures a hint, sizes and shows its window, and paints it, with packed wide text and mark-up
 * taking separate paths throughout. ActivateHint must run before Paint: it stores the text size
 * and the unpacked wide text, and whether that text is empty selects the path Paint takes.
 * Measuring and painting set up the font the same way, since the window is made to fit the
 * measured size.
 */
#include "grid/companions/html_hint_window.h"

#include "grid/model/wide_text.h"
#include "platform/graphics/draw_text.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/text/text_kind.h"

namespace {

// Room the text gets when a hint is shown.
constexpr int32_t kHintTextRoom = 1008;
// The space around the text: wide text and mark-up across, both down.
constexpr int32_t kWideExtraWidth = 8, kMarkupExtraWidth = 16, kExtraHeight = 4;
// How far inside the monitor's edges a hint stays.
constexpr int32_t kMonitorMargin = 2;

// Built on the first call, so code that runs during static initialisation already finds it
// constructed.
String& SharedHintFontName() {
  static String name;
  return name;
}

bool IsWideHint(const String& text) { return DetectTextKind(text, false) == tkPackedWide; }

}  // namespace

const String& THTMLHintWindow::HintFontName() { return SharedHintFontName(); }

void THTMLHintWindow::SetHintFontName(const String& value) { SharedHintFontName() = value; }

void THTMLHintWindow::CreateParams(TCreateParams& Params) {
  THintWindow::CreateParams(Params);
  // ActivateHint computes the outer size from the text, so a border would take its pixels from the
  // client area; Paint draws the edges itself.
  Params.Style &= ~DWORD(WS_BORDER);
  Params.WindowClass.style |= CS_DROPSHADOW;
}

TSize THTMLHintWindow::MeasureText(int32_t MaxWidth, const String& AHint, String* Wide) {
  // Measured on the screen: the window need not exist yet.
  HDC screen = GetDC(nullptr);
  TCanvas canvas;
  canvas.SetHandle(screen);
  const TSize size = MeasureOn(canvas, MaxWidth, AHint, Wide);
  // The canvas only borrows the screen DC and lets go of it before the DC is released.
  canvas.SetHandle(nullptr);
  ReleaseDC(nullptr, screen);
  return size;
}

TSize THTMLHintWindow::MeasureOn(TCanvas& canvas, int32_t MaxWidth, const String& AHint, String* Wide) {
  canvas.Font()->Assign(Font());
  if (IsWideHint(AHint)) {
    const String text = UnpackWideText(AHint);
    if (!HintFontName().empty()) canvas.Font()->SetName(HintFontName());
    TRect r{0, 0, MaxWidth, 0};
    // DT_CALCRECT draws nothing and only fits r to the single line.
    DrawText(canvas.RealizedHandle(), text, &r, DT_NOPREFIX | DT_CALCRECT | DT_SINGLELINE);
    if (Wide) *Wide = text;
    return {r.Width(), r.Height()};
  }
  // Emptying the text makes WideCaption() false; otherwise a mark-up hint shown after a wide one
  // would be painted with the earlier text.
  if (Wide) Wide->clear();
  TMarkupCall call;
  call.Canvas = &canvas;
  call.Rect = {0, 0, MaxWidth, 4096};
  call.MeasureOnly = true;
  TMarkupResults results;
  DrawMarkupText(call, AHint, results);
  return {results.MeasuredWidth, results.MeasuredHeight};
}

TRect THTMLHintWindow::CalcHintRect(int32_t MaxWidth, const String& AHint, void* /*AData*/) {
  const TSize size = MeasureText(MaxWidth, AHint, nullptr);
  return {0, 0, size.cx, size.cy};
}

void THTMLHintWindow::ActivateHint(TRect Rect, const String& AHint) {
  SetCaption(AHint);
  const TSize size = MeasureText(kHintTextRoom, AHint, &FWideCaption);
  FTextWidth = size.cx;
  FTextHeight = size.cy;
  const int32_t extraWidth = WideCaption() ? kWideExtraWidth : kMarkupExtraWidth;
  // A text of 100 x 16 gives a window of 108 x 20 when wide and 116 x 20 as mark-up.
  TRect r{Rect.Left, Rect.Top, Rect.Left + FTextWidth + extraWidth, Rect.Top + FTextHeight + kExtraHeight};
  if (TMonitor* monitor = Screen()->MonitorFromPoint({r.Left, r.Top})) {
    const TRect edges = monitor->BoundsRect();
    // With the monitor's edge at 1920 and r.Right at 2000 the shift is -82, which puts the right
    // edge at 1918.
    if (r.Right > edges.Right) OffsetRect(r, edges.Right - kMonitorMargin - r.Right, 0);
    if (r.Bottom > edges.Bottom) OffsetRect(r, 0, edges.Bottom - kMonitorMargin - r.Bottom);
  }
  HandleNeeded();
  SetBoundsRect(r);
  // SWP_NOSIZE keeps the size SetBoundsRect has just set. The call itself shows the window, so
  // FVisible is set by hand afterwards.
  SetWindowPos(Handle(), HWND_TOPMOST, r.Left, r.Top, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
  FVisible = true;
  Invalidate();
}

void THTMLHintWindow::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(client);

  // LineTo leaves out its end point: the light line stops short of the top right pixel, and the
  // dark one runs to Top - 1 so that it covers that pixel.
  canvas.Pen()->SetColor(cl3DLight);
  canvas.MoveTo(client.Left, client.Bottom - 2);
  canvas.LineTo(client.Left, client.Top);
  canvas.LineTo(client.Right - 1, client.Top);
  canvas.Pen()->SetColor(cl3DDkShadow);
  canvas.MoveTo(client.Left, client.Bottom - 1);
  canvas.LineTo(client.Right - 1, client.Bottom - 1);
  canvas.LineTo(client.Right - 1, client.Top - 1);

  TRect text{client.Left + 4, 0, client.Right - 4, 0};
  // Centres the text: a client height of 20 and a text height of 16 give Top 2 and Bottom 26.
  text.Top = client.Top + (client.Height() - FTextHeight) / 2;
  text.Bottom = text.Top + FTextHeight + 8;
  canvas.Brush()->SetStyle(bsClear);
  canvas.Font()->Assign(Font());
  if (WideCaption()) {
    if (!HintFontName().empty()) canvas.Font()->SetName(HintFontName());
    HDC dc = canvas.RealizedHandle();
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, FWideCaption, &text, DT_NOPREFIX | DT_SINGLELINE);
    return;
  }
  TMarkupCall call;
  call.Canvas = &canvas;
  call.Rect = text;
  call.URLColor = clBlue;
  TMarkupResults results;
  DrawMarkupText(call, Caption(), results);
}

void THTMLHintWindow::Dispatch(TMessage& Message) {
  THintWindow::Dispatch(Message);
  if (Message.Msg == CM_TEXTCHANGED) Invalidate();
}
