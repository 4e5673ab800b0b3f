// The value-list editor: Name=Value lines shown, edited in place and read
// back, its columns filling its width, no selection shown while disabled.
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/value_list_editor.h"
#include "platform/ui/grids/inplace_edit.h"

namespace {

class ValueListEditorTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Editor = Add<TValueListEditor>({10, 10, 330, 200});
    Editor->Strings()->Add(u"Species=Trout");
    Editor->Strings()->Add(u"Count=120");
    Editor->Strings()->Add(u"Weir=");
    ShowForm();
    Editor->SetFocus();
    Driver.RunUntilIdle();
  }
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  void Type(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  TValueListEditor* Editor = nullptr;
};

TEST_F(ValueListEditorTest, ShowsKeysAndValuesUnderTitles) {
  EXPECT_EQ(Editor->ColCount(), 2);
  EXPECT_EQ(Editor->RowCount(), 4);
  EXPECT_EQ(Editor->FixedRows(), 1);
  EXPECT_EQ(Editor->Cells(0, 0), u"Key");
  EXPECT_EQ(Editor->Cells(1, 0), u"Value");
  EXPECT_EQ(Editor->Cells(0, 2), u"Count");
  EXPECT_EQ(Editor->Cells(1, 2), u"120");
  // Keys takes a grid row, while Values takes a key's name.
  EXPECT_EQ(Editor->Keys(3), u"Weir");
  EXPECT_EQ(Editor->Values(u"Species"), u"Trout");
  Editor->TitleCaptions()->SetStrings(0, u"Name");
  EXPECT_EQ(Editor->Cells(0, 0), u"Name");
  // Without display options the title row goes, so row 0 now holds the first line instead of a
  // caption.
  Editor->SetDisplayOptions({});
  EXPECT_EQ(Editor->FixedRows(), 0);
  EXPECT_EQ(Editor->Cells(0, 0), u"Species");
}

TEST_F(ValueListEditorTest, ValuesEditedInPlaceAreReadBack) {
  Editor->SetCol(1);
  Editor->SetRow(2);
  Press(VK_F2);
  ASSERT_TRUE(Editor->EditorMode());
  // End puts the caret behind the old value, so the 5 is appended: 120 becomes 1205. Typing at
  // once could replace the value instead.
  Press(VK_END);
  Type(u"5");
  Press(VK_RETURN);
  EXPECT_EQ(Editor->Values(u"Count"), u"1205");
  EXPECT_EQ(Editor->Strings()->Strings(1), u"Count=1205");
  Editor->SetRow(3);
  // No F2 here: typing on a cell opens its editor by itself.
  Type(u"Lower");
  Press(VK_RETURN);
  EXPECT_EQ(Editor->Values(u"Weir"), u"Lower");
}

TEST_F(ValueListEditorTest, KeysNeedKeyEditAndKeyUniqueRefusesDuplicates) {
  Editor->SetCol(0);
  Editor->SetRow(1);
  Type(u"X");
  // The editor may not exist yet or may exist hidden; both mean that no edit began.
  EXPECT_TRUE(Editor->InplaceEditor() == nullptr || !Editor->InplaceEditor()->Visible());
  EXPECT_EQ(Editor->Keys(1), u"Species");
  Editor->SetKeyOptions({keyEdit, keyUnique});
  // Count is already the key of row 2, so Return must put back the old key in row 1.
  Type(u"Count");
  Press(VK_RETURN);
  EXPECT_EQ(Editor->Keys(1), u"Species") << "a duplicate key is refused";
  EXPECT_EQ(Editor->Cells(0, 1), u"Species");
  Type(u"Fish");
  Press(VK_RETURN);
  EXPECT_EQ(Editor->Keys(1), u"Fish");
  // Renaming a key keeps its value on the same line.
  EXPECT_EQ(Editor->Values(u"Fish"), u"Trout");
}

TEST_F(ValueListEditorTest, RowsAddedAndDeletedByKeysAndCalls) {
  Press(VK_INSERT);
  EXPECT_EQ(Editor->RowCount(), 4) << "without keyAdd nothing is added";
  Editor->SetKeyOptions({keyEdit, keyAdd, keyDelete});
  Press(VK_INSERT);
  EXPECT_EQ(Editor->RowCount(), 5);
  // The new line goes to the end and becomes the current row, so the typed text lands in it.
  EXPECT_EQ(Editor->Row(), 4);
  Type(u"Reach");
  Press(VK_RETURN);
  EXPECT_EQ(Editor->Strings()->Strings(3), u"Reach=");
  Editor->SetRow(1);
  Press(VK_DELETE, {ssCtrl});
  // Reach made four lines; deleting Species leaves Count, Weir and Reach.
  EXPECT_EQ(Editor->Strings()->Count(), 3);
  EXPECT_EQ(Editor->Keys(1), u"Count");
  // The answer is the grid row, title included: the fourth line is row 4.
  EXPECT_EQ(Editor->InsertRow(u"Year", u"2024", true), 4);
  Editor->SetValues(u"Count", u"7");
  EXPECT_EQ(Editor->Cells(1, 1), u"7");
  Editor->Strings()->Clear();
  EXPECT_EQ(Editor->RowCount(), 2) << "one empty line stays";
  EXPECT_EQ(Editor->Cells(0, 1), u"");
}

TEST_F(ValueListEditorTest, DisabledEditorTakesNoInput) {
  Editor->SetEnabled(false);
  Editor->SetCol(1);
  Editor->SetRow(1);
  Driver.Click(Editor->ClientToScreen({200, 30}));
  Type(u"Pike");
  EXPECT_EQ(Editor->Values(u"Species"), u"Trout");
}

// Shown disabled, the list highlights no cell: no selection is drawn.
TEST_F(ValueListEditorTest, DisabledEditorShowsNoSelection) {
  Editor->SetCol(1);
  Editor->SetRow(2);
  // The focus leaves the editor before the first count, so the two counts differ by the enabled
  // state and not by the focus.
  Add<TEdit>({10, 210, 100, 231})->SetFocus();
  Driver.RunUntilIdle();
  auto highlighted = [&] {
    Driver.RunUntilIdle();
    int32_t count = 0;
    for (int32_t y = 0; y < Editor->ClientHeight(); ++y)
      for (int32_t x = 0; x < Editor->ClientWidth(); ++x)
        count += TTestDriver::Pixel(Editor->Handle(), {x, y}) == static_cast<COLORREF>(ColorToRGB(clHighlight));
    return count;
  };
  EXPECT_GT(highlighted(), 100) << "enabled, the selected cell shows";
  Editor->SetEnabled(false);
  EXPECT_EQ(highlighted(), 0);
}

// The value column takes what the key column leaves of the client width:
// when the list is sized and when the key column is.
TEST_F(ValueListEditorTest, TheTwoColumnsFillTheWidth) {
  // Each column is followed by a grid line. With a client width of 300, lines of 1 and a key
  // column of 90, the value column has to be 208.
  auto filled = [&] { return Editor->ColWidths(0) + Editor->ColWidths(1) + 2 * Editor->GridLineWidth(); };
  EXPECT_EQ(filled(), Editor->ClientWidth());
  Editor->SetWidth(450);
  Driver.RunUntilIdle();
  EXPECT_EQ(filled(), Editor->ClientWidth());
  Editor->SetColWidths(0, 90);
  EXPECT_EQ(Editor->ColWidths(0), 90);
  // Checked without running until idle, so the value column must adjust within the call.
  EXPECT_EQ(filled(), Editor->ClientWidth());
  Editor->SetWidth(200);
  Driver.RunUntilIdle();
  EXPECT_EQ(filled(), Editor->ClientWidth());
}

}  // namespace
