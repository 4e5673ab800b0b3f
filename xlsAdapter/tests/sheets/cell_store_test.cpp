/*
 * Exercises the cell store of one sheet: the cells of each row, the row records beside them and
 * the column infos, from setting values to saving, inserting, deleting and copying. Set goes
 * through SetValueX2, which checks the position, picks a record type and sees to the row record,
 * while AddCell takes a ready record and makes no row record for it. Saved output is split back
 * into records, so that their order, DIMENSIONS and the size from TotalSize can be compared with
 * the bytes. The fixture's list and rows are references into cells, so they share one state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/sheets/cells.h"
#include "xlsAdapter/records/column_info_record.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"

namespace {

class CellStore : public ::testing::Test {
 protected:
  TTestGlobals globals;
  TColInfoList columns;
  TCells cells{&globals, &columns};
  TCellList& list = cells.CellList();
  TRowRecordList& rows = cells.RowList();

  // An xf of -1 means that no format is given: an existing cell keeps its own, and a new one takes
  // the row's, then the column's.
  void Set(int32_t row, int32_t col, const Variant& value, int32_t xf = -1, bool dates1904 = false) {
    TXlsCellValue v;
    v.Value = value;
    v.XF = xf;
    list.SetValueX2(row, col, v, {}, dates1904);
  }
  TCellRecord* Cell(int32_t row, int32_t col) { return list.FindCell(row, col); }
  std::vector<uint8_t> Saved() {
    return Written([&](TOle2File& file) { cells.SaveToStream(file); });
  }
};

// Comparing bit patterns catches differences that == hides, such as 0.0 against -0.0.
uint64_t Bits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  return bits;
}

TEST_F(CellStore, EmptySheetReadsEmptyCellsAndRefusesPositionsOutsideTheSheet) {
  TXlsCellValue v;
  v.XF = 7;
  TRTFRunList runs{{1, 2}};
  list.GetValueX2(100, 3, v, runs);
  EXPECT_TRUE(VarIsEmpty(v.Value));
  EXPECT_EQ(v.XF, -1);
  EXPECT_FALSE(v.IsFormula);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(MessageOf([&] { list.Value(65536, 0); }), u"Invalid Row (65536)");
  EXPECT_EQ(MessageOf([&] { list.Value(0, 256); }), u"Invalid Column (256)");
  // Both positions are wrong here and the message names the row, so the row is checked first.
  EXPECT_EQ(MessageOf([&] { Set(-1, 300, 1.0); }), u"Invalid Row (-1)");
  EXPECT_EQ(MessageOf([&] { list.SetFormat(0, -1, 20); }), u"Invalid Column (-1)");
  EXPECT_EQ(rows.Count(), 0);
}

TEST_F(CellStore, NumbersBecomeRKRecordsWhenTheRKFormHoldsThemExactly) {
  struct Case {
    double value;
    bool rk;
    uint32_t rkBits;
  };
  // The two low bits of an RK value are flags: 1 for a value stored times 100, 2 for an integer in
  // the upper 30 bits. So 0.01 is 1.0 (0x3FF00000) with flag 1. 536870911 is 2^29 - 1, the largest
  // signed 30-bit integer; 536870912 no longer fits that form, but the low bits of its double are
  // zero, which leaves 0x41C00000. -536870913 fits neither form and becomes a NUMBER record.
  const Case cases[] = {
      {1.5, true, 0x3FF80000},
      {0.01, true, 0x3FF00001},
      {123456789, true, (123456789u << 2) | 2},
      {536870911, true, (536870911u << 2) | 2},
      {536870912, true, 0x41C00000},
      {1e300, false, 0},
      {0.00001, false, 0},
      {-536870913, false, 0},
  };
  int32_t col = 0;
  for (const Case& c : cases) {
    Set(0, col, c.value);
    TCellRecord* cell = Cell(0, col);
    ASSERT_NE(cell, nullptr);
    if (c.rk) {
      auto* rk = dynamic_cast<TRKRecord*>(cell);
      ASSERT_NE(rk, nullptr) << c.value;
      EXPECT_EQ(rk->RK(), c.rkBits) << c.value;
    } else {
      EXPECT_NE(dynamic_cast<TNumberRecord*>(cell), nullptr) << c.value;
    }
    EXPECT_EQ(Bits(list.Value(0, col).Value.AsDouble()), Bits(c.value)) << c.value;
    EXPECT_EQ(cell->XF(), 15);
    ++col;
  }
}

TEST_F(CellStore, ValueKindsChooseTheirRecords) {
  Set(1, 0, true);
  Set(1, 1, u"#N/A");
  // With 1904 dates the serial number is moved back by 1462 days, so 40000 is stored as 38538.
  Set(1, 2, Variant::FromDate(40000), -1, true);
  Set(1, 3, Variant::FromError(42));
  Set(1, 4, int64_t{7});

  EXPECT_NE(dynamic_cast<TBoolErrRecord*>(Cell(1, 0)), nullptr);
  EXPECT_EQ(list.Value(1, 0).Value.VType(), varBoolean);
  EXPECT_TRUE(list.Value(1, 0).Value.AsBoolean());
  EXPECT_NE(dynamic_cast<TLabelSSTRecord*>(Cell(1, 1)), nullptr);
  EXPECT_EQ(list.Value(1, 1).Value.AsString(), u"#N/A");
  EXPECT_EQ(list.Value(1, 2).Value.AsDouble(), 40000 - 1462);
  EXPECT_EQ(Cell(1, 3), nullptr);
  EXPECT_EQ(list.Value(1, 4).Value.AsDouble(), 7);
}

TEST_F(CellStore, RichTextKeepsItsRuns) {
  TXlsCellValue v;
  v.Value = String(u"bold start");
  list.SetValueX2(0, 0, v, {{0, 5}, {4, 6}}, false);
  TXlsCellValue read;
  TRTFRunList runs;
  list.GetValueX2(0, 0, read, runs);
  EXPECT_EQ(read.Value.AsString(), u"bold start");
  EXPECT_EQ(runs, (TRTFRunList{{0, 5}, {4, 6}}));
}

TEST_F(CellStore, EmptyValuesRemoveACellOrLeaveABlankWithAFormat) {
  Set(0, 0, 3.0);
  Set(0, 1, 4.0);
  Set(0, 0, u"");
  EXPECT_EQ(Cell(0, 0), nullptr);

  Set(0, 1, Variant(), 20);
  auto* blank = dynamic_cast<TBlankRecord*>(Cell(0, 1));
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->XF(), 20);

  Set(0, 2, 5.0, 33);
  Set(0, 2, 6.0);
  EXPECT_EQ(Cell(0, 2)->XF(), 33);  // XF -1 keeps the cell's format
}

// Column 3 has format 40. Row 2 has no format of its own, so the column's is taken; row 4 has 50,
// which wins over the column.
TEST_F(CellStore, NewCellsTakeTheRowFormatThenTheColumnFormat) {
  columns.Add(std::make_unique<TColInfo>(3, 2000, 40, 0));
  Set(2, 3, 1.0);
  EXPECT_EQ(Cell(2, 3)->XF(), 40);
  rows.AddRow(4);
  rows.Items(4)->SetXF(50);
  Set(4, 3, 1.0);
  EXPECT_EQ(Cell(4, 3)->XF(), 50);
  // A blank in the default format is no cell at all.
  list.SetFormat(5, 3, 40);
  EXPECT_EQ(Cell(5, 3), nullptr);
  // Column 2 has no column info, so 40 differs from its default and a blank cell is needed to hold
  // it.
  list.SetFormat(5, 2, 40);
  ASSERT_NE(Cell(5, 2), nullptr);
  list.SetFormat(5, 2, 41);
  EXPECT_EQ(Cell(5, 2)->XF(), 41);
}

// MaxCol is one past the last cell, so a cell at column 5 gives 6. MinCol is 0 in a new row and is
// not raised by a first cell at column 5. Once that cell is cleared, the bounds are those of the
// cells at columns 3 and 7, which gives 3 and 8.
TEST_F(CellStore, RowBoundsFollowTheCells) {
  Set(3, 5, 1.0);
  EXPECT_EQ(rows.Items(3)->MinCol(), 0);
  EXPECT_EQ(rows.Items(3)->MaxCol(), 6);
  Set(3, 3, 1.0);
  Set(3, 7, 1.0);
  Set(3, 5, Variant());
  EXPECT_EQ(rows.Items(3)->MinCol(), 3);
  EXPECT_EQ(rows.Items(3)->MaxCol(), 8);
}

TEST_F(CellStore, ClearingTheLastCellsTrimsEmptyUnmodifiedRowsAtTheEnd) {
  Set(1, 0, 1.0);
  rows.AddRow(2);
  rows.Items(2)->Hide(true);
  rows.AddRow(4);
  rows.AddRow(5);
  Set(6, 2, 1.0);
  // Clearing this cell starts the trim from the end: it takes row 6, the plain rows 5 and 4 and
  // the absent row 3, and stops at the hidden row 2.
  Set(6, 2, Variant());
  EXPECT_EQ(rows.Count(), 3);  // rows 3..6 went; the hidden row 2 stays
  EXPECT_TRUE(rows.HasRow(2));
  EXPECT_LE(list.Count(), 3);

  rows.Items(2)->Hide(false);
  Set(1, 0, Variant());
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(CellStore, LoadedCellsSortOnFirstLookupAndRowsGetRecordsBeforeSaving) {
  cells.AddCell(TNumberRecord::CreateFromData(2, 9, 15), 2);
  cells.AddCell(TNumberRecord::CreateFromData(2, 1, 15), 2);
  cells.AddCell(TBlankRecord::CreateFromData(2, 4, 16), 2);
  EXPECT_EQ(list.Value(2, 4).XF, 16);
  // Items gives the stored order, which is sorted only because the lookup above has run: the cell
  // at column 1 was added second.
  EXPECT_EQ(list.Items(2)->Items(0)->Column(), 1);
  EXPECT_FALSE(rows.HasRow(2));
  cells.FixRows();
  ASSERT_TRUE(rows.HasRow(2));
  EXPECT_EQ(rows.Items(2)->Options(), 0x0100);
  EXPECT_EQ(rows.Items(2)->Height(), 255);
}

TEST_F(CellStore, MultipleValueRecordsAreSplitIntoSingleCells) {
  // MULRK row 3, columns 2..4, then the last column.
  TRecordData body = Words({3, 2});
  for (uint32_t rk : {0x3FF00000u, (5u << 2) | 2, 0x40000000u}) {
    auto xf = Words({15});
    body.insert(body.end(), xf.begin(), xf.end());
    body.insert(body.end(), {uint8_t(rk), uint8_t(rk >> 8), uint8_t(rk >> 16), uint8_t(rk >> 24)});
  }
  auto last = Words({4});
  body.insert(body.end(), last.begin(), last.end());
  TMulRKRecord mulrk(xlr_MULRK, body);
  cells.AddMultipleCells(mulrk);
  EXPECT_EQ(list.Value(3, 2).Value.AsDouble(), 1);
  EXPECT_EQ(list.Value(3, 3).Value.AsDouble(), 5);
  EXPECT_EQ(list.Value(3, 4).Value.AsDouble(), 2);
}

TEST_F(CellStore, EmptyStoreSavesOnlyItsDimensions) {
  std::vector<Rec> records = SplitRecords(Saved());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].id, 0x0200);
  // An empty store still reports one used column, so the word at offset 10 is 1 while the row
  // bounds stay 0..0. The 14 body bytes and a 4-byte header give the total of 18.
  EXPECT_EQ(records[0].body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(cells.TotalSize(), 18);
}

TEST_F(CellStore, RowsAreWrittenInBlocksOf32AndTheSizeMatchesTheBytes) {
  for (int32_t r = 0; r <= 40; ++r) Set(r, r % 3 == 0 ? 0 : 1, u"text");
  cells.FixRows();
  globals.Strings.FixRefs();
  std::vector<uint8_t> bytes = Saved();
  EXPECT_EQ(int64_t(bytes.size()), cells.TotalSize());
  // Rows 0..31 form one block of 32 ROW records followed by their cells, and rows 32..40 a second
  // block of 9 and 9.
  std::vector<uint16_t> expected{0x0200};
  for (int32_t r = 0; r <= 31; ++r) expected.push_back(0x0208);
  for (int32_t r = 0; r <= 31; ++r) expected.push_back(0x00FD);
  for (int32_t r = 32; r <= 40; ++r) expected.push_back(0x0208);
  for (int32_t r = 32; r <= 40; ++r) expected.push_back(0x00FD);
  std::vector<Rec> records = SplitRecords(bytes);
  EXPECT_EQ(IdsOf(records), expected);
  // DIMENSIONS: rows 0..40, columns 0..1.
  EXPECT_EQ(GetLongWord(records[0].body, 4), 41u);
  EXPECT_EQ(GetWord(records[0].body, 10), 2);
}

TEST_F(CellStore, RangeSavesWriteTheCellsInsideAndTheirMeasuredSize) {
  for (int32_t r : {1, 4, 5, 9})
    for (int32_t c = 0; c <= 4; ++c) Set(r, c, double(r * 10 + c));
  const TXlsCellRange range{1, 2, 3, 6};  // rows 2..6 (2, 3 and 6 without ROW records), columns 1..3
  std::vector<uint8_t> bytes = Written([&](TOle2File& file) { cells.SaveRangeToStream(file, range); });
  EXPECT_EQ(int64_t(bytes.size()), cells.TotalRangeSize(range));
  std::vector<Rec> records = SplitRecords(bytes);
  // Columns 1..3 of rows 4 and 5 hold integers side by side, so the three cells of each row are
  // joined in one MULRK record (0x00BD). Rows 1 and 9 lie outside the range.
  EXPECT_EQ(IdsOf(records), (std::vector<uint16_t>{0x0200, 0x0208, 0x0208, 0x00BD, 0x00BD}));
  EXPECT_EQ(records[0].body, (std::vector<uint8_t>{2, 0, 0, 0, 7, 0, 0, 0, 1, 0, 4, 0, 0, 0}));
  EXPECT_EQ(GetWord(records[1].body, 2), 1);  // the row's bounds narrowed to the range
  EXPECT_EQ(GetWord(records[1].body, 4), 4);
  EXPECT_EQ(rows.Items(4)->MaxCol(), 5);  // and left as they were
}

TEST_F(CellStore, CellsPastTheirRowBoundsAreStillWrittenAndCounted) {
  cells.AddRow(TRowRecord::CreateStandard(0));  // bounds 0..0
  cells.AddCell(TNumberRecord::CreateFromData(0, 9, 15), 0);
  cells.AddCell(TNumberRecord::CreateFromData(0, 2, 15), 0);  // loaded out of order, not looked up yet
  // Saving must not rely on the row's bounds or on a lookup having sorted the cells: both NUMBER
  // records are written although the bounds cover no column.
  std::vector<uint8_t> bytes = Saved();
  EXPECT_EQ(int64_t(bytes.size()), cells.TotalSize());
  EXPECT_EQ(IdsOf(SplitRecords(bytes)), (std::vector<uint16_t>{0x0200, 0x0208, 0x0203, 0x0203}));

  // Bounds and cells past the last column, as only a damaged file has them.
  rows.Items(0)->SetMaxCol(9000);
  cells.AddCell(TNumberRecord::CreateFromData(0, 300, 15), 0);
  bytes = Saved();
  EXPECT_EQ(int64_t(bytes.size()), cells.TotalSize());
  std::vector<Rec> records = SplitRecords(bytes);
  // The cell at column 300 is left out, as the two NUMBER records show, and the used columns end
  // at 256 instead of 301 or 9000.
  EXPECT_EQ(IdsOf(records), (std::vector<uint16_t>{0x0200, 0x0208, 0x0203, 0x0203}));
  EXPECT_EQ(GetWord(records[0].body, 10), 256);
}

// Only rows from the first with a ROW record to the end of the row list are
// written, but cells above and below them still count in the used columns.
TEST_F(CellStore, CellsOfRowsThatAreNotWrittenStillWidenTheDimensions) {
  cells.AddCell(TNumberRecord::CreateFromData(2, 9, 15), 2);  // above the first ROW record
  cells.AddRow(TRowRecord::CreateStandard(5));
  cells.AddCell(TNumberRecord::CreateFromData(5, 1, 15), 5);
  std::vector<Rec> records = SplitRecords(Saved());
  EXPECT_EQ(IdsOf(records), (std::vector<uint16_t>{0x0200, 0x0208, 0x0203}));
  EXPECT_EQ(GetLongWord(records[0].body, 0), 5u);
  EXPECT_EQ(GetLongWord(records[0].body, 4), 6u);
  EXPECT_EQ(GetWord(records[0].body, 8), 0);
  EXPECT_EQ(GetWord(records[0].body, 10), 10);

  cells.AddCell(TNumberRecord::CreateFromData(7, 12, 15), 7);  // past the row list
  records = SplitRecords(Saved());
  EXPECT_EQ(IdsOf(records), (std::vector<uint16_t>{0x0200, 0x0208, 0x0203}));
  EXPECT_EQ(GetWord(records[0].body, 10), 13);
}

// The row of each cell at column 0, -1 for rows without one.
std::vector<double> Column0(TCellList& list, int32_t rowCount) {
  std::vector<double> values;
  for (int32_t r = 0; r < rowCount; ++r) {
    // Callers store a number made from the row as the value, so the result shows which original
    // row ended up where.
    Variant v = list.Value(r, 0).Value;
    values.push_back(VarIsEmpty(v) ? -1 : v.AsDouble());
  }
  return values;
}

TEST_F(CellStore, InsertingCopiesOfARowBlockAboveIt) {
  for (int32_t r = 0; r <= 5; ++r) Set(r, 0, double(r));
  rows.Items(3)->SetHeight(500);
  // Rows 3..4 are copied twice in front of row 1, so 2 × 2 = 4 rows are inserted. The source block
  // lies below that place and itself moves to rows 7..8, which is why the height of 500 is
  // expected at row 7 as well as at row 1.
  cells.InsertAndCopyRows(3, 4, 1, 2, SameSheetInfo(), false);
  EXPECT_EQ(Column0(list, 11), (std::vector<double>{0, 3, 4, 3, 4, 1, 2, 3, 4, 5, -1}));
  for (int32_t r = 0; r <= 9; ++r) {
    EXPECT_EQ(rows.Items(r)->Row(), r);
    EXPECT_EQ(list.FindCell(r, 0)->Row(), r);
  }
  EXPECT_EQ(rows.Items(1)->Height(), 500);
  EXPECT_EQ(rows.Items(7)->Height(), 500);
}

TEST_F(CellStore, InsertingRowsBelowTheBlockCopiesFromItsPlace) {
  for (int32_t r = 0; r <= 2; ++r) Set(r, 0, double(r));
  cells.InsertAndCopyRows(0, 1, 2, 1, SameSheetInfo(), false);
  EXPECT_EQ(Column0(list, 6), (std::vector<double>{0, 1, 0, 1, 2, -1}));
}

TEST_F(CellStore, CopyingOnlyFormulasLeavesValuesBehind) {
  Set(0, 0, 1.0);
  TRecordData body(26, 0);
  SetWord(body, 0, 0);
  SetWord(body, 2, 1);
  SetWord(body, 4, 15);
  SetWord(body, 20, 3);
  body[22] = 0x1E;  // integer 7
  SetWord(body, 23, 7);
  cells.AddCell(std::make_unique<TFormulaRecord>(0x0006, body), 0);
  // With the last argument true, the copy at row 1 gets the formula of column 1 but not the number
  // of column 0.
  cells.InsertAndCopyRows(0, 0, 1, 1, SameSheetInfo(), true);
  EXPECT_EQ(list.FindCell(1, 0), nullptr);
  ASSERT_NE(list.FindCell(1, 1), nullptr);
  EXPECT_TRUE(list.Value(1, 1).IsFormula);
  EXPECT_EQ(list.FindCell(1, 1)->Row(), 1);
}

TEST_F(CellStore, InsertingColumnsMovesCellsAndColumnInfosAndCopiesTheBlock) {
  for (int32_t c = 0; c <= 3; ++c) Set(0, c, double(c));
  columns.Add(std::make_unique<TColInfo>(2, 4000, 15, 0));
  // The block (columns 2..3) is inserted left of itself, at column 1.
  cells.InsertAndCopyCols(2, 3, 1, 1, SameSheetInfo(), false);
  std::vector<double> values;
  for (int32_t c = 0; c <= 5; ++c) values.push_back(list.Value(0, c).Value.AsDouble());
  EXPECT_EQ(values, (std::vector<double>{0, 2, 3, 1, 2, 3}));
  int32_t index;
  ASSERT_TRUE(columns.Find(1, index));
  EXPECT_EQ(columns.Items(index)->Width, 4000);
  ASSERT_TRUE(columns.Find(4, index));
  EXPECT_EQ(columns.Items(index)->Width, 4000);
  EXPECT_EQ(rows.Items(0)->MinCol(), 0);
  EXPECT_EQ(rows.Items(0)->MaxCol(), 6);
}

TEST_F(CellStore, DeletingRowsAndColumnsMovesTheRest) {
  for (int32_t r = 0; r <= 4; ++r)
    for (int32_t c = 0; c <= 2; ++c) Set(r, c, double(r * 10 + c));
  cells.DeleteRows(1, 2, SameSheetInfo());
  EXPECT_EQ(Column0(list, 4), (std::vector<double>{0, 30, 40, -1}));
  EXPECT_EQ(rows.Items(2)->Row(), 2);
  // The second argument is a count: one column, column 0, goes. The old row 3, now row 1,
  // therefore begins with 31, and its bounds end at 2.
  cells.DeleteCols(0, 1, SameSheetInfo());
  EXPECT_EQ(list.Value(1, 0).Value.AsDouble(), 31);
  EXPECT_EQ(list.Value(1, 1).Value.AsDouble(), 32);
  EXPECT_EQ(rows.Items(1)->MaxCol(), 2);
}

TEST_F(CellStore, AnotherSheetChangingMovesNothing) {
  Set(4, 4, 1.0);
  TSheetInfo other;
  other.InsSheet = 1;
  other.FormulaSheet = 0;
  cells.ArrangeInsertRowsAndCols(0, 3, 0, 2, other);
  EXPECT_NE(list.FindCell(4, 4), nullptr);
  EXPECT_EQ(list.FindCell(4, 4)->Row(), 4);
}

TEST_F(CellStore, InsertingPastTheLastRowFailsWithTooManyEntries) {
  // One row inserted at the top would push row 65535 to 65536, past the last row a sheet has.
  Set(65535, 0, 1.0);
  EXPECT_EQ(MessageOf([&] { cells.InsertAndCopyRows(0, 0, 0, 1, SameSheetInfo(), false); }),
            u"Too many entries for this kind of record (65536 out of a maximum of 65535)");
}

TEST_F(CellStore, ArrayAndTableLookupsNameWhatIsMissing) {
  TRecordData body(25, 0);
  SetWord(body, 0, 2);
  SetWord(body, 2, 1);
  SetWord(body, 20, 3);
  cells.AddCell(std::make_unique<TFormulaRecord>(0x0006, body), 2);
  Set(2, 0, 1.0);
  EXPECT_EQ(MessageOf([&] { list.TableFormula(2, 1); }),
            u"Formula at Row 3, column 2 is not supported. Token Id: 0x 2");
  EXPECT_EQ(MessageOf([&] { list.ArrayFormula(2, 1); }),
            u"Formula at Row 3, column 2 is not supported. Token Id: 0x 1");
  EXPECT_EQ(MessageOf([&] { list.ArrayFormula(2, 0); }), u"Can't find Shared Formula");
  // A row past the list is an error here, whereas Value reads such a row as empty.
  EXPECT_EQ(MessageOf([&] { list.ArrayFormula(3, 0); }), u"Invalid Row (3)");
  auto* formula = static_cast<TFormulaRecord*>(list.FindCell(2, 1));
  formula->SetTableRecord(std::make_unique<TTableRecord>(0x0236, Pattern(16, 5)));
  // The lookup returns the bytes of the record that the formula owns, not a copy, so they last
  // only as long as that record.
  EXPECT_EQ(&list.TableFormula(2, 1), &formula->TableRecord()->Data);
}

// On a copied sheet, the 3-D references of array formulas (held in their
// ARRAY records) point at the copy, as those of other formulas do.
TEST_F(CellStore, ACopiedSheetsArrayFormulasPointAtTheCopy) {
  // The formula's own token 0x01 names row 2, column 1, the cell itself, and the real expression
  // sits in the ARRAY record. The token 0x3A there is followed by a two-byte sheet index.
  const std::vector<uint8_t> masterTokens{0x01, 2, 0, 1, 0}, sheetTokens{0x3A, 0, 0, 0, 0, 0, 0xC0};
  TRecordData body(20, 0);
  SetWord(body, 0, 2);
  SetWord(body, 2, 1);
  body.insert(body.end(), {5, 0});
  body.insert(body.end(), masterTokens.begin(), masterTokens.end());
  cells.AddCell(std::make_unique<TFormulaRecord>(0x0006, body), 2);
  TRecordData array(12, 0);
  array.insert(array.end(), {7, 0});
  array.insert(array.end(), sheetTokens.begin(), sheetTokens.end());
  auto* formula = static_cast<TFormulaRecord*>(list.FindCell(2, 1));
  formula->SetArrayRecord(std::make_unique<TArrayRecord>(0x0221, array));

  TSheetInfo info;
  info.FormulaSheet = 0;
  info.InsSheet = 2;
  // Index 0 resolves to sheet 0, the sheet the formulas came from. The copy is sheet 2, whose
  // index is 5, so the 0 in the token must become 5.
  info.GetSheet = [](uint16_t index) { return index == 0 ? 0 : -1; };
  info.SetSheet = [](uint16_t sheet) { return sheet == 2 ? 5 : -1; };
  EXPECT_NO_THROW(list.CheckArrangeInsertSheet(info));
  cells.ArrangeInsertSheet(info);
  // Offset 15 skips the 12 leading bytes, the 2-byte length and the token byte before the sheet
  // index.
  EXPECT_EQ(GetWord(formula->ArrayRecord()->Data, 15), 5);
}

TEST_F(CellStore, SheetServicesCompareNamesWithoutCase) {
  globals.Sheets = {u"Daten", u"Über"};
  int32_t index = 7;
  EXPECT_TRUE(list.FindSheet(u"über", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(list.FindSheet(u"Other", index));
  EXPECT_EQ(index, -1);
  const int32_t ref = list.AddExternSheet(0, 1);
  EXPECT_EQ(list.GetSheetName(ref), u"'Daten:Über'!");
}

TEST_F(CellStore, CopyKeepsRowPositionsAndIsIndependent) {
  Set(0, 0, 1.0);
  Set(3, 1, u"x");
  TCells copy(&globals, &columns);
  // Row 1 has no row record in the source and must get none in the copy, while row 3 stays at its
  // place.
  copy.CopyFrom(cells);
  EXPECT_FALSE(copy.RowList().HasRow(1));
  ASSERT_TRUE(copy.RowList().HasRow(3));
  EXPECT_EQ(copy.CellList().Value(3, 1).Value.AsString(), u"x");
  Set(3, 1, u"y");
  EXPECT_EQ(copy.CellList().Value(3, 1).Value.AsString(), u"x");
}

}  // namespace
