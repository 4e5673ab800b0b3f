// The in-place editor: opening it, writing back, Escape, leaving, masks.
#include <string>
#include <vector>

#include "platform/tests/ui/grids/grid_test_support.h"
#include "platform/ui/grids/inplace_edit.h"

namespace {
// A string grid that logs its edit hooks.
class TEditLogGrid : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  std::vector<std::string> log;
  String mask;

 protected:
  String GetEditMask(int32_t c, int32_t r) override {
    log.push_back("GetEditMask " + std::to_string(c) + "," + std::to_string(r));
    return mask;
  }
  String GetEditText(int32_t c, int32_t r) override {
    log.push_back("GetEditText " + std::to_string(c) + "," + std::to_string(r));
    return TStringGrid::GetEditText(c, r);
  }
  void SetEditText(int32_t c, int32_t r, const String& value) override {
    log.push_back("SetEditText " + std::to_string(c) + "," + std::to_string(r) + " " + StringToUtf8(value));
    TStringGrid::SetEditText(c, r, value);
  }
};
}  // namespace

class GridEditing : public GridTest {
 protected:
  TEditLogGrid* MakeEditGrid() {
    auto* grid = MakeGrid<TEditLogGrid>(5, 5);
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    grid->SetCells(1, 1, u"old");
    grid->SetCells(1, 2, u"below");
    grid->log.clear();
    return grid;
  }
  bool EditorShown(TCustomGrid* grid) { return grid->InplaceEditor() && grid->InplaceEditor()->Visible(); }
};

TEST_F(GridEditing, F2OpensTheEditorOverTheCellAndEnterWritesBack) {
  auto* grid = MakeEditGrid();
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  EXPECT_TRUE(grid->EditorMode());
  TInplaceEdit* editor = grid->InplaceEditor();
  EXPECT_EQ(editor->Text(), u"old");
  EXPECT_EQ(editor->BoundsRect(), grid->CellRect(1, 1));
  EXPECT_TRUE(editor->Focused());
  EXPECT_EQ(Form->ActiveControl(), grid);  // the grid stays the active control
  Driver.TypeText(u"er");                 // F2 leaves the caret at the end
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_FALSE(EditorShown(grid));
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(grid->Cells(1, 1), u"older");
  EXPECT_TRUE(grid->Focused());
  EXPECT_EQ(grid->log, (std::vector<std::string>{"GetEditMask 1,1", "GetEditText 1,1", "SetEditText 1,1 older"}));
}

TEST_F(GridEditing, TheEditorFollowsItsCellWhenWidthsChange) {
  auto* grid = MakeEditGrid();
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  grid->SetColWidths(0, 30);
  grid->SetColWidths(1, 100);
  EXPECT_EQ(grid->InplaceEditor()->BoundsRect(), grid->CellRect(1, 1));
  EXPECT_EQ(grid->CellRect(1, 1), Rect(31, 25, 131, 49));
}

TEST_F(GridEditing, TypingOpensTheEditorWithTheCharacterAndMovingWritesBack) {
  auto* grid = MakeEditGrid();
  Driver.TypeText(u"new");
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"new");  // the first character replaced the selected text
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Cells(1, 1), u"new");
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_FALSE(EditorShown(grid));
}

TEST_F(GridEditing, EscapeRestoresTheTextAndClosesTheEditor) {
  auto* grid = MakeEditGrid();
  Driver.PressKey(VK_F2);
  Driver.TypeText(u"zzz");
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  EXPECT_FALSE(EditorShown(grid));
  EXPECT_EQ(grid->Cells(1, 1), u"old");
}

// A program may free the editor, also while it is open: the grid goes on
// without it, takes back the focus the editor had and makes a new editor
// when it edits again.
TEST_F(GridEditing, AFreedEditorIsForgottenAndMadeAgain) {
  auto* grid = MakeEditGrid();
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  delete grid->InplaceEditor();
  EXPECT_EQ(grid->InplaceEditor(), nullptr);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_TRUE(grid->Focused()) << "the focus comes back to the grid";
  Driver.PressKey(VK_DOWN);
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"below");
}

TEST_F(GridEditing, LeavingTheGridWritesBack) {
  auto* other = Add<TLoggingControl>(Rect(350, 0, 390, 20), "other");
  auto* grid = MakeEditGrid();
  Driver.PressKey(VK_F2);
  Driver.TypeText(u"!");
  Driver.RunUntilIdle();
  other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Cells(1, 1), u"old!");
  EXPECT_FALSE(EditorShown(grid));
}

TEST_F(GridEditing, ClickOnTheCurrentCellAndDoubleClickOpenTheEditor) {
  auto* grid = MakeEditGrid();
  Driver.Click(CellCenter(grid, 1, 2));  // another cell: only selects it
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 2);
  EXPECT_FALSE(EditorShown(grid));
  Driver.Click(CellCenter(grid, 1, 2));  // the current cell: edits it
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"below");
  Driver.PressKey(VK_UP);
  Driver.RunUntilIdle();
  EXPECT_FALSE(EditorShown(grid));
  grid->SetOptions(grid->Options() - TGridOptions{goEditing});
  Driver.DoubleClick(CellCenter(grid, 1, 1));
  Driver.RunUntilIdle();
  EXPECT_FALSE(EditorShown(grid));  // without goEditing nothing opens
  grid->SetOptions(grid->Options() + TGridOptions{goEditing});
  Driver.DoubleClick(CellCenter(grid, 2, 2));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_TRUE(EditorShown(grid));
}

TEST_F(GridEditing, TheEditMaskOfTheCellLimitsTyping) {
  auto* grid = MakeEditGrid();
  grid->mask = u"00-00;1;_";
  grid->SetCells(1, 1, u"");
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  Driver.PressKey(VK_HOME);
  Driver.TypeText(u"1a2b34");
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->InplaceEditor()->EditText(), u"12-34");
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Cells(1, 1), u"12-34");
}

// The editor mode may be switched on while the editor cannot show yet: before
// the grid has a window, or while another control has the focus. The editor
// shows once the grid gets the focus.
TEST_F(GridEditing, AnEditorModeSetBeforeTheGridHadTheFocusShowsItsEditorWithTheFocus) {
  struct TCase {
    const char* Name;
    bool AlwaysShow;  // goAlwaysShowEditor set before the grid had a window; else EditorMode while unfocused
  };
  for (const TCase& c : {TCase{"always shown, set before the window", true}, TCase{"editor mode, unfocused", false}}) {
    SCOPED_TRACE(c.Name);
    auto* other = Add<TLoggingControl>(Rect(0, 220, 50, 240), "other");
    auto* grid = Add<TEditLogGrid>(Rect(0, 0, 340, 200));
    grid->SetOptions(grid->Options() + TGridOptions{goEditing} +
                     (c.AlwaysShow ? TGridOptions{goAlwaysShowEditor} : TGridOptions{}));
    grid->SetCells(1, 1, u"old");
    ShowForm();
    other->SetFocus();
    Driver.RunUntilIdle();
    if (!c.AlwaysShow) {
      grid->SetEditorMode(true);
      EXPECT_FALSE(EditorShown(grid)) << "the grid is not the active control";
    }
    grid->SetFocus();
    Driver.RunUntilIdle();
    ASSERT_TRUE(EditorShown(grid));
    EXPECT_EQ(grid->InplaceEditor()->Text(), u"old");
    EXPECT_EQ(grid->InplaceEditor()->BoundsRect(), grid->CellRect(1, 1));
    EXPECT_TRUE(grid->InplaceEditor()->Focused());
    delete grid;
    delete other;
  }
}

TEST_F(GridEditing, AlwaysShownEditorFollowsTheCurrentCell) {
  auto* grid = MakeEditGrid();
  grid->SetOptions(grid->Options() + TGridOptions{goAlwaysShowEditor});
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"old");
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  ASSERT_TRUE(EditorShown(grid));
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"below");
  EXPECT_EQ(grid->InplaceEditor()->BoundsRect(), grid->CellRect(1, 2));
  // Right with the whole text selected (or at its end) moves on to the next
  // cell; within the text it moves the caret.
  Driver.PressKey(VK_RIGHT);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 2);
  Driver.PressKey(VK_LEFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 1);
  Driver.PressKey(VK_F2);  // the caret to the end of "below"
  Driver.PressKey(VK_LEFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->InplaceEditor()->SelStart(), 4);
}
