// Writing the grid as an XML document of records and fields and reading XML
// documents back: the exact document, escaping, empty cells, encodings,
// field names, nested groups and the failures that leave the grid alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "grid/control/core/grid_error.h"
#include "grid/model/wide_text.h"
#include "grid/tests/exchange/exchange_files.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

namespace {

using XmlRows = std::vector<std::vector<String>>;

// Sizes the grid and stores the texts. The first row decides the number of columns, so the list
// must hold at least one row and no row may be longer than the first. SetCells takes the column
// before the row, the reverse of the order in which the list is indexed.
void FillXmlGrid(TRevUvarorEvur& grid, const XmlRows& rows) {
  MakePlainGrid(grid, static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r), rows[r][c]);
}

// Gives the tests that need no table a suite name of their own; paths and file bytes come from the
// base class.
class XmlExchange : public ExchangeFiles {};

// One row of the table of empty cells: exportEmpty is the last argument of SaveToXML, quoteEmpty
// the grid's QuoteEmptyCells, and written the whole file, compared byte by byte.
struct XmlWriteCase {
  const char* name;
  bool exportEmpty;
  bool quoteEmpty;
  std::string written;
};

// The parameter comes in through WithParamInterface because ExchangeFiles is a test fixture
// already; TestWithParam would bring in a second test base class.
class XmlWrite : public ExchangeFiles, public ::testing::WithParamInterface<XmlWriteCase> {};

// No list of names is passed, so the fields are called FIELD and a number. The empty cell sits in
// the middle of the first row, where leaving it out could shift the numbers of the cells after it.
TEST_P(XmlWrite, WritesOneRecordPerRowAndOneFieldPerCell) {
  const XmlWriteCase& c = GetParam();
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"a", u"", u"c"}, {u"d", u"e", u"f"}});
  grid.QuoteEmptyCells = c.quoteEmpty;
  grid.SaveToXML(PathOf("t.xml"), u"LIST", u"REC", nullptr, c.exportEmpty);
  EXPECT_EQ(ReadBytes("t.xml"), c.written);
}

// The number in a field's name is the column, not the place in the record: with the empty cell
// left out, FIELD2 follows FIELD0 directly. Quoting matters just when empty cells are exported:
// the field then holds two escaped quote marks, or nothing at all when quoting is off.
INSTANTIATE_TEST_SUITE_P(
    Records, XmlWrite,
    ::testing::Values(
        XmlWriteCase{"EmptyCellsLeftOut", false, true,
                     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<LIST>\r\n"
                     "<REC>\r\n<FIELD0>a</FIELD0>\r\n<FIELD2>c</FIELD2>\r\n</REC>\r\n"
                     "<REC>\r\n<FIELD0>d</FIELD0>\r\n<FIELD1>e</FIELD1>\r\n<FIELD2>f</FIELD2>\r\n</REC>\r\n"
                     "</LIST>\r\n"},
        XmlWriteCase{"EmptyCellsQuoted", true, true,
                     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<LIST>\r\n"
                     "<REC>\r\n<FIELD0>a</FIELD0>\r\n<FIELD1>&quot;&quot;</FIELD1>\r\n"
                     "<FIELD2>c</FIELD2>\r\n</REC>\r\n"
                     "<REC>\r\n<FIELD0>d</FIELD0>\r\n<FIELD1>e</FIELD1>\r\n<FIELD2>f</FIELD2>\r\n</REC>\r\n"
                     "</LIST>\r\n"},
        XmlWriteCase{"EmptyCellsPlain", true, false,
                     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<LIST>\r\n"
                     "<REC>\r\n<FIELD0>a</FIELD0>\r\n<FIELD1></FIELD1>\r\n<FIELD2>c</FIELD2>\r\n</REC>\r\n"
                     "<REC>\r\n<FIELD0>d</FIELD0>\r\n<FIELD1>e</FIELD1>\r\n<FIELD2>f</FIELD2>\r\n</REC>\r\n"
                     "</LIST>\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list has two names for three columns. The third column falls back to its own number, FIELD2;
// the numbering does not start at 0 where the list ends.
TEST_F(XmlExchange, FieldNamesComeFromTheListAndThenNumbers) {
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"1", u"2", u"3"}});
  TStringList names;
  names.Add(u"Species");
  names.Add(u"Count");
  grid.SaveToXML(PathOf("t.xml"), u"L", u"R", &names, false);
  EXPECT_EQ(ReadBytes("t.xml"),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<L>\r\n<R>\r\n<Species>1</Species>\r\n"
            "<Count>2</Count>\r\n<FIELD2>3</FIELD2>\r\n</R>\r\n</L>\r\n");
}

// One text on its way out and back: escaped is what must stand between the field's tags, and
// readBack what the cell holds after loading. The two ends are kept apart because one case does
// not return as it was written.
struct XmlTextCase {
  const char* name;
  String cell;
  std::string escaped;
  String readBack;
};

class XmlTextRoundTrip : public ExchangeFiles, public ::testing::WithParamInterface<XmlTextCase> {};

// The second cell, end, shows that the difficult text does not disturb the field after it. The
// target starts with a single cell, so loading also has to add the second column.
TEST_P(XmlTextRoundTrip, EscapesTheTextAndReadsItBack) {
  const XmlTextCase& c = GetParam();
  TRevUvarorEvur source(nullptr);
  FillXmlGrid(source, {{c.cell, u"end"}});
  source.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  EXPECT_NE(ReadBytes("t.xml").find("<FIELD0>" + c.escaped + "</FIELD0>"), std::string::npos) << ReadBytes("t.xml");

  TRevUvarorEvur target(nullptr);
  MakePlainGrid(target, 1, 1);
  target.LoadFromXML(PathOf("t.xml"), false, false);
  EXPECT_EQ(target.Cells(0, 0), c.readBack);
  EXPECT_EQ(target.Cells(1, 0), u"end");
}

// A cell that already holds the text of an entity needs its ampersand escaped, or it would come
// back as the character the entity names. The carriage return is written as a character reference
// because an XML parser turns a raw CR LF into a single line feed; as a reference it survives, and
// the cell gets both characters back.
INSTANTIATE_TEST_SUITE_P(Texts, XmlTextRoundTrip,
                         ::testing::Values(XmlTextCase{"Ampersand", u"a&b", "a&amp;b", u"a&b"},
                                           XmlTextCase{"EntityText", u"&lt;", "&amp;lt;", u"&lt;"},
                                           XmlTextCase{"MarkupCharacters", u"<b>\"x\"</b>",
                                                       "&lt;b&gt;&quot;x&quot;&lt;/b&gt;", u"<b>\"x\"</b>"},
                                           XmlTextCase{"LineBreak", u"one\r\ntwo", "one&#13;\ntwo", u"one\r\ntwo"},
                                           // The older ampersand escape is still read, so this text
                                           // cannot come back as written.
                                           XmlTextCase{"OldAmpersandEscape", u"$amp;", "$amp;", u"&"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second field guards against unescaping twice: its escaped ampersand becomes a plain one, and
// the lt; behind it must stay as text and not turn into a bracket.
TEST_F(XmlExchange, OldAmpersandEscapeIsRead) {
  WriteBytes("old.xml", "<?xml version=\"1.0\"?><L><R><F>a$amp;b</F><G>x&amp;lt;</G></R></L>");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.LoadFromXML(PathOf("old.xml"), false, false);
  EXPECT_EQ(grid.Cells(0, 0), u"a&b");
  EXPECT_EQ(grid.Cells(1, 0), u"x&lt;");
}

// The empty cell travels as two quote marks and must come back as an empty text, not as the marks
// themselves. The old text in the target's first cell has to give way to the loaded one.
TEST_F(XmlExchange, QuotedEmptyCellReadsBackEmpty) {
  TRevUvarorEvur source(nullptr);
  FillXmlGrid(source, {{u"a", u"", u"c"}});
  source.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, true);
  TRevUvarorEvur target(nullptr);
  MakePlainGrid(target, 1, 1);
  target.SetCells(0, 0, u"old");
  target.LoadFromXML(PathOf("t.xml"), false, false);
  EXPECT_EQ(CellsOf(target, 3), (XmlRows{{u"a", u"", u"c"}}));
}

TEST_F(XmlExchange, PlainEmptyFieldKeepsTheFieldsAfterItInPlace) {
  TRevUvarorEvur source(nullptr);
  FillXmlGrid(source, {{u"a", u"", u"c"}});
  source.QuoteEmptyCells = false;
  source.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, true);
  TRevUvarorEvur target(nullptr);
  MakePlainGrid(target, 1, 1);
  // The source wrote an element with nothing in it, and the reader must still count it as a
  // column. Were it skipped, c would land in column 1 and the grid would have two columns.
  target.QuoteEmptyCells = false;
  target.LoadFromXML(PathOf("t.xml"), false, false);
  EXPECT_EQ(target.ColCount(), 3);
  EXPECT_EQ(CellsOf(target, 3), (XmlRows{{u"a", u"", u"c"}}));
}

// With column 1 hidden the file has two fields, a and c. On reading, the second one must go to
// stored column 2, which is the second shown column. Counted by stored columns it would overwrite
// b in the hidden column and leave column 2 empty.
TEST_F(XmlExchange, ReadingBehindAHiddenColumnFillsTheShownColumns) {
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"a", u"b", u"c"}});
  grid.HideColumn(1);
  grid.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  grid.SetCells(0, 0, String());
  grid.SetCells(2, 0, String());
  grid.LoadFromXML(PathOf("t.xml"), false, false);
  EXPECT_EQ(CellsOf(grid, 3), (XmlRows{{u"a", u"b", u"c"}}));
}

// With the hidden cells saved the fields name every stored column: read back
// into the grid they came from they fill the stored columns, and the grid
// keeps its shown columns.
TEST_F(XmlExchange, WithHiddenCellsSavedTheStoredColumnsComeBackWithoutAnAddedOne) {
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"a", u"b", u"c", u"d"}});
  grid.HideColumn(1);
  grid.SaveHiddenCells = true;
  grid.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  // All four stored cells are emptied, the hidden one too, so that each text found later must have
  // come from the file.
  for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, 0, String());
  grid.LoadFromXML(PathOf("t.xml"), false, false);
  // ColCount counts the shown columns and TotalColCount the stored ones. Four fields for four
  // stored columns must change neither number.
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.TotalColCount(), 4);
  EXPECT_EQ(CellsOf(grid, 4), (XmlRows{{u"a", u"b", u"c", u"d"}}));
  WriteBytes("wider.xml", "<L><R><F0>1</F0><F1>2</F1><F2>3</F2><F3>4</F3><F4>5</F4></R></L>");
  grid.LoadFromXML(PathOf("wider.xml"), false, false);
  EXPECT_EQ(grid.TotalColCount(), 5) << "a wider document adds shown columns";
  EXPECT_EQ(CellsOf(grid, 5), (XmlRows{{u"1", u"2", u"3", u"4", u"5"}}));
}

// An area whose base cell's column is hidden is written once, at its first
// shown column, with the base cell's text.
TEST_F(XmlExchange, AMergedAreaWhoseBaseColumnIsHiddenIsWrittenAtItsFirstShownColumn) {
  // The area covers columns 1 to 3 and both rows. With column 1 hidden its first shown column is
  // real column 2, which is shown column 1, so its text b goes out as FIELD1. FIELD2 is covered by
  // the area and left out, and e follows as FIELD3. In the second row the area is covered
  // altogether, so just A and E remain.
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"a", u"b", u"c", u"d", u"e"}, {u"A", u"B", u"C", u"D", u"E"}});
  grid.MergeCells(1, 0, 3, 2);
  grid.HideColumn(1);
  grid.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  EXPECT_EQ(ReadBytes("t.xml"),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<L>\r\n<R>\r\n<FIELD0>a</FIELD0>\r\n"
            "<FIELD1>b</FIELD1>\r\n<FIELD3>e</FIELD3>\r\n</R>\r\n<R>\r\n<FIELD0>A</FIELD0>\r\n<FIELD3>E</FIELD3>\r\n"
            "</R>\r\n</L>\r\n");
}

// A cell holding packed UTF-16 text is written as the text it packs: the
// packed form's character 0 has no place in an XML document.
TEST_F(XmlExchange, APackedWideTextIsWrittenAsItsTextAndReadBack) {
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"a", PackWideText(u"\u0142\u00f3d\u017a")}});
  grid.SetXMLEncoding(u"UTF-8");
  grid.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  // The expected text is split in two because a hex escape takes in every hex digit that follows:
  // the letter d would otherwise be read as part of the escape before it.
  EXPECT_NE(ReadBytes("t.xml").find("<FIELD1>\xC5\x82\xC3\xB3"
                                    "d\xC5\xBA</FIELD1>"),
            std::string::npos);
  TRevUvarorEvur copy(nullptr);
  copy.LoadFromXML(PathOf("t.xml"), false, false);
  EXPECT_EQ(CellsOf(copy, 2), (XmlRows{{u"a", u"\u0142\u00f3d\u017a"}}));
}

// The line breaks and blanks between the elements must not become cells. The last argument puts
// the field names in row 0, so two records need three rows, and the single column grows to two.
TEST_F(XmlExchange, LeafRecordsGoOnePerRowWithFieldNamesInRowZero) {
  WriteBytes("fish.xml",
             "<?xml version=\"1.0\"?>\n<catch>\n  <fish><species>Trout</species><weight>1.2</weight></fish>\n"
             "  <fish><species>Grayling</species><weight>0.8</weight></fish>\n</catch>\n");
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedCols(0);
  grid.SetColCount(1);
  grid.SetRowCount(2);
  grid.LoadFromXML(PathOf("fish.xml"), false, true);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(CellsOf(grid, 2), (XmlRows{{u"species", u"weight"}, {u"Trout", u"1.2"}, {u"Grayling", u"0.8"}}));
}

TEST_F(XmlExchange, LevelToRowPutsNestedGroupsOnIndentedRows) {
  WriteBytes("nest.xml",
             "<?xml version=\"1.0\"?><L><R id=\"7\"><A>x</A><G><B>y</B><C>z</C></G></R>"
             "<R id=\"8\"><A>u</A><D>v</D></R></L>");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.SaveFixedCells = false;
  // Traced through the document: the first record's attribute 7 goes to row 0, column 0, and its
  // field x one row down and one column in. The nested group goes one step further, with y and z
  // in row 2 from column 2 on. The second record repeats the pattern from row 2, column 0.
  grid.LoadFromXML(PathOf("nest.xml"), true, false);
  // The next record's attributes share the row its predecessor ended on,
  // left of that row's indented cells.
  EXPECT_EQ(CellsOf(grid, 4),
            (XmlRows{{u"7", u"", u"", u""}, {u"", u"x", u"", u""}, {u"8", u"", u"y", u"z"}, {u"", u"u", u"v", u""}}));
}

// Without attributes there is nothing to stand left of the fields, so they are not indented: each
// record fills one row from column 0.
TEST_F(XmlExchange, LevelToRowStartsRecordsWithoutAttributesOnRowsOfTheirOwn) {
  WriteBytes("flat.xml", "<?xml version=\"1.0\"?><L><R><A>x</A><B>y</B></R><R><A>u</A><B>v</B></R></L>");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  grid.SaveFixedCells = false;
  grid.LoadFromXML(PathOf("flat.xml"), true, false);
  EXPECT_EQ(CellsOf(grid, 2), (XmlRows{{u"x", u"y"}, {u"u", u"v"}}));
}

// The records have attributes and no fields or text. Each attribute gives a cell, and its name
// goes to row 0 because the last argument is true; the records follow from row 1.
TEST_F(XmlExchange, AttributesBecomeCellsWithTheirNamesInRowZero) {
  WriteBytes("attr.xml", "<?xml version=\"1.0\"?><L><R a=\"1\" b=\"2\"/><R a=\"3\" b=\"4\"/></L>");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 2);
  grid.SetFixedRows(1);
  grid.SaveFixedCells = false;
  grid.SaveFixedRows = true;
  grid.LoadFromXML(PathOf("attr.xml"), false, true);
  EXPECT_EQ(CellsOf(grid, 2), (XmlRows{{u"a", u"b"}, {u"1", u"2"}, {u"3", u"4"}}));
}

struct XmlEncodingCase {
  const char* name;
  String encoding;
  std::string bytes;  // of the German and Greek words
};

class XmlEncodings : public ExchangeFiles, public ::testing::WithParamInterface<XmlEncodingCase> {};

// The words are chosen so that one fits into Latin-1 and the other does not. Whatever form the
// writer picks for a character, the reader has to give back the same two words.
TEST_P(XmlEncodings, WritesTheDeclaredEncoding) {
  const XmlEncodingCase& c = GetParam();
  TRevUvarorEvur source(nullptr);
  FillXmlGrid(source, {{u"Äschen", u"πέστροφα"}});
  source.SetXMLEncoding(c.encoding);
  source.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  EXPECT_NE(ReadBytes("t.xml").find(c.bytes), std::string::npos) << ReadBytes("t.xml");

  TRevUvarorEvur target(nullptr);
  MakePlainGrid(target, 1, 1);
  target.LoadFromXML(PathOf("t.xml"), false, false);
  EXPECT_EQ(CellsOf(target, 2), (XmlRows{{u"Äschen", u"πέστροφα"}}));

  // Another program's parser reads the same texts.
  const std::string command =
      "python3 -c \"import sys, xml.etree.ElementTree as E; r = E.parse(sys.argv[1]).getroot()"
      "[0]; sys.stdout.buffer.write(('|'.join(f.text for f in r)).encode('utf-8'))\" '" +
      StringToUtf8(PathOf("t.xml")) + "' 2>/dev/null";
  // The pipe is held with pclose as its deleter, so it is closed on the early returns of the check
  // and the skip below as well.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
  if (output.empty()) GTEST_SKIP() << "python3 is not available";
  // The script joins the field texts of the first record with a bar, so one comparison covers both
  // words and their order.
  EXPECT_EQ(output, "Äschen|πέστροφα");
}

// A character the encoding lacks is written as a decimal reference, such as 960 and 941 for the
// first two Greek letters in Latin-1, or 196 for the umlaut in ASCII. Characters the encoding has
// go out as its own bytes: the umlaut is one byte in Latin-1 and two in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Declarations, XmlEncodings,
    ::testing::Values(XmlEncodingCase{"Latin1", u"ISO-8859-1", "\xC4schen</FIELD0>\r\n<FIELD1>&#960;&#941;"},
                      XmlEncodingCase{"Utf8", u"UTF-8", "\xC3\x84schen</FIELD0>\r\n<FIELD1>\xCF\x80"},
                      XmlEncodingCase{"Ascii", u"US-ASCII", "&#196;schen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XmlExchange, DeclarationNamesTheEncoding) {
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"x"}});
  grid.SetXMLEncoding(u"UTF-8");
  grid.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  // The declaration is 39 characters long and its CR LF makes 41, so the comparison includes the
  // line's end.
  EXPECT_EQ(ReadBytes("t.xml").substr(0, 41), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n");
}

TEST_F(XmlExchange, ExportReportsStartRowsAndDone) {
  struct Recorder : TRevUvarorEvur {
    Recorder() : TRevUvarorEvur(nullptr) {}
    std::vector<std::pair<TGridExportState, int32_t>> log;
    // Overrides the grid's notification and keeps each report in order. The base method is not
    // called, so the log is all that happens on a report.
    void ExportNotification(TGridExportState state, int32_t row) override { log.emplace_back(state, row); }
  } grid;
  FillXmlGrid(grid, {{u"a"}, {u"b"}});
  grid.SaveToXML(PathOf("t.xml"), u"L", u"R", nullptr, false);
  // Two rows give four reports: the start with 0, one for each row counted from 0, and the end
  // with -1 in place of a row.
  EXPECT_EQ(grid.log, (std::vector<std::pair<TGridExportState, int32_t>>{
                          {esExportStart, 0}, {esExportNextRow, 0}, {esExportNextRow, 1}, {esExportDone, -1}}));
}

TEST_F(XmlExchange, UnwritableFileRaises) {
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"a"}});
  // The folder missing is not there, so the file cannot be created. The error has to name the
  // whole path as it was passed in.
  const String name = PathOf("missing/t.xml");
  try {
    grid.SaveToXML(name, u"L", u"R", nullptr, false);
    FAIL() << "no error";
  } catch (const EDazGridError& e) {
    EXPECT_EQ(e.Message(), u"Cannot Create file " + name);
  }
}

TEST_F(XmlExchange, CellsArriveInsideOneUpdateThatClosesAlsoOnAFailure) {
  WriteBytes("t.xml", "<L><R><F>a</F><G>b</G></R><R><F>c</F><G>d</G></R></L>");
  TRevUvarorEvur grid(nullptr);
  MakePlainGrid(grid, 1, 1);
  std::vector<int32_t> updateCounts;
  // Looks at the update count from within the load, once per cell. A count of 1 four times means
  // that one update spans all cells rather than being opened anew inside another.
  grid.OnLoadCell = [&](TObject*, int32_t, int32_t, String&) { updateCounts.push_back(grid.UpdateCount()); };
  grid.LoadFromXML(PathOf("t.xml"), false, false);
  EXPECT_EQ(updateCounts, (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(grid.UpdateCount(), 0);
  EXPECT_EQ(CellsOf(grid, 2), (XmlRows{{u"a", u"b"}, {u"c", u"d"}}));

  // The handler breaks off the load at its first cell. The exception must reach the caller and the
  // count must still return to 0, or the grid would remain in an update that nothing ends.
  grid.OnLoadCell = [](TObject*, int32_t, int32_t, String&) { throw Exception(u"refused"); };
  EXPECT_THROW(grid.LoadFromXML(PathOf("t.xml"), false, false), Exception);
  EXPECT_EQ(grid.UpdateCount(), 0);
}

// The message is the start of the expected error text, not the whole of it, since the part after
// it may hold details of the parser or the path.
struct XmlFailureCase {
  const char* name;
  std::string bytes;  // empty: no file
  String message;
};

class XmlReadFailure : public ExchangeFiles, public ::testing::WithParamInterface<XmlFailureCase> {};

// Loads with field names on, which would overwrite row 0 if the load got that far. Size and texts
// must be as before, so the document has to be found and parsed before the grid is touched.
TEST_P(XmlReadFailure, RaisesAndLeavesTheGridAlone) {
  const XmlFailureCase& c = GetParam();
  // An empty entry writes nothing, so LoadFromXML meets a name with no file behind it.
  if (!c.bytes.empty()) WriteBytes("bad.xml", c.bytes);
  TRevUvarorEvur grid(nullptr);
  FillXmlGrid(grid, {{u"keep", u"me"}});
  try {
    grid.LoadFromXML(PathOf("bad.xml"), false, true);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().substr(0, c.message.size()), c.message);
  }
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(CellsOf(grid, 2), (XmlRows{{u"keep", u"me"}}));
}

INSTANTIATE_TEST_SUITE_P(Failures, XmlReadFailure,
                         ::testing::Values(XmlFailureCase{"NoFile", "", u"XML file not found"},
                                           XmlFailureCase{"Unclosed", "<?xml version=\"1.0\"?>\n<L>\n<R>",
                                                          u"XMLDOM Parsing error "},
                                           XmlFailureCase{"NotXml", "\x01\x02 garbage", u"XMLDOM Parsing error "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XmlExchange, ParsingErrorNamesTheLine) {
  WriteBytes("bad.xml", "<?xml version=\"1.0\"?>\n<L>\n<R>a</R>\n<R>b & c</R>\n</L>\n");
  TRevUvarorEvur grid(nullptr);
  try {
    grid.LoadFromXML(PathOf("bad.xml"), false, false);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u" on line 4"), String::npos) << StringToUtf8(e.Message());
  }
}

}  // namespace
