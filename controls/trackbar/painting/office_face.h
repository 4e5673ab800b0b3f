#pragma once
// The anti-aliased faces of the track bar's buttons and thumbs: rounded
// rectangle paths, a face made of an upper and a lower half, each a linear or
// radial gradient, and its two-colour outline.
#include <memory>

#include "controls/trackbar/track_bar_types.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_path.h"
#include "rendering/gdiplus/gdip_round_rect.h"

namespace trackbar {

// The four colours of a face: the upper half runs from Color to ColorTo, the
// lower half from ColorMirrorTo to ColorMirror.
struct TFaceColors {
  TColor Color = clNone, ColorTo = clNone, ColorMirror = clNone, ColorMirrorTo = clNone;
  bool AllSet() const { return Color != clNone && ColorTo != clNone && ColorMirror != clNone && ColorMirrorTo != clNone; }
};

// Strokes the rounded-rectangle path (CreateRoundRectPath of the drawing
// layer) one pixel wide in Colour; nothing without a surface.
void DrawRoundRectPath(TGPGraphics* Graphics, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, TColor Colour);

// One half of a face over R. ggRadial: R filled with C1 (upper half) or C2
// (lower), then an elliptic glow from the middle of R's top edge (upper: C2
// in the centre fading to C1) or bottom edge (lower: C1 fading to C2). The
// linear kinds run from C1 to C2 downwards or along a diagonal.
void FillFaceHalf(TGPGraphics* Graphics, const TRect& R, TColor C1, TColor C2, TGDIPGradient Kind, bool Upper);

// The face's outline: a circle-like rounded rectangle (round shape, its
// radius half the smaller side) or a rectangle, first in Highlight, then in
// Border (the round one a pixel further in). Unset colours are left out.
void DrawFaceBorder(TGPGraphics* Graphics, const TRect& R, TTrackButtonShape Shape, TColor Highlight, TColor Border,
                    bool Vertical);

// Switches anti-aliasing on; when all four colours are set fills the lower
// half of R (from one pixel above its middle) and then the upper half (to one
// pixel below it), always split top and bottom; then the outline.
void DrawOfficeFace(TGPGraphics* Graphics, const TRect& R, TTrackButtonShape Shape, TColor Highlight, TColor Border,
                    const TFaceColors& Colors, TGDIPGradient Gradient, TGDIPGradient GradientMirror, bool Vertical);

}  // namespace trackbar
