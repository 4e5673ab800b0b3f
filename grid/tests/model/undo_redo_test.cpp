// The undo history: single changes and sequences undone and redone, the
// redo tail cut by a new change, MaxLevel trimming whole steps, open
// sequences, and the cells that a step passes over.
#include "grid/model/undo_redo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"

namespace {

// Compared member by member, so a whole list of recorded calls can be checked with one EXPECT_EQ.
// OrigValue is the text the step replaces and NewValue the text it writes, so an undo reports the
// pair the other way round from the registered change.
struct UndoEventCall {
  int32_t Col, Row;
  String OrigValue, NewValue;
  bool operator==(const UndoEventCall&) const = default;
};

class UndoRedoTest : public ::testing::Test {
 protected:
  // Linking the two here lets an undo write into this grid, whose 5 columns and 10 rows give real
  // indexes 0 to 4 and 0 to 9.
  UndoRedoTest() {
    Grid.SetColCount(5);
    Grid.SetRowCount(10);
    Grid.SetUndoRedo(&Undo);
  }
  // Undo is declared after Grid and is therefore destroyed first; unlinking beforehand keeps the
  // grid from holding a pointer to it.
  ~UndoRedoTest() override { Grid.SetUndoRedo(nullptr); }
  // Writes a cell as an edit does and records the change.
  void Change(int32_t ACol, int32_t ARow, const String& NewValue) {
    // The old text has to be read before SetCells overwrites it. SetCells records nothing by
    // itself, so RegisterChange must follow.
    const String old = Grid.Cells(ACol, ARow);
    Grid.SetCells(ACol, ARow, NewValue);
    Undo.RegisterChange(ACol, ARow, old, NewValue);
  }
  std::vector<String> Column(int32_t ACol, int32_t FromRow, int32_t ToRow) {
    std::vector<String> texts;
    for (int32_t r = FromRow; r <= ToRow; ++r) texts.push_back(Grid.Cells(ACol, r));
    return texts;
  }

  TRevUvarorEvur Grid{nullptr};
  TDazGridUndoRedo Undo{nullptr};
};

}  // namespace

TEST_F(UndoRedoTest, UndoOfOneChangeWritesTheOldTextFiresAndMakesTheCellCurrent) {
  Grid.SetCells(3, 4, u"before");
  // With real column 1 hidden, real columns 0, 2, 3, 4 show at 0, 1, 2, 3. Col() therefore answers
  // 2 for the cell, while the event still names real column 3.
  Grid.HideColumn(1);
  std::vector<UndoEventCall> calls;
  Undo.OnUndo = [&](TObject* Sender, TBaseGrid* G, int32_t c, int32_t r, const String& o, const String& n) {
    EXPECT_EQ(Sender, &Undo);
    EXPECT_EQ(G, &Grid);
    calls.push_back({c, r, o, n});
  };
  Change(3, 4, u"after");
  EXPECT_TRUE(Undo.CanUndo());
  EXPECT_FALSE(Undo.CanRedo());
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(3, 4), u"before");
  EXPECT_EQ(calls, (std::vector<UndoEventCall>{{3, 4, u"after", u"before"}}));
  EXPECT_EQ(Grid.Col(), 2) << "the display column of real column 3";
  EXPECT_EQ(Grid.Row(), 4);
  EXPECT_EQ(Undo.Level(), 0);
  EXPECT_TRUE(Undo.CanRedo());
}

TEST_F(UndoRedoTest, RedoWritesTheNewTextAgainAndFires) {
  std::vector<UndoEventCall> calls;
  Undo.OnRedo = [&](TObject*, TBaseGrid*, int32_t c, int32_t r, const String& o, const String& n) {
    calls.push_back({c, r, o, n});
  };
  Change(2, 2, u"x");
  Undo.Undo();
  Undo.Redo();
  EXPECT_EQ(Grid.Cells(2, 2), u"x");
  EXPECT_EQ(calls, (std::vector<UndoEventCall>{{2, 2, u"", u"x"}}));
  EXPECT_EQ(Undo.Level(), 1);
  // A redo at the end of the list must leave Level alone rather than count past the last item.
  Undo.Redo();
  EXPECT_EQ(Undo.Level(), 1) << "nothing left to redo";
}

TEST_F(UndoRedoTest, MaxLevelThreeDropsTheOldestChange) {
  Undo.SetMaxLevel(3);
  // Four changes against a limit of 3 push out the one for row 1. The three undos then clear rows
  // 4, 3 and 2, and row 1 keeps its text because nothing records it any more.
  for (int32_t r = 1; r <= 4; ++r) Change(1, r, u"new");
  EXPECT_EQ(Undo.Items()->Count(), 3);
  EXPECT_TRUE(Undo.CanUndo());
  for (int i = 0; i < 3; ++i) Undo.Undo();
  EXPECT_FALSE(Undo.CanUndo());
  Undo.Undo();
  EXPECT_EQ(Column(1, 1, 4), (std::vector<String>{u"new", u"", u"", u""}));
}

TEST_F(UndoRedoTest, ASequenceIsUndoneAndRedoneInOneStepMovingLevelByFive) {
  Change(4, 8, u"alone");
  Undo.StartSequence();
  Change(1, 1, u"a");
  Change(1, 2, u"b");
  Change(1, 3, u"c");
  Undo.StopSequence();
  // Level counts items, markers included: 1 single change + start marker + 3 changes + stop marker
  // = 6. Undoing the sequence takes off 5 and leaves 1.
  EXPECT_EQ(Undo.Level(), 6);
  Undo.Undo();
  EXPECT_EQ(Undo.Level(), 1);
  EXPECT_EQ(Column(1, 1, 3), (std::vector<String>{u"", u"", u""}));
  EXPECT_EQ(Grid.Cells(4, 8), u"alone") << "the change before the sequence stays";
  Undo.Redo();
  EXPECT_EQ(Undo.Level(), 6);
  EXPECT_EQ(Column(1, 1, 3), (std::vector<String>{u"a", u"b", u"c"}));
}

TEST_F(UndoRedoTest, ANewChangeAfterUndoCutsTheUndoneChanges) {
  Change(1, 1, u"first");
  Change(1, 2, u"second");
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(1, 2), u"");
  // Written past the history, as a probe: if the cut change were undone again, this text would be
  // replaced by the empty one.
  Grid.SetCells(1, 2, u"typed");  // changed by other means meanwhile
  Change(1, 3, u"third");
  // The undo had left Level at 1, so registering drops the item beyond it and appends the new one:
  // first and third remain.
  EXPECT_EQ(Undo.Items()->Count(), 2);
  EXPECT_FALSE(Undo.CanRedo());
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(1, 3), u"");
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(1, 1), u"") << "the undo before the new change goes on with the change before it";
  EXPECT_EQ(Grid.Cells(1, 2), u"typed") << "the undone change is not undone a second time";
  EXPECT_FALSE(Undo.CanUndo());
}

// Without a stop marker at the end, undo has no closed group to take back and goes one item at a
// time: Level runs 3, 2, 1, 0. Redo starts at the start marker and, finding no stop marker, runs
// on to the end of the list.
TEST_F(UndoRedoTest, AnOpenSequenceIsUndoneItemByItemAndRedoneWhole) {
  Undo.StartSequence();
  Change(2, 1, u"a");
  Change(2, 2, u"b");
  EXPECT_EQ(Undo.Level(), 3);
  Undo.Undo();
  EXPECT_EQ(Column(2, 1, 2), (std::vector<String>{u"a", u""}));
  Undo.Undo();
  EXPECT_EQ(Undo.Level(), 1);
  // Moves the current cell away from column 2, where the last undo put it, so that a move made by
  // the marker would show.
  Grid.SetCol(4);
  Undo.Undo();  // the start marker writes nothing and moves nowhere
  EXPECT_EQ(Undo.Level(), 0);
  EXPECT_EQ(Grid.Col(), 4);
  Undo.Redo();
  EXPECT_EQ(Undo.Level(), 3);
  EXPECT_EQ(Column(2, 1, 2), (std::vector<String>{u"a", u"b"})) << "the last item is redone as well";
}

TEST_F(UndoRedoTest, MaxLevelTrimsWholeSequencesNeverAPartOfOne) {
  // The single change and the sequence make 1 + 4 = 5 items, one over the limit, so the single
  // change goes. The next change makes 5 again, and dropping only the start marker would leave a
  // broken sequence, so all 4 of its items go.
  Undo.SetMaxLevel(4);
  Change(3, 9, u"x");
  Undo.StartSequence();
  Change(1, 1, u"a");
  Change(1, 2, u"b");
  Undo.StopSequence();
  ASSERT_EQ(Undo.Items()->Count(), 4);
  EXPECT_TRUE(Undo.Items()->Item(0)->SequenceStart()) << "the single change went first";
  Change(2, 5, u"y");
  ASSERT_EQ(Undo.Items()->Count(), 1) << "the whole sequence went, markers and all";
  Undo.Undo();
  // Finds an empty history; the trimmed changes can no longer be undone, so their cells keep the
  // new texts.
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(2, 5), u"");
  EXPECT_EQ(Column(1, 1, 2), (std::vector<String>{u"a", u"b"}));
  EXPECT_EQ(Grid.Cells(3, 9), u"x");
}

TEST_F(UndoRedoTest, ASequenceLongerThanMaxLevelIsKeptWhole) {
  Undo.SetMaxLevel(2);
  Undo.StartSequence();
  for (int32_t r = 1; r <= 3; ++r) Change(1, r, u"s");
  Undo.StopSequence();
  // Two markers and three changes stay although the limit is 2, since trimming never cuts into the
  // newest step.
  EXPECT_EQ(Undo.Items()->Count(), 5);
  Undo.Undo();
  EXPECT_EQ(Column(1, 1, 3), (std::vector<String>{u"", u"", u""}));
  EXPECT_EQ(Undo.Level(), 0);
}

TEST_F(UndoRedoTest, ResetForgetsEverything) {
  Change(1, 1, u"a");
  Change(1, 2, u"b");
  Undo.Undo();
  // One item is undone and one is not at this point, so Reset has to clear both directions. It
  // touches the history only; the cells stay as they are.
  Undo.Reset();
  EXPECT_FALSE(Undo.CanUndo());
  EXPECT_FALSE(Undo.CanRedo());
  EXPECT_EQ(Undo.Items()->Count(), 0);
  Undo.Undo();
  Undo.Redo();
  EXPECT_EQ(Grid.Cells(1, 1), u"a");
}

TEST_F(UndoRedoTest, ChangesOfCellsThatAreGoneArePassedOver) {
  Change(1, 8, u"far");
  Change(1, 1, u"near");
  // Leaves rows 0 to 4, so the change recorded for row 8 has no cell. Its undo still lowers Level,
  // and must not grow the grid back.
  Grid.SetRowCount(5);
  Undo.Undo();
  Undo.Undo();
  EXPECT_EQ(Undo.Level(), 0);
  EXPECT_EQ(Grid.Cells(1, 1), u"");
  EXPECT_EQ(Grid.RowCount(), 5);
}

// An application may register a change of any cell: one named far outside
// the grid is kept as named and passed over by undo and redo, and the grid
// grows no storage out to it.
TEST_F(UndoRedoTest, ChangesNamedFarOutsideTheGridAreKeptAndPassedOver) {
  Change(1, 1, u"kept");
  // Each pair breaks one axis, past the end or below zero, while the other index is valid. They
  // become items 1 to 4, behind the change of cell (1, 1) at item 0.
  const std::vector<std::pair<int32_t, int32_t>> far = {{2000000000, 1}, {1, 2000000000}, {-5, 2}, {2, -5}};
  for (const auto& [col, row] : far) Undo.RegisterChange(col, row, u"old", u"new");
  EXPECT_EQ(Undo.Level(), 5);
  EXPECT_EQ(Undo.Items()->Item(1)->Col(), 2000000000);
  EXPECT_EQ(Undo.Items()->Item(2)->Row(), 2000000000);
  for (size_t i = 0; i < far.size(); ++i) Undo.Undo();
  EXPECT_EQ(Undo.Level(), 1);
  for (size_t i = 0; i < far.size(); ++i) Undo.Redo();
  EXPECT_EQ(Undo.Level(), 5);
  EXPECT_EQ(Grid.Cells(1, 1), u"kept");
  EXPECT_EQ(Grid.ColCount(), 5);
  EXPECT_EQ(Grid.RowCount(), 10);
}

TEST_F(UndoRedoTest, UndoLeavesTheTextOfABoxKeepingItsStateElsewhere) {
  // Registered before the box exists, so the history holds a text change for a cell that is a
  // check box by the time of the undo.
  Undo.RegisterChange(1, 2, u"", u"Y");
  Grid.SetCells(1, 2, u"note");
  // The last argument, false, keeps the state apart from the cell text, so neither undo nor redo
  // may write here, though Level still moves. With true, as in the next test, the text carries the
  // state.
  Grid.AddCheckBox(1, 2, true, false);
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(1, 2), u"note");
  EXPECT_TRUE(Grid.IsChecked(1, 2));
  EXPECT_EQ(Undo.Level(), 0);
  Undo.Redo();
  EXPECT_EQ(Grid.Cells(1, 2), u"note");
}

TEST_F(UndoRedoTest, UndoAndRedoOfADataBoxWriteItsCheckTexts) {
  Grid.SetCells(2, 3, u"Y");
  Grid.AddCheckBox(2, 3, true, true);
  // The toggle registers its own change, so no call of Change is needed before the undo.
  Grid.ToggleCheckBox(2, 3);
  EXPECT_FALSE(Grid.IsChecked(2, 3));
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(2, 3), u"Y");
  EXPECT_TRUE(Grid.IsChecked(2, 3));
  Undo.Redo();
  EXPECT_FALSE(Grid.IsChecked(2, 3));
}

TEST(UndoRedoLinkTest, EachSideForgetsTheOtherWhenItGoes) {
  // Declared outside the block so that it outlives the first grid, whose destruction has to clear
  // the link.
  TDazGridUndoRedo undo(nullptr);
  {
    TBaseGrid grid(nullptr);
    grid.SetUndoRedo(&undo);
    undo.RegisterChange(1, 1, u"", u"x");
  }
  EXPECT_EQ(undo.Grid(), nullptr);
  undo.Undo();  // without a grid nothing happens
  // Without a grid the step is not consumed either: the item stays undoable.
  EXPECT_EQ(undo.Level(), 1);
  TBaseGrid grid(nullptr);
  grid.SetUndoRedo(&undo);
  grid.SetUndoRedo(nullptr);
  EXPECT_EQ(undo.Grid(), nullptr) << "a grid that lets the component go is forgotten";
}
