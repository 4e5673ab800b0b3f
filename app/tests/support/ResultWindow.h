#pragma once
// The result display's controls of a main window started without data, with
// section charts of their own, handed to a section list of the test's, for
// reading back what the charts draw.
#include <cstdint>
#include <vector>

#include "app/windows/MainForm.h"
#include "app/windows/ResultCharts.h"
#include "platform/graphics/colors.h"

class TBitmap;
class TChartSeries;
class TScrollBox;
class TTestDriver;

class TResultWindow {
 public:
  explicit TResultWindow(TSectionlist& aList);
  ~TResultWindow();
  TResultWindow(const TResultWindow&) = delete;
  TResultWindow& operator=(const TResultWindow&) = delete;

  // Shows year aYear as the slider does: both bar displays and the marker.
  void ShowYear(int32_t aYear);
  // Shows the form (once) and lets every chart paint.
  void Paint(TTestDriver& aDriver);

  TSectionlist& List;
  TMainForm* Form;
  TChart* Chart_AgeClassDistribution;
  TBarSeries* Series_AgeClassDistribution;
  TChart* Chart_NumberAdults;
  TNumberAdultsSeries PerYear;
  TScrollBox* ScrollBox1;
  // The window's own list of section charts.
  TaSectionCharts& SectionCharts;
  TValueListEditor* vleSummary;
};

// The bar heights a series holds, in order.
std::vector<double> BarHeights(const TChartSeries& aSeries);
// Whether the bitmap holds what the control's window shows, sampled on a grid.
bool BitmapShowsWindow(TBitmap& aBitmap, TWinControl& aControl);

// What the chart's window shows at a client point.
TColor DrawnPixel(TChart& aChart, int32_t aX, int32_t aY);
// Whether the chart's window shows aColour anywhere within aRadius of the point.
bool DrawnNear(TChart& aChart, int32_t aX, int32_t aY, int32_t aRadius, TColor aColour);
// Expects the bar of age class k of an age-class chart as drawn: the class
// colour just below the count's height and just above the axis' 0, and not
// above the height.
void ExpectAgeClassBarDrawn(TChart& aChart, int32_t k, double aCount);
