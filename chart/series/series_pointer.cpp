/*
 * Draws the symbol of a point in many shapes, flat or in 3-D, and builds the callouts of marks on
 * top of it. DrawPointer does the painting with whatever pen and brush the canvas holds, so
 * PrepareCanvas or PrepareOwnColor has to run first. A callout draws its arrow and then, when it
 * has no arrow head, a flat pointer at the arrow's start. The marks callout adds a length and
 * moves a mark's position away from its point.
 */
#include "chart/series/series_pointer.h"

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_blend.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_marks_positions.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

// ---- pointer

TSeriesPointer::TSeriesPointer(TChartSeries* AOwner)
    : FEmboss(std::make_unique<TZadEmboss>(RepaintHandler())),
      FSeries(AOwner),
      FShadow(std::make_unique<TZadShadow>(RepaintHandler())) {
  FParent = AOwner ? AOwner->ParentChart() : nullptr;
  FEmboss->PresetValues(false, FEmboss->Color(), 3);
  FShadow->PresetValues(false, FShadow->Color(), 3);
}

TSeriesPointer::~TSeriesPointer() = default;

// The series' present chart wins, so a series moved to another chart takes its pointer along. The
// chart kept at construction serves only when there is no series or it has no chart.
TCustomZadPanel* TSeriesPointer::Chart() const {
  if (FSeries && FSeries->ParentChart()) return FSeries->ParentChart();
  return FParent;
}

void TSeriesPointer::RepaintChart() const {
  if (TCustomZadPanel* chart = Chart()) chart->Invalidate();
}

void TSeriesPointer::Assign(TPersistent* Source) {
  // A source of another kind skips this block and still reaches the base class. Emboss and shadow
  // are copied by content, so both pointers keep their own objects.
  if (auto* source = dynamic_cast<TSeriesPointer*>(Source)) {
    FDark3D = source->FDark3D;
    FDepth = source->FDepth;
    FDraw3D = source->FDraw3D;
    FHorizSize = source->FHorizSize;
    FInflate = source->FInflate;
    FStyle = source->FStyle;
    FTransparency = source->FTransparency;
    FVertSize = source->FVertSize;
    FEmboss->Assign(source->FEmboss.get());
    FShadow->Assign(source->FShadow.get());
  }
  TZadCustomShapeBrushPen::Assign(Source);
}

void TSeriesPointer::SetEmboss(TZadEmboss* Value) { FEmboss->Assign(Value); }

void TSeriesPointer::SetShadow(TZadShadow* Value) { FShadow->Assign(Value); }

namespace {
// Runs before a setter changes anything, so a size of 0 or less throws and leaves the old size in
// place.
void CheckPointerSize(int32_t Value) {
  if (Value <= 0) throw ChartException(ChartMessage(cmPointerSizeMustBeGreaterThan));
}
}  // namespace

void TSeriesPointer::SetHorizSize(int32_t Value) {
  CheckPointerSize(Value);
  Change(FHorizSize, Value);
}

void TSeriesPointer::SetVertSize(int32_t Value) {
  CheckPointerSize(Value);
  Change(FVertSize, Value);
}

void TSeriesPointer::SetSize(int32_t Value) {
  CheckPointerSize(Value);
  SetHorizSize(Value);
  SetVertSize(Value);
}

void TSeriesPointer::SetStyle(TSeriesPointerStyle Value) { Change(FStyle, Value); }

void TSeriesPointer::PrepareCanvas(TCanvas3D* ACanvas, TColor ColorValue) {
  TChartPen* pen = Pen();
  // An automatic pen colour becomes that of the point. A hidden pen has to be cleared on the
  // canvas, or the outline would use the pen of an earlier drawing.
  if (pen->Visible())
    ACanvas->AssignVisiblePenColor(pen, pen->Color() == clSeriesAuto ? ColorValue : pen->Color());
  else if (ACanvas->Pen()->Style() != psClear)
    ACanvas->Pen()->SetStyle(psClear);
  TChartBrush* brush = Brush();
  TColor color = brush->Color();
  // An automatic solid brush is filled with the point's colour. With a pattern the brush's back
  // colour is used here, and the point's colour goes along as the last argument of AssignBrush.
  if (color == clSeriesAuto) color = brush->Style() == bsSolid ? ColorValue : brush->BackColor();
  ACanvas->AssignBrush(brush, color, ColorValue);
}

void TSeriesPointer::PrepareOwnColor() {
  if (TCustomZadPanel* chart = Chart()) PrepareCanvas(chart->Canvas(), Color());
}

void TSeriesPointer::Draw(int32_t X, int32_t Y) { Draw(X, Y, Color(), FStyle); }

// Does not set pen or brush, so the caller prepares the canvas beforehand. ColorValue alone does
// not colour the shape; it serves as the end of a gradient.
void TSeriesPointer::Draw(int32_t px, int32_t py, TColor ColorValue, TSeriesPointerStyle AStyle) {
  TCustomZadPanel* chart = Chart();
  if (!chart) return;
  DrawPointer(chart->Canvas(), chart->View3D(), px, py, FHorizSize, FVertSize, ColorValue, AStyle);
}

void TSeriesPointer::InflateHorizMargins(int32_t& Left, int32_t& Right) const {
  if (!Visible() || !FInflate) return;
  // Takes the larger value and does not add, so several series can widen the same margins in turn.
  // A size of 4 asks for 5 pixels: a margin of 2 becomes 5, one of 10 stays.
  Left = std::max(Left, FHorizSize + 1);
  Right = std::max(Right, FHorizSize + 1);
}

void TSeriesPointer::InflateVertMargins(int32_t& Top, int32_t& Bottom) const {
  if (!Visible() || !FInflate) return;
  Top = std::max(Top, FVertSize + 1);
  Bottom = std::max(Bottom, FVertSize + 1);
}

int32_t TSeriesPointer::PointerStartZ() const {
  if (!FSeries) return Z;
  // A depth of 0 fills the whole depth of the series; any other reaches that far to both sides of
  // the middle. With MiddleZ 20 and a depth of 5 the pointer runs from 15 to 25. Without a series,
  // start, middle and end are all Z.
  return FDepth != 0 ? FSeries->MiddleZ - FDepth : FSeries->StartZ;
}

int32_t TSeriesPointer::PointerMiddleZ() const { return FSeries ? FSeries->MiddleZ : Z; }

int32_t TSeriesPointer::PointerEndZ() const {
  if (!FSeries) return Z;
  return FDepth != 0 ? FSeries->MiddleZ + FDepth : FSeries->EndZ;
}

namespace {
// The six corners of the hexagon inside R around (px, py).
TPointArray HexagonPoints(const TRect& R, int32_t px, int32_t py, int32_t tmpVert) {
  // Half the vertical size, rounded down: with tmpVert 4 the upright sides run from py - 2 to py +
  // 2, while the tips reach the top and bottom of R.
  const int32_t h = tmpVert / 2;
  return {{px, R.Top}, {R.Right, py - h}, {R.Right, py + h}, {px, R.Bottom}, {R.Left, py + h}, {R.Left, py - h}};
}

// A polygon flat, or projected at depth Z in 3-D.
void DrawPolygonAt(TCanvas3D* Canvas, bool Is3D, const TPointArray& Points, int32_t Z) {
  if (Is3D)
    Canvas->PolygonWithZ(Points, Z);
  else
    Canvas->Polygon(Points);
}

void DrawLineAt(TCanvas3D* Canvas, bool Is3D, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, int32_t Z) {
  if (Is3D)
    Canvas->LineWithZ(X0, Y0, X1, Y1, Z);
  else
    Canvas->Line(X0, Y0, X1, Y1);
}
}  // namespace

void TSeriesPointer::DrawShadowOf(TCanvas3D* ACanvas, TZadShadow* AShadow, const TRect& R, TSeriesPointerStyle AStyle,
                                  int32_t Z0, int32_t tmpVert) {
  if (!AShadow->Visible() || AShadow->Size() == 0) return;
  // The other shapes get no shadow or emboss, even when one is visible.
  if (AStyle != psRectangle && AStyle != psCircle && AStyle != psHexagon) return;
  // The pointer is drawn right after its shadow with the brush and pen prepared earlier, so what
  // the shadow may change is saved here and put back at the end.
  const TColor brushColor = ACanvas->Brush()->Color();
  const TBrushStyle brushStyle = ACanvas->Brush()->Style();
  const TPenStyle penStyle = ACanvas->Pen()->Style();
  if (AStyle == psRectangle) {
    AShadow->Draw(ACanvas, R, Z0);
  } else if (AStyle == psCircle) {
    AShadow->DrawEllipse(ACanvas, R, Z0);
  } else {
    TPointArray points = HexagonPoints(R, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, tmpVert);
    // This form of Draw takes no depth, so the corners are projected beforehand.
    for (TPoint& p : points) p = ACanvas->Calculate3DPosition(p, Z0);
    AShadow->Draw(ACanvas, points);
  }
  ACanvas->Brush()->SetColor(brushColor);
  ACanvas->Brush()->SetStyle(brushStyle);
  ACanvas->Pen()->SetStyle(penStyle);
}

void TSeriesPointer::DrawPointer(TCanvas3D* ACanvas, bool Is3D, int32_t px, int32_t py, int32_t tmpHoriz,
                                 int32_t tmpVert, TColor ColorValue, TSeriesPointerStyle AStyle) {
  // The sizes are half sizes: 4 by 4 around (50, 50) gives a box from 46 to 54 each way.
  const TRect r{px - tmpHoriz, py - tmpVert, px + tmpHoriz, py + tmpVert};
  const int32_t z0 = PointerStartZ(), z1 = PointerEndZ(), zm = PointerMiddleZ();
  // Both are drawn before the shape, so that it covers them, and outside the blending that starts
  // below.
  DrawShadowOf(ACanvas, FShadow.get(), r, AStyle, z0, tmpVert);
  DrawShadowOf(ACanvas, FEmboss.get(), r, AStyle, z0, tmpVert);

  TZadBlend* blend = nullptr;
  // Blending covers everything up to EndBlending at the end of the method, so no case of the
  // switch may return early. At a transparency of 0, blend stays null and nothing is ended.
  if (FTransparency > 0) {
    // A flat pointer (a legend symbol, also in a 3-D chart) blends its flat
    // shape, not one projected at the series' depth.
    TRect box{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
    if (Is3D) {
      TCustomZadPanel* chart = Chart();
      if (FDraw3D && AStyle == psRectangle && chart && chart->View3DOptions()->Orthogonal()) {
        // In an orthogonal view the cube's side and top faces show to the right and above, so the
        // box grows by the depth: with z0 at 0 and z1 at 10, Right gains 10 and Top goes up by 10.
        box.Right += z1 - z0;
        box.Top -= z1 - z0;
      }
      const TPoint topLeft = ACanvas->Calculate3DPosition(box.Left, box.Top, z0);
      const TPoint bottomRight = ACanvas->Calculate3DPosition(box.Right, box.Bottom, z0);
      box = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    blend = ACanvas->BeginBlending(box, FTransparency);
  }
  // Makes the gradient end in the point's colour, unless FullGradient keeps the brush's own end
  // colour.
  if (!FullGradient && Brush()->HasGradient()) {
    TCustomZadPanel* chart = Chart();
    const bool autoRepaint = chart && chart->AutoRepaint();
    // Changing the gradient could ask for a repaint in the middle of drawing, so repainting is
    // held back. The former setting is put back afterwards, as it may already have been off.
    if (chart) chart->SetAutoRepaint(false);
    Brush()->Gradient()->SetEndColor(ColorValue);
    // The canvas was prepared before the brush's gradient changed, so its own gradient needs the
    // new end colour too.
    ACanvas->Gradient()->SetEndColor(ColorValue);
    if (chart) chart->SetAutoRepaint(autoRepaint);
  }

  switch (AStyle) {
    case psRectangle:
      if (!Is3D)
        ACanvas->Rectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
      else if (FDraw3D)
        ACanvas->Cube(r.Left, r.Right, r.Top, r.Bottom, z0, z1, FDark3D, 0);
      else
        ACanvas->RectangleWithZ({r.Left, r.Top, r.Right + 1, r.Bottom + 1}, z0);
      break;
    case psCircle:
      // A sphere has one radius, taken from the horizontal size, so the vertical size has no
      // effect on it.
      if (Is3D && FDraw3D && ACanvas->SupportsFullRotation())
        ACanvas->Sphere(px, py, zm, tmpHoriz);
      else if (Is3D)
        ACanvas->EllipseWithZ(r, z0);
      else
        ACanvas->Ellipse(r);
      break;
    case psTriangle:
    case psDownTriangle: {
      // The sign turns the triangle over. With py 50 and tmpVert 4, the upright one has its base
      // at 54 and its tip at 46; the down one has its base at 46 and its tip at 54.
      const int32_t v = AStyle == psTriangle ? tmpVert : -tmpVert;
      if (Is3D && FDraw3D)
        ACanvas->Pyramid(true, r.Left, py - v, r.Right, py + v, z0, z1, FDark3D);
      else
        DrawPolygonAt(ACanvas, Is3D, {{r.Left, py + v}, {r.Right, py + v}, {px, py - v}}, z0);
      break;
    }
    case psStar:
    case psCross:
    case psDiagCross:
      // A star is both crosses together: it passes this test and the next one, while each cross
      // passes only its own.
      if (AStyle != psDiagCross) {
        DrawLineAt(ACanvas, Is3D, px, r.Top, px, r.Bottom + 1, z0);
        DrawLineAt(ACanvas, Is3D, r.Left, py, r.Right + 1, py, z0);
      }
      if (AStyle != psCross) {
        DrawLineAt(ACanvas, Is3D, r.Left, r.Top, r.Right + 1, r.Bottom + 1, z0);
        DrawLineAt(ACanvas, Is3D, r.Right, r.Top, r.Left - 1, r.Bottom + 1, z0);
      }
      break;
    case psDiamond: DrawPolygonAt(ACanvas, Is3D, {{r.Left, py}, {px, r.Top}, {r.Right, py}, {px, r.Bottom}}, z0); break;
    // The dot takes the colour of the prepared brush, not ColorValue.
    case psSmallDot:
      if (Is3D)
        ACanvas->SetPixel3D(px, py, zm, ACanvas->Brush()->Color());
      else
        ACanvas->SetPixel(px, py, ACanvas->Brush()->Color());
      break;
    case psLeftTriangle: DrawPolygonAt(ACanvas, Is3D, {{r.Left, py}, {r.Right, r.Bottom}, {r.Right, r.Top}}, z0); break;
    case psRightTriangle: DrawPolygonAt(ACanvas, Is3D, {{r.Right, py}, {r.Left, r.Bottom}, {r.Left, r.Top}}, z0); break;
    case psHexagon: DrawPolygonAt(ACanvas, Is3D, HexagonPoints(r, px, py, tmpVert), z0); break;
    case psNothing:
    case psVisual: break;
  }
  if (blend) ACanvas->EndBlending(blend);
}

namespace {
// Names for the values of Style, so their order has to follow that of the enum.
constexpr const char16_t* kPointerStyleNames[] = {
    u"psRectangle", u"psCircle",   u"psTriangle", u"psDownTriangle", u"psCross",         u"psDiagCross", u"psStar",
    u"psDiamond",   u"psSmallDot", u"psNothing",  u"psLeftTriangle", u"psRightTriangle", u"psHexagon",   u"psVisual"};
constexpr const char16_t* kArrowHeadNames[] = {u"ahNone", u"ahLine", u"ahSolid"};
}  // namespace

const TPropertyTable& TSeriesPointer::PublishedProperties() const {
  using P = TPropertyOf<TSeriesPointer>;
  using S = TSeriesPointer;
  // Built once and shared by all pointers, on top of the base table. Each default has to match
  // what a new pointer holds, or a form would leave out a value that differs from it on reading.
  static const TPropertyTable table(
      TZadCustomShapeBrushPen::PublishedProperties(),
      {P::Object(u"Brush", &S::Brush, &S::SetBrush), ColorProperty<S>(u"Color", &S::Color, &S::SetColor),
       P::Boolean(u"Dark3D", &S::Dark3D, &S::SetDark3D, {.Default = true}),
       P::Integer(u"Depth", &S::Depth, &S::SetDepth, {.Default = 0}),
       P::Boolean(u"Draw3D", &S::Draw3D, &S::SetDraw3D, {.Default = true}),
       P::Object(u"Emboss", &S::Emboss, &S::SetEmboss),
       P::Integer(u"HorizSize", &S::HorizSize, &S::SetHorizSize, {.Default = 4}),
       P::Boolean(u"InflateMargins", &S::InflateMargins, &S::SetInflateMargins, {.Default = true}),
       P::Object(u"Pen", &S::Pen, &S::SetPen), P::Object(u"Shadow", &S::Shadow, &S::SetShadow),
       P::Enumeration(u"Style", &S::Style, &S::SetStyle, kPointerStyleNames, {.Default = psRectangle}),
       P::Integer(u"Transparency", &S::Transparency, &S::SetTransparency, {.Default = 0}),
       P::Integer(u"VertSize", &S::VertSize, &S::SetVertSize, {.Default = 4}),
       P::Boolean(u"Visible", &S::Visible, &S::SetVisible)});
  return table;
}

// ---- callout

TCallout::TCallout(TChartSeries* AOwner)
    : TSeriesPointer(AOwner), FArrow(std::make_unique<TWhitePen>(RepaintHandler())) {
  // Lets DrawPointer leave the gradient's end colour as the user set it.
  FullGradient = true;
  SetDraw3D(false);
  Brush()->SetColor(clBlack);
}

TCallout::~TCallout() = default;

void TCallout::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCallout*>(Source)) {
    // The callout's own settings are copied here and the rest by the pointer; a plain pointer as
    // source leaves distance and arrow untouched.
    FDistance = source->FDistance;
    FArrow->Assign(source->FArrow.get());
    FArrowHead = source->FArrowHead;
    FArrowHeadSize = source->FArrowHeadSize;
  }
  TSeriesPointer::Assign(Source);
}

const TPropertyTable& TCallout::PublishedProperties() const {
  using P = TPropertyOf<TCallout>;
  using C = TCallout;
  // Draw3D is listed again because the constructor turns it off here, while the pointer's default
  // is on.
  static const TPropertyTable table(
      TSeriesPointer::PublishedProperties(),
      {P::Object(u"Arrow", &C::Arrow, &C::SetArrow),
       P::Enumeration(u"ArrowHead", &C::ArrowHead, &C::SetArrowHead, kArrowHeadNames, {.Default = ahNone}),
       P::Integer(u"ArrowHeadSize", &C::ArrowHeadSize, &C::SetArrowHeadSize, {.Default = 8}),
       P::Integer(u"Distance", &C::Distance, &C::SetDistance, {.Default = 0}),
       P::Boolean(u"Draw3D", &C::Draw3D, &C::SetDraw3D, {.Default = false})});
  return table;
}

void TCallout::DrawCallout(TColor /*AColor*/, TPoint From, TPoint Mid, TPoint To, int32_t Z, bool HasMid) {
  TCustomZadPanel* chart = Chart();
  if (!chart) return;
  TCanvas3D* canvas = chart->Canvas();
  const TPoint offset{chart->ChartBounds().Left, chart->ChartBounds().Top};
  // The points were passed by value, so this shift does not reach the caller's position.
  if (offset.x != 0 || offset.y != 0)
    for (TPoint* p : {&From, &Mid, &To}) *p = {p->x + offset.x, p->y + offset.y};
  const bool is3D = chart->View3D();
  if (FArrow->Visible()) {
    // Sets the brush for a solid head, and a pen that the arrow's pen then replaces, so it has to
    // come first. Without a solid head the brush is cleared, leaving nothing to fill with.
    PrepareOwnColor();
    if (FArrowHead != ahSolid) canvas->Brush()->SetStyle(bsClear);
    canvas->AssignVisiblePen(FArrow.get());
    if (FArrowHead != ahNone) {
      // The canvas' usual arrow: a solid one has a shaft half as wide as its
      // head (a full-width shaft would hide the head).
      canvas->Arrow(FArrowHead == ahSolid, To, From, FArrowHeadSize, FArrowHeadSize, Z);
    } else if (HasMid) {
      DrawLineAt(canvas, is3D, From.x, From.y, Mid.x, Mid.y, Z);
      DrawLineAt(canvas, is3D, Mid.x, Mid.y, To.x, To.y, Z);
    } else {
      DrawLineAt(canvas, is3D, From.x, From.y, To.x, To.y, Z);
    }
  }
  // The pointer shape takes the place of the arrow head, so it shows only when there is none. It
  // also shows with a hidden arrow.
  if (FArrowHead == ahNone && Visible()) {
    // Needed again, because drawing the arrow replaced the pen and may have cleared the brush.
    PrepareOwnColor();
    const TPoint at = is3D ? canvas->Calculate3DPosition(From, Z) : From;
    // Only the anchor point is projected; the shape is then drawn flat around it, so it keeps its
    // size and faces the viewer in 3-D.
    DrawPointer(canvas, false, at.x, at.y, HorizSize(), VertSize(), Color(), Style());
  }
}

// ---- marks callout

TMarksCallout::TMarksCallout(TChartSeries* AOwner) : TCallout(AOwner) {
  // Set directly, as there is nothing to repaint while the callout is being made.
  FVisible = false;
  Arrow()->SetColor(clWhite);
}

void TMarksCallout::Assign(TPersistent* Source) {
  // Copied without SetLength, so this line asks for no repaint of its own.
  if (auto* source = dynamic_cast<TMarksCallout*>(Source)) FLength = source->FLength;
  TCallout::Assign(Source);
}

void TMarksCallout::SetLength(int32_t Value) {
  // Writing the same length again causes no repaint.
  if (FLength == Value) return;
  FLength = Value;
  if (ParentSeries()) ParentSeries()->Repaint();
}

void TMarksCallout::OffsetMarkPosition(TSeriesMarkPosition& Position) const {
  // Up is towards smaller y. With length 8 and distance 2, a point at y 100 gets its arrow from 98
  // to 90 and the mark moves up by 10: the distance is the gap at the point, the length is that of
  // the arrow.
  Position.LeftTop.y -= FLength + Distance();
  Position.ArrowTo.y -= FLength + Distance();
  Position.ArrowFrom.y -= Distance();
}

const TPropertyTable& TMarksCallout::PublishedProperties() const {
  using P = TPropertyOf<TMarksCallout>;
  using C = TMarksCallout;
  // Length is compared with the callout's own DefaultLength when stored, since that default can
  // differ between callouts. Visible is listed again because this kind starts hidden.
  static const TPropertyTable table(
      TCallout::PublishedProperties(),
      {P::Integer(u"Length", &C::Length, &C::SetLength,
                  {.Stored = [](C& callout) { return callout.Length() != callout.DefaultLength; }}),
       P::Boolean(u"Visible", &C::Visible, &C::SetVisible, {.Default = false})});
  return table;
}
