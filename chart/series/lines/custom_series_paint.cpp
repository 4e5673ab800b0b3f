// Painting a point-to-point series value by value: each value joins its
// point to the previous one (line, stairs, 3-D ribbon or area piece), null
// points break or bridge the line, the first visible point is led in from
// the chart's edge, and coordinates stay within what the canvas can draw.
#include <algorithm>
#include <cmath>

#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_blend.h"
#include "chart/series/lines/custom_series.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/series/visuals_list.h"
#include "chart/settings/visual_block.h"
#include "chart/series/visual_block_drawing.h"

namespace {
constexpr int32_t kCoordinateLimit = 32767;
constexpr uint8_t kDarkAmount = 64;
// 2^26 is 67,108,864, a thirty-second of the 32-bit integer range on either side of zero, so up to
// 31 such positions can be added without overflow.
constexpr int32_t kFarthestPosition = 1 << 26;

// Switches the chart's axes to their unclamped linear position calculation
// while it lives (when asked to) and puts the previous setting back.
class TFastAxisPositions {
 public:
  // With Enable false or no axes, FAxes stays null and the destructor has nothing to restore.
  TFastAxisPositions(TChartAxes* Axes, bool Enable) : FAxes(Enable ? Axes : nullptr) {
    if (!FAxes) return;
    FOldFastCalc = FAxes->FastCalc();
    FAxes->SetFastCalc(true);
  }
  ~TFastAxisPositions() {
    if (FAxes) FAxes->SetFastCalc(FOldFastCalc);
  }
  // A copy would put the old setting back a second time, possibly while the original still needs
  // the fast calculation.
  TFastAxisPositions(const TFastAxisPositions&) = delete;
  TFastAxisPositions& operator=(const TFastAxisPositions&) = delete;

 private:
  TChartAxes* FAxes;
  bool FOldFastCalc = false;
};
}  // namespace

int32_t TCustomSeries::DrawablePosition(int32_t Position) {
  return std::clamp(Position, -kFarthestPosition, kFarthestPosition);
}

// clNone passes through even when a pass has its own colour: PaintValue and DrawSegment recognise
// a break in the line by it, so the shadow and the outline break where the line does.
TColor TCustomSeries::PaintColorOf(int32_t ValueIndex) const {
  const TColor color = ValueColor(ValueIndex);
  return FPassColor != clSeriesAuto && color != clNone ? FPassColor : color;
}

TColor TCustomSeries::LineColor() const { return FPassColor != clSeriesAuto ? FPassColor : SeriesColor(); }

TColor TCustomSeries::AreaColorFor(TColor Color) const {
  if (FPassColor != clSeriesAuto) return FPassColor;
  return FAreaColor != clSeriesAuto && !ColorEachPoint() ? FAreaColor : Color;
}

// Turns the screen X into an axis value and takes the Y at that share of the way between the two
// points. From (10, 100) to (20, 200), an X that stands for 15 gives t = 0.5 and the value 150, or
// about 141 on a logarithmic axis, where the logarithms are interpolated. t is not limited to
// 0..1, so an X outside the segment extends the line. Without both axes or a point before Index,
// the nearest valid point's own Y is returned.
int32_t TCustomSeries::InterpolatedYPos(int32_t Index, int32_t ScreenX) {
  const TChartAxis* horiz = GetHorizAxis();
  const TChartAxis* vert = GetVertAxis();
  if (!horiz || !vert || Index < 1 || Index >= Count())
    return DrawablePosition(CalcYPos(std::clamp(Index, 0, Count() - 1)));
  const double x0 = XValue(Index - 1), x1 = XValue(Index);
  // Points one above the other would divide by zero below.
  if (x0 == x1) return DrawablePosition(CalcYPos(Index - 1));
  const double y0 = YValue(Index - 1), y1 = YValue(Index);
  const double t = (horiz->CalcPosPoint(ScreenX) - x0) / (x1 - x0);
  double value = 0;
  if (vert->Logarithmic())
    value = y0 > 0 && y1 > 0 ? std::exp(std::log(y0) + (std::log(y1) - std::log(y0)) * t) : 0;
  else
    value = y0 + t * (y1 - y0);
  return DrawablePosition(CalcYPosValue(value));
}

void TCustomSeries::ClipToDrawableRange(int32_t Index, int32_t& X, int32_t& Y) {
  if (X < -kCoordinateLimit || X > kCoordinateLimit) {
    // Cutting X off alone would tilt the line, so Y is computed again for the new X. On a steep
    // line that Y may still be too far out; X then moves towards zero, from 32767 to 10922, 3640,
    // 1213, 404 and at the most 134, until Y fits. The clamp at the end catches what remains, and
    // also a Y that was out of range while X was not.
    X = X < 0 ? -kCoordinateLimit : kCoordinateLimit;
    Y = InterpolatedYPos(Index, X);
    for (int attempt = 0; attempt < 5 && (Y < -kCoordinateLimit || Y > kCoordinateLimit); ++attempt) {
      X /= 3;
      Y = InterpolatedYPos(Index, X);
    }
  }
  Y = std::clamp(Y, -kCoordinateLimit, kCoordinateLimit);
}

// Draws from back to front: the template, or else shadow, emboss and outline, and then the series
// itself over them. Smoothing is updated last, because it may exchange the data that the drawing
// has just used.
void TCustomSeries::PaintAllValues() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  // A line's points are joined and clipped here, so the axes can skip their
  // own clamping; a chart that shows values to a handler gets them as usual.
  const TFastAxisPositions fastPositions(chart->Axes(), FDrawLine && !chart->OnDrawValue);
  TVisualBlock* visualTemplate = Visuals()->Template();
  if (visualTemplate && (FDrawArea || FDrawLine)) {
    PaintTemplate(visualTemplate);
  } else {
    // The passes hide the pointer and the outline changes the line pen for a while; automatic
    // repainting is off so that these temporary changes do not ask for another paint.
    const bool oldAutoRepaint = chart->AutoRepaint();
    chart->SetAutoRepaint(false);
    PaintPass(FShadow.get(), 1);
    // The emboss is a shadow thrown the opposite way, hence the factor of -1.
    PaintPass(FEmboss.get(), -1);
    if (FOutLine->Visible()) PaintOutlinePass();
    chart->SetAutoRepaint(oldAutoRepaint);
  }
  chart->SetBrushCanvas(SeriesColor(), Brush(), Brush()->BackColor());
  // Any colour but clNone will do: a clNone left over from the last paint would make the first
  // point look like one that follows a gap.
  OldColor = clBlack;
  PaintValuesOnce();
  UpdateSmoothing();
}

void TCustomSeries::PaintTemplate(TVisualBlock* Template) {
  if (FirstValueIndex() < 0) return;
  Template->IsCloneable = false;
  // The width runs over the visible points, but the height comes from the largest and smallest
  // value of the value list.
  const TRect r{
      DrawablePosition(CalcXPos(FirstValueIndex())), DrawablePosition(CalcYPosValue(MandatoryValueList()->MaxValue())),
      DrawablePosition(CalcXPos(LastValueIndex())), DrawablePosition(CalcYPosValue(MandatoryValueList()->MinValue()))};
  TCanvas3D* canvas = ParentChart()->Canvas();
  TZadBlend* blend = FTransparency > 0 ? canvas->BeginBlending(r, FTransparency) : nullptr;
  DrawVisualBlock(Template, ParentChart(), r, StartZ, EndZ, Pen(), Brush(), SeriesColor());
  if (blend) canvas->EndBlending(blend);
}

// Each round of drawing must end with the flush. Without it the rest of the polyline would be lost
// or appear in the next pass, after the pen and the colour have changed.
void TCustomSeries::PaintValuesOnce() {
  TChartSeries::PaintAllValues();
  FlushLineRun();
}

// Paints the whole series in one colour at an offset. Both ends of each axis move by the same
// amount, so the positions computed from them shift while the scale stays: a HorizSize of 3 with
// Factor -1 moves everything by -3. The axes may serve other series, so the same amounts are taken
// off again before returning.
void TCustomSeries::PaintPass(TZadShadow* Shadow, int32_t Factor) {
  if (!Shadow->Visible() || Shadow->Size() == 0) return;
  TChartAxis* horiz = GetHorizAxis();
  TChartAxis* vert = GetVertAxis();
  if (!horiz || !vert) return;
  const int32_t dx = Factor * Shadow->HorizSize(), dy = Factor * Shadow->VertSize();
  const bool pointerVisible = FPointer->Visible();
  FPassColor = Shadow->Color();
  // Symbols are left out of the pass; the visibility saved above is restored at the end.
  FPointer->SetVisible(false);
  horiz->IStartPos += dx;
  horiz->IEndPos += dx;
  vert->IStartPos += dy;
  vert->IEndPos += dy;
  OldColor = clBlack;
  PaintValuesOnce();
  horiz->IStartPos -= dx;
  horiz->IEndPos -= dx;
  vert->IStartPos -= dy;
  vert->IEndPos -= dy;
  FPointer->SetVisible(pointerVisible);
  FPassColor = clSeriesAuto;
}

// Draws the line with a wider pen first, so that a border shows on both sides once the series is
// painted over it. The series' own pen is borrowed for this, because the drawing methods read
// LinePen; linePen holds its settings until they are put back.
void TCustomSeries::PaintOutlinePass() {
  TChartPen linePen, outLine;
  linePen.Assign(LinePen());
  outLine.Assign(FOutLine.get());
  // A hidden line counts as one pixel wide here; its pen keeps its own width.
  const int32_t lineWidth = linePen.Visible() ? linePen.Width() : 1;
  const bool pointerVisible = FPointer->Visible();
  FPassColor = outLine.Color();
  FPointer->SetVisible(false);
  LinePen()->Assign(&outLine);
  LinePen()->SetVisible(true);
  LinePen()->SetWidth(2 * outLine.Width() + lineWidth);
  OldColor = clBlack;
  PaintValuesOnce();
  LinePen()->Assign(&linePen);
  if (!FOutLine->Visible()) FOutLine->Assign(&outLine);
  FPointer->SetVisible(pointerVisible);
  FPassColor = clSeriesAuto;
}

// Joins the value to the one painted before it, whose position, origin and colour wait in the Old
// fields; the calls must therefore come in drawing order, beginning at FirstDisplayedIndex. A
// symbol is painted one call late, after the segment that leaves its point, so that it covers both
// line ends. The last point has no such segment and paints its symbol itself.
void TCustomSeries::PaintValue(int32_t ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const bool forward = DrawValuesForward();
  const int32_t first = FirstDisplayedIndex(), last = LastDisplayedIndex();
  const int32_t i = ValueIndex;
  // A piece of the area takes the colour of its later point. Drawn backwards, the piece lies
  // between i and i + 1, so the later point is i + 1.
  TColor c = FDrawArea && !forward && i + 1 < Count() ? PaintColorOf(i + 1) : PaintColorOf(i);
  int32_t X = DrawablePosition(CalcXPos(i)), Y = DrawablePosition(CalcYPos(i));
  // A skipped null borrows the previous position: its segment has no length and is not drawn, and
  // the next point joins up with the one before the null. With point 1 null, the line runs from 0
  // to 2. A null at the start has no previous position and looks ahead for the first real point.
  if (IsNull(i) && TreatNulls() == tnSkip) {
    if (i == first) {
      for (int32_t j = i; j < Count(); ++j)
        if (!IsNull(j)) {
          X = DrawablePosition(CalcXPos(j));
          Y = DrawablePosition(CalcYPos(j));
          break;
        }
    } else {
      X = OldX;
      Y = OldY;
    }
  }
  // After a null that breaks the line, the point becomes its own predecessor, so no segment leads
  // to it from the gap.
  if (OldColor == clNone && TreatNulls() == tnDontPaint) {
    OldX = X;
    OldY = Y;
  }
  BottomPos = DrawablePosition(GetOriginPos(i));
  // The point painted before this one, kept within the visible range.
  const int32_t neighbour = forward ? std::max(i - 1, FirstValueIndex()) : std::min(i + 1, LastValueIndex());
  if (canvas->Pen()->Color() != clBlack) canvas->Pen()->SetColor(clBlack);
  canvas->Brush()->SetColor(c);
  const bool pointerShown = FPointer->Visible() && c != clNone;
  // The first point has nothing on screen to join; it prepares the 3-D shading and, drawn
  // forwards, the lead-in. If it is also the last one, its symbol must be painted here, as the
  // other branches are not reached.
  if (i == first) {
    if (chart->View3D() && FDark3D) {
      const int32_t width = chart->SeriesWidth3D();
      // The steepness of the depth direction, which DrawLine3D compares with the slope of each
      // segment: a height of 10 and a width of 20 give 0.5.
      tmpDark3DRatio = width == 0 ? 1.0 : std::fabs(double(chart->SeriesHeight3D()) / width);
    }
    if (first == FirstValueIndex() && i > 0) LeadIn(i, X, Y, c);
    if (i == last && pointerShown) PaintPointer(X, Y, c, i);
    // A canvas that can turn the chart all the way round shows the area's
    // left end too.
    if (chart->View3D() && FDrawArea && canvas->SupportsFullRotation())
      canvas->RectangleZ(X, std::min(Y, BottomPos), std::max(Y, BottomPos), StartZ, EndZ);
  } else if (i == last) {
    DrawSegment(i, X, Y, c, true, neighbour);
    if (pointerShown) PaintPointer(X, Y, c, i);
    // Drawn backwards, the lowest visible index comes last, so its lead-in is drawn here and not
    // at the first point.
    if (first == LastValueIndex() && i > 0) LeadIn(i, X, Y, c);
  } else {
    DrawSegment(i, X, Y, c, true, neighbour);
  }
  OldX = X;
  OldY = Y;
  OldBottomPos = BottomPos;
  OldColor = c;
}

// Draws the part of the line that comes from the point before the visible range, by setting the
// Old fields as if that point had just been painted. An area starts at the point itself, because
// it needs its origin too; a line starts at the chart's edge, at the interpolated height or, for
// stairs, at the previous point's height. No symbol is asked for, since the previous point is not
// a visible one.
void TCustomSeries::LeadIn(int32_t ValueIndex, int32_t X, int32_t Y, TColor Color) {
  const int32_t previous = ValueIndex - 1;
  if (FDrawArea) {
    OldX = DrawablePosition(CalcXPos(previous));
    OldY = DrawablePosition(CalcYPos(previous));
    OldBottomPos = DrawablePosition(GetOriginPos(previous));
  } else {
    const TRect& r = ParentChart()->ChartRect;
    const TChartAxis* horiz = GetHorizAxis();
    OldX = horiz && horiz->Inverted() ? r.Right : r.Left;
    OldY = FStairs ? DrawablePosition(CalcYPos(previous)) : InterpolatedYPos(ValueIndex, OldX);
  }
  if (!IsNull(previous)) DrawSegment(ValueIndex, X, Y, Color, false, previous);
}

void TCustomSeries::DrawSegment(int32_t ValueIndex, int32_t X, int32_t Y, TColor Color, bool WithPointers,
                                int32_t Neighbour) {
  TCustomAxisPanel* chart = ParentChart();
  // A segment without length or colour is left out; only tnIgnore still draws the line to a null.
  const bool drawn = !(OldX == X && OldY == Y) && !(Color == clNone && TreatNulls() != tnIgnore);
  if (drawn) {
    if (chart->View3D() && (FDrawArea || FDrawLine)) DrawLine3D(X, Y, Color);
    if (FDrawArea)
      DrawAreaPiece(ValueIndex, X, Y, Color);
    else if (!chart->View3D() && FDrawLine)
      // The segment between two points takes the colour of the later one
      // (and is clipped along its own two points) whichever way the values
      // are drawn: an inverted axis mirrors the line without recolouring it.
      DrawLine2D(std::max(ValueIndex, Neighbour), X, Y, Color);
  }
  if (!WithPointers || !FPointer->Visible()) return;
  // The previous point's symbol comes after the segment so that it lies on top. If that point had
  // no colour, tnDontPaint leaves the symbol out, and the other null styles lend it the colour of
  // this point.
  if (OldColor != clNone)
    PaintPointer(OldX, OldY, OldColor, Neighbour);
  else if (TreatNulls() != tnDontPaint)
    PaintPointer(OldX, OldY, PaintColorOf(ValueIndex), Neighbour);
}

void TCustomSeries::DrawLine2D(int32_t SegmentIndex, int32_t X, int32_t Y, TColor Color) {
  TCanvas3D* canvas = ParentChart()->Canvas();
  TColor c = Color;
  if (FColorEachLine)
    c = PaintColorOf(SegmentIndex);
  else if (FPassColor != clSeriesAuto || LinePen()->Color() == clBlack)
    c = LineColor();
  else {
    c = LinePen()->Color();
    // A line pen of a colour of its own gives the series that colour.
    if (c != SeriesColor()) SetSeriesColor(c);
  }
  // A segment to a null point drawn anyway (tnIgnore) has no colour of its own.
  if (c == clNone) c = LineColor();
  // Clipping works on copies: the Old fields keep the unclipped position for the symbol that
  // DrawSegment paints afterwards. Both ends are clipped along the same segment, so they stay on
  // one line where possible.
  int32_t x0 = OldX, y0 = OldY;
  ClipToDrawableRange(SegmentIndex, X, Y);
  ClipToDrawableRange(SegmentIndex, x0, y0);
  const TColor penColor = (ColorEachPoint() && !FPointer->Visible()) || FColorEachLine ? c : LineColor();
  if (CanJoinLineRun()) {
    JoinLineRun({x0, y0}, {X, Y}, penColor);
    return;
  }
  // This segment is drawn at once, so whatever is still collected has to reach the canvas before
  // it.
  FlushLineRun();
  canvas->AssignVisiblePenColor(LinePen(), penColor);
  TZadBlend* blend = nullptr;
  if (FTransparency > 0) {
    const int32_t w = LinePen()->Width();
    // The rectangle is widened by the pen width on each side, or the edges of a thick line would
    // fall outside the blended part.
    blend = canvas->BeginBlending({std::min(x0, X) - w, std::min(y0, Y) - w, std::max(x0, X) + w, std::max(y0, Y) + w},
                                  FTransparency);
  }
  if (FStairs) {
    canvas->MoveTo(x0, y0);
    if (FInvertedStairs)
      canvas->LineTo(x0, Y);
    else
      canvas->LineTo(X, y0);
    canvas->LineTo(X, Y);
  } else {
    canvas->Line(x0, y0, X, Y);
  }
  if (blend) canvas->EndBlending(blend);
}

// Refuses whatever would make one late polyline differ from separate lines: symbols and handlers
// need their turn between the segments, blending works on a rectangle per segment, and dashes or
// thick corners may look different when joined.
bool TCustomSeries::CanJoinLineRun() const {
  const TCustomAxisPanel* chart = ParentChart();
  const TChartPen* pen = LinePen();
  return FTransparency == 0 && !FPointer->Visible() && !chart->OnDrawValue && !chart->Canvas()->SupportsID &&
         pen->Visible() && pen->Style() == psSolid && pen->Width() <= 1;
}

void TCustomSeries::JoinLineRun(const TPoint& From, const TPoint& To, TColor PenColor) {
  // A new colour, or a start that is not the last end, as after a gap, begins a new run. Segments
  // A-B and B-C of one colour are kept as A, B, C.
  if (!FLineRun.empty() && (PenColor != FLineRunColor || FLineRun.back() != From)) FlushLineRun();
  if (FLineRun.empty()) {
    FLineRun.push_back(From);
    FLineRunColor = PenColor;
  }
  if (FStairs) FLineRun.push_back(FInvertedStairs ? TPoint{From.x, To.y} : TPoint{To.x, From.y});
  FLineRun.push_back(To);
}

void TCustomSeries::FlushLineRun() {
  if (FLineRun.size() >= 2) {
    TCanvas3D* canvas = ParentChart()->Canvas();
    canvas->AssignVisiblePenColor(LinePen(), FLineRunColor);
    canvas->Polyline(FLineRun);
  }
  // Cleared even when nothing was drawn, so that the next run starts with its own first point and
  // colour.
  FLineRun.clear();
}

void TCustomSeries::DrawLine3D(int32_t X, int32_t Y, TColor Color) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const TColor face = FColorEachLine || FDrawArea ? AreaColorFor(Color) : LineColor();
  canvas->Brush()->SetStyle(Brush()->Style());
  canvas->Brush()->SetColor(face);
  canvas->AssignVisiblePen(LinePen());
  const bool forward = DrawValuesForward();
  if (FStairs) {
    // l is the point with the lower index whichever way the values are drawn, so a step bends the
    // same way in both directions. From l (10, 50) to r (30, 20), the tread lies at Y 50 and the
    // riser at X 30; inverted, the riser stands at X 10 and the tread lies at Y 20.
    const TPoint l = forward ? TPoint{OldX, OldY} : TPoint{X, Y};
    const TPoint r = forward ? TPoint{X, Y} : TPoint{OldX, OldY};
    const int32_t vertX = FInvertedStairs ? l.x : r.x;
    const int32_t horizY = FInvertedStairs ? r.y : l.y;
    auto vertical = [&] {
      if (FDark3D) canvas->Brush()->SetColor(DarkerColor(face, kDarkAmount));
      canvas->RectangleZ(vertX, std::min(l.y, r.y), std::max(l.y, r.y), StartZ, EndZ);
      canvas->Brush()->SetColor(face);
    };
    if (FInvertedStairs) vertical();
    canvas->RectangleY(l.x, horizY, r.x, StartZ, EndZ);
    if (!FInvertedStairs) vertical();
    return;
  }
  if (FLineHeight > 0 && !FDrawArea) {
    // Gives the ribbon a thickness: a front face from the line down by FLineHeight, closed by a
    // side face at the last displayed point.
    canvas->PlaneWithZ({X, Y}, {OldX, OldY}, {OldX, OldY + FLineHeight}, {X, Y + FLineHeight}, StartZ);
    if (X == DrawablePosition(CalcXPos(LastDisplayedIndex()))) canvas->RectangleZ(X, Y, Y + FLineHeight, StartZ, EndZ);
  }
  // A segment that rises more steeply than the depth direction is shaded. With a ratio of 0.5,
  // going from (0, 100) to (20, 80) gives 1 and is darkened, while (20, 95) gives 0.25 and is not.
  // X must differ from OldX to keep the division valid.
  if (FDark3D && !canvas->SupportsFullRotation() && X != OldX && tmpDark3DRatio != 0 &&
      (double(OldY) - Y) / (double(X) - OldX) > tmpDark3DRatio)
    canvas->Brush()->SetColor(canvas->Monochrome() ? clWhite : DarkerColor(face, kDarkAmount));
  TZadBlend* blend = nullptr;
  if (FTransparency > 0) {
    // Blending needs a rectangle on the screen, so the ribbon's four corners are projected first
    // and then enclosed.
    const TPointArray corners{canvas->Calculate3DPosition(X, Y, StartZ),
                              canvas->Calculate3DPosition(OldX, OldY, StartZ),
                              canvas->Calculate3DPosition(OldX, OldY, EndZ), canvas->Calculate3DPosition(X, Y, EndZ)};
    TRect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const TPoint& p : corners)
      box = {std::min(box.Left, p.x), std::min(box.Top, p.y), std::max(box.Right, p.x), std::max(box.Bottom, p.y)};
    blend = canvas->BeginBlending(box, FTransparency);
  }
  canvas->Plane3D({X, Y}, {OldX, OldY}, StartZ, EndZ);
  if (blend) canvas->EndBlending(blend);
}

void TCustomSeries::DrawAreaPiece(int32_t ValueIndex, int32_t X, int32_t Y, TColor Color) {
  TCustomAxisPanel* chart = ParentChart();
  TCanvas3D* canvas = chart->Canvas();
  const TColor area = AreaColorFor(Color);
  const TColor back = FAreaBrush->Color() == clSeriesAuto ? LineColor() : FAreaBrush->Color();
  chart->SetBrushCanvas(area, FAreaBrush.get(), back);
  const bool autoPen = FAreaLinesPen->Color() == clSeriesAuto || !FAreaLinesPen->Visible();
  canvas->AssignVisiblePenColor(FAreaLinesPen.get(), autoPen ? Color : FAreaLinesPen->Color());
  const bool is3D = chart->View3D();
  const bool fullRotation = is3D && canvas->SupportsFullRotation();
  // The side face closes the area where it ends: at the last displayed point and, unless nulls
  // break the line, next to a null. The darker brush is put back to the area colour for the front.
  if (is3D && (ValueIndex == LastDisplayedIndex() ||
               (TreatNulls() != tnDontPaint && ((ValueIndex + 1 < Count() && IsNull(ValueIndex + 1)) ||
                                                (ValueIndex > 0 && IsNull(ValueIndex - 1)))))) {
    if (FDark3D) canvas->Brush()->SetColor(DarkerColor(area, kDarkAmount));
    canvas->RectangleZ(X, std::min(Y, BottomPos), std::max(Y, BottomPos), StartZ, EndZ);
    canvas->Brush()->SetColor(area);
  }
  if (FStairs) {
    const bool forward = DrawValuesForward();
    // A step has the height and the origin of its lower-index point, or of the higher one when
    // inverted. Drawn forwards the lower one is in the Old fields; drawn backwards it is the
    // current point, so the two sources change places.
    int32_t top = FInvertedStairs ? Y : OldY;
    int32_t base = FInvertedStairs ? BottomPos : OldBottomPos;
    if (!forward) {
      top = FInvertedStairs ? OldY : Y;
      base = FInvertedStairs ? OldBottomPos : BottomPos;
    }
    const TRect step = forward ? TRect{OldX, top, X + 1, base} : TRect{X + 1, top, OldX, base};
    if (is3D) {
      canvas->RectangleWithZ(step, StartZ);
      if (fullRotation) canvas->RectangleWithZ(step, EndZ);
    } else {
      canvas->Rectangle(step);
    }
    // The line along the steps follows the fill, which would otherwise cover it.
    if (LinePen()->Visible()) {
      canvas->AssignVisiblePen(LinePen());
      canvas->MoveTo(OldX, OldY);
      canvas->LineTo(FInvertedStairs ? OldX : X, FInvertedStairs ? Y : OldY);
      canvas->LineTo(X, Y);
    }
    return;
  }
  // Each point brings its own origin, so the lower edge can slope as well.
  const TPointArray piece{{OldX, OldBottomPos}, {OldX, OldY}, {X, Y}, {X, BottomPos}};
  TZadBlend* blend = nullptr;
  // The origins count too, as a value may lie on either side of its origin.
  if (FTransparency > 0)
    blend = canvas->BeginBlending({std::min(OldX, X), std::min({OldY, Y, OldBottomPos, BottomPos}), std::max(OldX, X),
                                   std::max({OldY, Y, OldBottomPos, BottomPos})},
                                  FTransparency);
  if (is3D) {
    // Seen from behind, the front of the area is its far side.
    const int32_t rotation = chart->View3DOptions()->Rotation();
    const int32_t frontZ = rotation > 90 && rotation < 270 ? EndZ : StartZ;
    canvas->PolygonWithZ(piece, frontZ);
    // The far side is added where the canvas can show it, unless it has just been painted as the
    // front.
    if (fullRotation && frontZ != EndZ) canvas->PolygonWithZ(piece, EndZ);
  } else {
    canvas->Polygon(piece);
  }
  if (blend) canvas->EndBlending(blend);
  // Drawn after the blending has ended, so the line stays opaque over a transparent area.
  if (LinePen()->Visible()) {
    canvas->AssignVisiblePenColor(LinePen(), FColorEachLine ? Color : LineColor());
    canvas->LineWithZ(OldX, OldY, X, Y, StartZ);
  }
}

// Draws from the position left by the previous call to V1 on the given axis, so the calls have to
// follow the order of the points. The end lies half of Size beyond V1, towards larger values.
void TCustomSeries::PaintSegmentTo(int32_t ValueIndex, int32_t Size, double V1, double V2, TChartAxis* Axis) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || !Axis) return;
  int32_t X = DrawablePosition(CalcXPos(ValueIndex)), Y = DrawablePosition(CalcYPos(ValueIndex));
  int32_t h = Size / 2;
  const bool vertical = !Axis->Horizontal();
  const TChartAxis* vert = GetVertAxis();
  const TChartAxis* horiz = GetHorizAxis();
  // Screen Y grows downwards, so larger values mean a smaller Y on a normal vertical axis: a Size
  // of 10 gives -5 there and +5 on a normal horizontal one. Inverted axes swap the signs.
  if ((vertical && !(vert && vert->Inverted())) || (!vertical && horiz && horiz->Inverted())) h = -h;
  if (vertical)
    Y = DrawablePosition(CalcYPosValue(V1)) + h;
  else
    X = DrawablePosition(CalcXPosValue(V1)) + h;
  TCanvas3D* canvas = chart->Canvas();
  bool clearPen = false;
  if (ValueIndex > 0) {
    const double previous = vertical ? YValue(ValueIndex - 1) : XValue(ValueIndex - 1);
    // The connecting line is hidden when the previous point's value already lies within the range;
    // the bounds are compared in opposite order for the two directions.
    clearPen = vertical ? previous >= V1 && previous <= V2 : previous >= V2 && previous <= V1;
  }
  if (clearPen)
    canvas->Pen()->SetStyle(psClear);
  else
    canvas->AssignVisiblePen(Pen());
  canvas->Line(OldX, OldY, X, Y);
  if (FPointer->Visible() && ValueIndex > 0) PaintPointer(OldX, OldY, OldColor, ValueIndex - 1);
  OldX = X;
  OldY = Y;
}
