// How the main window hands the results to its charts and lists: on a load,
// after a run and when the year slider moves.
//
// TODO(result display): the section list's display operations and the
// section charts are being built beside this window; until they arrive the
// steps below that need them are marked TODO here, and only here.
#include "app/MainForm.h"
#include "app/Section.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "controls/trackbar/custom_track_bar.h"
#include "platform/ui/controls/lists/value_list_editor.h"

void TMainForm::ClearResultDisplay() {
  // TODO(result display): ClearAgeClassDistributionAllSectionsFromYear and
  // ClearSummarychartAllSectionsPerYear of the section list.
  Series_AgeClassDistribution->Clear();
  vleSummary->Strings()->Clear();
  Series_CountAdults->Clear();
  Series_CountSubadults->Clear();
  Series_ImpactFloodEgg->Clear();
  Series_ImpactFloodLarve->Clear();
}

void TMainForm::RebuildSectionCharts() {
  // TODO(result display): CreateSectionCharts, then hand the five charts to
  // the section list.
  FSectionlist->SetSectionSeries_AgeClassDistribution(&FSectionCharts);
}

void TMainForm::ShowYear(int32_t) {
  // TODO(result display): ShowAgeClassDistributionAllSectionsFromYear, then
  // ShowAgeClassDistributionEachSectionsFromYear of the section list.
}

void TMainForm::ShowYearsSummary() {
  // TODO(result display): ShowSummarychartAllSectionsPerYear of the section list.
}

void TMainForm::DazTrackBar1Change(TObject*) {
  RunAction([this] {
    ShowYear(DazTrackBar1->Position());
    // TODO(result display): the marker bar at the year, as high as the
    // per-year chart's left axis will be drawn.
  });
}
