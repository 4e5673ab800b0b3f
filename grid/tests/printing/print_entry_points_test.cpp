// The public printing operations seen from outside: the arguments of the
// page events, the notifications round a preview, the page window a drawing
// into a rectangle leaves, and drawing on canvases in other mapping modes.
#include <gtest/gtest.h>

#include <vector>

#include "grid/tests/printing/print_page_test_support.h"

namespace {

class PrintEntryPointsTest : public PrintPageTest {};

TEST_F(PrintEntryPointsTest, AFinishedPageIsReportedWithItsPageNumber) {
  grid->SetColCount(2);
  grid->SetRowCount(30);
  std::vector<int32_t> finished;
  grid->OnPrintPageDone = [&](TObject*, TCanvas*, int32_t, int32_t, int32_t LastPage, int32_t, int32_t) {
    finished.push_back(LastPage);
  };
  const auto [counted, drawn] = CountAndDraw(1000, 700);
  ASSERT_EQ(counted, drawn);
  ASSERT_GE(drawn, 3);
  std::vector<int32_t> expected;
  for (int32_t page = 1; page <= drawn; ++page) expected.push_back(page);
  EXPECT_EQ(finished, expected);
}

TEST_F(PrintEntryPointsTest, DrawingIntoARectangleLeavesPageOneAsThePageWindow) {
  grid->SetRowCount(30);
  grid->SetPreviewPage(3);
  grid->FPrintPageNum = 7;
  NewPage(1000, 900);
  grid->PrintDraw(Page.Canvas(), {0, 0, 1000, 900});
  EXPECT_EQ(grid->PreviewPage(), 1);
  EXPECT_EQ(grid->PrintPageTo, 1);
  EXPECT_EQ(grid->FPrintPageNum, 1);
}

// The page of a drawing into a rectangle is the rectangle in device units,
// whatever mapping the caller's canvas has.
TEST_F(PrintEntryPointsTest, DrawingIntoARectangleIgnoresTheCallersMappingMode) {
  const auto drawn = [&](int32_t mode) {
    NewPage(1000, 900);
    SetMapMode(Page.Canvas()->Handle(), mode);
    grid->PrintDraw(Page.Canvas(), {200, 100, 1000, 900});
    SetMapMode(Page.Canvas()->Handle(), MM_TEXT);
    std::vector<TColor> pixels;
    for (int32_t y = 0; y < 900; y += 3)
      for (int32_t x = 0; x < 1000; x += 3) pixels.push_back(Pixel(x, y));
    return pixels;
  };
  const std::vector<TColor> plain = drawn(MM_TEXT);
  EXPECT_EQ(drawn(MM_TWIPS), plain);
  EXPECT_EQ(drawn(MM_LOMETRIC), plain);
}

}  // namespace
