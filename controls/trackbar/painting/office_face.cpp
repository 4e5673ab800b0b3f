/*
 * Paints a button or thumb face with GDI+: two overlapping gradient halves, then an outline.
 * DrawOfficeFace turns on anti-aliasing, hands each half to FillFaceHalf and finishes with
 * DrawFaceBorder, which strokes through the local DrawRoundRectPath. The outline has to come last,
 * since the fills reach right up to the edges of R.
 */
#include "controls/trackbar/painting/office_face.h"

#include "rendering/gdiplus/gdip_brushes.h"
#include "rendering/gdiplus/gdip_pen.h"

namespace trackbar {

namespace {

TGPRectF RectF(const TRect& R) {
  return GPRectFOf(float(R.Left), float(R.Top), float(R.Right - R.Left), float(R.Bottom - R.Top));
}

LinearGradientMode LinearModeOf(TGDIPGradient Kind) {
  switch (Kind) {
    case ggDiagonalForward: return LinearGradientModeForwardDiagonal;
    case ggDiagonalBackward: return LinearGradientModeBackwardDiagonal;
    default: return LinearGradientModeVertical;
  }
}

}  // namespace

void DrawRoundRectPath(TGPGraphics* Graphics, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, TColor Colour) {
  TGPPen pen(OpaqueArgbFromColor(Colour), 1.0f);
  ::DrawRoundRectPath(Graphics, &pen, REAL(x), REAL(y), REAL(w), REAL(h), REAL(r));
}

void FillFaceHalf(TGPGraphics* Graphics, const TRect& R, TColor C1, TColor C2, TGDIPGradient Kind, bool Upper) {
  const int32_t w = R.Right - R.Left, h = R.Bottom - R.Top;
  if (Kind != ggRadial) {
    TGPLinearGradientBrush brush(RectF(R), OpaqueArgbFromColor(C1), OpaqueArgbFromColor(C2), LinearModeOf(Kind));
    Graphics->FillRectangle(&brush, RectF(R));
    return;
  }
  // The base shows wherever R lies outside the ellipse, because a path gradient brush paints
  // nothing beyond its path. It has the same colour as the glow's surround, so the ellipse's rim
  // leaves no visible edge.
  TGPSolidBrush base(OpaqueArgbFromColor(Upper ? C1 : C2));
  Graphics->FillRectangle(&base, RectF(R));
  TGPGraphicsPath ellipse;
  // The upper ellipse is as high as the half but moved up so that its middle falls two pixels
  // below the top edge: with R.Top 0 and h 20 it spans -8 to 12.
  const int32_t y = Upper ? R.Top - h / 2 + 2 : R.Top;
  ellipse.AddEllipse(float(R.Left), float(y), float(w), float(h));
  TGPPathGradientBrush glow(&ellipse);
  glow.SetCenterPoint(TGPPointF{float(R.Left + w / 2), float(Upper ? R.Top : R.Bottom)});
  glow.SetCenterColor(OpaqueArgbFromColor(Upper ? C2 : C1));
  ARGB surround = OpaqueArgbFromColor(Upper ? C1 : C2);
  INT count = 1;
  glow.SetSurroundColors(&surround, count);
  Graphics->FillRectangle(&glow, RectF(R));
}

void DrawFaceBorder(TGPGraphics* Graphics, const TRect& R, TTrackButtonShape Shape, TColor Highlight, TColor Border,
                    bool Vertical) {
  const int32_t w = R.Right - R.Left, h = R.Bottom - R.Top;
  if (Shape == bsRectangle) {
    if (Highlight != clNone) DrawRoundRectPath(Graphics, R.Left, R.Top, w, h, 0, Highlight);
    if (Border != clNone) DrawRoundRectPath(Graphics, R.Left, R.Top, w, h, 0, Border);
    return;
  }
  const int32_t x = Vertical ? R.Left + (w - h) / 2 : R.Left;
  const int32_t y = Vertical ? R.Top : R.Top + (h - w) / 2;
  const int32_t side = Vertical ? h : w;
  if (Highlight != clNone) DrawRoundRectPath(Graphics, x, y, w, h, side / 2, Highlight);
  // A side of 20 gives radius 10 outside and 9 for the inner stroke, which is 18 wide.
  if (Border != clNone) DrawRoundRectPath(Graphics, x + 1, y + 1, w - 2, h - 2, (side - 2) / 2, Border);
}

void DrawOfficeFace(TGPGraphics* Graphics, const TRect& R, TTrackButtonShape Shape, TColor Highlight, TColor Border,
                    const TFaceColors& Colors, TGDIPGradient Gradient, TGDIPGradient GradientMirror, bool Vertical) {
  Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
  if (Colors.AllSet()) {
    const int32_t h = R.Bottom - R.Top;
    // With h 20 the lower half starts at Top + 9 and the upper ends at Top + 11. The overlap
    // leaves no gap at the seam, and the upper half, painted last, wins there.
    FillFaceHalf(Graphics, {R.Left, R.Top + h / 2 - 1, R.Right, R.Bottom}, Colors.ColorMirrorTo, Colors.ColorMirror,
                 GradientMirror, false);
    FillFaceHalf(Graphics, {R.Left, R.Top, R.Right, R.Bottom - h / 2 + 1}, Colors.Color, Colors.ColorTo, Gradient,
                 true);
  }
  DrawFaceBorder(Graphics, R, Shape, Highlight, Border, Vertical);
}

}  // namespace trackbar
