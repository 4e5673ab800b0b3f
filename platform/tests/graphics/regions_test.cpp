/*
 * Checks regions first as plain sets of pixels, then as the clip of a device context. Shapes are
 * built, combined and probed by return type, bounding box and single points; the clip tests then
 * mostly draw on a small white TestSurface and count or sample the pixels that got through. Boxes
 * are half-open, so a right or bottom coordinate names the first pixel outside. Region handles
 * stay with the test, which deletes them even after selecting them as a clip.
 */
#include <gtest/gtest.h>

#include "platform/graphics/gdi_paths.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

TEST(GdiRegions, CombineModes) {
  struct Case {
    int32_t mode;
    int32_t type;
    TRect box;
    std::vector<std::pair<TPoint, bool>> points;
  };
  // a = (0,0)-(10,10), b = (5,5)-(15,15)
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {{{5, 5}, true}, {{9, 9}, true}, {{10, 10}, false}, {{2, 2}, false}}},
      {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {{{2, 2}, true}, {{14, 14}, true}, {{12, 2}, false}, {{2, 12}, false}}},
      {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {{{2, 2}, true}, {{7, 7}, false}, {{14, 14}, true}, {{12, 2}, false}}},
      {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {{{2, 2}, true}, {{7, 7}, false}, {{9, 2}, true}, {{12, 12}, false}}},
      {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {{{9, 9}, true}, {{10, 9}, false}}},
  };
  for (const Case& c : cases) {
    // CombineRgn writes into an existing region, so out starts as an empty one. The box alone
    // cannot tell the modes apart: OR and XOR both span (0,0)-(15,15), and the hole XOR leaves
    // shows only in the probe at (7,7).
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << c.mode;
    TRect box;
    GetRgnBox(out, &box);
    EXPECT_EQ(box, c.box) << c.mode;
    for (const auto& [p, inside] : c.points) EXPECT_EQ(bool(PtInRegion(out, p.x, p.y)), inside) << c.mode << " " << p.x << "," << p.y;
    for (HRGN r : {a, b, out}) DeleteObject(r);
  }
}

TEST(GdiRegions, EmptyResultsAndEquality) {
  HRGN a = CreateRectRgn(0, 0, 4, 4), b = CreateRectRgn(4, 0, 8, 4), out = CreateRectRgn(0, 0, 0, 0);
  // a ends at x = 4, where b starts, so they touch without sharing a pixel.
  EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), NULLREGION);
  EXPECT_EQ(CombineRgn(out, a, b, RGN_OR), SIMPLEREGION);  // two touching rectangles merge
  HRGN whole = CreateRectRgn(0, 0, 8, 4);
  EXPECT_TRUE(EqualRgn(out, whole));
  EXPECT_EQ(OffsetRgn(whole, 1, 0), SIMPLEREGION);
  EXPECT_FALSE(EqualRgn(out, whole));
  // After the shift whole covers x 1 to 8: probe is its last pixel (8,3), while outside begins one
  // column further.
  TRect probe{8, 3, 9, 4}, outside{9, 0, 12, 4};
  EXPECT_TRUE(RectInRegion(whole, &probe));
  EXPECT_FALSE(RectInRegion(whole, &outside));
  EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_OR), ERROR);
  for (HRGN r : {a, b, out, whole}) DeleteObject(r);
}

TEST(GdiRegions, EllipseRoundRectAndPolygonShapes) {
  HRGN ellipse = CreateEllipticRgn(0, 0, 10, 10);
  TRect box;
  GetRgnBox(ellipse, &box);
  EXPECT_EQ(box, (TRect{0, 0, 10, 10}));
  EXPECT_TRUE(PtInRegion(ellipse, 5, 5));
  EXPECT_FALSE(PtInRegion(ellipse, 0, 0));
  EXPECT_FALSE(PtInRegion(ellipse, 9, 9));
  // Pixels run from 0 to 9, so a half turn takes (x,y) to (9 - x, 9 - y).
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(PtInRegion(ellipse, x, y), PtInRegion(ellipse, 9 - x, 9 - y));

  HRGN round = CreateRoundRectRgn(0, 0, 20, 10, 6, 6);
  EXPECT_FALSE(PtInRegion(round, 0, 0));
  EXPECT_TRUE(PtInRegion(round, 0, 5));
  EXPECT_TRUE(PtInRegion(round, 10, 0));
  EXPECT_FALSE(PtInRegion(round, 19, 9));

  // The slanted side follows x + y = 10: (4,4) lies inside, (6,6) beyond it, and the vertex (10,0)
  // falls on the right edge, which is left out.
  const TPoint triangle[] = {{0, 0}, {10, 0}, {0, 10}};
  HRGN poly = CreatePolygonRgn(triangle, 3, ALTERNATE);
  EXPECT_TRUE(PtInRegion(poly, 0, 0));
  EXPECT_TRUE(PtInRegion(poly, 4, 4));
  EXPECT_FALSE(PtInRegion(poly, 6, 6));
  EXPECT_FALSE(PtInRegion(poly, 10, 0));
  EXPECT_EQ(CreatePolygonRgn(triangle, 1, ALTERNATE), nullptr);
  for (HRGN r : {ellipse, round, poly}) DeleteObject(r);
}

TEST(GdiRegions, FillAndFrameRegion) {
  TestSurface s(12, 12);
  HRGN a = CreateRectRgn(1, 1, 5, 5), b = CreateRectRgn(3, 3, 9, 9);
  // a is both source and destination. The 2x2 overlap at (3,3)-(5,5) belongs to both squares,
  // hence the 4 taken off the pixel count below.
  CombineRgn(a, a, b, RGN_OR);
  FillRgn(s.DC, a, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(s.Count(kBlack), 16 + 36 - 4);
  HBRUSH red = CreateSolidBrush(kRed);
  // The frame lies inside b: 6x6 pixels less the 4x4 interior make 20.
  FrameRgn(s.DC, b, red, 1, 1);
  EXPECT_EQ(s.Count(kRed), 20);
  EXPECT_EQ(s.RowMask(3, kRed), "...######...");
  EXPECT_EQ(s.RowMask(4, kRed), "...#....#...");
  DeleteObject(red);
  DeleteObject(a);
  DeleteObject(b);
}

TEST(GdiClipping, IntersectExcludeAndRemove) {
  TestSurface s(10, 10);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  TRect all{0, 0, 10, 10};
  EXPECT_EQ(IntersectClipRect(s.DC, 2, 2, 8, 8), SIMPLEREGION);
  EXPECT_EQ(ExcludeClipRect(s.DC, 4, 4, 6, 6), COMPLEXREGION);
  FillRect(s.DC, &all, black);
  EXPECT_EQ(s.Count(kBlack), 36 - 4);
  EXPECT_EQ(s.At(4, 4), kWhite);
  EXPECT_EQ(s.At(8, 8), kWhite);
  EXPECT_FALSE(PtVisible(s.DC, 5, 5));
  EXPECT_TRUE(PtVisible(s.DC, 3, 5));
  TRect box;
  EXPECT_EQ(GetClipBox(s.DC, &box), COMPLEXREGION);
  EXPECT_EQ(box, (TRect{2, 2, 8, 8}));
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  // GetClipRgn answers 1 while a clip is set and 0 once SelectClipRgn with a null region has
  // removed it.
  EXPECT_EQ(GetClipRgn(s.DC, copy), 1);
  EXPECT_FALSE(PtInRegion(copy, 5, 5));
  EXPECT_EQ(SelectClipRgn(s.DC, nullptr), SIMPLEREGION);
  EXPECT_EQ(GetClipRgn(s.DC, copy), 0);
  FillRect(s.DC, &all, black);
  EXPECT_EQ(s.Count(kBlack), 100);
  DeleteObject(copy);
}

TEST(GdiClipping, RectVisibleMeetsTheClipInsideTheSurface) {
  TestSurface s(10, 10);
  struct TCase {
    TRect Rect;
    bool Visible;
  };
  // Rectangles that only touch the surface's edge or have no width are invisible, while {8, 8, 2,
  // 2}, with its sides swapped, counts as (2,2)-(8,8).
  const TCase unclipped[] = {{{0, 0, 1, 1}, true},     {{9, 9, 20, 20}, true},   {{10, 0, 12, 5}, false},
                             {{-5, -5, 0, 3}, false},  {{3, 3, 3, 8}, false},     {{8, 8, 2, 2}, true}};
  for (const TCase& c : unclipped) EXPECT_EQ(RectVisible(s.DC, &c.Rect) != FALSE, c.Visible) << c.Rect.Left;
  // A frame: 2..8 without its middle 4..6, and a clip reaching past the surface.
  IntersectClipRect(s.DC, 2, 2, 8, 8);
  ExcludeClipRect(s.DC, 4, 4, 6, 6);
  // {4, 4, 6, 6} fills exactly the hole, so it is hidden although it lies within the clip box; {0,
  // 0, 3, 3} shows by the single pixel (2,2).
  const TCase framed[] = {{{4, 4, 6, 6}, false}, {{0, 0, 2, 10}, false}, {{0, 0, 3, 3}, true},
                          {{5, 5, 7, 5}, false}, {{5, 0, 6, 3}, true},   {{7, 7, 20, 20}, true},
                          {{8, 0, 9, 9}, false}, {{3, 4, 4, 6}, true}};
  for (const TCase& c : framed) EXPECT_EQ(RectVisible(s.DC, &c.Rect) != FALSE, c.Visible) << c.Rect.Left;
  HRGN wide = CreateRectRgn(-5, -5, 30, 30);
  SelectClipRgn(s.DC, wide);
  DeleteObject(wide);
  const TRect past{9, 9, 30, 30}, outside{10, 10, 30, 30};
  EXPECT_TRUE(RectVisible(s.DC, &past));
  EXPECT_FALSE(RectVisible(s.DC, &outside)) << "clipped to the surface";
  TRect box;
  EXPECT_EQ(GetClipBox(s.DC, &box), SIMPLEREGION);
  EXPECT_EQ(box, (TRect{0, 0, 10, 10}));
}

TEST(GdiClipping, SelectedRegionIsCopiedAndSaveDCRestoresIt) {
  TestSurface s(10, 10);
  HRGN region = CreateEllipticRgn(0, 0, 10, 10);
  SelectClipRgn(s.DC, region);
  DeleteObject(region);  // the DC keeps its own copy
  int32_t saved = SaveDC(s.DC);
  // Narrows the clip to x below 5 until RestoreDC. Black at (8,5) then proves the wider clip is
  // back, and white at (0,0) that it is still the ellipse.
  IntersectClipRect(s.DC, 0, 0, 5, 10);
  RestoreDC(s.DC, saved);
  TRect all{0, 0, 10, 10};
  FillRect(s.DC, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(s.At(0, 0), kWhite);
  EXPECT_EQ(s.At(5, 5), kBlack);
  EXPECT_EQ(s.At(8, 5), kBlack);
}

TEST(GdiClipping, ClipRegionsAreInDeviceUnitsAndClipBoxInLogical) {
  TestSurface s(20, 20);
  SetWindowOrgEx(s.DC, -5, -5, nullptr);  // logical (0,0) at device (5,5)
  IntersectClipRect(s.DC, 0, 0, 4, 4);     // device (5,5)-(9,9)
  TRect box;
  GetClipBox(s.DC, &box);
  EXPECT_EQ(box, (TRect{0, 0, 4, 4}));
  HRGN device = CreateRectRgn(0, 0, 7, 7);
  // In device units the region cuts 5..9 down to 5..7, which is logical 0..2. Read as logical
  // units it would cover the whole clip and leave the box at (0,0)-(4,4).
  ExtSelectClipRgn(s.DC, device, RGN_AND);
  GetClipBox(s.DC, &box);
  EXPECT_EQ(box, (TRect{0, 0, 2, 2}));
  DeleteObject(device);
}

TEST(GdiClipping, SelectClipPathAndPathToRegion) {
  TestSurface s(12, 12);
  BeginPath(s.DC);
  Rectangle(s.DC, 2, 2, 6, 6);
  EndPath(s.DC);
  HRGN region = PathToRegion(s.DC);
  ASSERT_NE(region, nullptr);
  TRect box;
  GetRgnBox(region, &box);
  // The outline runs through the last pixels, at 5, and filling the path leaves out the right and
  // bottom edges once more.
  EXPECT_EQ(box, (TRect{2, 2, 5, 5}));
  DeleteObject(region);
  EXPECT_EQ(PathToRegion(s.DC), nullptr);  // the path was used up

  BeginPath(s.DC);
  Ellipse(s.DC, 0, 0, 12, 12);
  EndPath(s.DC);
  EXPECT_TRUE(SelectClipPath(s.DC, RGN_AND));
  TRect all{0, 0, 12, 12};
  FillRect(s.DC, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(s.At(0, 0), kWhite);
  EXPECT_EQ(s.At(6, 6), kBlack);
}

}  // namespace
