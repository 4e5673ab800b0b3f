#pragma once
// The nineteen shapes a grid cell can show.
#include <cstdint>

#include "platform/graphics/canvas.h"

enum TCellShape : uint8_t {
  csRectangle,
  csCircle,
  csTriangleLeft,
  csTriangleRight,
  csTriangleUp,
  csTriangleDown,
  csDiamond,
  csLineVert,
  csLineHorz,
  csRoundRect,
  csEllips,
  csSquare,
  csRoundSquare,
  csStar,
  csArrowUp,
  csArrowDown,
  csArrowLeft,
  csArrowRight,
  csHalfStar
};

// Draws shape in the box at (X, Y) of W x H, filled in brushColor and
// outlined in penColor. Circles and squares take the smaller side for both.
void PaintCellShape(TCanvas* canvas, int32_t X, int32_t Y, int32_t W, int32_t H, TCellShape shape, TColor brushColor,
                    TColor penColor);
