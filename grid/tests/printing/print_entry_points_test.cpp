// The public printing operations seen from outside: the arguments of the
// page and cell events, the notifications round a preview, the page window a
// drawing into a rectangle leaves and its canvas's mapping mode, the rows a
// range prints past hidden and fixed rows, a grid without a window, and where
// rotated, laid-out and mark-up text lands on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "grid/model/cell_graphic.h"
#include "grid/options/mouse_actions.h"
#include "grid/tests/printing/print_page_test_support.h"
#include "platform/rtl/number_format.h"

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

// The cell events on paper name a cell as the screen's do: by its real
// column, so that a handler reads the cell it is asked about.
TEST_F(PrintEntryPointsTest, CellEventsNameTheRealColumnPastAHiddenOne) {
  grid->SetRowCount(1);
  for (int32_t c = 0; c < 4; ++c) grid->SetCells(c, 0, IntToStr(c));
  grid->HideColumn(1);
  Settings().SetNoAutoSize(false);
  std::vector<String> drawn, measured;
  grid->OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t ACol, int32_t ARow, TGridDrawState, TRect, bool) {
    drawn.push_back(grid->Cells(ACol, ARow));
  };
  grid->OnCustomCellSize = [&](TObject*, TCanvas*, int32_t ACol, int32_t ARow, TPoint&, bool) {
    measured.push_back(grid->Cells(ACol, ARow));
  };
  PreviewPage(1, 1400, 1000);
  const std::vector<String> shown{u"0", u"2", u"3"};
  EXPECT_EQ(drawn, shown);
  ASSERT_GE(measured.size(), 3u);
  EXPECT_EQ(std::vector<String>(measured.begin(), measured.begin() + 3), shown);
}

// A disjunct column selection names shown columns: past a hidden column the
// selected ones print, and the cells' looks are asked for by real column
// without the selection being looked up there.
TEST_F(PrintEntryPointsTest, SelectedColumnsPrintPastAHiddenOne) {
  grid->SetRowCount(2);
  for (int32_t c = 0; c < 4; ++c) grid->SetCells(c, 1, IntToStr(c));
  grid->HideColumn(1);
  grid->MouseActions()->SetDisjunctColSelect(true);
  grid->SetColSelect(2, true);
  // The rows print by the selection's.
  grid->SetSelection(TGridRect{0, 1, 0, 1});
  Settings().SetNoAutoSize(false);
  std::vector<String> drawn;
  grid->OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t ACol, int32_t ARow, TGridDrawState, TRect, bool) {
    drawn.push_back(grid->Cells(ACol, ARow));
  };
  NewPage(1400, 1000);
  grid->PrintPreviewSelectedCols(Page.Canvas(), {0, 0, 1400, 1000});
  EXPECT_EQ(drawn, std::vector<String>{u"3"});
}

// Rotated text prints turned as on screen, within its cell. An angle of a
// million turns and a quarter (from a damaged file or a program writing the
// cell's object) is measured and printed turned by the quarter, as the
// screen paints it: its tenths of a degree would not fit the font's turn.
TEST_F(PrintEntryPointsTest, RotatedTextPrintsTurnedWithinItsCell) {
  grid->SetColCount(2);
  grid->SetRowCount(2);
  Settings().SetBorders(pbNoborder);
  Settings().SetUseFixedHeight(false);
  grid->SetCells(1, 1, u"WWWWWW");
  for (const int32_t angle : {90, 270, 360000090, -359999910}) {
    SCOPED_TRACE(angle);
    grid->SetRotated(1, 1, 90);
    grid->GetCellGraphic(1, 1)->SetCellAngle(angle);
    PreviewPage(1, 1400, 1400);
    const PrintedCell* row = Find(0, 1);
    ASSERT_NE(row, nullptr);
    const int32_t left = grid->PrintColOffset(1);
    const TRect cell{left, row->Rect.Top, left + kColumnWidth, 1400};
    TRect ink{cell.Right, cell.Bottom, cell.Left, cell.Top};
    for (int32_t y = cell.Top; y < cell.Bottom; ++y)
      for (int32_t x = cell.Left; x < cell.Right; ++x)
        if (Pixel(x, y) != clWhite)
          ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    ASSERT_LT(ink.Left, ink.Right) << "nothing printed in the cell";
    EXPECT_GT(ink.Height(), 3 * ink.Width());
  }
}

// On the page's upward y axis the text layout still goes down the page:
// wrapped lines follow each other downward, and a line aligned to the
// middle or the bottom of its cell lands there.
TEST_F(PrintEntryPointsTest, LaidOutTextGoesDownThePage) {
  grid->SetColCount(1);
  grid->SetRowCount(1);
  Settings().SetBorders(pbNoborder);
  Settings().SetFixedHeight(400);
  const auto inkRows = [&](TVAlignment va, const String& text) {
    grid->SetVAlignment(va);
    grid->SetCells(0, 0, text);
    PreviewPage(1, 1000, 800);
    const PrintedCell* cell = Find(0, 0);
    EXPECT_NE(cell, nullptr);
    return cell ? InkRows({cell->Rect.Left, 0, cell->Rect.Right, 800}) : std::make_pair(-1, -1);
  };
  // A line's rectangle reaches from the row's top down by its pitch (the
  // height, two line units and the row spacing) and one more row spacing.
  const int32_t top = 120, bottom = top + 400 + 2 * 5 + 20 + 20;
  grid->SetWordWrap(false);
  const auto upper = inkRows(vtaTop, u"HH");
  const auto middle = inkRows(vtaCenter, u"HH");
  const auto lower = inkRows(vtaBottom, u"HH");
  ASSERT_GE(upper.first, top);
  ASSERT_GT(middle.first, upper.first + 100);
  EXPECT_NEAR((middle.first + middle.second) / 2.0, (top + bottom) / 2.0, 20.0);
  ASSERT_GT(lower.first, middle.first + 100);
  EXPECT_LE(lower.second, bottom);

  grid->SetWordWrap(true);
  const auto wrapped = inkRows(vtaTop, u"HH HH HH HH HH HH HH HH HH HH HH");
  ASSERT_GE(wrapped.first, top);
  EXPECT_GT(wrapped.second - wrapped.first, 3 * (upper.second - upper.first)) << "several lines";
  EXPECT_LE(wrapped.second, bottom);
}

// Mark-up text prints at the print font's size in points on the page's
// own resolution, as plain text does.
TEST_F(PrintEntryPointsTest, MarkupTextPrintsAtThePointSizeOfPlainText) {
  grid->SetColCount(1);
  grid->SetRowCount(1);
  grid->SetWordWrap(false);
  Settings().SetBorders(pbNoborder);
  Settings().SetFixedHeight(200);
  const auto inkHeight = [&](const String& text) {
    grid->SetCells(0, 0, text);
    PreviewPage(1, 1000, 800);
    const auto rows = InkRows({0, 110, 1000, 800});
    return rows.second - rows.first;
  };
  const int32_t plain = inkHeight(u"HH");
  ASSERT_GT(plain, 15);
  EXPECT_NEAR(inkHeight(u"<b>HH</b>"), plain, plain / 5);
}

TEST_F(PrintEntryPointsTest, NotificationsRoundAPreviewOfPartOfTheRows) {
  auto* noted = Add<TNotedGrid>({0, 0, 300, 200});
  noted->SetColCount(2);
  noted->SetRowCount(6);
  noted->SetFixedRows(1);
  NewPage(1000, 1000);
  noted->SetPreviewPage(1);
  noted->PrintPreviewRect(Page.Canvas(), {0, 0, 1000, 1000}, {0, 2, 1, 3});
  ASSERT_GE(noted->Notes.size(), 2u);
  EXPECT_EQ(noted->Notes.front(), std::make_pair(esExportStart, -1));
  EXPECT_EQ(noted->Notes.back(), std::make_pair(esExportDone, -1));
  for (size_t i = 1; i + 1 < noted->Notes.size(); ++i) EXPECT_EQ(noted->Notes[i].first, esExportSelRow);
}

// Footer rows are no normal rows: a range down to the last normal row is
// no part of the rows; one that stops above it is.
TEST_F(PrintEntryPointsTest, NotificationsNameTheRangePartOnlyAboveTheLastNormalRow) {
  auto* noted = Add<TNotedGrid>({0, 0, 300, 200});
  noted->SetColCount(2);
  noted->SetRowCount(6);
  noted->SetFixedRows(1);
  noted->SetFixedFooters(1);
  for (const auto& [bottom, state] : {std::pair{5, esExportNewRow}, {4, esExportNewRow}, {3, esExportSelRow}}) {
    noted->Notes.clear();
    NewPage(1000, 1000);
    noted->SetPreviewPage(1);
    noted->PrintPreviewRect(Page.Canvas(), {0, 0, 1000, 1000}, {0, 0, 1, bottom});
    ASSERT_GE(noted->Notes.size(), 3u) << bottom;
    for (size_t i = 1; i + 1 < noted->Notes.size(); ++i) EXPECT_EQ(noted->Notes[i].first, state) << bottom;
  }
}

TEST_F(PrintEntryPointsTest, AGridWithoutAWindowPreviews) {
  TRevUvarorEvur alone(nullptr);
  alone.SetColCount(2);
  alone.SetRowCount(3);
  alone.SetCells(1, 1, u"Aal");
  NewPage(1000, 1000);
  std::vector<int32_t> rows;
  alone.OnCustomCellDraw = [&](TObject*, TCanvas*, int32_t, int32_t ARow, TGridDrawState, TRect, bool) {
    rows.push_back(ARow);
  };
  alone.SetPreviewPage(1);
  alone.PrintPreview(Page.Canvas(), {0, 0, 1000, 1000});
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_GT(InkIn({0, 0, 1000, 1000}), 0);
}

TEST_F(PrintEntryPointsTest, APreviewAtAnOffsetStartsThere) {
  NewPage(1400, 1000);
  grid->SetPreviewPage(1);
  grid->PrintPreview(Page.Canvas(), {200, 100, 1200, 900});
  const PrintedCell* cell = Find(0, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->Rect.Top, 100 + 120);
  EXPECT_EQ(cell->Rect.Left, 200 + 100);
}

TEST_F(PrintEntryPointsTest, PersistentRowSelectionBehindAHiddenRow) {
  grid->SetRowCount(8);
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->MouseActions()->SetRowSelectPersistent(true);
  for (int32_t r = 0; r < 8; ++r) grid->SetCells(0, r, IntToStr(r));
  grid->SetRowSelect(5, true);  // real row 5
  grid->HideRow(2);             // real row 5 shows as row 4
  NewPage(1400, 1400);
  grid->SetPreviewPage(1);
  grid->PrintPreviewSelectedRows(Page.Canvas(), {0, 0, 1400, 1400});
  EXPECT_EQ(RowsPrinted(), std::vector<int32_t>{4});
}

TEST_F(PrintEntryPointsTest, ARangeBelowTheFixedRowsStartsWithThemOnItsFirstPage) {
  grid->SetRowCount(8);
  grid->SetFixedRows(1);
  Settings().SetRepeatFixedRows(true);
  NewPage(1400, 1400);
  grid->SetPreviewPage(1);
  grid->PrintPreviewRect(Page.Canvas(), {0, 0, 1400, 1400}, {0, 3, 3, 5});
  EXPECT_EQ(RowsPrinted(), (std::vector<int32_t>{0, 3, 4, 5}));
}

TEST_F(PrintEntryPointsTest, TheSecondBandDoesNotRepeatFixedRowsItPrintsAnyway) {
  grid->SetRowCount(3);
  grid->SetFixedRows(1);
  Settings().SetRepeatFixedRows(true);
  PreviewPage(2, 700, 1400);
  EXPECT_EQ(RowsPrinted(), (std::vector<int32_t>{0, 1, 2}));
}

}  // namespace
