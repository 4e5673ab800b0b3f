// The drop-down cell editors: made with the grid's style, Alt+Down, Escape,
// validation, the special keys, and the editors whose drop-downs are still
// to come standing ready.
#include "grid/editors/dropdowns/grid_drop_downs.h"
#include "grid/editors/pickers/grid_color_drop_down.h"
#include "grid/editors/dropdowns/grid_detail_drop_down.h"
#include "grid/editors/pickers/grid_image_drop_down.h"
#include "grid/editors/dropdowns/grid_grid_drop_down.h"
#include "grid/editors/dropdowns/grid_daz_grid_drop_down.h"
#include "grid/editors/pickers/grid_timepicker_drop_down.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

namespace {

// Runs the same checks over several drop-down editors, chiefly the track bar and the memo, to show
// that style, Alt+Down, commit, Escape, refusal and special keys work through the common base
// type. OpenDropDown starts the edit for a kind and returns whichever editor the grid keeps for
// it. Loops end each edit before they open the next one.
class GridDropDownEditorsTest : public CellEditorTest {
 protected:
  TDazCustomDropDown* OpenDropDown(TEditorType kind, const String& cellText) {
    OpenEditor(kind, cellText);
    TDazCustomDropDown* editor = grid->DropDownEditor(kind);
    EXPECT_TRUE(editor && editor->Visible());
    return editor;
  }
};

TEST_F(GridDropDownEditorsTest, ADropDownMadeAfterAStyleChangeTakesTheChangedStyle) {
  grid->SetComponentStyle(tsOffice2010Black);
  // Each editor is first asked for after a different style change, so each takes the style the
  // grid has at that moment.
  EXPECT_EQ(grid->TrackbarDropDown()->GetComponentStyle(), tsOffice2010Black);
  grid->SetComponentStyle(tsOffice2003Olive);
  EXPECT_EQ(grid->MemoDropDown()->GetComponentStyle(), tsOffice2003Olive);
}

TEST_F(GridDropDownEditorsTest, AltDownOpensThePopupWithoutEndingTheEdit) {
  for (TEditorType kind : {edTrackbarDropDown, edMemoDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TDazCustomDropDown* editor = OpenDropDown(kind, u"3");
    Press(VK_DOWN, TShiftState{ssAlt});
    EXPECT_TRUE(editor->DroppedDown());
    EXPECT_TRUE(grid->EditMode());
    EXPECT_EQ(grid->Row(), 1);
    // Closes the popup and then the edit, so the next kind starts with neither open.
    editor->HideDropDown(true);
    grid->HideInplaceEdit();
  }
}

TEST_F(GridDropDownEditorsTest, EnterStoresTheTextAndATrackBarCellOpensAtItsPosition) {
  TDazCustomDropDown* editor = OpenDropDown(edTrackbarDropDown, u"4");
  // The track bar reads its position from the cell's text.
  EXPECT_EQ(grid->TrackbarDropDown()->Position(), 4);
  editor->SetText(u"7");
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"7");
}

TEST_F(GridDropDownEditorsTest, AMemoCellKeepsItsLinesThroughAnEdit) {
  OpenDropDown(edMemoDropDown, u"first\r\nsecond");
  // The line break in the cell splits it into two memo lines. Enter joins them again with nothing
  // added at the end, so an unchanged edit leaves the cell equal.
  EXPECT_EQ(grid->MemoDropDown()->MemoText()->Count(), 2);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"first\r\nsecond");
}

TEST_F(GridDropDownEditorsTest, EscapePutsBackTheCellTextOrTheValueARefusalLeft) {
  struct Case {
    TEditorType kind;
    bool refuseFirst;
    const char16_t* expected;
  };
  // Each kind runs with and without a refusal. Without one, Escape returns to "2". With one, Enter
  // on "5" is refused and leaves "9", and that is the value Escape returns to after "6".
  for (const Case& c : {Case{edTrackbarDropDown, false, u"2"}, Case{edTrackbarDropDown, true, u"9"},
                        Case{edMemoDropDown, false, u"2"}, Case{edMemoDropDown, true, u"9"}}) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.refuseFirst ? " refused" : ""));
    RefuseAndReplace(u"5", u"9");
    TDazCustomDropDown* editor = OpenDropDown(c.kind, u"2");
    if (c.refuseFirst) {
      editor->SetText(u"5");
      Press(VK_RETURN);
      ASSERT_TRUE(grid->EditMode());
      // Asks the grid for the editor again, so the check reads the one in use after the refusal.
      editor = grid->DropDownEditor(c.kind);
      EXPECT_EQ(editor->Text(), u"9");
    }
    editor->SetText(u"6");
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), c.expected);
  }
}

TEST_F(GridDropDownEditorsTest, TabIsClaimedOnlyWhenTheGridKeepsIt) {
  TDazCustomDropDown* trackBar = grid->TrackbarDropDown();
  TDazCustomDropDown* memo = grid->MemoDropDown();
  // The two kinds differ here: the track bar claims Enter and the memo does not, while both treat
  // Tab alike.
  EXPECT_TRUE(Claims(trackBar, VK_RETURN));
  EXPECT_FALSE(Claims(memo, VK_RETURN));
  EXPECT_FALSE(Claims(trackBar, VK_TAB));
  EXPECT_FALSE(Claims(memo, VK_TAB));
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(Claims(trackBar, VK_TAB));
  EXPECT_TRUE(Claims(memo, VK_TAB));
}

TEST_F(GridDropDownEditorsTest, TheEditorsOfTheDropDownsStillToComeBelongToAGridOnly) {
  // Each editor is deleted straight after it is made, so none stays behind with its owner.
  auto makeAll = [](TComponent* owner) {
    delete new TGridTimepickerDropDown(owner);
    delete new TGridDetailPickerDropDown(owner);
    delete new TGridGridDropDown(owner);
    delete new TGridDazGridDropDown(owner);
    delete new TGridColorDropDown(owner);
    delete new TGridImageDropDown(owner);
  };
  EXPECT_NO_THROW(makeAll(grid));
  // The form is a component but not a grid, so it is refused as an owner.
  EXPECT_THROW(makeAll(Form), EInvalidCast);
  // A local object owned by the grid: it is destroyed when the test body ends, before the fixture
  // takes the grid down.
  TGridTimepickerDropDown timePicker(grid);
  EXPECT_FALSE(timePicker.FocusDraw());
  EXPECT_TRUE(timePicker.WorkMode);
}

}  // namespace
