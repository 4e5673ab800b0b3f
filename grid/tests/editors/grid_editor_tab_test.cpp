// Tab in the special cell editors of a grid that tabs between cells: the
// value is validated and stored, and the next cell becomes current; a refused
// value keeps the edit open on its cell.
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/ui/components/screen.h"

namespace {

class GridEditorTabTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    TGridOptions options = grid->Options();
    options.Include(goTabs);
    grid->SetOptions(options);
  }
};

TEST_F(GridEditorTabTest, TabStoresTheValueAndMovesToTheNextCell) {
  for (TEditorType kind : {edComboEdit, edSpinEdit, edEditBtn, edUnitEditBtn, edTrackbarDropDown, edMemoDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    grid->SetCol(1);
    OpenEditor(kind, u"5");
    ASSERT_TRUE(grid->EditMode());
    Press(VK_TAB);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Cells(1, 1), u"5");
    grid->HideInplaceEdit();
  }
}

TEST_F(GridEditorTabTest, ARefusedValueKeepsTheEditOnItsCell) {
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String& Value, bool& Valid) { Valid = Value != u"7"; };
  for (TEditorType kind : {edComboEdit, edSpinEdit, edEditBtn, edTrackbarDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    grid->SetCol(1);
    OpenEditor(kind, u"5");
    TWinControl* editor = grid->Focused() ? nullptr : Screen()->ActiveControl();
    ASSERT_NE(editor, nullptr);
    editor->SetText(u"7");
    Press(VK_TAB);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(grid->EditMode());
    Press(VK_ESCAPE);
  }
}

}  // namespace
