/*
 * Keeps at most one button checked among the radio buttons of a parent as they are chosen. A
 * click, BM_SETCHECK and keyboard focus all end in SetChecked, which moves the mark and the tab
 * stop together and then fires Click.
 */
#include "platform/ui/controls/buttons/radio_button.h"

#include "platform/graphics/frame_controls.h"
#include "platform/system/flags.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/input.h"

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
  FWidth = 113;
  FHeight = 17;
  SetTabStop(false);
}

void TRadioButton::CreateParams(TCreateParams& Params) {
  TButtonControl::CreateParams(Params);
  Params.Style |= BS_RADIOBUTTON | FlagIf(FAlignment == taLeftJustify, BS_LEFTTEXT);
}

void TRadioButton::SetChecked(bool value) {
  if (FChecked == value) return;
  FChecked = value;
  SetTabStop(value);
  Invalidate();
  // Unchecking ends here, so the calls to siblings below go one level deep and the newly checked
  // button alone fires Click.
  if (!value) return;
  if (FParent)
    for (int32_t i = 0; i < FParent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(FParent->Controls(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  Click();
}

void TRadioButton::SetAlignment(TLeftRight value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TRadioButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case BM_GETCHECK: Message.Result = FChecked ? BST_CHECKED : BST_UNCHECKED; return;
    case BM_SETCHECK: SetChecked(Message.WParam == BST_CHECKED); return;
    default: TButtonControl::Dispatch(Message);
  }
}

void TRadioButton::DefaultHandler(TMessage& Message) {
  TButtonControl::DefaultHandler(Message);
  // Focus from the keyboard (no button held) chooses this button.
  if (Message.Msg == WM_SETFOCUS && !FChecked && GetKeyState(VK_LBUTTON) >= 0) NotifyClicked();
}

void TRadioButton::Paint() { PaintMarkAndCaption(DFCS_BUTTONRADIO | FlagIf(FChecked, DFCS_CHECKED), FAlignment); }
