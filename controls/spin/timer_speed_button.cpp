/*
 * Turns a held mouse button into a series of clicks and paints the half in the first look that
 * applies. A press arms the timer, each tick clicks only while the button is still down and
 * captured, and the release disarms it. Mouse enter and leave messages feed the hover flag, which
 * the coloured and themed looks read together with the pressed state. The painters that may not
 * apply return false, so that Paint can go on to the next one.
 */
#include "controls/spin/timer_speed_button.h"

#include <vector>

#include "controls/spin/spin_button.h"
#include "platform/graphics/frame_controls.h"
#include "platform/rtl/scope_exit.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/painting.h"
#include "rendering/styles/visual_style_binding.h"

namespace {
// Held for 650 ms, the button clicks at about 400, 500 and 600 ms, before any click from the
// release itself.
constexpr uint32_t kFirstRepeatDelay = 400;
constexpr uint32_t kRepeatInterval = 100;
}  // namespace

TDazTimerSpeedButton::TDazTimerSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) {}

TDazTimerSpeedButton::~TDazTimerSpeedButton() = default;

void TDazTimerSpeedButton::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) {
    // The flag changes before the inherited handling, so a repaint started there already sees the
    // new hover state.
    FHasMouse = Message.Msg == CM_MOUSEENTER;
    TSpeedButton::Dispatch(Message);
    Invalidate();
    return;
  }
  TSpeedButton::Dispatch(Message);
}

void TDazTimerSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TSpeedButton::MouseDown(Button, Shift, X, Y);
  if (FTimeBtnState.Contains(tbAllowTimer)) {
    if (!FRepeatTimer) {
      // The timer has no owner component; the unique_ptr alone frees it, together with the button.
      FRepeatTimer = std::make_unique<TTimer>(nullptr);
      FRepeatTimer->OnTimer = [this](TObject*) { RepeatStep(); };
    }
    // RepeatStep leaves the interval at 100 ms, so it is set back for each press; otherwise a
    // second press would start repeating too early.
    FRepeatTimer->SetInterval(kFirstRepeatDelay);
    FRepeatTimer->SetEnabled(true);
  }
  InvalidateOwner();
}

void TDazTimerSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TSpeedButton::MouseUp(Button, Shift, X, Y);
  if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
  InvalidateOwner();
}

void TDazTimerSpeedButton::RepeatStep() {
  FRepeatTimer->SetInterval(kRepeatInterval);
  // The timer keeps running when the pointer slides off the pressed button, so the clicks pause
  // and go on when it comes back.
  if (State() != bsDown || !MouseCapture()) return;
  // If Click throws, the timer stops, so a failing handler is not called again every 100 ms. After
  // a normal return it goes on ticking.
  const TScopeExit stop([this] { FRepeatTimer->SetEnabled(false); }, TScopeEnd::OnFailure);
  Click();
}

void TDazTimerSpeedButton::InvalidateOwner() {
  // The handle is checked first, since asking for it could create the window just to invalidate
  // it.
  if (auto* owner = dynamic_cast<TWinControl*>(Parent()); owner && owner->HandleAllocated())
    InvalidateRect(owner->Handle(), nullptr, TRUE);
}

void TDazTimerSpeedButton::FillArrow(TColor color, const std::vector<TPoint>& arrow) {
  // Pen and brush get the same colour, or the outline would show in the pen's previous one.
  Canvas()->Brush()->SetColor(color);
  Canvas()->Pen()->SetColor(color);
  Canvas()->Polygon(arrow);
}

void TDazTimerSpeedButton::PaintHighContrast() {
  const TRect r = ClientRect();
  Canvas()->Brush()->SetColor(clBlack);
  Canvas()->Pen()->SetColor(clBlack);
  Canvas()->Rectangle(r);
  const int32_t right = r.Right, t = r.Top;
  switch (FButtonDirection) {
    case bdLeft: FillArrow(clWhite, {{right - 3, t + 5}, {right - 6, t + 7}, {right - 3, t + 9}}); break;
    case bdRight: FillArrow(clWhite, {{right - 6, t + 5}, {right - 3, t + 7}, {right - 6, t + 9}}); break;
    case bdUp: FillArrow(clWhite, {{right - 10, t + 6}, {right - 4, t + 6}, {right - 7, t + 3}}); break;
    case bdDown: FillArrow(clWhite, {{right - 10, t + 3}, {right - 4, t + 3}, {right - 7, t + 6}}); break;
  }
}

bool TDazTimerSpeedButton::PaintColored() {
  auto* owner = dynamic_cast<TZezSpinButton*>(Owner());
  // This returns before anything is drawn, leaving the canvas untouched for the next look.
  if (!owner || owner->ButtonColor() == clNone) return false;
  const TColor face =
      State() == bsDown ? owner->ButtonColorDown() : FHasMouse ? owner->ButtonColorHot() : owner->ButtonColor();
  const TRect r = ClientRect();
  Canvas()->Brush()->SetColor(face);
  Canvas()->Pen()->SetColor(face);
  Canvas()->Rectangle(r);
  const int32_t l = r.Left, t = r.Top;
  switch (FButtonDirection) {
    case bdLeft: FillArrow(clBlack, {{l + 5, t + 5}, {l + 3, t + 7}, {l + 5, t + 9}}); break;
    case bdRight: FillArrow(clBlack, {{l + 3, t + 5}, {l + 5, t + 7}, {l + 3, t + 9}}); break;
    case bdUp: FillArrow(clBlack, {{l + 4, t + 4}, {l + 8, t + 4}, {l + 6, t + 2}}); break;
    case bdDown: FillArrow(clBlack, {{l + 4, t + 2}, {l + 8, t + 2}, {l + 6, t + 4}}); break;
  }
  return true;
}

bool TDazTimerSpeedButton::PaintThemed() {
  TVisualStyleBinding& styles = DazXPVS();
  auto* owner = dynamic_cast<TWinControl*>(Parent());
  if (!styles.Loaded() || !styles.IsThemeActive() || !owner) return false;
  HTHEME theme = styles.OpenThemeData(owner->Handle(), u"spin");
  if (!theme) return false;
  // The table is indexed by TButtonDirection, so it must follow that enumeration's order: bdUp is
  // 2 and picks part 1.
  constexpr int32_t partOf[] = {4, 3, 1, 2};  // left, right, up, down
  const int32_t state = State() == bsDown ? 3 : FHasMouse ? 2 : 1;
  const TRect r = ClientRect();
  const bool drawn =
      styles.DrawThemeBackground(theme, Canvas()->Handle(), partOf[FButtonDirection], state, &r, nullptr) == S_OK;
  // The theme handle is closed whether or not drawing succeeded; a failed draw returns false and
  // Paint falls back to the classic look.
  styles.CloseThemeData(theme);
  return drawn;
}

void TDazTimerSpeedButton::PaintClassic() {
  if (FButtonDirection == bdUp || FButtonDirection == bdDown) {
    TSpeedButton::Paint();
    return;
  }
  TRect r = ClientRect();
  uint32_t state = FButtonDirection == bdLeft ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
  if (State() == bsDown) state |= DFCS_PUSHED;
  if (Flat()) state |= DFCS_FLAT;
  DrawFrameControl(Canvas()->Handle(), &r, DFC_SCROLL, state);
}

void TDazTimerSpeedButton::Paint() {
  if (PlatformProfile().HighContrast)
    PaintHighContrast();
  else if (!PaintColored() && !(FIsWinXP && PaintThemed()))
    PaintClassic();
  // The mark goes last, because each look paints over the whole face.
  if (FTimeBtnState.Contains(tbFocusRect)) PaintFocusMark();
}

void TDazTimerSpeedButton::PaintFocusMark() {
  // Three pixels inside the edge, moved with the face while pressed.
  TRect r = ClientRect();
  InflateRect(r, -3, -3);
  if (State() == bsDown) OffsetRect(r, 1, 1);
  Canvas()->DrawFocusRect(r);
}
