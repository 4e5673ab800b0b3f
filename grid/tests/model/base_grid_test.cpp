/*
 * Checks the grid's cell model without showing a window: texts, user objects, merged areas,
 * display hooks and the per-cell property records. Two layers meet here: SetCells and Cells follow
 * merges and hooks, while SetGridCells, GridCells and SetGridObjects reach one cell's own storage.
 * Many tests turn on who owns a property record, since a slot frees the record it replaces but
 * clearing a slot leaves the record to the caller. Each test starts from a fresh grid of 6 x 6
 * cells, so the last valid index is 5.
 */
#include "grid/model/base_grid.h"

#include <gtest/gtest.h>

#include "grid/model/wide_text.h"

namespace {
// Counts the two notifications in place of the inherited handling, which these overrides don't
// call.
class RecordingGrid : public TBaseGrid {
 public:
  using TBaseGrid::TBaseGrid;
  int textChanges = 0, lastRowChanges = 0;
  void CellTextChanged(int32_t, int32_t) override { ++textChanges; }
  void LastRowChanged() override { ++lastRowChanges; }
};

class BaseGridTest : public ::testing::Test {
 protected:
  BaseGridTest() {
    grid.SetColCount(6);
    grid.SetRowCount(6);
  }
  RecordingGrid grid{nullptr};
};
}  // namespace

TEST_F(BaseGridTest, StartsWithTheDocumentedValues) {
  EXPECT_FALSE(grid.DefaultDrawing());
  EXPECT_FALSE(grid.TStringGrid::DefaultDrawing());
  EXPECT_EQ(grid.GridLineWidth(), 1);
  // The qualified call reads the inherited value, which stays 0 while the grid's own width is 1.
  EXPECT_EQ(grid.TStringGrid::GridLineWidth(), 0);
  EXPECT_EQ(grid.GridLineColor(), 0xC0C0C0);
  EXPECT_EQ(grid.PaintID(), 1);
  EXPECT_EQ(grid.ActiveRowColor(), clInfoBk);
  EXPECT_EQ(grid.HoverRowIdx(), -1);
  EXPECT_TRUE(grid.WordWrap());
  EXPECT_FALSE(grid.HasCellPropsCreated());
}

TEST_F(BaseGridTest, MemberCellWritesAndReadsGoToTheBaseCell) {
  // Written before the merge, this text stays in the member cell's own storage. The merge covers
  // columns 1 to 3 and rows 1 to 2, so the later write to (3, 2) lands in (1, 1).
  grid.SetGridCells(3, 2, u"own");
  grid.MergeCells(1, 1, 3, 2);
  grid.SetCells(3, 2, u"x");
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(grid.Cells(c, r), u"x");
  EXPECT_EQ(grid.GridCells(3, 2), u"own");
  EXPECT_EQ(grid.GridCells(1, 1), u"x");
}

TEST_F(BaseGridTest, CellTextChangedOnlyOnceTheCellHasProperties) {
  grid.SetCells(2, 2, u"a");
  EXPECT_EQ(grid.textChanges, 0);
  grid.CellProperties(2, 2);
  grid.SetCells(2, 2, u"b");
  EXPECT_EQ(grid.textChanges, 1);
}

TEST_F(BaseGridTest, ObjectsOnAnEmptyCellKeepTheTextEmpty) {
  // The object is a local and the fixture's grid outlives it, so the grid may hold the pointer but
  // must not free it.
  TObject object;
  grid.SetObjects(1, 1, &object);
  EXPECT_EQ(grid.Cells(1, 1), u"");
  EXPECT_EQ(grid.Objects(1, 1), &object);
  grid.SetCells(2, 1, u"t");
  grid.SetObjects(2, 1, &object);
  EXPECT_EQ(grid.Cells(2, 1), u"t");
  EXPECT_EQ(grid.Objects(3, 3), nullptr);
}

TEST_F(BaseGridTest, ObjectsOfAMemberCellAreItsOwn) {
  TObject base, member;
  grid.MergeCells(0, 0, 2, 1);
  grid.SetObjects(0, 0, &base);
  grid.SetObjects(1, 0, &member);
  EXPECT_EQ(grid.Objects(1, 0), &member);
  EXPECT_EQ(grid.Objects(0, 0), &base);
}

TEST_F(BaseGridTest, DisplayHooksRunOnlyForNormalRows) {
  int calls = 0;
  grid.OnGetDisplText = [&](TObject*, int32_t, int32_t, String& v) { ++calls; v += u"!"; };
  grid.SetCells(1, 1, u"ab");
  EXPECT_EQ(grid.Cells(1, 1), u"ab");  // normal row count 0: no hook
  EXPECT_EQ(calls, 0);
  // With a count of 2, row 1 is normal and row 2 is not. Had the hook run for (1, 2), its empty
  // text would have read "!" and the call count would be 2.
  grid.SetNormalRowCount(2);
  EXPECT_EQ(grid.Cells(1, 1), u"ab!");
  EXPECT_EQ(grid.Cells(1, 2), u"");
  EXPECT_EQ(calls, 1);
}

TEST_F(BaseGridTest, PassiveWideHookGivesThePackedForm) {
  grid.SetNormalRowCount(grid.RowCount());
  grid.OnGetDisplWideText = [](TObject*, int32_t, int32_t, String&) {};
  grid.SetCells(1, 1, u"ab");
  // The packed form is a two-character prefix, then two characters per source character, high half
  // first: 2 + 2 * 2 = 6. The length is passed because the embedded nulls would otherwise end the
  // string early.
  EXPECT_EQ(grid.Cells(1, 1), String(u"|\\\0a\0b", 6));
  EXPECT_EQ(grid.Cells(2, 2), u"|\\");
  // The hook receives unpacked text and its result is packed again. Given the packed form, it
  // would put its letter before the prefix, and unpacking could not return the letter followed by
  // "z".
  grid.OnGetDisplWideText = [](TObject*, int32_t, int32_t, String& v) { v = u"\u0416" + v; };
  grid.SetCells(1, 1, PackWideText(u"z"));
  EXPECT_EQ(UnpackWideText(grid.Cells(1, 1)), u"\u0416z");
}

TEST_F(BaseGridTest, HideLastRowReportsWritesIntoTheLastRowOnly) {
  grid.SetHideLastRow(true);
  grid.SetCells(0, 4, u"a");
  EXPECT_EQ(grid.lastRowChanges, 0);
  grid.SetCells(0, 5, u"b");
  EXPECT_EQ(grid.lastRowChanges, 1);
}

TEST_F(BaseGridTest, NewPropertiesTakeTheGridDefaults) {
  // The defaults are set first because a record takes them when CellProperties creates it on the
  // first request.
  grid.Font()->SetName(u"Arial");
  grid.Font()->SetColor(0x123456);
  grid.SetColor(0x00FF00);
  grid.SetWordWrap(false);
  TCellProperties* props = grid.CellProperties(2, 3);
  EXPECT_TRUE(grid.HasCellPropsCreated());
  EXPECT_EQ(props->OwnerCol(), 2);
  EXPECT_EQ(props->OwnerRow(), 3);
  EXPECT_EQ(props->FontName(), u"Arial");
  EXPECT_EQ(props->FontColor(), 0x123456);
  EXPECT_EQ(props->BrushColor(), 0x00FF00);
  EXPECT_EQ(props->BrushColorTo(), clNone);
  EXPECT_FALSE(props->WordWrap());
  EXPECT_EQ(props->CellSpanX(), -1);
  EXPECT_TRUE(props->IsBaseCell());
  EXPECT_EQ(grid.CellProperties(2, 3), props);
}

TEST_F(BaseGridTest, ASlotHoldsOnlyItsOwnRecord) {
  TCellProperties* moved = grid.CellProperties(1, 1);
  grid.SetCellProperties(2, 2, moved);
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_EQ(grid.CellProperties(2, 2), moved);
  EXPECT_EQ(moved->OwnerCol(), 2);
  grid.SetCellProperties(2, 2, moved);  // storing it again keeps it alive
  EXPECT_EQ(grid.CellProperties(2, 2)->OwnerRow(), 2);
  grid.SetCellProperties(2, 2, new TCellProperties(&grid, 2, 2));  // the old one is freed
}

TEST_F(BaseGridTest, ARecordWhoseRowMovedSinceItWasMadeLeavesTheCellThatHoldsItNow) {
  TCellProperties* moved = grid.CellProperties(1, 1);
  moved->SetBrushColor(clRed);
  grid.MoveRow(1, 3);  // the record's row now shows as row 3
  ASSERT_EQ(grid.CellProperties(1, 3), moved);
  // The slot to empty is the one holding the record now, (1, 3). Clearing only (1, 1), where it
  // was made, would leave it in two slots.
  grid.SetCellProperties(2, 2, moved);
  EXPECT_FALSE(grid.HasCellProps(1, 3)) << "one record in two cells would be freed twice";
  EXPECT_EQ(grid.CellProperties(2, 2), moved);
  EXPECT_EQ(moved->BrushColor(), clRed);
}

TEST_F(BaseGridTest, AForeignObjectInTheSlotIsNoRecord) {
  TObject foreign;
  grid.SetGridObjects(1, 1, &foreign);
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_EQ(grid.BaseCell(1, 1), (TPoint{1, 1}));
  EXPECT_FALSE(grid.IsMergedCell(1, 1));
  EXPECT_NE(grid.CellProperties(1, 1), nullptr);  // replaced, not freed
}

TEST_F(BaseGridTest, ClearingHelpersEmptySlotsWithoutFreeing) {
  TCellProperties* kept = grid.CellProperties(2, 1);
  grid.SetCells(2, 1, u"t");
  grid.ClearRowCells(1);
  EXPECT_FALSE(grid.HasCellProps(2, 1));
  EXPECT_EQ(grid.Cells(2, 1), u"");
  // Storing the record again relies on ClearRowCells having left it alive.
  grid.SetCellProperties(2, 1, kept);
  grid.ClearCellAndObject(2, 1);
  EXPECT_FALSE(grid.HasCellProps(2, 1));
  // No slot holds the record after the second clearing, so the test has to free it.
  delete kept;
}

TEST_F(BaseGridTest, UndoComponentIsLinkedAndForgotten) {
  auto* undo = new TDazGridUndoRedo(nullptr);
  grid.SetUndoRedo(undo);
  EXPECT_EQ(undo->Grid(), &grid);
  // Deleting the component must reset the grid's pointer, or UndoRedo would return a dangling one.
  delete undo;
  EXPECT_EQ(grid.UndoRedo(), nullptr);
}

// A merged area may reach past the last column and row once the counts are
// lowered under it. Its records there stay in their slots: asking for one
// again, or splitting the area, finds the record that is there instead of
// putting a new one over it, and a record stored there frees the one it
// replaces. Merge reads outside the counts still answer that nothing is
// merged.
TEST_F(BaseGridTest, RecordsPastTheCountsAreFoundAgainInTheirSlots) {
  // The area spans columns and rows 2 to 5. Lowering both counts to 4 leaves 0 to 3 valid, so (5,
  // 5) lies outside while its record remains.
  grid.MergeCells(2, 2, 4, 4);
  grid.SetColCount(4);
  grid.SetRowCount(4);
  TCellProperties* outside = grid.CellProperties(5, 5);
  EXPECT_FALSE(outside->IsBaseCell());
  EXPECT_EQ(outside->CellSpanX(), 3);
  EXPECT_EQ(grid.CellProperties(5, 5), outside);
  grid.SplitCells(2, 2);
  EXPECT_EQ(grid.CellProperties(5, 5), outside);
  EXPECT_TRUE(outside->IsBaseCell());
  EXPECT_EQ(outside->CellSpanX(), -1);
  // The pointer in outside is dangling after this call and must not be used again.
  grid.SetCellProperties(5, 5, new TCellProperties(&grid, 5, 5));
  EXPECT_NE(grid.CellProperties(5, 5), nullptr);
  // HasCellProps respects the counts and answers false even though CellProperties has just
  // returned a record for this cell.
  EXPECT_FALSE(grid.HasCellProps(5, 5));
  EXPECT_FALSE(grid.IsMergedCell(5, 4));
}
