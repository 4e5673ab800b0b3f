// Finding items by text: the open list's type-ahead search and the keys of
// the edit and of the list.
#include <algorithm>

#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"

namespace {

constexpr char16_t kBackspaceChar = 8, kTabChar = 9, kEnterChar = 13, kEscapeChar = 27;

// A text shorter than start does not match, and an empty start matches every text.
bool StartsWith(const String& text, const String& start) { return text.compare(0, start.size(), start) == 0; }

}  // namespace

// The edit.

void TDazMultiColumnDropDown::HandleKeyPress(char16_t& Key) {
  // Enter is swallowed here by clearing Key, and the base does not see it.
  if (CompletionActive() && Key == kEnterChar && FReturnIsTab) {
    Key = 0;
    return;
  }
  TDazCustomDropDown::HandleKeyPress(Key);
}

void TDazMultiColumnDropDown::HandleKeyUp(WORD& Key, TShiftState Shift) {
  if (!CompletionActive()) {
    TDazCustomDropDown::KeyUp(Key, Shift);
    return;
  }
  // The release of Enter is kept from the base when it stands for Tab, but the completed item is
  // still taken below.
  if (!(Key == VK_RETURN && FReturnIsTab)) TDazCustomDropDown::KeyUp(Key, Shift);
  TakeCompletedItem();
}

void TDazMultiColumnDropDown::Dispatch(TMessage& Message) {
  TDazCustomDropDown::Dispatch(Message);
  // GetKeyState is negative while a key is down, so nothing steps while Alt is held.
  if (Message.Msg == WM_KEYDOWN && Enabled() && GetKeyState(VK_MENU) >= 0) StepByKey(static_cast<WORD>(Message.WParam));
}

void TDazMultiColumnDropDown::StepByKey(WORD Key) {
  switch (Key) {
    case VK_PRIOR: SelectPreviousPage(); break;
    case VK_NEXT: SelectNextPage(); break;
    case VK_END:
      // Home and End step only when EditorEnabled is false; otherwise they are left to the edit's
      // caret.
      if (!EditorEnabled()) SelectLast();
      break;
    case VK_HOME:
      if (!EditorEnabled()) SelectFirst();
      break;
    case VK_UP: SelectPrevious(); break;
    case VK_DOWN: SelectNext(); break;
    default: break;
  }
}

// The open list.

void TDazMultiColumnDropDown::DropDownControlKeyDown(WORD& Key, TShiftState Shift) {
  // The arrow and paging keys skip the base's handling unless Alt is held; other keys, Home and
  // End included, go to it.
  const bool listKey = Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN;
  if (!listKey || Shift.Contains(ssAlt)) TDazCustomDropDown::DropDownControlKeyDown(Key, Shift);
}

void TDazMultiColumnDropDown::DropDownControlKeyUp(WORD& Key, TShiftState Shift) {
  // The same test as for the key press, so that with Alt unchanged the press and release of a key
  // take the same way.
  const bool listKey = Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN;
  if (!listKey || Shift.Contains(ssAlt)) TDazCustomDropDown::DropDownControlKeyUp(Key, Shift);
}

// Enter and Escape search only with Alt held, and nothing searches while the list allows editing.
// Without an item found, the entry is cleared and the next character starts a new search.
void TDazMultiColumnDropDown::DropDownControlKeyPress(char16_t& Key) {
  // Characters are told from key codes here: "!", "#", "(" and the like
  // search like any other character.
  const bool searches = FDazColGrid && !FDazColGrid->Options().Contains(goEditing) &&
                        ((Key != kEnterChar && Key != kEscapeChar) || GetKeyState(VK_MENU) < 0);
  if (searches) {
    const int32_t found = LookupKey(Key);
    if (found >= 0) {
      // The header takes row 0, so item 0 is in row 1.
      const int32_t row = found + 1;
      if (row > FDazColGrid->TopRow() + FDazColGrid->VisibleRowCount() || row < FDazColGrid->TopRow())
        FDazColGrid->SetTopRow(row);
      FDazColGrid->SetRow(row);
      FDazColGrid->SetCol(0);
      return;
    }
  }
  FLookupEntry.clear();
}

int32_t TDazMultiColumnDropDown::LookupKey(char16_t Key) {
  // The edit's text is written from code below, so completion is off until the method returns,
  // whichever way it does.
  TScopedValue<bool> noCompletion(FWorkMode, false);
  if (Key == kBackspaceChar) {
    // Without a selection the search entry loses its last character and becomes the edit's text;
    // with one, only the selected text is deleted.
    if (SelLength() == 0) {
      if (!FLookupEntry.empty()) FLookupEntry.pop_back();
      SetWindowText(FLookupEntry);
    } else {
      String text = WindowText();
      // The start is held to the text's length because erase throws when it begins past the end.
      text.erase(std::min<size_t>(SelStart(), text.size()), SelLength());
      SetWindowText(text);
    }
    SetSelStart(static_cast<int32_t>(WindowText().size()));
    return -1;
  }
  // Tab does not join the entry, so the search runs again with the entry as it stands.
  if (Key != kTabChar) FLookupEntry += Key;
  String text;
  int32_t found = FindLookupItem(FLookupEntry, text);
  if (found >= 0) {
    FItemIndex = found;
    SetWindowText(text);
    // The part not typed yet is selected: for the entry "be" and the text "Berlin" the selection
    // starts at 2 and covers 6 - 2 = 4 characters, "rlin".
    SetSelStart(static_cast<int32_t>(FLookupEntry.size()));
    SetSelLength(static_cast<int32_t>(text.size()) - static_cast<int32_t>(FLookupEntry.size()));
    return found;
  }
  // When the longer entry matches nothing, the character alone begins a new search. With "be"
  // entered, "m" first looks for "bem"; if that fails but "m" finds an item, the entry becomes
  // "m".
  found = FindLookupItem(String(1, Key), text);
  if (found < 0) {
    FLookupEntry.clear();
    return -1;
  }
  FItemIndex = found;
  SetWindowText(text);
  FLookupEntry = String(1, Key);
  return found;
}

int32_t TDazMultiColumnDropDown::FindLookupItem(const String& S, String& Text) const {
  // Without a list nothing is found, even if there are items.
  if (!FDazColGrid) return -1;
  // Ignoring case means comparing upper-case forms of both sides; the wanted one is made once,
  // before the loop.
  const String wanted = FCaseSensitive ? S : AnsiUpperCase(S);
  for (int32_t i = 0; i < Items()->Count(); ++i) {
    const multicolumn::TDropDownItem* item = Items()->Items(i);
    // A missing column would read as an empty string and match an empty S.
    if (!item->HasColumn(FLookupColumn)) continue;
    const String text = item->ColumnText(FLookupColumn);
    if (StartsWith(FCaseSensitive ? text : AnsiUpperCase(text), wanted)) {
      // Text is written only on a hit, so after -1 the caller's string is unchanged.
      Text = text;
      return i;
    }
  }
  return -1;
}
