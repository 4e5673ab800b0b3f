// Parts of windows that are not buttons: status-bar panes and the size grip
// ("status"), the tree's expand/collapse glyphs ("treeview"), standard and
// balloon tips ("tooltip") and header items ("header").
#include <array>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/themes/theme_drawing.h"
#include "platform/ui/themes/theme_part_table.h"
#include "platform/ui/themes/visual_styles.h"

namespace {

// Border: the dark line or dot; FillTop: the light one beside it.
constexpr TThemePartColors kStatusColors{RGB(160, 160, 160), RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)};
constexpr TThemePartColors kGlyphColors{RGB(142, 143, 143), RGB(255, 255, 255), RGB(198, 198, 198), RGB(0, 0, 0)};
constexpr TThemePartColors kTipColors{RGB(118, 118, 118), RGB(255, 255, 255), RGB(228, 229, 240), RGB(76, 76, 76)};
// Header items: normal, hot, pressed.
constexpr std::array<TThemePartColors, 3> kHeaderColors = {{
    {RGB(213, 213, 213), RGB(255, 255, 255), RGB(247, 248, 250), RGB(0, 0, 0)},
    {RGB(136, 203, 235), RGB(227, 247, 255), RGB(189, 237, 255), RGB(0, 0, 0)},
    {RGB(134, 163, 178), RGB(188, 228, 249), RGB(141, 214, 247), RGB(0, 0, 0)},
}};

TThemePartColors HeaderColors(int32_t state) { return kHeaderColors[state - 1]; }

// A pane leaves its background alone and ends in a two-pixel separator: a
// dark line and a light one, two pixels short of the pane's top and bottom.
void DrawPane(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  if (r.Width() < 2 || r.Height() < 4) return;
  FillSolid(dc, TRect{r.Right - 2, r.Top + 2, r.Right - 1, r.Bottom - 2}, colors.Border);
  FillSolid(dc, TRect{r.Right - 1, r.Top + 2, r.Right, r.Bottom - 2}, colors.FillTop);
}

// The pane beside the size grip has no separator.
void DrawNothing(HDC, const TRect&, int32_t, const TThemePartColors&) {}

// Six dots in a triangle in the bottom-right corner, each a dark 2 x 2 square
// with light pixels below and to the right of it, four pixels apart.
void DrawGripper(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t column = 0; column + row < 3; ++column) {
      const int32_t x = r.Right - 4 * (column + 1), y = r.Bottom - 4 * (row + 1);
      FillSolid(dc, TRect{x + 1, y + 1, x + 3, y + 3}, colors.FillTop);
      FillSolid(dc, TRect{x, y, x + 2, y + 2}, colors.Border);
    }
}

// A 9-pixel face centred in the rectangle with a 5-pixel minus, a plus when
// closed.
void DrawGlyph(HDC dc, const TRect& r, int32_t state, const TThemePartColors& colors) {
  const int32_t size = 9;
  const int32_t left = r.Left + (r.Width() - size) / 2, top = r.Top + (r.Height() - size) / 2;
  TRect box{left, top, left + size, top + size};
  DrawFace(dc, box, colors);
  const int32_t middle = size / 2;
  FillSolid(dc, TRect{left + 2, top + middle, left + size - 2, top + middle + 1}, colors.Glyph);
  if (state == GLPS_CLOSED)
    FillSolid(dc, TRect{left + middle, top + 2, left + middle + 1, top + size - 2}, colors.Glyph);
}

void DrawStandardTip(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) { DrawFace(dc, r, colors); }

// The balloon is graded row by row inside its outline (the rectangle with
// corners rounded by a 12-pixel ellipse, as the tooltip shapes its window),
// then framed.
void DrawBalloonTip(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  HRGN outline = CreateRoundRectRgn(r.Left, r.Top, r.Right, r.Bottom, 12, 12);
  HRGN row = CreateRectRgn(0, 0, 0, 0);
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    SetRectRgn(row, r.Left, y, r.Right, y + 1);
    CombineRgn(row, row, outline, RGN_AND);
    HBRUSH brush = CreateSolidBrush(MixColors(colors.FillTop, colors.FillBottom, y - r.Top, r.Height() - 1));
    FillRgn(dc, row, brush);
    DeleteObject(brush);
  }
  HBRUSH frame = CreateSolidBrush(colors.Border);
  FrameRgn(dc, outline, frame, 1, 1);
  DeleteObject(frame);
  DeleteObject(row);
  DeleteObject(outline);
}

// A header item: graded, with a separator line on its right and a line
// along its bottom.
void DrawHeaderItem(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  FillGraded(dc, r, colors.FillTop, colors.FillBottom, true);
  FillSolid(dc, TRect{r.Right - 1, r.Top, r.Right, r.Bottom}, colors.Border);
  FillSolid(dc, TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, colors.Border);
}

const TThemePart kParts[] = {
    {u"status", SP_PANE, 1, FixedColors<kStatusColors>, DrawPane, {}},
    {u"status", SP_GRIPPERPANE, 1, FixedColors<kStatusColors>, DrawNothing, {}},
    {u"status", SP_GRIPPER, 1, FixedColors<kStatusColors>, DrawGripper, {12, 12}},
    {u"treeview", TVP_GLYPH, GLPS_OPENED, FixedColors<kGlyphColors>, DrawGlyph, {9, 9}},
    {u"tooltip", TTP_STANDARD, TTSS_NORMAL, FixedColors<kTipColors>, DrawStandardTip, {}},
    {u"tooltip", TTP_BALLOON, TTBS_NORMAL, FixedColors<kTipColors>, DrawBalloonTip, {}},
    {u"header", HP_HEADERITEM, HIS_PRESSED, HeaderColors, DrawHeaderItem, {}, true},
};

}  // namespace

std::span<const TThemePart> WindowThemeParts() { return kParts; }
