// The cell accessor families: looks that read without creating properties,
// row colours taken off without losing what else a cell holds, the current
// cell of a merged area, zooming, hint windows, rich text and cell controls.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "grid/companions/html_hint_window.h"
#include "grid/control/core/grid_control.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/application.h"
#include "platform/ui/controls/containers/panel.h"

namespace {

// Drives the grid's cell accessors on a 5 x 5 grid without a window and checks the effects that a
// plain write and read would not show. Looks live in a property record that a cell has only once
// something needs it, so many tests ask HasCellProps next to the value itself. The fixture builds
// a new grid for each test, while loops inside a test share it and have to restore or rebuild its
// cells. Column sizing needs real mouse input and therefore runs on a shown form with a fixture of
// its own.
class CellAccessorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Grid.SetColCount(5);
    Grid.SetRowCount(5);
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(CellAccessorsTest, ReadingALookOfAPlainCellCreatesNoProperties) {
  // A cell without a record answers with neutral values: clNone, size 0, an empty name. Fonts is
  // different, it hands out the grid's own font object, so changing what it returns for a plain
  // cell would change the grid.
  const std::function<void()> readers[] = {
      [&] { EXPECT_EQ(Grid.Colors(2, 2), clNone); },
      [&] { EXPECT_EQ(Grid.ColorsTo(2, 2), clNone); },
      [&] { EXPECT_EQ(Grid.Gradients(2, 2), GradientVertical); },
      [&] { EXPECT_EQ(Grid.GetFontColors(2, 2), clNone); },
      [&] { EXPECT_TRUE(Grid.GetFontStyles(2, 2).Empty()); },
      [&] { EXPECT_EQ(Grid.GetFontSizes(2, 2), 0); },
      [&] { EXPECT_EQ(Grid.GetFontNames(2, 2), u""); },
      [&] { EXPECT_EQ(Grid.Fonts(2, 2), Grid.Font()); },
      [&] { EXPECT_EQ(Grid.GetAlignments(2, 2), taLeftJustify); },
      [&] { EXPECT_FALSE(Grid.GetReadOnly(2, 2)); },
      [&] { EXPECT_EQ(Grid.CellControls(2, 2), nullptr); },
  };
  // The record is looked for after each reader, not once at the end, so the first index that fails
  // names the accessor that created it.
  for (size_t i = 0; i < std::size(readers); ++i) {
    SCOPED_TRACE(i);
    readers[i]();
    EXPECT_FALSE(Grid.HasCellProps(2, 2));
  }
}

TEST_F(CellAccessorsTest, ReadingWordWrapsCreatesTheProperties) {
  // Word wrap is the exception among the looks: the first read makes a record, which starts with
  // the grid's own setting. Code that must leave plain cells without records cannot call this
  // getter on them.
  EXPECT_EQ(Grid.WordWraps(2, 2), Grid.WordWrap());
  EXPECT_TRUE(Grid.HasCellProps(2, 2));
  Grid.SetWordWraps(2, 2, false);
  EXPECT_FALSE(Grid.WordWraps(2, 2));
}

TEST_F(CellAccessorsTest, WritersOutsideTheGridChangeNothing) {
  Grid.SetColors(9, 1, clRed);
  Grid.SetFontSizes(-1, 1, 12);
  Grid.SetWordWraps(1, 9, false);
  EXPECT_EQ(Grid.Colors(9, 1), clNone);
  // This asks about the grid as a whole, so a record made for a wrong cell, say by clamping column
  // 9 to the last one, would show up as well.
  EXPECT_FALSE(Grid.HasCellPropsCreated());
}

// The last row number lies past the rows the cell table holds: every cell
// writer passes over it, with rows hidden before the grid's cells or not,
// it reads as empty, and the grid's cells stay as they were.
TEST_F(CellAccessorsTest, WritersAtTheLastRowNumberPassOverItAndItReadsEmpty) {
  // Adding one to this row number overflows an int32_t, so a writer has to check the range before
  // it computes a following row or a new row count.
  constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
  const std::function<void()> writers[] = {
      [&] { Grid.SetCells(2, kLast, u"far"); },
      [&] { Grid.SetGridCells(2, kLast, u"far"); },
      [&] { Grid.SetWideCells(2, kLast, u"far"); },
      [&] { Grid.SetAllCells(2, kLast, u"far"); },
      [&] { Grid.SetAllGridCells(2, kLast, u"far"); },
      [&] { Grid.SetAllWideCells(2, kLast, u"far"); },
      [&] { Grid.SetOriginalCells(2, kLast, u"far"); },
      [&] { Grid.SetUnSortedCells(2, kLast, u"far"); },
      [&] { Grid.SetInts(2, kLast, 7); },
      [&] { Grid.SetFloats(2, kLast, 1.5); },
      [&] { Grid.SetDates(2, kLast, 45000.0); },
  };
  // Both passes use the same grid. The second starts from filled cells and then hides a column and
  // two rows, so the writers also go through the mapping from shown to real positions.
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "rows hidden" : "no rows hidden");
    for (int32_t r = 0; r < 5; ++r)
      for (int32_t c = 0; c < 5; ++c) Grid.SetCells(c, r, IntToStr(c) + u":" + IntToStr(r));
    if (hidden) {
      Grid.HideColumn(1);
      Grid.HideRow(1);
      Grid.HideRow(3);
    }
    for (size_t i = 0; i < std::size(writers); ++i) {
      writers[i]();
      EXPECT_EQ(Grid.Cells(2, kLast), u"") << "writer " << i;
      EXPECT_EQ(Grid.GridCells(2, kLast), u"") << "writer " << i;
      EXPECT_EQ(Grid.AllCells(2, kLast), u"") << "writer " << i;
    }
    // Everything is shown again before the comparison, so that column and row numbers mean the
    // same cells as when they were filled. The row count shows that no writer has enlarged the
    // grid.
    Grid.UnHideRowsAll();
    Grid.UnHideColumnsAll();
    EXPECT_EQ(Grid.RowCount(), 5);
    for (int32_t r = 0; r < 5; ++r)
      for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(Grid.Cells(c, r), IntToStr(c) + u":" + IntToStr(r)) << c << ", " << r;
  }
}

TEST_F(CellAccessorsTest, FontsCopyNameSizeStyleAndColour) {
  TFont font;
  font.SetName(u"Arial");
  font.SetSize(15);
  font.SetStyle({fsItalic});
  font.SetColor(clTeal);
  Grid.SetFonts(1, 1, &font);
  EXPECT_EQ(Grid.GetFontNames(1, 1), u"Arial");
  EXPECT_EQ(Grid.GetFontSizes(1, 1), 15);
  EXPECT_EQ(Grid.GetFontStyles(1, 1), TFontStyles{fsItalic});
  EXPECT_EQ(Grid.GetFontColors(1, 1), clTeal);
  TFont* cellFont = Grid.Fonts(1, 1);
  // A cell with a font of its own no longer shares the grid's font object, as plain cells do.
  EXPECT_NE(cellFont, Grid.Font());
  EXPECT_EQ(cellFont->Name(), u"Arial");
  EXPECT_EQ(cellFont->Size(), 15);
}

// Taking a row colour off keeps what else the cells hold: check boxes, merges,
// fonts, read-only flags and the other colours.
TEST_F(CellAccessorsTest, TakingARowColourOffKeepsEverythingElseOfTheCells) {
  // Pairs a row setter with the getter of the same colour, so background, second background and
  // font colour go through the same steps.
  struct Case {
    const char* Name;
    std::function<void(int32_t, TColor)> Colour;
    std::function<TColor(int32_t)> Read;
  };
  const Case cases[] = {
      {"RowColor", [&](int32_t r, TColor c) { Grid.SetRowColor(r, c); }, [&](int32_t c) { return Grid.Colors(c, 1); }},
      {"RowColorTo", [&](int32_t r, TColor c) { Grid.SetRowColorTo(r, c); },
       [&](int32_t c) { return Grid.ColorsTo(c, 1); }},
      {"RowFontColor", [&](int32_t r, TColor c) { Grid.SetRowFontColor(r, c); },
       [&](int32_t c) { return Grid.GetFontColors(c, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one grid, so each first drops the records left by the one before. Columns 1
    // to 5 then hold different things: only text, a check box, a merged pair in 3 and 4, and a
    // bold font.
    Grid.SetColCount(6);
    Grid.SetRowCount(3);
    Grid.FreeAllCellProps();
    Grid.SetCells(1, 1, u"plain");
    Grid.AddCheckBox(2, 1, true, false);
    Grid.MergeCells(3, 1, 2, 1);
    Grid.SetFontStyles(5, 1, {fsBold});
    c.Colour(1, clAqua);
    for (int32_t col = 1; col < 6; ++col) EXPECT_EQ(c.Read(col), clAqua) << col;
    // clNone means taking the colour off. It may free a record only when nothing else is left in
    // it, which here holds for column 1 alone.
    c.Colour(1, clNone);
    EXPECT_FALSE(Grid.HasCellProps(1, 1)) << "a cell with nothing else loses its properties";
    EXPECT_EQ(Grid.Cells(1, 1), u"plain");
    EXPECT_TRUE(Grid.HasCheckBox(2, 1));
    EXPECT_TRUE(Grid.IsMergedCell(4, 1));
    EXPECT_EQ(Grid.BaseCell(4, 1), (TPoint{3, 1}));
    EXPECT_EQ(Grid.GetFontStyles(5, 1), TFontStyles{fsBold});
    for (int32_t col = 1; col < 6; ++col) EXPECT_EQ(c.Read(col), clNone) << col;
  }
}

// Both colours of a cell sit in one record. Removing the font colour must leave the record in
// place for the background, and only when that goes too is the record freed.
TEST_F(CellAccessorsTest, TakingTheFontColourOffKeepsABackgroundColour) {
  Grid.SetRowColor(2, clYellow);
  Grid.SetRowFontColor(2, clRed);
  Grid.SetRowFontColor(2, clNone);
  for (int32_t c = 1; c < 5; ++c) {
    EXPECT_EQ(Grid.Colors(c, 2), clYellow);
    EXPECT_EQ(Grid.GetFontColors(c, 2), clNone);
  }
  Grid.SetRowColor(2, clNone);
  for (int32_t c = 1; c < 5; ++c) EXPECT_FALSE(Grid.HasCellProps(c, 2)) << c;
}

TEST_F(CellAccessorsTest, RowColoursReachHiddenColumns) {
  Grid.HideColumn(3);
  Grid.SetRowColor(1, clLime);
  // The last column with hidden ones counted in, index 4 here, lies past the four shown columns. A
  // loop that stopped at the shown count would leave it without the colour.
  EXPECT_EQ(Grid.Colors(Grid.AllColCount() - 1, 1), clLime);
  EXPECT_FALSE(Grid.HasCellProps(0, 1)) << "fixed columns keep their looks";
}

TEST_F(CellAccessorsTest, TheCurrentCellOfAMergedAreaIsItsBaseCell) {
  Grid.MergeCells(1, 1, 3, 2);
  Grid.SetCells(1, 1, u"base");
  // The merged area covers columns 1 to 3 and rows 1 and 2, so the current position is a member
  // and not the base cell at 1, 1. Reads and both kinds of write have to be led to the base; the
  // member's stored text stays empty, as GridCells shows.
  Grid.SetCol(2);
  Grid.SetRow(2);
  EXPECT_EQ(Grid.CurrentCell(), u"base");
  EXPECT_EQ(Grid.GetCurrentDisplCell(), u"base");
  Grid.SetCurrentCell(u"changed");
  EXPECT_EQ(Grid.GridCells(1, 1), u"changed");
  EXPECT_EQ(Grid.GridCells(2, 2), u"");
  Grid.SetCurrentEditCell(u"edited");
  EXPECT_EQ(Grid.GridCells(1, 1), u"edited");
  EXPECT_EQ(Grid.GridCells(2, 2), u"");
}

TEST_F(CellAccessorsTest, ZoomingThereAndBackRestoresTheSizes) {
  const int32_t width = Grid.ColWidths(1), height = Grid.RowHeights(1);
  // The steps build on each other: 3 and 3 add up to factor 6, and each unit widens the column by
  // one pixel. Steps of 11 and -11 are refused as a whole, not cut to a limit, so factor and width
  // stay where they were.
  const struct {
    int32_t Step, Factor, Width;
  } steps[] = {{3, 3, width + 3}, {3, 6, width + 6}, {-6, 0, width}, {11, 0, width}, {-11, 0, width}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Step);
    Grid.Zoom(s.Step);
    EXPECT_EQ(Grid.ZoomFactor(), s.Factor);
    EXPECT_EQ(Grid.ColWidths(1), s.Width);
  }
  EXPECT_EQ(Grid.RowHeights(1), height);
}

TEST_F(CellAccessorsTest, HtmlHintsMakeEveryLaterHintWindowAMarkupHintWindow) {
  Grid.SetUseHTMLHints(true);
  EXPECT_TRUE(Grid.UseHTMLHints());
  std::unique_ptr<THintWindow> html(Application()->HintWindowClass(nullptr));
  EXPECT_NE(dynamic_cast<THTMLHintWindow*>(html.get()), nullptr);
  // The switch acts on the application, which outlives this grid, so it is turned off again for
  // the tests that follow and not only to check the way back.
  Grid.SetUseHTMLHints(false);
  std::unique_ptr<THintWindow> plain(Application()->HintWindowClass(nullptr));
  EXPECT_EQ(dynamic_cast<THTMLHintWindow*>(plain.get()), nullptr);
}

TEST_F(CellAccessorsTest, NonLatinTextComesBackThroughRichText) {
  // Backslash and braces are control characters of rich text, so they come back unchanged only if
  // they are escaped on the way in and unescaped on the way out.
  const String texts[] = {u"Καλημέρα κόσμε", u"你好，世界", u"mixed Ωmega 字 and \\{braces}"};
  TDazRichEdit* rich = Grid.RichEdit();
  for (const String& text : texts) {
    Grid.SetCells(1, 1, text);
    Grid.CellToRich(1, 1, rich);
    EXPECT_EQ(rich->Text(), text);
    Grid.RichToCell(2, 2, rich);
    EXPECT_EQ(Grid.Cells(2, 2).compare(0, 5, u"{\\rtf"), 0) << "stored as rich text";
    // Loading cell 2, 2 covers the other path: its text starts as rich text and has to be
    // interpreted, while cell 1, 1 holds plain text.
    Grid.CellToRich(2, 2, rich);
    EXPECT_EQ(rich->Text(), text);
  }
  Grid.SetCells(1, 1, u"one\ntwo\rthree");
  Grid.CellToRich(1, 1, rich);
  EXPECT_EQ(rich->Text(), u"one\r\ntwo\r\nthree") << "line breaks as the rich edit keeps them";
  Grid.RichToCell(2, 2, rich);
  Grid.CellToRich(2, 2, rich);
  EXPECT_EQ(rich->Text(), u"one\r\ntwo\r\nthree");
  // The rich edit still holds three lines from the step before, so an empty result shows that
  // loading replaces the content even when the cell has none.
  Grid.SetCells(3, 3, u"");
  Grid.CellToRich(3, 3, rich);
  EXPECT_EQ(rich->Text(), u"");
}

TEST_F(CellAccessorsTest, TextViewsOfACell) {
  Grid.SetCells(1, 1, u"<b>bold</b> text");
  Grid.SetCells(2, 1, u"one\r\ntwo\r\nthree");
  // Stripping removes the tags only from the returned text; the stored text keeps them, as
  // OriginalCells shows below.
  EXPECT_EQ(Grid.StrippedCells(1, 1), u"bold text");
  EXPECT_EQ(Grid.LinesInCell(2, 1), 3);
  EXPECT_EQ(Grid.LinesInCell(1, 1), 1);
  EXPECT_EQ(Grid.OriginalCells(1, 1), u"<b>bold</b> text");
}

TEST_F(CellAccessorsTest, StyleGradientColoursAreKeptAsRgb) {
  // clBtnFace names a system colour and is resolved to its current RGB value when it is set, so
  // the getter does not give back the constant. clRed is an RGB value already and passes through
  // unchanged.
  Grid.SetZUVGradientFrom(clBtnFace);
  Grid.SetZUVGradientMirrorTo(clRed);
  EXPECT_EQ(Grid.ZUVGradientFrom(), ColorToRGB(clBtnFace));
  EXPECT_EQ(Grid.ZUVGradientMirrorTo(), clRed);
}

TEST_F(CellAccessorsTest, ACellControlCoversItsCellAndLeavesWhenTakenOff) {
  // The grid is the panel's owner and frees it, so the test does not. Ownership alone does not
  // place it; the parent is set when it is assigned to a cell.
  auto* panel = new TPanel(&Grid);
  Grid.SetCellControls(2, 2, panel);
  EXPECT_EQ(Grid.CellControls(2, 2), panel);
  EXPECT_EQ(panel->Parent(), &Grid);
  const TRect cell = Grid.CellRect(2, 2);
  // The control reaches one pixel beyond the cell at the left and top, but not at the right and
  // bottom.
  EXPECT_EQ(panel->BoundsRect(), (TRect{cell.Left - 1, cell.Top - 1, cell.Right, cell.Bottom}));
  Grid.SetCellControls(2, 2, nullptr);
  EXPECT_EQ(Grid.CellControls(2, 2), nullptr);
}

TEST_F(CellAccessorsTest, SettingTheCursorRemembersIt) {
  Grid.SetCursor(crHandPoint);
  EXPECT_EQ(Grid.Cursor(), crHandPoint);
  EXPECT_EQ(Grid.OldCursor(), crHandPoint);
}

}  // namespace

namespace {

class CellAccessorsSizingTest : public ControlTest {};

// The application may forbid sizing a column from the fixed row.
TEST_F(CellAccessorsSizingTest, OnColumnSizeCanForbidSizingAColumn) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 380, 200});
  grid->SetColCount(4);
  grid->SetRowCount(4);
  TGridOptions options = grid->Options();
  // Without this option no column could be dragged, and column 2, which the handler allows, would
  // not grow either.
  options.Include(goColSizing);
  grid->SetOptions(options);
  grid->OnColumnSize = [](TObject*, int32_t ACol, bool& Allow) { Allow = ACol != 1; };
  ShowForm();
  const int32_t width1 = grid->ColWidths(1), width2 = grid->ColWidths(2);
  for (int32_t col : {1, 2}) {
    // The last pixel of the fixed cell is where a drag takes hold of the column's right border.
    // The rectangle is read anew for each column, after the drag before it has finished.
    const TPoint border{grid->CellRect(col, 0).Right - 1, 5};
    Driver.MouseMove(At(grid, border));
    Driver.MouseDown(At(grid, border));
    Driver.MouseMove(At(grid, {border.x + 20, 5}));
    Driver.MouseUp(At(grid, {border.x + 20, 5}));
    Driver.RunUntilIdle();
  }
  EXPECT_EQ(grid->ColWidths(1), width1) << "sizing column 1 is forbidden";
  // Column 2 proves that the drag itself works; without it an unchanged column 1 would say nothing
  // about the handler.
  EXPECT_GT(grid->ColWidths(2), width2);
}

}  // namespace
