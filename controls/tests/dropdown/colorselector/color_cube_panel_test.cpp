/*
 * Checks the colour cube panel: the geometry of its cells, hit testing, selection, hover hints and
 * painted outlines. The fixture builds one panel, sizes it and counts its OnSelect events; mouse
 * input goes through the driver, and results are read from the panel's state or from pixels of its
 * window. Cell indices start at 1, and -1 stands for no cell. Positions passed to the panel are
 * relative to its own top left corner.
 */
#include <gtest/gtest.h>

#include "controls/dropdown/colorselector/daz_color_cube_panel.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class ColorCubeTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Cube = Add<TDazColorCubePanel>(Bounds(10, 10, 50, 50));
    Cube->SetCubeSize();
    Cube->OnSelect = [this](TObject* Sender) {
      EXPECT_EQ(Sender, Cube);
      ++CubeSelections;
    };
  }
  // Pending paint and mouse messages must run before the pixel is read, otherwise the colour would
  // show the state before the last change.
  COLORREF CubePixel(TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(Cube->Handle(), p);
  }
  // Squared distance from the point to the nearest cell centre.
  int32_t NearestCentreDistance2(TPoint p) const {
    int32_t best = INT32_MAX;
    for (int32_t i = 1; i <= TDazColorCubePanel::kCellCount; ++i) {
      const int32_t dx = p.x - Cube->Cell(i).X, dy = p.y - Cube->Cell(i).Y;
      best = std::min(best, dx * dx + dy * dy);
    }
    return best;
  }

  TDazColorCubePanel* Cube = nullptr;
  int CubeSelections = 0;
};

TEST_F(ColorCubeTest, CellsSitRowByRow) {
  struct Case {
    int32_t Index, X, Y;
    TColor Color;
  };
  // Neighbours in a row are 12 pixels apart and rows 10 pixels, with the next row shifted by half
  // a cell: cell 1 is at x 55, cell 7 at 55 + 6 * 12 = 127, and cell 8 starts the second row at
  // 49. The widest row runs from 58 to 70, after which the rows move inwards again.
  for (const Case& c : {Case{1, 55, 20, 0x663300}, Case{7, 127, 20, 0x660000}, Case{8, 49, 30, 0x666600},
                        Case{58, 19, 80, 0x003300}, Case{64, 91, 80, 0xFFFFFF}, Case{70, 163, 80, 0x660066},
                        Case{71, 25, 90, 0x006633}, Case{121, 55, 140, 0x003366}, Case{127, 127, 140, 0x2100A5}}) {
    SCOPED_TRACE(c.Index);
    EXPECT_EQ(Cube->Cell(c.Index).X, c.X);
    EXPECT_EQ(Cube->Cell(c.Index).Y, c.Y);
    EXPECT_EQ(Cube->Cell(c.Index).Color, c.Color);
  }
  EXPECT_EQ(Cube->Width(), 182);
  EXPECT_EQ(Cube->Height(), 160);
}

TEST_F(ColorCubeTest, HitsWithinSixPixelsInIndexOrder) {
  struct Case {
    TPoint Point;
    int32_t Cell;
  };
  // The point (61, 20) is 6 pixels from both cell 1 at x 55 and cell 2 at x 67, and the lower
  // index wins. Six pixels still hit; seven, as at (48, 20), miss.
  for (const Case& c : {Case{{55, 20}, 1}, Case{{55, 26}, 1}, Case{{61, 20}, 1}, Case{{49, 20}, 1}, Case{{48, 20}, -1},
                        Case{{55, 13}, -1}, Case{{0, 0}, -1}, Case{{127, 146}, 127}, Case{{127, 147}, -1}}) {
    SCOPED_TRACE(testing::Message() << c.Point.x << "," << c.Point.y);
    EXPECT_EQ(Cube->CellAtPos(c.Point.x, c.Point.y), c.Cell);
  }
}

TEST_F(ColorCubeTest, ClickSevenPixelsFromEveryCentreSelectsNothing) {
  ShowForm();
  int clicked = 0;
  for (int32_t i = 1; i <= TDazColorCubePanel::kCellCount; ++i)
    for (TPoint offset : {TPoint{0, -7}, TPoint{0, 7}, TPoint{-7, 0}, TPoint{7, 0}}) {
      const TPoint p{Cube->Cell(i).X + offset.x, Cube->Cell(i).Y + offset.y};
      // Many of these points lie nearer to another cell and could hit it. To the right of cell 1,
      // x 62 is only 5 pixels from cell 2, giving 25 instead of 49, so the point is skipped.
      if (NearestCentreDistance2(p) != 49) continue;
      Driver.Click(At(Cube, p));
      ++clicked;
    }
  Driver.RunUntilIdle();
  // Guards against the filter dropping so many points that the checks below would pass without
  // enough clicks.
  EXPECT_GT(clicked, 20);
  EXPECT_EQ(CubeSelections, 0);
  EXPECT_EQ(Cube->SelectedIndex(), -1);
  EXPECT_EQ(Cube->SelectedColor(), clNone);
}

TEST_F(ColorCubeTest, ClickOnACellSelectsItsColour) {
  ShowForm();
  int hides = 0;
  Cube->OnShouldHide = [&](TObject*) { ++hides; };
  Driver.Click(At(Cube, {55, 20}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Cube->SelectedColor(), 0x663300);
  EXPECT_EQ(Cube->SelectedIndex(), 1);
  EXPECT_EQ(CubeSelections, 1);
  EXPECT_EQ(hides, 1);
  // A click that misses the cells still asks the owner to hide, but selects nothing and leaves the
  // earlier selection event count alone.
  Driver.Click(At(Cube, {0, 0}));
  Driver.RunUntilIdle();
  EXPECT_EQ(CubeSelections, 1);
  EXPECT_EQ(hides, 2);
}

TEST_F(ColorCubeTest, SelectedColorMarksTheFirstCellOfThatColour) {
  struct Case {
    TColor Color;
    int32_t Index;
  };
  // A colour without a cell is still stored as the selected colour; only the index becomes -1.
  // Setting the colour from code raises no OnSelect.
  for (const Case& c : {Case{0xFFFFFF, 64}, Case{0x663300, 1}, Case{0x563412, -1}, Case{clNone, -1}}) {
    SCOPED_TRACE(c.Color);
    Cube->SetSelectedColor(c.Color);
    EXPECT_EQ(Cube->SelectedIndex(), c.Index);
    EXPECT_EQ(Cube->SelectedColor(), c.Color);
  }
  EXPECT_EQ(CubeSelections, 0);
}

TEST_F(ColorCubeTest, UnlistedColourMarksNoCell) {
  ShowForm();
  Cube->SetSelectedColor(0x663300);
  Cube->Invalidate();
  // The point lies 5 pixels left of the centre of cell 1, where the black selection outline runs.
  // Once an unlisted colour is set, the same point must show the plain cell colour again.
  EXPECT_EQ(CubePixel({50, 20}), 0x000000u);
  Cube->SetSelectedColor(0x563412);
  Cube->Invalidate();
  EXPECT_EQ(CubePixel({50, 20}), 0x663300u);
  EXPECT_EQ(CubePixel({51, 20}), 0x663300u);
}

TEST_F(ColorCubeTest, HoveringShowsTheRgbHint) {
  ShowForm();
  Driver.MouseMove(At(Cube, {55, 20}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Cube->HotIndex(), 1);
  // The colour 0x663300 splits into red 0x00, green 0x33 = 51 and blue 0x66 = 102.
  EXPECT_EQ(Cube->Hint(), u"Red: 0,  Green: 51,  Blue: 102");
  Driver.MouseMove(At(Cube, {0, 0}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Cube->Hint(), u"");
  // Leaving the cells clears the hint but keeps the last hot index.
  EXPECT_EQ(Cube->HotIndex(), 1);
  Cube->SetShowRGBHint(false);
  EXPECT_FALSE(Cube->ShowHint());
  Cube->SetHint(u"kept");
  // With the RGB hint off, hovering still tracks the hot cell but must not overwrite a hint set by
  // the owner.
  Driver.MouseMove(At(Cube, {67, 20}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Cube->HotIndex(), 2);
  EXPECT_EQ(Cube->Hint(), u"kept");
}

TEST_F(ColorCubeTest, HotAndSelectedCellsGetOutlines) {
  ShowForm();
  Driver.Click(At(Cube, {55, 20}));
  Driver.MouseMove(At(Cube, {67, 20}));
  struct Case {
    const char* Name;
    TPoint Point;
    COLORREF Expected;
  };
  // Cell 1 is selected with its centre at x 55, cell 2 is hot at x 67. In both, the outline sits 5
  // pixels left of the centre and the white ring 4 pixels left; at 6 pixels the selected cell
  // shows its own colour.
  const Case cases[] = {
      {"selected cell, outer edge", {49, 20}, 0x663300},
      {"selected outline", {50, 20}, 0x000000},
      {"white inside the selected outline", {51, 20}, 0xFFFFFF},
      {"selected centre", {55, 20}, 0x663300},
      {"hot outline", {62, 20}, 0x0000FF},
      {"white inside the hot outline", {63, 20}, 0xFFFFFF},
      {"hot centre", {67, 20}, 0x996633},
      {"plain cell", {78, 20}, 0xCC6633},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CubePixel(c.Point), c.Expected);
  }
  // A new hot cell clears the old mark.
  Driver.MouseMove(At(Cube, {79, 20}));
  EXPECT_EQ(CubePixel({62, 20}), 0x996633u);
  EXPECT_EQ(CubePixel({74, 20}), 0x0000FFu);
}

}  // namespace
