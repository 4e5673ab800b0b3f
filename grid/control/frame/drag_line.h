#pragma once
// The dotted insertion line shown while columns or rows are moved or sized:
// drawn in XOR mode, so that drawing it again erases it.
#include "platform/graphics/canvas.h"

// Draws the line from From to To with a dotted one-pixel pen that inverts the
// pixels under its dots; the canvas keeps its own pen.
void DrawXorDragLine(TCanvas& Canvas, TPoint From, TPoint To);
