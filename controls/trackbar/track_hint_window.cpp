/*
 * Shows the track bar's hint as a borderless topmost window that never takes the focus.
 * ActivateHint stores the text as the caption, measures it, keeps the box on its monitor and shows
 * it; Paint later draws that caption, centred, inside a raised edge.
 */
#include "controls/trackbar/track_hint_window.h"

#include "platform/system/platform_profile.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

namespace {
// Windows XP (5.1) brought the drop shadow.
bool HasDropShadow() {
  const TPlatformProfile& profile = PlatformProfile();
  // Version 5.0 fails the test, while 5.1 and 6.0 pass.
  return profile.WindowsMajor > 5 || (profile.WindowsMajor == 5 && profile.WindowsMinor >= 1);
}
}  // namespace

TTrackHintWindow::TTrackHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}

void TTrackHintWindow::CreateParams(TCreateParams& Params) {
  // The inherited call fills Params, so the style changes have to follow it.
  THintWindow::CreateParams(Params);
  Params.Style &= ~static_cast<DWORD>(WS_BORDER);
  if (HasDropShadow())
    Params.WindowClass.style |= CS_DROPSHADOW;
  else
    Params.WindowClass.style &= ~static_cast<UINT>(CS_DROPSHADOW);
}

TSize TTrackHintWindow::MeasureText(const String& text) {
  Canvas()->SetFont(Font());
  return Canvas()->TextExtent(text);
}

TRect TTrackHintWindow::CalcHintRect(int32_t, const String&, void*) {
  const TSize size = MeasureText(Caption());
  return {0, 0, size.cx, size.cy};
}

void TTrackHintWindow::ActivateHint(TRect Rect, const String& AHint) {
  SetCaption(AHint);
  const TSize size = MeasureText(AHint);
  FTextWidth = size.cx;
  FTextHeight = size.cy;
  // Paint centres the text, which splits this padding into 8 pixels on each side and 2 above and
  // below.
  Rect.Right = Rect.Left + FTextWidth + 16;
  Rect.Bottom = Rect.Top + FTextHeight + 4;
  const TRect monitor = Screen()->MonitorFromPoint({Rect.Left, Rect.Top}, mdNearest)->BoundsRect();
  // Measured from the monitor's own left edge, so it also works on a second screen. On a monitor
  // spanning 0 to 1920, a text 84 wide at Left 1900 would end at 2000; it is moved to 1818..1918.
  if (Rect.Right - monitor.Left > monitor.Width()) {
    Rect.Right = monitor.Left + monitor.Width() - 2;
    Rect.Left = Rect.Right - FTextWidth - 16;
  }
  if (Rect.Bottom - monitor.Top > monitor.Height()) {
    Rect.Bottom = monitor.Top + monitor.Height() - 2;
    Rect.Top = Rect.Bottom - FTextHeight - 4;
  }
  SetBoundsRect(Rect);
  // The zero width and height are ignored because of SWP_NOSIZE; the size was set by
  // SetBoundsRect.
  SetWindowPos(Handle(), HWND_TOPMOST, Left(), Top(), 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
  FVisible = true;
  Invalidate();
}

void TTrackHintWindow::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  canvas->Pen()->SetColor(cl3DLight);
  canvas->MoveTo(r.Left, r.Bottom - 2);
  canvas->LineTo(r.Left, r.Top);
  canvas->LineTo(r.Right - 1, r.Top);
  canvas->Pen()->SetColor(cl3DDkShadow);
  canvas->MoveTo(r.Left, r.Bottom - 1);
  canvas->LineTo(r.Right - 1, r.Bottom - 1);
  // LineTo leaves out its end point, so the line runs to one above the top to colour the corner
  // pixel as well.
  canvas->LineTo(r.Right - 1, r.Top - 1);
  canvas->Font()->Assign(Font());
  canvas->Brush()->SetStyle(bsClear);
  const String text = Caption();
  const TSize size = canvas->TextExtent(text);
  canvas->TextOut(r.Left + (r.Width() - size.cx) / 2, r.Top + (r.Height() - size.cy) / 2, text);
}

void TTrackHintWindow::Dispatch(TMessage& Message) {
  // Not passed on to THintWindow: a new caption only repaints, and the bounds stay as ActivateHint
  // set them.
  if (Message.Msg == CM_TEXTCHANGED) {
    Invalidate();
    return;
  }
  THintWindow::Dispatch(Message);
}
