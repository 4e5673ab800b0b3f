/*
 * Checks that a DIB section is one block of pixels seen from two sides: the program through the
 * returned pointer, GDI through a DC that has the bitmap selected. The tests write on one side and
 * read on the other, for different pixel layouts and both row orders. GdiFlush, or taking the
 * bitmap out of its DC, comes before the program reads what GDI drew. The last test covers headers
 * that CreateDIBSection must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/dib_functions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/tests/graphics/graphics_test_support.h"

namespace {

// A negative height asks for top-down rows, a positive one for bottom-up rows.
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
  // Row 1 of four pixels plus pixel 2, at four bytes each, is byte 24.
  std::memcpy(rows + (1 * 4 + 2) * 4, bgr, 4);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0x10, 0x20, 0x30)) << "top-down: row 0 of the memory is the top row";
  // GDI draws; the program reads it back in place.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  TRect r{0, 2, 1, 3};
  FillRect(dc, &r, red);
  // GDI may hold drawing back in a batch, so it is flushed before the program looks at the memory.
  GdiFlush();
  // Pixel (0, 2) starts at byte 32. Its bytes are blue, green, red, so red is at offset 2.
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

namespace {

// A header with room for bit-field masks or a palette of up to 256 colours.
struct InfoWithColors {
  BITMAPINFOHEADER Header;
  uint32_t Colors[256] = {};
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

InfoWithColors Layout(int32_t height, uint16_t bits, uint32_t compression, std::vector<uint32_t> colors) {
  InfoWithColors info;
  // Five pixels do not fill a 32-bit unit at most depths, so the rows need padding.
  info.Header.biWidth = 5;
  info.Header.biHeight = height;
  info.Header.biBitCount = bits;
  info.Header.biCompression = compression;
  // The palette length is set only where there is a palette. At higher depths the same array holds
  // the masks, and in either case no more than 256 values fit.
  if (bits <= 8) info.Header.biClrUsed = uint32_t(colors.size());
  std::copy(colors.begin(), colors.end(), info.Colors);
  return info;
}

// A layout and one colour it holds exactly, with the bytes of that colour as
// the first pixel of a row.
struct LayoutCase {
  const char* Name;
  uint16_t Bits;
  uint32_t Compression;
  // The palette has red in the high byte and COLORREF has it in the low one, so the same colour is
  // written in opposite orders.
  std::vector<uint32_t> Colors;  // palette (0x00RRGGBB) or bit-field masks
  COLORREF Color;
  // At depths below 8 bits the first pixel is in the high bits of the byte: 0x30 at 4 bits is
  // index 3, followed by a pixel of index 0.
  std::vector<uint8_t> Bytes;
  COLORREF Zero;  // what memory of zeros shows
};

// In the 5-5-5 case the bytes 1F 7C form 0x7C1F: five red bits and five blue bits set, none for
// green, hence magenta.
const LayoutCase kLayouts[] = {
    {"1 bit", 1, BI_RGB, {0x000080, 0xFFFF00}, RGB(255, 255, 0), {0x80}, RGB(0, 0, 0x80)},
    {"4 bits", 4, BI_RGB, {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00}, RGB(0, 255, 0), {0x30}, RGB(0, 0, 0)},
    {"8 bits", 8, BI_RGB, {0x102030, 0x1080F0, 0xFFFFFF}, RGB(0x10, 0x80, 0xF0), {0x01}, RGB(0x10, 0x20, 0x30)},
    {"16 bits 5-5-5", 16, BI_RGB, {}, RGB(255, 0, 255), {0x1F, 0x7C}, RGB(0, 0, 0)},
    {"16 bits 5-6-5 fields", 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, RGB(0, 255, 0), {0xE0, 0x07}, RGB(0, 0, 0)},
    {"24 bits", 24, BI_RGB, {}, RGB(0x10, 0x20, 0x30), {0x30, 0x20, 0x10}, RGB(0, 0, 0)},
    {"32 bits", 32, BI_RGB, {}, RGB(0x10, 0x20, 0x30), {0x30, 0x20, 0x10}, RGB(0, 0, 0)},
    {"32 bits R-G-B fields",
     32,
     BI_BITFIELDS,
     {0xFF, 0xFF00, 0xFF0000},
     RGB(0x10, 0x20, 0x30),
     {0x10, 0x20, 0x30, 0x00},
     RGB(0, 0, 0)},
};

}  // namespace

TEST(DibSection, EveryLayoutAndOrientationKeepsTheProgramAndGdiInStep) {
  constexpr int32_t kHeight = 4;
  for (const LayoutCase& c : kLayouts) {
    for (bool topDown : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (topDown ? ", top-down" : ", bottom-up"));
      InfoWithColors info = Layout(topDown ? -kHeight : kHeight, c.Bits, c.Compression, c.Colors);
      void* bits = nullptr;
      HBITMAP bitmap = CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0);
      ASSERT_NE(bitmap, nullptr);
      ASSERT_NE(bits, nullptr);
      BITMAP described;
      ASSERT_GT(GetObject(bitmap, sizeof described, &described), 0);
      // Rows are rounded up to whole 32-bit units: at 24 bits, (120 + 31) / 32 = 4 units or 16
      // bytes; at 1 bit, one unit of 4 bytes.
      size_t stride = (5 * size_t(c.Bits) + 31) / 32 * 4;
      EXPECT_EQ(described.bmBits, bits);
      EXPECT_EQ(described.bmWidthBytes, int32_t(stride));
      EXPECT_EQ(described.bmBitsPixel, c.Bits);
      // The memory row of a picture row (row 0 is the top one).
      auto row = [&](int32_t y) {
        // Bottom-up memory begins with the lowest row, so picture row 1 of 4 is memory row 2.
        return static_cast<uint8_t*>(bits) + stride * size_t(topDown ? y : kHeight - 1 - y);
      };

      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ old = SelectObject(dc, bitmap);
      EXPECT_EQ(GetPixel(dc, 3, 0), c.Zero) << "new memory is zeros";
      // The bitmap is already selected and has been read once, so GDI must notice a change made
      // after that.
      std::copy(c.Bytes.begin(), c.Bytes.end(), row(1));
      EXPECT_EQ(GetPixel(dc, 0, 1), c.Color) << "the program's pixel, seen by GDI";
      EXPECT_EQ(GetPixel(dc, 0, 2), c.Zero);

      HBRUSH brush = CreateSolidBrush(c.Color);
      TRect r{0, 2, 1, 3};
      FillRect(dc, &r, brush);
      GdiFlush();
      EXPECT_EQ(std::vector<uint8_t>(row(2), row(2) + c.Bytes.size()), c.Bytes) << "GDI's pixel, seen by the program";
      // Bringing GDI's drawing into memory must not put an older state back over the row the
      // program wrote.
      EXPECT_EQ(std::vector<uint8_t>(row(1), row(1) + c.Bytes.size()), c.Bytes) << "the program's pixel stays";
      EXPECT_EQ(GetPixel(dc, 0, 1), c.Color);
      SelectObject(dc, old);
      DeleteObject(brush);
      DeleteDC(dc);
      DeleteObject(bitmap);
    }
  }
}

TEST(DibSection, GdiColoursBecomeTheNearestPaletteEntryWhenTheBitmapLeavesItsDC) {
  // A positive height stores the bottom row first, and five one-byte pixels are padded to 8 bytes.
  InfoWithColors info = Layout(2, 8, BI_RGB, {0x000000, 0xFFFFFF, 0x0000C0});
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // The light grey is 55, 55 and 45 away from white but 200 away from the dark blue in red and
  // green. Pure blue is only 63 away from 0xC0.
  HBRUSH light = CreateSolidBrush(RGB(200, 200, 210)), blue = CreateSolidBrush(RGB(0, 0, 255));
  TRect top{0, 0, 5, 1}, bottom{0, 1, 5, 2};
  FillRect(dc, &top, light);
  FillRect(dc, &bottom, blue);
  // Here it is the deselection, not GdiFlush, that settles the drawn colours into palette indexes.
  SelectObject(dc, old);
  auto* rows = static_cast<uint8_t*>(bits);
  EXPECT_EQ(rows[8], 1) << "the top row is the last in memory (rows of 8 bytes): white is nearest";
  EXPECT_EQ(rows[0], 2) << "the bottom row: the palette's blue";
  // Selected again, the pixel reads as pure white: the exact grey was lost when it became an
  // index.
  SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 255, 255)) << "GDI goes on from the colour the memory holds";
  SelectObject(dc, old);
  DeleteObject(light);
  DeleteObject(blue);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(DibSection, LayoutsNoDibSectionHasAreRefused) {
  struct Case {
    InfoWithColors Info;
    uint32_t Usage;
    // When true, a non-null section handle is passed. That case's header is otherwise a valid one,
    // so the handle alone causes the refusal.
    bool Section;
    const char* Why;
  };
  const Case cases[] = {
      {Layout(3, 8, BI_RLE8, {0}), DIB_RGB_COLORS, false, "compressed rows"},
      {Layout(3, 12, BI_RGB, {}), DIB_RGB_COLORS, false, "12 bits"},
      {Layout(3, 24, BI_BITFIELDS, {0xFF, 0xFF00, 0xFF0000}), DIB_RGB_COLORS, false, "bit fields of 24 bits"},
      {Layout(3, 16, BI_BITFIELDS, {0xF800, 0, 0x1F}), DIB_RGB_COLORS, false, "an empty mask"},
      {Layout(3, 8, BI_RGB, {0, 1}), DIB_PAL_COLORS, false, "palette indexes"},
      {Layout(0, 32, BI_RGB, {}), DIB_RGB_COLORS, false, "no height"},
      {Layout(-3, 32, BI_RGB, {}), DIB_RGB_COLORS, true, "a file mapping"}};
  for (const Case& c : cases) {
    // The pointer starts out non-null, so finding null afterwards proves that a refused call
    // clears it.
    void* bits = reinterpret_cast<void*>(1);
    int section = 0;
    EXPECT_EQ(CreateDIBSection(nullptr, c.Info.Info(), c.Usage, &bits, c.Section ? &section : nullptr, 0), nullptr)
        << c.Why;
    EXPECT_EQ(bits, nullptr) << c.Why;
  }
  BITMAPINFO noWidth = Header(0, -3);
  void* bits = nullptr;
  EXPECT_EQ(CreateDIBSection(nullptr, &noWidth, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}
