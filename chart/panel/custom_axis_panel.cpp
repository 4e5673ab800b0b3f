#include "chart/panel/custom_axis_panel.h"

#include <algorithm>

#include "chart/canvas/canvas_utils.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/chart_series.h"
#include "chart/series/custom_chart_series.h"
#include "chart/utils/chart_text.h"
#include "chart/utils/default_palette.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
constexpr double kOtherSideZPosition = 100;
}  // namespace

TCustomAxisPanel::TCustomAxisPanel(TComponent* AOwner) : TCustomZadPanelExtended(AOwner) {
  const bool autoRepaint = AutoRepaint();
  SetAutoRepaint(false);
  FCustomAxes = std::make_unique<TChartCustomAxes>(this);
  FTools = std::make_unique<TChartTools>(this);
  FAnimations = std::make_unique<TChartAnimations>(this);
  auto otherSide = [](TChartAxis& axis) {
    axis.SetOtherSide(true);
    axis.InitZPosition(kOtherSideZPosition);
    axis.Grid()->InitZPosition(kOtherSideZPosition);
  };
  FBottomAxis = std::make_unique<TChartAxis>(FCustomAxes.get());
  FBottomAxis->SetHorizontal(true);
  FTopAxis = std::make_unique<TChartAxis>(FCustomAxes.get());
  FTopAxis->SetHorizontal(true);
  otherSide(*FTopAxis);
  FLeftAxis = std::make_unique<TChartAxis>(FCustomAxes.get());
  FRightAxis = std::make_unique<TChartAxis>(FCustomAxes.get());
  otherSide(*FRightAxis);
  FDepthAxis = std::make_unique<TChartDepthAxis>(FCustomAxes.get());
  FDepthAxis->SetVisible(false);
  FDepthAxis->IDepthAxis = true;
  FDepthAxis->SetOtherSide(true);
  FDepthAxis->SetCalcPosValue();
  FDepthTopAxis = std::make_unique<TChartDepthAxis>(FCustomAxes.get());
  FDepthTopAxis->SetVisible(false);
  FDepthTopAxis->IDepthAxis = true;
  FDepthTopAxis->SetCalcPosValue();
  SetAutoRepaint(autoRepaint);
}

TCustomAxisPanel::~TCustomAxisPanel() {
  SetAutoRepaint(false);
  // Tools and animations outliving the chart forget it.
  FAnimations.reset();
  FTools.reset();
  // Custom axes go while their series are listed, so that those series
  // return to the standard axes.
  FCustomAxes->Clear();
  // Series that outlive the chart forget it.
  std::vector<TCustomChartSeries*> series;
  series.swap(FSeriesList);
  for (TCustomChartSeries* s : series) s->DetachedFromChart();
  Designer.reset();
  FDepthTopAxis.reset();
  FDepthAxis.reset();
  FRightAxis.reset();
  FLeftAxis.reset();
  FTopAxis.reset();
  FBottomAxis.reset();
}

int32_t TCustomAxisPanel::IndexOfSeries(const TCustomChartSeries* ASeries) const {
  auto it = std::find(FSeriesList.begin(), FSeriesList.end(), ASeries);
  return it == FSeriesList.end() ? -1 : static_cast<int32_t>(it - FSeriesList.begin());
}

void TCustomAxisPanel::AttachSeries(TCustomChartSeries* Series) {
  if (IndexOfSeries(Series) >= 0) return;
  Series->SetParentChart(this);
  // A series whose chart writer takes it in is listed already.
  if (IndexOfSeries(Series) >= 0) return;
  Series->AttachedToChart();
  FSeriesList.push_back(Series);
  NotifySeriesEvent(Series, seAdd);
  if (OnAddSeries) OnAddSeries(this, Series);
  Invalidate();
}

void TCustomAxisPanel::RemoveSeries(int32_t SeriesIndex) {
  if (SeriesIndex < 0 || SeriesIndex >= SeriesCount()) return;
  TCustomChartSeries* series = FSeriesList[static_cast<size_t>(SeriesIndex)];
  NotifySeriesEvent(series, seRemove);
  series->DetachedFromChart();
  FSeriesList.erase(FSeriesList.begin() + SeriesIndex);
  if (OnRemoveSeries) OnRemoveSeries(this, series);
  NotifySeriesEvent(series, seAfterRemove);
  Invalidate();
}

void TCustomAxisPanel::NotifySeriesEvent(TCustomChartSeries* Series, TChartSeriesEvent Event) {
  if (DoNotBroadcast) return;
  TZadSeriesEvent event;
  event.Event = Event;
  event.Series = Series;
  NotifyListeners(&event);
}

TColor TCustomAxisPanel::GetDefaultColor(int32_t Index) const {
  if (ColorPalette.empty()) return DefaultPaletteColor(Index);
  const auto size = static_cast<int32_t>(ColorPalette.size());
  return ColorPalette[static_cast<size_t>(((Index % size) + size) % size)];
}

bool TCustomAxisPanel::IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const {
  for (TCustomChartSeries* other : FSeriesList) {
    auto* series = dynamic_cast<TChartSeries*>(other);
    if (series && other != Series && series->SeriesColor() == AColor) return false;
  }
  return !CheckBackground || AColor != Color();
}

TColor TCustomAxisPanel::GetFreeSeriesColor(bool CheckBackground, const TCustomChartSeries* Series) const {
  const int32_t entries = ColorPalette.empty() ? static_cast<int32_t>(ChartDefaultPalette().size())
                                               : static_cast<int32_t>(ColorPalette.size());
  for (int32_t i = 0; i < entries - 1; ++i)
    if (IsFreeSeriesColor(GetDefaultColor(i), CheckBackground, Series)) return GetDefaultColor(i);
  return GetDefaultColor(entries - 1);
}

const TPropertyTable& TCustomAxisPanel::PublishedProperties() const {
  using P = TPropertyOf<TCustomAxisPanel>;
  using C = TCustomAxisPanel;
  static const TPropertyTable table(
      TCustomZadPanelExtended::PublishedProperties(),
      {P::Object(u"BottomAxis", &C::BottomAxis, &C::SetBottomAxis),
       P::Object(u"CustomAxes", &C::CustomAxes, &C::SetCustomAxes,
                 {.Stored = [](C& chart) { return chart.CustomAxes()->Count() > 0; }}),
       P::Object(u"DepthAxis", &C::DepthAxis, &C::SetDepthAxis),
       P::Object(u"DepthTopAxis", &C::DepthTopAxis, &C::SetDepthTopAxis),
       P::Object(u"LeftAxis", &C::LeftAxis, &C::SetLeftAxis), P::Object(u"RightAxis", &C::RightAxis, &C::SetRightAxis),
       P::Object(u"TopAxis", &C::TopAxis, &C::SetTopAxis)});
  return table;
}

// ---- axis ranges from the series

TChartSeries* TCustomAxisPanel::GetAxisSeries(TChartAxis* Axis) const {
  TChartSeries* anyAssociated = nullptr;
  for (TCustomChartSeries* element : FSeriesList) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series || !series->AssociatedToAxis(Axis)) continue;
    if (series->Active()) return series;
    if (!anyAssociated) anyAssociated = series;
  }
  return anyAssociated;
}

int32_t TCustomAxisPanel::CountActiveSeries() const {
  return static_cast<int32_t>(
      std::count_if(FSeriesList.begin(), FSeriesList.end(), [](TCustomChartSeries* s) { return s->Active(); }));
}

int32_t TCustomAxisPanel::GetMaxValuesCount() const {
  int32_t most = 0;
  for (TCustomChartSeries* element : FSeriesList)
    if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->Active())
      most = std::max(most, series->Count());
  return most;
}

TCustomChartSeries* TCustomAxisPanel::SeriesLegend(int32_t ItemIndex, bool OnlyActive) const {
  int32_t index = 0;
  for (TCustomChartSeries* series : FSeriesList) {
    if (!series->ShowInLegend() || (OnlyActive && !series->Active())) continue;
    if (index++ == ItemIndex) return series;
  }
  return nullptr;
}

String TCustomAxisPanel::SeriesTitleLegend(int32_t SeriesIndex, bool OnlyActive) const {
  const TCustomChartSeries* series = SeriesLegend(SeriesIndex, OnlyActive);
  if (!series) return String();
  return series->LegendTitle().empty() ? series->Title() : series->LegendTitle();
}

double TCustomAxisPanel::SeriesAxisExtreme(TChartAxis* Axis, bool IsMin, bool IsX) {
  double result = 0;
  bool first = true;
  auto candidate = [&](double value) {
    if (first || (IsMin ? value < result : value > result)) result = value;
    first = false;
  };
  if (Axis->IsDepthAxis()) {
    if (Axis->CalcLabelStyle() != talValue) return IsMin ? -0.5 : FMaxZOrder + 0.5;
    for (TCustomChartSeries* element : FSeriesList)
      if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->Active())
        candidate(IsMin ? series->MinZValue() : series->MaxZValue());
    return result;
  }
  // Series of the axis count when active; inactive ones only while no active
  // series uses the axis.
  TChartSeries* axisSeries = GetAxisSeries(Axis);
  const bool activeOnly = axisSeries && axisSeries->Active();
  for (TCustomChartSeries* element : FSeriesList) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series || (activeOnly && !series->Active()) || series->Count() == 0) continue;
    const bool bound = IsX ? series->HorizAxis() == aBothHorizAxis || series->GetHorizAxis() == Axis
                           : series->VertAxis() == aBothVertAxis || series->GetVertAxis() == Axis;
    if (!bound) continue;
    if (IsX)
      candidate(IsMin ? series->MinXValue() : series->MaxXValue());
    else
      candidate(IsMin ? series->MinYValue() : series->MaxYValue());
  }
  return result;
}

// ---- text measuring

int32_t TCustomAxisPanel::MultiLineTextWidth(const String& S, int32_t& NumLines) {
  NumLines = 0;
  int32_t widest = 0;
  size_t start = 0;
  while (start < S.size()) {
    size_t end = S.find(LabelLineSeparator, start);
    if (end == String::npos) end = S.size();
    widest = std::max(widest, Canvas()->TextWidth(S.substr(start, end - start)));
    ++NumLines;
    start = end + 1;
  }
  return widest;
}

int32_t TCustomAxisPanel::MaxTextWidth() {
  int32_t widest = 0;
  for (TCustomChartSeries* element : FSeriesList)
    if (auto* series = dynamic_cast<TChartSeries*>(element))
      for (int32_t i = 0; i < series->Count(); ++i) {
        int32_t lines = 0;
        widest = std::max(widest, MultiLineTextWidth(series->XLabel(i), lines));
      }
  return widest;
}

int32_t TCustomAxisPanel::MaxMarkWidth() {
  int32_t widest = 0;
  for (TCustomChartSeries* element : FSeriesList)
    if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->Active())
      widest = std::max(widest, series->MaxMarkWidth());
  return widest;
}

String TCustomAxisPanel::FormattedValueLegend(TChartSeries*, int32_t) { return String(); }

void TCustomAxisPanel::SetMaxPointsPerPage(int32_t Value) {
  if (Value < 0) throw ChartException(ChartMessage(cmMaxPointsPerPageMustBe0));
  if (FMaxPointsPerPage == Value) return;
  FMaxPointsPerPage = Value;
  Invalidate();
}

void TCustomAxisPanel::SetPage(int32_t Value) {
  Value = std::max(1, Value);
  if (FPage == Value) return;
  FPage = Value;
  Invalidate();
}

void TCustomAxisPanel::DrawLegendSymbol(const TRect& Rect) { Canvas()->Rectangle(Rect); }

bool TCustomAxisPanel::ChartRectFacesAway(int32_t Z) {
  TCanvas3D* canvas = Canvas();
  if (canvas->SupportsFullRotation()) return false;
  const TRect& r = ChartRect;
  return !IsBackFace(canvas->Calculate3DPosition(r.Left, r.Top, Z), canvas->Calculate3DPosition(r.Right, r.Top, Z),
                     canvas->Calculate3DPosition(r.Right, r.Bottom, Z));
}
