// The smoothed line: while Smoothed is on, a hidden series keeps the points
// that were added and a smoothing function fills this series from it with
// the curve; turned off, the points come back and the hidden series goes.
#include <utility>

#include "chart/functions/smoothing_function.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/lines/custom_series.h"

namespace {
constexpr int32_t kSmoothingFactor = 8;
}  // namespace

void TCustomSeries::UpdateSmoothing() {
  if (FSmoothed) {
    if (!FSmoothSeries)
      StartSmoothing();
    else if (FDirty && DataSource() == FSmoothSeries)
      // Points added after a Clear replace the data the curve was made of;
      // the refreshed hidden series refills this one.
      FSmoothSeries->CopySourceValues(this);
  } else if (FSmoothSeries) {
    EndSmoothing();
  }
}

void TCustomSeries::StartSmoothing() {
  // A series another function computes is left as it is.
  if (FunctionType() && !FDirty) return;
  TCustomAxisPanel* chart = ParentChart();
  FSmoothSeries = new TCustomSeries(this);
  FSmoothSeries->CopySourceValues(this);
  auto* function = new TSmoothingFunction(chart);
  function->SetInterpolate(true);
  function->SetFactor(kSmoothingFactor);
  SetFunction(function);
  OldDataSource = DataSource();
  if (OldDataSource) OldDataSource->FreeNotification(this);
  SetDataSource(FSmoothSeries);
  FDirty = false;
  Repaint();
}

void TCustomSeries::EndSmoothing() {
  TCustomSeries* hidden = std::exchange(FSmoothSeries, nullptr);
  TComponent* oldSource = std::exchange(OldDataSource, nullptr);
  if (oldSource) RemoveFreeNotification(oldSource);
  if (FDirty) {
    // Points added since the last paint are the data now: keep them.
    ManualData = true;
    SetDataSource(nullptr);
    SetFunction(nullptr);
  } else {
    // Without the function the hidden series copies its points back.
    SetFunction(nullptr);
    if (oldSource) {
      SetDataSource(oldSource);
    } else {
      ManualData = true;
      SetDataSource(nullptr);
    }
  }
  delete hidden;
  RefreshSeries();
  Repaint();
}

void TCustomSeries::CopySourceValues(TChartSeries* Source) {
  TCustomLineSeries::CopySourceValues(Source);
  FDirty = false;
}

void TCustomSeries::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomLineSeries::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == OldDataSource) OldDataSource = nullptr;
}
