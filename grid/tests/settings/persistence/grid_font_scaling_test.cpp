// The grid scaled with its form: its bounds and own font as any control, and
// its fixed-cell and active-cell fonts by the same factor.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/graphics/font.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Scales a form that holds one grid and checks how far the factor reaches; SetUp gives the three
// fonts different sizes, 12, 10 and 9, so each result can be told from the others.
class GridFontScalingTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Grid = Add<TRevUvarorEvur>(Bounds(10, 20, 300, 200));
    Grid->Font()->SetSize(12);
    Grid->FixedFont()->SetSize(10);
    Grid->ActiveCellFont()->SetSize(9);
  }
  TRevUvarorEvur* Grid = nullptr;
};

TEST_F(GridFontScalingTest, TheFormsScaleReachesTheFixedAndActiveCellFonts) {
  Form->ScaleBy(3, 2);
  // Position and size grow by 3/2: left 10 to 15, width 300 to 450, so right is 465; bottom is 30
  // + 300.
  EXPECT_EQ(Grid->BoundsRect(), Rect(15, 30, 465, 330));
  EXPECT_EQ(Grid->Font()->Size(), 18);
  EXPECT_EQ(Grid->FixedFont()->Size(), 15);
  EXPECT_EQ(Grid->ActiveCellFont()->Size(), 14) << "13.5 rounds to the nearest";

  Form->ScaleBy(2, 3);
  EXPECT_EQ(Grid->FixedFont()->Size(), 10);
  // 14 * 2/3 is 9.33, which rounds back to 9, so the earlier rounding up leaves no drift.
  EXPECT_EQ(Grid->ActiveCellFont()->Size(), 9);
}

TEST_F(GridFontScalingTest, WhileDesignedOnlyTheControlItselfIsScaled) {
  Grid->SetDesigning(true);
  Form->ScaleBy(2, 1);
  EXPECT_EQ(Grid->Width(), 600);
  EXPECT_EQ(Grid->Font()->Size(), 24);
  EXPECT_EQ(Grid->FixedFont()->Size(), 10);
  EXPECT_EQ(Grid->ActiveCellFont()->Size(), 9);
}

TEST_F(GridFontScalingTest, AFactorOfOneChangesNoFont) {
  Form->ScaleBy(4, 4);
  EXPECT_EQ(Grid->FixedFont()->Size(), 10);
  EXPECT_EQ(Grid->ActiveCellFont()->Size(), 9);
  EXPECT_EQ(Grid->BoundsRect(), Bounds(10, 20, 300, 200));
}

}  // namespace
