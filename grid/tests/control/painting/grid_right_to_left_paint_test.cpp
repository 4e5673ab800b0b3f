// A grid read right to left paints through a mirrored canvas; its texts and
// pictures are drawn the right way round at the mirrored place: plain and
// mark-up text aligned from the cell's right edge, rich text as its paragraph
// says, check boxes, pictures and the filter button where the mirror puts
// them, the sort marker left of its mirrored point; the background fills the
// empty strip left of the cells, a background picture placed once runs on
// across the cells and that strip at its mirrored place, and tiles of a tiled
// one lie at their mirrored places the right way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/options/background.h"
#include "grid/options/sort_settings.h"
#include "grid/settings/cell_node.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/ico_codec.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// A 3 x 3 grid of 64 x 24 cells with one fixed row and column, white.
class GridRightToLeftPaintTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>(TRect{0, 0, 300, 200});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetDefaultColWidth(64);
    grid->SetDefaultRowHeight(24);
    grid->SetColor(clWhite);
    grid->SetScrollBars(ssNone);
    ShowForm();
  }
  void Mirror() {
    grid->SetBiDiMode(bdRightToLeft);
    Driver.RunUntilIdle();
  }
  bool Ink(int32_t x, int32_t y) {
    const COLORREF c = TTestDriver::Pixel(grid->Handle(), {x, y});
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 128;
  }
  // The smallest rectangle of dark pixels inside an area (empty without any).
  TRect InkBox(const TRect& area) {
    TRect box{area.Right, area.Bottom, area.Left, area.Top};
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x)
        if (Ink(x, y))
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box;
  }
  // The dark pixels of a rectangle, row by row.
  std::string Picture(const TRect& box) {
    std::string out;
    for (int32_t y = box.Top; y < box.Bottom; ++y) {
      for (int32_t x = box.Left; x < box.Right; ++x) out += Ink(x, y) ? '#' : '.';
      out += '\n';
    }
    return out;
  }
  // The ink of a cell read right to left after leftToRight was its ink read
  // left to right; the picture must be the same, not mirrored.
  TRect MirroredInk(int32_t col, int32_t row, const TRect& leftToRight) {
    const std::string drawn = Picture(leftToRight);
    Mirror();
    const TRect rightToLeft = InkBox(Inside(col, row));
    EXPECT_EQ(Picture(rightToLeft), drawn) << "not mirrored";
    return rightToLeft;
  }
  // The inside of a cell as the window shows it, clear of its lines.
  TRect Inside(int32_t col, int32_t row) {
    TRect r = grid->CellRect(col, row);
    InflateRect(r, -2, -2);
    return r;
  }

  MiddleEastScope hebrew;
  TRevUvarorEvur* grid = nullptr;
};

}  // namespace

TEST_F(GridRightToLeftPaintTest, TextIsDrawnTheRightWayRoundFromTheMirroredCellsRightEdge) {
  grid->SetCells(2, 1, u"Fk");
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(2, 1));
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  EXPECT_LT(leftToRight.Left, Inside(2, 1).Left + 6);  // left aligned
  const std::string shape = Picture(leftToRight);
  Mirror();
  const TRect cell = Inside(2, 1);
  EXPECT_EQ(cell.Right, grid->ClientWidth() - 2 * 64 - 2);
  const TRect rightToLeft = InkBox(cell);
  ASSERT_LT(rightToLeft.Left, rightToLeft.Right);
  EXPECT_GT(rightToLeft.Right, cell.Right - 6);  // now from the right edge
  EXPECT_EQ(Picture(rightToLeft), shape);        // and not mirrored
}

TEST_F(GridRightToLeftPaintTest, MarkUpTextIsDrawnTheRightWayRoundFromTheMirroredCellsRightEdge) {
  grid->SetCells(2, 1, u"<B>Fk</B>");
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(2, 1));
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  EXPECT_LT(leftToRight.Left, Inside(2, 1).Left + 6);
  const std::string shape = Picture(leftToRight);
  Mirror();
  const TRect cell = Inside(2, 1);
  const TRect rightToLeft = InkBox(cell);
  ASSERT_LT(rightToLeft.Left, rightToLeft.Right);
  EXPECT_GT(rightToLeft.Right, cell.Right - 6);
  EXPECT_EQ(Picture(rightToLeft), shape);
}

TEST_F(GridRightToLeftPaintTest, RichTextIsDrawnTheRightWayRoundInTheMirroredCell) {
  grid->SetRowHeights(1, 40);  // room for a whole line of the rich edit inside the cell's inset
  grid->SetCells(2, 1, u"{\\rtf1 Fk}");
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(2, 1));
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  const int32_t inset = leftToRight.Left - Inside(2, 1).Left;
  const std::string shape = Picture(leftToRight);
  Mirror();
  const TRect rightToLeft = InkBox(Inside(2, 1));
  ASSERT_LT(rightToLeft.Left, rightToLeft.Right);
  // The rich edit's own paragraph keeps its left alignment inside the mirrored cell.
  EXPECT_EQ(rightToLeft.Left - Inside(2, 1).Left, inset);
  EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
  EXPECT_EQ(Picture(rightToLeft), shape);
}

TEST_F(GridRightToLeftPaintTest, ACheckBoxTakesTheMirroredPlaceTheRightWayRound) {
  grid->AddCheckBox(2, 2, true, false);
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(2, 2));
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  const std::string shape = Picture(leftToRight);
  Mirror();
  const int32_t width = grid->ClientWidth();
  const TRect rightToLeft = InkBox(Inside(2, 2));
  // Centred in the mirrored rectangle, an odd room leaves the box one pixel off its exact mirror image.
  EXPECT_NEAR(rightToLeft.Left, width - leftToRight.Right, 1);
  EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
  EXPECT_EQ(Picture(rightToLeft), shape);
}

TEST_F(GridRightToLeftPaintTest, TheFilterButtonTakesTheMirroredPlaceTheRightWayRound) {
  grid->SetFilterDropDownRow(0);
  grid->OnGetColumnFilter = [](TObject*, int32_t, TStrings* Values) { Values->Add(u"pike"); };
  grid->Invalidate();
  Driver.RunUntilIdle();
  // The 16-pixel button at the right edge of the cell's inside (left of its
  // grid line), and the glyph inside it.
  const int32_t buttonLeft = grid->CellRect(2, 0).Right - grid->GridLineWidth() - 16;
  const TRect leftToRight = InkBox(Inside(2, 0));
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  const std::string shape = Picture(leftToRight);
  Mirror();
  const int32_t mirroredButtonLeft = grid->ClientWidth() - (buttonLeft + 16);
  const TRect rightToLeft = InkBox(Inside(2, 0));
  EXPECT_EQ(rightToLeft.Left - mirroredButtonLeft, leftToRight.Left - buttonLeft);
  EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
  EXPECT_EQ(Picture(rightToLeft), shape);
}

TEST_F(GridRightToLeftPaintTest, CellPicturesTakeTheMirroredPlaceTheRightWayRound) {
  // An "L" of dark pixels: the left column and the bottom row of a 10 x 12 square.
  TBitmap shape(10, 12);
  shape.Canvas()->Brush()->SetColor(clWhite);
  shape.Canvas()->FillRect({0, 0, 10, 12});
  shape.Canvas()->Brush()->SetColor(clBlack);
  shape.Canvas()->FillRect({0, 0, 3, 12});
  shape.Canvas()->FillRect({0, 9, 10, 12});
  ImageData image;
  image.Width = 10;
  image.Height = 12;
  image.HasAlpha = true;
  image.Pixels.assign(120, 0x00000000u);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 10; ++x)
      if (x < 3 || y >= 9) image.At(x, y) = 0xFF000000u;
  IconFile file;
  file.Images.push_back({image, {}});
  TIcon icon;
  icon.SetImages(file);
  TPicture picture;
  picture.Assign(&shape);
  struct Case {
    const char* Name;
    std::function<void()> Add;
  };
  const Case cases[] = {
      {"bitmap", [&] { grid->AddBitmap(2, 2, &shape, false, haLeft, vaTop); }},
      {"icon", [&] { grid->AddIcon(2, 2, &icon, haLeft, vaTop); }},
      {"picture", [&] { grid->AddPicture(2, 2, &picture, false, noStretch, 0, haLeft, vaTop); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    grid->SetBiDiMode(bdLeftToRight);
    c.Add();
    Driver.RunUntilIdle();
    const TRect leftToRight = InkBox(Inside(2, 2));
    ASSERT_EQ(leftToRight.Width(), 10);
    ASSERT_EQ(leftToRight.Height(), 12);
    const TRect rightToLeft = MirroredInk(2, 2, leftToRight);
    EXPECT_EQ(rightToLeft.Left, grid->ClientWidth() - leftToRight.Right);
    EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
  }
}

TEST_F(GridRightToLeftPaintTest, ImagesOfTheImageListTakeTheMirroredPlaceTheRightWayRound) {
  // An "L" of dark pixels: the left column and the bottom row of a 10 x 12 square.
  TBitmap shape(10, 12);
  shape.Canvas()->Brush()->SetColor(clWhite);
  shape.Canvas()->FillRect({0, 0, 10, 12});
  shape.Canvas()->Brush()->SetColor(clBlack);
  shape.Canvas()->FillRect({0, 0, 3, 12});
  shape.Canvas()->FillRect({0, 9, 10, 12});
  TCustomImageList images(10, 12);
  images.Add(&shape, nullptr);
  grid->SetGridImages(&images);
  struct Case {
    const char* Name;
    std::function<void()> Add;
    int32_t Width;
  };
  const Case cases[] = {
      {"one image", [&] { grid->AddImageIdx(2, 2, 0, haLeft, vaTop); }, 10},
      {"images side by side",
       [&] {
         grid->AddMultiImage(2, 2, 0, haLeft, vaTop);
         grid->GetCellImages(2, 2)->Add(0);
         grid->GetCellImages(2, 2)->Add(0);
       },
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    grid->SetBiDiMode(bdLeftToRight);
    grid->RemoveCellGraphic(2, 2);
    c.Add();
    grid->Invalidate();
    Driver.RunUntilIdle();
    const TRect leftToRight = InkBox(Inside(2, 2));
    ASSERT_EQ(leftToRight.Width(), c.Width);
    const TRect rightToLeft = MirroredInk(2, 2, leftToRight);
    EXPECT_EQ(rightToLeft.Left, grid->ClientWidth() - leftToRight.Right);
    EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
  }
}

// A node's own glyph is drawn the right way round at the mirrored place.
TEST_F(GridRightToLeftPaintTest, ANodeGlyphTakesTheMirroredPlaceTheRightWayRound) {
  // An "L" of dark pixels, 10 x 11, in a bitmap whose top-left pixel (the key) is white.
  TBitmap shape(11, 12);
  shape.Canvas()->Brush()->SetColor(clWhite);
  shape.Canvas()->FillRect({0, 0, 11, 12});
  shape.Canvas()->Brush()->SetColor(clBlack);
  shape.Canvas()->FillRect({1, 1, 4, 12});
  shape.Canvas()->FillRect({1, 9, 11, 12});
  grid->CellNode()->SetExpandGlyph(&shape);
  grid->CellNode()->SetContractGlyph(&shape);
  grid->CellNode()->SetShowTree(false);
  grid->CellNode()->SetNodeType(cnGlyph);
  grid->AddNode(1, 2);
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(0, 1));
  ASSERT_EQ(leftToRight.Width(), 10);
  ASSERT_EQ(leftToRight.Height(), 11);
  const TRect rightToLeft = MirroredInk(0, 1, leftToRight);
  // The glyph's blank first column lies right of its ink once mirrored.
  EXPECT_EQ(rightToLeft.Left, grid->ClientWidth() - leftToRight.Right + 1);
  EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
}

// With the tree shown (the default), a node row's glyph is drawn where a
// click on it lands, before the row's text: left to right strictly between 4
// and 16 (level 1, indent 12, a 9-pixel glyph), right to left at the mirror
// image of that place, the right way round.
TEST_F(GridRightToLeftPaintTest, ANodeGlyphUnderTheTreeLiesWhereItsClickLandsBeforeTheText) {
  grid->SetDefaultColWidth(90);
  grid->SetCells(0, 1, u"R1");
  grid->AddNode(1, 2);
  Driver.RunUntilIdle();
  const TRect cell = Inside(0, 1);
  const TRect leftToRight = InkBox({cell.Left, cell.Top, 16, cell.Bottom});
  ASSERT_GT(leftToRight.Width(), 0) << "no glyph where a click on it lands";
  EXPECT_GT(leftToRight.Left, 4);
  EXPECT_TRUE(grid->IsOnNodeGlyph(1, leftToRight.Left));
  EXPECT_TRUE(grid->IsOnNodeGlyph(1, leftToRight.Right - 1));
  // Nothing of the glyph over the text: the text's ink starts after it.
  EXPECT_EQ(InkBox({16, cell.Top, cell.Right, cell.Bottom}),
            InkBox({leftToRight.Right, cell.Top, cell.Right, cell.Bottom}));
  const std::string drawn = Picture(leftToRight);
  Mirror();
  const int32_t width = grid->ClientWidth();
  const TRect rightToLeft = InkBox({width - 16, cell.Top, width, cell.Bottom});
  EXPECT_EQ(Picture(rightToLeft), drawn) << "not at the mirrored place the right way round";
}

// The tree lines of a grid with nodes, read right to left, are the mirror
// image of the lines read left to right: every pixel of the tree's colour lies
// at the mirrored place of one, the horizontal lines to their far ends too.
TEST_F(GridRightToLeftPaintTest, TheTreeLinesAreTheMirrorImage) {
  const TColor treeColor = RGB(220, 0, 0);
  grid->SetRowCount(6);
  grid->CellNode()->SetTreeColor(treeColor);
  grid->AddNode(1, 3);
  grid->AddNode(4, 2);
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full rows" : "short branches");
    grid->SetBiDiMode(bdLeftToRight);
    grid->CellNode()->SetShowTreeFull(full);
    Driver.RunUntilIdle();
    const int32_t width = grid->ClientWidth(), height = grid->ClientHeight();
    auto tree = [&](int32_t x, int32_t y) { return TTestDriver::Pixel(grid->Handle(), {x, y}) == COLORREF(treeColor); };
    std::string leftToRight, mirrored;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) leftToRight += tree(x, y) ? '#' : '.';
    ASSERT_NE(leftToRight.find('#'), std::string::npos) << "no tree lines drawn";
    Mirror();
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) mirrored += tree(width - 1 - x, y) ? '#' : '.';
    for (int32_t y = 0; y < height; ++y)
      EXPECT_EQ(mirrored.substr(size_t(y * width), size_t(width)), leftToRight.substr(size_t(y * width), size_t(width)))
          << "pixel row " << y;
  }
}

// The frame drawn around the selection with SelectionRectangle, its 2-pixel
// lines and the grip at its bottom-right corner, read right to left is the
// mirror image of the frame read left to right: the whole client area is,
// the frame's pixels to their ends.
TEST_F(GridRightToLeftPaintTest, TheSelectionRectangleAndItsGripAreTheMirrorImage) {
  const TColor frameColor = RGB(0, 0, 220);
  grid->SetColCount(4);
  grid->SetRowCount(5);
  TGridOptions options = grid->Options();
  options.Include(goRangeSelect);
  grid->SetOptions(options);
  grid->SetHideFocusRect(true);
  grid->SetSelectionRectangle(true);
  grid->SetSelectionRectangleColor(frameColor);
  int32_t framePixelsWithoutGrip = 0;
  for (const bool resizer : {false, true}) {
    SCOPED_TRACE(resizer ? "with the grip" : "without the grip");
    grid->SetBiDiMode(bdLeftToRight);
    grid->SetSelectionResizer(resizer);
    grid->SetSelection(TGridRect{1, 1, 2, 3});
    grid->Invalidate();
    Driver.RunUntilIdle();
    const int32_t width = grid->ClientWidth(), height = grid->ClientHeight();
    std::vector<COLORREF> leftToRight;
    int32_t framePixels = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        leftToRight.push_back(TTestDriver::Pixel(grid->Handle(), {x, y}));
        framePixels += leftToRight.back() == COLORREF(frameColor);
      }
    ASSERT_GT(framePixels, 0) << "no frame drawn";
    if (resizer)
      EXPECT_GT(framePixels, framePixelsWithoutGrip) << "no grip drawn";
    else
      framePixelsWithoutGrip = framePixels;
    Mirror();
    grid->Invalidate();
    Driver.RunUntilIdle();
    for (int32_t y = 0; y < height; ++y) {
      std::string expected, shown;
      for (int32_t x = 0; x < width; ++x) {
        expected += leftToRight[size_t(y * width + x)] == COLORREF(frameColor) ? '#' : '.';
        shown += TTestDriver::Pixel(grid->Handle(), {width - 1 - x, y}) == COLORREF(frameColor) ? '#' : '.';
      }
      EXPECT_EQ(shown, expected) << "frame pixels of pixel row " << y;
    }
    int32_t differing = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        differing += TTestDriver::Pixel(grid->Handle(), {width - 1 - x, y}) != leftToRight[size_t(y * width + x)];
    EXPECT_EQ(differing, 0) << "pixels of the client area differ from the mirror image";
  }
}

// A button keeps its caption centred on its face: both are drawn the right
// way round where the mirror puts the button.
TEST_F(GridRightToLeftPaintTest, AButtonTakesTheMirroredPlaceWithItsCaptionCentred) {
  grid->SetDefaultColWidth(90);
  grid->AddButton(2, 2, 60, 18, u"Go", haLeft, vaTop);
  Driver.RunUntilIdle();
  const TRect leftToRight = InkBox(Inside(2, 2));
  ASSERT_EQ(leftToRight.Width(), 60);
  const TRect rightToLeft = MirroredInk(2, 2, leftToRight);
  EXPECT_EQ(rightToLeft.Left, grid->ClientWidth() - leftToRight.Right);
}

// A radio group is laid out as left to right inside the mirrored cell, as a
// check box is: buttons and item texts the right way round.
TEST_F(GridRightToLeftPaintTest, ARadioGroupIsDrawnTheRightWayRoundInTheMirroredCell) {
  grid->SetDefaultColWidth(90);
  TStringList items;
  items.Add(u"Ab");
  items.Add(u"Cd");
  grid->AddRadio(2, 2, 1, 0, &items);
  Driver.RunUntilIdle();
  const TRect cell = Inside(2, 2);
  const TRect leftToRight = InkBox(cell);
  ASSERT_LT(leftToRight.Left, leftToRight.Right);
  const std::string drawn = Picture(leftToRight);
  Mirror();
  const TRect mirroredCell = Inside(2, 2);
  const TRect rightToLeft = InkBox(mirroredCell);
  EXPECT_EQ(rightToLeft.Left - mirroredCell.Left, leftToRight.Left - cell.Left);
  EXPECT_EQ(Picture(rightToLeft), drawn);
}

TEST_F(GridRightToLeftPaintTest, TheSortMarkerIsDrawnTheRightWayRoundLeftOfItsMirroredPoint) {
  grid->SortSettings()->SetShow(true);
  grid->SortSettings()->SetRow(0);
  grid->SortSettings()->SetColumn(2);
  grid->SortSettings()->SetDirection(sdDescending);
  grid->SetCells(2, 0, u"Fk");
  // The look's glyphs: red squares whose bottom-left colour is transparent.
  TBitmap up, down;
  for (TBitmap* glyph : {&up, &down}) {
    glyph->SetSize(8, 8);
    glyph->Canvas()->Brush()->SetColor(clRed);
    glyph->Canvas()->FillRect({0, 0, 8, 8});
    glyph->Canvas()->SetPixels(0, 7, clFuchsia);
  }
  struct Case {
    const char* Name;
    bool Glyphs;
    COLORREF Marker;  // a colour only the marker paints inside the header cell
  };
  for (const Case& c : {Case{"drawn lines", false, 0x808080}, Case{"the look's glyphs", true, 0x0000FF}}) {
    SCOPED_TRACE(c.Name);
    TBitmap none;
    grid->SortSettings()->SetUpGlyph(c.Glyphs ? &up : &none);
    grid->SortSettings()->SetDownGlyph(c.Glyphs ? &down : &none);
    grid->SetBiDiMode(bdLeftToRight);
    grid->Invalidate();
    Driver.RunUntilIdle();
    auto markerBox = [&] {
      const TRect inside = Inside(2, 0);
      TRect box{inside.Right, inside.Bottom, inside.Left, inside.Top};
      for (int32_t y = inside.Top; y < inside.Bottom; ++y)
        for (int32_t x = inside.Left; x < inside.Right; ++x)
          if (TTestDriver::Pixel(grid->Handle(), {x, y}) == c.Marker)
            box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                   std::max(box.Bottom, y + 1)};
      return box;
    };
    auto shape = [&](const TRect& box) {
      std::string out;
      for (int32_t y = box.Top; y < box.Bottom; ++y, out += '\n')
        for (int32_t x = box.Left; x < box.Right; ++x)
          out += TTestDriver::Pixel(grid->Handle(), {x, y}) == c.Marker ? '#' : '.';
      return out;
    };
    const TRect leftToRight = markerBox();
    ASSERT_LT(leftToRight.Left, leftToRight.Right);
    const TRect inside = Inside(2, 0);
    EXPECT_FALSE(IsRectEmpty(InkBox({inside.Left, inside.Top, leftToRight.Left, inside.Bottom}))) << "after the text";
    const std::string marker = shape(leftToRight);
    Mirror();
    // Both markers reach 4 pixels left of their point. Mirrored, the point
    // moves from x to the client width - x - 4 - 7, and further left by the
    // glyph's width when the look's glyphs are drawn.
    const int32_t point = leftToRight.Left + 4;
    const int32_t mirroredPoint = grid->ClientWidth() - point - 4 - 7 - (c.Glyphs ? 8 : 0);
    const TRect rightToLeft = markerBox();
    EXPECT_EQ(rightToLeft.Left, mirroredPoint - 4);
    EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
    EXPECT_EQ(shape(rightToLeft), marker) << "not mirrored";
    EXPECT_FALSE(IsRectEmpty(InkBox({rightToLeft.Right, inside.Top, inside.Right, inside.Bottom})))
        << "before the text read right to left";
  }
}

TEST_F(GridRightToLeftPaintTest, TheBackgroundFillsTheEmptyStripLeftOfTheMirroredCells) {
  constexpr TColor kPaper = 0x30A030;
  TBitmap picture(300, 200);
  picture.Canvas()->Brush()->SetColor(kPaper);
  picture.Canvas()->FillRect({0, 0, 300, 200});
  struct Case {
    const char* Name;
    TBackGroundDisplay Display;
    bool Picture;
  };
  const Case cases[] = {
      {"picture placed once", bdFixed, true}, {"tiled picture", bdTile, true}, {"gradient", bdGradientHorz, false}};
  Mirror();
  // Cells of their own colour keep the cells' share of the background off them.
  for (int32_t row = 1; row < 3; ++row) grid->SetRowColor(row, clWhite);
  const int32_t width = grid->ClientWidth();
  const TRect lastCell = grid->CellRect(2, 2);
  ASSERT_EQ(lastCell.Left, width - 3 * 64);
  for (const Case& c : cases) {
    grid->BackGround()->SetBitmap(c.Picture ? &picture : nullptr);
    grid->BackGround()->SetDisplay(c.Display);
    grid->BackGround()->SetColor(kPaper);
    grid->BackGround()->SetColorTo(c.Picture ? clNone : kPaper);
    grid->Invalidate();
    Driver.RunUntilIdle();
    auto paper = [&](int32_t x, int32_t y) { return TTestDriver::Pixel(grid->Handle(), {x, y}) == COLORREF(kPaper); };
    EXPECT_TRUE(paper(0, 40)) << c.Name << ": the strip's outer edge";
    EXPECT_TRUE(paper(lastCell.Left - 2, 40)) << c.Name << ": next to the last column";
    EXPECT_TRUE(paper(lastCell.Left - 2, lastCell.Bottom + 20)) << c.Name << ": below the cells";
    int32_t underCells = 0;
    for (int32_t y = 0; y < lastCell.Bottom; ++y)
      for (int32_t x = lastCell.Left - 1; x < width; ++x) underCells += paper(x, y);
    EXPECT_EQ(underCells, 0) << c.Name;
  }
}

TEST_F(GridRightToLeftPaintTest, APicturePlacedOnceRunsOnAcrossTheCellsAndTheEmptyStripTheRightWayRound) {
  // 150 x 40: fifteen 10-pixel stripes of their own colour, the lower half
  // lighter; over the last two columns and on into the empty strip.
  constexpr int32_t kWidth = 150, kHeight = 40, kLeft = 70, kTop = 30;
  TBitmap picture(kWidth, kHeight);
  auto stripe = [](int32_t x, int32_t y) {
    return TColor(0x500000 | ((y < kHeight / 2 ? 60 : 180) << 8) | (40 + x / 10 * 12));
  };
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) picture.Canvas()->SetPixels(x, y, stripe(x, y));
  grid->SetShowSelection(false);
  grid->BackGround()->SetBitmap(&picture);
  grid->BackGround()->SetDisplay(bdFixed);
  grid->BackGround()->SetLeft(kLeft);
  grid->BackGround()->SetTop(kTop);
  struct Case {
    const char* Name;
    bool Mirrored;
  };
  for (const Case& c : {Case{"left to right", false}, Case{"right to left", true}}) {
    SCOPED_TRACE(c.Name);
    grid->SetBiDiMode(c.Mirrored ? bdRightToLeft : bdLeftToRight);
    grid->Invalidate();
    Driver.RunUntilIdle();
    // Read right to left, the picture sits at the mirrored place, unmirrored.
    const int32_t pictureLeft = c.Mirrored ? grid->ClientWidth() - kLeft - kWidth : kLeft;
    int32_t compared = 0, wrong = 0;
    for (int32_t col = 1; col < 3; ++col)
      for (int32_t row = 1; row < 3; ++row) {
        TRect inside = Inside(col, row);
        InflateRect(inside, -1, -1);  // clear of the focused cell's frame
        for (int32_t y = std::max(inside.Top, kTop); y < std::min(inside.Bottom, kTop + kHeight); ++y)
          for (int32_t x = std::max(inside.Left, pictureLeft); x < std::min(inside.Right, pictureLeft + kWidth); ++x) {
            ++compared;
            wrong += TTestDriver::Pixel(grid->Handle(), {x, y}) != COLORREF(stripe(x - pictureLeft, y - kTop));
          }
      }
    EXPECT_GT(compared, 2000) << "the picture reaches into all four cells";
    EXPECT_EQ(wrong, 0);
    const TRect lastCell = grid->CellRect(2, 2);
    const int32_t stripLeft = c.Mirrored ? pictureLeft : lastCell.Right + 2;
    const int32_t stripRight = c.Mirrored ? lastCell.Left - 2 : pictureLeft + kWidth;
    ASSERT_GT(stripRight - stripLeft, 10) << "the picture reaches into the empty strip";
    int32_t wrongInStrip = 0;
    for (int32_t y = kTop; y < kTop + kHeight; ++y)
      for (int32_t x = stripLeft; x < stripRight; ++x)
        wrongInStrip += TTestDriver::Pixel(grid->Handle(), {x, y}) != COLORREF(stripe(x - pictureLeft, y - kTop));
    EXPECT_EQ(wrongInStrip, 0);
  }
}

TEST_F(GridRightToLeftPaintTest, ATiledPictureShowsEveryTileTheRightWayRoundAtItsMirroredPlace) {
  // 30 x 20 tiles whose every pixel has a colour of its own.
  constexpr int32_t kWidth = 30, kHeight = 20;
  auto tile = [](int32_t x, int32_t y) { return TColor(0x500000 | ((20 + y * 10) << 8) | (40 + x * 6)); };
  TBitmap picture(kWidth, kHeight);
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) picture.Canvas()->SetPixels(x, y, tile(x, y));
  grid->SetShowSelection(false);
  grid->BackGround()->SetBitmap(&picture);
  grid->BackGround()->SetDisplay(bdTile);
  const auto modulo = [](int32_t a, int32_t b) { return ((a % b) + b) % b; };
  // The inside of the normal cells, and the empty strip beside the last row.
  const auto cells = [&] {
    std::vector<TRect> areas;
    for (int32_t col = 1; col < 3; ++col)
      for (int32_t row = 1; row < 3; ++row) {
        TRect inside = Inside(col, row);
        InflateRect(inside, -1, -1);  // clear of the focused cell's frame
        areas.push_back(inside);
      }
    return areas;
  };
  const auto strip = [&](bool mirrored) {
    const TRect last = grid->CellRect(2, 2);
    return std::vector<TRect>{mirrored ? TRect{0, last.Top, last.Left - 2, last.Bottom}
                                       : TRect{last.Right + 2, last.Top, grid->ClientWidth(), last.Bottom}};
  };
  // Where the tiles start, read from the first pixel of the areas.
  const auto originOf = [&](const std::vector<TRect>& areas) {
    const TPoint at{areas[0].Left, areas[0].Top};
    const COLORREF c = TTestDriver::Pixel(grid->Handle(), at);
    return TPoint{at.x - (int32_t(c & 0xFF) - 40) / 6, at.y - (int32_t((c >> 8) & 0xFF) - 20) / 10};
  };
  // The pixels of the areas that differ from tiles starting at origin.
  const auto wrongPixels = [&](const std::vector<TRect>& areas, TPoint origin) {
    int32_t wrong = 0;
    for (const TRect& area : areas)
      for (int32_t y = area.Top; y < area.Bottom; ++y)
        for (int32_t x = area.Left; x < area.Right; ++x)
          wrong += TTestDriver::Pixel(grid->Handle(), {x, y}) !=
                   COLORREF(tile(modulo(x - origin.x, kWidth), modulo(y - origin.y, kHeight)));
    return wrong;
  };

  grid->Invalidate();
  Driver.RunUntilIdle();
  const TPoint cellTiles = originOf(cells()), stripTiles = originOf(strip(false));
  ASSERT_EQ(wrongPixels(cells(), cellTiles), 0) << "left to right the tiles run on across the cells";
  ASSERT_EQ(wrongPixels(strip(false), stripTiles), 0) << "and across the empty strip";

  // Right to left each tile lies where the mirror puts the tile of the grid
  // read left to right, and shows the picture the right way round.
  Mirror();
  grid->Invalidate();
  Driver.RunUntilIdle();
  const int32_t width = grid->ClientWidth();
  EXPECT_EQ(wrongPixels(cells(), {width - cellTiles.x, cellTiles.y}), 0) << "in the cells";
  EXPECT_EQ(wrongPixels(strip(true), {width - stripTiles.x, stripTiles.y}), 0) << "in the empty strip";
}

// Lines drawn with the pen on a mirrored canvas fall one pixel right of the
// mirror image of their place; the cell lines (bottom and right) and the
// raised looks of the fixed cells drawn with the pen are set where the mirror
// puts them. The current cell's focus dots are left out: they follow the
// screen's pixels.
TEST_F(GridRightToLeftPaintTest, FixedCellsAndTheirLinesAreTheMirrorImage) {
  for (const TGridLook look : {glStandard, glXP, glSoft, glZUV}) {
    grid->SetBiDiMode(bdLeftToRight);
    grid->SetLook(look);
    Driver.RunUntilIdle();
    const int32_t width = grid->ClientWidth(), height = grid->ClientHeight();
    // The fixed row and column with their lines, clear of the current cell.
    auto fixed = [](int32_t x, int32_t y) { return y <= 24 || x <= 64; };
    std::vector<COLORREF> leftToRight;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) leftToRight.push_back(TTestDriver::Pixel(grid->Handle(), {x, y}));
    Mirror();
    int32_t differing = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        differing +=
            fixed(x, y) && TTestDriver::Pixel(grid->Handle(), {width - 1 - x, y}) != leftToRight[y * width + x];
    EXPECT_EQ(differing, 0) << "look " << static_cast<int>(look);
  }
}

// The numbers written on progress bars and balance bars, and rotated text,
// lie as far from the mirrored cell's right edge as they lay from its left
// edge, the right way round; the bars (light here) mirror with the cell.
// (Text turned by a quarter keeps its glyphs' own place inside its run, so
// only its run, not its ink, is the mirror image: it is left out here.)
TEST_F(GridRightToLeftPaintTest, BarNumbersAndRotatedTextTakeTheMirroredPlaceTheRightWayRound) {
  const TColor light = RGB(200, 230, 255);
  struct Case {
    const char* name;
    std::function<void(int32_t row)> add;
  };
  const std::vector<Case> cases = {
      {"progress",
       [&](int32_t row) {
         grid->AddProgressEx(2, row, light, clBlack, clWhite, clBlack);
         grid->SetInts(2, row, 37);
       }},
      {"balance",
       [&](int32_t row) {
         grid->AddRangeIndicator(2, row, 100, light, light, true);
         grid->SetInts(2, row, -42);
       }},
      {"rotated", [&](int32_t row) { grid->AddRotated(2, row, 180, u"Fk"); }},
  };
  grid->SetRowCount(int32_t(cases.size()) + 1);
  for (int32_t row = 1; row <= int32_t(cases.size()); ++row) grid->SetRowHeights(row, 40);
  for (int32_t row = 1; row <= int32_t(cases.size()); ++row) {
    const Case& c = cases[size_t(row - 1)];
    SCOPED_TRACE(c.name);
    grid->SetBiDiMode(bdLeftToRight);
    c.add(row);
    Driver.RunUntilIdle();
    const TRect cellLeftToRight = Inside(2, row);
    const TRect leftToRight = InkBox(cellLeftToRight);
    ASSERT_LT(leftToRight.Left, leftToRight.Right);
    const std::string drawn = Picture(leftToRight);
    Mirror();
    const TRect cell = Inside(2, row);
    const TRect rightToLeft = InkBox(cell);
    ASSERT_LT(rightToLeft.Left, rightToLeft.Right);
    EXPECT_NEAR(cell.Right - rightToLeft.Right, leftToRight.Left - cellLeftToRight.Left, 1);
    EXPECT_EQ(rightToLeft.Top, leftToRight.Top);
    EXPECT_EQ(Picture(rightToLeft), drawn) << "not the right way round";
  }
}

// A rating's stars, read right to left, are the mirror image of the stars
// read left to right, in a cell too narrow for all five: the last star is cut
// by the cell's edge alike on both, and a half star is filled on its mirrored
// side.
TEST_F(GridRightToLeftPaintTest, RatingStarsAreTheMirrorImage) {
  const TColor full = RGB(230, 160, 0), empty = RGB(120, 120, 200);
  grid->SetColWidths(2, 90);
  grid->AddRating(2, 2, 5, full, empty);
  for (const double rate : {2.0, 3.5}) {
    SCOPED_TRACE(rate);
    grid->SetBiDiMode(bdLeftToRight);
    grid->SetFloats(2, 2, rate);
    Driver.RunUntilIdle();
    const int32_t width = grid->ClientWidth();
    const TRect cell = grid->CellRect(2, 2);
    auto star = [&](int32_t x, int32_t y) {
      const COLORREF c = TTestDriver::Pixel(grid->Handle(), {x, y});
      return c == COLORREF(full) ? 'F' : c == COLORREF(empty) ? 'E' : '.';
    };
    std::string leftToRight, mirrored;
    for (int32_t y = cell.Top; y < cell.Bottom; ++y, leftToRight += '\n')
      for (int32_t x = 0; x < width; ++x) leftToRight += star(x, y);
    ASSERT_NE(leftToRight.find('F'), std::string::npos) << "no full stars drawn";
    ASSERT_NE(leftToRight.find('E'), std::string::npos) << "no empty stars drawn";
    // The fifth star reaches past the cell: it is cut off at the cell's edge.
    int32_t reach = 0;
    for (int32_t y = cell.Top; y < cell.Bottom; ++y)
      for (int32_t x = cell.Left; x < width; ++x)
        if (star(x, y) != '.') reach = std::max(reach, x + 1);
    ASSERT_EQ(reach, cell.Right) << "the last star is not cut by the cell";
    Mirror();
    for (int32_t y = cell.Top; y < cell.Bottom; ++y, mirrored += '\n')
      for (int32_t x = 0; x < width; ++x) mirrored += star(width - 1 - x, y);
    EXPECT_EQ(mirrored, leftToRight);
  }
}

// Zoomed with Ctrl and the wheel, the grid sizes its cells tightly round
// their texts. Read right to left, each text (the fixed cells' bold ones, and
// those beside check boxes) is drawn whole inside its cell and clear of the
// check box, as left to right: inside each cell every pixel row shows the
// same colours as the mirror image of the row read left to right. The
// current cell, whose focus dots follow the screen's pixels, is left out.
TEST_F(GridRightToLeftPaintTest, AZoomedAndSizedGridShowsEachTextWholeInItsMirroredCell) {
  grid->SetRowCount(4);
  const char16_t* const texts[4][3] = {
      {u"H4", u"H4", u"H14"}, {u"R4", u"pike", u"trout"}, {u"R14", u"pike", u"x y"}, {u"R7", u"eel", u"Ab"}};
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 3; ++c) grid->SetCells(c, r, texts[r][c]);
  for (int32_t r = 1; r < 4; ++r) grid->AddCheckBox(2, r, r % 2 == 1, false);
  for (const int32_t notches : {-1, 1}) {
    SCOPED_TRACE(notches < 0 ? "zoomed in" : "zoomed out");
    std::vector<std::vector<COLORREF>> leftToRight;
    for (const bool mirrored : {false, true}) {
      grid->SetBiDiMode(mirrored ? bdRightToLeft : bdLeftToRight);
      grid->Zoom(-grid->ZoomFactor());
      for (int32_t c = 0; c < 3; ++c) grid->SetColWidths(c, 64);
      for (int32_t r = 0; r < 4; ++r) grid->SetRowHeights(r, 24);
      Driver.RunUntilIdle();
      const int32_t width = grid->ClientWidth();
      Driver.KeyDown(VK_CONTROL);
      Driver.Wheel(notches, grid->ClientToScreen(TPoint{mirrored ? width - 30 : 30, 30}));
      Driver.KeyUp(VK_CONTROL);
      Driver.RunUntilIdle();
      ASSERT_EQ(grid->ZoomFactor(), notches < 0 ? 3 : -3);
      size_t row = 0;
      for (int32_t r = 0; r < 4; ++r)
        for (int32_t c = 0; c < 3; ++c) {
          if (c == grid->Col() && r == grid->Row()) continue;
          const TRect cell = grid->CellRect(c, r);
          for (int32_t y = cell.Top; y < cell.Bottom; ++y, ++row) {
            std::vector<COLORREF> colours;
            for (int32_t x = cell.Left; x < cell.Right; ++x)
              colours.push_back(TTestDriver::Pixel(grid->Handle(), {x, y}));
            std::ranges::sort(colours);
            if (!mirrored)
              leftToRight.push_back(colours);
            else
              EXPECT_TRUE(colours == leftToRight[row]) << "cell " << c << "," << r << " pixel row " << y - cell.Top;
          }
        }
      if (mirrored) EXPECT_EQ(row, leftToRight.size());
    }
  }
}
