// The grid drop-down's type-ahead: lookup, narrowing down and no lookup in
// the open list and the edit, with items and with the application's cells.
#include "grid/tests/dropdown/grid_drop_down_fixture.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

class GridDropDownLookup : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    AddColumns({u"Fruit"});
    AddItems({{u"Apple"}, {u"Grape"}, {u"Pineapple"}, {u"#1 Plum"}, {u"(Cherry)"}});
  }
};

TEST_F(GridDropDownLookup, NarrowingDownKeepsTheRowsContainingTheEntry) {
  Drop->SetLookupMethod(lmNarrowDown);
  Open();
  Type(u"app");
  griddropdown::TDazColGrid* list = List();
  ASSERT_EQ(list->RowCount(), 3);
  EXPECT_EQ(list->Cells(0, 1), u"Apple");
  EXPECT_EQ(list->Cells(0, 2), u"Pineapple");
  EXPECT_EQ(Drop->Text(), u"Apple");
  EXPECT_EQ(Drop->SelText(), u"le");
  EXPECT_EQ(list->Row(), 1);
}

TEST_F(GridDropDownLookup, NarrowingToNothingKeepsTheHeaderAndBackspaceWidensAgain) {
  Drop->SetLookupMethod(lmNarrowDown);
  Open();
  Type(u"app");
  ASSERT_EQ(List()->RowCount(), 3);
  // The first Backspace takes the completed "le", the second a typed character.
  char16_t backspace = u'\b';
  List()->OnKeyPress(List(), backspace);
  EXPECT_EQ(Drop->LookupEntry(), u"app");
  EXPECT_EQ(Drop->Text(), u"App");
  EXPECT_EQ(List()->RowCount(), 3);
  backspace = u'\b';
  List()->OnKeyPress(List(), backspace);
  EXPECT_EQ(Drop->LookupEntry(), u"ap");
  EXPECT_EQ(List()->RowCount(), 4);  // Apple, Grape, Pineapple
  Type(u"x");
  EXPECT_EQ(List()->RowCount(), 1);
  EXPECT_EQ(List()->Cells(0, 0), u"Fruit");
}

// Rows taken out by the narrowing and shown again keep their items: a click
// on one picks its own item.
TEST_F(GridDropDownLookup, RowsShownAgainAfterNarrowingKeepTheirItems) {
  Drop->SetLookupMethod(lmNarrowDown);
  Open();
  Type(u"app");
  griddropdown::TDazColGrid* list = List();
  ASSERT_EQ(list->RowCount(), 3);
  EXPECT_EQ(Drop->ItemOfRow(2), 2);  // Pineapple
  for (int i = 0; i < 2; ++i) {
    char16_t backspace = u'\b';
    list->OnKeyPress(list, backspace);
  }
  ASSERT_EQ(list->RowCount(), 4);  // Apple, Grape, Pineapple
  for (int32_t row = 1; row < 4; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Drop->ItemOfRow(row), row - 1);
  }
  const TRect cell = list->CellRect(0, 2);
  Driver.Click(At(list, {cell.Left + 5, cell.Top + 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Drop->ItemIndex(), 1);
  EXPECT_EQ(Drop->Text(), u"Grape");
}

TEST_F(GridDropDownLookup, TheEditGettingTheFocusBringsAllRowsBack) {
  Drop->SetLookupMethod(lmNarrowDown);
  Open();
  Type(u"app");
  ASSERT_EQ(List()->RowCount(), 3);
  Press(VK_ESCAPE);
  Drop->DoEnter();
  EXPECT_EQ(List()->RowCount(), 6);
}

TEST_F(GridDropDownLookup, NarrowingPersistsAcrossReopening) {
  Drop->SetLookupMethod(lmNarrowDown);
  Open();
  Type(u"gr");
  Press(VK_ESCAPE);
  Open();
  ASSERT_EQ(List()->RowCount(), 2);
  EXPECT_EQ(List()->Cells(0, 1), u"Grape");
}

TEST_F(GridDropDownLookup, LookupInTheOpenListMovesToTheFirstMatchingRow) {
  struct Case {
    const char16_t* typed;
    int32_t row;
    const char16_t* text;
  };
  // Characters sharing codes with navigation keys search like any other.
  for (const Case& c : {Case{u"gr", 2, u"Grape"}, Case{u"pi", 3, u"Pineapple"}, Case{u"#", 4, u"#1 Plum"},
                        Case{u"(", 5, u"(Cherry)"}}) {
    SCOPED_TRACE(StringToUtf8(c.typed));
    Open();
    Type(c.typed);
    EXPECT_EQ(List()->Row(), c.row);
    EXPECT_EQ(Drop->Text(), c.text);
    EXPECT_EQ(Drop->ItemIndex(), c.row - 1);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridDropDownLookup, ListStyleWithACharacterMatchingNothingClearsTheEntryAndChangesNothing) {
  Drop->SetStyle(dsDropDownList);
  Drop->SetItemIndex(1);
  Open();
  Type(u"p");
  ASSERT_EQ(Drop->LookupEntry(), u"p");
  ASSERT_EQ(Drop->Text(), u"Pineapple");
  Type(u"q");
  EXPECT_EQ(Drop->LookupEntry(), u"");
  EXPECT_EQ(Drop->Text(), u"Pineapple");
  EXPECT_EQ(List()->Row(), 3);
}

TEST_F(GridDropDownLookup, ListStyleStartsOverWithTheKeyAlone) {
  Drop->SetStyle(dsDropDownList);
  Open();
  Type(u"pg");
  EXPECT_EQ(Drop->LookupEntry(), u"g");
  EXPECT_EQ(Drop->Text(), u"Grape");
}

TEST_F(GridDropDownLookup, NoLookupLeavesTheListAlone) {
  Drop->SetLookupMethod(lmNone);
  Open();
  Type(u"g");
  EXPECT_EQ(Drop->LookupKey(u'g'), -1);
  EXPECT_EQ(List()->Row(), 1);
}

TEST_F(GridDropDownLookup, AMatchFurtherDownScrollsToTheTop) {
  Drop->Items()->Clear();
  AddNumberedItems(40);
  Open();
  griddropdown::TDazColGrid* list = List();
  ASSERT_LT(list->VisibleRowCount(), 40);
  Type(u"fish 25");
  EXPECT_EQ(list->Row(), 26);
  EXPECT_EQ(list->TopRow(), 26);
}

TEST_F(GridDropDownLookup, AnEnterInTheEditStaysOutOfTheEntry) {
  FocusEdit();
  Press(VK_RETURN);
  EXPECT_EQ(Drop->LookupEntry(), u"");
  Drop->SetText(String());
  Type(u"g");
  EXPECT_EQ(Drop->ItemIndex(), 1);
  EXPECT_EQ(Drop->Text(), u"Grape");
}

TEST_F(GridDropDownLookup, TypingInTheEditCompletesTheWholeRest) {
  // The edit's completion alone: the type-ahead would show the item as stored.
  Drop->SetLookupMethod(lmNone);
  Drop->Items()->Clear();
  const String longName = u"Salmon" + String(300, u'x');
  AddItems({{longName.c_str()}});
  FocusEdit();
  Drop->SetText(String());
  Type(u"sal");
  EXPECT_EQ(Drop->Text(), longName);
  EXPECT_EQ(Drop->SelText(), longName.substr(3));
  EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST_F(GridDropDownLookup, AutoShowOpensThePopupOnTyping) {
  Drop->SetAutoShowDropDown(true);
  FocusEdit();
  Type(u"a");
  EXPECT_TRUE(Drop->DroppedDown());
}

TEST_F(GridDropDownLookup, WithoutItemsTheCellsAreSearchedAndRowsReported) {
  Drop->SetUseItems(false);
  griddropdown::TDazColGrid* list = List();
  list->SetColCount(1);
  list->SetRowCount(4);
  const char16_t* fish[] = {u"Fish", u"Roach", u"Rudd", u"Tench"};
  for (int32_t r = 0; r < 4; ++r) list->SetCells(0, r, fish[r]);
  Open();
  Type(u"ru");
  EXPECT_EQ(list->Row(), 2);
  EXPECT_EQ(Drop->ItemIndex(), 1);
  EXPECT_EQ(Drop->Text(), u"Rudd");
  Press(VK_RETURN);
  EXPECT_EQ(Drop->ItemIndex(), 1);
  EXPECT_EQ(Selects, 1);
}

TEST_F(GridDropDownLookup, WithoutItemsANarrowedListReportsTheApplicationsRow) {
  Drop->SetUseItems(false);
  Drop->SetLookupMethod(lmNarrowDown);
  griddropdown::TDazColGrid* list = List();
  list->SetColCount(1);
  list->SetRowCount(5);
  const char16_t* fish[] = {u"Fish", u"Roach", u"Rudd", u"Tench", u"Zander"};
  for (int32_t r = 0; r < 5; ++r) list->SetCells(0, r, fish[r]);
  Open();
  Type(u"nd");                     // "n" keeps Tench and Zander, "nd" Zander
  ASSERT_EQ(list->RowCount(), 2);  // the header and Zander
  Press(VK_DOWN);                  // the list's only data row
  Press(VK_RETURN);
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->Text(), u"Zander");
  EXPECT_EQ(Drop->ItemIndex(), 3);  // the fourth data row of the application's cells
  EXPECT_EQ(Selects, 1);
  // All rows back, the index still names the row the text shows.
  Drop->DoEnter();
  ASSERT_EQ(list->RowCount(), 5);
  EXPECT_EQ(list->Cells(0, Drop->ItemIndex() + 1), u"Zander");
  // Written from code while the list is narrowed, rows taken out by either
  // level still show their own text.
  Open();
  Type(u"ro");  // "r" takes out Tench, "ro" Rudd and Zander
  ASSERT_EQ(list->RowCount(), 2);
  Drop->SetItemIndex(2);
  EXPECT_EQ(Drop->Text(), u"Tench");
  Drop->SetItemIndex(3);
  EXPECT_EQ(Drop->Text(), u"Zander");
  Drop->SetItemIndex(0);
  EXPECT_EQ(Drop->Text(), u"Roach");
}

TEST_F(GridDropDownLookup, WithoutItemsTheLookupColumnFollowsAColumnTheUserMoved) {
  Drop->SetUseItems(false);
  Drop->SetColumnMoving(true);
  griddropdown::TDazColGrid* list = List();
  list->SetColCount(2);
  list->SetRowCount(3);
  const char16_t* cells[3][2] = {{u"Fish", u"Weight"}, {u"Roach", u"1"}, {u"Tench", u"2"}};
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 2; ++c) list->SetCells(c, r, cells[r][c]);
  Open();
  list->MoveColumn(0, 1);  // the fish now stand right of their weights
  ASSERT_EQ(list->Cells(0, 2), u"2");
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_EQ(Drop->Text(), u"Tench");
  EXPECT_EQ(Drop->ItemIndex(), 1);
}

}  // namespace
