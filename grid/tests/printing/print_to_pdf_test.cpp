// Printing a grid on the program's printer, which writes a PDF file: the
// file holds as many pages as the engine counted, OnPrintStart can narrow or
// refuse the range, FastPrint prints the whole range asked for, the cells'
// texts are text in the file and its pages look as the printed page does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "grid/tests/printing/print_page_test_support.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"
#include "platform/tests/support/pdf_pages.h"

namespace {

// The page count pdfinfo reports for a file; -1 when it cannot tell.
int32_t PdfPageCount(const std::string& file) {
  FILE* pipe = popen(("pdfinfo '" + file + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return -1;
  char line[512];
  int32_t pages = -1;
  while (fgets(line, sizeof line, pipe)) sscanf(line, "Pages: %d", &pages);
  pclose(pipe);
  return pages;
}

class PrintToPdfTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    File = ::testing::TempDir() + "velmora_grid_print_" + std::to_string(getpid()) + ".pdf";
    Printer()->SetFileName(Utf8ToString(File));
    Printer()->SetFileChooser(nullptr);
    Settings().SetFixedHeight(200);
    grid->SetRowCount(50);
    for (int32_t r = 0; r < 50; ++r) grid->SetCells(1, r, IntToStr(r));
  }
  void TearDown() override {
    unlink(File.c_str());
    PrintPageTest::TearDown();
  }
  // The pages the engine drew on, by the rows it printed.
  std::set<int32_t> RowsOnPaper() {
    std::set<int32_t> rows;
    for (const PrintedCell& cell : Printed) rows.insert(cell.Row);
    return rows;
  }
  std::string File;
};

TEST_F(PrintToPdfTest, TheFileHoldsAsManyPagesAsCounted) {
  int32_t counted = 0;
  grid->OnPrintStart = [&](TObject*, int32_t NrOfPages, int32_t&, int32_t&) { counted = NrOfPages; };
  grid->Print();
  ASSERT_GE(counted, 2);
  EXPECT_EQ(PdfPageCount(File), counted);
  EXPECT_EQ(RowsOnPaper().size(), 50u);
}

TEST_F(PrintToPdfTest, ARefusedRangePrintsNothing) {
  grid->OnPrintStart = [](TObject*, int32_t, int32_t& FromPage, int32_t& ToPage) { FromPage = ToPage = 0; };
  grid->Print();
  EXPECT_TRUE(Printed.empty());
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_NE(access(File.c_str(), F_OK), 0);
}

// A refused range ends the print as it began: the notifications come in pairs.
TEST_F(PrintToPdfTest, ARefusedRangeStillEndsTheNotifications) {
  auto* noted = Add<TNotedGrid>({0, 0, 300, 200});
  noted->SetRowCount(3);
  noted->OnPrintStart = [](TObject*, int32_t, int32_t& FromPage, int32_t& ToPage) { FromPage = ToPage = 0; };
  noted->Print();
  ASSERT_GE(noted->Notes.size(), 2u);
  EXPECT_EQ(noted->Notes.front(), std::make_pair(esExportStart, -1));
  EXPECT_EQ(noted->Notes.back(), std::make_pair(esExportDone, -1));
}

TEST_F(PrintToPdfTest, FastPrintPrintsPagesTwoToThree) {
  // The rows of pages 2 and 3 of the counted layout, for comparison.
  int32_t counted = 0;
  std::set<int32_t> allRows;
  grid->OnPrintStart = [&](TObject*, int32_t NrOfPages, int32_t& FromPage, int32_t& ToPage) {
    counted = NrOfPages;
    FromPage = 2;
    ToPage = 3;
  };
  grid->Print();
  ASSERT_GE(counted, 4);
  const std::set<int32_t> counting = RowsOnPaper();
  EXPECT_EQ(PdfPageCount(File), 2);
  Printed.clear();
  unlink(File.c_str());

  grid->SetFastPrint(true);
  int32_t fastCount = 0;
  grid->OnPrintStart = [&](TObject*, int32_t NrOfPages, int32_t& FromPage, int32_t& ToPage) {
    fastCount = NrOfPages;
    FromPage = 2;
    ToPage = 3;
  };
  grid->Print();
  EXPECT_EQ(fastCount, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(PdfPageCount(File), 2);
  EXPECT_EQ(RowsOnPaper(), counting);
  EXPECT_FALSE(RowsOnPaper().count(0));
}

// Without the counting pass the number of pages is not known: the page
// texts show no total.
TEST_F(PrintToPdfTest, FastPrintShowsNoTotalItDoesNotKnow) {
  grid->SetFastPrint(true);
  Settings().SetPageNr(ppBottomRight);
  Settings().SetPageNumSep(u"/");
  Settings().SetMaxPagesOffset(1);
  std::vector<String> texts;
  grid->OnPrintGetPageNum = [&](TObject*, int32_t, int32_t, String& text) { texts.push_back(text); };
  grid->Print();
  ASSERT_GE(texts.size(), 2u);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], IntToStr(static_cast<int32_t>(i) + 1));
}

TEST_F(PrintToPdfTest, TheCellTextsAreTextInTheFile) {
  for (int32_t r = 0; r < 50; ++r) grid->SetCells(1, r, u"Aal" + IntToStr(r) + u"x");
  grid->Print();
  const std::string text = OutputOf("pdftotext '" + File + "' - 2>/dev/null");
  for (int32_t r = 0; r < 50; ++r) EXPECT_NE(text.find("Aal" + std::to_string(r) + "x"), std::string::npos) << r;
}

}  // namespace
