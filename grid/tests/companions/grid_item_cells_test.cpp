// A hidden row's item reads and writes its row's cells where they are: parked
// in the grid's cell table, or in a list of its own once asked for one.
#include <gtest/gtest.h>

#include <memory>

#include "grid/companions/grid_item.h"
#include "platform/rtl/number_format.h"
#include "platform/ui/grids/cell_store.h"

namespace {

TEST(GridItemCells, AParkedRowIsReadInPlaceAndTurnsIntoTheListWhenAskedForIt) {
  TGridCellStore cells;
  TObject slot;
  cells.SetText(0, 3, u"trout");
  cells.SetObject(1, 3, &slot);
  cells.SetText(0, 4, u"below");
  TGridItems items(&cells);
  TGridItem* item = items.AddItem();
  // Parking empties row 3 and hands back a handle; the 2 tells the item how many columns the
  // record has, here 0 and 1.
  item->Park(cells.ParkRow(3), 2);
  EXPECT_EQ(cells.Text(0, 3), u"") << "the row is left empty";
  EXPECT_EQ(cells.Text(0, 4), u"below") << "the rows around keep their places";
  ASSERT_TRUE(item->IsParked());
  EXPECT_EQ(item->ColumnCount(), 2);
  EXPECT_EQ(item->Text(0), u"trout");
  EXPECT_EQ(item->Object(1), &slot);
  // Column 5 lies past the two parked columns: reading there gives an empty text and a null object
  // instead of failing.
  EXPECT_EQ(item->Text(5), u"");
  EXPECT_EQ(item->Object(5), nullptr);
  item->SetText(0, u"char");
  EXPECT_EQ(item->Text(0), u"char");
  EXPECT_TRUE(item->IsParked()) << "reading and writing cells leaves the row parked";
  item->EnsureColumns(3);
  EXPECT_EQ(item->ColumnCount(), 3);
  EXPECT_EQ(item->Text(2), u"");

  // Asking for the list ends the parked state. It gets one entry per column, so the count is 3
  // although the texts of columns 1 and 2 are empty.
  TStringList* texts = item->Items();
  EXPECT_FALSE(item->IsParked());
  EXPECT_EQ(item->Items(), texts);  // asked again: the same list
  ASSERT_EQ(texts->Count(), 3);
  EXPECT_EQ(texts->Strings(0), u"char");
  EXPECT_EQ(texts->Objects(0), nullptr);
  EXPECT_EQ(texts->Objects(1), &slot);
  EXPECT_EQ(texts->Strings(2), u"");
  // Written through the list and not through the item, so the next read shows which of the two
  // places the item now reads.
  texts->SetStrings(0, u"grayling");
  EXPECT_EQ(item->Text(0), u"grayling") << "from the list once there is one";
  EXPECT_EQ(item->Object(1), &slot);
  // Null leaves the item with no columns, yet Items() still answers with a list, an empty one.
  item->SetItems(nullptr);  // without texts
  EXPECT_EQ(item->ColumnCount(), 0);
  EXPECT_EQ(item->Items()->Count(), 0);
}

TEST(GridItemCells, ParkedCellsGoBackIntoARowAndGoWithTheirItem) {
  TGridCellStore cells;
  cells.SetText(0, 1, u"perch");
  // The key belongs to the row's record: 77 is found in no row while the record is parked, and in
  // row 5 once it is back.
  cells.SetRowKey(1, 77);
  TGridItems items(&cells);
  TGridItem* item = items.AddItem();
  item->Park(cells.ParkRow(1), 1);
  EXPECT_EQ(cells.RowOfKey(77), -1) << "no row holds a parked row's record";
  // ReleaseParked gives up the item's handle as it returns it, so the record has one holder at a
  // time.
  cells.UnparkRow(5, item->ReleaseParked());
  EXPECT_FALSE(item->IsParked());
  EXPECT_EQ(cells.Text(0, 5), u"perch");
  EXPECT_EQ(cells.RowOfKey(77), 5);

  TGridItem* dropped = items.AddItem();
  // The handle is kept in a local because the item is gone after Clear, and the store has to be
  // asked directly.
  const int32_t handle = cells.ParkRow(5);
  dropped->Park(handle, 1);
  items.Clear();  // the parked cells go with the item
  EXPECT_EQ(cells.ParkedText(0, handle), u"");
  EXPECT_EQ(cells.ParkedRowKey(handle), 0u);
  EXPECT_EQ(cells.Text(0, 5), u"");
}

TEST(GridItemCells, AnItemLeavingTheStoreDropsItsParkedCellsOrTakesThemAlong) {
  TGridCellStore cells;
  TGridItems items(&cells);
  for (int32_t r = 0; r < 3; ++r) {
    cells.SetText(0, r, u"row" + IntToStr(r));
    items.AddItem()->Park(cells.ParkRow(r), 1);
  }
  TGridItem* first = items.Item(0);
  // Read before the deletion, since the item cannot be asked for it afterwards.
  const int32_t deletedHandle = first->Parked();
  items.DeleteWhere([first](TCollectionItem* item) { return item == first; });
  EXPECT_EQ(cells.ParkedText(0, deletedHandle), u"") << "deleted: the parked cells are dropped";

  // With the first item deleted, place 0 holds the one for "row1". The unique_ptr takes ownership
  // because the collection no longer frees an item that has left it.
  std::unique_ptr<TGridItem> extracted(items.Item(0));
  const int32_t extractedHandle = extracted->Parked();
  extracted->SetCollection(nullptr);
  EXPECT_FALSE(extracted->IsParked());
  EXPECT_EQ(extracted->Text(0), u"row1") << "taken out: the texts go along as a list";
  EXPECT_EQ(cells.ParkedText(0, extractedHandle), u"");

  // One item deleted and one taken out of three leaves the one parked from row 2.
  const int32_t lastHandle = items.Item(0)->Parked();
  items.Delete(0);
  EXPECT_EQ(cells.ParkedText(0, lastHandle), u"");
  EXPECT_EQ(items.Count(), 0);
}

}  // namespace
