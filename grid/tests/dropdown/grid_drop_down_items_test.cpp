// The grid drop-down's defaults, its columns and items, and the list rows
// filled from the items or kept by the application.
#include "grid/options/sort_settings.h"
#include "grid/tests/dropdown/grid_drop_down_fixture.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Checks how list rows, item indexes and the edit's text map to each other in two set-ups.
// GridDropDownItems supplies two columns and three items, which LoadItems turns into a header in
// row 0 and data rows 1 to 3, so item n stands in row n + 1. GridDropDownCells turns UseItems off
// and writes the list's cells directly, and ItemIndex then counts those data rows from 0. The sort
// tests set the sort column before opening, since it decides whether the opening itself reorders
// the rows.
class GridDropDownItems : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    AddColumns({u"Fish", u"Colour"});
    AddItems({{u"Barbel", u"grey"}, {u"Bream", u"silver"}, {u"Chub"}});
  }
};

// An item class of a descendant, made through GetItemClass.
class TTaggedItem : public griddropdown::TDropDownItem {
 public:
  using griddropdown::TDropDownItem::TDropDownItem;
};

class TTaggedItems : public griddropdown::TDropDownItems {
 public:
  using griddropdown::TDropDownItems::TDropDownItems;
  // Add and Insert build their items through this factory, so overriding it alone changes the
  // class of both.
  TCollectionItemClass GetItemClass() const override { return &CreateCollectionItem<TTaggedItem>; }
};

class TTaggedGridDropDown : public TCustomDazGridDropDown {
 public:
  using TCustomDazGridDropDown::TCustomDazGridDropDown;

 protected:
  // C++ does not dispatch to this override while the base constructor runs, so the tagged items
  // appear only if the collection is made after that.
  griddropdown::TDropDownItems* CreateItems(TPersistent* AOwner) override { return new TTaggedItems(AOwner); }
};

TEST_F(GridDropDownItems, TheDefaultsAreThoseOfAFreshDropDown) {
  // A new control is needed because the fixture's Drop already has columns and items.
  auto* fresh = Add<TTestGridDropDown>(Bounds(20, 60, 200, 21));
  EXPECT_EQ(fresh->Version(), u"6.0.1.0");
  EXPECT_TRUE(fresh->UseItems());
  EXPECT_EQ(fresh->ItemIndex(), -1);
  EXPECT_EQ(fresh->LookupColumn(), 0);
  EXPECT_EQ(fresh->LookupMethod(), lmLookup);
  EXPECT_EQ(fresh->Style(), dsDropDown);
  EXPECT_EQ(fresh->Sorting(), gsNone);
  EXPECT_TRUE(fresh->RowSelect());
  EXPECT_FALSE(fresh->GridEditable());
  EXPECT_TRUE(fresh->AutoSizeColumns());
  EXPECT_FALSE(fresh->AutoShowDropDown());
  EXPECT_EQ(fresh->HoverRowColor(), clInfoBk);
  EXPECT_EQ(fresh->HeaderHeight(), 25);
  EXPECT_EQ(fresh->HeaderColor(), clWhite);
  EXPECT_EQ(fresh->HeaderColorTo(), 0x808080);
  EXPECT_EQ(fresh->HeaderFont()->Color(), 0x723708);
  EXPECT_EQ(fresh->LineColor(), 0xF1EDEB);
  EXPECT_EQ(fresh->FixedLineColor(), 0xD1BBA4);
  EXPECT_EQ(fresh->DropDownRowHeight(), 22);
  EXPECT_EQ(fresh->DropDownHeight(), 200);
  EXPECT_EQ(fresh->DropDownColor(), clWhite);
  EXPECT_TRUE(fresh->MatchStart());
  EXPECT_EQ(fresh->Navigation()->HomeEndKey(), heFirstLastRow);
  // The inner grid exists before the first opening, with the header as its single fixed row and
  // the same HomeEndKey as the drop-down.
  ASSERT_NE(fresh->DazColGrid(), nullptr);
  EXPECT_TRUE(fresh->DazColGrid()->FixedRowAlways());
  EXPECT_EQ(fresh->DazColGrid()->FixedRows(), 1);
  EXPECT_EQ(fresh->DazColGrid()->FixedCols(), 0);
  EXPECT_TRUE(fresh->DazColGrid()->Options().Contains(goRowSelect));
  EXPECT_FALSE(fresh->DazColGrid()->Options().Contains(goRangeSelect));
  EXPECT_EQ(fresh->DazColGrid()->Navigation()->HomeEndKey(), heFirstLastRow);
  EXPECT_EQ(fresh->DazColGrid()->DazDropDown(), fresh);
}

TEST_F(GridDropDownItems, ListStyleTurnsTheEditorOff) {
  Drop->SetStyle(dsDropDownList);
  EXPECT_FALSE(Drop->EditorEnabled());
  Drop->SetStyle(dsDropDown);
  EXPECT_TRUE(Drop->EditorEnabled());
}

TEST_F(GridDropDownItems, ADescendantsItemClassMakesTheItems) {
  auto* tagged = Add<TTaggedGridDropDown>(Bounds(20, 60, 200, 21));
  EXPECT_NE(dynamic_cast<TTaggedItem*>(tagged->Items()->Add()), nullptr);
  EXPECT_NE(dynamic_cast<TTaggedItem*>(tagged->Items()->Insert(0)), nullptr);
  // The plain drop-down is the counter-check: its items must not be of the tagged class.
  EXPECT_EQ(dynamic_cast<TTaggedItem*>(Drop->Items()->Add()), nullptr);
  // Without an owner the collection still makes tagged items, so the class comes from the
  // collection and not from the drop-down.
  TTaggedItems items(nullptr);
  EXPECT_NE(dynamic_cast<TTaggedItem*>(items.Add()), nullptr);
}

TEST_F(GridDropDownItems, LoadingFillsTheHeaderAndOneRowPerItem) {
  Drop->LoadItems();
  griddropdown::TDazColGrid* list = List();
  ASSERT_EQ(list->RowCount(), 4);
  EXPECT_EQ(list->ColCount(), 2);
  EXPECT_EQ(list->Cells(0, 0), u"Fish");
  EXPECT_EQ(list->Cells(1, 0), u"Colour");
  EXPECT_EQ(list->Cells(0, 2), u"Bream");
  EXPECT_EQ(list->Cells(1, 2), u"silver");
  EXPECT_EQ(list->Cells(1, 3), u"");  // an item without that column
  struct Case {
    int32_t row, item;
  };
  // The header row gives -1 and row 3 gives item 2. Row 4 lies past the last loaded row and comes
  // back unchanged as 4, so a result has to be checked against ItemCount before it is used as an
  // index.
  for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{3, 2}, Case{4, 4}, Case{-1, -1}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Drop->ItemOfRow(c.row), c.item);
  }
  EXPECT_EQ(Drop->RowOfItem(2), 3);
  EXPECT_EQ(Drop->ItemCount(), 3);
}

TEST_F(GridDropDownItems, RowOfItemFallsBackOnTheSelection) {
  Drop->LoadItems();
  Drop->SetItemIndex(1);
  struct Case {
    int32_t item, row;
  };
  // Item 0 is found in row 1. Neither -1 nor 7 names an item, and both give 1, which equals the
  // selected ItemIndex and not row 2, where item 1 stands.
  for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{7, 1}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Drop->RowOfItem(c.item), c.row);
  }
}

TEST_F(GridDropDownItems, ItemIndexWithItemsShowsTheLookupTextAndRefusesPastTheEnd) {
  struct Case {
    int32_t write, index;
    const char16_t* text;
  };
  Drop->SetLookupColumn(1);
  // The order of the cases matters: 3 equals the item count and is refused, which leaves index 1
  // and "silver" from the case before. Chub has no second column, so index 2 is accepted with an
  // empty text, and -5 becomes -1.
  for (const Case& c : {Case{1, 1, u"silver"}, Case{3, 1, u"silver"}, Case{2, 2, u""}, Case{-5, -1, u""}}) {
    SCOPED_TRACE(c.write);
    Drop->SetItemIndex(c.write);
    EXPECT_EQ(Drop->ItemIndex(), c.index);
    EXPECT_EQ(Drop->Text(), c.text);
  }
}

class GridDropDownCells : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    Drop->SetUseItems(false);
    griddropdown::TDazColGrid* list = List();
    list->SetColCount(2);
    list->SetRowCount(4);
    const char16_t* fish[] = {u"Name", u"Roach", u"Rudd", u"Tench"};
    for (int32_t r = 0; r < 4; ++r) list->SetCells(0, r, fish[r]);
  }
};

TEST_F(GridDropDownCells, ItemIndexCountsDataRowsAndRefusesTheDataRowCount) {
  // Four rows less the header.
  EXPECT_EQ(Drop->ItemCount(), 3);
  struct Case {
    int32_t write, index;
    const char16_t* text;
  };
  // 3 is the data-row count: there is no fourth data row to read.
  for (const Case& c : {Case{0, 0, u"Roach"}, Case{2, 2, u"Tench"}, Case{3, 2, u"Tench"}, Case{-1, -1, u""}}) {
    SCOPED_TRACE(c.write);
    Drop->SetItemIndex(c.write);
    EXPECT_EQ(Drop->ItemIndex(), c.index);
    EXPECT_EQ(Drop->Text(), c.text);
  }
}

TEST_F(GridDropDownCells, TheApplicationsCellsAreSearched) {
  String text;
  // The result is a list row, not an ItemIndex: Rudd is in row 2 but has index 1. The text comes
  // back as stored in the cell, not as typed.
  EXPECT_EQ(Drop->FindLookupItem(u"ru", text), 2);
  EXPECT_EQ(text, u"Rudd");
  EXPECT_EQ(Drop->FindLookupItem(u"na", text), -1);  // the header is no data row
  Drop->SetCaseSensitive(true);
  EXPECT_EQ(Drop->FindLookupItem(u"ru", text), -1);
}

// Without Items the entries are the application's rows: a click on the
// header that sorts them keeps the highlight on the selected row, wherever
// the sort moved it.
TEST_F(GridDropDownCells, AHeaderSortKeepsTheHighlightOnTheSelectedRow) {
  // Out of order either way: each sort, ascending or descending, moves rows.
  const char16_t* fish[] = {u"Rudd", u"Tench", u"Roach"};
  Drop->SetSorting(gsSingleColumn);
  Drop->SetAutoSizeColumns(false);
  for (int32_t entry = 0; entry < 3; ++entry) {
    SCOPED_TRACE(entry);
    // The click in the round before left the rows sorted, so each round writes them back in the
    // starting order.
    for (int32_t r = 0; r < 3; ++r) List()->SetCells(0, r + 1, fish[r]);
    Drop->SetItemIndex(entry);
    List()->SortSettings()->SetColumn(-1);  // no sort at the opening
    Open();
    griddropdown::TDazColGrid* list = List();
    ASSERT_EQ(list->Row(), entry + 1);
    const TRect header = list->CellRect(0, 0);
    Driver.Click(At(list, {header.Left + 5, header.Top + 5}));
    Driver.RunUntilIdle();
    // Rudd starts in row 1, and a sort puts Roach there if ascending or Tench if descending, so
    // this holds for both directions.
    ASSERT_NE(list->Cells(0, 1), u"Rudd");  // the rows were sorted
    EXPECT_EQ(list->Cells(0, list->Row()), fish[entry]);
    EXPECT_EQ(Drop->Text(), fish[entry]);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridDropDownCells, AListSortedAtOpeningHighlightsTheRowOfTheText) {
  const char16_t* fish[] = {u"Rudd", u"Tench", u"Roach"};
  for (int32_t r = 0; r < 3; ++r) List()->SetCells(0, r + 1, fish[r]);
  List()->SortSettings()->SetColumn(0);
  Drop->SetSorting(gsSingleColumn);
  // The selection is given as text only, so the opening has to find the row by its content.
  Drop->SetText(u"Tench");
  Open();
  ASSERT_EQ(List()->Cells(0, 1), u"Roach");  // sorted
  // Tench was written to row 2 and the sort moves it to row 3, so a row looked up before sorting
  // would show Rudd.
  EXPECT_EQ(List()->Cells(0, List()->Row()), u"Tench");
  EXPECT_EQ(Drop->Text(), u"Tench");
}

TEST_F(GridDropDownCells, OpeningAddsAColumnForEveryGridColumnAndFindsTheRowOfTheText) {
  Drop->SetText(u"Rudd");
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  // The set-up adds no columns to the drop-down, so both come from the list's column count of 2.
  EXPECT_EQ(Drop->Columns()->Count(), 2);
  EXPECT_EQ(List()->Row(), 2);
  EXPECT_EQ(List()->Cells(0, 3), u"Tench");  // the cells stay the application's
}

}  // namespace
