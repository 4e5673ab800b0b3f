// The alpha mask: its pixel format, assignment and merging a mask with a
// colour picture.
#include <gtest/gtest.h>

#include <memory>

#include "grid/companions/alpha_mask.h"

namespace {

// Merges small pictures of one plain colour into alpha masks and compares the resulting bytes,
// then copies masks and bitmaps into one another. The source pictures are made here with 24 bits,
// the format that merging asks for, and tests that need another format convert them afterwards.
// Colours are written as 0xBBGGRR, so a plain number up to 255 sets only red, the channel merging
// reads as alpha. Results are read as raw bytes where alpha matters and through the canvas where
// only the colour does.
std::unique_ptr<TBitmap> AlphaMaskSource(int32_t width, int32_t height, TColor fill) {
  auto made = std::make_unique<TBitmap>();
  TBitmap& bitmap = *made;
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetSize(width, height);
  bitmap.Canvas()->Brush()->SetColor(fill);
  bitmap.Canvas()->FillRect({0, 0, width, height});
  return made;
}

// Blue, green, red and alpha of a mask pixel.
std::array<uint8_t, 4> AlphaMaskPixel(TGridAlphaMask& mask, int32_t x, int32_t y) {
  // Four bytes a pixel, so the mask must be pf32bit: x = 2 starts at byte 8 of its row. Neither x
  // nor y is checked.
  const uint8_t* p = static_cast<uint8_t*>(mask.ScanLine(y)) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(GridAlphaMask, StartsThirtyTwoBitAndOpaque) {
  TGridAlphaMask mask;
  EXPECT_EQ(mask.PixelFormat(), pf32bit);
  EXPECT_EQ(mask.Opacity, 255);
}

TEST(GridAlphaMask, RedOneTwentyEightHalvesTheColourAndSetsAlpha) {
  // The mask's green and blue take no part: only red is the alpha.
  auto mask = AlphaMaskSource(4, 3, TColor(0xFF0080));
  auto colour = AlphaMaskSource(4, 3, TColor(0xC86432));  // blue 200, green 100, red 50
  TGridAlphaMask merged;
  merged.MergeMask(*mask, *colour, clYellow);
  // The size is asserted because the loops below read raw memory for 4 by 3 pixels.
  ASSERT_EQ(merged.Width(), 4);
  ASSERT_EQ(merged.Height(), 3);
  EXPECT_EQ(merged.PixelFormat(), pf32bit);
  // Each byte is multiplied by alpha / 255: 200 * 128 / 255 = 100.4 gives 100, 100 gives 50.2 and
  // so 50, 50 gives 25.1 and so 25.
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(AlphaMaskPixel(merged, x, y), (std::array<uint8_t, 4>{100, 50, 25, 128}));
}

TEST(GridAlphaMask, MergedBytesAreRoundedAndTheColourArgumentIsUnused) {
  struct Case {
    // The cases lie close around the rounding point: 1 * 128 / 255 = 0.502 becomes 1, while 127 *
    // 1 / 255 = 0.498 becomes 0.
    uint8_t Byte, Alpha, Expected;
  } cases[] = {{1, 128, 1}, {255, 128, 128}, {255, 255, 255}, {200, 0, 0}, {3, 85, 1}, {254, 1, 1}, {127, 1, 0}};
  for (const Case& c : cases) {
    auto mask = AlphaMaskSource(1, 1, TColor(c.Alpha));
    // The same byte goes into blue, green and red, so one expected value serves all three
    // channels.
    auto colour = AlphaMaskSource(1, 1, TColor(c.Byte | (c.Byte << 8) | (c.Byte << 16)));
    for (TColor unused : {clRed, clNone}) {
      TGridAlphaMask merged;
      merged.MergeMask(*mask, *colour, unused);
      EXPECT_EQ(AlphaMaskPixel(merged, 0, 0), (std::array<uint8_t, 4>{c.Expected, c.Expected, c.Expected, c.Alpha}))
          << int(c.Byte) << " x " << int(c.Alpha);
    }
  }
}

TEST(GridAlphaMask, MergingNeedsTwentyFourBitPicturesAndAMaskLargeEnough) {
  struct Case {
    const char* Name;
    TPixelFormat ColourFormat, MaskFormat;
    int32_t MaskWidth;
  } cases[] = {
      {"32-bit colour", pf32bit, pf24bit, 4},
      {"8-bit colour", pf8bit, pf24bit, 4},
      {"32-bit mask", pf24bit, pf32bit, 4},
      {"narrow mask", pf24bit, pf24bit, 2},
  };
  for (const Case& c : cases) {
    auto mask = AlphaMaskSource(c.MaskWidth, 3, TColor(0x80));
    mask->SetPixelFormat(c.MaskFormat);
    auto colour = AlphaMaskSource(4, 3, clWhite);
    colour->SetPixelFormat(c.ColourFormat);
    TGridAlphaMask merged;
    // A size unlike the colour picture's 4 by 3 acts as a marker: a refused merge leaves the width
    // at 2.
    merged.SetSize(2, 2);
    merged.MergeMask(*mask, *colour, clNone);
    EXPECT_EQ(merged.Width(), 2) << c.Name;
    EXPECT_EQ(merged.PixelFormat(), pf32bit) << c.Name;
  }
}

TEST(GridAlphaMask, AssignFromAMaskOfTheSameSizeCopiesOpacityAndPixels) {
  TGridAlphaMask source;
  auto mask = AlphaMaskSource(3, 2, TColor(0x40));
  auto colour = AlphaMaskSource(3, 2, TColor(0x806040));
  source.MergeMask(*mask, *colour, clNone);
  source.Opacity = 77;

  TGridAlphaMask target;
  // The sizes must match before Assign. With another size Opacity is not copied, as the last test
  // shows.
  target.SetSize(3, 2);
  target.Assign(&source);
  EXPECT_EQ(target.Opacity, 77);
  EXPECT_EQ(target.PixelFormat(), pf32bit);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(AlphaMaskPixel(target, x, y), AlphaMaskPixel(source, x, y));
}

TEST(GridAlphaMask, AssignFromAMaskSwitchedToTwentyFourBitsCopiesItsColoursWithinItsRows) {
  TGridAlphaMask source;
  // Seven pixels make the row lengths differ: 21 bytes padded to 24 at 24 bits, 28 bytes at 32
  // bits. Copying a full 32-bit row from this source would run past its row.
  source.SetSize(7, 3);
  source.Canvas()->Brush()->SetColor(TColor(0x204080));
  source.Canvas()->FillRect({0, 0, 7, 3});
  source.Opacity = 90;
  source.SetPixelFormat(pf24bit);

  TGridAlphaMask target;
  target.SetSize(7, 3);
  target.Assign(&source);
  EXPECT_EQ(target.Opacity, 90);
  EXPECT_EQ(target.PixelFormat(), pf32bit);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 7; ++x) EXPECT_EQ(target.Canvas()->Pixels(x, y), TColor(0x204080)) << x << "," << y;
}

TEST(GridAlphaMask, AssignFromAnythingElseIsTheBitmapsAndStaysThirtyTwoBit) {
  TGridAlphaMask source;
  source.SetSize(5, 4);
  source.Opacity = 12;
  TGridAlphaMask target;  // of another size: the bitmap's assignment
  target.Assign(&source);
  EXPECT_EQ(target.Width(), 5);
  // The source's 12 is not taken over: the target keeps the 255 it started with.
  EXPECT_EQ(target.Opacity, 255);
  EXPECT_EQ(target.PixelFormat(), pf32bit);

  auto picture = AlphaMaskSource(6, 2, clRed);
  target.Assign(picture.get());
  EXPECT_EQ(target.Width(), 6);
  EXPECT_EQ(target.Height(), 2);
  EXPECT_EQ(target.PixelFormat(), pf32bit);
  EXPECT_EQ(target.Canvas()->Pixels(3, 1), clRed);
}

}  // namespace
