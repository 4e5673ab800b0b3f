/*
 * Turns a thumb shape, the bar's direction and the tick side into the corner points of a polygon
 * thumb. ThumbPolygonVariant gives a number, and ThumbPolygon builds the points for that number
 * from the thumb rectangle, so the cases of the builders must stay in step with the numbers given
 * out there. TThumbBox works out the shared measures once per call; nothing is kept between calls.
 */
#include "controls/trackbar/painting/thumb_polygons.h"

namespace trackbar {

namespace {

// The measures every polygon is given in.
struct TThumbBox {
  // The initialisers read members set before them, such as p from r, so they rely on the order of
  // declaration below. Halves round down: a width of 11 gives r 5 and p 2.
  explicit TThumbBox(const TRect& R)
      : L(R.Left), T(R.Top), Rr(R.Right), B(R.Bottom), r((Rr - L) / 2), o((B - T) / 2), mx(L + (Rr - L) / 2),
        my(T + (B - T) / 2), p(r / 2), q(o / 2) {}
  // The builders unpack these ten by position, so swapping two of them still compiles but bends
  // the polygons.
  int32_t L, T, Rr, B;
  int32_t r, o;    // half the width, half the height
  int32_t mx, my;  // the middle
  int32_t p, q;    // a quarter of the width and height
};

// The lists fill TThumbPolygon in its member order: Outline, OuterLoop, InnerLoop, BorderLoop,
// GripFrom, GripTo. The inner white loop therefore stands before the border loop that is drawn
// outside it.
TThumbPolygon Triangle(int32_t variant, const TThumbBox& b) {
  const auto [L, T, Rr, B, r, o, mx, my, p, q] = b;
  switch (variant) {
    // Points right. In a 20 by 20 box p is 5 and the grip runs from L + 3 to L + 9, nearer the
    // wide left side.
    case 0:
      return {{{L, B}, {L, T}, {Rr, my}},
              {{L, B}, {L, T}, {Rr, my}, {L, B}},
              {{L + 2, B - 3}, {L + 2, T + 3}, {Rr - 5, my}, {L + 2, B - 3}},
              {{L + 1, B - 2}, {L + 1, T + 2}, {Rr - 3, my}, {L + 1, B - 2}},
              {L + r - p - 2, my},
              {L + r + p - 6, my}};
    case 1:
      return {{{L, my}, {Rr, T}, {Rr, B}},
              {{L + 1, my}, {Rr - 1, T}, {Rr - 1, B}, {L + 1, my}},
              {{L + 4, my}, {Rr - 3, T + 3}, {Rr - 3, B - 3}, {L + 3, my}},
              {{L + 3, my}, {Rr - 2, T + 2}, {Rr - 2, B - 2}, {L + 3, my}},
              {L + r - p + 6, my},
              {L + r + p + 2, my}};
    case 2:
      return {{{L, B}, {mx, T}, {Rr, B}},
              {{L, B}, {mx, T}, {Rr - 2, B - 1}, {L, B - 1}},
              {{L + 4, B - 3}, {mx, T + 3}, {Rr - 5, B - 3}, {L + 3, B - 3}},
              {{L + 2, B - 2}, {mx, T + 2}, {Rr - 3, B - 2}, {L + 1, B - 2}},
              {mx, my - q + 1},
              {mx, my + q + 1}};
    case 3:
      return {{{L, T}, {Rr, T}, {mx, B}},
              {{L, T}, {Rr, T}, {mx, B}, {L, T}},
              {{L + 3, T + 2}, {Rr - 3, T + 2}, {mx, B - 4}, {L + 3, T + 2}},
              {{L + 1, T + 1}, {Rr - 1, T + 1}, {mx, B - 1}, {L + 1, T + 1}},
              {mx, my - q},
              {mx, my + q}};
    // A diamond. ThumbPolygonVariant gives tsTriangleLeft and tsTriangleRight only 0 to 3, so
    // those two do not get here through it.
    default:
      return {{{L, my}, {mx, T}, {Rr, my}, {mx, B}},
              {{L, my}, {mx, T + 1}, {Rr, my}, {mx, B - 1}, {L, my}},
              {{L + 3, my}, {mx, T + 3}, {Rr - 3, my}, {mx, B - 3}, {L + 2, my}},
              {{L + 1, my}, {mx, T + 2}, {Rr - 1, my}, {mx, B - 2}, {L + 1, my}},
              {mx, my - q + 2},
              {mx, my + q - 2}};
  }
}

// The pointers slanted at either end; the variant 4 serves both shapes.
TThumbPolygon SlantedPointer(int32_t variant, const TThumbBox& b) {
  const auto [L, T, Rr, B, r, o, mx, my, p, q] = b;
  switch (variant) {
    // The left end slants: the bottom edge starts half the height further right than the top one.
    // A box 30 by 12 has o 6, so the bottom starts at L + 6 and the grip runs from L + 8 to L +
    // 20.
    case 0:
      return {{{L, T}, {Rr, T}, {Rr, B}, {L + o, B}},
              {{L, T}, {Rr - 1, T}, {Rr - 1, B - 1}, {L + o, B - 1}, {L, T}},
              {{L + 2, T + 2}, {Rr - 3, T + 2}, {Rr - 3, B - 3}, {L + o + 1, B - 3}, {L + 2, T + 2}},
              {{L + 1, T + 1}, {Rr - 2, T + 1}, {Rr - 2, B - 2}, {L + o, B - 2}, {L + 1, T + 1}},
              {L + o + 2, my},
              {L + r + o - 1, my}};
    case 1:
      return {{{L, T}, {Rr, T}, {Rr - o, B}, {L, B}},
              {{L, T}, {Rr, T}, {Rr - o - 1, B - 1}, {L, B - 1}, {L, T}},
              {{L + 2, T + 2}, {Rr - 3, T + 2}, {Rr - o - 2, B - 3}, {L + 2, B - 3}, {L + 2, T + 2}},
              {{L + 1, T + 1}, {Rr - 2, T + 1}, {Rr - o - 1, B - 2}, {L + 1, B - 2}, {L + 1, T + 1}},
              {L + 5, my},
              {Rr - o - 3, my}};
    // On a level bar the top or the bottom slants instead, by half the width; here the left corner
    // lies r below the right one.
    case 2:
      return {{{L, T + r}, {Rr, T}, {Rr, B}, {L, B}},
              {{L, T + r + 1}, {Rr - 1, T + 1}, {Rr - 1, B - 1}, {L, B - 1}, {L, T + r + 1}},
              {{L + 2, T + r + 2}, {Rr - 3, T + 3}, {Rr - 3, B - 3}, {L + 2, B - 3}, {L + 2, T + r + 2}},
              {{L + 1, T + r + 1}, {Rr - 2, T + 2}, {Rr - 2, B - 2}, {L + 1, B - 2}, {L + 1, T + r + 1}},
              {mx, my - q + 4},
              {mx, my + q + 2}};
    case 3:
      return {{{L, T}, {Rr, T}, {Rr, B}, {L, B - r}},
              {{L, T}, {Rr - 1, T}, {Rr - 1, B}, {L, B - r}, {L, T}},
              {{L + 2, T + 2}, {Rr - 3, T + 2}, {Rr - 3, B - 3}, {L + 2, B - r - 2}, {L + 2, T + 2}},
              {{L + 1, T + 1}, {Rr - 2, T + 1}, {Rr - 2, B - 2}, {L + 1, B - r - 1}, {L + 1, T + 1}},
              {mx, my - q},
              {mx, my + q - 2}};
    case 4:
      return {{{L, T}, {Rr, T}, {Rr - o, B}, {L + o, B}},
              {{L, T}, {Rr, T}, {Rr - o, B - 1}, {L + o, B - 1}, {L, T}},
              {{L + 2, T + 2}, {Rr - 2, T + 2}, {Rr - o - 1, B - 3}, {L + o + 1, B - 3}, {L + 2, T + 2}},
              {{L + 1, T + 1}, {Rr - 1, T + 1}, {Rr - o, B - 2}, {L + o, B - 2}, {L + 1, T + 1}},
              {L + o + 2, my},
              {Rr - o - 2, my}};
    // Variant 5 slants top and bottom, so the left edge is shorter than the right one by twice r:
    // a box 10 by 30 leaves it T + 5 to T + 25. This needs a box higher than wide.
    default:
      return {{{L, T + r}, {Rr, T}, {Rr, B}, {L, B - r}},
              {{L, T + r + 1}, {Rr - 1, T}, {Rr - 1, B}, {L, B - r}, {L, T + r + 1}},
              {{L + 2, T + r + 2}, {Rr - 3, T + 3}, {Rr - 3, B - 2}, {L + 2, B - r - 2}, {L + 2, T + r + 2}},
              {{L + 1, T + r + 1}, {Rr - 2, T + 2}, {Rr - 2, B - 1}, {L + 1, B - r - 1}, {L + 1, T + r + 1}},
              {mx, T + r + 2},
              {mx, T + r + o}};
  }
}

// Variants 2, 3 and 5 mirror those of SlantedPointer, with the long side on the left instead of
// the right.
TThumbPolygon PointerLeftUp(int32_t variant, const TThumbBox& b) {
  const auto [L, T, Rr, B, r, o, mx, my, p, q] = b;
  switch (variant) {
    case 2:
      return {{{L, T}, {Rr, T + r}, {Rr, B}, {L, B}},
              {{L, T + 1}, {Rr - 1, T + r + 1}, {Rr - 1, B - 1}, {L, B - 1}, {L, T + 1}},
              {{L + 2, T + 2}, {Rr - 3, T + r + 3}, {Rr - 3, B - 3}, {L + 2, B - 3}, {L + 2, T + 2}},
              {{L + 1, T + 1}, {Rr - 2, T + r + 2}, {Rr - 2, B - 2}, {L + 1, B - 2}, {L + 1, T + 1}},
              {mx, T + r + 1},
              {mx, B - 4}};
    case 3:
      return {{{L, T}, {Rr, T}, {Rr, B - r}, {L, B}},
              {{L, T}, {Rr - 1, T}, {Rr - 1, B - r}, {L, B}, {L, T}},
              {{L + 2, T + 2}, {Rr - 3, T + 2}, {Rr - 3, B - r - 3}, {L + 2, B - 2}, {L + 2, T + 2}},
              {{L + 1, T + 1}, {Rr - 2, T + 1}, {Rr - 2, B - r - 2}, {L + 1, B - 1}, {L + 1, T + 1}},
              {mx, my - q},
              {mx, my + q - 2}};
    case 5:
      return {{{L, T}, {Rr, T + r}, {Rr, B - r}, {L, B}},
              {{L, T + 1}, {Rr - 1, T + r}, {Rr - 1, B - r}, {L, B}, {L, T + 1}},
              {{L + 2, T + 2}, {Rr - 3, T + r + 3}, {Rr - 3, B - r - 2}, {L + 2, B - 2}, {L + 2, T + 2}},
              {{L + 1, T + 1}, {Rr - 2, T + r + 2}, {Rr - 2, B - r - 1}, {L + 1, B - 1}, {L + 1, T + 1}},
              {mx, T + r + 2},
              {mx, B - r - 2}};
    // On an upright bar it is the other pointer the other way round.
    case 0: return SlantedPointer(1, b);
    case 1: return SlantedPointer(0, b);
    default: return SlantedPointer(4, b);
  }
}

}  // namespace

int32_t ThumbPolygonVariant(TThumbShape shape, bool vertical, TTickMark position) {
  switch (shape) {
    // Triangles look at the bar's direction alone; the tick side does not turn them.
    case tsTriangleLeft: return vertical ? 2 : 0;
    case tsTriangleRight: return vertical ? 3 : 1;
    default: break;
  }
  switch (position) {
    // Upright bars get 0, 1 or 4 and level ones 2, 3 or 5. The triangles split the other way, with
    // 0 and 1 for level bars, so a number means nothing without its shape.
    case tmTopLeft: return vertical ? 0 : 2;
    case tmBottomRight: return vertical ? 1 : 3;
    case tmBoth: return vertical ? 4 : 5;
  }
  return 0;
}

TThumbPolygon ThumbPolygon(TThumbShape shape, int32_t variant, const TRect& R) {
  const TThumbBox box(R);
  switch (shape) {
    case tsPointerLeftUp: return PointerLeftUp(variant, box);
    case tsPointerRightUp: return SlantedPointer(variant, box);
    default: return Triangle(variant, box);
  }
}

}  // namespace trackbar
