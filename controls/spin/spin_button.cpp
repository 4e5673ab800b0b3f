/*
 * Builds a spin button from two child speed buttons and keeps their layout, focus mark and colours
 * in step with the control. Mouse clicks and keys both reach OnUpClick or OnDownClick through a
 * half's own click. Sizing goes through WidenedWidth, which applies the direction's minimum, and
 * then PlaceHalves, which divides the size actually taken; both stand aside until the halves exist
 * and loading is over. FFocusedButton is the half that Space clicks and that carries the focus
 * rectangle.
 */
#include "controls/spin/spin_button.h"

#include <algorithm>

#include "platform/ui/windowing/keyboard.h"

namespace {
constexpr int32_t kMinVerticalWidth = 15;
constexpr int32_t kMinHorizontalWidth = 20;
}  // namespace

TZezSpinButton::TZezSpinButton(TComponent* AOwner) : TWinControl(AOwner) {
  TControlStyle style = ControlStyle();
  style.Exclude(csAcceptsControls).Exclude(csSetCaption).Include(csOpaque);
  SetControlStyle(style);
  FUpButton = MakeHalf(bdUp);
  FDownButton = MakeHalf(bdDown);
  // Set once both halves exist; SetFocusBtn, Dispatch and KeyDown use the pointer without a null
  // check.
  FFocusedButton = FUpButton;
  SetUpGlyph(nullptr);
  SetDownGlyph(nullptr);
  SetBounds(0, 0, 15, 25);
}

// Withdraws the free notification, so that the focus control keeps no pointer to this button.
TZezSpinButton::~TZezSpinButton() { SetFocusControl(nullptr); }

TDazTimerSpeedButton* TZezSpinButton::MakeHalf(TButtonDirection direction) {
  auto* half = new TDazTimerSpeedButton(this);
  half->SetButtonDirection(direction);
  half->SetTimeBtnState({tbAllowTimer});
  half->SetVisible(true);
  half->SetEnabled(true);
  half->SetParent(this);
  half->OnClick = [this, half](TObject*) {
    // The halves are compared when the click arrives, not when the handler is made, since
    // FUpButton is still null while the first half is being built.
    auto& event = half == FUpButton ? OnUpClick : OnDownClick;
    if (event) event(this);
  };
  half->OnMouseDown = [this, half](TObject*, TMouseButton button, TShiftState, int32_t, int32_t) {
    HalfMouseDown(half, button);
  };
  return half;
}

void TZezSpinButton::HalfMouseDown(TDazTimerSpeedButton* half, TMouseButton button) {
  if (button != mbLeft) return;
  // The half is chosen before the focus moves, so that a WM_SETFOCUS caused below puts the focus
  // rectangle on the half just pressed.
  SetFocusBtn(half);
  if (FFocusControl && FFocusControl->TabStop() && FFocusControl->CanFocus() && !FFocusControl->Focused())
    FFocusControl->SetFocus();
  else if (TabStop() && !Focused() && CanFocus())
    SetFocus();
}

void TZezSpinButton::SetHalfGlyph(TDazTimerSpeedButton* half, TBitmap* glyph, const char16_t* builtIn) {
  if (glyph) {
    half->SetGlyph(glyph);
    return;
  }
  TBitmap arrow;
  arrow.LoadFromResourceName(builtIn);
  half->SetGlyph(&arrow);
  // Resets an image count left over from an earlier glyph.
  half->SetNumGlyphs(1);
  half->Invalidate();
}

// Moves the focus mark to another half. The rectangle is drawn only while the control has the
// focus; otherwise just the pointer changes and WM_SETFOCUS adds the rectangle later.
void TZezSpinButton::SetFocusBtn(TDazTimerSpeedButton* half) {
  if (!TabStop() || !CanFocus() || half == FFocusedButton) return;
  FFocusedButton->SetTimeBtnState(FFocusedButton->TimeBtnState().Exclude(tbFocusRect));
  FFocusedButton = half;
  if (Focused()) {
    FFocusedButton->SetTimeBtnState(FFocusedButton->TimeBtnState().Include(tbFocusRect));
    Invalidate();
  }
}

void TZezSpinButton::SetFocusControl(TWinControl* value) {
  if (FFocusControl == value) return;
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = value;
  if (FFocusControl) FFocusControl->FreeNotification(this);
}

// Forgets a focus control that is being freed, so that the next press does not call into a deleted
// object.
void TZezSpinButton::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TZezSpinButton::SetDirection(TSpinDirection value) {
  if (value == FDirection) return;
  // The direction must change before SetBounds, since WidenedWidth and PlaceHalves read it.
  // Outside loading the width becomes the new direction's minimum, 20 or 15, even if the control
  // was wider.
  FDirection = value;
  const bool horizontal = value == spHorizontal;
  FUpButton->SetButtonDirection(horizontal ? bdRight : bdUp);
  FDownButton->SetButtonDirection(horizontal ? bdLeft : bdDown);
  // A form description holds the width it was saved with (read before the
  // direction): loading keeps it, and Loaded lays the halves out in it.
  if (!ComponentState().Contains(csLoading))
    SetBounds(Left(), Top(), horizontal ? kMinHorizontalWidth : kMinVerticalWidth, Height());
  if (HandleAllocated()) RecreateWnd();
}

void TZezSpinButton::SetIsWinXP(bool value) {
  FIsWinXP = value;
  FUpButton->SetIsWinXP(value);
  FDownButton->SetIsWinXP(value);
}

// Writes through the reference, so that the three button colours share one test for a real change
// before the halves are repainted.
void TZezSpinButton::Store(TColor& field, TColor value) {
  if (field == value) return;
  field = value;
  FUpButton->Invalidate();
  FDownButton->Invalidate();
}

// A vertical button asked to be 10 wide becomes 15 and a horizontal one asked to be 18 becomes 20;
// a width of 40 stays in both.
int32_t TZezSpinButton::WidenedWidth(int32_t width) const {
  if (!FUpButton || !FDownButton || ComponentState().Contains(csLoading)) return width;
  return std::max(width, FDirection == spVertical ? kMinVerticalWidth : kMinHorizontalWidth);
}

void TZezSpinButton::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TWinControl::SetBounds(ALeft, ATop, WidenedWidth(AWidth), AHeight);
  // In the size taken: size limits may have cut the one asked for.
  PlaceHalves();
}

void TZezSpinButton::Loaded() {
  // The inherited call ends the loading state; before it, LayOutHalves would do nothing.
  TWinControl::Loaded();
  LayOutHalves();
}

void TZezSpinButton::LayOutHalves() {
  const int32_t width = WidenedWidth(Width());
  // The inherited SetBounds is enough, because the halves are placed right after it.
  if (width != Width()) TWinControl::SetBounds(Left(), Top(), width, Height());
  PlaceHalves();
}

void TZezSpinButton::PlaceHalves() {
  if (!FUpButton || !FDownButton || ComponentState().Contains(csLoading)) return;
  const int32_t width = Width(), height = Height();
  if (FDirection == spVertical) {
    // The halves overlap by one row, so that their edges share a line: at a height of 25 the up
    // half covers rows 0 to 11 and the down half starts at row 11 with a height of 14, ending at
    // 25.
    const int32_t upHeight = height / 2;
    FUpButton->SetBounds(0, 0, width, upHeight);
    FDownButton->SetBounds(0, upHeight - 1, width, height - upHeight + 1);
  } else {
    // At a width of 21 both halves are 10 wide and column 10 stays free between them.
    FDownButton->SetBounds(0, 0, width / 2, height);
    FUpButton->SetBounds(width / 2 + 1, 0, width / 2, height);
  }
}

void TZezSpinButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // Without this answer, dialog navigation would use the arrow keys to move the focus and
    // KeyDown would not see Up and Down.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case WM_SIZE:
      // The window may be sized without a bounds change (from outside).
      TWinControl::Dispatch(Message);
      LayOutHalves();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      TWinControl::Dispatch(Message);
      auto state = FFocusedButton->TimeBtnState();
      FFocusedButton->SetTimeBtnState(Message.Msg == WM_SETFOCUS ? state.Include(tbFocusRect)
                                                                 : state.Exclude(tbFocusRect));
      FFocusedButton->Invalidate();
      return;
    }
    default: TWinControl::Dispatch(Message);
  }
}

void TZezSpinButton::KeyDown(WORD& Key, TShiftState Shift) {
  switch (Key) {
    case VK_SPACE: FFocusedButton->Click(); break;
    // The focus mark moves before the click, so that a following Space repeats the half used last.
    case VK_UP: SetFocusBtn(FUpButton); FUpButton->Click(); break;
    case VK_DOWN: SetFocusBtn(FDownButton); FDownButton->Click(); break;
    default: break;
  }
  TWinControl::KeyDown(Key, Shift);
}
