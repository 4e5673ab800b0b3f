// Trimming texts and colouring rectangles of cells.
#include <gtest/gtest.h>

#include <limits>

#include "grid/control/core/grid_control.h"

namespace {

class TrimColorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(4);
    Grid.SetRowCount(4);
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(TrimColorTest, TrimsTakeBlanksAndControlCharactersOffTheEnds) {
  struct Case {
    // A lambda without captures converts to this plain function pointer, which lets the table hold
    // a different trim call in each case.
    void (*Trim)(TRevUvarorEvur&);
    bool Cell12, Cell21;  // which of the two padded cells get trimmed
  };
  const Case cases[] = {{[](TRevUvarorEvur& g) { g.TrimColumn(1); }, true, false},
                        {[](TRevUvarorEvur& g) { g.TrimRow(1); }, false, true},
                        {[](TRevUvarorEvur& g) { g.TrimAll(); }, true, true}};
  for (const Case& c : cases) {
    // Both cells are filled again for each case because the trims change them. Cell (1, 2) lies in
    // column 1 and cell (2, 1) in row 1, so TrimColumn(1) and TrimRow(1) reach one each.
    Grid.SetCells(1, 2, u"\t a  b \r\n");
    Grid.SetCells(2, 1, u"  x");
    c.Trim(Grid);
    // The two blanks between a and b stay; just the ends are cut.
    EXPECT_EQ(Grid.Cells(1, 2), c.Cell12 ? u"a  b" : u"\t a  b \r\n");
    EXPECT_EQ(Grid.Cells(2, 1), c.Cell21 ? u"x" : u"  x");
  }
}

TEST_F(TrimColorTest, TrimRowAndTrimAllReachTheLastShownColumnBesideAHiddenOne) {
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "TrimAll" : "TrimRow");
    Grid.HideColumn(1);
    Grid.SetAllCells(3, 2, u" last ");  // real column 3 shows as column 2
    all ? Grid.TrimAll() : Grid.TrimRow(2);
    EXPECT_EQ(Grid.AllCells(3, 2), u"last");
    // The second round must start with column 1 on display again, or hiding it would not be the
    // same step.
    Grid.UnHideColumnsAll();
  }
}

TEST_F(TrimColorTest, TrimLeavesTheStoredTextOfACellWithNothingToTrim) {
  Grid.SetCells(1, 1, u"raw");
  // With the handler set the cell displays as <raw>. A trim that wrote the displayed text back
  // would store the brackets, so the handler comes off before the stored text is compared.
  Grid.OnGetDisplText = [](TObject*, int32_t, int32_t, String& Value) { Value = u"<" + Value + u">"; };
  Grid.TrimAll();
  Grid.OnGetDisplText = nullptr;
  EXPECT_EQ(Grid.Cells(1, 1), u"raw");
}

TEST_F(TrimColorTest, ARectangleReachingFarPastTheCellsEndsAtTheLastOne) {
  constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
  Grid.SetCells(3, 3, u" x ");
  Grid.SetCells(1, 1, u" y ");
  // The far corner is the largest int32_t, where a loop counting up to and past it would overflow.
  // The rectangle has to be cut to the last cell, (3, 3), first.
  Grid.TrimRect(2, 2, kHuge, kHuge);
  EXPECT_EQ(Grid.Cells(3, 3), u"x");
  EXPECT_EQ(Grid.Cells(1, 1), u" y ");
  Grid.ColorRect(kHuge, kHuge, 2, 2, clRed);
  EXPECT_EQ(Grid.Colors(3, 3), clRed);
  EXPECT_EQ(Grid.Colors(2, 2), clRed);
  EXPECT_EQ(Grid.Colors(1, 1), clNone);
}

TEST_F(TrimColorTest, ColorRectColoursTheRectangleWhicheverCornersComeFirst) {
  // The corners come as bottom right, then top left; the painted area is columns 1 to 2 and rows 1
  // to 3.
  Grid.ColorRect(2, 3, 1, 1, clRed);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c)
      EXPECT_EQ(Grid.Colors(c, r), c >= 1 && c <= 2 && r >= 1 && r <= 3 ? clRed : clNone) << c << "," << r;
  EXPECT_FALSE(Grid.HasCellProps(3, 3)) << "reading a colour makes no properties";
  Grid.SetColors(9, 9, clRed);
  EXPECT_EQ(Grid.Colors(9, 9), clNone);
  Grid.SetColorsTo(1, 1, clBlue);
  EXPECT_EQ(Grid.ColorsTo(1, 1), clBlue);
  EXPECT_EQ(Grid.ColorsTo(3, 3), clNone);
}

}  // namespace
