// The test driver's picture of a window is what its single-pixel reads give,
// also for a window that sticks out of its top-level window.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/button.h"

namespace {

class TestDriverPixelsTest : public ControlTest {};

TEST_F(TestDriverPixelsTest, APictureHoldsWhatEachPixelReadGives) {
  for (const TRect bounds : {TRect{20, 30, 140, 70}, TRect{-15, -10, 60, 25}, TRect{330, 240, 460, 330}}) {
    SCOPED_TRACE(testing::Message() << bounds.Left << ", " << bounds.Top);
    auto* button = Add<TButton>(bounds);
    button->SetCaption(u"Weir");
    ShowForm();
    int32_t width = 0, height = 0;
    const std::vector<COLORREF> pixels = TTestDriver::Pixels(button->Handle(), width, height);
    ASSERT_EQ(width, bounds.Width());
    ASSERT_EQ(height, bounds.Height());
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        ASSERT_EQ(pixels[static_cast<size_t>(y) * width + x], TTestDriver::Pixel(button->Handle(), {x, y}, true))
            << x << ", " << y;
    EXPECT_TRUE(std::ranges::any_of(pixels, [](COLORREF pixel) { return pixel != 0xFFFFFFFF; }));
    delete button;
  }
}

}  // namespace
