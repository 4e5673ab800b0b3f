// How the main window hands the results to its charts and lists: on a load,
// after a run and when the year slider moves.
#include "app/windows/MainForm.h"
#include "app/windows/ChartWindow.h"
#include "app/windows/ResultCharts.h"
#include "app/model/Section.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/ui/controls/containers/scroll_box.h"

void TMainForm::ClearResultDisplay() {
  FSectionlist->ClearAgeClassDistributionAllSectionsFromYear();
  FSectionlist->ClearSummarychartAllSectionsPerYear();
  SetValueAxisScale(*Chart_NumberAdults, FPerYearChartScale);
}

void TMainForm::RebuildSectionCharts() {
  const TNotifyEvent open = [this](TObject* Sender) { SectionChartDblClick(Sender); };
  CreateSectionCharts(this, ScrollBox1, FSectionCharts, open);
  FSectionlist->SetSectionSeries_AgeClassDistribution(&FSectionCharts);
  for (const TSectionChart& entry : FSectionCharts) OpenWithEnter(*entry.Chart, open);
  FSectionChartScale = ValueAxisScaleOf(*FSectionCharts.front().Chart);
  LayOutSectionCharts();
}

void TMainForm::ShowYear(int32_t aYear) {
  // The bars of another year may lie anywhere: every age-class chart shows
  // them whole, whatever the wheel or a drag did to its scale before. The
  // all-sections window is set up as the total chart it copies.
  SetValueAxisScale(*Chart_AgeClassDistribution, FTotalChartScale);
  if (FAllSectionsWindow) SetValueAxisScale(*FAllSectionsWindow->Chart_AgeClassDistribution, FTotalChartScale);
  for (const TSectionChart& entry : FSectionCharts) {
    SetValueAxisScale(*entry.Chart, FSectionChartScale);
    if (entry.ExtForm) SetValueAxisScale(*entry.ExtForm->Chart_AgeClassDistribution, FSectionChartScale);
  }
  FSectionlist->ShowAgeClassDistributionAllSectionsFromYear(aYear);
  FSectionlist->ShowAgeClassDistributionEachSectionsFromYear(aYear);
  // The all-sections window shows what the total chart shows, also after a
  // load that finds the slider at year 0 already.
  if (FAllSectionsWindow) FAllSectionsWindow->ShowDuplicateOf(*Series_AgeClassDistribution);
  // The summary may have got or lost its flood lines.
  LayOutTotalResults();
}

void TMainForm::ShowYearsSummary() {
  SetValueAxisScale(*Chart_NumberAdults, FPerYearChartScale);
  FSectionlist->ShowSummarychartAllSectionsPerYear();
}

void TMainForm::DazTrackBar1Change(TObject*) {
  RunAction([this] {
    const int32_t year = DazTrackBar1->Position();
    ShowYear(year);
    ShowYearMarker(*Chart_NumberAdults, *Series_Marker, year);
  });
}
