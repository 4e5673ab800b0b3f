// The column-aligned text file: column widths from the longest texts,
// alignment as the grid shows cells, multi-line cells on extra lines,
// appending, UTF-16 output, the hourglass, and reading a cell as a number.
#include <gtest/gtest.h>

#include "grid/control/core/grid_error.h"
#include "grid/exchange/fixedwidth/text_columns.h"
#include "grid/tests/exchange/exchange_files.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/scoped_value.h"
#include "platform/ui/components/screen.h"

namespace {

using AlignedRows = std::vector<std::vector<String>>;

// The width is taken from the first row, so there must be at least one row and none may be longer
// than the first.
void FillAlignedGrid(TRevUvarorEvur& grid, const AlignedRows& rows) {
  MakePlainGrid(grid, static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r), rows[r][c]);
}

// width is the column's width without the blank that parts it from the next one, so aligned is
// normally one character longer than width.
struct AlignCase {
  const char* name;
  String text;
  int32_t width;
  TAlignment alignment;
  String aligned;
};

class AlignInColumnCases : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignInColumnCases, AlignsAndPadsToWidthPlusOne) {
  const AlignCase& c = GetParam();
  EXPECT_EQ(AlignInColumn(c.text, c.width, c.alignment), c.aligned);
}

// Centring ab puts one blank in front for width 4 and for width 3, then fills up to 5 and 4
// characters. A text longer than its column is neither cut nor followed by a blank.
INSTANTIATE_TEST_SUITE_P(Alignments, AlignInColumnCases,
                         ::testing::Values(AlignCase{"Left", u"ab", 4, taLeftJustify, u"ab   "},
                                           AlignCase{"Right", u"7", 3, taRightJustify, u"  7 "},
                                           AlignCase{"CentreEven", u"ab", 4, taCenter, u" ab  "},
                                           AlignCase{"CentreOverShoots", u"ab", 3, taCenter, u" ab "},
                                           AlignCase{"LongerTextGetsNoPadding", u"abcdef", 3, taLeftJustify, u"abcdef"},
                                           AlignCase{"EmptyText", u"", 2, taRightJustify, u"   "}),
                         [](const auto& info) { return std::string(info.param.name); });

// One text measured both ways: by its first line alone, as for a grid without multi-line cells,
// and over all its lines.
struct LineLengthCase {
  const char* name;
  String text;
  int32_t firstLine;
  int32_t allLines;
};

class LongestLineCases : public ::testing::TestWithParam<LineLengthCase> {};

TEST_P(LongestLineCases, CountsTheLongestLine) {
  const LineLengthCase& c = GetParam();
  EXPECT_EQ(LongestLineLength(c.text, false), c.firstLine);
  EXPECT_EQ(LongestLineLength(c.text, true), c.allLines);
}

// A lone CR ends a line as CR LF does: abcd, CR, xy gives 4 and not 7. A break at the end adds
// only an empty line, which can't be the longest.
INSTANTIATE_TEST_SUITE_P(Texts, LongestLineCases,
                         ::testing::Values(LineLengthCase{"Empty", u"", 0, 0}, LineLengthCase{"OneLine", u"abc", 3, 3},
                                           LineLengthCase{"CrLf", u"a\r\nbcd", 1, 3},
                                           LineLengthCase{"LoneCr", u"abcd\rxy", 4, 4},
                                           LineLengthCase{"TrailingBreak", u"ab\r\n", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class AlignedText : public ExchangeFiles {};

TEST_F(AlignedText, RightAlignedNumbersAndColumnWidths) {
  TRevUvarorEvur grid(nullptr);
  FillAlignedGrid(grid, {{u"Eel", u"1"}, {u"Ide", u"12345"}});
  // Alignment belongs to the single cell, so each row of the column needs its own call.
  grid.SetAlignments(1, 0, taRightJustify);
  grid.SetAlignments(1, 1, taRightJustify);
  grid.SaveToASCII(PathOf("t.txt"), false);
  // Widths 3 and 5 give lines of 4 + 6 characters.
  EXPECT_EQ(ReadBytes("t.txt"), "Eel     1 \r\nIde 12345 \r\n");
}

TEST_F(AlignedText, BehindAHiddenColumnACellKeepsItsOwnAlignment) {
  TRevUvarorEvur grid(nullptr);
  FillAlignedGrid(grid, {{u"Eel", u"hidden", u"1", u"x"}, {u"Ide", u"hidden", u"12345", u"y"}});
  // Set for row 0 only; the 12345 below fills its column and looks the same either way. Once
  // column 1 is hidden this cell is the second one written, yet its alignment must still be looked
  // up under column 2.
  grid.SetAlignments(2, 0, taRightJustify);
  grid.HideColumn(1);
  grid.SaveToASCII(PathOf("t.txt"), false);
  EXPECT_EQ(ReadBytes("t.txt"), "Eel     1 x \r\nIde 12345 y \r\n");
}

TEST_F(AlignedText, MultiLineCellGoesOnExtraLinesUnderItsColumn) {
  TRevUvarorEvur grid(nullptr);
  grid.SetMultilinecells(true);
  FillAlignedGrid(grid, {{u"Pike", u"top\r\nbottom", u"z"}});
  grid.SaveToASCII(PathOf("t.txt"), false);
  // The second column is 6 wide because of its lower line. The extra line starts with 5 blanks for
  // the first column and ends after bottom, with nothing filled in for the last column.
  EXPECT_EQ(ReadBytes("t.txt"), "Pike top    z \r\n     bottom \r\n");
}

TEST_F(AlignedText, WithoutMultilineCellsOnlyTheFirstLineCounts) {
  TRevUvarorEvur grid(nullptr);
  FillAlignedGrid(grid, {{u"top\r\nbottom line", u"z"}});
  grid.SaveToASCII(PathOf("t.txt"), false);
  // The column is 3 wide, from top alone; the longer second line is neither written nor measured.
  EXPECT_EQ(ReadBytes("t.txt"), "top z \r\n");
}

TEST_F(AlignedText, FixedCellsAreLeftOutWithoutTheSaveSwitches) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetCells(0, 0, u"corner");
  grid.SetCells(1, 0, u"head");
  grid.SetCells(1, 1, u"v");
  grid.SaveFixedCells = false;
  grid.SaveToASCII(PathOf("t.txt"), false);
  // Only v is written, but it takes 5 characters: the heading above it, 4 long, still sets the
  // column's width although it is left out itself.
  EXPECT_EQ(ReadBytes("t.txt"), "v    \r\n");
}

TEST_F(AlignedText, AppendKeepsTheLinesThere) {
  WriteBytes("t.txt", "first\r\n");
  TRevUvarorEvur grid(nullptr);
  FillAlignedGrid(grid, {{u"a"}});
  grid.AppendToASCII(PathOf("t.txt"), false);
  // The old line stays byte for byte, and the new row follows with its usual blank behind the
  // text.
  EXPECT_EQ(ReadBytes("t.txt"), "first\r\na \r\n");
}

TEST_F(AlignedText, UnicodeWritesUtf16WithByteOrderMark) {
  TRevUvarorEvur grid(nullptr);
  FillAlignedGrid(grid, {{u"π"}});
  grid.SaveToASCII(PathOf("t.txt"), true);
  // Two bytes of mark and four characters of two bytes give 10. The same flag asks for UTF-8 in
  // the CSV export, so the two formats differ here.
  EXPECT_EQ(ReadBytes("t.txt"), std::string("\xFF\xFE\xC0\x03 \0\r\0\n\0", 10));
}

TEST_F(AlignedText, CursorIsRestoredWhenTheExportFails) {
  struct FailingGrid : TRevUvarorEvur {
    FailingGrid() : TRevUvarorEvur(nullptr) {}
    // Overwritten at every notification, so after the failure it holds the cursor at the moment of
    // the throw.
    TCursor seen = crDefault;
    void ExportNotification(TGridExportState state, int32_t row) override {
      seen = Screen()->Cursor();
      // Stops at the second row, so that one finished row exists by then.
      if (state == esExportNextRow && row == 1) throw Exception(u"stop");
    }
  } grid;
  FillAlignedGrid(grid, {{u"a"}, {u"b"}});
  const TCursor before = Screen()->Cursor();
  EXPECT_THROW(grid.SaveToASCII(PathOf("t.txt"), false), Exception);
  EXPECT_EQ(grid.seen, crHourGlass);
  EXPECT_EQ(Screen()->Cursor(), before);
  // What was built before the failure is saved.
  EXPECT_EQ(ReadBytes("t.txt"), "a \r\n");
}

struct CellRealCase {
  const char* name;
  char16_t decimal;
  String text;
  double value;
};

class CellToRealCases : public ::testing::TestWithParam<CellRealCase> {};

TEST_P(CellToRealCases, ReadsTheCellAsANumber) {
  const CellRealCase& c = GetParam();
  // The separators are global settings, so they are changed only for the length of the test. The
  // thousands separator gets the opposite character, which keeps the two from being equal.
  TScopedValue<char16_t> decimal(FormatSettings.DecimalSeparator, c.decimal);
  TScopedValue<char16_t> thousands(FormatSettings.ThousandSeparator, c.decimal == u',' ? u'.' : u',');
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, c.text);
  EXPECT_DOUBLE_EQ(grid.CellToReal(1, 1), c.value);
}

// With a decimal comma, 1.234,5 loses its point and reads as 1234.5, and (1,5) gives -1.5. Blanks
// around the number and a currency sign before it are skipped, and an empty cell counts as 0.
INSTANTIATE_TEST_SUITE_P(Numbers, CellToRealCases,
                         ::testing::Values(CellRealCase{"Empty", u',', u"", 0},
                                           CellRealCase{"BracketsAreMinus", u',', u"(1,5)", -1.5},
                                           CellRealCase{"Thousands", u',', u"1.234,5", 1234.5},
                                           CellRealCase{"Point", u'.', u" 2.25 ", 2.25},
                                           CellRealCase{"LeadingSymbol", u'.', u"$ 12", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellToRealFailure, NamesThePositionAndTheCell) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(2, 3, u"abc");
  try {
    grid.CellToReal(2, 3);
    FAIL() << "no error";
  } catch (const EDazGridError& e) {
    // The position counts from 1, so the very first letter of abc is the one reported; the cell is
    // named by column, then row.
    EXPECT_EQ(e.Message(), u"Error at position: 1 in Cell [2, 3].");
  }
}

}  // namespace
