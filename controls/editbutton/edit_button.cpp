/*
 * Hosts a speed button stretched over the whole window and turns its mouse events into a click.
 * The press is remembered in FPressed and used up by the release, which raises OnClick before it
 * moves the focus. Resizing, by call or by message, and the end of loading put the speed button
 * back over the full area.
 */
#include "controls/editbutton/edit_button.h"

TZezEditButton::TZezEditButton(TComponent* AOwner) : TWinControl(AOwner) {
  TControlStyle style = ControlStyle();
  style.Exclude(csAcceptsControls);
  style.Exclude(csSetCaption);
  style.Include(csOpaque);
  SetControlStyle(style);
  FButton = new TDazSpeedButton(this);
  FButton->SetParent(this);
  FButton->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int32_t, int32_t) {
    if (button == mbLeft) FPressed = true;
  };
  FButton->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int32_t, int32_t) { ButtonReleased(button); };
  SetBounds(0, 0, 20, 25);
}

void TZezEditButton::SetFocusControl(TWinControl* value) {
  if (value == FFocusControl) return;
  if (FFocusControl) RemoveFreeNotification(FFocusControl);
  FFocusControl = value;
  if (value) FreeNotification(value);
}

void TZezEditButton::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  // The control is not owned here, so the pointer is cleared when it goes away; otherwise the next
  // release would call into a destroyed object.
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TZezEditButton::SetFlat(bool value) {
  FFlat = value;
  FButton->SetFlat(value);
}

void TZezEditButton::SetFaceColor(TColor& field, TColor value) {
  if (field == value) return;
  field = value;
  FButton->Invalidate();
}

void TZezEditButton::ButtonReleased(TMouseButton Button) {
  if (Button != mbLeft || !FPressed) return;
  // Cleared before OnClick, so that a handler that throws or runs a message loop does not leave
  // the press standing.
  FPressed = false;
  if (OnClick) OnClick(this);
  if (FFocusControl && FFocusControl->TabStop() && FFocusControl->CanFocus() && !FFocusControl->Focused())
    FFocusControl->SetFocus();
  else if (TabStop() && !Focused() && CanFocus())
    SetFocus();
}

void TZezEditButton::PlaceButton() {
  if (FButton && !ComponentState().Contains(csLoading)) FButton->SetBounds(0, 0, Width(), Height());
}

void TZezEditButton::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  PlaceButton();
}

void TZezEditButton::Loaded() {
  TWinControl::Loaded();
  // The base call has taken csLoading off by now, so PlaceButton no longer skips.
  PlaceButton();
}

void TZezEditButton::Dispatch(TMessage& Message) {
  TWinControl::Dispatch(Message);
  if (Message.Msg == WM_SIZE) PlaceButton();
}
