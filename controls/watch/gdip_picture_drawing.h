#pragma once
// Draws a graphic of any known format with the drawing interface.
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

class TGPGraphics;

// Nothing without a surface, a canvas or a graphic. When transparent and the
// graphic is not a PNG, the colour of its top-left pixel is left out and the
// graphic is stretched over rect (stretch) or drawn at its own size at rect's
// top left; a PNG, or any graphic drawn opaque, goes at its own size to the
// top left. Raises "Could not allocate memory for image" when the graphic's
// data cannot be held in memory.
void DrawGDIPPicture(TGPGraphics* graphics, TCanvas* canvas, const TRect& rect, bool transparent, bool stretch,
                     TGraphic* graphic);
