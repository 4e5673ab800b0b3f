// Drawing on a child window's whole-window device context shows only inside
// its parents' client areas, as its client drawing does.
#include <gtest/gtest.h>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_styles.h"

using WindowDCClip = WindowTest;

TEST_F(WindowDCClip, AChildsFrameIsCutAtItsParentsClientArea) {
  // The parent's client area starts 2 pixels in (the client edge) and is 96 x 46.
  HWND top = TopLevel(Bounds(0, 0, 200, 100), WS_POPUP | WS_VISIBLE);
  HWND parent = CreateWindowEx(WS_EX_CLIENTEDGE, kRecordingClass, u"Parent", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50,
                               top, 0, nullptr);
  // The child runs 10 pixels past the parent's client area at the right and bottom.
  HWND child = Child(parent, Bounds(70, 30, 36, 26));
  Driver.RunUntilIdle();
  const COLORREF red = 0x0000FF;
  HDC dc = GetWindowDC(child);
  HBRUSH brush = CreateSolidBrush(red);
  TRect all = Rect(0, 0, 36, 26);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  ReleaseDC(child, dc);
  // On the screen: inside the parent's client area red, its edge untouched.
  const TPoint parentClient{10 + 2, 10 + 2};
  EXPECT_EQ(TTestDriver::ScreenPixel({parentClient.x + 95, parentClient.y + 45}), red);
  EXPECT_NE(TTestDriver::ScreenPixel({parentClient.x + 96, parentClient.y + 45}), red) << "the parent's right edge";
  EXPECT_NE(TTestDriver::ScreenPixel({parentClient.x + 95, parentClient.y + 46}), red) << "the parent's bottom edge";
  DestroyWindow(top);
}
