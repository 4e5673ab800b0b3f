// Drawing one mark, writing its text, finding the mark under the mouse and
// moving a mark off the marks it would cover.
#include <cmath>

#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_marks.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_shadow.h"
#include "chart/utils/chart_text.h"
#include "chart/utils/hit_tests.h"
#include "chart/canvas/canvas_utils.h"
#include "platform/graphics/device_context.h"

// Moves the mark's corner by as much as the 3-D projection moves its arrow end, so the mark keeps
// its pixel size and its place relative to the arrow. With ArrowTo at (100, 80) projected to (112,
// 74), a LeftTop of (70, 61) gives (82, 55). A flat chart, or a canvas that places 3-D text
// itself, leaves LeftTop as it is.
TPoint TSeriesMarks::ProjectedCorner(const TSeriesMarkPosition& Position) const {
  TCustomZadPanel* chart = ParentChart();
  if (!chart || !chart->View3D() || chart->Canvas()->Supports3DText()) return Position.LeftTop;
  const TPoint arrow = chart->Canvas()->Calculate3DPosition(Position.ArrowTo, FZPosition);
  return {Position.LeftTop.x - Position.ArrowTo.x + arrow.x, Position.LeftTop.y - Position.ArrowTo.y + arrow.y};
}

void TSeriesMarks::DrawMarkAt(int32_t Index, TColor AColor, TSeriesMarkPosition& Position, const String& Text) {
  // Must come before DrawItem, which overwrites LeftTop with the projected corner. The remembered
  // position has to stay unprojected, because Clicked and OverlapBounds project it themselves.
  UsePosition(Index, Position);
  DrawItem(MarkShape(Index), AColor, Text, Position);
}

void TSeriesMarks::DrawItem(TZadCustomShape* Shape, TColor AColor, const String& Text, TSeriesMarkPosition& APosition) {
  TCustomZadPanel* chart = ParentChart();
  if (!chart) return;
  TCanvas3D* canvas = chart->Canvas();
  // Tests the field, since reading Callout() would make a callout. Drawn before the box, so that
  // the box covers the line where they meet.
  if (FCallout && (FCallout->Visible() || FCallout->Arrow()->Visible()))
    FCallout->DrawCallout(AColor, APosition.ArrowFrom, APosition.MidPoint, APosition.ArrowTo, FZPosition,
                          APosition.HasMid);
  const int32_t angle = FAngle % 360;
  // This changes the caller's position, so the same position must not be drawn twice: a second
  // call would add the projection shift again.
  APosition.LeftTop = ProjectedCorner(APosition);
  TRect rect = APosition.Bounds();
  if (APosition.Custom) OffsetRect(rect, chart->ChartBounds().Left, chart->ChartBounds().Top);
  Shape->DrawRectRotated(chart, rect, angle, FZPosition);

  canvas->AssignFont(Shape->Font());
  TRect textRect = rect;
  textRect.Left += 2;
  if (FSymbol && FSymbol->ShouldDraw()) {
    const int32_t h = canvas->FontHeight();
    FSymbol->SetColor(AColor);
    // Sized from the font: with a height of 16 the symbol spans 4 to 15 across and 3 to 14 down
    // from the box corner, and the text then starts 2 + 11 + 4 = 17 pixels in.
    const TRect symbolRect{rect.Left + 4, rect.Top + 3, rect.Left + h - 1, rect.Top + h - 2};
    FSymbol->DrawRectRotated(chart, symbolRect, angle, FZPosition);
    textRect.Left += symbolRect.Right - symbolRect.Left + 4;
  }
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetBackMode(cbmTransparent);
  // Assigned again in case drawing the symbol left another font on the canvas. It has to precede
  // the series colour, which it would overwrite.
  canvas->AssignFont(Shape->Font());
  if (FFontSeriesColor) canvas->Font()->SetColor(AColor);
  DrawText(textRect, Text);
}

void TSeriesMarks::DrawText(const TRect& R, const String& Text) {
  TCustomZadPanel* chart = ParentChart();
  if (!chart) return;
  TCanvas3D* canvas = chart->Canvas();
  const TRect& m = FMargins->Size();
  const int32_t cx = (R.Left + m.Left + R.Right - m.Right) / 2;
  const int32_t cy = (R.Top + m.Top + R.Bottom - m.Bottom) / 2;
  int32_t x = cx;
  uint32_t align = TA_CENTER;
  if (FTextAlign == taRightJustify) {
    x = R.Right - m.Right;
    align = TA_RIGHT;
  } else if (FTextAlign == taLeftJustify) {
    x = R.Left + m.Left;
    align = TA_LEFT;
  }
  canvas->SetTextAlign(static_cast<int32_t>(align));
  const bool text3D = canvas->Supports3DText();
  // HTML text goes out whole in one call, without the line splitting and the rotation of the other
  // branch.
  if (TextFormat() == ttfHtml) {
    canvas->TextOut(x, R.Top + m.Top, Text, true);
  } else {
    const int32_t h = canvas->FontHeight();
    const int32_t penTerm = Pen()->Visible() ? (Pen()->Width() - 1) / 2 : 0;
    const int32_t angle = FAngle % 360;
    const double radians = angle * M_PI / 180.0;
    int32_t n = 0;
    for (const String& line : SplitLines(Text)) {
      if (angle == 0) {
        const int32_t y = R.Top + m.Top + n * h + penTerm;
        if (text3D)
          canvas->TextOut3D(x, y, FZPosition - 2, line);
        else
          canvas->TextOut(x, y, line);
      } else {
        // The distance of this line from the centre, before rotation; sine and cosine then turn it
        // into an offset. With no margins, a box from 40 to 60 (cy 50) and a line height of 10,
        // the first line has c = -10 and the second 0, so at 90 degrees they stand at cx - 9 and
        // cx + 1, both at height cy.
        const int32_t c = n * h + cy - R.Bottom - m.Bottom + penTerm;
        const int32_t lx = cx + static_cast<int32_t>(std::nearbyint(c * std::sin(radians))) + (angle == 90 ? 1 : 0);
        const int32_t ly = cy + static_cast<int32_t>(std::nearbyint(c * std::cos(radians)));
        if (text3D)
          canvas->RotateLabel3D(lx, ly, FZPosition - 2, line, angle);
        else
          canvas->RotateLabel(lx, ly, line, angle);
      }
      ++n;
    }
  }
  // Puts left alignment back, so that text drawn later is not anchored the way this mark was.
  canvas->SetTextAlign(TA_LEFT);
}

int32_t TSeriesMarks::Clicked(TPoint P) {
  const int32_t every = EffectiveDrawEvery();
  // Goes backwards because later marks are drawn over earlier ones. Points left out by DrawEvery
  // are skipped, as a custom place may be stored for a point that shows no mark.
  for (int32_t i = FPositions.Count() - 1; i >= 0; --i) {
    if (i % every != 0) continue;
    const TSeriesMarkPosition* position = FPositions.Position(i);
    if (!position) continue;
    const TPoint corner = ProjectedCorner(*position);
    const TRect rect{corner.x, corner.y, corner.x + position->Width, corner.y + position->Height};
    if (FAngle <= 0) {
      if (P.x >= rect.Left && P.x <= rect.Right && P.y >= rect.Top && P.y <= rect.Bottom) return i;
    } else if (PointInsidePolygon(P, RotatedRectCorners(rect, FAngle % 360))) {
      return i;
    }
  }
  return -1;
}

TRect TSeriesMarks::OverlapBounds(const TSeriesMarkPosition& Position, TZadCustomShape* Shape) const {
  TRect r = Position.Bounds();
  if (Shape->Pen()->Visible()) {
    r.Right += Shape->Pen()->Width();
    r.Bottom += Shape->Pen()->Width();
  }
  // Sign turns the emboss the other way: sizes of 3 by 3 push the right and bottom edges out by 3
  // for a shadow, but the left and top edges for an emboss.
  auto grow = [&r](const TZadShadow* Shadow, int32_t Sign) {
    if (!Shadow || !Shadow->Visible()) return;
    const int32_t h = Shadow->HorizSize() * Sign, v = Shadow->VertSize() * Sign;
    if (h > 0) r.Right += h;
    if (h < 0) r.Left += h;
    if (v > 0) r.Bottom += v;
    if (v < 0) r.Top += v;
  };
  grow(Shape->Shadow(), 1);
  if (Shape->HasEmboss()) grow(Shape->Emboss(), -1);
  const TPoint corner = ProjectedCorner(Position);
  OffsetRect(r, corner.x - Position.LeftTop.x, corner.y - Position.LeftTop.y);
  return r;
}

void TSeriesMarks::AntiOverlap(int32_t First, int32_t Count, TSeriesMarkPosition& Position) {
  if (First >= Count) return;
  // The mark being placed is taken to be that of point Count, right after the ones it is compared
  // with, so its look comes from that index.
  const TRect reference = OverlapBounds(Position, MarkShape(Count));
  const int32_t every = EffectiveDrawEvery();
  for (int32_t i = First; i < Count; ++i) {
    // A point whose mark is not drawn may still hold where an earlier
    // drawing put it.
    if (i % every != 0) continue;
    const TSeriesMarkPosition* other = FPositions.Position(i);
    if (!other) continue;
    const TRect bounds = OverlapBounds(*other, MarkShape(i));
    const bool intersect = bounds.Left < reference.Right && reference.Left < bounds.Right &&
                           bounds.Top < reference.Bottom && reference.Top < bounds.Bottom;
    if (!intersect) continue;
    // The sign gives the direction. With the reference at 100 to 120, a mark at 110 to 130 gives
    // 10 and Position goes up by 10; a mark at 90 to 110 gives -10 and it goes down by 10.
    // ArrowFrom is left alone, so the callout still starts at the point.
    const int32_t shift = bounds.Top > reference.Top ? reference.Bottom - bounds.Top : reference.Top - bounds.Bottom;
    Position.LeftTop.y -= shift;
    Position.ArrowTo.y -= shift;
    if (Position.HasMid) Position.MidPoint.y -= shift;
  }
}

int32_t TSeriesMarks::MarkTextWidth(int32_t ValueIndex) {
  if (!FSeries || !FSeries->ParentChart()) return 0;
  int32_t lines = 0;
  return FSeries->ParentChart()->MultiLineTextWidth(FSeries->GetMarkText(ValueIndex), lines);
}
