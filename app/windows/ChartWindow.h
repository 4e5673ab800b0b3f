#pragma once
// `TfrmChart`: a detached window that shows an age-class chart larger and
// copies it to the clipboard with Ctrl+C. The main window opens one for all
// river sections together (opened once, shown again later, following the
// year slider) and one per section chart (opened once, shown again later,
// following every redraw of its section chart).
#include <cstdint>

#include "app/model/Allgemein.h"
#include "platform/ui/components/form.h"

class TBarSeries;
class TChart;
class TChartSeries;

class TfrmChart : public TForm {
 public:
  explicit TfrmChart(TComponent* AOwner);

  TChart* Chart_AgeClassDistribution;
  // The series the window shows; it changes when the window shows a duplicate.
  TBarSeries* Series_AgeClassDistribution;

  // Ctrl+C, whatever other modifiers are held, copies the chart as a bitmap;
  // Escape closes the window.
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void Chart_AgeClassDistributionKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  // Accepts whatever is dragged over the window; nothing takes a drop.
  void FormDragOver(TObject* Sender, TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept);

  // Shows the window in front of the others, restored when it was minimized.
  void BringBack();

  // The window is one of its own, owned by no other: it minimizes alone, and
  // the main window comes in front of it when the user brings it there.
  HWND PopupOwnerWindow() override { return nullptr; }

  // Frees every series of the chart and shows a duplicate of aSource instead,
  // owned by the window.
  void ShowDuplicateOf(TChartSeries& aSource);
};

// Opens a new window, owned by aOwner, showing a duplicate of the first series
// of aTotalChart.
TfrmChart* OpenAllSectionsWindow(TComponent* aOwner, TChart& aTotalChart);

// The double-click on a section chart: Sender is one of aCharts' charts. Opens
// the detached window of that chart (owned by aOwner) the first time with a
// copy of the chart's settings and bars, and shows it. Anything else as
// Sender, or a chart whose title names no section chart, is ignored.
void ShowSectionChartWindow(TComponent* aOwner, TObject* Sender, TaSectionCharts& aCharts);
