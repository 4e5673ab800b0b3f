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

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "grid/dropdown/daz_col_grid.h"
#include "grid/dropdown/grid_drop_down_items.h"
#include "grid/options/bands.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/search_footer.h"
#include "platform/rtl/string_list.h"

enum TLookupMethod { lmLookup, lmNarrowDown, lmNone };
enum TDropDownStyle { dsDropDown, dsDropDownList };
enum TGridSorting { gsNone, gsSingleColumn, gsMultiColumn };

class TCustomDazGridDropDown : public TDazCustomDropDown {
 public:
  explicit TCustomDazGridDropDown(TComponent* AOwner);
  ~TCustomDazGridDropDown() override;

  // The hosted grid, made with the popup.
  griddropdown::TDazColGrid* DazColGrid() const { return FDazColGrid; }

  griddropdown::TDropDownColumns* Columns() const { return FColumns.get(); }
  void SetColumns(griddropdown::TDropDownColumns* value) { FColumns->Assign(value); }
  // Made by CreateItems at the first use, so that a descendant's items class counts.
  griddropdown::TDropDownItems* Items() const;
  void SetItems(griddropdown::TDropDownItems* value) { Items()->Assign(value); }
  // Rows from Items; off: from the hosted grid's own cells.
  bool UseItems() const { return FUseItems; }
  void SetUseItems(bool value) { FUseItems = value; }
  int32_t RowCount() const { return Items()->Count(); }

  // With UseItems an index into Items, otherwise a data row counted from 0.
  int32_t ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int32_t Value);
  int32_t LookupColumn() const { return FLookupColumn; }
  void SetLookupColumn(int32_t value) { FLookupColumn = value; }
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
  bool ColumnSizing() const { return FColumnSizing; }
  void SetColumnSizing(bool value) { FColumnSizing = value; }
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

  // The list look: stored, set by the styles and copied into the list; the
  // list paints as the grid does.
  int32_t HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(int32_t value) { FHeaderHeight = value; }
  TColor HeaderColor() const { return FHeaderColor; }
  void SetHeaderColor(TColor value) { FHeaderColor = value; }
  TColor HeaderColorTo() const { return FHeaderColorTo; }
  void SetHeaderColorTo(TColor value) { FHeaderColorTo = value; }
  TFont* HeaderFont() const { return FHeaderFont.get(); }
  void SetHeaderFont(TFont* value) { FHeaderFont->Assign(value); }
  TColor LineColor() const { return FLineColor; }
  void SetLineColor(TColor value) { FLineColor = value; }
  TColor FixedLineColor() const { return FFixedLineColor; }
  void SetFixedLineColor(TColor value) { FFixedLineColor = value; }
  TColor SelectionTextColor() const { return FSelectionTextColor; }
  void SetSelectionTextColor(TColor value) { FSelectionTextColor = value; }
  // The popup is as wide as the list's columns.
  bool DropDownAutoWidth() const { return FDropDownAutoWidth; }
  void SetDropDownAutoWidth(bool value) { FDropDownAutoWidth = value; }
  // Column widths scale to the popup's width.
  bool ColumnSizeWithDropDown() const { return FColumnSizeWithDropDown; }
  void SetColumnSizeWithDropDown(bool value) { FColumnSizeWithDropDown = value; }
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
  // The lookup texts the edit completes from; rebuilt at loading and by EndUpdate.
  TStringList* LookupItems() const { return FLookupItems.get(); }
  // The open list's type-ahead entry.
  const String& LookupEntry() const { return FLookupEntry; }

  void BeginUpdate() {}
  void EndUpdate() { UpdateLookupItems(); }

  // Rows and items: the list filled from Items, the item a (sorted) row
  // shows, the row showing an item, and the number of entries.
  void LoadItems();
  int32_t ItemOfRow(int32_t ARow) const;
  int32_t RowOfItem(int32_t AItem) const;
  int32_t ItemCount() const;

  // The list's sizing: the width all columns take, the width an AutoSize
  // column needs, all columns sized from the content, word-wrapped rows'
  // heights and the columns scaled to the popup.
  int32_t TotalColumnWidth();
  void AutoSizeColumn(int32_t Index);
  void AutoSizeListColumns();
  void WordWrapRowHeights();
  void SizeColumnsToDropDown();

  // Steps through ItemCount entries through ItemIndex.
  void SelectFirst();
  void SelectLast();
  void SelectNext();
  void SelectPrevious();
  void SelectNextPage();
  void SelectPreviousPage();

  // The open list's type-ahead: answers the item (a row without UseItems)
  // found, or -1.
  int32_t LookupKey(char16_t Key);
  // The first item (without UseItems: data row) whose lookup text starts
  // with S, case ignored unless CaseSensitive; its text as stored into Text.
  int32_t FindLookupItem(const String& S, String& Text) const;

  // The edit's key and change handling, for callers that pass keys on.
  void HandleKeyDown(WORD& Key, TShiftState Shift);
  void HandleKeyPress(char16_t& Key);
  void HandleKeyUp(WORD& Key, TShiftState Shift);
  void HandleTextChange();

  void SetComponentStyle(TZUVStyle AStyle) override;
  void SetSelectionColorStyle(TSelectionColorStyle value) override;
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
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void PlaceDropDownControl() override;
  void SizeDropDownForm() override;
  void DropDownControlKeyDown(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyUp(WORD& Key, TShiftState Shift) override;
  void DropDownControlKeyPress(char16_t& Key) override;
  void DropDownFormSizing() override;
  void WheelStepDown() override { SelectNext(); }
  void WheelStepUp() override { SelectPrevious(); }
  void DoEnter() override;
  void KeyDown(WORD& Key, TShiftState Shift) override { HandleKeyDown(Key, Shift); }
  void KeyPress(char16_t& Key) override { HandleKeyPress(Key); }
  void KeyUp(WORD& Key, TShiftState Shift) override { HandleKeyUp(Key, Shift); }
  void Change() override { HandleTextChange(); }

  // Makes the Items collection.
  virtual griddropdown::TDropDownItems* CreateItems(TPersistent* AOwner);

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
  void CreateList();
  void UpdateLookupItems();
  String ItemLookupText(int32_t index) const;
  String RowLookupText(int32_t row) const;
  bool CompletionActive() const { return FLookupColumn >= 0 && Items()->Count() > 0; }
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

  std::unique_ptr<TFont> FHeaderFont;
  std::unique_ptr<griddropdown::TDropDownColumns> FColumns;
  mutable std::unique_ptr<griddropdown::TDropDownItems> FItems;
  std::unique_ptr<TStringList> FLookupItems;
  std::unique_ptr<TBands> FBands;
  std::unique_ptr<TNavigation> FNavigation;
  std::unique_ptr<TMouseActions> FMouseActions;
  std::unique_ptr<TSearchFooter> FSearchFooter;
  griddropdown::TDazColGrid* FDazColGrid = nullptr;
  bool FUseItems = true;
  int32_t FItemIndex = -1;
  int32_t FLookupColumn = 0;
  TLookupMethod FLookupMethod = lmLookup;
  TDropDownStyle FStyle = dsDropDown;
  TGridSorting FSorting = gsNone;
  bool FRowSelect = true;
  bool FGridEditable = false;
  bool FColumnSizing = false;
  bool FColumnMoving = false;
  bool FRowSizing = false;
  bool FRowMoving = false;
  bool FAutoSizeColumns = true;
  bool FAutoShowDropDown = false;
  bool FHoverRow = false;
  TColor FHoverRowColor = clInfoBk;
  TColor FHoverRowColorTo = clNone;
  TCustomImageList* FGridImages = nullptr;
  int32_t FHeaderHeight = 25;
  TColor FHeaderColor = clWhite;
  TColor FHeaderColorTo = 0x808080;
  TColor FLineColor = 0xF1EDEB;
  TColor FFixedLineColor = 0xD1BBA4;
  TColor FSelectionTextColor = clBlack;
  bool FDropDownAutoWidth = true;
  bool FColumnSizeWithDropDown = true;
  int32_t FDropDownRowHeight = 22;
  bool FCaseSensitive = false;
  bool FReturnIsTab = false;
  bool FMatchCase = false;
  bool FMatchStart = true;
  int32_t FSelRow = 0;
  int32_t FOldItemIndex = -1;
  int32_t FTempItemIndex = 0;
  bool FBalloonInit = false;
  // Set while the opening places the highlight.
  bool FOpening = false;
  bool FWorkMode = true;
  String FLookupEntry;
  bool FItemChange = false;
  int32_t FItemIdx = 0;
  int32_t FItemSel = 0;
};
