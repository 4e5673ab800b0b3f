#pragma once
// `TDazMultiColumnDropDown`: a drop-down edit whose popup lists items in
// several columns under a header row. The text of one column (LookupColumn)
// is the edit's text: typing in the edit completes it from that column,
// typing in the open list searches it, and Up, Down, Page Up, Page Down,
// Home and End step through the items while the popup is closed.
#include <memory>

#include "controls/dropdown/columnlist/column_list_drop_down.h"
#include "controls/dropdown/multicolumn/daz_col_grid.h"
#include "controls/dropdown/multicolumn/drop_down_columns.h"
#include "controls/dropdown/multicolumn/multi_column_events.h"

class TDazMultiColumnDropDown;

namespace multicolumn {
using TColumnListBase =
    dropdown::TColumnListDropDown<TDazMultiColumnDropDown, TDazColGrid, TDropDownColumns, TDropDownItems>;
}  // namespace multicolumn

extern template class dropdown::TColumnListDropDown<TDazMultiColumnDropDown, multicolumn::TDazColGrid,
                                                    multicolumn::TDropDownColumns, multicolumn::TDropDownItems>;

class TDazMultiColumnDropDown : public multicolumn::TColumnListBase {
 public:
  explicit TDazMultiColumnDropDown(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;

  // The base's settings and, from another multi-column drop-down, the
  // columns, items, list look and the stored ItemIndex (the text stays).
  void Assign(TPersistent* Source) override;

  // Nothing at or beyond the item count; otherwise selects the item and shows
  // its lookup text (empty for a negative index or an item without that column).
  void SetItemIndex(int32_t Value) override;
  // The first item whose lookup text equals Value exactly (case matters); -1 when none.
  int32_t GetItemIndex(const String& Value) const;
  // The popup's list, made with the popup.
  multicolumn::TDazColGrid* List() const { return FDazColGrid; }

  // The edit's key handling, for callers that pass keys on.
  void HandleKeyPress(char16_t& Key);
  void HandleKeyUp(WORD& Key, TShiftState Shift);

  void CloseDropDownForm(bool CancelChanges) override;
  void Dispatch(TMessage& Message) override;

  // The row heights of word-wrapped columns.
  void WordWrapRowHeights();

  // The open list's type-ahead: the typed character joins the search entry;
  // answers the item found, or -1 (the entry is then cleared).
  int32_t LookupKey(char16_t Key);
  // The first item whose lookup text starts with S (case ignored unless
  // CaseSensitive), its text as stored into Text; -1 when none.
  int32_t FindLookupItem(const String& S, String& Text) const;

  TNotifyEvent OnSelect;
  multicolumn::TDrawCellEvent OnDropDownDrawItem;
  multicolumn::TGetCellTextEvent OnDropDownGetItemText;
  multicolumn::TGetCellPropEvent OnDropDownGetItemProp;

 protected:
  void BeforeDropDown() override;
  void OpenDropDownForm() override;
  void DropDownControlKeyDown(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyPress(char16_t& Key) override;
  void KeyPress(char16_t& Key) override { HandleKeyPress(Key); }
  void KeyUp(WORD& Key, TShiftState Shift) override { HandleKeyUp(Key, Shift); }

 private:
  void ListSelectCell(int32_t ARow, bool& CanSelect);
  void ListSelect();
  // The WM_KEYDOWN steps through the items after the base's handling.
  void StepByKey(WORD Key);

  bool FShowing = false;
};
