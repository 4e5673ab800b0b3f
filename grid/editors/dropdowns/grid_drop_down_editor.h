#pragma once
// `TGridDropDownEditor<Base>`: what every drop-down cell editor adds to its
// drop-down. The navigation keys validate the typed value and hand the key
// back to the grid (Alt+Down opens the popup instead), Escape restores the
// cell's text, the grid's OnKeyPress and OnEditChange hear typing, and the
// edit ends when the editor loses the focus. The grid owns each one; the
// owner must be a grid.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/caret_at_click.h"
#include "grid/editors/text/editor_navigation.h"
#include "platform/ui/components/control_messages.h"

template <class Base>
class TGridDropDownEditor : public Base {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridDropDownEditor(TComponent* AOwner) : Base(AOwner), FGrid(GridOfOwner(AOwner)) {}
  TRevUvarorEvur* Grid() const { return FGrid; }

  void Dispatch(TMessage& Message) override {
    if (Message.Msg == WM_SETFOCUS) {
      // After the base, which selects the text on focus.
      Base::Dispatch(Message);
      if (CaretFollowsClick()) grid_editor::PlaceCaretAtClick(FGrid, this, this->Handle());
      return;
    }
    if (Message.Msg != CM_WANTSPECIALKEY) {
      Base::Dispatch(Message);
      return;
    }
    // The base may clear the key (Escape that undoes the typing), so it is
    // read first.
    const WORD key = static_cast<WORD>(Message.WParam);
    Base::Dispatch(Message);
    if (WantsEnterAndEscape() ? grid_editor::WantsSpecialKey(FGrid, key, false)
                              : key == VK_TAB && FGrid->EditorWantsTab())
      Message.Result = 1;
  }

  // Cleared at every key down.
  bool Forced = false;
  // Set at every key down but Backspace and Delete.
  bool WorkMode = true;

 protected:
  // Whether the editor claims Enter and Escape from the dialog besides Tab.
  virtual bool WantsEnterAndEscape() const = 0;
  // Whether an edit that a left click opened puts the caret at the mouse.
  virtual bool CaretFollowsClick() const { return false; }

  void KeyDown(WORD& Key, TShiftState Shift) override {
    using namespace grid_editor;
    Forced = false;
    const bool handled = IsNavigationKey(Key) && !(Shift.Contains(ssAlt) && Key == VK_DOWN);
    WorkMode = KeyKeepsWorkMode(Key);
    if (!handled) {
      Base::KeyDown(Key, Shift);
      return;
    }
    if (Key == VK_ESCAPE) {
      this->SetText(FGrid->CurrentCell());
      ReturnToGrid(FGrid);
      Key = 0;
      return;
    }
    if (Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN) {
      if (!CommitText(FGrid, this->Text())) {
        this->SetText(FGrid->NewCellText());
        this->SelectAll();
        this->Invalidate();
        Key = 0;
        return;
      }
      this->SetText(FGrid->CurrentCell());
    }
    if (Key == VK_TAB && FGrid->EditorWantsTab()) {
      if (!CommitText(FGrid, this->Text())) {
        this->SetText(FGrid->NewCellText());
        this->SetSelStart(static_cast<int32_t>(this->Text().size()));
        this->Invalidate();
        Key = 0;
        return;
      }
      this->SetText(FGrid->CurrentCell());
      if (PassTabToGrid(FGrid)) {
        Key = 0;
        return;
      }
    }
    if (this->DroppedDown()) {
      FGrid->HideInplaceEdit();
      if (Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN) Key = 0;
    } else if (Key == VK_END) {
      Base::KeyDown(Key, Shift);
      return;
    }
    LeaveWithKey(FGrid, Key, Shift);
    Key = 0;
    Base::KeyDown(Key, Shift);
  }

  void KeyPress(char16_t& Key) override {
    if (FGrid->OnKeyPress) FGrid->OnKeyPress(this, Key);
    if (Key == 0x1B || Key == u'\r' || Key == u'\t') Key = 0;
    Base::KeyPress(Key);
  }

  void Change() override {
    Base::Change();
    if (this->Visible() && FGrid->OnEditChange) FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), this->Text());
  }

  void DoExit() override {
    if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
    Base::DoExit();
  }

 private:
  TRevUvarorEvur* FGrid;
};
