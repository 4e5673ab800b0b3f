#pragma once
// The geometry of rotated text: the room it takes and where it starts so
// that it sits in a rectangle by its alignment; shared by the cell painter,
// the cell measurement and the printed page.
#include "platform/graphics/canvas.h"
#include "platform/system/geometry.h"

// A rotated text's angle within one full turn, its sign kept (-359 to 359):
// an angle of millions of degrees, from a damaged file or a program, turns
// the text as its remainder does, and only the remainder's tenths of a
// degree fit a font's turn.
int32_t AngleWithinOneTurn(int32_t AngleDegrees);

// The projections of a rotated text block: A = |cos a × height|,
// B = |sin a × width|, C = |sin a × height|, D = |cos a × width|, each
// truncated toward zero. A page whose y axis points up passes A and B negated.
struct TRotatedProjections {
  int32_t A = 0, B = 0, C = 0, D = 0;
};
TRotatedProjections ProjectRotatedText(int32_t Width, int32_t Height, int32_t AngleDegrees);

// The room a Width × Height text block takes turned by AngleDegrees: the sum
// of the two projected sides on each axis (C + D wide, A + B high) plus a
// 12-pixel margin on each.
TSize RotatedTextExtent(int32_t Width, int32_t Height, int32_t AngleDegrees);

// The start point in Rect for the horizontal alignment (0 left, 1 right,
// 2 centre), the vertical alignment (0 top, 1 centre, 2 bottom) and the
// angle in degrees (taken modulo 360).
TPoint RotatedTextOrigin(const TRect& Rect, int32_t HAlign, int32_t VAlign, int32_t AngleDegrees,
                         const TRotatedProjections& P);

// The cell painter's form: Rect shrinks by 2 on every side and the text,
// followed by "w", is measured in the canvas's font.
TPoint CellRotatedTextOrigin(TCanvas* Canvas, TRect Rect, const String& Text, int32_t AngleDegrees, int32_t HAlign,
                             int32_t VAlign);

// How far a Width x Height text run turned by AngleDegrees (counter-clockwise)
// about its start point reaches left (Lo, at most 0) and right (Hi) of it.
struct TRotatedReach {
  int32_t Lo = 0, Hi = 0;
};
TRotatedReach RotatedTextReach(int32_t Width, int32_t Height, int32_t AngleDegrees);
