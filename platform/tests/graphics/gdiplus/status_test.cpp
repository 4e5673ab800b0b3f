/*
 * Pins down the status codes the GDI+ flat API gives at its edges: start-up and shutdown, null
 * handles, unknown font families and out-of-range values. The start-up test handles its own
 * tokens, because it has to begin with the layer stopped; the others run on the GdiplusTest
 * fixture and take pens and brushes from its helpers. Objects a test creates are given back by the
 * matching delete call before it ends.
 */
#include <functional>

#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"

namespace {

using GpStatuses = GdiplusTest;

TEST(GdiplusStartupTest, VersionTokensAndNotificationHooks) {
  ULONG_PTR token = 0;
  GdiplusStartupInput input;
  // Version 2 is refused and the layer stays stopped, so both calls after it fail, each in its own
  // way: the allocator has no status to return and gives null, the matrix call answers
  // GdiplusNotInitialized.
  input.GdiplusVersion = 2;
  EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
  EXPECT_EQ(GdipAlloc(16), nullptr);
  GpMatrix* matrix = nullptr;
  EXPECT_EQ(GdipCreateMatrix(&matrix), GdiplusNotInitialized);

  input.GdiplusVersion = 1;
  // Without the background thread the caller has to receive the notification hooks, so a null
  // output is an error here. The same input succeeds once an output structure is passed.
  input.SuppressBackgroundThread = TRUE;
  EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), InvalidParameter);
  GdiplusStartupOutput output;
  ASSERT_EQ(GdiplusStartup(&token, &input, &output), Ok);
  ASSERT_NE(output.NotificationHook, nullptr);
  ULONG_PTR hookToken = 0;
  // The hook hands out a token of its own. That one goes back through NotificationUnhook, while
  // the start-up token is for GdiplusShutdown.
  EXPECT_EQ(output.NotificationHook(&hookToken), Ok);
  EXPECT_NE(hookToken, token);
  output.NotificationUnhook(hookToken);

  void* memory = GdipAlloc(16);
  EXPECT_NE(memory, nullptr);
  GdipFree(memory);
  // Start-ups nest: the layer runs until the last token ends.
  ULONG_PTR second = 0;
  // This input still suppresses the background thread, so the nested start needs the output
  // structure too. It may overwrite the earlier hooks because hookToken has already been unhooked.
  ASSERT_EQ(GdiplusStartup(&second, &input, &output), Ok);
  GdiplusShutdown(token);
  EXPECT_TRUE(GdiplusRunning());
  GdiplusShutdown(second);
  EXPECT_FALSE(GdiplusRunning());
}

// Every call answers InvalidParameter for a nil object and changes nothing.
TEST_F(GpStatuses, NilHandlesGiveInvalidParameter) {
  // These are real objects, so in entries such as DrawLine and FillPath the null first argument is
  // the reason for the refusal.
  GpPen* pen = SolidPen(0xFF000000, 1);
  GpSolidFill* brush = SolidBrush(0xFF000000);
  GpPath* path = nullptr;
  GdipCreatePath(FillModeAlternate, &path);
  // Valid targets for the getters below, so that a null output pointer cannot be what they refuse.
  // Their values are not read afterwards.
  ARGB color = 0;
  REAL real = 0;
  BOOL flag = 0;
  INT integer = 0;
  UINT size = 0;
  GpRectF rect{0, 0, 10, 10};
  // Wrapping each call in a lambda without parameters gives functions of different signatures one
  // type. Building the table calls nothing; the lambdas hold the locals by reference and need them
  // alive until the loop has run.
  const std::vector<std::pair<const char*, std::function<Status()>>> calls = {
      {"DeleteGraphics", [] { return GdipDeleteGraphics(nullptr); }},
      {"Flush", [] { return GdipFlush(nullptr, FlushIntentionFlush); }},
      {"Clear", [] { return GdipGraphicsClear(nullptr, 0); }},
      {"SetSmoothingMode", [] { return GdipSetSmoothingMode(nullptr, SmoothingModeAntiAlias); }},
      {"DrawLine", [&] { return GdipDrawLine(nullptr, pen, 0, 0, 1, 1); }},
      {"DrawLine pen", [] { return GdipDrawLine(nullptr, nullptr, 0, 0, 1, 1); }},
      {"FillRectangle", [&] { return GdipFillRectangle(nullptr, brush, 0, 0, 1, 1); }},
      {"FillPath", [&] { return GdipFillPath(nullptr, brush, path); }},
      {"SetClipPath", [&] { return GdipSetClipPath(nullptr, path, CombineModeReplace); }},
      {"ResetClip", [] { return GdipResetClip(nullptr); }},
      {"DeletePen", [] { return GdipDeletePen(nullptr); }},
      {"SetPenDashStyle", [] { return GdipSetPenDashStyle(nullptr, DashStyleDot); }},
      {"GetPenBrushFill", [] { return GdipGetPenBrushFill(nullptr, nullptr); }},
      {"DeleteBrush", [] { return GdipDeleteBrush(nullptr); }},
      {"GetSolidFillColor", [&] { return GdipGetSolidFillColor(nullptr, &color); }},
      {"SetLineGammaCorrection", [] { return GdipSetLineGammaCorrection(nullptr, TRUE); }},
      {"SetPathGradientCenterColor", [] { return GdipSetPathGradientCenterColor(nullptr, 0); }},
      {"CreatePathGradientFromPath", [] { return GdipCreatePathGradientFromPath(nullptr, nullptr); }},
      {"CreateTexture", [] { return GdipCreateTexture(nullptr, WrapModeTile, nullptr); }},
      {"DeletePath", [] { return GdipDeletePath(nullptr); }},
      {"AddPathLine2I", [] { return GdipAddPathLine2I(nullptr, nullptr, 0); }},
      {"AddPathBezier", [] { return GdipAddPathBezier(nullptr, 0, 0, 0, 0, 0, 0, 0, 0); }},
      {"DeleteRegion", [] { return GdipDeleteRegion(nullptr); }},
      {"CombineRegionPath", [&] { return GdipCombineRegionPath(nullptr, path, CombineModeExclude); }},
      {"DeleteMatrix", [] { return GdipDeleteMatrix(nullptr); }},
      {"InvertMatrix", [] { return GdipInvertMatrix(nullptr); }},
      {"IsMatrixIdentity", [&] { return GdipIsMatrixIdentity(nullptr, &flag); }},
      {"DeleteStringFormat", [] { return GdipDeleteStringFormat(nullptr); }},
      {"SetStringFormatAlign", [] { return GdipSetStringFormatAlign(nullptr, StringAlignmentCenter); }},
      {"CreateFont", [] { return GdipCreateFont(nullptr, 10, 0, UnitPoint, nullptr); }},
      {"DeleteFont", [] { return GdipDeleteFont(nullptr); }},
      {"DeleteFontFamily", [] { return GdipDeleteFontFamily(nullptr); }},
      {"MeasureString",
       [&] { return GdipMeasureString(nullptr, u"a", 1, nullptr, &rect, nullptr, &rect, nullptr, nullptr); }},
      {"DrawString", [&] { return GdipDrawString(nullptr, u"a", 1, nullptr, &rect, nullptr, brush); }},
      {"DisposeImage", [] { return GdipDisposeImage(nullptr); }},
      {"GetImageWidth", [&] { return GdipGetImageWidth(nullptr, &size); }},
      {"GetImageRawFormat", [] { GUID g; return GdipGetImageRawFormat(nullptr, &g); }},
      {"BitmapGetPixel", [&] { return GdipBitmapGetPixel(nullptr, 0, 0, &color); }},
      {"LoadImageFromStream", [] { return GdipLoadImageFromStream(nullptr, nullptr); }},
      {"SaveAdd", [] { return GdipSaveAdd(nullptr, nullptr); }},
      {"DisposeImageAttributes", [] { return GdipDisposeImageAttributes(nullptr); }},
      {"SetImageAttributesColorKeys",
       [] { return GdipSetImageAttributesColorKeys(nullptr, ColorAdjustTypeDefault, TRUE, 0, 0); }},
      {"GetPenWidth", [&] { return GdipGetPenWidth(nullptr, &real); }},
      {"GetPointCount", [&] { return GdipGetPointCount(nullptr, &integer); }},
      {"CreateFromHDC", [] {
         // The null handle here is a device context rather than a GDI+ object, and it gets the
         // same answer.
         GpGraphics* g = nullptr;
         return GdipCreateFromHDC(nullptr, &g);
       }},
  };
  // EXPECT keeps the loop going after a mismatch, so one run reports every wrong entry by name and
  // still reaches the deletes.
  for (const auto& [name, call] : calls) EXPECT_EQ(call(), InvalidParameter) << name;
  GdipDeletePath(path);
  GdipDeleteBrush(brush);
  GdipDeletePen(pen);
}

TEST_F(GpStatuses, UnknownFontFamilyIsNotFoundAndKnownNamesMap) {
  GpFontFamily* family = nullptr;
  // An unknown face gets no substitute: the call fails and leaves the output null.
  EXPECT_EQ(GdipCreateFontFamilyFromName(u"No Such Face 4711", nullptr, &family), FontFamilyNotFound);
  EXPECT_EQ(family, nullptr);
  EXPECT_EQ(GdipCreateFontFamilyFromName(u"", nullptr, &family), FontFamilyNotFound);
  for (const char16_t* name : {u"Arial", u"Tahoma", u"Segoe UI", u"DejaVu Sans"}) {
    ASSERT_EQ(GdipCreateFontFamilyFromName(name, nullptr, &family), Ok);
    // The name must come back as it was asked for. The buffer takes the longest name in the list,
    // 11 characters, with its terminator.
    WCHAR given[32];
    GdipGetFamilyName(family, given, 0);
    EXPECT_EQ(String(given), name);
    GdipDeleteFontFamily(family);
  }
}

TEST_F(GpStatuses, BadValuesGiveTheirOwnStatus) {
  GpPath* path = nullptr;
  GdipCreatePath(FillModeAlternate, &path);
  // 7 lies outside the fill mode enumeration. The failed call must leave path as it was, because
  // the gradient call and the delete below still use the first path.
  EXPECT_EQ(GdipCreatePath(GpFillMode(7), &path), InvalidParameter);
  GpPathGradient* brush = nullptr;
  EXPECT_EQ(GdipCreatePathGradientFromPath(path, &brush), OutOfMemory);  // no points to surround
  GdipDeletePath(path);
  GpPen* pen = nullptr;
  // A negative width is refused, so no pen comes back and there is none to delete.
  EXPECT_EQ(GdipCreatePen1(0, -1, UnitWorld, &pen), InvalidParameter);
  GpSolidFill* solid = SolidBrush(0xFF000000);
  GpBrushType type;
  GdipGetBrushType(solid, &type);
  EXPECT_EQ(type, BrushTypeSolidColor);
  GdipDeleteBrush(solid);
}

}  // namespace
