#pragma once
// The charts of the result display (the main window's age-class chart and
// per-year chart come with their series from its description): the small
// age-class chart of each of the first river sections, and the bar that
// marks the chosen year in the per-year chart.
#include <cstdint>

#include "app/model/Allgemein.h"
#include "platform/rtl/object.h"

class TComponent;
class TWinControl;
class TChart;
class TBarSeries;
class TPointSeries;
class TLineSeries;
class TValueListEditor;
class TSectionlist;

// The number of river sections that get a chart of their own.
inline constexpr int32_t kSectionChartCount = 5;
// The size each section chart is made with.
inline constexpr int32_t kSectionChartWidth = 150;
inline constexpr int32_t kSectionChartHeight = 100;

// The series of the per-year chart `Chart_NumberAdults`.
struct TNumberAdultsSeries {
  TPointSeries* CountAdults = nullptr;       // red rectangles
  TPointSeries* ImpactFloodEgg = nullptr;    // yellow triangles
  TLineSeries* CountSubadults = nullptr;     // blue line
  TPointSeries* ImpactFloodLarve = nullptr;  // red triangles
  TBarSeries* Marker = nullptr;              // the chosen year
};

// Hands the display's charts and summary list to the section list.
void HandResultDisplayTo(TSectionlist& aList, TBarSeries* aSeries_AgeClassDistribution, TaSectionCharts* aSectionCharts,
                         const TNumberAdultsSeries& aPerYear, TValueListEditor* aSummary);

// Frees the section charts of a previous call with their detached windows
// and makes kSectionChartCount new ones, owned by aOwner, side by side in
// aParent (the scroll box), each with its bar series and aOnDblClick as its
// double-click handler.
void CreateSectionCharts(TComponent* aOwner, TWinControl* aParent, TaSectionCharts& aCharts,
                         const TNotifyEvent& aOnDblClick = nullptr);

// A chart that opens a detached window takes the focus with Tab and with a
// click, shows it by a frame in the highlight colour, and opens its window
// with Enter, as a double click does: aOpen gets the chart as its sender.
void OpenWithEnter(TChart& aChart, const TNotifyEvent& aOpen);

// The scale of a chart's value axis: its automatic switches and its range.
// The wheel scrolls the axis and a drag pans or zooms it, for a look at a
// part of the data; a chart whose data the display replaces gets its scale
// as set up back, so that it shows the whole new data.
struct TValueAxisScale {
  bool Automatic = true;
  bool AutomaticMinimum = true;
  bool AutomaticMaximum = true;
  double Minimum = 0;
  double Maximum = 0;
};
TValueAxisScale ValueAxisScaleOf(TChart& aChart);
void SetValueAxisScale(TChart& aChart, const TValueAxisScale& aScale);
// The wheel scrolls the chart's value axis from the range it shows: an
// automatic range, widened for the series' pointers and rounded, is fixed
// before the first notch, so that as many notches back show it again.
void WheelFromTheShownRange(TChart& aChart);

// Replaces the marker by one bar at x = aYear as high as the left axis'
// maximum for the values the chart holds now.
void ShowYearMarker(TChart& aChart_NumberAdults, TBarSeries& aSeries_Marker, int32_t aYear);
