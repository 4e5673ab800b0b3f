// Services of the chart canvas module: system libraries and functions,
// resource streams and the point distance.
#include <gtest/gtest.h>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/system_entry_points.h"
#include "platform/rtl/resources.h"

namespace {

const unsigned char kRawData[] = {1, 2, 3};
const ResourceRegistration kRegistration(u"CHARTSERVICESTEST", kRawData, sizeof kRawData);

TEST(ChartModuleServices, ResourceStreamOnlyForAnExistingResource) {
  std::unique_ptr<TStream> stream = FindResourceStream(u"ChartServicesTest");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->Size(), 3);
  EXPECT_EQ(FindResourceStream(u"NoSuchChartResource"), nullptr);
}

TEST(ChartModuleServices, SystemFunctionsAndTheirAbsence) {
  HMODULE gdi = LoadSystemLibrary(u"gdi32.dll");
  ASSERT_NE(gdi, nullptr);
  FreeSystemLibrary(gdi);
  EXPECT_EQ(LoadSystemLibrary(u"nosuchlibrary.dll"), nullptr);
  FreeSystemLibrary(nullptr);
  EXPECT_NE(SystemFunction(u"gdi32.dll", "SetDCBrushColor"), nullptr);

  FreeAlphaBlend();
  SetFunctionAvailable(u"AlphaBlend", false);
  EXPECT_EQ(AlphaBlendEntry(), nullptr);
  SetFunctionAvailable(u"AlphaBlend", true);
  EXPECT_EQ(AlphaBlendEntry(), nullptr);  // decided once, on first use
  FreeAlphaBlend();
  EXPECT_NE(AlphaBlendEntry(), nullptr);
  ResetFunctionAvailability();
}

TEST(ChartModuleServices, PointDistanceIsTheVectorLength) {
  EXPECT_DOUBLE_EQ(PointDistance(3, 4), 5);
  EXPECT_DOUBLE_EQ(PointDistance(-3, 0), 3);
}

}  // namespace
