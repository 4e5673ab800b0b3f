#include <gtest/gtest.h>

#include "xlsAdapter/drawing/escher_anchor_record.h"
#include "xlsAdapter/drawing/sheet_metrics.h"
#include "xlsAdapter/tests/drawing/fake_sheet_metrics.h"
#include "xlsAdapter/tests/records/same_sheet.h"

namespace {

TClientAnchor MakeAnchor(uint16_t flag, uint16_t col1, uint16_t row1, uint16_t col2, uint16_t row2,
                         uint16_t dy1 = 0, uint16_t dy2 = 0) {
  TClientAnchor a;
  a.Flag = flag;
  a.Col1 = col1;
  a.Row1 = row1;
  a.Dy1 = dy1;
  a.Col2 = col2;
  a.Row2 = row2;
  a.Dy2 = dy2;
  return a;
}

std::unique_ptr<TEscherClientAnchorRecord> NewAnchor(const TClientAnchor& a, const TSheetMetrics* sheet = nullptr) {
  return TEscherClientAnchorRecord::CreateFromData(a, nullptr, nullptr, nullptr, sheet);
}

TEST(SheetMetrics, PositionsFromAbsoluteUnits) {
  FakeSheetMetrics sheet;  // columns 1024 wide, rows 255 high
  sheet.ColWidths[5] = 0;  // hidden
  struct Case {
    int64_t x;
    int32_t col, dx;
  } cases[] = {
      {-5, 0, 0},                  // before the sheet
      {0, 0, 0},                   // the very start
      {2048, 2, 0},                // exactly at a boundary
      {2048 + 512, 2, 512},        // half way into a column
      {5 * 1024, 6, 0},            // the hidden column is skipped
      {254 * 1024 + 1023, 255, 1023},  // one column fewer: 5 is hidden
      {256 * 1024 + 5000, 255, 1024},  // past the last column: capped
  };
  for (const Case& c : cases) {
    int32_t col, dx;
    CalcColFromAbs(sheet, c.x, col, dx);
    EXPECT_EQ(col, c.col) << c.x;
    EXPECT_EQ(dx, c.dx) << c.x;
  }
  int32_t row, dy;
  CalcRowFromAbs(sheet, int64_t{65536} * 255 + 300, row, dy);
  EXPECT_EQ(row, 65535);
  EXPECT_EQ(dy, 255);
  CalcRowFromAbs(sheet, 3 * 255 + 51, row, dy);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(dy, 51);
}

TEST(SheetMetrics, AbsolutePositionsRoundHalvesToEven) {
  FakeSheetMetrics sheet;
  sheet.ColWidths[0] = 5;  // 512/1024 of 5 = 2.5
  sheet.ColWidths[1] = 3;  // 512/1024 of 3 = 1.5
  EXPECT_EQ(CalcAbsCol(sheet, 0, 512), 2);
  EXPECT_EQ(CalcAbsCol(sheet, 1, 512), 5 + 2);
  sheet.ColWidths[2] = 0;
  EXPECT_EQ(CalcAbsCol(sheet, 3, 0), 8);  // hidden column 2 counts 0
  EXPECT_EQ(CalcAbsRow(sheet, 4, 51), 4 * 255 + 51);
}

TEST(ClientAnchor, BytesAndRectangle) {
  FakeSheetMetrics sheet;
  TClientAnchor a = MakeAnchor(2, 1, 2, 3, 4, 51, 102);
  a.Dx1 = 256;
  a.Dx2 = 512;
  auto anchor = NewAnchor(a, &sheet);
  EXPECT_EQ(anchor->Data.size(), 18u);
  EXPECT_EQ(anchor->GetAnchor(), a);
  EXPECT_EQ(anchor->Row(), 2);
  EXPECT_EQ(anchor->Col(), 1);
  EXPECT_EQ(anchor->SaveRect.x1, 1024 + 256);
  EXPECT_EQ(anchor->SaveRect.y1, 2 * 255 + 51);
  EXPECT_EQ(anchor->SaveRect.x2, 3 * 1024 + 512);
  EXPECT_EQ(anchor->SaveRect.y2, 4 * 255 + 102);

  // A move-and-size anchor records nothing; nor does one without a sheet.
  auto moving = NewAnchor(MakeAnchor(0, 1, 2, 3, 4), &sheet);
  EXPECT_EQ(moving->SaveRect.x2, 0);
  auto unmeasured = NewAnchor(a);
  EXPECT_EQ(unmeasured->SaveRect.x2, 0);
  unmeasured->RestoreObjectCoords(nullptr);
  EXPECT_EQ(unmeasured->GetAnchor(), a);
}

TEST(ClientAnchor, MoveAndSizeAnchorsFollowInsertedAndDeletedRows) {
  struct Case {
    int32_t pos, count;
    TClientAnchor before, after;
  } cases[] = {
      // rows 5 to 9 deleted: the anchor from row 7 loses its first rows
      {5, -5, MakeAnchor(0, 0, 7, 1, 12, 100, 50), MakeAnchor(0, 0, 5, 1, 7, 0, 50)},
      {5, -5, MakeAnchor(0, 0, 2, 1, 4, 10, 20), MakeAnchor(0, 0, 2, 1, 4, 10, 20)},
      // 3 rows inserted at row 10
      {10, 3, MakeAnchor(0, 0, 10, 1, 12), MakeAnchor(0, 0, 13, 1, 15)},
      {10, 3, MakeAnchor(0, 0, 8, 1, 11), MakeAnchor(0, 0, 8, 1, 14)},
      // the sheet's last row: rows stop at 65535
      {0, 5, MakeAnchor(0, 0, 65534, 1, 65535), MakeAnchor(0, 0, 65535, 1, 65535)},
      // the last row deleted under an anchor that lies in it
      {65535, -1, MakeAnchor(0, 0, 65535, 1, 65535, 30, 40), MakeAnchor(0, 0, 65535, 1, 65535, 0, 0)},
  };
  for (const Case& c : cases) {
    auto anchor = NewAnchor(c.before);
    anchor->ArrangeInsertRowsAndCols(c.pos, c.count, 0, 0, SameSheet(), false, nullptr);
    EXPECT_EQ(anchor->GetAnchor(), c.after) << c.pos << " " << c.count << " row " << c.before.Row1;
  }
}

TEST(ClientAnchor, ColumnsStopAtTheLastColumn) {
  TClientAnchor a = MakeAnchor(0, 254, 0, 255, 1);
  a.Dx2 = 700;
  auto anchor = NewAnchor(a);
  anchor->ArrangeInsertRowsAndCols(0, 0, 0, 3, SameSheet(), false, nullptr);
  EXPECT_EQ(anchor->Col1(), 255);
  EXPECT_EQ(anchor->Col2(), 255);
  EXPECT_EQ(anchor->GetAnchor().Dx2, 700);
  // Deleting the columns under it moves both corners to the position.
  anchor->ArrangeInsertRowsAndCols(0, 0, 250, -6, SameSheet(), false, nullptr);
  EXPECT_EQ(anchor->Col1(), 250);
  EXPECT_EQ(anchor->GetAnchor().Dx2, 0);
}

TEST(ClientAnchor, OnlyTheChangedSheetMoves) {
  auto anchor = NewAnchor(MakeAnchor(0, 0, 10, 1, 12));
  TSheetInfo other;
  other.InsSheet = 1;
  other.FormulaSheet = 0;
  anchor->ArrangeInsertRowsAndCols(0, 3, 0, 0, other, false, nullptr);
  EXPECT_EQ(anchor->Row1(), 10);
}

TEST(ClientAnchor, SizeKeepingAnchorEndsWhereItsRecordedHeightEnds) {
  FakeSheetMetrics sheet;
  auto anchor = NewAnchor(MakeAnchor(2, 0, 3, 1, 6), &sheet);  // 3 rows of 255
  sheet.InsertRows(1, 2);
  sheet.RowHeights[6] = 510;  // a taller row now lies under the shape
  anchor->ArrangeInsertRowsAndCols(1, 2, 0, 0, SameSheet(), false, &sheet);
  EXPECT_EQ(anchor->Row1(), 5);
  EXPECT_EQ(anchor->Row2(), 7);  // not 8: the shape kept its height
  EXPECT_EQ(anchor->GetAnchor().Dy2, 0);

  // Without a sheet the far corner moves with the first.
  auto unmeasured = NewAnchor(MakeAnchor(2, 0, 3, 1, 6));
  unmeasured->ArrangeInsertRowsAndCols(1, 2, 0, 0, SameSheet(), false, nullptr);
  EXPECT_EQ(unmeasured->Row1(), 5);
  EXPECT_EQ(unmeasured->Row2(), 8);
}

TEST(ClientAnchor, ForcedMoveTreatsAFixedAnchorAsSizeKeeping) {
  auto anchor = NewAnchor(MakeAnchor(3, 2, 10, 4, 14));
  anchor->ArrangeInsertRowsAndCols(4, 3, 1, 1, SameSheet(), true, nullptr);
  EXPECT_EQ(anchor->GetAnchor(), MakeAnchor(3, 3, 13, 5, 17));
  // Rows at the sheet's end: the far corner stops at 65535.
  auto last = NewAnchor(MakeAnchor(3, 0, 65530, 1, 65535));
  last->ArrangeInsertRowsAndCols(0, 4, 0, 0, SameSheet(), true, nullptr);
  EXPECT_EQ(last->Row1(), 65534);
  EXPECT_EQ(last->Row2(), 65535);
}

TEST(ClientAnchor, FixedAnchorKeepsItsPlaceOnTheSheet) {
  FakeSheetMetrics sheet;
  for (int32_t r = 0; r < 30; ++r) sheet.RowHeights[r] = 200 + 10 * r;
  auto anchor = NewAnchor(MakeAnchor(3, 0, 10, 1, 12, 40, 80), &sheet);
  const TAbsoluteAnchorRect rect = anchor->SaveRect;
  sheet.InsertRows(0, 2);
  sheet.RowHeights[0] = sheet.RowHeights[1] = 300;
  anchor->ArrangeInsertRowsAndCols(0, 2, 0, 0, SameSheet(), false, &sheet);
  EXPECT_LT(anchor->Row1(), 12);  // more rows above, but taller ones: fewer cells down
  EXPECT_NEAR(CalcAbsRow(sheet, anchor->Row1(), anchor->GetAnchor().Dy1), rect.y1, 2);
  EXPECT_NEAR(CalcAbsRow(sheet, anchor->Row2(), anchor->GetAnchor().Dy2), rect.y2, 2);
}

TEST(ClientAnchor, WhichAnchorsGoWithACopyOrADeletion) {
  struct Case {
    uint16_t flag;
    uint16_t row1, row2;
    bool copy, remove;
  } cases[] = {
      {0, 6, 8, true, true},     // inside rows 5..9
      {2, 6, 8, true, false},    // keeps its size: copied, not deleted
      {1, 6, 8, false, false},
      {3, 6, 8, false, false},
      {0, 4, 6, false, false},   // only partly inside
      {0, 5, 9, true, true},     // exactly the range
  };
  for (const Case& c : cases) {
    auto anchor = NewAnchor(MakeAnchor(c.flag, 1, c.row1, 2, c.row2));
    EXPECT_EQ(anchor->AllowCopy(5, 9, 0, 256), c.copy) << c.flag << " " << c.row1;
    EXPECT_EQ(anchor->AllowDelete(5, 9, 0, 256), c.remove) << c.flag << " " << c.row1;
  }
}

TEST(ClientAnchor, CopyMovesByTheOffsetsAndIsRemeasuredItself) {
  FakeSheetMetrics sheet;
  auto source = NewAnchor(MakeAnchor(2, 1, 1, 2, 2), &sheet);  // one row of 255
  sheet.RowHeights[11] = 510;
  std::unique_ptr<TEscherRecord> copied = TEscherRecord::CopyTo(source.get(), nullptr, 10, 3, &sheet);
  auto& copy = static_cast<TEscherClientAnchorRecord&>(*copied);
  EXPECT_EQ(copy.Row1(), 11);
  EXPECT_EQ(copy.Col1(), 4);
  EXPECT_EQ(copy.Col2(), 5);
  // Half of the taller row 11 holds the recorded height: 127.5 rounds to 128.
  EXPECT_EQ(copy.Row2(), 11);
  EXPECT_EQ(copy.GetAnchor().Dy2, 128);
  EXPECT_EQ(copy.SaveRect.y1, CalcAbsRow(sheet, 11, 0));
  // The source stays where it was.
  EXPECT_EQ(source->GetAnchor(), MakeAnchor(2, 1, 1, 2, 2));
  // Without a sheet the copy only moves, in 16-bit arithmetic.
  std::unique_ptr<TEscherRecord> wrapped = TEscherRecord::CopyTo(source.get(), nullptr, -2, 0, nullptr);
  EXPECT_EQ(static_cast<TEscherClientAnchorRecord&>(*wrapped).Row1(), 65535);
}

}  // namespace
