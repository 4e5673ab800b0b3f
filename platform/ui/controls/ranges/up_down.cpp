/*
 * Steps a number up and down between two limits and shows it as the text of an associated control.
 * The buttons, their repeat timer, the wheel and the associate's arrow keys all lead to Step. The
 * associate's text counts as input: Position parses it, so a step starts from what was typed, and
 * UpdateAssociateText writes the result back. SetAssociate puts a handler that holds this object
 * into the associate's WindowProc, so Unhook has to take it out before this object goes away.
 */
#include "platform/ui/controls/ranges/up_down.h"

#include <algorithm>

#include "platform/graphics/frame_controls.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/timers.h"

namespace {
constexpr uintptr_t kRepeatTimer = 1;
constexpr UINT kFirstRepeatDelay = 400;
constexpr UINT kRepeatInterval = 100;

String WithThousands(int32_t value) {
  // Widened before negating, as the lowest 32-bit value has no positive counterpart. The sign goes
  // back on at the end, out of the way of the grouping.
  String digits = IntToStr(value < 0 ? -static_cast<int64_t>(value) : value);
  String result;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes where the number of digits left is a multiple of 3: 1234567 has 6 left at
    // index 1 and 3 at index 4, which gives 1,234,567 with a comma. Index 0 is excluded, or 123
    // would begin with one.
    if (i > 0 && (digits.size() - i) % 3 == 0 && FormatSettings.ThousandSeparator != 0) {
      result += FormatSettings.ThousandSeparator;
    }
    result += digits[i];
  }
  return value < 0 ? u"-" + result : result;
}
}  // namespace

TUpDown::TUpDown(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 17, 25);
}

TUpDown::~TUpDown() { Unhook(); }

void TUpDown::SetMin(int32_t value) {
  FMin = value;
  FPosition = Clamp(FPosition);
}

void TUpDown::SetMax(int32_t value) {
  FMax = value;
  FPosition = Clamp(FPosition);
}

int32_t TUpDown::Clamp(int32_t value) const {
  // Min may be above Max: 100 and 0 limit like 0 and 100. std::clamp needs its bounds in order.
  return std::clamp(value, std::min(FMin, FMax), std::max(FMin, FMax));
}

int32_t TUpDown::Position() {
  if (FAssociate) {
    String text;
    for (char16_t c : FAssociate->Text()) {
      if (c != FormatSettings.ThousandSeparator || !FThousands) text += c;
    }
    int32_t value;
    // Text that does not parse leaves the last position in force; a number outside the limits is
    // limited, so 250 becomes 100 with limits 0 and 100. The text itself is not rewritten here.
    if (TryStrToInt(text, value)) FPosition = Clamp(value);
  }
  return FPosition;
}

void TUpDown::SetPosition(int32_t value) {
  FPosition = Clamp(value);
  UpdateAssociateText();
}

void TUpDown::SetThousands(bool value) {
  if (FThousands == value) return;
  // Read while the old setting holds: Position strips separators when FThousands is on, so 1,234
  // has to be parsed before it is switched off.
  int32_t position = Position();
  FThousands = value;
  SetPosition(position);
}

void TUpDown::SetOrientation(TUDOrientation value) {
  if (FOrientation == value) return;
  FOrientation = value;
  Invalidate();
}

void TUpDown::SetAlignButton(TUDAlignButton value) {
  if (FAlignButton == value) return;
  FAlignButton = value;
  PlaceBesideAssociate();
}

void TUpDown::SetAssociate(TWinControl* value) {
  if (FAssociate == value) return;
  Unhook();
  FAssociate = value;
  if (!FAssociate) return;
  FAssociate->FreeNotification(this);
  FAssociateProc = FAssociate->WindowProc;
  FAssociate->WindowProc = [this](TMessage& Message) {
    if (Message.Msg == WM_KEYDOWN && FArrowKeys && (Message.WParam == VK_UP || Message.WParam == VK_DOWN)) {
      Step(Message.WParam == VK_UP ? btNext : btPrev);
      Message.Result = 0;
      return;
    }
    // The wheel over the associate steps as over the buttons.
    if (Message.Msg == CM_MOUSEWHEEL) {
      Message.Result = Perform(CM_MOUSEWHEEL, Message.WParam, Message.LParam);
      if (Message.Result) return;
    }
    FAssociateProc(Message);
    // Left, the associate shows the position again: a text left empty or
    // out of range gives way to the value the position holds.
    if (Message.Msg == WM_KILLFOCUS && FAssociate) SetPosition(Position());
  };
  PlaceBesideAssociate();
  UpdateAssociateText();
}

void TUpDown::Unhook() {
  if (!FAssociate) return;
  FAssociate->WindowProc = FAssociateProc;
  FAssociate->RemoveFreeNotification(this);
  FAssociate = nullptr;
  FAssociateProc = nullptr;
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent != FAssociate) return;
  // An associate that only leaves the owner lives on and gets its own
  // message handling back; a freed one is just forgotten.
  if (!AComponent->ComponentState().Contains(csDestroying)) return Unhook();
  FAssociate = nullptr;
  FAssociateProc = nullptr;
}

void TUpDown::PlaceBesideAssociate() {
  if (!FAssociate) return;
  // Left and Top count from the parent, so both controls need the same one for the bounds below to
  // line up.
  if (Parent() != FAssociate->Parent()) SetParent(FAssociate->Parent());
  int32_t left = FAlignButton == udRight ? FAssociate->Left() + FAssociate->Width() : FAssociate->Left() - Width();
  SetBounds(left, FAssociate->Top(), Width(), FAssociate->Height());
}

void TUpDown::UpdateAssociateText() {
  // Uses FPosition, because Position would read the old text and overwrite the value about to be
  // shown.
  if (FAssociate) FAssociate->SetText(FThousands ? WithThousands(FPosition) : IntToStr(FPosition));
}

bool TUpDown::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelDown(Shift, MousePos)) return true;
  if (!Enabled()) return false;
  Step(btPrev);
  return true;
}

bool TUpDown::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  if (TCustomControl::DoMouseWheelUp(Shift, MousePos)) return true;
  if (!Enabled()) return false;
  Step(btNext);
  return true;
}

void TUpDown::Step(TUDBtnType button) {
  int32_t position = Position();
  int64_t next = static_cast<int64_t>(position) + (button == btNext ? FIncrement : -FIncrement);
  int32_t low = std::min(FMin, FMax), high = std::max(FMin, FMax);
  if (next > high) {
    // Past an end the position first stops there and wraps on the next step: with 0..100 and
    // increment 30, 90 goes to 100 and then to 0. The sum is held in 64 bits, so it can be
    // compared with limits near the 32-bit ends.
    next = FWrap && position == high ? low : high;
  } else if (next < low) {
    next = FWrap && position == low ? high : low;
  }
  // OnChanging is asked about a real change alone, and a refusal also skips OnClick. At an end
  // without wrapping nothing changes, yet OnClick still fires.
  if (next != position) {
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    FPosition = static_cast<int32_t>(next);
    UpdateAssociateText();
  }
  if (OnClick) OnClick(this, button);
}

TRect TUpDown::ButtonRect(TUDBtnType button) {
  TRect r = ClientRect();
  if (FOrientation == udVertical) {
    // An odd pixel goes to the lower half: a height of 25 splits into 0..12 for btNext and 12..25
    // for btPrev.
    int32_t middle = r.Height() / 2;
    return button == btNext ? TRect{r.Left, r.Top, r.Right, middle} : TRect{r.Left, middle, r.Right, r.Bottom};
  }
  int32_t middle = r.Width() / 2;
  return button == btNext ? TRect{middle, r.Top, r.Right, r.Bottom} : TRect{r.Left, r.Top, middle, r.Bottom};
}

void TUpDown::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !Enabled()) return;
  FPressedButton = PtInRect(ButtonRect(btNext), {X, Y}) ? btNext : btPrev;
  FPressed = true;
  if (FAssociate && FAssociate->CanFocus()) FAssociate->SetFocus();
  Step(FPressedButton);
  // The first step has been taken at once; the next waits for this longer delay, and Dispatch then
  // sets the shorter interval for the rest.
  if (HandleAllocated()) SetTimer(Handle(), kRepeatTimer, kFirstRepeatDelay, nullptr);
  Invalidate();
}

void TUpDown::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  std::optional<TUDBtnType> hot;
  for (TUDBtnType button : {btNext, btPrev})
    if (PtInRect(ButtonRect(button), {X, Y})) hot = button;
  SetHotButton(hot);
}

void TUpDown::SetHotButton(std::optional<TUDBtnType> button) {
  if (FHotButton == button) return;
  FHotButton = button;
  Invalidate();
}

void TUpDown::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (!FPressed) return;
  FPressed = false;
  if (HandleAllocated()) KillTimer(Handle(), kRepeatTimer);
  Invalidate();
}

void TUpDown::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_TIMER && Message.WParam == kRepeatTimer) {
    if (FPressed) {
      SetTimer(Handle(), kRepeatTimer, kRepeatInterval, nullptr);
      Step(FPressedButton);
    } else {
      KillTimer(Handle(), kRepeatTimer);
    }
    return;
  }
  if (Message.Msg == CM_MOUSELEAVE && Message.LParam == 0) SetHotButton(std::nullopt);
  TCustomControl::Dispatch(Message);
}

int32_t TUpDown::ButtonState(TUDBtnType button) {
  // The same numbers serve all four arrow parts.
  if (!Enabled()) return UPS_DISABLED;
  // Pressed is tested before hot, since the pointer is usually over the button it holds down.
  if (FPressed && FPressedButton == button) return UPS_PRESSED;
  return FHotButton == button ? UPS_HOT : UPS_NORMAL;
}

void TUpDown::Paint() {
  const bool vertical = FOrientation == udVertical;
  HDC dc = Canvas()->Handle();
  TWindowTheme theme(Handle(), u"spin");
  for (TUDBtnType button : {btNext, btPrev}) {
    TRect r = ButtonRect(button);
    if (theme) {
      int32_t part =
          vertical ? (button == btNext ? SPNP_UP : SPNP_DOWN) : (button == btNext ? SPNP_UPHORZ : SPNP_DOWNHORZ);
      theme.Draw(dc, part, ButtonState(button), r);
      continue;
    }
    uint32_t arrow = vertical ? (button == btNext ? DFCS_SCROLLUP : DFCS_SCROLLDOWN)
                              : (button == btNext ? DFCS_SCROLLRIGHT : DFCS_SCROLLLEFT);
    // The classic buttons show pressed and disabled here but have no hot look, unlike the style's.
    if (FPressed && FPressedButton == button) arrow |= DFCS_PUSHED;
    if (!Enabled()) arrow |= DFCS_INACTIVE;
    DrawFrameControl(dc, &r, DFC_SCROLL, arrow);
  }
}
