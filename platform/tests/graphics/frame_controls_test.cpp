#include <gtest/gtest.h>

#include "platform/graphics/frame_controls.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

TEST(FrameControls, EdgeColoursOfTheClassicScheme) {
  ResetPlatformProfile();
  struct Case {
    uint32_t edge;
    int32_t outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  };
  const Case cases[] = {
      {EDGE_RAISED, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
      {EDGE_SUNKEN, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
      {EDGE_ETCHED, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
  };
  for (const Case& c : cases) {
    TestSurface s(10, 8, RGB(1, 1, 1));
    TRect r{1, 1, 9, 7};
    EXPECT_TRUE(DrawEdge(s.DC, &r, c.edge, BF_RECT | BF_ADJUST));
    EXPECT_EQ(r, (TRect{3, 3, 7, 5}));
    EXPECT_EQ(s.At(1, 1), GetSysColor(c.outerTopLeft)) << c.edge;
    EXPECT_EQ(s.At(8, 1), GetSysColor(c.outerBottomRight)) << c.edge;  // bottom-right owns the corner
    EXPECT_EQ(s.At(8, 6), GetSysColor(c.outerBottomRight)) << c.edge;
    EXPECT_EQ(s.At(2, 2), GetSysColor(c.innerTopLeft)) << c.edge;
    EXPECT_EQ(s.At(7, 5), GetSysColor(c.innerBottomRight)) << c.edge;
    EXPECT_EQ(s.At(4, 3), RGB(1, 1, 1));
    EXPECT_EQ(s.At(9, 7), RGB(1, 1, 1));
  }
}

TEST(FrameControls, PartialEdgeAndMiddle) {
  TestSurface s(6, 6, RGB(1, 1, 1));
  TRect r{0, 0, 6, 6};
  DrawEdge(s.DC, &r, BDR_SUNKENOUTER, BF_TOP | BF_MIDDLE);
  EXPECT_EQ(s.RowMask(0, GetSysColor(COLOR_BTNSHADOW)), "######");
  EXPECT_EQ(s.At(0, 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(r, (TRect{0, 0, 6, 6}));  // no BF_ADJUST
}

TEST(FrameControls, FocusRectIsDottedAndDrawnTwiceVanishes) {
  TestSurface s(8, 6);
  TRect r{1, 1, 7, 5};
  DrawFocusRect(s.DC, &r);
  EXPECT_EQ(s.RowMask(1, kBlack), ".#.#.#..");
  EXPECT_EQ(s.At(3, 3), kWhite);
  EXPECT_EQ(s.Count(kBlack), 8);
  DrawFocusRect(s.DC, &r);
  EXPECT_EQ(s.Count(kWhite), 48);
}

TEST(FrameControls, CheckBoxShowsTickOnlyWhenChecked) {
  for (bool checked : {false, true}) {
    TestSurface s(13, 13, RGB(1, 1, 1));
    TRect r{0, 0, 13, 13};
    DrawFrameControl(s.DC, &r, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? uint32_t(DFCS_CHECKED) : 0u));
    EXPECT_EQ(s.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(s.At(12, 12), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(s.At(1, 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(s.Count(GetSysColor(COLOR_WINDOWTEXT)) > 0, checked);
    EXPECT_GT(s.Count(GetSysColor(COLOR_WINDOW)), 40);
  }
}

TEST(FrameControls, PushButtonAdjustsToItsFace) {
  TestSurface s(20, 10, RGB(1, 1, 1));
  TRect r{0, 0, 20, 10};
  DrawFrameControl(s.DC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  EXPECT_EQ(r, (TRect{2, 2, 18, 8}));
  EXPECT_EQ(s.At(10, 5), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(s.At(19, 9), GetSysColor(COLOR_3DDKSHADOW));
}

TEST(FrameControls, RadioButtonAndComboArrowAreSymmetric) {
  TestSurface s(17, 17, RGB(1, 1, 1));
  TRect r{0, 0, 17, 17};
  DrawFrameControl(s.DC, &r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  COLORREF text = GetSysColor(COLOR_BTNTEXT);
  int32_t arrow = s.Count(text);
  EXPECT_GT(arrow, 3);
  for (int32_t y = 0; y < 17; ++y)
    for (int32_t x = 0; x < 17; ++x)
      if (s.At(x, y) == text) {
        EXPECT_EQ(s.At(16 - x, y), text) << x << "," << y;
      }

  TestSurface radio(13, 13, RGB(1, 1, 1));
  TRect rr{0, 0, 13, 13};
  DrawFrameControl(radio.DC, &rr, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
  EXPECT_EQ(radio.At(0, 0), RGB(1, 1, 1));  // corners stay outside the circle
  EXPECT_EQ(radio.At(6, 6), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_FALSE(DrawFrameControl(radio.DC, &rr, 99, 0));
}

}  // namespace
