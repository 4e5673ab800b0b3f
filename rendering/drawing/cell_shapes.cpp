/*
 * Draws one shape into a box given by its corner and size, filled with the brush colour and
 * outlined with the pen colour. Both colours are set before the shape is chosen and stay on the
 * canvas afterwards. Corner points come from integer halves and quarters of the box, so odd sizes
 * round down; the stars get theirs from angles instead. A null canvas draws nothing.
 */
#include "rendering/drawing/cell_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/rtl/math.h"

namespace {

// The ten points of a five-pointed star round the box's centre, clockwise
// from the top tip: tips on the box's half sides, inner points at a third.
std::vector<TPoint> StarPoints(int32_t X, int32_t Y, int32_t W, int32_t H) {
  const int32_t cx = X + W / 2, cy = Y + H / 2;
  std::vector<TPoint> points;
  for (int32_t k = 0; k < 10; ++k) {
    const long double a = k * 36 * std::numbers::pi_v<long double> / 180;
    const long double rx = k % 2 == 0 ? W / 2 : (W / 2) / 3.0L;
    const long double ry = k % 2 == 0 ? H / 2 : (H / 2) / 3.0L;
    // Cosine is subtracted because y grows downwards. In a 20 by 20 box at (0, 0), k = 0 gives
    // (10, 0), k = 1 gives (12, 7) and k = 2 gives (20, 7).
    points.push_back({cx + int32_t(Round(std::sin(a) * rx)), cy - int32_t(Round(std::cos(a) * ry))});
  }
  return points;
}

}  // namespace

void PaintCellShape(TCanvas* canvas, int32_t X, int32_t Y, int32_t W, int32_t H, TCellShape shape, TColor brushColor,
                    TColor penColor) {
  if (!canvas) return;
  canvas->Brush()->SetColor(brushColor);
  canvas->Pen()->SetColor(penColor);
  // The shorter side wins and the corner stays put, so a circle in a 30 by 20 box fills its left
  // 20 pixels and is not centred.
  if (shape == csCircle || shape == csSquare || shape == csRoundSquare) W = H = std::min(W, H);
  // Even sizes and their quarters for the arrows.
  const int32_t we = W / 2 * 2, he = H / 2 * 2, wq = we / 4, hq = he / 4;
  switch (shape) {
    case csRectangle:
    case csSquare: canvas->Rectangle(X + 1, Y + 1, X + W - 1, Y + H - 1); break;
    case csCircle:
    case csEllips: canvas->Ellipse(X, Y, X + W, Y + H); break;
    case csTriangleLeft: canvas->Polygon({{X + W, Y}, {X + W, Y + H}, {X, Y + H / 2}}); break;
    case csTriangleRight: canvas->Polygon({{X, Y}, {X, Y + H}, {X + W, Y + H / 2}}); break;
    case csTriangleUp: canvas->Polygon({{X, Y + H}, {X + W, Y + H}, {X + W / 2, Y}}); break;
    case csTriangleDown: canvas->Polygon({{X, Y}, {X + W, Y}, {X + W / 2, Y + H}}); break;
    case csDiamond:
      // Doubling the half keeps the corners symmetric: a width of 21 puts the middle at X + 10 and
      // the right corner at X + 20.
      canvas->Polygon({{X, Y + H / 2}, {X + W / 2, Y}, {X + 2 * (W / 2), Y + H / 2}, {X + W / 2, Y + 2 * (H / 2)}});
      break;
    case csLineVert: canvas->Rectangle(X + W / 2, Y, X + W / 2 + 1, Y + H); break;
    case csLineHorz: canvas->Rectangle(X, Y + H / 2, X + W, Y + H / 2 + 1); break;
    case csRoundRect:
    case csRoundSquare: canvas->RoundRect(X, Y, X + W, Y + H, 10, 10); break;
    case csStar: canvas->Polygon(StarPoints(X, Y, W, H)); break;
    case csHalfStar: {
      const std::vector<TPoint> star = StarPoints(X, Y, W, H);
      // Points 5 to 9 run from the bottom inner point up the left side; closing from the top tip
      // back to point 5 gives the straight right edge.
      canvas->Polygon({star[0], star[5], star[6], star[7], star[8], star[9]});
      break;
    }
    case csArrowUp:
      // With W = 21, we is 20 and wq is 5: the head spans X to X + 20 with its tip at X + 10, and
      // the shaft runs from X + 5 to X + 15.
      canvas->Polygon({{X, Y + H / 2},
                       {X + we / 2, Y},
                       {X + we, Y + H / 2},
                       {X + 3 * wq, Y + H / 2},
                       {X + 3 * wq, Y + H},
                       {X + wq, Y + H},
                       {X + wq, Y + H / 2}});
      break;
    case csArrowDown:
      canvas->Polygon({{X, Y + H / 2},
                       {X + we / 2, Y + H},
                       {X + we, Y + H / 2},
                       {X + 3 * wq, Y + H / 2},
                       {X + 3 * wq, Y},
                       {X + wq, Y},
                       {X + wq, Y + H / 2}});
      break;
    case csArrowLeft:
      canvas->Polygon({{X, Y + he / 2},
                       {X + W / 2, Y},
                       {X + W / 2, Y + hq},
                       {X + W, Y + hq},
                       {X + W, Y + 3 * hq},
                       {X + W / 2, Y + 3 * hq},
                       {X + W / 2, Y + he}});
      break;
    case csArrowRight:
      canvas->Polygon({{X + W, Y + he / 2},
                       {X + W / 2, Y},
                       {X + W / 2, Y + hq},
                       {X, Y + hq},
                       {X, Y + 3 * hq},
                       {X + W / 2, Y + 3 * hq},
                       {X + W / 2, Y + he}});
      break;
  }
}
