// The detail drop-down as the editor of detail cells: opened on the item the
// cell names, picking by completion, keys and mouse, committing and Escape.
#include "grid/editors/dropdowns/grid_detail_drop_down.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/class_registry.h"

namespace {

// Gives the detail drop-down three captions, opens it on a cell, and checks which item is current
// and what text reaches the cell. The items belong to the editor the grid hands out, so SetUp
// fills them once and OpenDetail gets the same instance back after starting the edit. CellText
// reads the current cell, so a test that changes the row has to remember the old row itself.
class GridDetailDropDownTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    TGridDetailPickerDropDown* detail = grid->DetailPickerDropDown();
    for (const char16_t* caption : {u"Apple", u"Apricot", u"Banana"}) detail->Items()->Add()->SetCaption(caption);
    // Counts selections, so a test can show that merely starting an edit makes none.
    detail->OnSelect = [this](TObject*) { ++selects; };
  }
  TGridDetailPickerDropDown* OpenDetail(const String& cellText) {
    OpenEditor(edDetailDropDown, cellText);
    TGridDetailPickerDropDown* detail = grid->DetailPickerDropDown();
    // The null test comes first, so a missing editor is reported as a failure instead of being
    // dereferenced here.
    EXPECT_TRUE(detail && detail->Visible());
    return detail;
  }
  String CellText() { return grid->Cells(grid->Col(), grid->Row()); }

  int selects = 0;
};

TEST_F(GridDetailDropDownTest, TheEditorIsMadeOnceWithTheGridsStyleAndClaimsTabOnly) {
  grid->SetComponentStyle(tsWindows7);
  TGridDetailPickerDropDown* detail = grid->DetailPickerDropDown();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(grid->DetailPickerDropDown(), detail);
  EXPECT_EQ(grid->DropDownEditor(edDetailDropDown), detail);
  EXPECT_EQ(detail->GetComponentStyle(), tsWindows7);
  EXPECT_FALSE(detail->Visible());
  EXPECT_TRUE(detail->EditorEnabled());
  EXPECT_FALSE(Claims(detail, VK_RETURN));
  EXPECT_FALSE(Claims(detail, VK_ESCAPE));
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(Claims(detail, VK_TAB));
  EXPECT_TRUE(detail->WorkMode);
  // The class can also be found by its name in the class registry.
  EXPECT_NE(FindClass(u"TGridDetailPickerDropDown"), nullptr);
}

TEST_F(GridDetailDropDownTest, TheEditStartsOnTheItemTheCellNamesWithoutCompletingOrSelecting) {
  const struct {
    const char16_t* cell;
    // The cell must equal a caption exactly, capitals included. "Ap" only begins two captions and
    // "apple" differs in case, so both give -1, while the cell's text is still shown unchanged.
    int32_t index;
  } cases[] = {{u"Apricot", 1}, {u"Ap", -1}, {u"apple", -1}, {u"Banana", 2}};
  for (const auto& c : cases) {
    TGridDetailPickerDropDown* detail = OpenDetail(c.cell);
    EXPECT_EQ(detail->Text(), c.cell);
    EXPECT_EQ(detail->ItemIndex(), c.index) << std::u16string(c.cell).size();
    grid->HideInplaceEdit();
    // Ending the edit writes the text back as it was, even when it names no item.
    EXPECT_EQ(CellText(), c.cell);
  }
  EXPECT_EQ(selects, 0);
}

TEST_F(GridDetailDropDownTest, TypedTextIsCompletedAndEnterCommitsIt) {
  TGridDetailPickerDropDown* detail = OpenDetail(String());
  Type(u"ba");
  // Completion ignores case when it looks for the item but keeps what was typed: "ba" finds
  // "Banana" at index 2, yet the text and the stored cell read "banana".
  EXPECT_EQ(detail->Text(), u"banana");
  EXPECT_EQ(detail->ItemIndex(), 2);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellText(), u"banana");
}

TEST_F(GridDetailDropDownTest, DownInTheOpenPopupMovesInTheListAndAClickPicks) {
  TGridDetailPickerDropDown* detail = OpenDetail(u"Apple");
  detail->ShowDropDown();
  Driver.RunUntilIdle();
  ASSERT_TRUE(detail->DroppedDown());
  Press(VK_DOWN);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(detail->DroppedDown());
  // While the popup is open Down belongs to the list, so the pick goes from index 0 to 1 and the
  // edit goes on.
  EXPECT_EQ(detail->ItemIndex(), 1);
  TCustomItemSelector* panel = detail->ItemSelector()->ItemSelectorPanel();
  const TRect cell = panel->GetItemRect(2);
  // Three pixels inside the corner of item 2 is enough to hit it; the click picks "Banana" and
  // closes the popup.
  Driver.Click(At(panel, {cell.Left + 3, cell.Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(detail->ItemIndex(), 2);
  EXPECT_FALSE(detail->DroppedDown());
  // No Enter is needed here: hiding the editor stores the picked caption.
  grid->HideInplaceEdit();
  EXPECT_EQ(CellText(), u"Banana");
}

TEST_F(GridDetailDropDownTest, DownInTheClosedEditMovesToTheNextRowKeepingThePick) {
  const int32_t row = grid->Row();
  TGridDetailPickerDropDown* detail = OpenDetail(u"Apple");
  Press(VK_DOWN);
  // With the popup closed, Down goes to the grid. The pick stays on item 0, and "Apple" is
  // committed to the row being left.
  EXPECT_EQ(detail->ItemIndex(), 0);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(grid->Col(), row), u"Apple");
  EXPECT_EQ(grid->Row(), row + 1);
}

TEST_F(GridDetailDropDownTest, EscapeLeavesTheCellAsItWas) {
  TGridDetailPickerDropDown* detail = OpenDetail(u"Apple");
  Type(u"b");
  EXPECT_EQ(detail->Text(), u"banana");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  // The completed "banana" is dropped along with the typed letter.
  EXPECT_EQ(CellText(), u"Apple");
}

}  // namespace
