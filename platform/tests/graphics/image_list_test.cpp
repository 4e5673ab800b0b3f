/*
 * Exercises an image list of 4 x 4 cells by filling it from small strips and reading back what it
 * draws. Strip builds the source picture with a fuchsia corner in each cell, which serves as the
 * key colour or as an ordinary pixel, and Target supplies a plain canvas to draw on. The tests go
 * from adding and masking through drawing styles to editing, where the stored pixels are also read
 * directly.
 */
#include <gtest/gtest.h>

#include "platform/graphics/image_list.h"

namespace {

// A strip of count 4 x 4 cells: cell n is filled with colors[n] except its
// top-left pixel, which is fuchsia.
std::unique_ptr<TBitmap> Strip(const std::vector<TColor>& colors) {
  auto b = std::make_unique<TBitmap>(int32_t(colors.size()) * 4, 4);
  for (size_t n = 0; n < colors.size(); ++n) {
    b->Canvas()->Brush()->SetColor(colors[n]);
    b->Canvas()->FillRect(Bounds(int32_t(n) * 4, 0, 4, 4));
    b->Canvas()->SetPixels(int32_t(n) * 4, 0, clFuchsia);
  }
  return b;
}

// The canvas is 8 x 8, larger than a cell, so that tests can also check the pixels a draw must
// leave alone.
std::unique_ptr<TBitmap> Target(TColor color = clWhite) {
  auto t = std::make_unique<TBitmap>(8, 8);
  t->Canvas()->Brush()->SetColor(color);
  t->Canvas()->FillRect({0, 0, 8, 8});
  return t;
}

TEST(ImageList, AddCutsStripsAndMasksHidePixels) {
  TCustomImageList list(4, 4);
  auto strip = Strip({clRed, clBlue, clLime});
  TBitmap mask(12, 4);
  // In a mask black keeps a pixel and white hides it.
  mask.Canvas()->Brush()->SetColor(clBlack);
  mask.Canvas()->FillRect({0, 0, 12, 4});
  mask.Canvas()->SetPixels(5, 1, clWhite);  // cell 1, pixel (1, 1)
  int32_t changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(list.Add(strip.get(), &mask), 0);
  EXPECT_EQ(list.Count(), 3);
  // Three cells were added, but the whole strip counts as one change.
  EXPECT_EQ(changes, 1);
  auto t = Target();
  // Cell 1 lands with its corner at (2, 2), so its masked pixel (1, 1) falls on (3, 3) and its
  // last pixel (3, 3) on (5, 5).
  list.Draw(t->Canvas(), 2, 2, 1);
  EXPECT_EQ(t->Canvas()->Pixels(2, 2), clFuchsia);  // not masked
  EXPECT_EQ(t->Canvas()->Pixels(3, 3), clWhite);    // masked
  EXPECT_EQ(t->Canvas()->Pixels(5, 5), clBlue);
  EXPECT_EQ(t->Canvas()->Pixels(6, 6), clWhite);  // outside the image
  list.Draw(t->Canvas(), 0, 0, 7);                // no such image
  EXPECT_EQ(t->Canvas()->Pixels(0, 0), clWhite);
}

TEST(ImageList, AddMaskedMakesTheKeyColourTransparent) {
  TCustomImageList list(4, 4);
  auto strip = Strip({clRed, clBlue});
  EXPECT_EQ(list.AddMasked(strip.get(), clFuchsia), 0);
  auto t = Target(clLime);
  list.Draw(t->Canvas(), 0, 0, 0);
  EXPECT_EQ(t->Canvas()->Pixels(0, 0), clLime);
  EXPECT_EQ(t->Canvas()->Pixels(1, 0), clRed);
  // clDefault takes the bottom-left pixel: red.
  EXPECT_EQ(list.AddMasked(strip.get(), clDefault), 2);
  // Image 2 is the red cell of the second adding. With red as the key, just its fuchsia corner is
  // left to draw.
  auto u = Target(clLime);
  list.Draw(u->Canvas(), 0, 0, 2);
  EXPECT_EQ(u->Canvas()->Pixels(0, 0), clFuchsia);
  EXPECT_EQ(u->Canvas()->Pixels(1, 1), clLime);
}

TEST(ImageList, DisabledImagesDrawTheClassicGreyedShape) {
  TCustomImageList list(4, 4);
  TBitmap one(4, 4);
  one.Canvas()->Brush()->SetColor(clFuchsia);
  one.Canvas()->FillRect({0, 0, 4, 4});
  one.Canvas()->SetPixels(1, 1, clRed);
  list.AddMasked(&one, clFuchsia);
  auto t = Target(clBlack);
  list.Draw(t->Canvas(), 0, 0, 0, false);
  // The one opaque pixel is drawn twice: in the shadow colour at its own place and in the
  // highlight colour one pixel down and right. Its own red does not appear.
  EXPECT_EQ(t->Canvas()->Pixels(1, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(t->Canvas()->Pixels(2, 2), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(t->Canvas()->Pixels(0, 0), clBlack);
  EXPECT_EQ(t->Canvas()->Pixels(3, 3), clBlack);
}

TEST(ImageList, StylesBackgroundAndMask) {
  TCustomImageList list(4, 4);
  auto strip = Strip({clBlack});
  list.AddMasked(strip.get(), clFuchsia);
  list.SetBkColor(clBlue);
  auto normal = Target();
  list.Draw(normal->Canvas(), 0, 0, 0);
  EXPECT_EQ(normal->Canvas()->Pixels(0, 0), clBlue);  // the background shows where the image is transparent
  auto transparent = Target();
  list.Draw(transparent->Canvas(), 0, 0, 0, dsTransparent, itImage);
  EXPECT_EQ(transparent->Canvas()->Pixels(0, 0), clWhite);
  auto selected = Target();
  list.SetBlendColor(clWhite);
  list.Draw(selected->Canvas(), 0, 0, 0, dsSelected, itImage);
  // Selected drawing mixes the image half and half with the blend colour: black 0 and white 255
  // give 127.5, expected as 128.
  EXPECT_EQ(selected->Canvas()->Pixels(1, 1), TColor(RGB(128, 128, 128)));
  auto maskOut = Target(clRed);
  list.Draw(maskOut->Canvas(), 0, 0, 0, dsNormal, itMask);
  // The mask is drawn white where the image is transparent and black where it is opaque; the blue
  // background plays no part.
  EXPECT_EQ(maskOut->Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(maskOut->Canvas()->Pixels(1, 1), clBlack);
  EXPECT_EQ(maskOut->Canvas()->Pixels(5, 5), clRed);
}

TEST(ImageList, EditingAndGetBitmap) {
  TCustomImageList list(4, 4);
  auto strip = Strip({clRed, clBlue, clLime});
  list.AddMasked(strip.get(), clFuchsia);
  list.Move(0, 2);
  // Moving image 0 to place 2 turns red, blue, lime into blue, lime, red. At gives alpha, red,
  // green, blue from the high byte down, unlike TColor, which has red in the low byte.
  EXPECT_EQ(list.Image(2).At(1, 1), 0xFFFF0000u);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Image(0).At(1, 1), 0xFF00FF00u);
  TBitmap out;
  list.GetBitmap(0, &out);
  EXPECT_EQ(out.Width(), 4);
  EXPECT_EQ(out.Canvas()->Pixels(0, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(out.Canvas()->Pixels(2, 2), clLime);
  // A new cell size empties the list, as stored images no longer fit it.
  list.SetWidth(8);
  EXPECT_EQ(list.Count(), 0);
  list.SetHeight(8);
  TIcon icon;
  IconFile file;
  // A 2 x 2 icon with a transparent top-left pixel is stretched to the 8 x 8 cell. Each source
  // pixel covers 4 x 4, so (0, 0) stays transparent and (7, 7) is red.
  file.Images.push_back({ImageData{2, 2, {0, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u}, true, 32, {}}, {}});
  icon.SetImages(file);
  EXPECT_EQ(list.AddIcon(&icon), 0);
  EXPECT_EQ(list.Image(0).At(0, 0), 0u);
  EXPECT_EQ(list.Image(0).At(7, 7), 0xFFFF0000u);
}

}  // namespace
