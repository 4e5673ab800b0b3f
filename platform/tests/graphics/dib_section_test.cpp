#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/dib_functions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

BITMAPINFO Header(int32_t width, int32_t height, uint16_t bits = 32, uint32_t compression = BI_RGB) {
  BITMAPINFO info;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biBitCount = bits;
  info.bmiHeader.biCompression = compression;
  return info;
}

}  // namespace

TEST(DibSection, TheProgramAndGdiShareThePixels) {
  BITMAPINFO info = Header(4, -3);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  ASSERT_NE(bits, nullptr);
  auto* rows = static_cast<uint8_t*>(bits);
  // Row 1, pixel 2 written by the program as B, G, R, x.
  const uint8_t bgr[4] = {0x30, 0x20, 0x10, 0};
  std::memcpy(rows + (1 * 4 + 2) * 4, bgr, 4);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0x10, 0x20, 0x30)) << "top-down: row 0 of the memory is the top row";
  // GDI draws; the program reads it back in place.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  TRect r{0, 2, 1, 3};
  FillRect(dc, &r, red);
  GdiFlush();
  EXPECT_EQ(rows[(2 * 4 + 0) * 4 + 2], 0xFF);
  EXPECT_EQ(rows[(2 * 4 + 0) * 4 + 0], 0x00);
  BITMAP described;
  ASSERT_GT(GetObject(bitmap, sizeof described, &described), 0);
  EXPECT_EQ(described.bmBits, bits);
  EXPECT_EQ(described.bmWidthBytes, 16);
  SelectObject(dc, old);
  DeleteObject(red);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(DibSection, LayoutsItCannotShareAreRefused) {
  struct Case {
    BITMAPINFO Info;
    const char* Why;
  };
  const Case cases[] = {{Header(4, 3), "bottom-up rows"},
                        {Header(4, -3, 24), "24-bit rows"},
                        {Header(4, -3, 32, BI_BITFIELDS), "bit fields"},
                        {Header(0, -3), "no width"}};
  for (const Case& c : cases) {
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &c.Info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.Why;
    EXPECT_EQ(bits, nullptr) << c.Why;
  }
}
