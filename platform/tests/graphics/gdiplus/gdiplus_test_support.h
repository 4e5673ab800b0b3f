#pragma once
// Drawing tests of the anti-aliased interface: it runs for each test, over a
// white memory bitmap with a graphics made on its DC.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics/gdiplus/gdiplus.h"
#include "platform/tests/graphics/graphics_test_support.h"

class GdiplusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GdiplusStartupInput input;
    ASSERT_EQ(GdiplusStartup(&Token, &input, nullptr), Ok);
  }
  void TearDown() override { GdiplusShutdown(Token); }
  ULONG_PTR Token = 0;
};

// A white surface with a graphics over its DC.
class GraphicsTest : public GdiplusTest {
 protected:
  void SetUp() override {
    GdiplusTest::SetUp();
    ASSERT_EQ(GdipCreateFromHDC(Surface.DC, &Graphics), Ok);
  }
  void TearDown() override {
    GdipDeleteGraphics(Graphics);
    GdiplusTest::TearDown();
  }
  TestSurface Surface{40, 40};
  GpGraphics* Graphics = nullptr;
};

inline GpSolidFill* SolidBrush(ARGB color) {
  GpSolidFill* brush = nullptr;
  GdipCreateSolidFill(color, &brush);
  return brush;
}

inline GpPen* SolidPen(ARGB color, REAL width) {
  GpPen* pen = nullptr;
  GdipCreatePen1(color, width, UnitWorld, &pen);
  return pen;
}

// A channel of a surface pixel (0x00BBGGRR colour): 0 red, 1 green, 2 blue.
inline int ChannelOf(COLORREF color, int channel) { return int((color >> (8 * channel)) & 0xFF); }

// Colours equal within a few levels per channel (gradients round differently
// at their stops).
inline ::testing::AssertionResult ColorNear(COLORREF actual, COLORREF expected, int tolerance = 3) {
  for (int channel = 0; channel < 3; ++channel)
    if (std::abs(ChannelOf(actual, channel) - ChannelOf(expected, channel)) > tolerance)
      return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
  return ::testing::AssertionSuccess();
}
