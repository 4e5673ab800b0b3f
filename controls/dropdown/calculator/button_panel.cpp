/*
 * Tracks which key of the pad is hovered and which is pressed, and turns mouse input into clicks.
 * The mouse handlers find a key with ButtonAtPos and pass its index to SetButtonHot or
 * SetButtonDown, which both go through MoveMark. A release over the pressed key ends in
 * ButtonClick and so in OnButtonClick. New images, another pad type or a new window size lay the
 * keys out again, while a changed key or look only invalidates a pad that has no drop-down.
 */
#include "controls/dropdown/calculator/button_panel.h"

#include "platform/ui/windowing/painting.h"

TCustomButtonPanel::TCustomButtonPanel(TComponent* AOwner)
    : TCustomControl(AOwner),
      FButtons(std::make_unique<TButtonItems>(this)),
      FButtonAppearance(std::make_unique<TButtonAppearance>()) {
  FButtons->OnChange = [this](TObject* sender) { ButtonsChanged(sender); };
  FButtonAppearance->OnChange = [this](TObject* sender) { AppearanceChanged(sender); };
  SetDoubleBuffered(true);
}

TCustomButtonPanel::~TCustomButtonPanel() = default;

void TCustomButtonPanel::SetImages(TCustomImageList* value) {
  if (FImages == value) return;
  // The old list's notification is withdrawn before the pointer is replaced; the new one is
  // requested so that Notification can clear FImages when the list is freed.
  if (FImages) RemoveFreeNotification(FImages);
  FImages = value;
  if (FImages) FreeNotification(FImages);
  ArrangeButtons();
}

void TCustomButtonPanel::SetButtonPanelType(calculator::TButtonPanelType value) {
  if (FButtonPanelType == value) return;
  FButtonPanelType = value;
  ArrangeButtons();
}

void TCustomButtonPanel::SetEdit(TWinControl* value) {
  if (FEdit) RemoveFreeNotification(FEdit);
  FEdit = value;
  if (FEdit) FreeNotification(FEdit);
}

void TCustomButtonPanel::ClearButtons() { FButtons->Clear(); }

void TCustomButtonPanel::ResetButtons() {
  ClearButtons();
  CreateDefaultButtons();
}

void TCustomButtonPanel::Loaded() {
  TCustomControl::Loaded();
  // A hosted pad is left alone here, since its host calls CreateDefaultButtons itself.
  if (!Hosted()) CreateDefaultButtons();
}

void TCustomButtonPanel::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FImages) FImages = nullptr;
  if (AComponent == FEdit) FEdit = nullptr;
}

void TCustomButtonPanel::ButtonsChanged(TObject*) {
  if (!Hosted()) Invalidate();
}

void TCustomButtonPanel::AppearanceChanged(TObject*) {
  if (!Hosted()) Invalidate();
}

void TCustomButtonPanel::Dispatch(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  // Runs after the inherited handling of WM_SIZE, so the layout follows the control's own update.
  if (Message.Msg == WM_SIZE) ArrangeButtons();
  if (Message.Msg == CM_MOUSELEAVE) SetButtonHot(-1);
}

// Mouse. Every button presses and clicks a key.

void TCustomButtonPanel::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  const int32_t index = ButtonAtPos(X, Y);
  if (IsEnabledKey(index)) SetButtonDown(index);
}

void TCustomButtonPanel::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  const int32_t index = ButtonAtPos(X, Y);
  // Over a disabled key or between keys the index becomes -1, which removes the glow from the key
  // hovered before.
  SetButtonHot(IsEnabledKey(index) ? index : -1);
}

void TCustomButtonPanel::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (FButtonDown < 0) return;
  // Kept in a local because SetButtonDown(-1) clears FButtonDown. The mark is released before the
  // click is reported, so a click handler finds no key pressed.
  const int32_t pressed = FButtonDown;
  const bool counted = ButtonAtPos(X, Y) == pressed;
  SetButtonDown(-1);
  if (counted) ButtonClick(pressed);
}

void TCustomButtonPanel::ButtonClick(int32_t Index) {
  if (OnButtonClick) OnButtonClick(this, Index);
}

bool TCustomButtonPanel::IsEnabledKey(int32_t Index) const {
  return Index >= 0 && Index < FButtons->Count() && FButtons->Items(Index)->Enabled();
}

void TCustomButtonPanel::SetButtonHot(int32_t Index) { MoveMark(FButtonHot, Index); }

void TCustomButtonPanel::SetButtonDown(int32_t Index) { MoveMark(FButtonDown, Index); }

void TCustomButtonPanel::MoveMark(int32_t& mark, int32_t Index) {
  // A disabled or out-of-range key is refused and the old mark stays; -1 gets through and clears
  // it.
  if (mark == Index || (Index >= 0 && !IsEnabledKey(Index))) return;
  const int32_t old = mark;
  mark = -1;
  if (old >= 0) InvalidateButton(old);
  // Stored before DrawButton runs, so the key is already marked while it is painted. Moving from
  // key 3 to key 5 invalidates 3 for a later paint and draws 5 at once.
  mark = Index;
  if (Index >= 0 && HandleAllocated()) DrawButton(Index, Canvas());
}

void TCustomButtonPanel::InvalidateButton(int32_t Index) {
  if (Index < 0 || Index >= FButtons->Count() || !HandleAllocated()) return;
  TRect r = GetButtonRect(Index);
  InflateRect(r, 8, 8);
  InvalidateRect(Handle(), &r, TRUE);
}
