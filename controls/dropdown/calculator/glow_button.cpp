/*
 * Paints one key with GDI+, from back to front: the two halves of the face, the shine, the lines
 * and border, then the optional glow. Each layer partly covers the one before, so the drawing
 * order is part of the look. The halo lies outside the key's rectangle, up to 8 pixels from it,
 * and so paints over whatever surrounds the key.
 */
#include "controls/dropdown/calculator/glow_button.h"

#include "rendering/gdiplus/gdip_brushes.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_path.h"
#include "rendering/gdiplus/gdip_pen.h"

namespace {

// TColor keeps red in its lowest byte, so the channels are taken apart and handed over one by one:
// 0xD5C244 gives red 0x44, green 0xC2 and blue 0xD5. ColorToRGB comes first because a system
// colour holds no channels of its own.
ARGB ArgbWithAlpha(TColor color, uint8_t alpha) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
  return ComposeArgb(alpha, uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16));
}

// One band of the halo: the rectangle (l, t)-(r, b) as a closed path, filled
// from `first` at the gradient's start to `last` at its end.
void FillHaloBand(TGPGraphics& graphics, float l, float t, float r, float b, ARGB first, ARGB last,
                  LinearGradientMode mode) {
  // Brush and path share one rectangle, so the gradient runs exactly once across the band.
  const TGPRectF rect = GPRectFOf(l, t, r - l, b - t);
  TGPGraphicsPath path;
  path.AddRectangle(rect);
  path.CloseFigure();
  TGPLinearGradientBrush brush(rect, first, last, mode);
  graphics.FillPath(&brush, &path);
}

}  // namespace

void DrawGlowButton(TCanvas* Canvas, const TRect& Rect, TColor BorderColor, TColor InnerLineColor, TColor Color,
                    TColor ColorTo, TColor GlowColor, TColor ShineColor) {
  TGPGraphics graphics(Canvas->Handle());
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  const auto x = float(Rect.Left), y = float(Rect.Top), right = float(Rect.Right), bottom = float(Rect.Bottom);
  const float w = right - x, h = bottom - y;
  // Integer division keeps the middle on a whole pixel, so antialiasing leaves no blurred seam
  // between the halves: top 10 and bottom 33 give 21.
  const float m = float(Rect.Top + (Rect.Bottom - Rect.Top) / 2);

  {
    TGPLinearGradientBrush lower(GPRectFOf(x, m, w - 1, bottom - m), OpaqueArgbFromColor(Color),
                                 OpaqueArgbFromColor(ColorTo), LinearGradientModeVertical);
    // The fill stops one pixel short of the bottom, where the border's lower line goes.
    graphics.FillRectangle(&lower, x, m, w - 1, bottom - m - 1);
  }
  {
    TGPSolidBrush upper(OpaqueArgbFromColor(Color));
    graphics.FillRectangle(&upper, x, y, w - 1, m - y);
    // The shine lets Color through more towards the middle: its opacity falls from 160 to 90 out
    // of 255.
    TGPLinearGradientBrush shine(GPRectFOf(x, y, w - 1, m - y), ArgbWithAlpha(ShineColor, 160),
                                 ArgbWithAlpha(ShineColor, 90), LinearGradientModeVertical);
    graphics.FillRectangle(&shine, x, y, w - 1, m - y);
  }
  {
    TGPPen white(OpaqueArgbFromColor(clWhite));
    graphics.DrawLine(&white, x, y + 1, right, y + 1);
    TGPPen inner(OpaqueArgbFromColor(InnerLineColor));
    graphics.DrawLine(&inner, x + 1, y + 2, x + 1, bottom - 2);
    graphics.DrawLine(&inner, x + 1, bottom - 2, right - 1, bottom - 2);
    graphics.DrawLine(&inner, right - 1, bottom - 2, right - 1, y + 1);
    // Drawn after the inner lines so that it covers the end of the white line, which runs out to
    // the right edge.
    TGPPen border(OpaqueArgbFromColor(BorderColor));
    graphics.DrawRectangle(&border, x, y, w, h - 1);
  }
  if (GlowColor == clNone) return;
  TGPPen glow(ArgbWithAlpha(GlowColor, 100));
  graphics.DrawRectangle(&glow, x, y, w, h - 1);
  // Both ends have the same colour and differ only in alpha, so the halo fades without changing
  // hue.
  const ARGB near = ArgbWithAlpha(GlowColor, 130), away = ArgbWithAlpha(GlowColor, 0);
  FillHaloBand(graphics, x - 8, y, x, bottom, away, near, LinearGradientModeHorizontal);
  FillHaloBand(graphics, right - 1, y, right + 8, bottom, near, away, LinearGradientModeHorizontal);
  FillHaloBand(graphics, x, y - 8, right, y, away, near, LinearGradientModeVertical);
  FillHaloBand(graphics, x, bottom - 1, right, bottom + 7, near, away, LinearGradientModeVertical);
  // The corners fade from the key's corner outwards.
  FillHaloBand(graphics, x - 6, bottom - 1, x, bottom + 5, near, away, LinearGradientModeBackwardDiagonal);
  FillHaloBand(graphics, right, bottom, right + 5, bottom + 5, near, away, LinearGradientModeForwardDiagonal);
  // The key's corner is at this square's lower right, the end of the forward diagonal, so `near`
  // comes last; the square below the key on the right has it first.
  FillHaloBand(graphics, x - 6, y - 6, x, y, away, near, LinearGradientModeForwardDiagonal);
  FillHaloBand(graphics, right, y - 6, right + 5, y, away, near, LinearGradientModeBackwardDiagonal);
}
