#pragma once
// One run of the line layout of mark-up text: the text is cut into pieces
// (words when words wrap, else the text between tags), each measured or
// drawn and fitted into the line, and the tags between them change the style.
#include <string_view>

#include "rendering/html/markup_render_state.h"

// Lays out (measuring) or draws one line from the front of text, which loses
// what the line consumed (and, where the layout drops the rest, everything);
// answers the consumed source text. The run's Width, Height, extents and text
// offset are updated.
std::u16string_view RenderMarkupLine(TMarkupLineRun& run, std::u16string_view& text);

// Images and controls in the line. Read right to left the line runs from its
// end: an object stands left of what came before it, drawn the right way round.
// Where an object that covers drawnWidth pixels is drawn.
int32_t MarkupObjectLeft(const TMarkupLineRun& run, int32_t drawnWidth);
// Whether offset is where the line's content starts: only bullets and indents
// come before it, and it lies inside the line. Something at least as wide as
// the line stands only there, alone on its line.
bool MarkupLineStartsAt(const TMarkupLineRun& run, int32_t offset);
// Moves the run past an object that takes width by height in the line.
void AdvancePastMarkupObject(TMarkupLineRun& run, int32_t width, int32_t height);
// How far into the line the point lies, from the end the line starts at.
int32_t MarkupPointOffset(const TMarkupLineRun& run);
// Where the point offset into the line lies (the reverse of MarkupPointOffset).
int32_t MarkupLineX(const TMarkupLineRun& run, int32_t offset);

// The effects of a tag on the run (tag: from its "<" to its ">", or to the
// end of the text when it has none).
void ApplyMarkupTag(TMarkupLineRun& run, std::u16string_view tag, bool closing, bool hasEnd);
// The image tag: the picture, image-list image or shell icon, sized, drawn
// and fitted into the line.
void PlaceMarkupImage(TMarkupLineRun& run, std::u16string_view tag);
// The picture named by source tiled over the call's rectangle, clipped to it.
void TileMarkupBackground(TMarkupLineRun& run, const String& source);
