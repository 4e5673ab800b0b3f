/*
 * Measures, places and draws a short text in a popup window. CalcHintRect gives the size, the
 * caller moves that rectangle to a screen point, and ActivateHint fits it to the screen and shows
 * it; Paint then lays the text over the background PaintTip leaves. Measuring and painting must
 * use the same font and wrapping flags, or lines would break differently from the size worked out.
 */
#include "platform/ui/components/hint_window.h"

#include <algorithm>

#include "platform/graphics/draw_text.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/painting.h"

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  FVisible = false;
  SetColor(clInfoBk);
  Font()->SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // The visual style's tip has a border of its own.
  Params.Style = IsAppThemed() ? WS_POPUP : WS_POPUP | WS_BORDER;
  // Assigned, not added, so extended styles set by the base class are dropped.
  Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  Params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

TRect THintWindow::CalcHintRect(int32_t MaxWidth, const String& AHint, void*) {
  TRect r{0, 0, MaxWidth, 0};
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  DrawText(dc, AHint, &r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // Room for the margins: text measured as 100 by 16 gives 106 by 18, and Paint starts it 2 in
  // from the left and top.
  r.Right += 6;
  r.Bottom += 2;
  return r;
}

void THintWindow::ActivateHint(TRect Rect, const String& AHint) {
  SetCaption(AHint);
  Rect.Bottom += 4;
  int32_t width = Rect.Width(), height = Rect.Height();
  // The outer max wins: a hint taller than the screen starts at 0 and is cut at the bottom.
  Rect.Top = std::max(0, std::min(Rect.Top, Screen()->Height() - height));
  Rect.Left = std::max(0, std::min(Rect.Left, Screen()->Width() - width));
  FLeft = Rect.Left, FTop = Rect.Top, FWidth = width, FHeight = height;
  SetWindowPos(Handle(), HWND_TOPMOST, Rect.Left, Rect.Top, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  FVisible = true;
  Invalidate();
}

void THintWindow::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_NCHITTEST) {
    Message.Result = HTTRANSPARENT;
    return;
  }
  TCustomControl::Dispatch(Message);
}

COLORREF THintWindow::PaintTip() {
  COLORREF textColor = static_cast<COLORREF>(ColorToRGB(Font()->Color()));
  TWindowTheme theme(Handle(), u"tooltip");
  if (!theme || Color() != clInfoBk) return textColor;
  theme.Draw(Canvas()->Handle(), TTP_STANDARD, TTSS_NORMAL, ClientRect());
  // A text colour of the hint's own is kept even on the style's background.
  if (Font()->Color() != clInfoText) return textColor;
  return theme.Color(TTP_STANDARD, TTSS_NORMAL, TMT_TEXTCOLOR).value_or(textColor);
}

void THintWindow::Paint() {
  COLORREF textColor = PaintTip();
  TRect r = ClientRect();
  r.Left += 2;
  r.Top += 2;
  HDC dc = Canvas()->Handle();
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  SetTextColor(dc, textColor);
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, Caption(), &r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK);
  SelectObject(dc, old);
}
