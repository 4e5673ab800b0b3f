// Cell graphics that are pictures: bitmaps drawn opaque or without their
// transparent colour, images of the grid's image list by a fixed index or by
// the cell's value, and several images side by side or stacked, each at the
// place its alignment gives inside the cell.
#include <gtest/gtest.h>

#include <memory>

#include "grid/model/int_list.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/graphics/image_list.h"

namespace {

// Image i of the list is an 8 x 6 block of kPictureColours[i].
constexpr TColor kPictureColours[] = {clRed, clLime, clBlue};
constexpr int32_t kImageWidth = 8, kImageHeight = 6;

class CellPictureGraphicsTest : public CellPaintTest {
 protected:
  void SetUp() override {
    CellPaintTest::SetUp();
    Images = std::make_unique<TCustomImageList>(kImageWidth, kImageHeight);
    for (TColor colour : kPictureColours) {
      TBitmap image;
      ClearBitmap(image, kImageWidth, kImageHeight);
      image.Canvas()->Brush()->SetColor(colour);
      image.Canvas()->FillRect({0, 0, kImageWidth, kImageHeight});
      Images->AddMasked(&image, clFuchsia);
    }
    grid->SetGridImages(Images.get());
  }
  void TearDown() override {
    grid->SetGridImages(nullptr);
    CellPaintTest::TearDown();
  }
  // Whether a whole image block of the colour starts at (x, y) and nothing
  // of that colour lies just left of or above it.
  bool ImageAt(TColor colour, int32_t x, int32_t y) {
    return CountIn({x, y, x + kImageWidth, y + kImageHeight}, colour) == kImageWidth * kImageHeight &&
           Pixel(x - 1, y) != colour && Pixel(x, y - 1) != colour;
  }

  std::unique_ptr<TCustomImageList> Images;
  TBitmap Picture;
};

// The cell (10, 10, 130, 40) gives the graphic the room (11, 11, 129, 39):
// the offsets of 2 less one pixel on each side.
TEST_F(CellPictureGraphicsTest, AnImageOfTheListSitsWhereItsAlignmentPutsIt) {
  struct Case {
    TCellHAlign h;
    TCellVAlign v;
    TPoint at;
  };
  const Case cases[] = {
      {haLeft, vaTop, {12, 12}},
      {haRight, vaBottom, {129 - kImageWidth - 1, 38 - kImageHeight}},
      {haCenter, vaCenter, {11 + (118 - kImageWidth) / 2, 11 + (28 - kImageHeight) / 2}},
      {haFull, vaFull, {11, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << " " << c.v);
    ClearBitmap(Bitmap);
    grid->AddImageIdx(1, 1, 1, c.h, c.v);
    CellPaintFrame frame = GraphicFrame(1, 1);
    const TRect placed = PaintGraphic(frame);
    EXPECT_TRUE(ImageAt(clLime, c.at.x, c.at.y));
    EXPECT_EQ(InkIn({0, 0, 240, 120}), kImageWidth * kImageHeight);
    EXPECT_EQ(placed.Left, c.at.x);
    if (c.h != haFull) {
      EXPECT_EQ(placed.Right, c.at.x + kImageWidth);
    }
  }
}

TEST_F(CellPictureGraphicsTest, ADataImageShowsTheImageOfTheCellsValue) {
  grid->AddDataImage(1, 1, 0, haLeft, vaTop);
  grid->SetInts(1, 1, 2);
  CellPaintFrame frame = GraphicFrame(1, 1);
  PaintGraphic(frame);
  EXPECT_TRUE(ImageAt(clBlue, 12, 12));

  // A value past the list's last image draws nothing.
  ClearBitmap(Bitmap);
  grid->SetInts(1, 1, 3);
  CellPaintFrame past = GraphicFrame(1, 1);
  PaintGraphic(past);
  EXPECT_EQ(InkIn({0, 0, 240, 120}), 0);
}

// A cell value that is no number, or that added to the graphic's index runs
// past the largest or below the smallest integer, names no image of the
// list: none is drawn, and painting goes on.
TEST_F(CellPictureGraphicsTest, ADataImageOfAValueThatNamesNoImageDrawsNothing) {
  struct Case {
    int32_t index;
    const char16_t* text;
  };
  for (const Case c : {Case{1, u"2147483647"}, Case{-1, u"-2147483648"}, Case{0, u"n/a"}}) {
    SCOPED_TRACE(c.index);
    ClearBitmap(Bitmap);
    grid->AddDataImage(1, 1, c.index, haLeft, vaTop);
    grid->SetCells(1, 1, c.text);
    CellPaintFrame frame = GraphicFrame(1, 1);
    EXPECT_NO_THROW(PaintGraphic(frame));
    EXPECT_EQ(InkIn({0, 0, 240, 120}), 0);
  }
}

TEST_F(CellPictureGraphicsTest, SeveralImagesRunSideBySideOrStacked) {
  for (int32_t direction : {0, 1}) {
    SCOPED_TRACE(direction);
    ClearBitmap(Bitmap);
    grid->AddMultiImage(1, 1, direction, haLeft, vaTop);
    grid->GetCellImages(1, 1)->Add(0);
    grid->GetCellImages(1, 1)->Add(2);
    CellPaintFrame frame = GraphicFrame(1, 1);
    PaintGraphic(frame);
    EXPECT_TRUE(ImageAt(clRed, 12, 12));
    if (direction == 0)
      EXPECT_EQ(CountIn({12 + kImageWidth, 12, 12 + 2 * kImageWidth, 12 + kImageHeight}, clBlue),
                kImageWidth * kImageHeight);
    else
      EXPECT_EQ(CountIn({12, 12 + kImageHeight, 12 + kImageWidth, 12 + 2 * kImageHeight}, clBlue),
                kImageWidth * kImageHeight);
    EXPECT_EQ(CountIn({0, 0, 240, 120}, clBlue), kImageWidth * kImageHeight);
    grid->RemoveMultiImage(1, 1);
  }
}

TEST_F(CellPictureGraphicsTest, ATransparentBitmapLeavesItsBottomLeftColourOut) {
  // A yellow 6 x 6 bitmap with a navy 2 x 2 centre; yellow is its bottom-left colour.
  ClearBitmap(Picture, 6, 6);
  Picture.Canvas()->Brush()->SetColor(clYellow);
  Picture.Canvas()->FillRect({0, 0, 6, 6});
  Picture.Canvas()->Brush()->SetColor(clNavy);
  Picture.Canvas()->FillRect({2, 2, 4, 4});
  for (bool transparent : {false, true}) {
    SCOPED_TRACE(transparent);
    ClearBitmap(Bitmap);
    grid->AddBitmap(1, 1, &Picture, transparent, haLeft, vaTop);
    CellPaintFrame frame = GraphicFrame(1, 1);
    const TRect placed = PaintGraphic(frame);
    EXPECT_EQ(placed.Left, 12);
    EXPECT_EQ(placed.Top, 12);
    EXPECT_EQ(CountIn({14, 14, 16, 16}, clNavy), 4);
    EXPECT_EQ(CountIn({0, 0, 240, 120}, clYellow), transparent ? 0 : 32);
    EXPECT_EQ(InkIn({0, 0, 240, 120}), transparent ? 4 : 36);
    grid->RemoveBitmap(1, 1);
  }
}

}  // namespace
