// The GDI canvas's text: the device font, rotation, and the chart font's
// shadow, outline, gradient and picture fills.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "chart/canvas/view3d_options.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_picture.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/canvas/test_canvas.h"
#include "platform/graphics/gdi_shapes.h"

namespace {

// Remembers the device fonts it makes.
class TFontRecordingCanvas : public TBitmapTestCanvas {
 public:
  using TBitmapTestCanvas::TBitmapTestCanvas;
  struct Request {
    int32_t Size, Escapement;
    bool TrueTypeOnly;
  };
  std::vector<Request> Requests;
  std::vector<LOGFONTW> Fonts;

 protected:
  HFONT CreateTextFont(int32_t Size, int32_t Escapement, bool TrueTypeOnly) override {
    Requests.push_back({Size, Escapement, TrueTypeOnly});
    HFONT font = TBitmapTestCanvas::CreateTextFont(Size, Escapement, TrueTypeOnly);
    Fonts.push_back(font->Log);
    return font;
  }
};

// A chart font of 20 points drawn without antialiasing, so that pixels are
// exactly the font's colours.
struct SharpFont {
  TZadFont font;
  SharpFont() {
    font.SetSize(20);
    font.SetQuality(TZadFontQuality::fqNormal);
  }
};

// Applies the chart font; text is drawn over the background, as charts draw it.
void UseChartFont(TBitmapTestCanvas& canvas, TZadFont& font) {
  canvas.AssignFont(&font);
  canvas.SetBackMode(cbmTransparent);
}

// The bounding box of the pixels of one colour (Left > Right when none).
TRect ColourBox(TBitmapTestCanvas& canvas, int32_t width, int32_t height, TColor colour) {
  TRect box{width, height, -1, -1};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (canvas.At(x, y) == colour) {
        box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

int32_t CountColour(TBitmapTestCanvas& canvas, int32_t width, int32_t height, TColor colour) {
  int32_t count = 0;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) count += canvas.At(x, y) == colour;
  return count;
}

TEST(GdiCanvasText, DeviceFontTakesSizeAndQualityOfTheChartFont) {
  const struct {
    TZadFontQuality quality;
    uint8_t code;
  } cases[] = {{TZadFontQuality::fqBest, 4}, {TZadFontQuality::fqNormal, 3}, {TZadFontQuality::fqDefault, 0}};
  for (const auto& c : cases) {
    TFontRecordingCanvas canvas(60, 40);
    TZadFont font;
    font.SetSize(12);
    font.SetQuality(c.quality);
    canvas.AssignFont(&font);
    canvas.TextOut(2, 2, u"Ab");
    ASSERT_EQ(canvas.Fonts.size(), 1u);
    EXPECT_EQ(canvas.Fonts[0].lfQuality, c.code);
    EXPECT_EQ(canvas.Fonts[0].lfHeight, -16);  // 12 points at 96 pixels per inch
  }
  TFontRecordingCanvas plain(60, 40);  // no chart font: antialiased
  plain.TextOut(2, 2, u"Ab");
  EXPECT_EQ(plain.Fonts[0].lfQuality, 4);
}

TEST(GdiCanvasText, RotateLabelTakesOneTurnOffAndZeroIsPlainText) {
  TFontRecordingCanvas canvas(60, 60);
  canvas.RotateLabel(10, 10, u"A", 720);
  ASSERT_EQ(canvas.Requests.size(), 1u);
  EXPECT_EQ(canvas.Requests[0].Escapement, 3600);
  EXPECT_TRUE(canvas.Requests[0].TrueTypeOnly);
  EXPECT_EQ(canvas.Fonts[0].lfOutPrecision, 7);

  TFontRecordingCanvas rotated(60, 60), plain(60, 60);
  SharpFont a, b;
  UseChartFont(rotated, a.font);
  UseChartFont(plain, b.font);
  rotated.RotateLabel(10, 10, u"Hi", 0);
  plain.TextOut(10, 10, u"Hi");
  EXPECT_FALSE(rotated.Requests[0].TrueTypeOnly);
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 60; ++x) ASSERT_EQ(rotated.At(x, y), plain.At(x, y)) << x << "," << y;
}

// Many turns come off at once: the angle is what is left of the last turn,
// however large it is, and a whole number of turns leaves one turn.
TEST(GdiCanvasText, RotateLabelOfManyTurnsKeepsWhatIsLeftOfTheLastOne) {
  const double turns40 = 360.0 * 1099511627776.0;  // 2^40 turns
  const struct {
    double degrees;
    int32_t escapement;
  } cases[] = {{turns40 + 90, 900}, {turns40 * 1048576.0, 3600}, {360.0 * 3 + 45.5, 455}, {-30, -300}};
  for (const auto& c : cases) {
    TFontRecordingCanvas canvas(60, 60);
    canvas.RotateLabel(10, 10, u"A", c.degrees);
    ASSERT_EQ(canvas.Requests.size(), 1u);
    EXPECT_EQ(canvas.Requests[0].Escapement, c.escapement) << c.degrees;
  }
}

TEST(GdiCanvasText, RotateLabelTurnsTheText) {
  TBitmapTestCanvas canvas(80, 80);
  SharpFont sharp;
  UseChartFont(canvas, sharp.font);
  canvas.RotateLabel(20, 70, u"HHHH", 90);
  const TRect box = ColourBox(canvas, 80, 80, clBlack);
  ASSERT_LE(box.Left, box.Right);
  EXPECT_GT(box.Bottom - box.Top, 2 * (box.Right - box.Left));
  EXPECT_LE(box.Bottom, 70);
}

// The effects measure the text while its device font is selected: the text
// and its shadow keep that font's turn and zoomed size.
TEST(GdiCanvasText, TextWithTranslucentShadowOrGradientKeepsItsTurnAndZoom) {
  enum Effect { none, translucentShadow, gradient };
  auto draw = [](Effect effect, bool zoomedLevel) {
    TBitmapTestCanvas canvas(100, 100);
    TView3DOptions options(nullptr);
    options.SetZoom(200);
    canvas.InitWindow(canvas.ReferenceCanvas(), &options, clWhite, zoomedLevel, {0, 0, 100, 100});
    canvas.Projection(0, {0, 0, 100, 100}, {0, 0, 100, 100});
    SharpFont sharp;
    sharp.font.SetSize(10);
    if (effect == translucentShadow) {
      sharp.font.Shadow()->SetColor(clRed);
      sharp.font.Shadow()->SetSize(2);
      sharp.font.Shadow()->SetTransparency(50);
    }
    if (effect == gradient) {
      sharp.font.Gradient()->SetVisible(true);
      sharp.font.Gradient()->SetStartColor(clBlack);
      sharp.font.Gradient()->SetEndColor(clBlack);
    }
    UseChartFont(canvas, sharp.font);
    if (zoomedLevel)
      canvas.TextOut3D(40, 40, 0, u"HHH");  // drawn at (30, 30), twice the size
    else
      canvas.RotateLabel(20, 90, u"HHH", 90);
    return ColourBox(canvas, 100, 100, clBlack);
  };
  const struct {
    bool zoomedLevel;
    Effect effect;
  } cases[] = {{false, translucentShadow}, {true, translucentShadow}, {true, gradient}};
  for (const auto& c : cases) {
    const TRect plain = draw(none, c.zoomedLevel);
    ASSERT_LE(plain.Left, plain.Right);
    const TRect box = draw(c.effect, c.zoomedLevel);
    EXPECT_EQ(box, plain) << c.zoomedLevel << c.effect;
  }
}

TEST(GdiCanvasText, ZoomedRotatedTextUsesTheZoomedSize) {
  TFontRecordingCanvas canvas(60, 60);
  TView3DOptions options(nullptr);
  options.SetZoom(150);
  canvas.InitWindow(canvas.ReferenceCanvas(), &options, clWhite, true, {0, 0, 60, 60});
  canvas.Projection(10, {0, 0, 60, 60}, {0, 0, 60, 60});
  canvas.Font()->SetSize(10);
  canvas.RotateLabel(5, 5, u"x", 0);
  canvas.TextOut3D(5, 5, 0, u"x");
  ASSERT_EQ(canvas.Requests.size(), 2u);
  EXPECT_EQ(canvas.Requests[0].Size, 15);
  EXPECT_EQ(canvas.Requests[1].Size, 15);
  canvas.IZoomText = false;
  canvas.TextOut3D(5, 5, 0, u"x");
  EXPECT_EQ(canvas.Requests[2].Size, 10);
}

TEST(GdiCanvasText, ZoomedSizesRoundHalvesToTheEvenNeighbour) {
  const struct {
    int32_t zoom, size, expected;
  } cases[] = {{50, 9, 4}, {50, 11, 6}, {150, 5, 8}, {150, 3, 4}, {10, 4, 1}};
  for (const auto& c : cases) {
    TFontRecordingCanvas canvas(60, 60);
    TView3DOptions options(nullptr);
    options.SetZoom(c.zoom);
    canvas.InitWindow(canvas.ReferenceCanvas(), &options, clWhite, true, {0, 0, 60, 60});
    canvas.Projection(10, {0, 0, 60, 60}, {0, 0, 60, 60});
    canvas.Font()->SetSize(c.size);
    canvas.TextOut3D(5, 5, 0, u"x");
    canvas.RotateLabel(5, 5, u"x", 90);
    ASSERT_EQ(canvas.Requests.size(), 2u);
    EXPECT_EQ(canvas.Requests[0].Size, c.expected) << c.zoom << " " << c.size;
    EXPECT_EQ(canvas.Requests[1].Size, c.expected) << c.zoom << " " << c.size;
  }
}

// Text takes the canvas font as it is when drawn, so styles that the chart
// text mark-up switches on after the chart font was applied show.
TEST(GdiCanvasText, DeviceFontFollowsChangesOfTheCanvasFontAfterTheChartFont) {
  TFontRecordingCanvas canvas(60, 40);
  TZadFont font;
  font.SetSize(12);
  canvas.AssignFont(&font);
  canvas.Font()->SetStyle(TFontStyles{fsBold});
  canvas.Font()->SetName(u"Courier New");
  canvas.TextOut(2, 2, u"Ab");
  ASSERT_EQ(canvas.Fonts.size(), 1u);
  EXPECT_EQ(canvas.Fonts[0].lfWeight, FW_BOLD);
  EXPECT_EQ(String(canvas.Fonts[0].lfFaceName), u"Courier New");
  EXPECT_EQ(canvas.Fonts[0].lfQuality, 4);  // still the chart font's quality
}

TEST(GdiCanvasText, ShadowWithANegativeSizeMovesTheTextInstead) {
  TBitmapTestCanvas plain(80, 60), shadowed(80, 60);
  SharpFont a, b;
  b.font.Shadow()->SetColor(clRed);
  b.font.Shadow()->SetHorizSize(-2);
  b.font.Shadow()->SetVertSize(3);
  UseChartFont(plain, a.font);
  UseChartFont(shadowed, b.font);
  plain.TextOut(10, 10, u"I");
  shadowed.TextOut(10, 10, u"I");
  const TRect text = ColourBox(plain, 80, 60, clBlack);
  const TRect moved = ColourBox(shadowed, 80, 60, clBlack);
  const TRect shadow = ColourBox(shadowed, 80, 60, clRed);
  EXPECT_EQ(moved.Left, text.Left + 2);
  EXPECT_EQ(moved.Top, text.Top);
  EXPECT_EQ(shadow.Left, text.Left);
  EXPECT_EQ(shadow.Bottom, text.Bottom + 3);
}

TEST(GdiCanvasText, EmbossGoesToTheOtherSide) {
  TBitmapTestCanvas plain(80, 60), embossed(80, 60);
  SharpFont a, b;
  b.font.Emboss()->SetVisible(true);
  b.font.Emboss()->SetColor(clRed);
  b.font.Emboss()->SetHorizSize(3);
  b.font.Emboss()->SetVertSize(3);
  UseChartFont(plain, a.font);
  UseChartFont(embossed, b.font);
  plain.TextOut(20, 20, u"I");
  embossed.TextOut(20, 20, u"I");
  const TRect text = ColourBox(plain, 80, 60, clBlack);
  const TRect emboss = ColourBox(embossed, 80, 60, clRed);
  EXPECT_EQ(emboss.Left, text.Left - 3);
  EXPECT_EQ(emboss.Top, text.Top - 3);
}

TEST(GdiCanvasText, TranslucentShadowIsBlended) {
  const struct {
    TZadTransparency transparency;
    int32_t redPixels;  // -1: some, 0: none
  } cases[] = {{0, -1}, {100, 0}};
  for (const auto& c : cases) {
    TBitmapTestCanvas canvas(80, 60);
    SharpFont sharp;
    sharp.font.Shadow()->SetColor(clRed);
    sharp.font.Shadow()->SetSize(4);
    sharp.font.Shadow()->SetTransparency(c.transparency);
    UseChartFont(canvas, sharp.font);
    canvas.TextOut(10, 10, u"I");
    const int32_t red = CountColour(canvas, 80, 60, clRed);
    if (c.redPixels == 0)
      EXPECT_EQ(red, 0);
    else
      EXPECT_GT(red, 0);
    EXPECT_GT(CountColour(canvas, 80, 60, clBlack), 0);  // the text itself is opaque
  }
}

// Half transparent: the shadow's pixels lie halfway between its colour and
// what was under it, and the text over it keeps them.
TEST(GdiCanvasText, HalfTransparentShadowIsMixedWithWhatIsUnderIt) {
  TBitmapTestCanvas canvas(80, 60);
  canvas.Brush()->SetColor(clYellow);
  canvas.FillRect({0, 0, 80, 60});
  canvas.Brush()->SetColor(clWhite);  // text has no background: no white appears
  SharpFont sharp;
  sharp.font.Shadow()->SetColor(clBlue);
  sharp.font.Shadow()->SetSize(4);
  sharp.font.Shadow()->SetTransparency(50);
  UseChartFont(canvas, sharp.font);
  canvas.TextOut(10, 10, u"I");
  const int32_t mixed =
      CountColour(canvas, 80, 60, RGB(127, 127, 128)) + CountColour(canvas, 80, 60, RGB(128, 128, 127));
  EXPECT_GT(mixed, 20);
  EXPECT_EQ(CountColour(canvas, 80, 60, clWhite), 0);
  EXPECT_GT(CountColour(canvas, 80, 60, clBlack), 20);
}

TEST(GdiCanvasText, SmoothShadowIsBlurredOnTheCanvasBitmap) {
  // Pixels of the shadow's colour, and pixels mixed from the shadow and the
  // white background, after drawing with SmoothBlur passes (nothing: sharp).
  struct Counts {
    int32_t red = 0, mixed = 0;
  };
  auto draw = [](std::optional<int32_t> passes) {
    TBufferedTestCanvas canvas(80, 60);
    SharpFont sharp;
    sharp.font.Shadow()->SetColor(clRed);
    sharp.font.Shadow()->SetSize(6);
    sharp.font.Shadow()->SetSmooth(passes.has_value());
    sharp.font.Shadow()->SetSmoothBlur(passes.value_or(0));
    canvas.AssignFont(&sharp.font);
    canvas.SetBackMode(cbmTransparent);
    canvas.TextOut(10, 10, u"I");
    Counts counts;
    for (int32_t y = 0; y < 60; ++y)
      for (int32_t x = 0; x < 80; ++x) {
        const auto pixel = static_cast<uint32_t>(canvas.At(x, y));
        if (pixel == static_cast<uint32_t>(clRed)) ++counts.red;
        const uint32_t g = (pixel >> 8) & 0xFF, b = pixel >> 16;
        if ((pixel & 0xFF) == 0xFF && g == b && g > 0 && g < 0xFF) ++counts.mixed;
      }
    return counts;
  };
  const Counts sharp = draw(std::nullopt);
  const Counts once = draw(0);  // at least one pass
  const Counts thrice = draw(3);
  EXPECT_GT(sharp.red, 0);
  EXPECT_EQ(sharp.mixed, 0);
  EXPECT_GT(once.mixed, 0);
  EXPECT_LT(once.red, sharp.red);
  EXPECT_GT(thrice.mixed, once.mixed);
}

// A chart font whose smooth shadow (one blur pass) lies Right pixels to the
// right of the text and two lower; the shadow widens the measured text.
struct BlurredShadowFont : SharpFont {
  explicit BlurredShadowFont(int32_t right) {
    font.Shadow()->SetColor(clRed);
    font.Shadow()->SetHorizSize(right);
    font.Shadow()->SetVertSize(2);
    font.Shadow()->SetSmooth(true);
    font.Shadow()->SetSmoothBlur(1);
  }
};

// Draws Text with that shadow at (X, 10) with the alignment Align over
// columns striped blue and yellow, and answers which columns from First on
// (Count of them) the blur mixed in the shadow's third row.
std::vector<bool> BlurredColumns(const String& text, int32_t right, int32_t x, uint32_t align, int32_t first,
                                 int32_t count) {
  TBufferedTestCanvas canvas(120, 60);
  for (int32_t column = 0; column < 120; ++column)
    for (int32_t y = 0; y < 60; ++y) canvas.SetPixel(column, y, column % 2 ? clBlue : clYellow);
  BlurredShadowFont shadowed(right);
  canvas.AssignFont(&shadowed.font);
  canvas.SetBackMode(cbmTransparent);
  canvas.SetTextAlign(static_cast<int32_t>(align));
  canvas.TextOut(x, 10, text);
  std::vector<bool> blurred;
  for (int32_t column = first; column < first + count; ++column)
    blurred.push_back(canvas.At(column, 14) != (column % 2 ? clBlue : clYellow));
  return blurred;
}

// The blur mixes the columns of the shadow text's rectangle, wherever the
// alignment put the text: centred text of an odd width blurs the same columns
// as the same text drawn left-aligned where it starts.
TEST(GdiCanvasText, SmoothShadowBlursTheSameColumnsWhateverTheAlignment) {
  for (const String text : {u"I", u"W"})
    for (int32_t right : {1, 2}) {
      TBitmapTestCanvas measure(10, 10);
      BlurredShadowFont shadowed(right);
      measure.AssignFont(&shadowed.font);
      const int32_t width = measure.TextWidth(text);
      const int32_t start = 50 - width / 2;
      const int32_t count = right + width + 6;
      const std::vector<bool> left = BlurredColumns(text, right, start, TA_LEFT, start - 3, count);
      const std::vector<bool> centred = BlurredColumns(text, right, 50, TA_CENTER, start - 3, count);
      const std::vector<bool> rightAligned = BlurredColumns(text, right, start + width, TA_RIGHT, start - 3, count);
      EXPECT_EQ(centred, left) << width;
      EXPECT_EQ(rightAligned, left) << width;
      // The shadow's rectangle starts Right columns after the text.
      EXPECT_FALSE(left[3 + right - 1]) << width;
      EXPECT_TRUE(left[3 + right]) << width;
      EXPECT_TRUE(left[3 + right + width - 1]) << width;
      EXPECT_FALSE(left[3 + right + width]) << width;
    }
}

TEST(GdiCanvasText, ShadowWidensTheMeasuredText) {
  TBitmapTestCanvas canvas(10, 10);
  TZadFont font;
  canvas.AssignFont(&font);
  const int32_t width = canvas.TextWidth(u"Chart");
  const int32_t height = canvas.TextHeight(u"Chart");
  font.Shadow()->SetHorizSize(-3);
  font.Shadow()->SetVertSize(2);
  EXPECT_EQ(canvas.TextWidth(u"Chart"), width + 3);
  EXPECT_EQ(canvas.TextHeight(u"Chart"), height + 2);
  font.Shadow()->SetVisible(false);
  EXPECT_EQ(canvas.TextWidth(u"Chart"), width);
}

TEST(GdiCanvasText, OutlineStrokesTheGlyphsAndFillsThemInTheFontColour) {
  for (TColor fontColour : {clBlack, clNone}) {
    TBitmapTestCanvas canvas(80, 60);
    SharpFont sharp;
    sharp.font.OutLine()->Show();
    sharp.font.OutLine()->SetColor(clRed);
    UseChartFont(canvas, sharp.font);
    canvas.Font()->SetColor(fontColour);
    canvas.Brush()->SetColor(clYellow);
    canvas.TextOut(10, 10, u"O");
    EXPECT_GT(CountColour(canvas, 80, 60, clRed), 20) << fontColour;
    EXPECT_EQ(CountColour(canvas, 80, 60, clBlack) > 0, fontColour == clBlack) << fontColour;
    EXPECT_EQ(canvas.Brush()->Color(), clYellow);  // the canvas's brush comes back
  }
}

TEST(GdiCanvasText, PictureFillsTheGlyphsOnly) {
  TBitmapTestCanvas canvas(80, 60);
  SharpFont sharp;
  TBitmap green(8, 8);
  green.Canvas()->Brush()->SetColor(clLime);
  green.Canvas()->FillRect({0, 0, 8, 8});
  sharp.font.Picture()->SetGraphic(&green);
  UseChartFont(canvas, sharp.font);
  canvas.TextOut(10, 10, u"H");
  const TRect box = ColourBox(canvas, 80, 60, clLime);
  ASSERT_LE(box.Left, box.Right);
  EXPECT_EQ(CountColour(canvas, 80, 60, clBlack), 0);
  // The middle of the H's counter above the bar stays white.
  const int32_t middleX = (box.Left + box.Right) / 2;
  EXPECT_EQ(canvas.At(middleX, box.Top + 2), clWhite);
  EXPECT_EQ(canvas.At(box.Left, box.Top + 2), clLime);
}

TEST(GdiCanvasText, GradientFillsTheGlyphsOrTheirWidenedOutline) {
  int32_t filled = 0;
  for (bool outline : {false, true}) {
    TBitmapTestCanvas canvas(80, 60);
    SharpFont sharp;
    TZadFontGradient* gradient = sharp.font.Gradient();
    gradient->SetVisible(true);
    gradient->SetStartColor(clLime);
    gradient->SetEndColor(clLime);
    gradient->SetOutline(outline);
    sharp.font.OutLine()->Show();
    sharp.font.OutLine()->SetColor(clRed);
    UseChartFont(canvas, sharp.font);
    canvas.TextOut(10, 10, u"O");
    const int32_t lime = CountColour(canvas, 80, 60, clLime);
    EXPECT_GT(lime, 20) << outline;
    EXPECT_EQ(CountColour(canvas, 80, 60, clBlack), 0) << outline;
    // The outline pen strokes the glyphs only when the gradient fills their interiors.
    EXPECT_EQ(CountColour(canvas, 80, 60, clRed) > 0, !outline) << outline;
    if (outline) {
      EXPECT_NE(lime, filled);
    } else {
      filled = lime;
    }
  }
}

// Labels above an axis stand on their point (bottom alignment): the fills
// and the shadow's blend cover the text where it is drawn, above the point.
TEST(GdiCanvasText, EffectsCoverTextAlignedToItsBottom) {
  enum Effect { gradient, picture, translucentShadow };
  TBitmap green(8, 8);
  green.Canvas()->Brush()->SetColor(clLime);
  green.Canvas()->FillRect({0, 0, 8, 8});
  for (const Effect effect : {gradient, picture, translucentShadow}) {
    TBitmapTestCanvas canvas(80, 60);
    SharpFont sharp;
    if (effect == gradient) {
      sharp.font.Gradient()->SetVisible(true);
      sharp.font.Gradient()->SetStartColor(clLime);
      sharp.font.Gradient()->SetEndColor(clLime);
    }
    if (effect == picture) sharp.font.Picture()->SetGraphic(&green);
    if (effect == translucentShadow) {
      sharp.font.Shadow()->SetColor(clRed);
      sharp.font.Shadow()->SetSize(3);
      sharp.font.Shadow()->SetTransparency(100);
    }
    UseChartFont(canvas, sharp.font);
    canvas.SetTextAlign(TA_CENTER | TA_BOTTOM);
    canvas.TextOut(40, 50, u"HO");
    if (effect == translucentShadow) {
      EXPECT_EQ(CountColour(canvas, 80, 60, clRed), 0);
      EXPECT_GT(CountColour(canvas, 80, 60, clBlack), 20);
      continue;
    }
    const TRect box = ColourBox(canvas, 80, 60, clLime);
    EXPECT_GT(CountColour(canvas, 80, 60, clLime), 20) << effect;
    EXPECT_LT(box.Bottom, 50) << effect;
    EXPECT_LT(box.Left, 40) << effect;
    EXPECT_GT(box.Right, 40) << effect;
  }
}

// Turned labels (axis labels at an angle) keep their fills and their
// shadow's blend on the turned glyphs.
TEST(GdiCanvasText, EffectsCoverTurnedText) {
  auto draw = [](double degrees, bool shadow) {
    auto canvas = std::make_unique<TBitmapTestCanvas>(100, 100);
    SharpFont sharp;
    if (shadow) {
      sharp.font.Shadow()->SetColor(clRed);
      sharp.font.Shadow()->SetSize(3);
      sharp.font.Shadow()->SetTransparency(100);
    } else {
      sharp.font.Gradient()->SetVisible(true);
      sharp.font.Gradient()->SetStartColor(clLime);
      sharp.font.Gradient()->SetEndColor(clLime);
    }
    UseChartFont(*canvas, sharp.font);
    canvas->RotateLabel(50, 50, u"HHH", degrees);
    return canvas;
  };
  const int32_t level = CountColour(*draw(0, false), 100, 100, clLime);
  ASSERT_GT(level, 100);
  for (const double degrees : {90.0, 45.0, 180.0, 270.0}) {
    // Turning moves glyph edges by a pixel here and there.
    EXPECT_GT(CountColour(*draw(degrees, false), 100, 100, clLime), level * 8 / 10) << degrees;
    auto shadowed = draw(degrees, true);
    EXPECT_EQ(CountColour(*shadowed, 100, 100, clRed), 0) << degrees;
    EXPECT_GT(CountColour(*shadowed, 100, 100, clBlack), 20) << degrees;
  }
}

}  // namespace
