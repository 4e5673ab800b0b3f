#pragma once
// `TColumnListDropDown`: what the drop-down edits whose popup lists items in
// columns under a header row have in common, whichever grid class the popup
// hosts. It holds the columns, the items, the list look the style presets
// set, and the lookup texts the edit completes from: typing in the edit
// completes the text of LookupColumn, Enter takes a completed item, and the
// wheel and the stepping keys move through the items. It makes the list
// (TList), sizes its columns and the popup, and takes the list look from the
// style presets.
//
// TDropDown is the derived drop-down, the type the list knows its drop-down
// by; TColumns and TItems are its collections of columns and items. The
// member definitions are in the column_list_*.h headers beside this one, and
// each drop-down instantiates the template explicitly where it is defined.
#include <memory>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "platform/graphics/font.h"
#include "platform/rtl/string_list.h"

namespace dropdown {

template <class TDropDown, class TList, class TColumns, class TItems>
class TColumnListDropDown : public TDazCustomDropDown {
 public:
  explicit TColumnListDropDown(TComponent* AOwner);
  ~TColumnListDropDown() override;

  TColumns* Columns() const { return FColumns.get(); }
  void SetColumns(TColumns* value) { FColumns->Assign(value); }
  // Made by CreateItems at the first use, so that a descendant's items class counts.
  TItems* Items() const;
  void SetItems(TItems* value) { Items()->Assign(value); }
  int32_t RowCount() const { return Items()->Count(); }
  // The entries the stepping keys move through: the items by default.
  virtual int32_t ItemCount() const { return Items()->Count(); }

  int32_t ItemIndex() const { return FItemIndex; }
  virtual void SetItemIndex(int32_t Value) = 0;
  int32_t LookupColumn() const { return FLookupColumn; }
  void SetLookupColumn(int32_t value) { FLookupColumn = value; }

  // The list look: stored, set by the styles and copied into the list.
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
  // The open list's type-ahead compares case-sensitively.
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
  // The lookup texts the edit completes from, one per item; rebuilt at
  // loading and by EndUpdate only.
  TStringList* LookupItems() const { return FLookupItems.get(); }

  void BeginUpdate() {}
  void EndUpdate() { UpdateLookupItems(); }

  // The edit's completion: Enter takes the item whose lookup text the edit
  // shows, Escape the item of the text left; a change completes the typed
  // start from the lookup texts.
  void HandleKeyDown(WORD& Key, TShiftState Shift);
  void HandleTextChange();

  // The base's presets first, then the list's colours for the style.
  void SetComponentStyle(TZUVStyle AStyle) override;
  void SetSelectionColorStyle(TSelectionColorStyle value) override;

  // Column sizing: the width an AutoSize column needs for its widest item
  // (while the list sits on the popup), the width all columns take, and the
  // columns scaled to the popup's width.
  void AutoSizeColumn(int32_t Index);
  int32_t TotalColumnWidth();
  void SizeColumnsToDropDown();

  // Steps through ItemCount entries through ItemIndex; nothing without entries.
  void SelectFirst();
  void SelectLast();
  void SelectNext();
  void SelectPrevious();
  void SelectNextPage();
  void SelectPreviousPage();

 protected:
  void Loaded() override;
  void CreateDropDownForm() override;
  void PlaceDropDownControl() override;
  void SizeDropDownForm() override;
  void DropDownFormSizing() override;
  void WheelStepDown() override { SelectNext(); }
  void WheelStepUp() override { SelectPrevious(); }
  void KeyDown(WORD& Key, TShiftState Shift) override { HandleKeyDown(Key, Shift); }
  void Change() override { HandleTextChange(); }

  // Makes the Items collection.
  virtual TItems* CreateItems(TPersistent* AOwner) { return new TItems(AOwner); }

  // Makes the list on the popup once; the derived drop-down calls it from its
  // constructor when the popup is already there.
  void CreateList();
  void UpdateLookupItems();
  // The lookup text of an item; empty for an index outside the items.
  String ItemLookupText(int32_t index) const;
  // Whether the edit completes at all.
  bool CompletionActive() const { return FLookupColumn >= 0 && Items()->Count() > 0; }
  // After the key that completed the text is up: the completed item is
  // selected and the completed rest stays selected.
  void TakeCompletedItem();

  std::unique_ptr<TFont> FHeaderFont;
  std::unique_ptr<TColumns> FColumns;
  mutable std::unique_ptr<TItems> FItems;
  std::unique_ptr<TStringList> FLookupItems;
  TList* FDazColGrid = nullptr;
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
  // Off while the text is set from code: nothing is completed then.
  bool FWorkMode = true;
  // The open list's type-ahead entry.
  String FLookupEntry;
  // A completion waiting for the key-up: its item and where its rest starts.
  bool FItemChange = false;
  int32_t FItemIdx = 0;
  int32_t FItemSel = 0;
};

}  // namespace dropdown
