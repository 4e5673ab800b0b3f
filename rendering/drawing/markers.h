#pragma once
// Small marks drawn over cells: the red zigzag under a marked error range of
// a cell text, and the triangle that marks where a dragged column lands.
#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/ui/components/win_control.h"

// Underlines characters start .. start + length - 1 (zero-based) of a
// one-line text shown in rect with a red zigzag 2 pixels wide. The character
// positions come from a hidden edit made for the call (owner is its owner
// and parent) placed at rect; a position past the text's end is the last
// character's plus 4 pixels. yOffset moves the zigzag down.
void DrawSquiggleUnderline(TWinControl* owner, TCanvas* canvas, const String& text, const TRect& rect, int32_t yOffset,
                           int32_t start, int32_t length);

// A filled triangle 6 pixels wide pointing down from (x, y) to (x, y + 3).
void DrawDropMarker(TCanvas* canvas, int32_t x, int32_t y, TColor color);
