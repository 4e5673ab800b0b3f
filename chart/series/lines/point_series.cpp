// The point series: construction, copying, the symbols' colour and
// transparency, and its looks.
#include "chart/series/lines/point_series.h"

#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "platform/rtl/streaming/property_table.h"

// A point series is the common series with its symbols shown and its line and area switched off.
// The constructor sets this state and Assign sets it again after copying, because the source may
// be a series that draws a line. Transparency is not stored here but read from and written to the
// pointer, so the two cannot differ. ListSubStyles and ApplySubStyle match by position, as a
// name's place in the list is the index applied.
TPointSeries::TPointSeries(TComponent* AOwner) : TCustomSeries(AOwner) {
  Pointer()->SetVisible(true);
  SetDrawArea(false);
  FDrawLine = false;
  ClickableLine = false;
  // The default and the length are both 0, so the room reserved above for marks comes down to the
  // callout's distance.
  Marks()->Callout()->DefaultLength = 0;
  Marks()->Callout()->SetLength(0);
}

void TPointSeries::Assign(TPersistent* Source) {
  TCustomSeries::Assign(Source);
  Pointer()->SetVisible(true);
  SetDrawArea(false);
  FDrawLine = false;
  ClickableLine = false;
}

const TPropertyTable& TPointSeries::PublishedProperties() const {
  using P = TPropertyOf<TPointSeries>;
  using S = TPointSeries;
  // Built once on the first call and shared by all instances. The default of 0 matches the false
  // that the constructor gives ClickableLine; change the two together.
  static const TPropertyTable table(
      TCustomSeries::PublishedProperties(),
      {P::Boolean(u"ClickableLine", &S::GetClickableLine, &S::SetClickableLine, {.Default = 0})});
  return table;
}

void TPointSeries::SetColorEachPoint(bool Value) {
  TCustomSeries::SetColorEachPoint(Value);
  // A fixed pointer colour would override the item colours in the legend when a style handler is
  // assigned. Switching the option off again does not bring the earlier colour back.
  if (Value) Pointer()->SetColor(clSeriesAuto);
}

TZadTransparency TPointSeries::Transparency() const { return Pointer()->Transparency(); }

void TPointSeries::SetTransparency(TZadTransparency Value) { Pointer()->SetTransparency(Value); }

void TPointSeries::ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const {
  for (TChartMessage name : {cmNormal, cmColors, cmMarks, cmHollow, cmNoBorder, cmGradient, cmPoint2D, cmTriangle,
                             cmStar, cmCircle, cmDownTri, cmCross, cmDiamond, cmHexagon})
    AddSubStyle(ChartMessage(name));
}

void TPointSeries::ApplySubStyle(TChartSeries* Series, int32_t Index) {
  auto* points = dynamic_cast<TPointSeries*>(Series);
  if (!points) return;
  constexpr int32_t kGalleryCircleSize = 8;
  TSeriesPointer* pointer = points->Pointer();
  // Index 0 and unknown indexes leave the series as it is. A new name inserted in the middle of
  // the list shifts the cases after it.
  switch (Index) {
    case 1: points->SetColorEachPoint(true); break;
    case 2: points->Marks()->SetVisible(true); break;
    case 3: pointer->Brush()->SetStyle(bsClear); break;
    case 4: pointer->Pen()->SetVisible(false); break;
    case 5: pointer->Gradient()->SetVisible(true); break;
    case 6: pointer->SetDraw3D(false); break;
    case 7: pointer->SetStyle(psTriangle); break;
    case 8: pointer->SetStyle(psStar); break;
    case 9:
      pointer->SetStyle(psCircle);
      pointer->SetHorizSize(kGalleryCircleSize);
      pointer->SetVertSize(kGalleryCircleSize);
      break;
    case 10: pointer->SetStyle(psDownTriangle); break;
    case 11: pointer->SetStyle(psCross); break;
    case 12: pointer->SetStyle(psDiamond); break;
    case 13: pointer->SetStyle(psHexagon); break;
    default: break;
  }
}

void TPointSeries::SetGalleryLook() {
  constexpr int32_t kWideChart = 50;
  const TCustomAxisPanel* chart = ParentChart();
  // A width of exactly 50 already gets size 6; a narrower chart, or none, gets 4.
  const int32_t size = chart && chart->Width() >= kWideChart ? 6 : 4;
  Pointer()->SetHorizSize(size);
  Pointer()->SetVertSize(size);
  // Only the second series in the chart becomes a triangle, which sets it apart from the first.
  // The count is tested first because Items(1) needs two entries.
  if (chart && chart->SeriesCount() > 1 && chart->SeriesList().Items(1) == this) Pointer()->SetStyle(psTriangle);
}
