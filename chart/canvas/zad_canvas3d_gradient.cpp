// The GDI chart canvas's gradient fills: painted with solid pattern blits
// (no platform gradient call), one brush per distinct colour or the DC brush.
#include <algorithm>
#include <cstdlib>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/settings/zad_gradient.h"
#include "platform/graphics/gdi_blits.h"

// Paints a gradient into a rectangle as a run of solid colours. The overload taking a gradient
// object turns its colours grey on a monochrome canvas and splits a straight gradient with a
// middle colour into two halves. The other overload paints one two-colour run: radial fills go to
// a temporary gradient object, diagonals to DiagonalSweep, and the rest are bands. TGradientSteps
// turns a step number into a colour, which TStepBrush puts into the context just before the bands
// of that step. DiagonalSweep draws with the canvas pen instead.
void TZadCanvas3D::GradientFill(TCustomZadGradient* Gradient, const TRect& Rect) {
  TColor mid = Gradient->MidColor();
  TColor start = Gradient->StartColor();
  TColor end = Gradient->EndColor();
  if (Monochrome()) {
    // clNone means that there is no middle colour and is tested again below, so it must not be
    // turned into a grey.
    if (mid != clNone) mid = GreyColor(mid);
    start = GreyColor(start);
    end = GreyColor(end);
  }
  const TGradientDirection direction = Gradient->Direction();
  if (direction == gdRadial) {
    GradientFill(Rect, start, end, gdRadial, Gradient->Balance(), Gradient->RadialX(), Gradient->RadialY());
    return;
  }
  if (mid == clNone || direction == gdDiagonalUp || direction == gdDiagonalDown) {
    GradientFill(Rect, start, end, direction, Gradient->Balance(), 0, 0);
    return;
  }
  TRect first = Rect;   // upper or left half
  TRect second = Rect;  // lower or right half
  switch (direction) {
    case gdTopBottom:
    case gdBottomTop:
      // Both halves share the dividing coordinate, and the bottom edge is exclusive, so no row is
      // lost or painted twice. With Top 10 and Bottom 21 the split is 15: rows 10 to 14 and 15 to
      // 20.
      first.Bottom = second.Top = (Rect.Top + Rect.Bottom) / 2;
      break;
    case gdLeftRight:
    case gdRightLeft:
      first.Right = second.Left = (Rect.Left + Rect.Right) / 2;
      break;
    default:
      // Fills from the centre or a corner have no two halves to split into, so they run from start
      // to end colour over the whole rectangle.
      GradientFill(Rect, start, end, direction, 50, 0, 0);
      return;
  }
  // The two-colour overload works upwards from the bottom, or leftwards from the right. For
  // gdTopBottom the start colour therefore lies at the bottom: the lower half runs from start to
  // mid and the upper from mid to end, and both meet in mid at the split.
  const bool startsFirst = direction == gdBottomTop || direction == gdRightLeft;
  GradientFill(first, startsFirst ? start : mid, startsFirst ? mid : end, direction, 50, 0, 0);
  GradientFill(second, startsFirst ? mid : start, startsFirst ? end : mid, direction, 50, 0, 0);
}

namespace {

// The brush of the steps of one fill: the DC brush with a colour per step when
// the system offers it, otherwise a solid brush per distinct colour. The brush
// selected before comes back at the end.
class TStepBrush {
 public:
  TStepBrush(HDC dc, bool useDCBrush) : FDC(dc), FSetColor(useDCBrush ? SetDCBrushColorEntry() : nullptr) {
    FOriginal = GetCurrentObject(dc, GdiKind::Brush);
    if (FSetColor) SelectObject(dc, GetStockObject(DC_BRUSH));
  }
  ~TStepBrush() {
    // GDI does not delete a brush while it is selected in a context, so the original goes back
    // before the made one is deleted.
    SelectObject(FDC, FOriginal);
    if (FMade) DeleteObject(FMade);
  }
  TStepBrush(const TStepBrush&) = delete;
  TStepBrush& operator=(const TStepBrush&) = delete;

  void SetColor(TColor color) {
    // Neighbouring steps often share a colour, and repeats cost nothing here. FLast begins at -1,
    // which is no RGB colour, so the first step does select its brush.
    if (color == FLast) return;
    FLast = color;
    if (FSetColor) {
      FSetColor(FDC, static_cast<COLORREF>(color));
      return;
    }
    HBRUSH made = CreateSolidBrush(static_cast<COLORREF>(color));
    // The new brush replaces the old one in the context first, since the old one can be deleted
    // only when it is no longer selected.
    SelectObject(FDC, made);
    if (FMade) DeleteObject(FMade);
    FMade = made;
  }

 private:
  HDC FDC;
  TSetDCBrushColor FSetColor;
  HGDIOBJ FOriginal = nullptr;
  HBRUSH FMade = nullptr;
  TColor FLast = -1;
};

void Band(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height) { PatBlt(dc, x, y, width, height, PATCOPY); }

}  // namespace

void TZadCanvas3D::GradientFill(const TRect& Rect, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                                int32_t Balance, int32_t RadialX, int32_t RadialY) {
  const TRect r = OrderedRect(Rect);
  if (Direction == gdRadial) {
    TZadGradient radial;
    radial.SetDirection(gdRadial);
    radial.SetStartColor(StartColor);
    radial.SetEndColor(EndColor);
    radial.SetBalance(Balance);
    radial.SetRadialX(RadialX);
    radial.SetRadialY(RadialY);
    radial.DrawRadial(this, r);
    return;
  }
  // The directions not listed here run with their colours swapped. In gdFromCenter the outermost
  // ring is step 0 and so takes EndColor, and the middle ends in StartColor.
  if (Direction != gdTopBottom && Direction != gdLeftRight && Direction != gdDiagonalUp &&
      Direction != gdDiagonalDown)
    std::swap(StartColor, EndColor);
  const TGradientSteps steps(StartColor, EndColor, Balance);
  const int32_t W = r.Right - r.Left;
  const int32_t H = r.Bottom - r.Top;
  if (Direction == gdDiagonalUp || Direction == gdDiagonalDown) {
    DiagonalSweep(r, steps, Direction == gdDiagonalUp);
    return;
  }
  HDC dc = ShapeDC();
  // The destructor restores the earlier brush on each way out of the function, the early return
  // below included.
  TStepBrush brush(dc, SetDCBrushColorEntry() != nullptr);
  auto paintStep = [&](int32_t i, int32_t n) { brush.SetColor(steps.GradientStepColor(i, n)); };
  switch (Direction) {
    case gdTopBottom:
    case gdBottomTop:
    case gdLeftRight:
    case gdRightLeft: {
      const bool vertical = Direction == gdTopBottom || Direction == gdBottomTop;
      const int32_t extent = vertical ? H : W;
      const int32_t count = std::min(extent, 256);
      const int32_t n = count - 1;
      if (n <= 0) return;
      for (int32_t k = 0; k < count; ++k) {
        // One band's end is the next one's start, so rounding leaves no gaps. An extent of 1000 in
        // 256 bands gives 0 to 3, then 3 to 7, and the last ends at exactly 1000. The product is
        // taken in 64 bits so that it cannot overflow.
        const int32_t from = static_cast<int32_t>(int64_t(extent) * k / count);
        const int32_t to = static_cast<int32_t>(int64_t(extent) * (k + 1) / count);
        paintStep(k, n);
        if (vertical)
          Band(dc, r.Left, r.Bottom - to, W, to - from);
        else
          Band(dc, r.Right - to, r.Top, to - from, H);
      }
      break;
    }
    case gdFromCenter: {
      const int32_t hw = W / 2;
      const int32_t hh = H / 2;
      // The colour step is the sum of both insets. For 10 by 4 the halves are 5 and 2 and n is 7;
      // the steps painted are 0, 2, 4, then 5, 6, 7 once y has stopped at its half.
      const int32_t n = std::max(hw + hh, 1);
      // The step at which both insets reach their half sizes is painted too:
      // stopping before it left an odd square's middle pixel, inside every
      // ring, with what lay under the fill. Elsewhere it paints nothing or
      // only the middle row or column, in the start colour.
      for (int32_t x = 0, y = 0;;) {
        paintStep(x + y, n);
        Band(dc, r.Left + x, r.Top + y, 1, H - 2 * y);
        Band(dc, r.Right - x - 1, r.Top + y, 1, H - 2 * y);
        Band(dc, r.Left + x, r.Top + y, W - 2 * x, 1);
        Band(dc, r.Left + x, r.Bottom - y - 1, W - 2 * x, 1);
        if (x == hw && y == hh) break;
        if (y < hh) ++y;
        if (x < hw) ++x;
      }
      break;
    }
    default: {  // gdFromTopLeft, gdFromBottomLeft: a staircase from the corner
      const bool fromTop = Direction == gdFromTopLeft;
      const int32_t n = std::max(W + H, 1);
      const int32_t y0 = fromTop ? r.Top : r.Bottom;
      int32_t i = 0;
      int32_t j = 0;
      int32_t y = y0;
      bool columnsDone = false;
      while (true) {
        paintStep(i + j, n);
        if (!columnsDone) {
          // Column i - 1 is painted from the starting edge as far as the rows have come. At i = 0
          // y still equals y0, so the height is zero and nothing lands left of the rectangle.
          Band(dc, r.Left + i - 1, std::min(y, y0), 1, std::abs(y - y0));
          // The last column is painted once. In a tall rectangle the rows go on after that, and
          // repeating the column would overpaint them.
          columnsDone = i == W;
        }
        if (i == W && j == H) break;
        if (j < H) {
          ++j;
          // From the bottom, y is an exclusive edge, so the row to paint is the one above it.
          Band(dc, r.Left, fromTop ? y : y - 1, i, 1);
          if (fromTop && y < r.Bottom) ++y;
          if (!fromTop && y > r.Top) --y;
        }
        if (i < W) ++i;
      }
      break;
    }
  }
}

void TZadCanvas3D::DiagonalSweep(const TRect& Rect, const TGradientSteps& Steps, bool Up) {
  TRect r = Rect;
  if (!Up) --r.Top, --r.Bottom;
  const int32_t W = r.Right - r.Left;
  const int32_t H = r.Bottom - r.Top;
  // A rectangle of more than 0x4000000 pixels, the area of 8192 by 8192, is left unpainted. This
  // return comes before the pen is touched, so there is nothing to restore.
  if (int64_t(W) * H > 0x4000000) return;
  const int32_t count = W + H;
  const int32_t n = std::clamp(count - 1, 1, 255);
  TPen saved;
  // The sweep changes the canvas's own pen, so its settings are copied here and put back after the
  // loop.
  saved.Assign(FPen);
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  FPen->SetMode(pmCopy);
  TPoint p = Up ? TPoint{r.Left, r.Bottom} : TPoint{r.Left, r.Top};
  TPoint q = p;
  // Both line ends leave the same corner and walk round opposite sides of the rectangle, one pixel
  // a step. With Up, width 100 and height 50, p reaches the top left corner after 50 steps and q
  // the bottom right after 100; the 150 lines together sweep the whole area.
  for (int32_t k = 0; k < count; ++k) {
    FPen->SetColor(Steps.GradientStepColor(static_cast<int32_t>(int64_t(n) * k / count), n));
    Line(p, q);
    if (q.x < r.Right)
      ++q.x;
    else if (Up && q.y > r.Top)
      --q.y;
    else if (!Up && q.y < r.Bottom)
      ++q.y;
    if (Up && p.y > r.Top)
      --p.y;
    else if (!Up && p.y < r.Bottom)
      ++p.y;
    else if (p.x < r.Right)
      ++p.x;
  }
  FPen->Assign(&saved);
}
