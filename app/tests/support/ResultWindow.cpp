/*
 * Builds a main window without data, points a test's section list at its charts, and reads back
 * the pixels those charts draw. The constructor lends the list pointers to controls that Form
 * owns, and the destructor withdraws them before it deletes Form. A test shows a year, lets the
 * window paint and then calls the pixel helpers, which look at the window's surface and not at the
 * series.
 */
#include "app/tests/support/ResultWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/model/Section.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/chart_series.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/lists/value_list_editor.h"

namespace {
// A program folder without a "Data" folder: the main window starts empty.
String ProgramFolderWithoutData() {
  return Utf8ToString((std::filesystem::temp_directory_path() / "vlm-result-window-without-data").string()) + u"/";
}
}  // namespace

// The section list of the window's own start holds the same charts but is
// never asked to show anything: the handlers that would ask it are not used.
TResultWindow::TResultWindow(TSectionlist& aList)
    : List(aList),
      Form(MakeForm<TMainForm>(nullptr, ProgramFolderWithoutData())),
      Chart_AgeClassDistribution(Form->Chart_AgeClassDistribution),
      Series_AgeClassDistribution(Form->Series_AgeClassDistribution),
      Chart_NumberAdults(Form->Chart_NumberAdults),
      PerYear{Form->Series_CountAdults, Form->Series_ImpactFloodEgg, Form->Series_CountSubadults,
              Form->Series_ImpactFloodLarve, Form->Series_Marker},
      ScrollBox1(Form->ScrollBox1),
      SectionCharts(Form->SectionCharts()),
      vleSummary(Form->vleSummary) {
  // The list must outlive this object, because the destructor calls on it once more.
  CreateSectionCharts(Form, ScrollBox1, SectionCharts);
  HandResultDisplayTo(List, Series_AgeClassDistribution, &SectionCharts, PerYear, vleSummary);
}

TResultWindow::~TResultWindow() {
  // Has to come before the delete, or the list would keep pointers to destroyed controls.
  // SectionCharts refers into Form as well and ends with it.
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
  // Scans a square, corners included: a radius of 2 looks at up to 25 pixels, and a radius of 0 at
  // the point alone.
  for (int32_t y = aY - aRadius; y <= aY + aRadius; ++y)
    for (int32_t x = aX - aRadius; x <= aX + aRadius; ++x)
      if (DrawnPixel(aChart, x, y) == aColour) return true;
  return false;
}

void ExpectAgeClassBarDrawn(TChart& aChart, int32_t k, double aCount) {
  SCOPED_TRACE(testing::Message() << "class " << k << " count " << aCount);
  const TColor colour = k == 0 ? clRed : k <= 2 ? clBlue : clGreen;
  // Class k stands at axis value k + 1, so class 0 is looked up at 1.
  const int32_t x = aChart.BottomAxis()->CalcXPosValue(k + 1);
  const int32_t top = aChart.LeftAxis()->CalcYPosValue(aCount), base = aChart.LeftAxis()->CalcYPosValue(0);
  // Pixel rows count downwards, so top is the smaller number. At a height of 5 the two probes land
  // on top + 2 and top + 3, both inside the bar; a lower bar, or a count of 0, is only checked for
  // not reaching above its height.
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
  // Every fifth pixel in both directions is compared, so a width of 12 samples columns 0, 5 and
  // 10, and a difference between the grid points goes unnoticed.
  for (int32_t y = 0; y < aBitmap.Height(); y += 5)
    for (int32_t x = 0; x < aBitmap.Width(); x += 5)
      if (aBitmap.Canvas()->Pixels(x, y) != static_cast<TColor>(TTestDriver::Pixel(aControl.Handle(), {x, y})))
        return false;
  return true;
}
