// Rows and columns inserted, copied and deleted at sheet level: cells,
// formulas, merged areas, hyperlinks, page breaks and pictures move together.
#include <gtest/gtest.h>

#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/drawing/escher_shape_records.h"

namespace {

// The tests below start from a sheet that has been loaded, because a sheet that never was refuses
// to be measured or saved. Rows and columns are zero-based in the calls but one-based in formula
// text: row 8, column 0 is A9.
class WorkSheetStructure : public ::testing::Test {
 protected:
  // Besides the frame records the section has a header with the text "abc" (a 16-bit length of 3,
  // a flag byte, then the characters) and a code name of one character. The copy test relies on
  // both.
  void SetUp() override {
    // A loaded sheet: BOF, WINDOW2, EOF.
    WorkbookStream stream(RecordBytes({{0x0809, Words({0x0600, 0x0010, 0, 0, 0, 0, 0, 0})},
                                       {0x0014, {3, 0, 0, 'a', 'b', 'c'}},
                                       {0x01BA, {1, 0, 0, 'C'}},
                                       {0x023E, Words({0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0})},
                                       {0x001D, TRecordData(15, 0)},
                                       {0x000A, {}}}));
    // The BOF has to be read first: the sheet takes it as a finished record and goes on from the
    // header the stream has read after it. The release and cast hand its ownership over to the
    // sheet.
    std::unique_ptr<TBaseRecord> bof = stream.Load();
    sheet.LoadFromStream(stream.File(), stream.Header,
                         std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), &globals.Strings);
  }

  void Set(int32_t row, int32_t col, const Variant& value) {
    TXlsCellValue v;
    v.Value = value;
    cells.SetValueX2(row, col, v, {}, false);
  }
  // Ranges are given as left, top, right, bottom, so the column comes before the row here, the
  // reverse of the parameter order. The link covers a single cell.
  void AddLink(int32_t row, int32_t col) {
    THyperLink link;
    link.Text = u"http://example.org/";
    sheet.HLinks().Add(THLinkRecord::CreateNew({col, row, col, row}, link));
  }
  // Sorted, so that a test can state which rows hold links without depending on where the list
  // puts a copied one.
  std::vector<int32_t> LinkRows() {
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < sheet.HLinks().Count(); ++i) rows.push_back(sheet.HLinks().Items(i)->FirstRow());
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // Must stay declared before the sheet, which is built with its address and is destroyed first.
  TTestGlobals globals;
  TWorkSheet sheet{&globals};
  // A reference into the sheet, not a copy: values set through it show up at once in what the
  // sheet saves and measures.
  TCellList& cells = sheet.Cells().CellList();
  TSheetInfo info = SameSheetInfo();
};

// One insert has to shift each kind of content by the same two rows. The block is row 2 and the
// insertion point is row 3, so what lies in rows 0 to 2 stays, and what lies from row 3 on moves
// down.
TEST_F(WorkSheetStructure, InsertedRowsMoveEverythingBelowAndCopyTheBlock) {
  Set(2, 0, 2.0);
  Set(8, 0, 8.0);
  cells.AssignFormulaX(5, 1, u"=A1+A9+SUM(A3:A9)", Variant(), false);
  sheet.MergeCells(8, 0, 9, 1);
  AddLink(7, 0);
  AddLink(2, 3);
  sheet.InsertHPageBreak(4);
  TImageProperties box;
  box.Col1 = 1, box.Row1 = 10, box.Col2 = 2, box.Row2 = 12;
  // The bytes are no real PNG. The test needs a picture only for its anchor, which is set to move
  // and resize with the cells.
  sheet.Drawing().AddImage(std::vector<uint8_t>(100, 7), xli_Png, box, at_MoveAndResize, &sheet);

  // Two copies of row 2 inserted at row 3.
  sheet.InsertAndCopyRowsAndCols(2, 2, 3, 2, 0, 0, 0, 0, info, false);

  EXPECT_EQ(cells.Value(3, 0).Value.AsDouble(), 2);
  EXPECT_EQ(cells.Value(4, 0).Value.AsDouble(), 2);
  EXPECT_EQ(cells.Value(10, 0).Value.AsDouble(), 8);
  // The formula itself goes from row 5 to row 7. A1 lies above the insertion and stays; A9 is row
  // 8 and becomes A11. The area A3:A9 starts at row 2, above the insertion, and ends below it, so
  // only its end moves and it grows by two rows.
  EXPECT_EQ(cells.Formula(7, 1), u"=A1+A11+SUM(A3:A11)");
  EXPECT_EQ(sheet.CellMergedList(0), (TXlsCellRange{0, 10, 1, 11}));
  EXPECT_EQ(LinkRows(), (std::vector<int32_t>{2, 3, 4, 9}));  // the link in the block is copied
  // The break at 4 lies below the insertion point and moves to 6. The check after it makes sure
  // that the break was moved and not copied.
  EXPECT_TRUE(sheet.HasHPageBreak(6));
  EXPECT_FALSE(sheet.HasHPageBreak(4));
  EXPECT_EQ(sheet.Drawing().GetAnchor(0).Row1, 12);
  EXPECT_EQ(sheet.Drawing().GetAnchor(0).Row2, 14);
  // The size is worked out separately from the writing, so the two must agree to the byte after
  // every structural change. A part that changes without its size being counted shows here.
  EXPECT_EQ(sheet.TotalSize(), int64_t(Written([&](TOle2File& f) { sheet.SaveToStream(f); }).size()));
}

// Notes are kept in one list per row, so moving rows means moving notes between lists and also
// changing the row stored in each note. Both are checked: the list at index 9 holds the note, and
// the note itself says row 9.
TEST_F(WorkSheetStructure, CommentsMoveWithTheirCellsAndGoWithTheirRows) {
  TImageProperties box;
  box.Col1 = 2, box.Row1 = 6, box.Col2 = 4, box.Row2 = 9;
  sheet.AddNewComment(7, 1, u"first", box);
  sheet.AddNewComment(3, 0, u"second", box);
  ASSERT_EQ(sheet.Notes().Items(7)->Count(), 1);
  // The block of rows 2..3 copied once to row 2: the note in it is copied too.
  sheet.InsertAndCopyRowsAndCols(2, 3, 2, 1, 0, 0, 0, 0, info, false);
  ASSERT_GE(sheet.Notes().Count(), 10);
  EXPECT_EQ(sheet.Notes().Items(9)->Items(0)->Text(), u"first");
  EXPECT_EQ(sheet.Notes().Items(9)->Items(0)->Row(), 9);
  EXPECT_EQ(sheet.Notes().Items(3)->Items(0)->Text(), u"second");
  EXPECT_EQ(sheet.Notes().Items(5)->Items(0)->Text(), u"second");
  EXPECT_EQ(sheet.Drawing().DrawingCount(), 0);  // comment boxes are no pictures
  std::vector<uint8_t> bytes = Written([&](TOle2File& f) { sheet.SaveToStream(f); });
  EXPECT_EQ(sheet.TotalSize(), int64_t(bytes.size()));

  // The list's own count is the number of row slots, empty ones included, so the notes have to be
  // added up row by row.
  auto noteCount = [](TNoteList& notes) {
    int32_t n = 0;
    for (int32_t r = 0; r < notes.Count(); ++r) n += notes.Items(r)->Count();
    return n;
  };
  EXPECT_EQ(noteCount(sheet.Notes()), 3);
  // Row 9 holds "first", which goes with its row. The two notes with the text "second" lie above
  // and keep their places, which the copied sheet confirms for row 5.
  sheet.DeleteRowsAndCols(9, 1, 0, 0, info);
  EXPECT_EQ(noteCount(sheet.Notes()), 2);
  std::unique_ptr<TSheet> copy = TSheet::CopyTo(&sheet);
  auto& copied = static_cast<TWorkSheet&>(*copy);
  EXPECT_EQ(copied.Notes().Items(5)->Items(0)->Text(), u"second");
  EXPECT_EQ(copied.TotalSize(), int64_t(Written([&](TOle2File& f) { copied.SaveToStream(f); }).size()));
}

// A comment box goes where its note goes: the note moves and copies it, the
// drawing leaves it to the note, whatever the box's anchor says.
class CommentBoxes : public WorkSheetStructure {
 protected:
  // Looks up the first note of the row, so the row must hold one, and it must be the row the note
  // is in now, not the one it was added to. The result refers to the live anchor, which lets
  // AddNoteWithBox change the box through it.
  TEscherClientAnchorRecord& AnchorOf(int32_t row) {
    auto* shape = static_cast<TEscherSpContainerRecord*>(sheet.Notes().Items(row)->Items(0)->Dwg->FindRoot());
    return *shape->ClientAnchor;
  }
  std::pair<int, int> BoxRows(int32_t row) {
    const TClientAnchor a = AnchorOf(row).GetAnchor();
    return {a.Row1, a.Row2};
  }
  // One record in the patriarch's container is not a comment box, so it is taken off: a sheet with
  // a single note gives 1.
  int32_t Boxes() { return sheet.Drawing().RecordCache()->Patriarch->ContainedRecords.Count() - 1; }
  // A note in column 1 of row, its box over columns 2 to 4 and rows top to
  // bottom, anchored with flag.
  void AddNoteWithBox(int32_t row, int32_t top, int32_t bottom, uint16_t flag) {
    TImageProperties box;
    box.Col1 = 2, box.Row1 = top, box.Col2 = 4, box.Row2 = bottom;
    sheet.AddNewComment(row, 1, u"note", box);
    // The comment is made first and its anchor then read back, so that only the flag changes and
    // the rows and columns stay as they were given.
    TClientAnchor anchor = AnchorOf(row).GetAnchor();
    anchor.Flag = flag;
    AnchorOf(row).SetAnchor(anchor, &sheet);
  }
};

TEST_F(CommentBoxes, FollowTheirCellsWhenRowsAreInsertedAndDeleted) {
  // The expected rows are the same for all three flags, since a box follows its note and the flag
  // has no say. Clearing the notes at the start of a pass must take their boxes too, or the count
  // of 1 at the end would fail from the second pass on.
  for (uint16_t flag : {3, 2, 0}) {
    SCOPED_TRACE(flag);
    sheet.Notes().Clear();
    AddNoteWithBox(7, 6, 9, flag);
    sheet.InsertAndCopyRowsAndCols(2, 2, 3, 2, 0, 0, 0, 0, info, false);  // two rows at 3
    // The box starts at rows 6 to 9 around a note in row 7. Two rows inserted at 3 move both by
    // two; the deletions that follow take off two rows and then one, which leaves the note in row
    // 6 and the box at 5 to 8.
    EXPECT_EQ(BoxRows(9), (std::pair{8, 11}));
    sheet.DeleteRowsAndCols(2, 2, 0, 0, info);
    EXPECT_EQ(BoxRows(7), (std::pair{6, 9}));
    sheet.DeleteRowsAndCols(0, 1, 0, 0, info);
    EXPECT_EQ(BoxRows(6), (std::pair{5, 8}));
    // Columns alike: a copy of column A inserted at B, then column B deleted.
    sheet.InsertAndCopyRowsAndCols(0, 0, 0, 0, 0, 0, 1, 1, info, false);
    // The inserted column pushes the note from column 1 to 2 and its box from columns 2 to 4 to
    // columns 3 to 5. Deleting column 1 undoes this.
    EXPECT_EQ(sheet.Notes().Items(6)->Items(0)->Column(), 2);
    EXPECT_EQ(AnchorOf(6).Col1(), 3);
    EXPECT_EQ(AnchorOf(6).Col2(), 5);
    sheet.DeleteRowsAndCols(0, 0, 1, 1, info);
    EXPECT_EQ(AnchorOf(6).Col1(), 2);
    EXPECT_EQ(AnchorOf(6).Col2(), 4);
    EXPECT_EQ(Boxes(), 1);
  }
}

// Where a note moved its box is where the box stays when the sheet puts its
// shapes back after a row is resized or hidden.
TEST_F(CommentBoxes, StayWhereTheirNotesMovedThemWhenRowsAreResized) {
  for (uint16_t flag : {3, 2}) {
    SCOPED_TRACE(flag);
    sheet.Notes().Clear();
    AddNoteWithBox(7, 6, 9, flag);
    sheet.InsertAndCopyRowsAndCols(2, 2, 3, 2, 0, 0, 0, 0, info, false);  // two rows at 3
    // Row 30 lies below the box, so its height cannot account for a move. What is tested is the
    // position the sheet puts shapes back to: were it the one from before the insert, the box
    // would return to rows 6 to 9.
    sheet.SetRowHeight(30, 600);
    sheet.RestoreObjectCoords();
    EXPECT_EQ(BoxRows(9), (std::pair{8, 11}));
    sheet.DeleteRowsAndCols(0, 1, 0, 0, info);
    sheet.SetRowHidden(30, true);
    sheet.RestoreObjectCoords();
    // Deleting row 0 takes the note from row 9 to 8 and the box from 8 to 11 up to 7 to 10. This
    // position, too, must outlast the restore.
    EXPECT_EQ(BoxRows(8), (std::pair{7, 10}));
  }
}

TEST_F(CommentBoxes, CopiedRowsGiveEachCopiedNoteOneBox) {
  for (uint16_t flag : {3, 2, 0}) {
    SCOPED_TRACE(flag);
    sheet.Notes().Clear();
    AddNoteWithBox(2, 2, 3, flag);
    sheet.InsertAndCopyRowsAndCols(2, 3, 10, 2, 0, 0, 0, 0, info, false);  // rows 2..3 twice at 10
    // The original and its two copies. If the drawing also copied the boxes of the block, as it
    // does for other shapes in reach, there would be more.
    EXPECT_EQ(Boxes(), 3);
    EXPECT_EQ(BoxRows(2), (std::pair{2, 3}));
    EXPECT_EQ(BoxRows(10), (std::pair{10, 11}));
    EXPECT_EQ(BoxRows(12), (std::pair{12, 13}));
    EXPECT_EQ(sheet.Notes().Items(12)->Items(0)->Text(), u"note");
    sheet.RestoreObjectCoords();  // the copies were recorded where they are
    EXPECT_EQ(BoxRows(2), (std::pair{2, 3}));
    EXPECT_EQ(BoxRows(12), (std::pair{12, 13}));
  }
}

// The shift is the height of the block times the number of copies: 2 rows times 3 is 6, so the
// break goes from 10 to 16.
TEST_F(WorkSheetStructure, ThreeCopiesOfATwoRowBlockMoveABreakBySix) {
  sheet.InsertHPageBreak(10);
  sheet.InsertAndCopyRowsAndCols(2, 3, 4, 3, 0, 0, 0, 0, info, false);
  EXPECT_TRUE(sheet.HasHPageBreak(16));
}

TEST_F(WorkSheetStructure, DeletedRowsTakeTheirContentsAndMoveTheRestUp) {
  Set(4, 0, 4.0);
  Set(7, 0, 7.0);
  cells.AssignFormulaX(9, 0, u"=A8*2", Variant(), false);
  AddLink(6, 0);
  AddLink(7, 0);
  sheet.MergeCells(10, 0, 11, 2);
  sheet.InsertHPageBreak(8);
  // Takes out rows 5 and 6. The link in row 6 goes with them, and whatever begins at row 7 or
  // below moves up by two.
  sheet.DeleteRowsAndCols(5, 2, 0, 0, info);
  EXPECT_EQ(cells.Value(5, 0).Value.AsDouble(), 7);
  // The formula moves from row 9 to 7, and its operand A8, which is row 7, becomes A6, so it still
  // points at the cell with the value 7.
  EXPECT_EQ(cells.Formula(7, 0), u"=A6*2");
  EXPECT_EQ(LinkRows(), (std::vector<int32_t>{5}));
  EXPECT_EQ(sheet.CellMergedList(0), (TXlsCellRange{0, 8, 2, 9}));
  EXPECT_TRUE(sheet.HasHPageBreak(6));
}

TEST_F(WorkSheetStructure, ColumnsInsertedAndDeletedMoveCellsFormulasAndAreas) {
  Set(0, 1, 1.0);
  Set(0, 3, 3.0);
  cells.AssignFormulaX(2, 0, u"=B1+D1", Variant(), false);
  sheet.SetColWidth(3, 5000);
  sheet.MergeCells(4, 2, 5, 3);
  sheet.InsertVPageBreak(3);
  // The same call works on columns when the row arguments are zero: the last four numbers give the
  // first and last column of the block, the target and the number of copies.
  sheet.InsertAndCopyRowsAndCols(0, 0, 0, 0, 1, 1, 2, 1, info, false);  // column B copied to C
  EXPECT_EQ(cells.Value(0, 2).Value.AsDouble(), 1);
  EXPECT_EQ(cells.Value(0, 4).Value.AsDouble(), 3);
  EXPECT_EQ(cells.Formula(2, 0), u"=B1+E1");
  EXPECT_EQ(sheet.GetColWidth(4), 5000);
  // The area was rows 4 to 5 and columns 2 to 3. Only the columns move, to 3 and 4; the column
  // width and the page break set at 3 move to 4 likewise.
  EXPECT_EQ(sheet.CellMergedList(0), (TXlsCellRange{3, 4, 4, 5}));
  EXPECT_TRUE(sheet.HasVPageBreak(4));

  sheet.DeleteRowsAndCols(0, 0, 1, 2, info);  // columns B and C
  EXPECT_EQ(cells.Value(0, 2).Value.AsDouble(), 3);
  // B1 was in a deleted column, so its reference cannot be kept and turns into an error. E1 lay
  // two columns further right than it does now and becomes C1.
  EXPECT_EQ(cells.Formula(2, 0), u"=#REF!+C1");
  EXPECT_EQ(sheet.CellMergedList(0), (TXlsCellRange{1, 4, 2, 5}));
  EXPECT_TRUE(sheet.HasVPageBreak(2));
}

TEST_F(WorkSheetStructure, FormulasParseDecodeAndRefuseBadText) {
  cells.AssignFormulaX(0, 0, u"=SUM(B1:B3)*2", Variant(5.0), false);
  EXPECT_EQ(cells.Formula(0, 0), u"=SUM(B1:B3)*2");
  EXPECT_TRUE(cells.Value(0, 0).IsFormula);
  // The 5 is the result handed over with the formula. Nothing is calculated: over empty cells the
  // sum would give 0.
  EXPECT_EQ(cells.Value(0, 0).Value.AsDouble(), 5);
  EXPECT_EQ(cells.Formula(0, 1), u"");
  // The message is compared with the text MessageOf gives when nothing is thrown, so any error
  // passes. The check after it holds the rule that a text that cannot be parsed leaves the old
  // formula in place.
  EXPECT_NE(MessageOf([&] { cells.AssignFormulaX(0, 0, u"=SUM(", Variant(), false); }), u"(no exception)");
  EXPECT_EQ(cells.Formula(0, 0), u"=SUM(B1:B3)*2");  // unchanged
  // Empty text clears the cell instead of storing an empty formula. It was the only cell, so the
  // row list shrinks back to nothing.
  cells.SetFormula(0, 0, u"");
  EXPECT_EQ(cells.FindCell(0, 0), nullptr);
  EXPECT_EQ(sheet.Cells().RowList().Count(), 0);
}

TEST_F(WorkSheetStructure, ZoomPaneAndHeaderRecordsKeepTheSizeExact) {
  sheet.AddZoomRecord();
  sheet.SetPaneRecord(true);
  ASSERT_NE(sheet.Zoom(), nullptr);
  ASSERT_NE(sheet.Pane(), nullptr);
  // The zoom record was added first, yet the pane comes before it: the pane's place is right after
  // WINDOW2, whatever the order of the calls.
  EXPECT_EQ(sheet.MiscRecords2().Items(1), sheet.Pane());
  EXPECT_EQ(sheet.MiscRecords2().Items(2), sheet.Zoom());
  sheet.SetHeaderFooterText(sheet.PageHeader(), u"a much longer header");
  EXPECT_EQ(sheet.PageHeader()->Text(), u"a much longer header");
  EXPECT_EQ(sheet.TotalSize(), int64_t(Written([&](TOle2File& f) { sheet.SaveToStream(f); }).size()));
  sheet.SetPaneRecord(false);
  EXPECT_EQ(sheet.Pane(), nullptr);
  EXPECT_EQ(sheet.TotalSize(), int64_t(Written([&](TOle2File& f) { sheet.SaveToStream(f); }).size()));
}

// Header and footer records normally come before WINDOW2. Here the footer follows it, so the sheet
// keeps it among other records, and its growth must still reach the total.
TEST_F(WorkSheetStructure, HeaderAfterWindow2KeepsTheSizeExact) {
  WorkbookStream stream(RecordBytes({{0x0809, Words({0x0600, 0x0010, 0, 0, 0, 0, 0, 0})},
                                     {0x023E, Words({0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0})},
                                     {0x0015, {1, 0, 0, 'f'}},
                                     {0x000A, {}}}));
  std::unique_ptr<TBaseRecord> bof = stream.Load();
  TWorkSheet late(&globals);
  late.LoadFromStream(stream.File(), stream.Header,
                      std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), &globals.Strings);
  late.SetHeaderFooterText(late.PageFooter(), u"a longer footer");
  EXPECT_EQ(late.TotalSize(), int64_t(Written([&](TOle2File& f) { late.SaveToStream(f); }).size()));
}

TEST_F(WorkSheetStructure, MergingOverTwoAreasLeavesOneThatCoversAll) {
  sheet.MergeCells(0, 0, 1, 1);
  // The corners are given in reverse; the area is rows and columns 3 to 5.
  sheet.MergeCells(5, 5, 3, 3);
  // Touches the first area at cell (1, 1) and the second at (3, 3), so all three become one area
  // from (0, 0) to (5, 5).
  sheet.MergeCells(1, 1, 3, 3);
  ASSERT_EQ(sheet.CellMergedListCount(), 1);
  EXPECT_EQ(sheet.CellMergedList(0), (TXlsCellRange{0, 0, 5, 5}));
  EXPECT_EQ(sheet.CellMergedBounds(4, 2), (TXlsCellRange{0, 0, 5, 5}));
  // A cell outside the merged areas is its own bounds, while an index outside the list gives an
  // empty default range and no error.
  EXPECT_EQ(sheet.CellMergedBounds(7, 2), (TXlsCellRange{2, 7, 2, 7}));
  EXPECT_EQ(sheet.CellMergedList(1), (TXlsCellRange{}));
  EXPECT_EQ(sheet.CellMergedList(-1), (TXlsCellRange{}));
  sheet.UnMergeCells(1, 1, 5, 5);  // overlapping only: stays
  EXPECT_EQ(sheet.CellMergedListCount(), 1);
  // Unmerging needs the corners of the whole area, but takes them in either order.
  sheet.UnMergeCells(5, 5, 0, 0);
  EXPECT_EQ(sheet.CellMergedListCount(), 0);
}

TEST_F(WorkSheetStructure, CopyIsIndependentAndHasNoCodeName) {
  Set(1, 1, u"text");
  sheet.MergeCells(2, 0, 3, 0);
  AddLink(4, 4);
  sheet.InsertHPageBreak(3);
  ASSERT_NE(sheet.CodeName(), nullptr);
  std::unique_ptr<TSheet> result = TSheet::CopyTo(&sheet);
  auto& copy = static_cast<TWorkSheet&>(*result);
  EXPECT_EQ(copy.CodeName(), nullptr);
  EXPECT_EQ(copy.Cells().CellList().Value(1, 1).Value.AsString(), u"text");
  EXPECT_EQ(copy.CellMergedListCount(), 1);
  EXPECT_EQ(copy.HLinks().Count(), 1);
  EXPECT_TRUE(copy.HasHPageBreak(3));
  ASSERT_NE(copy.PageHeader(), nullptr);
  EXPECT_NE(copy.PageHeader(), sheet.PageHeader());
  copy.PageHeader()->SetText(u"copy");
  EXPECT_EQ(sheet.PageHeader()->Text(), u"abc");
  EXPECT_FALSE(copy.Window2()->Selected());
  // The code name is the only difference in size: a record header of 4 bytes and a body of 4 make
  // the 8.
  EXPECT_EQ(copy.TotalSize() + 8, sheet.TotalSize());
}

TEST_F(WorkSheetStructure, SharedFormulasAndTextResultsReachTheirFormulaAtADistance) {
  // The formula of cell (2, 1) holds only a pointer of five token bytes to the shared one. The
  // shared record covers rows 2 to 3 and, packed as 0x0101, column 1 alone. A number cell stands
  // between them, so neither this record nor the text result directly follows its formula.
  std::vector<uint8_t> formula = Words({2, 1, 15, 0, 0, 0, 0, 0, 0, 0, 5});
  formula.insert(formula.end(), {0x01, 2, 0, 1, 0});  // the shared formula of (2, 1)
  std::vector<uint8_t> shared = Words({2, 3, 0x0101, 0, 3});
  shared.insert(shared.end(), {0x1E, 7, 0});  // the integer 7
  WorkbookStream stream(RecordBytes({{0x0809, Words({0x0600, 0x0010, 0, 0, 0, 0, 0, 0})},
                                     {0x0006, formula},
                                     {0x0203, Words({2, 2, 15, 0, 0, 0, 0x3FF0})},
                                     {0x04BC, shared},
                                     {0x0207, {2, 0, 0, 'h', 'i'}},
                                     {0x000A, {}}}));
  std::unique_ptr<TBaseRecord> bof = stream.Load();
  TWorkSheet loaded(&globals);
  loaded.LoadFromStream(stream.File(), stream.Header,
                        std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), &globals.Strings);
  TCellList& list = loaded.Cells().CellList();
  // The pointer has been replaced by the shared tokens, so the formula reads as its own, and the
  // text record has become its result.
  EXPECT_EQ(list.Formula(2, 1), u"=7");
  EXPECT_EQ(list.Value(2, 1).Value.AsString(), u"hi");
  // No SHRFMLA record is written back.
  for (const Rec& r : SplitRecords(Written([&](TOle2File& f) { loaded.SaveToStream(f); }))) EXPECT_NE(r.id, 0x04BC);
}

}  // namespace

namespace {

// A range save writes what lies in the range, in the order of the whole save
// without the drawing, and measures exactly what it writes: the drawing that
// holds the comment boxes is neither written nor counted.
TEST_F(WorkSheetStructure, RangeSaveWritesWhatLiesInTheRangeAndMeasuresIt) {
  // Each kind of content is set once inside the range and once outside it, so a record that
  // ignores the range shows up as an extra id or a wrong size.
  for (int32_t r = 0; r < 40; ++r)
    for (int32_t c = 0; c < 6; ++c) Set(r, c, double(r * 10 + c));
  sheet.SetColWidth(1, 3000);
  sheet.SetColHidden(3, true);
  sheet.SetColWidth(5, 4000);
  sheet.SetRowHidden(2, true);
  for (int32_t row : {3, 30}) sheet.InsertHPageBreak(row);
  for (int32_t col : {2, 5}) sheet.InsertVPageBreak(col);
  sheet.MergeCells(2, 1, 3, 2);
  sheet.MergeCells(30, 4, 31, 5);
  AddLink(3, 2);
  AddLink(35, 0);
  sheet.AddNewComment(3, 2, u"inside", TImageProperties{});
  sheet.AddNewComment(33, 5, u"outside", TImageProperties{});
  sheet.FixRows();
  const TXlsCellRange range{1, 2, 3, 5};  // rows 2..5, columns 1..3
  const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { sheet.SaveRangeToStream(f, 0, range); });
  EXPECT_EQ(int64_t(bytes.size()), sheet.TotalRangeSize(0, range));
  const std::vector<Rec> records = SplitRecords(bytes);
  // Row breaks, column breaks, the note, the merged areas and the link appear once each. Each of
  // the four rows has one row record and one 0x00BD record, which packs its three neighbouring
  // whole numbers together.
  EXPECT_EQ(IdsOf(records), (std::vector<uint16_t>{0x0809, 0x0014, 0x001B, 0x001A, 0x007D, 0x007D, 0x0200, 0x0208,
                                                   0x0208, 0x0208, 0x0208, 0x00BD, 0x00BD, 0x00BD, 0x00BD, 0x001C,
                                                   0x023E, 0x001D, 0x00E5, 0x01B8, 0x01BA, 0x000A}));
  EXPECT_EQ(GetWord(records[4].body, 0), 1);  // the wider column
  EXPECT_EQ(GetWord(records[5].body, 0), 3);  // and the hidden one
  EXPECT_EQ(GetWord(records[5].body, 8) & 1, 1);
  EXPECT_EQ(GetWord(records[7].body, 0), 2);  // the hidden row keeps its flag
  EXPECT_EQ(GetWord(records[7].body, 12) & 0x20, 0x20);
  const std::vector<uint8_t> whole = Written([&](TOle2File& f) { sheet.SaveToStream(f); });
  // Saving a range must leave the sheet as it was, so the full save still has to match its size.
  EXPECT_EQ(int64_t(whole.size()), sheet.TotalSize());
}

}  // namespace
