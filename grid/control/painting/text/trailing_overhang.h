#pragma once
// How far the ink of a text's lines reaches past their advance at their
// ends: some glyphs (a bold "4" at some sizes) draw a pixel beyond their
// advance. Text set against a right edge keeps that much room inside the
// edge, so that its last glyph is drawn whole, as it is where the text starts
// at a left edge and that ink falls into the room after it.
#include <cstdint>

#include "platform/graphics/device_context.h"
#include "platform/rtl/strings.h"

// The widest overhang of the last glyphs of Text's lines, in the font of
// DC; 0 where none reaches past its advance.
int32_t TrailingOverhang(HDC DC, const String& Text);
