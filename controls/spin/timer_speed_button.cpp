#include "controls/spin/timer_speed_button.h"

#include <vector>

#include "controls/spin/spin_button.h"
#include "platform/ui/painting.h"

namespace {
constexpr uint32_t kFirstRepeatDelay = 400;
constexpr uint32_t kRepeatInterval = 100;
}  // namespace

TDazTimerSpeedButton::TDazTimerSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) {}

TDazTimerSpeedButton::~TDazTimerSpeedButton() = default;

void TDazTimerSpeedButton::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) {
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
      FRepeatTimer = std::make_unique<TTimer>(nullptr);
      FRepeatTimer->OnTimer = [this](TObject*) { RepeatStep(); };
    }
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
  if (State() != bsDown || !MouseCapture()) return;
  try {
    Click();
  } catch (...) {
    FRepeatTimer->SetEnabled(false);
    throw;
  }
}

void TDazTimerSpeedButton::InvalidateOwner() {
  if (auto* owner = dynamic_cast<TWinControl*>(Parent()); owner && owner->HandleAllocated())
    InvalidateRect(owner->Handle(), nullptr, TRUE);
}

bool TDazTimerSpeedButton::PaintColored() {
  auto* owner = dynamic_cast<TZezSpinButton*>(Owner());
  if (!owner || owner->ButtonColor() == clNone) return false;
  TColor face = State() == bsDown ? owner->ButtonColorDown() : FHasMouse ? owner->ButtonColorHot() : owner->ButtonColor();
  TCanvas* canvas = Canvas();
  const TRect r = ClientRect();
  canvas->Brush()->SetColor(face);
  canvas->Pen()->SetColor(face);
  canvas->Rectangle(r);
  const int32_t l = r.Left, t = r.Top;
  std::vector<TPoint> arrow;
  switch (FButtonDirection) {
    case bdLeft: arrow = {{l + 5, t + 5}, {l + 3, t + 7}, {l + 5, t + 9}}; break;
    case bdRight: arrow = {{l + 3, t + 5}, {l + 5, t + 7}, {l + 3, t + 9}}; break;
    case bdUp: arrow = {{l + 4, t + 4}, {l + 8, t + 4}, {l + 6, t + 2}}; break;
    case bdDown: arrow = {{l + 4, t + 2}, {l + 8, t + 2}, {l + 6, t + 4}}; break;
  }
  canvas->Brush()->SetColor(clBlack);
  canvas->Pen()->SetColor(clBlack);
  canvas->Polygon(arrow);
  return true;
}

void TDazTimerSpeedButton::Paint() {
  if (PaintColored()) return;
  TSpeedButton::Paint();
}
