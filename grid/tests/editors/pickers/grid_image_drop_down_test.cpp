// The image picker as the editor of image-list and data-image cells: opened
// on the cell's image, picking by keys and mouse, committing and Escape.
#include <array>
#include <vector>

#include "grid/editors/pickers/grid_image_drop_down.h"
#include "grid/model/cell_graphic.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/class_registry.h"

namespace {

// Tests the image picker that edits a cell by choosing an entry of the grid's image list. SetUp
// gives the grid four images and records the picks it reports; a test then prepares the current
// cell, opens the picker on it, picks by key or click and reads the cell back. An image-list cell
// keeps its index in its cell graphic, a data-image cell keeps it as the cell's text, so the two
// are prepared and checked differently. The cell has to be prepared before opening, because the
// picker takes its start index from it.
class GridImageDropDownTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    // The list needs the form as its owner, so the inherited SetUp must have run first.
    images = new TCustomImageList(Form);
    images->SetWidth(16);
    images->SetHeight(16);
    // Four blank images make 0 to 3 the valid indexes; the tests count on 3 being the last.
    for (int i = 0; i < 4; ++i) {
      TBitmap image(16, 16);
      images->Add(&image, nullptr);
    }
    grid->SetGridImages(images);
    grid->OnImageSelect = [this](TObject*, int32_t ACol, int32_t ARow, int32_t Index) {
      selected.push_back({ACol, ARow, Index});
    };
  }
  // Makes the current cell an image-list cell showing image index.
  void MakeImageListCell(int32_t index) {
    TCellGraphic* graphic = grid->CreateCellGraphic(grid->Col(), grid->Row());
    graphic->SetCellType(ctImageList);
    graphic->SetCellIndex(index);
  }
  // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value; a
  // failure is recorded and the test goes on.
  TGridImageDropDown* OpenPicker(const String& cellText = String()) {
    OpenEditor(edImagePickerDropDown, cellText);
    TGridImageDropDown* picker = grid->ImagePickerDropDown();
    EXPECT_TRUE(picker && picker->Visible());
    return picker;
  }
  // Needs a cell that already has a graphic, as the result of GetCellGraphic is used without a
  // check.
  int32_t CellImage() { return grid->GetCellGraphic(grid->Col(), grid->Row())->CellIndex(); }

  TCustomImageList* images = nullptr;
  std::vector<std::array<int32_t, 3>> selected;
};

// Repeated requests give the same control, with the style the grid had been given beforehand. It
// does not claim Enter or Escape, unlike the date editor, yet both keys still end an edit, as the
// tests below show.
TEST_F(GridImageDropDownTest, TheEditorIsMadeOnceWithTheGridsStyleAndClaimsTabOnly) {
  grid->SetComponentStyle(tsWindows7);
  TGridImageDropDown* picker = grid->ImagePickerDropDown();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(grid->ImagePickerDropDown(), picker);
  EXPECT_EQ(grid->DropDownEditor(edImagePickerDropDown), picker);
  EXPECT_EQ(picker->GetComponentStyle(), tsWindows7);
  EXPECT_EQ(picker->ItemAppearance()->ColorHot(), 0xFDFBFAu);
  EXPECT_FALSE(picker->Visible());
  EXPECT_FALSE(Claims(picker, VK_RETURN));
  EXPECT_FALSE(Claims(picker, VK_ESCAPE));
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(Claims(picker, VK_TAB));
  EXPECT_TRUE(picker->WorkMode);
  EXPECT_NE(FindClass(u"TGridImageDropDown"), nullptr);
}

TEST_F(GridImageDropDownTest, AnImageListCellOpensOnItsImageAndEnterCommitsThePick) {
  MakeImageListCell(2);
  TGridImageDropDown* picker = OpenPicker();
  EXPECT_EQ(picker->Images(), images);
  EXPECT_EQ(picker->Items()->Count(), 4);
  EXPECT_EQ(picker->ItemIndex(), 2);
  // Showing the cell's own image on opening must not be reported as a pick.
  EXPECT_TRUE(selected.empty());
  picker->ShowDropDown();
  Driver.RunUntilIdle();
  ASSERT_TRUE(picker->DroppedDown());
  // Moves from image 2 to 3 while the popup is open; the edit goes on until Enter.
  Press(VK_DOWN);
  EXPECT_EQ(picker->ItemIndex(), 3);
  EXPECT_TRUE(grid->EditMode());
  // One Enter closes the popup and ends the edit.
  Press(VK_RETURN);
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellImage(), 3);
  ASSERT_FALSE(selected.empty());
  // Looks at the last report only, so the number of reports during the pick is left open.
  EXPECT_EQ(selected.back()[2], 3);
}

// Behind a hidden column the edited image-list cell (real column 3, shown as
// column 2) gives the picker its image and takes the pick.
TEST_F(GridImageDropDownTest, BehindAHiddenColumnThePickerEditsTheImageOfItsOwnCell) {
  grid->HideColumn(1);
  grid->SetCol(2);
  ASSERT_EQ(grid->RealCol(), 3);
  // Cell graphics are addressed by the real column, 3, whereas SetCol above took the shown column,
  // 2.
  TCellGraphic* graphic = grid->CreateCellGraphic(3, 1);
  graphic->SetCellType(ctImageList);
  graphic->SetCellIndex(1);
  UseKind(edImagePickerDropDown);
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  TGridImageDropDown* picker = grid->ImagePickerDropDown();
  ASSERT_TRUE(picker && picker->Visible());
  EXPECT_EQ(picker->ItemIndex(), 1);
  picker->ShowDropDown();
  Driver.RunUntilIdle();
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  ASSERT_NE(grid->GetCellGraphic(3, 1), nullptr);
  EXPECT_EQ(grid->GetCellGraphic(3, 1)->CellIndex(), 2);
}

TEST_F(GridImageDropDownTest, AClickInThePopupPicksAndTheEditEndsWithThePick) {
  MakeImageListCell(0);
  TGridImageDropDown* picker = OpenPicker();
  picker->ShowDropDown();
  Driver.RunUntilIdle();
  TCustomItemSelector* panel = picker->ItemSelector()->ItemSelectorPanel();
  const TRect cell = panel->GetItemRect(1);
  // Two pixels inside the item's top left corner is enough to hit image 1.
  Driver.Click(At(panel, {cell.Left + 2, cell.Top + 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(picker->ItemIndex(), 1);
  EXPECT_FALSE(picker->DroppedDown());
  // The click closes the popup; the edit is then ended explicitly before the cell is read.
  grid->HideInplaceEdit();
  EXPECT_EQ(CellImage(), 1);
}

TEST_F(GridImageDropDownTest, EscapeLeavesTheCellAsItWas) {
  MakeImageListCell(1);
  TGridImageDropDown* picker = OpenPicker();
  // The popup is closed here, so Down changes the picker's index directly, from 1 to 2. Escape
  // discards that and the cell keeps 1.
  Press(VK_DOWN);
  EXPECT_EQ(picker->ItemIndex(), 2);
  EXPECT_TRUE(grid->EditMode());
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellImage(), 1);
}

TEST_F(GridImageDropDownTest, OnImageSelectedMayChangeTheIndexWritten) {
  MakeImageListCell(0);
  // Index is passed by reference. Nothing is picked and the picker stands on 0, so the 3 found in
  // the cell can only come from this handler.
  grid->OnImageSelected = [](TObject*, int32_t, int32_t, int32_t& Index) { Index = 3; };
  OpenPicker();
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(CellImage(), 3);
}

// The text "1" selects image 1 on opening, End goes to the last of the four images, and Enter
// writes its index back as the text "3".
TEST_F(GridImageDropDownTest, ADataImageCellKeepsTheIndexAsText) {
  TCellGraphic* graphic = grid->CreateCellGraphic(grid->Col(), grid->Row());
  graphic->SetCellType(ctDataImage);
  TGridImageDropDown* picker = OpenPicker(u"1");
  EXPECT_EQ(picker->ItemIndex(), 1);
  Press(VK_END);
  EXPECT_EQ(picker->ItemIndex(), 3);
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(grid->Col(), grid->Row()), u"3");
}

}  // namespace
