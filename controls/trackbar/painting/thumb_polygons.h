#pragma once
// The polygon thumbs (pointers with a slanted end, triangles): outline, the
// three loops of edge lines and the grip line, per shape and variant.
#include <vector>

#include "controls/trackbar/track_bar_types.h"

namespace trackbar {

struct TThumbPolygon {
  std::vector<TPoint> Outline;
  // Drawn in white: a loop on or next to the outline and one inside it.
  std::vector<TPoint> OuterLoop, InnerLoop;
  // Drawn in the border colour between the two white loops.
  std::vector<TPoint> BorderLoop;
  // The grip in the border colour; the white grip is the same line one pixel
  // lower (a level grip) or one pixel to the right (an upright one).
  TPoint GripFrom, GripTo;
};

// Which polygon a shape shows on a bar of the orientation with ticks at
// position: 0 to 5 (see ThumbPolygon).
int32_t ThumbPolygonVariant(TThumbShape shape, bool vertical, TTickMark position);

// The polygon of shape (tsPointerLeftUp, tsPointerRightUp or a triangle) and
// variant at the thumb rectangle R.
TThumbPolygon ThumbPolygon(TThumbShape shape, int32_t variant, const TRect& R);

}  // namespace trackbar
