// How keys, the wheel, presses, drags and the min/max buttons move the track
// bar, how held presses repeat, and the hover and pressed states painting
// shows.
#include <cmath>

#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/track_hint_window.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"

using namespace trackbar;

void TCustomTrackBar::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      TCustomControl::Dispatch(Message);
      // Set after the inherited handling, which could otherwise overwrite it. Without this answer
      // a dialog would use the arrow keys to move between controls.
      Message.Result = DLGC_WANTARROWS;
      return;
    case WM_ERASEBKGND:
      // A transparent bar tells the system its background is taken care of.
      if (FTransparent) Message.Result = 1;
      TCustomControl::Dispatch(Message);
      return;
    case CM_ENABLEDCHANGED:
      TCustomControl::Dispatch(Message);
      Invalidate();
      return;
    case CM_MOUSELEAVE:
      TCustomControl::Dispatch(Message);
      ClearHover();
      return;
    case WM_CAPTURECHANGED:
      TCustomControl::Dispatch(Message);
      // Another window took the mouse during a press (a release lets go of
      // the left button before the capture): the press ends without a step.
      if (ControlState().Contains(csLButtonDown)) CancelPress();
      return;
    default: TCustomControl::Dispatch(Message);
  }
}

void TCustomTrackBar::DoEnter() {
  TCustomControl::DoEnter();
  // Paint draws the focus rectangle only while the bar is focused, so both gaining and losing the
  // focus need a repaint.
  Repaint();
}

void TCustomTrackBar::DoExit() {
  TCustomControl::DoExit();
  Repaint();
}

void TCustomTrackBar::ClearHover() {
  if (FMinButtonHot || FMinButtonDown) {
    FMinButtonHot = FMinButtonDown = false;
    DrawMinButton();
  }
  if (FMaxButtonHot || FMaxButtonDown) {
    FMaxButtonHot = FMaxButtonDown = false;
    DrawMaxButton();
  }
  // A drag goes on outside the bar, so the thumb keeps its pressed look until the drag ends.
  if ((FThumbHot || FThumbDown) && !FSliding) {
    FThumbHot = FThumbDown = false;
    DrawThumb();
  }
}

void TCustomTrackBar::KeyDown(WORD& Key, TShiftState Shift) {
  // Key is passed by reference, so a change made in the inherited call decides which case runs
  // below.
  TCustomControl::KeyDown(Key, Shift);
  if (Shift.Contains(ssShift)) return;
  switch (Key) {
    case VK_PRIOR: SetPosition(Offset(FPageSize)); break;
    // Widened before the sign changes, since negating the smallest 32-bit value would overflow.
    case VK_NEXT: SetPosition(Offset(-int64_t{FPageSize})); break;
    // Home and End go by place, not by value: Max is at the top of an upright bar, so End, the
    // bottom, means Min there.
    case VK_END: SetPosition(Vertical() ? GetMin() : GetMax()); break;
    case VK_HOME: SetPosition(Vertical() ? GetMax() : GetMin()); break;
    case VK_LEFT:
    case VK_DOWN:
      if (FPosition > FMin) SetPosition(FPosition - 1);
      break;
    case VK_RIGHT:
    case VK_UP:
      if (FPosition < FMax) SetPosition(FPosition + 1);
      break;
    default: break;
  }
}

bool TCustomTrackBar::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  TCustomControl::DoMouseWheelDown(Shift, MousePos);
  if (FPosition > FMin) SetPosition(FPosition - 1);
  // The wheel counts as handled even at the end of the range, where the position stays as it is.
  return true;
}

bool TCustomTrackBar::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  TCustomControl::DoMouseWheelUp(Shift, MousePos);
  if (FPosition < FMax) SetPosition(FPosition + 1);
  return true;
}

void TCustomTrackBar::StartRepeatTimer(int32_t interval) {
  if (!FRepeatTimer) {
    // Made on first use and then kept. It stays disabled until its handler and interval are set.
    FRepeatTimer = new TTimer(this);
    FRepeatTimer->SetEnabled(false);
  }
  FRepeatTimer->OnTimer = [this](TObject* sender) { RepeatTimerTick(sender); };
  // A negative pause becomes 0; cast as it is, -1 would turn into a wait of about 49 days.
  FRepeatTimer->SetInterval(static_cast<uint32_t>(std::max(interval, 0)));
  FRepeatTimer->SetEnabled(true);
}

void TCustomTrackBar::StopRepeatTimer() {
  if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

// Decides what a press starts, in this order: a jump to the clicked value, a thumb drag, a page
// step on the track, or a pressed button. Only page steps act and repeat from the same press; a
// button makes its step on release or from the timer.
void TCustomTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // A bar that cannot take the focus (on a hidden or disabled parent) would
  // raise from SetFocus; the press still works without it.
  if (!Focused() && CanFocus()) SetFocus();
  const TPoint point{X, Y};
  TRect track = GetTrackRect();
  // Lets a press up to 4 pixels beside the track still count as one on it.
  InflateRect(track, 4, 4);
  const bool inMin = FButtons->Visible() && PtInRect(GetMinButtonRect(), point);
  const bool inMax = FButtons->Visible() && PtInRect(GetMaxButtonRect(), point);
  TRect thumb;
  GetThumbRect(true, thumb);
  const bool onThumb = PtInRect(thumb, point);

  if (!IsRatingMode() && !onThumb && Button == mbLeft && FMoveOnClick != mcStep && !inMin && !inMax) {
    SetPosition(ValueFromPixel(point));
    // Setting these two flags makes the following mouse moves carry on as a drag, as if the thumb
    // itself had been pressed.
    if (FMoveOnClick == mcMoveSlide) {
      FThumbDown = true;
      FSliding = true;
    }
    return;
  }
  if (Button != mbLeft || IsRatingMode()) return;
  if (onThumb) {
    if (AllowThumbDrag()) {
      FSliding = true;
      FThumbDown = true;
      DrawThumb();
    }
    // Leaves even when dragging is not allowed, so a press on the thumb never turns into a page
    // step.
    return;
  }
  if (PtInRect(track, point) && AllowSliderClick()) {
    FSliderButtonDown = true;
    // Repeated steps aim at this stored point, not at where the mouse has moved since.
    FSliderDownPt = point;
    PageStepToPoint();
    StartRepeatTimer(FButtons->InitRepeatPause());
    return;
  }
  if (!FButtons->Visible()) return;
  if (inMin && !FMinButtonDown) {
    FMinButtonDown = true;
    DrawMinButton();
    // With the default pauses of 400 and 100 ms, a button held for 650 ms steps at about 400, 500
    // and 600 ms and once more on release.
    if (FButtons->RepeatClick()) StartRepeatTimer(FButtons->InitRepeatPause());
  }
  if (inMax && !FMaxButtonDown) {
    FMaxButtonDown = true;
    DrawMaxButton();
    if (FButtons->RepeatClick()) StartRepeatTimer(FButtons->InitRepeatPause());
  }
}

void TCustomTrackBar::ShowDragHint(int32_t value) {
  FHintTickIndex = value;
  String text = IntToStr(value);
  // Runs before the measuring below, so the window is sized for the text the handler leaves.
  if (OnGetTrackHint) OnGetTrackHint(this, value, text);
  TRect r = FTrackHintWnd->CalcHintRect(100, text, nullptr);
  FTrackHintWnd->SetCaption(text);
  FTrackHintWnd->SetColor(clInfoBk);
  const TPoint cursor = GetCursorPosition();
  OffsetRect(r, cursor.x + 10, cursor.y);
  FTrackHintWnd->ActivateHint(r, text);
  FTrackHintShow = true;
}

void TCustomTrackBar::HideDragHint() {
  if (!FTrackHintShow) return;
  FTrackHintWnd->ReleaseHandle();
  FTrackHintShow = false;
}

void TCustomTrackBar::EndDrag() {
  HideDragHint();
  FSliding = false;
  // The next drag shows its first value again, even the one this drag ended on.
  FHintTickIndex.reset();
}

// Undoes every kind of press without moving the position. With the flags cleared, a later release
// finds nothing pressed and makes no button step.
void TCustomTrackBar::CancelPress() {
  StopRepeatTimer();
  FSliderButtonDown = false;
  EndDrag();
  if (FThumbDown) {
    FThumbDown = false;
    DrawThumb();
  }
  if (FMinButtonDown) {
    FMinButtonDown = false;
    DrawMinButton();
  }
  if (FMaxButtonDown) {
    FMaxButtonDown = false;
    DrawMaxButton();
  }
}

void TCustomTrackBar::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (IsRatingMode()) return;
  if (FSliding) {
    const int32_t value = ValueFromPixel({X, Y});
    // Must come before SetPosition, since it compares with the position before this move. An empty
    // FHintTickIndex differs from every value, so a drag's first change always shows the hint.
    if (value != FPosition && FTrackHint && value != FHintTickIndex) ShowDragHint(value);
    FSliderButtonDown = false;
    SetPosition(value);
    return;
  }
  TrackHover(X, Y);
}

void TCustomTrackBar::TrackHover(int32_t X, int32_t Y) {
  const TPoint point{X, Y};
  if (FButtons->Visible()) {
    const bool inMin = PtInRect(GetMinButtonRect(), point);
    if (inMin != FMinButtonHot) {
      FMinButtonHot = inMin;
      // Sliding off a button also releases it: coming back makes it hot but not pressed, and
      // letting go then steps nothing.
      if (!inMin) FMinButtonDown = false;
      DrawMinButton();
    }
    const bool inMax = PtInRect(GetMaxButtonRect(), point);
    if (inMax != FMaxButtonHot) {
      FMaxButtonHot = inMax;
      if (!inMax) FMaxButtonDown = false;
      DrawMaxButton();
    }
  }
  TRect thumb;
  GetThumbRect(true, thumb);
  // A thumb that may not be dragged does not light up under the mouse.
  const bool overThumb = PtInRect(thumb, point) && AllowThumbDrag();
  if (overThumb != FThumbHot) {
    FThumbHot = overThumb;
    if (!overThumb) FThumbDown = false;
    DrawThumb();
  }
}

void TCustomTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  // Stopped first, so no repeated step can follow the release.
  StopRepeatTimer();
  FSliderButtonDown = false;
  const TPoint point{X, Y};
  if (IsRatingMode()) {
    if (Button == mbLeft) RatingClick(point);
  } else if (Button == mbLeft) {
    EndDrag();
    if (FThumbDown) {
      FThumbDown = false;
      TRect thumb;
      GetThumbRect(true, thumb);
      if (!PtInRect(thumb, point)) FThumbHot = false;
      DrawThumb();
    }
    if (FButtons->Visible()) {
      // A press released outside its button steps nothing but does not stay pressed.
      if (FMinButtonDown) {
        // Cleared and redrawn before the step, so the button already shows as released while the
        // step runs.
        FMinButtonDown = false;
        DrawMinButton();
        if (PtInRect(GetMinButtonRect(), point)) MinButtonStep();
      }
      if (FMaxButtonDown) {
        FMaxButtonDown = false;
        DrawMaxButton();
        if (PtInRect(GetMaxButtonRect(), point)) MaxButtonStep();
      }
    }
  }
  // The inherited call comes last, so a mouse-up handler sees the final position.
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomTrackBar::RatingClick(TPoint point) {
  const TSize cell = GetRatingCellSize();
  if (const std::optional<int32_t> value = RatingValueAt(point.x, point.y, cell)) {
    SetPosition(*value);
    return;
  }
  // Without a value above Min there is no first picture, and the check also keeps FMin + 1 from
  // overflowing.
  if (FMin >= FMax) return;
  // Just left of the first picture clears the rating.
  const TRect first = RatingCellRect(FMin + 1, cell);
  // With the first picture's left edge at 20, a click at x = 16 to 19 clears the rating, while 15
  // does nothing.
  if (first != kNoneRect && first.Left - 4 <= point.x && point.x < first.Left && first.Top <= point.y &&
      point.y <= first.Bottom)
    SetPosition(FMin);
}

void TCustomTrackBar::RepeatTimerTick(TObject*) {
  // The first tick comes after the longer initial pause; from here on the shorter one applies.
  // Reading it at each tick lets a changed setting work during a press.
  FRepeatTimer->SetInterval(static_cast<uint32_t>(std::max(FButtons->RepeatPause(), 0)));
  if (!MouseCapture()) return;
  // A step that fails stops the timer, so the same error does not come back with every tick.
  const TScopeExit stop([this] { StopRepeatTimer(); }, TScopeEnd::OnFailure);
  // At most one kind of press steps per tick. If none is left, for example after the mouse slid
  // off the button, the timer ends itself.
  if (FSliderButtonDown)
    PageStepToPoint();
  else if (FMinButtonDown)
    MinButtonStep();
  else if (FMaxButtonDown)
    MaxButtonStep();
  else
    StopRepeatTimer();
}

void TCustomTrackBar::PageStepToPoint() {
  const TRect t = GetTrackRect();
  const long double length = Vertical() ? t.Bottom - t.Top : t.Right - t.Left;
  // Pixels per position: a track of 210 with a thumb of 10 and a range of 0 to 100 gives 2. The
  // subtraction is done in floating point because the full integer range would overflow.
  const long double u = FMax == FMin ? 0.0L : (length - GetThumbLength()) / ((long double)FMax - FMin);
  const int32_t a = GetTickInset();
  // Measured from where the thumb is drawn.
  const int32_t thumbAt = ThumbOffset();
  if (Vertical()) {
    const int32_t y0 = t.Bottom - thumbAt;
    int32_t p = FSliderDownPt.y;
    if (p >= y0) p += a;
    // y grows downwards, so a point above the thumb raises the position. A point less than one
    // position's width away makes no step.
    if (std::fabs(static_cast<long double>(p) - y0) >= u)
      SetPosition(Offset(y0 > p ? int64_t{FPageSize} : -int64_t{FPageSize}));
  } else {
    const int32_t x0 = t.Left + thumbAt;
    int32_t p = FSliderDownPt.x;
    // On the Min side the inset is added to the distance. With x0 = 100, an inset of 4 and u = 2,
    // a press at 99 counts as 95 and pages down, while one at 101 is only 1 away and does nothing.
    if (p < x0) p -= a;
    if (std::fabs(static_cast<long double>(p) - x0) >= u)
      SetPosition(Offset(x0 > p ? -int64_t{FPageSize} : int64_t{FPageSize}));
  }
}
