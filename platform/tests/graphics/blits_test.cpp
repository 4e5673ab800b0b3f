/*
 * Runs the GDI block-transfer, blend and gradient calls on small in-memory surfaces and compares
 * exact pixels with values worked out by hand. Each test builds its own surfaces, so nothing
 * carries over from one test to the next, but inside a test the order counts: later checks read
 * what earlier calls left behind. Sources are prepared with Paint or SetPixel, and a surface made
 * without a colour starts white. RowMask shows one row as text with '#' where the given colour
 * stands.
 */
#include <gtest/gtest.h>

#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

// FillRect leaves out the right and bottom edges, so exactly w x h pixels are painted. The brush
// is never selected into the DC and can be deleted right after the fill.
void Paint(TestSurface& s, int32_t x, int32_t y, int32_t w, int32_t h, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  TRect r{x, y, x + w, y + h};
  FillRect(s.DC, &r, brush);
  DeleteObject(brush);
}

TEST(GdiBlits, BitBltCopiesWithinClipAndOverlapping) {
  TestSurface src(6, 6), dst(10, 10);
  Paint(src, 1, 1, 2, 2, kRed);
  // The red source square lands on x 3 to 4 and y 4 to 5. The clip ends before x = 4, so only the
  // column x = 3 survives, which makes two pixels.
  IntersectClipRect(dst.DC, 0, 0, 4, 10);
  EXPECT_TRUE(BitBlt(dst.DC, 2, 3, 4, 4, src.DC, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.At(3, 4), kRed);
  EXPECT_EQ(dst.Count(kRed), 2);  // x = 4 is clipped away
  // Copying a surface onto itself shifted reads the original pixels.
  TestSurface self(8, 1);
  // Each pixel stores its own x in the red channel. A copy that read pixels it had already written
  // would spread the 0 of the first pixel along the row.
  for (int32_t x = 0; x < 8; ++x) SetPixel(self.DC, x, 0, RGB(uint8_t(x), 0, 0));
  BitBlt(self.DC, 1, 0, 7, 1, self.DC, 0, 0, SRCCOPY);
  for (int32_t x = 1; x < 8; ++x) EXPECT_EQ(self.At(x, 0), RGB(uint8_t(x - 1), 0, 0));
}

TEST(GdiBlits, RasterOperations) {
  struct Case {
    uint32_t rop;
    COLORREF expected;
  };
  // The expected values below mask each complement with 0xFFFFFF, because ~ also sets the top
  // byte, which is zero in an RGB colour.
  const COLORREF S = RGB(0xF0, 0x0F, 0x55), D = RGB(0xCC, 0xAA, 0x33), P = RGB(0x12, 0x34, 0x56);
  const Case cases[] = {
      {SRCCOPY, S},           {SRCPAINT, S | D},       {SRCAND, S & D},      {SRCINVERT, S ^ D},
      {SRCERASE, S & (~D & 0xFFFFFF)}, {NOTSRCCOPY, ~S & 0xFFFFFF}, {NOTSRCERASE, ~(S | D) & 0xFFFFFF},
      {MERGECOPY, S & P},     {MERGEPAINT, (~S & 0xFFFFFF) | D}, {PATCOPY, P}, {PATINVERT, P ^ D},
      {DSTINVERT, ~D & 0xFFFFFF}, {BLACKNESS, 0},      {WHITENESS, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    // Both surfaces are made anew for each operation, so that D is the destination colour again.
    TestSurface src(1, 1, S), dst(1, 1, D);
    HBRUSH brush = CreateSolidBrush(P);
    HGDIOBJ old = SelectObject(dst.DC, brush);
    EXPECT_TRUE(BitBlt(dst.DC, 0, 0, 1, 1, src.DC, 0, 0, c.rop));
    EXPECT_EQ(dst.At(0, 0), c.expected) << std::hex << c.rop;
    // The brush has to leave the DC before it is deleted.
    SelectObject(dst.DC, old);
    DeleteObject(brush);
  }
}

TEST(GdiBlits, SrcInvertTwiceRestores) {
  TestSurface src(4, 4, RGB(0x5A, 0xA5, 0x3C)), dst(4, 4);
  Paint(dst, 0, 0, 2, 4, kRed);
  // XOR with the same source undoes itself: the first pass changes the red half, the second brings
  // back 8 red and 8 white pixels.
  BitBlt(dst.DC, 0, 0, 4, 4, src.DC, 0, 0, SRCINVERT);
  EXPECT_NE(dst.At(0, 0), kRed);
  BitBlt(dst.DC, 0, 0, 4, 4, src.DC, 0, 0, SRCINVERT);
  EXPECT_EQ(dst.Count(kRed), 8);
  EXPECT_EQ(dst.Count(kWhite), 8);
}

TEST(GdiBlits, PatBltUsesTheSelectedBrush) {
  TestSurface s(6, 6);
  SelectObject(s.DC, GetStockObject(BLACK_BRUSH));
  // Starting at 4 with width -3 and height -2 covers x 1 to 3 and y 2 to 3, six pixels, and leaves
  // out (4, 4) itself.
  EXPECT_TRUE(PatBlt(s.DC, 4, 4, -3, -2, PATCOPY));  // negative sizes extend left and up
  EXPECT_EQ(s.Count(kBlack), 6);
  EXPECT_EQ(s.At(1, 2), kBlack);
  EXPECT_EQ(s.At(4, 4), kWhite);
  // The six black pixels turn white and the other 30 of the 36 turn black.
  PatBlt(s.DC, 0, 0, 6, 6, DSTINVERT);
  EXPECT_EQ(s.Count(kBlack), 30);
  // SRCCOPY needs a source, and PatBlt has none to offer.
  EXPECT_FALSE(PatBlt(s.DC, 0, 0, 1, 1, SRCCOPY));
  SelectObject(s.DC, GetStockObject(WHITE_BRUSH));
}

TEST(GdiBlits, StretchBltScalesAndMirrors) {
  TestSurface src(2, 1), dst(4, 2);
  SetPixel(src.DC, 0, 0, kRed);
  SetPixel(src.DC, 1, 0, kBlue);
  StretchBlt(dst.DC, 0, 0, 4, 2, src.DC, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(dst.RowMask(0, kRed), "##..");
  EXPECT_EQ(dst.RowMask(1, kBlue), "..##");
  // The negative width runs left from x = 3 to x = 0, so the first source pixel ends up on the
  // right.
  StretchBlt(dst.DC, 3, 0, -4, 1, src.DC, 0, 0, 2, 1, SRCCOPY);  // mirrored horizontally
  EXPECT_EQ(dst.RowMask(0, kBlue), "##..");
}

TEST(GdiBlits, MonochromeSourceTakesTextAndBackgroundColours) {
  // CreateBitmap takes rows padded to 16 bits, hence two bytes for four pixels.
  const uint8_t bits[] = {0xA0, 0x00};  // 1010
  HBITMAP mono = CreateBitmap(4, 1, 1, 1, bits);
  HDC monoDC = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(monoDC, mono);
  TestSurface dst(4, 1);
  SetTextColor(dst.DC, kRed);
  SetBkColor(dst.DC, kBlue);
  BitBlt(dst.DC, 0, 0, 4, 1, monoDC, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.RowMask(0, kBlue), "#.#.");  // set bits: background colour
  EXPECT_EQ(dst.RowMask(0, kRed), ".#.#");
  // Colour to monochrome: the source's background colour becomes white.
  SetBkColor(dst.DC, kRed);
  // The row now reads blue, red, blue, red. With red as the background colour of the source DC,
  // pixel 1 becomes white and pixel 0 black.
  BitBlt(monoDC, 0, 0, 4, 1, dst.DC, 0, 0, SRCCOPY);
  EXPECT_EQ(PixelToColorRef(mono->Row(0)[1]), kWhite);
  EXPECT_EQ(PixelToColorRef(mono->Row(0)[0]), kBlack);
  SelectObject(monoDC, old);
  DeleteDC(monoDC);
  DeleteObject(mono);
}

TEST(GdiBlits, MaskBltChoosesOperationPerMaskBit) {
  const uint8_t bits[] = {0xC0, 0x00};  // 1100
  HBITMAP mask = CreateBitmap(4, 1, 1, 1, bits);
  TestSurface src(4, 1, kRed), dst(4, 1);
  // A mask bit of 1 picks the first operation, a copy, and a bit of 0 picks the second, under
  // which pixels 2 and 3 do not turn red.
  EXPECT_TRUE(MaskBlt(dst.DC, 0, 0, 4, 1, src.DC, 0, 0, mask, 0, 0, MAKEROP4(SRCCOPY, 0x00AA0029)));
  EXPECT_EQ(dst.RowMask(0, kRed), "##..");
  DeleteObject(mask);
}

TEST(GdiBlits, TransparentBltSkipsTheKeyColour) {
  TestSurface src(3, 1, kRed), dst(6, 2);
  SetPixel(src.DC, 1, 0, kBlue);
  EXPECT_TRUE(TransparentBlt(dst.DC, 0, 0, 6, 2, src.DC, 0, 0, 3, 1, kRed));
  EXPECT_EQ(dst.RowMask(0, kBlue), "..##..");
  EXPECT_EQ(dst.Count(kRed), 0);
}

TEST(GdiBlits, AlphaBlendValues) {
  struct Case {
    COLORREF src, dst;
    uint8_t constant;
    bool perPixel;
    uint32_t srcAlpha;
    COLORREF expected;
  };
  // With constant 64, red is 200 * 64 / 255 = 50 and blue is 200 * 191 / 255 = 150 after rounding.
  // In the premultiplied case over white, 128 + 255 * 127 / 255 gives 255.
  const Case cases[] = {
      {kWhite, kBlack, 128, false, 255, RGB(128, 128, 128)},
      {kWhite, kBlack, 255, false, 255, kWhite},
      {kWhite, kBlack, 0, false, 255, kBlack},
      {RGB(200, 100, 0), RGB(0, 100, 200), 64, false, 255, RGB(50, 100, 150)},
      // Premultiplied half-transparent white: 0x80 over black and over white.
      {RGB(128, 128, 128), kBlack, 255, true, 128, RGB(128, 128, 128)},
      {RGB(128, 128, 128), kWhite, 255, true, 128, kWhite},
      {RGB(128, 128, 128), kBlack, 128, true, 128, RGB(64, 64, 64)},
  };
  for (const Case& c : cases) {
    TestSurface src(2, 2, c.src), dst(2, 2, c.dst);
    // A COLORREF carries no alpha, so the alpha is put straight into the top byte of the stored
    // pixels.
    for (int32_t y = 0; y < 2; ++y)
      for (int32_t x = 0; x < 2; ++x) src.Bitmap->Row(y)[x] = (src.Bitmap->Row(y)[x] & 0xFFFFFF) | (c.srcAlpha << 24);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, c.constant, uint8_t(c.perPixel ? AC_SRC_ALPHA : 0)};
    EXPECT_TRUE(AlphaBlend(dst.DC, 0, 0, 2, 2, src.DC, 0, 0, 2, 2, blend));
    EXPECT_EQ(dst.At(1, 1), c.expected) << int(c.constant) << " " << c.perPixel;
  }
  TestSurface src(2, 2), dst(2, 2);
  // Two columns from x = 1 reach past a source that is only two wide, and the call refuses that.
  EXPECT_FALSE(AlphaBlend(dst.DC, 0, 0, 2, 2, src.DC, 1, 0, 2, 2, BLENDFUNCTION{}));
}

TEST(GdiBlits, GradientFillEndColours) {
  TestSurface s(4, 4);
  TRIVERTEX v[2];
  // Vertex colours have 16 bits per channel, with the visible 8 bits on top. The end at 4 is
  // exclusive, so the last pixel is three quarters of the way: red 0xFF00 / 4 = 0x3FC0 shows as
  // 0x3F, blue 0xBF40 as 0xBF.
  v[0] = {0, 0, 0xFF00, 0, 0, 0};
  v[1] = {4, 4, 0, 0, 0xFF00, 0};
  GRADIENT_RECT r{0, 1};
  EXPECT_TRUE(GradientFill(s.DC, v, 2, &r, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(s.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(s.At(3, 3), RGB(0x3F, 0, 0xBF));
  EXPECT_EQ(s.At(3, 0), s.At(3, 3));
  EXPECT_TRUE(GradientFill(s.DC, v, 2, &r, 1, GRADIENT_FILL_RECT_V));
  EXPECT_EQ(s.At(3, 0), RGB(255, 0, 0));
  EXPECT_EQ(s.At(0, 3), RGB(0x3F, 0, 0xBF));
  // Index 5 lies outside the two vertices.
  GRADIENT_RECT bad{0, 5};
  EXPECT_FALSE(GradientFill(s.DC, v, 2, &bad, 1, GRADIENT_FILL_RECT_H));
}

TEST(GdiBlits, GradientTriangleHasVertexColoursAtVertices) {
  TestSurface s(12, 12);
  TRIVERTEX v[3] = {{0, 0, 0xFF00, 0, 0, 0}, {10, 0, 0, 0xFF00, 0, 0}, {0, 10, 0, 0, 0xFF00, 0}};
  GRADIENT_TRIANGLE t{0, 1, 2};
  EXPECT_TRUE(GradientFill(s.DC, v, 3, &t, 1, GRADIENT_FILL_TRIANGLE));
  EXPECT_EQ(s.At(0, 0), RGB(255, 0, 0));
  // Nine tenths of the way from red to green: 0xFF00 / 10 = 0x1980 leaves red 0x19, and green is
  // 0xE580, shown as 0xE5.
  EXPECT_EQ(s.At(9, 0), RGB(0x19, 0xE5, 0));
  EXPECT_EQ(s.At(11, 11), kWhite);
}

}  // namespace
