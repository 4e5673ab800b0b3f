#pragma once
// The smooth shadow of the GDI chart canvas: the shape is filled into a white
// mask in the shadow colour, the mask is blurred with a bell-shaped kernel,
// and the blurred mask darkens the canvas's bitmap under it.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/canvas/canvas_types.h"

class TBitmap;
class TZadCanvas3D;
class TZadShadow;

// The shape of one smooth shadow on the canvas.
struct TSmoothShadowShape {
  TRect Rect;
  bool IsEllipse = false;
  int32_t RoundSize = 0;
  TPointArray Points;  // a polygon when not empty
  int32_t DonutPercent = 0;
};

// The 2 * BlurSize + 1 kernel weights, 100000 in the middle.
std::vector<int32_t> SmoothShadowKernel(int32_t BlurSize, int32_t SmoothBlur);
// The white mask with the shape filled in the shadow colour; Origin receives
// the mask's position on the canvas.
std::unique_ptr<TBitmap> SmoothShadowMask(const TZadShadow& Shadow, const TSmoothShadowShape& Shape, TPoint& Origin);
// Darkens Canvas's bitmap by the blurred mask of Shape.
void DrawSmoothShadow(TZadShadow& Shadow, TZadCanvas3D& Canvas, const TSmoothShadowShape& Shape);
