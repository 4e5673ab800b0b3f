// The floating footer's settings and what they do to the grid and its panel.
#include <gtest/gtest.h>

#include "grid/options/floating_footer.h"
#include "grid/tests/options/fake_options_owner.h"
#include "platform/ui/controls/containers/panel.h"

namespace {
// With six rows the last row has index 5, which the calculation test relies on. The panel starts
// hidden so that a change to visible can be seen.
struct FooterFixture : ::testing::Test {
  FooterFixture() {
    grid.SetColCount(4);
    grid.SetRowCount(6);
    grid.Panel = &panel;
    panel.SetVisible(false);
  }
  TFakeOptionsOwner grid;
  TPanel panel{nullptr};
  TFloatingFooter footer{&grid};
};
}  // namespace

TEST_F(FooterFixture, VisibleWithTheLastRowStyleMakesItAFooterRow) {
  footer.SetHeight(24);
  // The panel gets one pixel less than the footer's height, 24 - 1 = 23, even while the footer is
  // not yet visible.
  EXPECT_EQ(panel.Height(), 23);
  footer.SetVisible(true);
  EXPECT_TRUE(panel.Visible());
  EXPECT_EQ(panel.Height(), 23);
  EXPECT_EQ(grid.FixedFooters, 1);
  EXPECT_TRUE(grid.HideLastRow());

  // Another style shows the last row again; FixedFooters follows only the
  // next Visible assignment.
  footer.SetFooterStyle(fsColumnPreview);
  EXPECT_FALSE(grid.HideLastRow());
  EXPECT_EQ(grid.FixedFooters, 1);
  // Visible is already true here. The setter acts again all the same, and with the preview style
  // it now sets FixedFooters to 0.
  footer.SetVisible(true);
  EXPECT_EQ(grid.FixedFooters, 0);

  footer.SetVisible(false);
  EXPECT_FALSE(panel.Visible());
  EXPECT_EQ(panel.Height(), 0);
}

TEST_F(FooterFixture, ColumnCalcLivesInTheLastRowsCellProperties) {
  // Reading a column without a calculation yields acNONE and must not create properties for the
  // cell, as the next check shows.
  EXPECT_EQ(footer.ColumnCalc(2), acNONE);
  EXPECT_FALSE(grid.HasCellProps(2, 5));
  footer.SetColumnCalc(2, acAVG);
  EXPECT_EQ(footer.ColumnCalc(2), acAVG);
  EXPECT_EQ(grid.CellProperties(2, 5)->CalcType(), acAVG);
  // One assignment asks for one recalculation, of column 2 in row 5.
  ASSERT_EQ(grid.Recalcs.size(), 1u);
  EXPECT_EQ(grid.Recalcs[0], std::make_pair(2, 5));
}

TEST_F(FooterFixture, ShowHintSwitchesThePanelsHints) {
  footer.SetShowHint(true);
  EXPECT_TRUE(panel.ShowHint());
}

TEST_F(FooterFixture, AssignSetsVisibleThroughItsSetterAndLeavesHeightAndBorder) {
  TFloatingFooter source(nullptr);
  source.SetVisible(true);
  source.SetHeight(30);
  source.SetBorderColor(clRed);
  source.SetColumn(3);
  source.SetCustomTemplate(u"Total: <#2>");
  source.SetShowHint(true);
  source.SetEnableCalculation(false);
  // The target's height of 20 gives a panel of 19; had Assign copied the source's 30, the panel
  // would be 29.
  footer.SetHeight(20);
  footer.Assign(&source);
  EXPECT_TRUE(footer.Visible());
  // This value comes from the Visible setter, so it shows that Assign did not merely store the
  // flag.
  EXPECT_EQ(grid.FixedFooters, 1);
  EXPECT_EQ(panel.Height(), 19);
  EXPECT_EQ(footer.Height(), 20);
  EXPECT_EQ(footer.BorderColor(), clNone);
  EXPECT_TRUE(footer.EnableCalculation());
  EXPECT_EQ(footer.Column(), 3);
  EXPECT_EQ(footer.CustomTemplate(), u"Total: <#2>");
  EXPECT_TRUE(footer.ShowHint());
  // The footer's own ShowHint is now true, but the panel is told by the setter, which Assign does
  // not use for this property.
  EXPECT_FALSE(panel.ShowHint());  // a plain copy
}
