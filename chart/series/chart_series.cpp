#include "chart/series/chart_series.h"

#include <utility>

TChartSeries::TChartSeries(TComponent* AOwner)
    : TCustomChartSeries(AOwner),
      FValuesList(std::make_unique<TChartValueLists>()),
      FVisuals(std::make_unique<TVisualsList>(this)) {
  FX = new TChartValueList(this, u"X");
  FX->SetOrder(loAscending);
  FY = new TChartValueList(this, u"Y");
}

TChartSeries::~TChartSeries() {
  FX = FY = nullptr;
  FVisuals.reset();
  FValuesList.reset();
}

void TChartSeries::NotifyLinkedSeries(TSeriesValueEvent, int32_t) {}

void TChartSeries::SwapValueIndex(int32_t a, int32_t b) {
  for (int32_t i = 0; i < FValuesList->Count(); ++i) {
    TChartValues& values = FValuesList->Get(i)->Value;
    std::swap(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
  }
  FVisuals->Exchange(a, b);
}

void TChartSeries::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomChartSeries::Notification(AComponent, Operation);
  if (Operation == opRemove && FVisuals) FVisuals->TemplateFreed(AComponent);
}
