#pragma once
// The rounded face of selected and hot rows and of styled buttons: a border
// with rounded ends, an inner highlight line in its upper and lower half,
// shaded corner pixels and a plain, gradient or two-half (mirrored) fill.
#include <cstdint>

#include "platform/graphics/canvas.h"

// Which ends of a mirror face are rounded.
enum TMirrorFaceKind : uint8_t {
  mfBothEnds = 0,  // a face on its own
  mfLeftEnd = 1,   // the first piece of a face spanning several cells
  mfRightEnd = 2,  // the last piece
  mfNoEnds = 3,    // a middle piece
  mfInsetOnly = 4  // no rounded end, border lines inset at both ends
};

// Draws the face in rect less its last column and two bottom rows (left for
// the grid's lines). The fill runs from color to colorTo (solid when colorTo
// is clNone); with a mirror colour the upper half goes color to colorTo and
// the lower half mirrorColor to mirrorColorTo, 16 bands each.
// outerCornerColor is the background the outermost corner pixels take.
void DrawMirrorGradientFace(TCanvas* canvas, TColor color, TColor colorTo, TColor mirrorColor, TColor mirrorColorTo,
                            TColor innerTopColor, TColor innerBottomColor, TColor borderColor, TColor cornerColor,
                            TColor outerCornerColor, const TRect& rect, uint8_t kind);
