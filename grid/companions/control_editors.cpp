#include "grid/companions/control_editors.h"

#include "grid/control/core/grid_control.h"
#include "grid/options/navigation.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/components/control_properties.h"

namespace {

// Enter and Tab of a form-control editor whose parent is a grid; other keys
// are left to the control. The editor's exit ends the form edit.
void FormControlKey(TWinControl& Editor, char16_t& Key, const std::function<void()>& Exit) {
  auto* grid = dynamic_cast<TRevUvarorEvur*>(Editor.Parent());
  if (!grid || (Key != u'\r' && Key != u'\t')) return;
  const bool tab = Key == u'\t';
  Key = 0;
  const TCellControlEdit edited = grid->CellControlEdit();
  Exit();
  if (!tab) {
    if (grid->CanFocus()) grid->SetFocus();
    return;
  }
  if (grid->Navigation()->AdvanceAuto())
    grid->AdvanceCell(grid->Col(), grid->Row(), true, false, true, false, true);
  else if (!grid->EditNextCellControl(edited.Col, edited.Row, edited.ID) && grid->CanFocus())
    grid->SetFocus();
}

// Whether the special-key query asks for Tab.
bool AsksForTab(const TMessage& Message) { return Message.Msg == CM_WANTSPECIALKEY && Message.WParam == VK_TAB; }

}  // namespace

void TControlEdit::KeyPress(char16_t& Key) {
  FormControlKey(*this, Key, [this] { DoExit(); });
  if (Key != 0) TCustomMaskEdit::KeyPress(Key);
}

void TControlEdit::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_WANTSPECIALKEY && Message.WParam == VK_RETURN) {
    Message.Result = 0;
    return;
  }
  if (AsksForTab(Message)) {
    Message.Result = 1;
    return;
  }
  TCustomMaskEdit::Dispatch(Message);
}

void TControlCombo::KeyPress(char16_t& Key) {
  FormControlKey(*this, Key, [this] { DoExit(); });
  if (Key != 0) TZezComboBox::KeyPress(Key);
}

void TControlCombo::Dispatch(TMessage& Message) {
  if (AsksForTab(Message)) {
    Message.Result = 1;
    return;
  }
  TZezComboBox::Dispatch(Message);
}

// A custom masked edit publishes nothing beyond the control's bounds.
const TPropertyTable& TControlEdit::PublishedProperties() const { return ControlProperties(*this); }
