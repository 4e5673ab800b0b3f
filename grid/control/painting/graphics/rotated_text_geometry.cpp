/*
 * Computes where rotated text starts and the room it takes, from the sine and cosine of its angle
 * and its unrotated size. ProjectRotatedText yields four unsigned side lengths, which
 * RotatedTextExtent sums into a box and RotatedTextOrigin combines with a rectangle and
 * alignments. RotatedTextReach works from signed corners instead. No state is kept between calls.
 */
#include "grid/control/painting/graphics/rotated_text_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>

#include "platform/rtl/math.h"

namespace {

constexpr int32_t kRotatedMargin = 12;

int32_t Projected(double factor, int32_t length) { return std::abs(static_cast<int32_t>(std::trunc(factor * length))); }

}  // namespace

// The remainder takes the sign of the angle: 725 gives 5 and -450 gives -90.
int32_t AngleWithinOneTurn(int32_t AngleDegrees) { return AngleDegrees % 360; }

TRotatedProjections ProjectRotatedText(int32_t Width, int32_t Height, int32_t AngleDegrees) {
  const double radians = AngleDegrees * std::numbers::pi / 180.0;
  const double sine = std::sin(radians), cosine = std::cos(radians);
  return {Projected(cosine, Height), Projected(sine, Width), Projected(sine, Height), Projected(cosine, Width)};
}

// A 100 by 20 block at 90 degrees projects to A 0, B 100, C 20 and D 0, so it takes 32 by 112.
TSize RotatedTextExtent(int32_t Width, int32_t Height, int32_t AngleDegrees) {
  const TRotatedProjections p = ProjectRotatedText(Width, Height, AngleDegrees);
  return {p.C + p.D + kRotatedMargin, p.A + p.B + kRotatedMargin};
}

TPoint RotatedTextOrigin(const TRect& Rect, int32_t HAlign, int32_t VAlign, int32_t AngleDegrees,
                         const TRotatedProjections& P) {
  const int32_t angle = ((AngleDegrees % 360) + 360) % 360;
  const int32_t left = Rect.Left, right = Rect.Right, top = Rect.Top, bottom = Rect.Bottom;
  // Half the spare height, negative when the block fits: with 200 available and A + B of 100 it is
  // -50, and subtracting it moves the top-aligned start down by 50.
  const int32_t verticalSpan = (top - bottom + P.A + P.B) / 2;
  // Per quarter: the x of left, right and centred text; the y of top,
  // centred and bottom text.
  int32_t xs[3], ys[3];
  // Text runs right and up in this quarter, so its start lies B below the block's top and A above
  // its bottom; the other quarters shift by their own overhangs.
  if (angle <= 90) {
    xs[0] = left, xs[1] = right - P.D - P.C, xs[2] = left + (right - left - P.C - P.D) / 2;
    ys[0] = top + P.B, ys[1] = top + P.B - verticalSpan, ys[2] = bottom - P.A;
  } else if (angle <= 180) {
    xs[0] = left + P.D, xs[1] = right - P.C, xs[2] = right - (P.C + right - left - P.D) / 2;
    ys[0] = top + P.A + P.B, ys[1] = top + P.A + P.B - verticalSpan, ys[2] = bottom;
  } else if (angle <= 270) {
    xs[0] = left + P.C + P.D, xs[1] = right, xs[2] = right - (right - left - P.C - P.D) / 2;
    ys[0] = top + P.A, ys[1] = top + P.A - verticalSpan, ys[2] = bottom - P.B;
  } else {
    xs[0] = left + P.C, xs[1] = right - P.D, xs[2] = left + (P.C + right - left - P.D) / 2;
    ys[0] = top, ys[1] = top - verticalSpan, ys[2] = bottom - P.A - P.B;
  }
  return {xs[std::clamp(HAlign, 0, 2)], ys[std::clamp(VAlign, 0, 2)]};
}

TPoint CellRotatedTextOrigin(TCanvas* Canvas, TRect Rect, const String& Text, int32_t AngleDegrees, int32_t HAlign,
                             int32_t VAlign) {
  Rect.Left += 2;
  Rect.Top += 2;
  Rect.Right -= 2;
  Rect.Bottom -= 2;
  const TSize extent = Canvas->TextExtent(Text + u"w");
  return RotatedTextOrigin(Rect, HAlign, VAlign, AngleDegrees, ProjectRotatedText(extent.cx, extent.cy, AngleDegrees));
}

TRotatedReach RotatedTextReach(int32_t Width, int32_t Height, int32_t AngleDegrees) {
  const double radians = AngleDegrees * std::numbers::pi / 180.0;
  // The run's corners: along the baseline to the right, and down from it.
  const double along = Width * std::cos(radians), down = Height * std::sin(radians);
  // The start point counts as a corner, which keeps Lo from rising above 0 and Hi from falling
  // below it.
  const double corners[] = {0, along, down, along + down};
  return {int32_t(Round(*std::min_element(std::begin(corners), std::end(corners)))),
          int32_t(Round(*std::max_element(std::begin(corners), std::end(corners))))};
}
