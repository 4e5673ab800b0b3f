// The design-time quick configuration panel: its items under the mouse and
// what clicking them changes.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class DesigningGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  bool IsDesigning() override { return true; }
};

class GridDesignHelperTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Grid = Add<DesigningGrid>({10, 10, 300, 200});
    ShowForm();
    Panel = Grid->DesignHelperRect();
    const int32_t h = (Panel.Bottom - Panel.Top - 18) / 4;
    Line = h + 2;
    Top = Grid->ClientRect().Bottom - (4 * h + 18);
  }
  // A point in the middle of the n-th line band of the panel.
  int32_t BandY(int32_t n) const { return Top + n * Line + 4 + Line / 2; }

  DesigningGrid* Grid = nullptr;
  TRect Panel{};
  int32_t Line = 0;
  int32_t Top = 0;
};

TEST_F(GridDesignHelperTest, ThePanelSitsInTheBottomRightCorner) {
  const TRect client = Grid->ClientRect();
  EXPECT_EQ(Panel.Right, client.Right);
  EXPECT_EQ(Panel.Bottom, client.Bottom);
  EXPECT_EQ(Panel.Left, client.Right - 150);
  EXPECT_GT(Line, 4);
}

TEST_F(GridDesignHelperTest, HitTestFindsEachItem) {
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Right - 8, Top + 8), 4);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left + 10, BandY(1)), 1);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left + 10, BandY(2)), 2);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left + 10, BandY(3)), 3);
  EXPECT_EQ(Grid->DesignHelperHitTest(5, 5), -1);
  EXPECT_EQ(Grid->DesignHelperHitTest(Panel.Left - 5, BandY(1)), -1);
}

TEST_F(GridDesignHelperTest, ClicksToggleEditingAndColumnNumbersAndClose) {
  const bool editing = Grid->Options().Contains(goEditing);
  const int32_t formWidth = Form->Width();
  Grid->DesignHelperClick(Panel.Left + 10, BandY(1));
  EXPECT_NE(Grid->Options().Contains(goEditing), editing);
  EXPECT_EQ(Form->Width(), formWidth);
  Grid->DesignHelperClick(Panel.Left + 10, BandY(2));
  EXPECT_TRUE(Grid->ShowColNrs());
  Grid->DesignHelperClick(Panel.Left + 10, BandY(2));
  EXPECT_FALSE(Grid->ShowColNrs());
  ASSERT_TRUE(Grid->ShowDesignHelper());
  Grid->DesignHelperClick(Panel.Right - 8, Top + 8);
  EXPECT_FALSE(Grid->ShowDesignHelper());
}

}  // namespace
