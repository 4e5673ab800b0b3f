// An edit that a left click opened puts the caret of the text, combo,
// track-bar, memo and calculator editors at the character under the mouse
// pointer, with nothing selected; other edits keep their usual selection.
#include <functional>
#include <vector>

#include "grid/editors/dropdowns/grid_calculator_drop_down.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/dropdowns/grid_drop_downs.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/ui/controls/edits/edit_messages.h"

namespace {

// Checks where the caret lands when an edit opens, for five editor kinds described by one table of
// cases. A case gives the kind, a cell text and two functions that find the editor and the window
// holding its text. The tests open the editor once to learn where a character is drawn, leave the
// edit, put the mouse there and open it again. The grid's LButFlg tells a click-opened edit from
// any other, so it must be set before the editor opens.
struct ClickCaretCase {
  TEditorType kind;
  String cellText;
  std::function<TWinControl*(TRevUvarorEvur*)> editor;
  // The window that holds the editor's text (the combo's own edit).
  std::function<HWND(TWinControl*)> editPart;
};

class GridEditorClickCaretTest : public CellEditorTest {
 protected:
  static std::vector<ClickCaretCase> Cases() {
    const auto ownWindow = [](TWinControl* editor) { return editor->Handle(); };
    // Each text has more than three characters, so the character at index 3 exists in each case.
    // The combo's text lives in an inner edit window, so its case asks for EditHandle; the others
    // use the editor's own window.
    return {
        {edNormal, u"abcdefgh", [](TRevUvarorEvur* g) -> TWinControl* { return g->NormalEdit(); }, ownWindow},
        {edComboEdit, u"abcdefgh", [](TRevUvarorEvur* g) -> TWinControl* { return g->Combobox(); },
         [](TWinControl* editor) { return static_cast<TGridCombo*>(editor)->EditHandle(); }},
        {edTrackbarDropDown, u"12345", [](TRevUvarorEvur* g) -> TWinControl* { return g->TrackbarDropDown(); },
         ownWindow},
        {edMemoDropDown, u"abcdefgh", [](TRevUvarorEvur* g) -> TWinControl* { return g->MemoDropDown(); }, ownWindow},
        {edCalculatorDropDown, u"1234", [](TRevUvarorEvur* g) -> TWinControl* { return g->CalculatorDropDown(); },
         ownWindow},
    };
  }
  // The screen point just right of the left edge of the character at index,
  // read from an open editor.
  static TPoint ScreenPointOfChar(HWND editPart, int32_t index) {
    const LRESULT at = SendMessage(editPart, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    // The message packs x into the low word and y into the high word. Casting to int16_t keeps a
    // negative coordinate negative, and the small offsets move the point from the character's
    // corner to its inside.
    TPoint point{static_cast<int16_t>(at & 0xFFFF) + 1, static_cast<int16_t>((at >> 16) & 0xFFFF) + 2};
    ClientToScreen(editPart, &point);
    return point;
  }
  static std::pair<int32_t, int32_t> Selection(HWND editPart) {
    DWORD start = 0, end = 0;
    // Equal start and end mean a bare caret with nothing selected.
    SendMessage(editPart, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int32_t>(start), static_cast<int32_t>(end)};
  }
  // Opens the editor once to learn where its third character is drawn, then
  // leaves the edit with the cell as it was.
  TPoint ThirdCharacter(const ClickCaretCase& c) {
    OpenEditor(c.kind, c.cellText);
    // The position has to be read while the editor is open. Index 3 counts from zero, so in
    // "abcdefgh" the point lies on "d" and the caret belongs after "abc".
    const TPoint point = ScreenPointOfChar(c.editPart(c.editor(grid)), 3);
    Press(VK_ESCAPE);
    return point;
  }
};

TEST_F(GridEditorClickCaretTest, AClickThatOpensTheEditPutsTheCaretUnderTheMouse) {
  for (const ClickCaretCase& c : Cases()) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const TPoint third = ThirdCharacter(c);
    Driver.MouseMove(third);
    // Stands in for the click that would open the edit. The mouse is already in place, because the
    // caret is set while the editor opens.
    grid->SetLButFlg(true);
    OpenEditor(c.kind, c.cellText);
    TWinControl* editor = c.editor(grid);
    ASSERT_TRUE(editor->Visible());
    EXPECT_EQ(Selection(c.editPart(editor)), std::make_pair(3, 3));
    // Placing the caret uses up the flag, so the next edit is not taken for a clicked one.
    EXPECT_FALSE(grid->LButFlg());
    Press(VK_ESCAPE);
  }
}

TEST_F(GridEditorClickCaretTest, WithTheMouseOffTheEditorTheNoteStaysAndNothingMoves) {
  grid->Navigation()->SetEditSelectAll(true);
  for (const ClickCaretCase& c : Cases()) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // The other control lies below the grid, so the pointer is over no cell editor.
    Driver.MouseMove(other->ClientToScreen({5, 5}));
    OpenEditor(c.kind, c.cellText);
    TWinControl* editor = c.editor(grid);
    // The usual selection is measured first with the flag off, then compared with an opening that
    // has it on.
    const auto usual = Selection(c.editPart(editor));
    Press(VK_ESCAPE);
    grid->SetLButFlg(true);
    OpenEditor(c.kind, c.cellText);
    EXPECT_EQ(Selection(c.editPart(editor)), usual);
    EXPECT_TRUE(grid->LButFlg());
    Press(VK_ESCAPE);
    // Nothing used up the flag, so it is cleared by hand; otherwise the next round's baseline
    // would open with it set.
    grid->SetLButFlg(false);
  }
}

TEST_F(GridEditorClickCaretTest, AnEditNotOpenedByAClickKeepsItsUsualSelection) {
  grid->Navigation()->SetEditSelectAll(true);
  for (const ClickCaretCase& c : Cases()) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const TPoint third = ThirdCharacter(c);
    Driver.MouseMove(third);
    OpenEditor(c.kind, c.cellText);
    TWinControl* editor = c.editor(grid);
    // The pointer is on the character as in the click test, but the flag was never set, so the
    // caret must not go there.
    EXPECT_NE(Selection(c.editPart(editor)), std::make_pair(3, 3));
    Press(VK_ESCAPE);
  }
}

TEST_F(GridEditorClickCaretTest, ARealClickWithCaretPositioningPutsTheTextCaretUnderTheMouse) {
  grid->MouseActions()->SetCaretPositioning(true);
  const ClickCaretCase text = Cases().front();
  const TPoint third = ThirdCharacter(text);
  // The edit has to be closed, so that the click itself opens it.
  ASSERT_FALSE(grid->EditMode());
  // The test does not touch the flag here: a real click has to set it, open the edit and have it
  // cleared again.
  Driver.Click(third);
  Driver.RunUntilIdle();
  TWinControl* editor = text.editor(grid);
  ASSERT_TRUE(editor && editor->Visible());
  EXPECT_EQ(Selection(text.editPart(editor)), std::make_pair(3, 3));
  EXPECT_FALSE(grid->LButFlg());
}

TEST_F(GridEditorClickCaretTest, AMaskedTextEditOpenedByAClickSkipsTheFirstCharacterSelection) {
  grid->Navigation()->SetImproveMaskSel(true);
  // The mask has eight letter places, one for each letter of "abcdefgh". It is set before the
  // character is measured, so the point belongs to the masked edit.
  grid->OnGetEditMask = [](TObject*, int32_t, int32_t, String& Mask) { Mask = u"LLLLLLLL;1;_"; };
  const ClickCaretCase text = Cases().front();
  const TPoint third = ThirdCharacter(text);
  OpenEditor(edNormal, u"abcdefgh");
  // Without a click, ImproveMaskSel selects the first character. The clicked opening below must
  // end with a bare caret at 3 instead.
  EXPECT_EQ(Selection(grid->NormalEdit()->Handle()), std::make_pair(0, 1)) << "a key-opened edit";
  Press(VK_ESCAPE);
  Driver.MouseMove(third);
  grid->SetLButFlg(true);
  OpenEditor(edNormal, u"abcdefgh");
  EXPECT_EQ(Selection(grid->NormalEdit()->Handle()), std::make_pair(3, 3));
  Press(VK_ESCAPE);
}

}  // namespace
