#pragma once
// `TMirroredOutlines`: while it lives, what the pen and the polygon fill draw
// on a mirrored canvas lands on the mirror image of its place. A mirrored
// canvas puts those one pixel right of the mirror image (fills of rectangles
// land on it): the canvas's origin is moved one logical pixel, so that they
// are drawn one logical pixel further right there. On a canvas read left to
// right, or when not asked to, it leaves the canvas as it is.
#include "platform/graphics/canvas.h"

class TMirroredOutlines {
 public:
  explicit TMirroredOutlines(TCanvas* Canvas, bool Wanted = true);
  ~TMirroredOutlines();
  TMirroredOutlines(const TMirroredOutlines&) = delete;
  TMirroredOutlines& operator=(const TMirroredOutlines&) = delete;

 private:
  TCanvas* FCanvas;
  bool FShifted;
};
