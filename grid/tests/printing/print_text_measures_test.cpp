// The print run's text extents answer what the canvas answers, for every
// font, style and mapping the canvas is in when asked.
#include <gtest/gtest.h>

#include <iterator>

#include "grid/printing/print_text_measures.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"

namespace {

TEST(PrintTextMeasuresTest, ExtentsFollowTheCanvasFontAndMapping) {
  TBitmap page;
  page.SetSize(200, 100);
  TCanvas* canvas = page.Canvas();
  TPrintTextMeasures measures;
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
      canvas->Font()->SetName(c.Name);
      canvas->Font()->SetHeight(c.Height);
      canvas->Font()->SetStyle(c.Bold ? TFontStyles{fsBold} : TFontStyles{});
      canvas->Font()->SetOrientation(c.Orientation);
      for (const char16_t* text : {u"gh", u"Wide text", u"i"}) {
        const TSize expected = canvas->TextExtent(text);
        const TSize kept = measures.InCanvasFont(canvas).Extent(canvas, text);
        EXPECT_EQ(kept.cx, expected.cx);
        EXPECT_EQ(kept.cy, expected.cy);
      }
    }
  SetMapMode(canvas->Handle(), MM_TEXT);
}

}  // namespace
