// Preview pages drawn by the print engine on a page bitmap of known
// resolution: bands of columns, repeated fixed rows and columns, fitting to
// the page, page breaks and the page window.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "grid/tests/printing/print_page_test_support.h"
#include "grid/options/filter.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"

namespace {

class PrintPreviewTest : public PrintPageTest {};

TEST_F(PrintPreviewTest, AGridWiderThanThePagePrintsInBandsNumberedPerBand) {
  grid->SetRowCount(12);
  Settings().SetPageNr(ppBottomRight);
  // 700 units hold two 294 columns within the right margin: two bands.
  std::vector<String> texts;
  grid->OnPrintGetPageNum = [&](TObject*, int32_t, int32_t, String& text) { texts.push_back(text); };
  PreviewPage(1, 700, 800);
  const int32_t pages = grid->FPrintPageNum;
  ASSERT_GE(pages, 4);
  ASSERT_EQ(pages % 2, 0);
  for (int32_t page = 2; page <= pages; ++page) PreviewPage(page, 700, 800);
  ASSERT_EQ(static_cast<int32_t>(texts.size()), pages);
  EXPECT_EQ(texts[0], u"1-1");
  EXPECT_EQ(texts[1], u"2-1");
  EXPECT_EQ(texts[pages / 2], u"1-2");
  EXPECT_EQ(texts[pages / 2 + 1], u"2-2");

  // The first page of the second band: columns 2 and 3 from the left margin.
  PreviewPage(pages / 2 + 1, 700, 800);
  ASSERT_NE(Find(2, 0), nullptr);
  EXPECT_EQ(Find(1, 0), nullptr);
  EXPECT_EQ(grid->PrintColStart(), 2);
  EXPECT_EQ(grid->PrintColEnd(), 3);
  const int32_t top = 120;  // header size and title spacing
  EXPECT_EQ(Pixel(100, top + 10), clBlack);                   // column 2's left line
  EXPECT_EQ(Pixel(100 + kColumnStep - 1, top + 10), clBlack);  // column 3's left line, inside the gap
  EXPECT_EQ(Pixel(150, top), clBlack);                         // the first row's top line
  EXPECT_EQ(Pixel(99, top + 10), clWhite);
  EXPECT_EQ(Pixel(150, top + 10), clWhite);
  EXPECT_EQ(Pixel(150, top - 1), clWhite);
}

TEST_F(PrintPreviewTest, FixedRowsAndColumnsRepeatOnEveryPageAndBand) {
  grid->SetRowCount(14);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  Settings().SetRepeatFixedRows(true);
  Settings().SetRepeatFixedCols(true);
  PreviewPage(1, 1000, 800);
  const int32_t pages = grid->FPrintPageNum;
  ASSERT_GE(pages, 4);
  const std::vector<int32_t> first = RowsPrinted();
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first.front(), 0);

  PreviewPage(2, 1000, 800);
  std::vector<int32_t> second = RowsPrinted();
  ASSERT_GE(second.size(), 2u);
  EXPECT_EQ(second[0], 0);                     // the fixed row again
  EXPECT_EQ(second[1], first.back() + 1);      // then where page 1 stopped
  EXPECT_NE(Find(0, second[1]), nullptr);

  // The second band starts with the fixed column at the margin, its own
  // columns behind it.
  const int32_t secondBand = pages / 2 + 1;
  PreviewPage(secondBand, 1000, 800);
  EXPECT_GT(grid->PrintColStart(), 1);
  const PrintedCell* fixed = Find(0, 1);
  const PrintedCell* own = Find(grid->PrintColStart(), 1);
  ASSERT_NE(fixed, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(Find(1, 1), nullptr);
  EXPECT_EQ(fixed->Rect.Left, 100);
  EXPECT_EQ(own->Rect.Left, 100 + kColumnStep);
  EXPECT_EQ(Pixel(100, fixed->Rect.Top + 5), clBlack);
}

TEST_F(PrintPreviewTest, ShrinkingLeavesANarrowGridAloneAndAlwaysWidensIt) {
  grid->SetColCount(2);
  Settings().SetFitToPage(fpShrink);
  PreviewPage(1, 1000, 800);
  EXPECT_EQ(grid->PrintColWidth(0), kColumnWidth);
  EXPECT_EQ(grid->PrintColWidth(1), kColumnWidth);

  Settings().SetFitToPage(fpAlways);
  PreviewPage(1, 1000, 800);
  // (1000 - 200 - 80) / (588 - 80) of 254, truncated.
  const int32_t widened = static_cast<int32_t>(kColumnWidth * (720.0 / 508.0));
  EXPECT_EQ(grid->PrintColWidth(0), widened);
  EXPECT_EQ(grid->PrintColWidth(1), widened);
  EXPECT_EQ(grid->PrintColOffset(1), 100 + widened + 40);
  const int32_t y = Find(0, 0)->Rect.Top + 5;
  EXPECT_EQ(Pixel(100 + widened + 40 - 1, y), clBlack);
  EXPECT_EQ(Pixel(100 + kColumnStep - 1, y), clWhite);
}

// Printing the selection, only its columns fill the page between the
// margins: the gaps of columns that do not print take no room.
TEST_F(PrintPreviewTest, AlwaysFittingTheSelectedColumnsWidensThemToTheMargins) {
  Settings().SetFitToPage(fpAlways);
  grid->SetSelection({1, 0, 2, 5});
  NewPage(1000, 1400);
  grid->SetPreviewPage(1);
  grid->PrintPreviewSelectedRows(Page.Canvas(), {0, 0, 1000, 1400});
  // (1000 - 200 - 80) / (588 - 80) of 254, truncated, as for a grid of two columns.
  const int32_t widened = static_cast<int32_t>(kColumnWidth * (720.0 / 508.0));
  EXPECT_EQ(grid->PrintColWidth(1), widened);
  EXPECT_EQ(grid->PrintColWidth(2), widened);
  ASSERT_NE(Find(2, 0), nullptr);
  EXPECT_EQ(Find(2, 0)->Rect.Right, 100 + 2 * (widened + 40));
}

TEST_F(PrintPreviewTest, FittingToHalfTheWidthHalvesTheTableTextButNotTheHeader) {
  grid->SetColCount(2);
  grid->SetCells(0, 0, u"HHHH");
  Settings().SetBorders(pbNoborder);
  Settings().SetTitle(ppTopLeft);
  Settings().SetTitleText(u"HHHH");
  Settings().Font()->SetSize(20);
  Settings().HeaderFont()->SetSize(20);
  // (534 - 200 - 80) / (588 - 80) = 0.5
  const auto inkOf = [&](TFitToPage fit) {
    Settings().SetFitToPage(fit);
    PreviewPage(1, 534, 800);
    const int32_t tableTop = Find(0, 0)->Rect.Top;
    const auto header = InkRows({0, 0, 534, tableTop});
    const auto cell = InkRows({0, tableTop, 534, 800});
    return std::make_pair(header.second - header.first, cell.second - cell.first);
  };
  const auto whole = inkOf(fpNever);
  const auto half = inkOf(fpAlways);
  EXPECT_EQ(grid->PrintColWidth(0), kColumnWidth / 2);
  ASSERT_GT(whole.second, 10);
  EXPECT_EQ(half.first, whole.first);
  EXPECT_NEAR(half.second, whole.second / 2.0, 2.0);
}

TEST_F(PrintPreviewTest, ARowThatDoesNotFitAboveTheFooterStartsTheNextPage) {
  grid->SetRowCount(8);
  PreviewPage(1, 1000, 700);
  const std::vector<int32_t> roomy = RowsPrinted();
  ASSERT_GE(roomy.size(), 3u);
  ASSERT_LT(static_cast<int32_t>(roomy.size()), 8);
  const int32_t pitch = Find(0, 1)->Rect.Top - Find(0, 0)->Rect.Top;

  Settings().SetFooterSize(100 + pitch);
  PreviewPage(1, 1000, 700);
  EXPECT_EQ(RowsPrinted().size(), roomy.size() - 1);
  PreviewPage(2, 1000, 700);
  EXPECT_EQ(RowsPrinted().front(), roomy.back());
}

TEST_F(PrintPreviewTest, ANewPageAskedForBeforeARowStartsItThere) {
  grid->SetRowCount(5);
  grid->OnPrintNewPage = [](TObject*, int32_t ARow, bool& NewPage) { NewPage = ARow == 2; };
  PreviewPage(1, 1400, 2000);
  EXPECT_EQ(grid->FPrintPageNum, 2);
  EXPECT_EQ(RowsPrinted(), (std::vector<int32_t>{0, 1}));
  PreviewPage(2, 1400, 2000);
  EXPECT_EQ(RowsPrinted(), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(Find(0, 2)->Rect.Top, 120);
}

TEST_F(PrintPreviewTest, CountingAndDrawingGiveTheSamePageCount) {
  struct Layout {
    int32_t rows, fixedRows, fixedCols;
    bool repeat;
    int32_t width, height;
  };
  const Layout layouts[] = {
      {6, 0, 0, false, 1000, 2000}, {30, 0, 0, false, 700, 600}, {30, 1, 1, true, 700, 600}, {50, 2, 1, true, 1000, 500}};
  for (const Layout& l : layouts) {
    grid->SetRowCount(l.rows);
    grid->SetFixedRows(l.fixedRows);
    grid->SetFixedCols(l.fixedCols);
    Settings().SetRepeatFixedRows(l.repeat);
    Settings().SetRepeatFixedCols(l.repeat);
    const auto [counted, drawn] = CountAndDraw(l.width, l.height);
    EXPECT_GE(counted, 1);
    EXPECT_EQ(counted, drawn) << l.rows << " rows on " << l.width << " x " << l.height;
  }
}

TEST_F(PrintPreviewTest, PreviewPageTwoDrawsOnlyThatPageAfterTheFullCount) {
  grid->SetRowCount(20);
  PreviewPage(1, 1000, 700);
  const std::vector<int32_t> first = RowsPrinted();
  int32_t seenCount = 0;
  grid->OnPrintStart = [&](TObject*, int32_t NrOfPages, int32_t&, int32_t&) { seenCount = NrOfPages; };
  PreviewPage(2, 1000, 700);
  EXPECT_EQ(grid->PreviewPage(), 2);
  EXPECT_GE(seenCount, 3);
  EXPECT_EQ(seenCount, grid->FPrintPageNum);
  const std::vector<int32_t> second = RowsPrinted();
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front(), first.back() + 1);
  EXPECT_EQ(second.size(), first.size());
}

TEST_F(PrintPreviewTest, ARefusedPageRangeDrawsNothing) {
  grid->OnPrintStart = [](TObject*, int32_t, int32_t& FromPage, int32_t& ToPage) {
    FromPage = 2;
    ToPage = 1;
  };
  PreviewPage(1, 1000, 700);
  EXPECT_TRUE(Printed.empty());
  EXPECT_EQ(InkIn({0, 0, 1000, 700}), 0);
}

TEST_F(PrintPreviewTest, TheCallersMappingModeComesBackAlsoAfterAFailure) {
  NewPage(1000, 700);
  HDC dc = Page.Canvas()->Handle();
  SetMapMode(dc, MM_TEXT);
  grid->SetPreviewPage(1);
  grid->PrintPreview(Page.Canvas(), {0, 0, 1000, 700});
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  EXPECT_FALSE(grid->IsPrintPreview());

  bool previewing = false;
  grid->OnPrintPage = [&](TObject*, TCanvas*, int32_t, int32_t, int32_t) {
    previewing = grid->IsPrintPreview();
    throw std::runtime_error("stop");
  };
  EXPECT_THROW(grid->PrintPreview(Page.Canvas(), {0, 0, 1000, 700}), std::runtime_error);
  EXPECT_TRUE(previewing);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  EXPECT_FALSE(grid->IsPrintPreview());

  grid->OnPrintPage = nullptr;
  SetMapMode(dc, MM_TWIPS);
  grid->PrintDraw(Page.Canvas(), {10, 10, 500, 600});
  EXPECT_EQ(GetMapMode(dc), MM_TWIPS);
}

TEST_F(PrintPreviewTest, DrawingIntoARectanglePlacesPageOneThere) {
  NewPage(1000, 900);
  grid->PrintDraw(Page.Canvas(), {200, 100, 1000, 900});
  const PrintedCell* cell = Find(0, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->Rect.Top, 100 + 120);
  EXPECT_EQ(Pixel(200 + 100, 100 + 130), clBlack);
  EXPECT_EQ(InkIn({0, 0, 200, 900}), 0);
}

TEST_F(PrintPreviewTest, ACheckBoxReachesDownFromItsBoxTop) {
  Settings().SetBorders(pbNoborder);
  Settings().SetPrintGraphics(true);
  grid->SetColCount(3);  // one band
  grid->AddCheckBox(1, 1, true, false);
  PreviewPage(1, 1000, 800);
  const PrintedCell* cell = Find(1, 1);
  ASSERT_NE(cell, nullptr);
  const int32_t top = cell->Rect.Top;
  const int32_t left = grid->PrintColOffset(1), right = left + grid->PrintColWidth(1);
  const auto rows = InkRows({left, top - 60, right, top + 80});
  // A square of the box's scaled height from the cell's top down the page.
  const int32_t side = static_cast<int32_t>(std::lround(grid->GetCellGraphicSize(1, 1).y * 254.0 / 96));
  ASSERT_GE(rows.first, 0);
  EXPECT_GE(rows.first, top);
  EXPECT_LE(rows.second, top + side + 1);
  EXPECT_GT(rows.second, top + side / 2);
}

TEST_F(PrintPreviewTest, HandlersSetColumnWidthsAndRowHeights) {
  grid->SetColCount(2);
  grid->SetRowCount(3);
  Settings().SetUseFixedHeight(false);
  Settings().SetNoAutoSizeRow(false);
  PreviewPage(1, 1000, 1000);
  const int32_t pitch = Find(0, 1)->Rect.Top - Find(0, 0)->Rect.Top;
  grid->OnPrintSetColumnWidth = [](TObject*, int32_t ACol, int32_t& Width) {
    if (ACol == 0) Width *= 2;
  };
  grid->OnPrintSetRowHeight = [](TObject*, int32_t, int32_t& Height) { Height += 50; };
  PreviewPage(1, 1000, 1000);
  EXPECT_EQ(grid->PrintColWidth(0), 2 * kColumnWidth);
  EXPECT_EQ(grid->PrintColOffset(1), 100 + 2 * kColumnWidth + 40);
  EXPECT_EQ(Find(0, 1)->Rect.Top - Find(0, 0)->Rect.Top, pitch + 50);
}

TEST_F(PrintPreviewTest, CancellingAfterAPageEndsTheRun) {
  grid->SetColCount(2);
  grid->SetRowCount(30);
  std::vector<int32_t> started, done;
  grid->OnPrintPage = [&](TObject*, TCanvas*, int32_t PageNr, int32_t, int32_t) { started.push_back(PageNr); };
  grid->OnPrintPageDone = [&](TObject*, TCanvas*, int32_t, int32_t, int32_t, int32_t, int32_t) {
    done.push_back(static_cast<int32_t>(started.size()));
  };
  grid->OnPrintCancel = [](TObject*, int32_t PageNr, bool& Cancel) { Cancel = PageNr == 1; };
  NewPage(1000, 700);
  grid->SetPreviewPage(1);
  grid->PrintPreview(Page.Canvas(), {0, 0, 1000, 700});
  EXPECT_GE(grid->FPrintPageNum, 3);  // counting asks no handler
  EXPECT_EQ(started, std::vector<int32_t>{1});
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(PrintPreviewTest, OnlySelectedRowsAndColumnsPrintWithTheSelectionFlag) {
  grid->SetSelection({1, 2, 2, 3});
  NewPage(1400, 1400);
  grid->SetPreviewPage(1);
  grid->PrintPreviewSelectedRows(Page.Canvas(), {0, 0, 1400, 1400});
  std::set<std::pair<int32_t, int32_t>> cells;
  for (const PrintedCell& cell : Printed) cells.insert({cell.Col, cell.Row});
  EXPECT_EQ(cells, (std::set<std::pair<int32_t, int32_t>>{{1, 2}, {2, 2}, {1, 3}, {2, 3}}));
  // The first selected column starts at the margin, on the first line.
  EXPECT_EQ(Find(1, 2)->Rect.Top, 120);
  EXPECT_EQ(grid->PrintColOffset(1), 100);
  EXPECT_EQ(grid->PrintColOffset(2), 100 + kColumnStep);
}

// Rows a filter or the user hid and a hidden column take no room on paper:
// the pages are those of a grid that never had them, with the selection
// flag too, with columns from the screen or measured, across pages and
// bands with repeated fixed rows and columns.
TEST_F(PrintPreviewTest, FilteredAndHiddenCellsPrintAsInAGridWithoutThem) {
  struct Case {
    bool noAutoSize, selection;
  };
  const std::vector<String> kept = {u"keep", u"drop", u"keep", u"keep", u"drop", u"keep", u"keep", u"keep"};
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(std::to_string(c.noAutoSize) + " " + std::to_string(c.selection));
    // The full grid: rows 1 and 4 are filtered out, row 6 is hidden by
    // hand, real column 2 is hidden.
    auto* full = Add<TRevUvarorEvur>({0, 0, 380, 220});
    auto* plain = Add<TRevUvarorEvur>({0, 0, 380, 220});
    full->SetColCount(6);
    full->SetRowCount(9);
    plain->SetColCount(5);
    plain->SetRowCount(6);
    for (TRevUvarorEvur* g : {full, plain}) {
      g->SetFixedRows(1);
      g->SetFixedCols(1);
      g->PrintSettings()->Assign(&Settings());
      g->PrintSettings()->SetNoAutoSize(c.noAutoSize);
      g->PrintSettings()->SetRepeatFixedRows(true);
      g->PrintSettings()->SetRepeatFixedCols(true);
      g->PrintSettings()->SetPageNr(ppBottomCenter);
    }
    int32_t plainRow = 0;
    for (int32_t r = 0; r < 9; ++r) {
      const bool shown = r == 0 || (kept[r - 1] == u"keep" && r != 6);
      int32_t plainCol = 0;
      for (int32_t col = 0; col < 6; ++col) {
        const String text = col == 0 && r > 0 ? kept[r - 1]
                                              : u"r" + IntToStr(r) + u"c" + IntToStr(col) +
                                                    String(static_cast<size_t>(col * 2 + r % 3), u'w');
        full->SetCells(col, r, text);
        full->SetColWidths(col, 60 + 9 * col);
        if (col == 2) continue;
        if (shown) plain->SetCells(plainCol, plainRow, text);
        plain->SetColWidths(plainCol, 60 + 9 * col);
        ++plainCol;
      }
      if (shown) ++plainRow;
    }
    ShowForm();
    full->HideRow(6);
    TFilterData* condition = full->Filter()->Add();
    condition->SetColumn(0);
    condition->SetCondition(u"keep");
    full->SetFilterActive(true);
    full->HideColumn(2);
    ASSERT_EQ(full->RowCount(), plain->RowCount());
    ASSERT_EQ(full->ColCount(), plain->ColCount());
    for (TRevUvarorEvur* g : {full, plain}) g->SetSelection({1, 2, 3, 4});

    // Every page of a grid, drawn one by one, as its pixels.
    const auto pages = [&](TRevUvarorEvur* g) {
      std::vector<std::vector<uint8_t>> drawn;
      for (int32_t page = 1; page == 1 || page <= g->FPrintPageNum; ++page) {
        NewPage(600, 500);
        g->SetPreviewPage(page);
        if (c.selection)
          g->PrintPreviewSelectedRows(Page.Canvas(), {0, 0, 600, 500});
        else
          g->PrintPreview(Page.Canvas(), {0, 0, 600, 500});
        std::vector<uint8_t> pixels;
        for (int32_t y = 0; y < 500; ++y) {
          const auto* row = static_cast<const uint8_t*>(Page.ScanLine(y));
          pixels.insert(pixels.end(), row, row + 600 * 4);
        }
        drawn.push_back(std::move(pixels));
      }
      return drawn;
    };
    const auto fullPages = pages(full);
    const auto plainPages = pages(plain);
    ASSERT_EQ(fullPages.size(), plainPages.size());
    if (!c.selection) EXPECT_GE(fullPages.size(), 2u) << "several pages";
    for (size_t i = 0; i < fullPages.size(); ++i) EXPECT_TRUE(fullPages[i] == plainPages[i]) << "page " << i + 1;
  }
}

// Merged areas are kept by real column: behind a hidden column a merged
// cell prints across its whole range and its member prints no cell of its own.
TEST_F(PrintPreviewTest, BehindAHiddenColumnAMergedCellPrintsAcrossItsRange) {
  grid->SetColCount(5);
  grid->SetRowCount(3);
  grid->SetColWidths(4, 96);
  grid->MergeCells(3, 1, 2, 1);  // real columns 3 and 4
  grid->SetCells(3, 1, u"merged");
  grid->HideColumn(1);  // they show as columns 2 and 3
  PreviewPage(1, 1500, 1000);
  const PrintedCell* merged = Find(3, 1);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->Rect.Left, 100 + 2 * kColumnStep);
  EXPECT_EQ(merged->Rect.Right, 100 + 4 * kColumnStep);
  EXPECT_EQ(Find(4, 1), nullptr);
  ASSERT_NE(Find(4, 0), nullptr);
  const int32_t middle = (merged->Rect.Top + merged->Rect.Bottom) / 2;
  EXPECT_EQ(InkIn({100 + 3 * kColumnStep - 2, middle, 100 + 3 * kColumnStep + 2, middle + 1}), 0)
      << "no line between the merged columns";
}

// A hidden column inside a merged range takes no room on paper: the cell
// ends where the range's last shown column ends.
TEST_F(PrintPreviewTest, AMergedCellHoldingAHiddenColumnPrintsOverItsShownColumnsOnly) {
  grid->SetColCount(6);
  grid->SetRowCount(3);
  for (int32_t c = 0; c < 6; ++c) grid->SetColWidths(c, 96);
  grid->MergeCells(2, 1, 3, 1);  // real columns 2 to 4
  grid->SetCells(2, 1, u"merged");
  grid->HideColumn(3);  // the range shows as columns 2 and 3
  PreviewPage(1, 2000, 1000);
  const PrintedCell* merged = Find(2, 1);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->Rect.Left, 100 + 2 * kColumnStep);
  EXPECT_EQ(merged->Rect.Right, 100 + 4 * kColumnStep);
  ASSERT_NE(Find(5, 1), nullptr);
  EXPECT_EQ(Find(5, 1)->Rect.Left, 100 + 4 * kColumnStep) << "the column after the range";
}

TEST_F(PrintPreviewTest, AMarkupLinkPrintsInTheGridsLinkColour) {
  grid->SetURLColor(clRed);
  grid->SetCells(1, 1, u"<A href=\"http://x\">WWWW</A>");
  PreviewPage(1, 1500, 1000);
  const PrintedCell* cell = Find(1, 1);
  ASSERT_NE(cell, nullptr);
  int32_t red = 0;
  for (int32_t y = cell->Rect.Top; y < cell->Rect.Bottom; ++y)
    for (int32_t x = cell->Rect.Left; x < cell->Rect.Right; ++x) red += Pixel(x, y) == clRed;
  EXPECT_GT(red, 0);
}

// The line between two fixed columns is one line on every band: repeated
// fixed columns draw their left sides as the first band draws them.
TEST_F(PrintPreviewTest, RepeatedFixedColumnsShareTheirInnerLineAsOnTheFirstBand) {
  grid->SetColCount(5);
  grid->SetRowCount(3);
  grid->SetColWidths(4, 96);
  grid->SetFixedCols(2);
  Settings().SetRepeatFixedCols(true);
  PreviewPage(1, 1000, 800);
  ASSERT_GE(grid->FPrintPageNum, 2);
  for (const int32_t page : {1, 2}) {
    SCOPED_TRACE(page);
    PreviewPage(page, 1000, 800);
    const PrintedCell* fixed = Find(1, 1);
    ASSERT_NE(fixed, nullptr);
    const int32_t middle = (fixed->Rect.Top + fixed->Rect.Bottom) / 2;
    EXPECT_EQ(Pixel(100 + kColumnStep - 1, middle), clBlack);
    EXPECT_NE(Pixel(100 + kColumnStep, middle), clBlack);
  }
}

// Every drawn page is announced once, the first page of a later band too.
TEST_F(PrintPreviewTest, EachDrawnPageStartsOnceAcrossBands) {
  grid->SetRowCount(12);
  std::vector<int32_t> started;
  grid->OnPrintPage = [&](TObject*, TCanvas*, int32_t PageNr, int32_t, int32_t) { started.push_back(PageNr); };
  const auto [counted, drawn] = CountAndDraw(700, 800);
  ASSERT_EQ(counted, drawn);
  ASSERT_GE(drawn, 4);
  std::vector<int32_t> expected;
  for (int32_t page = 1; page <= drawn; ++page) expected.push_back(page);
  EXPECT_EQ(started, expected);

  // Only the pages of the page window are announced.
  started.clear();
  grid->SetPreviewPage(drawn);
  NewPage(700, 800);
  grid->PrintPreview(Page.Canvas(), {0, 0, 700, 800});
  EXPECT_EQ(started, std::vector<int32_t>{drawn});
}

// A print range may name rows and columns the grid does not have (a range
// kept from a larger grid, a selection of nothing): the cells the grid has
// in it print, and a range without any prints an empty page.
TEST_F(PrintPreviewTest, ARangeReachingPastTheGridPrintsTheGridsCellsInIt) {
  struct Case {
    TGridRect range;
    std::set<std::pair<int32_t, int32_t>> cells;
  };
  const std::vector<Case> cases = {
      {{2, 4, 9, 20}, {{2, 4}, {3, 4}, {2, 5}, {3, 5}}},
      {{-3, -2, 1, 1}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {{6, 8, 9, 9}, {}},
      {{-1, -1, -1, -1}, {}},
  };
  for (const Case& c : cases) {
    NewPage(1400, 1400);
    grid->SetPreviewPage(1);
    grid->PrintPreviewRect(Page.Canvas(), {0, 0, 1400, 1400}, c.range);
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const PrintedCell& cell : Printed) cells.insert({cell.Col, cell.Row});
    EXPECT_EQ(cells, c.cells) << c.range.Left << "," << c.range.Top << " " << c.range.Right << "," << c.range.Bottom;
    EXPECT_EQ(grid->FPrintPageNum, 1);
  }
}

}  // namespace
