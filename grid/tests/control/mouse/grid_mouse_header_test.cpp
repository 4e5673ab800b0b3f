// Headers and fixed cells under real clicks: sorting by a header click and
// when a release does not sort, sizing by a double click on a header
// border, the filter button, the fixed-cell editors, and radio groups.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <vector>

#include "grid/companions/drop_lists.h"
#include "grid/companions/trans_editors.h"
#include "grid/model/control_list.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/control_look.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/windowing/beep.h"

namespace {

class MouseHeaderTest : public MouseGridTest {
 protected:
  void SetUp() override {
    MouseGridTest::SetUp();
    grid->SetRowCount(4);
    grid->SortSettings()->SetShow(true);
    grid->SetCells(1, 1, u"b");
    grid->SetCells(1, 2, u"c");
    grid->SetCells(1, 3, u"a");
    grid->OnClickSort = [this](TObject*, int32_t) { ++sorts; };
  }
  std::vector<String> Column1() { return {grid->Cells(1, 1), grid->Cells(1, 2), grid->Cells(1, 3)}; }
  TPoint HeaderMiddle(int32_t col) {
    const TRect r = grid->CellRect(col, 0);
    return {(r.Left + r.Right) / 2 - 8, (r.Top + r.Bottom) / 2};
  }
  const std::vector<String> unsorted{u"b", u"c", u"a"};
  const std::vector<String> ascending{u"a", u"b", u"c"};
  int32_t sorts = 0;
};

TEST_F(MouseHeaderTest, AHeaderClickSorts) {
  ClickAt(HeaderMiddle(1));
  EXPECT_EQ(sorts, 1);
  EXPECT_EQ(Column1(), ascending);
}

// A check box in a header keeps its clicks from sorting, also behind a
// hidden column, where the header shown is another real column.
TEST_F(MouseHeaderTest, AHeaderCheckBoxBehindAHiddenColumnKeepsOnlyItsOwnClicksFromSorting) {
  grid->AddCheckBox(2, 0, false, false);
  grid->HideColumn(1);
  // Display column 1 is real column 2 with the box, display column 2 real column 3 without one.
  ClickAt(InCell(1, 0, 8, 8));
  EXPECT_EQ(sorts, 0);
  ClickAt(InCell(2, 0, 8, 8));
  EXPECT_EQ(sorts, 1);
}

TEST_F(MouseHeaderTest, ReleasesThatDoNotSort) {
  AddOptions({goColSizing});
  struct Case {
    const char* name;
    std::function<void()> gesture;
  };
  const TRect header = grid->CellRect(1, 0);
  const Case cases[] = {
      {"pressed on the header, released on a cell",
       [&] {
         Driver.AdvanceClock(kApart);
         Driver.MouseDown(Screen(HeaderMiddle(1)));
         Driver.MouseUp(Screen(InCell(1, 2)));
         Driver.RunUntilIdle();
       }},
      {"pressed on a cell, released on the header",
       [&] {
         Driver.AdvanceClock(kApart);
         Driver.MouseDown(Screen(InCell(1, 2)));
         Driver.MouseUp(Screen(HeaderMiddle(1)));
         Driver.RunUntilIdle();
       }},
      {"within 4 pixels of the header's left border",
       [&] {
         ClickAt({header.Left + 2, header.Top + 5});
       }},
      {"a double click on the header's right border",
       [&] {
         DoubleClickAt({header.Right - 1, header.Top + 5});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.gesture();
    EXPECT_EQ(sorts, 0);
    EXPECT_EQ(Column1(), unsorted);
  }
}

// With columns movable, by the class library or by the grid's own move, a
// plain click on a header sorts, also when a mouse move reports the pointer
// still at the press point; a gesture that moved a column does not sort. The
// grid's own move, once the pointer left the press point, is a drag even
// when it ends where it began: it sorts nothing either.
TEST_F(MouseHeaderTest, AHeaderClickSortsWhileColumnsAreMovable) {
  AddOptions({goColMoving});
  grid->SetCells(1, 0, u"h1");
  for (const bool enhanced : {false, true}) {
    SCOPED_TRACE(enhanced ? "the grid's own move" : "the class library's move");
    grid->SetEnhRowColMove(enhanced);
    sorts = 0;
    ClickAt(HeaderMiddle(1));
    EXPECT_EQ(sorts, 1) << "a plain click";
    PressAt(HeaderMiddle(1));
    MoveTo(HeaderMiddle(1));
    ReleaseAt(HeaderMiddle(1));
    EXPECT_EQ(sorts, 2) << "a move reported at the press point";
    PressAt(HeaderMiddle(1));
    MoveTo(HeaderMiddle(3));
    MoveTo(HeaderMiddle(1));
    ReleaseAt(HeaderMiddle(1));
    EXPECT_EQ(grid->Cells(1, 0), u"h1");
    EXPECT_EQ(sorts, enhanced ? 2 : 3) << "away and back";
    const int32_t before = sorts;
    PressAt(HeaderMiddle(1));
    MoveTo(HeaderMiddle(3));
    ReleaseAt(HeaderMiddle(3));
    ASSERT_EQ(grid->Cells(3, 0), u"h1") << "the column moved";
    EXPECT_EQ(sorts, before) << "a column moved";
    grid->MoveColumn(3, 1);
  }
}

// A press in the class library's sizing zone of a header row below row 0
// (where the grid keeps no margin of its own) sorts when the release sized
// nothing; a release that sized the column does not sort.
TEST_F(MouseHeaderTest, APressOnASizingBorderOfALowerSortRowSortsUnlessItSized) {
  AddOptions({goColSizing});
  grid->SetRowCount(5);
  grid->SetFixedRows(2);
  grid->SortSettings()->SetRow(1);
  const TRect header = grid->CellRect(1, 1);
  const int32_t width = grid->ColWidths(1);
  const TPoint border{header.Right - 1, header.Top + 5};
  ClickAt(border);
  EXPECT_EQ(grid->ColWidths(1), width);
  EXPECT_EQ(sorts, 1);
  PressAt(border);
  MoveTo({border.x + 20, border.y});
  ReleaseAt({border.x + 20, border.y});
  ASSERT_EQ(grid->ColWidths(1), width + 20) << "the column was sized";
  EXPECT_EQ(sorts, 1);
}

TEST_F(MouseHeaderTest, TwoRowsAreTooFewToSort) {
  grid->SetRowCount(2);
  ClickAt(HeaderMiddle(1));
  EXPECT_EQ(sorts, 0);
}

TEST_F(MouseHeaderTest, ADoubleClickOnAHeaderBorderSizesTheColumnToItsContent) {
  AddOptions({goColSizing});
  grid->SetCells(1, 2, u"a much longer text than the column is wide");
  const int32_t width = grid->ColWidths(1);
  int32_t sized = -1, ended = -1;
  grid->OnColumnSize = [&](TObject*, int32_t ACol, bool&) { sized = ACol; };
  grid->OnEndColumnSize = [&](TObject*, int32_t ACol) { ended = ACol; };
  const TRect header = grid->CellRect(1, 0);
  DoubleClickAt({header.Right - 1, header.Top + 5});
  EXPECT_EQ(sized, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_GT(grid->ColWidths(1), width);
  EXPECT_EQ(sorts, 0);
  // The next click on the header sorts again.
  ClickAt(HeaderMiddle(1));
  EXPECT_EQ(sorts, 1);
}

TEST_F(MouseHeaderTest, AVetoedColumnSizeKeepsTheWidth) {
  AddOptions({goColSizing});
  grid->SetCells(1, 2, u"a much longer text than the column is wide");
  const int32_t width = grid->ColWidths(1);
  grid->OnColumnSize = [](TObject*, int32_t, bool& Allow) { Allow = false; };
  const TRect header = grid->CellRect(1, 0);
  DoubleClickAt({header.Right - 1, header.Top + 5});
  EXPECT_EQ(grid->ColWidths(1), width);
  EXPECT_EQ(sorts, 0);
}

TEST_F(MouseHeaderTest, TheFilterButtonOpensTheListWithoutSorting) {
  grid->OnGetColumnFilter = [](TObject*, int32_t Column, TStrings* Filter) {
    if (Column != 1) return;
    Filter->Add(u"a");
    Filter->Add(u"b");
  };
  const TRect header = grid->CellRect(1, 0);
  ClickAt({header.Right - 10, header.Top + 5});
  EXPECT_TRUE(grid->DropList()->Visible());
  EXPECT_EQ(grid->FilterListColumn(), 1);
  EXPECT_EQ(sorts, 0);
}

TEST_F(MouseHeaderTest, FixedCellEditorsOpenOnlyAwayFromSizableBorders) {
  AddOptions({goColSizing});
  grid->MouseActions()->SetFixedRowsEdit(fceLeftClick);
  grid->SetCells(2, 0, u"Title");
  const TRect header = grid->CellRect(2, 0);
  struct Case {
    int32_t x;
    bool opens;
  };
  for (const Case& c :
       {Case{header.Left + 2, false}, Case{header.Right - 3, false}, Case{(header.Left + header.Right) / 2, true}}) {
    SCOPED_TRACE(c.x);
    grid->TransEdit()->SetVisible(false);
    ClickAt({c.x, header.Top + 8});
    EXPECT_EQ(grid->TransEdit()->Visible(), c.opens);
  }
  EXPECT_EQ(grid->TransEdit()->Text(), u"Title");
}

TEST_F(MouseHeaderTest, AFixedColumnComboListsTheFixedComboValues) {
  grid->MouseActions()->SetFixedColsEdit(fceLeftClick);
  grid->MouseActions()->SetFixedColsEditor(fceComboList);
  TStringList values;
  for (const char16_t* text : {u"one", u"two", u"three"}) values.Add(text);
  grid->MouseActions()->SetFixedComboValues(&values);
  grid->SetCells(0, 2, u"two");
  ClickCell(0, 2);
  TGridTransCombo* combo = grid->TransCombo();
  ASSERT_TRUE(combo->Visible());
  EXPECT_EQ(combo->Style(), csDropDownList);
  ASSERT_EQ(combo->Items()->Count(), 3);
  EXPECT_EQ(combo->Items()->Strings(2), u"three");
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Col, 0);
  EXPECT_EQ(combo->Row, 2);
}

TEST_F(MouseHeaderTest, OnCanEditCellMayRefuseTheFixedCellEditor) {
  grid->MouseActions()->SetFixedRowsEdit(fceDblClick);
  grid->OnCanEditCell = [](TObject*, int32_t, int32_t, bool& CanEdit) { CanEdit = false; };
  DoubleClickAt(HeaderMiddle(2));
  EXPECT_FALSE(grid->TransEdit()->Visible());
}

// Behind a hidden column the application is asked about the header's real
// column, as for every other edit, and its veto holds there.
TEST_F(MouseHeaderTest, AFixedCellEditBehindAHiddenColumnAsksAboutItsRealColumn) {
  grid->MouseActions()->SetFixedRowsEdit(fceDblClick);
  grid->HideColumn(1);
  Driver.RunUntilIdle();
  std::vector<int32_t> asked;
  grid->OnCanEditCell = [&](TObject*, int32_t, int32_t ACol, bool& CanEdit) {
    asked.push_back(ACol);
    CanEdit = ACol != 3;
  };
  DoubleClickAt(HeaderMiddle(2));
  ASSERT_FALSE(asked.empty());
  for (const int32_t column : asked) EXPECT_EQ(column, 3);
  EXPECT_FALSE(grid->TransEdit()->Visible());
}

// Typing in either editor of a fixed cell reports each change with the
// cell it edits (its real column behind a hidden one) and the editor's
// text; filling the editor when it opens reports nothing.
TEST_F(MouseHeaderTest, TheFixedCellEditorsReportTheirChangesByTheRealColumn) {
  struct Change {
    int32_t col, row;
    String value;
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> changes;
  grid->OnEditChange = [&](TObject* Sender, int32_t ACol, int32_t ARow, const String& Value) {
    EXPECT_EQ(Sender, grid);
    changes.push_back({ACol, ARow, Value});
  };
  grid->MouseActions()->SetFixedRowsEdit(fceDblClick);
  grid->SetCells(3, 0, u"Old");
  grid->HideColumn(1);
  Driver.RunUntilIdle();
  for (const TGridFixedCellEditor kind : {fceEdit, fceComboEdit}) {
    SCOPED_TRACE(static_cast<int>(kind));
    changes.clear();
    grid->MouseActions()->SetFixedRowsEditor(kind);
    DoubleClickAt(HeaderMiddle(2));  // display column 2 is real column 3
    TWinControl* editor = kind == fceEdit ? static_cast<TWinControl*>(grid->TransEdit()) : grid->TransCombo();
    ASSERT_TRUE(editor->Visible());
    EXPECT_TRUE(changes.empty()) << "opening the editor is no change";
    editor->SetFocus();
    Driver.TypeText(u"x");
    Driver.RunUntilIdle();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), (Change{3, 0, kind == fceEdit ? grid->TransEdit()->Text() : grid->TransCombo()->Text()}));
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

TEST_F(MouseHeaderTest, TheFixedCellEditKeepsEnterAndStoresOnLeaving) {
  grid->MouseActions()->SetFixedRowsEdit(fceDblClick);
  grid->SetCells(2, 0, u"Old");
  DoubleClickAt(HeaderMiddle(2));
  TGridTransEdit* edit = grid->TransEdit();
  ASSERT_TRUE(edit->Visible());
  edit->SetText(u"New");
  const size_t beeps = BeepCount();
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_TRUE(edit->Visible()) << "Enter does not end the edit";
  EXPECT_EQ(BeepCount(), beeps) << "nor beep";
  int32_t done = 0;
  grid->OnEditingDone = [&](TObject*) { ++done; };
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_FALSE(edit->Visible());
  EXPECT_EQ(grid->Cells(2, 0), u"New");
  EXPECT_EQ(done, 1);
}

TEST_F(MouseHeaderTest, ARefusedFixedCellValueKeepsTheEditOpen) {
  grid->MouseActions()->SetFixedRowsEdit(fceDblClick);
  grid->SetCells(2, 0, u"Old");
  grid->OnCellValidate = [](TObject*, int32_t ACol, int32_t ARow, String&, bool& Valid) {
    EXPECT_EQ(ACol, 2);
    EXPECT_EQ(ARow, 0);
    Valid = false;
  };
  DoubleClickAt(HeaderMiddle(2));
  TGridTransEdit* edit = grid->TransEdit();
  ASSERT_TRUE(edit->Visible());
  edit->SetText(u"New");
  EXPECT_FALSE(edit->StopEdit());
  EXPECT_TRUE(edit->Visible());
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(grid->Cells(2, 0), u"Old");
}

// A horizontal radio group chooses by the caption widths plus 16 pixels of
// button room each (the XP control style).
TEST_F(MouseHeaderTest, ARadioGroupChoosesTheOptionUnderTheClick) {
  AddOptions({goEditing});
  grid->SetColWidths(2, 300);
  grid->ControlLook()->SetControlStyle(gridlook::csWinXP);
  TStrings* captions = grid->CreateRadio(2, 2, 1, 0);
  captions->Add(u"Perch");
  captions->Add(u"Brown trout");
  grid->Canvas()->Font()->Assign(grid->Font());
  const int32_t first = grid->Canvas()->TextWidth(u"Perch") + 16;
  const int32_t second = grid->Canvas()->TextWidth(u"Brown trout") + 16;
  std::vector<int32_t> clicked;
  grid->OnRadioClick = [&](TObject*, int32_t, int32_t, int32_t AIdx) { clicked.push_back(AIdx); };
  struct Case {
    int32_t dx, index;
  };
  for (const Case& c : {Case{first - 6, 0}, Case{first + 4, 1}, Case{first + second + 10, 1}, Case{first - 1, 0}}) {
    SCOPED_TRACE(c.dx);
    grid->ClickRadioGroupAt(2, 2, 5, c.dx);
    int32_t index = -2;
    ASSERT_TRUE(grid->GetRadioIdx(2, 2, index));
    EXPECT_EQ(index, c.index);
  }
  EXPECT_EQ(clicked, (std::vector<int32_t>{0, 1, 0})) << "a click past the last option changes nothing";
  // The same through a real click in the cell.
  ClickCell(2, 2, first + 4, 5);
  int32_t index = -2;
  grid->GetRadioIdx(2, 2, index);
  EXPECT_EQ(index, 1);
}

// Options one below the other take a line each: the larger of the button
// room and the height of the caption font's "gh".
TEST_F(MouseHeaderTest, AnUprightRadioGroupChoosesByTheLineUnderTheClick) {
  AddOptions({goEditing});
  grid->SetRowHeights(2, 120);
  grid->ControlLook()->SetControlStyle(gridlook::csWinXP);
  TStrings* captions = grid->CreateRadio(2, 2, 0, 0);
  captions->Add(u"Perch");
  captions->Add(u"Brown trout");
  captions->Add(u"Eel");
  grid->Canvas()->Font()->Assign(grid->Font());
  const int32_t line = std::max(16, grid->Canvas()->TextHeight(u"gh"));
  std::vector<int32_t> clicked;
  grid->OnRadioClick = [&](TObject*, int32_t, int32_t, int32_t AIdx) { clicked.push_back(AIdx); };
  struct Case {
    int32_t dy, index;
  };
  for (const Case& c : {Case{2 * line + 1, 2}, Case{line - 1, 0}, Case{line, 1}, Case{3 * line, 1}, Case{-1, 1}}) {
    SCOPED_TRACE(c.dy);
    grid->ClickRadioGroupAt(2, 2, c.dy, 5);
    int32_t index = -2;
    ASSERT_TRUE(grid->GetRadioIdx(2, 2, index));
    EXPECT_EQ(index, c.index);
  }
  EXPECT_EQ(clicked, (std::vector<int32_t>{2, 0, 1}))
      << "a click past the last option or above the first changes nothing";
}

// Behind a hidden column the click chooses in the group under the pointer
// and leaves the group of the real column with the same number alone.
TEST_F(MouseHeaderTest, ARadioGroupBehindAHiddenColumnChoosesOnlyInItself) {
  AddOptions({goEditing});
  grid->ControlLook()->SetControlStyle(gridlook::csWinXP);
  for (const int32_t col : {2, 3}) {
    grid->SetColWidths(col, 150);
    TStrings* captions = grid->CreateRadio(col, 2, 1, -1);
    captions->Add(u"Perch");
    captions->Add(u"Brown trout");
  }
  grid->HideColumn(1);
  grid->Canvas()->Font()->Assign(grid->Font());
  const int32_t first = grid->Canvas()->TextWidth(u"Perch") + 16;
  std::vector<int32_t> clickedCols;
  grid->OnRadioClick = [&](TObject*, int32_t ACol, int32_t, int32_t) { clickedCols.push_back(ACol); };
  // Display column 2 shows real column 3.
  ClickCell(2, 2, first + 4, 5);
  int32_t chosen = -2, neighbour = -2;
  ASSERT_TRUE(grid->GetRadioIdx(3, 2, chosen));
  ASSERT_TRUE(grid->GetRadioIdx(2, 2, neighbour));
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(grid->Cells(3, 2), u"Brown trout");
  EXPECT_EQ(neighbour, -1);
  EXPECT_EQ(grid->Cells(2, 2), u"");
  EXPECT_EQ(clickedCols, std::vector<int32_t>{2});
}

}  // namespace

namespace {

// Behind a hidden column a header click sorts by the real column shown
// there: the application is asked and told by that real column, and a
// vetoed sort leaves the rows as they were.
TEST_F(MouseHeaderTest, BehindAHiddenColumnAClickSortsByTheRealColumnShown) {
  for (int32_t r = 1; r <= 3; ++r) grid->SetCells(3, r, IntToStr(4 - r));
  grid->HideColumn(1);
  std::vector<int32_t> asked, told;
  bool allow = false;
  grid->OnCanSort = [&](TObject*, int32_t ACol, bool& DoSort) {
    asked.push_back(ACol);
    DoSort = allow;
  };
  grid->OnClickSort = [&](TObject*, int32_t ACol) { told.push_back(ACol); };
  ClickAt(HeaderMiddle(2));
  EXPECT_EQ(grid->AllCells(3, 1), u"3") << "vetoed";
  allow = true;
  Driver.AdvanceClock(kApart);
  ClickAt(HeaderMiddle(2));
  EXPECT_EQ(asked, (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(told, std::vector<int32_t>{3});
  EXPECT_EQ(grid->SortSettings()->Column(), 3);
  EXPECT_EQ(grid->AllCells(3, 1), u"1");
  EXPECT_EQ(grid->AllCells(1, 1), u"a") << "the hidden column's texts went with their rows";
}

// A column or row dragged by the class library's own moving carries what a
// move by code carries: the controls placed in its cells go with it, the
// column order is recorded, and the footer row takes no moved row (its
// height and the current row stay as they were).
TEST_F(MouseHeaderTest, ColumnsAndRowsDraggedByTheClassLibraryMoveLikeMovesByCode) {
  AddOptions({goColMoving, goRowMoving});
  auto* control = new TLoggingControl(Form, "control");
  grid->ControlList()->AddControl(1, 2, control);
  PressAt(HeaderMiddle(1));
  MoveTo(HeaderMiddle(3));
  ReleaseAt(HeaderMiddle(3));
  ASSERT_EQ(grid->Cells(3, 3), u"a") << "the column moved";
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  EXPECT_EQ(grid->ControlList()->Control(0)->X(), 3);
  EXPECT_EQ(grid->ColumnOrder()->Count(), grid->ColCount());

  grid->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid->FloatingFooter()->SetVisible(true);
  const int32_t last = grid->RowCount() - 1;
  grid->SetRowHeights(2, 40);
  grid->SetCells(3, last, u"sum");
  grid->SetRow(2);
  const TPoint lastRow = InCell(0, last, 5, 5);
  ASSERT_LT(lastRow.y, grid->ClientHeight());
  PressAt(InCell(0, 2, 5, 5));
  MoveTo(lastRow);
  ReleaseAt(lastRow);
  EXPECT_EQ(grid->Cells(3, last), u"sum");
  EXPECT_EQ(grid->Cells(3, 2), u"c");
  EXPECT_EQ(grid->RowHeights(2), 40);
  EXPECT_NE(grid->RowHeights(last), 40);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(MouseHeaderTest, ThreeClicksSortUpThenDownThenUndo) {
  grid->SortSettings()->SetUndoSort(true);
  ClickAt(HeaderMiddle(1));
  EXPECT_EQ(Column1(), ascending);
  ClickAt(HeaderMiddle(1));
  EXPECT_EQ(Column1(), (std::vector<String>{u"c", u"b", u"a"}));
  ClickAt(HeaderMiddle(1));
  EXPECT_EQ(Column1(), unsorted);
  EXPECT_EQ(grid->SortSettings()->Column(), -1);
}

TEST_F(MouseHeaderTest, ShiftClicksBuildAnIndexedSortAndAPlainClickReplacesIt) {
  grid->SortSettings()->SetIndexShow(true);
  for (int32_t col : {1, 2, 3}) {
    Driver.AdvanceClock(kApart);
    Driver.KeyDown(VK_SHIFT);
    Driver.Click(Screen(HeaderMiddle(col)));
    Driver.KeyUp(VK_SHIFT);
    Driver.RunUntilIdle();
  }
  ASSERT_EQ(grid->SortIndexList()->Count(), 3);
  EXPECT_EQ(grid->SortIndexList()->SortColumns(2) & 0x7FFFFFFF, 3);
  ClickAt(HeaderMiddle(2));
  ASSERT_EQ(grid->SortIndexList()->Count(), 1);
  EXPECT_EQ(grid->SortIndexList()->SortColumns(0) & 0x7FFFFFFF, 2);
}

}  // namespace

namespace {

TEST_F(MouseHeaderTest, TheFixedDropDownButtonAsksTheApplicationInsteadOfSorting) {
  grid->SetHoverFixedCells(hfFixedRows);
  grid->ControlLook()->SetFixedDropDownButton(true);
  std::vector<int32_t> asked;
  grid->OnFixedDropDownClick = [&](TObject*, int32_t ACol, int32_t ARow, TPopupMenu*& AMenu, bool&) {
    asked.push_back(ACol);
    EXPECT_EQ(ARow, 0);
    AMenu = nullptr;
  };
  const TRect header = grid->CellRect(1, 0);
  ClickAt({header.Right - 8, header.Top + 5});
  EXPECT_EQ(asked, (std::vector<int32_t>{1}));
  EXPECT_EQ(sorts, 0);
  ClickAt(HeaderMiddle(1));
  EXPECT_EQ(asked.size(), 1u) << "beside the button the header sorts";
  EXPECT_EQ(sorts, 1);
}

}  // namespace

namespace {

// A radio group in a header row takes a click as one in the cells does
// when its options are always active; the header stays where it is.
TEST_F(MouseHeaderTest, ARadioGroupInAHeaderRowTakesTheClick) {
  grid->ControlLook()->SetRadioAlwaysActive(true);
  TStrings* options = grid->CreateRadio(2, 0, 1, 1);
  options->Add(u"a");
  options->Add(u"b");
  std::vector<int32_t> chosen;
  grid->OnRadioClick = [&](TObject*, int32_t ACol, int32_t ARow, int32_t AIdx) {
    EXPECT_EQ(ACol, 2);
    EXPECT_EQ(ARow, 0);
    chosen.push_back(AIdx);
  };
  const TRect cell = grid->CellRect(2, 0);
  ClickAt({cell.Left + 4, cell.Top + 5});
  EXPECT_EQ(chosen, std::vector<int32_t>{0});
  int32_t index = -1;
  ASSERT_TRUE(grid->GetRadioIdx(2, 0, index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(grid->Row(), 1) << "a header cell does not become current";
}

}  // namespace
