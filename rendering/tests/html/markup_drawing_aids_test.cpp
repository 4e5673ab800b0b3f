// The renderer's drawing aids: stretched bitmaps, shell icons, directory
// tests and rotated fonts.
#include "rendering/html/markup_drawing_aids.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkupDrawingAids, StretchesABitmapIntoARectangle) {
  TBitmap source;
  source.SetSize(2, 2);
  source.Canvas()->Brush()->SetColor(clRed);
  source.Canvas()->FillRect(TRect{0, 0, 2, 1});
  source.Canvas()->Brush()->SetColor(clBlue);
  source.Canvas()->FillRect(TRect{0, 1, 2, 2});
  TBitmap target;
  target.SetSize(10, 10);
  // The 2 by 2 source grows threefold into a 6 by 6 square, so its red row covers y 2 to 4 and its
  // blue row y 5 to 7.
  StretchBitmapToRect(target.Canvas(), TRect{2, 2, 8, 8}, &source);
  EXPECT_EQ(target.Canvas()->Pixels(2, 2), clRed);
  EXPECT_EQ(target.Canvas()->Pixels(7, 4), clRed);
  EXPECT_EQ(target.Canvas()->Pixels(7, 5), clBlue);
  EXPECT_EQ(target.Canvas()->Pixels(7, 7), clBlue);
  // Right and bottom are exclusive: 7 is the last column and row painted.
  EXPECT_NE(target.Canvas()->Pixels(8, 8), clBlue);
}

TEST(MarkupDrawingAids, ShellIconsBySizeIndexOrName) {
  TBitmap target;
  target.SetSize(40, 40);
  TSize size;
  DrawSystemFileIcon(target.Canvas(), 0, 0, size, 1.0, false, false, false, u"0");
  EXPECT_EQ(size, (TSize{16, 16}));
  DrawSystemFileIcon(target.Canvas(), 0, 0, size, 1.0, false, false, true, u"report.xls");
  EXPECT_EQ(size, (TSize{32, 32}));
  // The size is reset to zero for index -1, not left at the 32 by 32 of the call before.
  DrawSystemFileIcon(target.Canvas(), 0, 0, size, 1.0, false, true, false, u"-1");
  EXPECT_EQ(size, (TSize{0, 0}));
  // Drawing, stretched by the factor when scaled: only inside its square.
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(TRect{0, 0, 40, 40});
  // The empty u"" literal makes the joined path a UTF-16 string.
  DrawSystemFileIcon(target.Canvas(), 4, 4, size, 2.0, true, true, false, u"" VLM_TEST_FIXTURES);
  int32_t inside = 0, outside = 0;
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 40; ++x) {
      // A 16 pixel icon doubled is 32 wide, so from 4 it ends before 36.
      const bool in = x >= 4 && x < 36 && y >= 4 && y < 36;
      (in ? inside : outside) += target.Canvas()->Pixels(x, y) != clWhite;
    }
  // Without this check, a call that drew nothing would pass.
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST(MarkupDrawingAids, DirectoriesAreKnownByTheirAttributes) {
  EXPECT_TRUE(IsDirectoryPath(u"" VLM_TEST_FIXTURES));
  EXPECT_FALSE(IsDirectoryPath(u"" VLM_TEST_FIXTURES "/anim.gif"));
  EXPECT_FALSE(IsDirectoryPath(u"" VLM_TEST_FIXTURES "/missing"));
  EXPECT_FALSE(IsDirectoryPath(u""));
}

TEST(MarkupDrawingAids, RotatedFontsTurnAndComeBack) {
  TBitmap target;
  TCanvas* canvas = target.Canvas();
  // A start other than 0 tells restoring the old orientation from merely clearing it.
  canvas->Font()->SetOrientation(50);
  TRotatedFontSelection selection;
  SelectRotatedFont(canvas, 90, selection);
  EXPECT_EQ(canvas->Font()->Orientation(), 900);
  // Turning again before restoring must keep the first saved value, 50, not 900. Angles come in
  // degrees and are stored in tenths, so -45 gives -450.
  SelectRotatedFont(canvas, -45, selection);
  EXPECT_EQ(canvas->Font()->Orientation(), -450);
  RestoreRotatedFont(canvas, selection);
  EXPECT_EQ(canvas->Font()->Orientation(), 50);
  // A repeated restore must leave the font as it is.
  RestoreRotatedFont(canvas, selection);
  EXPECT_EQ(canvas->Font()->Orientation(), 50);
}

}  // namespace
