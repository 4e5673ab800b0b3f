#pragma once
// `TCustomDazGridDropDown`: a drop-down edit whose popup hosts a full grid
// (`griddropdown::TDazColGrid`), so the list can be sorted, filtered, sized,
// moved, edited and styled like any grid. Its rows come from the drop-down's
// Items (UseItems) or from cells the application writes into the grid. The
// text of LookupColumn is the edit's text: typing in the edit completes it,
// typing in the open list jumps to the first matching row (lmLookup) or
// narrows the list to the matching rows (lmNarrowDown). The grid's events
// reach the application through the OnGrid... events.
#include <memory>

#include "controls/dropdown/columnlist/column_list_drop_down.h"
#include "grid/dropdown/daz_col_grid.h"
#include "grid/dropdown/grid_drop_down_items.h"
#include "grid/options/bands.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"

enum TLookupMethod { lmLookup, lmNarrowDown, lmNone };
enum TDropDownStyle { dsDropDown, dsDropDownList };
enum TGridSorting { gsNone, gsSingleColumn, gsMultiColumn };

class TCustomDazGridDropDown;

namespace griddropdown {
using TColumnListBase =
    dropdown::TColumnListDropDown<TCustomDazGridDropDown, TDazColGrid, TDropDownColumns, TDropDownItems>;
}  // namespace griddropdown

extern template class dropdown::TColumnListDropDown<TCustomDazGridDropDown, griddropdown::TDazColGrid,
                                                    griddropdown::TDropDownColumns, griddropdown::TDropDownItems>;

class TCustomDazGridDropDown : public griddropdown::TColumnListBase {
 public:
  explicit TCustomDazGridDropDown(TComponent* AOwner);
  ~TCustomDazGridDropDown() override;
  const TPropertyTable& PublishedProperties() const override;

  // The hosted grid, made with the popup.
  griddropdown::TDazColGrid* DazColGrid() const { return FDazColGrid; }

  // Rows from Items; off: from the hosted grid's own cells.
  bool UseItems() const { return FUseItems; }
  void SetUseItems(bool value) { FUseItems = value; }
  // With UseItems an index into Items, otherwise a data row counted from 0.
  void SetItemIndex(int32_t Value) override;
  TLookupMethod LookupMethod() const { return FLookupMethod; }
  void SetLookupMethod(TLookupMethod value) { FLookupMethod = value; }
  // dsDropDownList turns the editor off.
  TDropDownStyle Style() const { return FStyle; }
  void SetStyle(TDropDownStyle value);
  TGridSorting Sorting() const { return FSorting; }
  void SetSorting(TGridSorting value) { FSorting = value; }
  bool RowSelect() const { return FRowSelect; }
  void SetRowSelect(bool value) { FRowSelect = value; }
  bool GridEditable() const { return FGridEditable; }
  void SetGridEditable(bool value) { FGridEditable = value; }
  bool ColumnMoving() const { return FColumnMoving; }
  void SetColumnMoving(bool value) { FColumnMoving = value; }
  bool RowSizing() const { return FRowSizing; }
  void SetRowSizing(bool value) { FRowSizing = value; }
  bool RowMoving() const { return FRowMoving; }
  void SetRowMoving(bool value) { FRowMoving = value; }
  // Column widths from the content before each drop-down.
  bool AutoSizeColumns() const { return FAutoSizeColumns; }
  void SetAutoSizeColumns(bool value) { FAutoSizeColumns = value; }
  // Every typed character opens the popup.
  bool AutoShowDropDown() const { return FAutoShowDropDown; }
  void SetAutoShowDropDown(bool value) { FAutoShowDropDown = value; }
  bool HoverRow() const { return FHoverRow; }
  void SetHoverRow(bool value) { FHoverRow = value; }
  TColor HoverRowColor() const { return FHoverRowColor; }
  void SetHoverRowColor(TColor value) { FHoverRowColor = value; }
  TColor HoverRowColorTo() const { return FHoverRowColorTo; }
  void SetHoverRowColorTo(TColor value) { FHoverRowColorTo = value; }
  // The list's cell images; not owned, cleared when the image list goes.
  TCustomImageList* GridImages() const { return FGridImages; }
  void SetGridImages(TCustomImageList* value);
  // The grid's option objects, copied into the list before each drop-down.
  TBands* Bands() const { return FBands.get(); }
  void SetBands(TBands* value) { FBands->Assign(value); }
  TNavigation* Navigation() const { return FNavigation.get(); }
  void SetNavigation(TNavigation* value) { FNavigation->Assign(value); }
  TMouseActions* MouseActions() const { return FMouseActions.get(); }
  void SetMouseActions(TMouseActions* value) { FMouseActions->Assign(value); }
  TSearchFooter* SearchFooter() const { return FSearchFooter.get(); }
  void SetSearchFooter(TSearchFooter* value) { FSearchFooter->Assign(value); }

  // The open list's type-ahead entry.
  const String& LookupEntry() const { return FLookupEntry; }

  // Rows and items: the list filled from Items, the item a (sorted) row
  // shows, the row showing an item, and the number of entries.
  void LoadItems();
  int32_t ItemOfRow(int32_t ARow) const;
  int32_t RowOfItem(int32_t AItem) const;
  // Without Items the entries are the application's data rows, counted
  // whether the narrowing shows them or not.
  int32_t ItemCount() const override;
  // The ItemIndex a row of the list as shown stands for: its item, or
  // without Items its data row among all of the application's rows.
  int32_t EntryOfRow(int32_t ARow) const;

  // The list's sizing: all columns sized from the content and word-wrapped
  // rows' heights.
  void AutoSizeListColumns();
  void WordWrapRowHeights();

  // The open list's type-ahead: answers the item (a row without UseItems)
  // found, or -1.
  int32_t LookupKey(char16_t Key);
  // The first item (without UseItems: data row) whose lookup text starts
  // with S, case ignored unless CaseSensitive; its text as stored into Text.
  int32_t FindLookupItem(const String& S, String& Text) const;

  // The edit's key handling, for callers that pass keys on.
  void HandleKeyDown(WORD& Key, TShiftState Shift);
  void HandleKeyPress(char16_t& Key);
  void HandleKeyUp(WORD& Key, TShiftState Shift);

  void SetComponentStyle(TZUVStyle AStyle) override;
  void CloseDropDownForm(bool CancelChanges) override;
  void OpenDropDownForm() override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnSelect;
  // The grid's events, forwarded.
  TAnchorClickEvent OnGridAnchorClick;
  TAnchorEvent OnGridAnchorEnter;
  TAnchorEvent OnGridAnchorExit;
  TAnchorHintEvent OnGridAnchorHint;
  TButtonClickEvent OnGridButtonClick;
  TCanSortEvent OnGridCanSort;
  TClickSortEvent OnGridClickSort;
  TCustomCompareEvent OnGridCustomCompare;
  TRawCompareEvent OnGridRawCompare;
  TColumnSizeEvent OnGridColumnSize;
  TColumnSizingEvent OnGridColumnSizing;
  TEndColumnSizeEvent OnGridEndColumnSize;
  TRowSizeEvent OnGridRowSize;
  TRowSizingEvent OnGridRowSizing;
  TEndRowSizeEvent OnGridEndRowSize;
  TMoveAllowEvent OnGridRowMove;
  TMoveAllowEvent OnGridRowMoving;
  TMovedEvent OnGridRowMoved;
  TMoveAllowEvent OnGridColumnMove;
  TMoveAllowEvent OnGridColumnMoving;
  TMovedEvent OnGridColumnMoved;
  TCustomCellDrawEvent OnGridCustomCellDraw;
  TCustomCellDrawEvent OnGridCustomCellBkgDraw;
  TGridBalloonEvent OnGridCellBalloon;
  TGridAlignEvent OnGridGetAlignment;
  TGridColorEvent OnGridGetCellColor;
  TGridGradientEvent OnGridGetCellGradient;
  TFloatFormatEvent OnGridGetFloatFormat;
  TGetEditorTypeEvent OnGridGetEditorType;
  TClickCellEvent OnGridGetEditorProp;
  TCanEditCellEvent OnGridCanEditCell;
  TEllipsClickEvent OnGridEllipsClick;
  TGetDisplTextEvent OnGridGetDiplText;
  TGridFormatEvent OnGridGetFormat;
  TGridHintEvent OnGridHint;
  TOfficeHintEvent OnGridOfficeHint;
  TMouseMoveEvent OnGridMouseMove;
  TMouseEvent OnGridMouseDown;
  TMouseEvent OnGridMouseUp;
  TKeyEvent OnGridKeyDown;
  TKeyEvent OnGridKeyUp;
  TKeyPressEvent OnGridKeyPress;
  TClickCellEvent OnGridRightClickCell;
  TScrollHintEvent OnGridScrollHint;
  TNotifyEvent OnGridTopLeftChanged;
  TSearchEditChangeEvent OnGridSearchEditChange;
  TSpinClickEvent OnGridSpinClick;
  TAutoRowEvent OnGridAutoAddRow;
  TAutoRowEvent OnGridInsertRow;
  TAutoColEvent OnGridInsertCol;
  TAutoRowEvent OnGridDeleteRow;
  TCanAddRowEvent OnGridCanAddRow;
  TCanInsertRowEvent OnGridCanInsertRow;
  TCanDeleteRowEvent OnGridCanDeleteRow;
  TCheckBoxClickEvent OnGridCheckBoxClick;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  uint32_t VersionNumber() const override { return 0x06000100; }
  void BeforeDropDown() override;
  void DropDownControlKeyDown(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyPress(char16_t& Key) override;
  void DoEnter() override;
  void KeyDown(WORD& Key, TShiftState Shift) override { HandleKeyDown(Key, Shift); }
  void KeyPress(char16_t& Key) override { HandleKeyPress(Key); }
  void KeyUp(WORD& Key, TShiftState Shift) override { HandleKeyUp(Key, Shift); }

  // The grid's events reach the application through these, in this order.
  virtual void DoGridAnchorClick(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor, bool& AutoHandle);
  virtual void DoGridAnchorEnter(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor);
  virtual void DoGridAnchorExit(TObject* Sender, int32_t ARow, int32_t ACol, const String& Anchor);
  virtual void DoGridAnchorHint(TObject* Sender, int32_t ARow, int32_t ACol, String& Anchor);
  virtual void DoGridButtonClick(TObject* Sender, int32_t ACol, int32_t ARow);
  virtual void DoGridCanSort(TObject* Sender, int32_t ACol, bool& DoSort);
  virtual void DoGridClickSort(TObject* Sender, int32_t ACol);
  virtual void DoGridCustomCompare(TObject* Sender, const String& Str1, const String& Str2, int32_t& Res);
  virtual void DoGridRawCompare(TObject* Sender, int32_t ACol, int32_t Row1, int32_t Row2, int32_t& Res);
  virtual void DoGridColumnSize(TObject* Sender, int32_t ACol, bool& Allow);
  virtual void DoGridColumnSizing(TObject* Sender, int32_t ACol, int32_t ColumnSize);
  virtual void DoGridEndColumnSize(TObject* Sender, int32_t ACol);
  virtual void DoGridRowSize(TObject* Sender, int32_t ARow, bool& Allow);
  virtual void DoGridRowSizing(TObject* Sender, int32_t ARow, int32_t RowSize);
  virtual void DoGridEndRowSize(TObject* Sender, int32_t ARow);
  virtual void DoGridRowMove(TObject* Sender, int32_t ARow, bool& Allow);
  virtual void DoGridRowMoving(TObject* Sender, int32_t ARow, bool& Allow);
  virtual void DoGridRowMoved(TObject* Sender, int32_t FromIndex, int32_t ToIndex);
  virtual void DoGridColumnMove(TObject* Sender, int32_t ACol, bool& Allow);
  virtual void DoGridColumnMoving(TObject* Sender, int32_t ACol, bool& Allow);
  virtual void DoGridColumnMoved(TObject* Sender, int32_t FromIndex, int32_t ToIndex);
  virtual void DoGridCustomCellDraw(TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow, TGridDrawState AState,
                                    TRect ARect, bool Printing);
  virtual void DoGridCustomCellBkgDraw(TObject* Sender, TCanvas* Canvas, int32_t ACol, int32_t ARow,
                                       TGridDrawState AState, TRect ARect, bool Printing);
  virtual void DoGridCellBalloon(TObject* Sender, int32_t ACol, int32_t ARow, String& ATitle, String& AText,
                                 int32_t& AIcon);
  virtual void DoGridGetAlignment(TObject* Sender, int32_t ARow, int32_t ACol, TAlignment& HAlign, TVAlignment& VAlign);
  virtual void DoGridGetCellColor(TObject* Sender, int32_t ARow, int32_t ACol, TGridDrawState AState, TBrush* ABrush,
                                  TFont* AFont);
  virtual void DoGridGetCellGradient(TObject* Sender, int32_t ARow, int32_t ACol, TColor& ColorFrom, TColor& ColorTo,
                                     TColor& ColorMirrorFrom, TColor& ColorMirrorTo, TCellGradientDirection& Direction);
  virtual void DoGridGetFloatFormat(TObject* Sender, int32_t ACol, int32_t ARow, bool& IsFloat, String& FloatFormat);
  virtual void DoGridGetEditorType(TObject* Sender, int32_t ACol, int32_t ARow, TEditorType& AEditor);
  virtual void DoGridGetEditorProp(TObject* Sender, int32_t ARow, int32_t ACol);
  virtual void DoGridCanEditCell(TObject* Sender, int32_t ARow, int32_t ACol, bool& CanEdit);
  virtual void DoGridEllipsClick(TObject* Sender, int32_t ACol, int32_t ARow, String& S);
  virtual void DoGridGetDisplText(TObject* Sender, int32_t ACol, int32_t ARow, String& Value);
  virtual void DoGridGetFormat(TObject* Sender, int32_t ACol, TSortStyle& AStyle, String& APrefix, String& ASuffix);
  virtual void DoGridHint(TObject* Sender, int32_t ARow, int32_t ACol, String& HintStr);
  virtual void DoGridOfficeHint(TObject* Sender, int32_t ACol, int32_t ARow, TDazHintInfo* OfficeHint);
  virtual void DoGridMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  virtual void DoGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void DoGridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  virtual void DoGridKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  virtual void DoGridKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
  virtual void DoGridKeyPress(TObject* Sender, char16_t& Key);
  virtual void DoGridRightClickCell(TObject* Sender, int32_t ARow, int32_t ACol);
  virtual void DoGridScrollHint(TObject* Sender, int32_t ARow, String& HintStr);
  virtual void DoGridTopLeftChanged(TObject* Sender);
  virtual void DoGridSearchEditChange(TObject* Sender, const String& Value, bool& DefaultSearch);
  virtual void DoGridSpinClick(TObject* Sender, int32_t ACol, int32_t ARow, int32_t AValue, bool UpDown);
  virtual void DoGridAutoAddRow(TObject* Sender, int32_t ARow);
  virtual void DoGridInsertRow(TObject* Sender, int32_t ARow);
  virtual void DoGridInsertCol(TObject* Sender, int32_t ACol);
  virtual void DoGridDeleteRow(TObject* Sender, int32_t ARow);
  virtual void DoGridCanAddRow(TObject* Sender, bool& CanAdd);
  virtual void DoGridCanInsertRow(TObject* Sender, int32_t ARow, bool& CanInsert);
  virtual void DoGridCanDeleteRow(TObject* Sender, int32_t ARow, bool& CanDelete);
  void ListCheckBoxClick(TObject* Sender, int32_t ACol, int32_t ARow, bool State);

 private:
  String RowLookupText(int32_t row) const;
  // The lookup text of the application's data row `entry`, shown or hidden.
  String EntryLookupText(int32_t entry) const;
  // The popup's steps.
  void BindListEvents();
  void ApplyListOptions();
  void LocateCurrentRow();
  void SortListAtOpening();
  // The list's handlers.
  void ListSelectCell(int32_t ARow);
  void ListSelect();
  void ListCanSort();
  void ListClickSort();
  // Runs a forwarded event that may show a dialog: the popup stays open meanwhile.
  template <class Call>
  void WithActivationBlocked(Call call);
  // The type-ahead's narrowing (ShowFirstRow: the edit shows the first row
  // left, the rest after the entry selected) and its search over the list.
  int32_t NarrowListDown(const String& S, bool ShowFirstRow);
  int32_t LookupInList(const String& S, char16_t Key);
  void ShowFoundText(const String& Text, bool selectRest);
  // The edit's WM_KEYDOWN steps after the base's handling.
  void StepByKey(WORD Key);

  std::unique_ptr<TBands> FBands;
  std::unique_ptr<TNavigation> FNavigation;
  std::unique_ptr<TMouseActions> FMouseActions;
  std::unique_ptr<TSearchFooter> FSearchFooter;
  bool FUseItems = true;
  TLookupMethod FLookupMethod = lmLookup;
  TDropDownStyle FStyle = dsDropDown;
  TGridSorting FSorting = gsNone;
  bool FRowSelect = true;
  bool FGridEditable = false;
  bool FColumnMoving = false;
  bool FRowSizing = false;
  bool FRowMoving = false;
  bool FAutoSizeColumns = true;
  bool FAutoShowDropDown = false;
  bool FHoverRow = false;
  TColor FHoverRowColor = clInfoBk;
  TColor FHoverRowColorTo = clNone;
  TCustomImageList* FGridImages = nullptr;
  int32_t FSelRow = 0;
  int32_t FTempItemIndex = 0;
  // Without Items: the sort's mark of the row of the selection before a
  // sort (its entry in the grid's sort cross-reference), to find it after.
  int32_t FTempSortMark = -1;
  bool FBalloonInit = false;
  // Set while the opening places the highlight.
  bool FOpening = false;
};
