#pragma once
// Captions of the standard controls: drawn in the control's font and colour,
// with the classic disabled look (the text embossed: highlight one pixel
// down and right, the shadow colour on top).
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"

// Draws (or with DT_CALCRECT measures) text in rect; answers the text height.
int32_t DrawControlText(HDC dc, TFont* font, const String& text, TRect& rect, uint32_t format, bool enabled);
// The size text takes in font on one line ("&" marks an accelerator unless noPrefix).
TSize ControlTextExtent(TFont* font, const String& text, bool noPrefix = false);
