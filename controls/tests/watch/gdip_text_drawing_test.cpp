// Writing a text with DrawGDIPText, checked by where its ink lands on a white
// bitmap (no test depends on the glyphs' shapes).
#include "controls/watch/gdip_text_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "controls/watch/daz_watch.h"
#include "platform/graphics/bitmap.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_text.h"

namespace {

// The box leaves 20 pixels free at either side of the 200 x 60 sheet and 10 above and below, so
// ink that strays out of it is still seen.
constexpr TRect kBox{20, 10, 180, 50};

struct Ink {
  TRect Box{};  // the pixels that are not white
  COLORREF Darkest = 0xFFFFFF;
  bool Any() const { return !IsRectEmpty(Box); }
};

class TextSheet {
 public:
  TextSheet() {
    Sheet.SetPixelFormat(pf32bit);
    Sheet.SetSize(200, 60);
    Sheet.Canvas()->Brush()->SetColor(clWhite);
    Sheet.Canvas()->FillRect(TRect{0, 0, 200, 60});
    Font.SetName(u"Arial");
    Font.SetSize(14);
    Font.SetColor(clBlack);
  }
  Ink InkOf() {
    Ink ink;
    // The limits start inside out, beyond the far edges, so the first inked pixel sets all four.
    // If right is still -1 at the end, nothing was found and Box stays empty.
    int32_t left = 200, top = 60, right = -1, bottom = -1, darkest = 3 * 255;
    for (int32_t y = 0; y < 60; ++y)
      for (int32_t x = 0; x < 200; ++x) {
        const auto pixel = COLORREF(Sheet.Canvas()->Pixels(x, y));
        if (pixel == 0xFFFFFF) continue;
        // Right and bottom lie one past the pixel, as a TRect has them: a single dot at (5, 7)
        // gives {5, 7, 6, 8}.
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1),
        bottom = std::max(bottom, y + 1);
        // Darkness is the sum of the three channels, from 0 for black to 765 for white; 0x808080
        // gives 384.
        const int32_t sum = int32_t(pixel & 0xFF) + int32_t((pixel >> 8) & 0xFF) + int32_t(pixel >> 16);
        if (sum < darkest) darkest = sum, ink.Darkest = pixel;
      }
    if (right >= 0) ink.Box = TRect{left, top, right, bottom};
    return ink;
  }
  TRect Draw(TAlignment alignment, TGDIPTextQuality quality, const String& text = u"Noon", bool draw = true,
             bool enabled = true) {
    return DrawGDIPText(Sheet.Canvas(), nullptr, alignment, kBox, quality, draw, enabled, &Font, text);
  }

  TBitmap Sheet;
  TFont Font;
};

struct AlignCase {
  TAlignment Alignment;
  TGDIPTextQuality Quality;
};

class GdipTextAlignTest : public ::testing::TestWithParam<AlignCase> {};

// Left, right or centred in the rectangle; at its top when the drawing
// interface writes it, vertically centred when the canvas does.
TEST_P(GdipTextAlignTest, TheTextSitsWhereItsAlignmentSays) {
  TextSheet sheet;
  const TRect bounds = sheet.Draw(GetParam().Alignment, GetParam().Quality);
  const Ink ink = sheet.InkOf();
  ASSERT_TRUE(ink.Any());
  EXPECT_TRUE(PtInRect(kBox, {ink.Box.Left, ink.Box.Top}) && ink.Box.Right <= kBox.Right &&
              ink.Box.Bottom <= kBox.Bottom);
  // The allowances leave room for the blank space a glyph carries at its sides. The centre must
  // lie within 3 of (20 + 180) / 2 = 100.
  switch (GetParam().Alignment) {
    case taLeftJustify: EXPECT_LE(ink.Box.Left - kBox.Left, 4); break;
    case taRightJustify: EXPECT_LE(kBox.Right - ink.Box.Right, 6); break;
    case taCenter: EXPECT_NEAR((ink.Box.Left + ink.Box.Right) / 2, (kBox.Left + kBox.Right) / 2, 3); break;
  }
  // Text written by the canvas is centred near (10 + 50) / 2 = 30; otherwise the ink starts no
  // lower than 18.
  if (GetParam().Quality == tqNone)
    EXPECT_NEAR((ink.Box.Top + ink.Box.Bottom) / 2, (kBox.Top + kBox.Bottom) / 2, 4);
  else
    EXPECT_LE(ink.Box.Top - kBox.Top, 8);
  // The bounds answered hold the ink.
  EXPECT_LE(bounds.Left, ink.Box.Left + 1);
  EXPECT_GE(bounds.Right, ink.Box.Right - 1);
  EXPECT_LE(bounds.Top, ink.Box.Top);
  EXPECT_GE(bounds.Bottom, ink.Box.Bottom);
}

INSTANTIATE_TEST_SUITE_P(Alignments, GdipTextAlignTest,
                         ::testing::Values(AlignCase{taLeftJustify, tqAntiAlias},
                                           AlignCase{taRightJustify, tqAntiAlias}, AlignCase{taCenter, tqAntiAlias},
                                           AlignCase{taCenter, tqClearType}, AlignCase{taLeftJustify, tqNone},
                                           AlignCase{taRightJustify, tqNone}, AlignCase{taCenter, tqNone}));

TEST(GdipTextTest, MeasuringAloneDrawsNothing) {
  // Two sheets, so that ink from the drawn text cannot be mistaken for ink from measuring.
  TextSheet drawn, measured;
  const TRect drawnBounds = drawn.Draw(taCenter, tqAntiAlias);
  const TRect measuredBounds = measured.Draw(taCenter, tqAntiAlias, u"Noon", false);
  EXPECT_EQ(measuredBounds, drawnBounds);
  EXPECT_FALSE(measured.InkOf().Any());
}

TEST(GdipTextTest, NothingWithoutASurfaceOrText) {
  TFont font;
  EXPECT_TRUE(IsRectEmpty(DrawGDIPText(nullptr, nullptr, taCenter, kBox, tqAntiAlias, true, true, &font, u"AM")));
  TextSheet sheet;
  EXPECT_TRUE(IsRectEmpty(sheet.Draw(taCenter, tqAntiAlias, u"")));
  EXPECT_FALSE(sheet.InkOf().Any());
}

TEST(GdipTextTest, DisabledTextIsGrey) {
  for (TGDIPTextQuality quality : {tqAntiAlias, tqNone}) {
    TextSheet sheet;
    sheet.Font.SetStyle(TFontStyles{fsBold});
    // Bold at size 20 makes strokes thick enough to hold fully covered pixels. In thin smoothed
    // strokes the grey would mix with white and the darkest pixel would come out too light.
    sheet.Font.SetSize(20);
    sheet.Draw(taLeftJustify, quality, u"MW", true, false);
    const COLORREF darkest = sheet.InkOf().Darkest;
    // The font is black, so the grey can only come from the disabled state; each channel has to
    // lie between 0x78 and 0x88.
    for (int shift : {0, 8, 16}) EXPECT_NEAR(int((darkest >> shift) & 0xFF), 0x80, 8) << quality;
  }
}

// An unknown face is written in "Arial"; the faces of the clock's looks are
// all known through the platform's substitutes, so none falls back.
TEST(GdipTextTest, UnknownFacesFallBackToArial) {
  TextSheet arial, unknown;
  unknown.Font.SetName(u"No Such Face");
  arial.Draw(taLeftJustify, tqAntiAlias);
  unknown.Draw(taLeftJustify, tqAntiAlias);
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 200; ++x)
      ASSERT_EQ(arial.Sheet.Canvas()->Pixels(x, y), unknown.Sheet.Canvas()->Pixels(x, y)) << x << "," << y;
}

TEST(GdipTextTest, TheLooksFacesAreKnown) {
  TDazWatch watch(nullptr);
  // Runs downwards so that wsClassic comes last. A new watch already has that style, and setting
  // it first would change nothing and leave the plain fonts to be checked instead of the preset's.
  for (int style = wsSmooth; style >= wsClassic; --style) {
    watch.SetStyle(TWatchStyle(style));
    for (TFont* font : {watch.Appearance()->HourFont(), watch.Appearance()->AMPMFont()}) {
      // The family is looked up by the bare name, without the fallback DrawGDIPText has, so an
      // unknown face shows up as a failed result.
      TGPFontFamily family(font->Name());
      EXPECT_EQ(family.LastResult(), Ok) << style << " " << std::string(font->Name().begin(), font->Name().end());
    }
  }
}

TEST(GdipTextTest, TheHotKeyPrefixUnderlinesInsteadOfShowing) {
  TextSheet plain, prefixed;
  // M has no part below the line, so ink that reaches lower can only be the underline.
  plain.Draw(taLeftJustify, tqAntiAlias, u"M");
  prefixed.Draw(taLeftJustify, tqAntiAlias, u"&M");
  const Ink without = plain.InkOf(), with = prefixed.InkOf();
  EXPECT_NEAR(with.Box.Width(), without.Box.Width(), 2);  // no "&" written
  EXPECT_GT(with.Box.Bottom, without.Box.Bottom);         // the underline below the M
}

}  // namespace
