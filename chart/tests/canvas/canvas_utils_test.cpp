// Canvas utilities: bounds, back faces, bitmap size and resolution, the clip
// history, the angle sort and the display fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/display_fonts.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_faces.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

TEST(CanvasUtils, RectangleAndPolygonBounds) {
  // Corners given in the wrong order are swapped separately for each axis: 10 and 0 become 0 and
  // 10, 20 and 5 become 5 and 20.
  EXPECT_EQ(OrderedRect({10, 20, 0, 5}), (TRect{0, 5, 10, 20}));
  EXPECT_EQ(OrderedRect({1, 2, 3, 4}), (TRect{1, 2, 3, 4}));
  struct Case {
    std::vector<TPoint> points;
    TRect extent;  // inclusive
    TRect rect;    // one past
  };
  const std::vector<Case> cases = {
      {{}, {0, 0, 0, 0}, {0, 0, 1, 1}},
      {{{3, 4}}, {3, 4, 3, 4}, {3, 4, 4, 5}},
      {{{5, 1}, {-2, 7}, {4, 9}}, {-2, 1, 5, 9}, {-2, 1, 6, 10}},
  };
  for (const Case& c : cases) {
    TRect r;
    // PolygonExtent takes the highest index, while PolygonRect below takes the number of points.
    // An empty list therefore passes -1 here, which must give a zero rectangle without reading a
    // point.
    PolygonExtent(c.points.data(), static_cast<int32_t>(c.points.size()) - 1, r);
    EXPECT_EQ(r, c.extent) << c.points.size();
    // The empty case ends here, so only its extent is checked.
    if (c.points.empty()) continue;
    PolygonRect(c.points.data(), static_cast<int32_t>(c.points.size()), r);
    EXPECT_EQ(r, c.rect) << c.points.size();
  }
  TRect triangle;
  TriangleRect({TPoint{0, 0}, TPoint{4, 1}, TPoint{2, 6}}, triangle);
  // Right and bottom are one past the largest coordinates: 4 becomes 5 and 6 becomes 7.
  EXPECT_EQ(triangle, (TRect{0, 0, 5, 7}));
  TPoint p{1, 2};
  OffsetPoint(p, 3);
  EXPECT_EQ(p, (TPoint{4, 5}));
}

// The expected answers follow the sign of the cross product of b - a and c - a. The first case
// gives 10 * 10 - 0 * 0 = 100, a back face; the second has the same corners in reverse and gives
// -100; the collinear one gives 0 and counts as front.
TEST(CanvasUtils, BackFaceByWindingAndCollinearIsFront) {
  struct Case {
    TPoint a, b, c;
    bool back;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, {0, 10}, true},
      {{0, 10}, {10, 0}, {0, 0}, false},
      {{0, 0}, {5, 5}, {10, 10}, false},
      // Differences beyond 32 bits wrap: INT32_MAX - INT32_MIN counts as -1.
      {{INT32_MAX, 0}, {INT32_MIN, 0}, {0, 1}, true},
      {{0, 1}, {INT32_MIN, 0}, {INT32_MAX, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsBackFace(c.a, c.b, c.c), c.back);
  // The array form gets the corners in reverse order, so the two answers must differ if both forms
  // read the winding the same way.
  EXPECT_NE(IsBackFace({0, 0}, {10, 0}, {0, 10}), IsBackFaceArray({TPoint{0, 10}, TPoint{10, 0}, TPoint{0, 0}}));
}

TEST(CanvasUtils, ResizeBitmapKeepsPixelsOfAnUnchangedSize) {
  TBitmap bitmap(10, 10);
  bitmap.Canvas()->SetPixels(3, 3, clRed);
  ResizeBitmap(&bitmap, 10, 10);
  EXPECT_EQ(bitmap.Canvas()->Pixels(3, 3), clRed);
  ResizeBitmap(&bitmap, 20, 5);
  EXPECT_EQ(bitmap.Width(), 20);
  EXPECT_EQ(bitmap.Height(), 5);
}

TEST(CanvasUtils, BitmapResolutionIsWrittenInPixelsPerMetre) {
  TBitmap bitmap(4, 3);
  bitmap.Canvas()->SetPixels(1, 1, clBlue);
  SetBitmapResolution(&bitmap, 96);
  TMemoryStream stream;
  bitmap.SaveToStream(stream);
  const uint8_t* bytes = stream.Memory();
  // In a BMP file the horizontal resolution starts at byte 38 and the vertical one at byte 42, low
  // byte first. 96 pixels per inch divided by 0.0254 metres per inch is 3779.5, rounded to 3780.
  EXPECT_EQ(bytes[38] | bytes[39] << 8, 3780);
  EXPECT_EQ(bytes[42] | bytes[43] << 8, 3780);
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clBlue);
}

TEST(CanvasUtils, PushWithoutClipSavesNothingAndPopRemovesClipping) {
  // The clip history is shared by all canvases, so entries left by an earlier test would spoil the
  // counts below.
  FreeClipRegions();
  TBitmap bitmap(10, 10);
  HDC dc = bitmap.Canvas()->Handle();
  // The context has no clip yet, so there is nothing to save: the region becomes the clip and the
  // history stays empty.
  PushClipRegion(dc, CreateRectRgn(2, 2, 5, 5), RGN_AND);
  EXPECT_EQ(ClipRegionCount(), 0u);
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  // GetClipRgn needs an existing region to copy into, and returns 1 when the context has a clip
  // and 0 when it has none.
  EXPECT_EQ(GetClipRgn(dc, clip), 1);
  PopClipRegion(bitmap.Canvas());
  EXPECT_EQ(GetClipRgn(dc, clip), 0);
  DeleteObject(clip);
  PushClipRegion(dc, nullptr, RGN_AND);  // no region: nothing happens
  EXPECT_EQ(ClipRegionCount(), 0u);
}

// On a context whose origin is moved, clipping keeps to the logical
// rectangle, and a pop brings the saved clip back as it was.
TEST(CanvasUtils, ClipToRectOnAMovedOriginAndItsPop) {
  FreeClipRegions();
  TBitmap bitmap(40, 40);
  TCanvas* canvas = bitmap.Canvas();
  HDC dc = canvas->Handle();
  SetViewportOrgEx(dc, 10, 10, nullptr);
  auto fill = [&](TColor colour, const TRect& r) {
    canvas->Brush()->SetColor(colour);
    canvas->FillRect(r);
  };
  ClipToRect(canvas, {0, 0, 20, 20});  // device (10, 10) to (30, 30)
  // In device pixels this is (0, 0) to (40, 40), the whole bitmap, so whatever stays white was
  // kept out by the clip.
  fill(clRed, {-10, -10, 30, 30});
  ClipToRect(canvas, {5, 5, 30, 30});  // narrowed to device (15, 15) to (30, 30)
  // Only the second clip added an entry, because before the first one there was no clip to save.
  EXPECT_EQ(ClipRegionCount(), 1u);
  fill(clBlack, {-10, -10, 30, 30});
  PopClipRegion(canvas);
  fill(clBlue, {-10, -10, 4, 4});  // the first clip again: device (10, 10) to (14, 14)
  PopClipRegion(canvas);
  EXPECT_EQ(ClipRegionCount(), 0u);
  // The origin goes back to zero so that the pixels below are read at device positions.
  SetViewportOrgEx(dc, 0, 0, nullptr);
  // The probes sit on both sides of the edges: 9 and 30 lie just outside the first clip, 29 is its
  // last pixel, and 14 is the first one the blue fill leaves red.
  const struct {
    int32_t x, y;
    TColor colour;
  } pixels[] = {{9, 9, clWhite},   {12, 12, clBlue},  {14, 14, clRed},
                {17, 17, clBlack}, {29, 29, clBlack}, {30, 30, clWhite}};
  for (const auto& p : pixels) EXPECT_EQ(canvas->Pixels(p.x, p.y), p.colour) << p.x;
}

TEST(CanvasUtils, SortPointsByAngleOrdersPointsWithTheirKeys) {
  std::vector<TPoint> points = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  std::vector<float> keys = {0.5f, -1.0f, 0.25f, 1.0f, -0.5f, 0.25f};
  // High is the index of the last point, not a count. Points 2 and 5 share the key 0.25 and may
  // end up in either order, so only positions with a unique key are checked.
  SortPointsByAngle(points.data(), keys.data(), 0, 5);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(points.front(), (TPoint{1, 1}));
  EXPECT_EQ(points.back(), (TPoint{3, 3}));
  EXPECT_EQ(points[1], (TPoint{4, 4}));
}

// An empty range (High below Low) sorts nothing and reads nothing outside it.
TEST(CanvasUtils, SortPointsByAngleOfAnEmptyRangeLeavesEverything) {
  const std::vector<TPoint> points = {{0, 0}, {1, 1}, {2, 2}};
  const std::vector<float> keys = {0.5f, 0.9f, 0.1f};
  // High is low - 1, so the range starting at 0 ends at -1 and the one starting at 3 begins just
  // past the last point.
  for (const int32_t low : {0, 1, 2, 3}) {
    std::vector<TPoint> sortedPoints = points;
    std::vector<float> sortedKeys = keys;
    SortPointsByAngle(sortedPoints.data(), sortedKeys.data(), low, low - 1);
    EXPECT_EQ(sortedPoints, points) << low;
    EXPECT_EQ(sortedKeys, keys) << low;
  }
}

TEST(DisplayFonts, MissingResourcesInstallNothingAndNamesAreListed) {
  EXPECT_EQ(LoadFontResource(u"ZADLCDFONT"), nullptr);
  EXPECT_EQ(LoadFontResource(u"NoSuchFont"), nullptr);
  InstallDisplayFonts();
  EXPECT_EQ(LCDFontHandle(), nullptr);
  EXPECT_EQ(LEDFontHandle(), nullptr);
  RemoveDisplayFonts();
  // Installing must also cope with a system that lacks this function. The setting outlasts the
  // test unless it is reset, as is done below.
  SetFunctionAvailable(u"AddFontMemResourceEx", false);
  InstallDisplayFonts();
  EXPECT_EQ(LCDFontHandle(), nullptr);
  ResetFunctionAvailability();
  TStringList names;
  // The names are listed although neither font could be installed.
  AddDisplayFontNames(&names);
  ASSERT_EQ(names.Count(), 2);
  EXPECT_EQ(names.Strings(0), u"Zad LCD");
  EXPECT_EQ(names.Strings(1), u"Zad LED");
}

TEST(DisplayFonts, AFontResourceIsInstalledAsAPrivateFont) {
  // The registration is given a pointer to this stream's memory, so both are static and the bytes
  // stay in place after the test returns. The test needs the DejaVu font file at this path.
  static TMemoryStream font;
  font.LoadFromFile(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  static ResourceRegistration registration(u"TESTDISPLAYFONT", font.Memory(), static_cast<size_t>(font.Size()));
  HANDLE handle = LoadFontResource(u"TESTDISPLAYFONT");
  ASSERT_NE(handle, nullptr);
  // Removal succeeds only for a handle the system gave out, which shows that the font was really
  // installed, and it takes the font away again.
  EXPECT_TRUE(RemoveFontMemResourceEx(handle));
}

}  // namespace
