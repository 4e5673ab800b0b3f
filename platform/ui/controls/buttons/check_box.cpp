/*
 * Keeps the check mark in FState and sends every change through SetState, which repaints and then
 * fires Click. A user's click arrives as ButtonClicked and goes through Toggle, while BM_SETCHECK
 * and the properties call SetState directly, so a change made by the program fires Click as well.
 * Paint turns the state into DrawFrameControl flags and leaves the drawing to the base class.
 */
#include "platform/ui/controls/buttons/check_box.h"

#include "platform/graphics/frame_controls.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/control_properties.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/system/flags.h"

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
  FWidth = 97;
  FHeight = 17;
}

void TCustomCheckBox::CreateParams(TCreateParams& Params) {
  TButtonControl::CreateParams(Params);
  // BS_3STATE is set whether or not FAllowGrayed is; that flag matters in Toggle alone.
  Params.Style |= BS_3STATE | FlagIf(FAlignment == taLeftJustify, BS_LEFTTEXT);
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
  // Setting the present state again must not fire Click. FState is stored before Click runs, so a
  // handler reads the new state.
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
    // A box grayed through State while FAllowGrayed is off leaves the gray state here, and later
    // clicks alternate between unchecked and checked.
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCustomCheckBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case BM_GETCHECK:
      Message.Result = FState == cbChecked ? BST_CHECKED : FState == cbGrayed ? BST_INDETERMINATE : BST_UNCHECKED;
      return;
    case BM_SETCHECK:
      // A WParam other than BST_CHECKED or BST_INDETERMINATE unchecks the box.
      SetState(Message.WParam == BST_CHECKED ? cbChecked : Message.WParam == BST_INDETERMINATE ? cbGrayed : cbUnchecked);
      return;
    default:
      TButtonControl::Dispatch(Message);
  }
}

void TCustomCheckBox::Paint() {
  uint32_t mark = DFCS_BUTTONCHECK;
  if (FState == cbChecked) mark |= DFCS_CHECKED;
  // DFCS_BUTTONCHECK is zero, so adding DFCS_BUTTON3STATE selects the three-state box.
  if (FState == cbGrayed) mark |= DFCS_BUTTON3STATE | DFCS_CHECKED;
  PaintMarkAndCaption(mark, FAlignment);
}

// Checked is the checked State; each is written when it is not the plain
// unchecked box.
const TPropertyTable& TCheckBox::PublishedProperties() const {
  using C = TCheckBox;
  using P = TPropertyOf<C>;
  namespace cp = control_properties;
  static constexpr const char16_t* kCheckBoxAlignmentNames[] = {u"taLeftJustify", u"taRightJustify"};
  // Listed in the order of TCheckBoxState, since position is the link to the value.
  static constexpr const char16_t* kCheckBoxStateNames[] = {u"cbUnchecked", u"cbChecked", u"cbGrayed"};
  static const TPropertyTable table(
      ControlProperties(*this),
      {P::Enumeration(u"Alignment", &C::Alignment, &C::SetAlignment, kCheckBoxAlignmentNames,
                      {.Default = taRightJustify}),
       P::Boolean(u"AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed, {.Default = false}),
       cp::Anchors(),
       cp::BiDiMode(),
       cp::Caption(),
       P::Boolean(u"Checked", &C::Checked, &C::SetChecked, {.Default = false}),
       cp::Color(clWindow),
       cp::Ctl3D(),
       cp::DragCursor(),
       cp::DragMode(),
       cp::Enabled(),
       cp::Font(),
       cp::ParentBiDiMode(),
       cp::ParentColor(true),
       cp::ParentCtl3D(),
       cp::ParentFont(),
       cp::ParentShowHint(),
       cp::PopupMenu(),
       cp::ShowHint(),
       P::Enumeration(u"State", &C::State, &C::SetState, kCheckBoxStateNames, {.Default = cbUnchecked}),
       cp::TabOrder(),
       cp::TabStop(true),
       cp::Visible()});
  return table;
}
