// The grid's multi-column list editor: opened on a cell, picked from by keys,
// completion and the mouse, committed and cancelled like the other
// drop-down editors.
#include "grid/editors/dropdowns/grid_grid_drop_down.h"
#include "grid/tests/editors/cell_editor_fixture.h"

namespace {

// Fills a two-column list with three fish and their lengths, opens it as the editor of cell (1,
// 1), and picks rows by keys, completion and mouse. Whichever way a row is picked, the first
// column supplies the editor's text, and that text is what a commit stores in the cell. SetUp
// keeps the grid's single instance in list, and the columns are added before the items whose texts
// fill them.
class GridListEditorTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    list = grid->GridDropDown();
    list->Columns()->Add()->SetHeader(u"Fish");
    list->Columns()->Add()->SetHeader(u"Length");
    list->BeginUpdate();
    // Only the first pair spells out its type; the others follow it. Its literals become plain
    // pointers, which lets names of different lengths share one element type.
    for (const auto& [name, length] : {std::pair{u"Barbel", u"60"}, {u"Bream", u"45"}, {u"Chub", u"50"}}) {
      multicolumn::TDropDownItem* item = list->Items()->Add();
      // Texts are added in column order: the name under Fish, then the length.
      item->Text()->Add(name);
      item->Text()->Add(length);
    }
    list->EndUpdate();
  }
  void OpenListEditor(const String& cellText) {
    OpenEditor(edGridDropDown, cellText);
    ASSERT_TRUE(list->Visible());
    ASSERT_TRUE(list->Focused());
  }
  TGridGridDropDown* list = nullptr;
};

TEST_F(GridListEditorTest, TheGridMakesItOnceInItsStyleAndEditable) {
  EXPECT_EQ(grid->DropDownEditor(edGridDropDown), list);
  EXPECT_EQ(grid->GridDropDown(), list);
  EXPECT_FALSE(list->Visible());
  EXPECT_TRUE(list->EditorEnabled());
  EXPECT_TRUE(list->WorkMode);
  grid->SetComponentStyle(tsOffice2010Blue);
  // The list was made in SetUp, so this shows that a later style change of the grid reaches an
  // existing editor.
  EXPECT_EQ(list->GetComponentStyle(), tsOffice2010Blue);
  EXPECT_EQ(list->HeaderColor(), 0xEDDBCD);
}

TEST_F(GridListEditorTest, OpeningSelectsTheItemOfTheCellText) {
  struct Case {
    const char16_t* cell;
    int32_t index;
  };
  // An empty cell selects the first item, yet its text stays empty. "Pike" matches nothing, which
  // gives -1, and is still shown as it stands.
  for (const Case& c : {Case{u"Bream", 1}, Case{u"", 0}, Case{u"Pike", -1}}) {
    SCOPED_TRACE(StringToUtf8(c.cell));
    OpenListEditor(c.cell);
    EXPECT_EQ(list->ItemIndex(), c.index);
    EXPECT_EQ(list->Text(), c.cell);
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
  }
}

TEST_F(GridListEditorTest, PickingARowInThePopupAndEnterCommitsItAndEndsTheEdit) {
  OpenListEditor(u"Barbel");
  Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(list->DroppedDown());
  EXPECT_TRUE(grid->EditMode());
  // Two steps down from "Barbel" lead to "Chub", and the editor's text follows each move before
  // anything is committed.
  Press(VK_DOWN);
  Press(VK_DOWN);
  EXPECT_EQ(list->Text(), u"Chub");
  // Enter in the open list reaches the editor, which commits and ends the edit.
  Press(VK_RETURN);
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"Chub");
}

TEST_F(GridListEditorTest, AClickOnARowPicksItAndEnterCommits) {
  OpenListEditor(u"");
  list->ShowDropDown();
  Driver.RunUntilIdle();
  ASSERT_TRUE(list->DroppedDown());
  // Row 0 holds the headers, so row 2 is the second item, "Bream".
  const TRect cell = list->List()->CellRect(0, 2);
  Driver.Click(At(list->List(), {cell.Left + 5, cell.Top + 5}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(list->DroppedDown());
  EXPECT_EQ(list->Text(), u"Bream");
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"Bream");
}

TEST_F(GridListEditorTest, TypingCompletesAndEnterStoresTheItemText) {
  OpenListEditor(u"");
  // Makes sure completion starts from an empty text, although opening on an empty cell has already
  // selected the first item.
  list->SetText(String());
  Type(u"c");
  // The typed "c" becomes "Chub", with the item's capital letter.
  EXPECT_EQ(list->Text(), u"Chub");
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"Chub");
}

TEST_F(GridListEditorTest, EscapePutsBackTheCellText) {
  OpenListEditor(u"Barbel");
  Type(u"br");
  // Completion has replaced the text, so Escape has a real change to undo.
  EXPECT_EQ(list->Text(), u"Bream");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"Barbel");
}

TEST_F(GridListEditorTest, DownOnTheClosedEditorCommitsAndMovesToTheNextRow) {
  OpenListEditor(u"Bream");
  Press(VK_DOWN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_EQ(grid->Cells(1, 1), u"Bream");
  EXPECT_EQ(list->ItemIndex(), 1);  // the key went to the grid, not to the list
}

}  // namespace
