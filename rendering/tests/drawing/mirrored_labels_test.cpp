// The labels that the value displays write into their bars keep their own
// direction on a canvas whose mapping mirrors x (as a grid read right to left
// paints its cells): each lies at the mirror image of its place on a plain
// canvas, the right way round, while the bars themselves mirror.
#include <functional>
#include <string>

#include "platform/graphics/device_context.h"
#include "rendering/drawing/progress_bars.h"
#include "rendering/drawing/value_indicators.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

constexpr int32_t kWidth = 120, kHeight = 40;

using TDrawOn = std::function<void(TCanvas*)>;

// A surface drawn once through a plain mapping and once through one that
// mirrors x across its width, read back through the plain mapping.
class MirroredLabelsTest : public DrawingTest {
 protected:
  void DrawMirrored(TDrawingSurface& surface, const TDrawOn& draw) {
    surface.Clear(kWidth, kHeight);
    HDC dc = surface.Canvas()->Handle();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, kWidth, 0, nullptr);
    SetViewportExtEx(dc, kWidth, kHeight, nullptr);
    SetWindowExtEx(dc, -kWidth, kHeight, nullptr);
    ASSERT_EQ(surface.Canvas()->CanvasOrientation(), coRightToLeft);
    draw(surface.Canvas());
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
  }
  static bool Dark(TDrawingSurface& s, int32_t x, int32_t y) {
    const TColor c = s.Pixel(x, y);
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 128;
  }
  // The smallest rectangle of dark pixels.
  static TRect InkBox(TDrawingSurface& s) {
    TRect box{kWidth, kHeight, 0, 0};
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x)
        if (Dark(s, x, y))
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    return box;
  }
  static std::string Picture(TDrawingSurface& s, const TRect& box) {
    std::string out;
    for (int32_t y = box.Top; y < box.Bottom; ++y) {
      for (int32_t x = box.Left; x < box.Right; ++x) out += Dark(s, x, y) ? '#' : '.';
      out += '\n';
    }
    return out;
  }
  // The label drawn mirrored lies at the mirror image of the plain one
  // (within a pixel of centring) and reads the same.
  void ExpectLabelMirrored(const TDrawOn& draw) {
    Clear(kWidth, kHeight);
    draw(Canvas());
    const TRect plain = InkBox(*this);
    ASSERT_LT(plain.Left, plain.Right);
    TDrawingSurface mirrored(kWidth, kHeight);
    DrawMirrored(mirrored, draw);
    const TRect shown = InkBox(mirrored);
    ASSERT_LT(shown.Left, shown.Right);
    EXPECT_NEAR(shown.Left, kWidth - plain.Right, 1);
    EXPECT_EQ(shown.Width(), plain.Width());
    EXPECT_EQ(shown.Top, plain.Top);
    EXPECT_EQ(Picture(mirrored, shown), Picture(*this, plain)) << "not the right way round";
  }
  // Light bars, so that only the labels are dark.
  static constexpr TColor kLight = RGB(200, 230, 255);
};

TEST_F(MirroredLabelsTest, AClassicProgressLabelTakesTheMirroredPlaceTheRightWayRound) {
  ExpectLabelMirrored([](TCanvas* canvas) {
    canvas->Font()->SetName(u"Tahoma");
    canvas->Font()->SetSize(9);
    DrawCellProgressBar(canvas, {4, 4, 84, 30}, kLight, clBlack, clWhite, clBlack, 37, 0, 0, 0, 100, u"", clNone,
                        false);
  });
}

TEST_F(MirroredLabelsTest, ALevelledProgressLabelTakesTheMirroredPlaceTheRightWayRound) {
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    ExpectLabelMirrored([vertical](TCanvas* canvas) {
      TFont font;
      font.SetName(u"Tahoma");
      font.SetSize(9);
      font.SetColor(clBlack);
      TProgressLevels levels;
      levels.Font = &font;
      levels.Level0Color = kLight;
      levels.BorderColor = kLight;
      levels.Vertical = vertical;
      const TRect bar = vertical ? TRect{10, 0, 40, 40} : TRect{4, 4, 84, 30};
      DrawLevelledProgress(canvas, bar, 30, levels);
    });
  }
}

TEST_F(MirroredLabelsTest, ABalanceValueTakesTheMirroredPlaceTheRightWayRound) {
  ExpectLabelMirrored([](TCanvas* canvas) {
    canvas->Font()->SetName(u"Tahoma");
    canvas->Font()->SetSize(9);
    canvas->Font()->SetColor(clBlack);
    DrawBalanceBar(canvas, {4, 4, 84, 30}, -42, 100, true, kLight, kLight);
  });
}

}  // namespace
