// Presses and releases on normal cells and on the cells that react to a
// click themselves: the click veto, ratings, cell buttons, node glyphs,
// row check boxes, the spin buttons' strip and the selection report.
#include <gtest/gtest.h>

#include <vector>

#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"

namespace {

using MousePressTest = MouseGridTest;

TEST_F(MousePressTest, APressSelectsTheCellAndReportsTheClick) {
  ClickCell(3, 4);
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(clickCells, 1);
  EXPECT_EQ(lastClick.x, 3);
  EXPECT_EQ(lastClick.y, 4);
}

TEST_F(MousePressTest, OnCanClickCellDecidesWhetherAPressDoesAnything) {
  struct Case {
    bool allow;
    int32_t col, row, clicks;
  };
  for (const Case& c : {Case{false, 1, 1, 0}, Case{true, 2, 3, 1}}) {
    SCOPED_TRACE(c.allow);
    grid->SetCol(1);
    grid->SetRow(1);
    clickCells = 0;
    int32_t asked = 0;
    grid->OnCanClickCell = [&](TObject*, int32_t ARow, int32_t ACol, bool& Allow) {
      ++asked;
      EXPECT_EQ(ACol, 2);
      EXPECT_EQ(ARow, 3);
      Allow = c.allow;
    };
    ClickCell(2, 3);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid->Col(), c.col);
    EXPECT_EQ(grid->Row(), c.row);
    EXPECT_EQ(clickCells, c.clicks);
  }
}

TEST_F(MousePressTest, ARatingTakesHalfStarsFromThePressOffset) {
  AddOptions({goEditing});
  grid->AddRating(2, 2, 5, clYellow, clGray);
  struct Case {
    int32_t offset;
    double rate;
  };
  for (const Case& c : {Case{27, 1.5}, Case{22, 1.0}, Case{4, 0.0}}) {
    SCOPED_TRACE(c.offset);
    double reported = -1;
    grid->OnRatingChange = [&](TObject*, int32_t, int32_t, double& NewRate, bool&) { reported = NewRate; };
    ClickCell(2, 2, c.offset, 5);
    EXPECT_DOUBLE_EQ(reported, c.rate);
    EXPECT_DOUBLE_EQ(grid->Floats(2, 2), c.rate);
  }
}

TEST_F(MousePressTest, ARefusedRatingKeepsTheValue) {
  AddOptions({goEditing});
  grid->AddRating(2, 2, 5, clYellow, clGray);
  grid->SetFloats(2, 2, 2.5);
  grid->OnRatingChange = [](TObject*, int32_t, int32_t, double&, bool& Allow) { Allow = false; };
  ClickCell(2, 2, 27, 5);
  EXPECT_DOUBLE_EQ(grid->Floats(2, 2), 2.5);
}

TEST_F(MousePressTest, ACellButtonClicksOnlyWhenReleasedOnIt) {
  AddOptions({goEditing});
  grid->AddButton(1, 2, 40, 18, u"Go", haLeft, vaTop);
  grid->Repaint();
  Driver.RunUntilIdle();
  const TRect button = grid->CellGraphicRect(1, 2);
  ASSERT_GT(button.Width(), 0) << "the painter stored where it drew the button";
  int32_t buttonClicks = 0;
  grid->OnButtonClick = [&](TObject*, int32_t ACol, int32_t ARow) {
    ++buttonClicks;
    EXPECT_EQ(ACol, 1);
    EXPECT_EQ(ARow, 2);
  };
  const TPoint on{button.Left + 5, button.Top + 5};
  ClickAt(on);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(clickCells, 1);
  // Pressed on the button, released elsewhere: no click.
  Driver.MouseDown(Screen(on));
  Driver.MouseUp(Screen(InCell(3, 5)));
  Driver.RunUntilIdle();
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(MousePressTest, ANodeGlyphClickExpandsAndContractsTheNode) {
  grid->AddNode(2, 3);
  grid->ContractNode(2);
  const int32_t rows = grid->RowCount();
  int32_t expanded = 0, contracted = 0;
  grid->OnExpandNode = [&](TObject*, int32_t ARow, int32_t ARowReal) {
    ++expanded;
    EXPECT_EQ(ARow, 2);
    EXPECT_EQ(ARowReal, 2);
  };
  grid->OnContractNode = [&](TObject*, int32_t, int32_t) { ++contracted; };
  ClickCell(0, 2, 6, 8);
  EXPECT_EQ(expanded, 1);
  EXPECT_FALSE(grid->GetNodeState(2));
  EXPECT_EQ(grid->RowCount(), rows + 2);
  ClickCell(0, 2, 6, 8);
  EXPECT_EQ(contracted, 1);
  EXPECT_TRUE(grid->GetNodeState(2));
}

TEST_F(MousePressTest, BeforeExpandNodeMayKeepTheNodeClosed) {
  grid->AddNode(2, 3);
  grid->ContractNode(2);
  grid->OnBeforeExpandNode = [](TObject*, int32_t, int32_t, bool& Allow) { Allow = false; };
  ClickCell(0, 2, 6, 8);
  EXPECT_TRUE(grid->GetNodeState(2));
}

TEST_F(MousePressTest, ARowCheckBoxClickTogglesTheRowSelectionItShows) {
  grid->MouseActions()->SetHotmailRowSelect(true);
  bool reported = false;
  int32_t clicks = 0;
  grid->OnCheckBoxClick = [&](TObject*, int32_t, int32_t, bool State) {
    ++clicks;
    reported = State;
  };
  for (bool expected : {true, false}) {
    SCOPED_TRACE(expected);
    ClickCell(0, 3, 6, 6);
    bool state = !expected;
    ASSERT_TRUE(grid->GetCheckBoxState(0, 3, state));
    EXPECT_EQ(state, expected) << "what is read back follows the click";
    EXPECT_EQ(grid->RowSelect(3), expected);
    EXPECT_EQ(reported, expected);
  }
  EXPECT_EQ(clicks, 2);
}

// Below hidden rows, a click on a row's check box marks and highlights that
// row and leaves every other row as it was; the marked row stays current.
TEST_F(MousePressTest, ARowCheckBoxClickBelowHiddenRowsMarksAndHighlightsThatRow) {
  grid->MouseActions()->SetHotmailRowSelect(true);
  for (const int32_t r : {1, 2, 6}) grid->HideRow(r);
  Driver.RunUntilIdle();
  // Shown row 3 is the real row 5.
  for (bool expected : {true, false}) {
    SCOPED_TRACE(expected);
    ClickCell(0, 3, 6, 6);
    EXPECT_EQ(grid->IsChecked(0, 5), expected);
    EXPECT_EQ(grid->RowSelectCount(), expected ? 1 : 0);
    if (expected) EXPECT_EQ(grid->Row(), 3);
    for (int32_t r = grid->FixedRows(); r < grid->RowCount(); ++r)
      EXPECT_EQ(grid->IsSelected(2, r), expected && r == 3) << "shown row " << r;
  }
}

TEST_F(MousePressTest, ACheckBoxClickTogglesItWhileEditing) {
  AddOptions({goEditing});
  grid->AddCheckBox(2, 2, false, false);
  ClickCell(2, 2, 6, 6);
  EXPECT_TRUE(grid->IsChecked(2, 2));
  ClickCell(2, 2, 6, 6);
  EXPECT_FALSE(grid->IsChecked(2, 2));
}

// A radio button is no check box: a click on it reports the button chosen,
// as Space on it does, and no check box click.
TEST_F(MousePressTest, ARadioButtonClickReportsTheButtonAndNoCheckBoxClick) {
  AddOptions({goEditing});
  grid->AddRadioButtonColumn(2);
  int32_t checkBoxClicks = 0;
  std::vector<std::vector<int32_t>> radioClicks;
  grid->OnCheckBoxClick = [&](TObject*, int32_t, int32_t, bool) { ++checkBoxClicks; };
  grid->OnRadioButtonClick = [&](TObject*, int32_t ACol, int32_t ARow, int32_t AIdx) {
    radioClicks.push_back({ACol, ARow, AIdx});
  };
  ClickCell(2, 3, 6, 6);
  EXPECT_EQ(grid->GetRadioButtonColumnIndex(2), 3);
  EXPECT_EQ(radioClicks, (std::vector<std::vector<int32_t>>{{2, 3, 3}}));
  EXPECT_EQ(checkBoxClicks, 0);
}

// Rows and columns are hidden before, between and after the boxes: a click
// on a box reports the state of the clicked row's box, and the header's
// check-all box sets the boxes of the shown rows and of no hidden one.
TEST_F(MousePressTest, CheckBoxClicksReachTheBoxesOfTheShownRowsPastHiddenRows) {
  AddOptions({goEditing});
  grid->MouseActions()->SetCheckAllCheck(true);
  for (int32_t r = 0; r < 10; ++r) grid->AddCheckBox(2, r, false, false);
  grid->HideColumn(1);
  grid->HideColumn(3);
  for (const int32_t r : {2, 5, 9}) grid->HideRow(r);
  Driver.RunUntilIdle();
  std::vector<bool> reported;
  grid->OnCheckBoxClick = [&](TObject*, int32_t, int32_t, bool State) { reported.push_back(State); };
  // Shown column 1 is the real column 2; shown row 3 the real row 4.
  ClickCell(1, 3, 6, 6);
  EXPECT_TRUE(grid->IsChecked(2, 4));
  EXPECT_EQ(reported, std::vector<bool>{true});
  ClickCell(1, 0, 6, 6);
  EXPECT_EQ(reported, (std::vector<bool>{true, true}));
  for (int32_t r = 0; r < 10; ++r) EXPECT_EQ(grid->IsChecked(2, r), r != 2 && r != 5 && r != 9) << "real row " << r;
}

// The release reports the state of the box that was clicked, also when a
// hidden row above shifts the shown rows against the real ones.
TEST_F(MousePressTest, TheCheckBoxReleaseReportsTheClickedBoxPastHiddenRows) {
  AddOptions({goEditing});
  for (int32_t r = 1; r < 10; ++r) grid->AddCheckBox(2, r, false, false);
  grid->HideRow(2);
  Driver.RunUntilIdle();
  std::vector<std::pair<int32_t, bool>> released;
  grid->OnCheckBoxMouseUp = [&](TObject*, int32_t, int32_t ARow, bool State) { released.push_back({ARow, State}); };
  // Shown row 3 is the real row 4.
  ClickCell(2, 3, 6, 6);
  ASSERT_TRUE(grid->IsChecked(2, 4));
  EXPECT_EQ(released, (std::vector<std::pair<int32_t, bool>>{{3, true}}));
}

TEST_F(MousePressTest, TheSpinStripStepsTheOpeningSpinEditor) {
  AddOptions({goEditing});
  grid->MouseActions()->SetDirectEdit(true);
  grid->ControlLook()->SetSpinButtonsAlwaysVisible(true);
  grid->SetDefaultEditor(edSpinEdit);
  struct Case {
    bool lowerHalf;
    int32_t value;
  };
  for (const Case& c : {Case{true, 4}, Case{false, 6}}) {
    SCOPED_TRACE(c.lowerHalf);
    grid->HideInplaceEdit();
    grid->SetCells(2, 3, u"5");
    const TRect r = grid->CellRect(2, 3);
    ClickAt({r.Right - 6, c.lowerHalf ? r.Bottom - 3 : r.Top + 3});
    ASSERT_TRUE(grid->SpinEdit()->Visible());
    EXPECT_EQ(grid->SpinEdit()->Value(), c.value);
  }
}

TEST_F(MousePressTest, TheSpinStripOfASpinColumnBehindAHiddenColumnStepsItsEditor) {
  AddOptions({goEditing});
  grid->MouseActions()->SetDirectEdit(true);
  grid->ControlLook()->SetSpinButtonsAlwaysVisible(true);
  // Only real column 3 edits with a spin editor; it shows as display column 2.
  grid->OnGetEditorType = [](TObject*, int32_t ACol, int32_t, TEditorType& AEditor) {
    if (ACol == 3) AEditor = edSpinEdit;
  };
  grid->SetCells(3, 3, u"5");
  grid->HideColumn(1);
  const TRect r = grid->CellRect(2, 3);
  ClickAt({r.Right - 6, r.Bottom - 3});
  ASSERT_TRUE(grid->SpinEdit()->Visible());
  EXPECT_EQ(grid->SpinEdit()->Value(), 4);
}

// A press on the current cell opens its editor inside the class library's
// press handling; the editor taking the cell's edit text there is no edit
// that the running edit writes back to the cell, whatever text the
// application gave the editor.
TEST_F(MousePressTest, APressThatOpensTheEditorWritesNothingBackToTheCell) {
  AddOptions({goEditing});
  grid->SetShowEditProcess(true);  // as after the text editor's first showing
  grid->OnGetEditText = [](TObject*, int32_t, int32_t, String& Value) { Value = u"[" + Value + u"]"; };
  // Each kind twice: the second time its window exists when it is filled.
  for (const TEditorType kind : {edNormal, edNormal, edSpinEdit, edSpinEdit, edEditBtn, edEditBtn}) {
    SCOPED_TRACE(int(kind));
    grid->HideInplaceEdit();
    grid->SetDefaultEditor(kind);
    grid->SetCells(2, 3, u"7");
    grid->SetCol(2);
    grid->SetRow(3);
    std::vector<String> written;
    grid->OnSetEditText = [&](TObject*, int32_t, int32_t, const String& Value) { written.push_back(Value); };
    ClickCell(2, 3);
    ASSERT_TRUE(grid->EditMode());
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(grid->Cells(2, 3), u"7");
    grid->OnSetEditText = nullptr;
  }
}

TEST_F(MousePressTest, AClickReportsTheChangedSelectionOnce) {
  std::vector<TGridRect> reports;
  grid->OnSelectionChanged = [&](TObject*, int32_t L, int32_t T, int32_t R, int32_t B) {
    reports.push_back(TGridRect{L, T, R, B});
  };
  ClickCell(3, 5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Left, 3);
  EXPECT_EQ(reports[0].Top, 5);
  reports.clear();
  ClickCell(3, 5);
  EXPECT_TRUE(reports.empty()) << "the same cell again changes nothing";
}

TEST_F(MousePressTest, DirectEditOpensTheEditorOnThePressedCell) {
  AddOptions({goEditing});
  grid->MouseActions()->SetDirectEdit(true);
  grid->SetCells(2, 2, u"text");
  ClickCell(2, 2);
  EXPECT_TRUE(grid->EditorMode());
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(MousePressTest, ADirectEditPressShowsTheEditorOnce) {
  AddOptions({goEditing});
  grid->MouseActions()->SetDirectEdit(true);
  grid->SetCells(2, 2, u"text");
  grid->SetCells(3, 4, u"more");
  struct TCase {
    TEditorType Editor;
    int32_t Col, Row;
  } cases[] = {{edNormal, 2, 2},    {edNormal, 2, 2}, {edNormal, 1, 1}, {edComboList, 3, 4}, {edComboList, 3, 4},
               {edComboList, 1, 1}, {edNormal, 3, 6}, {edNormal, 3, 6}, {edComboList, 3, 6}};
  grid->MergeCells(2, 6, 2, 1);
  // Clicks on a new cell, on the current cell again and on a merged cell (base 2,6), in either editor.
  TEditorType editor = edNormal;
  int32_t shown = 0;
  grid->OnGetEditorType = [&](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = editor; };
  grid->OnGetEditorProp = [&](TObject*, int32_t, int32_t, TEditLink*) { ++shown; };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Editor) << " at " << c.Col << "," << c.Row);
    grid->HideInplaceEdit();
    editor = c.Editor;
    shown = 0;
    ClickCell(c.Col, c.Row);
    EXPECT_TRUE(grid->EditorMode() || c.Editor != edNormal);
    EXPECT_EQ(shown, 1) << "the editor is set up once";
  }
  grid->HideInplaceEdit();
  grid->OnGetEditorType = nullptr;
  grid->OnGetEditorProp = nullptr;
}

}  // namespace
