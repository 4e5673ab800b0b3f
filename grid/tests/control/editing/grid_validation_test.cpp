// Validation of an edited value: an unchanged value is left alone, a refused
// value re-opens the edit on its cell with a balloon tip on the editor, a
// throwing handler still ends the validation, and an accepted value goes
// through the checker, the modified marks and the change notification.
#include <gtest/gtest.h>

#include <stdexcept>

#include "grid/control/core/grid_control.h"
#include "grid/companions/focus_window.h"
#include "grid/control/core/grid_unit.h"
#include "grid/model/undo_redo.h"
#include "grid/options/cell_checker.h"
#include "grid/options/focus_helper.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/edit_balloon.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/grids/inplace_edit.h"

namespace {

// Corrects to upper case and marks errors with a leading "!".
class TUpperCaseChecker : public TRevUvarorEvurCheck {
 public:
  using TRevUvarorEvurCheck::TRevUvarorEvurCheck;
  // The base class's constructors are inherited, so the checker is built from an owner alone. Both
  // overrides ignore the column and row they are given, so they treat each cell alike.
  String Correct(int32_t, int32_t, const String& s) override {
    String upper = s;
    // The loop edits the copy because s is const. Only a to z move, by the distance between the
    // two cases: u"abc" comes back as u"ABC", while digits, signs and accented letters stay as
    // they are.
    for (char16_t& c : upper)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return upper;
  }
  String MarkError(int32_t, int32_t, const String& s) override { return u"!" + s; }
};

// The edited cell is (1, 1), which starts as "old". The shared handler accepts each value until
// refuseWith points at a text. A test that assigns its own OnCellValidate replaces that handler,
// and validations and the seen values then stop moving.
class GridValidationTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    grid->SetCells(1, 1, u"old");
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
    grid->OnCellValidate = [this](TObject*, int32_t ACol, int32_t ARow, String& Value, bool& Valid) {
      ++validations;
      seenCol = ACol;
      seenRow = ARow;
      seenValue = Value;
      // Value is a reference, so a refusal can also hand back a replacement. ValidateCell stores
      // that text in the cell even though the entry was refused.
      if (refuseWith) {
        Valid = false;
        Value = *refuseWith;
      }
    };
    grid->OnCellsChanged = [this](TObject*, TRect R) { changed.push_back(R); };
  }
  // Starts an edit of the current cell and types a value into the editor.
  void EditTo(const String& text) {
    // ValidateCell judges the text it is passed, not the one typed here, so tests pass the value
    // again. A failed ASSERT leaves only this helper; the calling test runs on.
    grid->ShowInplaceEdit();
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    grid->InplaceEditor()->SetText(text);
  }
  // Needs an editor that already exists, since it is dereferenced unchecked. The result is null
  // while no balloon is shown.
  TEditBalloon* Balloon() { return grid->InplaceEditor()->Balloon(); }

  TRevUvarorEvur* grid = nullptr;
  int validations = 0;
  // No cell has the index -1, so these values tell a handler that never ran from one that ran for
  // column or row 0.
  int32_t seenCol = -1, seenRow = -1;
  String seenValue;
  // Borrowed, not owned: the text pointed at must live as long as validations may still refuse.
  // Null means accept.
  const String* refuseWith = nullptr;
  std::vector<TRect> changed;
};

TEST_F(GridValidationTest, WithoutARunningEditOrWithAnUnchangedValueNothingIsValidated) {
  // No edit is running yet, so the call answers true without storing "new" anywhere.
  EXPECT_TRUE(grid->ValidateCell(u"new"));
  EXPECT_EQ(grid->Cells(1, 1), u"old");
  EditTo(u"old");
  EXPECT_TRUE(grid->Editing());
  // The value equals the text the edit started from, so the call answers true before the handler
  // is reached. It still ends the edit.
  EXPECT_TRUE(grid->ValidateCell(u"old"));
  EXPECT_EQ(validations, 0);
  EXPECT_TRUE(changed.empty());
  EXPECT_FALSE(grid->Modified());
  EXPECT_FALSE(grid->Editing());
  // Once validated, the edit is not validated a second time.
  EXPECT_TRUE(grid->ValidateCell(u"other"));
  EXPECT_EQ(grid->Cells(1, 1), u"old");
}

TEST_F(GridValidationTest, TheFocusFrameOfAnEditStaysWhileRefusedAndGoesOnceAccepted) {
  grid->FocusHelper()->SetEnabled(true);
  EditTo(u"new");
  ASSERT_TRUE(grid->FocusWindow()->Visible());
  EXPECT_EQ(FocusFrameGrid, grid);
  const String refused = u"0";
  refuseWith = &refused;
  // The refusal puts "0" in the cell and re-opens the edit there, which is why the frame has to
  // stay.
  EXPECT_FALSE(grid->ValidateCell(u"new"));
  EXPECT_TRUE(grid->FocusWindow()->Visible()) << "the edit goes on";
  refuseWith = nullptr;
  // The re-opened edit started from "0", so "1" counts as a change and is validated, not passed
  // over as unchanged.
  EXPECT_TRUE(grid->ValidateCell(u"1"));
  EXPECT_FALSE(grid->FocusWindow()->Visible());
  EXPECT_EQ(FocusFrameGrid, nullptr);
}

// The frame floats over the cell being edited: an edit given up with
// Escape takes its frame with it, and the grid no longer moves one.
TEST_F(GridValidationTest, AnEditGivenUpWithEscapeTakesItsFocusFrameAlong) {
  grid->FocusHelper()->SetEnabled(true);
  EditTo(u"new");
  ASSERT_TRUE(grid->FocusWindow()->Visible());
  // Escape has to arrive at the editor, so the editor takes the focus and the queue is run before
  // the key is pressed.
  grid->InplaceEditor()->SetFocus();
  Driver.RunUntilIdle();
  Driver.PressKey(VK_ESCAPE, {});
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), u"old");
  EXPECT_FALSE(grid->FocusWindow()->Visible());
  EXPECT_EQ(FocusFrameGrid, nullptr);
}

TEST_F(GridValidationTest, AlwaysValidateValidatesAnUnchangedValueWithoutReportingAChange) {
  grid->SetAlwaysValidate(true);
  EditTo(u"old");
  // The same text would skip the handler without AlwaysValidate. Here the handler runs once, but
  // as the stored text does not change, no change is reported.
  EXPECT_TRUE(grid->ValidateCell(u"old"));
  EXPECT_EQ(validations, 1);
  EXPECT_TRUE(changed.empty());
}

TEST_F(GridValidationTest, AlwaysValidateRecordsForUndoOnlyAValueThatDiffersFromTheOldText) {
  TDazGridUndoRedo undo(Form);
  grid->SetUndoRedo(&undo);
  grid->SetAlwaysValidate(true);
  EditTo(u"old");
  EXPECT_TRUE(grid->ValidateCell(u"old"));
  EXPECT_EQ(validations, 1);
  EXPECT_EQ(undo.Items()->Count(), 0) << "nothing changed: no undo step that does nothing";
  // The handler's correction of an unchanged value is a change.
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String& Value, bool&) { Value = u"corrected"; };
  grid->HideInplaceEdit();
  // This edit again starts from "old" and is validated with "old". Only the handler makes the
  // difference, so the undo item must run from "old" to "corrected".
  EditTo(u"old");
  EXPECT_TRUE(grid->ValidateCell(u"old"));
  ASSERT_EQ(undo.Items()->Count(), 1);
  EXPECT_EQ(undo.Items()->Item(0)->OrigValue(), u"old");
  EXPECT_EQ(undo.Items()->Item(0)->Value(), u"corrected");
  // The undo list is a local of this test and is destroyed before the fixture's grid, so the grid
  // has to let go of it first.
  grid->SetUndoRedo(nullptr);
}

TEST_F(GridValidationTest, ARefusalThatChangesTheValueStoresItReopensTheEditAndShowsTheBalloon) {
  grid->SetInvalidEntryTitle(u"Invalid entry");
  grid->SetInvalidEntryText(u"Only numbers are allowed");
  grid->SetInvalidEntryIcon(ieError);
  const String zero = u"0";
  refuseWith = &zero;
  EditTo(u"abc");
  EXPECT_FALSE(grid->ValidateCell(u"abc"));
  EXPECT_EQ(seenValue, u"abc");
  EXPECT_EQ(seenCol, 1);
  EXPECT_EQ(seenRow, 1);
  // The handler's "0" goes into the cell in place of the typed "abc". A refused entry still counts
  // as no change: neither the modified mark nor the notification follows.
  EXPECT_EQ(grid->Cells(1, 1), u"0");
  EXPECT_FALSE(grid->LastValidation());
  EXPECT_FALSE(grid->Validating());
  EXPECT_TRUE(grid->Editing());
  EXPECT_TRUE(grid->EditMode());
  EXPECT_FALSE(grid->Modified());
  EXPECT_TRUE(changed.empty());
  TInplaceEdit* editor = grid->InplaceEditor();
  EXPECT_TRUE(editor->Visible());
  EXPECT_EQ(editor->Text(), u"0");
  ASSERT_NE(Balloon(), nullptr);
  EXPECT_EQ(Balloon()->Title(), u"Invalid entry");
  EXPECT_EQ(Balloon()->Text(), u"Only numbers are allowed");
  EXPECT_EQ(Balloon()->Icon(), TTI_ERROR);
  // The re-opened edit validates again: "0" is now the text it started from.
  refuseWith = nullptr;
  // Accepted this time: "12" differs from the "0" the edit now starts from, the handler leaves it
  // alone, and it is stored.
  EXPECT_TRUE(grid->ValidateCell(u"12"));
  EXPECT_EQ(grid->Cells(1, 1), u"12");
}

TEST_F(GridValidationTest, ARefusalWithoutTitleOrTextShowsNoBalloonAndBringsTheOldTextBack) {
  // Valid is cleared but Value is left alone, so there is no replacement to store. The cell keeps
  // "old", and the re-opened editor shows that instead of "abc".
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String&, bool& Valid) { Valid = false; };
  EditTo(u"abc");
  EXPECT_FALSE(grid->ValidateCell(u"abc"));
  EXPECT_EQ(grid->Cells(1, 1), u"old");
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"old");
  EXPECT_TRUE(grid->EditMode());
  EXPECT_EQ(Balloon(), nullptr);
}

TEST_F(GridValidationTest, AThrowingHandlerStillEndsTheValidation) {
  grid->Navigation()->SetAdvanceOnEnter(true);
  grid->OnCellValidate = [this](TObject*, int32_t, int32_t, String&, bool&) {
    // AdvanceOnEnter is switched off for as long as the handler runs. It has to come back on even
    // when the handler leaves by an exception, which is checked below.
    EXPECT_FALSE(grid->Navigation()->AdvanceOnEnter());
    EXPECT_TRUE(grid->Validating());
    throw std::runtime_error("handler failed");
  };
  EditTo(u"abc");
  EXPECT_THROW(grid->ValidateCell(u"abc"), std::runtime_error);
  EXPECT_FALSE(grid->Validating());
  EXPECT_FALSE(grid->Editing());
  EXPECT_TRUE(grid->Navigation()->AdvanceOnEnter());
  // The handler would throw again if it were called. The plain true shows that the failed
  // validation ended the edit.
  EXPECT_TRUE(grid->ValidateCell(u"again"));
}

TEST_F(GridValidationTest, AValidationAskedForWhileOneRunsAnswersTrueAtOnce) {
  bool nested = false;
  // Without a guard against re-entry the handler would call itself without end. The inner call
  // answers true and stores nothing, so the cell ends up as "abc", not "nested".
  grid->OnCellValidate = [&](TObject*, int32_t, int32_t, String&, bool&) { nested = grid->ValidateCell(u"nested"); };
  EditTo(u"abc");
  EXPECT_TRUE(grid->ValidateCell(u"abc"));
  EXPECT_TRUE(nested);
  EXPECT_EQ(grid->Cells(1, 1), u"abc");
}

TEST_F(GridValidationTest, AnAcceptedValueIsCorrectedMarkedStoredAndReported) {
  TUpperCaseChecker checker(Form);
  checker.SetAutoCorrect(true);
  checker.SetAutoMarkError(true);
  grid->SetCellChecker(&checker);
  grid->ShowModified()->SetEnabled(true);
  EditTo(u"abc");
  EXPECT_TRUE(grid->ValidateCell(u"abc"));
  // The steps run in order: "abc" is corrected to "ABC", the handler sees that, and the error mark
  // goes on afterwards, giving the stored "!ABC".
  EXPECT_EQ(seenValue, u"ABC");
  EXPECT_EQ(grid->Cells(1, 1), u"!ABC");
  EXPECT_EQ(grid->NewCellText(), u"!ABC");
  EXPECT_TRUE(grid->Modified());
  EXPECT_TRUE(grid->RowModified(1));
  EXPECT_FALSE(grid->RowModified(2));
  ASSERT_EQ(changed.size(), 1u);
  // The rectangle counts cells, with both ends included, so a single cell has equal left and right
  // and equal top and bottom.
  EXPECT_EQ(changed[0], (TRect{1, 1, 1, 1}));
  EXPECT_TRUE(grid->LastValidation());
  grid->SetCellChecker(nullptr);
}

TEST_F(GridValidationTest, AnAcceptedChangeIsRecordedForUndoAsStoredARefusedOneNot) {
  TDazGridUndoRedo undo(Form);
  grid->SetUndoRedo(&undo);
  // "bad" is refused unchanged; any other text is accepted with "!" added. The undo item must hold
  // "good!", the text as stored, not "good" as passed.
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String& Value, bool& Valid) {
    Valid = Value != u"bad";
    if (Valid) Value += u"!";
  };
  EditTo(u"bad");
  EXPECT_FALSE(grid->ValidateCell(u"bad"));
  EXPECT_EQ(undo.Items()->Count(), 0);
  // The re-opened edit goes on from the old text.
  EXPECT_TRUE(grid->ValidateCell(u"good"));
  ASSERT_EQ(undo.Items()->Count(), 1);
  const TUndoRedoItem* item = undo.Items()->Item(0);
  EXPECT_EQ(item->Col(), 1);
  EXPECT_EQ(item->Row(), 1);
  EXPECT_EQ(item->OrigValue(), u"old");
  EXPECT_EQ(item->Value(), u"good!");
  EXPECT_EQ(grid->Cells(1, 1), u"good!");
  undo.Undo();
  EXPECT_EQ(grid->Cells(1, 1), u"old");
  grid->SetUndoRedo(nullptr);
}

TEST_F(GridValidationTest, WideValidationReopensARefusedEditWithoutABalloon) {
  grid->SetInvalidEntryTitle(u"Invalid entry");
  grid->OnCellValidateWide = [](TObject*, int32_t, int32_t, String& Value, bool& Valid) {
    Valid = Value != u"\u00e9t\u00e9";
    if (!Valid) Value = u"0";
  };
  EditTo(u"\u00e9t\u00e9");
  // A title is set, which is enough to raise a balloon in ValidateCell, yet the wide path shows
  // none. Storing the replacement and re-opening the edit work as they do there.
  EXPECT_FALSE(grid->ValidateCellWide(u"\u00e9t\u00e9"));
  EXPECT_EQ(grid->WideCells(1, 1), u"0");
  EXPECT_TRUE(grid->EditMode());
  EXPECT_EQ(Balloon(), nullptr);
  EXPECT_TRUE(grid->ValidateCellWide(u"\u00fcber"));
  EXPECT_EQ(grid->WideCells(1, 1), u"\u00fcber");
}

// A changed wide value marks the grid modified whether or not modified rows
// are shown; the row's mark needs ShowModified.
TEST_F(GridValidationTest, AChangedWideValueMarksTheGridModifiedAndTheRowOnlyWithShowModified) {
  for (const bool showModified : {false, true}) {
    SCOPED_TRACE(showModified);
    grid->ShowModified()->SetEnabled(showModified);
    // Marks and text are put back before each pass; otherwise those left by the first pass would
    // answer for the second.
    grid->SetModified(false);
    grid->SetRowModified(1, false);
    grid->SetCells(1, 1, u"old");
    grid->RememberOldCell(1, 1);
    EditTo(u"\u00fcber");
    EXPECT_TRUE(grid->ValidateCellWide(u"\u00fcber"));
    EXPECT_TRUE(grid->Modified());
    EXPECT_EQ(grid->RowModified(1), showModified);
    grid->HideInplaceEdit();
  }
}

}  // namespace
