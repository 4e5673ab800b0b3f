#pragma once
// Rectangle and rounded-rectangle paths, and drawing a rounded rectangle with
// a pen or a brush.
#include <memory>

#include "rendering/gdiplus/gdip_path.h"

class TGPBrush;
class TGPGraphics;
class TGPPen;

// A closed path around (x, y, width, height) with quarter-circle corners of
// radius r: the arcs run clockwise from the top-left corner (from 180 degrees,
// sweeping 90) and are joined by the straight edges. A radius of 0 or less
// gives square corners; one beyond half a side is cut to half of it.
std::unique_ptr<TGPGraphicsPath> CreateRoundRectPath(REAL x, REAL y, REAL width, REAL height, REAL r);
// The closed four-sided path around (x, y, width, height).
std::unique_ptr<TGPGraphicsPath> CreateRectPath(REAL x, REAL y, REAL width, REAL height);
// Outline or fill that rounded rectangle; nothing without a surface, pen or brush.
void DrawRoundRectPath(TGPGraphics* graphics, const TGPPen* pen, REAL x, REAL y, REAL width, REAL height, REAL r);
void FillRoundRectPath(TGPGraphics* graphics, const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height, REAL r);
