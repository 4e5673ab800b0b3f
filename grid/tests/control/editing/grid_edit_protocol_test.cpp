// The editing protocol: which kinds edit at all and in which editor, the
// combo editor's fill, the date editor's opening value, the start
// character, the combo list API, fixed footer rows and right columns, and
// the write-back and end-of-edit report of a special editor.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/companions/focus_window.h"
#include "grid/options/focus_helper.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/grids/inplace_edit.h"

namespace {

class GridEditProtocolTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(5);
    grid->SetRowCount(6);
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
  void EditAs(TEditorType kind) {
    grid->OnGetEditorType = [kind](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = kind; };
    grid->ShowInplaceEdit();
  }
  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridEditProtocolTest, AnEdNoneCellNeverEntersEditMode) {
  EditAs(edNone);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_FALSE(grid->Editing());
  EXPECT_TRUE(grid->InplaceEditor() == nullptr || !grid->InplaceEditor()->Visible());
}

TEST_F(GridEditProtocolTest, ATextKindRunsInTheTextEditorAndCachesTheCell) {
  grid->SetCells(1, 1, u"before");
  EditAs(edNumeric);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->Editing());
  EXPECT_EQ(grid->EditControl(), edNumeric);
  EXPECT_EQ(grid->CellCache(), u"before");
  ASSERT_NE(grid->InplaceEditor(), nullptr);
  EXPECT_TRUE(grid->InplaceEditor()->Visible());
  grid->InplaceEditor()->SetText(u"42");
  grid->HideInplaceEdit();
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"42");
}

TEST_F(GridEditProtocolTest, BehindAHiddenColumnTheEditOpensAndCancelsOnTheCellsOwnText) {
  grid->SetCells(1, 1, u"hidden");
  grid->SetCells(2, 1, u"two");
  grid->SetCells(3, 1, u"three");
  grid->HideColumn(1);
  grid->SetCol(2);  // shows real column 3
  grid->SetRow(1);
  for (TEditorType kind : {edNormal, edEditBtn}) {
    SCOPED_TRACE(kind);
    EditAs(kind);
    EXPECT_EQ(grid->CellCache(), u"three");
    EXPECT_EQ(grid->EditText(), u"three");
    grid->RestoreCellCache();
    grid->HideInplaceEdit();
    EXPECT_EQ(grid->AllCells(3, 1), u"three");
    EXPECT_EQ(grid->AllCells(2, 1), u"two");
    EXPECT_EQ(grid->AllCells(1, 1), u"hidden");
  }
}

TEST_F(GridEditProtocolTest, AComboListCellOutsideTheListSelectsTheFirstItemAndReportsIt) {
  struct Case {
    std::vector<String> items;
    int32_t expectedIndex;
    int expectedReports;
  };
  for (const Case& c : {Case{{u"one", u"two"}, 0, 1}, Case{{}, -1, 0}}) {
    SCOPED_TRACE(c.items.size());
    grid->ClearComboString();
    for (const String& item : c.items) grid->AddComboString(item);
    grid->SetCells(1, 1, u"missing");
    std::vector<String> reported;
    grid->OnComboChange = [&](TObject*, int32_t, int32_t, int32_t Index, const String& Text) {
      EXPECT_EQ(Index, 0);
      reported.push_back(Text);
    };
    EditAs(edComboList);
    EXPECT_TRUE(grid->EditMode());
    EXPECT_EQ(grid->Combobox()->ItemIndex(), c.expectedIndex);
    EXPECT_EQ(static_cast<int>(reported.size()), c.expectedReports);
    if (c.expectedReports) {
      EXPECT_EQ(reported[0], u"one");
    }
    grid->HideInplaceEdit();
  }
}

// Behind a hidden column the report of the first item names the cell by its
// storage column, as the combo's own item reports and the property event do.
TEST_F(GridEditProtocolTest, TheFirstItemOfAComboListIsReportedWithTheCellsStorageColumn) {
  grid->AddComboString(u"one");
  grid->HideColumn(1);
  grid->SetCol(2);  // shows real column 3
  grid->SetRow(1);
  std::vector<int32_t> columns;
  grid->OnComboChange = [&](TObject*, int32_t ACol, int32_t, int32_t, const String&) { columns.push_back(ACol); };
  grid->OnComboObjectChange = [&](TObject*, int32_t ACol, int32_t, int32_t, const String&, TObject*) {
    columns.push_back(ACol);
  };
  EditAs(edComboList);
  EXPECT_EQ(columns, (std::vector<int32_t>{3, 3}));
  grid->HideInplaceEdit();
  EXPECT_EQ(grid->AllCells(3, 1), u"one");
  grid->OnComboChange = nullptr;
  grid->OnComboObjectChange = nullptr;
}

TEST_F(GridEditProtocolTest, AComboListCellInTheListSelectsItsItemAndWritesTheChoiceBack) {
  for (const char16_t* item : {u"one", u"two", u"three"}) grid->AddComboString(item);
  grid->SetCells(1, 1, u"two");
  int done = 0;
  grid->OnEditingDone = [&](TObject*) { ++done; };
  EditAs(edComboList);
  EXPECT_EQ(grid->Combobox()->ItemIndex(), 1);
  grid->Combobox()->SetItemIndex(2);
  grid->HideInplaceEdit();
  EXPECT_EQ(grid->Cells(1, 1), u"three");
  EXPECT_FALSE(grid->Combobox()->Visible());
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(done, 1);
}

TEST_F(GridEditProtocolTest, HidingOrShowingAColumnEndsTheEditOfAnyKindAndWritesItBack) {
  for (const char16_t* item : {u"one", u"two", u"three"}) grid->AddComboString(item);
  grid->HideColumn(4);
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hide" : "show");
    grid->SetCells(1, 1, u"two");
    EditAs(edComboList);
    ASSERT_TRUE(grid->EditMode());
    grid->Combobox()->SetItemIndex(2);
    if (hide)
      grid->HideColumn(3);
    else
      grid->UnHideColumns(3, 4);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_FALSE(grid->Combobox()->Visible());
    EXPECT_EQ(grid->Cells(1, 1), u"three");
  }
}

TEST_F(GridEditProtocolTest, AComboDroppedByADirectEditReportsTheSelection) {
  grid->AddComboString(u"one");
  std::vector<TGridRect> reported;
  grid->OnSelectionChanged = [&](TObject*, int32_t L, int32_t T, int32_t R, int32_t B) {
    reported.push_back(TGridRect{L, T, R, B});
  };
  grid->MouseActions()->SetDirectComboDrop(true);
  EditAs(edComboEdit);
  ASSERT_TRUE(grid->EditMode());
  EXPECT_TRUE(reported.empty()) << "dropping alone reports nothing";
  grid->HideInplaceEdit();

  grid->MouseActions()->SetDirectEdit(true);
  EditAs(edComboEdit);
  ASSERT_TRUE(grid->EditMode());
  EXPECT_EQ(reported, std::vector<TGridRect>{grid->Selection()});
}

TEST_F(GridEditProtocolTest, TheComboCoversItsCellAndTakesTheLookOfTheGrid) {
  grid->AddComboString(u"one");
  grid->SetLook(glClassic);
  EditAs(edComboEdit);
  ASSERT_TRUE(grid->EditMode());
  const TRect cell = grid->CellRect(grid->Col(), grid->Row());
  EXPECT_EQ(grid->Combobox()->BoundsRect(), (TRect{cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1}));
  EXPECT_FALSE(grid->Combobox()->Flat());
  EXPECT_FALSE(grid->Combobox()->Etched());
  grid->HideInplaceEdit();

  grid->SetLook(glXP);
  EditAs(edComboList);
  ASSERT_TRUE(grid->EditMode());
  EXPECT_EQ(grid->Combobox()->BoundsRect(), (TRect{cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1}));
  EXPECT_TRUE(grid->Combobox()->Flat());
  EXPECT_TRUE(grid->Combobox()->Etched());
}

TEST_F(GridEditProtocolTest, ComboIdxNamesTheItemOfATextNotInTheList) {
  for (const char16_t* item : {u"one", u"two"}) grid->AddComboString(item);
  EXPECT_FALSE(grid->SetComboSelectionString(u"absent"));
  EXPECT_EQ(grid->ComboSelection(), -1);
  EXPECT_TRUE(grid->SetComboSelectionString(u"two"));
  EXPECT_EQ(grid->ComboSelection(), 1);
  EXPECT_FALSE(grid->SetComboSelectionString(u"absent"));
  EXPECT_EQ(grid->ComboSelection(), 1);
  grid->SetCells(1, 1, u"missing");
  EditAs(edComboList);
  EXPECT_EQ(grid->Combobox()->ItemIndex(), 1);
  grid->HideInplaceEdit();
}

TEST_F(GridEditProtocolTest, TheComboListApiKeepsOneSharedList) {
  grid->AddComboString(u"a");
  grid->AddComboString(u"b");
  EXPECT_EQ(grid->GetComboCount(), 2);
  EXPECT_FALSE(grid->RemoveComboString(u"z"));
  EXPECT_TRUE(grid->RemoveComboString(u"a"));
  EXPECT_EQ(grid->GetComboCount(), 1);
  grid->SetComboIndex(2, 2, 0);
  EXPECT_EQ(grid->Cells(2, 2), u"b");
  EXPECT_EQ(grid->GetComboIndex(2, 2), 0);
  EXPECT_EQ(grid->GetComboIndex(3, 3), -1);
  grid->SetComboIndex(2, 2, 7);
  EXPECT_EQ(grid->Cells(2, 2), u"b");
}

TEST(GridDateEditorStartTest, TheDateOpensClampedIntoItsLimits) {
  const TDateTime now = 45000, minDate = 44000, maxDate = 46000;
  struct Case {
    bool parsed;
    TDateTime value, minDate, maxDate, expected;
  };
  for (const Case& c : {Case{true, 47000, minDate, maxDate, maxDate}, Case{true, maxDate, minDate, maxDate, maxDate},
                        Case{true, minDate, minDate, maxDate, minDate}, Case{true, 43000, minDate, maxDate, minDate},
                        Case{true, 44500, minDate, maxDate, 44500}, Case{true, 1, 0, 0, 1},
                        Case{false, 44500, minDate, maxDate, now}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DateEditorStartValue(c.parsed, c.value, now, c.minDate, c.maxDate), c.expected);
  }
}

TEST(GridEditorKindsTest, WhichKindsTakeTheStartingCharacter) {
  for (TEditorType kind : {edNormal, edSpinEdit, edComboEdit, edComboList, edEditBtn, edDateEdit, edDateEditUpDown,
                           edUnitEditBtn, edFloatSpinEdit, edCustom, edRichEdit, edTrackbarDropDown, edDazGridDropDown,
                           edNumericUnitEditBtn, edPositiveFloat})
    EXPECT_TRUE(EditorTakesStartChar(kind)) << int(kind);
  for (TEditorType kind : {edTimeEdit, edDateTimeEdit, edCheckBox, edButton, edNone, edDataCheckBox})
    EXPECT_FALSE(EditorTakesStartChar(kind)) << int(kind);
  EXPECT_TRUE(IsTextEditorKind(edValidChars));
  EXPECT_FALSE(IsTextEditorKind(edComboEdit));
}

TEST_F(GridEditProtocolTest, FooterRowsAndRightColumnsAreFixed) {
  grid->SetFixedFooters(2);
  grid->SetFixedRightCols(1);
  struct Case {
    int32_t col, row;
    bool fixed;
  };
  for (const Case& c : {Case{2, 4, true}, Case{2, 5, true}, Case{2, 3, false}, Case{4, 2, true}, Case{3, 2, false},
                        Case{0, 2, true}, Case{2, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
    EXPECT_EQ(grid->IsFixed(c.col, c.row), c.fixed);
  }
  EXPECT_TRUE(grid->IsEditable(2, 3));
}

TEST_F(GridEditProtocolTest, BehindAHiddenColumnAMergedMemberIsFixedAsItsBaseCell) {
  grid->MergeCells(3, 2, 2, 1);  // real columns 3 and 4
  grid->HideColumn(1);           // they show as columns 2 and 3
  std::vector<int32_t> asked;
  grid->OnIsFixedCell = [&](TObject*, int32_t, int32_t ACol, bool& IsFixed) {
    asked.push_back(ACol);
    IsFixed = ACol == 2;
  };
  EXPECT_TRUE(grid->IsFixed(3, 2));
  EXPECT_EQ(asked, std::vector<int32_t>{2});
}

// IsEditable takes a displayed column: behind a hidden column the edit test
// sees the cell's real column and the fixed-cell test the displayed one, as
// IsFixed gives it.
TEST_F(GridEditProtocolTest, BehindAHiddenColumnTheEditTestTakesTheRealColumnAndTheFixedTestTheShownOne) {
  grid->HideColumn(1);
  std::vector<int32_t> canEditAsked, fixedAsked;
  grid->OnCanEditCell = [&](TObject*, int32_t, int32_t ACol, bool&) { canEditAsked.push_back(ACol); };
  grid->OnIsFixedCell = [&](TObject*, int32_t, int32_t ACol, bool&) { fixedAsked.push_back(ACol); };
  EXPECT_TRUE(grid->IsEditable(2, 2));
  EXPECT_EQ(canEditAsked, std::vector<int32_t>{3});
  EXPECT_EQ(fixedAsked, std::vector<int32_t>{2});
  grid->IsFixed(2, 2);
  EXPECT_EQ(fixedAsked, (std::vector<int32_t>{2, 2})) << "both roads ask about the same column";

  grid->CellProperties(2, 2)->SetReadOnly(true);  // the hidden cell
  EXPECT_TRUE(grid->IsEditable(2, 2));
  grid->CellProperties(3, 2)->SetReadOnly(true);
  EXPECT_FALSE(grid->IsEditable(2, 2));
}

TEST_F(GridEditProtocolTest, AKindWithoutItsEditorYetEditsWithoutAControlAndReportsTheEnd) {
  grid->SetCells(1, 1, u"5");
  int done = 0;
  grid->OnEditingDone = [&](TObject*) { ++done; };
  EditAs(edDazGridDropDown);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->Editing());
  EXPECT_TRUE(grid->InplaceEditor() == nullptr || !grid->InplaceEditor()->Visible());
  grid->HideInplaceEdit();
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(grid->Cells(1, 1), u"5");
}

TEST_F(GridEditProtocolTest, SetEditValueStoresIntoTheBaseCell) {
  grid->MergeCells(1, 1, 2, 1);
  grid->SetEditValue(1, 1, u"merged");
  EXPECT_EQ(grid->Cells(1, 1), u"merged");
  EXPECT_EQ(grid->Cells(2, 1), u"merged");
}

}  // namespace

namespace {

TEST_F(GridEditProtocolTest, AnArrowKeyEndingASpecialEditMovesOnAndMayAppendARow) {
  grid->SetCells(1, 4, u"one");
  grid->AddComboString(u"one");
  grid->Navigation()->SetAppendOnArrowDown(true);
  grid->SetRow(4);
  EditAs(edComboList);
  ASSERT_TRUE(grid->EditMode());
  grid->DoneInplaceEdit(VK_DOWN, {});
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Row(), 5);
  EXPECT_EQ(grid->RowCount(), 6);
  EditAs(edComboList);
  grid->DoneInplaceEdit(VK_DOWN, {});
  EXPECT_EQ(grid->RowCount(), 7);
  EXPECT_EQ(grid->Row(), 6);
  EXPECT_TRUE(grid->Focused());
}

TEST_F(GridEditProtocolTest, LeavingASpecialEditorWithARefusedValueKeepsTheCellAndTheCache) {
  grid->AddComboString(u"good");
  grid->AddComboString(u"bad");
  grid->SetCells(1, 1, u"good");
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String& Value, bool& Valid) { Valid = Value != u"bad"; };
  EditAs(edComboList);
  grid->Combobox()->SetItemIndex(1);
  grid->SetCol(2);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Cells(1, 1), u"good");
  EXPECT_EQ(grid->CellCache(), u"good");
  // The editor is open again on the cell.
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->Combobox()->Visible());
  // A valid choice lets the move through.
  grid->Combobox()->SetItemIndex(0);
  grid->SetCol(2);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_FALSE(grid->EditMode());
}

}  // namespace

namespace {

TEST_F(GridEditProtocolTest, F2FromShowCellEditStartsAnEdit) {
  grid->ShowCellEdit();
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->ShowEditProcess());
  grid->HideInplaceEdit();
  EXPECT_FALSE(grid->EditMode());
}

TEST_F(GridEditProtocolTest, EditorsKeepTabWhenTheGridTabsOrValidates) {
  EXPECT_FALSE(grid->EditorWantsTab());
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String&, bool&) {};
  EXPECT_TRUE(grid->EditorWantsTab());
  grid->OnCellValidate = nullptr;
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(grid->EditorWantsTab());
}

TEST_F(GridEditProtocolTest, MovingOnWithDirectEditEndsTheRunningKindsEditor) {
  grid->MouseActions()->SetDirectEdit(true);
  grid->AddComboString(u"one");
  grid->AddComboString(u"two");
  EditAs(edComboList);
  grid->Combobox()->SetItemIndex(1);
  grid->SetCol(2);
  EXPECT_EQ(grid->Cells(1, 1), u"two");
  EXPECT_FALSE(grid->Combobox()->Visible());
}

}  // namespace

namespace {

// Whether a row lies among the rows in view.
bool RowInView(TRevUvarorEvur& grid, int32_t row) {
  return row >= grid.TopRow() && row < grid.TopRow() + grid.VisibleRowCount();
}

// The visible windowed children of the grid other than its text editor: the
// special editor that is showing, if any.
std::vector<TWinControl*> ShownSpecialEditors(TRevUvarorEvur& grid) {
  std::vector<TWinControl*> shown;
  for (int32_t i = 0; i < grid.ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(grid.Controls(i));
    if (child && child->Visible() && child != grid.InplaceEditor()) shown.push_back(child);
  }
  return shown;
}

// F2 on a current cell scrolled out of view (the scroll bar moved the rows,
// not the current cell) starts no special editor: one would cover the cells
// in view at the top left, and scrolling away ends such an edit anyway. Back
// in view, F2 shows the editor over the cell.
TEST_F(GridEditProtocolTest, ASpecialEditorShowsOnlyOverItsCellInView) {
  grid->AddComboString(u"one");
  for (TEditorType kind : {edComboList, edComboEdit, edButton, edCheckBox, edSpinEdit, edEditBtn}) {
    SCOPED_TRACE(kind);
    grid->SetRowCount(40);
    grid->FocusCell(2, 30);
    grid->SetTopRow(1);
    ASSERT_FALSE(RowInView(*grid, 30)) << "the current cell lies out of view";
    grid->OnGetEditorType = [kind](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = kind; };
    Driver.PressKey(VK_F2);
    Driver.RunUntilIdle();
    EXPECT_FALSE(grid->EditMode());
    EXPECT_TRUE(ShownSpecialEditors(*grid).empty());
    EXPECT_EQ(grid->TopRow(), 1);
    grid->SetTopRow(25);
    Driver.PressKey(VK_F2);
    Driver.RunUntilIdle();
    ASSERT_TRUE(grid->EditMode());
    const TRect cell = grid->CellRect(2, 30);
    for (TWinControl* editor : ShownSpecialEditors(*grid)) {
      const TRect bounds = editor->BoundsRect();
      EXPECT_GE(bounds.Left, cell.Left - 1);
      EXPECT_GE(bounds.Top, cell.Top - 1);
      EXPECT_LE(bounds.Left, cell.Right);
      EXPECT_LE(bounds.Top, cell.Bottom);
    }
    grid->HideInplaceEdit();
    ASSERT_FALSE(grid->EditMode());
  }
}

// Scrolling with the scroll bar while a special editor is shown ends its
// edit; with the editor always shown the grid does not jump back to the
// current cell.
TEST_F(GridEditProtocolTest, ScrollingAwayFromAnAlwaysShownSpecialEditorKeepsTheScrolledRows) {
  TGridOptions options = grid->Options();
  options.Include(goAlwaysShowEditor);
  grid->SetOptions(options);
  grid->SetRowCount(40);
  grid->AddComboString(u"one");
  grid->OnGetEditorType = [](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = edComboList; };
  grid->FocusCell(2, 3);
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  grid->SetTopRow(20);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->TopRow(), 20);
  EXPECT_EQ(grid->Row(), 3);
  for (TWinControl* editor : ShownSpecialEditors(*grid)) ADD_FAILURE() << "an editor still shows";
}

// The translucent frame round the cell being edited shows only while that
// cell is in view: never as a small ring at the grid's top-left corner.
TEST_F(GridEditProtocolTest, TheEditFrameOfACellOutOfViewStaysHiddenUntilTheCellShows) {
  grid->FocusHelper()->SetEnabled(true);
  grid->SetRowCount(40);
  grid->FocusCell(2, 30);
  grid->SetTopRow(1);
  ASSERT_FALSE(RowInView(*grid, 30));
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditMode());
  EXPECT_FALSE(grid->FocusWindow() && grid->FocusWindow()->Visible());
  grid->SetTopRow(25);
  Driver.RunUntilIdle();
  ASSERT_TRUE(RowInView(*grid, 30));
  const TRect cell = grid->CellRect(2, 30);
  ASSERT_TRUE(grid->FocusWindow() && grid->FocusWindow()->Visible());
  const TPoint screen = grid->ClientToScreen({cell.Left, cell.Top});
  EXPECT_EQ((TPoint{grid->FocusWindow()->Left(), grid->FocusWindow()->Top()}), (TPoint{screen.x - 4, screen.y - 4}));
  grid->SetTopRow(1);
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->FocusWindow()->Visible()) << "scrolled away again";
}

}  // namespace

namespace {

// A column widened while a special editor shows pushes the current cell out
// of view: the edit ends, its editor written back, and no editor is left over
// the cells at the top left.
TEST_F(GridEditProtocolTest, AColumnWidenedPastTheEditedCellEndsItsSpecialEditor) {
  grid->AddComboString(u"one");
  grid->AddComboString(u"two");
  grid->FocusCell(2, 1);
  EditAs(edComboList);
  ASSERT_TRUE(grid->Combobox()->Visible());
  grid->Combobox()->SetItemIndex(1);
  grid->SetColWidths(1, 2000);
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->Combobox()->Visible());
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(2, 1), u"two");
}

// An application may start the next edit from OnEditingDone: that edit runs
// as any edit does, and its end writes its value and reports it in turn.
TEST_F(GridEditProtocolTest, AnEditStartedFromOnEditingDoneRunsAndEndsAsAnyEdit) {
  grid->SetCol(1);
  grid->SetRow(1);
  int32_t done = 0;
  grid->OnEditingDone = [&](TObject*) {
    if (++done > 1) return;
    grid->SetRow(2);
    grid->ShowInplaceEdit();
  };
  EditAs(edEditBtn);
  grid->EditBtn()->SetText(u"first");
  grid->HideInplaceEdit();
  EXPECT_EQ(grid->Cells(1, 1), u"first");
  ASSERT_EQ(grid->Row(), 2);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->EditBtn()->Visible());
  grid->EditBtn()->SetText(u"second");
  grid->HideInplaceEdit();
  EXPECT_FALSE(grid->EditMode());
  EXPECT_FALSE(grid->EditBtn()->Visible());
  EXPECT_EQ(grid->Cells(1, 2), u"second");
  EXPECT_EQ(done, 2);
  grid->OnEditingDone = nullptr;
}

// With range selection the current cell may be a member of a merged area;
// its edit is the area's (the editor opens on the base cell), so the value
// goes into the base cell alone and the end of the edit names the base cell.
// The member keeps the text it holds under the area.
TEST_F(GridEditProtocolTest, ASpecialEditorOnAMergedMemberWritesAndReportsTheBaseCell) {
  TGridOptions options = grid->Options();
  options.Include(goRangeSelect);
  grid->SetOptions(options);
  grid->SetCells(1, 1, u"base");
  grid->SetCells(2, 1, u"member");
  grid->MergeCells(1, 1, 2, 1);
  grid->SetCol(2);
  grid->SetRow(1);
  ASSERT_EQ(grid->Col(), 2);
  std::vector<int32_t> reported;
  grid->OnEditCellDone = [&](TObject*, int32_t ACol, int32_t) { reported.push_back(ACol); };
  EditAs(edEditBtn);
  ASSERT_EQ(grid->EditBtn()->Text(), u"base");
  grid->EditBtn()->SetText(u"typed");
  grid->HideInplaceEdit();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->AllGridCells(1, 1), u"typed");
  EXPECT_EQ(grid->AllGridCells(2, 1), u"member");
  EXPECT_EQ(reported, std::vector<int32_t>{1});
  grid->OnEditCellDone = nullptr;
}

}  // namespace
