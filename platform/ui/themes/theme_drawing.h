#pragma once
// Pixel-exact drawing steps the visual style's parts are made of: solid and
// graded fills, faces with a one-pixel border whose corner pixels stay
// undrawn, arrows and pointed shapes in the four directions.
#include "platform/graphics/device_context.h"
#include "platform/ui/themes/theme_parts.h"

enum class TThemeDirection { Down, Up, Right, Left };

// The colour step of steps between a and b (0x00BBGGRR, per channel).
COLORREF MixColors(COLORREF a, COLORREF b, int32_t step, int32_t steps);
void FillSolid(HDC dc, const TRect& rect, COLORREF color);
// Fills rect with lines running from `from` to `to`: rows top to bottom when
// vertical, columns left to right otherwise.
void FillGraded(HDC dc, const TRect& rect, COLORREF from, COLORREF to, bool vertical);
// A face: FillTop..FillBottom graded inside a one-pixel Border, the four
// corner pixels left out; graded across the columns when not vertical.
void DrawFace(HDC dc, const TRect& rect, const TThemePartColors& colors, bool vertical = true);
// A filled triangle pointing the given way, width pixels wide at its base,
// centred in rect.
void DrawArrow(HDC dc, const TRect& rect, int32_t width, TThemeDirection direction, COLORREF color);
// A thumb whose far end narrows to a point: the lines across it run from its
// base to its tip (toward direction), graded FillTop..FillBottom inside a
// Border that follows the outline.
void DrawPointedFace(HDC dc, const TRect& rect, TThemeDirection tip, const TThemePartColors& colors);
