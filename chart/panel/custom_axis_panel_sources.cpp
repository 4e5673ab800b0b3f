// Where the series of a chart take their points from: validating a data
// source, refreshing a series from it and letting a loader go.
#include "chart/functions/zad_function.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/series/zad_series_source.h"

// Checks whether a component can feed a series, refills a series from its source and detaches a
// loader from the series it serves. CheckDatasource copies values from a source series, tells a
// loader to refresh, and without a source falls back on a function that needs none or on sample
// values.
bool TCustomAxisPanel::IsValidDataSource(TChartSeries* ASeries, TComponent* AComponent) {
  bool valid = ASeries->AcceptsSeriesSource(AComponent);
  if (!valid)
    if (auto* loader = dynamic_cast<TZadSeriesSource*>(AComponent)) valid = loader->Available(this);
  // The handler is not asked about a refused source, so it cannot admit one.
  if (valid && OnValidDataSource) OnValidDataSource(this, ASeries, AComponent, valid);
  return valid;
}

void TCustomAxisPanel::CheckDatasource(TChartSeries* ASeries) {
  if (ASeries->ComponentState().Contains(csLoading)) return;
  if (TComponent* source = ASeries->DataSource()) {
    if (auto* series = dynamic_cast<TChartSeries*>(source))
      ASeries->CopySourceValues(series);
    else if (auto* loader = dynamic_cast<TZadSeriesSource*>(source))
      loader->Refresh();
  } else if (TZadFunction* function = ASeries->FunctionType(); function && function->NoSourceRequired()) {
    ASeries->InUpdateBracket([&] {
      ASeries->Clear();
      function->AddPoints(nullptr);
    });
  } else if (!ASeries->FunctionType() && !ASeries->ManualData && ASeries->WantsSampleValues()) {
    ASeries->FillSampleValues(ASeries->NumSampleValues());
  }
}

void TCustomAxisPanel::ReleaseSeriesSource(TChartSeries* Series, TComponent* Source) {
  auto* loader = dynamic_cast<TZadSeriesSource*>(Source);
  // Both ends must agree: a loader that now serves another series stays with it.
  if (loader && Series->DataSource() == Source && loader->Series() == Series) loader->SetSeries(nullptr);
}
