// Drawing a shadow or emboss setting: the owner's outline is moved by the
// sizes and handed to the canvas's shadow fill, blended when translucent.
#include <cmath>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/canvas_utils.h"
#include "chart/settings/zad_shadow.h"
#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"

namespace {

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

}  // namespace

// With sizes 3 and 4, (10, 10, 50, 30) becomes (13, 14, 53, 34) for a shadow and (7, 6, 47, 26)
// for an emboss.
TRect TZadShadow::Moved(const TRect& Rect) const {
  const int32_t dx = OffsetSign() * FHorizSize;
  const int32_t dy = OffsetSign() * FVertSize;
  return {Rect.Left + dx, Rect.Top + dy, Rect.Right + dx, Rect.Bottom + dy};
}

// A true result obliges the caller to run Finish; after false no blend was begun and Finish must
// not run.
bool TZadShadow::Prepare(TCanvas3D* ACanvas, const TRect& Rect, const TRect& Drawn, double Angle, int32_t Z) {
  if (FColor == clNone || (FHorizSize == 0 && FVertSize == 0)) return false;
  if (FTransparency > 0) {
    TRect r = Drawn;
    if (FSmooth) {
      // Twice the size on every side leaves room for the soft edge: with HorizSize 3 the area
      // reaches 6 beyond Rect, the moved shadow only 3.
      const int32_t h = 2 * std::abs(FHorizSize);
      const int32_t v = 2 * std::abs(FVertSize);
      r = {Rect.Left - h, Rect.Top - v, Rect.Right + h, Rect.Bottom + v};
    }
    // A turned rectangle sticks out of its upright one, so the blend covers the bounds of the
    // turned corners.
    if (Angle != 0) {
      const TPointArray corners = RotatedRectCorners(r, Angle);
      PolygonRect(corners.data(), static_cast<int32_t>(corners.size()), r);
    }
    // There is one field for the running blend, so draws of the same setting must not nest.
    IBlend = ACanvas->BeginBlending(ACanvas->RectFromRectZ(r, Z), FTransparency);
  }
  return true;
}

void TZadShadow::Finish(TCanvas3D* ACanvas) {
  // Tests the same condition as Prepare, so the transparency must not change between the two.
  if (FTransparency <= 0) return;
  TZadBlend* blend = IBlend;
  IBlend = nullptr;
  ACanvas->EndBlending(blend);
}

void TZadShadow::Draw(TCanvas3D* ACanvas, const TPointArray& Points) {
  // Every point moves by the sizes times OffsetSign, so an emboss polygon
  // lies on the emboss side like its rectangle.
  TPointArray moved = Points;
  for (TPoint& p : moved) p = {p.x + OffsetSign() * FHorizSize, p.y + OffsetSign() * FVertSize};
  TRect bounds;
  PolygonRect(moved.data(), static_cast<int32_t>(moved.size()), bounds);
  // The bounds are those of the moved points, so they serve as both outline and drawn area.
  if (!Prepare(ACanvas, bounds, bounds, 0, 0)) return;
  const TScopeExit finish([this, ACanvas] { Finish(ACanvas); });
  ACanvas->PaintShadow(this, bounds, false, 0, moved, 0, 0);
}

void TZadShadow::Draw(TCanvas3D* ACanvas, const TRect& Rect, double Z, int32_t RoundSize, double Angle) {
  TPen* pen = ACanvas->Pen();
  const TPenStyle penStyle = pen->Style();
  const TColor penColor = pen->Color();
  if (!Prepare(ACanvas, Rect, Moved(Rect), Angle, RoundInt(Z))) return;
  // Set up only once Prepare has agreed; it ends the blend and then restores the pen, even if
  // painting throws.
  const TScopeExit finish([&] {
    Finish(ACanvas);
    pen->SetStyle(penStyle);
    pen->SetColor(penColor);
  });
  const TRect moved = Moved(Rect);
  // The rectangle is moved first and turned afterwards, so the shadow falls to the same side at
  // any angle.
  if (Angle != 0)
    ACanvas->PaintShadow(this, moved, false, RoundSize, RotatedRectCorners(moved, Angle), 0, Z);
  else
    ACanvas->PaintShadow(this, moved, false, RoundSize, {}, 0, Z);
}

void TZadShadow::DrawEllipse(TCanvas3D* ACanvas, const TRect& Rect, double Z, int32_t DonutPercent) {
  // The unmoved Rect is the base for the widened smooth area, the moved one for a hard shadow.
  if (!Prepare(ACanvas, Rect, Moved(Rect), 0, RoundInt(Z))) return;
  const TScopeExit finish([this, ACanvas] { Finish(ACanvas); });
  ACanvas->PaintShadow(this, Moved(Rect), true, 0, {}, DonutPercent, Z);
}
