#include "controls/dropdown/appearance/gradient_drawing.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/math.h"
#include "rendering/drawing/color_arithmetic.h"

namespace {

int32_t Coordinate(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Paints the bands into rect and answers how far past the rectangle's start
// edge they reached. Bands are all as wide and never start earlier than the
// one before: a band starting where the next one starts is painted over by
// it entirely, so it is left out (as long as painting over replaces what is
// there). Narrow rectangles get far fewer bands than steps this way.
int64_t PaintBands(TCanvas* canvas, COLORREF from, COLORREF to, int32_t steps, const TRect& rect, bool horizontal) {
  // The far edge moves in by one pixel: the bands overlap by one instead.
  const int64_t start = horizontal ? rect.Left : rect.Top;
  const int64_t end = int64_t(horizontal ? rect.Right : rect.Bottom) - 1;
  const double bandSize = double(end - start) / steps;
  const int64_t bandExtent = Round(bandSize) + 1;
  const auto bandStart = [&](int32_t band) { return start + Round(static_cast<long double>(band) * bandSize); };
  const bool overpaintReplaces = canvas->Pen()->Mode() == pmCopy;
  int64_t reach = 0;
  for (int32_t band = 0; band < steps; ++band) {
    const int64_t bandFirst = bandStart(band);
    reach = std::max(reach, bandFirst + bandExtent - start);
    if (overpaintReplaces && band + 1 < steps && bandStart(band + 1) == bandFirst) continue;
    // Each channel moves by its step per band, the step a double.
    const TColor color = CombineChannels(from, to, [band, steps](uint8_t f, uint8_t t) {
      return Round(static_cast<long double>(band) * (double(int32_t(t) - int32_t(f)) / steps)) + f;
    });
    canvas->Pen()->SetColor(color);
    canvas->Brush()->SetColor(color);
    const int32_t first = Coordinate(bandFirst), last = Coordinate(bandFirst + bandExtent);
    if (horizontal)
      canvas->Rectangle(first, rect.Top, last, rect.Bottom);
    else
      canvas->Rectangle(rect.Left, first, rect.Right, last);
  }
  return reach;
}

// Whether a bitmap copy of the bands lands exactly as painting them would:
// solid one-pixel outlines and solid fills that replace what is there, a
// plain copy and one logical unit per pixel.
bool CopyLooksAsPainted(TCanvas& canvas) {
  const TPen& pen = *canvas.Pen();
  if (pen.Mode() != pmCopy || pen.Style() != psSolid || pen.Width() != 1) return false;
  if (canvas.Brush()->Style() != bsSolid || canvas.CopyMode() != cmSrcCopy) return false;
  HDC dc = canvas.Handle();
  return dc && GetMapMode(dc) == MM_TEXT;
}

// The gradients already painted, by what decides their bands: the two
// colours, the count, the length they run over and the direction; not where
// they are. The cells of a grid row share one (a vertical gradient), those of
// a column another (a horizontal one): each is painted once and then copied.
class GradientStrips {
 public:
  struct Strip {
    TBitmap Bitmap;
    int32_t Reach = 0;   // how far the bands reached along the gradient
    TColor LastColor{};  // the pen and brush colour the bands ended with
  };
  // Lengths and breadths up to this are kept; larger gradients are painted.
  static constexpr int32_t kLargest = 4096;

  Strip& Get(COLORREF from, COLORREF to, int32_t steps, int32_t length, int32_t breadth, bool horizontal) {
    const Key key{from, to, steps, length, horizontal};
    auto found = FStrips.find(key);
    if (found == FStrips.end()) {
      if (FStrips.size() >= kMostStrips) FStrips.clear();
      found = FStrips.emplace(key, std::make_unique<Strip>()).first;
    }
    Strip& strip = *found->second;
    const int32_t have = horizontal ? strip.Bitmap.Height() : strip.Bitmap.Width();
    if (have < breadth) Paint(strip, from, to, steps, length, breadth, horizontal);
    return strip;
  }

 private:
  using Key = std::tuple<COLORREF, COLORREF, int32_t, int32_t, bool>;
  static constexpr size_t kMostStrips = 256;

  static void Paint(Strip& strip, COLORREF from, COLORREF to, int32_t steps, int32_t length, int32_t breadth,
                    bool horizontal) {
    // The bands may reach a pixel or so past the length: room for that.
    const int32_t along = length + length / std::max(steps, 1) + 2;
    if (horizontal)
      strip.Bitmap.SetSize(along, breadth);
    else
      strip.Bitmap.SetSize(breadth, along);
    TCanvas* canvas = strip.Bitmap.Canvas();
    const TRect rect = horizontal ? TRect{0, 0, length, breadth} : TRect{0, 0, breadth, length};
    strip.Reach = int32_t(std::min<int64_t>(PaintBands(canvas, from, to, steps, rect, horizontal), along));
    strip.LastColor = canvas->Brush()->Color();
  }

  std::map<Key, std::unique_ptr<Strip>> FStrips;
};

GradientStrips& Strips() {
  // Never freed: strips outlive every canvas that copies from them.
  static auto* strips = new GradientStrips;
  return *strips;
}

}  // namespace

void DrawBandedGradient(TCanvas* canvas, TColor fromColor, TColor toColor, int32_t steps, const TRect& rect,
                        bool horizontal) {
  if (!canvas) return;
  if (steps == 0) steps = 1;
  const COLORREF from = COLORREF(ColorToRGB(fromColor)), to = COLORREF(ColorToRGB(toColor));
  const int32_t length = horizontal ? rect.Width() : rect.Height();
  const int32_t breadth = horizontal ? rect.Height() : rect.Width();
  const bool kept = steps > 0 && length > 0 && breadth > 0 && length <= GradientStrips::kLargest &&
                    breadth <= GradientStrips::kLargest && CopyLooksAsPainted(*canvas);
  if (!kept) {
    PaintBands(canvas, from, to, steps, rect, horizontal);
    return;
  }
  GradientStrips::Strip& strip = Strips().Get(from, to, steps, length, breadth, horizontal);
  const TRect part = horizontal ? TRect{0, 0, strip.Reach, breadth} : TRect{0, 0, breadth, strip.Reach};
  canvas->CopyRect({rect.Left, rect.Top, rect.Left + part.Right, rect.Top + part.Bottom},
                   strip.Bitmap.Canvas(), part);
  canvas->Pen()->SetColor(strip.LastColor);
  canvas->Brush()->SetColor(strip.LastColor);
}

void DrawGradientRect(TCanvas* canvas, const TRect& rect, TColor color, TColor colorTo, TColor borderColor,
                      int32_t borderWidth, bool vertical) {
  if (!canvas) return;
  if (colorTo != clNone) {
    DrawBandedGradient(canvas, color, colorTo, 80, rect, !vertical);
  } else if (color != clNone) {
    canvas->Brush()->SetColor(color);
    canvas->FillRect(rect);
  }
  if (borderColor == clNone || borderWidth <= 0) return;
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetWidth(borderWidth);
  canvas->Pen()->SetColor(borderColor);
  canvas->Rectangle(rect);
}
