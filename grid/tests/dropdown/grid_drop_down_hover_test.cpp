// The hover row of the grid drop-down's list: with the drop-down's HoverRow
// the row under the mouse lights up in the drop-down's hover colour.
#include "grid/tests/dropdown/grid_drop_down_fixture.h"

namespace {

// The fixture loads five items under one column, so with the header in row 0 the data rows are 1
// to 5. The tests open the list, move the mouse over a row through the driver and read back the
// list's hover index; the first also samples a pixel of the row.
constexpr TColor kListHoverGreen = 0x00C000;

class GridDropDownHover : public GridDropDownFixture {
 protected:
  void SetUp() override {
    GridDropDownFixture::SetUp();
    AddColumns({u"Fish"});
    AddItems({{u"Perch"}, {u"Asp"}, {u"Zander"}, {u"Carp"}, {u"Eel"}});
  }
  void MoveOverListRow(int32_t row) {
    const TRect r = List()->CellRect(0, row);
    Driver.MouseMove(At(List(), {r.Left + 40, r.Top + 5}));
    Driver.RunUntilIdle();
  }
  COLORREF ListPixelInRow(int32_t row) {
    const TRect r = List()->CellRect(0, row);
    return TTestDriver::Pixel(List()->Handle(), {r.Left + 60, r.Top + 3});
  }
};

TEST_F(GridDropDownHover, TheRowUnderTheMouseLightsUpInTheHoverColour) {
  Drop->SetHoverRow(true);
  Drop->SetHoverRowColor(kListHoverGreen);
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  MoveOverListRow(3);
  EXPECT_EQ(List()->HoverRowIdx(), 3);
  EXPECT_EQ(ListPixelInRow(3), kListHoverGreen);
  MoveOverListRow(5);
  EXPECT_EQ(List()->HoverRowIdx(), 5);
  // Row 3 has to lose the colour once the mouse is over row 5, otherwise old hover rows would stay
  // painted.
  EXPECT_NE(ListPixelInRow(3), kListHoverGreen);
  EXPECT_EQ(ListPixelInRow(5), kListHoverGreen);
}

TEST_F(GridDropDownHover, WithoutHoverRowTheListFollowsNoRow) {
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  MoveOverListRow(3);
  EXPECT_EQ(List()->HoverRowIdx(), -1);
}

}  // namespace
