// Services of the chart canvas module: system libraries and functions,
// resource streams and the point distance.
#include <gtest/gtest.h>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/canvas_classes.h"
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/system_entry_points.h"
#include "platform/rtl/resources.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

// The array has three bytes, the size the stream must report. The namespace-scope registration
// object is built before the first test runs, so the lookup finds the name without further set-up.
const unsigned char kRawData[] = {1, 2, 3};
const ResourceRegistration kRegistration(u"CHARTSERVICESTEST", kRawData, sizeof kRawData);

TEST(ChartModuleServices, ResourceStreamOnlyForAnExistingResource) {
  // The name was registered in capitals and is asked for in mixed case, so the lookup must ignore
  // case.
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

  // Drops an entry that an earlier test may have fetched; otherwise AlphaBlendEntry would answer
  // from that and not notice the function being switched off.
  FreeAlphaBlend();
  SetFunctionAvailable(u"AlphaBlend", false);
  EXPECT_EQ(AlphaBlendEntry(), nullptr);
  SetFunctionAvailable(u"AlphaBlend", true);
  EXPECT_EQ(AlphaBlendEntry(), nullptr);  // decided once, on first use
  FreeAlphaBlend();
  EXPECT_NE(AlphaBlendEntry(), nullptr);
  ResetFunctionAvailability();
}

// The system's alpha blending counts only on an NT-family system; elsewhere
// blends mix per pixel.
TEST(ChartModuleServices, AlphaBlendingNeedsAnNTFamilySystem) {
  FreeAlphaBlend();
  PlatformProfile().WindowsMajor = 4;
  EXPECT_EQ(AlphaBlendEntry(), nullptr);
  // The null found under version 4 is remembered as well, so it has to be dropped before the
  // restored profile can count.
  FreeAlphaBlend();
  ResetPlatformProfile();
  EXPECT_NE(AlphaBlendEntry(), nullptr);
}

TEST(ChartModuleServices, StartUpLooksUpTheDCColourFunctionsAndListsTheGdiCanvas) {
  EXPECT_EQ(SetDCBrushColorEntry(), reinterpret_cast<TSetDCBrushColor>(SystemFunction(u"gdi32.dll", "SetDCBrushColor")));
  EXPECT_EQ(SetDCPenColorEntry(), reinterpret_cast<TSetDCPenColor>(SystemFunction(u"gdi32.dll", "SetDCPenColor")));
  EXPECT_NE(SetDCPenColorEntry(), nullptr);
  SetLibraryAvailable(u"gdi32.dll", false);
  // Looks both functions up again now that the library counts as absent. The same call after the
  // reset below brings the entries back for later tests.
  LoadDCColorFunctions();
  EXPECT_EQ(SetDCBrushColorEntry(), nullptr);
  EXPECT_EQ(SetDCPenColorEntry(), nullptr);
  ResetFunctionAvailability();
  LoadDCColorFunctions();
  EXPECT_NE(SetDCBrushColorEntry(), nullptr);

  const std::vector<TCanvasClass>& classes = CanvasClasses();
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0]->Name, u"TZadCanvas3D");
  std::unique_ptr<TCanvas3D> canvas = classes[0]->Create();
  EXPECT_EQ(canvas->Description(), u"GDI");
  // The class is already listed; registering it again must not add a second entry.
  RegisterCanvasClass(ZadCanvas3DClass());
  EXPECT_EQ(CanvasClasses().size(), 1u);
}

TEST(ChartModuleServices, PointDistanceIsTheVectorLength) {
  // Sides 3 and 4 give the root of 9 + 16, which is 5.
  EXPECT_DOUBLE_EQ(PointDistance(3, 4), 5);
  EXPECT_DOUBLE_EQ(PointDistance(-3, 0), 3);
}

}  // namespace
