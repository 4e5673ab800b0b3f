#pragma once
// Measuring and drawing one text piece of a mark-up line with the renderer's
// text-drawing flags: a single line, bottom-aligned, "&" prefixes, tabs, and
// an end ellipsis when the piece is wider than the room it has.
#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"

// The width the piece takes in available pixels, as DrawText with DT_CALCRECT
// measures it (with DT_END_ELLIPSIS the cut text and its "..."), in time
// linear in the piece's length.
int32_t MeasureMarkupPiece(HDC dc, const String& piece, uint32_t flags, int32_t available);
struct TMarkupPieceFit {
  // With wantShown: the text as shown (tabs expanded, cut with "...") with
  // its "&" prefixes, for DrawText without DT_END_ELLIPSIS and DT_EXPANDTABS.
  String Shown;
  int32_t Width = 0;
};
TMarkupPieceFit FitMarkupPiece(HDC dc, const String& piece, uint32_t flags, int32_t available, bool wantShown);
// The flags that draw a fitted piece's shown text.
inline uint32_t FittedPieceFlags(uint32_t flags) { return flags & ~uint32_t(DT_END_ELLIPSIS | DT_EXPANDTABS); }
// The height of a line of text in the DC's font.
int32_t MarkupFontHeight(HDC dc);
// The DC of the canvas ready for text: font, text colour and, when the brush
// is solid and not none, its colour behind the text; else transparent.
HDC MarkupTextDC(TCanvas* canvas);
