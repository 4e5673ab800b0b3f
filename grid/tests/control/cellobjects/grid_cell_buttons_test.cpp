// Buttons, error markers, expand cells and the drawn place of an object.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"

namespace {

class CellButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(5);
    Grid.SetRowCount(6);
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(CellButtonsTest, AMergedMemberReportsItsBaseCellsButton) {
  Grid.AddButton(1, 1, 40, 18, u"Go", haLeft, vaTop);
  Grid.MergeCells(1, 1, 2, 2);
  // Cell (2, 2) holds no button of its own; the question is passed on to the base cell (1, 1).
  // Cell (3, 3) lies outside the merged area.
  EXPECT_TRUE(Grid.HasButton(2, 2));
  EXPECT_FALSE(Grid.HasButton(3, 3));
  EXPECT_FALSE(Grid.HasButton(-1, 1));
  // The button's size is packed into one number, height times 65536 plus width: 18 and 40 give
  // 1179688.
  EXPECT_EQ(Grid.GetCellGraphic(1, 1)->CellIndex(), 18 * 65536 + 40);
}

TEST_F(CellButtonsTest, CaptionAndPushActOnAnyKind) {
  Grid.AddButton(2, 2, 30, 16, u"Old", haLeft, vaTop);
  Grid.SetButtonText(2, 2, u"New");
  EXPECT_EQ(Grid.GetButtonText(2, 2), u"New");
  Grid.PushButton(2, 2, true);
  EXPECT_TRUE(Grid.GetCellGraphic(2, 2)->CellBoolean());
  Grid.AddComment(3, 2, u"note");
  // The caption is the text slot of whatever object the cell holds, so a comment gives its note,
  // and a cell without an object gives an empty text.
  EXPECT_EQ(Grid.GetButtonText(3, 2), u"note");
  EXPECT_EQ(Grid.GetButtonText(4, 2), u"");
  Grid.RemoveAllButtons();
  EXPECT_FALSE(Grid.HasButton(2, 2));
  EXPECT_EQ(Grid.GetCellType(3, 2), ctComment);
}

TEST_F(CellButtonsTest, MarkersUseAnyObjectOrAnEmptyOne) {
  int32_t from = -1, len = -1;
  Grid.GetMarker(1, 1, from, len);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(len, 0);
  // A marker needs an object to hold its start and length. A bare cell gets one of kind ctEmpty
  // for it; a cell with a comment uses the comment's object.
  Grid.AddMarker(1, 1, 3, 4);
  EXPECT_EQ(Grid.GetCellType(1, 1), ctEmpty);
  Grid.GetMarker(1, 1, from, len);
  EXPECT_EQ(from, 3);
  EXPECT_EQ(len, 4);
  Grid.AddComment(2, 1, u"c");
  Grid.AddMarker(2, 1, 1, 2);
  // Taking the markers off drops the object that was made just for a marker, while the comment's
  // object stays with its length set back to 0.
  Grid.RemoveAllMarkers();
  EXPECT_EQ(Grid.GetCellGraphic(1, 1), nullptr);
  Grid.GetMarker(2, 1, from, len);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(Grid.GetComment(2, 1), u"c") << "the comment stays";
  Grid.RemoveAllComments();
  EXPECT_EQ(Grid.GetCellGraphic(2, 1), nullptr);
}

TEST_F(CellButtonsTest, ExpandCellsToggleAndGiveTheirHeights) {
  const int32_t height = Grid.RowHeights(2);
  // A cell that cannot expand answers with the default row height and refuses the toggle.
  EXPECT_EQ(Grid.GetExpandHeight(1, 2, true), Grid.DefaultRowHeight());
  EXPECT_FALSE(Grid.ToggleExpand(1, 2));
  Grid.AddExpand(1, 2, 80);
  EXPECT_FALSE(Grid.GetExpandState(1, 2));
  EXPECT_TRUE(Grid.ToggleExpand(1, 2));
  EXPECT_TRUE(Grid.GetExpandState(1, 2));
  EXPECT_EQ(Grid.GetExpandHeight(1, 2, true), 80);
  EXPECT_EQ(Grid.GetExpandHeight(1, 2, false), height);
  const TRect cell = Grid.CellRect(1, 2);
  // The button is an 11 pixel square, 2 pixels in from the cell's right and top edges: Right - 13
  // to Right - 2.
  EXPECT_EQ(Grid.ExpandButtonRect(1, 2), (TRect{cell.Right - 13, cell.Top + 2, cell.Right - 2, cell.Top + 13}));
  EXPECT_EQ(Grid.ExpandButtonRect(2, 2), TRect{});
  Grid.RemoveExpand(1, 2);
  EXPECT_FALSE(Grid.HasExpand(1, 2));
}

TEST_F(CellButtonsTest, TheDrawnPlaceComesFromTheStoredOffsetsAndSizes) {
  EXPECT_EQ(Grid.CellGraphicRect(1, 1), TRect{});
  Grid.AddButton(1, 1, 40, 18, u"Go", haLeft, vaTop);
  // The value packs the drawn offset, down times 65536 plus right: 3 down and 5 right. With the 40
  // by 18 size the place ends at 45 and 21.
  Grid.GetCellGraphic(1, 1)->SetCellValue(3 * 65536 + 5);
  const TRect cell = Grid.CellRect(1, 1);
  EXPECT_EQ(Grid.CellGraphicRect(1, 1), (TRect{cell.Left + 5, cell.Top + 3, cell.Left + 45, cell.Top + 21}));
  // Full alignment in both directions sets the stored offset and size aside and fills the cell.
  Grid.GetCellGraphic(1, 1)->SetCellHAlign(haFull);
  Grid.GetCellGraphic(1, 1)->SetCellVAlign(vaFull);
  EXPECT_EQ(Grid.CellGraphicRect(1, 1), cell);
}

TEST_F(CellButtonsTest, TheStoredPlaceRoundsHalvesToTheEvenNeighbour) {
  Grid.AddButton(1, 1, 40, 18, u"Go", haLeft, vaTop);
  const TRect cell = Grid.CellRect(1, 1);
  // The value is a double, so its low part can carry a fraction. Halves go to the even neighbour,
  // 4.5 to 4 and 5.5 to 6, and other fractions to the nearest whole pixel.
  const struct {
    double value;
    int32_t left;
  } cases[] = {{3 * 65536 + 4.5, 4}, {3 * 65536 + 5.5, 6}, {3 * 65536 + 4.4, 4}, {3 * 65536 + 4.6, 5}};
  for (const auto& c : cases) {
    Grid.GetCellGraphic(1, 1)->SetCellValue(c.value);
    EXPECT_EQ(Grid.CellGraphicRect(1, 1),
              (TRect{cell.Left + c.left, cell.Top + 3, cell.Left + c.left + 40, cell.Top + 21}))
        << c.value;
  }
}

TEST_F(CellButtonsTest, TheDrawnPlaceOfAColumnBehindAHiddenOneTakesItsDisplayColumn) {
  Grid.AddButton(3, 1, 40, 18, u"Go", haLeft, vaTop);
  Grid.GetCellGraphic(3, 1)->SetCellValue(2 * 65536 + 1);
  Grid.HideColumn(1);
  const TRect cell = Grid.CellRect(2, 1);  // real column 3 shows as column 2
  // The place, the caption and the push take the display column 2, while GetCellGraphic takes the
  // real column 3. Mixing the two up would address a neighbouring cell.
  EXPECT_EQ(Grid.CellGraphicRect(2, 1), (TRect{cell.Left + 1, cell.Top + 2, cell.Left + 41, cell.Top + 20}));
  EXPECT_EQ(Grid.GetButtonText(2, 1), u"Go");
  Grid.PushButton(2, 1, true);
  EXPECT_TRUE(Grid.GetCellGraphic(3, 1)->CellBoolean());
}

}  // namespace
