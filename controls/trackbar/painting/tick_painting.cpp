// The track bar's tick marks: how many values get a tick, where each one
// goes, and its line, image and text.
#include <algorithm>

#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/painting/track_bar_drawing.h"
#include "platform/rtl/number_format.h"

using namespace trackbar;

namespace {
bool DrawsTop(TTickMark p) { return p == tmTopLeft || p == tmBoth; }
bool DrawsBottom(TTickMark p) { return p == tmBottomRight || p == tmBoth; }
}  // namespace

void TCustomTrackBar::DrawTicks() {
  const TTrackBarTick& ticks = *FTickMark;
  if (IsRatingMode() || ticks.Size() <= 0 || ticks.Style() != tsAuto) return;
  const TRect track = GetTrackRect();
  TRect top, bottom;
  GetTopLeftTickRect(top);
  GetBottomRightTickRect(bottom);

  // Without a handler or texts, a value gets a tick only while the ticks fit
  // the bar at two pixels each; the ticks then spread over the whole track.
  const TRect& counted = DrawsBottom(ticks.Position()) ? bottom : top;
  const int64_t extent = std::max(Width(), Height());
  const int64_t start = Vertical() ? counted.Top : counted.Left;
  int64_t last = (extent - 2 * start) / 2 + FMin;
  if (OnDrawTick || ticks.ShowText() || last > FMax) last = FMax;

  if (ticks.ShowText()) {
    if (Vertical()) {
      top.Left += FTextHeight;
      bottom.Right -= FTextHeight;
    } else {
      top.Top += FTextHeight;
      bottom.Bottom -= FTextHeight;
    }
  }
  const int64_t length = Vertical() ? track.Bottom - track.Top : track.Right - track.Left;
  // A value's tick lies at the truncated share of the travel, reckoned in
  // whole numbers: a rounded per-value step multiplied back can fall just
  // short of a whole pixel and put the tick one pixel before the thumb.
  const int64_t travel = length - GetThumbLength();
  const int64_t count = last - FMin;
  const TColor color = Enabled() ? ticks.Color() : ticks.ColorDisabled();
  // Ticks closer than two pixels to the last one drawn are left out, unless a
  // handler or the image steps want every value.
  const bool thinOut = !OnDrawTick && ticks.ShowImageAtSteps() == 1;
  int64_t lastPos = -100;
  for (int64_t value = FMin; value <= last; ++value) {
    const int64_t pos = count == 0 ? 0 : (value - FMin) * travel / count;
    if (thinOut && pos <= lastPos + 1) {
      // Straight on to the last value before the next tick that is far enough.
      if (travel > 0) value = std::max(value, (lastPos + 2) * count / travel + FMin - 1);
      continue;
    }
    lastPos = pos;
    if (DrawsTop(ticks.Position())) DrawTick(top, tmTopLeft, int32_t(value), int32_t(pos), color);
    if (DrawsBottom(ticks.Position())) DrawTick(bottom, tmBottomRight, int32_t(value), int32_t(pos), color);
  }
}

void TCustomTrackBar::DrawTick(const TRect& row, TTickMark side, int32_t value, int32_t pos, TColor color) {
  const TTrackBarTick& ticks = *FTickMark;
  TCanvas* canvas = Canvas();
  const bool topRow = side == tmTopLeft;
  bool draw = true;
  int32_t length = ticks.Size();
  TColor tickColor = color, textColor = ticks.Font()->Color();
  String text;
  if (ticks.ShowText()) {
    text = IntToStr(value);
    if (OnGetTickMarkText) OnGetTickMarkText(this, value, text);
  }
  const int32_t x = row.Left + pos, y = row.Bottom - pos;
  if (OnDrawTick) {
    const TPoint anchor = !Vertical() ? TPoint{x, row.Top} : topRow ? TPoint{row.Left, y} : TPoint{row.Right - length, y};
    OnDrawTick(this, canvas, anchor, value, side, length, tickColor, textColor, text, draw);
  }
  canvas->Pen()->SetColor(tickColor);
  if (draw) {
    if (ticks.ShowImageAtThumbOnly()) draw = value == FPosition;
    // Both rules hold together: the thumb's value, and only on a step.
    if (ticks.ShowImageAtSteps() > 1) draw = draw && value % ticks.ShowImageAtSteps() == 0;
  }
  if (!draw) return;

  if (FTickImages) {
    const int32_t count = FTickImages->Count();
    if (count > 0) {
      // Values beyond the list (or before it) show its first image.
      const int32_t index = value >= 0 && value < count ? value : 0;
      const int32_t w = FTickImages->Width(), h = FTickImages->Height();
      if (!Vertical())
        FTickImages->Draw(canvas, x - w / 2, row.Top, index, Enabled());
      else
        FTickImages->Draw(canvas, topRow ? row.Left : row.Right - length, y - h / 2, index, Enabled());
    }
  } else {
    const auto line = [&](int32_t shift) {
      if (!Vertical()) {
        const int32_t y0 = topRow ? row.Top : row.Bottom - length;
        canvas->MoveTo(x + shift, y0);
        canvas->LineTo(x + shift, y0 + length);
      } else {
        const int32_t x0 = topRow ? row.Left : row.Right - length;
        canvas->MoveTo(x0, y - shift);
        canvas->LineTo(x0 + length, y - shift);
      }
    };
    line(0);
    if (ticks.Line3D()) {
      canvas->Pen()->SetColor(BlendColor(tickColor, clWhite, 10));
      line(1);
    }
  }

  if (!ticks.ShowText()) return;
  TFont font;
  font.Assign(ticks.Font());
  font.SetColor(textColor);
  int32_t tw = 0, th = 0;
  GetTextExtent(canvas, &font, text, tw, th);
  canvas->Brush()->SetStyle(bsClear);
  if (!Vertical()) {
    canvas->SetFont(&font);
    canvas->TextOut(x - tw / 2, topRow ? row.Top - FTextHeight + FTickTextOffset : row.Bottom + FTickTextOffset, text);
  } else if (ticks.RotateFontVert()) {
    // The left texts read upwards, the right ones downwards.
    font.SetOrientation(topRow ? -2700 : -900);
    canvas->SetFont(&font);
    if (topRow)
      canvas->TextOut(row.Left - FTextHeight + FTickTextOffset, y + tw / 2, text);
    else
      canvas->TextOut(row.Right + FTextHeight, y - tw / 2, text);
  } else {
    canvas->SetFont(&font);
    if (topRow)
      canvas->TextOut(row.Left - tw - FTickTextOffset, y - FTextHeight / 2, text);
    else
      canvas->TextOut(row.Left + ticks.Size() + FTickTextOffset, y - FTextHeight / 2, text);
  }
}
