#pragma once
// Measuring and shortening single-line texts in a canvas's font.
#include <cstdint>

#include "platform/graphics/canvas.h"

// The width and height of text on one line ("&" marks a prefix and takes no
// room); (0, 0) for an empty text or without a canvas to measure on.
TSize GetTextSize(TCanvas* canvas, const String& text);

// text when it is at most maxWidth wide; else its longest beginning that,
// followed by "..." when addEllipsis, is narrower than maxWidth. When not even
// "..." alone is narrower, "..." (or, without the ellipsis, an empty text) so
// that the result never overruns by more than the ellipsis.
String ShortenText(TCanvas* canvas, const String& text, int32_t maxWidth, bool addEllipsis);
