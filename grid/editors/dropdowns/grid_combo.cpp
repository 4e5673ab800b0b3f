/*
 * Runs a combo box as a grid cell editor. KeyDown decides whether a key stays with the combo or
 * ends the edit; the commit helpers validate first and zero a key they have used up. Typed text is
 * completed on key up by DoChange, which depends on the WorkMode flag set at key down. Item
 * changes from typing and from the wheel are reported through FireItemChange.
 */
#include "grid/editors/dropdowns/grid_combo.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/caret_at_click.h"
#include "grid/editors/text/editor_navigation.h"
#include "grid/editors/text/lookup_completion.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/control_messages.h"

using namespace grid_editor;

TGridCombo::TGridCombo(TComponent* AOwner) : TZezComboBox(AOwner), FGrid(GridOfOwner(AOwner)) { SetButtonWidth(16); }

void TGridCombo::ShowCellText(const String& Value) {
  SetText(Value);
  if (ListStyle()) {
    // A text that is not among the items picks none; the text itself is already set.
    const int32_t index = Items()->IndexOf(Value);
    if (index >= 0) SetItemIndex(index);
  }
}

void TGridCombo::KeyDown(WORD& Key, TShiftState Shift) {
  Forced = false;
  const bool alt = Shift.Contains(ssAlt);
  bool handled;
  // A list combo or an open list has a shorter set of keys that leave, so Up, Down, Page Up, Page
  // Down, Home and End still move within the list.
  if (ListStyle() || DroppedDown())
    handled = Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_LEFT || Key == VK_RIGHT;
  else
    handled = IsNavigationKey(Key);
  WorkMode = KeyKeepsWorkMode(Key);
  // Alt+Down opens the list and keeps the edit, also when the grid takes the
  // arrows.
  if ((Key == VK_UP || Key == VK_DOWN) && !alt && !FGrid->Navigation()->ComboGetUpDown() && !DroppedDown()) {
    MoveGridByArrow(Key, Shift);
    return;
  }
  if (alt && Key == VK_DOWN) handled = false;
  if (!handled) {
    TZezComboBox::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_ESCAPE) {
    ShowCellText(FGrid->CurrentCell());
    ReturnToGrid(FGrid);
    Key = 0;
    return;
  }
  if ((Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN) && !CommitForArrowOrEnter(Key)) return;
  // False means that the grid does not keep Tab or did not take it; the key then goes on to
  // LeaveWithKey below.
  if (Key == VK_TAB && CommitForTab(Key)) return;
  if (DroppedDown() || ListStyle()) {
    {
      TMouseActions* mouse = FGrid->MouseActions();
      const bool directClose = mouse->DirectComboClose();
      // DirectComboClose is off only while the edit is hidden. The guard puts the old value back
      // at the end of this block, also when an exception passes, and so before the grid gets a
      // key.
      mouse->SetDirectComboClose(false);
      const TScopeExit restoreDirectClose([mouse, directClose] { mouse->SetDirectComboClose(directClose); });
      FGrid->HideInplaceEdit();
    }
    if (Key == VK_LEFT || Key == VK_RIGHT) {
      // The grid takes the key by reference and may change it, so it gets a copy; Key is tested
      // again below.
      WORD gridKey = Key;
      FGrid->KeyDown(gridKey, Shift);
    }
    // Left and Right have reached the grid already, and a zeroed key keeps LeaveWithKey from
    // passing them on twice. VK_LEFT to VK_DOWN is 0x25 to 0x28, which covers all four arrows.
    if (Key == VK_PRIOR || Key == VK_NEXT || (Key >= VK_LEFT && Key <= VK_DOWN)) Key = 0;
  } else if (Key == VK_END) {
    // In a closed editable combo End moves the caret, and the edit goes on.
    TZezComboBox::KeyDown(Key, Shift);
    return;
  }
  LeaveWithKey(FGrid, Key, Shift);
  Key = 0;
  TZezComboBox::KeyDown(Key, Shift);
}

// AlwaysEdit is off only while the grid takes the focus. It is restored before the grid gets the
// arrow, so the move itself runs under the real setting.
void TGridCombo::MoveGridByArrow(WORD& Key, TShiftState Shift) {
  FGrid->HideInplaceEdit();
  {
    TNavigation* navigation = FGrid->Navigation();
    const bool alwaysEdit = navigation->AlwaysEdit();
    navigation->SetAlwaysEdit(false);
    const TScopeExit restoreAlwaysEdit([navigation, alwaysEdit] { navigation->SetAlwaysEdit(alwaysEdit); });
    if (FGrid->CanFocus()) FGrid->SetFocus();
  }
  WORD gridKey = Key;
  FGrid->KeyDown(gridKey, Shift);
  Key = 0;
}

bool TGridCombo::CommitForArrowOrEnter(WORD& Key) {
  if (CommitText(FGrid, Text())) {
    ShowCellText(FGrid->CurrentCell());
    return true;
  }
  SetText(FGrid->NewCellText());
  // The refused key is used up here, so the grid never sees it and does
  // not advance.
  if (!ListStyle()) {
    SetSelStart(0);
    SetSelLength(static_cast<int32_t>(Text().size()));
  }
  Invalidate();
  Key = 0;
  return false;
}

bool TGridCombo::CommitForTab(WORD& Key) {
  if (!FGrid->EditorWantsTab()) return false;
  if (!CommitText(FGrid, Text())) {
    SetText(FGrid->NewCellText());
    // A Tab refusal leaves the caret at the end with nothing selected, while a refused Enter or
    // arrow selects the whole text.
    SetSelStart(static_cast<int32_t>(Text().size()));
    SetSelLength(0);
    Invalidate();
    Key = 0;
    return true;
  }
  ShowCellText(FGrid->CurrentCell());
  // When this returns false the value is already committed and Key is still Tab.
  if (!PassTabToGrid(FGrid)) return false;
  Key = 0;
  return true;
}

void TGridCombo::KeyUp(WORD& Key, TShiftState Shift) {
  if (Key != VK_RETURN) TZezComboBox::KeyUp(Key, Shift);
  DoChange();
}

void TGridCombo::DoChange() {
  if (!WorkMode || !FGrid->Lookup() || ListStyle()) return;
  const String text = Text();
  // Only the text left of the caret counts as typed. The clamps keep the length between 0 and the
  // size of the text, whatever SelStart returns.
  const String typed = text.substr(0, std::min<size_t>(static_cast<size_t>(std::max(SelStart(), 0)), text.size()));
  // A completion leaves its tail selected, so a further key up without typing stops here.
  if (typed.empty() || SelLength() != 0) return;
  const bool caseSensitive = FGrid->LookupCaseSensitive();
  String completed;
  // The combo's own items come before the grid's lookup list, and only a hit among them also sets
  // the item index.
  if (const int32_t item = FindCompletion(Items(), typed, caseSensitive); item >= 0) {
    SetItemIndex(item);
    completed = CompletedText(typed, Items()->Strings(item));
  } else if (const int32_t entry = FindCompletion(FGrid->LookupItems(), typed, caseSensitive); entry >= 0) {
    completed = CompletedText(typed, FGrid->LookupItems()->Strings(entry));
  } else {
    return;
  }
  SetText(completed);
  // With "Be" typed and "Berlin" as the completed text, the selection starts at 2 and is 6 - 2 = 4
  // long, so the next character typed replaces "rlin".
  SetSelStart(static_cast<int32_t>(typed.size()));
  SetSelLength(static_cast<int32_t>(completed.size() - typed.size()));
}

void TGridCombo::KeyPress(char16_t& Key) {
  // The grid's handler runs first and gets the key by reference, so the tests below see what it
  // left there.
  if (FGrid->OnKeyPress) FGrid->OnKeyPress(this, Key);
  if (Key == u'\r' && OnReturnKey) OnReturnKey(this);
  if (Key == u'\r' || Key == 0x1B || Key == u'\t') Key = 0;
  // The base may pick another item for the typed character; comparing the index before and after
  // reports only a real change.
  const int32_t before = ItemIndex();
  TZezComboBox::KeyPress(Key);
  if (ItemIndex() != before) FireItemChange(ItemIndex());
}

void TGridCombo::FireItemChange(int32_t Index) {
  const int32_t realCol = FGrid->RealColIndex(FGrid->Col());
  // An index outside the items, such as -1 for no selection, is reported with an empty text and a
  // null object.
  const String text = Index >= 0 && Index < Items()->Count() ? Items()->Strings(Index) : String();
  if (FGrid->OnComboChange) FGrid->OnComboChange(FGrid, realCol, FGrid->Row(), Index, text);
  if (FGrid->OnComboObjectChange)
    FGrid->OnComboObjectChange(FGrid, realCol, FGrid->Row(), Index, text,
                               Index >= 0 && Index < Items()->Count() ? Items()->Objects(Index) : nullptr);
}

void TGridCombo::Change() {
  TZezComboBox::Change();
  // The fill before the combo shows is no edit.
  if (Visible() && FGrid->OnEditChange) FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
}

void TGridCombo::DoEnter() {
  TZezComboBox::DoEnter();
  if (!ListStyle()) {
    // The selection field selects its whole text on focus, as the system's
    // combo box does; without EditSelectAll the caret goes to the end.
    if (FGrid->Navigation()->EditSelectAll()) {
      SelectAll();
    } else {
      SetSelStart(static_cast<int32_t>(Text().size()));
      SetSelLength(0);
    }
  }
  // This comes last, because the selection set above would otherwise override the caret position
  // from the click.
  PlaceCaretAtClick(FGrid, this, EditHandle());
}

void TGridCombo::DoExit() {
  const String text = Text();
  if (FGrid->LookupHistory() && !text.empty() && Items()->IndexOf(text) < 0) Items()->Add(text);
  if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  TZezComboBox::DoExit();
}

void TGridCombo::StepByWheel(int32_t Delta) {
  // The step stops at both ends: with 5 items, index 4 stays at 4 going down, and -1 becomes 0
  // going up. In an empty list the check below rejects either result.
  const int32_t index = Delta < 0 ? std::min(ItemIndex() + 1, Items()->Count() - 1) : std::max(ItemIndex() - 1, 0);
  if (index >= 0 && index < Items()->Count()) SetItemIndex(index);
  if (FGrid->OnEditChange) FGrid->OnEditChange(FGrid, FGrid->RealColIndex(FGrid->Col()), FGrid->Row(), Text());
  FireItemChange(ItemIndex());
}

void TGridCombo::Dispatch(TMessage& Message) {
  if (Message.Msg != 0 && Message.Msg == FGrid->WheelMessage()) {
    // The high word is signed: 0xFF88 becomes -120, a turn downwards.
    StepByWheel(static_cast<int16_t>(HIWORD(Message.WParam)));
    Message.Result = 0;
    return;
  }
  if (Message.Msg == CM_WANTSPECIALKEY) {
    TZezComboBox::Dispatch(Message);
    // The base answers first, and the grid's rule can only add a claim to the key, not withdraw
    // one.
    if (WantsSpecialKey(FGrid, static_cast<WORD>(Message.WParam), false)) Message.Result = 1;
    return;
  }
  TZezComboBox::Dispatch(Message);
}

void TGridCombo::SizeDropDownWidth() {
  int32_t width = Width();
  TCanvas* canvas = FGrid->Canvas();
  const bool scrolls = Items()->Count() > DropDownCount();
  for (int32_t i = 0; i < Items()->Count(); ++i) {
    const int32_t itemWidth = canvas->TextWidth(Items()->Strings(i));
    if (scrolls) {
      // A list that scrolls reserves 25 pixels beside the text. From a width of 100, a text of 90
      // widens a scrolling list to 115 but leaves one without scrolling at 100, where a text of 98
      // gives 106.
      if (itemWidth > width - 25) width = itemWidth + 25;
    } else if (itemWidth > width - 5) {
      width = itemWidth + 8;
    }
  }
  SetDroppedWidth(width);
}
