/*
 * Builds the shapes of the visual style from plain filled rectangles, so that integer arithmetic
 * alone settles the colour of each pixel. FillSolid does the painting; the other drawing functions
 * cut their shape into strips one pixel thick and hand them to it, with MixColors giving the tones
 * between two colours. DirectedLines turns line numbers counted from base to tip into rectangles,
 * which lets arrows and pointed faces share one calculation for four directions.
 */
#include "platform/ui/themes/theme_drawing.h"

#include <algorithm>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_shapes.h"

COLORREF MixColors(COLORREF a, COLORREF b, int32_t step, int32_t steps) {
  auto channel = [&](int shift) {
    int32_t from = (a >> shift) & 0xFF, to = (b >> shift) & 0xFF;
    // The signed difference lets a channel fall as well as rise: step 1 of 4 gives 50 on the way
    // from 0 to 200 and 150 on the way back. At least one step is assumed, which avoids a division
    // by zero.
    return COLORREF(from + (to - from) * step / std::max(steps, 1)) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

void FillSolid(HDC dc, const TRect& rect, COLORREF color) {
  if (IsRectEmpty(rect)) return;
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  // The brush is made for this one fill and must be deleted, or each strip drawn would leak a GDI
  // object.
  DeleteObject(brush);
}

void FillGraded(HDC dc, const TRect& rect, COLORREF from, COLORREF to, bool vertical) {
  const int32_t lines = vertical ? rect.Height() : rect.Width();
  for (int32_t i = 0; i < lines; ++i) {
    // Counting to lines - 1 gives the first line exactly from and the last exactly to; a single
    // line takes from.
    COLORREF color = MixColors(from, to, i, lines - 1);
    FillSolid(dc,
              vertical ? TRect{rect.Left, rect.Top + i, rect.Right, rect.Top + i + 1}
                       : TRect{rect.Left + i, rect.Top, rect.Left + i + 1, rect.Bottom},
              color);
  }
}

void DrawFace(HDC dc, const TRect& r, const TThemePartColors& colors, bool vertical) {
  FillGraded(dc, TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, colors.FillTop, colors.FillBottom, vertical);
  FillSolid(dc, TRect{r.Left + 1, r.Top, r.Right - 1, r.Top + 1}, colors.Border);
  FillSolid(dc, TRect{r.Left + 1, r.Bottom - 1, r.Right - 1, r.Bottom}, colors.Border);
  FillSolid(dc, TRect{r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, colors.Border);
  FillSolid(dc, TRect{r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, colors.Border);
}

namespace {

// Lines across a shape pointing toward direction: line 0 is the base, the
// last line the tip; along runs from one side of a line to the other.
class DirectedLines {
 public:
  DirectedLines(const TRect& r, TThemeDirection direction) : FRect(r), FDirection(direction) {}
  bool Vertical() const { return FDirection == TThemeDirection::Down || FDirection == TThemeDirection::Up; }
  int32_t Lines() const { return Vertical() ? FRect.Height() : FRect.Width(); }
  int32_t Breadth() const { return Vertical() ? FRect.Width() : FRect.Height(); }
  // Pixels from..to-1 of line.
  TRect Span(int32_t line, int32_t from, int32_t to) const {
    // Down and Right count from the top or left edge; Up and Left have their base at the far edge
    // and count back from it.
    switch (FDirection) {
      case TThemeDirection::Down: return {FRect.Left + from, FRect.Top + line, FRect.Left + to, FRect.Top + line + 1};
      case TThemeDirection::Up:
        return {FRect.Left + from, FRect.Bottom - 1 - line, FRect.Left + to, FRect.Bottom - line};
      case TThemeDirection::Right: return {FRect.Left + line, FRect.Top + from, FRect.Left + line + 1, FRect.Top + to};
      case TThemeDirection::Left: return {FRect.Right - 1 - line, FRect.Top + from, FRect.Right - line, FRect.Top + to};
    }
    return {};
  }

 private:
  TRect FRect;
  TThemeDirection FDirection;
};

}  // namespace

void DrawArrow(HDC dc, const TRect& r, int32_t width, TThemeDirection direction, COLORREF color) {
  // Each line is one pixel shorter at both ends, so a width of 7 takes 4 rows of 7, 5, 3 and 1
  // pixels.
  const int32_t rows = (width + 1) / 2;
  const bool vertical = direction == TThemeDirection::Down || direction == TThemeDirection::Up;
  const int32_t across = vertical ? r.Width() : r.Height(), along = vertical ? r.Height() : r.Width();
  // In a 16 by 16 rectangle that arrow starts 4 pixels in across its direction and 6 along it; an
  // odd remainder goes to the right or bottom.
  const int32_t sideStart = (across - width) / 2, baseStart = (along - rows) / 2;
  TRect box = vertical
                  ? TRect{r.Left + sideStart, r.Top + baseStart, r.Left + sideStart + width, r.Top + baseStart + rows}
                  : TRect{r.Left + baseStart, r.Top + sideStart, r.Left + baseStart + rows, r.Top + sideStart + width};
  DirectedLines lines(box, direction);
  for (int32_t line = 0; line < rows; ++line) FillSolid(dc, lines.Span(line, line, width - line), color);
}

void DrawPointedFace(HDC dc, const TRect& r, TThemeDirection tip, const TThemePartColors& colors) {
  DirectedLines lines(r, tip);
  const int32_t count = lines.Lines(), breadth = lines.Breadth();
  // The tip loses a pixel on both sides per line. With 21 lines and a breadth of 11 it takes the
  // last 5, after a body of 16, and the final line has an inset of 5 and is one pixel wide. A
  // shape with too few lines is cut off before it reaches the point.
  const int32_t tipLines = std::min(count, (breadth - 1) / 2), body = count - tipLines;
  for (int32_t line = 0; line < count; ++line) {
    const int32_t inset = line < body ? 0 : line - body + 1;
    const int32_t from = inset, to = breadth - inset;
    // The first and last lines close the outline, and a line of two pixels or less has no room for
    // a fill between its borders.
    if (line == 0 || line == count - 1 || to - from <= 2) {
      FillSolid(dc, lines.Span(line, from, to), colors.Border);
      continue;
    }
    FillSolid(dc, lines.Span(line, from + 1, to - 1), MixColors(colors.FillTop, colors.FillBottom, line, count - 1));
    FillSolid(dc, lines.Span(line, from, from + 1), colors.Border);
    FillSolid(dc, lines.Span(line, to - 1, to), colors.Border);
  }
}
