#include "platform/ui/controls/buttons/check_box.h"

#include "platform/graphics/frame_controls.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/system/flags.h"

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
  FWidth = 97;
  FHeight = 17;
}

void TCustomCheckBox::CreateParams(TCreateParams& Params) {
  TButtonControl::CreateParams(Params);
  Params.Style |= BS_3STATE | FlagIf(FAlignment == taLeftJustify, BS_LEFTTEXT);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  if (FState == value) return;
  FState = value;
  Invalidate();
  Click();
}

void TCustomCheckBox::SetAlignment(TLeftRight value) {
  if (FAlignment == value) return;
  FAlignment = value;
  Invalidate();
}

void TCustomCheckBox::Toggle() {
  switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case BM_GETCHECK:
      Message.Result = FState == cbChecked ? BST_CHECKED : FState == cbGrayed ? BST_INDETERMINATE : BST_UNCHECKED;
      return;
    case BM_SETCHECK:
      SetState(Message.WParam == BST_CHECKED ? cbChecked : Message.WParam == BST_INDETERMINATE ? cbGrayed : cbUnchecked);
      return;
    default:
      TButtonControl::Dispatch(Message);
  }
}

void TCustomCheckBox::Paint() {
  uint32_t mark = DFCS_BUTTONCHECK;
  if (FState == cbChecked) mark |= DFCS_CHECKED;
  if (FState == cbGrayed) mark |= DFCS_BUTTON3STATE | DFCS_CHECKED;
  PaintMarkAndCaption(mark, FAlignment);
}
