#pragma once
// `TDazMultiColumnDropDown`: a drop-down edit whose popup lists items in
// several columns under a header row. The text of one column (LookupColumn)
// is the edit's text: typing in the edit completes it from that column,
// typing in the open list searches it, and Up, Down, Page Up, Page Down,
// Home and End step through the items while the popup is closed.
#include <memory>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/multicolumn/daz_col_grid.h"
#include "controls/dropdown/multicolumn/drop_down_columns.h"
#include "controls/dropdown/multicolumn/multi_column_events.h"
#include "platform/rtl/string_list.h"

class TDazMultiColumnDropDown : public TDazCustomDropDown {
 public:
  explicit TDazMultiColumnDropDown(TComponent* AOwner);
  ~TDazMultiColumnDropDown() override;

  // The base's settings and, from another multi-column drop-down, the
  // columns, items, list look and the stored ItemIndex (the text stays).
  void Assign(TPersistent* Source) override;

  multicolumn::TDropDownColumns* Columns() const { return FColumns.get(); }
  void SetColumns(multicolumn::TDropDownColumns* value) { FColumns->Assign(value); }
  multicolumn::TDropDownItems* Items() const { return FItems.get(); }
  void SetItems(multicolumn::TDropDownItems* value) { FItems->Assign(value); }
  int32_t RowCount() const { return FItems->Count(); }

  int32_t ItemIndex() const { return FItemIndex; }
  // Nothing at or beyond the item count; otherwise selects the item and shows
  // its lookup text (empty for a negative index or an item without that column).
  void SetItemIndex(int32_t Value);
  // The first item whose lookup text equals Value exactly (case matters); -1 when none.
  int32_t GetItemIndex(const String& Value) const;
  int32_t LookupColumn() const { return FLookupColumn; }
  void SetLookupColumn(int32_t value) { FLookupColumn = value; }

  TColor HeaderColor() const { return FHeaderColor; }
  void SetHeaderColor(TColor value) { FHeaderColor = value; }
  // clNone here or in HeaderColor: a plain HeaderColor fill.
  TColor HeaderColorTo() const { return FHeaderColorTo; }
  void SetHeaderColorTo(TColor value) { FHeaderColorTo = value; }
  int32_t HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(int32_t value) { FHeaderHeight = value; }
  TFont* HeaderFont() const { return FHeaderFont.get(); }
  void SetHeaderFont(TFont* value) { FHeaderFont->Assign(value); }
  TColor LineColor() const { return FLineColor; }
  void SetLineColor(TColor value) { FLineColor = value; }
  TColor FixedLineColor() const { return FFixedLineColor; }
  void SetFixedLineColor(TColor value) { FFixedLineColor = value; }
  TColor SelectionTextColor() const { return FSelectionTextColor; }
  void SetSelectionTextColor(TColor value) { FSelectionTextColor = value; }
  // The user may drag column edges in the list.
  bool ColumnSizing() const { return FColumnSizing; }
  void SetColumnSizing(bool value) { FColumnSizing = value; }
  // Column widths scale to the popup's width.
  bool ColumnSizeWithDropDown() const { return FColumnSizeWithDropDown; }
  void SetColumnSizeWithDropDown(bool value) { FColumnSizeWithDropDown = value; }
  // The popup is as wide as the list's columns.
  bool DropDownAutoWidth() const { return FDropDownAutoWidth; }
  void SetDropDownAutoWidth(bool value) { FDropDownAutoWidth = value; }
  int32_t DropDownRowHeight() const { return FDropDownRowHeight; }
  void SetDropDownRowHeight(int32_t value) { FDropDownRowHeight = value; }
  // The open list's type-ahead search compares case-sensitively.
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value) { FCaseSensitive = value; }
  // Enter moves the focus on like Tab.
  bool ReturnIsTab() const { return FReturnIsTab; }
  void SetReturnIsTab(bool value) { FReturnIsTab = value; }
  // The edit's completion compares case-sensitively.
  bool MatchCase() const { return FMatchCase; }
  void SetMatchCase(bool value) { FMatchCase = value; }
  bool MatchStart() const { return FMatchStart; }
  void SetMatchStart(bool value) { FMatchStart = value; }
  // The lookup texts the edit completes from, one per item; rebuilt by
  // EndUpdate and at loading only.
  TStringList* LookupItems() const { return FLookupItems.get(); }
  // The popup's list, made with the popup.
  multicolumn::TDazColGrid* List() const { return FDazColGrid; }

  void BeginUpdate() {}
  void EndUpdate() { UpdateLookupItems(); }

  // The edit's key and change handling, for callers that pass keys on.
  void HandleKeyDown(WORD& Key, TShiftState Shift);
  void HandleKeyPress(char16_t& Key);
  void HandleKeyUp(WORD& Key, TShiftState Shift);
  void HandleTextChange();

  // The base's presets first, then the list's colours for the style.
  void SetComponentStyle(TZUVStyle AStyle) override;
  void SetSelectionColorStyle(TSelectionColorStyle value) override;
  void CloseDropDownForm(bool CancelChanges) override;
  void Dispatch(TMessage& Message) override;

  // Column sizing: the width a column needs for its widest cell (AutoSize
  // columns only, while the list sits on the popup), the row heights of
  // word-wrapped columns, the width all columns take, and the columns
  // scaled to the popup's width.
  void AutoSizeColumn(int32_t Index);
  void WordWrapRowHeights();
  int32_t TotalColumnWidth();
  void SizeColumnsToDropDown();

  // Steps through the items through ItemIndex; nothing without items.
  void SelectFirst();
  void SelectLast();
  void SelectNext();
  void SelectPrevious();
  void SelectNextPage();
  void SelectPreviousPage();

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
  void Loaded() override;
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void OpenDropDownForm() override;
  void PlaceDropDownControl() override;
  void SizeDropDownForm() override;
  void DropDownControlKeyDown(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyPress(char16_t& Key) override;
  void DropDownFormSizing() override;
  void WheelStepDown() override { SelectNext(); }
  void WheelStepUp() override { SelectPrevious(); }
  void KeyDown(WORD& Key, TShiftState Shift) override { HandleKeyDown(Key, Shift); }
  void KeyPress(char16_t& Key) override { HandleKeyPress(Key); }
  void KeyUp(WORD& Key, TShiftState Shift) override { HandleKeyUp(Key, Shift); }
  void Change() override { HandleTextChange(); }

 private:
  void CreateList();
  void UpdateLookupItems();
  // Whether the edit completes and steps at all.
  bool LookupActive() const { return FLookupColumn >= 0 && FItems->Count() > 0; }
  String LookupText(int32_t index) const;
  void ListSelectCell(int32_t ARow, bool& CanSelect);
  void ListSelect();
  // The WM_KEYDOWN steps through the items after the base's handling.
  void StepByKey(WORD Key);

  std::unique_ptr<TFont> FHeaderFont;
  std::unique_ptr<multicolumn::TDropDownColumns> FColumns;
  std::unique_ptr<multicolumn::TDropDownItems> FItems;
  std::unique_ptr<TStringList> FLookupItems;
  multicolumn::TDazColGrid* FDazColGrid = nullptr;
  int32_t FItemIndex = -1;
  int32_t FLookupColumn = 0;
  TColor FHeaderColor = clWhite;
  TColor FHeaderColorTo = 0x808080;
  int32_t FHeaderHeight = 25;
  TColor FLineColor = 0xF1EDEB;
  TColor FFixedLineColor = 0xD1BBA4;
  TColor FSelectionTextColor = clBlack;
  bool FColumnSizing = false;
  bool FColumnSizeWithDropDown = true;
  bool FDropDownAutoWidth = true;
  int32_t FDropDownRowHeight = 22;
  bool FCaseSensitive = false;
  bool FReturnIsTab = false;
  bool FMatchCase = false;
  bool FMatchStart = true;
  int32_t FOldItemIndex = -1;
  bool FShowing = false;
  bool FWorkMode = true;
  String FLookupEntry;
  bool FItemChange = false;
  int32_t FItemIdx = 0;
  int32_t FItemSel = 0;
};
