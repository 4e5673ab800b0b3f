// Value pictures, objects that draw themselves and icons on a printed page:
// drawn by the screen painter's routines at the print scale (one screen
// pixel is 254 / 96 units of 0.1 mm, and so pixels of the 254-dpi page).
#include <gtest/gtest.h>

#include <cmath>

#include "grid/model/grid_cell_object.h"
#include "grid/options/control_look.h"
#include "grid/options/progress_appearance.h"
#include "grid/tests/printing/print_page_test_support.h"
#include "platform/graphics/icon.h"
#include "platform/system/platform_profile.h"
#include "rendering/drawing/cell_shapes.h"

namespace {

// One screen pixel on the page.
constexpr double kPrintScale = 254.0 / 96.0;

class PrintCellGraphicsTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    Settings().SetFixedHeight(200);
    Settings().SetPrintGraphics(true);
  }
  void PrintPage() { PreviewPage(1, 1400, 1400); }
  // The box of a printed cell: its column's step from the left margin, the
  // row's extent from the plain cell in column 0.
  TRect CellBox(int32_t col, int32_t row) {
    const PrintedCell* first = Find(0, row);
    if (!first) return {};
    return {100 + col * kColumnStep, first->Rect.Top, 100 + (col + 1) * kColumnStep, first->Rect.Bottom};
  }
  // The bounding box of the pixels of a colour within r; empty when none.
  TRect ColorBox(const TRect& r, TColor color) {
    TRect found{r.Right, r.Bottom, r.Left, r.Top};
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) == color) {
          found.Left = std::min(found.Left, x);
          found.Top = std::min(found.Top, y);
          found.Right = std::max(found.Right, x + 1);
          found.Bottom = std::max(found.Bottom, y + 1);
        }
    return found.Left < found.Right ? found : TRect{};
  }
  int32_t CountColor(const TRect& r, TColor color) {
    int32_t count = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) == color) ++count;
    return count;
  }
  static TRect Grown(const TRect& r, int32_t by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }
  static TRect Widened(const TRect& r, int32_t by) { return {r.Left - by, r.Top, r.Right + by, r.Bottom}; }
  // The bounding box of the mostly green pixels within r (a gradient's
  // shades among them).
  TRect GreenBox(const TRect& r) {
    TRect found{r.Right, r.Bottom, r.Left, r.Top};
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) {
        const uint32_t c = Pixel(x, y);
        const int32_t red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
        if (green < red + 20 || green < blue + 20) continue;
        found = {std::min(found.Left, x), std::min(found.Top, y), std::max(found.Right, x + 1),
                 std::max(found.Bottom, y + 1)};
      }
    return found.Left < found.Right ? found : TRect{};
  }
};

TEST_F(PrintCellGraphicsTest, ClassicProgressBarsFillTheirShareOfTheCell) {
  struct ProgressCase {
    int32_t Row;
    const char16_t* Value;
    double Share;
  };
  const ProgressCase cases[] = {{0, u"0", 0.0}, {1, u"25", 0.25}, {2, u"50", 0.5}, {3, u"100", 1.0}};
  grid->SetRowCount(4);
  for (const ProgressCase& c : cases) {
    grid->AddProgress(1, c.Row, clRed, clBlue);
    grid->SetCells(1, c.Row, c.Value);
  }
  PrintPage();
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.Row);
    const TRect box = CellBox(1, c.Row);
    ASSERT_GT(box.Width(), 0);
    // Everything stays within the cell; the bar's filled and empty parts
    // together span it, split at the value.
    EXPECT_EQ(ColorBox(Widened(box, 40), clRed).Width(), ColorBox(box, clRed).Width());
    EXPECT_EQ(ColorBox(Widened(box, 40), clBlue).Width(), ColorBox(box, clBlue).Width());
    const int32_t middle = (box.Top + box.Bottom) / 2;
    const TRect line{box.Left, middle, box.Right, middle + 1};
    const int32_t filled = CountColor(line, clRed), empty = CountColor(line, clBlue);
    ASSERT_GT(filled + empty, box.Width() * 3 / 4);  // drawn at the print scale, not in screen pixels
    EXPECT_NEAR(double(filled) / (filled + empty), c.Share, 0.04);
  }
}

class PrintThemedGraphicsTest : public PrintCellGraphicsTest {
 protected:
  void SetUp() override {
    PlatformProfile().VisualStyles = true;
    PrintCellGraphicsTest::SetUp();
  }
};

TEST_F(PrintThemedGraphicsTest, ThemedProgressBarsPrintTheThemeBarAndChunk) {
  ASSERT_TRUE(grid->IsWinXP());
  grid->ControlLook()->SetControlStyle(gridlook::csTheme);
  grid->ControlLook()->SetProgressXP(true);
  grid->SetRowCount(2);
  grid->AddProgress(1, 0, clRed, clBlue);
  grid->SetCells(1, 0, u"0");
  grid->AddProgress(1, 1, clRed, clBlue);
  grid->SetCells(1, 1, u"100");
  PrintPage();
  const TRect empty = CellBox(1, 0), full = CellBox(1, 1);
  // The theme draws the bar, not the classic colours.
  EXPECT_EQ(CountColor(empty, clBlue) + CountColor(full, clRed) + CountColor(full, clBlue), 0);
  const auto leftMiddle = [&](const TRect& r) { return Pixel(r.Left + r.Width() / 8, (r.Top + r.Bottom) / 2); };
  const auto rightMiddle = [&](const TRect& r) { return Pixel(r.Right - r.Width() / 8, (r.Top + r.Bottom) / 2); };
  EXPECT_NE(leftMiddle(empty), clWhite);
  EXPECT_NE(leftMiddle(full), leftMiddle(empty));  // the chunk over the bar
  EXPECT_EQ(rightMiddle(full), leftMiddle(full));
  EXPECT_EQ(rightMiddle(empty), leftMiddle(empty));
}

TEST_F(PrintCellGraphicsTest, PercentDialIsScaledFromItsScreenSize) {
  grid->AddProgressPie(1, 0, clRed, 50);
  PrintPage();
  const TRect box = CellBox(1, 0);
  const TRect red = ColorBox(box, clRed);
  ASSERT_GT(red.Width(), 0);
  // Half of a 20-pixel dial: the right half, about 53 units high.
  const int32_t dial = static_cast<int32_t>(std::lround(20 * kPrintScale));
  EXPECT_NEAR(red.Height(), dial, 8);
  EXPECT_NEAR(red.Width(), dial / 2, 6);
  EXPECT_GE(red.Left, box.Left + dial / 2 - 4);
}

TEST_F(PrintCellGraphicsTest, BalanceBarsGrowFromTheMiddleOfTheCell) {
  grid->SetRowCount(2);
  grid->AddRangeIndicator(1, 0, 100, clRed, clLime, false);
  grid->SetCells(1, 0, u"50");
  grid->AddRangeIndicator(1, 1, 100, clRed, clLime, false);
  grid->SetCells(1, 1, u"-100");
  PrintPage();
  const TRect up = CellBox(1, 0), down = CellBox(1, 1);
  const int32_t middle = (up.Left + up.Right) / 2;
  const TRect positive = ColorBox(up, clLime), negative = ColorBox(down, clRed);
  ASSERT_GT(positive.Width(), 0);
  ASSERT_GT(negative.Width(), 0);
  EXPECT_EQ(ColorBox(up, clRed).Width(), 0);
  EXPECT_NEAR(positive.Left, middle, 4);
  EXPECT_NEAR(negative.Right, middle, 4);
  // Half of the half width, and the whole half width.
  EXPECT_NEAR(positive.Width() * 2, negative.Width(), 8);
  EXPECT_GT(negative.Width(), up.Width() / 3);
}

TEST_F(PrintCellGraphicsTest, LevelledProgressBarsPrintInTheirLevelColour) {
  grid->AddDazProgress(1, 0, 0, 100);
  grid->SetCells(1, 0, u"40");
  PrintPage();
  const TRect box = CellBox(1, 0);
  // The lime bar of level 0, shaded from its middle line.
  ASSERT_EQ(grid->ProgressAppearance()->Level0Color(), clLime);
  const TRect done = GreenBox(box);
  ASSERT_GT(done.Width(), 0);
  EXPECT_GE(done.Left, box.Left);
  EXPECT_NEAR(double(done.Width()) / box.Width(), 0.4, 0.06);
  EXPECT_GT(done.Height(), 100);  // most of the 200-unit row, not screen pixels
}

TEST_F(PrintCellGraphicsTest, ShapesAndRatingsKeepTheirScreenProportions) {
  grid->SetRowCount(2);
  grid->AddShape(1, 0, csRectangle, clRed, clRed, haLeft, vaTop);
  grid->AddRating(1, 1, 5, clRed, clBlue);
  grid->SetCells(1, 1, u"2");
  PrintPage();
  const TRect shape = ColorBox(CellBox(1, 0), clRed);
  // The screen's rectangle: a pixel in from each side of the graphic box
  // less one.
  const int32_t side = grid->RowHeights(0) - 2 * grid->XYOffset().y - 3;
  EXPECT_NEAR(shape.Width(), side * kPrintScale, 4);
  EXPECT_NEAR(shape.Height(), side * kPrintScale, 4);

  // Two full stars, then three empty ones, 18 screen pixels apart.
  const TRect box = CellBox(1, 1);
  const TRect full = ColorBox(box, clRed), empty = ColorBox(box, clBlue);
  ASSERT_GT(full.Width(), 0);
  ASSERT_GT(empty.Width(), 0);
  EXPECT_NEAR(full.Width(), (18 + 16) * kPrintScale, 6);
  EXPECT_NEAR(empty.Width(), (2 * 18 + 16) * kPrintScale, 6);
  EXPECT_NEAR(empty.Left - full.Left, 2 * 18 * kPrintScale, 4);
  EXPECT_NEAR(full.Height(), 16 * kPrintScale, 6);
  // The stars show the value: the cell's text is not printed beside them.
  EXPECT_EQ(CountColor({empty.Right + 2, box.Top + 2, box.Right - 2, box.Bottom - 2}, clBlack), 0);
}

// An object that fills what it is given in red.
class PrintFilledCellObject : public TObject, public IGridCellObject {
 public:
  void Draw(TCanvas* Canvas, const TRect& R, TObject*, bool Selected, int32_t, int32_t) override {
    WasSelected = Selected;
    Canvas->Brush()->SetColor(clRed);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->FillRect(R);
  }
  int32_t GetWidth() override { return 30; }
  int32_t GetHeight() override { return 20; }
  bool DrawUnderText() override { return false; }
  bool WasSelected = true;
};

TEST_F(PrintCellGraphicsTest, InterfacedObjectsDrawIntoTheirScaledBox) {
  PrintFilledCellObject object;
  grid->AddInterfacedCell(1, 0, &object);
  PrintPage();
  const TRect box = CellBox(1, 0);
  const TRect red = ColorBox(Grown(box, 20), clRed);
  EXPECT_FALSE(object.WasSelected);
  EXPECT_NEAR(red.Width(), 30 * kPrintScale, 3);
  EXPECT_NEAR(red.Height(), 20 * kPrintScale, 3);
  EXPECT_GE(red.Left, box.Left);
  EXPECT_GE(red.Top, box.Top);
}

TEST_F(PrintCellGraphicsTest, IconsPrintTheirShapeOverTheCellBackground) {
  // An 8 x 8 icon: the left half opaque red, the right half transparent.
  ImageData image;
  image.Width = 8;
  image.Height = 8;
  image.HasAlpha = true;
  image.Pixels.assign(64, 0x00000000u);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 4; ++x) image.At(x, y) = 0xFFFF0000u;
  IconFile file;
  file.Images.push_back({image, {}});
  TIcon icon;
  icon.SetImages(file);
  grid->AddIcon(1, 0, &icon, haLeft, vaTop);
  grid->SetColors(1, 0, clYellow);
  PrintPage();
  const TRect box = CellBox(1, 0);
  const TRect red = ColorBox(box, clRed);
  const int32_t half = static_cast<int32_t>(std::lround(4 * kPrintScale)), side = 2 * half;
  EXPECT_NEAR(red.Width(), half, 2);
  EXPECT_NEAR(red.Height(), side, 2);
  // The transparent half shows the cell's yellow, not a white square.
  EXPECT_EQ(CountColor({red.Right + 1, red.Top + 1, red.Left + side - 1, red.Bottom - 1}, clWhite), 0);
  EXPECT_EQ(Pixel(red.Right + half / 2, red.Top + half), clYellow);
}

TEST_F(PrintCellGraphicsTest, TriStateCheckBoxesPrintTheirState) {
  grid->SetRowCount(3);
  grid->AddCheckBox(1, 0, cbUnchecked);
  grid->AddCheckBox(1, 1, cbChecked);
  grid->AddCheckBox(1, 2, cbGrayed);
  PrintPage();
  const int32_t unchecked = InkIn(CellBox(1, 0)), checked = InkIn(CellBox(1, 1)), grayed = InkIn(CellBox(1, 2));
  EXPECT_GT(unchecked, 0);
  EXPECT_GT(checked, unchecked);
  EXPECT_GT(grayed, unchecked);
}

}  // namespace

namespace {

// A printed check box shows the state of its own row while rows above,
// between and below are hidden, and columns on both sides.
TEST_F(PrintCellGraphicsTest, CheckBoxesPrintTheStateOfTheirOwnRowPastHiddenRows) {
  for (int32_t r = 0; r < 6; ++r) grid->AddCheckBox(2, r, r == 1 || r == 4, false);
  grid->HideColumn(1);
  grid->HideColumn(3);
  for (const int32_t r : {0, 2, 5}) grid->HideRow(r);
  // Shown rows 0, 1 and 2 are the real rows 1, 3 and 4; shown column 1 the real column 2.
  PrintPage();
  const int32_t first = InkIn(CellBox(1, 0)), second = InkIn(CellBox(1, 1)), third = InkIn(CellBox(1, 2));
  EXPECT_GT(second, 0);
  EXPECT_GT(first, second);
  EXPECT_EQ(first, third);
}

}  // namespace
