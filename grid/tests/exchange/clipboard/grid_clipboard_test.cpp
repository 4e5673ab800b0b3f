// Copying, cutting and pasting cells through the clipboard: the text form,
// multi-line cells, growing, inserting, the private format, rich text, the
// read-only rules and undo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/clipboard/clipboard_formats.h"
#include "grid/model/cell_properties.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/windowing/clipboard.h"

namespace {

// Every test gets an editable grid of 3 columns and 6 rows without fixed cells, so (0, 0) is an
// ordinary cell, with an undo recorder attached. The clipboard is shared by the whole process and
// is therefore emptied before and after each test. Positions need care once something is hidden:
// selections and paste targets count displayed columns and rows, while Cells takes a real column
// together with a displayed row.
class GridClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clipboard()->Clear();
    Grid.SetFixedRows(0);
    Grid.SetFixedCols(0);
    Grid.SetColCount(3);
    Grid.SetRowCount(6);
    TGridOptions options = Grid.Options();
    // Without goEditing a text paste writes nothing and returns 0, unless the clipboard is always
    // allowed.
    options.Include(goEditing);
    Grid.SetOptions(options);
    Grid.SetUndoRedo(&Undo);
  }
  void TearDown() override {
    // Undo is declared after Grid and so is destroyed before it. Detaching it here keeps the grid
    // from referring to a recorder that is already gone.
    Grid.SetUndoRedo(nullptr);
    Clipboard()->Clear();
  }
  // The outer list holds rows and the inner ones columns, both counted from 0. Cells that are not
  // listed keep what they had, which matters where a test fills the same grid twice.
  void Fill(std::initializer_list<std::initializer_list<const char16_t*>> rows) {
    int32_t r = 0;
    for (const auto& row : rows) {
      int32_t c = 0;
      for (const char16_t* text : row) Grid.SetCells(c++, r, text);
      ++r;
    }
  }
  // Both corners belong to the selection: 0, 0, 1, 1 covers four cells.
  void Select(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Grid.SetSelection(TGridRect{left, top, right, bottom});
  }
  // Reads down to the row count of the moment, so comparing the result also checks how many rows a
  // paste has added.
  std::vector<String> Column(int32_t c) {
    std::vector<String> texts;
    for (int32_t r = 0; r < Grid.RowCount(); ++r) texts.push_back(Grid.Cells(c, r));
    return texts;
  }

  TRevUvarorEvur Grid{nullptr};
  TDazGridUndoRedo Undo{nullptr};
};

TEST_F(GridClipboardTest, ATwoByTwoBlockEndsEveryRowWithALineBreak) {
  Fill({{u"a", u"b"}, {u"c", u"d"}});
  Select(0, 0, 1, 1);
  Grid.CopySelectionToClipboard();
  // With more than one row the last one gets its line break too, unlike the copy of a single row.
  EXPECT_EQ(Clipboard()->AsText(), u"a\tb\r\nc\td\r\n");
  EXPECT_EQ(Grid.ClipLastOp(), coCopy);
  EXPECT_EQ(Grid.ClipTopLeft(), (TPoint{0, 0}));
}

TEST_F(GridClipboardTest, OneRowHasNoLineBreak) {
  Fill({{u"a", u"b"}});
  Select(0, 0, 1, 0);
  Grid.CopySelectionToClipboard();
  EXPECT_EQ(Clipboard()->AsText(), u"a\tb");
}

TEST_F(GridClipboardTest, AMultiLineCellTravelsBetweenQuotesAndComesBack) {
  Fill({{u"one\r\n\"two\"", u"x"}});
  Select(0, 0, 1, 0);
  Grid.CopySelectionToClipboard();
  EXPECT_EQ(Clipboard()->AsText(), u"\"one\r\n\"\"two\"\"\"\tx");
  // One selected cell only marks the top left corner; the paste runs on to the right of it into
  // column 1.
  Select(0, 3, 0, 3);
  Grid.PasteSelectionFromClipboard();
  EXPECT_EQ(Grid.Cells(0, 3), u"one\r\n\"two\"");
  EXPECT_EQ(Grid.Cells(1, 3), u"x");
  // The break inside the quotes belongs to the cell, so it neither starts a new row nor makes the
  // grid grow.
  EXPECT_EQ(Grid.RowCount(), 6);
}

TEST_F(GridClipboardTest, TheSpreadsheetFormWritesLineBreaksAsCharacter11) {
  Grid.SetExcelClipboardFormat(true);
  Grid.SetMultilinecells(true);
  Fill({{u"a\r\nb"}});
  Select(0, 0, 0, 0);
  Grid.CopySelectionToClipboard();
  // The literal ends right after \x0b, since the b that follows would be read as part of the hex
  // escape.
  EXPECT_EQ(Clipboard()->AsText(), String(u"\"a\x0b") + u"b\"");
  int32_t rows = 0, cols = 0;
  // The pasted text holds character 11, yet the cell must get CR LF back, so the round trip
  // through the spreadsheet form loses nothing.
  Grid.PasteTextAt(2, 2, rows, cols, Clipboard()->AsText());
  EXPECT_EQ(Grid.Cells(2, 2), u"a\r\nb");
}

TEST_F(GridClipboardTest, FiveLinesIntoTheLastRowsGrowTheGrid) {
  Grid.Navigation()->SetAllowClipboardRowGrow(true);
  int32_t rows = 0, cols = 0;
  // The text has five lines, and the break at its end opens a sixth with one empty field. That one
  // is counted, hence 6 for the result and for rows, but it gets no row: the grid grows to 4 + 5 =
  // 9.
  EXPECT_EQ(Grid.PasteTextAt(0, 4, rows, cols, u"1\r\n2\r\n3\r\n4\r\n5\r\n"), 6);
  EXPECT_EQ(rows, 6);
  EXPECT_EQ(cols, 1);
  EXPECT_EQ(Grid.RowCount(), 9);
  EXPECT_EQ(Column(0), (std::vector<String>{u"", u"", u"", u"", u"1", u"2", u"3", u"4", u"5"}));
}

// Four lines pasted at row 3 of six rows, whose last one holds "Total".
struct FooterPasteCase {
  // Each case combines the footer's visibility and style with the two clipboard permissions and
  // gives the row count and first column expected afterwards.
  const char* name;
  bool footer;  // a visible floating footer
  TFooterStyle style;
  bool grow;
  bool always;
  int32_t rowCount;
  std::vector<String> column;
};

// Takes over the grid, the undo recorder and the helpers of the plain fixture and adds the case as
// parameter.
class GridClipboardFooterTest : public GridClipboardTest, public ::testing::WithParamInterface<FooterPasteCase> {};

TEST_P(GridClipboardFooterTest, LinesStopAboveAFixedLastRowFooterAndRowsGrowAboveIt) {
  const FooterPasteCase& c = GetParam();
  Grid.FloatingFooter()->SetFooterStyle(c.style);
  Grid.FloatingFooter()->SetVisible(c.footer);
  Grid.Navigation()->SetAllowClipboardRowGrow(c.grow);
  Grid.Navigation()->SetAllowClipboardAlways(c.always);
  // Row 5 is the last row, where a fixed footer has its text. If the footer keeps no row, the
  // third pasted line overwrites it.
  Grid.SetCells(0, 5, u"Total");
  int32_t rows = 0, cols = 0;
  // Four lines and the empty one after the final break make 5, the same in every case, because
  // lines that find no row are still counted.
  EXPECT_EQ(Grid.PasteTextAt(0, 3, rows, cols, u"1\r\n2\r\n3\r\n4\r\n"), 5);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(Grid.RowCount(), c.rowCount);
  EXPECT_EQ(Column(0), c.column);
}

// With a fixed footer only rows 3 and 4 are free, so two of the four lines need new rows and the
// grid grows to 8 with Total last. Without growth those two lines are dropped, even when the
// clipboard is always allowed. A preview or hidden footer keeps no row: one new row is enough, 3 +
// 4 = 7, and Total is overwritten.
INSTANTIATE_TEST_SUITE_P(
    Rows, GridClipboardFooterTest,
    ::testing::Values(
        FooterPasteCase{"GrowAboveTheFooter",
                        true,
                        fsFixedLastRow,
                        true,
                        false,
                        8,
                        {u"", u"", u"", u"1", u"2", u"3", u"4", u"Total"}},
        FooterPasteCase{"GrowAboveTheFooterAlways",
                        true,
                        fsFixedLastRow,
                        true,
                        true,
                        8,
                        {u"", u"", u"", u"1", u"2", u"3", u"4", u"Total"}},
        FooterPasteCase{
            "NoGrowthStopsAboveTheFooter", true, fsFixedLastRow, false, true, 6, {u"", u"", u"", u"1", u"2", u"Total"}},
        FooterPasteCase{
            "APreviewFooterKeepsNoRow", true, fsColumnPreview, true, false, 7, {u"", u"", u"", u"1", u"2", u"3", u"4"}},
        FooterPasteCase{
            "AHiddenFooterKeepsNoRow", false, fsFixedLastRow, true, false, 7, {u"", u"", u"", u"1", u"2", u"3", u"4"}}),
    [](const ::testing::TestParamInfo<FooterPasteCase>& info) { return info.param.name; });

TEST_F(GridClipboardTest, APasteBelowTheFooterGrowsAboveItUpToThePastedRow) {
  Grid.FloatingFooter()->SetVisible(true);
  Grid.Navigation()->SetAllowClipboardRowGrow(true);
  Grid.SetCells(0, 5, u"Total");
  int32_t rows = 0, cols = 0;
  // Row 7 lies beyond the six rows. The grid needs rows 0 to 7 for the text and one more for the
  // footer, which makes 9.
  Grid.PasteTextAt(0, 7, rows, cols, u"x");
  EXPECT_EQ(Grid.RowCount(), 9);
  EXPECT_EQ(Grid.Cells(0, 7), u"x");
  EXPECT_EQ(Grid.Cells(0, 8), u"Total");
}

TEST_F(GridClipboardTest, WithoutGrowthLinesBeyondTheGridAreCountedButNotWritten) {
  Grid.Navigation()->SetAllowClipboardRowGrow(false);
  Grid.Navigation()->SetAllowClipboardColGrow(false);
  int32_t rows = 0, cols = 0;
  // The paste starts in the last cell, so only a has a place. The result is still 2 x 2 = 4: it
  // measures the text, not the cells written.
  EXPECT_EQ(Grid.PasteTextAt(2, 5, rows, cols, u"a\tb\r\nc\td"), 4);
  EXPECT_EQ(Grid.RowCount(), 6);
  EXPECT_EQ(Grid.ColCount(), 3);
  EXPECT_EQ(Grid.Cells(2, 5), u"a");
}

TEST_F(GridClipboardTest, ColumnGrowthCoversEveryField) {
  Grid.Navigation()->SetAllowClipboardColGrow(true);
  int32_t rows = 0, cols = 0;
  Grid.PasteTextAt(1, 0, rows, cols, u"a\tb\tc\td");
  // Four fields starting at column 1 need columns 1 to 4, so the three columns become five.
  EXPECT_EQ(Grid.ColCount(), 5);
  EXPECT_EQ(Grid.Cells(4, 0), u"d");
}

TEST_F(GridClipboardTest, InsertingPastesAboveTheRowsThatWereThere) {
  Fill({{u"keep"}});
  Grid.Navigation()->SetClipboardPasteAction(paInsert);
  int32_t rows = 0, cols = 0;
  Grid.PasteTextAt(0, 0, rows, cols, u"x\r\ny\r\n");
  // Two rows are inserted, 6 + 2 = 8. The empty line after the final break inserts none, otherwise
  // keep would end up in row 3.
  EXPECT_EQ(Grid.RowCount(), 8);
  EXPECT_EQ(Grid.Cells(0, 0), u"x");
  EXPECT_EQ(Grid.Cells(0, 1), u"y");
  EXPECT_EQ(Grid.Cells(0, 2), u"keep");
}

TEST_F(GridClipboardTest, NothingIsPastedWithoutEditing) {
  TGridOptions options = Grid.Options();
  options.Exclude(goEditing);
  Grid.SetOptions(options);
  int32_t rows = 0, cols = 0;
  EXPECT_EQ(Grid.PasteTextAt(0, 0, rows, cols, u"a"), 0);
  EXPECT_EQ(Grid.Cells(0, 0), u"");
  // This permission alone lets the paste through; goEditing is still off.
  Grid.Navigation()->SetAllowClipboardAlways(true);
  EXPECT_EQ(Grid.PasteTextAt(0, 0, rows, cols, u"a"), 1);
  EXPECT_EQ(Grid.Cells(0, 0), u"a");
}

// The event before a cell gets its value by reference and may change it or clear Allow. The event
// after it comes only for cells that were written and sees the changed value.
TEST_F(GridClipboardTest, TheEventsMayChangeOrRefuseAValue) {
  Grid.OnClipboardBeforePasteCell = [](TObject*, int32_t ACol, int32_t, String& Value, bool& Allow) {
    if (ACol == 1) Allow = false;
    Value += u"!";
  };
  std::vector<String> after;
  Grid.OnClipboardAfterPasteCell = [&](TObject*, int32_t, int32_t, const String& Value) { after.push_back(Value); };
  int32_t rows = 0, cols = 0;
  // The refused cell still counts, so the result is 3 although only two cells are written.
  EXPECT_EQ(Grid.PasteTextAt(0, 0, rows, cols, u"a\tb\tc"), 3);
  EXPECT_EQ(Grid.Cells(0, 0), u"a!");
  EXPECT_EQ(Grid.Cells(1, 0), u"");
  EXPECT_EQ(after, (std::vector<String>{u"a!", u"c!"}));
}

TEST_F(GridClipboardTest, APasteIsUndoneAsOneStep) {
  Fill({{u"old"}});
  int32_t rows = 0, cols = 0;
  Grid.PasteTextAt(0, 0, rows, cols, u"a\tb\r\nc\td");
  // One step has to take back all four cells, including the old text that the paste replaced.
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(0, 0), u"old");
  EXPECT_EQ(Grid.Cells(1, 1), u"");
  Undo.Redo();
  EXPECT_EQ(Grid.Cells(1, 1), u"d");
}

// The cut and the paste after it are two separate steps: the first Undo empties the pasted cells,
// and only the second brings back the cells that were cut.
TEST_F(GridClipboardTest, CuttingTheSelectionIsUndoneAsOneStep) {
  Fill({{u"a", u"b"}, {u"c", u"d"}});
  Select(0, 0, 1, 1);
  Grid.CutSelectionToClipboard();
  EXPECT_EQ(Grid.ClipLastOp(), coCut);
  EXPECT_EQ(Clipboard()->AsText(), u"a\tb\r\nc\td\r\n");
  EXPECT_EQ(Grid.Cells(1, 1), u"");
  // The 2 x 2 block lands on columns 1 and 2 and rows 3 and 4, which puts d at (2, 4).
  Select(1, 3, 1, 3);
  Grid.PasteSelectionFromClipboard();
  EXPECT_EQ(Grid.Cells(2, 4), u"d");
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(2, 4), u"");
  Undo.Undo();
  EXPECT_EQ(Grid.Cells(0, 0), u"a");
  EXPECT_EQ(Grid.Cells(1, 1), u"d");
}

TEST_F(GridClipboardTest, BehindAHiddenColumnASelectedMergedCellCopiesItsWholeArea) {
  Grid.SetColCount(5);
  Fill({{u"a", u"b", u"c", u"d", u"e"}});
  // The area starts at column 2 and covers two columns and one row, so column 3 is a member
  // without a text of its own to copy.
  Grid.MergeCells(2, 0, 2, 1);
  Select(3, 0, 3, 0);
  Grid.CopySelectionToClipboard();
  const String whole = Clipboard()->AsText();
  EXPECT_EQ(whole, u"c\tc") << "the member copies as the area's text";
  // From here displayed column 1 is real column 2. Taking the displayed number for a real one
  // would look for the merged area one column too far left.
  Grid.HideColumn(0);
  for (const int32_t shown : {1, 2}) {  // the base cell and the member, real columns 2 and 3
    Select(shown, 0, shown, 0);
    Grid.CopySelectionToClipboard();
    EXPECT_EQ(Clipboard()->AsText(), whole) << "display column " << shown;
  }
}

TEST_F(GridClipboardTest, CuttingBehindAHiddenColumnFreesTheSelectedCellsProperties) {
  Grid.SetColCount(4);
  Grid.Navigation()->SetAllowFmtClipboard(true);
  Grid.SetCells(2, 1, u"cut");
  // The column about to be hidden gets properties as well. A cut that used displayed column 1 as a
  // real one would free these instead of those in column 2.
  Grid.CellProperties(1, 1)->SetBrushColor(0x00FF00);
  Grid.CellProperties(2, 1)->SetBrushColor(0x0000FF);
  Grid.HideColumn(1);
  Select(1, 1, 1, 1);  // real column 2
  Grid.CutSelectionToClipboard();
  EXPECT_EQ(Grid.Cells(2, 1), u"");
  EXPECT_FALSE(Grid.HasCellProps(2, 1));
  EXPECT_TRUE(Grid.HasCellProps(1, 1)) << "the hidden cell keeps its looks";
}

// The disjunct column selection holds displayed columns: cutting or clearing
// it behind a hidden column empties the selected column, not the hidden one.
TEST_F(GridClipboardTest, BehindAHiddenColumnTheSelectedColumnIsCutAndCleared) {
  // Both passes use the same grid, so each one ends by undoing its column selection and its
  // hiding; otherwise the next pass would hide and select on top of what was left.
  for (const bool cut : {true, false}) {
    SCOPED_TRACE(cut ? "cut" : "clear");
    Grid.SetColCount(4);
    Fill({{u"a", u"hidden", u"chosen", u"d"}, {u"e", u"hidden", u"chosen", u"h"}});
    Grid.HideColumn(1);
    Grid.MouseActions()->SetDisjunctColSelect(true);
    Grid.SetColSelect(1, true);  // real column 2
    if (cut)
      Grid.CutSelectionToClipboard();
    else
      Grid.ClearSelection();
    // Cells takes real columns, so the chosen column is read as number 2 even while column 1 is
    // hidden.
    EXPECT_EQ(Column(2), (std::vector<String>(6, u"")));
    EXPECT_EQ(Grid.Cells(1, 0), u"hidden");
    EXPECT_EQ(Grid.Cells(3, 1), u"h");
    Grid.ClearColSelect();
    Grid.MouseActions()->SetDisjunctColSelect(false);
    Grid.UnHideColumnsAll();
  }
}

// Hidden columns before, between and after two chosen columns, hidden rows
// among them: cutting or clearing the disjunct column selection empties the
// chosen columns' shown cells, whether or not hidden cells are saved.
TEST_F(GridClipboardTest, TheChosenColumnsAreCutAndClearedPastHiddenColumnsAndRows) {
  // Four passes over one grid: cutting and clearing, each with hidden cells saved and not saved.
  // The expected cells are the same in all of them.
  for (const bool saveHidden : {false, true})
    for (const bool cut : {true, false}) {
      SCOPED_TRACE(std::string(cut ? "cut" : "clear") + (saveHidden ? ", hidden cells saved" : ""));
      Grid.SetColCount(8);
      // Every cell holds its own column and row, such as 5:3, so a cell emptied by mistake or a
      // text that moved shows up with its origin.
      for (int32_t r = 0; r < 6; ++r)
        for (int32_t c = 0; c < 8; ++c) Grid.SetCells(c, r, IntToStr(c) + u":" + IntToStr(r));
      Grid.SaveHiddenCells = saveHidden;
      // HideColumn and HideRow take real numbers. With 1, 3 and 6 hidden the displayed columns are
      // 0, 2, 4, 5 and 7, so displayed 1 and 3 are the real columns 2 and 5 chosen below.
      for (const int32_t c : {1, 3, 6}) Grid.HideColumn(c);
      for (const int32_t r : {1, 4}) Grid.HideRow(r);
      Grid.MouseActions()->SetDisjunctColSelect(true);
      Grid.SetColSelect(1, true);  // real column 2
      Grid.SetColSelect(3, true);  // real column 5
      if (cut)
        Grid.CutSelectionToClipboard();
      else
        Grid.ClearSelection();
      Grid.ClearColSelect();
      Grid.MouseActions()->SetDisjunctColSelect(false);
      Grid.SaveHiddenCells = false;
      // Everything is shown again before the comparison, so that the row numbers in the loops
      // below are real rows.
      Grid.UnHideRowsAll();
      Grid.UnHideColumnsAll();
      for (int32_t r = 0; r < 6; ++r)
        for (int32_t c = 0; c < 8; ++c) {
          // Rows 1 and 4 were hidden and keep their text even in the chosen columns.
          const bool emptied = (c == 2 || c == 5) && r != 1 && r != 4;
          EXPECT_EQ(Grid.Cells(c, r), emptied ? String() : IntToStr(c) + u":" + IntToStr(r))
              << "column " << c << " row " << r;
        }
    }
}

// readOnlyAfter is what the read-only cell must hold after the cut.
struct CutCase {
  const char* name;
  bool always;
  String readOnlyAfter;
};

class GridCutReadOnlyTest : public GridClipboardTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(GridCutReadOnlyTest, ReadOnlyCellsStayUnlessClipboardAlways) {
  Fill({{u"a", u"b"}});
  Grid.SetReadOnly(1, 0, true);
  Grid.Navigation()->SetAllowClipboardAlways(GetParam().always);
  // No selection is set here, yet both filled cells take part in the cut. The read-only cell is
  // copied in either case; the permission decides only whether it is emptied.
  Grid.CutToClipboard();
  EXPECT_EQ(Grid.Cells(0, 0), u"");
  EXPECT_EQ(Grid.Cells(1, 0), GetParam().readOnlyAfter);
  // Only the beginning is compared, because a third, empty column and further rows follow. The
  // four characters are a, tab, b, tab.
  EXPECT_EQ(Clipboard()->AsText().substr(0, 4), u"a\tb\t");
}

INSTANTIATE_TEST_SUITE_P(Rules, GridCutReadOnlyTest,
                         ::testing::Values(CutCase{"ReadOnlyKept", false, u"b"}, CutCase{"Always", true, u""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GridClipboardTest, ASeriesOfOneAndThreeFillsTheColumnToNineteen) {
  Grid.SetRowCount(10);
  Fill({{u"1"}, {u"3"}});
  Select(0, 0, 0, 1);
  Grid.CopySelectionToClipboard();
  Grid.Navigation()->SetAllowSmartClipboard(true);
  // The target is longer than the two copied cells, and that makes the smart paste carry the
  // series on by its step of 2: 1, 3, 5 up to 1 + 2 * 9 = 19.
  Select(1, 0, 1, 9);
  Grid.PasteSelectionFromClipboard();
  std::vector<String> expected;
  for (int32_t i = 0; i < 10; ++i) expected.push_back(IntToStr(1 + 2 * i));
  EXPECT_EQ(Column(1), expected);
}

TEST_F(GridClipboardTest, DatesAMonthApartGoOnMonthByMonth) {
  Grid.SetRowCount(5);
  // The dates are written with DateToStr, and the expected ones too, so the test does not depend
  // on the date format in force.
  Grid.SetCells(1, 0, DateToStr(EncodeDate(2026, 1, 15)));
  Grid.SetCells(1, 1, DateToStr(EncodeDate(2026, 2, 15)));
  Select(1, 0, 1, 1);
  Grid.CopySelectionToClipboard();
  Grid.Navigation()->SetAllowSmartClipboard(true);
  Select(2, 0, 2, 4);
  Grid.PasteSelectionFromClipboard();
  // Steps of a month give the 15th of January to May. A fixed step of 31 days would already miss
  // in the third cell, since February has 28 days in 2026.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Grid.Cells(2, i), DateToStr(EncodeDate(2026, 1 + i, 15))) << i;
}

// Whole years or whole months step as such only when nothing else differs;
// dates apart in years and months step by their plain difference.
TEST_F(GridClipboardTest, DatesApartInYearsOrMonthsOrBothStepAsTheyDiffer) {
  // The second case is two whole months: its plain difference of 59 days would lead from 31 March
  // to 29 May. The last case differs by a year and two months, so it steps by its 424 days and
  // ends on 12 May 2028, not on the 15th. In the first case the days differ as well, and 365 days
  // lead to 28 February 2026.
  const struct {
    TDateTime first, second, third;
  } cases[] = {
      {EncodeDate(2024, 2, 29), EncodeDate(2025, 2, 28), EncodeDate(2026, 2, 28)},
      {EncodeDate(2026, 1, 31), EncodeDate(2026, 3, 31), EncodeDate(2026, 5, 31)},
      {EncodeDate(2026, 1, 15), EncodeDate(2027, 1, 15), EncodeDate(2028, 1, 15)},
      {EncodeDate(2026, 1, 15), EncodeDate(2027, 3, 15), EncodeDate(2028, 5, 12)},
  };
  Grid.Navigation()->SetAllowSmartClipboard(true);
  for (const auto& c : cases) {
    Clipboard()->SetAsText(DateToStr(c.first) + u"\r\n" + DateToStr(c.second) + u"\r\n");
    // Every pass pastes over the same three cells. The first two take the dates from the
    // clipboard; the third is the computed one.
    Select(0, 0, 0, 2);
    Grid.PasteSelectionFromClipboard();
    EXPECT_EQ(Grid.Cells(0, 2), DateToStr(c.third))
        << StringToUtf8(DateToStr(c.first)) << " " << StringToUtf8(DateToStr(c.second));
  }
}

// A series by whole months keeps the day: it ends at the first month that
// lacks it, leaving the cells from there on as they were.
TEST_F(GridClipboardTest, AMonthlySeriesEndsAtTheFirstMonthWithoutItsDay) {
  Grid.Navigation()->SetAllowSmartClipboard(true);
  Clipboard()->SetAsText(DateToStr(EncodeDate(2026, 1, 31)) + u"\r\n" + DateToStr(EncodeDate(2026, 3, 31)) + u"\r\n");
  // The step is two months, so after 31 July the series would need a 31 September. That falls on
  // row 4, where this text must survive, and row 5 stays empty too.
  Grid.SetCells(0, 4, u"kept");
  Select(0, 0, 0, 5);
  Grid.PasteSelectionFromClipboard();
  EXPECT_EQ(Column(0), (std::vector<String>{DateToStr(EncodeDate(2026, 1, 31)), DateToStr(EncodeDate(2026, 3, 31)),
                                            DateToStr(EncodeDate(2026, 5, 31)), DateToStr(EncodeDate(2026, 7, 31)),
                                            u"kept", u""}));
}

TEST_F(GridClipboardTest, ADecimalSeriesUsesTheFloatFormat) {
  Grid.Navigation()->SetAllowSmartClipboard(true);
  // Format writes the numbers with the decimal separator in force, so that the paste can read them
  // as numbers.
  Clipboard()->SetAsText(Format(u"%.1f", {0.5}) + u"\r\n" + Format(u"%.1f", {1.0}) + u"\r\n");
  Select(0, 0, 0, 3);
  Grid.PasteSelectionFromClipboard();
  // The step is 0.5, so row 3 holds 0.5 + 3 * 0.5 = 2.0. It is written in the grid's own float
  // format, whatever number of decimals the clipboard text had.
  EXPECT_EQ(Grid.Cells(0, 3), Format(Grid.FloatFormat(), {2.0}));
}

TEST_F(GridClipboardTest, ATextSeriesRepeatsTheBlock) {
  Grid.Navigation()->SetAllowSmartClipboard(true);
  Clipboard()->SetAsText(u"x\r\ny\r\n");
  // Five cells take the two lines twice and then only the first line of a third round. Row 5 is
  // outside the selection and stays empty.
  Select(0, 0, 0, 4);
  Grid.PasteSelectionFromClipboard();
  EXPECT_EQ(Column(0), (std::vector<String>{u"x", u"y", u"x", u"y", u"x", u""}));
}

TEST_F(GridClipboardTest, OneValueFillsEveryEditableCellOfTheSelection) {
  Grid.Navigation()->SetAllowSmartClipboard(true);
  // A single read-only cell in the middle of the selection shows that the fill passes over it and
  // goes on behind it.
  Grid.SetReadOnly(1, 1, true);
  Grid.SetCells(1, 1, u"ro");
  Clipboard()->SetAsText(u"v");
  Select(0, 0, 2, 2);
  Grid.PasteSelectionFromClipboard();
  for (int32_t r = 0; r <= 2; ++r)
    for (int32_t c = 0; c <= 2; ++c) EXPECT_EQ(Grid.Cells(c, r), c == 1 && r == 1 ? u"ro" : u"v") << c << "," << r;
  EXPECT_EQ(Grid.Cells(0, 3), u"");
}

// One check text pasted into a selection whose corner holds a check box
// fills the selection by the state of that box, not by the box of another
// row, while rows and columns are hidden before, between and after.
TEST_F(GridClipboardTest, OneCheckTextFillsTheSelectionByTheCornerBoxOfItsOwnRow) {
  Grid.SetColCount(6);
  Grid.Navigation()->SetAllowSmartClipboard(true);
  // Every row gets an unchecked box in column 2, so a state read from or written to the wrong row
  // is noticed.
  for (int32_t r = 0; r < 6; ++r) Grid.AddCheckBox(2, r, false, false);
  for (const int32_t c : {1, 3}) Grid.HideColumn(c);
  for (const int32_t r : {0, 2, 5}) Grid.HideRow(r);
  // Shown columns 1 and 2 are the real columns 2 and 4; shown rows 0 .. 2 the real rows 1, 3 and 4.
  Clipboard()->SetAsText(Grid.CheckTrue());
  // The corner is displayed column 1 and row 0, which is the real cell (2, 1).
  Select(1, 0, 2, 2);
  Grid.PasteSelectionFromClipboard();
  Grid.UnHideRowsAll();
  Grid.UnHideColumnsAll();
  for (int32_t r = 0; r < 6; ++r) {
    const bool filled = r == 1 || r == 3 || r == 4;
    // Column 2 shows the value through its boxes, column 4 as plain text. The hidden column 3
    // between them must get nothing.
    EXPECT_EQ(Grid.IsChecked(2, r), filled) << r;
    EXPECT_EQ(Grid.Cells(4, r), filled ? Grid.CheckTrue() : String()) << r;
    EXPECT_EQ(Grid.Cells(3, r), u"") << r;
  }
}

TEST_F(GridClipboardTest, AOneLineBlockIsRepeatedOverTheSelectionsRows) {
  Grid.Navigation()->SetAllowSmartClipboard(true);
  Clipboard()->SetAsText(u"a\tb");
  Select(0, 1, 1, 3);
  Grid.PasteSelectionFromClipboard();
  // The selection is as wide as the line but three rows high, so the line goes into each of these
  // rows and stops before row 4.
  for (int32_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(Grid.Cells(0, r), u"a");
    EXPECT_EQ(Grid.Cells(1, r), u"b");
  }
  EXPECT_EQ(Grid.Cells(0, 4), u"");
}

// A block repeated over a 2 x 3 selection: along its rows (one line) or its
// columns (one column).
struct RepeatCurrentCase {
  const char* name;
  const char16_t* text;
  TGridRect selection;
  // Tells which way the block repeats, and so whether the current row or the current column has to
  // follow it.
  bool alongRows;
};

class GridClipboardRepeatTest : public GridClipboardTest, public ::testing::WithParamInterface<RepeatCurrentCase> {};

TEST_P(GridClipboardRepeatTest, EachRowOrColumnIsMadeCurrentBeforeTheBlockGoesIntoIt) {
  const RepeatCurrentCase& c = GetParam();
  Grid.Navigation()->SetAllowSmartClipboard(true);
  Clipboard()->SetAsText(c.text);
  int32_t repeated = 0;
  Grid.OnClipboardBeforePasteCell = [&](TObject*, int32_t ACol, int32_t ARow, String&, bool&) {
    // The first row or column takes the block itself and is left out; only the repeats after it
    // are checked. The event comes before the cell is written, so the current position must have
    // moved by then.
    if (c.alongRows ? ARow == c.selection.Top : ACol == c.selection.Left) return;
    ++repeated;
    if (c.alongRows)
      EXPECT_EQ(Grid.Row(), ARow) << "cell " << ACol << "," << ARow;
    else
      EXPECT_EQ(Grid.Col(), ACol) << "cell " << ACol << "," << ARow;
  };
  Grid.SetSelection(c.selection);
  Grid.PasteSelectionFromClipboard();
  // Both shapes give the same number: one line of two cells goes into two further rows, and one
  // column of two cells into two further columns.
  EXPECT_EQ(repeated, 4);
  EXPECT_EQ(Grid.Cells(c.selection.Right, c.selection.Bottom), u"b");
  // Making each repeat current moves the grid's position, so the selection has to be put back at
  // the end.
  EXPECT_EQ(Grid.Selection(), c.selection);
}

INSTANTIATE_TEST_SUITE_P(Blocks, GridClipboardRepeatTest,
                         ::testing::Values(RepeatCurrentCase{"OneLine", u"a\tb", TGridRect{0, 1, 1, 3}, true},
                                           RepeatCurrentCase{"OneColumn", u"a\r\nb\r\n", TGridRect{0, 1, 2, 2}, false}),
                         [](const ::testing::TestParamInfo<RepeatCurrentCase>& info) { return info.param.name; });

// Records what a paste reports to its overridable methods: the states of the import and the
// arguments of each finished paste.
class NotifyingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  void ImportNotification(TGridImportState AState, int32_t ARow) override {
    // The states that come with single rows are left out, so the list shows only how imports begin
    // and end, whatever number of rows they had.
    if (AState != isImportNewRow && AState != isImportSelRow) States.push_back(AState);
    (void)ARow;
  }
  void ClipboardPasteDone(TPoint TopLeft, TRect Area, TClipboardOperation LastOp) override {
    // The arguments are kept first, then the inherited method runs, so the grid still does its own
    // part.
    Done.push_back({TopLeft, Area, LastOp});
    TRevUvarorEvur::ClipboardPasteDone(TopLeft, Area, LastOp);
  }
  struct Call {
    TPoint TopLeft;
    TRect Area;
    TClipboardOperation LastOp;
  };
  std::vector<TGridImportState> States;
  std::vector<Call> Done;
};

// An editable grid of Cols x Rows that copies and pastes in its private format
// when Private is set.
void MakeEditable(NotifyingGrid& grid, int32_t Cols, int32_t Rows, bool Private) {
  // Unlike the fixture above, this leaves fixed rows and columns as the grid has them, so the
  // tests that use it copy and paste from cell (1, 1) on.
  grid.SetColCount(Cols);
  grid.SetRowCount(Rows);
  grid.Navigation()->SetAllowFmtClipboard(Private);
  TGridOptions options = grid.Options();
  options.Include(goEditing);
  grid.SetOptions(options);
}

TEST(GridClipboardImport, EveryPasteEndsItsImport) {
  Clipboard()->Clear();
  // Plain and smart pastes are both tried, because each must end what it starts.
  for (bool smart : {false, true}) {
    NotifyingGrid grid(nullptr);
    grid.SetColCount(3);
    grid.SetRowCount(4);
    TGridOptions options = grid.Options();
    options.Include(goEditing);
    grid.SetOptions(options);
    grid.Navigation()->SetAllowSmartClipboard(smart);
    Clipboard()->SetAsText(u"a");
    grid.SetSelection(TGridRect{1, 1, 1, 1});
    grid.PasteSelectionFromClipboard();
    grid.PasteFromClipboard();
    // Two pastes, two complete pairs: a second start before the first done would mean an import
    // was left open.
    EXPECT_EQ(grid.States, (std::vector<TGridImportState>{isImportStart, isImportDone, isImportStart, isImportDone}));
  }
  Clipboard()->Clear();
}

// A paste into the selection that fills it ends its import first, then tells
// that cells changed and were modified.
TEST(GridClipboardImport, AFilledSelectionEndsItsImportBeforeTellingOfTheChange) {
  // Three overrides write into one list, so the order of the calls can be compared. Of the import
  // only its end is recorded.
  struct OrderGrid : TRevUvarorEvur {
    using TRevUvarorEvur::TRevUvarorEvur;
    void ImportNotification(TGridImportState AState, int32_t) override {
      if (AState == isImportDone) Calls.push_back("done");
    }
    void DoCellsChanged(TRect R) override {
      Calls.push_back("changed");
      TRevUvarorEvur::DoCellsChanged(R);
    }
    void DoCellsModified() override {
      Calls.push_back("modified");
      TRevUvarorEvur::DoCellsModified();
    }
    std::vector<std::string> Calls;
  } grid(nullptr);
  Clipboard()->Clear();
  grid.SetColCount(3);
  grid.SetRowCount(4);
  TGridOptions options = grid.Options();
  options.Include(goEditing);
  grid.SetOptions(options);
  grid.Navigation()->SetAllowSmartClipboard(true);
  Clipboard()->SetAsText(u"a");
  // One text for four cells, so the paste has to fill the selection and not just write its corner.
  grid.SetSelection(TGridRect{1, 1, 2, 2});
  grid.PasteSelectionFromClipboard();
  // The three last entries are taken by counting back from the end, which needs at least three of
  // them. Calls made earlier, while the grid was set up, may stand before these.
  ASSERT_GE(grid.Calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(grid.Calls.end() - 3, grid.Calls.end()),
            (std::vector<std::string>{"done", "changed", "modified"}));
  EXPECT_EQ(grid.Cells(2, 2), u"a");
  Clipboard()->Clear();
}

TEST(GridClipboardPrivate, PasteDoneNamesTheCopiedCornerOnlyForTheSameGrid) {
  Clipboard()->Clear();
  NotifyingGrid source(nullptr), target(nullptr);
  for (NotifyingGrid* grid : {&source, &target}) MakeEditable(*grid, 4, 4, true);
  source.SetCells(2, 1, u"x");
  // The colour is not part of the text form, so finding it in the target shows that the private
  // format was used.
  source.SetColors(2, 1, clRed);
  source.SetSelection(TGridRect{2, 1, 3, 2});
  source.CopySelectionToClipboard();
  // Grids without windows have no identity: the corner is unknown.
  target.SetSelection(TGridRect{1, 1, 1, 1});
  target.PasteSelectionFromClipboard();
  ASSERT_EQ(target.Done.size(), 1u);
  EXPECT_EQ(target.Done[0].TopLeft, (TPoint{-1, -1}));
  // The right and bottom edges are cells of the block too: two columns and two rows from (1, 1)
  // end at (2, 2).
  EXPECT_EQ(target.Done[0].Area, (TRect{1, 1, 2, 2}));
  EXPECT_EQ(target.Cells(1, 1), u"x");
  EXPECT_EQ(target.Colors(1, 1), clRed);
  Clipboard()->Clear();
}

// A private block of a whole grid that breaks off among its cells is refused
// before the grid it is pasted into changes: that grid keeps its size and cells.
TEST(GridClipboardPrivate, AWholeGridBlockThatBreaksOffLeavesTheGridAlone) {
  Clipboard()->Clear();
  NotifyingGrid source(nullptr), target(nullptr);
  MakeEditable(source, 3, 3, true);
  // The target differs from the 3 x 3 source in both directions, so taking over the size of the
  // block would show.
  MakeEditable(target, 4, 5, true);
  source.SetCells(2, 2, u"broken off");
  TMemoryStream whole;
  source.SaveToBinStream(&whole);
  // Only the first two thirds of the stream go to the clipboard, so reading runs out of data
  // partway.
  Clipboard()->SetBuffer(GridCellsClipboardFormat(), whole.Memory(), static_cast<size_t>(whole.Size() * 2 / 3));
  // This is the last cell of the target and would be lost if the grid shrank to 3 x 3 before the
  // error.
  target.SetCells(3, 4, u"kept");
  int32_t rows = 0, cols = 0;
  EXPECT_THROW(target.PasteAtCell(1, 1, rows, cols), EReadError);
  EXPECT_EQ(target.ColCount(), 4);
  EXPECT_EQ(target.RowCount(), 5);
  EXPECT_EQ(target.Cells(3, 4), u"kept");
  Clipboard()->Clear();
}

// With growth allowed the paste reports the grid's counts after growing; the
// result is still the block's cell count.
TEST(GridClipboardPrivate, AGrowingPasteReportsTheGridsCounts) {
  Clipboard()->Clear();
  NotifyingGrid source(nullptr), target(nullptr);
  for (NotifyingGrid* grid : {&source, &target}) MakeEditable(*grid, 4, 4, true);
  source.SetCells(1, 1, u"x");
  source.SetSelection(TGridRect{1, 1, 3, 2});
  source.CopySelectionToClipboard();
  target.Navigation()->SetAllowClipboardColGrow(true);
  target.Navigation()->SetAllowClipboardRowGrow(true);
  int32_t rows = 0, cols = 0;
  // The block is 3 columns by 2 rows, hence 6. At column 2 and row 3 it needs 2 + 3 = 5 columns
  // and 3 + 2 = 5 rows, and those are the counts reported. A text paste reports the size of its
  // text in the same two variables.
  EXPECT_EQ(target.PasteAtCell(2, 3, rows, cols), 6);
  EXPECT_EQ(target.ColCount(), 5);
  EXPECT_EQ(target.RowCount(), 5);
  EXPECT_EQ(cols, 5);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(target.Cells(2, 3), u"x");
  Clipboard()->Clear();
}

// Behind hidden columns in both grids, the private block lands on the same
// shown columns as the text form of the same copy.
TEST(GridClipboardPrivate, BehindHiddenColumnsTheBlockLandsWhereTheTextLands) {
  // The same copy and paste run once in each form against one expected row, so the two forms
  // cannot drift apart unnoticed.
  for (const bool cellsFormat : {false, true}) {
    SCOPED_TRACE(cellsFormat ? "cells format" : "text");
    Clipboard()->Clear();
    NotifyingGrid source(nullptr), target(nullptr);
    for (NotifyingGrid* grid : {&source, &target}) MakeEditable(*grid, 6, 3, cellsFormat);
    for (int32_t c = 1; c < 6; ++c) source.SetCells(c, 1, u"s" + IntToStr(c));
    source.HideColumn(2);
    source.SetSelection(TGridRect{1, 1, 3, 1});  // s1 s3 s4
    source.CopySelectionToClipboard();
    // With real column 3 hidden, displayed columns 2, 3 and 4 are the real columns 2, 4 and 5,
    // which is where s1, s3 and s4 must arrive.
    target.HideColumn(3);
    target.SetSelection(TGridRect{2, 1, 2, 1});  // real column 2
    target.PasteSelectionFromClipboard();
    std::vector<String> row;
    for (int32_t c = 0; c < 6; ++c) row.push_back(target.Cells(c, 1));
    EXPECT_EQ(row, (std::vector<String>{u"", u"", u"s1", u"", u"s3", u"s4"}));
    ASSERT_EQ(target.Done.size(), 1u);
    // The area is told in displayed columns: it ends at 4 although the last cell written is in
    // real column 5.
    EXPECT_EQ(target.Done[0].Area, (TRect{2, 1, 4, 1}));
  }
  Clipboard()->Clear();
}

// Puts the grids on a form, so that they have windows once the form is shown. By these a paste can
// tell the grid the block came from.
class GridClipboardWindows : public ControlTest {
 protected:
  NotifyingGrid* AddGrid(TRect bounds) {
    auto* grid = Add<NotifyingGrid>(bounds);
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->Navigation()->SetAllowFmtClipboard(true);
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    return grid;
  }
  void TearDown() override {
    // The clipboard is emptied while the grids still exist, before the inherited step takes the
    // form down.
    Clipboard()->Clear();
    ControlTest::TearDown();
  }
};

TEST_F(GridClipboardWindows, PasteDoneTellsTheSameGridFromAnother) {
  NotifyingGrid* source = AddGrid({0, 0, 200, 100});
  NotifyingGrid* other = AddGrid({0, 120, 200, 100});
  // The form has to be shown before the cut: grids without windows have no identity, and the
  // copied corner would then be unknown even in the same grid.
  ShowForm();
  source->SetCells(2, 1, u"x");
  source->SetSelection(TGridRect{2, 1, 3, 2});
  source->CutSelectionToClipboard();
  source->SetSelection(TGridRect{1, 2, 1, 2});
  source->PasteSelectionFromClipboard();
  ASSERT_EQ(source->Done.size(), 1u);
  // The corner is where the block was cut, (2, 1), not where it was pasted.
  EXPECT_EQ(source->Done[0].TopLeft, (TPoint{2, 1}));
  EXPECT_EQ(source->Done[0].LastOp, coCut);
  EXPECT_EQ(source->Cells(1, 2), u"x");

  other->SetSelection(TGridRect{1, 1, 1, 1});
  other->PasteSelectionFromClipboard();
  ASSERT_EQ(other->Done.size(), 1u);
  // The block itself still arrives in the other grid; only its origin is reported as unknown.
  EXPECT_EQ(other->Done[0].TopLeft, (TPoint{-1, -1}));
  EXPECT_EQ(other->Cells(1, 1), u"x");
}

// Rich text fills one cell; a selection of several rows and columns gets it
// again at its left column of every further row.
TEST_F(GridClipboardTest, RichTextIntoSeveralRowsAndColumnsGoesIntoEachRow) {
  Grid.Navigation()->SetAllowRTFClipboard(true);
  Grid.Navigation()->SetAllowSmartClipboard(true);
  const String rtf = u"{\\rtf1 x}";
  // The source is in row 5, below the selection filled later, so the copy does not overwrite it.
  Grid.SetCells(0, 5, rtf);
  Select(0, 5, 0, 5);
  Grid.CopySelectionToClipboard();
  Select(1, 0, 2, 2);
  Grid.PasteSelectionFromClipboard();
  EXPECT_EQ(Column(1), (std::vector<String>{rtf, rtf, rtf, u"", u"", u""}));
  EXPECT_EQ(Column(2), (std::vector<String>(6, u"")));
}

TEST_F(GridClipboardTest, RichTextGoesOutAsEightBitAndComesBackFromEitherForm) {
  Grid.Navigation()->SetAllowRTFClipboard(true);
  const String rtf = String(u"{\\rtf1 caf\u00e9 \u4e2d}");
  Grid.SetCells(0, 0, rtf);
  Select(0, 0, 0, 0);
  Grid.CopySelectionToClipboard();
  HANDLE block = Clipboard()->GetAsHandle(RichTextClipboardFormat());
  // Stops the test here if there is no such block, because the string below is built straight from
  // the locked memory.
  ASSERT_NE(block, nullptr);
  const std::string bytes(static_cast<const char*>(GlobalLock(block)));
  GlobalUnlock(block);
  EXPECT_EQ(bytes, "{\\rtf1 caf\xe9 \\u20013?}");
  // The length passed includes the closing zero. The escape is not turned back into its character,
  // so the text read is not quite the one copied.
  EXPECT_EQ(RichTextFromClipboardBytes(bytes.c_str(), bytes.size() + 1), u"{\\rtf1 caf\u00e9 \\u20013?}");

  // The UTF-16 form this program once wrote is still read.
  const String old = u"{\\rtf1 x}";
  // The size is in bytes: nine characters and the closing zero, two bytes each, make 20.
  Clipboard()->SetBuffer(RichTextClipboardFormat(), old.c_str(), (old.size() + 1) * 2);
  Select(2, 2, 2, 2);
  Grid.PasteSelectionFromClipboard();
  EXPECT_EQ(Grid.Cells(2, 2), old);
}

TEST_F(GridClipboardTest, BehindAHiddenColumnTheRichTextComesFromTheShownCornerCell) {
  Grid.Navigation()->SetAllowRTFClipboard(true);
  // Displayed column 1 is selected below. Its number taken as a real column would lead to this
  // cell, so the two texts tell the two readings apart.
  Grid.SetCells(1, 0, u"{\\rtf1 hidden}");
  Grid.SetCells(2, 0, u"{\\rtf1 shown}");
  Grid.HideColumn(1);
  Select(1, 0, 1, 0);  // shows real column 2
  Grid.CopySelectionToClipboard();
  HANDLE block = Clipboard()->GetAsHandle(RichTextClipboardFormat());
  ASSERT_NE(block, nullptr);
  const std::string bytes(static_cast<const char*>(GlobalLock(block)));
  GlobalUnlock(block);
  EXPECT_EQ(bytes, "{\\rtf1 shown}");
  Grid.UnHideColumnsAll();
}

// The modified marks are kept by real row (they are painted and read so):
// below a hidden row, pasting and cutting mark the row the user sees changed.
TEST_F(GridClipboardTest, PastingAndCuttingBelowAHiddenRowMarkTheRowsThatChanged) {
  // Each entry changes displayed row 2 in its own way, once by pasting and once by cutting, and
  // the loop checks both against the same mark.
  const std::function<void(TRevUvarorEvur&)> roads[] = {
      [](TRevUvarorEvur& g) {
        int32_t rows = 0, cols = 0;
        g.PasteTextAt(0, 2, rows, cols, u"a");
      },
      [](TRevUvarorEvur& g) {
        g.SetCells(0, 2, u"x");
        g.SetSelection(TGridRect{0, 2, 0, 2});
        g.CutSelectionToClipboard();
      },
  };
  for (size_t i = 0; i < std::size(roads); ++i) {
    SCOPED_TRACE(i);
    // The grid is shared by both passes, so marks and hidden rows of the first are removed before
    // the second begins.
    Grid.ClearModifiedRows();
    Grid.UnHideRowsAll();
    Grid.ShowModified()->SetEnabled(true);
    Grid.HideRow(1);
    roads[i](Grid);
    EXPECT_TRUE(Grid.RowModified(3)) << "displayed row 2 is real row 3";
    // Exactly one mark: a second one on real row 2 would mean the displayed number had been used
    // as well.
    EXPECT_EQ(Grid.ModifiedRowCount(), 1);
  }
}

TEST_F(GridClipboardTest, ShowModifiedMarksThePastedRows) {
  Grid.ShowModified()->SetEnabled(true);
  int32_t rows = 0, cols = 0;
  Grid.PasteTextAt(0, 2, rows, cols, u"a\r\nb");
  // The rows just above and below the two pasted ones are checked too, so a mark that is off by
  // one does not pass.
  EXPECT_FALSE(Grid.RowModified(1));
  EXPECT_TRUE(Grid.RowModified(2));
  EXPECT_TRUE(Grid.RowModified(3));
  EXPECT_FALSE(Grid.RowModified(4));
}

// A grid that writes every pasted text in upper case, as an application's
// own grid class may.
class UpperCasePasteGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  // The value comes as a constant reference, so the change is made on a copy, and the inherited
  // method then writes that. Only the letters a to z are changed.
  void PasteCellText(int32_t ACol, int32_t ARow, const String& Value) override {
    String upper = Value;
    for (char16_t& ch : upper)
      if (ch >= u'a' && ch <= u'z') ch = static_cast<char16_t>(ch - u'a' + u'A');
    TRevUvarorEvur::PasteCellText(ACol, ARow, upper);
  }
};

TEST(GridClipboardOverride, EveryPastedCellGoesThroughTheOverridableWriter) {
  UpperCasePasteGrid grid{nullptr};
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetColCount(3);
  grid.SetRowCount(4);
  TGridOptions options = grid.Options();
  options.Include(goEditing);
  grid.SetOptions(options);
  int32_t rows = 0, cols = 0;
  // Two lines of two fields, so the first cell and the last one, in another row and column, both
  // have to pass through the override.
  grid.PasteTextAt(0, 0, rows, cols, u"a\tb\r\nc\td");
  EXPECT_EQ(grid.Cells(0, 0), u"A");
  EXPECT_EQ(grid.Cells(1, 1), u"D");
}

TEST_F(GridClipboardTest, APastedTextLandsInTheRealColumnAndSetsACheckBox) {
  Grid.SetColCount(4);
  Grid.HideColumn(1);
  // The box is set by real column, after column 1 was hidden; a paste that used displayed column 2
  // as it stands would miss it.
  Grid.AddCheckBox(3, 0, false, false);
  int32_t rows = 0, cols = 0;
  // Display columns 1 and 2 are the real columns 2 and 3.
  Grid.PasteTextAt(1, 0, rows, cols, u"x\t" + Grid.CheckTrue());
  EXPECT_EQ(Grid.Cells(2, 0), u"x");
  EXPECT_EQ(Grid.Cells(1, 0), u"") << "the hidden column keeps its text";
  // Starts as false, so the true expected below can only come from the call.
  bool state = false;
  EXPECT_TRUE(Grid.GetCheckBoxState(3, 0, state));
  EXPECT_TRUE(state);
}

// text is pasted at (1, 1), and shown lists what must then stand in the two displayed rows and
// three displayed columns from there.
struct EmptyLastFieldCase {
  const char* name;
  String text;
  // The shown cells of columns 1 .. 3, rows 1 and 2, after the paste at (1, 1).
  std::vector<std::vector<String>> shown;
};

class GridPasteEmptyLastFieldTest : public GridClipboardTest,
                                    public ::testing::WithParamInterface<EmptyLastFieldCase> {};

// The block lands on shown columns and rows past hidden ones before, between
// and after them; an empty last field of the last line leaves its cell alone,
// while an empty field elsewhere empties its cell.
TEST_P(GridPasteEmptyLastFieldTest, AnEmptyLastFieldOfTheLastLineIsNotWritten) {
  const EmptyLastFieldCase& c = GetParam();
  Grid.SetColCount(8);
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t col = 0; col < 8; ++col) Grid.SetCells(col, r, IntToStr(col) + u":" + IntToStr(r));
  for (const int32_t col : {0, 2, 5}) Grid.HideColumn(col);
  for (const int32_t r : {0, 2, 4}) Grid.HideRow(r);
  // Shown columns 1 .. 3 are the real columns 3, 4 and 6; shown rows 1 and 2
  // the real rows 3 and 5.
  int32_t rows = 0, cols = 0;
  Grid.PasteTextAt(1, 1, rows, cols, c.text);
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t col = 0; col < 3; ++col)
      EXPECT_EQ(Grid.Cells(Grid.RealColIndex(col + 1), r + 1), c.shown[r][col])
          << "column " << col + 1 << " row " << r + 1;
  Grid.UnHideRowsAll();
  Grid.UnHideColumnsAll();
  // With everything shown again both numbers are real. The hidden columns, the hidden rows and
  // what lies just outside the block must still hold their own names.
  for (const int32_t col : {0, 2, 5, 7})
    for (int32_t r = 0; r < 6; ++r)
      EXPECT_EQ(Grid.Cells(col, r), IntToStr(col) + u":" + IntToStr(r)) << col << ", " << r;
  for (const int32_t r : {0, 1, 2, 4})
    for (int32_t col = 0; col < 8; ++col)
      EXPECT_EQ(Grid.Cells(col, r), IntToStr(col) + u":" + IntToStr(r)) << col << ", " << r;
}

// The final line break makes the difference for the y line. Without it the empty field after y is
// the last of the text and 4:5 stays; with it an empty line follows, the field is no longer the
// last one, and its cell is emptied. In x, tab, tab the middle field empties its cell and only the
// third is passed over.
INSTANTIATE_TEST_SUITE_P(
    Blocks, GridPasteEmptyLastFieldTest,
    ::testing::Values(EmptyLastFieldCase{"OneLine", u"x\t", {{u"x", u"4:3", u"6:3"}, {u"3:5", u"4:5", u"6:5"}}},
                      EmptyLastFieldCase{"TwoEmptyFields", u"x\t\t", {{u"x", u"", u"6:3"}, {u"3:5", u"4:5", u"6:5"}}},
                      EmptyLastFieldCase{"TwoLines", u"x\t\r\ny\t", {{u"x", u"", u"6:3"}, {u"y", u"4:5", u"6:5"}}},
                      EmptyLastFieldCase{
                          "AFinalLineBreak", u"x\t\r\ny\t\r\n", {{u"x", u"", u"6:3"}, {u"y", u"", u"6:5"}}},
                      EmptyLastFieldCase{"AFullLastField", u"x\ty", {{u"x", u"y", u"6:3"}, {u"3:5", u"4:5", u"6:5"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridClipboardTest, APastedCheckTextReachesTheBoxOfTheDisplayedRowBelowAHiddenRow) {
  Grid.AddCheckBox(1, 2, false, false);
  // The box one row further down would be the one reached if the hidden row were counted twice, so
  // it has to stay unchecked.
  Grid.AddCheckBox(1, 3, false, false);
  Grid.HideRow(1);
  int32_t rows = 0, cols = 0;
  // Displayed row 1 is the real row 2 now.
  Grid.PasteTextAt(1, 1, rows, cols, Grid.CheckTrue());
  bool state = false;
  EXPECT_TRUE(Grid.GetCheckBoxState(1, 2, state));
  EXPECT_TRUE(state);
  // state is still true from the call before, so the false expected next shows that this call has
  // set it.
  EXPECT_TRUE(Grid.GetCheckBoxState(1, 3, state));
  EXPECT_FALSE(state);
}

}  // namespace
