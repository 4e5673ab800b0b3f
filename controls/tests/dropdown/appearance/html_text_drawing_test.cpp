// Mark-up captions drawn and measured on one line per line break.
#include <gtest/gtest.h>

#include "controls/dropdown/appearance/html_text_drawing.h"
#include "platform/graphics/bitmap.h"

namespace {

// The bitmap is painted white before a test starts, because Inked takes any pixel that is not
// clWhite as proof of drawing.
class HTMLText : public testing::Test {
 protected:
  HTMLText() : FBitmap(200, 60) { Clear(); }
  void Clear() {
    FBitmap.Canvas()->Brush()->SetColor(clWhite);
    FBitmap.Canvas()->FillRect({0, 0, 200, 60});
  }
  TCanvas* Canvas() { return FBitmap.Canvas(); }
  bool Inked() {
    for (int32_t x = 0; x < 200; ++x)
      for (int32_t y = 0; y < 60; ++y)
        if (Canvas()->Pixels(x, y) != clWhite) return true;
    return false;
  }
  TSize Measure(const String& text, const TRect& rect, bool draw = false) {
    // The size starts at (-1, -1) so that a DrawHTMLText call which leaves it unwritten cannot
    // pass for the zero size expected of an empty text.
    TSize size{-1, -1};
    DrawHTMLText(Canvas(), text, rect, nullptr, draw, nullptr, size);
    return size;
  }

  TBitmap FBitmap;
};

TEST_F(HTMLText, AnEmptyTextMeasuresNothingAndDrawsNothing) {
  EXPECT_EQ(Measure(u"", {0, 0, 200, 60}, true), TSize());
  EXPECT_FALSE(Inked());
}

TEST_F(HTMLText, MeasuringDrawsNothingAndDrawingMeasuresTheSame) {
  // Measuring comes first, while the bitmap is still blank; after the drawing call below, Inked
  // could no longer tell which of the two calls left the ink.
  const TSize measured = Measure(u"<b>Weir</b> 4", {0, 0, 200, 60});
  EXPECT_FALSE(Inked());
  EXPECT_GT(measured.cx, 0);
  EXPECT_GT(measured.cy, 0);
  EXPECT_EQ(Measure(u"<b>Weir</b> 4", {0, 0, 200, 60}, true), measured);
  EXPECT_TRUE(Inked());
}

TEST_F(HTMLText, LongLinesAreNotWrappedAndLineBreaksAddLines) {
  // The expected heights are multiples of a measured line, so the test does not depend on the
  // font's real height.
  const int32_t line = Measure(u"Weir", {0, 0, 200, 60}).cy;
  // The rectangle is just 40 pixels wide, so a wrapping implementation would need several lines
  // here and return a larger cy.
  EXPECT_EQ(Measure(u"Weir weir weir weir weir weir weir weir", {0, 0, 40, 60}).cy, line) << "no word wrap";
  EXPECT_EQ(Measure(u"Weir<br>weir", {0, 0, 200, 60}).cy, 2 * line);
}

TEST_F(HTMLText, ShadowsAreGreyAndTheCanvasColoursAreKept) {
  // The canvas is black before drawing, so grey pixels must come from the shadow mark-up, and red
  // ones could come only from the font tag.
  Canvas()->Font()->SetColor(clBlack);
  Measure(u"<sh>III</sh> <font color=\"clRed\">III</font>", {0, 0, 200, 60}, true);
  bool grey = false, red = false;
  for (int32_t x = 0; x < 200; ++x)
    for (int32_t y = 0; y < 30; ++y) {
      grey = grey || Canvas()->Pixels(x, y) == clGray;
      red = red || Canvas()->Pixels(x, y) == clRed;
    }
  EXPECT_TRUE(grey) << "the shadow";
  EXPECT_FALSE(red) << "font colours of the mark-up give way to the canvas's";
}

}  // namespace
