// Marks the text layer draws besides plain text: mini-HTML in a cell (its
// colours, the room it leaves for the filter button and the sort marker, the
// width it reports), the red zigzag under a marked error range, and the
// resize handle of the selection frame.
#include <gtest/gtest.h>

#include <limits>

#include "grid/options/sort_settings.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/graphics/font.h"

namespace {

class CellTextMarksTest : public CellPaintTest {
 protected:
  void SetUp() override {
    CellPaintTest::SetUp();
    grid->SetColWidths(1, 120);
    Canvas()->Font()->Assign(grid->Font());
  }
  CellPaintFrame TextFrame(int32_t col, int32_t row, TRect r = kCell) {
    CellPaintFrame frame = CellFrame(col, row, r);
    frame.Font = Canvas()->Font();
    frame.SavedBrushColor = clWhite;
    frame.SavedFontColor = Canvas()->Font()->Color();
    Canvas()->Brush()->SetColor(clWhite);
    return frame;
  }
  // The rightmost column holding a pixel of the colour, -1 for none.
  int32_t RightmostOf(TColor colour) {
    int32_t rightmost = -1;
    for (int32_t y = 0; y < Bitmap.Height(); ++y)
      for (int32_t x = 0; x < Bitmap.Width(); ++x)
        if (Pixel(x, y) == colour) rightmost = std::max(rightmost, x);
    return rightmost;
  }
  static constexpr TRect kCell{10, 10, 130, 40};
};

TEST_F(CellTextMarksTest, MarkupIsDrawnInItsColoursAndReportsItsWidth) {
  grid->SetCells(1, 1, u"<b>pike</b> <font color=\"clRed\">perch</font>");
  CellPaintFrame frame = TextFrame(1, 1);
  grid->PaintCellText(frame);
  EXPECT_GT(CountIn(kCell, clRed), 0);
  EXPECT_GT(CountIn(kCell, clBlack), 0);
  EXPECT_EQ(InkIn({0, 0, 240, 120}) - InkIn(kCell), 0);
  // The drawn width is the measured one.
  EXPECT_EQ(frame.TextExtentX, grid->GetCellTextSize(1, 1, false, false).cx);
  // Without mini-HTML the tags are text.
  ClearBitmap(Bitmap);
  grid->SetEnableHTML(false);
  CellPaintFrame plain = TextFrame(1, 1);
  grid->PaintCellText(plain);
  EXPECT_EQ(CountIn(kCell, clRed), 0);
}

TEST_F(CellTextMarksTest, MarkupKeepsClearOfTheFilterButtonAndTheSortMarker) {
  const String text = u"<font color=\"clRed\">WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW</font>";
  grid->SetFixedRows(1);
  grid->SortSettings()->SetShow(true);
  grid->SortSettings()->SetRow(0);
  grid->SortSettings()->SetColumn(1);
  grid->SetCells(1, 0, text);
  grid->SetCells(1, 1, text);
  // The text rectangle ends at the cell's right less the offset, less 18 for
  // the filter button or 10 for the sort marker.
  const int32_t textRight = kCell.Right - grid->XYOffset().x;
  struct Case {
    int32_t row;
    bool filter;
    int32_t room;
  };
  for (const Case& c : {Case{1, false, 0}, Case{1, true, 18}, Case{0, false, 10}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " filter " << c.filter);
    ClearBitmap(Bitmap);
    CellPaintFrame frame = TextFrame(1, c.row);
    frame.FilterHasValues = c.filter;
    grid->PaintCellText(frame);
    const int32_t rightmost = RightmostOf(clRed);
    EXPECT_LT(rightmost, textRight - c.room);
    EXPECT_GE(rightmost, textRight - c.room - 12);
  }
}

TEST_F(CellTextMarksTest, AMarkedErrorRangeIsUnderlinedWithARedZigzag) {
  grid->SetCells(1, 1, u"salmon trout");
  grid->AddMarker(1, 1, 7, 5);
  CellPaintFrame frame = TextFrame(1, 1);
  grid->PaintCellText(frame);
  const int32_t textLeft = kCell.Left + grid->XYOffset().x;
  const int32_t start = textLeft + Canvas()->TextWidth(u"salmon ");
  const int32_t end = textLeft + Canvas()->TextWidth(u"salmon trout");
  const TRect red = [&] {
    TRect bounds{240, 120, 0, 0};
    for (int32_t y = 0; y < 120; ++y)
      for (int32_t x = 0; x < 240; ++x)
        if (Pixel(x, y) == clRed) {
          bounds.Left = std::min(bounds.Left, x);
          bounds.Top = std::min(bounds.Top, y);
          bounds.Right = std::max(bounds.Right, x + 1);
          bounds.Bottom = std::max(bounds.Bottom, y + 1);
        }
    return bounds;
  }();
  ASSERT_LT(red.Left, red.Right);
  // Under the marked word, not under the word before it.
  EXPECT_GE(red.Left, start - 3);
  EXPECT_LE(red.Left, start + 3);
  EXPECT_GE(red.Right, end - 3);
  EXPECT_LE(red.Right, end + 10);
  // Below the text's base line, within a few pixels.
  EXPECT_GT(red.Top, kCell.Top + grid->XYOffset().y + frame.TextLineHeight / 2);
  EXPECT_LE(red.Bottom - red.Top, 6);
  // The pen comes back to one pixel.
  EXPECT_EQ(Canvas()->Pen()->Width(), 1);
}

// A marked range from a damaged file that runs far past the text: the
// zigzag runs under the text's end, as for the range cut to the text.
TEST_F(CellTextMarksTest, AMarkedRangeRunningPastTheTextIsUnderlinedToTheTextsEnd) {
  grid->SetCells(1, 1, u"salmon trout");
  grid->AddMarker(1, 1, 7, 5);
  CellPaintFrame cut = TextFrame(1, 1);
  grid->PaintCellText(cut);
  ASSERT_GT(CountIn({0, 0, 240, 120}, clRed), 0);
  TBitmap expected;
  expected.Assign(&Bitmap);

  ClearBitmap(Bitmap);
  grid->AddMarker(1, 1, 7, std::numeric_limits<int32_t>::max());
  CellPaintFrame past = TextFrame(1, 1);
  grid->PaintCellText(past);
  EXPECT_TRUE(SameAs([&](TCanvas* canvas) { canvas->Draw(0, 0, &expected); }));
}

TEST_F(CellTextMarksTest, NoZigzagInACellWithAGraphic) {
  grid->SetCells(1, 1, u"salmon trout");
  grid->AddMarker(1, 1, 7, 5);
  grid->AddCheckBox(1, 1, true, false);
  CellPaintFrame frame = TextFrame(1, 1);
  frame.Graphic = grid->GetCellGraphic(1, 1);
  grid->PaintCellText(frame);
  EXPECT_GT(InkIn(kCell), 0);
  EXPECT_EQ(CountIn({0, 0, 240, 120}, clRed), 0);
}

TEST_F(CellTextMarksTest, TheResizeHandleSitsInTheSelectionsLastCellAndLeavesTheBrush) {
  grid->SetSelectionRectangle(true);
  grid->SetSelectionRectangleColor(clRed);
  grid->SetSelectionResizer(true);
  grid->SetSelection({1, 1, 2, 2});
  // The selection's last cell: a 4 x 4 square at its bottom-right corner.
  CellPaintFrame last = TextFrame(2, 2);
  grid->PaintCellText(last);
  EXPECT_EQ(CountIn({kCell.Right - 4, kCell.Bottom - 4, kCell.Right, kCell.Bottom}, clRed), 16);
  EXPECT_EQ(Canvas()->Brush()->Color(), clWhite);
  // Its first cell has none.
  ClearBitmap(Bitmap);
  CellPaintFrame first = TextFrame(1, 1);
  grid->PaintCellText(first);
  EXPECT_LT(CountIn({kCell.Right - 4, kCell.Bottom - 4, kCell.Right - 1, kCell.Bottom - 1}, clRed), 9);
}

}  // namespace
