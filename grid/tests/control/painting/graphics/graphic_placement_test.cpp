// Where a cell graphic goes: by its own horizontal and vertical alignment,
// against the text drawn before it, and check boxes by the text alignment.
#include <gtest/gtest.h>

#include "grid/control/painting/graphics/graphic_placement.h"

namespace {

TGraphicPlacement Placement(TAlignment ha = taLeftJustify, int32_t textExtent = 0) {
  return {{10, 20, 110, 60}, 16, 12, ha, textExtent};
}

TEST(GraphicPlacementTest, HorizontalAlignments) {
  struct Case {
    TCellHAlign align;
    TAlignment ha;
    int32_t textExtent;
    int32_t left, right;
  };
  const Case cases[] = {
      {haLeft, taLeftJustify, 0, 11, 27},
      {haRight, taLeftJustify, 0, 93, 109},
      {haCenter, taLeftJustify, 0, 52, 68},
      {haBeforeText, taLeftJustify, 30, 11, 27},
      {haBeforeText, taRightJustify, 30, 64, 80},
      {haBeforeText, taCenter, 30, 37, 53},
      // Text wider than the room: the graphic keeps inside the cell.
      {haBeforeText, taRightJustify, 120, 11, 27},
      {haAfterText, taLeftJustify, 30, 40, 56},
      {haAfterText, taRightJustify, 30, 93, 109},
      {haAfterText, taCenter, 30, 67, 83},
      {haFull, taLeftJustify, 0, 10, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.align) * 10 + int(c.ha));
    const TRect r = PlaceGraphicHorizontally(Placement(c.ha, c.textExtent), c.align);
    EXPECT_EQ(r.Left, c.left);
    EXPECT_EQ(r.Right, c.right);
  }
}

TEST(GraphicPlacementTest, VerticalAlignments) {
  struct Case {
    TCellVAlign align;
    int32_t top, bottom;
  };
  const Case cases[] = {{vaTop, 21, 33},    {vaAboveText, 21, 33}, {vaBottom, 47, 59},
                        {vaCenter, 34, 46}, {vaUnderText, 48, 60}, {vaFull, 20, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.align));
    TRect r{};
    PlaceGraphicVertically(Placement(), c.align, r);
    EXPECT_EQ(r.Top, c.top);
    EXPECT_EQ(r.Bottom, c.bottom);
  }
}

TEST(GraphicPlacementTest, CheckBoxesInARightAlignedColumn) {
  // A check box keeps left of the right-aligned text; a data check box sits
  // at the right edge.
  const TGraphicPlacement p = Placement(taRightJustify, 30);
  EXPECT_EQ(CheckBoxLeft(p, ctCheckBox), 110 - 30 - 16 - 1);
  EXPECT_EQ(CheckBoxLeft(p, ctDataCheckBox), 110 - 16 - 1);
  EXPECT_EQ(CheckBoxLeft(p, ctRowCheckBox), 110 - 16 - 1);
}

TEST(GraphicPlacementTest, CheckBoxesInLeftAndCentredColumns) {
  EXPECT_EQ(CheckBoxLeft(Placement(taLeftJustify, 30), ctCheckBox), 11);
  // Centred without text: the box in the middle.
  EXPECT_EQ(CheckBoxLeft(Placement(taCenter, 0), ctCheckBox), 10 + (100 - 16) / 2);
  // Centred with text: left of the middle of the room the text leaves.
  EXPECT_EQ(CheckBoxLeft(Placement(taCenter, 30), ctTriStateCheckBox), 10 + 70 / 2 - 16);
  EXPECT_EQ(CheckBoxLeft(Placement(taCenter, 30), ctVirtCheckBox), 10 + (100 - 16) / 2);
  // Never left of the cell.
  EXPECT_EQ(CheckBoxLeft(Placement(taCenter, 100), ctCheckBox), 11);
}

TEST(GraphicPlacementTest, CheckBoxKinds) {
  for (TCellType kind : {ctCheckBox, ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox, ctRadioButton, ctTriStateCheckBox})
    EXPECT_TRUE(IsCheckBoxKind(kind)) << int(kind);
  for (TCellType kind : {ctRadio, ctBitmap, ctNode, ctButton}) EXPECT_FALSE(IsCheckBoxKind(kind)) << int(kind);
}

}  // namespace
