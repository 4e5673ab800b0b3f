// The GDI chart canvas's gradient fills of gradient settings.
#include "chart/canvas/zad_canvas3d.h"
#include "chart/settings/zad_gradient.h"

namespace {

// The colour as a grey of its average channel.
TColor Grey(TColor color) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
  const uint32_t average = ((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3;
  return static_cast<TColor>(average | average << 8 | average << 16);
}

}  // namespace

void TZadCanvas3D::GradientFill(TCustomZadGradient* Gradient, const TRect& Rect) {
  TColor mid = Gradient->MidColor();
  TColor start = Gradient->StartColor();
  TColor end = Gradient->EndColor();
  if (Monochrome()) {
    if (mid != clNone) mid = Grey(mid);
    start = Grey(start);
    end = Grey(end);
  }
  const TGradientDirection direction = Gradient->Direction();
  if (direction == gdRadial) {
    GradientFill(Rect, start, end, gdRadial, Gradient->Balance(), Gradient->RadialX(), Gradient->RadialY());
    return;
  }
  if (mid == clNone) {
    GradientFill(Rect, start, end, direction, Gradient->Balance(), 0, 0);
    return;
  }
  TRect first = Rect;   // upper or left half
  TRect second = Rect;  // lower or right half
  switch (direction) {
    case gdTopBottom:
    case gdBottomTop:
      first.Bottom = second.Top = (Rect.Top + Rect.Bottom) / 2;
      break;
    case gdLeftRight:
    case gdRightLeft:
      first.Right = second.Left = (Rect.Left + Rect.Right) / 2;
      break;
    default:
      GradientFill(Rect, start, end, direction, 50, 0, 0);
      return;
  }
  const bool startsFirst = direction == gdBottomTop || direction == gdRightLeft;
  GradientFill(first, startsFirst ? start : mid, startsFirst ? mid : end, direction, 50, 0, 0);
  GradientFill(second, startsFirst ? mid : start, startsFirst ? end : mid, direction, 50, 0, 0);
}
