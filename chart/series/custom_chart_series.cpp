/*
 * Connects a series to its chart: changes of state are sent on as series events, and leaving the
 * chart also takes the series out of the chart's groups. The chart pointer lives in the base class
 * and may be null, so most paths test it first. Identifier and Style are streamed by hand in
 * DefineProperties, the other published values through the property table.
 */
#include "chart/series/custom_chart_series.h"

#include "chart/panel/custom_axis_panel.h"
#include "chart/panel/series_groups.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/streaming/filer.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/rtl/streaming/reader.h"
#include "platform/rtl/streaming/writer.h"

namespace {
// Bits 0 to 5 of the streamed Style number, one for each style item; both the reader and the
// writer loop over them.
constexpr int32_t kStyleFlags = 6;
}  // namespace

TCustomChartSeries::TCustomChartSeries(TComponent* AOwner) : TCustomChartElement(AOwner) {}

TCustomChartSeries::~TCustomChartSeries() {
  // Done here, while the parent pointer is still set; the base destructor clears it afterwards.
  if (TCustomAxisPanel* chart = ParentChart()) chart->RemoveSeries(this);
}

void TCustomChartSeries::Assign(TPersistent* Source) {
  // The series fields are copied only from another series. Any source then goes on to the base,
  // which copies the common part or raises the assignment error.
  if (auto* source = dynamic_cast<TCustomChartSeries*>(Source)) {
    FIdentifier = source->FIdentifier;
    FLegendTitle = source->FLegendTitle;
    FShowInLegend = source->FShowInLegend;
    FStyle = source->FStyle;
    FTitle = source->FTitle;
  }
  TCustomChartElement::Assign(Source);
}

void TCustomChartSeries::NotifyChart(TChartSeriesEvent Event) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  chart->NotifySeriesEvent(this, Event);
  if (chart->Designer) chart->Designer->Refresh();
}

void TCustomChartSeries::SetActive(bool Value) {
  // The base ignores an equal value by itself, but without this test the event would still go out.
  if (Active() == Value) return;
  TCustomChartElement::SetActive(Value);
  NotifyChart(seChangeActive);
}

void TCustomChartSeries::SetTitle(const String& Value) {
  ChangeTextValue(FTitle, Value);
  NotifyChart(seChangeTitle);
}

void TCustomChartSeries::MeasureHorizMargins(int32_t& Left, int32_t& Right) {
  Left = 0;
  Right = 0;
}

void TCustomChartSeries::MeasureVertMargins(int32_t& Top, int32_t& Bottom) {
  Top = 0;
  Bottom = 0;
}

// Call only while the series belongs to a chart.
void TCustomChartSeries::ApplyChartView3D(bool Value) { ParentChart()->SetView3D(Value); }

void TCustomChartSeries::DetachedFromChart() {
  // A group switches the series of its chart: one that left (or was freed)
  // is no member any more.
  if (TCustomAxisPanel* chart = ParentChart()) chart->SeriesList().Groups()->RemoveSeries(this);
  // The groups are reached through the chart, so the pointer is cleared last. The qualified call
  // runs the base version and bypasses overrides of SetParentChart.
  TCustomChartElement::SetParentChart(nullptr);
}

int32_t TCustomChartSeries::SeriesIndex() const {
  const TCustomAxisPanel* chart = ParentChart();
  return chart ? chart->IndexOfSeries(this) : -1;
}

// Holds in both directions: the classes are equal, or one series is an instance of the other's
// registered class. For an unregistered class GetClass may find nothing, and that side of the test
// then counts as false. tmpSeries must not be null.
bool TCustomChartSeries::SameClass(const TCustomChartSeries* tmpSeries) const {
  if (typeid(*this) == typeid(*tmpSeries)) return true;
  // Derivation is known of registered classes, as streamed series are.
  const TPersistentClass mine = GetClass(ClassName());
  const TPersistentClass theirs = GetClass(tmpSeries->ClassName());
  return (mine && mine->IsInstance(tmpSeries)) || (theirs && theirs->IsInstance(this));
}

void TCustomChartSeries::DefineProperties(TFiler& Filer) {
  TCustomChartElement::DefineProperties(Filer);
  Filer.DefineProperty(
      u"Identifier", [this](TReader& reader) { FIdentifier = reader.ReadString(); },
      [this](TWriter& writer) { writer.WriteString(FIdentifier); }, !FIdentifier.empty());
  Filer.DefineProperty(
      u"Style",
      [this](TReader& reader) {
        const int32_t bits = reader.ReadInteger();
        TChartSeriesStyle style;
        // Bit n stands for the style item with value n, so 5 (binary 101) gives items 0 and 2.
        // Higher bits are dropped, and the fresh set replaces the old style as a whole.
        for (int32_t bit = 0; bit < kStyleFlags; ++bit)
          if (bits & (1 << bit)) style.Include(static_cast<TChartSeriesStyleItem>(bit));
        FStyle = style;
      },
      [this](TWriter& writer) {
        // The reverse of the reader: items 0 and 2 give 1 + 4 = 5. An empty style is not written
        // at all.
        int32_t bits = 0;
        for (int32_t bit = 0; bit < kStyleFlags; ++bit)
          if (FStyle.Contains(static_cast<TChartSeriesStyleItem>(bit))) bits |= 1 << bit;
        writer.WriteInteger(bits);
      },
      FStyle != TChartSeriesStyle());
}

const TPropertyTable& TCustomChartSeries::PublishedProperties() const {
  using P = TPropertyOf<TCustomChartSeries>;
  using S = TCustomChartSeries;
  // Built once, on the first call, and shared by all series; it extends the element's table, so
  // Visible is streamed as well.
  static const TPropertyTable table(
      TCustomChartElement::PublishedProperties(),
      {P::Text(u"LegendTitle", &S::LegendTitle, &S::SetLegendTitle),
       P::Boolean(u"ShowInLegend", &S::ShowInLegend, &S::SetShowInLegend, {.Default = true}),
       P::Text(u"Title", &S::Title, &S::SetTitle)});
  return table;
}
