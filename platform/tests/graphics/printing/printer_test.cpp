#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/graphics/device_context.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/messages.h"
#include "platform/tests/support/message_of.h"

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

// The page numbers of the images in a file, as pdfimages lists them.
std::vector<int> ImagePages(const std::string& file) {
  std::vector<int> pages;
  FILE* pipe = popen(("pdfimages -list '" + file + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return pages;
  char line[512];
  while (fgets(line, sizeof line, pipe)) {
    int page = 0;
    if (sscanf(line, "%d", &page) == 1) pages.push_back(page);
  }
  pclose(pipe);
  return pages;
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
  EXPECT_EQ(ImagePages(File), (std::vector<int>{1, 3}));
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
