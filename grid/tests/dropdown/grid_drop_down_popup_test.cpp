// The grid drop-down's popup: opening at the selection, choosing by keys,
// cancelling, sorting that keeps the highlighted item, and the list options
// copied at each drop-down.
#include "grid/options/sort_settings.h"
#include "grid/tests/dropdown/grid_drop_down_fixture.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

class GridDropDownPopup : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    AddColumns({u"Fish"});
    AddItems({{u"Perch"}, {u"Asp"}, {u"Zander"}, {u"Carp"}, {u"Eel"}, {u"Bream"}, {u"Ide"}});
  }
};

TEST_F(GridDropDownPopup, OpeningAtItemFiveAndEnterKeepsItemFiveAndSelectsOnce) {
  Drop->SetItemIndex(5);
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  EXPECT_EQ(List()->Row(), 6);
  EXPECT_TRUE(List()->Focused());
  Press(VK_RETURN);
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), 5);
  EXPECT_EQ(Drop->Text(), u"Bream");
  EXPECT_EQ(Selects, 1);
}

TEST_F(GridDropDownPopup, OpeningLoadsTheListAndCopiesTheOptions) {
  Drop->SetColumnSizing(true);
  Drop->SetRowMoving(true);
  Drop->SetGridEditable(true);
  Drop->SetRowSelect(false);
  Drop->Bands()->SetActive(true);
  Drop->SetSorting(gsMultiColumn);
  Drop->SetComponentStyle(tsWindows7);
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  griddropdown::TDazColGrid* list = List();
  EXPECT_EQ(list->RowCount(), 8);
  EXPECT_EQ(list->Cells(0, 0), u"Fish");
  EXPECT_EQ(list->RowHeights(0), 25);
  EXPECT_EQ(list->DefaultRowHeight(), 22);
  const TGridOptions options = list->Options();
  EXPECT_TRUE(options.Contains(goColSizing));
  EXPECT_TRUE(options.Contains(goRowMoving));
  EXPECT_FALSE(options.Contains(goColMoving));
  EXPECT_TRUE(options.Contains(goEditing));
  EXPECT_FALSE(options.Contains(goRowSelect));
  EXPECT_TRUE(options.Contains(goThumbTracking));
  EXPECT_TRUE(list->Bands()->Active());
  EXPECT_TRUE(list->SortSettings()->Show());
  EXPECT_TRUE(list->SortSettings()->IndexShow());
  EXPECT_EQ(list->ComponentStyle(), tsWindows7);
  EXPECT_FALSE(Popup()->CancelOnDeActivate());
}

TEST_F(GridDropDownPopup, EscapeRestoresTheItemFromBeforeTheDropDown) {
  Drop->SetItemIndex(1);
  Open();
  Press(VK_DOWN);
  EXPECT_EQ(Drop->ItemIndex(), 2);  // the edit follows the highlight
  Press(VK_ESCAPE);
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), 1);
  EXPECT_EQ(Drop->Text(), u"Asp");
  EXPECT_EQ(Selects, 0);
}

TEST_F(GridDropDownPopup, AHeaderSortKeepsTheHighlightedItemAndEnterSelectsIt) {
  Drop->SetItemIndex(2);  // Zander
  Open();
  griddropdown::TDazColGrid* list = List();
  ASSERT_EQ(list->Row(), 3);
  // What a click on the header does: ask, sort, report.
  bool doSort = true;
  list->OnCanSort(list, 0, doSort);
  list->SortSettings()->SetColumn(0);
  list->QSort();
  list->OnClickSort(list, 0);
  EXPECT_EQ(list->Cells(0, 7), u"Zander");
  EXPECT_EQ(list->Row(), 7);
  EXPECT_EQ(Drop->ItemOfRow(7), 2);
  Press(VK_RETURN);
  EXPECT_EQ(Drop->ItemIndex(), 2);
  EXPECT_EQ(Drop->Text(), u"Zander");
  EXPECT_EQ(Selects, 1);
}

// A column moved in the open list, the first one included, leaves every row
// showing its own item: a click on a row picks that row's item.
TEST_F(GridDropDownPopup, MovingTheFirstColumnKeepsEachRowsItem) {
  Drop->Columns()->Add()->SetHeader(u"Weight");
  Drop->SetColumnMoving(true);
  Open();
  griddropdown::TDazColGrid* list = List();
  ASSERT_EQ(list->ColCount(), 2);
  list->MoveColumn(0, 1);
  ASSERT_EQ(list->Cells(1, 0), u"Fish");
  for (int32_t row = 1; row < list->RowCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Drop->ItemOfRow(row), row - 1);
    EXPECT_EQ(Drop->RowOfItem(row - 1), row);
  }
  const TRect cell = list->CellRect(1, 3);
  Driver.Click(At(list, {cell.Left + 5, cell.Top + 5}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), 2);
  EXPECT_EQ(Drop->Text(), u"Zander");
  EXPECT_EQ(Selects, 1);
}

TEST_F(GridDropDownPopup, AListSortedAtOpeningStillOpensOnTheSelectedItem) {
  Drop->SetItemIndex(0);  // Perch
  List()->SortSettings()->SetColumn(0);
  Drop->SetSorting(gsSingleColumn);
  Open();
  griddropdown::TDazColGrid* list = List();
  EXPECT_EQ(list->Cells(0, 1), u"Asp");
  Press(VK_DOWN);
  Press(VK_UP);
  EXPECT_EQ(Drop->Text(), list->Cells(0, list->Row()));
  EXPECT_EQ(Drop->ItemOfRow(list->Row()), Drop->ItemIndex());
}

// The list sorted as it opens shows the selected item highlighted, wherever
// the sort put it, with or without Items.
// Typing in the open list narrows it by the lookup column wherever the user
// moved that column; reopened, the list is laid out afresh.
TEST_F(GridDropDownPopup, NarrowingAfterMovingTheLookupColumnSearchesThatColumn) {
  Drop->Columns()->Add()->SetHeader(u"Weight");
  Drop->SetColumnMoving(true);
  Drop->SetLookupMethod(lmNarrowDown);
  Open();
  List()->MoveColumn(0, 1);
  Type(u"p");
  ASSERT_EQ(List()->RowCount(), 4);  // Perch, Asp, Carp
  EXPECT_EQ(List()->Cells(1, 1), u"Perch");
  EXPECT_EQ(Drop->Text(), u"Perch");
  Press(VK_ESCAPE);
  Open();
  EXPECT_EQ(List()->Cells(0, 0), u"Fish");
  ASSERT_EQ(List()->RowCount(), 4);
  EXPECT_EQ(List()->Cells(0, 3), u"Carp");
}

TEST_F(GridDropDownPopup, AListSortedAtOpeningHighlightsTheSelectedItem) {
  List()->SortSettings()->SetColumn(0);
  Drop->SetSorting(gsSingleColumn);
  for (int32_t item : {0, 2, 6}) {
    SCOPED_TRACE(item);
    Drop->SetItemIndex(item);
    const String text = Drop->Text();
    Open();
    EXPECT_EQ(List()->Cells(0, List()->Row()), text);
    EXPECT_EQ(Drop->ItemOfRow(List()->Row()), item);
    Press(VK_ESCAPE);
  }
}

// The popup opens below the edit (overlapping its last pixel row) in screen
// coordinates, on a form that is not at the screen's origin.
TEST_F(GridDropDownPopup, ThePopupOpensRightBelowTheEditOnTheScreen) {
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  const TPoint edit = Drop->ClientToScreen({0, 0});
  ASSERT_GT(edit.x, 100);
  TRect popup;
  GetWindowRect(Popup()->Handle(), &popup);
  EXPECT_EQ(popup.Left, Form->ClientToScreen({Drop->Left(), Drop->Top()}).x);
  EXPECT_EQ(popup.Top, Form->ClientToScreen({Drop->Left(), Drop->Top()}).y + Drop->Height() - 1);
}

TEST_F(GridDropDownPopup, TheWheelMovesTheHighlightWithoutChoosing) {
  Drop->SetItemIndex(0);
  Open();
  List()->DoMouseWheelDown({}, {0, 0});
  EXPECT_FALSE(List()->ConfirmSelection());
  EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST_F(GridDropDownPopup, TheEditStepsThroughTheItemsWhileClosed) {
  Drop->SetStyle(dsDropDownList);
  FocusEdit();
  struct Case {
    UINT key;
    int32_t index;
  };
  for (const Case& c : {Case{VK_DOWN, 0}, Case{VK_DOWN, 1}, Case{VK_END, 6}, Case{VK_UP, 5}, Case{VK_HOME, 0},
                        Case{VK_NEXT, 6}, Case{VK_PRIOR, 0}}) {
    SCOPED_TRACE(c.key);
    Press(c.key);
    EXPECT_EQ(Drop->ItemIndex(), c.index);
  }
}

TEST_F(GridDropDownPopup, TheFocusComingBackToTheEditRemovesTheNarrowing) {
  Drop->SetLookupMethod(lmNarrowDown);
  Open();
  Type(u"e");
  EXPECT_LT(List()->RowCount(), 8);
  Drop->DoEnter();
  EXPECT_EQ(List()->RowCount(), 8);
  EXPECT_EQ(Drop->LookupEntry(), u"");
}

class GridDropDownListEdit : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    AddColumns({u"Fish", u"Weight"});
    AddItems({{u"Barbel", u"3"}, {u"Bream", u"2"}, {u"Chub", u"1"}});
    Drop->SetGridEditable(true);
    // Cells of a list selected by whole rows take no editor.
    Drop->SetRowSelect(false);
  }
  // Opens the popup and starts editing a cell of the list's second row.
  void EditListCell(int32_t col) {
    Open();
    List()->SetRow(2);
    List()->SetCol(col);
    List()->ShowInplaceEdit();
    Driver.RunUntilIdle();
  }
};

TEST_F(GridDropDownListEdit, EnterReleasedInTheLookupColumnClosesThePopupElseOnlyEndsTheCellEdit) {
  struct Case {
    int32_t col;
    bool stillOpen;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.col);
    EditListCell(c.col);
    ASSERT_TRUE(List()->EditMode());
    WORD key = VK_RETURN;
    Drop->HandleKeyUp(key, {});
    EXPECT_FALSE(List()->EditMode());
    EXPECT_EQ(Drop->DroppedDown(), c.stillOpen);
    if (Drop->DroppedDown()) Press(VK_ESCAPE);
  }
}

// The lookup column is found where it is shown: with the column before it
// hidden, Enter in the lookup column's cell closes the popup and Enter in the
// cell shown where the lookup column stands among all columns does not.
TEST_F(GridDropDownListEdit, EnterReleasedInTheLookupColumnBesideAHiddenColumnClosesThePopup) {
  Drop->Columns()->Add()->SetHeader(u"Water");
  Drop->SetLookupColumn(1);  // Weight
  struct Case {
    int32_t shownCol;
    bool stillOpen;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.shownCol);
    Open();
    List()->HideColumn(0);  // Fish: Weight shows first, then Water
    ASSERT_EQ(List()->Cells(List()->DisplToRealCol(0), 0), u"Weight");
    List()->SetRow(2);
    List()->SetCol(c.shownCol);
    List()->ShowInplaceEdit();
    Driver.RunUntilIdle();
    ASSERT_TRUE(List()->EditMode());
    WORD key = VK_RETURN;
    Drop->HandleKeyUp(key, {});
    EXPECT_FALSE(List()->EditMode());
    EXPECT_EQ(Drop->DroppedDown(), c.stillOpen);
    if (Drop->DroppedDown()) Press(VK_ESCAPE);
    List()->UnHideColumnsAll();
  }
}

TEST_F(GridDropDownListEdit, EnterPressedDuringACellEditTakesTheRowAndIsDropped) {
  EditListCell(1);
  ASSERT_TRUE(List()->EditMode());
  WORD key = VK_RETURN;
  Drop->HandleKeyDown(key, {});
  EXPECT_EQ(key, 0);
  EXPECT_FALSE(List()->EditMode());
  EXPECT_EQ(Drop->Text(), u"Bream");
  EXPECT_EQ(Drop->ItemIndex(), 1);
}

TEST_F(GridDropDownListEdit, TypingWhileTheListIsEditableDoesNotSearch) {
  Open();
  Drop->SetItemIndex(0);
  char16_t key = u'c';
  List()->OnKeyPress(List(), key);
  EXPECT_EQ(Drop->LookupEntry(), u"");
  EXPECT_EQ(Drop->ItemIndex(), 0);
}

}  // namespace
