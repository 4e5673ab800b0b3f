// Typing into a special cell editor reports the editor's text through the
// grid's OnEditChange; filling the editor when the edit starts does not.
#include <vector>

#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/date_time.h"

namespace {

// Records each text the grid reports through OnEditChange and compares it with what was entered.
// RecordChanges must run before the editor opens, or a report caused by filling it would go
// unnoticed; the handler also checks that reports name cell (1, 1).
class GridEditorChangeTest : public CellEditorTest {
 protected:
  void RecordChanges() {
    grid->OnEditChange = [this](TObject*, int32_t ACol, int32_t ARow, const String& Value) {
      changes.push_back(Value);
      EXPECT_EQ(ACol, 1);
      EXPECT_EQ(ARow, 1);
    };
  }
  std::vector<String> changes;
};

TEST_F(GridEditorChangeTest, TypingReportsTheTextAndTheFillDoesNot) {
  RecordChanges();
  for (TEditorType kind : {edComboEdit, edEditBtn, edSpinEdit, edTrackbarDropDown, edMemoDropDown}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Drops the reports of the previous kind, so the emptiness check covers only this opening.
    changes.clear();
    OpenEditor(kind, u"");
    EXPECT_TRUE(changes.empty());
    Type(u"7");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), u"7");
    Press(VK_ESCAPE);
  }
}

TEST_F(GridEditorChangeTest, AChangedDateIsReportedAsDateText) {
  RecordChanges();
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  Press(VK_HOME);
  // Home goes to the first part of the date and Up changes it. Which part comes first can depend
  // on the locale, so the expected text comes from the picker's own date.
  Press(VK_UP);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), DateToStr(grid->DateTimePicker()->Date()));
}

}  // namespace
