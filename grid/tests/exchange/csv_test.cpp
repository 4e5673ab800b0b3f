// Writing and reading the grid as CSV text: the field rules, the delimiter
// guess, encodings and line ends, foreign files, the application's result
// file and the failures.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "grid/control/core/grid_error.h"
#include "grid/exchange/csv_delimiter.h"
#include "grid/model/cell_properties.h"
#include "grid/model/wide_text.h"
#include "grid/options/floating_footer.h"
#include "grid/tests/exchange/exchange_files.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/file_size_limit.h"
#include "platform/tests/support/message_of.h"

namespace {

using Row = std::vector<String>;

// The switches one round trip puts on a grid. A case written as {} gets the values given here, and
// Apply writes all four, so no case depends on what a new grid starts with. Designated
// initializers in the cases must keep this order of members.
struct CsvOptions {
  bool alwaysQuotes = false;
  bool multiline = false;
  bool java = false;
  bool quoteEmpty = true;
};

// Called for the writing grid and the reading grid alike, since the switches also steer the
// reading: in Java mode the file holds ^ for an empty cell and ~ for a line break, and only a
// reader in the same mode is expected to turn them back.
void Apply(TRevUvarorEvur& grid, const CsvOptions& options) {
  grid.AlwaysQuotes = options.alwaysQuotes;
  grid.SetMultilinecells(options.multiline);
  grid.JavaCSV = options.java;
  grid.QuoteEmptyCells = options.quoteEmpty;
}

// A one-row grid, the exact bytes it must give and the cells that must come back. Written text and
// read text are checked apart, so a mistake that the writer and the reader share still shows in
// the bytes.
struct RoundTripCase {
  const char* name;
  CsvOptions options;
  Row cells;
  std::string written;  // the file, ANSI
  Row readBack;
};

class CsvRoundTrip : public ExchangeFiles, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CsvRoundTrip, WritesTheFieldsAndReadsThemBack) {
  const RoundTripCase& c = GetParam();
  TRevUvarorEvur source(nullptr);
  // The grid must have its size before the cells are set: one row, with one column for each cell
  // of the case.
  MakePlainGrid(source, static_cast<int32_t>(c.cells.size()), 1);
  Apply(source, c.options);
  for (size_t i = 0; i < c.cells.size(); ++i) source.SetCells(static_cast<int32_t>(i), 0, c.cells[i]);
  source.SaveToCSV(PathOf("t.csv"), false);
  EXPECT_EQ(ReadBytes("t.csv"), c.written);

  TRevUvarorEvur target(nullptr);
  // The target starts with a single column, so the load has to add the others itself.
  MakePlainGrid(target, 1, 1);
  Apply(target, c.options);
  // A row limit of 0 means no limit; FirstRowSkippedAndRowsLimited passes 2 to stop early. The
  // delimiter isn't named here either, so the reader has to find it.
  target.LoadFromCSV(PathOf("t.csv"), 0);
  // One row is the proof that a break inside a field, raw or encoded, didn't split the line in
  // two.
  EXPECT_EQ(target.RowCount(), 1);
  EXPECT_EQ(CellsOf(target, static_cast<int32_t>(c.readBack.size()))[0], c.readBack);
}

// A CR LF pair inside a cell becomes the single byte 0x0B, so the four characters A, CR, LF, B are
// written as three bytes between quotes. The literals are split behind \x0b because the B that
// follows is a hexadecimal digit and would be taken into the escape. The lambda turns each case
// name into the test's suffix, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvRoundTrip,
    ::testing::Values(
        RoundTripCase{"CommaNumberIsQuoted", {}, {u"1,5"}, "\"1,5\"\r\n", {u"1,5"}},
        RoundTripCase{"QuoteIsDoubledAndQuoted", {}, {u"a\"b"}, "\"a\"\"b\"\r\n", {u"a\"b"}},
        RoundTripCase{"AlwaysQuotes", {.alwaysQuotes = true}, {u"", u"x"}, "\"\",\"x\"\r\n", {u"", u"x"}},
        RoundTripCase{"EmptyCellsUnquoted", {.quoteEmpty = false}, {u"a", u"", u"b"}, "a,,b\r\n", {u"a", u"", u"b"}},
        RoundTripCase{"MultilineCell",
                      {.multiline = true},
                      {u"A\r\nB"},
                      "\"A\x0b"
                      "B\"\r\n",
                      {u"A\r\nB"}},
        // A line break is encoded whatever Multilinecells says, so the row
        // stays one line.
        RoundTripCase{"LineBreakWithoutMultiline",
                      {},
                      {u"A\r\nB", u"c"},
                      "\"A\x0b"
                      "B\",c\r\n",
                      {u"A\r\nB", u"c"}},
        RoundTripCase{"LineBreakWithAlwaysQuotes",
                      {.alwaysQuotes = true, .multiline = true},
                      {u"A\r\nB"},
                      "\"A\x0b"
                      "B\"\r\n",
                      {u"A\r\nB"}},
        // A lone LF or CR stays raw between quotes and comes back as it was.
        RoundTripCase{"LoneLineFeed", {}, {u"a\nb", u"c"}, "\"a\nb\",c\r\n", {u"a\nb", u"c"}},
        RoundTripCase{"LoneCarriageReturn", {}, {u"a\rb"}, "\"a\rb\"\r\n", {u"a\rb"}},
        // Java mode quotes a field with the delimiter instead of splitting it.
        RoundTripCase{"JavaDelimiterQuoted",
                      {.java = true},
                      {u"a,b", u"", u"x\r\ny"},
                      "\"a,b\",^,x~y\r\n",
                      {u"a,b", u"", u"x\r\ny"}},
        RoundTripCase{"QuoteAndDelimiter", {}, {u"a,\"b", u"c"}, "\"a,\"\"b\",c\r\n", {u"a,\"b", u"c"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is a std::string with its own length, because the UTF-16 and NUL cases hold zero bytes.
// cols is both the expected column count and the number of columns compared in each row.
struct ReadCase {
  const char* name;
  std::string file;
  int32_t cols;
  std::vector<Row> rows;
};

class CsvRead : public ExchangeFiles, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(CsvRead, ReadsForeignAndEncodedFiles) {
  const ReadCase& c = GetParam();
  WriteBytes("in.csv", c.file);
  TRevUvarorEvur grid(nullptr);
  // One cell only, so both the column count and the row count checked below must come from the
  // file.
  MakePlainGrid(grid, 1, 1);
  grid.LoadFromCSV(PathOf("in.csv"), 0);
  // The count is checked apart from the cells: CellsOf reads just c.cols columns and wouldn't
  // notice a surplus one.
  EXPECT_EQ(grid.ColCount(), c.cols);
  EXPECT_EQ(CellsOf(grid, c.cols), c.rows);
  EXPECT_EQ(grid.Delimiter, 0) << "the guess is for one read only";
}

// The table behind the encoding, line-end and NUL cases. Its first letter is E9 in ANSI, C3 A9 in
// UTF-8, and E9 00 or 00 E9 in UTF-16, so a wrong decoding changes the first cell.
const std::vector<Row> TwoByTwo = {{u"\u00e9", u"b"}, {u"c", u"d"}};

// Literals with zero bytes need an explicit length, or the string would stop at the first of them.
// For UTF-16 that is 2 bytes of mark plus 8 characters of 2 bytes, 18 in all; the last line has no
// line end there.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvRead,
    ::testing::Values(
        ReadCase{"Utf8Bom", "\xef\xbb\xbf\xc3\xa9,b\r\nc,d\r\n", 2, TwoByTwo},
        ReadCase{"Utf16LeBom", std::string("\xff\xfe\xe9\0,\0b\0\r\0\n\0c\0,\0d\0", 18), 2, TwoByTwo},
        ReadCase{"Utf16BeBom", std::string("\xfe\xff\0\xe9\0,\0b\0\r\0\n\0c\0,\0d", 18), 2, TwoByTwo},
        ReadCase{"AnsiWithLineFeeds", "\xe9,b\nc,d\n", 2, TwoByTwo},
        ReadCase{"AnsiWithCarriageReturns", "\xe9,b\rc,d", 2, TwoByTwo},
        ReadCase{"NulEndsTheText", std::string("\xe9,b\r\nc,d\r\n\0x,y\r\n", 15), 2, TwoByTwo},
        // The third pass: the counts of the two lines differ, the most
        // frequent candidate wins.
        ReadCase{"OneLineWithSemicolons", "a;b;c\r\n", 3, {{u"a", u"b", u"c"}}},
        // "," is the first candidate with equal run counts.
        ReadCase{"CommaBeforeSemicolon", "1,2;3\r\n4,5;6\r\n", 2, {{u"1", u"2;3"}, {u"4", u"5;6"}}},
        ReadCase{"TabSeparated", "a\tb\r\nc\td\r\n", 2, {{u"a", u"b"}, {u"c", u"d"}}},
        // Other programs write quoted fields with raw line breaks.
        ReadCase{"QuotedLineBreakOfAnotherProgram",
                 "name,note\r\n\"Pike\",\"line one\r\nline \"\"two\"\"\"\r\nx,y\r\n",
                 2,
                 {{u"name", u"note"}, {u"Pike", u"line one\r\nline \"two\""}, {u"x", u"y"}}},
        ReadCase{"QuotedLineBreakInTheLastColumn", "a,\"b\nc\"\nd,e\n", 2, {{u"a", u"b\nc"}, {u"d", u"e"}}},
        // A quote that never closes: the field is empty, the line goes on
        // after the next delimiter.
        ReadCase{"QuoteThatNeverCloses", "\"abc,def\r\nx,y\r\n", 2, {{u"", u"def"}, {u"x", u"y"}}},
        ReadCase{"EmptyLineKeepsItsRow", "a,b\r\n\r\nc,d\r\n", 2, {{u"a", u"b"}, {u"", u""}, {u"c", u"d"}}},
        ReadCase{"NoDelimiterAtAll", "one\r\ntwo\r\n", 1, {{u"one"}, {u"two"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The guess looks at two lines and compares, for each candidate, the number of separating runs in
// them. In the first check the comma has 0 runs against 1 and drops out, while the semicolon has 1
// and 1.
TEST(CsvDelimiterGuess, CountsOnlyRunsThatSeparate) {
  // ",," before another character is no separating run; "," after "a" is.
  EXPECT_EQ(GuessCsvDelimiter(u"a,,b;c", u"x,y;z"), u';');
  // The comma between a and b counts and the double one doesn't, which gives 1 and 1. The
  // semicolon also has 1 and 1, but the comma comes earlier among the candidates.
  EXPECT_EQ(GuessCsvDelimiter(u"a,b,,c;d", u"x,y;z"), u',');
  // A run that ends the line counts whatever its length.
  EXPECT_EQ(GuessCsvDelimiter(u"a|b||", u"c|d||"), u'|');
  // Zero stands for no delimiter found; a file like that loads as one column, as the case
  // NoDelimiterAtAll shows.
  EXPECT_EQ(GuessCsvDelimiter(u"plain", u"text"), 0);
  // With an empty second line no counts can agree, so frequency decides: the plus sign occurs
  // twice, the minus sign once.
  EXPECT_EQ(GuessCsvDelimiter(u"a-b+c+d", u""), u'+');
}

using CsvGridTest = ExchangeFiles;

// The delimiter at the end of a line opens no further field. An empty field between two delimiters
// is different: it is a cell of its own, as in the case EmptyCellsUnquoted.
TEST_F(CsvGridTest, ALineEndingWithTheDelimiterLeavesTheNextColumnAlone) {
  WriteBytes("in.csv", "x,y,\r\n");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 3, 1);
  // This text is the witness: an empty third field stored by the reader would wipe it out.
  grid.SetCells(2, 0, u"keep");
  grid.LoadFromCSV(PathOf("in.csv"), 0);
  EXPECT_EQ(CellsOf(grid, 3)[0], (Row{u"x", u"y", u"keep"}));
}

TEST_F(CsvGridTest, AHiddenColumnIsLeftOutUnlessHiddenCellsAreSaved) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 4, 1);
  // Each cell holds the letter of its own column, a to d, so the written line tells which columns
  // were taken.
  for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, 0, String(1, char16_t(u'a' + c)));
  // Hides the column holding b; the cells keep their content, which the second save brings out.
  grid.HideColumn(1);
  grid.SaveToCSV(PathOf("shown.csv"), false);
  EXPECT_EQ(ReadBytes("shown.csv"), "a,c,d\r\n");
  grid.SaveHiddenCells = true;
  grid.SaveToCSV(PathOf("all.csv"), false);
  EXPECT_EQ(ReadBytes("all.csv"), "a,b,c,d\r\n");
}

// Three loads into one grid, each building on the state the one before left, so their order
// matters.
TEST_F(CsvGridTest, ReadingBehindAHiddenColumnFillsTheShownColumns) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 4, 1);
  for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, 0, String(1, char16_t(u'a' + c)));
  grid.HideColumn(1);
  grid.SaveToCSV(PathOf("shown.csv"), false);
  // Cells takes the real column number even while a column is hidden. Clearing all four also
  // empties hidden column 1, so a value landing there by mistake would be seen.
  for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, 0, String());
  grid.LoadFromCSV(PathOf("shown.csv"), 0);
  EXPECT_EQ(CellsOf(grid, 4)[0], (Row{u"a", u"", u"c", u"d"})) << "the hidden column stays as it was";
  // Four fields meet three shown columns: 1, 2 and 3 go to columns 0, 2 and 3, and the 4 needs a
  // new column 4. That is why five columns are compared next.
  WriteBytes("wider.csv", "1,2,3,4\r\n");
  grid.LoadFromCSV(PathOf("wider.csv"), 0);
  EXPECT_EQ(CellsOf(grid, 5)[0], (Row{u"1", u"", u"2", u"3", u"4"})) << "a wider file adds shown columns";
  // The switch governs reading as well as saving: hidden columns now take fields too, so x lands
  // in hidden column 1.
  grid.SaveHiddenCells = true;
  WriteBytes("all.csv", "w,x,y,z\r\n");
  grid.LoadFromCSV(PathOf("all.csv"), 0);
  EXPECT_EQ(CellsOf(grid, 4)[0], (Row{u"w", u"x", u"y", u"z"}));
}

// A cell holding packed UTF-16 text is written as the text it packs: its
// packed form holds character 0, which ends a CSV text on reading and would
// lose every row behind it.
TEST_F(CsvGridTest, APackedWideTextIsWrittenAsItsTextAndTheRowsBehindItComeBack) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 3);
  grid.SetCells(0, 0, u"a");
  // The packed text sits in the middle row, so that a zero character in the file would cost the
  // row after it and be noticed.
  grid.SetCells(0, 1, PackWideText(u"\u0142\u00f3d\u017a"));
  grid.SetCells(0, 2, u"c");
  grid.SaveToCSV(PathOf("wide.csv"), true);
  // The literal is split before the letters a and d because both are hexadecimal digits and would
  // be drawn into the escape in front of them.
  EXPECT_EQ(ReadBytes("wide.csv"),
            "\xEF\xBB\xBF"
            "a\r\n\xC5\x82\xC3\xB3"
            "d\xC5\xBA\r\nc\r\n");
  TRevUvarorEvur copy(nullptr);
  MakePlainGrid(copy, 1, 1);
  copy.LoadFromCSV(PathOf("wide.csv"), 0);
  // The comparison is with the plain text: the packing isn't expected to return from the file.
  EXPECT_EQ(CellsOf(copy, 1), (std::vector<Row>{{u"a"}, {u"\u0142\u00f3d\u017a"}, {u"c"}}));
}

// Check boxes export the state of their own row while rows are hidden
// before, between and after the shown ones, and columns around them.
TEST_F(CsvGridTest, ACheckBoxExportsTheStateOfItsOwnRowPastHiddenRows) {
  // The same layout is saved with the switch off and on, each time from a new grid, so nothing
  // hidden in the first pass carries over.
  for (const bool saveHidden : {false, true}) {
    SCOPED_TRACE(saveHidden ? "hidden cells saved" : "hidden cells not saved");
    TRevUvarorEvur grid(nullptr);
    MakePlainGrid(grid, 6, 8);
    for (int32_t r = 0; r < 8; ++r) {
      // Each text names its column and row, so an exported line shows where it came from: 2:5 is
      // column 2, row 5.
      for (const int32_t c : {0, 1, 2, 5}) grid.SetCells(c, r, IntToStr(c) + u":" + IntToStr(r));
      // Column 3 holds boxes with a plain yes or no state, checked in rows 2, 5 and 7.
      grid.AddCheckBox(3, r, r == 2 || r == 5 || r == 7, false);
      // Column 4 holds boxes with three states: checked in rows 1 and 7, grayed in row 4,
      // unchecked elsewhere. Grayed is exported as N, just like unchecked.
      grid.AddCheckBox(4, r, r == 1 || r == 7 ? cbChecked : r == 4 ? cbGrayed : cbUnchecked);
    }
    grid.SaveHiddenCells = saveHidden;
    // The numbers are those of the full grid and don't shift as earlier columns vanish, so hiding
    // 0 first still leaves 2 and 5 meaning the same columns. The rows below work the same way.
    for (const int32_t c : {0, 2, 5}) grid.HideColumn(c);
    for (const int32_t r : {0, 3, 6}) grid.HideRow(r);
    grid.SaveToCSV(PathOf("boxes.csv"), false);
    // SaveHiddenCells brings back the hidden columns but not the hidden rows 0, 3 and 6, which are
    // absent from both results. The last line shows the trap: row 7 is the fifth shown row, and a
    // state looked up at index 4 would give N,N instead of Y,Y.
    EXPECT_EQ(ReadBytes("boxes.csv"), saveHidden ? "0:1,1:1,2:1,N,Y,5:1\r\n"
                                                   "0:2,1:2,2:2,Y,N,5:2\r\n"
                                                   "0:4,1:4,2:4,N,N,5:4\r\n"
                                                   "0:5,1:5,2:5,Y,N,5:5\r\n"
                                                   "0:7,1:7,2:7,Y,Y,5:7\r\n"
                                                 : "1:1,N,Y\r\n"
                                                   "1:2,Y,N\r\n"
                                                   "1:4,N,N\r\n"
                                                   "1:5,Y,N\r\n"
                                                   "1:7,Y,Y\r\n");
  }
}

TEST_F(CsvGridTest, TheApplicationsResultFileIsByteExact) {
  // The export table of one river section: one simulated year, two age
  // classes, factors with a German decimal comma, a default grid.
  TRevUvarorEvur grid(nullptr);
  // Six columns and seventeen rows. MakePlainGrid isn't used, so the fixed row and column of a new
  // grid remain and have to be exported with the rest.
  grid.SetColCount(1 + 5);
  grid.SetRowCount(2 + 15);
  // Only the filled cells are listed. Rows 7 to 12 and row 16 stay wholly empty and must still
  // appear in the file.
  const struct {
    int32_t col, row;
    const char16_t* text;
  } cells[] = {{0, 0, u"River system"},
               {0, 1, u"Count of sections"},
               {1, 1, u"3"},
               {0, 2, u"Section"},
               {1, 2, u"\u00c4sche \"Oben\""},
               {0, 3, u"Climate factors"},
               {0, 4, u"Environmental variabilty"},
               {1, 4, u"0,20"},
               {0, 5, u"Flood probability for eggs"},
               {1, 5, u"0,10"},
               {0, 6, u"Flood probability for larva"},
               {1, 6, u"1.000,05"},
               {0, 13, u"Age - Year"},
               {1, 13, u"Default stocking"},
               {2, 13, u"1"},
               {0, 14, u"1"},
               {1, 14, u"1000"},
               {2, 14, u"850"},
               {0, 15, u"2"},
               {1, 15, u"0"},
               {2, 15, u"412"}};
  for (const auto& c : cells) grid.SetCells(c.col, c.row, c.text);
  grid.SaveToCSV(PathOf("Result_Section1.csv"), true);

  // A row without content: six quoted empty fields, since a grid with untouched settings quotes
  // empty cells.
  const std::string empty = "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  std::string expected = "\xef\xbb\xbf";
  expected += "River system,\"\",\"\",\"\",\"\",\"\"\r\n";
  expected += "Count of sections,3,\"\",\"\",\"\",\"\"\r\n";
  // The capital A with its dots is C3 84 in UTF-8. The inner quotes are doubled and the field is
  // quoted around them, which gives three quotes in a row at its end.
  expected += "Section,\"\xc3\x84sche \"\"Oben\"\"\",\"\",\"\",\"\",\"\"\r\n";
  expected += "Climate factors,\"\",\"\",\"\",\"\",\"\"\r\n";
  // The decimal comma is also the delimiter, so the number needs quotes; 1000 and 850 further down
  // have no comma and go bare.
  expected += "Environmental variabilty,\"0,20\",\"\",\"\",\"\",\"\"\r\n";
  expected += "Flood probability for eggs,\"0,10\",\"\",\"\",\"\",\"\"\r\n";
  expected += "Flood probability for larva,\"1.000,05\",\"\",\"\",\"\",\"\"\r\n";
  for (int i = 7; i <= 12; ++i) expected += empty;
  expected += "Age - Year,Default stocking,1,\"\",\"\",\"\"\r\n";
  expected += "1,1000,850,\"\",\"\",\"\"\r\n";
  expected += "2,0,412,\"\",\"\",\"\"\r\n";
  expected += empty;
  EXPECT_EQ(ReadBytes("Result_Section1.csv"), expected);

  // Read back, the file gives the same table.
  TRevUvarorEvur copy(nullptr);
  // The copy gets no size beforehand; its 17 rows must come from the lines of the file.
  copy.LoadFromCSV(PathOf("Result_Section1.csv"), 0);
  EXPECT_EQ(copy.RowCount(), 17);
  EXPECT_EQ(CellsOf(copy, 6), CellsOf(grid, 6));
}

TEST_F(CsvGridTest, BadInputLeavesTheGridAsItWas) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 2, 2);
  grid.SetCells(1, 1, u"held");
  WriteBytes("empty.csv", "");
  WriteBytes("bom.csv", "\xef\xbb\xbf");
  // A file of no bytes and a file holding just a byte-order mark both count as empty.
  for (const char* name : {"empty.csv", "bom.csv"}) {
    // The message matters as well as the type, hence the try block. ADD_FAILURE doesn't leave the
    // test, so the second file is tried even if the first one loads.
    try {
      grid.LoadFromCSV(PathOf(name), 0);
      ADD_FAILURE() << name << " loaded";
    } catch (const EDazGridError& e) {
      EXPECT_EQ(e.Message(), u"File is empty") << name;
    }
  }
  // Loading, inserting and appending all need an existing file; appending doesn't create a missing
  // one.
  EXPECT_THROW(grid.LoadFromCSV(PathOf("missing.csv"), 0), EFOpenError);
  EXPECT_THROW(grid.InsertFromCSV(PathOf("missing.csv"), 0), EFOpenError);
  EXPECT_THROW(grid.AppendToCSV(PathOf("missing.csv"), false), EFOpenError);
  // Checked once after all five failures, so a change made by one of them shows here.
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(1, 1), u"held");
}

TEST_F(CsvGridTest, AFailedSaveLeavesTheEarlierFileAsItWas) {
  WriteBytes("out.csv", "earlier\r\n");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 2, 3);
  // The refusal comes at the last of three rows, when the two before it have already been through
  // the export.
  grid.OnSaveCell = [](TObject*, int32_t, int32_t ARow, String&) {
    if (ARow == 2) throw EInvalidOperation(u"cell refused");
  };
  EXPECT_THROW(grid.SaveToCSV(PathOf("out.csv"), true), EInvalidOperation);
  EXPECT_EQ(ReadBytes("out.csv"), "earlier\r\n");
  // Counts the entries of the test's own folder, where out.csv must be the only one. A test that
  // puts further files there has to raise the number.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(PathOf(""))),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file stays behind";
  try {
    grid.SaveToCSV(PathOf("no-such-folder/out.csv"), true);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EFCreateError& e) {
    // The error must carry the path the caller gave.
    EXPECT_NE(e.Message().find(PathOf("no-such-folder/out.csv")), String::npos);
  }
}

// Out of room while the temporary file beside it is written: the error names
// the file the user saved to and the system's reason.
TEST_F(CsvGridTest, ASaveThatRunsOutOfRoomNamesTheTargetAndKeepsTheEarlierFile) {
  WriteBytes("out.csv", "earlier\r\n");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 2, 3);
  String message;
  {
    // The limit has its own block, so the object is gone before the results are compared. The full
    // output would be 3 bytes of mark plus three rows of 7 bytes, 24 in all, well above 4.
    FileSizeLimit limit(4);
    message = MessageOf([&] { grid.SaveToCSV(PathOf("out.csv"), true); });
  }
  EXPECT_EQ(message, u"Cannot write file " + PathOf("out.csv") + u": " + Utf8ToString(std::strerror(EFBIG)));
  EXPECT_EQ(ReadBytes("out.csv"), "earlier\r\n");
}

TEST_F(CsvGridTest, FirstRowSkippedAndRowsLimited) {
  WriteBytes("in.csv", "head,er\r\n1,2\r\n3,4\r\n5,6\r\n");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 2, 1);
  grid.LoadFirstRow = false;
  // The limit counts the rows taken, not the skipped heading: 2 gives the rows 1,2 and 3,4. If the
  // heading counted, only the first would come.
  grid.LoadFromCSV(PathOf("in.csv"), 2);
  EXPECT_EQ(CellsOf(grid, 2), (std::vector<Row>{{u"1", u"2"}, {u"3", u"4"}}));
}

TEST_F(CsvGridTest, InsertingKeepsTheFloatingFooterLast) {
  WriteBytes("in.csv", "c,d\r\ne,f\r\n");
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedCols(0);
  grid.SetColCount(2);
  grid.SetRowCount(3);
  grid.FloatingFooter()->SetVisible(true);
  // Everything after this relies on the footer being counted as a fixed row, so the test stops
  // here if it isn't.
  ASSERT_EQ(grid.FixedFooters(), 1);
  grid.SetCells(0, 1, u"a");
  grid.SetCells(0, 2, u"Total");
  // The two new rows go in above the footer: Total moves from row 2 to row 4, and the file's rows
  // take 2 and 3. Row 0 is the fixed row, left blank.
  grid.InsertFromCSV(PathOf("in.csv"), 0);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(CellsOf(grid, 2), (std::vector<Row>{{u"", u""}, {u"a", u""}, {u"c", u"d"}, {u"e", u"f"}, {u"Total", u""}}));
}

TEST_F(CsvGridTest, InsertingLeavesNoFooterLooksOnTheFirstInsertedRow) {
  WriteBytes("in.csv", "c,d\r\n");
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedCols(0);
  grid.SetColCount(2);
  grid.SetRowCount(3);
  grid.FloatingFooter()->SetVisible(true);
  grid.SetCells(0, 2, u"Total");
  // The colour belongs to the footer at row 2, the very index the inserted row is about to take.
  grid.CellProperties(0, 2)->SetBrushColor(0x00FF00);
  grid.InsertFromCSV(PathOf("in.csv"), 0);
  // First makes sure that row 2 is the inserted one; otherwise the check on its properties would
  // say nothing.
  ASSERT_EQ(grid.Cells(0, 2), u"c");
  EXPECT_FALSE(grid.HasCellProps(0, 2));
  EXPECT_EQ(grid.Cells(0, 3), u"Total");
}

TEST_F(CsvGridTest, AppendingKeepsTheFilesEncoding) {
  // A UTF-16 file gets the new rows in UTF-16.
  WriteBytes("log.csv", std::string("\xff\xfe"
                                    "o\0l\0d\0\r\0\n\0",
                                    12));
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 2, 1);
  grid.SetCells(0, 0, u"\u00e9");
  grid.SetCells(1, 0, u"x");
  // Without Unicode the mark already in the file decides. The 12 bytes there stay, and five
  // characters of 2 bytes follow, which makes 22.
  grid.AppendToCSV(PathOf("log.csv"), false);
  EXPECT_EQ(ReadBytes("log.csv"), std::string("\xff\xfe"
                                              "o\0l\0d\0\r\0\n\0\xe9\0,\0x\0\r\0\n\0",
                                              22));
  // Unicode asks for UTF-8 with its byte-order mark.
  grid.AppendToCSV(PathOf("log.csv"), true);
  // The whole file is converted, not just the new row: the old line and the row appended before
  // are now UTF-8 too, so the same row stands there twice.
  EXPECT_EQ(ReadBytes("log.csv"), "\xef\xbb\xbfold\r\n\xc3\xa9,x\r\n\xc3\xa9,x\r\n");
}

TEST_F(CsvGridTest, ProgressAndExportStagesAreReported) {
  // Records the notifications through the virtual method, while the percentages come through the
  // event.
  struct Probe : TRevUvarorEvur {
    using TRevUvarorEvur::TRevUvarorEvur;
    void ExportNotification(TGridExportState AState, int32_t ARow) override { stages.push_back({AState, ARow}); }
    std::vector<std::pair<TGridExportState, int32_t>> stages;
  } grid(nullptr);
  MakePlainGrid(grid, 1, 3);
  std::vector<int16_t> progress;
  grid.OnFileProgress = [&](TObject*, int16_t p) { progress.push_back(p); };
  grid.SaveToCSV(PathOf("p.csv"), false);
  // Saving reports the row index against the last index: 0 of 2, 1 of 2 and 2 of 2.
  EXPECT_EQ(progress, (std::vector<int16_t>{0, 50, 100}));
  using S = std::pair<TGridExportState, int32_t>;
  // The end is reported with row -1, since it belongs to no row.
  EXPECT_EQ(
      grid.stages,
      (std::vector<S>{
          {esExportStart, 0}, {esExportNextRow, 0}, {esExportNextRow, 1}, {esExportNextRow, 2}, {esExportDone, -1}}));
  progress.clear();
  grid.LoadFromCSV(PathOf("p.csv"), 0);
  // Loading reports after each line: a third, two thirds rounded up from 66.7, and the whole. The
  // three lines are equally long, so these numbers would be the same for a count of lines or of
  // bytes.
  EXPECT_EQ(progress, (std::vector<int16_t>{33, 67, 100}));
}

TEST_F(CsvGridTest, LoadCellAndSaveCellEventsSeeEveryCell) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 2, 1);
  grid.SetCells(0, 0, u"a");
  grid.SetCells(1, 0, u"b");
  // The handler gets the text by reference, and what it leaves there is written. Adding the column
  // to the digit 0 gives one character, which suits columns 0 to 9.
  grid.OnSaveCell = [](TObject*, int32_t ACol, int32_t, String& Value) { Value += u"!" + String(1, u'0' + ACol); };
  grid.SaveToCSV(PathOf("e.csv"), false);
  EXPECT_EQ(ReadBytes("e.csv"), "a!0,b!1\r\n");
  grid.OnLoadCell = [](TObject*, int32_t, int32_t, String& Value) { Value = u"<" + Value + u">"; };
  grid.LoadFromCSV(PathOf("e.csv"), 0);
  // The load handler sees the field as it stands in the file, so the mark added on saving is
  // inside the brackets.
  EXPECT_EQ(grid.Cells(1, 0), u"<b!1>");
}

TEST_F(CsvGridTest, StreamReadingStartsAtThePosition) {
  TMemoryStream stream;
  const std::string bytes = "skip me|1;2\r\n3;4\r\n";
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Writing leaves the position at the end, so it has to be set back. The first 8 bytes are the
  // text to skip with its bar, and reading starts at the digit 1.
  stream.SetPosition(8);
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.LoadFromCSVStream(&stream, 0);
  EXPECT_EQ(CellsOf(grid, 2), (std::vector<Row>{{u"1", u"2"}, {u"3", u"4"}}));
}

TEST_F(CsvGridTest, OemTextTravelsThroughTheOemCodePage) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.SetOemConvert(true);
  grid.SetCells(0, 0, u"\u00e4");
  grid.SaveToCSV(PathOf("oem.csv"), false);
  EXPECT_EQ(ReadBytes("oem.csv"), "\x84\r\n");  // "ä" in code page 850
  // Emptied so that the letter checked at the end can only come from the file. The OEM switch is
  // still on and applies to reading too.
  grid.SetCells(0, 0, u"");
  grid.LoadFromCSV(PathOf("oem.csv"), 0);
  EXPECT_EQ(grid.Cells(0, 0), u"\u00e4");
}

}  // namespace
