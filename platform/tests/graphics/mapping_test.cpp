/*
 * Tests the device context layer in three groups. The mapping tests set modes, origins and
 * extents, then check converted points or the pixels that shapes land on. The object tests follow
 * pens, brushes and bitmaps through selecting, saving, restoring and deleting, where a selected
 * object is held by its DC. The colour test changes the platform profile, which is shared state,
 * and puts it back.
 */
#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

TEST(GdiMapping, ModesConvertLogicalToDevice) {
  struct Case {
    int32_t mode;
    TPoint logical, device;
  };
  // The expected values assume 96 pixels to the inch. One inch is 254 units in MM_LOMETRIC, 2540
  // in MM_HIMETRIC, 100 in MM_LOENGLISH and 1440 in MM_TWIPS, and in these modes y changes sign.
  const Case cases[] = {
      {MM_TEXT, {7, 9}, {7, 9}},
      {MM_LOMETRIC, {254, 254}, {96, -96}},      // 0.1 mm, y upwards
      {MM_LOMETRIC, {127, -127}, {48, 48}},
      {MM_HIMETRIC, {2540, 0}, {96, 0}},
      {MM_LOENGLISH, {100, -50}, {96, 48}},
      {MM_TWIPS, {1440, 720}, {96, -48}},
  };
  for (const Case& c : cases) {
    TestSurface s(4, 4);
    SetMapMode(s.DC, c.mode);
    TPoint p = c.logical;
    LPtoDP(s.DC, &p, 1);
    EXPECT_EQ(p, c.device) << c.mode;
    // The way back is exact because the table's points fall on whole pixels.
    DPtoLP(s.DC, &p, 1);
    EXPECT_EQ(p, c.logical) << c.mode;
  }
}

TEST(GdiMapping, AnisotropicOriginsAndExtents) {
  TestSurface s(4, 4);
  EXPECT_EQ(SetMapMode(s.DC, MM_ANISOTROPIC), MM_TEXT);
  SetWindowExtEx(s.DC, 100, 100, nullptr);
  SetViewportExtEx(s.DC, 200, -50, nullptr);
  SetWindowOrgEx(s.DC, 10, 20, nullptr);
  SetViewportOrgEx(s.DC, 5, 100, nullptr);
  TPoint p{60, 40};
  LPtoDP(s.DC, &p, 1);
  // x is (60 - 10) * 200 / 100 + 5 = 105 and y is (40 - 20) * -50 / 100 + 100 = 90: the window
  // origin is subtracted before scaling, the viewport origin added after it.
  EXPECT_EQ(p, (TPoint{5 + 100, 100 - 10}));
  // Extents are ignored outside the scalable modes.
  SetMapMode(s.DC, MM_TEXT);
  // The call reports success although the extents stay at 1 x 1.
  EXPECT_TRUE(SetWindowExtEx(s.DC, 5, 5, nullptr));
  TSize ext;
  GetWindowExtEx(s.DC, &ext);
  EXPECT_EQ(ext, (TSize{1, 1}));
}

TEST(GdiMapping, IsotropicKeepsUnitsSquare) {
  TestSurface s(4, 4);
  SetMapMode(s.DC, MM_ISOTROPIC);
  // The window extents are set first, because the viewport extents are fitted to them. 400 and 200
  // over 100 would be scales of 4 and 2; the smaller one wins, so the width shrinks to 200.
  SetWindowExtEx(s.DC, 100, 100, nullptr);
  SetViewportExtEx(s.DC, 400, 200, nullptr);
  TSize ext;
  GetViewportExtEx(s.DC, &ext);
  EXPECT_EQ(ext, (TSize{200, 200}));
}

TEST(GdiMapping, ShapesFollowTheMapping) {
  TestSurface s(20, 20);
  SetMapMode(s.DC, MM_ANISOTROPIC);
  SetWindowExtEx(s.DC, 1, 1, nullptr);
  SetViewportExtEx(s.DC, 2, 2, nullptr);
  // At a scale of 2 this covers device pixels (2, 2) up to but not including (6, 4), which is 4 x
  // 2 pixels.
  TRect r{1, 1, 3, 2};
  FillRect(s.DC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(s.Count(kBlack), 4 * 2);
  EXPECT_EQ(s.RowMask(2, kBlack).substr(0, 8), "..####..");
}

// A mapping that runs x from the right edge, as a right-to-left grid paints:
// rectangles land on their exact mirror image, a line at x on device pixel
// width - x, and the canvas reports the orientation.
TEST(GdiMapping, MirroredXReversesRectanglesAndTheCanvasOrientation) {
  TestSurface s(10, 4);
  TCanvas canvas;
  canvas.SetHandle(s.DC);
  EXPECT_EQ(canvas.CanvasOrientation(), coLeftToRight);
  SetMapMode(s.DC, MM_ANISOTROPIC);
  SetWindowOrgEx(s.DC, 10, 0, nullptr);
  SetViewportExtEx(s.DC, 10, 4, nullptr);
  // With the origin at 10 and a negative extent, device x is 10 - x. The rectangle from 1 to 3
  // therefore spans 7 to 9 and fills columns 7 and 8, while the line at 3 lands on column 7.
  SetWindowExtEx(s.DC, -10, 4, nullptr);
  EXPECT_EQ(canvas.CanvasOrientation(), coRightToLeft);
  TRect r{1, 0, 3, 1};
  FillRect(s.DC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(s.RowMask(0, kBlack), ".......##.");
  MoveToEx(s.DC, 3, 2, nullptr);
  LineTo(s.DC, 3, 4);
  EXPECT_EQ(s.RowMask(2, kBlack), ".......#..");
  SetMapMode(s.DC, MM_TEXT);
  SetWindowOrgEx(s.DC, 0, 0, nullptr);
  EXPECT_EQ(canvas.CanvasOrientation(), coLeftToRight);
  // The canvas lets go of the DC before the surface deletes it.
  canvas.SetHandle(nullptr);
}

TEST(GdiObjects, SelectAnswersPreviousAndDeleteRefusesSelected) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  // The pen is still selected, so deletion fails and the handle stays usable until the stock pen
  // takes its place.
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));             // stale handle
  EXPECT_EQ(SelectObject(dc, pen), nullptr);   // refused, not followed
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));  // stock objects stay
  EXPECT_NE(GetStockObject(WHITE_BRUSH), nullptr);
  DeleteDC(dc);
}

TEST(GdiObjects, BitmapSelectableIntoOneDCOnly) {
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(a, bitmap);
  EXPECT_EQ(old, StockBitmap());
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  // Selecting the old bitmap back into the first DC frees this one for the second.
  SelectObject(a, old);
  EXPECT_NE(SelectObject(b, bitmap), nullptr);
  DeleteDC(b);  // deleting the DC releases the bitmap
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(a);
}

TEST(GdiObjects, SaveAndRestoreDCLevels) {
  TestSurface s(2, 2);
  SetTextColor(s.DC, kRed);
  int32_t first = SaveDC(s.DC);
  SetTextColor(s.DC, kBlue);
  SaveDC(s.DC);
  SetTextColor(s.DC, kWhite);
  SetMapMode(s.DC, MM_LOMETRIC);
  // A negative level counts back from the latest save, so -1 undoes the white text and the map
  // mode together. The positive level below names a particular save, as returned by SaveDC.
  EXPECT_TRUE(RestoreDC(s.DC, -1));
  EXPECT_EQ(GetTextColor(s.DC), kBlue);
  EXPECT_EQ(GetMapMode(s.DC), MM_TEXT);
  EXPECT_TRUE(RestoreDC(s.DC, first));
  EXPECT_EQ(GetTextColor(s.DC), kRed);
  EXPECT_FALSE(RestoreDC(s.DC, 1));  // nothing saved any more
}

TEST(GdiObjects, DCPenAndBrushFollowTheDCColours) {
  TestSurface s(6, 6);
  SelectObject(s.DC, GetStockObject(DC_PEN));
  SelectObject(s.DC, GetStockObject(DC_BRUSH));
  // The answer is the previous colour, black by default. The rectangle below then has its red
  // border on columns 0 and 4 and its blue inside from 1 to 3.
  EXPECT_EQ(SetDCPenColor(s.DC, kRed), kBlack);
  SetDCBrushColor(s.DC, kBlue);
  Rectangle(s.DC, 0, 0, 5, 5);
  EXPECT_EQ(s.At(0, 0), kRed);
  EXPECT_EQ(s.At(2, 2), kBlue);
  SelectObject(s.DC, GetStockObject(BLACK_PEN));
  SelectObject(s.DC, GetStockObject(WHITE_BRUSH));
}

TEST(GdiObjects, GetObjectDescribesPensAndBitmaps) {
  HPEN pen = CreatePen(PS_DASH, 1, kRed);
  LOGPEN lp;
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), int32_t(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, PS_DASH);
  EXPECT_EQ(lp.lopnColor, kRed);
  HBITMAP bitmap = CreateBitmap(9, 3, 1, 1, nullptr);
  BITMAP bm;
  GetObject(bitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 9);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // Nine pixels of one bit need two bytes, which is already a whole 16-bit word.
  EXPECT_EQ(bm.bmWidthBytes, 2);
  EXPECT_EQ(CreateBitmap(0, 5, 1, 32, nullptr), nullptr);
  // Both sides are positive, but 100000 x 100000 is ten thousand million pixels, which is refused
  // like an empty size.
  EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), nullptr);
  DeleteObject(pen);
  DeleteObject(bitmap);
}

TEST(Colors, SystemColoursResolveThroughTheProfile) {
  // The profile outlives a test, so it is reset before the defaults are read and again after the
  // change below.
  ResetPlatformProfile();
  EXPECT_EQ(ColorToRGB(clBtnFace), TColor(RGB(212, 208, 200)));
  EXPECT_EQ(ColorToRGB(clInfoBk), TColor(RGB(255, 255, 225)));
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  EXPECT_EQ(ColorToRGB(clNone), clNone);
  PlatformProfile().SysColors[COLOR_BTNFACE] = RGB(1, 2, 3);
  EXPECT_EQ(ColorToRGB(clBtnFace), TColor(RGB(1, 2, 3)));
  EXPECT_EQ(GetRValue(GetSysColorBrush(COLOR_BTNFACE)->Color), 1);
  ResetPlatformProfile();
  // A system colour holds 0xFF in its top byte and the system colour index in its low one: 15 for
  // the button face, 24 for the info background.
  EXPECT_EQ(uint32_t(clBtnFace), 0xFF00000Fu);
  EXPECT_EQ(uint32_t(clInfoBk), 0xFF000018u);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
  EXPECT_EQ(GetSysColor(99), 0u);
}

}  // namespace
