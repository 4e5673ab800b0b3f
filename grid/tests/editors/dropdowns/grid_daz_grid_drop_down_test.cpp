// The grid's editor over the grid drop-down: opened on a cell, picked from
// in its popup, committed and cancelled like the other drop-down editors.
#include "grid/editors/dropdowns/grid_daz_grid_drop_down.h"
#include "grid/tests/editors/cell_editor_fixture.h"

namespace {

// Fills the drop-down's own list with three fish under one header, opens it as the editor of cell
// (1, 1), and follows a pick from the popup into the cell. SetUp gets the editor from the grid
// once, and the tests share that instance through list. OpenListEditor also insists on focus,
// because the keys that follow go to the focused control.
class GridDazListEditorTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    list = grid->DazGridDropDown();
    ASSERT_NE(list, nullptr);
    list->Columns()->Add()->SetHeader(u"Fish");
    list->BeginUpdate();
    for (const char16_t* name : {u"Barbel", u"Bream", u"Chub"}) list->Items()->Add()->Text()->Add(name);
    list->EndUpdate();
  }
  void OpenListEditor(const String& cellText) {
    OpenEditor(edDazGridDropDown, cellText);
    ASSERT_TRUE(list->Visible());
    ASSERT_TRUE(list->Focused());
  }
  TGridDazGridDropDown* list = nullptr;
};

TEST_F(GridDazListEditorTest, TheGridMakesItOnceInItsStyle) {
  EXPECT_EQ(grid->DropDownEditor(edDazGridDropDown), list);
  EXPECT_EQ(grid->DazGridDropDown(), list);
  EXPECT_FALSE(list->Visible());
  EXPECT_TRUE(list->WorkMode);
  // The grid inside the drop-down is a separate one, not the grid being edited.
  EXPECT_NE(list->Grid(), grid);
  EXPECT_EQ(list->Grid(), list->DazColGrid());
  // It keeps the style it was made with when the grid's style changes later.
  const TZUVStyle made = list->GetComponentStyle();
  // Takes whichever of the two styles differs from the current one, so the grid's style really
  // changes.
  grid->SetComponentStyle(made == tsWindows7 ? tsOffice2010Blue : tsWindows7);
  EXPECT_EQ(list->GetComponentStyle(), made);
  list->SetComponentStyle(tsWindows7);
  EXPECT_EQ(list->HeaderColor(), 0xFDFBFA);
}

TEST_F(GridDazListEditorTest, OpeningShowsTheCellTextAndKeepsTheHeaderRow) {
  OpenListEditor(u"Bream");
  EXPECT_EQ(list->Text(), u"Bream");
  EXPECT_TRUE(list->DazColGrid()->FixedRowAlways());
}

TEST_F(GridDazListEditorTest, PickingARowAndEnterCommitsItAndEndsTheEdit) {
  OpenListEditor(u"Barbel");
  Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(list->DroppedDown());
  EXPECT_TRUE(grid->EditMode());
  // Two steps down from "Barbel" pass "Bream" and reach "Chub".
  Press(VK_DOWN);
  Press(VK_DOWN);
  EXPECT_EQ(list->Text(), u"Chub");
  // The first Enter only closes the popup; the second one commits the text and ends the edit.
  Press(VK_RETURN);
  EXPECT_FALSE(list->DroppedDown());
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"Chub");
}

TEST_F(GridDazListEditorTest, EscapePutsBackTheCellText) {
  OpenListEditor(u"Barbel");
  Type(u"br");
  // "b" alone would also fit "Barbel"; the "r" settles it, and the text takes the item's own
  // capitals.
  EXPECT_EQ(list->Text(), u"Bream");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"Barbel");
}

TEST_F(GridDazListEditorTest, TabIsClaimedOnlyWhenTheGridWantsIt) {
  EXPECT_FALSE(Claims(list, VK_TAB));
  EXPECT_FALSE(Claims(list, VK_RETURN));
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  // The editor answers from the grid's current options, so the same instance now claims Tab.
  EXPECT_TRUE(Claims(list, VK_TAB));
}

}  // namespace
