/*
 * Paints a single vertical bar and positions its mark. DrawBar settles the gradient, loads pen and
 * brush, draws the body in the bar's style and then lays the bevel and the tick lines over it. It
 * relies on FBarBounds, NormalBarColor and the depth range being set for this bar beforehand. The
 * gradient and the canvas are shared between bars, so temporary changes such as exchanged gradient
 * colours or the cylinder's side count are put back before DrawBar returns.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/view3d_options.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/series_marks_positions.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_gradient.h"
#include "chart/utils/chart_text.h"

namespace {
constexpr uint8_t kBevelDarkAmount = 64;
constexpr uint8_t kBevelBrightAmount = 128;

// A second call undoes the first, which is how DrawBar restores the gradient.
void SwapGradientColors(TZadGradient* Gradient) {
  const TColor start = Gradient->StartColor();
  Gradient->SetStartColor(Gradient->EndColor());
  Gradient->SetEndColor(start);
}

// These styles have a front that fills the bounds from edge to edge, so a tick line may span the
// full width.
bool IsFlatStyle(TBarStyle Style) {
  return Style == bsRectangle || Style == bsRectGradient || Style == bsBevel || Style == bsRoundRectangle;
}
}  // namespace

void TBarSeries::DrawBar(int32_t BarIndex, int32_t StartPos, int32_t EndPos) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const TBarStyle style = BarStyleOf(BarIndex);
  // Only bars whose final style is the gradient style show the gradient.
  bool swapped = false;
  TZadGradient* gradient = nullptr;
  if (style == bsRectGradient || BarBrush()->HasGradient()) {
    gradient = Gradient();
    // Set anew for each bar because the style can differ from point to point; a gradient left
    // visible by one bar would otherwise carry over to the next.
    gradient->SetVisible(style == bsRectGradient);
    swapped = gradient->Visible() && PrepareBarGradient(BarIndex);
  }
  SetPenBrushBar(NormalBarColor, BarIndex);

  const TRect& b = FBarBounds;
  // S and E are the ends passed by the caller and may differ from T and B. The styles that point
  // somewhere use S and E to tell their tip from their base.
  const int32_t L = b.Left, R = b.Right, T = b.Top, B = b.Bottom, S = StartPos, E = EndPos;
  // Added in 64 bits, since bounds saturated at the integer limits would overflow the sum.
  const auto M = static_cast<int32_t>((int64_t{L} + R) / 2);
  const bool in3D = chart->View3D();
  switch (style) {
    case bsRectangle:
    case bsRectGradient:
    case bsBevel:
    case bsRoundRectangle: {
      const bool rounded = style == bsRoundRectangle;
      if (in3D)
        canvas->Cube(L, R, S, E, StartZ, EndZ, Dark3D(), rounded ? RoundSize() : 0);
      else
        BarRectangle(NormalBarColor, b, rounded);
      break;
    }
    case bsPyramid:
    case bsCone:
    case bsInvPyramid:
    case bsInvCone: {
      const bool upward = style == bsPyramid || style == bsCone;
      const int32_t base = upward ? E : S, tip = upward ? S : E;
      if (!in3D)
        canvas->Polygon({{L, base}, {M, tip}, {R, base}});
      else if (style == bsPyramid || style == bsInvPyramid)
        canvas->Pyramid(true, L, tip, R, base, StartZ, EndZ, Dark3D());
      else
        canvas->Cone(true, L, tip, R, base, StartZ, EndZ, Dark3D(), ConePercent());
      break;
    }
    case bsCilinder:
      if (in3D)
        canvas->Cylinder(true, L, T, R, B, StartZ, EndZ, Dark3D());
      else
        BarRectangle(NormalBarColor, b, false);
      break;
    case bsEllipse:
      if (in3D)
        canvas->EllipseWithZ(L, T, R, B, MiddleZ);
      else
        canvas->Ellipse(L, T, R, B);
      break;
    case bsArrow:
    case bsInvArrow: {
      const TPoint from{M, style == bsArrow ? E : S}, to{M, style == bsArrow ? S : E};
      if (in3D)
        canvas->Arrow(true, from, to, R - L, (R - L) / 2, StartZ, EndZ, 50);
      else
        canvas->Arrow(true, from, to, R - L, (R - L) / 2, MiddleZ);
      break;
    }
    case bsSlantCube:
      // A cylinder of four sides: a cube standing on one of its edges.
      if (in3D) {
        constexpr int32_t kSlantCubeSides = 4;
        // The side count belongs to the canvas and applies to other cylinders too, so it is saved
        // here and restored after drawing.
        const int32_t sides = canvas->CylinderSides();
        canvas->SetCylinderSides(kSlantCubeSides);
        canvas->Cylinder(true, L, T, R, B, StartZ, EndZ, Dark3D());
        canvas->SetCylinderSides(sides);
      } else {
        BarRectangle(NormalBarColor, b, false);
        // In the flat view a line down the middle stands for the edge that faces the viewer.
        canvas->DoVertLine(M, T, B);
      }
      break;
    case bsDiamond: canvas->Diamond(L, S, R, E, StartZ, EndZ); break;
    case bsCustom: break;
  }
  // Needed before the next bar: with the colours left exchanged, this bar's own colour would
  // become the start colour of the following ones.
  if (swapped) SwapGradientColors(gradient);
  if (style == bsBevel) DrawBarBevel();
  DrawBarTickLines(S, E, style);
}

bool TBarSeries::PrepareBarGradient(int32_t ValueIndex) {
  TZadGradient* gradient = Gradient();
  // The colour is resolved to plain RGB first, because the blending below takes its bytes apart.
  const TColor c = ColorToRGB(NormalBarColor);
  if (!GradientRelative()) {
    gradient->SetEndColor(c);
    return false;
  }
  TChartValueList* values = MandatoryValueList();
  const double v = values->GetValue(ValueIndex);
  const double max = values->MaxValue(), min = values->MinValue();
  // Over an empty range the bar takes its full colour.
  double k = 1;
  // k is the value's share of the range on its side of the origin. With origin 0 and maximum 200,
  // a value of 50 gives 0.25; with minimum -60, a value of -30 gives 0.5. Without an origin the
  // whole range counts: 20 between 10 and 50 gives 1 - 30 / 40 = 0.25.
  if (UseYOrigin() && v >= YOrigin()) {
    if (max != YOrigin()) k = (v - YOrigin()) / (max - YOrigin());
  } else if (UseYOrigin()) {
    if (YOrigin() != min) k = (YOrigin() - v) / (YOrigin() - min);
  } else if (max != min) {
    k = 1 - (max - v) / (max - min);
  }
  const TColor start = ColorToRGB(gradient->StartColor());
  // Moves one colour byte from the start colour towards the bar's colour by k: from 200 to 100
  // with k = 0.25 gives 175.
  auto channel = [&](int shift) {
    const int32_t s = (start >> shift) & 0xFF, e = (c >> shift) & 0xFF;
    return static_cast<TColor>(s + static_cast<int32_t>(std::nearbyint((e - s) * k))) << shift;
  };
  gradient->SetEndColor(channel(0) | channel(8) | channel(16));
  // A bar under the origin extends the opposite way, and so does one on an inverted axis, so the
  // gradient is turned round; when both apply they cancel out. The caller has to swap back when
  // this returns true.
  bool swap = UseYOrigin() && v < YOrigin();
  if (ValueAxis() && ValueAxis()->Inverted()) swap = !swap;
  if (swap) SwapGradientColors(gradient);
  return swap;
}

void TBarSeries::BarRectangle(TColor /*BarColor*/, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom,
                              bool Rounded) {
  // Fill and outline come from the pen and brush already on the canvas, so these must be loaded
  // before the call.
  TCanvas3D* canvas = ParentChart()->Canvas();
  TPen* pen = canvas->Pen();
  TBrush* brush = canvas->Brush();
  if (brush->Style() == bsSolid) {
    // The width is set first because the thinness test below compares against it.
    pen->SetWidth(BarPen()->Width());
    auto penInFillColour = [&] {
      pen->SetColor(brush->Color());
      // A hidden outline is switched on here, as the bar would otherwise leave no trace.
      if (pen->Style() == psClear) pen->SetStyle(psSolid);
    };
    // A bar without width or height has no area to fill, so a line in the fill colour marks its
    // place.
    if (ARight == ALeft || ATop == ABottom) {
      penInFillColour();
      canvas->Line(ALeft, ATop, ARight, ABottom);
    } else if (std::abs(ARight - ALeft) < pen->Width() || std::abs(ATop - ABottom) < pen->Width()) {
      // A bar thinner than its outline shows as an outline in its own colour.
      penInFillColour();
      brush->SetStyle(bsClear);
    }
  }
  if (!Rounded || BarRound() == brNone) {
    canvas->Rectangle(ALeft, ATop, ARight, ABottom);
    return;
  }
  const int32_t size = RoundSize();
  if (BarRound() == brBothEnds) {
    // RoundRect gets ordered edges, since a bar may have its top below its bottom.
    canvas->RoundRect(
        {std::min(ALeft, ARight), std::min(ATop, ABottom), std::max(ALeft, ARight), std::max(ATop, ABottom)}, size,
        size);
    return;
  }
  const int32_t L = ALeft, T = ATop, R = ARight, B = ABottom;
  // Used for brAtValue, which rounds only the value end. Two clipped passes overlap: a square
  // rectangle for the part at the origin and a rounded one for the part at the value. The clip is
  // lifted after each pass so that it doesn't limit the next.
  auto clipped = [&](const TRect& Clip, auto&& Draw) {
    canvas->ClipRectangle(Clip);
    Draw();
    canvas->UnClipRectangle();
  };
  auto rectangle = [&](const TRect& Box) {
    return [&canvas, Box] { canvas->Rectangle(Box.Left, Box.Top, Box.Right, Box.Bottom); };
  };
  auto rounded = [&] { canvas->RoundRect({L, std::min(T, B), R, std::max(T, B)}, size, size); };
  if (T < B) {
    const int32_t h = B - T;
    // Half the corner size is left to the rounded pass, or half the height for a short bar. With
    // size 16 and a bar from 0 to 100, the square part is clipped to 8..100 and the rounded part
    // to 0..93, which hides the rounded corners at the origin.
    const int32_t cut = h < size ? h / 2 : size / 2;
    clipped({L, T + cut, R, B}, rectangle({L, T, R, B}));
    clipped({L, T, R, B - cut + 1}, rounded);
  } else {
    const int32_t h = T - B;
    if (h < size) {
      clipped({L, T - h / 2 + 1, R, B}, rectangle({L, T, R, B}));
      clipped({L, T, R, B + h / 2 + 1}, rounded);
    } else {
      // The value end lies lower on the screen here. For a bar from 0 down to 100 with size 16,
      // the square part is clipped to 0..91 and the rounded part to 7..100.
      const int32_t r = static_cast<int32_t>(std::nearbyint(size / 2.0));
      clipped({L - 1, B, R, T - r - 1}, rectangle({L, B, R, T}));
      clipped({L, B + r - 1, R, T}, rounded);
    }
  }
}

void TBarSeries::DrawBarBevel() {
  TCustomAxisPanel* chart = ParentChart();
  const bool orthogonal = chart->View3DOptions()->Orthogonal();
  // The bevel is an upright frame on the screen, which fits the front of the bar only in a flat or
  // orthogonal view.
  if (chart->View3D() && !orthogonal) return;
  TRect r = FBarBounds;
  if (BarPen()->Visible()) {
    const int32_t w = BarPen()->Width();
    // The frame moves inside the outline so that it doesn't paint over it.
    r = {r.Left + w, r.Top + w, r.Right - w, r.Bottom - w};
    if (chart->View3D()) {
      ++r.Right;
      ++r.Bottom;
    }
  }
  chart->Canvas()->Frame3D(r, BrighterColor(NormalBarColor, kBevelBrightAmount),
                           DarkerColor(NormalBarColor, kBevelDarkAmount), BevelSize());
}

void TBarSeries::DrawBarTickLines(int32_t StartPos, int32_t EndPos, TBarStyle Style) {
  if (!TickLines()->Visible() || !ValueAxis()) return;
  ParentChart()->Canvas()->AssignVisiblePen(TickLines());
  for (int32_t p : ValueAxis()->Tick)
    if (p > StartPos && p < EndPos) PaintTickLine(p, Style);
}

void TBarSeries::PaintTickLine(int32_t Position, TBarStyle Style) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const TRect& b = FBarBounds;
  if (Style == bsArrow) {
    // The line covers the middle half of the arrow: a bar 40 pixels wide leaves out 10 on each
    // side.
    const int32_t w = (b.Right - b.Left) / 4;
    canvas->HorizLine3D(b.Left + w, b.Right - w, Position, MiddleZ);
    return;
  }
  if (!IsFlatStyle(Style)) return;
  canvas->HorizLine3D(b.Left, b.Right, Position, StartZ);
  if (!chart->View3D()) return;
  // Projects three corners of the side wall at X to the screen and takes the cross product of its
  // two edges. The sign tells which way round the corners run and thus which way the wall faces;
  // the products are formed in 64 bits.
  auto turnsVisible = [&](int32_t X) {
    const TPoint a = canvas->Calculate3DPosition(X, b.Bottom, StartZ);
    const TPoint m = canvas->Calculate3DPosition(X, b.Bottom, EndZ);
    const TPoint c = canvas->Calculate3DPosition(X, b.Top, EndZ);
    return int64_t(a.x - m.x) * (c.y - m.y) - int64_t(c.x - m.x) * (a.y - m.y) < 0;
  };
  if (turnsVisible(b.Right))
    canvas->ZLine3D(b.Right, Position, StartZ, EndZ);
  else if (!turnsVisible(b.Left))
    canvas->ZLine3D(b.Left, Position, StartZ, EndZ);
}

void TBarSeries::PaintMark(int32_t ValueIndex, const String& Text, TSeriesMarkPosition& Position) {
  // Marks are placed from the bar's left edge, so half the width moves them to its middle.
  const int32_t h = IBarSize / 2;
  TSeriesMarks* marks = Marks();
  if (!MarksOnBar()) {
    int32_t d = marks->Callout()->Length() + marks->Callout()->Distance();
    // The origin lies above the value end, so the bar points down and its mark goes below it. With
    // a callout of 20 + 5 and a mark 12 high, d becomes -37 and the mark moves down by 37, its own
    // height included.
    if (GetOriginPos(ValueIndex) < Position.ArrowFrom.y) {
      d = -d - Position.Height;
      Position.ArrowFrom.y += marks->Callout()->Distance();
    } else {
      Position.ArrowFrom.y -= marks->Callout()->Distance();
    }
    Position.LeftTop.x += h;
    Position.LeftTop.y -= d;
    Position.ArrowTo.x += h;
    Position.ArrowTo.y -= d;
    Position.ArrowFrom.x += h;
  } else {
    // A mark on the bar needs no arrow; the arrow is not switched on again here.
    marks->Arrow()->SetVisible(false);
    Position.LeftTop.x += h;
    const int32_t y1 = CalcYPos(ValueIndex), y0 = CalcYPosValue(0);
    const int32_t f = marks->Font()->Size();
    const bool upright = marks->Angle() == 90 || marks->Angle() == 270;
    int32_t w = 0;
    // Turned text runs along the bar, so its extent there is the width of its longest line instead
    // of the font size.
    if (upright) {
      TCanvas3D* canvas = ParentChart()->Canvas();
      canvas->AssignFont(marks->Font());
      for (const String& line : SplitLines(Text)) w = std::max(w, canvas->TextWidth(line));
    }
    switch (MarksLocation()) {
      case mlStart:
        Position.LeftTop.y -= (y1 - y0) + (upright ? static_cast<int32_t>(std::nearbyint(f * 0.8)) + 10 : f / 2);
        break;
      // Half way between value and zero: with y1 = 100, y0 = 200 and font size 10, level text
      // starts at 150 - 5 = 145.
      case mlCenter: Position.LeftTop.y = y1 - (y1 - y0) / 2 - (upright ? w / 2 : f / 2); break;
      case mlEnd: Position.LeftTop.y += upright ? w + 5 : static_cast<int32_t>(std::nearbyint(f * 2.2)); break;
    }
  }
  // Has to follow the shifts above and precede the painting, so that overlaps are judged by the
  // final place.
  if (AutoMarkPosition()) marks->AntiOverlap(FirstValueIndex(), ValueIndex, Position);
  TCustomBarSeries::PaintMark(ValueIndex, Text, Position);
}
