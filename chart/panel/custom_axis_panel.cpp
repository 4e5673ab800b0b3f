/*
 * Holds a chart's series, axes, tools, animations and paging, and works out from the series what
 * the axes and the legend need: value ranges, text widths, titles and free colours. AttachSeries
 * and RemoveSeries keep the series list, the listeners and the add and remove events in step,
 * while AddSeries and FreeAllSeries go through the series' own SetParentChart. SeriesAxisExtreme
 * combines the active series with the current page to give one end of an axis. The parts refer
 * back to the chart and to each other, so construction and destruction follow a fixed order.
 */
#include "chart/panel/custom_axis_panel.h"
#include "chart/panel/series_groups.h"

#include <algorithm>

#include "chart/canvas/canvas_utils.h"
#include "chart/markup/chart_markup.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/chart_series.h"
#include "chart/series/custom_chart_series.h"
#include "chart/utils/chart_text.h"
#include "chart/utils/default_palette.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/ui/windowing/window_messages.h"

namespace {
constexpr double kOtherSideZPosition = 100;
}  // namespace

TCustomAxisPanel::TCustomAxisPanel(TComponent* AOwner) : TCustomZadPanelExtended(AOwner) {
  // Repainting is held off until the axes are complete; the earlier setting is put back at the
  // end.
  const bool autoRepaint = AutoRepaint();
  SetAutoRepaint(false);
  // Comes before the axes, as each of the standard axes below is created in this collection.
  FCustomAxes = std::make_unique<TChartCustomAxes>(this);
  FTools = std::make_unique<TChartTools>(this);
  FAnimations = std::make_unique<TChartAnimations>(this);
  FPage = std::make_unique<TChartPage>(this);
  auto otherSide = [](TChartAxis& axis) {
    axis.InitOtherSide(true);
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
  FDepthAxis->InitOtherSide(true);
  FDepthAxis->SetCalcPosValue();
  FDepthTopAxis = std::make_unique<TChartDepthAxis>(FCustomAxes.get());
  FDepthTopAxis->SetVisible(false);
  FDepthTopAxis->IDepthAxis = true;
  FDepthTopAxis->SetCalcPosValue();
  SetAutoRepaint(autoRepaint);
}

TCustomAxisPanel::~TCustomAxisPanel() {
  // Switched off first, since the parts a repaint would use go one after another below.
  SetAutoRepaint(false);
  // Tools and animations outliving the chart forget it.
  FAnimations.reset();
  FTools.reset();
  // Custom axes go while their series are listed, so that those series
  // return to the standard axes.
  FCustomAxes->Clear();
  // Series that outlive the chart forget it.
  std::vector<TCustomChartSeries*> series;
  // The chart's list is emptied before the loop, so whatever a series does while detaching finds
  // no series listed and cannot disturb the iteration.
  series.swap(FSeriesList);
  for (TCustomChartSeries* s : series) s->DetachedFromChart();
  Designer.reset();
  // The standard axes go after the custom axes and the series, which may still refer to them until
  // then. FCustomAxes, in which they were created, is still there and goes with the remaining
  // members.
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
  // Listed before the notice and OnAddSeries, so that both find the series in its place, at the
  // end.
  FSeriesList.push_back(Series);
  NotifySeriesEvent(Series, seAdd);
  if (OnAddSeries) OnAddSeries(this, Series);
  Invalidate();
}

void TCustomAxisPanel::RemoveSeries(int32_t SeriesIndex) {
  if (SeriesIndex < 0 || SeriesIndex >= SeriesCount()) return;
  // The pointer is kept because the index no longer stands for this series after the erase.
  TCustomChartSeries* series = FSeriesList[static_cast<size_t>(SeriesIndex)];
  // Listeners hear seRemove while the series is still attached and listed. OnRemoveSeries and then
  // seAfterRemove follow once it is off the list, so code that needs its position must use the
  // first notice.
  NotifySeriesEvent(series, seRemove);
  series->DetachedFromChart();
  FSeriesList.erase(FSeriesList.begin() + SeriesIndex);
  if (OnRemoveSeries) OnRemoveSeries(this, series);
  NotifySeriesEvent(series, seAfterRemove);
  Invalidate();
}

TCustomChartSeries* TCustomAxisPanel::AddSeries(TCustomChartSeries* ASeries) {
  ASeries->SetParentChart(this);
  return ASeries;
}

// Frees the series the predicate accepts, or all of them when Free is empty.
void TCustomAxisPanel::FreeAllSeries(const std::function<bool(const TCustomChartSeries*)>& Free) {
  size_t i = 0;
  while (i < FSeriesList.size()) {
    TCustomChartSeries* series = FSeriesList[i];
    if (Free && !Free(series)) {
      ++i;
      continue;
    }
    // The loop relies on this call taking the series off the list: the next one moves to position
    // i, which is why i does not advance.
    series->SetParentChart(nullptr);
    delete series;
  }
}

void TCustomAxisPanel::ExchangeSeries(int32_t A, int32_t B) {
  // An internal series stands for the next one that is not.
  auto publicPosition = [&](int32_t Index) {
    for (int32_t i = Index; i < SeriesCount(); ++i)
      if (!Series(i)->IInternalUse) return i;
    return Index;
  };
  if (A < 0 || B < 0 || A >= SeriesCount() || B >= SeriesCount()) return;
  // With an internal series at 0 and public ones at 1 and 2, exchanging 0 and 2 swaps positions 1
  // and 2. When only internal series follow, the position stays as given.
  A = publicPosition(A);
  B = publicPosition(B);
  TCustomChartSeries* first = Series(A);
  TCustomChartSeries* second = Series(B);
  std::swap(FSeriesList[static_cast<size_t>(A)], FSeriesList[static_cast<size_t>(B)]);
  // Their owner lists the two in the new order too; positions in two
  // different owners' lists say nothing of each other.
  if (first->Owner() && first->Owner() == second->Owner()) {
    // Remembered because the next call changes it: with indices 3 and 5, first goes to 5 and
    // second then to the remembered 3.
    const int32_t indexOfFirst = first->ComponentIndex();
    first->SetComponentIndex(second->ComponentIndex());
    second->SetComponentIndex(indexOfFirst);
  }
  TSeriesGroups* groups = FSeriesList.Groups();
  for (int32_t g = 0; g < groups->Count(); ++g) {
    TCustomSeriesList& members = groups->Items(g)->Series();
    auto a = std::find(members.begin(), members.end(), first);
    auto b = std::find(members.begin(), members.end(), second);
    // Only groups holding both series change; a group with one of them keeps its order.
    if (a != members.end() && b != members.end()) std::iter_swap(a, b);
  }
  // The event names no series, since a swap concerns two.
  NotifySeriesEvent(nullptr, seSwap);
  Invalidate();
}

void TCustomAxisPanel::ExchangeSeries(TCustomChartSeries* A, TCustomChartSeries* B) {
  TCustomAxisPanel* chartOfA = A->ParentChart();
  TCustomAxisPanel* chartOfB = B->ParentChart();
  if (chartOfA == chartOfB && chartOfA) {
    chartOfA->ExchangeSeries(chartOfA->IndexOfSeries(A), chartOfA->IndexOfSeries(B));
    return;
  }
  // Series of different charts trade charts. Both charts were read beforehand because this call
  // already changes A's; if one of them is null, the other series ends up without a chart.
  A->SetParentChart(chartOfB);
  B->SetParentChart(chartOfA);
}

bool TCustomAxisPanel::TrackSeriesMouse(int32_t X, int32_t Y) {
  bool inside = false;
  for (auto it = FSeriesList.rbegin(); it != FSeriesList.rend(); ++it)
    if (auto* series = dynamic_cast<TChartSeries*>(*it); series && series->Active())
      inside = series->TrackMouse(X, Y) || inside;
  return inside;
}

void TCustomAxisPanel::BroadcastToolMouse(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int32_t X,
                                          int32_t Y) {
  for (TChartTools* list : {static_cast<TChartTools*>(FTools.get()), static_cast<TChartTools*>(FAnimations.get())}) {
    // Works on a copy, because a tool may add or remove tools while it handles the mouse. The
    // IndexOf check then skips those that left the list meanwhile, before their pointer is used.
    const std::vector<TZadCustomTool*> tools = list->List();
    for (TZadCustomTool* tool : tools) {
      if (list->IndexOf(tool) < 0 || !tool->Active()) continue;
      tool->ChartMouse(Kind, Button, Shift, X, Y);
      if (FCancelMouse) break;
    }
  }
}

void TCustomAxisPanel::BroadcastToolWheel(TChartWheelKind Kind, int32_t Delta, int32_t X, int32_t Y) {
  // Copied and checked as in BroadcastToolMouse, but the animations do not hear the wheel. A tool
  // that sets FCancelMouse keeps it from the tools after it.
  const std::vector<TZadCustomTool*> tools = FTools->List();
  for (TZadCustomTool* tool : tools) {
    if (FTools->IndexOf(tool) < 0 || !tool->Active()) continue;
    tool->ChartWheel(Kind, Delta, X, Y);
    if (FCancelMouse) break;
  }
}

TCustomChartSeries* TCustomAxisPanel::SeriesLegend(int32_t ItemIndex, bool OnlyActive) const {
  int32_t index = 0;
  for (TCustomChartSeries* series : FSeriesList) {
    if (!series->ShowInLegend() || (OnlyActive && !series->Active())) continue;
    // ItemIndex counts legend entries, not list positions: with the second of three series hidden
    // from the legend, item 1 is the third series. An index past the last entry gives nullptr.
    if (index++ == ItemIndex) return series;
  }
  return nullptr;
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
  // Wraps in both directions: with 5 colours, index 7 gives 2 and index -1 gives (-1 + 5) % 5 = 4,
  // the last one. The second step is needed because % keeps the sign of a negative index.
  return ColorPalette[static_cast<size_t>(((Index % size) + size) % size)];
}

bool TCustomAxisPanel::IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const {
  for (TCustomChartSeries* other : FSeriesList) {
    auto* series = dynamic_cast<TChartSeries*>(other);
    // The series asking is left out, so its present colour does not count as taken. Inactive
    // series do count.
    if (series && other != Series && series->SeriesColor() == AColor) return false;
  }
  return !CheckBackground || AColor != Color();
}

TColor TCustomAxisPanel::GetFreeSeriesColor(bool CheckBackground, const TCustomChartSeries* Series) const {
  const int32_t entries = ColorPalette.empty() ? static_cast<int32_t>(ChartDefaultPalette().size())
                                               : static_cast<int32_t>(ColorPalette.size());
  // The last entry is not tested but serves as the fallback: with 12 entries, 0 to 10 are tried
  // and 11 is returned even when it is in use.
  for (int32_t i = 0; i < entries - 1; ++i)
    if (IsFreeSeriesColor(GetDefaultColor(i), CheckBackground, Series)) return GetDefaultColor(i);
  return GetDefaultColor(entries - 1);
}

void TCustomAxisPanel::ApplyPaletteToSeries() {
  // Goes in list order, one series at a time, so each search sees the colours given out before it.
  // Series with a colour of their own are left alone but still block it for others.
  for (TCustomChartSeries* element : FSeriesList)
    if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->SeriesColorIsAuto())
      series->ApplyPaletteColor(GetFreeSeriesColor(true, series));
}

void TCustomAxisPanel::SetChart3DPercent(int32_t Value) {
  constexpr int32_t kMin = 1, kMax = 100;
  if (Value < kMin || Value > kMax)
    throw Exception(Format(ChartMessage(cmN3DEffectPercentMustBeBetween), {kMin, kMax}));
  ChangeIntValue(F3DPercent, Value);
}

void TCustomAxisPanel::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TCustomAxisPanel*>(Source)) {
    F3DPercent = source->F3DPercent;
    FAxisBehind = source->FAxisBehind;
    FAxisVisible = source->FAxisVisible;
    // Axes, custom axes and page are copied into this chart's own objects, so pointers to these
    // objects stay valid.
    FBottomAxis->Assign(source->FBottomAxis.get());
    FClipPoints = source->FClipPoints;
    ColorPalette = source->ColorPalette;
    FCustomAxes->Assign(source->FCustomAxes.get());
    FCustomWidth3D = source->FCustomWidth3D;
    FLeftAxis->Assign(source->FLeftAxis.get());
    FDepthAxis->Assign(source->FDepthAxis.get());
    FDepthTopAxis->Assign(source->FDepthTopAxis.get());
    FPage->Assign(source->FPage.get());
    FRightAxis->Assign(source->FRightAxis.get());
    FTopAxis->Assign(source->FTopAxis.get());
    FView3DWalls = source->FView3DWalls;
  }
  TCustomZadPanelExtended::Assign(Source);
}

void TCustomAxisPanel::DefineProperties(TFiler& Filer) {
  TCustomZadPanelExtended::DefineProperties(Filer);
  // These three properties are read but not written, as they have no writer. MaxPointsPerPage and
  // ScaleLastPage are written as part of Pages instead.
  Filer.DefineProperty(
      u"MaxPointsPerPage", [this](TReader& reader) { FPage->SetMaxPointsPerPage(reader.ReadInteger()); }, nullptr,
      false);
  Filer.DefineProperty(
      u"Page", [this](TReader& reader) { FPage->SetCurrent(reader.ReadInteger()); }, nullptr, false);
  Filer.DefineProperty(
      u"ScaleLastPage", [this](TReader& reader) { FPage->SetScaleLastPage(reader.ReadBoolean()); }, nullptr, false);
}

void TCustomAxisPanel::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TCustomZadPanelExtended::GetChildren(Proc, Root);
  // Series reach the stream as children of the chart; those marked DontSerialize are left out.
  for (TCustomChartSeries* series : FSeriesList)
    if (!series->DontSerialize) Proc(series);
}

void TCustomAxisPanel::Loaded() {
  TCustomZadPanelExtended::Loaded();
  // Waits for the end of loading, because a stored reference can point to a series or an axis that
  // is read later.
  FSeriesList.Groups()->ResolveStoredSeries(FSeriesList);
  for (TChartAxis* axis : FAxes.List()) axis->ResolveStoredPartner();
}

void TCustomAxisPanel::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomZadPanelExtended::Notification(AComponent, Operation);
  // Passes on any component being removed, series or not, so that no group keeps a pointer to a
  // freed series.
  if (Operation == opRemove) FSeriesList.Groups()->RemoveSeries(AComponent);
}

void TCustomAxisPanel::Dispatch(TMessage& Message) {
  TCustomZadPanelExtended::Dispatch(Message);
  // Tools hear of the mouse leaving as stage 5, after the base class has handled the message.
  if (Message.Msg == CM_MOUSELEAVE) BroadcastToolStage(5);
}

const TPropertyTable& TCustomAxisPanel::PublishedProperties() const {
  using P = TPropertyOf<TCustomAxisPanel>;
  using C = TCustomAxisPanel;
  // The defaults must match the values a new chart starts with: a property at its default is not
  // written, so a loaded chart keeps its starting value. The collections CustomAxes and
  // SeriesGroups are stored only when they have items.
  static const TPropertyTable table(
      TCustomZadPanelExtended::PublishedProperties(),
      {P::Boolean(u"AxisBehind", &C::AxisBehind, &C::SetAxisBehind, {.Default = true}),
       P::Boolean(u"AxisVisible", &C::AxisVisible, &C::SetAxisVisible, {.Default = true}),
       P::Object(u"BottomAxis", &C::BottomAxis, &C::SetBottomAxis),
       P::Integer(u"Chart3DPercent", &C::Chart3DPercent, &C::SetChart3DPercent, {.Default = 15}),
       P::Boolean(u"ClipPoints", &C::ClipPoints, &C::SetClipPoints, {.Default = true}),
       P::Object(u"CustomAxes", &C::CustomAxes, &C::SetCustomAxes,
                 {.Stored = [](C& chart) { return chart.CustomAxes()->Count() > 0; }}),
       P::Object(u"DepthAxis", &C::DepthAxis, &C::SetDepthAxis),
       P::Object(u"DepthTopAxis", &C::DepthTopAxis, &C::SetDepthTopAxis),
       P::Object(u"LeftAxis", &C::LeftAxis, &C::SetLeftAxis), P::Object(u"Pages", &C::Pages, &C::SetPages),
       P::Object(u"RightAxis", &C::RightAxis, &C::SetRightAxis),
       P::Object(u"SeriesGroups", &C::SeriesGroups, &C::SetSeriesGroups,
                 {.Stored = [](C& chart) { return chart.SeriesGroups()->Count() > 0; }}),
       P::Object(u"TopAxis", &C::TopAxis, &C::SetTopAxis),
       P::Boolean(u"View3DWalls", &C::View3DWalls, &C::SetView3DWalls, {.Default = true})});
  return table;
}

// ---- axis ranges from the series

TChartSeries* TCustomAxisPanel::GetAxisSeries(TChartAxis* Axis) const {
  // The first active series of the axis wins; the first inactive one is kept only as a substitute.
  // Callers that need an active series must check Active themselves, and nullptr means that no
  // series uses the axis.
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

String TCustomAxisPanel::SeriesTitleLegend(int32_t SeriesIndex, bool OnlyActive) const {
  const TCustomChartSeries* series = SeriesLegend(SeriesIndex, OnlyActive);
  if (!series) return String();
  if (!series->LegendTitle().empty()) return series->LegendTitle();
  // A series names itself when it has no title, and its title shows in one
  // legend column.
  if (const auto* chartSeries = dynamic_cast<const TChartSeries*>(series)) return chartSeries->SeriesTitleText();
  return series->Title();
}

// Gives one end of Axis, from the X values if IsX and otherwise from the Y values. A depth axis
// uses Z orders or Z values; an axis along which the pages run takes the page of its longest
// series; any other axis goes through all values of its series, or those of the page with
// AutoScale. The result is 0 when nothing contributes.
double TCustomAxisPanel::SeriesAxisExtreme(TChartAxis* Axis, bool IsMin, bool IsX) {
  double result = 0;
  bool first = true;
  auto candidate = [&](double value) {
    // The first value always replaces the initial 0; otherwise the minimum of 5 and 9 would come
    // out as 0.
    if (first || (IsMin ? value < result : value > result)) result = value;
    first = false;
  };
  if (Axis->IsDepthAxis()) {
    // Half a unit is added at each end: with FMaxZOrder 2 the axis runs from -0.5 to 2.5, so each
    // order from 0 to 2 lies in the middle of its own unit.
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
  // True when the values asked for are those the pages run along: the X values as a rule, the Y
  // values when the axis' series is not YMandatory.
  const bool carriesX = !axisSeries || axisSeries->YMandatory() ? IsX : !IsX;
  const int32_t perPage = FPage->MaxPointsPerPage();
  auto listOf = [IsX](const TChartSeries* series) -> const TChartValueList& {
    return IsX ? *series->XValues() : *series->YValues();
  };
  if (perPage >= 1 && carriesX) {
    // The series with the most points gives the page's range.
    TChartSeries* longest = nullptr;
    for (TCustomChartSeries* element : FSeriesList) {
      auto* series = dynamic_cast<TChartSeries*>(element);
      if (!series || (activeOnly && !series->Active()) || !series->AssociatedToAxis(Axis)) continue;
      if (!longest || series->Count() > longest->Count()) longest = series;
    }
    if (!longest) return 0;
    int32_t firstIndex = 0, lastIndex = 0;
    longest->CalcPageRange(firstIndex, lastIndex);
    if (firstIndex < 0) return 0;
    const TChartValueList& values = listOf(longest);
    // The page's ends are read at its first and last index, without a search, so this counts on
    // values that ascend along the page.
    if (IsMin) return values.GetValue(firstIndex);
    double maximum = values.GetValue(lastIndex);
    const int32_t shown = lastIndex - firstIndex + 1;
    if (!FPage->ScaleLastPage() && shown < perPage) {
      // The last page keeps the scale of a full page.
      const double start = values.GetValue(firstIndex);
      // With 10 points per page and a last page of 4 points from 20 to 23, the maximum becomes 20
      // + 10 * 3 / 4 = 27.5. If all shown values are equal there is no span to stretch, and 10 / 4
      // is added to the start instead.
      maximum = maximum != start ? start + perPage * (maximum - start) / shown : start + double(perPage) / shown;
    }
    return maximum;
  }
  for (TCustomChartSeries* element : FSeriesList) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series || (activeOnly && !series->Active()) || series->Count() == 0) continue;
    // A series bound to both axes counts for either of them; otherwise its own axis must be the
    // one asked for.
    const bool bound = IsX ? series->HorizAxis() == aBothHorizAxis || series->GetHorizAxis() == Axis
                           : series->VertAxis() == aBothVertAxis || series->GetVertAxis() == Axis;
    if (!bound) continue;
    if (perPage >= 1 && FPage->AutoScale()) {
      // The values of the page the series shows: the last one when points
      // went away since the current page was chosen.
      const TChartValueList& values = listOf(series);
      int32_t from = 0, to = -1;
      series->CalcPageRange(from, to);
      for (int32_t i = from; i <= to; ++i) candidate(values.GetValue(i));
    } else if (IsX) {
      candidate(IsMin ? series->MinXValue() : series->MaxXValue());
    } else {
      candidate(IsMin ? series->MinYValue() : series->MaxYValue());
    }
  }
  return result;
}

// ---- text measuring

int32_t TCustomAxisPanel::MultiLineTextWidth(const String& S, int32_t& NumLines, TTextFormat TextFormat) {
  NumLines = 0;
  int32_t widest = 0;
  size_t start = 0;
  while (start < S.size()) {
    size_t end = S.find(LabelLineSeparator, start);
    if (end == String::npos) end = S.size();
    const String line = S.substr(start, end - start);
    int32_t width = 0;
    if (TextFormat == ttfHtml) {
      TSize extent{};
      // Measuring leaves the canvas font as the line's last tag made it, so the next line and the
      // caller go on with that font.
      ChartMarkupTextExtent(Canvas(), line, extent);
      width = extent.cx;
    } else {
      width = Canvas()->TextWidth(line);
    }
    widest = std::max(widest, width);
    ++NumLines;
    // Steps over the separator. One at the very end of the text ends the loop and adds no empty
    // line, while an empty line between two others is counted.
    start = end + 1;
  }
  return widest;
}

// Inactive series count here too, unlike in MaxMarkWidth. Labels are measured in the font the
// canvas has at the time.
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

// Both arguments are ignored here and the text is empty.
String TCustomAxisPanel::FormattedValueLegend(TChartSeries*, int32_t) { return String(); }

// Uses the pen and brush the canvas has at the time, so the caller sets them beforehand.
void TCustomAxisPanel::DrawLegendSymbol(const TRect& Rect) { Canvas()->Rectangle(Rect); }
