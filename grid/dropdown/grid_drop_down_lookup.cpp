// Finding rows by text: the type-ahead that jumps to or narrows down to the
// matching rows, and the keys of the edit and of the open list.
#include <algorithm>

#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace {

constexpr char16_t kBackspaceChar = 8, kEnterChar = 13, kEscapeChar = 27;

bool StartsWith(const String& text, const String& start) { return text.compare(0, start.size(), start) == 0; }

// Page Up, Page Down, End, Home, Up and Down: the keys the open list keeps.
bool IsListKey(WORD Key) {
  return Key == VK_PRIOR || Key == VK_NEXT || Key == VK_END || Key == VK_HOME || Key == VK_UP || Key == VK_DOWN;
}

}  // namespace

// The type-ahead.

int32_t TCustomDazGridDropDown::FindLookupItem(const String& S, String& Text) const {
  const String wanted = FCaseSensitive ? S : AnsiUpperCase(S);
  const auto matches = [&](const String& text) {
    return StartsWith(FCaseSensitive ? text : AnsiUpperCase(text), wanted);
  };
  if (FUseItems) {
    for (int32_t i = 0; i < Items()->Count(); ++i) {
      const griddropdown::TDropDownItem* item = Items()->Items(i);
      if (!item->HasColumn(FLookupColumn) || !matches(item->ColumnText(FLookupColumn))) continue;
      Text = item->ColumnText(FLookupColumn);
      return i;
    }
    return -1;
  }
  if (!FDazColGrid) return -1;
  for (int32_t row = FDazColGrid->FixedRows(); row < FDazColGrid->RowCount(); ++row) {
    const String text = RowLookupText(row);
    if (!matches(text)) continue;
    Text = text;
    return row;
  }
  return -1;
}

int32_t TCustomDazGridDropDown::LookupKey(char16_t Key) {
  if (FLookupMethod == lmNone) return -1;
  TScopedValue<bool> noCompletion(FWorkMode, false);
  if (Key == kBackspaceChar) {
    const size_t entryBefore = FLookupEntry.size();
    if (SelLength() == 0) {
      if (!FLookupEntry.empty()) FLookupEntry.pop_back();
      SetWindowText(FLookupEntry);
    } else {
      String text = WindowText();
      text.erase(std::min<size_t>(SelStart(), text.size()), SelLength());
      SetWindowText(text);
    }
    SetSelStart(static_cast<int32_t>(WindowText().size()));
    if (FLookupMethod != lmNarrowDown || !FDazColGrid) return -1;
    // A narrowed list widens again by one level with the shortened entry;
    // the text stays as Backspace left it.
    if (FLookupEntry.size() != entryBefore) NarrowListDown(Trim(FLookupEntry), false);
    return FDazColGrid->FixedRows();
  }
  // Control characters (Tab, an Enter or Escape typed into the edit, the 0
  // an edit filter leaves of a refused character) are no part of the entry.
  if (Key >= u' ') FLookupEntry += Key;
  const String S = Trim(FLookupEntry);
  if (FLookupMethod == lmNarrowDown) return NarrowListDown(S, true);
  return LookupInList(S, Key);
}

int32_t TCustomDazGridDropDown::NarrowListDown(const String& S, bool ShowFirstRow) {
  if (!FDazColGrid) return -1;
  griddropdown::TDazColGrid& grid = *FDazColGrid;
  if (S.empty()) {
    grid.RemoveAllFilters();
  } else {
    grid.SetFixedRowAlways(true);
    // The user may have moved the lookup column: it is narrowed where it is shown.
    grid.NarrowDown(S, grid.ColumnPosition(FLookupColumn));
    if (ShowFirstRow && FStyle == dsDropDown && grid.RowCount() > grid.FixedRows()) {
      TScopedValue<bool> noCompletion(FWorkMode, false);
      SetWindowText(RowLookupText(grid.FixedRows()));
      const int32_t entry = static_cast<int32_t>(FLookupEntry.size());
      SetSelStart(entry);
      SetSelLength(std::max(static_cast<int32_t>(WindowText().size()) - entry, 0));
    }
  }
  return grid.FixedRows();
}

int32_t TCustomDazGridDropDown::LookupInList(const String& S, char16_t Key) {
  String text;
  int32_t found = FindLookupItem(S, text);
  const auto take = [&](int32_t result, bool selectRest) {
    FItemIndex = FUseItems ? result : EntryOfRow(result);
    ShowFoundText(text, selectRest);
    return result;
  };
  if (found >= 0) return take(found, FStyle == dsDropDown);
  if (FStyle == dsDropDown) return -1;
  found = FindLookupItem(String(1, Key), text);
  if (found < 0) {
    FLookupEntry.clear();
    return -1;
  }
  FLookupEntry = String(1, Key);
  return take(found, false);
}

void TCustomDazGridDropDown::ShowFoundText(const String& Text, bool selectRest) {
  TScopedValue<bool> noCompletion(FWorkMode, false);
  SetWindowText(Text);
  if (!selectRest) return;
  const int32_t entry = static_cast<int32_t>(FLookupEntry.size());
  SetSelStart(entry);
  SetSelLength(std::max(static_cast<int32_t>(Text.size()) - entry, 0));
}

// The open list's keys.

void TCustomDazGridDropDown::DropDownControlKeyDown(WORD& Key, TShiftState Shift) {
  if (!IsListKey(Key) || Shift.Contains(ssAlt)) TDazCustomDropDown::DropDownControlKeyDown(Key, Shift);
  DoGridKeyDown(this, Key, Shift);
}

void TCustomDazGridDropDown::DropDownControlKeyUp(WORD& Key, TShiftState Shift) {
  if (IsListKey(Key) && !Shift.Contains(ssAlt))
    FLookupEntry.clear();
  else
    TDazCustomDropDown::DropDownControlKeyUp(Key, Shift);
  DoGridKeyUp(this, Key, Shift);
}

void TCustomDazGridDropDown::DropDownControlKeyPress(char16_t& Key) {
  // Characters are told from key codes here: "!", "#", "(" and the like
  // search like any other character.
  const bool altHeld = GetKeyState(VK_MENU) < 0;
  const bool clears = (!altHeld && (Key == kEnterChar || Key == kEscapeChar)) ||
                      (FDazColGrid && FDazColGrid->Options().Contains(goEditing));
  if (clears) {
    FLookupEntry.clear();
  } else if (FDazColGrid) {
    const int32_t found = LookupKey(Key);
    int32_t row = -1;
    if (found >= 0)
      row = FLookupMethod == lmNarrowDown ? FDazColGrid->FixedRows() : FUseItems ? RowOfItem(found) : found;
    griddropdown::TDazColGrid& grid = *FDazColGrid;
    if (row >= grid.FixedRows() && row < grid.RowCount()) {
      if (grid.RowCount() - grid.FixedRows() > grid.VisibleRowCount()) grid.SetTopRow(row);
      grid.SetRow(row);
      grid.SetCol(0);
      grid.RepaintRow(row);
    } else {
      FLookupEntry.clear();
    }
  }
  DoGridKeyPress(this, Key);
}

// The edit.

void TCustomDazGridDropDown::HandleKeyDown(WORD& Key, TShiftState Shift) {
  if (FDazColGrid && FDazColGrid->Options().Contains(goEditing) && FDazColGrid->EditMode() && Key == VK_RETURN &&
      !Shift.Contains(ssShift)) {
    // Enter ends the list's own cell edit and takes its row.
    FDazColGrid->HideInplaceEdit();
    const int32_t row = FDazColGrid->Row();
    {
      TScopedValue<bool> noCompletion(FWorkMode, false);
      SetText(RowLookupText(row));
    }
    FItemIndex = EntryOfRow(row);
    Key = 0;
    return;
  }
  if (Key == VK_ESCAPE || (Key >= VK_PRIOR && Key <= VK_DOWN)) FLookupEntry.clear();
  TColumnListDropDown::HandleKeyDown(Key, Shift);
}

void TCustomDazGridDropDown::HandleKeyPress(char16_t& Key) {
  if (Key == kEnterChar && FReturnIsTab) {
    Key = 0;
    return;
  }
  TDazCustomDropDown::KeyPress(Key);
}

void TCustomDazGridDropDown::HandleKeyUp(WORD& Key, TShiftState Shift) {
  if (!(Key == VK_RETURN && FReturnIsTab)) TDazCustomDropDown::KeyUp(Key, Shift);
  if (FDazColGrid && FDazColGrid->Options().Contains(goEditing) && FDazColGrid->EditMode() && Key == VK_RETURN &&
      !Shift.Contains(ssShift)) {
    // Enter in the lookup column's cell edit picks the row; in another
    // column it only ends that edit. The lookup column stands at a real
    // column, hidden ones counted, wherever the user moved it.
    if (FDazColGrid->RealCol() == FDazColGrid->ColumnPosition(FLookupColumn))
      HideDropDown(false);
    else
      FDazColGrid->HideInplaceEdit();
  }
  TakeCompletedItem();
}

void TCustomDazGridDropDown::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_RETURN && FDazColGrid) FDazColGrid->SetConfirmSelection(true);
  TDazCustomDropDown::Dispatch(Message);
  if (Message.Msg == WM_KEYDOWN && Enabled() && GetKeyState(VK_MENU) >= 0) StepByKey(static_cast<WORD>(Message.WParam));
  if (Message.Msg == WM_CHAR) {
    LookupKey(static_cast<char16_t>(Message.WParam));
    if (FAutoShowDropDown) ShowDropDown();
  }
}

void TCustomDazGridDropDown::StepByKey(WORD Key) {
  if (IsListKey(Key)) FLookupEntry.clear();
  const bool listStyleJump = FStyle == dsDropDownList && GetKeyState(VK_SHIFT) >= 0;
  switch (Key) {
    case VK_PRIOR: SelectPreviousPage(); break;
    case VK_NEXT: SelectNextPage(); break;
    case VK_END:
      if (listStyleJump) SelectLast();
      break;
    case VK_HOME:
      if (listStyleJump) SelectFirst();
      break;
    case VK_UP: SelectPrevious(); break;
    case VK_DOWN: SelectNext(); break;
    default: break;
  }
}
