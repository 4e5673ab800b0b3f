/*
 * Draws both bars by turning a value into a percentage and the percentage into pixels.
 * DrawCellProgressBar prints one label twice, clipped to either side of the split, and then adds
 * two frames. DrawLevelledProgress paints the empty box, fills pieces placed by BarPiece and
 * coloured by FillPiece, writes the percentage and outlines the box again. The canvas's pen, brush
 * and font are shared by all steps, so each step sets what it needs and the order of the calls
 * matters.
 */
#include "rendering/drawing/progress_bars.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/format.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "rendering/drawing/gradients.h"
#include "rendering/drawing/unmirrored_canvas.h"

namespace {

// The share of the bar, 0 to 100: limited before it is rounded, so that a
// value far past the range (past what a whole number holds) fills the bar
// rather than failing to round or wrapping round to an empty bar.
int32_t CellProgressPercent(double value, int32_t min, int32_t max, bool formatted) {
  long double percent = value;
  if (formatted) {
    // An empty range would divide by zero, so the value is only compared with its single point.
    if (max == min) return value >= max ? 100 : 0;
    // A value of 30 in 20..40 gives 10 * 100 / 20 = 50. The range is widened first so that max -
    // min cannot overflow.
    percent = (value - min) * 100.0L / (static_cast<long double>(max) - min);
  }
  // A NaN fails the comparison and gives 0, so Round never sees it.
  return int32_t(Round(percent > 0 ? std::min(percent, 100.0L) : 0.0L));
}

// Whether the value rounds to a whole number of 64 bits.
bool RoundsToWholeNumber(double value) { return std::fabs(value) < 9.2e18; }

// The label: the value rounded, or past the whole numbers of 64 bits as a
// floating-point number.
String CellProgressLabel(double value, const String& format) {
  // 42.6 is shown as "43%".
  if (format.empty()) return (RoundsToWholeNumber(value) ? IntToStr(Round(value)) : FloatToStr(value)) + u"%";
  if (format.find(u'd') != String::npos || format.find(u'u') != String::npos)
    return RoundsToWholeNumber(value) ? Format(format, {static_cast<long long>(Round(value))}) : FloatToStr(value);
  return Format(format, {value});
}

// A piece of a levelled bar: the part of the bar between the offsets from
// its start (its left, or its bottom when vertical), inset across the bar.
TRect BarPiece(const TRect& rect, bool vertical, int32_t inset, int32_t from, int32_t to) {
  // Vertical offsets count upwards, so the larger one gives the top: in a box from 0 to 102 with
  // inset 1, offsets 0 to 50 become rows 51 to 101.
  if (vertical) return {rect.Left + inset, rect.Bottom - inset - to, rect.Right - inset, rect.Bottom - inset - from};
  return {rect.Left + inset + from, rect.Top + inset, rect.Left + inset + to, rect.Bottom - inset};
}

// One level's colours; ColorTo is used only when ShowGradient is set.
struct TLevelColors {
  TColor Color, ColorTo;
};

TLevelColors LevelColors(const TProgressLevels& levels, int32_t level) {
  switch (level) {
    case 0: return {levels.Level0Color, levels.Level0ColorTo};
    case 1: return {levels.Level1Color, levels.Level1ColorTo};
    case 2: return {levels.Level2Color, levels.Level2ColorTo};
    default: return {levels.Level3Color, levels.Level3ColorTo};
  }
}

// A piece in its level's colour, or as two gradient halves across the bar.
void FillPiece(TCanvas* canvas, const TRect& piece, TLevelColors colors, const TProgressLevels& levels) {
  // Reversed pieces must stop here, because FillSteppedGradient would turn an upside-down one over
  // and paint it.
  if (piece.Right <= piece.Left || piece.Bottom <= piece.Top) return;
  if (!levels.ShowGradient) {
    FillRectColor(canvas, piece, colors.Color);
    return;
  }
  TRect first = piece, second = piece;
  if (levels.Vertical)
    first.Right = second.Left = piece.Left + (piece.Right - piece.Left) / 2;
  else
    first.Bottom = second.Top = piece.Top + (piece.Bottom - piece.Top) / 2;
  // The two halves run ColorTo to Color and back, which puts Color along the middle of the bar.
  // With ColorTo at clNone both halves come out plain in Color.
  FillSteppedGradient(canvas, colors.ColorTo, colors.Color, levels.Steps, first, levels.Vertical);
  FillSteppedGradient(canvas, colors.Color, colors.ColorTo, levels.Steps, second, levels.Vertical);
}

// Calculates in floating point so that extent * percent neither overflows nor loses its fraction
// before rounding; 70 percent of 200 is 140.
int32_t Share(int32_t extent, int32_t percent) {
  return int32_t(Round(static_cast<long double>(extent) * percent / 100));
}

// Each segment starts at the offset where the one before it ends. With extent 200, limits 70 and
// 90 and percent 95, the segments are 0 to 140, 140 to 180 and 180 to 190.
void DrawStacked(TCanvas* canvas, const TRect& rect, int32_t extent, int32_t percent, const TProgressLevels& levels) {
  const bool vertical = levels.Vertical;
  FillPiece(canvas, BarPiece(rect, vertical, 1, 0, Share(extent, std::min(percent, levels.Level1Perc))),
            LevelColors(levels, 0), levels);
  if (percent > levels.Level1Perc)
    FillPiece(canvas,
              BarPiece(rect, vertical, 1, Share(extent, levels.Level1Perc),
                       Share(extent, std::min(percent, levels.Level2Perc))),
              LevelColors(levels, 1), levels);
  if (percent > levels.Level2Perc) {
    // From 100 percent on, the bar ends exactly at extent.
    const int32_t end = percent >= 100 ? extent : Share(extent, percent);
    FillPiece(canvas, BarPiece(rect, vertical, 1, Share(extent, levels.Level2Perc), end), LevelColors(levels, 3),
              levels);
  }
}

void DrawBlocks(TCanvas* canvas, const TRect& rect, int32_t filled, TLevelColors colors,
                const TProgressLevels& levels) {
  // Blocks of 7 pixels with gaps of 2, inset two pixels from the frame.
  const int32_t whole = filled > 9 ? filled / 9 : 0;
  for (int32_t block = 0; block < whole; ++block)
    FillPiece(canvas, BarPiece(rect, levels.Vertical, 2, block * 9, block * 9 + 7), colors, levels);
  // The started block after the whole ones. For filled 50 there are 5 whole blocks and a remainder
  // of 5, so a piece of 4 pixels follows from 45 to 49; a remainder of 1 or 2 draws nothing.
  int32_t rest = 0;
  if (filled > 9)
    rest = filled % 9 > 2 ? filled % 9 - 1 : 0;
  else if (filled >= 2)
    rest = filled - 1;
  if (rest > 0) FillPiece(canvas, BarPiece(rect, levels.Vertical, 2, whole * 9, whole * 9 + rest), colors, levels);
}

void DrawPercentage(TCanvas* canvas, const TRect& rect, int32_t percent, const TProgressLevels& levels) {
  const String label = IntToStr(percent) + u"%";
  // A clear brush keeps the text from painting a box over the bar.
  canvas->Brush()->SetStyle(bsClear);
  const int32_t cx = rect.Left + (rect.Right - rect.Left) / 2, cy = rect.Top + (rect.Bottom - rect.Top) / 2;
  // The text's place: across the bar its height when turned, else its width.
  TRect place;
  if (levels.Vertical) {
    TFont turned;
    turned.Assign(levels.Font);
    // Orientation counts tenths of a degree, so 900 makes the text run upwards.
    turned.SetOrientation(900);
    canvas->SetFont(&turned);
    const TSize size = canvas->TextExtent(label);
    // Upward text starts at its lower end, hence half its length below the centre. With the centre
    // at 10, 50 and a text of 30 by 12 it starts at 4, 65.
    place = {cx - size.cy / 2, cy + size.cx / 2, cx - size.cy / 2 + size.cy, cy + size.cx / 2};
  } else {
    canvas->Font()->SetName(levels.Font->Name());
    canvas->Font()->SetSize(levels.Font->Size());
    canvas->Font()->SetStyle(levels.Font->Style());
    canvas->Font()->SetColor(levels.CompleteFontColor);
    const TSize size = canvas->TextExtent(label);
    place = {cx - size.cx / 2, cy - size.cy / 2, cx - size.cx / 2 + size.cx, cy - size.cy / 2};
  }
  const TUnmirroredCanvas plain(canvas);
  // The place carries its full width because mirroring x turns its right edge into the left one.
  const TRect shown = plain.Shown(place);
  canvas->TextOut(shown.Left, shown.Top, label);
}

}  // namespace

void DrawCellProgressBar(TCanvas* canvas, TRect rect, TColor fillColor, TColor textColor, TColor emptyColor,
                         TColor emptyTextColor, double value, int32_t marginX, int32_t marginY, int32_t min,
                         int32_t max, const String& format, TColor borderColor, bool printing) {
  if (!canvas) return;
  // Saved before the brush is reused, since the outer frame is drawn in this colour and the brush
  // is left in it.
  const TColor brushColor = canvas->Brush()->Color();
  canvas->Brush()->SetColor(fillColor);
  canvas->Pen()->SetColor(fillColor);
  canvas->Font()->SetColor(textColor);
  const String label = CellProgressLabel(value, format);
  const int32_t percent = std::clamp(CellProgressPercent(value, min, max, !format.empty()), 0, 100);
  InflateRect(rect, -marginX, -marginY);
  const int32_t width = rect.Right - rect.Left, height = rect.Bottom - rect.Top;
  // Both parts share this edge, so they meet without gap or overlap; a width of 200 at 25 percent
  // puts it 50 pixels from the left.
  const int32_t split = rect.Left + int32_t(Round(static_cast<long double>(width) * percent / 100));
  const TSize text = canvas->TextExtent(label);
  const int32_t x = rect.Left + (width - text.cx) / 2;
  // For height 20 and text height 12 the label starts 4 below the top, or 16 when printing.
  const int32_t y = rect.Top + (height - (printing ? -text.cy : text.cy)) / 2;
  {
    const TUnmirroredCanvas plain(canvas);
    const TRect at = plain.Shown({x, y, x + text.cx, y});
    // Both TextRect calls use the same text position and differ only in the clipping box, so a
    // letter lying across the split changes colour within itself.
    canvas->TextRect(plain.Shown({rect.Left, rect.Top, split, rect.Bottom}), at.Left, at.Top, label);
    canvas->Brush()->SetColor(emptyColor);
    canvas->Pen()->SetColor(emptyColor);
    canvas->Font()->SetColor(emptyTextColor);
    canvas->TextRect(plain.Shown({split, rect.Top, rect.Right, rect.Bottom}), at.Left, at.Top, label);
  }
  canvas->Brush()->SetColor(borderColor);
  canvas->Pen()->SetColor(brushColor);
  // The box grows before each frame, so the two frames lie side by side outside the bar.
  InflateRect(rect, 1, 1);
  if (borderColor != clNone) canvas->FrameRect(rect);
  canvas->Brush()->SetColor(brushColor);
  InflateRect(rect, 1, 1);
  canvas->FrameRect(rect);
}

void DrawLevelledProgress(TCanvas* canvas, const TRect& rect, int32_t percent, const TProgressLevels& levels) {
  if (!canvas) return;
  const TColor framePen = levels.ShowBorder ? levels.BorderColor : levels.UnCompleteColor;
  canvas->Brush()->SetColor(levels.UnCompleteColor);
  canvas->Pen()->SetColor(framePen);
  canvas->Rectangle(rect);
  // One pixel at each end belongs to the frame.
  const int32_t extent = (levels.Vertical ? rect.Bottom - rect.Top : rect.Right - rect.Left) - 2;
  if (percent > 0) {
    if (levels.Stacked) {
      DrawStacked(canvas, rect, extent, percent, levels);
    } else {
      // With limits 70 and 90, 69 gives level 0, 70 level 1, 90 level 2 and 100 level 3. A limit
      // itself already belongs to the higher level here, whereas DrawStacked starts the next
      // segment only above it.
      const int32_t level = percent < levels.Level1Perc ? 0 : percent < levels.Level2Perc ? 1 : percent > 99 ? 3 : 2;
      // Nothing caps this length, so staying inside the frame depends on percent being at most
      // 100.
      const int32_t filled = Share(extent, percent);
      if (levels.CompletionSmooth)
        FillPiece(canvas, BarPiece(rect, levels.Vertical, 1, 0, filled), LevelColors(levels, level), levels);
      else
        DrawBlocks(canvas, rect, filled, LevelColors(levels, level), levels);
    }
  }
  if (levels.ShowPercentage && levels.Font) DrawPercentage(canvas, rect, percent, levels);
  // The clear brush makes this second Rectangle an outline only, restoring the frame without
  // erasing the bar; the solid style is set again for later drawing.
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetColor(framePen);
  canvas->Rectangle(rect);
  canvas->Brush()->SetStyle(bsSolid);
}
