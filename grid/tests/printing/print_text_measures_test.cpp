// The print run's text extents answer what the canvas answers in the font
// asked for, for every font, style and mapping, and leave the canvas font as
// it was.
#include <gtest/gtest.h>

#include <iterator>

#include "grid/printing/print_engine.h"
#include "grid/printing/print_text_measures.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"

namespace {

TEST(PrintTextMeasuresTest, ExtentsFollowTheFontAndTheCanvasMapping) {
  TBitmap page;
  page.SetSize(200, 100);
  TCanvas* canvas = page.Canvas();
  TPrintTextMeasures measures;
  // The canvas keeps a font of its own that no case uses.
  TFont canvasFont;
  canvasFont.SetName(u"DejaVu Sans Mono");
  canvasFont.SetHeight(-7);
  canvas->Font()->Assign(&canvasFont);
  struct FontCase {
    const char16_t* Name;
    int32_t Height;
    bool Bold;
    int32_t Orientation;
    int32_t MapMode;
  };
  const FontCase cases[] = {
      {u"DejaVu Sans", -12, false, 0, MM_TEXT},   {u"DejaVu Sans", -24, false, 0, MM_TEXT},
      {u"DejaVu Sans", -24, true, 0, MM_TEXT},    {u"DejaVu Serif", -24, true, 0, MM_TEXT},
      {u"DejaVu Serif", -24, true, 900, MM_TEXT}, {u"DejaVu Serif", -24, true, 900, MM_LOMETRIC},
      {u"DejaVu Sans", -12, false, 0, MM_TEXT},
  };
  // Twice round: the second time every extent comes from what was kept.
  for (int32_t round = 0; round < 2; ++round)
    for (size_t i = 0; i < std::size(cases); ++i) {
      const FontCase& c = cases[i];
      SCOPED_TRACE(testing::Message() << "case " << i << ", round " << round);
      SetMapMode(canvas->Handle(), c.MapMode);
      TFont font;
      font.SetName(c.Name);
      font.SetHeight(c.Height);
      font.SetStyle(c.Bold ? TFontStyles{fsBold} : TFontStyles{});
      font.SetOrientation(c.Orientation);
      for (const char16_t* text : {u"gh", u"Wide text", u"i"}) {
        canvas->Font()->Assign(&font);
        const TSize expected = canvas->TextExtent(text);
        canvas->Font()->Assign(&canvasFont);
        const TSize kept = measures.InFont(canvas, &font).Extent(canvas, text);
        EXPECT_EQ(kept.cx, expected.cx);
        EXPECT_EQ(kept.cy, expected.cy);
        EXPECT_EQ(canvas->Font()->Name(), canvasFont.Name());
        EXPECT_EQ(canvas->Font()->Height(), canvasFont.Height());
      }
    }
  SetMapMode(canvas->Handle(), MM_TEXT);
}

// Pixels of a canvas turn into 0.1 mm by its resolution, halves going to
// the even neighbour.
TEST(PrintTextMeasuresTest, DevicePixelsTurnIntoTenthsOfAMillimetreRoundingHalvesToEven) {
  struct Case {
    int32_t length, dpi, expected;
  };
  for (const Case c : {Case{96, 96, 254}, Case{35, 254, 35}, Case{450, 600, 190}, Case{150, 600, 64},
                       Case{-450, 600, -190}, Case{10, 0, 2540}}) {
    EXPECT_EQ(DeviceToTenthsOfMillimetre(c.length, c.dpi), c.expected) << c.length << " at " << c.dpi;
  }
}

}  // namespace
