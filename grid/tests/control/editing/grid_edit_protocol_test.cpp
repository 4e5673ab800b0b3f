// The editing protocol: which kinds edit at all and in which editor, the
// combo editor's fill, the date editor's opening value, the start
// character, the combo list API, fixed footer rows and right columns, and
// the write-back and end-of-edit report of a special editor.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/editors/dropdowns/grid_combo.h"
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
