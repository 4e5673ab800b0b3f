// Where the track bar's elements lie, and which value a pixel stands for.
#include <algorithm>
#include <utility>

#include "controls/trackbar/custom_track_bar.h"
#include "platform/rtl/math.h"
#include "platform/ui/windowing/painting.h"

using namespace trackbar;

namespace {
bool IsTopLabel(TLabelPosition p) { return p == lpTopCenter || p == lpTopLeft || p == lpTopRight; }
bool IsLeftLabel(TLabelPosition p) { return p == lpTopLeft || p == lpBottomLeft; }
bool IsRightLabel(TLabelPosition p) { return p == lpTopRight || p == lpBottomRight; }
}  // namespace

// Style tsNone turns the marks off on both sides whatever Position says; tmBoth makes this and
// BottomTicks true together.
bool TCustomTrackBar::TopTicks() const {
  return FTickMark->Style() != tsNone && (FTickMark->Position() == tmTopLeft || FTickMark->Position() == tmBoth);
}

bool TCustomTrackBar::BottomTicks() const {
  return FTickMark->Style() != tsNone && (FTickMark->Position() == tmBottomRight || FTickMark->Position() == tmBoth);
}

// With a border of 1 and an offset of 2, each side loses 3 pixels. The button, track and label
// rectangles start from this area.
TRect TCustomTrackBar::GetInnerRect() {
  TRect r = ClientRect();
  InflateRect(r, -(FBorderWidth + FOffset), -(FBorderWidth + FOffset));
  return r;
}

// Upright, Min lies at the bottom and Max at the top, as the thumb climbs from the bottom in
// GetThumbRect. The size counts along the bar; across it the button fills the inner area.
// Visibility is not looked at here; GetTrackRect checks it.
TRect TCustomTrackBar::GetMinButtonRect() {
  const TRect i = GetInnerRect();
  const int32_t s = FButtons->Size();
  return Vertical() ? TRect{i.Left, i.Bottom - s, i.Right, i.Bottom} : TRect{i.Left, i.Top, i.Left + s, i.Bottom};
}

TRect TCustomTrackBar::GetMaxButtonRect() {
  const TRect i = GetInnerRect();
  const int32_t s = FButtons->Size();
  return Vertical() ? TRect{i.Left, i.Top, i.Right, i.Top + s} : TRect{i.Right - s, i.Top, i.Right, i.Bottom};
}

TRect TCustomTrackBar::GetTrackRect() {
  TRect t = GetInnerRect();
  // A reference to the side from which the elements are stacked across the bar, so the additions
  // below move t itself.
  int32_t& start = Vertical() ? t.Left : t.Top;
  start += FSlider->Offset();
  // Only a top label is measured here. A bottom label's place depends on the bottom ticks, which
  // ask for the track again, so without this test the calls could recurse without end.
  if (FTrackLabel->Visible() && IsTopLabel(FTrackLabel->Position())) {
    const TRect label = GetTrackLabelRect(false);
    start += (Vertical() ? label.Width() : label.Height()) + 1;
  }
  if (FButtons->Visible()) {
    // Buttons shorten the track along its length: with size 20 and spacing 2, a horizontal track
    // loses 22 pixels at each end of the inner area.
    const int32_t spacing = FButtons->Spacing();
    if (Vertical()) {
      t.Bottom = GetMinButtonRect().Top - spacing;
      t.Top = GetMaxButtonRect().Bottom + spacing;
    } else {
      t.Left = GetMinButtonRect().Right + spacing;
      t.Right = GetMaxButtonRect().Left - spacing;
    }
  }
  return t;
}

// Distance from the thumb's starting edge to the spot that marks the value: a width of 10 gives 0,
// 5 or 10. The tick rectangles and ValueFromPixel share it, so that a press on a tick finds that
// tick's value.
int32_t TCustomTrackBar::GetTickInset() {
  const int32_t w = FThumb->Width();
  if (w <= 0) return 0;
  switch (FThumb->ThumbPointer()) {
    case tpLeft: return 0;
    case tpCenter: return w / 2;
    case tpRight: return w;
  }
  return 0;
}

void TCustomTrackBar::GetTopLeftTickRect(TRect& R) {
  if (!TopTicks()) {
    R = kNoneRect;
    return;
  }
  const TRect t = GetTrackRect();
  const int32_t a = GetTickInset();
  const int32_t depth = FTickMark->Size() + (FTickMark->ShowText() ? FTextHeight : 0);
  R = Vertical() ? TRect{t.Left, t.Top + a, t.Left + depth, t.Bottom - a}
                 : TRect{t.Left + a, t.Top, t.Right - a, t.Top + depth};
}

TRect TCustomTrackBar::GetSliderRect() {
  // kNoneRect tells callers there is no slider to line up with; they then fall back to the ticks
  // or the track's edge.
  if (FSlider->Size() <= 0 || !FSlider->Visible()) return kNoneRect;
  TRect s = GetTrackRect();
  TRect top;
  GetTopLeftTickRect(top);
  const bool ticks = TopTicks();
  if (Vertical()) {
    s.Left = ticks ? top.Right + FTickMark->Spacing() : s.Left;
    s.Right = s.Left + FSlider->Size();
  } else {
    s.Top = ticks ? top.Bottom + FTickMark->Spacing() : s.Top;
    s.Bottom = s.Top + FSlider->Size();
  }
  return s;
}

void TCustomTrackBar::GetBottomRightTickRect(TRect& R) {
  if (!BottomTicks()) {
    R = kNoneRect;
    return;
  }
  const TRect t = GetTrackRect();
  const int32_t a = GetTickInset();
  const int32_t depth = FTickMark->Size() + (FTickMark->ShowText() ? FTextHeight : 0);
  const TRect s = GetSliderRect();
  int32_t e;
  // The marks follow the slider if there is one, else the top ticks, else the track's edge. With
  // no top ticks, a slider of size 2 with Border3D and a spacing of 8, they start 2 - 1 + 8 = 9
  // pixels below the track's top.
  if (s != kNoneRect) {
    e = (Vertical() ? s.Right : s.Bottom) - (FSlider->Border3D() ? 1 : 0) + FTickMark->Spacing();
  } else if (TopTicks()) {
    TRect top;
    GetTopLeftTickRect(top);
    e = (Vertical() ? top.Right : top.Bottom) + 2 * FTickMark->Spacing();
  } else {
    e = Vertical() ? t.Left : t.Top;
  }
  R = Vertical() ? TRect{e, t.Top + a, e + depth, t.Bottom - a} : TRect{t.Left + a, e, t.Right - a, e + depth};
}

// Pixels from the Min end to the thumb's near edge. A track of 110, a thumb length of 10 and
// position 5 in 0 to 10 give 100 * 5 / 10 = 50. An empty range returns early, as it would divide
// by zero; long double keeps the range's subtraction from overflowing.
int32_t TCustomTrackBar::ThumbOffset() {
  if (FMax == FMin) return 0;
  const TRect t = GetTrackRect();
  const long double length = Vertical() ? t.Bottom - t.Top : t.Right - t.Left;
  // Multiplied before it is divided, so that an exact half stays exact.
  return static_cast<int32_t>(
      Round((length - GetThumbLength()) * ((long double)FPosition - FMin) / ((long double)FMax - FMin)));
}

void TCustomTrackBar::GetThumbRect(bool, TRect& R) {
  const TRect t = GetTrackRect();
  const TRect s = GetSliderRect();
  const int32_t size = FThumb->Size();
  int32_t across;
  if (s != kNoneRect) {
    // Halves are whole-number divisions: a slider from 10 to 12 and a size of 15 give 10 + 1 - 7 =
    // 4, so the thumb covers 4 to 19.
    across = Vertical() ? s.Left + (s.Right - s.Left) / 2 - size / 2 : s.Top + (s.Bottom - s.Top) / 2 - size / 2;
  } else if (TopTicks()) {
    TRect top;
    GetTopLeftTickRect(top);
    across = (Vertical() ? top.Left : top.Top) + FTickMark->Spacing() - size / 2;
  } else if (FTickMark->Style() != tsNone) {
    TRect bottom;
    GetBottomRightTickRect(bottom);
    across = Vertical() ? bottom.Left : bottom.Top;
  } else {
    across = Vertical() ? t.Left : t.Top;
  }
  const int32_t along = ThumbOffset();
  const int32_t width = FThumb->Width();
  // Upright, the offset is taken off the bottom, so larger values lie higher.
  if (Vertical()) {
    R.Bottom = t.Bottom - along;
    R.Top = R.Bottom - width;
    R.Left = across;
    R.Right = across + size;
  } else {
    R.Left = t.Left + along;
    R.Right = R.Left + width;
    R.Top = across;
    R.Bottom = across + size;
  }
  // A line replaces the extent across the bar found above; its place along the bar stays.
  if (FThumb->Shape() == tsLine) {
    const TRect i = GetInnerRect();
    if (Vertical()) {
      R.Left = i.Left;
      R.Right = Width() - FBorderWidth;
    } else {
      R.Top = i.Top;
      R.Bottom = Height() - FBorderWidth;
    }
  }
}

TRect TCustomTrackBar::GetTrackLabelRect(bool Aligned) {
  if (!FTrackLabel->Visible()) return kNoneRect;
  TRect r = GetInnerRect();
  String text;
  GetTrackLabelText(text);
  if (text.empty() && HasTrackLabelHandler()) text = u"Pos";
  const TSize extent = TextSizeIn(FTrackLabel->Font(), text);
  const int32_t tw = extent.cx, tl = extent.cy, sp = FTrackLabel->Spacing();
  const TLabelPosition position = FTrackLabel->Position();
  if (IsTopLabel(position)) {
    int32_t& start = Vertical() ? r.Left : r.Top;
    int32_t& end = Vertical() ? r.Right : r.Bottom;
    start += FSlider->Offset();
    end = start + tl + sp;
  } else {
    TRect ticks;
    GetBottomRightTickRect(ticks);
    int32_t& start = Vertical() ? r.Left : r.Top;
    int32_t& end = Vertical() ? r.Right : r.Bottom;
    start = (Vertical() ? ticks.Right : ticks.Bottom) + 1;
    end = start + tl + sp;
  }
  // Unaligned, the strip runs the whole inner length; its thickness is the text height plus
  // Spacing.
  if (!Aligned) return r;
  if (!Vertical()) {
    if (IsLeftLabel(position)) {
      r.Right = r.Left + tw + 5;
    } else if (IsRightLabel(position)) {
      r.Left = r.Right - tw - 5;
    } else {
      // In a strip from 0 to 200, a text 40 wide gives Left 80 and Right 125.
      r.Left += (r.Right - r.Left - tw) / 2;
      r.Right = r.Left + tw + 5;
    }
  } else if (IsLeftLabel(position)) {
    // Top must take the old Bottom before Bottom moves. With Bottom at 200 and a text of 40, Top
    // becomes 200 and Bottom 155: upright labels come back with Top below Bottom, so code needing
    // an ordered rectangle must swap them.
    r.Top = r.Bottom;
    r.Bottom = r.Bottom - tw - 5;
  } else if (IsRightLabel(position)) {
    r.Bottom = r.Top;
    r.Top = r.Top + tw + 5;
  } else {
    r.Bottom = r.Top + (r.Bottom - r.Top - tw) / 2;
    r.Top = r.Bottom + tw + 5;
  }
  return r;
}

void TCustomTrackBar::InvalidateTrackLabel() {
  if (!FTrackLabel->Visible() || !HandleAllocated()) return;
  // Without a handler the aligned text area is enough; with one the whole strip is repainted.
  TRect r = GetTrackLabelRect(!HasTrackLabelHandler());
  if (Vertical()) {
    r.Top += 10;
    r.Bottom -= 10;
  } else {
    InflateRect(r, 5, 0);
  }
  // A vertical label keeps its start below its end; the area is the same.
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
  InvalidateRect(Handle(), &r, TRUE);
}

// The inverse of ThumbOffset. With a horizontal track from 0 to 110, a centered thumb 10 wide and
// values 0 to 10, x = 55 gives 50 * 10 / 100 = 5, while x = 50 gives 4.5, which rounds to 4.
int32_t TCustomTrackBar::ValueFromPixel(TPoint point) {
  const TRect t = GetTrackRect();
  const long double length = Vertical() ? t.Bottom - t.Top : t.Right - t.Left;
  const long double travel = length - FThumb->Width();
  // A thumb as long as its track (or longer) leaves no travel to divide by: no
  // pixel maps to another value, so a click or drag keeps the position.
  if (travel <= 0) return FPosition;
  // Measured from the thumb's point at Min, as the ticks are: upright that
  // point is the inset above the track's bottom. (Measured from the track's
  // top less a whole thumb, a press on a tick picked the value below it and
  // a grabbed thumb jumped half its length away from the pointer.)
  const long double offset = Vertical() ? static_cast<long double>(t.Bottom) - GetTickInset() - point.y
                                        : static_cast<long double>(point.x) - t.Left - GetTickInset();
  // One division of whole numbers (exact in long double), so that a pixel
  // lying exactly halfway between two values goes to the even one; dividing
  // first would leave a quotient a hair off the half.
  const long double exact = (offset * ((long double)FMax - FMin) + (long double)FMin * travel) / travel;
  // std::clamp needs its upper bound no lower than its lower one, hence the max for a Max below
  // Min.
  const long double clamped = std::clamp<long double>(exact, FMin, std::max(FMin, FMax));
  const auto value = static_cast<int32_t>(Round(clamped));
  return IsValidPosition(value) ? value : FPosition;
}

// Cells fill the track row by row, starting with Min + 1; Min itself has none. With Min 0, a track
// 100 wide and cells of 16, six fit in a row, so value 8 (index 7) is the second cell of the
// second row.
TRect TCustomTrackBar::RatingCellRect(int32_t value, TSize cellSize) {
  if (value <= FMin || value > FMax || cellSize.cx <= 0 || cellSize.cy <= 0) return kNoneRect;
  const TRect t = GetTrackRect();
  const int64_t index = int64_t{value} - FMin - 1;
  // At least one cell per row, or a track narrower than a cell would divide by zero.
  const int64_t perRow = std::max<int64_t>(1, (int64_t{t.Right} - t.Left) / cellSize.cx);
  const int64_t row = index / perRow;
  // Rows far below the track are left out before their offset is computed.
  if (row > (int64_t{t.Bottom} - t.Top) / cellSize.cy + 1) return kNoneRect;
  const int64_t y = t.Top + row * cellSize.cy;
  if (y > t.Bottom) return kNoneRect;
  const int64_t x = t.Left + index % perRow * cellSize.cx;
  return {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(x + cellSize.cx),
          static_cast<int32_t>(y + cellSize.cy)};
}

std::optional<int32_t> TCustomTrackBar::RatingValueAt(int32_t X, int32_t Y, TSize cellSize) {
  // Counted in 64 bits, since a 32-bit counter would overflow after a Max of the largest int32_t.
  for (int64_t v = int64_t{FMin} + 1; v <= FMax; ++v) {
    const TRect cell = RatingCellRect(static_cast<int32_t>(v), cellSize);
    // Later cells never lie higher, so the first one without a rectangle ends the search; this
    // also bounds the loop for a huge Max.
    if (cell == kNoneRect) break;
    if (PtInRect(cell, {X, Y})) return static_cast<int32_t>(v);
  }
  return std::nullopt;
}
