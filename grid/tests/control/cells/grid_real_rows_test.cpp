// Cells by real column and real row, hidden rows included.
#include <gtest/gtest.h>

#include "grid/tests/control/cells/grid_rows_fixture.h"
#include "platform/rtl/exceptions.h"

namespace {

using RealRowsTest = GridRowsTest;

TEST_F(RealRowsTest, HiddenRowsAnswerFromTheirStoredTextsAndTakeNewOnes) {
  Build(3, 6);
  grid.HideRow(2);
  EXPECT_EQ(grid.AllCells(1, 2), u"c1r2");
  EXPECT_EQ(grid.AllGridCells(1, 2), u"c1r2");
  EXPECT_EQ(grid.AllCells(1, 3), u"c1r3");
  EXPECT_EQ(grid.AllCells(-1, 3), u"");
  EXPECT_EQ(grid.AllCells(7, 2), u"");  // a column the row has no text for reads empty
  EXPECT_EQ(grid.AllGridCells(7, 2), u"");
  grid.SetAllCells(1, 2, u"grayling");
  // The hidden row holds texts for columns 0 to 2 here, so column 5 lies past them and this writer
  // throws. SetAllCells on the next line extends the row instead.
  EXPECT_THROW(grid.SetAllGridCells(5, 2, u"far"), EStringListError) << "the stored texts are not extended";
  grid.SetAllCells(5, 2, u"far");  // writing extends the row's texts
  // With real row 2 hidden, real row 4 shows one row higher, which is why the text is read back
  // through Cells at row 3.
  grid.SetAllWideCells(2, 4, u"chub");
  EXPECT_EQ(grid.Cells(2, 3), u"chub");
  ASSERT_NE(grid.HiddenRowStrings(2), nullptr);
  // Writing column 5 filled the row up to that index: 5 + 1 = 6 texts, although the grid was built
  // with three columns.
  EXPECT_EQ(grid.HiddenRowStrings(2)->Count(), 6);
  EXPECT_EQ(grid.HiddenRowStrings(3), nullptr);
  grid.UnHideRow(2);
  EXPECT_EQ(grid.Cells(1, 2), u"grayling");
  EXPECT_EQ(grid.Cells(5, 2), u"far");
}

TEST_F(RealRowsTest, TheDisplayHookSeesHiddenRowTextsToo) {
  Build(2, 4);
  grid.OnGetDisplText = [](TObject*, int32_t, int32_t, String& value) { value = u"<" + value + u">"; };
  grid.HideRow(1);
  EXPECT_EQ(grid.AllCells(1, 1), u"<c1r1>");
  // AllGridCells answers with the stored text, while AllCells passes it through the hook first.
  EXPECT_EQ(grid.AllGridCells(1, 1), u"c1r1");
}

TEST_F(RealRowsTest, ObjectsOfHiddenRowsAreTheCellsUserObjects) {
  Build(3, 5);
  TObject fish;
  grid.SetObjects(1, 3, &fish);
  grid.HideRow(3);
  EXPECT_EQ(grid.AllObjects(1, 3), &fish);
  // The grid keeps a TCellProperties in the object slot and the user's object inside it.
  // GetObjectOfRealRow returns that holder, AllObjects what it holds.
  EXPECT_NE(dynamic_cast<TCellProperties*>(grid.GetObjectOfRealRow(1, 3)), nullptr);
  TObject other;
  grid.SetAllObjects(1, 3, &other);
  grid.UnHideRow(3);
  EXPECT_EQ(grid.Objects(1, 3), &other);
  EXPECT_EQ(grid.AllObjects(1, 3), &other);
}

TEST_F(RealRowsTest, CountsAndWidthsCoverHiddenRowsAndColumns) {
  Build(5, 8);
  grid.SetColWidths(3, 33);
  grid.HideColumn(3);
  grid.HideRows(2, 3);
  EXPECT_EQ(grid.AllColCount(), 5);
  EXPECT_EQ(grid.AllRowCount(), 8);
  EXPECT_EQ(grid.AllColWidths(3), 33);
  grid.SetAllColWidths(3, 44);  // remembered while hidden
  // While column 3 is hidden, display column 3 is real column 4, whose width was not touched. The
  // 44 shows up once the column is back.
  EXPECT_EQ(grid.ColWidths(3), grid.DefaultColWidth());
  grid.UnHideColumn(3);
  EXPECT_EQ(grid.ColWidths(3), 44);
  grid.SetAllColWidths(4, 55);
  EXPECT_EQ(grid.ColWidths(4), 55);
}

}  // namespace
