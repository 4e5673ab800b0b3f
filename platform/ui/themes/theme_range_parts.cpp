// Track bars ("trackbar": channels, thumbs, tick marks) and progress bars
// ("progress": the bar and the chunks that fill it).
#include <array>

#include "platform/ui/themes/theme_drawing.h"
#include "platform/ui/themes/theme_part_table.h"
#include "platform/ui/themes/visual_styles.h"

namespace {

// Thumbs: normal, hot, pressed, focused, disabled.
constexpr std::array<TThemePartColors, 5> kThumbColors = {{
    {RGB(112, 112, 112), RGB(242, 242, 242), RGB(221, 221, 221), RGB(0, 0, 0)},
    {RGB(60, 127, 177), RGB(234, 246, 253), RGB(190, 230, 253), RGB(0, 0, 0)},
    {RGB(44, 98, 139), RGB(229, 244, 252), RGB(152, 209, 239), RGB(0, 0, 0)},
    {RGB(38, 160, 218), RGB(242, 242, 242), RGB(221, 221, 221), RGB(0, 0, 0)},
    {RGB(173, 178, 181), RGB(244, 244, 244), RGB(244, 244, 244), RGB(160, 160, 160)},
}};
// Both fill colours are equal because DrawChannel paints a flat interior from FillTop alone.
constexpr TThemePartColors kChannelColors{RGB(176, 176, 176), RGB(231, 234, 234), RGB(231, 234, 234), RGB(0, 0, 0)};
constexpr TThemePartColors kTicColors{RGB(120, 120, 120), RGB(120, 120, 120), RGB(120, 120, 120), RGB(120, 120, 120)};
constexpr TThemePartColors kBarColors{RGB(188, 188, 188), RGB(234, 234, 234), RGB(250, 250, 250), RGB(0, 0, 0)};
constexpr TThemePartColors kChunkColors{RGB(6, 176, 37), RGB(124, 226, 124), RGB(6, 176, 37), RGB(0, 0, 0)};

// States count from 1 and the array from 0, so TUS_NORMAL (1) reads entry 0 and TUS_DISABLED (5)
// entry 4. There is no range check here: the state must already be 1 to 5.
TThemePartColors ThumbColors(int32_t state) { return kThumbColors[state - 1]; }

// A channel: a square one-pixel border around a flat fill.
void DrawChannel(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  // The border colour covers the whole rectangle first and the fill then goes over all but its
  // outermost pixels. For {0, 0, 10, 4} the fill is {1, 1, 9, 3}, which leaves a one-pixel frame;
  // in the other order the border would hide the fill.
  FillSolid(dc, r, colors.Border);
  FillSolid(dc, TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, colors.FillTop);
}

void DrawSquareThumb(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) { DrawFace(dc, r, colors); }

// The direction is a template argument because the table stores plain functions of one signature,
// which leaves no parameter to pass it in.
template <TThemeDirection Tip>
void DrawPointedThumb(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  DrawPointedFace(dc, r, Tip, colors);
}

void DrawTic(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) { FillSolid(dc, r, colors.FillTop); }

template <bool Vertical>
void DrawBar(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  // The flag is the same one DrawChunk passes to FillGraded, so keep the two in step when changing
  // either.
  DrawFace(dc, r, colors, !Vertical);
}

// Chunks are graded across the bar: top to bottom in a horizontal bar, left
// to right in a vertical one.
template <bool Vertical>
void DrawChunk(HDC dc, const TRect& r, int32_t, const TThemePartColors& colors) {
  FillGraded(dc, r, colors.FillTop, colors.FillBottom, !Vertical);
}

// The third column is the part's highest state, 5 for thumbs and 1 for the rest. The empty braces
// mean no natural size, so the part fills its rectangle. The closing true marks parts whose
// drawing covers every pixel of the rectangle; rows drawn with a face omit it, since a face leaves
// its corners undrawn.
const TThemePart kParts[] = {
    {u"trackbar", TKP_TRACK, TRS_NORMAL, FixedColors<kChannelColors>, DrawChannel, {}, true},
    {u"trackbar", TKP_TRACKVERT, TRS_NORMAL, FixedColors<kChannelColors>, DrawChannel, {}, true},
    {u"trackbar", TKP_THUMB, TUS_DISABLED, ThumbColors, DrawSquareThumb, {}},
    {u"trackbar", TKP_THUMBBOTTOM, TUS_DISABLED, ThumbColors, DrawPointedThumb<TThemeDirection::Down>, {}},
    {u"trackbar", TKP_THUMBTOP, TUS_DISABLED, ThumbColors, DrawPointedThumb<TThemeDirection::Up>, {}},
    {u"trackbar", TKP_THUMBVERT, TUS_DISABLED, ThumbColors, DrawSquareThumb, {}},
    {u"trackbar", TKP_THUMBLEFT, TUS_DISABLED, ThumbColors, DrawPointedThumb<TThemeDirection::Left>, {}},
    {u"trackbar", TKP_THUMBRIGHT, TUS_DISABLED, ThumbColors, DrawPointedThumb<TThemeDirection::Right>, {}},
    {u"trackbar", TKP_TICS, TSS_NORMAL, FixedColors<kTicColors>, DrawTic, {}, true},
    {u"trackbar", TKP_TICSVERT, TSS_NORMAL, FixedColors<kTicColors>, DrawTic, {}, true},
    {u"progress", PP_BAR, PBBS_NORMAL, FixedColors<kBarColors>, DrawBar<false>, {}},
    {u"progress", PP_BARVERT, PBBS_NORMAL, FixedColors<kBarColors>, DrawBar<true>, {}},
    {u"progress", PP_CHUNK, 1, FixedColors<kChunkColors>, DrawChunk<false>, {}, true},
    {u"progress", PP_CHUNKVERT, 1, FixedColors<kChunkColors>, DrawChunk<true>, {}, true},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed.
std::span<const TThemePart> RangeThemeParts() { return kParts; }
