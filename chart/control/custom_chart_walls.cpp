// Drawing the chart's walls: the common steps (canvas, extent, blend,
// picture) and the left, right, bottom and back walls in 2-D and 3-D.
#include <array>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_blend.h"
#include "chart/control/custom_chart.h"
#include "chart/filters/zad_filter.h"
#include "chart/panel/back_image.h"
#include "chart/settings/zad_shadow.h"

namespace {

// The wall's picture when it holds a graphic.
TGraphic* WallGraphic(TCustomChartWall* Wall) { return Wall->HasPicture() ? Wall->Picture()->Graphic() : nullptr; }

}  // namespace

// Draws the walls behind the series: right, back, left, then bottom. A canvas without full
// rotation skips the side walls that stand in front and a back wall that faces away; with full
// rotation each visible wall is painted whichever way it faces.
void TCustomChart::PaintWalls() {
  if (!SeriesUseAxes()) return;
  TCanvas3D* canvas = Canvas();
  const bool fullRotation = canvas->SupportsFullRotation();
  const bool walls3D = View3D() && View3DWalls();
  canvas->BeginGroup(u"Walls", nullptr);
  if (walls3D && RightWall()->Visible() && (fullRotation || !RightWallInFront())) PaintRightWall();
  // View3D is not asked for here, so a 2-D chart still gets its back wall as long as View3DWalls
  // is on.
  if (View3DWalls() && BackWall()->Visible() && (fullRotation || !ChartRectFacesAway(Width3D()))) PaintBackWall();
  if (walls3D) {
    if (LeftWall()->Visible() && (fullRotation || !LeftWallInFront())) PaintLeftWall();
    if (BottomWall()->Visible()) PaintBottomWall();
    // Once the front plane faces away, the visible top and bottom axes are drawn at this point,
    // after the walls.
    if (!fullRotation && ChartRectFacesAway(0)) {
      for (TChartAxis* axis : {TopAxis(), BottomAxis()})
        if (axis->IsVisible) axis->Draw(true);
    }
  }
  canvas->EndGroup();
}

void TCustomChart::PrepareWallCanvas(TCustomChartWall* Wall) {
  TCanvas3D* canvas = Canvas();
  canvas->AssignVisiblePen(Wall->Pen());
  if (Wall->Transparent())
    canvas->Brush()->SetStyle(bsClear);
  else
    SetBrushCanvas(Wall->Color(), Wall->Brush(), Color());
}

// Dark sides need a filled brush without a bitmap; a clear or picture brush turns them off
// whatever Dark3D says.
bool TCustomChart::UseDarkSides(TCustomChartWall* Wall) {
  TChartBrush* brush = Wall->Brush();
  const bool hasBitmap = brush->HasImage() && brush->Image()->Graphic();
  return brush->Style() != bsClear && !hasBitmap && Wall->Dark3D();
}

// The end percentage is taken from the height including the bottom wall's size, the start
// percentage from the bare chart height. With ChartRect 100 to 300, a bottom size of 20, start 25
// and end 75, Bottom is 320 - 55 = 265 and Top is 100 + 50 = 150.
void TCustomChart::CalcVerticalExtent(TCustomChartWall* Wall, int32_t& Top, int32_t& Bottom) const {
  Bottom = ChartRect.Bottom + WallSizeOfAxis(BottomAxis());
  if (Wall->EndPosition() != 100) Bottom -= PercentOf(100 - Wall->EndPosition(), Bottom - ChartRect.Top);
  Top = ChartRect.Top;
  if (Wall->StartPosition() != 0)
    Top = PercentOf(Wall->StartPosition(), ChartRect.Bottom - ChartRect.Top) + ChartRect.Top;
}

// Returns null when there is nothing to blend: a transparent wall or a transparency of 0.
// Otherwise the blend covers the box around the four projected corners of the wall at X, and the
// caller must hand it to EndWallBlend after drawing.
TZadBlend* TCustomChart::BeginWallBlend(TCustomChartWall* Wall, int32_t X, int32_t Top, int32_t Bottom) {
  if (Wall->Transparent() || Wall->Transparency() == 0) return nullptr;
  TCanvas3D* canvas = Canvas();
  const std::array<TPoint, 4> corners{
      canvas->Calculate3DPosition(X, Top, 0), canvas->Calculate3DPosition(X, Top, Width3D()),
      canvas->Calculate3DPosition(X, Bottom, Width3D()), canvas->Calculate3DPosition(X, Bottom, 0)};
  TRect area;
  PolygonRect(corners.data(), 4, area);
  return canvas->BeginBlending(area, Wall->Transparency());
}

// Accepts the null from BeginWallBlend. Filters of a picture without a graphic work on the blend's
// bitmap, so they have to run before EndBlending finishes it.
void TCustomChart::EndWallBlend(TCustomChartWall* Wall, TZadBlend* Blend) {
  if (!Blend) return;
  if (Wall->HasPicture() && Wall->Picture()->HasFilters() && !Wall->Picture()->Graphic())
    Wall->Picture()->Filters()->ApplyTo(Blend->Bitmap());
  Canvas()->EndBlending(Blend);
}

// Shared by the left and right walls. X is the plane used for the blend area and the picture; X0,
// X1 and BoxDepth shape a wall with thickness, while PlaneX and PlaneDepth serve only a wall of
// size 0.
void TCustomChart::PaintSideWall(TCustomChartWall* Wall, int32_t X, int32_t X0, int32_t X1, int32_t BoxDepth,
                                 int32_t PlaneX, int32_t PlaneDepth) {
  TCanvas3D* canvas = Canvas();
  PrepareWallCanvas(Wall);
  int32_t top = 0, bottom = 0;
  CalcVerticalExtent(Wall, top, bottom);
  TZadBlend* blend = BeginWallBlend(Wall, X, top, bottom);
  if (Wall->Size() > 0)
    canvas->Cube(X0, X1, top, bottom, 0, BoxDepth, UseDarkSides(Wall), 0);
  else
    canvas->RectangleZ(PlaneX, top, bottom, 0, PlaneDepth);
  // The picture is drawn before the blend ends, so it takes on the wall's transparency. Its
  // rectangle runs along the depth horizontally, from 0 to Width3D.
  if (TGraphic* graphic = WallGraphic(Wall)) canvas->StretchDraw({0, top, Width3D(), bottom}, graphic, X, cpX);
  EndWallBlend(Wall, blend);
}

void TCustomChart::PaintLeftWall() {
  if (!View3D() || !View3DWalls()) return;
  TCanvas3D* canvas = Canvas();
  const int32_t left = ChartRect.Left;
  const int32_t planeX = canvas->SupportsFullRotation() ? left - 1 : left;
  canvas->BeginGroup(u"Left", nullptr);
  // The thickness grows outwards from the chart: with left at 50 and a size of 8 the box spans 42
  // to 50.
  PaintSideWall(LeftWall(), left, left - LeftWall()->Size(), left, Width3D(), planeX, Width3D());
  canvas->EndGroup();
}

void TCustomChart::PaintRightWall() {
  // Repeats the tests of PaintWalls, so a direct call paints nothing when the wall does not apply.
  if (!RightWall()->Visible() || !SeriesUseAxes() || !View3D() || !View3DWalls()) return;
  TCanvas3D* canvas = Canvas();
  const int32_t right = ChartRect.Right;
  const int32_t planeX = canvas->SupportsFullRotation() ? right + 1 : right;
  // The box reaches back past the chart by the back wall's thickness and so closes the corner
  // between the two: a depth of 40 and a back wall of 6 give 46.
  const int32_t boxDepth = Width3D() + (BackWall()->Visible() ? BackWall()->Size() : 0);
  canvas->BeginGroup(u"Right", nullptr);
  PaintSideWall(RightWall(), right, right, right + RightWall()->Size(), boxDepth, planeX, Width3D() + 1);
  canvas->EndGroup();
}

void TCustomChart::PaintBottomWall() {
  TCanvas3D* canvas = Canvas();
  TChartBottomWall* wall = BottomWall();
  canvas->BeginGroup(u"Bottom", nullptr);
  PrepareWallCanvas(wall);
  const int32_t y = ChartRect.Bottom;
  // Start and end cut the floor along its depth, not its height. With Width3D 40, start 25 and end
  // 75 it runs from 10 to 30.
  const int32_t z0 = wall->StartPosition() == 0 ? 0 : PercentOf(wall->StartPosition(), Width3D());
  const int32_t z1 =
      wall->EndPosition() == 100 ? Width3D() : Width3D() - PercentOf(100 - wall->EndPosition(), Width3D());
  int32_t x0 = ChartRect.Left;
  // An auto-hiding left wall that stands in front leaves its strip to the floor, which is widened
  // by that size.
  if (LeftWall()->Visible() && LeftWall()->AutoHide() && LeftWallInFront()) x0 -= WallSizeOfAxis(LeftAxis());
  const int32_t x1 = ChartRect.Right;
  TZadBlend* blend = nullptr;
  // The floor lies flat, so its blend area comes from corners at one y; BeginWallBlend handles
  // only walls at one x.
  if (!wall->Transparent() && wall->Transparency() > 0) {
    const std::array<TPoint, 4> corners{canvas->Calculate3DPosition(x0, y, z0), canvas->Calculate3DPosition(x0, y, z1),
                                        canvas->Calculate3DPosition(x1, y, z1), canvas->Calculate3DPosition(x1, y, z0)};
    TRect area;
    PolygonRect(corners.data(), 4, area);
    blend = canvas->BeginBlending(area, wall->Transparency());
  }
  if (wall->Size() > 0) {
    canvas->Cube(x0, x1, y, y + wall->Size(), z0, z1, UseDarkSides(wall), 0);
  } else {
    const int32_t planeY = canvas->SupportsFullRotation() && wall->Transparent() ? y + 1 : y;
    canvas->RectangleY(x0, planeY, x1, z0, z1);
  }
  // z1 is passed as the top edge, which puts the top of the picture at the far end of the floor.
  if (TGraphic* graphic = WallGraphic(wall)) canvas->StretchDraw({x0, z1, x1, z0}, graphic, y, cpY);
  if (blend) canvas->EndBlending(blend);
  canvas->EndGroup();
}

void TCustomChart::PaintBackWallEffects(TChartBackWall* Wall, const TRect& R, int32_t Z) {
  TCanvas3D* canvas = Canvas();
  const bool orthogonal = !View3D() || View3DOptions()->Orthogonal();
  // Emboss() is asked for only after HasEmboss() confirms one, and the loop skips the null entry.
  TZadShadow* effects[] = {Wall->Shadow(), Wall->HasEmboss() ? Wall->Emboss() : nullptr};
  for (TZadShadow* effect : effects) {
    if (!effect || !effect->Visible() || effect->Size() == 0) continue;
    // In an orthogonal or 2-D view the wall stays a rectangle; otherwise the effect must follow
    // its four projected corners.
    if (orthogonal) {
      effect->Draw(canvas, canvas->CalcRect3D(R, Z));
    } else {
      TFourPoints corners;
      canvas->FourPointsFromRect(R, Z, corners);
      effect->Draw(canvas, TPointArray(corners.begin(), corners.end()));
    }
  }
}

// The order matters: the blend opens first, then come shadow and emboss, the wall body over them
// and the picture on top, and only then does the blend close over them all.
void TCustomChart::PaintBackWall() {
  TCanvas3D* canvas = Canvas();
  TChartBackWall* wall = BackWall();
  const bool fullRotation = canvas->SupportsFullRotation();
  const bool roundShape = wall->ShapeStyle() == fosRoundRectangle;
  const int32_t round = roundShape ? wall->RoundSize() : 0;
  canvas->BeginGroup(u"Back", nullptr);
  PrepareWallCanvas(wall);
  int32_t top = 0, bottom = 0;
  CalcVerticalExtent(wall, top, bottom);
  TRect r{ChartRect.Left, top, ChartRect.Right, bottom};
  TZadBlend* blend = nullptr;
  if (View3D() && View3DWalls()) {
    const int32_t depth = fullRotation ? Width3D() + 1 : Width3D();
    // A wall with thickness also extends left behind the left wall.
    if (wall->Size() > 0) r.Left -= WallSizeOfAxis(LeftAxis());
    if (wall->Transparency() > 0)
      blend = canvas->BeginBlending(canvas->RectFromRectZ(r, Width3D()), wall->Transparency());
    PaintBackWallEffects(wall, r, Width3D());
    // The effects have drawn on the same canvas, so the wall's pen is set again before its
    // outline.
    canvas->AssignVisiblePen(wall->Pen());
    // The thickness follows the sign of the depth, so it points away from the chart: 40 with size
    // 6 ends at 46, -40 at -46.
    if (wall->Size() > 0)
      canvas->Cube(r.Left, r.Right, r.Top, r.Bottom, Width3D(),
                   Width3D() + (Width3D() < 0 ? -wall->Size() : wall->Size()), UseDarkSides(wall), round);
    else if (roundShape)
      canvas->RoundRect(r, round, round, depth, depth);
    else
      canvas->RectangleWithZ(r, depth);
  } else {
    // The flat wall takes one more pixel on the right, and at the bottom only if it runs to its
    // full end position.
    ++r.Right;
    if (wall->EndPosition() == 100) ++r.Bottom;
    if (wall->Transparency() > 0) blend = canvas->BeginBlending(r, wall->Transparency());
    PaintBackWallEffects(wall, r, 0);
    canvas->AssignVisiblePen(wall->Pen());
    if (fullRotation) {
      if (roundShape)
        canvas->RoundRect(r, round, round, 1, 1);
      else
        canvas->RectangleWithZ(r, 1);
    } else if (roundShape) {
      canvas->RoundRect(r.Left, r.Top, r.Right, r.Bottom, round, round);
    } else {
      canvas->Rectangle(r);
    }
  }
  // Starts afresh from ChartRect, so the picture leaves out the strip or extra pixels added to r.
  TRect inside{ChartRect.Left, top, ChartRect.Right, bottom};
  // The wall's own picture takes precedence over the chart's back image.
  if (wall->HasPicture() && wall->Picture()->Graphic()) {
    wall->Picture()->Draw(this, inside, Width3D());
  } else if (HasBackImage() && BackImageInside()) {
    // All four edges move by one, so the image keeps its size and leaves the pen's left and top
    // lines uncovered.
    if (wall->Pen()->Visible()) {
      ++inside.Left;
      ++inside.Top;
      ++inside.Right;
      ++inside.Bottom;
    }
    DrawBackImage(inside, Width3D());
  }
  EndWallBlend(wall, blend);
  canvas->EndGroup();
}
