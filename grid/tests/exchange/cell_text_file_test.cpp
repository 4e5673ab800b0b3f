// The cell text file in its file and stream forms.
#include <gtest/gtest.h>

#include "grid/control/core/grid_error.h"
#include "grid/exchange/cell_line_codec.h"
#include "grid/tests/exchange/exchange_files.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

using CellTextFileTest = ExchangeFiles;

void MakeThreeByTwo(TRevUvarorEvur& grid) {
  MakePlainGrid(grid, 3, 2);
  grid.SetColWidths(0, 64);
  grid.SetColWidths(1, 70);
  grid.SetColWidths(2, 80);
}

TEST_F(CellTextFileTest, WritesSizesWidthsAndTheNonEmptyCells) {
  TRevUvarorEvur grid(nullptr);
  MakeThreeByTwo(grid);
  grid.SetCells(1, 1, u"x");
  grid.SetCells(2, 1, u"a,b");
  grid.SaveToFile(PathOf("cells.txt"), false);
  EXPECT_EQ(ReadBytes("cells.txt"), "3,2\r\ncw 0,64\r\ncw 1,70\r\ncw 2,80\r\n1,1,x\r\n2,1,a,b\r\n");

  TRevUvarorEvur copy(nullptr);
  MakePlainGrid(copy, 1, 1);
  copy.SetCells(0, 0, u"kept");
  copy.LoadFromFile(PathOf("cells.txt"));
  EXPECT_EQ(copy.ColCount(), 3);
  EXPECT_EQ(copy.RowCount(), 2);
  EXPECT_EQ(copy.ColWidths(2), 80);
  EXPECT_EQ(copy.Cells(2, 1), u"a,b");
  EXPECT_EQ(copy.Cells(1, 1), u"x");
  EXPECT_EQ(copy.Cells(0, 0), u"kept") << "reading does not clear the grid";
}

TEST_F(CellTextFileTest, UnicodeFilesAreUtf16WithByteOrderMark) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.SetColWidths(0, 5);
  grid.SetCells(0, 0, u"\u0436");
  grid.SaveToFile(PathOf("u.txt"), true);
  EXPECT_EQ(ReadBytes("u.txt"), std::string("\xff\xfe"
                                            "1\0,\0"
                                            "1\0\r\0\n\0c\0w\0 \0"
                                            "0\0,\0"
                                            "5\0\r\0\n\0"
                                            "0\0,\0"
                                            "0\0,\0\x36\x04\r\0\n\0",
                                            42));
  TRevUvarorEvur copy(nullptr);
  copy.LoadFromFile(PathOf("u.txt"));
  EXPECT_EQ(copy.Cells(0, 0), u"\u0436");
}

TEST_F(CellTextFileTest, LineBreaksTravelEncodedAndMultilineDecides) {
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.SetCells(0, 0, u"A\r\nB");
  grid.SaveToFile(PathOf("m.txt"), false);
  EXPECT_EQ(ReadBytes("m.txt").substr(ReadBytes("m.txt").find("0,0,")), "0,0,A\t\bB\r\n");
  TRevUvarorEvur copy(nullptr);
  copy.LoadFromFile(PathOf("m.txt"));
  EXPECT_EQ(copy.Cells(0, 0), u"A");
  copy.SetMultilinecells(true);
  copy.LoadFromFile(PathOf("m.txt"));
  EXPECT_EQ(copy.Cells(0, 0), u"A\r\nB");
}

TEST(CellLineCodec, EveryControlCharacterComesBack) {
  // Texts that the classic form would split or misread on the way back.
  const String texts[] = {u"a\nb",       u"x\ty",   u"back\bspace",     u"one\x01",
                          u"a\rb",       u"\x02@x", String(u"z\0y", 3), u"tab\t and\r\nbreak",
                          u"plain, text"};
  for (const String& text : texts) {
    const String line = EncodeCellLine(text);
    EXPECT_EQ(line.find_first_of(u"\r\n"), String::npos);
    EXPECT_EQ(DecodeCellLine(line, true), text);
  }
  // The classic form stays what earlier files hold.
  EXPECT_EQ(EncodeCellLine(u"A\r\nB"), u"A\t\bB");
  EXPECT_EQ(DecodeCellLine(u"A\t\bB", true), u"A\r\nB");
  EXPECT_EQ(EncodeCellLine(u"plain"), u"plain");
}

TEST_F(CellTextFileTest, ForeignAndDamagedLines) {
  // Lines outside the grid are passed over; a line without commas is a
  // text for cell (0, 0), and an empty line is no line at all.
  WriteBytes("f.txt", "2,2\r\ncw 9,50\r\ncw 1,33\r\n5,0,far\r\n0,7,low\r\nno cell here\r\n\r\n1,1,in\r\n");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.LoadFromFile(PathOf("f.txt"));
  EXPECT_EQ(grid.ColWidths(1), 33);
  EXPECT_EQ(grid.Cells(1, 1), u"in");
  EXPECT_EQ(grid.Cells(0, 0), u"no cell here");

  // Headers that leave no cells, or ask for a grid no file describes, are refused
  // before anything changes.
  for (const char* header : {"0,0\r\n", "abc\r\n", "3,-1\r\n", "99999999,2\r\n"}) {
    WriteBytes("bad.txt", header);
    try {
      grid.LoadFromFile(PathOf("bad.txt"));
      ADD_FAILURE() << header;
    } catch (const EDazGridError& e) {
      EXPECT_EQ(e.Message(), u"File contains no data or corrupt file " + PathOf("bad.txt"));
    }
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.Cells(1, 1), u"in");
  }
  EXPECT_THROW(grid.LoadFromFile(PathOf("missing.txt")), EFOpenError);
  // Numbers read as far as they go: blanks, signs and hexadecimal are taken.
  WriteBytes("hex.txt", " $3x,0x2\r\n");
  grid.LoadFromFile(PathOf("hex.txt"));
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 2);
}

// A width beyond any screen in a damaged file or stream is held at the
// largest width the column settings keep: the layout sums widths.
TEST_F(CellTextFileTest, AWidthBeyondAnyScreenIsHeldAtTheLargestStoredWidth) {
  WriteBytes("wide.txt", "2,1\r\ncw 0,2147483647\r\ncw 1,-5\r\n0,0,x\r\n");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 2, 1);
  grid.SetColWidths(1, 44);
  grid.LoadFromFile(PathOf("wide.txt"));
  EXPECT_EQ(grid.ColWidths(0), 32767);
  EXPECT_EQ(grid.ColWidths(1), 44) << "a width below 0 is passed over";
  EXPECT_EQ(grid.Cells(0, 0), u"x");

  TMemoryStream stream;
  const std::u16string text = u"2,1\r\ncw 0,-5\r\ncw 1,2147483647\r\n0,0,y\r\n";
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size() * 2));
  stream.SetPosition(0);
  grid.LoadFromStream(&stream);
  EXPECT_EQ(grid.ColWidths(0), 0);
  EXPECT_EQ(grid.ColWidths(1), 32767);
  EXPECT_EQ(grid.Cells(0, 0), u"y");
}

TEST_F(CellTextFileTest, AMissingCommaLeavesAnEmptyFieldThatReadsAsZero) {
  // The column and row are cut off at their commas; a field whose comma is
  // missing is empty and counts as 0, and what is left is the cell text.
  struct Case {
    const char* Line;
    int32_t Col, Row;
    const char16_t* Text;
  };
  const Case cases[] = {
      {"2,text", 2, 0, u"text"},            // no second comma
      {"1,2", 1, 0, u"2"},                  // the row's digits become the text
      {"words only", 0, 0, u"words only"},  // no comma at all
      {" 2 , 1 ,padded", 2, 1, u"padded"},  // coordinates read as far as they go
  };
  for (const Case& c : cases) {
    WriteBytes("comma.txt", std::string("3,3\r\n") + c.Line + "\r\n");
    TRevUvarorEvur grid(nullptr);
    MakePlainGrid(grid, 1, 1);
    grid.LoadFromFile(PathOf("comma.txt"));
    EXPECT_EQ(grid.Cells(c.Col, c.Row), String(c.Text)) << c.Line;
  }
}

// One row of "a" to "d" in columns 10, 20, 30 and 40 wide, the second hidden.
void MakeLettersBehindAHiddenColumn(TRevUvarorEvur& grid) {
  MakePlainGrid(grid, 4, 1);
  for (int32_t c = 0; c < 4; ++c) {
    grid.SetCells(c, 0, String(1, char16_t(u'a' + c)));
    grid.SetColWidths(c, 10 * (c + 1));
  }
  grid.HideColumn(1);
}

// A hidden column takes no shown column's place: the file holds the shown
// columns under their shown indexes, and reading fills the shown columns.
TEST_F(CellTextFileTest, BehindAHiddenColumnTheShownColumnsAreSavedAndReadBack) {
  TRevUvarorEvur grid(nullptr);
  MakeLettersBehindAHiddenColumn(grid);
  grid.SaveToFile(PathOf("shown.txt"), false);
  EXPECT_EQ(ReadBytes("shown.txt"), "3,1\r\ncw 0,10\r\ncw 1,30\r\ncw 2,40\r\n0,0,a\r\n1,0,c\r\n2,0,d\r\n");

  TRevUvarorEvur copy(nullptr);
  MakePlainGrid(copy, 1, 1);
  copy.LoadFromFile(PathOf("shown.txt"));
  EXPECT_EQ(CellsOf(copy, 3)[0], (std::vector<String>{u"a", u"c", u"d"}));
  EXPECT_EQ(copy.ColWidths(1), 30);

  grid.SetCells(0, 0, String());
  grid.SetCells(3, 0, String());
  grid.LoadFromFile(PathOf("shown.txt"));
  EXPECT_EQ(CellsOf(grid, 4)[0], (std::vector<String>{u"a", u"b", u"c", u"d"})) << "the hidden column stays as it was";
}

// With the hidden cells saved the file holds every stored column under its
// real index, each with its own width; read back into the grid it came from,
// the columns come back as they were, no column added.
TEST_F(CellTextFileTest, WithHiddenCellsSavedEveryColumnComesBackWithItsWidth) {
  TRevUvarorEvur grid(nullptr);
  MakeLettersBehindAHiddenColumn(grid);
  grid.SaveHiddenCells = true;
  grid.SaveToFile(PathOf("all.txt"), false);
  EXPECT_EQ(ReadBytes("all.txt"),
            "4,1\r\ncw 0,10\r\ncw 1,20\r\ncw 2,30\r\ncw 3,40\r\n0,0,a\r\n1,0,b\r\n2,0,c\r\n3,0,d\r\n");

  for (int32_t c = 0; c < 4; ++c) {
    grid.SetCells(c, 0, String());
    grid.SetAllColWidths(c, 5);
  }
  grid.LoadFromFile(PathOf("all.txt"));
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.TotalColCount(), 4);
  for (int32_t c = 0; c < 4; ++c) {
    EXPECT_EQ(grid.Cells(c, 0), String(1, char16_t(u'a' + c))) << c;
    EXPECT_EQ(grid.AllColWidths(c), 10 * (c + 1)) << c;
  }

  TRevUvarorEvur copy(nullptr);
  MakePlainGrid(copy, 1, 1);
  copy.SaveHiddenCells = true;
  copy.LoadFromFile(PathOf("all.txt"));
  EXPECT_EQ(CellsOf(copy, 4)[0], (std::vector<String>{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(copy.ColWidths(1), 20) << "a grid without hidden columns shows them all";
}

TEST(CellTextStream, BehindAHiddenColumnTheShownColumnsTravel) {
  TRevUvarorEvur source(nullptr);
  MakePlainGrid(source, 4, 1);
  for (int32_t c = 0; c < 4; ++c) source.SetCells(c, 0, String(1, char16_t(u'a' + c)));
  source.HideColumn(1);
  TMemoryStream stream;
  source.SaveToStream(&stream);

  TRevUvarorEvur target(nullptr);
  MakePlainGrid(target, 1, 1);
  stream.SetPosition(0);
  target.LoadFromStream(&stream);
  EXPECT_EQ(CellsOf(target, 3)[0], (std::vector<String>{u"a", u"c", u"d"}));

  source.SetCells(0, 0, String());
  source.SetCells(3, 0, String());
  stream.SetPosition(0);
  source.LoadFromStream(&stream);
  EXPECT_EQ(CellsOf(source, 4)[0], (std::vector<String>{u"a", u"b", u"c", u"d"}))
      << "the hidden column stays as it was";
}

TEST(CellTextStream, CopiesCellsAndStopsAtTheFirstForeignLine) {
  TRevUvarorEvur source(nullptr);
  MakePlainGrid(source, 2, 2);
  source.SetColWidths(1, 42);
  source.SetCells(0, 0, u"a,b");
  source.SetCells(1, 1, u"two\r\nlines");
  TMemoryStream stream;
  source.SaveToStream(&stream);
  const int64_t end = stream.Position();
  const std::u16string tail = u"tail\r\n";
  stream.WriteBuffer(tail.data(), static_cast<int64_t>(tail.size() * 2));

  // UTF-16 without byte-order mark; the header first.
  stream.SetPosition(0);
  char16_t first[4] = {};
  stream.ReadBuffer(first, 8);
  EXPECT_EQ(String(first, 4), u"2,2\r");

  TRevUvarorEvur target(nullptr);
  MakePlainGrid(target, 1, 1);
  target.SetMultilinecells(true);
  stream.SetPosition(0);
  target.LoadFromStream(&stream);
  EXPECT_EQ(stream.Position(), end);
  EXPECT_EQ(target.ColCount(), 2);
  EXPECT_EQ(target.ColWidths(1), 42);
  EXPECT_EQ(target.Cells(0, 0), u"a,b");
  EXPECT_EQ(target.Cells(1, 1), u"two\r\nlines");
}

TEST(CellTextStream, CoordinatesCountFromTheExportRange) {
  TRevUvarorEvur source(nullptr);
  source.SetColCount(3);
  source.SetRowCount(3);
  source.SaveFixedCells = false;  // export range from (1, 1)
  source.SetCells(2, 2, u"z");
  TMemoryStream stream;
  source.SaveToStream(&stream);
  stream.SetPosition(0);
  TRevUvarorEvur target(nullptr);
  target.SaveFixedCells = false;
  target.LoadFromStream(&stream);
  EXPECT_EQ(target.ColCount(), 3);
  EXPECT_EQ(target.Cells(2, 2), u"z");
}

TEST(CellTextStream, NumbersThatAreNoIntegersRaiseTheConversionError) {
  TMemoryStream stream;
  const std::u16string text = u"x,2\r\n";
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size() * 2));
  stream.SetPosition(0);
  TRevUvarorEvur grid(nullptr);
  const int32_t cols = grid.ColCount();
  EXPECT_THROW(grid.LoadFromStream(&stream), EConvertError);
  EXPECT_EQ(grid.ColCount(), cols);
}

// A grid has at least one column and one row: a header that, counted from the
// export range's first cell, leaves none is refused before anything changes,
// as in the file form. Counted from a later first cell, a count of 0 is a size.
TEST(CellTextStream, AHeaderThatLeavesNoColumnOrRowIsRefusedAndTheGridKept) {
  for (const char16_t* header : {u"0,2\r\n", u"3,0\r\n", u"-1,2\r\n"}) {
    SCOPED_TRACE(StringToUtf8(header));
    TMemoryStream stream;
    const std::u16string text = header;
    stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size() * 2));
    stream.SetPosition(0);
    TRevUvarorEvur grid(nullptr);
    MakePlainGrid(grid, 3, 2);
    grid.SetCells(2, 1, u"kept");
    try {
      grid.LoadFromStream(&stream);
      ADD_FAILURE() << "no error";
    } catch (const EDazGridError& e) {
      EXPECT_EQ(e.Message(), u"File contains no data or corrupt file ");
    }
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(2, 1), u"kept");
  }
  TMemoryStream stream;
  const std::u16string text = u"0,1\r\n";
  stream.WriteBuffer(text.data(), static_cast<int64_t>(text.size() * 2));
  stream.SetPosition(0);
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SaveFixedCells = false;  // cells counted from (1, 1)
  grid.LoadFromStream(&stream);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 2);
}

}  // namespace
