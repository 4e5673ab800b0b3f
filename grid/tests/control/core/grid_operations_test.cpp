// The grid's mechanical operations and the dispatch operations with a rule.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/editors/dropdowns/grid_calculator_drop_down.h"
#include "grid/editors/dropdowns/grid_daz_grid_drop_down.h"
#include "grid/editors/pickers/grid_color_drop_down.h"
#include "grid/editors/dropdowns/grid_detail_drop_down.h"
#include "grid/editors/dropdowns/grid_grid_drop_down.h"
#include "grid/editors/pickers/grid_image_drop_down.h"
#include "grid/editors/pickers/grid_timepicker_drop_down.h"
#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/editors/dropdowns/grid_drop_downs.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/options/cell_checker.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/image_list.h"
#include "grid/options/navigation.h"

namespace {

// The tests in this group build their grid with no owner and no parent, so what they check holds
// without a window to show it in.
TEST(GridOperationsTest, IncRowCountAddsOneRow) {
  TRevUvarorEvur grid(nullptr);
  grid.IncRowCount();
  // A new grid has ten rows, so one more makes 11. The later tests rely on the same starting size
  // when they write to rows up to 7 or count the rows after an insertion.
  EXPECT_EQ(grid.RowCount(), 11);
}

TEST(GridOperationsTest, ClearEditingOptionRemovesOnlyEditing) {
  TRevUvarorEvur grid(nullptr);
  TGridOptions options = grid.Options();
  options.Include(goEditing);
  // The second option is there as a control: it must survive the call, which shows that goEditing
  // is taken out of the set and the set is not simply emptied.
  options.Include(goRowSizing);
  grid.SetOptions(options);
  grid.ClearEditingOption();
  EXPECT_FALSE(grid.Options().Contains(goEditing));
  EXPECT_TRUE(grid.Options().Contains(goRowSizing));
}

TEST(GridOperationsTest, TheMouseActionsAskTheGridWhetherItIsDesigned) {
  TRevUvarorEvur grid(nullptr);
  // The variable starts as true, so the false found afterwards can only have been written by the
  // handler the grid has put on its mouse actions.
  bool designing = true;
  grid.MouseActions()->OnIsDesigning(grid.MouseActions(), designing);
  EXPECT_FALSE(designing);
  grid.SetDesigning(true);
  EXPECT_TRUE(grid.IsDesigning());
}

TEST(GridOperationsTest, CurrentCellReadsTheStoredTextOfTheBaseCell) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, u"trout");
  grid.MergeCells(1, 1, 2, 2);
  // The merged block covers columns 1 to 2 and rows 1 to 2, so the current cell (2, 2) lies inside
  // it but is not its base. Reading and writing must both be led to (1, 1), where the text is
  // stored.
  grid.SetCol(2);
  grid.SetRow(2);
  EXPECT_EQ(grid.CurrentCell(), u"trout");
  grid.SetCurrentCell(u"grayling");
  EXPECT_EQ(grid.Cells(1, 1), u"grayling");
}

TEST(GridOperationsTest, UsedCellsSpanEveryCellWithText) {
  TRevUvarorEvur grid(nullptr);
  // With no text at all the answer is a rectangle of zeros and not an invalid one, so a caller
  // cannot tell an empty grid by looking for negative edges.
  EXPECT_EQ(grid.UsedCells(), (TGridRect{0, 0, 0, 0}));
  grid.SetCells(2, 3, u"a");
  EXPECT_EQ(grid.UsedCells(), (TGridRect{2, 3, 2, 3}));
  grid.SetCells(3, 2, u"a");
  grid.SetCells(1, 7, u"b");
  // The texts now stand at (2, 3), (3, 2) and (1, 7). Each edge is found on its own: the smallest
  // column is 1, the smallest row 2, the largest column 3 and the largest row 7.
  EXPECT_EQ(grid.UsedCells(), (TGridRect{1, 2, 3, 7}));
  grid.SetCells(4, 0, u"header");
  EXPECT_EQ(grid.UsedCells(), (TGridRect{1, 0, 4, 7})) << "a fixed cell counts";
}

TEST(GridOperationsTest, UsedCellsAreDisplayCellsBehindHiddenColumns) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 2, u"hidden");
  grid.SetCells(3, 4, u"shown");
  grid.HideColumn(1);
  // With column 1 hidden, the text stored in column 3 is reported in column 2. The hidden text
  // adds nothing: if it counted, the top edge would be row 2 and not 4.
  EXPECT_EQ(grid.UsedCells(), (TGridRect{2, 4, 2, 4}));
}

TEST(GridOperationsTest, ClearAndTrimWorkOnTheRectangleOnly) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, u"  x  ");
  grid.SetCells(2, 1, u"  y  ");
  // Setting a border gives the cell a properties object, so that the check after ClearRect can
  // show that the properties go together with the text.
  grid.CellProperties(1, 1)->SetBorderWidth(1);
  // Both corners belong to the rectangle, so equal corners mean exactly one cell, and its
  // neighbour at (2, 1) must keep its blanks.
  grid.TrimRect(1, 1, 1, 1);
  EXPECT_EQ(grid.Cells(1, 1), u"x");
  EXPECT_EQ(grid.Cells(2, 1), u"  y  ");
  grid.ClearRect(1, 1, 1, 1);
  EXPECT_EQ(grid.Cells(1, 1), u"");
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_EQ(grid.Cells(2, 1), u"  y  ");
}

TEST(GridOperationsTest, RowsAreInsertedRemovedAndSwappedWithTheirTexts) {
  TRevUvarorEvur grid(nullptr);
  // Rows 1 to 4 get the letters "b" to "e". The insertion before row 2 therefore leaves an empty
  // row there and pushes "c" down to row 3, and the removal brings it back.
  for (int32_t r = 1; r < 5; ++r) grid.SetCells(1, r, String(1, char16_t(u'a' + r)));
  grid.InsertRows(2, 1);
  EXPECT_EQ(grid.RowCount(), 11);
  EXPECT_EQ(grid.Cells(1, 2), u"");
  EXPECT_EQ(grid.Cells(1, 3), u"c");
  grid.RemoveRows(2, 1);
  EXPECT_EQ(grid.Cells(1, 2), u"c");
  // Column 1 reads b, c, d, e at this point. Only the two named rows trade places; a move of row 1
  // to row 4 would have shifted the rows between them as well.
  grid.SortSwapRows(1, 4);
  EXPECT_EQ(grid.Cells(1, 1), u"e");
  EXPECT_EQ(grid.Cells(1, 2), u"c");
  EXPECT_EQ(grid.Cells(1, 3), u"d");
  EXPECT_EQ(grid.Cells(1, 4), u"b");
}

TEST(GridOperationsTest, FixedCellRulesComeBeforeTheHandler) {
  TRevUvarorEvur grid(nullptr);
  int calls = 0;
  // The handler gets the row before the column, while DoIsFixedCell takes the column first. Mixing
  // up the two orders would make the call for (2, 5) answer false.
  grid.OnIsFixedCell = [&](TObject*, int32_t ARow, int32_t, bool& IsFixed) {
    ++calls;
    IsFixed = ARow == 5;
  };
  bool fixed = false;
  // Column 0 is fixed by the grid itself, so the handler is not asked. It would have said false
  // for row 3, so a true answer and a count of zero together show the order of the rules.
  grid.DoIsFixedCell(0, 3, fixed);
  EXPECT_TRUE(fixed);
  EXPECT_EQ(calls, 0);
  fixed = false;
  grid.DoIsFixedCell(2, 5, fixed);
  EXPECT_TRUE(fixed);
  EXPECT_EQ(calls, 1);
}

TEST(GridOperationsTest, CheckTextsAndEditorQueriesStartWithTheGridsAnswer) {
  TRevUvarorEvur grid(nullptr);
  String value;
  grid.DoGetCheckTrue(1, 1, value);
  EXPECT_EQ(value, u"Y");
  EXPECT_FALSE(grid.IsNoEditorCell(1, 1));
  // The handler writes only for column 2. For column 1 the editor kind stays as the grid set it
  // before the call, which is why that cell still has an editor.
  grid.OnGetEditorType = [](TObject*, int32_t ACol, int32_t, TEditorType& AEditor) {
    if (ACol == 2) AEditor = edNone;
  };
  EXPECT_TRUE(grid.IsNoEditorCell(2, 1));
  EXPECT_FALSE(grid.IsNoEditorCell(1, 1));
  grid.OnHasSpinEdit = [](TObject*, int32_t, int32_t, bool& HasSpinEdit) { HasSpinEdit = true; };
  // The handler says yes for every cell, yet the cell in fixed column 0 gets no spin edit.
  EXPECT_FALSE(grid.DoHasSpinEdit(0, 3));
  EXPECT_TRUE(grid.DoHasSpinEdit(1, 3));
}

TEST(GridOperationsTest, AllowFmtClipboardFollowsTheNavigation) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_FALSE(grid.AllowFMTClipboard());
  // The flag is set on the navigation object and read through the grid; it is off in a new grid.
  grid.Navigation()->SetAllowFmtClipboard(true);
  EXPECT_TRUE(grid.AllowFMTClipboard());
}

TEST(GridOperationsTest, TextOffsetsCountBothSidesUnlessTopLeftOnly) {
  TRevUvarorEvur grid(nullptr);
  grid.UpdateXYOffset(3, 5);
  // The offsets 3 and 5 count on both sides, giving 2 * 3 = 6 and 2 * 5 = 10. With the top-left
  // switch the same stored offsets count once, with no second update needed.
  EXPECT_EQ(grid.TotalXOffset(), 6);
  EXPECT_EQ(grid.TotalYOffset(), 10);
  grid.SetXYOffsetTopLeftOnly(true);
  EXPECT_EQ(grid.TotalXOffset(), 3);
  EXPECT_EQ(grid.TotalYOffset(), 5);
}

// One text with its settings and the horizontal alignment expected. The table shows the
// precedence: numbers go right only with automatic alignment on, blanks around them or an exponent
// do not matter, and the cell's properties win over that. A text starting with "=" goes left even
// against the properties, but only while automatic alignment is on.
struct AlignmentCase {
  const char16_t* Text;
  bool AutoNumAlign;
  bool Properties;  // the cell's properties say centred
  TAlignment Expected;
};

TEST(GridOperationsTest, CellAlignmentFromDefaultsNumbersPropertiesAndEvent) {
  const AlignmentCase cases[] = {
      {u"pike", false, false, taLeftJustify}, {u" 12 ", false, false, taLeftJustify},
      {u" 12 ", true, false, taRightJustify}, {u"-7", true, false, taRightJustify},
      {u"1e5", true, false, taRightJustify},   {u"12", true, true, taCenter},
      {u"=A1+2", true, true, taLeftJustify},  {u"=A1+2", false, true, taCenter},
  };
  for (const AlignmentCase& c : cases) {
    TRevUvarorEvur grid(nullptr);
    grid.SetAutoNumAlign(c.AutoNumAlign);
    grid.SetCells(1, 1, c.Text);
    if (c.Properties) grid.CellProperties(1, 1)->SetAlignment(taCenter);
    // Both variables are left unset, so ResolveCellAlignment has to write each of them in every
    // case.
    TAlignment h;
    TVAlignment v;
    grid.ResolveCellAlignment(1, 1, h, v);
    EXPECT_EQ(h, c.Expected) << StringToUtf8(c.Text);
    EXPECT_EQ(v, vtaTop);
  }
  TRevUvarorEvur grid(nullptr);
  grid.OnGetAlignment = [](TObject*, int32_t, int32_t, TAlignment& HAlign, TVAlignment& VAlign) {
    HAlign = taCenter;
    VAlign = vtaBottom;
  };
  TAlignment h;
  TVAlignment v;
  grid.ResolveCellAlignment(2, 2, h, v);
  EXPECT_EQ(h, taCenter);
  EXPECT_EQ(v, vtaBottom);
}

TEST(GridOperationsTest, MaxLinesInRowCountsLinesOnlyWithMultilineCells) {
  TRevUvarorEvur grid(nullptr);
  // A carriage return parts the lines, so these cells hold three and two lines and the row answers
  // with the larger number, 3. A row without text still counts as one line.
  grid.SetCells(1, 2, u"a\rb\rc");
  grid.SetCells(3, 2, u"x\ry");
  EXPECT_EQ(grid.MaxLinesInRow(2), 1);
  grid.SetMultilinecells(true);
  EXPECT_EQ(grid.MaxLinesInRow(2), 3);
  EXPECT_EQ(grid.MaxLinesInRow(4), 1);
}

TEST(GridOperationsTest, AReferencedComponentIsForgottenWhenFreed) {
  TRevUvarorEvur grid(nullptr);
  // Neither component has an owner, so the test frees them itself; the grid only refers to them.
  auto* checker = new TRevUvarorEvurCheck(nullptr);
  auto* images = new TCustomImageList(nullptr);
  grid.SetCellChecker(checker);
  grid.SetGridImages(images);
  EXPECT_EQ(grid.CellImageList(), images);
  // The grid must drop its pointer here or it would keep one to freed memory. Only the pointer to
  // the freed component goes; the image list stays set until its own deletion.
  delete checker;
  EXPECT_EQ(grid.CellChecker(), nullptr);
  EXPECT_EQ(grid.GridImages(), images);
  delete images;
  EXPECT_EQ(grid.GridImages(), nullptr);
}

TEST(GridOperationsTest, TheLazilyMadeEditorsAreMadeOnceOnFirstReadAndHidden) {
  TRevUvarorEvur grid(nullptr);
  const std::vector<std::function<TWinControl*()>> readers = {[&] { return grid.SpinEdit(); },
                                                              [&] { return grid.DateTimePicker(); },
                                                              [&] { return grid.DateAndTimePicker(); },
                                                              [&] { return grid.RichEdit(); },
                                                              [&] { return grid.InplaceRichEdit(); },
                                                              [&] { return grid.TrackbarDropDown(); },
                                                              [&] { return grid.MemoDropDown(); },
                                                              [&] { return grid.CalculatorDropDown(); },
                                                              [&] { return grid.TimePickerDropDown(); },
                                                              [&] { return grid.DetailPickerDropDown(); },
                                                              [&] { return grid.ImagePickerDropDown(); },
                                                              [&] { return grid.GridDropDown(); },
                                                              [&] { return grid.DazGridDropDown(); },
                                                              [&] { return grid.ColorPickerDropDown(); }};
  for (size_t i = 0; i < readers.size(); ++i) {
    SCOPED_TRACE(i);
    // The first read makes the editor and the second must return the same object, so a reader can
    // be called freely without piling up controls.
    TWinControl* first = readers[i]();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(readers[i](), first);
    EXPECT_EQ(first->Owner(), &grid);
    EXPECT_EQ(first->Parent(), &grid);
    EXPECT_FALSE(first->Visible());
  }
  EXPECT_EQ(grid.DropDownEditor(edTrackbarDropDown), grid.TrackbarDropDown());
  EXPECT_EQ(grid.DropDownEditor(edDazGridDropDown), grid.DazGridDropDown());
  // Kinds of no drop-down have no editor.
  EXPECT_EQ(grid.DropDownEditor(edNormal), nullptr);
}

TEST(GridOperationsTest, TheTextEditorIsThereOnlyOnceATextEditBegan) {
  TRevUvarorEvur grid(nullptr);
  // Unlike the editors above, this one is not made by reading it, so a caller has to expect null.
  EXPECT_EQ(grid.NormalEdit(), nullptr);
}

}  // namespace
