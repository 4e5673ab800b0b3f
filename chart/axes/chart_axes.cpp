/*
 * Applies chart-wide operations to the list of axes and manages the collection of custom ones. The
 * list holds plain pointers and frees nothing itself, whereas the collection owns its axes. Behind
 * and Visible are kept by the chart, so those calls are only passed on.
 */
#include "chart/axes/chart_axes.h"

#include <algorithm>

#include "chart/axes/chart_axis.h"
#include "chart/panel/custom_axis_panel.h"

int32_t TChartAxes::IndexOf(const TChartAxis* Axis) const {
  auto it = std::find(FItems.begin(), FItems.end(), Axis);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

void TChartAxes::Remove(TChartAxis* Axis) { std::erase(FItems, Axis); }

void TChartAxes::SetFastCalc(bool Value) {
  IFastCalc = Value;
  for (TChartAxis* axis : FItems) axis->SetCalcPosValue();
}

void TChartAxes::Reset() {
  for (TChartAxis* axis : FItems) axis->SetAutomatic(true);
}

void TChartAxes::Hide() {
  for (TChartAxis* axis : FItems) axis->SetVisible(false);
}

TChartCustomAxes::TChartCustomAxes(TCustomAxisPanel* AChart)
    : TCollection(&CreateCollectionItem<TChartAxis>), Chart(AChart) {}

TChartAxis* TChartCustomAxes::Items(int32_t Index) const { return static_cast<TChartAxis*>(TCollection::Items(Index)); }

void TChartCustomAxes::SetItems(int32_t Index, TChartAxis* Value) { Items(Index)->Assign(Value); }

void TChartCustomAxes::ResetScales(TChartAxis* Axis) {
  // Only direct followers match; an axis whose master is itself a follower is not reached through
  // it.
  for (int32_t i = 0; i < Count(); ++i)
    if (TChartAxis* axis = Items(i); axis->MasterAxis() == Axis) axis->SetMinMax(Axis->Minimum(), Axis->Maximum());
}

TPersistent* TChartCustomAxes::GetOwner() { return Chart; }

bool TChartAxes::Behind() const { return FChart->AxisBehind(); }

void TChartAxes::SetBehind(bool Value) { FChart->SetAxisBehind(Value); }

bool TChartAxes::Visible() const { return FChart->AxisVisible(); }

void TChartAxes::SetVisible(bool Value) { FChart->SetAxisVisible(Value); }

void TChartAxes::Clear() {
  // The collection goes first: each axis it frees still walks this list and removes itself. What
  // remains are pointers to axes owned elsewhere.
  FChart->CustomAxes()->Clear();
  FItems.clear();
}
