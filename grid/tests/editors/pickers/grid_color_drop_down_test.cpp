// The colour picker as the editor of coloured cells: opened on the cell's
// colour, picking by keys and mouse, committing and Escape.
#include <tuple>
#include <vector>

#include "grid/editors/pickers/grid_color_drop_down.h"
#include "grid/model/cell_graphic.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/class_registry.h"

namespace {

// Records every OnColorSelect, which reports a pick while the edit still runs. The cell itself is
// written only when the edit is committed, so tests can check the two apart.
class GridColorDropDownTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    grid->OnColorSelect = [this](TObject*, int32_t ACol, int32_t ARow, TColor Color, const String& Value) {
      colorSelects.emplace_back(ACol, ARow, Color, Value);
    };
  }
  TGridColorDropDown* OpenColorPicker(const String& cellText = u"cell") {
    OpenEditor(edColorPickerDropDown, cellText);
    TGridColorDropDown* picker = grid->ColorPickerDropDown();
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    // The test goes on after a failure here.
    EXPECT_TRUE(picker && picker->Visible());
    return picker;
  }
  // Both helpers read the current cell. After a key that moves in the grid they would read another
  // cell than the edited one.
  TColor CellColor() { return grid->Colors(grid->Col(), grid->Row()); }
  String CellText() { return grid->Cells(grid->Col(), grid->Row()); }

  std::vector<std::tuple<int32_t, int32_t, TColor, String>> colorSelects;
};

TEST_F(GridColorDropDownTest, TheEditorIsMadeOnceWithTheDefaultColoursAndClaimsEnterAndEscape) {
  // Set before the picker is first asked for, so the check below shows that a picker made later
  // still takes the grid's style.
  grid->SetComponentStyle(tsWindows7);
  TGridColorDropDown* picker = grid->ColorPickerDropDown();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(grid->ColorPickerDropDown(), picker);
  EXPECT_EQ(grid->DropDownEditor(edColorPickerDropDown), picker);
  EXPECT_EQ(picker->GetComponentStyle(), tsWindows7);
  EXPECT_FALSE(picker->Visible());
  ASSERT_EQ(picker->Colors()->Count(), 16);
  EXPECT_EQ(picker->Colors()->Items(0)->Caption(), u"Black");
  EXPECT_EQ(picker->Colors()->Items(4)->Caption(), u"Navy");
  EXPECT_TRUE(Claims(picker, VK_RETURN));
  EXPECT_TRUE(Claims(picker, VK_ESCAPE));
  // Tab belongs to the picker only while the grid tabs between cells; Enter and Escape are claimed
  // either way.
  EXPECT_FALSE(Claims(picker, VK_TAB));
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(Claims(picker, VK_TAB));
  EXPECT_TRUE(picker->WorkMode);
  // Registered by name, so that streaming can create the class from its name.
  EXPECT_NE(FindClass(u"TGridColorDropDown"), nullptr);
}

TEST_F(GridColorDropDownTest, TheEditStartsOnTheCellsColourWithoutSelecting) {
  // A colour outside the list has no item: the picker still holds the colour itself, but shows
  // index -1 and no text. The clNone case leaves its cell uncoloured.
  const struct {
    TColor cell;
    int32_t index;
    const char16_t* text;
  } cases[] = {{clNavy, 4, u"Navy"}, {clMaroon, 1, u"Maroon"}, {0x563412, -1, u""}, {clNone, -1, u""}};
  // Each case gets a row of its own, so no cell carries the colour of the case before.
  int32_t row = 1;
  for (const auto& c : cases) {
    grid->SetRow(row++);
    if (c.cell != clNone) grid->SetColors(grid->Col(), grid->Row(), c.cell);
    TGridColorDropDown* picker = OpenColorPicker();
    EXPECT_EQ(picker->SelectedColor(), c.cell);
    EXPECT_EQ(picker->ItemIndex(), c.index);
    EXPECT_EQ(picker->Text(), c.text);
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
  }
  // Taking over the cell's colour at the start of an edit must not look like a pick by the user.
  EXPECT_TRUE(colorSelects.empty());
}

// Behind a hidden column the edited cell (real column 3, shown as column 2)
// gives the picker its colour and takes the pick; the cell of real column 2
// keeps its own.
TEST_F(GridColorDropDownTest, BehindAHiddenColumnThePickerEditsTheColourOfItsOwnCell) {
  // With column 1 hidden, display column 2 is real column 3. The two real columns get different
  // colours, so the picker's start colour shows which cell it read.
  grid->HideColumn(1);
  grid->SetCol(2);
  ASSERT_EQ(grid->RealCol(), 3);
  grid->SetColors(2, 1, clMaroon);
  grid->SetColors(3, 1, clNavy);
  grid->SetCells(3, 1, u"cell");
  UseKind(edColorPickerDropDown);
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  TGridColorDropDown* picker = grid->ColorPickerDropDown();
  ASSERT_TRUE(picker && picker->Visible());
  EXPECT_EQ(picker->SelectedColor(), clNavy);
  // Alt+Down opens the popup, Down steps from Navy (index 4) to Purple (index 5), and Enter writes
  // colour and name.
  Press(VK_DOWN, {ssAlt});
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Colors(3, 1), clPurple);
  EXPECT_EQ(grid->Cells(3, 1), u"Purple");
  EXPECT_EQ(grid->Colors(2, 1), clMaroon);
}

TEST_F(GridColorDropDownTest, AKeyPicksInTheOpenPopupAndEnterWritesTheColourAndItsText) {
  grid->SetColors(grid->Col(), grid->Row(), clNavy);
  TGridColorDropDown* picker = OpenColorPicker();
  Press(VK_DOWN, {ssAlt});
  ASSERT_TRUE(picker->DroppedDown());
  Press(VK_DOWN);
  EXPECT_EQ(picker->ItemIndex(), 5);
  EXPECT_TRUE(picker->DroppedDown());
  EXPECT_TRUE(grid->EditMode());
  // Exactly one event: neither the start of the edit nor the opening of the popup counts as a
  // pick.
  ASSERT_EQ(colorSelects.size(), 1u);
  EXPECT_EQ(colorSelects[0], std::make_tuple(grid->Col(), grid->Row(), clPurple, String(u"Purple")));
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellColor(), clPurple);
  EXPECT_EQ(CellText(), u"Purple");
}

TEST_F(GridColorDropDownTest, AClickInThePopupPicksAndTheEditEndsWithThePick) {
  TGridColorDropDown* picker = OpenColorPicker();
  picker->ShowDropDown();
  Driver.RunUntilIdle();
  ASSERT_TRUE(picker->DroppedDown());
  TCustomItemSelector* panel = picker->ItemSelector()->ItemSelectorPanel();
  const TRect item = panel->GetItemRect(2);
  // Two pixels inside the item's corner, so the click lands on the item and not on its edge.
  Driver.Click(At(panel, {item.Left + 2, item.Top + 2}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(picker->SelectedColor(), clGreen);
  ASSERT_FALSE(colorSelects.empty());
  EXPECT_EQ(std::get<2>(colorSelects.back()), clGreen);
  // The click closed the popup but not the edit; Enter is still needed to write the pick into the
  // cell.
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellColor(), clGreen);
  EXPECT_EQ(CellText(), u"Green");
}

TEST_F(GridColorDropDownTest, EscapeLeavesTheCellAsItWas) {
  grid->SetColors(grid->Col(), grid->Row(), clNavy);
  TGridColorDropDown* picker = OpenColorPicker(u"kept");
  Press(VK_DOWN, {ssAlt});
  Press(VK_DOWN);
  // The picker has already moved on to the new colour, so Escape really has a pick to throw away.
  EXPECT_EQ(picker->SelectedColor(), clPurple);
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellColor(), clNavy);
  EXPECT_EQ(CellText(), u"kept");
  // The next edit commits again.
  OpenColorPicker(u"kept");
  Press(VK_RETURN);
  // Enter without a pick commits too: the cell's colour was still Navy, so its name replaces the
  // text "kept".
  EXPECT_EQ(CellText(), u"Navy");
}

TEST_F(GridColorDropDownTest, OnColorSelectedMayChangeTheColourAndTextWritten) {
  grid->SetColors(grid->Col(), grid->Row(), clNavy);
  // Colour and text come by reference and are written after the handler returns, so the cell gets
  // the handler's values instead of Navy.
  grid->OnColorSelected = [](TObject*, int32_t, int32_t, TColor& Color, String& Value) {
    // A TColor holds blue, green and red from the high byte down, so 0x563412 is red 12, green 34
    // and blue 56, written #123456.
    Color = 0x563412;
    Value = u"#123456";
  };
  OpenColorPicker();
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellColor(), 0x563412);
  EXPECT_EQ(CellText(), u"#123456");
}

TEST_F(GridColorDropDownTest, AShapeCellEditsItsFillColourAndKeepsTheCellColour) {
  TCellGraphic* graphic = grid->CreateCellGraphic(grid->Col(), grid->Row());
  graphic->SetCellType(ctShape);
  // A shape cell keeps its fill colour in the graphic's cell index. The picker starts there on
  // Olive (index 3), and Up takes it to Green (index 2).
  graphic->SetCellIndex(static_cast<int32_t>(clOlive));
  TGridColorDropDown* picker = OpenColorPicker();
  EXPECT_EQ(picker->ItemIndex(), 3);
  Press(VK_DOWN, {ssAlt});
  Press(VK_UP);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->GetCellGraphic(grid->Col(), grid->Row())->CellIndex(), static_cast<int32_t>(clGreen));
  // The pick went into the graphic alone; the cell's own colour was never set and stays clNone.
  EXPECT_EQ(CellColor(), clNone);
  EXPECT_EQ(CellText(), u"Green");
}

// With the popup closed these keys end the edit for the grid: the picker
// keeps its colour, nothing is picked, and the arrows move in the grid.
struct ClosedKeyCase {
  const char* Name;
  WORD Key;
  // Up and Down carry on as moves in the grid, to rows 1 and 3; the other keys only end the edit
  // and stay in row 2.
  int32_t RowAfter;  // the edit starts in row 2
};

class GridColorClosedKeyTest : public GridColorDropDownTest, public testing::WithParamInterface<ClosedKeyCase> {};

TEST_P(GridColorClosedKeyTest, TheKeyEndsTheEditWithoutAPick) {
  grid->SetRow(2);
  grid->SetColors(grid->Col(), grid->Row(), clNavy);
  TGridColorDropDown* picker = OpenColorPicker(u"Navy");
  ASSERT_FALSE(picker->DroppedDown());
  Press(GetParam().Key);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_TRUE(grid->Focused());
  EXPECT_EQ(grid->Row(), GetParam().RowAfter);
  // Index 4 is Navy, the colour the edit began with.
  EXPECT_EQ(picker->ItemIndex(), 4) << "the picker did not step";
  EXPECT_TRUE(colorSelects.empty());
  // Row 2 is named outright, because after an arrow key the current cell is a different one.
  EXPECT_EQ(grid->Colors(grid->Col(), 2), clNavy);
  EXPECT_EQ(grid->Cells(grid->Col(), 2), u"Navy");
}

INSTANTIATE_TEST_SUITE_P(Keys, GridColorClosedKeyTest,
                         testing::Values(ClosedKeyCase{"Up", VK_UP, 1}, ClosedKeyCase{"Down", VK_DOWN, 3},
                                         ClosedKeyCase{"Home", VK_HOME, 2}, ClosedKeyCase{"PageUp", VK_PRIOR, 2},
                                         ClosedKeyCase{"PageDown", VK_NEXT, 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Leaving by an arrow key drops the edit instead of committing it, so the validation event must
// not come. The second edit ends with Enter and raises it once.
TEST_F(GridColorDropDownTest, UpAndDownLeaveWithoutValidatingTheText) {
  int validations = 0;
  grid->OnCellValidate = [&](TObject*, int32_t, int32_t, String&, bool&) { ++validations; };
  OpenColorPicker();
  Press(VK_DOWN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(validations, 0);
  OpenColorPicker();
  Press(VK_RETURN);
  EXPECT_EQ(validations, 1) << "Enter commits";
}

TEST_F(GridColorDropDownTest, EndStaysWithThePickerAndAltDownOpensThePopup) {
  TGridColorDropDown* picker = OpenColorPicker();
  Press(VK_END);
  EXPECT_TRUE(grid->EditMode());
  // With the popup closed, End still steps the picker to the last of its 16 colours, while Home in
  // the same state ends the edit.
  EXPECT_EQ(picker->ItemIndex(), 15);
  Press(VK_DOWN, {ssAlt});
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(picker->DroppedDown());
}

}  // namespace
