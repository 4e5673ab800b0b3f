// Automatic sizing turns measured content into column widths and row heights.
// The measures come from a test double: 7 pixels a character and 15 pixels a
// line of the cell's text, and pictures of a given size in listed cells.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"
#include "grid/options/control_look.h"
#include "grid/options/sort_settings.h"
#include "grid/settings/column_size.h"
#include "grid/settings/size_while_typing.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/scroll_style.h"
#include "platform/ui/grids/inplace_edit.h"

namespace {

// A grid whose measuring is replaced, so the expected sizes can be worked out by hand while the
// sizing itself stays the real one. Each test fills the cells and, where needed, the two public
// maps below.
class MeasuredGrid : public TRevUvarorEvur {
 public:
  explicit MeasuredGrid(TComponent* AOwner = nullptr) : TRevUvarorEvur(AOwner) {
    SetColCount(4);
    SetRowCount(4);
  }
  // Both text measures lead to Measure and ignore the wrapping flags, so word wrap cannot change a
  // size measured here.
  TSize MeasureCellContent(int32_t ACol, int32_t, bool, bool, int32_t ARow) override { return Measure(ACol, ARow); }
  TSize GetCellTextSize(int32_t ACol, int32_t ARow, bool, bool) override { return Measure(ACol, ARow); }
  TPoint GetCellGraphicSize(int32_t ACol, int32_t ARow) override {
    const auto it = Graphics.find({ACol, ARow});
    return it == Graphics.end() ? TPoint{0, 0} : it->second;
  }
  TCellType GetCellType(int32_t ACol, int32_t ARow) override {
    const auto it = Types.find({ACol, ARow});
    return it == Types.end() ? ctEmpty : it->second;
  }
  // Gives each row a line count of its own, 2 for row 1 and 4 for row 3, so a test can tell which
  // row was asked for.
  int32_t MaxLinesInRow(int32_t ARow) override { return ARow + 1; }
  using TRevUvarorEvur::ShowEditor;  // as typing into a cell opens it

  // Both maps are keyed by column, then row. A cell that is not listed has a picture of size 0 by
  // 0 and the type ctEmpty.
  std::map<std::pair<int32_t, int32_t>, TPoint> Graphics;
  std::map<std::pair<int32_t, int32_t>, TCellType> Types;

 private:
  // Counts the longest run between line breaks for the width and the lines for the height:
  // "a\nb\nc" gives 7 by 45. An empty cell gives 0 by 0, not the height of one line, so it never
  // decides a size.
  TSize Measure(int32_t ACol, int32_t ARow) {
    const String text = Cells(ACol, ARow);
    if (text.empty()) return {0, 0};
    int32_t lines = 1, longest = 0, run = 0;
    for (char16_t c : text) {
      if (c == u'\n') {
        ++lines;
        run = 0;
      } else {
        longest = std::max(longest, ++run);
      }
    }
    return {7 * longest, 15 * lines};
  }
};

// Measuring a line's height and sizing the control need its window.
class GridAutoSizeWindowTest : public ControlTest {};

// Width of the widest measure plus both text offsets (2 + 2), two grid lines
// and 2 pixels.
constexpr int32_t kColumnExtra = 4 + 2 + 2;
// Height of the highest measure plus both text offsets and two grid lines.
constexpr int32_t kRowExtra = 4 + 2;

TEST(GridAutoSizeTest, AColumnTakesItsWidestCellWithinTheLimits) {
  MeasuredGrid grid;
  grid.SetCells(1, 0, u"Name");
  grid.SetCells(1, 1, u"ab");
  grid.SetCells(1, 2, u"abcdef");
  // The widest text is "abcdef": 6 characters make 42 pixels, and with the extra 8 the column is
  // 50. The second argument is added on top, giving 55 below.
  grid.AutoSizeCol(1, 0);
  EXPECT_EQ(grid.ColWidths(1), 42 + kColumnExtra);
  grid.AutoSizeCol(1, 5);
  EXPECT_EQ(grid.ColWidths(1), 42 + kColumnExtra + 5);

  // Cell 1,1 now needs 14 for its text and 40 for its picture. Together that is 54, which beats
  // the 42 of "abcdef" and makes the column 62.
  grid.Graphics[{1, 1}] = {40, 10};
  grid.AutoSizeCol(1, 0);
  EXPECT_EQ(grid.ColWidths(1), 14 + 40 + kColumnExtra) << "picture and text side by side";

  struct Limits {
    int32_t Min, Max, Width;
  };
  // The column would be 62 wide without limits. A maximum of 45 cuts it and a minimum of 70 raises
  // it, with 0 leaving the other side open. Equal limits, such as 80 and 80, are not applied, nor
  // are negative ones.
  for (const Limits& l : {Limits{80, 80, 62}, Limits{0, 45, 45}, Limits{70, 0, 70}, Limits{-5, -5, 62}}) {
    grid.SetMinColWidth(l.Min);
    grid.SetMaxColWidth(l.Max);
    grid.AutoSizeCol(1, 0);
    EXPECT_EQ(grid.ColWidths(1), l.Width) << l.Min << ".." << l.Max;
  }
}

TEST(GridAutoSizeTest, GrowOnlyAndTheSizeEventDecide) {
  MeasuredGrid grid;
  grid.SetCells(2, 1, u"abc");
  grid.SetColWidths(2, 100);
  grid.SetSizeGrowOnly(true);
  // The text needs only 21 + 8 = 29 pixels, so with growing only the column keeps its 100.
  grid.AutoSizeCol(2, 0);
  EXPECT_EQ(grid.ColWidths(2), 100);
  grid.AutoSizeColumns(false, 0);
  EXPECT_EQ(grid.ColWidths(2), 21 + kColumnExtra) << "AutoSizeColumns does not grow only";
  // The handler gets the computed width by reference and may replace it: 29 becomes 58 for column
  // 2.
  grid.OnUpdateColumnSize = [](TObject*, int32_t ACol, int32_t& AWidth) {
    if (ACol == 2) AWidth *= 2;
  };
  grid.SetSizeGrowOnly(false);
  grid.AutoSizeCol(2, 0);
  EXPECT_EQ(grid.ColWidths(2), 2 * (21 + kColumnExtra));
}

TEST(GridAutoSizeTest, RowsMeasuredFollowTheColumnSizeSettingAndSkipHorizontalMerges) {
  MeasuredGrid grid;
  grid.SetCells(1, 0, u"a long header");
  grid.SetCells(1, 1, u"ab");
  // At 11 characters this is wider than "ab", but it is merged over two columns and must not widen
  // the first of them.
  grid.SetCells(1, 3, u"merged text");
  grid.MergeCells(1, 3, 2, 1);
  // Normal rows leave out the header, so "ab" decides with 14. With arFixed below only the header
  // counts, and its 13 characters give 91.
  grid.ColumnSize()->SetRows(arNormal);
  grid.AutoSizeCol(1, 0);
  EXPECT_EQ(grid.ColWidths(1), 14 + kColumnExtra);
  grid.ColumnSize()->SetRows(arFixed);
  grid.AutoSizeCol(1, 0);
  EXPECT_EQ(grid.ColWidths(1), 13 * 7 + kColumnExtra);
}

TEST(GridAutoSizeTest, ButtonsAndIndicatorsWidenTheColumn) {
  MeasuredGrid grid;
  grid.SetCells(1, 0, u"abcd");
  grid.SetCells(1, 1, u"ab");
  grid.ControlLook()->SetDropDownAlwaysVisible(true);
  // Answers by row alone, so every column has a combo box in row 1. That is why the empty column 2
  // still comes out 16 pixels wider at the end.
  grid.OnHasComboBox = [](TObject*, int32_t, int32_t ARow, bool& HasComboBox) { HasComboBox = ARow == 1; };
  // The button's 16 pixels lift "ab" from 14 to 30, just past the 28 of the header.
  grid.AutoSizeCol(1, 0);
  EXPECT_EQ(grid.ColWidths(1), 14 + 16 + kColumnExtra);
  grid.SortSettings()->SetRow(0);
  grid.SortSettings()->SetColumn(1);
  grid.SortSettings()->SetShow(true);
  // The indicator adds 10 to the header only: 28 + 10 = 38 now beats the 30 of the row with the
  // button.
  grid.AutoSizeCol(1, 0);
  EXPECT_EQ(grid.ColWidths(1), 28 + 10 + kColumnExtra) << "the sort indicator beside the header";
  grid.AutoSizeCol(2, 0);
  EXPECT_EQ(grid.ColWidths(2), 16 + kColumnExtra) << "a combo button, but no sort indicator";
}

TEST(GridAutoSizeTest, TheFilterButtonWidensOnlyTheRowThatShowsIt) {
  struct Case {
    const char16_t* header;
    const char16_t* data;
    int32_t width;
  };
  // The button takes 12 pixels in row 0 only. In the first case the header needs 14 + 12 = 26 and
  // loses to 42; in the last it needs 28 + 12 = 40 and beats the 35 of the data, although its text
  // is shorter.
  for (const Case& c :
       {Case{u"ab", u"abcdef", 42}, Case{u"abcdef", u"ab", 42 + 12}, Case{u"abcd", u"abcde", 28 + 12}}) {
    MeasuredGrid grid;
    grid.ColumnSize()->SetRows(arAll);
    grid.SetFilterDropDownAuto(true);
    grid.SetFilterDropDownRow(0);
    grid.SetCells(1, 0, c.header);
    grid.SetCells(1, 1, c.data);
    grid.AutoSizeCol(1, 0);
    EXPECT_EQ(grid.ColWidths(1), c.width + kColumnExtra) << StringToUtf8(c.header) << " over " << StringToUtf8(c.data);
  }
}

TEST(GridAutoSizeTest, TheSortIndicatorWidensTheColumnThatShowsTheSortedColumnBehindAHiddenOne) {
  MeasuredGrid grid;
  grid.SetColCount(6);
  grid.SetCells(3, 0, u"ab");
  grid.SetCells(4, 0, u"ab");
  grid.SortSettings()->SetRow(0);
  grid.SortSettings()->SetColumn(3);  // kept by its real column
  grid.SortSettings()->SetShow(true);
  grid.HideColumn(1);
  // Makes sure of the premise: with column 1 hidden, the sorted real column 3 is displayed as
  // column 2, and real column 4 takes its old number.
  ASSERT_EQ(grid.RealColIndex(2), 3);
  grid.AutoSizeCol(2, 0);
  EXPECT_EQ(grid.ColWidths(2), 14 + 10 + kColumnExtra) << "the sorted column, shown second";
  grid.AutoSizeCol(3, 0);
  EXPECT_EQ(grid.ColWidths(3), 14 + kColumnExtra) << "the column shown at the sorted column's number";
}

TEST(GridAutoSizeTest, ARowTakesItsHighestCell) {
  MeasuredGrid grid;
  grid.SetCells(1, 2, u"a");
  grid.SetCells(2, 2, u"a\nb\nc");
  // Three lines in column 2 make 45, and with the extra 6 the row is 51 high.
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), 45 + kRowExtra);
  // Column 2 stays ignored for the rest of this test, so its three lines do not count in any of
  // the heights below.
  grid.IgnoreColumns()->Add(2);
  grid.AutoSizeRow(2, 3);
  EXPECT_EQ(grid.RowHeights(2), 15 + kRowExtra + 3) << "ignored columns are not measured";
  // Cell 3,2 has no text or picture, so its check box counts as a default row's height.
  grid.Types[{3, 2}] = ctCheckBox;
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), grid.DefaultRowHeight() + kRowExtra);
  grid.Types[{1, 2}] = ctDataCheckBox;
  grid.Graphics[{1, 2}] = {13, 13};
  // The check boxes ask for more than 20, so the maximum decides.
  grid.SetMaxRowHeight(20);
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), 20);
  grid.SetXYOffsetTopLeftOnly(true);
  // A maximum of 0 lifts the limit again. Clearing the types drops the check boxes, but the 13 by
  // 13 picture in cell 1,2 stays and is added to the line of text: 15 + 13 + 6 = 34.
  grid.SetMaxRowHeight(0);
  grid.Types.clear();
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), 15 + 13 + 2 + 2 + 2) << "the picture's height adds; one offset and 2 pixels";
}

// The ignored columns are real columns, as the sort reads them.
TEST(GridAutoSizeTest, AnIgnoredColumnIsLeftOutWhereverItShows) {
  MeasuredGrid grid;
  grid.SetColCount(5);
  grid.SetCells(2, 2, u"a");
  grid.SetCells(3, 2, u"a\nb\nc");
  grid.SetCells(4, 2, u"a\nb");
  grid.HideColumn(1);  // column 3 shows at displayed column 2
  // Reading 3 as a displayed column would leave out real column 4 and measure the three lines of
  // column 3, giving 51. Reading it as a real column leaves the two lines of column 4, giving 36.
  grid.IgnoreColumns()->Add(3);
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), 30 + kRowExtra);
}

TEST(GridAutoSizeTest, DisplayedColumnsMeasureTheColumnsTheyShow) {
  MeasuredGrid grid;
  grid.SetCells(1, 1, u"a long hidden text");
  grid.SetCells(2, 1, u"abcdef");
  grid.SetCells(1, 2, u"a\nb\nc");
  grid.SetCells(2, 2, u"a");
  grid.HideColumn(1);  // displayed column 1 now shows column 2
  grid.AutoSizeCol(1, 0);
  EXPECT_EQ(grid.ColWidths(1), 42 + kColumnExtra);
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), 15 + kRowExtra) << "the hidden column's lines are not measured";
  // This way of sizing adds only 2 pixels to the measured width, not the 8 of AutoSizeCol.
  grid.AutoSizeCells(false, 0, 0);
  EXPECT_EQ(grid.ColWidths(1), 42 + 2);
  grid.UnHideColumn(1);
  // AllColWidths goes by real column, so it still finds the width under 2 once column 1 is shown
  // again.
  EXPECT_EQ(grid.AllColWidths(2), 42 + 2) << "the width went to the shown column";
}

TEST(GridAutoSizeTest, PicturesFillingTheCellSizeItThemselves) {
  MeasuredGrid grid;
  grid.SetCells(1, 1, u"abcdefghij");
  grid.Graphics[{1, 1}] = {60, 12};
  // The graphic made here supplies only the alignment; the size still comes from the Graphics map.
  // Measured side by side, the text of 70 pixels and the picture of 60 would make the column far
  // wider than the 62 expected.
  grid.CreateCellGraphic(1, 1)->SetCellHAlign(haFull);
  grid.AutoSizeCol(1, 0);
  // 60 less two lines, 2 pixels and one offset, then the column's extra again.
  EXPECT_EQ(grid.ColWidths(1), 60 - (2 + 2 + 2) + kColumnExtra) << "the text beside it is not measured";

  grid.SetCells(2, 2, u"a");
  grid.Graphics[{2, 2}] = {10, 40};
  grid.CreateCellGraphic(2, 2)->SetCellVAlign(vaFull);
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), 15 + kRowExtra) << "a text decides; the picture fills what it gets";
  // With the text gone only the picture is left, and its own 40 pixels still do not count.
  grid.SetCells(2, 2, u"");
  grid.AutoSizeRow(2, 0);
  EXPECT_EQ(grid.RowHeights(2), grid.DefaultRowHeight() + kRowExtra) << "alone it takes a default row";
}

TEST_F(GridAutoSizeWindowTest, RowsWithoutWordWrapTakeTheirLineCount) {
  MeasuredGrid& grid = *Add<MeasuredGrid>({0, 0, 300, 200});
  grid.SetWordWrap(false);
  // False leaves the fixed rows alone, and the second argument is added to each row's height.
  grid.AutoSizeRows(false, 4);
  TCanvas* canvas = grid.Canvas();
  // The canvas may hold another font, so it gets the grid's before the expected line height is
  // measured.
  canvas->Font()->Assign(grid.Font());
  const int32_t h = canvas->TextHeight(u"gh");
  EXPECT_EQ(grid.RowHeights(1), 4 + 2 * (h + h / 8));
  EXPECT_EQ(grid.RowHeights(3), 4 + 4 * (h + h / 8));
  EXPECT_EQ(grid.RowHeights(0), grid.DefaultRowHeight()) << "fixed rows stay";
  grid.SetWordWrap(true);
  grid.SetCells(1, 0, u"a\nb");
  // With word wrap on, the rows are measured from their text again, and true takes in the fixed
  // row 0: two lines make 30 + 6.
  grid.AutoSizeRows(true, 0);
  EXPECT_EQ(grid.RowHeights(0), 30 + kRowExtra);
}

TEST_F(GridAutoSizeWindowTest, ARowGrowingOutOfViewWhileTypingBringsTheEditorBack) {
  for (bool sizeWhileTyping : {true, false}) {
    MeasuredGrid& grid = *Add<MeasuredGrid>({0, 0, 300, 200});
    grid.SetOptions(grid.Options() + TGridOptions{goEditing});
    grid.SizeWhileTyping()->SetHeight(sizeWhileTyping);
    grid.SetCells(1, 1, u"perch");
    ShowForm();
    grid.SetFocus();
    grid.SetCol(1);
    grid.SetRow(1);
    grid.ShowEditor();
    TInplaceEdit* editor = grid.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    // Puts the caret at the start, so its place later tells whether the editor was opened again.
    editor->SetSelStart(0);
    editor->SetSelLength(0);
    // Twelve lines make the row 186 pixels high in a control of 200, which pushes later rows out
    // of the view. The assertion below makes sure of that, as the test proves nothing otherwise.
    grid.SetCells(2, 1, u"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
    grid.AutoSizeRow(1, 0);
    ASSERT_LT(grid.VisibleRowCount() + grid.FixedRows(), grid.RowCount()) << "the row grew out of the view";
    // When the editor is brought back its caret stands behind the 5 letters of "perch"; when it is
    // left alone the caret stays at 0.
    EXPECT_EQ(editor->SelStart(), sizeWhileTyping ? 5 : 0) << sizeWhileTyping;
    // The second round adds a grid of its own to the same form, so this one has to go first.
    delete &grid;
  }
}

TEST(GridAutoSizeTest, CellsSizeBothWaysRowsOnlyGrow) {
  MeasuredGrid grid;
  for (int32_t r = 0; r < 4; ++r) grid.SetRowHeights(r, 10);
  grid.SetColWidths(1, 200);
  grid.SetCells(1, 1, u"abcd");
  grid.SetCells(2, 2, u"a\nb");
  // The extras are given apart, 3 for widths and 1 for heights, and each size gets 2 more: "abcd"
  // makes 28 + 3 + 2 = 33 and the two lines of row 2 make 33 as well.
  grid.AutoSizeCells(false, 3, 1);
  EXPECT_EQ(grid.ColWidths(1), 28 + 3 + 2) << "a column may shrink";
  EXPECT_EQ(grid.ColWidths(2), 7 + 3 + 2);
  EXPECT_EQ(grid.RowHeights(1), 15 + 1 + 2);
  EXPECT_EQ(grid.RowHeights(2), 30 + 1 + 2);
  EXPECT_EQ(grid.RowHeights(0), 10);
  // Row 1 measures 18, so with growing only it has to keep the 50 set here.
  grid.SetRowHeights(1, 50);
  grid.SetSizeGrowOnly(true);
  grid.AutoSizeCells(false, 3, 1);
  EXPECT_EQ(grid.RowHeights(1), 50);
  EXPECT_EQ(grid.ColWidths(1), 33);
}

TEST(GridAutoSizeTest, AutoFitColumnsKeepsProportions) {
  MeasuredGrid grid;
  // Without border and scroll bars the columns have the full 400 pixels to share, which lets the
  // test expect exact widths.
  grid.SetBorderStyle(bsNone);
  grid.SetScrollBars(ssNone);
  grid.SetBounds(0, 0, 400, 200);
  grid.SetColCount(2);
  grid.SetFixedCols(0);
  grid.SetColWidths(0, 50);
  grid.SetColWidths(1, 150);
  // The columns stand at 50 to 150, so 400 pixels split one to three into 100 and 300. The second
  // call finds the width already filled and must not let rounding move anything.
  grid.AutoFitColumns(true);
  EXPECT_EQ(grid.ColWidths(0), 100);
  EXPECT_EQ(grid.ColWidths(1), 300);
  grid.AutoFitColumns(true);
  EXPECT_EQ(grid.ColWidths(0), 100) << "columns that fill the width stay";
  EXPECT_EQ(grid.ColWidths(1), 300);
}

TEST(GridAutoSizeTest, AutoFitColumnsLeavesFixedColumnsAndCountsTheBorder) {
  MeasuredGrid grid;
  grid.SetScrollBars(ssNone);
  grid.SetBounds(0, 0, 400, 200);
  grid.SetColCount(4);
  grid.SetFixedRightCols(1);
  // One fixed column on each side keeps its 40 pixels, which leaves 400 - 80 = 320 for the two in
  // the middle.
  for (int32_t c = 0; c < 4; ++c) grid.SetColWidths(c, 40);
  grid.AutoFitColumns(false);
  EXPECT_EQ(grid.ColWidths(0), 40);
  EXPECT_EQ(grid.ColWidths(3), 40);
  // 320 pixels less a 3-D border of 4 go to the two normal columns; what
  // rounding leaves goes to the first of the widest.
  EXPECT_EQ(grid.ColWidths(1) + grid.ColWidths(2), 316);
  EXPECT_GE(grid.ColWidths(1), grid.ColWidths(2));
  // An even split of 316 is 158 each; 157 leaves room for one pixel of rounding.
  EXPECT_GE(grid.ColWidths(2), 157);
}

TEST_F(GridAutoSizeWindowTest, TheControlTakesTheSizeOfItsCells) {
  MeasuredGrid& grid = *Add<MeasuredGrid>({0, 0, 50, 50});
  grid.SetBorderStyle(bsNone);
  // Each column gets a width of its own, 30 to 33, so the sum of 126 shows that every column was
  // counted once.
  for (int32_t c = 0; c < 4; ++c) grid.SetColWidths(c, 30 + c);
  for (int32_t r = 0; r < 4; ++r) grid.SetRowHeights(r, 20);
  grid.SizeToCells();
  EXPECT_EQ(grid.ClientWidth(), 30 + 31 + 32 + 33);
  EXPECT_EQ(grid.ClientHeight(), 80);
  // Sizing the control to its cells must leave the scroll bar setting as it was.
  EXPECT_EQ(grid.ScrollBars(), ssBoth);
}

}  // namespace

// With the grid's word wrap a row grows to the lines its text wraps into at
// the column's width; without it, to the text's own lines.
TEST(GridAutoSizeTest, AWordWrappedRowGrowsToTheLinesItsTextWrapsInto) {
  // Uses the real grid, because MeasuredGrid ignores the wrapping flag and would give both
  // measures the same height.
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetColWidths(1, 60);
  grid.SetCells(1, 1, u"the brown trout swims upstream in spring");
  const int32_t oneLine = grid.GetCellTextSize(1, 1, false, false).cy;
  const int32_t wrapped = grid.GetCellTextSize(1, 1, true, false).cy;
  // The text has to wrap at the column's 60 pixels, or the two row heights checked below could not
  // be told apart.
  ASSERT_GT(wrapped, oneLine);
  grid.SetWordWrap(true);
  grid.AutoSizeRow(1, 0);
  EXPECT_EQ(grid.RowHeights(1), wrapped + kRowExtra);
  grid.SetWordWrap(false);
  grid.AutoSizeRow(1, 0);
  EXPECT_EQ(grid.RowHeights(1), oneLine + kRowExtra);
}

namespace {

// Radio groups and the captions of buttons beside a text are measured in the
// font the cell shows them in, as the sizing chose it for the cell; the
// grid's own font is much smaller here.
TEST_F(GridAutoSizeWindowTest, RadioGroupsAndButtonCaptionsAreMeasuredInTheCellsFont) {
  TRevUvarorEvur& grid = *Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid.SetColCount(4);
  grid.SetRowCount(4);
  TStringList options;
  for (const char16_t* option : {u"trout", u"perch", u"pike"}) options.Add(option);
  grid.AddRadio(1, 1, 0, 0, &options);  // a column of three
  grid.AddRadio(2, 2, 1, 0, &options);  // a row of three
  grid.AddButton(3, 3, 20, 16, u"Release", haFull, vaTop);
  grid.SetCells(3, 3, u"x");
  ShowForm();
  grid.AutoSizeCol(3, 0);
  // Taken before the handler below enlarges the font, as the base for the difference checked at
  // the end.
  const int32_t captionColumnInGridFont = grid.ColWidths(3);
  // Sets size 28 for every cell while the grid's own font stays as it is, so a measure taken in
  // the wrong font comes out too small.
  grid.OnGetCellColor = [](TObject*, int32_t, int32_t, TGridDrawState, TBrush*, TFont* AFont) { AFont->SetSize(28); };
  // The bitmap is never drawn on; it only supplies a canvas to measure the expected texts with.
  TBitmap reference;
  reference.SetSize(1, 1);
  TCanvas* large = reference.Canvas();
  large->Font()->Assign(grid.Font());
  const int32_t captionInGridFont = large->TextWidth(u"Release");
  large->Font()->SetSize(28);
  // A line of the large font has to be higher than the button's 16 pixels, so that the font makes
  // a difference to the sizes.
  ASSERT_GT(large->TextHeight(u"gh"), 16);

  grid.AutoSizeRow(1, 0);
  EXPECT_GE(grid.RowHeights(1), 3 * large->TextHeight(u"gh")) << "three options one below the other";
  grid.AutoSizeCol(2, 0);
  int32_t row = 0;
  // Each option needs its text and at least 12 pixels more beside it. The checks on radio groups
  // are lower bounds, as the spacing around the options may add to them.
  for (int32_t i = 0; i < options.Count(); ++i) row += large->TextWidth(options.Strings(i)) + 12;
  EXPECT_GE(grid.ColWidths(2), row) << "three options side by side";
  grid.AutoSizeCol(3, 0);
  // Comparing the growth of the column with the growth of the caption cancels whatever padding
  // both widths contain, so the test needs no fixed number for it.
  EXPECT_EQ(grid.ColWidths(3) - captionColumnInGridFont, large->TextWidth(u"Release") - captionInGridFont)
      << "a caption across the cell";
}

}  // namespace
