#include "app/tests/support/ResultWindow.h"

#include <gtest/gtest.h>

#include "app/model/Section.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/chart_series.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/lists/value_list_editor.h"

namespace {
template <class T>
T* Place(TForm* form, int32_t left, int32_t top, int32_t width, int32_t height) {
  auto* control = new T(form);
  control->SetParent(form);
  control->SetBounds(left, top, width, height);
  return control;
}
}  // namespace

TResultWindow::TResultWindow(TSectionlist& aList) : List(aList) {
  Form = MakeForm<TForm>(nullptr);
  Form->SetBounds(0, 0, 985, 785);
  Chart_AgeClassDistribution = Place<TChart>(Form, 10, 10, 470, 320);
  Series_AgeClassDistribution = SetUpAgeClassDistributionChart(*Chart_AgeClassDistribution, Form);
  Chart_NumberAdults = Place<TChart>(Form, 490, 10, 470, 320);
  PerYear = SetUpNumberAdultsChart(*Chart_NumberAdults, Form);
  ScrollBox1 = Place<TScrollBox>(Form, 10, 340, 780, 125);
  CreateSectionCharts(Form, ScrollBox1, SectionCharts);
  vleSummary = Place<TValueListEditor>(Form, 10, 480, 300, 150);
  HandResultDisplayTo(List, Series_AgeClassDistribution, &SectionCharts, PerYear, vleSummary);
}

TResultWindow::~TResultWindow() {
  HandResultDisplayTo(List, nullptr, nullptr, {}, nullptr);
  delete Form;
}

void TResultWindow::ShowYear(int32_t aYear) {
  List.ShowAgeClassDistributionAllSectionsFromYear(aYear);
  List.ShowAgeClassDistributionEachSectionsFromYear(aYear);
  ShowYearMarker(*Chart_NumberAdults, *PerYear.Marker, aYear);
}

void TResultWindow::Paint(TTestDriver& aDriver) {
  Form->Show();
  aDriver.RunUntilIdle();
}

TColor DrawnPixel(TChart& aChart, int32_t aX, int32_t aY) {
  return static_cast<TColor>(TTestDriver::Pixel(aChart.Handle(), {aX, aY}));
}

bool DrawnNear(TChart& aChart, int32_t aX, int32_t aY, int32_t aRadius, TColor aColour) {
  for (int32_t y = aY - aRadius; y <= aY + aRadius; ++y)
    for (int32_t x = aX - aRadius; x <= aX + aRadius; ++x)
      if (DrawnPixel(aChart, x, y) == aColour) return true;
  return false;
}

void ExpectAgeClassBarDrawn(TChart& aChart, int32_t k, double aCount) {
  SCOPED_TRACE(testing::Message() << "class " << k << " count " << aCount);
  const TColor colour = k == 0 ? clRed : k <= 2 ? clBlue : clGreen;
  const int32_t x = aChart.BottomAxis()->CalcXPosValue(k + 1);
  const int32_t top = aChart.LeftAxis()->CalcYPosValue(aCount), base = aChart.LeftAxis()->CalcYPosValue(0);
  if (base - top >= 5) {
    EXPECT_EQ(DrawnPixel(aChart, x, top + 2), colour);
    EXPECT_EQ(DrawnPixel(aChart, x, base - 2), colour);
  }
  EXPECT_NE(DrawnPixel(aChart, x, top - 2), colour);
}

std::vector<double> BarHeights(const TChartSeries& aSeries) {
  std::vector<double> heights;
  for (int32_t i = 0; i < aSeries.Count(); ++i) heights.push_back(aSeries.YValue(i));
  return heights;
}

bool BitmapShowsWindow(TBitmap& aBitmap, TWinControl& aControl) {
  if (aBitmap.Width() != aControl.ClientWidth() || aBitmap.Height() != aControl.ClientHeight()) return false;
  for (int32_t y = 0; y < aBitmap.Height(); y += 5)
    for (int32_t x = 0; x < aBitmap.Width(); x += 5)
      if (aBitmap.Canvas()->Pixels(x, y) != static_cast<TColor>(TTestDriver::Pixel(aControl.Handle(), {x, y})))
        return false;
  return true;
}
