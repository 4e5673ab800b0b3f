// ArrowColor paints all four column-move arrows and reads the up arrow.
#include <gtest/gtest.h>

#include "grid/companions/arrow_window.h"
#include "grid/control/core/grid_control.h"

TEST(GridArrowColorTest, SettingTheColourColoursEveryArrowAndReadingTakesTheUpArrow) {
  TRevUvarorEvur grid(nullptr);
  grid.SetArrowColor(clRed);
  for (int32_t i = arrUp; i <= arrRight; ++i) EXPECT_EQ(grid.ArrowWindow(i)->Color(), clRed) << i;
  grid.ArrowWindow(arrDown)->SetColor(clBlue);
  EXPECT_EQ(grid.ArrowColor(), clRed);
  grid.ArrowWindow(arrUp)->SetColor(clLime);
  EXPECT_EQ(grid.ArrowColor(), clLime);
}
