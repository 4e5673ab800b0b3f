// The spin cell editor: made once on first read, the keys that step it, the
// keys that set its limits and report the spin click, the spin halves, and
// Escape.
#include <vector>

#include "grid/editors/buttons/grid_spin.h"
#include "grid/options/navigation.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// The tests open the grid's one spin editor on a cell, step it by key or click, and then check the
// value, the cell and the reported spin clicks. RecordSpinClicks must be called before the first
// step, because it installs the handler that appends each report to clicks as a SpinClickRecord.
// Stepping and reporting are separate: plain arrows and page keys step silently, while Alt with a
// page key, Home, End and the button halves also report. The cell takes the value when the edit is
// stored; Escape instead reads the editor's value again from the cell.
struct SpinClickRecord {
  int32_t value;
  bool up;
};

class GridSpinEditorTest : public CellEditorTest {
 protected:
  void OpenSpin(const String& cellText) {
    OpenEditor(edSpinEdit, cellText);
    ASSERT_TRUE(grid->SpinEdit()->Visible());
  }
  void RecordSpinClicks() {
    // The handler keeps a pointer to the fixture, so the records stay readable in the test body
    // after the event has returned.
    grid->OnSpinClick = [this](TObject*, int32_t, int32_t, int32_t AValue, bool UpDown) {
      clicks.push_back({AValue, UpDown});
    };
  }
  // In order of arrival; a test that counts clicks for each case has to clear it first.
  std::vector<SpinClickRecord> clicks;
};

TEST_F(GridSpinEditorTest, ReadingSpinEditTwiceAnswersOneHiddenEditor) {
  TGridSpin* first = grid->SpinEdit();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(grid->SpinEdit(), first);
  EXPECT_FALSE(first->Visible());
  EXPECT_FALSE(first->Enabled());
  EXPECT_EQ(first->Owner(), grid);
  EXPECT_EQ(first->Parent(), grid);
  // Other tests here rely on these starting limits: Home goes to 100, End to 0, and a single step
  // is 1.
  EXPECT_EQ(first->MaxValue(), 100);
  EXPECT_EQ(first->MinValue(), 0);
  EXPECT_EQ(first->Increment(), 1);
}

TEST_F(GridSpinEditorTest, TheSpinKeysStepTheValueAndKeepTheEditOpen) {
  RecordSpinClicks();
  struct Case {
    UINT key;
    int sign;
  };
  for (const Case& c : {Case{VK_UP, 1}, Case{VK_DOWN, -1}, Case{VK_PRIOR, 1}, Case{VK_NEXT, -1}}) {
    SCOPED_TRACE(c.key);
    OpenSpin(u"50");
    Press(c.key);
    const int32_t value = grid->SpinEdit()->Value();
    // Only the direction is compared, so the test does not fix how far each key steps.
    EXPECT_EQ(value > 50 ? 1 : value < 50 ? -1 : 0, c.sign);
    EXPECT_TRUE(grid->EditMode());
    EXPECT_EQ(grid->Row(), 1);
    Press(VK_ESCAPE);
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(GridSpinEditorTest, AltPageUpStaysBelowTheMaximumAndStillReportsTheClick) {
  RecordSpinClicks();
  OpenSpin(u"99");
  // From 99 a step of 3 would give 102, above the maximum of 100. The value is not cut to 100 but
  // stays at 99, and the click is reported all the same. Downwards there is room, so 99 goes to
  // 96.
  grid->SpinEdit()->SetIncrement(3);
  Press(VK_PRIOR, TShiftState{ssAlt});
  EXPECT_EQ(grid->SpinEdit()->Value(), 99);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].value, 99);
  EXPECT_TRUE(clicks[0].up);
  Press(VK_NEXT, TShiftState{ssAlt});
  EXPECT_EQ(grid->SpinEdit()->Value(), 96);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_FALSE(clicks[1].up);
}

TEST_F(GridSpinEditorTest, HomeSetsTheMaximumAndEndTheMinimum) {
  RecordSpinClicks();
  struct Case {
    UINT key;
    int32_t expected;
    bool up;
  };
  for (const Case& c : {Case{VK_HOME, 100, true}, Case{VK_END, 0, false}}) {
    SCOPED_TRACE(c.key);
    // The count below is for one key press, so the record of the previous case must go.
    clicks.clear();
    OpenSpin(u"40");
    Press(c.key);
    EXPECT_EQ(grid->SpinEdit()->Value(), c.expected);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].up, c.up);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridSpinEditorTest, AClickOnTheUpHalfStepsThenReportsTheSpinClick) {
  RecordSpinClicks();
  OpenSpin(u"7");
  TControl* button = grid->SpinEdit()->Button();
  // A point 2 from the top lies in the upper half, which steps up.
  Driver.Click(At(button, {button->Width() / 2, 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->SpinEdit()->Value(), 8);
  ASSERT_EQ(clicks.size(), 1u);
  // The report carries 8, not 7, so a handler can rely on getting the value after the step.
  EXPECT_EQ(clicks[0].value, 8);
  EXPECT_TRUE(clicks[0].up);
}

TEST_F(GridSpinEditorTest, EscapeShowsTheCellTextAgainAndReReadsItsValue) {
  OpenSpin(u"12");
  Press(VK_UP);
  Press(VK_UP);
  // Two steps up from 12; without this check Escape could seem to restore a value that never
  // changed.
  ASSERT_EQ(grid->SpinEdit()->Value(), 14);
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->SpinEdit()->Text(), u"12");
  EXPECT_EQ(grid->SpinEdit()->Value(), 12);
  EXPECT_EQ(grid->Cells(1, 1), u"12");
}

TEST_F(GridSpinEditorTest, EscapeReReadsTheNumberAsFarAsItConvertsAndLeavesTheCellText) {
  LocaleScope german(kGerman);
  struct Case {
    const char16_t* cell;
    double value;
  };
  // Reading stops at the first character that does not fit a German number: 0,25 kg gives 0.25 and
  // 7,5,1 gives 7.5. The cell keeps its full text in each case.
  for (const Case& c : {Case{u"2,5", 2.5}, Case{u"0,25 kg", 0.25}, Case{u"7,5,1", 7.5}}) {
    SCOPED_TRACE(c.value);
    OpenEditor(edFloatSpinEdit, c.cell);
    ASSERT_TRUE(grid->SpinEdit()->Visible());
    Press(VK_UP);
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_DOUBLE_EQ(grid->SpinEdit()->FloatValue(), c.value);
    EXPECT_EQ(grid->Cells(1, 1), String(c.cell));
  }
  // The whole-number kind must not write its value back on Escape either, or 007 would turn into 7
  // and 5 kg would lose its suffix.
  for (const char16_t* cell : {u"007", u"5 kg"}) {
    OpenSpin(cell);
    Press(VK_UP);
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), String(cell));
  }
}

TEST_F(GridSpinEditorTest, EscapeAfterARefusedValueKeepsTheValueTheValidationLeft) {
  // Up makes 12 into 13, which Enter has refused and replaced by 20. That 20 is now what Escape
  // returns to, so the next step up is dropped and the cell ends at 20, not 12.
  RefuseAndReplace(u"13", u"20");
  OpenSpin(u"12");
  Press(VK_UP);
  Press(VK_RETURN);
  ASSERT_TRUE(grid->EditMode());
  EXPECT_EQ(grid->SpinEdit()->Text(), u"20");
  Press(VK_UP);
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"20");
}

TEST_F(GridSpinEditorTest, EnterStoresTheSteppedValue) {
  OpenSpin(u"12");
  Press(VK_UP);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"13");
}

TEST_F(GridSpinEditorTest, AValueTheValidationCorrectsIsTheOneStored) {
  // The handler accepts the typed value but stores another one in its place.
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String& Value, bool&) {
    if (Value == u"13") Value = u"40";
  };
  // Down steps the value; with Alt it leaves the editor.
  struct Case {
    UINT key;
    TShiftState shift;
  };
  // Both ways out must validate before storing: 12 is stepped to 13, the handler turns it into 40,
  // and 40 reaches the cell.
  for (const Case& c : {Case{VK_RETURN, {}}, Case{VK_DOWN, TShiftState{ssAlt}}}) {
    SCOPED_TRACE(c.key);
    grid->SetRow(1);
    OpenSpin(u"12");
    Press(VK_UP);
    Press(c.key, c.shift);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), u"40");
  }
}

TEST_F(GridSpinEditorTest, BesideAHiddenColumnTheValueGoesToTheRealCellAndTheClickNamesTheDisplayedOne) {
  int32_t clickCol = -1, validatedCol = -1;
  grid->OnSpinClick = [&clickCol](TObject*, int32_t ACol, int32_t, int32_t, bool) { clickCol = ACol; };
  grid->OnCellValidate = [&validatedCol](TObject*, int32_t ACol, int32_t, String&, bool&) { validatedCol = ACol; };
  // SetAllCells counts hidden columns too. Once column 1 is hidden, the cell shown in column 1 is
  // real column 2, which is why the editor opens at 12 and not on the hidden text.
  grid->SetAllCells(1, 1, u"hidden");
  grid->SetAllCells(2, 1, u"12");
  grid->HideColumn(1);
  UseKind(edSpinEdit);
  grid->SetCol(1);
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->SpinEdit()->Visible());
  EXPECT_EQ(grid->SpinEdit()->Value(), 12);
  Press(VK_PRIOR, TShiftState{ssAlt});
  // The spin click names the column as displayed, while validation and storing below use the real
  // column 2. Mixing the two up would overwrite the hidden cell.
  EXPECT_EQ(clickCol, 1);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(validatedCol, 2);
  EXPECT_EQ(grid->AllCells(2, 1), u"13");
  EXPECT_EQ(grid->AllCells(1, 1), u"hidden");
}

TEST_F(GridSpinEditorTest, EnterRefusedAnAdvanceOpensTheSpinAgainOnItsCell) {
  grid->Navigation()->SetAdvanceOnEnter(true);
  grid->Navigation()->SetAdvanceAutoEdit(true);
  // Refusing the advance does not undo the Enter: 13 is stored first, and then the editor opens
  // again at (1, 1) because automatic editing is on.
  grid->OnAutoAdvance = [](TObject*, int32_t, int32_t, int32_t&, int32_t&, bool& Allow) { Allow = false; };
  OpenSpin(u"12");
  Press(VK_UP);
  Press(VK_RETURN);
  EXPECT_EQ(grid->Cells(1, 1), u"13");
  EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), (TPoint{1, 1}));
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->SpinEdit()->Visible());
}

TEST_F(GridSpinEditorTest, TabIsClaimedOnlyWhenTheGridTabsBetweenCells) {
  OpenSpin(u"1");
  TGridSpin* spin = grid->SpinEdit();
  EXPECT_TRUE(Claims(spin, VK_RETURN));
  EXPECT_FALSE(Claims(spin, VK_TAB));
  // Unlike the edit-with-button editor, the spin does not claim Tab because a validation handler
  // is assigned; only goTabs makes it do so.
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String&, bool&) {};
  EXPECT_FALSE(Claims(spin, VK_TAB));
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(Claims(spin, VK_TAB));
}

// A float cell opens at its number in the user's notation, thousands and all.
TEST_F(GridSpinEditorTest, AFloatCellOpensAtItsNumberInTheUsersNotation) {
  struct Case {
    uint32_t locale;
    const char16_t* text;
    double value;
  };
  // The two locales swap the roles of point and comma, so 1,234.75 and 1.234,75 must open at the
  // same number. An empty cell opens at 0.
  for (const Case& c : {Case{kEnglish, u"2.5", 2.5}, Case{kEnglish, u"1,234.75", 1234.75}, Case{kGerman, u"2,5", 2.5},
                        Case{kGerman, u"1.234,75", 1234.75}, Case{kGerman, u"", 0.0}}) {
    SCOPED_TRACE(c.locale);
    // The maximum is raised so that 1234.75 lies within the limits and is not altered by them.
    grid->SpinEdit()->SetMaxFloatValue(10000);
    // Declared inside the loop, the scope covers a single case, and it must come before the editor
    // opens and reads the cell.
    LocaleScope locale(c.locale);
    OpenEditor(edFloatSpinEdit, c.text);
    ASSERT_TRUE(grid->SpinEdit()->Visible());
    EXPECT_DOUBLE_EQ(grid->SpinEdit()->FloatValue(), c.value) << StringToUtf8(c.text);
    grid->HideInplaceEdit();
  }
}

}  // namespace
