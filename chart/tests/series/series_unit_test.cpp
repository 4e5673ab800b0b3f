/*
 * Checks that the pixel limit is set and the streamed classes are registered before the test calls
 * anything, that EndSeriesUnit unregisters them and that StartSeriesUnit restores both.
 */
#include <gtest/gtest.h>

#include "chart/axes/chart_axis.h"
#include "chart/series/series_unit.h"
#include "platform/rtl/class_registry.h"

namespace {

TEST(SeriesUnitTest, StartUpSetsThePixelLimitAndRegistersTheStreamedClasses) {
  EXPECT_EQ(ZadMaxPixelPos, 32767);
  const char16_t* names[] = {u"TChartAxisTitle", u"TChartAxis",  u"TChartDepthAxis", u"TSeriesMarks",
                             u"TBarSeries",      u"TLineSeries", u"TPointSeries"};
  for (const char16_t* name : names) EXPECT_NE(GetClass(name), nullptr) << String(name).size();
  EndSeriesUnit();
  for (const char16_t* name : names) EXPECT_EQ(GetClass(name), nullptr);
  // A changed limit proves that the 32767 read below was set again by StartSeriesUnit.
  ZadMaxPixelPos = 100;
  StartSeriesUnit();
  for (const char16_t* name : names) EXPECT_NE(GetClass(name), nullptr);
  EXPECT_EQ(ZadMaxPixelPos, 32767);
}

}  // namespace
