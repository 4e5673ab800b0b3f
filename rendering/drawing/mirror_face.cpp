/*
 * Draws the face from the outside in: highlight lines, border, corner pixels, then the fill of the
 * area they enclose. The order matters, because the highlight lines run the full width and the
 * corner pixels must replace their ends. Rounding and insets are decided once from kind and reused
 * by each step, so lines, corners and fill agree on the same columns.
 */
#include "rendering/drawing/mirror_face.h"

#include "rendering/drawing/gradients.h"

namespace {

// The end point itself is not drawn, as usual for LineTo, so callers pass the coordinate one past
// the last pixel.
void Line(TCanvas* canvas, TColor color, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  canvas->Pen()->SetColor(color);
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

// The six pixels beside the corners of one rounded end and the two corner
// pixels; inner is the column one pixel inside the end, outer the end's own.
void ShadeCorners(TCanvas* canvas, const TRect& r, int32_t outer, int32_t inner, TColor cornerColor,
                  TColor outerCornerColor) {
  for (const TPoint p : {TPoint{inner, r.Top}, TPoint{inner, r.Top + 1}, TPoint{outer, r.Top + 1},
                         TPoint{inner, r.Bottom}, TPoint{inner, r.Bottom - 1}, TPoint{outer, r.Bottom - 1}})
    canvas->SetPixels(p.x, p.y, cornerColor);
  canvas->SetPixels(outer, r.Top, outerCornerColor);
  canvas->SetPixels(outer, r.Bottom, outerCornerColor);
}

}  // namespace

void DrawMirrorGradientFace(TCanvas* canvas, TColor color, TColor colorTo, TColor mirrorColor, TColor mirrorColorTo,
                            TColor innerTopColor, TColor innerBottomColor, TColor borderColor, TColor cornerColor,
                            TColor outerCornerColor, const TRect& rect, uint8_t kind) {
  if (!canvas) return;
  // Right is exclusive, but Bottom is the row of the lower border itself. A rect of 0, 0, 20, 22
  // gives columns 0 to 18 and border rows 0 and 20.
  const TRect r{rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 2};
  const bool roundLeft = kind == mfBothEnds || kind == mfLeftEnd;
  const bool roundRight = kind == mfBothEnds || kind == mfRightEnd;
  // The insets are tested separately from the rounding because mfInsetOnly, like any unlisted
  // kind, shortens the border lines at both ends without rounding either.
  const int32_t leftInset = kind == mfRightEnd || kind == mfNoEnds ? 0 : 2;
  const int32_t rightInset = kind == mfLeftEnd || kind == mfNoEnds ? 0 : 2;
  const int32_t middle = r.Top + (r.Bottom - r.Top) / 2;
  canvas->Pen()->SetWidth(1);

  Line(canvas, innerTopColor, r.Left, r.Top + 1, r.Right, r.Top + 1);
  if (roundLeft) Line(canvas, innerTopColor, r.Left + 1, r.Top + 1, r.Left + 1, middle);
  if (roundRight) Line(canvas, innerTopColor, r.Right - 2, r.Top + 1, r.Right - 2, middle);

  Line(canvas, innerBottomColor, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
  if (roundLeft) Line(canvas, innerBottomColor, r.Left + 1, middle, r.Left + 1, r.Bottom - 1);
  if (roundRight) Line(canvas, innerBottomColor, r.Right - 2, middle, r.Right - 2, r.Bottom - 1);

  Line(canvas, borderColor, r.Left + leftInset, r.Top, r.Right - rightInset, r.Top);
  Line(canvas, borderColor, r.Left + leftInset, r.Bottom, r.Right - rightInset, r.Bottom);
  // The side line covers rows Top + 2 to Bottom - 2 and leaves the rows next to the corners to
  // ShadeCorners.
  if (roundLeft) Line(canvas, borderColor, r.Left, r.Top + 2, r.Left, r.Bottom - 1);
  if (roundRight) Line(canvas, borderColor, r.Right - 1, r.Top + 2, r.Right - 1, r.Bottom - 1);

  if (roundLeft) ShadeCorners(canvas, r, r.Left, r.Left + 1, cornerColor, outerCornerColor);
  if (roundRight) ShadeCorners(canvas, r, r.Right - 1, r.Right - 2, cornerColor, outerCornerColor);

  // Starts inside the border and highlight lines. For the 20 by 22 example with both ends rounded
  // this is 2, 2, 17, 19, while an end without inset is filled to its edge so that neighbouring
  // pieces join.
  const TRect inner{r.Left + leftInset, r.Top + 2, r.Right - rightInset, r.Bottom - 1};
  // This test comes first, so without colorTo a mirror colour has no effect.
  if (colorTo == clNone) {
    FillRectColor(canvas, inner, color);
  } else if (mirrorColor == clNone) {
    FillSteppedGradient(canvas, color, colorTo, 16, inner, false);
  } else {
    TRect upper = inner, lower = inner;
    // The lower half takes an odd row: 17 rows split into 8 and 9.
    upper.Bottom = lower.Top = inner.Top + (inner.Bottom - inner.Top) / 2;
    FillSteppedGradient(canvas, color, colorTo, 16, upper, false);
    FillSteppedGradient(canvas, mirrorColor, mirrorColorTo, 16, lower, false);
  }
}
