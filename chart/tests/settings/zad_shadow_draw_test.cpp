// Shadow and emboss settings drawn on a chart canvas: plain, turned,
// translucent and smooth shadows, and the settings' own rules.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "chart/canvas/smooth_shadow.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/canvas/test_canvas.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/graphics/bitmap.h"

namespace {

// The bounding box of the pixels of one colour (Left > Right when none).
template <typename Canvas>
TRect ColourBox(Canvas& canvas, int32_t width, int32_t height, TColor colour) {
  TRect box{width, height, -1, -1};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (canvas.At(x, y) == colour) {
        box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

TEST(ZadShadow, SizeIsTheLargerMagnitudeAndAssignLeavesClip) {
  TZadShadow shadow;
  shadow.SetHorizSize(-5);
  shadow.SetVertSize(2);
  EXPECT_EQ(shadow.Size(), 5);
  shadow.SetClip(true);
  TZadShadow copy;
  copy.Assign(&shadow);
  EXPECT_FALSE(copy.Clip());
  EXPECT_EQ(copy.HorizSize(), -5);
}

// An owner's preset values count as the defaults of the form stream: a size
// set back to 0 and every other published value travel.
struct TPresetShadow : TZadShadow {
  TPresetShadow() { PresetValues(true, 0x808080, 3); }
};

TEST(ZadShadow, StreamCarriesWhatDiffersFromThePresetDefaults) {
  TSettingsRecord<TPresetShadow> written;
  EXPECT_EQ(StreamBytes(&written).find("Settings."), std::string::npos);
  written.Settings.SetHorizSize(0);
  written.Settings.SetColor(0xC0C0C0);
  written.Settings.SetVisible(false);
  written.Settings.SetSmooth(false);
  written.Settings.SetSmoothBlur(7);
  written.Settings.SetTransparency(40);
  written.Settings.SetClip(true);
  TSettingsRecord<TPresetShadow> read;
  ReadStreamBytes(StreamBytes(&written), &read);
  EXPECT_EQ(read.Settings.HorizSize(), 0);
  EXPECT_EQ(read.Settings.VertSize(), 3);
  EXPECT_EQ(read.Settings.Color(), 0xC0C0C0);
  EXPECT_FALSE(read.Settings.Visible());
  EXPECT_FALSE(read.Settings.Smooth());
  EXPECT_EQ(read.Settings.SmoothBlur(), 7);
  EXPECT_EQ(read.Settings.Transparency(), 40);
  EXPECT_TRUE(read.Settings.Clip());
}

// Every setter tells the owner of a change, naming the shadow, and only of a
// change; PresetValues and Assign tell nothing.
TEST(ZadShadow, SettersNotifyOfChangesWithTheShadowAsSender) {
  std::vector<TObject*> senders;
  TZadShadow shadow([&](TObject* sender) { senders.push_back(sender); });
  const std::function<void()> changes[] = {
      [&] { shadow.SetClip(true); },       [&] { shadow.SetColor(clRed); },   [&] { shadow.SetHorizSize(2); },
      [&] { shadow.SetVertSize(-2); },     [&] { shadow.SetSmooth(false); },  [&] { shadow.SetSmoothBlur(5); },
      [&] { shadow.SetTransparency(30); }, [&] { shadow.SetVisible(false); },
  };
  for (const auto& change : changes) {
    const size_t before = senders.size();
    change();
    ASSERT_EQ(senders.size(), before + 1);
    EXPECT_EQ(senders.back(), &shadow);
    change();  // the same value again
    EXPECT_EQ(senders.size(), before + 1);
  }
  const size_t before = senders.size();
  shadow.PresetValues(true, clBlue, 4);
  TZadShadow other;
  shadow.Assign(&other);
  EXPECT_EQ(senders.size(), before);
  TZadShadow silent;
  silent.SetColor(clRed);  // no handler: nothing to call
  EXPECT_EQ(silent.Color(), clRed);
}

TEST(ZadShadow, NothingIsDrawnWithoutSizeOrColour) {
  const struct {
    TColor colour;
    int32_t h, v;
  } cases[] = {{clRed, 0, 0}, {clNone, 4, 4}};
  for (const auto& c : cases) {
    TBitmapTestCanvas canvas(40, 40);
    TZadShadow shadow;
    shadow.SetSmooth(false);
    shadow.SetColor(c.colour);
    shadow.SetHorizSize(c.h);
    shadow.SetVertSize(c.v);
    shadow.Draw(&canvas, TRect{5, 5, 20, 20});
    shadow.DrawEllipse(&canvas, TRect{5, 5, 20, 20});
    shadow.Draw(&canvas, TPointArray{{5, 5}, {20, 5}, {12, 20}});
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 40; ++x) ASSERT_EQ(canvas.At(x, y), clWhite) << x << "," << y;
  }
}

// Shadows go down-right by their sizes, embosses up-left, for rectangles and
// polygons alike.
TEST(ZadShadow, ShadowAndEmbossMoveToOppositeSides) {
  for (const bool emboss : {false, true}) {
    for (const bool polygon : {false, true}) {
      TBitmapTestCanvas canvas(50, 50);
      std::unique_ptr<TZadShadow> shadow = emboss ? std::make_unique<TZadEmboss>() : std::make_unique<TZadShadow>();
      shadow->SetSmooth(false);
      shadow->SetColor(clRed);
      shadow->SetHorizSize(3);
      shadow->SetVertSize(3);
      if (polygon)
        shadow->Draw(&canvas, TPointArray{{20, 20}, {30, 20}, {30, 30}, {20, 30}});
      else
        shadow->Draw(&canvas, TRect{20, 20, 30, 30});
      const TRect box = ColourBox(canvas, 50, 50, clRed);
      const int32_t expectedLeft = emboss ? 17 : 23;
      EXPECT_EQ(box.Left, expectedLeft) << emboss << polygon;
      EXPECT_EQ(box.Top, expectedLeft) << emboss << polygon;
    }
  }
}

TEST(ZadShadow, TurnedRectangleShadowIsAPolygon) {
  TBitmapTestCanvas canvas(60, 60);
  TZadShadow shadow;
  shadow.SetSmooth(false);
  shadow.SetColor(clRed);
  shadow.SetSize(2);
  shadow.Draw(&canvas, TRect{20, 20, 40, 40}, 0, 0, 45);
  // A square turned by 45 degrees: the corner of the square is empty, the
  // diamond's tips reach beyond the square's sides.
  EXPECT_NE(canvas.At(23, 23), clRed);
  EXPECT_EQ(canvas.At(32, 32), clRed);
  const TRect box = ColourBox(canvas, 60, 60, clRed);
  EXPECT_LT(box.Left, 20);
  EXPECT_GT(box.Right, 42);
}

TEST(ZadShadow, TransparencyMixesWithWhatIsUnder) {
  const struct {
    TZadTransparency transparency;
    TColor expected;
  } cases[] = {{100, clWhite}, {0, clBlack}, {50, 0x7F7F7F}};
  for (const bool systemBlend : {true, false}) {
    SetFunctionAvailable(u"AlphaBlend", systemBlend);
    FreeAlphaBlend();
    for (const auto& c : cases) {
      TBitmapTestCanvas canvas(40, 40);
      TZadShadow shadow;
      shadow.SetSmooth(false);
      shadow.SetColor(clBlack);
      shadow.SetSize(4);
      shadow.SetTransparency(c.transparency);
      shadow.Draw(&canvas, TRect{5, 5, 25, 25});
      const TColor centre = canvas.At(18, 18);
      for (int shift : {0, 8, 16})
        EXPECT_NEAR((centre >> shift) & 0xFF, (c.expected >> shift) & 0xFF, 1) << systemBlend << " " << c.transparency;
      EXPECT_EQ(canvas.At(35, 35), clWhite);
    }
  }
  ResetFunctionAvailability();
  FreeAlphaBlend();
}

TEST(SmoothShadow, KernelWeights) {
  EXPECT_EQ(SmoothShadowKernel(4, 0),
            (std::vector<int32_t>{9526, 26646, 55556, 86334, 100000, 86334, 55556, 26646, 9526}));
  const std::vector<int32_t> sharper = SmoothShadowKernel(4, 100);
  EXPECT_EQ(sharper[4], 100000);
  EXPECT_LT(sharper[0], 9526);  // a larger SmoothBlur blurs less
}

// A SmoothBlur of -180 or below gives the kernel a base of 0 or less, and
// one just above -180 weights too large for the sums; a negative BlurSize
// leaves no weight. The shadow is still drawn: the middle of a large shadow
// is the full shadow colour whatever the weights.
TEST(SmoothShadow, BlurSettingsOutsideTheirRangeStillDrawTheShadow) {
  struct Case {
    int32_t smoothBlur, blurSize;
  };
  for (const Case& c : {Case{-180, 4}, Case{-200, 4}, Case{-179, 4}, Case{-1000, 9}, Case{0, -3}}) {
    TBufferedTestCanvas canvas(60, 60);
    TZadShadow shadow;
    shadow.SetColor(clBlack);
    shadow.SetSize(3);
    shadow.SetSmoothBlur(c.smoothBlur);
    shadow.BlurSize = c.blurSize;
    EXPECT_NO_THROW(shadow.Draw(&canvas, TRect{10, 10, 40, 40})) << c.smoothBlur << " " << c.blurSize;
    EXPECT_EQ(canvas.At(28, 28), clBlack) << c.smoothBlur << " " << c.blurSize;
    EXPECT_EQ(canvas.At(55, 55), clWhite) << c.smoothBlur << " " << c.blurSize;
  }
}

TEST(SmoothShadow, RectangleMaskIsInsetByHalfTheBlur) {
  TZadShadow shadow;
  shadow.SetColor(clBlack);
  TPoint origin;
  auto mask = SmoothShadowMask(shadow, {TRect{30, 40, 50, 50}, false, 0, {}, 0}, origin);
  ASSERT_EQ(mask->Width(), 20);
  ASSERT_EQ(mask->Height(), 10);
  EXPECT_EQ(origin, (TPoint{30, 40}));
  TCanvas* c = mask->Canvas();
  EXPECT_EQ(c->Pixels(1, 1), clWhite);
  EXPECT_EQ(c->Pixels(2, 2), clBlack);
  EXPECT_EQ(c->Pixels(17, 7), clBlack);
  EXPECT_EQ(c->Pixels(18, 8), clWhite);
}

TEST(SmoothShadow, RingMaskHasAWhiteHole) {
  TZadShadow shadow;
  shadow.SetColor(clBlack);
  TPoint origin;
  auto mask = SmoothShadowMask(shadow, {TRect{0, 0, 40, 40}, true, 0, {}, 50}, origin);
  EXPECT_EQ(mask->Canvas()->Pixels(20, 20), clWhite);
  EXPECT_EQ(mask->Canvas()->Pixels(20, 5), clBlack);
}

TEST(SmoothShadow, DarkensTheBitmapSoftly) {
  TBufferedTestCanvas canvas(60, 60);
  TZadShadow shadow;
  shadow.SetColor(clBlack);
  shadow.SetSize(3);
  shadow.Draw(&canvas, TRect{10, 10, 40, 40});
  // Full shadow in the middle of the moved rectangle, none far away, and a
  // grey edge in between.
  EXPECT_EQ(canvas.At(28, 28), clBlack);
  EXPECT_EQ(canvas.At(55, 55), clWhite);
  EXPECT_EQ(canvas.At(5, 5), clWhite);
  const TColor edge = canvas.At(15, 28);
  EXPECT_GT(edge & 0xFF, 0);
  EXPECT_LT(edge & 0xFF, 255);
}

TEST(SmoothShadow, ClipKeepsPixelsOutsideTheClip) {
  TBufferedTestCanvas canvas(60, 60);
  canvas.ClipRectangle(TRect{0, 0, 25, 60});
  TZadShadow shadow;
  shadow.SetColor(clBlack);
  shadow.SetSize(3);
  shadow.SetClip(true);
  shadow.Draw(&canvas, TRect{10, 10, 40, 40});
  canvas.UnClipRectangle();
  EXPECT_EQ(canvas.At(20, 28), clBlack);
  EXPECT_EQ(canvas.At(30, 28), clWhite);
}

// The shadow reads and writes the bitmap's rows without giving the bitmap a
// new device context: what is drawn after it stays inside the clip.
TEST(SmoothShadow, WhatIsDrawnAfterAShadowKeepsTheClip) {
  TBufferedTestCanvas canvas(60, 60);
  canvas.ClipRectangle(TRect{0, 0, 25, 60});
  TZadShadow shadow;
  shadow.SetColor(clBlack);
  shadow.SetSize(3);
  shadow.Draw(&canvas, TRect{10, 10, 40, 40});
  TCanvas* drawing = canvas.ReferenceCanvas();
  drawing->Brush()->SetColor(clRed);
  drawing->FillRect(TRect{0, 0, 60, 60});
  canvas.UnClipRectangle();
  EXPECT_EQ(canvas.At(5, 5), clRed);
  EXPECT_EQ(canvas.At(50, 5), clWhite);
}

TEST(SmoothShadow, MetafilingOrNoBitmapFillsPlainly) {
  TBufferedTestCanvas buffered(60, 60);
  buffered.SetMetafiling(true);
  TBitmapTestCanvas unbuffered(60, 60);
  for (TZadCanvas3D* canvas : {static_cast<TZadCanvas3D*>(&buffered), static_cast<TZadCanvas3D*>(&unbuffered)}) {
    TZadShadow shadow;
    shadow.SetColor(clRed);
    shadow.SetSize(3);
    shadow.Draw(canvas, TRect{10, 10, 40, 40});
    EXPECT_EQ(canvas->ReferenceCanvas()->Pixels(14, 14), clRed);
    EXPECT_EQ(canvas->ReferenceCanvas()->Pixels(42, 42), clRed);
  }
}

TEST(SmoothShadow, EllipseWithoutBitmapIsARadialGradient) {
  TBitmapTestCanvas canvas(60, 60);
  TZadShadow shadow;
  shadow.SetColor(0x808080);
  shadow.SetSize(2);
  shadow.DrawEllipse(&canvas, TRect{10, 10, 50, 50});
  // Darker in the middle than at the rim; the corners stay white.
  EXPECT_LT(canvas.At(32, 32) & 0xFF, canvas.At(14, 32) & 0xFF);
  EXPECT_EQ(canvas.At(13, 13), clWhite);
  EXPECT_FALSE(canvas.Gradient()->Visible());
}

}  // namespace
