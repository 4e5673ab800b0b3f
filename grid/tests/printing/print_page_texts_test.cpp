// The texts round a printed page (page numbers with their total and
// offsets, a centred title), the frame drawn round a page's table, and
// word-wrapped cell text in the grid's reading order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "grid/tests/printing/print_page_test_support.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"

namespace {

class PrintPageTextsTest : public PrintPageTest {
 protected:
  // The page text of each page the preview draws.
  std::vector<String> PageTexts(int32_t width, int32_t height) {
    std::vector<String> texts;
    grid->OnPrintGetPageNum = [&](TObject*, int32_t, int32_t, String& text) { texts.push_back(text); };
    PreviewPage(1, width, height);
    for (int32_t page = 2; page <= grid->FPrintPageNum; ++page) PreviewPage(page, width, height);
    grid->OnPrintGetPageNum = nullptr;
    return texts;
  }
};

TEST_F(PrintPageTextsTest, PageNumbersShowTheTotalBehindTheSeparatorWithTheirOffsets) {
  grid->SetColCount(2);
  grid->SetRowCount(20);
  Settings().SetPageNr(ppBottomCenter);
  Settings().SetPageNumSep(u"/");
  struct Case {
    int32_t pageOffset, totalOffset;
  };
  for (const Case& c : {Case{0, 0}, Case{10, 5}}) {
    Settings().SetPageNumberOffset(c.pageOffset);
    Settings().SetMaxPagesOffset(c.totalOffset);
    const std::vector<String> texts = PageTexts(1000, 700);
    const int32_t pages = static_cast<int32_t>(texts.size());
    ASSERT_GE(pages, 2);
    for (int32_t i = 0; i < pages; ++i)
      EXPECT_EQ(texts[i], IntToStr(i + 1 + c.pageOffset) + u"/" + IntToStr(pages + c.totalOffset));
  }
}

TEST_F(PrintPageTextsTest, ASinglePageShowsNoTotal) {
  grid->SetColCount(2);
  grid->SetRowCount(2);
  Settings().SetPageNr(ppTopLeft);
  Settings().SetPageNumSep(u" of ");
  EXPECT_EQ(PageTexts(1000, 1000), std::vector<String>{u"1"});
}

TEST_F(PrintPageTextsTest, ACentredTitleSitsInTheMiddleOfThePageBelowTheHeaderSize) {
  grid->SetColCount(1);
  Settings().SetBorders(pbNoborder);
  Settings().SetTitle(ppTopCenter);
  Settings().SetTitleText(u"WWWWWWWW");
  PreviewPage(1, 1000, 800);
  int32_t left = 1000, right = 0;
  for (int32_t y = 100; y < 160; ++y)
    for (int32_t x = 0; x < 1000; ++x)
      if (Pixel(x, y) != clWhite) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
  ASSERT_LT(left, right);
  EXPECT_NEAR((left + right) / 2.0, 500.0, 4.0);
  EXPECT_EQ(InkIn({0, 0, 1000, 100}), 0);  // nothing above the header size
}

// A mark-up title takes the room its lines take on the page: the table
// starts one line unit below it, whatever the page's resolution.
TEST_F(PrintPageTextsTest, AMarkupTitleMovesTheTableDownByItsOwnHeight) {
  grid->SetColCount(1);
  grid->SetRowCount(2);
  Settings().SetBorders(pbNoborder);
  Settings().SetTitle(ppTopLeft);
  Settings().TitleLines()->SetText(u"<b>Title</b>");
  // Line heights at the page's resolution, where a pixel is 0.1 mm.
  NewPage(1000, 800);
  TCanvas* canvas = Page.Canvas();
  canvas->Font()->Assign(Settings().HeaderFont());
  canvas->Font()->SetHeight(grid->MapFontHeight(Settings().HeaderFont()->Size()));
  const int32_t th = canvas->TextHeight(u"gh");
  canvas->Font()->Assign(Settings().Font());
  canvas->Font()->SetHeight(grid->MapFontHeight(Settings().Font()->Size()));
  const int32_t u = canvas->TextHeight(u"gh") / 8;
  PreviewPage(1, 1000, 800);
  const PrintedCell* first = Find(0, 0);
  ASSERT_NE(first, nullptr);
  // The header reserve (one line unit, a header line and the header size),
  // the title spacing, then the title's own line and one line unit.
  EXPECT_NEAR(first->Rect.Top, u + th + 100 + 20 + th + u, 4);
  EXPECT_GT(InkIn({100, 100, 1000, 100 + th}), 0) << "the title is drawn below the header size";
}

// The room a mark-up title takes is the same whether its page is drawn,
// only laid out before the page drawn, or counted: page 2 goes on with the
// row after page 1's last, and the count is the number of pages drawn.
TEST_F(PrintPageTextsTest, AMarkupTitleTakesItsRoomOnPagesNotDrawnToo) {
  grid->SetColCount(1);
  grid->SetRowCount(30);
  Settings().SetTitle(ppTopLeft);
  Settings().TitleLines()->SetText(u"<b>Title</b><br>second line");
  std::vector<std::vector<int32_t>> pages;
  PreviewPage(1, 1000, 800);
  const int32_t counted = grid->FPrintPageNum;
  pages.push_back(RowsPrinted());
  for (int32_t page = 2; page <= counted; ++page) {
    PreviewPage(page, 1000, 800);
    pages.push_back(RowsPrinted());
  }
  ASSERT_GE(pages.size(), 2u);
  int32_t next = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    ASSERT_FALSE(pages[i].empty()) << "page " << i + 1;
    EXPECT_EQ(pages[i].front(), next) << "page " << i + 1;
    next = pages[i].back() + 1;
  }
  EXPECT_EQ(next, 30) << "the counted pages hold every row";
}

TEST_F(PrintPageTextsTest, AroundBordersFrameTheTableInsteadOfEachCell) {
  grid->SetColCount(2);
  grid->SetRowCount(3);
  Settings().SetBorders(pbAround);
  PreviewPage(1, 1000, 1000);
  const int32_t top = 120, right = 100 + 2 * kColumnStep;
  const int32_t bottom = Find(0, 2)->Rect.Bottom;
  const int32_t middle = (top + bottom) / 2;
  EXPECT_GT(InkIn({99, middle, 102, middle + 1}), 0);                                       // left side
  EXPECT_GT(InkIn({right - 2, middle, right + 1, middle + 1}), 0);                          // right side
  EXPECT_GT(InkIn({300, top - 1, 301, top + 2}), 0);                                        // top side
  EXPECT_EQ(InkIn({100 + kColumnStep - 2, middle, 100 + kColumnStep + 1, middle + 1}), 0);  // no cell lines
}

}  // namespace

TEST_F(PrintPageTextsTest, WordWrappedTextIsPrintedInTheGridsReadingOrder) {
  MiddleEastScope hebrew;
  grid->SetColCount(1);
  grid->SetRowCount(1);
  grid->SetWordWrap(true);
  Settings().SetBorders(pbNoborder);
  // The dark pixels of the printed cell, row by row from its ink's corner.
  auto printed = [&](const String& text) {
    grid->SetCells(0, 0, text);
    PreviewPage(1, 1000, 700);
    const PrintedCell* cell = Find(0, 0);
    EXPECT_NE(cell, nullptr);
    if (!cell) return std::string();
    TRect ink{cell->Rect.Right, cell->Rect.Bottom, cell->Rect.Left, cell->Rect.Top};
    for (int32_t y = cell->Rect.Top; y < cell->Rect.Bottom; ++y)
      for (int32_t x = cell->Rect.Left; x < cell->Rect.Right; ++x)
        if (Pixel(x, y) != clWhite)
          ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    std::string shape;
    for (int32_t y = ink.Top; y < ink.Bottom; ++y, shape += '\n')
      for (int32_t x = ink.Left; x < ink.Right; ++x) shape += Pixel(x, y) != clWhite ? '#' : '.';
    return shape;
  };
  const std::string leftToRight = printed(u"!ab");
  ASSERT_FALSE(leftToRight.empty());
  ASSERT_NE(printed(u"ab!"), leftToRight);
  // Read right to left, the closing mark of "ab!" comes first, as in "!ab".
  grid->SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_EQ(printed(u"ab!"), leftToRight);
}
