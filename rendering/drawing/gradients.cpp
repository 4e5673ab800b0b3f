/*
 * Paints gradients as a row of solid Rectangle calls whose colours come from GradientBandColor.
 * FillMirroredGradientRect chooses between two halves, one gradient and a plain fill, passes the
 * gradient cases to FillSteppedGradient and draws the border last, so that the fill cannot cover
 * it. Pen and brush are shared canvas state, which each step sets before it draws.
 */
#include "rendering/drawing/gradients.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/math.h"
#include "rendering/drawing/color_arithmetic.h"

namespace {

// Rectangle outlines with the pen and fills with the brush, so both need the band's colour or
// every band would show an edge.
void SetPenAndBrush(TCanvas* canvas, TColor color) {
  canvas->Pen()->SetColor(color);
  canvas->Brush()->SetColor(color);
}

}  // namespace

void FillSteppedGradient(TCanvas* canvas, TColor colorFrom, TColor colorTo, int32_t steps, TRect rect,
                         bool horizontal) {
  if (!canvas || rect.Top == rect.Bottom) return;
  if (rect.Top > rect.Bottom) std::swap(rect.Top, rect.Bottom);
  if (colorFrom == clNone || colorTo == clNone) {
    SetPenAndBrush(canvas, colorFrom == clNone ? colorTo : colorFrom);
    canvas->Rectangle(rect);
    return;
  }
  const auto from = COLORREF(ColorToRGB(colorFrom)), to = COLORREF(ColorToRGB(colorTo));
  const int64_t size = int64_t(horizontal ? rect.Right - rect.Left : rect.Bottom - rect.Top) - 1;
  // A band must advance at least one pixel, so a 10 pixel width cuts 128 steps to 9. The lower
  // limit of 1 keeps the division valid for a single pixel, where size is 0.
  steps = int32_t(std::max<int64_t>(1, std::min<int64_t>(steps, size)));
  const long double band = static_cast<long double>(size) / steps;
  // With 100 pixels and 8 steps, band is 12.375: offsets run 0, 12, 24, 37 and so on, at most 13
  // apart, and a length of 13 leaves no gap.
  const int64_t bandLength = Trunc(band + 1);
  // The extra pass with i equal to steps paints the last pixel in exactly colorTo; its length is
  // cut at the rectangle's edge.
  for (int32_t i = 0; i <= steps; ++i) {
    const int64_t offset = Trunc(i * band);
    SetPenAndBrush(canvas, GradientBandColor(from, to, i, steps));
    if (horizontal) {
      const auto left = int32_t(rect.Left + offset);
      canvas->Rectangle(left, rect.Top, int32_t(std::min<int64_t>(rect.Right, left + bandLength)), rect.Bottom);
    } else {
      const auto top = int32_t(rect.Top + offset);
      canvas->Rectangle(rect.Left, top, rect.Right, int32_t(std::min<int64_t>(rect.Bottom, top + bandLength)));
    }
  }
}

void FillMirroredGradientRect(TCanvas* canvas, const TRect& rect, TColor color, TColor colorTo, TColor mirrorColor,
                              TColor mirrorColorTo, bool vertical, TColor borderColor, bool sideLinesOnly, bool fill) {
  if (!canvas) return;
  if (fill && color != clNone) {
    if (mirrorColor != clNone) {
      TRect first = rect, second = rect;
      if (vertical) {
        // An odd pixel goes to the second half: a height of 21 splits into 10 and 11.
        first.Bottom = second.Top = rect.Top + (rect.Bottom - rect.Top) / 2;
      } else {
        first.Right = second.Left = rect.Left + (rect.Right - rect.Left) / 2;
      }
      FillSteppedGradient(canvas, color, colorTo, 128, first, !vertical);
      FillSteppedGradient(canvas, mirrorColor, mirrorColorTo, 128, second, !vertical);
    } else if (colorTo == clNone) {
      // Style and width are set because Rectangle would otherwise use whatever earlier drawing
      // left on the canvas.
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Pen()->SetWidth(1);
      SetPenAndBrush(canvas, color);
      canvas->Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom + 1);
    } else {
      FillSteppedGradient(canvas, color, colorTo, 128, rect, !vertical);
    }
  }
  if (borderColor == clNone) return;
  if (sideLinesOnly) {
    canvas->Pen()->SetColor(borderColor);
    canvas->MoveTo(rect.Left, rect.Top);
    canvas->LineTo(rect.Left, rect.Bottom);
    // The right edge is exclusive, so the last column inside is Right - 1.
    canvas->MoveTo(rect.Right - 1, rect.Top);
    canvas->LineTo(rect.Right - 1, rect.Bottom);
  } else {
    canvas->Brush()->SetColor(borderColor);
    canvas->FrameRect(rect);
  }
}

void FillRectColor(TCanvas* canvas, const TRect& rect, TColor color) {
  if (!canvas) return;
  canvas->Brush()->SetColor(color);
  canvas->FillRect(rect);
}
