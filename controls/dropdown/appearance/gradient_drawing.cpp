#include "controls/dropdown/appearance/gradient_drawing.h"

#include <algorithm>
#include <limits>

#include "platform/rtl/math.h"
#include "rendering/drawing/color_arithmetic.h"

namespace {

int32_t Coordinate(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void DrawBandedGradient(TCanvas* canvas, TColor fromColor, TColor toColor, int32_t steps, const TRect& rect,
                        bool horizontal) {
  if (!canvas) return;
  if (steps == 0) steps = 1;
  const COLORREF from = COLORREF(ColorToRGB(fromColor)), to = COLORREF(ColorToRGB(toColor));
  // The far edge moves in by one pixel: the bands overlap by one instead.
  const int64_t start = horizontal ? rect.Left : rect.Top;
  const int64_t end = int64_t(horizontal ? rect.Right : rect.Bottom) - 1;
  const double bandSize = double(end - start) / steps;
  const int64_t bandExtent = Round(bandSize) + 1;
  const auto bandStart = [&](int32_t band) { return start + Round(static_cast<long double>(band) * bandSize); };
  // Bands are all as wide and never start earlier than the one before: a band
  // starting where the next one starts is painted over by it entirely, so it
  // is left out (as long as painting over replaces what is there). Narrow
  // rectangles get far fewer bands than steps this way.
  const bool overpaintReplaces = canvas->Pen()->Mode() == pmCopy;
  for (int32_t band = 0; band < steps; ++band) {
    const int64_t bandFirst = bandStart(band);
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
