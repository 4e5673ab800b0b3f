// How an edit starts in each editor kind: the property event names the
// edited cell the same way in every editor, also beside a hidden column; a
// character typed on a cell arrives in the editor it opens; the drop-downs
// take the cell's looks and their editable part as every edit sets them.
#include <string>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/options/navigation.h"
#include "grid/tests/editors/cell_editor_fixture.h"

namespace {

class GridEditorStartTest : public CellEditorTest {
 protected:
  // The text the running edit's editor shows.
  String EditorText(TEditorType kind) {
    switch (kind) {
      case edComboEdit:
      case edComboList: return grid->Combobox()->Text();
      case edEditBtn: return grid->EditBtn()->Text();
      case edUnitEditBtn: return grid->UnitEditBtn()->Text();
      case edSpinEdit: return grid->SpinEdit()->Text();
      case edRichEdit: return grid->InplaceRichEdit()->Text();
      default: return grid->DropDownEditor(kind)->Text();
    }
  }
};

TEST_F(GridEditorStartTest, ThePropertyEventNamesTheCellByItsStorageColumnBesideAHiddenColumn) {
  grid->HideColumn(1);
  // Display column 1 now shows storage column 2.
  for (TEditorType kind : {edNormal, edNumeric, edSpinEdit, edComboEdit, edMemoDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    grid->SetCol(1);
    grid->SetRow(2);
    UseKind(kind);
    std::string asked;
    grid->OnGetEditorProp = [&](TObject*, int32_t c, int32_t r, TEditLink*) {
      asked += std::to_string(c) + "," + std::to_string(r) + ";";
    };
    Press(VK_F2);
    ASSERT_TRUE(grid->EditMode());
    EXPECT_EQ(asked, "2,2;");
    grid->HideInplaceEdit();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

TEST_F(GridEditorStartTest, ACharacterTypedOnACellArrivesInTheEditorItOpens) {
  grid->AddComboString(u"5");
  grid->AddComboString(u"7");
  for (TEditorType kind : {edComboEdit, edComboList, edEditBtn, edUnitEditBtn, edSpinEdit, edRichEdit, edMemoDropDown,
                           edCalculatorDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    UseKind(kind);
    grid->SetCells(1, 1, u"");
    Type(u"7");
    ASSERT_TRUE(grid->EditMode());
    EXPECT_EQ(EditorText(kind), u"7");
    grid->HideInplaceEdit();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

// The grid and list drop-downs, the detail and the time drop-down are edited
// by typing, whatever an earlier edit's property event made of them.
TEST_F(GridEditorStartTest, EveryEditMakesTheTypingDropDownsEditable) {
  for (TEditorType kind : {edTimePickerDropDown, edDetailDropDown, edGridDropDown, edDazGridDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    grid->OnGetEditorProp = [this](TObject*, int32_t, int32_t r, TEditLink*) {
      if (r == 1) grid->DropDownEditor(grid->EditControl())->SetEditorEnabled(false);
    };
    for (int32_t row : {1, 2}) {
      grid->SetRow(row);
      OpenEditor(kind, u"");
      ASSERT_TRUE(grid->DropDownEditor(kind)->Visible());
      EXPECT_TRUE(grid->DropDownEditor(kind)->EditorEnabled());
      grid->HideInplaceEdit();
      grid->SetFocus();
      Driver.RunUntilIdle();
    }
  }
}

// The colour and image pickers show the cell's pick, not its background.
TEST_F(GridEditorStartTest, ThePickersKeepTheirOwnColourOverAColouredCell) {
  for (TEditorType kind : {edColorPickerDropDown, edImagePickerDropDown, edMemoDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const TColor own = grid->DropDownEditor(kind)->Color();
    ASSERT_NE(own, clRed);
    grid->SetColors(1, 1, clRed);
    OpenEditor(kind, u"");
    ASSERT_TRUE(grid->DropDownEditor(kind)->Visible());
    EXPECT_EQ(grid->DropDownEditor(kind)->Color(), kind == edMemoDropDown ? clRed : own);
    grid->HideInplaceEdit();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

// With EditSelectAll a character typed into a combo that F2 opened replaces
// the cell's text, as it does in the text editor's typing start; without it
// the caret waits at the end.
TEST_F(GridEditorStartTest, AfterF2TheEditableCombosTextIsSelectedAsEditSelectAllAsks) {
  UseKind(edComboEdit);
  for (bool selectAll : {true, false}) {
    SCOPED_TRACE(selectAll);
    grid->Navigation()->SetEditSelectAll(selectAll);
    grid->SetCells(1, 1, u"55");
    Press(VK_F2);
    ASSERT_TRUE(grid->EditMode());
    Type(u"7");
    EXPECT_EQ(grid->Combobox()->Text(), selectAll ? u"7" : u"557");
    grid->HideInplaceEdit();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

}  // namespace
