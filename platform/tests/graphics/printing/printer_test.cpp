#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/graphics/device_context.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/printing/printer.h"
#include "platform/graphics/text_out.h"
#include "platform/graphics/gdiplus/gdiplus.h"
#include "platform/rtl/messages.h"
#include "platform/tests/support/message_of.h"
#include "platform/tests/support/pdf_pages.h"

namespace {

// The fields pdfinfo reports for a file.
std::map<std::string, std::string> PdfInfo(const std::string& file) {
  std::map<std::string, std::string> info;
  FILE* pipe = popen(("pdfinfo '" + file + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return info;
  char line[512];
  while (fgets(line, sizeof line, pipe)) {
    std::string text(line);
    size_t colon = text.find(':');
    if (colon == std::string::npos) continue;
    size_t value = text.find_first_not_of(' ', colon + 1);
    std::string rest = value == std::string::npos ? "" : text.substr(value);
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == ' ')) rest.pop_back();
    info[text.substr(0, colon)] = rest;
  }
  pclose(pipe);
  return info;
}

// The pages that show anything but white, rendered at 20 dots per inch.
std::vector<int> InkedPages(const std::string& file, int pages) {
  std::vector<int> inked;
  for (int page = 1; page <= pages; ++page) {
    Rgb picture = RenderedPage(file, page, 20);
    for (uint8_t byte : picture.Bytes)
      if (byte < 200) {
        inked.push_back(page);
        break;
      }
  }
  return inked;
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    File = ::testing::TempDir() + "velmora_printer_" + std::to_string(getpid()) + ".pdf";
    Printer.SetFileName(Utf8ToString(File));
  }
  void TearDown() override { unlink(File.c_str()); }

  std::string File;
  TPrinter Printer;
};

TEST_F(PrinterTest, ATwoPageDocumentHasTwoA4PagesAndItsTitle) {
  Printer.SetTitle(u"Velmora Fischbestand");
  EXPECT_EQ(Printer.PageWidth(), 4961);
  EXPECT_EQ(Printer.PageHeight(), 7016);
  Printer.BeginDoc();
  EXPECT_TRUE(Printer.Printing());
  Printer.Canvas()->Rectangle(600, 600, 1200, 1200);
  Printer.NewPage();
  EXPECT_EQ(Printer.PageNumber(), 2);
  Printer.Canvas()->TextOut(600, 600, u"Seite 2");
  Printer.EndDoc();
  EXPECT_FALSE(Printer.Printing());

  std::map<std::string, std::string> info = PdfInfo(File);
  EXPECT_EQ(info["Pages"], "2");
  EXPECT_EQ(info["Title"], "Velmora Fischbestand");
  EXPECT_EQ(info["Page size"].substr(0, 20), "595.32 x 841.92 pts ");
}

TEST_F(PrinterTest, WhatIsDrawnOnAPageGoesIntoTheFile) {
  Printer.BeginDoc();
  Printer.Canvas()->Rectangle(100, 100, 200, 200);
  Printer.NewPage();
  Printer.NewPage();
  Printer.Canvas()->Rectangle(4000, 6000, 4100, 6100);
  Printer.EndDoc();
  EXPECT_EQ(PdfInfo(File)["Pages"], "3");
  EXPECT_EQ(InkedPages(File, 3), (std::vector<int>{1, 3}));
}

// A page with shapes, lines, text, a picture, a hatch, an XOR and an
// antialiased fill, as the printer's file shows it and as its bitmap has it.
class PrintedDrawingTest : public PrinterTest {
 protected:
  void DrawPage() {
    HDC dc = Printer.Handle();
    HPEN thick = CreatePen(PS_SOLID, 24, RGB(200, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 200));
    HGDIOBJ oldPen = SelectObject(dc, thick);
    HGDIOBJ oldBrush = SelectObject(dc, blue);
    Rectangle(dc, 300, 300, 1500, 900);
    Ellipse(dc, 1800, 300, 3000, 1100);
    MoveToEx(dc, 300, 1300, nullptr);
    LineTo(dc, 3000, 1900);
    SelectObject(dc, oldPen);
    HPEN dashed = CreatePen(PS_DASH, 1, RGB(0, 120, 0));
    SelectObject(dc, dashed);
    MoveToEx(dc, 300, 2100, nullptr);
    LineTo(dc, 3000, 2100);
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
    SelectObject(dc, hatch);
    Rectangle(dc, 3300, 300, 4300, 900);
    SelectObject(dc, oldBrush);
    HFONT font = CreateFont(-150, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"DejaVu Sans");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 300, 2400, u"Bachforelle 2026");
    SelectObject(dc, oldFont);
    // A picture: a red and green bitmap, copied and stretched.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, 40, 40);
    HGDIOBJ oldBitmap = SelectObject(memory, picture);
    TRect left{0, 0, 20, 40}, right{20, 0, 40, 40};
    FillRect(memory, &left, blue);
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    FillRect(memory, &right, green);
    StretchBlt(dc, 300, 2900, 800, 800, memory, 0, 0, 40, 40, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    // Inverting part of the rectangle and of the empty page around it.
    TRect inverted{1200, 700, 1700, 1000};
    InvertRect(dc, &inverted);
    // An antialiased ellipse of the anti-aliased drawing interface.
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), Ok);
    GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias);
    GpSolidFill* orange = nullptr;
    GdipCreateSolidFill(0xFFFF8000, &orange);
    GdipFillEllipse(graphics, reinterpret_cast<GpBrush*>(orange), 1500, 2900, 1200, 800);
    GdipDeleteBrush(reinterpret_cast<GpBrush*>(orange));
    GdipDeleteGraphics(graphics);
    GdiplusShutdown(token);
    for (HGDIOBJ object : {HGDIOBJ(thick), HGDIOBJ(blue), HGDIOBJ(dashed), HGDIOBJ(hatch), HGDIOBJ(font),
                           HGDIOBJ(picture), HGDIOBJ(green)})
      DeleteObject(object);
  }
};

TEST_F(PrintedDrawingTest, TheFileShowsThePageAsItsBitmapHasIt) {
  Printer.BeginDoc();
  DrawPage();
  // The page as a picture, one pixel per 8 x 8 dots (75 dots per inch).
  const Rgb expected = Reduced(Printer.Handle()->Surface(), 8);
  Printer.EndDoc();
  const Rgb rendered = RenderedPage(File, 1, 75);
  ASSERT_NEAR(rendered.Width, expected.Width, 1);
  ASSERT_NEAR(rendered.Height, expected.Height, 1);
  // The same drawing: apart from antialiased edges the pixels agree.
  const PictureDifference difference = Compare(rendered, expected);
  EXPECT_LT(difference.Mean, 1.0);
  EXPECT_LT(difference.FarShare, 0.002);
  // Spot checks: the rectangle's blue, the line's red, the picture's two halves.
  auto near = [&](int32_t dotX, int32_t dotY, COLORREF color) {
    const uint8_t* pixel = rendered.At(dotX / 8, dotY / 8);
    return std::abs(pixel[0] - int(GetRValue(color))) < 24 && std::abs(pixel[1] - int(GetGValue(color))) < 24 &&
           std::abs(pixel[2] - int(GetBValue(color))) < 24;
  };
  EXPECT_TRUE(near(600, 500, RGB(0, 0, 200)));
  EXPECT_TRUE(near(1650, 1600, RGB(200, 0, 0)));
  EXPECT_TRUE(near(500, 3300, RGB(0, 0, 200)));
  EXPECT_TRUE(near(900, 3300, RGB(0, 160, 0)));
  EXPECT_TRUE(near(1600, 950, RGB(0, 0, 0))) << "the inverted white page";
}

TEST_F(PrintedDrawingTest, TextIsTextWithItsFontEmbedded) {
  Printer.BeginDoc();
  DrawPage();
  Printer.EndDoc();
  EXPECT_NE(OutputOf("pdftotext '" + File + "' - 2>/dev/null").find("Bachforelle 2026"), std::string::npos);
  const std::string fonts = OutputOf("pdffonts '" + File + "' 2>/dev/null");
  EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "every font embedded:\n" << fonts;
}

// The images of a file as pdfimages lists them: width x height each.
std::vector<std::string> ImageSizes(const std::string& file) {
  std::vector<std::string> sizes;
  std::string list = OutputOf("pdfimages -list '" + file + "' 2>/dev/null");
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    int page = 0, number = 0, width = 0, height = 0;
    char type[32];
    if (sscanf(list.substr(start, end - start).c_str(), "%d %d %31s %d %d", &page, &number, type, &width, &height) ==
            5 &&
        std::string(type) == "image")
      sizes.push_back(std::to_string(width) + "x" + std::to_string(height));
    start = end + 1;
  }
  return sizes;
}

TEST_F(PrinterTest, OnlyPicturesAndWhatOnlyPixelsCanDoBecomeImages) {
  Printer.BeginDoc();
  HDC dc = Printer.Handle();
  Rectangle(dc, 100, 100, 2000, 1000);
  Ellipse(dc, 100, 1200, 2000, 2000);
  TextOut(dc, 100, 2200, u"Aal");
  MoveToEx(dc, 100, 2400, nullptr);
  LineTo(dc, 2000, 2900);
  // A pattern XOR and an inversion of 300 x 200 dots each, and a copied picture of 64 x 32.
  PatBlt(dc, 100, 3000, 300, 200, PATINVERT);
  TRect inverted{500, 3000, 800, 3200};
  InvertRect(dc, &inverted);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP picture = CreateCompatibleBitmap(dc, 64, 32);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(dc, 1000, 3000, 64, 32, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
  Printer.EndDoc();
  EXPECT_EQ(ImageSizes(File), (std::vector<std::string>{"300x200", "300x200", "64x32"}));
}

TEST_F(PrinterTest, LandscapeTurnsThePage) {
  Printer.SetOrientation(poLandscape);
  EXPECT_EQ(Printer.PageWidth(), 7016);
  EXPECT_EQ(Printer.PageHeight(), 4961);
  Printer.BeginDoc();
  EXPECT_EQ(GetDeviceCaps(Printer.Handle(), HORZRES), 7016);
  Printer.EndDoc();
  std::map<std::string, std::string> info = PdfInfo(File);
  EXPECT_EQ(info["Pages"], "1");
  EXPECT_EQ(info["Page size"].substr(0, 20), "841.92 x 595.32 pts ");
  EXPECT_EQ(DeviceCapabilities(u"", u"", DC_ORIENTATION, nullptr, nullptr), 90);
}

TEST_F(PrinterTest, TheCanvasIsAPageAtSixHundredDotsPerInch) {
  Printer.BeginDoc();
  HDC dc = Printer.Handle();
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
  EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 210);
  EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), 297);
  // Ten millimetres in tenths of a millimetre, y up.
  SetMapMode(dc, MM_LOMETRIC);
  TPoint p{100, -100};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p, (TPoint{236, 236}));
  SetMapMode(dc, MM_TEXT);
  Printer.Canvas()->Brush()->SetColor(clRed);
  Printer.Canvas()->FillRect(TRect{10, 10, 20, 20});
  EXPECT_EQ(Printer.Canvas()->Pixels(15, 15), clRed);
  Printer.NewPage();
  EXPECT_EQ(Printer.Canvas()->Pixels(15, 15), clWhite) << "a new page starts white";
  Printer.EndDoc();
}

TEST_F(PrinterTest, MisuseRaisesPrinterErrors) {
  EXPECT_EQ(MessageOf([&] { Printer.NewPage(); }), Messages::SNotPrinting);
  EXPECT_EQ(MessageOf([&] { Printer.EndDoc(); }), Messages::SNotPrinting);
  EXPECT_THROW(Printer.Handle(), EPrinter);
  Printer.BeginDoc();
  EXPECT_EQ(MessageOf([&] { Printer.BeginDoc(); }), Messages::SPrinting);
  EXPECT_THROW(Printer.SetOrientation(poLandscape), EPrinter);
  EXPECT_EQ(Printer.Orientation(), poPortrait);
  Printer.EndDoc();
}

TEST_F(PrinterTest, AbortRemovesTheFile) {
  Printer.BeginDoc();
  Printer.Abort();
  EXPECT_FALSE(Printer.Printing());
  EXPECT_TRUE(Printer.Aborted());
  EXPECT_NE(access(File.c_str(), F_OK), 0);
}

TEST_F(PrinterTest, AnUnwritableFileIsAPrinterError) {
  Printer.SetFileName(u"/nonexistent-folder/out.pdf");
  EXPECT_THROW(Printer.BeginDoc(), EPrinter);
  EXPECT_FALSE(Printer.Printing());
}

}  // namespace

namespace {

// A part of the first page of a file as pdftoppm renders it at the printer's
// own 600 dots per inch; the part is in the page's dots.
Rgb RenderedPart(const std::string& file, const TRect& part) {
  return RenderedPage(file, 1, TPrinter::kDotsPerInch,
                      "-x " + std::to_string(part.Left) + " -y " + std::to_string(part.Top) + " -W " +
                          std::to_string(part.Width()) + " -H " + std::to_string(part.Height()));
}

// The mean row of a picture's ink (its darkness as weight); -1 when blank.
double InkRow(const Rgb& picture) {
  double ink = 0, weighted = 0;
  for (int32_t y = 0; y < picture.Height; ++y)
    for (int32_t x = 0; x < picture.Width; ++x) {
      const double dark = 255 - picture.At(x, y)[0];
      ink += dark;
      weighted += dark * y;
    }
  return ink > 0 ? weighted / ink : -1;
}

// Text on a page in tenths of a millimetre, y up, line after line down to the
// page's foot: every line's glyphs stand in the file where the bitmap has them,
// at the page's own resolution, whatever fraction of a dot its origin falls on.
TEST_F(PrinterTest, TextLinesDownThePageStandInTheFileWhereTheBitmapHasThem) {
  Printer.BeginDoc();
  HDC dc = Printer.Handle();
  SetMapMode(dc, MM_LOMETRIC);
  HFONT font = CreateFont(-28, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"DejaVu Sans");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  constexpr int32_t kLines = 12, kStep = 249;  // 249 tenths: 588.19 dots, a new fraction each line
  for (int32_t i = 0; i < kLines; ++i) TextOut(dc, 100, -(100 + kStep * i), u"Z5S3");
  SelectObject(dc, oldFont);
  DeleteObject(font);
  SetMapMode(dc, MM_TEXT);
  cairo_surface_t* page = Printer.Handle()->Surface();
  cairo_surface_flush(page);
  const int32_t stride = cairo_image_surface_get_stride(page);
  const uint8_t* data = cairo_image_surface_get_data(page);
  std::vector<Rgb> drawn;
  std::vector<TRect> parts;
  for (int32_t i = 0; i < kLines; ++i) {
    TPoint origin{100, -(100 + kStep * i)};
    SetMapMode(dc, MM_LOMETRIC);
    LPtoDP(dc, &origin, 1);
    SetMapMode(dc, MM_TEXT);
    const TRect part{origin.x - 20, origin.y - 20, origin.x + 200, origin.y + 100};
    Rgb picture{part.Width(), part.Height(), {}};
    for (int32_t y = part.Top; y < part.Bottom; ++y)
      for (int32_t x = part.Left; x < part.Right; ++x) {
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x];
        for (int shift : {16, 8, 0}) picture.Bytes.push_back(uint8_t(pixel >> shift));
      }
    drawn.push_back(std::move(picture));
    parts.push_back(part);
  }
  Printer.EndDoc();
  // Within a dot and a half (the bitmap's outlines are hinted, the renderer
  // puts a baseline on the whole dot above it), and with no drift down the
  // page: the lines' offsets lie within one dot of each other.
  std::vector<double> offsets;
  for (int32_t i = 0; i < kLines; ++i) {
    const Rgb rendered = RenderedPart(File, parts[size_t(i)]);
    ASSERT_EQ(rendered.Height, parts[size_t(i)].Height()) << i;
    const double bitmapRow = InkRow(drawn[size_t(i)]), fileRow = InkRow(rendered);
    ASSERT_GT(bitmapRow, 0) << i;
    offsets.push_back(fileRow - bitmapRow);
    EXPECT_NEAR(offsets.back(), 0, 1.5) << "line " << i;
  }
  const auto [lowest, highest] = std::minmax_element(offsets.begin(), offsets.end());
  EXPECT_LE(*highest - *lowest, 1.0 + 1e-6);
}

}  // namespace
