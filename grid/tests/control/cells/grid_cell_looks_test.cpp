// Looks of single cells and rows, rotated text, comments and cell pictures.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/options/control_look.h"
#include "platform/graphics/picture.h"

namespace {

// Checks what single cells of a 5 x 5 grid keep about their looks: colours and fonts, rotation,
// comments and pictures. Setters and getters work on one property record per cell, created by the
// first write and not by a read. Rotation, comments, pictures and check boxes are further contents
// of a cell that are set and queried through the grid. Each test gets a new grid from the fixture.
class CellLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(5);
    Grid.SetRowCount(5);
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(CellLooksTest, CellsWithoutPropertiesReadTheNeutralLooks) {
  EXPECT_EQ(Grid.Colors(2, 2), clNone);
  EXPECT_EQ(Grid.GetFontColors(2, 2), clNone);
  EXPECT_TRUE(Grid.GetFontStyles(2, 2).Empty());
  EXPECT_FALSE(Grid.GetReadOnly(2, 2));
  EXPECT_FALSE(Grid.HasCellProps(2, 2)) << "reading makes no properties";
}

TEST_F(CellLooksTest, SettersFillTheCellsProperties) {
  Grid.SetColors(2, 2, clYellow);
  Grid.SetFontColors(2, 2, clRed);
  Grid.SetFontStyles(2, 2, TFontStyles{fsBold});
  Grid.SetFontNames(2, 2, u"Arial");
  Grid.SetFontSizes(2, 2, 14);
  Grid.SetAlignments(2, 2, taCenter);
  Grid.SetReadOnly(2, 2, true);
  // Names, sizes and alignment are read from the record itself and the rest through the grid,
  // which shows that both ways lead to the same data.
  const TCellProperties* props = Grid.CellProperties(2, 2);
  EXPECT_EQ(Grid.Colors(2, 2), clYellow);
  EXPECT_EQ(Grid.GetFontColors(2, 2), clRed);
  EXPECT_EQ(Grid.GetFontStyles(2, 2), TFontStyles{fsBold});
  EXPECT_EQ(props->FontName(), u"Arial");
  EXPECT_EQ(props->FontSize(), 14);
  EXPECT_EQ(props->Alignment(), taCenter);
  EXPECT_TRUE(Grid.GetReadOnly(2, 2));
}

TEST_F(CellLooksTest, ANewRecordPastAHiddenColumnStartsWithItsOwnCellsLooks) {
  Grid.SetFontColors(4, 2, clRed);
  Grid.SetFontStyles(4, 2, TFontStyles{fsBold});
  Grid.HideColumn(1);  // storage column 3 shows as column 2, storage column 4 as column 3
  Grid.SetColors(3, 2, clYellow);
  // Once a record exists, an unset font colour reads as the grid's font colour and no longer as
  // clNone. The new record must take its start values from storage column 3, although number 3 as
  // a shown column stands for storage column 4.
  EXPECT_EQ(Grid.GetFontColors(3, 2), Grid.Font()->Color()) << "not the looks of storage column 4";
  EXPECT_TRUE(Grid.GetFontStyles(3, 2).Empty());
}

TEST_F(CellLooksTest, RowColoursLeaveTheFixedColumnsAlone) {
  Grid.SetRowColor(3, clAqua);
  Grid.SetRowFontColor(3, clMaroon);
  EXPECT_FALSE(Grid.HasCellProps(0, 3));
  for (int32_t c = Grid.FixedCols(); c < Grid.ColCount(); ++c) {
    EXPECT_EQ(Grid.Colors(c, 3), clAqua);
    EXPECT_EQ(Grid.GetFontColors(c, 3), clMaroon);
  }
  EXPECT_EQ(Grid.Colors(1, 2), clNone);
}

TEST_F(CellLooksTest, RotationAnglesAreBroughtIntoOneTurn) {
  // Negative angles are raised by full turns, -400 + 720 = 320. Full turns end at 360 and not at
  // 0, while 0 itself stays 0.
  const struct { int32_t Given, Stored; } cases[] = {{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {45, 45}, {-400, 320}};
  for (const auto& c : cases) {
    Grid.SetRotated(1, 1, c.Given);
    int32_t angle = -1;
    EXPECT_TRUE(Grid.IsRotated(1, 1, angle));
    EXPECT_EQ(angle, c.Stored) << c.Given;
  }
  // For a cell without rotation the output argument is left alone, so a caller must look at the
  // result before using the angle.
  int32_t angle = 7;
  EXPECT_FALSE(Grid.IsRotated(2, 1, angle));
  EXPECT_EQ(angle, 7);
}

TEST_F(CellLooksTest, ACommentOnAnEmptyCellLeavesItsTextEmpty) {
  Grid.ControlLook()->SetCommentColor(clBlue);
  Grid.AddComment(1, 2, u"note");
  String comment;
  EXPECT_TRUE(Grid.IsComment(1, 2, comment));
  EXPECT_EQ(comment, u"note");
  EXPECT_EQ(Grid.Cells(1, 2), u"");
  // The graphic keeps the comment colour as an integer in its index field.
  EXPECT_EQ(Grid.GetCellGraphic(1, 2)->CellIndex(), int32_t(clBlue));
  EXPECT_FALSE(Grid.IsComment(2, 2, comment));
}

TEST_F(CellLooksTest, CreatedPicturesBelongToTheCellAndGoWithRemovePicture) {
  TPicture* picture = Grid.CreatePicture(2, 3, true, Stretch, 4, haCenter, vaBottom);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(Grid.GetPicture(2, 3), picture);
  const TCellGraphic* graphic = Grid.GetCellGraphic(2, 3);
  EXPECT_EQ(graphic->CellType(), ctPicture);
  EXPECT_TRUE(graphic->CellCreated());
  EXPECT_TRUE(graphic->CellTransparent());
  // Size mode and padding have no fields of their own: the mode is kept in the angle field and the
  // 4 in the index field. Code that reads these fields has to look at the cell type first.
  EXPECT_EQ(graphic->CellAngle(), Stretch);
  EXPECT_EQ(graphic->CellIndex(), 4);
  EXPECT_EQ(graphic->CellHAlign(), haCenter);
  EXPECT_EQ(graphic->CellVAlign(), vaBottom);
  Grid.RemovePicture(2, 3);
  EXPECT_EQ(Grid.GetPicture(2, 3), nullptr);
  EXPECT_EQ(Grid.GetCellGraphic(2, 3), nullptr);

  // Removal checks the kind of graphic and leaves a check box in place. Creating a picture does
  // not check, since a cell has room for one graphic and the new one takes its place.
  Grid.AddCheckBox(1, 1, true, false);
  Grid.RemovePicture(1, 1);
  EXPECT_TRUE(Grid.HasCheckBox(1, 1)) << "another kind stays";
  Grid.CreatePicture(1, 1, false, noStretch, 0, haLeft, vaTop);
  EXPECT_FALSE(Grid.HasCheckBox(1, 1)) << "a picture replaces it";
}

}  // namespace
