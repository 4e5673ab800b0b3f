#pragma once
// Writes one text in a class-library font with the anti-aliased drawing
// interface, or measures it.
#include "platform/graphics/canvas.h"
#include "platform/ui/controls/alignment.h"

class TGPGraphics;

// How the text's glyphs are smoothed: not at all (the canvas writes the text),
// on the sub-pixel grid, or anti-aliased.
enum TGDIPTextQuality { tqNone, tqClearType, tqAntiAlias };

// Writes text in rect (when draw is set) and answers its bounds; an empty
// rectangle without a surface and a canvas, or for an empty text. Without a
// surface one is made over the canvas. The font's face comes from its name,
// "Arial" when no such face is known; the text is aligned horizontally at the
// rect's top, a "&" underlines the next character, nothing is trimmed; it is
// written in the font's colour, or grey when not enabled. With tqNone and a
// canvas the canvas writes it as one line, vertically centred.
TRect DrawGDIPText(TCanvas* canvas, TGPGraphics* graphics, TAlignment alignment, const TRect& rect,
                   TGDIPTextQuality quality, bool draw, bool enabled, TFont* font, const String& text);
