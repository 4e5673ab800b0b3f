// Check boxes: adding, reading and setting their state, clicks with their
// events and undo records, row check boxes and node groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "grid/model/int_list.h"
#include "grid/model/undo_redo.h"
#include "grid/options/grouping.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// One call of RegisterChange, kept by value. The defaulted comparison takes in all four members,
// so a single EXPECT_EQ on the vector checks the count, the order and the texts of the records
// together.
struct RecordedTextChange {
  int32_t Col, Row;
  String OldValue, NewValue;
  bool operator==(const RecordedTextChange&) const = default;
};

// Stands in for the grid's undo manager and only logs: the override does not call the base, so no
// undo step is stored there. The tests create it on the stack, while the grid belongs to the
// fixture and outlives it, so each of them ends with SetUndoRedo(nullptr).
class RecordingUndo : public TDazGridUndoRedo {
 public:
  using TDazGridUndoRedo::TDazGridUndoRedo;
  void RegisterChange(int32_t ACol, int32_t ARow, const String& OldValue, const String& NewValue) override {
    Changes.push_back({ACol, ARow, OldValue, NewValue});
  }
  std::vector<RecordedTextChange> Changes;
};

struct CheckChange {
  int32_t Col, Row;
  bool State;
  bool operator==(const CheckChange&) const = default;
};

// A grid of 4 columns and 8 rows whose OnCheckBoxChange calls land in Changes in the order they
// are fired. A test that sets a handler of its own replaces this one, and Changes then stays
// empty.
class CheckBoxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(4);
    Grid.SetRowCount(8);
    Grid.OnCheckBoxChange = [this](TObject*, int32_t c, int32_t r, bool s) { Changes.push_back({c, r, s}); };
  }
  // A node row of the given span in column 0, collapsed or not.
  void MakeNode(int32_t row, int32_t span, bool collapsed) {
    // The span goes into the graphic's index and the collapsed flag into its boolean. This only
    // marks the node: hiding the rows under it is left to the caller.
    TCellGraphic* node = Grid.CreateCellGraphic(0, row);
    node->SetCellType(ctNode);
    node->SetCellIndex(span);
    node->SetCellBoolean(collapsed);
  }
  TRevUvarorEvur Grid{nullptr};
  std::vector<CheckChange> Changes;
};

TEST_F(CheckBoxesTest, AddingOutsideTheStorageRaisesInvalidCell) {
  EXPECT_THROW(Grid.AddCheckBox(1, Grid.RowCount(), true, false), EDazGridError);
  EXPECT_THROW(Grid.AddCheckBox(Grid.ColCount(), 1, cbChecked), EDazGridError);
  EXPECT_THROW(Grid.AddRadioButton(1, Grid.RowCount(), false), EDazGridError);
  // The throw itself is already required by the first expectation; this second call is there to
  // read the message.
  try {
    Grid.AddCheckBox(1, Grid.RowCount(), true, false);
  } catch (const EDazGridError& e) {
    EXPECT_EQ(e.Message(), u"Invalid cell");
  }
  // From here two limits apart from each other are tried: RowCount() + NumHiddenRows() is one past
  // the last stored row, RowCount() alone one past the last displayed row. RowCount() - 1 is the
  // last row that can still take the button.
  Grid.HideRow(3);
  EXPECT_THROW(Grid.AddRadioButton(1, Grid.RowCount() + Grid.NumHiddenRows(), false), EDazGridError);
  EXPECT_THROW(Grid.AddRadioButton(1, Grid.RowCount(), false), EDazGridError) << "no displayed row there";
  EXPECT_NO_THROW(Grid.AddRadioButton(1, Grid.RowCount() - 1, false));
}

// The state of a data box lives in the cell's text. A text that already is Y or N wins over the
// requested state, so N added with true stays N and unchecked; any other text, the empty one
// included, is overwritten from the state. The cases share one cell, so from the second on the box
// is added over the previous one.
TEST_F(CheckBoxesTest, DataCheckBoxTextsAreFixedOnlyWhenNeitherCheckText) {
  struct Case {
    String before;
    bool state;
    String after;
    bool checked;
  };
  const Case cases[] = {{u"abc", true, u"Y", true},
                        {u"abc", false, u"N", false},
                        {u"N", true, u"N", false},
                        {u"Y", false, u"Y", true},
                        {u"", true, u"Y", true}};
  for (const Case& c : cases) {
    Grid.SetCells(1, 1, c.before);
    Grid.AddCheckBox(1, 1, c.state, true);
    EXPECT_EQ(Grid.Cells(1, 1), c.after) << StringToUtf8(c.before);
    EXPECT_EQ(Grid.IsChecked(1, 1), c.checked) << StringToUtf8(c.before);
  }
}

TEST_F(CheckBoxesTest, ToggleOfADataBoxWritesTheTextFiresAndRecordsIt) {
  RecordingUndo undo(nullptr);
  Grid.SetUndoRedo(&undo);
  Grid.SetCells(2, 3, u"Y");
  Grid.AddCheckBox(2, 3, true, true);
  EXPECT_TRUE(Grid.ToggleCheckBox(2, 3));
  EXPECT_EQ(Grid.Cells(2, 3), u"N");
  // The event carries the state after the toggle: Y became N, so it reports false.
  EXPECT_EQ(Changes, (std::vector<CheckChange>{{2, 3, false}}));
  EXPECT_EQ(undo.Changes, (std::vector<RecordedTextChange>{{2, 3, u"Y", u"N"}}));
  Grid.SetUndoRedo(nullptr);
}

// The counterpart of the data box: a plain and a tri-state box keep their state outside the text,
// so a toggle has no old and new text to hand to the undo manager, even where the cell holds a
// text.
TEST_F(CheckBoxesTest, BoxesKeepingTheirStateElsewhereRecordNoTexts) {
  RecordingUndo undo(nullptr);
  Grid.SetUndoRedo(&undo);
  Grid.SetCells(1, 2, u"note");
  Grid.AddCheckBox(1, 2, false, false);
  Grid.AddCheckBox(2, 2, cbUnchecked);
  EXPECT_TRUE(Grid.ToggleCheckBox(1, 2));
  EXPECT_TRUE(Grid.ToggleCheckBox(2, 2));
  EXPECT_TRUE(Grid.IsChecked(1, 2));
  EXPECT_EQ(Grid.Cells(1, 2), u"note") << "the text stays";
  EXPECT_TRUE(undo.Changes.empty());
  Grid.SetUndoRedo(nullptr);
}

// A handler of the change may remove the box it was told of.
TEST_F(CheckBoxesTest, AChangeHandlerMayRemoveTheBoxItWasToldOf) {
  RecordingUndo undo(nullptr);
  Grid.SetUndoRedo(&undo);
  Grid.SetCells(2, 3, u"Y");
  Grid.AddCheckBox(2, 3, true, true);
  // Takes the box away in the middle of the click. The click must still return true and leave a
  // complete record from Y to N, so it can't depend on the box being there after the event.
  Grid.OnCheckBoxChange = [this](TObject*, int32_t c, int32_t r, bool) { Grid.RemoveCheckBox(c, r); };
  EXPECT_TRUE(Grid.ClickCheckCell(2, 3, false));
  bool checked = false;
  EXPECT_FALSE(Grid.GetCheckBoxState(2, 3, checked));
  EXPECT_EQ(undo.Changes, (std::vector<RecordedTextChange>{{2, 3, u"Y", u"N"}}));
  Grid.SetUndoRedo(nullptr);
}

// Three toggles make one full round, from unchecked through grayed and checked back to unchecked.
TEST_F(CheckBoxesTest, TriStateBoxOutsideNodesCyclesThroughGrayed) {
  Grid.AddCheckBox(1, 4, cbUnchecked);
  std::vector<TCheckBoxState> seen;
  for (int i = 0; i < 3; ++i) {
    Grid.ToggleCheckBox(1, 4);
    TCheckBoxState state = cbUnchecked;
    ASSERT_TRUE(Grid.GetCheckBoxState(1, 4, state));
    seen.push_back(state);
  }
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
  EXPECT_EQ(Changes.size(), 3u);
  // The event's bool is false for all three steps of a tri-state box, also for the one that ends
  // in cbChecked; a handler has to read the real state through GetCheckBoxState.
  for (const CheckChange& change : Changes) EXPECT_FALSE(change.State);
}

TEST_F(CheckBoxesTest, ClicksOnOtherKindsOrRefusedCellsDoNothing) {
  Grid.AddComment(1, 1, u"c");
  EXPECT_FALSE(Grid.ClickCheckCell(1, 1, true));
  EXPECT_FALSE(Grid.ClickCheckCell(2, 2, true));
  Grid.AddCheckBox(1, 3, false, false);
  // Refuses every cell. The third argument of ClickCheckCell decides whether this event is
  // consulted: with true the click is turned down and the state stays, with false the same box
  // toggles.
  Grid.OnCanEditCell = [](TObject*, int32_t, int32_t, bool& can) { can = false; };
  EXPECT_FALSE(Grid.ClickCheckCell(1, 3, true));
  EXPECT_FALSE(Grid.IsChecked(1, 3));
  EXPECT_TRUE(Grid.ClickCheckCell(1, 3, false)) << "only asked when told to";
  EXPECT_TRUE(Grid.IsChecked(1, 3));
}

TEST_F(CheckBoxesTest, HiddenRowIsReadAndSetByItsRealRow) {
  Grid.AddCheckBox(1, 5, true, false);
  Grid.SetCells(2, 5, u"N");
  Grid.AddCheckBox(2, 5, false, true);
  Grid.HideRow(5);
  bool state = false;
  ASSERT_TRUE(Grid.GetCheckBoxState(1, 5, state));
  EXPECT_TRUE(state);
  EXPECT_TRUE(Grid.SetCheckBoxState(2, 5, true));
  // AllCells is addressed by the real row, so it still reaches the text of row 5 while that row is
  // hidden.
  EXPECT_EQ(Grid.AllCells(2, 5), u"Y");
  EXPECT_TRUE(Grid.IsChecked(2, 5));
}

// A real row whose cell holds no box, hidden or shown, neither reads nor sets
// the box of the shown row with its number, which is another row while rows
// above it are hidden. Rows are hidden before, between and after the boxes,
// and columns beside them.
TEST_F(CheckBoxesTest, ARowWithoutABoxNeitherReadsNorSetsTheBoxOfAnotherRow) {
  Grid.SetColCount(7);
  Grid.SetRowCount(10);
  // With r % 4 == 2 the boxes in rows 2 and 6 are checked and those in rows 3 and 7 are not, so
  // both states occur on each side of hidden row 5.
  const std::vector<int32_t> boxed{2, 3, 6, 7};
  const auto isBoxed = [&](int32_t r) { return std::find(boxed.begin(), boxed.end(), r) != boxed.end(); };
  for (int32_t r = 0; r < 10; ++r) {
    if (!isBoxed(r)) {
      Grid.SetCells(5, r, u"5:" + IntToStr(r));
      continue;
    }
    Grid.AddCheckBox(3, r, r % 4 == 2, false);
    Grid.AddCheckBox(5, r, r % 4 == 2, true);
  }
  for (const int32_t c : {2, 4, 6}) Grid.HideColumn(c);
  // With 1, 5 and 9 hidden, displayed rows 0 to 6 are real rows 0, 2, 3, 4, 6, 7 and 8. Real rows
  // 1, 4 and 5 hold no box, but the displayed rows with those numbers are real rows 2, 6 and 7,
  // which do; a lookup that fell back to the displayed number would find them.
  for (const int32_t r : {1, 5, 9}) Grid.HideRow(r);
  for (int32_t r = 0; r < 10; ++r) {
    if (isBoxed(r)) continue;
    SCOPED_TRACE("real row " + std::to_string(r));
    for (const int32_t c : {3, 5}) {
      bool state = false;
      EXPECT_FALSE(Grid.GetCheckBoxState(c, r, state)) << "column " << c;
      TCheckBoxState triState = cbUnchecked;
      EXPECT_FALSE(Grid.GetCheckBoxState(c, r, triState)) << "column " << c;
      EXPECT_FALSE(Grid.IsChecked(c, r)) << "column " << c;
      EXPECT_FALSE(Grid.SetCheckBoxState(c, r, true)) << "column " << c;
      // False is set last, so a write that strayed to the checked box of row 2 or 6 would still
      // show in the final loop.
      EXPECT_FALSE(Grid.SetCheckBoxState(c, r, false)) << "column " << c;
    }
    EXPECT_EQ(Grid.AllCells(5, r), u"5:" + IntToStr(r));
  }
  for (const int32_t r : boxed) {
    EXPECT_EQ(Grid.IsChecked(3, r), r % 4 == 2) << r;
    EXPECT_EQ(Grid.AllCells(5, r), r % 4 == 2 ? u"Y" : u"N") << r;
  }
}

// The row check box of column 0 belongs to every row, hidden or shown, and
// keeps its state in the selection of the real row.
TEST_F(CheckBoxesTest, TheRowCheckBoxIsReadAndSetByItsRealRowPastHiddenRows) {
  Grid.SetRowCount(10);
  Grid.MouseActions()->SetHotmailRowSelect(true);
  Grid.CellProperties(0, 4)->SetBrushColor(0x00FF00);  // a shown row's cell with looks of its own
  for (const int32_t r : {1, 5, 9}) Grid.HideRow(r);
  for (int32_t r = 1; r < 10; ++r) EXPECT_TRUE(Grid.SetCheckBoxState(0, r, r % 3 == 0)) << r;
  for (int32_t r = 1; r < 10; ++r) {
    // Starts as the opposite of the expected state, so a call that returns true without filling it
    // in fails the comparison below.
    bool state = !(r % 3 == 0);
    EXPECT_TRUE(Grid.GetCheckBoxState(0, r, state)) << r;
    EXPECT_EQ(state, r % 3 == 0) << r;
  }
  // Rows 3, 6 and 9 are the multiples of 3 among 1 to 9. Row 9 is hidden, so the selection holds
  // real row numbers and is not limited to displayed rows.
  EXPECT_EQ(Grid.SelectedRows()->Count(), 3);
  for (const int32_t r : {3, 6, 9}) EXPECT_TRUE(Grid.SelectedRows()->HasValue(r)) << r;
}

TEST_F(CheckBoxesTest, SetCheckStateFiresOnlyOnChange) {
  Grid.AddCheckBox(1, 1, false, false);
  Grid.SetCells(2, 1, u"Y");
  Grid.AddCheckBox(2, 1, true, true);
  // The result tells whether the cell has a box, not whether anything changed: setting the present
  // state returns true without an event, and only the cell without a box, (3, 1), returns false.
  EXPECT_TRUE(Grid.SetCheckState(1, 1, false));
  EXPECT_TRUE(Grid.SetCheckState(2, 1, true));
  EXPECT_TRUE(Changes.empty());
  EXPECT_TRUE(Grid.SetCheckState(1, 1, true));
  EXPECT_TRUE(Grid.SetCheckState(2, 1, false));
  EXPECT_EQ(Changes, (std::vector<CheckChange>{{1, 1, true}, {2, 1, false}}));
  EXPECT_EQ(Grid.Cells(2, 1), u"N");
  EXPECT_FALSE(Grid.SetCheckState(3, 1, true));
}

TEST_F(CheckBoxesTest, ColumnsAreAddedCheckedAndRemoved) {
  Grid.AddCheckBoxColumn(1, false, true);
  EXPECT_FALSE(Grid.HasCheckBox(1, 0)) << "the header row keeps no box";
  for (int32_t r = 1; r < Grid.RowCount(); ++r) EXPECT_EQ(Grid.Cells(1, r), u"N");
  Grid.CheckAll(1);
  for (int32_t r = 1; r < Grid.RowCount(); ++r) EXPECT_TRUE(Grid.IsChecked(1, r));
  // One event for each row below the header, 7 in a grid of 8 rows.
  EXPECT_EQ(Changes.size(), size_t(Grid.RowCount() - 1));
  Grid.UnCheckAll(1);
  EXPECT_FALSE(Grid.IsChecked(1, 4));
  Grid.RemoveCheckBoxColumn(1);
  for (int32_t r = 0; r < Grid.RowCount(); ++r) EXPECT_FALSE(Grid.HasCheckBox(1, r));
  Grid.MouseActions()->SetCheckAllCheck(true);
  Grid.AddTriStateCheckBoxColumn(2, cbGrayed);
  EXPECT_TRUE(Grid.HasCheckBox(2, 0)) << "the check-all box";
}

TEST_F(CheckBoxesTest, ClickOnARowCheckBoxTogglesTheRowSelection) {
  Grid.MouseActions()->SetHotmailRowSelect(true);
  EXPECT_TRUE(Grid.ClickCheckCell(0, 3, false));
  EXPECT_TRUE(Grid.IsChecked(0, 3));
  EXPECT_TRUE(Grid.SelectedRows()->HasValue(3));
  // No box was added to column 0: with the row selection mode on, the click toggles the row in
  // SelectedRows, and the change event is fired as for an ordinary box.
  EXPECT_EQ(Changes, (std::vector<CheckChange>{{0, 3, true}}));
  EXPECT_TRUE(Grid.ClickCheckCell(0, 3, false));
  EXPECT_FALSE(Grid.IsChecked(0, 3));
  EXPECT_EQ(Grid.Cells(0, 3), u"") << "the text is not touched";
}

TEST_F(CheckBoxesTest, CollapsedGroupHeaderChecksItsHiddenRows) {
  Grid.Grouping()->SetAutoCheckGroup(true);
  for (int32_t r = 1; r < 6; ++r) Grid.AddCheckBox(1, r, false, false);
  MakeNode(1, 4, true);
  Grid.HideRows(2, 4);
  // Replaces the plain box of the header row. Row 1 lies above the hidden rows and keeps its
  // number, while real row 5 is now displayed row 2, the first row a walk over displayed rows
  // would wrongly take for a child.
  Grid.AddCheckBox(1, 1, cbUnchecked);
  EXPECT_TRUE(Grid.ClickCheckCell(1, 1, false));
  for (int32_t real = 2; real <= 4; ++real) EXPECT_TRUE(Grid.IsChecked(1, real)) << real;
  EXPECT_FALSE(Grid.IsChecked(1, 5)) << "outside the span";
}

TEST_F(CheckBoxesTest, UncheckingOneChildGraysTheGroupHeader) {
  Grid.Grouping()->SetAutoCheckGroup(true);
  Grid.AddNode(1, 4);  // a child finds its group through the node levels
  Grid.AddCheckBox(1, 1, cbChecked);
  for (int32_t r = 2; r <= 4; ++r) Grid.AddCheckBox(1, r, true, false);
  // Children 2 and 4 stay checked, so the group is mixed and its header turns grayed; the second
  // click on row 3 makes all three equal again and the header returns to checked.
  Grid.ClickCheckCell(1, 3, false);
  TCheckBoxState header = cbUnchecked;
  ASSERT_TRUE(Grid.GetCheckBoxState(1, 1, header));
  EXPECT_EQ(header, cbGrayed);
  Grid.ClickCheckCell(1, 3, false);
  Grid.GetCheckBoxState(1, 1, header);
  EXPECT_EQ(header, cbChecked);
}

// An outer group at row 1 (rows 1 to 6) with a group inside at row 2 of
// Inner rows; every box checked, and an unchecked box in row 7 below.
class CheckBoxGroupsTest : public CheckBoxesTest {
 protected:
  // The inner group starts at row 2 and counts its own header: Inner = 2 covers rows 2 and 3,
  // Inner = 3 covers rows 2 to 4. The unchecked box in row 7 is a guard: a header that counted it
  // could not return to checked, and a header click that ran too far would check it.
  void Build(int32_t Inner, bool HeadersChecked) {
    Grid.Grouping()->SetAutoCheckGroup(true);
    Grid.SetRowCount(9);
    Grid.AddNode(1, 6);
    Grid.AddNode(2, Inner);
    Grid.AddCheckBox(1, 1, HeadersChecked ? cbChecked : cbUnchecked);
    Grid.AddCheckBox(1, 2, HeadersChecked ? cbChecked : cbUnchecked);
    for (int32_t r = 3; r <= 6; ++r) Grid.AddCheckBox(1, r, HeadersChecked, false);
    Grid.AddCheckBox(1, 7, false, false);
  }
  // Uses EXPECT_TRUE because a gtest ASSERT can't be used in a function that returns a value. If
  // there is no box, the test is marked as failed and cbUnchecked comes back.
  TCheckBoxState Header(int32_t RealRow) {
    TCheckBoxState state = cbUnchecked;
    EXPECT_TRUE(Grid.GetCheckBoxState(1, RealRow, state));
    return state;
  }
};

TEST_F(CheckBoxGroupsTest, ARowBelowANestedGroupUpdatesTheOuterHeader) {
  Build(2, true);
  // Row 2 is the nearest node above row 5 but its span ends at row 3, so the search for the header
  // has to go on to row 1.
  Grid.ClickCheckCell(1, 5, false);
  EXPECT_EQ(Header(1), cbGrayed);
  EXPECT_EQ(Header(2), cbChecked) << "row 5 lies outside the inner group";
  Grid.ClickCheckCell(1, 5, false);
  EXPECT_EQ(Header(1), cbChecked);
}

TEST_F(CheckBoxGroupsTest, ARowBesideACollapsedSiblingGroupUpdatesItsOwnHeader) {
  Build(3, true);
  Grid.ContractNode(2);  // real rows 3 and 4 hidden: display row 3 is real row 5
  ASSERT_EQ(Grid.DisplToRealRow(3), 5);
  // The click takes the displayed row 3, while IsChecked and Header take real rows, hence the 5
  // below.
  Grid.ClickCheckCell(1, 3, false);
  EXPECT_FALSE(Grid.IsChecked(1, 5));
  EXPECT_EQ(Header(1), cbGrayed);
  EXPECT_EQ(Header(2), cbChecked) << "the collapsed sibling is not touched";
  // The header follows the rows of its span, hidden ones included, and none
  // below it.
  Grid.ClickCheckCell(1, 3, false);
  EXPECT_EQ(Header(1), cbChecked);
}

TEST_F(CheckBoxGroupsTest, AHeaderChecksTheRowsOfItsSpanPastACollapsedGroupInside) {
  Build(3, false);
  Grid.ContractNode(2);
  // The span of 6 has to be counted in real rows. Counted in displayed rows, with real rows 3 and
  // 4 hidden, it would run over real rows 1, 2, 5, 6, 7 and 8, miss the hidden children and check
  // row 7.
  Grid.ClickCheckCell(1, 1, false);
  for (int32_t real = 3; real <= 6; ++real) EXPECT_TRUE(Grid.IsChecked(1, real)) << real;
  EXPECT_FALSE(Grid.IsChecked(1, 7)) << "outside the span";
}

// The precise hit test finds the box where it is shown: at the cell's left
// end, or at the right end of the mirrored cell in a grid read right to left.
class CheckBoxHitTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetVAlignment(vtaTop);
    grid->MouseActions()->SetPreciseCheckBoxCheck(true);
    grid->AddCheckBox(2, 2, true, false);
    ShowForm();
  }
  MiddleEastScope hebrew;
  TRevUvarorEvur* grid = nullptr;
};

TEST_F(CheckBoxHitTest, ThePreciseHitTestFindsTheBoxAtItsShownEnd) {
  struct Case {
    bool rightToLeft;
    bool atRightEnd;
    bool hit;
  };
  // Both ends are probed in both reading directions; a hit is expected only where the probed end
  // matches the direction.
  for (const Case& c :
       {Case{false, false, true}, Case{false, true, false}, Case{true, true, true}, Case{true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.rightToLeft) + " " + std::to_string(c.atRightEnd));
    grid->SetBiDiMode(c.rightToLeft ? bdRightToLeft : bdLeftToRight);
    Driver.RunUntilIdle();
    // Fetched anew in each case, after the mode change has been processed, because mirroring moves
    // the cell.
    const TRect cell = grid->CellRect(2, 2);
    const int32_t half = grid->ControlLook()->CheckSize() / 2;
    // The middle of the box, which is drawn 2 pixels in from the cell's side and top. With a box
    // of 16, half is 8 and the point lies 10 pixels inside the chosen side.
    const int32_t x = c.atRightEnd ? cell.Right - 2 - half : cell.Left + 2 + half;
    EXPECT_EQ(grid->IsInCheckBox(2, 2, x, cell.Top + 2 + half), c.hit);
  }
}

// Right-justified, the box stands left of the cell's text, whose width is
// taken in the cell's font whatever font the canvas was left with.
TEST_F(CheckBoxHitTest, TheTextBesideARightJustifiedBoxIsMeasuredInTheCellsFont) {
  const String text = u"Weir passage";
  grid->SetCells(2, 2, text);
  grid->SetAlignments(2, 2, taRightJustify);
  Driver.RunUntilIdle();
  // The cell has no font of its own here, so the grid's font is the one its text is measured in.
  grid->Canvas()->Font()->Assign(grid->Font());
  const int32_t textWidth = grid->Canvas()->TextWidth(text);
  const int32_t size = grid->ControlLook()->CheckSize();
  const TRect cell = grid->CellRect(2, 2);
  // From the right: a gap of 2, the text, then the box. With cell.Right = 200, a text of 70 and a
  // box of 16, the box runs from 112 to 128 and its middle is 120.
  const int32_t middleX = cell.Right - size - 2 - textWidth + size / 2;
  const int32_t middleY = cell.Top + 2 + size / 2;
  // Leaves the canvas with a font the cell doesn't use. Measured at 24, for instance, the text
  // would come out wider and the box would be looked for too far left of middleX.
  for (const int32_t staleSize : {6, 10, 24}) {
    SCOPED_TRACE(staleSize);
    grid->Canvas()->Font()->SetSize(staleSize);
    EXPECT_TRUE(grid->IsInCheckBox(2, 2, middleX, middleY));
  }
}

}  // namespace
