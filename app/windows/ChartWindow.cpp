// The detached age-class chart window and how the main window opens it. The
// window's chart and its settings are in its description (ChartWindow.form);
// the system places each window, so a new one does not hide the last.
#include "app/windows/ChartWindow.h"

#include "app/windows/FormDescription.h"
#include "app/windows/ResultCharts.h"
#include "chart/control/chart_control.h"
#include "chart/control/chart_series_creation.h"
#include "chart/series/bars/bar_series.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

constexpr int32_t kSectionWindowWidth = 434;
constexpr int32_t kSectionWindowHeight = 303;
constexpr WORD kCopyKey = 'C';

// The section chart's title lines as comma-separated text without double quotes.
String SectionChartTitle(TChart& aChart) {
  return StringReplace(aChart.Title()->Text()->CommaText(), u"\"", u"", {rfReplaceAll});
}

// The index of the section chart whose title is aTitle ("Section " and a
// number from 1); -1 when it names none of aCount charts.
int32_t SectionChartIndex(const String& aTitle, size_t aCount) {
  const int32_t number = StrToIntDef(StringReplace(aTitle, u"Section ", u"", {}), 0);
  return number >= 1 && static_cast<size_t>(number) <= aCount ? number - 1 : -1;
}

}  // namespace

TfrmChart::TfrmChart(TComponent* AOwner) : TForm(AOwner) {
  ReadFormDescription(*this, u"TFRMCHART");
  Chart_AgeClassDistribution = DescribedComponent<TChart>(*this, u"Chart_AgeClassDistribution");
  Series_AgeClassDistribution = DescribedComponent<TBarSeries>(*this, u"Series_AgeClassDistribution");

  OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
  Chart_AgeClassDistribution->OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) {
    Chart_AgeClassDistributionKeyDown(sender, key, shift);
  };
  // The chart covers the whole window, so it answers drags for the window.
  auto dragOver = [this](TObject* sender, TObject* source, int32_t x, int32_t y, TDragState state, bool& accept) {
    FormDragOver(sender, source, x, y, state, accept);
  };
  OnDragOver = dragOver;
  Chart_AgeClassDistribution->OnDragOver = dragOver;
}

void TfrmChart::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Key == kCopyKey && Shift.Contains(ssCtrl)) Chart_AgeClassDistribution->CopyToClipboardBitmap();
  // A window that shows and copies only closes with Escape as a dialog does.
  if (Key == VK_ESCAPE && Shift.Empty()) Close();
}

void TfrmChart::Chart_AgeClassDistributionKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
  FormKeyDown(Sender, Key, Shift);
}

void TfrmChart::FormDragOver(TObject*, TObject*, int32_t, int32_t, TDragState, bool& Accept) { Accept = true; }

void TfrmChart::BringBack() {
  // Showing alone leaves a minimized window among the window manager's icons.
  if (WindowState() == wsMinimized) SetWindowState(wsNormal);
  Show();
}

void TfrmChart::ShowDuplicateOf(TChartSeries& aSource) {
  Chart_AgeClassDistribution->FreeAllSeries();
  TChartSeries* copy = DuplicateChartSeries(&aSource, this, Chart_AgeClassDistribution);
  Series_AgeClassDistribution = dynamic_cast<TBarSeries*>(copy);
}

TfrmChart* OpenAllSectionsWindow(TComponent* aOwner, TChart& aTotalChart) {
  auto* window = MakeForm<TfrmChart>(aOwner);
  window->SetCaption(u"Age class distribution - all sections");
  if (aTotalChart.SeriesCount() > 0)
    if (auto* first = dynamic_cast<TChartSeries*>(aTotalChart.Series(0))) window->ShowDuplicateOf(*first);
  window->Show();
  return window;
}

void ShowSectionChartWindow(TComponent* aOwner, TObject* Sender, TaSectionCharts& aCharts) {
  auto* chart = dynamic_cast<TChart*>(Sender);
  if (!chart) return;
  const String title = SectionChartTitle(*chart);
  const int32_t index = SectionChartIndex(title, aCharts.size());
  if (index < 0) return;
  TSectionChart& entry = aCharts[static_cast<size_t>(index)];
  if (!entry.ExtForm) {
    auto* window = MakeForm<TfrmChart>(aOwner);
    // Its place is the system's (see TfrmChart), its size this one.
    window->SetBounds(0, 0, kSectionWindowWidth, kSectionWindowHeight);
    window->SetCaption(u"Age class distribution - " + title);
    window->Chart_AgeClassDistribution->Assign(chart);
    if (entry.BarSerie) window->Series_AgeClassDistribution->Assign(entry.BarSerie);
    entry.ExtForm = window;
  }
  entry.ExtForm->BringBack();
}
