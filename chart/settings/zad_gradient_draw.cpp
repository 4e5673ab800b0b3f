// Drawing with a gradient setting: rectangles (rounded or turned), polygons
// and the radial fill, through the chart canvas's own gradient.
#include <cmath>
#include <numbers>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/zad_blend.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/settings/zad_gradient.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/scoped_value.h"

namespace {

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

}  // namespace

TGradientRotateHook& GradientRotateHook() {
  static TGradientRotateHook hook;
  return hook;
}

void TCustomZadGradient::Draw(TCanvas3D* Canvas, const TRect& Rect, int32_t RoundRectSize) {
  // Without a rotation routine a turned gradient draws unrotated.
  if (FAngle != 0 && GradientRotateHook()) {
    DrawRotated(Canvas, Rect);
    return;
  }
  Canvas->Gradient()->Assign(this);
  if (RoundRectSize < 1) {
    Canvas->FillRect(Rect);
  } else {
    Canvas->ClipRectangle(Rect, RoundRectSize, RoundRectSize);
    Canvas->FillRect(Rect);
    Canvas->UnClipRectangle();
  }
  if (FSub && FSub->Visible()) DrawSubGradient(Canvas, Rect, RoundRectSize);
}

void TCustomZadGradient::DrawSubGradient(TCanvas3D* Canvas, const TRect& Rect, int32_t RoundRectSize) {
  // The overlay is blended over the fill; the blend always ends.
  TZadBlend* blend = Canvas->BeginBlending(Rect, FSub->Transparency());
  const TScopeExit endBlending([Canvas, blend] { Canvas->EndBlending(blend); });
  if (FSub->Direction() == gdRadial)
    FSub->DrawRadial(Canvas, Rect);
  else
    FSub->Draw(Canvas, Rect, RoundRectSize);
}

void TCustomZadGradient::DrawRotated(TCanvas3D* Canvas, const TRect& Rect) {
  const int32_t w = Rect.Right - Rect.Left;
  const int32_t h = Rect.Bottom - Rect.Top;
  const double a = (360 - FAngle) * std::numbers::pi / 180;
  const double s = std::sin(a);
  const double c = std::cos(a);
  const double sign = s * c > 0 ? 1 : -1;
  TBitmap bitmap(std::abs(RoundInt(c * w + sign * s * h)) + 2, std::abs(RoundInt(s * w + sign * c * h)) + 2);
  {
    TZadCanvas3D unturned;
    unturned.SetUseBuffer(false);
    unturned.SetMonochrome(Canvas->Monochrome());
    // Drawing bounds of the whole bitmap: a translucent sub-gradient blends
    // only inside the canvas's bounds.
    const TRect whole{0, 0, bitmap.Width(), bitmap.Height()};
    unturned.InitWindow(bitmap.Canvas(), nullptr, clWhite, false, whole);
    const TScopedValue<int32_t> unturnedAngle(FAngle, 0);
    Draw(&unturned, whole, 0);
  }
  if (GradientRotateHook()) GradientRotateHook()(this, &bitmap);
  Canvas->ClipRectangle(Rect);
  Canvas->Draw(Rect.Left - (bitmap.Width() - w) / 2, Rect.Top - (bitmap.Height() - h) / 2, &bitmap);
  Canvas->UnClipRectangle();
}

void TCustomZadGradient::Draw(TCanvas3D* Canvas, TPointArray& P, int32_t Z, bool Is3D) {
  if (Is3D)
    for (TPoint& point : P) point = Canvas->Calculate3DPosition(point, Z);
  Canvas->Gradient()->Assign(this);
  Canvas->Polygon(P);
}

void TCustomZadGradient::Draw(TCanvas3D* Canvas, TFourPoints& P) {
  Canvas->Pen()->SetStyle(psClear);
  Canvas->Gradient()->Assign(this);
  Canvas->Polygon(TPointArray(P.begin(), P.end()));
}

void TCustomZadGradient::Draw(TCanvas3D* Canvas, TFourPoints& P, int32_t Z) {
  for (TPoint& point : P) point = Canvas->Calculate3DPosition(point, Z);
  Draw(Canvas, P);
}

void TCustomZadGradient::DrawRadial(TCanvas3D* Canvas, const TRect& Rect) {
  const TRect r = OrderedRect(Rect);
  const int32_t w = r.Right - r.Left;
  const int32_t h = r.Bottom - r.Top;
  // A rectangle without area shows nothing; with neither width nor height
  // the step of the rings would divide by zero.
  if (w == 0 || h == 0) return;
  DrawRings(Canvas, r);
  if (FSub && FSub->Visible()) DrawSubGradient(Canvas, Rect, 0);
}

void TCustomZadGradient::DrawRings(TCanvas3D* Canvas, const TRect& r) {
  const int32_t w = r.Right - r.Left;
  const int32_t h = r.Bottom - r.Top;
  Canvas->ClipRectangle(r);
  TZadGradient* own = Canvas->Gradient();
  const bool ownVisible = own->Visible();
  own->SetVisible(false);
  const TPenStyle penStyle = Canvas->Pen()->Style();
  const TColor brushColor = Canvas->Brush()->Color();
  auto* gdi = dynamic_cast<TZadCanvas3D*>(Canvas);
  auto restore = [&] {
    if (gdi) gdi->ReleaseDCBrush();
    Canvas->Pen()->SetStyle(penStyle);
    Canvas->Brush()->SetColor(brushColor);
    own->SetVisible(ownVisible);
    Canvas->UnClipRectangle();
  };
  const TScopeExit restoreAtEnd(restore);
  int32_t n = std::min(std::max(w, h), 255);
  const double step = 1.0 / n;
  const double hx = w * 0.5 * step;
  const double hy = h * 0.5 * step;
  // A monochrome canvas paints the rings in greys, as it does every other
  // gradient: a radial overlay comes here straight, not through its fill.
  const bool grey = Canvas->Monochrome();
  const TGradientSteps colours(grey ? GreyColor(FStartColor) : FStartColor, grey ? GreyColor(FEndColor) : FEndColor,
                               FBalance);
  Canvas->Pen()->SetStyle(psClear);
  Canvas->Brush()->SetColor(grey ? GreyColor(FEndColor) : FEndColor);
  Canvas->FillRect(r);
  if (w % 2 != 0 || h % 2 != 0) --n;
  const double cx = (FRadialX + 1) + (r.Left + r.Right) * 0.5;
  const double cy = (FRadialY + 1) + (r.Top + r.Bottom) * 0.5;
  const TSetDCBrushColor setDCBrushColor = Canvas->UseDCBrush() ? SetDCBrushColorEntry() : nullptr;
  for (int32_t i = n; i >= 0; --i) {
    // The change per step is taken first, then times the ring's index.
    auto channel = [&](int32_t start, int32_t difference) {
      return static_cast<uint32_t>(start + Round(i * (difference * step))) & 0xFF;
    };
    const TColor colour =
        FBalance == 50 ? static_cast<TColor>(channel(colours.R0, colours.dR) | channel(colours.G0, colours.dG) << 8 |
                                             channel(colours.B0, colours.dB) << 16)
                       : colours.CurvedColor(SigmoidRatio(i, FBalance, n));
    if (setDCBrushColor)
      setDCBrushColor(Canvas->Handle(), static_cast<COLORREF>(colour));
    else
      Canvas->Brush()->SetColor(colour);
    Canvas->Ellipse(RoundInt(cx - i * hx), RoundInt(cy - i * hy), RoundInt(cx + i * hx), RoundInt(cy + i * hy));
  }
}
