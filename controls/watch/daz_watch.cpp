/*
 * Turns clicks and keys into a new hour or minute and moves the hand there, or follows the system
 * clock in automatic mode. SetHour and SetMinute either note a target and start the animation
 * timer or write the time at once. The timer's tick calls the same two setters for its steps, with
 * FInternalCall on so that they write instead of starting again. Written times pass through
 * InternalSetTime, which keeps FAM in line with the hour, and then RepaintPointers. Changes to the
 * dial itself go through InvalidateDial, while moving hands only ask for a repaint.
 */
#include "controls/watch/daz_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/system/geometry.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/components/timer_component.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// The system rounding: to the nearest integer, halves to even.
int32_t Round(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

struct TClockTime {
  uint16_t Hour = 0, Minute = 0, Second = 0, MSec = 0;
};

TClockTime ClockTimeOf(TDateTime value) {
  TClockTime t;
  DecodeTime(value, t.Hour, t.Minute, t.Second, t.MSec);
  return t;
}

bool IsPointInEllipse(TPoint point, const TRect& rect) {
  HRGN region = CreateEllipticRgnIndirect(&rect);
  const bool inside = PtInRegion(region, point.x, point.y);
  // The region is a GDI object made for this one test, so it has to be deleted here or each click
  // would leak a handle.
  DeleteObject(region);
  return inside;
}

// Runs a time change with the flag on that suppresses the animation (or the
// roll), restoring it afterwards even when the change raises.
class TFlagScope {
 public:
  // Keeps the earlier value instead of assuming false, so a scope opened inside another leaves the
  // flag on until the outer one ends.
  explicit TFlagScope(bool& flag) : FFlag(flag), FSaved(flag) { FFlag = true; }
  ~TFlagScope() { FFlag = FSaved; }

 private:
  bool& FFlag;
  bool FSaved;
};

}  // namespace

TDazWatch::TDazWatch(TComponent* AOwner)
    : TCustomControl(AOwner),
      FAppearance(std::make_unique<TWatchAppearance>()),
      FSettings(std::make_unique<TWatchSettings>()),
      FBKGCache(std::make_unique<TBitmap>()) {
  FAppearance->OnChange = [this](TObject*) { InvalidateDial(); };
  FSettings->OnChange = [this](TObject* sender) { SettingsChanged(sender); };
  FWatchTimer = new TTimer(this);
  // All three timers start switched off: this one follows the Auto setting, the other two are
  // started by a change of time or of the half of the day.
  FWatchTimer->SetEnabled(false);
  FWatchTimer->SetInterval(100);
  FWatchTimer->OnTimer = [this](TObject* sender) { WatchTimerTick(sender); };
  FAnimationTimer = new TTimer(this);
  FAnimationTimer->SetEnabled(false);
  FAnimationTimer->SetInterval(1);
  FAnimationTimer->OnTimer = [this](TObject* sender) { AnimationTimerTick(sender); };
  FRollTimer = new TTimer(this);
  FRollTimer->SetEnabled(false);
  FRollTimer->SetInterval(10);
  FRollTimer->OnTimer = [this](TObject* sender) { RollTimerTick(sender); };
  SetBounds(Left(), Top(), 180, 180);
}

TDazWatch::~TDazWatch() = default;

// For changes to what the kept dial shows. A plain Invalidate leaves FDialValid alone, so moving a
// hand does not by itself cause the dial to be built again.
void TDazWatch::InvalidateDial() {
  FDialValid = false;
  Invalidate();
}

// Geometry -------------------------------------------------------------------

TRect TDazWatch::GetWatchRect() {
  const TRect client = ClientRect();
  const int32_t w = client.Width(), h = client.Height();
  const int32_t size = FAppearance->Size();
  // A fixed size is cut down to the client area. Without one the dial leaves 10 pixels free on
  // each side of the shorter dimension: a client of 180 by 180 gives a side of 160, starting at
  // 10.
  const int32_t side = size > 0 ? std::min({size, w, h}) : std::min(w, h) - 20;
  const int32_t left = client.Left + (w - side) / 2, top = client.Top + (h - side) / 2;
  return {left, top, left + side, top + side};
}

TPoint TDazWatch::GetCenter() {
  const TRect r = GetWatchRect();
  return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}

double TDazWatch::GetRadius() { return GetWatchRect().Width() / 2; }

TRect TDazWatch::GetAMPMRect() {
  // PtInRect counts the right and bottom edges as outside, so no point lies in this rectangle and
  // the hit tests need no check of their own for a hidden box.
  if (!FShowAMPM) return {-1, -1, -1, -1};
  // A clock that is on no window yet measures on a bitmap: the fonts are the same.
  TBitmap scratch(1, 1);
  TCanvas* canvas = Parent() || HandleAllocated() ? Canvas() : scratch.Canvas();
  // The canvas's font is kept and set again after measuring, so asking for the rectangle between
  // two drawing steps does not change the font in use.
  TFont saved;
  saved.Assign(canvas->Font());
  canvas->SetFont(FAppearance->AMPMFont());
  const TSize text = canvas->TextExtent(u"AM");
  canvas->SetFont(&saved);
  const TPoint c = GetCenter();
  const int32_t width = text.cx + 8;
  // The box starts a third of the free height below the centre: with a radius of 80 and text 16
  // high that is 64 / 3, rounded to 21 pixels.
  const int32_t left = c.x - width / 2, top = c.y + Round((GetRadius() - text.cy) / 3);
  return {left, top, left + width, top + text.cy};
}

// Takes the angle from the horizontal in steps of 6 degrees, 0 to 15, and then counts it from 15
// or 45 according to the quadrant. A point straight to the right gives f = 0 and minute 15; one 70
// pixels straight up gives f = 15 and 45 + 15 = 60, which becomes 0.
int32_t TDazWatch::MinuteFromPoint(int32_t X, int32_t Y) {
  const TPoint c = GetCenter();
  // At least 1, so that a point level with or straight above the centre does not divide by zero.
  const int32_t dx = std::max(std::abs(c.x - X), 1), dy = std::max(std::abs(c.y - Y), 1);
  const int32_t f = Round(std::atan(double(dy) / dx) * 180 / M_PI / 6);
  int32_t minute;
  if (X >= c.x && Y >= c.y)
    minute = f + 15;
  else if (X <= c.x && Y >= c.y)
    minute = 45 - f;
  else if (X <= c.x && Y <= c.y)
    minute = f + 45;
  else
    minute = 15 - f;
  return minute < 0 || minute >= 60 ? 0 : minute;
}

int32_t TDazWatch::HourFromPoint(int32_t X, int32_t Y) {
  // Hours lie five minutes apart. Minute 58 gives 11.6, rounded to 12 and wrapped to 0; minute 38
  // gives 8, or 20 in the afternoon.
  const int32_t hour = Round(MinuteFromPoint(X, Y) / 5.0) % 12;
  return FAM ? hour : hour + 12;
}

// Time -----------------------------------------------------------------------

TDateTime TDazWatch::GetDisplayTime() {
  // A TDateTime counts days, so the offset in minutes is divided by 1440: 90 minutes add 0.0625 of
  // a day.
  if (FSettings->Auto()) return Now() + FSettings->TimeOffset() / 1440.0;
  return FTime;
}

void TDazWatch::SetTime(TDateTime value) {
  // The time written wins over a hand still on its way to an earlier target,
  // also when it is the time the hand set out from.
  FAnimationTimer->SetEnabled(false);
  if (value == FTime) return;
  InternalSetTime(value);
  RepaintPointers();
}

// Writes the time and the half of the day that follows from it. It does not ask for the hands to
// be repainted when the half stays the same, so callers follow it with RepaintPointers.
void TDazWatch::InternalSetTime(TDateTime value) {
  if (value == FTime) return;
  FTime = value;
  TFlagScope noRoll(FInternalSet);
  SetAM(ClockTimeOf(value).Hour < 12);
}

void TDazWatch::SetAM(bool value) {
  if (FAM == value) return;
  FAM = value;
  // The box rolls to the new text one pixel row per frame; the full paint
  // follows the last frame. A roll already running restarts towards the new value.
  const bool roll = FAnimation && FShowAMPM && FAppearance->AMPMColor() != clNone && !FInternalSet;
  FRollFrame = 0;
  // Stopped even when no new roll follows, because RollFrame goes by the timer's state and would
  // otherwise still report a roll.
  FRollTimer->SetEnabled(false);
  if (roll && GetAMPMRect().Height() > 2) {
    FRollTimer->SetEnabled(true);
    return;
  }
  InvalidateDial();
}

int32_t TDazWatch::RollFrame() const { return FRollTimer->Enabled() ? FRollFrame : -1; }

void TDazWatch::RollTimerTick(TObject*) {
  ++FRollFrame;
  // Two rows of the box's height are not rolled through: a box 16 pixels high ends on the 14th
  // tick, after about 140 ms.
  if (FRollFrame >= GetAMPMRect().Height() - 2) {
    FRollTimer->SetEnabled(false);
    InvalidateDial();
    return;
  }
  Invalidate();
}

// Keeps the date, the seconds and the milliseconds of the time shown. For 3.5, noon of day 3, hour
// 18 and minute 0 give 3.75.
TDateTime TDazWatch::WithMinute(uint8_t hour, uint8_t minute) {
  const TDateTime shown = GetDisplayTime();
  const TClockTime t = ClockTimeOf(shown);
  const double day = std::trunc(shown);
  return day + EncodeTime(hour, minute, t.Second, t.MSec);
}

TDateTime TDazWatch::WithHour(uint8_t hour) { return WithMinute(hour, ClockTimeOf(GetDisplayTime()).Minute); }

// FInternalCall is what lets a timer step write its value: without it the step would be taken as a
// new target and the hand would not move.
bool TDazWatch::CanAnimate() const {
  const TComponentState& state = ComponentState();
  // The running clock shows the current time: a hand on its way to a set
  // value would never arrive, so a value set meanwhile is set at once.
  return FAnimation && !FInternalCall && !FSettings->Auto() && !state.Contains(csDesigning) &&
         !state.Contains(csLoading);
}

// When animated, only the target is noted here and the time changes with the timer's ticks. Both
// hands share one timer and FHourAnimating, so a new target takes over from a hand still on its
// way.
void TDazWatch::SetHour(uint8_t Value) {
  if (ClockTimeOf(GetDisplayTime()).Hour == Value) return;
  if (CanAnimate()) {
    FCurrentHourTo = Value;
    FHourAnimating = true;
    FAnimationTimer->SetEnabled(true);
    return;
  }
  // A value set at once is its own target, so a click or key without the
  // animation announces it; only the animation's steps on the way stay quiet.
  if (!FAnimationStep) FCurrentHourTo = Value;
  SetHourDirect(Value);
}

// The time is written before OnChange fires, so a handler reads the new value. Steps on the way
// differ from the target and stay silent.
void TDazWatch::SetHourDirect(uint8_t value) {
  InternalSetTime(WithHour(value));
  RepaintPointers();
  if (value == FCurrentHourTo && OnChange) OnChange(this);
}

void TDazWatch::SetMinute(uint8_t Value) {
  if (Value >= 60) throw Exception(u"Invalid time");
  const uint8_t minute = ClockTimeOf(GetDisplayTime()).Minute;
  if (minute == Value) return;
  if (CanAnimate()) {
    FCurrentMinuteTo = Value;
    FHourAnimating = false;
    // Stays unchanged through the steps that follow, so that on reaching 0 SetMinuteDirect can
    // still tell from which half of the hour the hand set out.
    FMinuteFrom = minute;
    FAnimationTimer->SetEnabled(true);
    return;
  }
  // Set at once, the hand comes from the minute shown.
  if (!FAnimation || FSettings->Auto()) FMinuteFrom = minute;
  if (!FAnimationStep) FCurrentMinuteTo = Value;
  SetMinuteDirect(Value);
}

// Reaching 0 from above 30 means the hand went forward past the full hour: 14:45 becomes 15:00,
// while 14:20 goes back to 14:00. FMinuteFrom is then cleared so that the same move does not
// advance the hour twice.
void TDazWatch::SetMinuteDirect(uint8_t value) {
  uint8_t hour = ClockTimeOf(GetDisplayTime()).Hour;
  if (value == 0 && FMinuteFrom > 30) {
    hour = (hour + 1) % 24;
    FMinuteFrom = 0;
  }
  InternalSetTime(WithMinute(hour, value));
  RepaintPointers();
  if (value == FCurrentMinuteTo && OnChange) OnChange(this);
}

void TDazWatch::AnimationTimerTick(TObject*) {
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning)) return;
  if (!FAnimation) {
    // Switched off while a hand was on its way: it goes to its target at once
    // instead of stopping part way with the timer left running.
    FinishAnimation();
    return;
  }
  TFlagScope internal(FInternalCall);
  const TClockTime now = ClockTimeOf(GetDisplayTime());
  TFlagScope animationStep(FAnimationStep);
  if (FHourAnimating) {
    // Arrival is noticed on the tick after the last step. That step has already fired OnChange,
    // and SetHour returns at once for an hour that is already shown.
    if (now.Hour == FCurrentHourTo) {
      FAnimationTimer->SetEnabled(false);
      SetHour(FCurrentHourTo);
      return;
    }
    // A share of the way left, but at least one hour, so the hand slows down yet still arrives.
    // From 2 to 17 with a factor of 10 the first step is 1.5, rounded to 2, and the next is 1.3,
    // rounded to 1.
    const int32_t step = std::max(Round(std::abs(FCurrentHourTo - now.Hour) / double(FAnimationFactor)), 1);
    SetHour(static_cast<uint8_t>(now.Hour < FCurrentHourTo ? now.Hour + step : now.Hour - step));
    return;
  }
  if (now.Minute == FCurrentMinuteTo) {
    FAnimationTimer->SetEnabled(false);
    SetMinute(FCurrentMinuteTo);
    return;
  }
  // Towards a full hour from the second half, the hand goes on forward.
  const bool forwardToFullHour = FCurrentMinuteTo == 0 && now.Minute > 30;
  // From 45 to 0 the way left is 15 minutes forward, not 45 back. The step is not larger than this
  // distance, so the hand does not overshoot.
  const int32_t distance = forwardToFullHour ? 60 - now.Minute : std::abs(FCurrentMinuteTo - now.Minute);
  const int32_t step = std::max(Round(distance / double(FAnimationFactor)), 1);
  int32_t next = forwardToFullHour || now.Minute < FCurrentMinuteTo ? now.Minute + step : now.Minute - step;
  // Only the forward move to the full hour gets to 60, which stands for minute 0.
  if (next >= 60) next = 0;
  SetMinute(static_cast<uint8_t>(next));
}

void TDazWatch::FinishAnimation() {
  if (!FAnimationTimer->Enabled()) return;
  FAnimationTimer->SetEnabled(false);
  // Makes the setter write the target at once instead of starting the timer again. If the hand is
  // already there, the setter returns and OnChange does not fire a second time.
  TFlagScope internal(FInternalCall);
  if (FHourAnimating)
    SetHour(FCurrentHourTo);
  else
    SetMinute(FCurrentMinuteTo);
}

// Input ----------------------------------------------------------------------

void TDazWatch::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (FSettings->Auto()) return;
  const TPoint point{X, Y};
  if (!IsPointInEllipse(point, GetWatchRect())) {
    SetMinute(static_cast<uint8_t>(MinuteFromPoint(X, Y)));
  } else if (PtInRect(GetAMPMRect(), point)) {
    // Comes before the hour is written: here the box may roll, whereas the SetAM inside
    // InternalSetTime suppresses the roll and then finds the flag already right.
    if (FAnimation) SetAM(!FAM);
    const uint16_t hour = ClockTimeOf(GetDisplayTime()).Hour;
    // The same place on the dial in the other half of the day: 15 becomes 3, and 3 becomes 15. The
    // hour is set at once, as stepping there would lead the hand through the hours between.
    FCurrentHourTo = static_cast<uint8_t>(hour >= 12 ? hour - 12 : hour + 12);
    TFlagScope internal(FInternalCall);
    SetHour(FCurrentHourTo);
  } else {
    SetHour(static_cast<uint8_t>(HourFromPoint(X, Y)));
  }
}

void TDazWatch::HandleKey(WORD Key) {
  if (FSettings->Auto()) return;
  const TClockTime now = ClockTimeOf(GetDisplayTime());
  if ((Key == 'A' || Key == 'a') && now.Hour >= 12) SetHour(static_cast<uint8_t>(now.Hour - 12));
  if ((Key == 'P' || Key == 'p') && now.Hour < 12) SetHour(static_cast<uint8_t>(now.Hour + 12));
  switch (Key) {
    case VK_PRIOR:
      // Set at once, because an animated change from 23 to 0 would step back down through the
      // hours. Page Down at hour 0 is the same case the other way round.
      if (now.Hour == 23) {
        TFlagScope internal(FInternalCall);
        SetHour(0);
      } else {
        SetHour(static_cast<uint8_t>(now.Hour + 1));
      }
      break;
    case VK_NEXT:
      if (now.Hour == 0) {
        TFlagScope internal(FInternalCall);
        SetHour(23);
      } else {
        SetHour(static_cast<uint8_t>(now.Hour - 1));
      }
      break;
    case VK_HOME: {
      TFlagScope internal(FInternalCall);
      SetHour(12);
      break;
    }
    case VK_END: SetMinute(0); break;
    case VK_LEFT:
      // SetMinute does not step the hour back, so crossing the full hour writes hour and minute
      // together through SetTime: 14:00 becomes 13:59.
      if (now.Minute == 0)
        SetTime(WithMinute(static_cast<uint8_t>(now.Hour == 0 ? 23 : now.Hour - 1), 59));
      else
        SetMinute(static_cast<uint8_t>(now.Minute - 1));
      break;
    // At minute 59 this relies on SetMinute advancing the hour on the way to 0: 14:59 becomes
    // 15:00.
    case VK_RIGHT: SetMinute(static_cast<uint8_t>(now.Minute == 59 ? 0 : now.Minute + 1)); break;
    default: break;
  }
}

void TDazWatch::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // Without this answer a dialog would use the arrow keys to move the focus, and they would
      // not reach the control.
      Message.Result = TabStop() ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : 0;
      return;
    case WM_SETCURSOR:
      TCustomControl::Dispatch(Message);
      if (!ComponentState().Contains(csDesigning)) {
        const TPoint point = ScreenToClient(GetCursorPosition());
        ::SetCursor(Screen()->Cursors(PtInRect(GetAMPMRect(), point) ? crHandPoint : crDefault));
        // A nonzero result tells Windows that the cursor is set, so it is not replaced by further
        // handling.
        Message.Result = 1;
      }
      return;
    case CM_COLORCHANGED:
      // The dial stands on the control's colour.
      FDialValid = false;
      TCustomControl::Dispatch(Message);
      return;
    default: TCustomControl::Dispatch(Message);
  }
}

// Modes and looks ------------------------------------------------------------

void TDazWatch::SettingsChanged(TObject*) {
  FWatchTimer->SetEnabled(FSettings->Auto());
  if (FSettings->Auto()) {
    // The running clock shows the current time: a hand on its way to a set
    // time would never arrive.
    FAnimationTimer->SetEnabled(false);
    const TDateTime now = Now();
    SetTime(now);
    TFlagScope noRoll(FInternalSet);
    SetAM(ClockTimeOf(now).Hour < 12);
  }
  InvalidateDial();
}

// Only repaints: GetDisplayTime reads the system clock on each call, so late ticks do not add up
// to an error.
void TDazWatch::WatchTimerTick(TObject*) { RepaintPointers(); }

// In automatic mode nothing writes the time as it passes, so the half of the day is worked out
// here. At noon and midnight the box changes without a roll.
void TDazWatch::RepaintPointers() {
  if (FSettings->Auto()) {
    TFlagScope noRoll(FInternalSet);
    SetAM(ClockTimeOf(GetDisplayTime()).Hour < 12);
  }
  Invalidate();
}

void TDazWatch::SetShowAMPM(bool value) {
  if (FShowAMPM == value) return;
  FShowAMPM = value;
  InvalidateDial();
}

void TDazWatch::SetShowNumbers(bool value) {
  if (FShowNumbers == value) return;
  FShowNumbers = value;
  InvalidateDial();
}

// Choosing the current style again does nothing, so adjustments made to the appearance since then
// stay. The reset comes first so that no value of the former look remains where the preset sets
// none.
void TDazWatch::SetStyle(TWatchStyle value) {
  if (FStyle == value) return;
  FStyle = value;
  FAppearance->Reset();
  ApplyStylePreset(value);
}
