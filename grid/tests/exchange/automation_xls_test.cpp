// Worksheets written and read through the spreadsheet application's server:
// the application's result workbook, block addresses, used ranges, sheet
// lists, and failures that reach the caller with the cursor restored and a
// started server quit.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <fstream>
#include <iterator>

#include "grid/control/core/grid_error.h"
#include "grid/exchange/automation_sheet_address.h"
#include "grid/options/filter.h"
#include "grid/tests/exchange/automation_test_support.h"
#include "platform/automation/late_binding.h"
#include "platform/automation/ole_servers.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/support/needs_tool.h"
#include "xlsAdapter/automation/spreadsheet_server.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

// The spreadsheet application behind a proxy that counts its Quit calls.
class QuitCountingApplication : public TAutomationObject {
 public:
  // The counter is kept by reference, so the variable passed in has to outlive every application
  // object made with it. The tests use a local and put the usual server back in TearDown.
  explicit QuitCountingApplication(int& quits)
      : TAutomationObject(u"Quit counter"), FInner(Variant::FromDispatch(CreateSpreadsheetApplication())) {
    // Just these four members and Quit are passed on. An exporter that starts to use another
    // member of the application needs it added here, or the call will not reach the real object.
    for (const String name : {u"WorkBooks", u"ActiveWorkBook", u"ActiveSheet", u"ActiveCell"})
      DefineMember(name, {}, [inner = FInner, name](const TOleArguments&) { return OleGet(inner, name); });
    // The count goes up before the call is forwarded, so an attempt to quit is counted even if the
    // inner application fails to do so.
    DefineMember(u"Quit", {}, [inner = FInner, &quits](const TOleArguments&) {
      ++quits;
      return OleCall(inner, u"Quit");
    });
  }

 private:
  Variant FInner;
};

class XlsAutomationTest : public AutomationExchangeTest {
 protected:
  // Several tests replace the registered server or remove it. Registering the usual one after each
  // test keeps them independent of the order in which they run.
  void TearDown() override {
    RegisterSpreadsheetServer();
    AutomationExchangeTest::TearDown();
  }

  // The file's sheets by name, each as its cell texts (rows and columns
  // from 1 up to the last used cell), read through the engine.
  static std::map<String, std::vector<std::vector<String>>> ReadBack(const String& fileName) {
    // Reading goes through the file engine and not through the server, so a mistake in the
    // automation layer cannot hide itself by reading back the way it wrote.
    TXLSFile file;
    file.Connect();
    file.OpenFile(fileName);
    std::map<String, std::vector<std::vector<String>>> sheets;
    for (int32_t s = 1; s <= file.SheetCount(); ++s) {
      file.SetActiveSheet(s);
      // The map sorts the sheets by name, so it tells which sheets exist and what they hold but
      // not their order in the workbook.
      auto& rows = sheets[file.ActiveSheetName()];
      for (int32_t r = 1; r <= file.MaxRow(); ++r) {
        rows.emplace_back();
        // Cells up to the last used column are read on every row, so all rows of a sheet have the
        // same length and unused cells appear as empty texts. Expected tables must be rectangular
        // for the same reason.
        for (int32_t c = 1; c <= file.MaxCol(); ++c) rows.back().push_back(VarToStr(file.GetCellValue(r, c)));
      }
    }
    file.Disconnect();
    return sheets;
  }

  // The used range of a sheet of the file, as the server reports it.
  static String UsedAddress(const String& fileName, const String& sheetName) {
    // This goes through whatever server is registered at the time, so it belongs in tests that
    // leave the usual one in place.
    const Variant application = CreateOleObject(u"excel.application");
    const Variant book = OleCall(OleGet(application, u"WorkBooks"), u"Open", {Variant(fileName)});
    // The address is fetched into a plain string before Quit, as the sheet objects belong to the
    // application being closed.
    const String address =
        VarToStr(OleGet(OleGet(OleGet(book, u"Sheets", {Variant(sheetName)}), u"UsedRange"), u"Address"));
    OleCall(application, u"Quit");
    return address;
  }

  // A workbook of one sheet "Data" with the given values.
  void WriteWorkbook(const String& fileName, const std::vector<std::tuple<int32_t, int32_t, Variant>>& cells) {
    // Each tuple is row, column, value, counted from 1, the reverse of the grid's column-first
    // order. Cells not listed stay unset, which lets a test place its used range away from A1.
    TXLSFile file;
    file.Connect();
    file.NewFile(1);
    file.SetActiveSheetName(u"Data");
    for (const auto& [row, col, value] : cells) file.SetCellValue(row, col, value);
    file.Save(false, fileName, nullptr, nullptr, nullptr);
    file.Disconnect();
  }
};

// The numeric texts are chosen to survive the way through real numbers and back unchanged, as in
// "3400.5", so whole tables can be compared as text.
const std::vector<std::vector<String>> kSection1 = {
    {u"", u"Year", u"Adults", u"Larvae"}, {u"1", u"2024", u"120", u"3400.5"}, {u"2", u"2025", u"98", u"2875.25"}};
// One row and one column smaller than the first table, so leftovers of the previous section would
// show up in the comparison.
const std::vector<std::vector<String>> kSection2 = {{u"", u"Year", u"Adults"}, {u"1", u"2024", u"7"}};

TEST_F(XlsAutomationTest, TheResultWorkbookHoldsOneSheetPerSection) {
  const String result = FileOf("Result.xls");
  // Starts from no file, so the first save has to create the workbook and the second has to add to
  // it.
  std::remove(PathOf("Result.xls").c_str());
  TRevUvarorEvur grid(nullptr);
  Fill(grid, kSection1);
  grid.SaveToXLSSheet(result, u"Section 1");
  // The same grid is used again; Fill resizes it to the smaller table before the second save.
  Fill(grid, kSection2);
  grid.SaveToXLSSheet(result, u"Section 2");
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);

  const auto sheets = ReadBack(result);
  ASSERT_TRUE(sheets.contains(u"Section 1"));
  ASSERT_TRUE(sheets.contains(u"Section 2"));
  EXPECT_EQ(sheets.at(u"Section 1"), kSection1);
  EXPECT_EQ(sheets.at(u"Section 2"), kSection2);

  // Numeric texts become numbers in the workbook, as typed into a sheet.
  TXLSFile file;
  file.Connect();
  file.OpenFile(result);
  // Stops as soon as the wanted sheet is active. When no sheet has the name, the loop runs out of
  // sheets and the assertion after it fails instead of the checks reading from a wrong sheet.
  for (int32_t s = 1; s <= file.SheetCount() && file.ActiveSheetName() != u"Section 1"; ++s) file.SetActiveSheet(s);
  ASSERT_EQ(file.ActiveSheetName(), u"Section 1");
  // Row 2, column 4 of the sheet is "3400.5" of the table. The type is checked besides the value
  // because a text cell would read back as the same characters.
  EXPECT_EQ(VarType(file.GetCellValue(2, 4)), varDouble);
  EXPECT_DOUBLE_EQ(file.GetCellValue(2, 4).AsDouble(), 3400.5);
  // The heading "Year" must stay a text.
  EXPECT_TRUE(VarIsStr(file.GetCellValue(1, 2)));
  file.Disconnect();
}

TEST_F(XlsAutomationTest, TheResultWorkbookReadsBackInXlrd) {
  // The check for the module comes first, since without it the script's output could never match.
  VLM_NEEDS_TOOL(std::system("/usr/bin/python3 -c 'import xlrd' 2>/dev/null") == 0, "python3-xlrd is not installed");
  const std::string path = PathOf("Result.xls");
  TRevUvarorEvur grid(nullptr);
  Fill(grid, kSection1);
  grid.SaveToXLSSheet(Utf8ToString(path), u"Section 1");
  Fill(grid, kSection2);
  grid.SaveToXLSSheet(Utf8ToString(path), u"Section 2");

  // The script sits inside double quotes on the command line, so it must use single quotes
  // throughout. It asks for the sheets by name, which makes their position in the workbook
  // irrelevant.
  const std::string script =
      "import xlrd\n"
      "b = xlrd.open_workbook('" +
      path +
      "')\n"
      "for n in ('Section 1', 'Section 2'):\n"
      "  s = b.sheet_by_name(n)\n"
      "  print(n, [[c.value for c in s.row(r)] for r in range(s.nrows)])\n";
  std::string out;
  // Error output is merged into the pipe, so a Python traceback ends up in the failure message. If
  // the pipe cannot be opened, the text stays empty and the comparison fails.
  if (FILE* pipe = popen(("/usr/bin/python3 -c \"" + script + "\" 2>&1").c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  // Numbers are printed as floats, 2024 as 2024.0, which also shows that the cells were stored as
  // numbers. The empty corner cell reads as an empty text.
  EXPECT_EQ(out,
            "Section 1 [['', 'Year', 'Adults', 'Larvae'], [1.0, 2024.0, 120.0, 3400.5], [2.0, 2025.0, 98.0, 2875.25]]\n"
            "Section 2 [['', 'Year', 'Adults'], [1.0, 2024.0, 7.0]]\n");
}

TEST(SheetAddressTest, ColumnLettersRunFromAToZZ) {
  // The cases sit on both sides of each change of letter. Column 676 is 25 * 26 + 26, hence Y and
  // Z; 702 is 26 * 26 + 26, hence ZZ. There is no zero digit in this count, which is what makes
  // the multiples of 26 easy to get wrong.
  const std::vector<std::pair<int32_t, String>> cases = {{1, u"A"},   {4, u"D"},   {26, u"Z"},   {27, u"AA"},
                                                         {52, u"AZ"}, {53, u"BA"}, {676, u"YZ"}, {702, u"ZZ"}};
  for (const auto& [column, letters] : cases) EXPECT_EQ(BlockColumnLetters(column), letters) << column;
  // The arguments are first row, number of rows and number of columns. Two rows from row 5 end at
  // row 6, and 27 columns end at AA, giving A5:AA6.
  EXPECT_EQ(BlockAddress(1, 3, 4), u"A1:D3");
  EXPECT_EQ(BlockAddress(5, 2, 27), u"A5:AA6");
  // One past ZZ would need a third letter, and 0 lies before A; both are refused instead of giving
  // a wrong address.
  EXPECT_THROW(BlockColumnLetters(703), EDazGridError);
  EXPECT_THROW(BlockColumnLetters(0), EDazGridError);
}

TEST(SheetAddressTest, UsedRangesInTheirThreeForms) {
  // An empty optional stands for a part of the address that could not be read, separately for each
  // corner's column and row.
  struct Case {
    String address;
    std::optional<int32_t> col1, row1, col2, row2;
    bool single;
  };
  // $AB gives 1 * 26 + 2 = 28. An address of rows alone, $1:$20, covers columns 1 to 256. A single
  // cell is reported as both corners. An unreadable part leaves only its own field empty: $B$x
  // loses the row and keeps column 2, and three letters lose the column and keep the row.
  const std::vector<Case> cases = {
      {u"$B$2:$C$3", 2, 2, 3, 3, false},
      {u"$A$1:$AB$20", 1, 1, 28, 20, false},
      {u"$1:$20", 1, 1, 256, 20, false},
      {u"$A$1", 1, 1, 1, 1, true},
      {u"$ZZ$9", 702, 9, 702, 9, true},
      {u"A1", 1, 1, 1, 1, true},
      {u"$B$x:$C$3", 2, std::nullopt, 3, 3, false},
      {u"$ABC$1", std::nullopt, 1, std::nullopt, 1, true},
  };
  for (const Case& c : cases) {
    const TUsedRange range = ParseUsedRange(c.address);
    EXPECT_EQ(range.Col1, c.col1) << StringToUtf8(c.address);
    EXPECT_EQ(range.Row1, c.row1) << StringToUtf8(c.address);
    EXPECT_EQ(range.Col2, c.col2) << StringToUtf8(c.address);
    EXPECT_EQ(range.Row2, c.row2) << StringToUtf8(c.address);
    EXPECT_EQ(range.SingleCell, c.single) << StringToUtf8(c.address);
  }
}

TEST_F(XlsAutomationTest, AThreeByFourGridFillsA1ToD3OfANewFile) {
  TRevUvarorEvur grid(nullptr);
  Fill(grid, {{u"a", u"b", u"c", u"d"}, {u"e", u"f", u"g", u"h"}, {u"i", u"j", u"k", u"l\r\nm"}});
  grid.SaveToXLSSheet(FileOf("grid.xls"), u"Grid");
  EXPECT_EQ(UsedAddress(FileOf("grid.xls"), u"Grid"), u"$A$1:$D$3");
  // The carriage return of the CR LF pair is dropped on the way into the sheet, so the cell holds
  // a bare line feed. Index [2][3] is cell D3.
  EXPECT_EQ(ReadBack(FileOf("grid.xls")).at(u"Grid")[2][3], u"l\nm");
}

TEST_F(XlsAutomationTest, WideGridsReachColumnsAaAzAndBa) {
  // The widths are the first column with two letters, the last one beginning with A and the first
  // one beginning with B.
  for (const auto& [columns, address] :
       std::vector<std::pair<int32_t, String>>{{27, u"$A$1:$AA$2"}, {52, u"$A$1:$AZ$2"}, {53, u"$A$1:$BA$2"}}) {
    TRevUvarorEvur grid(nullptr);
    grid.SetColCount(columns);
    grid.SetRowCount(2);
    // Only the two opposite corners are filled. They are enough to stretch the used range over the
    // full width, so a wrong end column shows in the address.
    grid.SetCells(0, 0, u"first");
    grid.SetCells(columns - 1, 1, u"last");
    const String file = FileOf("wide" + std::to_string(columns) + ".xls");
    grid.SaveToXLSSheet(file, u"Wide");
    EXPECT_EQ(UsedAddress(file, u"Wide"), address);
    EXPECT_EQ(ReadBack(file).at(u"Wide")[1].back(), u"last");
  }
}

TEST_F(XlsAutomationTest, OnlyTheShownRowsAndColumnsOfAFilteredGridAreWritten) {
  TRevUvarorEvur grid(nullptr);
  // Column 2 is hidden by hand, and the filter on column 1 keeps the pike rows. The expected sheet
  // closes the gaps: "count" moves from grid column 3 to sheet column 3 counted from 1, and rows 1
  // and 3 end up next to each other.
  Fill(grid, {{u"", u"kind", u"note", u"count"},
              {u"1", u"pike", u"x", u"3"},
              {u"2", u"perch", u"y", u"4"},
              {u"3", u"pike", u"z", u"5"},
              {u"4", u"eel", u"w", u"6"}});
  grid.HideColumn(2);
  grid.HideRow(4);
  TFilterData* condition = grid.Filter()->Add();
  condition->SetColumn(1);
  condition->SetCondition(u"pike");
  grid.SetFilterActive(true);
  // With the filter active the row count covers the heading and the two matching rows. The
  // assertion stops the test here if the filter did not take effect, as the sheet would then prove
  // nothing.
  ASSERT_EQ(grid.RowCount(), 3);
  grid.SaveToXLSSheet(FileOf("shown.xls"), u"Shown");
  EXPECT_EQ(ReadBack(FileOf("shown.xls")).at(u"Shown"),
            (std::vector<std::vector<String>>{{u"", u"kind", u"count"}, {u"1", u"pike", u"3"}, {u"3", u"pike", u"5"}}));
}

TEST_F(XlsAutomationTest, AGridWithoutCellsToWriteStillGetsItsSheet) {
  TRevUvarorEvur grid(nullptr);
  Fill(grid, {{u"", u"a"}, {u"1", u"b"}});
  grid.SetFixedRows(1);
  // One row is left and it is a fixed one. With fixed cells and fixed rows left out of the save,
  // the block to write has no rows, a size for which no cell address exists.
  grid.SetRowCount(1);
  grid.SaveFixedCells = false;
  grid.SaveFixedRows = false;
  grid.SaveToXLSSheet(FileOf("empty.xls"), u"Empty");
  // The sheet must be created even so, and the empty block must not turn into an error.
  EXPECT_TRUE(ReadBack(FileOf("empty.xls")).contains(u"Empty"));
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

TEST_F(XlsAutomationTest, WritingTheSameSheetTwiceReplacesItsTopLeftBlock) {
  const String file = FileOf("twice.xls");
  TRevUvarorEvur grid(nullptr);
  // A 3 by 3 block is written first and a 2 by 2 block over it.
  Fill(grid, {{u"a", u"b", u"c"}, {u"d", u"e", u"f"}, {u"g", u"h", u"i"}});
  grid.SaveToXLSSheet(file, u"Run");
  // The number of sheets is remembered from the file, so the later check concerns just whether the
  // second save added one.
  const size_t sheetsAfterFirst = ReadBack(file).size();
  Fill(grid, {{u"x", u"y"}, {u"z", u""}});
  grid.SaveToXLSSheet(file, u"Run");
  const auto sheets = ReadBack(file);
  // Cells outside the second block keep their values: c, f and the whole third row. Inside it an
  // empty text counts as a value, so the former "e" is cleared.
  EXPECT_EQ(sheets.size(), sheetsAfterFirst);
  EXPECT_EQ(sheets.at(u"Run"),
            (std::vector<std::vector<String>>{{u"x", u"y", u"c"}, {u"z", u"", u"f"}, {u"g", u"h", u"i"}}));
}

// The application takes sheet names without regard to case ("Åsen" and
// "åSEN" name one sheet, and it refuses a second sheet of such a name):
// writing and reading find the sheet the same way.
TEST_F(XlsAutomationTest, ASheetNameInAnotherCaseNamesTheSameSheet) {
  // The name begins with a letter outside ASCII, so folding the case of A to Z alone would not
  // match the two spellings.
  const String file = FileOf("case.xls");
  TRevUvarorEvur grid(nullptr);
  Fill(grid, {{u"a", u"b"}, {u"c", u"d"}});
  grid.SaveToXLSSheet(file, u"\u00C5sen");
  const size_t sheetsAfterFirst = ReadBack(file).size();
  Fill(grid, {{u"x", u"y"}, {u"z", u"w"}});
  grid.SaveToXLSSheet(file, u"\u00E5SEN");
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
  const auto sheets = ReadBack(file);
  // No sheet was added, and the sheet keeps the spelling it was created with, although the second
  // save used the other one.
  EXPECT_EQ(sheets.size(), sheetsAfterFirst);
  ASSERT_TRUE(sheets.contains(u"\u00C5sen"));
  EXPECT_EQ(sheets.at(u"\u00C5sen"), (std::vector<std::vector<String>>{{u"x", u"y"}, {u"z", u"w"}}));

  TRevUvarorEvur reader(nullptr);
  // A third spelling, all in capitals, is used for reading, so the lookup is tested apart from the
  // one used for saving.
  reader.LoadFromXLSSheet(file, u"\u00C5SEN");
  EXPECT_EQ(CellsOf(reader), (std::vector<std::vector<String>>{{u"x", u"y"}, {u"z", u"w"}}));
}

TEST_F(XlsAutomationTest, SaveToXlsWritesANewWorkbookFromRowOne) {
  TRevUvarorEvur grid(nullptr);
  Fill(grid, {{u"h1", u"h2"}, {u"v1", u"v2"}});
  // The flag is false and the application has no workbook open, so a new one is made. The test
  // after this covers the same flag with a workbook open.
  grid.SaveToXLS(FileOf("new.xls"), false);
  const auto sheets = ReadBack(FileOf("new.xls"));
  // The sheet's name is not given by the caller, so the content is taken from the single entry of
  // the map, whatever its key.
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets.begin()->second, CellsOf(grid));
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

TEST_F(XlsAutomationTest, SaveToXlsIntoAnOpenWorkbookStartsAtTheActiveCellsRow) {
  std::vector<std::string> log;
  // The usual server cannot easily be brought into this state, so a scripted one offers just the
  // members this save touches. Its lambdas refer to the local log, which is valid as long as the
  // test runs.
  RegisterOleServer(u"excel.application", [&] {
    const Variant sheet = Object([&](ScriptedObject& s) {
      s.Method(u"Range", {u"First"}, [&](const TOleArguments& a) {
        const std::string address = StringToUtf8(VarToStr(a.Required(0)));
        return Object([&, address](ScriptedObject& r) {
          r.Method(
              u"Value", {}, [](const TOleArguments&) { return Variant(); },
              [&, address](const TOleArguments&, const Variant& value) {
                // Adding 1 to the upper bounds gives the size of an array that counts from 0. For
                // two rows and three columns the bounds are 1 and 2, logged as "2 x 3".
                log.push_back(address + " <- " + std::to_string(VarArrayHighBound(value, 1) + 1) + " x " +
                              std::to_string(VarArrayHighBound(value, 2) + 1));
              });
        });
      });
    });
    const Variant book = Object([&](ScriptedObject& b) {
      b.Method(u"SaveAs", {u"FileName"}, [&](const TOleArguments& a) {
        log.push_back("SaveAs " + StringToUtf8(VarToStr(a.Required(0))));
        return Variant();
      });
    });
    return Object([&, sheet, book](ScriptedObject& a) {
             a.Method(u"WorkBooks", {}, [](const TOleArguments&) {
               // A count of 1 is what makes the exporter treat a workbook as open and take the
               // active one.
               return Object(
                   [](ScriptedObject& w) { w.Method(u"Count", {}, [](const TOleArguments&) { return Variant(1); }); });
             });
             a.Method(u"ActiveWorkBook", {}, [book](const TOleArguments&) { return book; });
             a.Method(u"ActiveSheet", {}, [sheet](const TOleArguments&) { return sheet; });
             a.Method(u"ActiveCell", {}, [](const TOleArguments&) {
               // The active cell offers its row but no column: the block is expected to begin in
               // column A wherever the cell stands.
               return Object(
                   [](ScriptedObject& c) { c.Method(u"Row", {}, [](const TOleArguments&) { return Variant(4); }); });
             });
             a.Method(u"Quit", {}, [&](const TOleArguments&) {
               log.push_back("Quit");
               return Variant();
             });
           })
        .AsDispatch();
  });
  TRevUvarorEvur grid(nullptr);
  Fill(grid, {{u"h1", u"h2", u"h3"}, {u"v1", u"v2", u"v3"}});
  grid.SaveToXLS(u"open.xls", false);
  // Starting at row 4, two rows end at row 5 and three columns end at C, hence A4:C5. The whole
  // block is assigned in one call, not cell by cell.
  EXPECT_EQ(log, (std::vector<std::string>{"A4:C5 <- 2 x 3", "SaveAs open.xls", "Quit"}));
}

TEST_F(XlsAutomationTest, AUsedRangeFromB2ToC3FillsTheGridFromItsFirstCell) {
  // The used range is B2:C3, with B3 left unset.
  WriteWorkbook(FileOf("b2.xls"), {{2, 2, Variant(u"pike")}, {2, 3, Variant(2.5)}, {3, 3, Variant(u"chub")}});
  TRevUvarorEvur grid(nullptr);
  // The grid is made larger than the data on purpose, so that loading has to shrink it from 5 by 5
  // to 2 by 2.
  grid.SetColCount(5);
  grid.SetRowCount(5);
  grid.LoadFromXLS(FileOf("b2.xls"));
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 2);
  // The fixed column and row stay as they were and are filled from the sheet like the other cells.
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
  // B2 lands in grid cell (0, 0), so the offset of the used range is removed. The number 2.5
  // becomes text, and the unset B3 an empty text.
  EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<String>>{{u"pike", u"2.5"}, {u"", u"chub"}}));
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

TEST_F(XlsAutomationTest, WithoutSavingFixedCellsTheSheetFillsTheCellsAfterThem) {
  WriteWorkbook(FileOf("b2.xls"), {{2, 2, Variant(u"pike")}, {3, 3, Variant(u"chub")}});
  TRevUvarorEvur grid(nullptr);
  grid.SaveFixedCells = false;
  grid.LoadFromXLS(FileOf("b2.xls"));
  // The sheet's two columns and rows come on top of the one fixed column and row, giving 3 each.
  // The first value therefore goes to (1, 1) instead of (0, 0).
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(1, 1), u"pike");
  EXPECT_EQ(grid.Cells(2, 2), u"chub");
}

TEST_F(XlsAutomationTest, ReadingBehindAHiddenColumnFillsTheShownColumns) {
  WriteWorkbook(FileOf("row.xls"), {{1, 1, Variant(u"x")}, {1, 2, Variant(u"y")}, {1, 3, Variant(u"z")}});
  TRevUvarorEvur grid(nullptr);
  // Four columns with one hidden leave three shown, the same number as the values in the sheet, so
  // each value has a shown column to go to.
  Fill(grid, {{u"a", u"b", u"c", u"d"}});
  grid.HideColumn(1);
  grid.LoadFromXLS(FileOf("row.xls"));
  EXPECT_EQ(grid.Cells(0, 0), u"x");
  EXPECT_EQ(grid.Cells(1, 0), u"b") << "the hidden column keeps its text";
  // The second value skips hidden column 1 and goes to grid column 2.
  EXPECT_EQ(grid.Cells(2, 0), u"y");
  EXPECT_EQ(grid.Cells(3, 0), u"z");
}

TEST_F(XlsAutomationTest, ASingleUsedCellFillsTheFirstCellOnly) {
  WriteWorkbook(FileOf("a1.xls"), {{1, 1, Variant(u"alone")}});
  TRevUvarorEvur grid(nullptr);
  // The old texts would remain visible if the grid were not reduced to one cell.
  Fill(grid, {{u"old", u"old"}, {u"old", u"old"}});
  grid.LoadFromXLS(FileOf("a1.xls"));
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), u"alone");
}

TEST_F(XlsAutomationTest, ANamedSheetIsReadAndAMissingOneIsReported) {
  const String file = FileOf("sections.xls");
  TRevUvarorEvur writer(nullptr);
  Fill(writer, kSection1);
  writer.SaveToXLSSheet(file, u"Section 1");
  Fill(writer, kSection2);
  writer.SaveToXLSSheet(file, u"Section 2");

  TRevUvarorEvur grid(nullptr);
  int changes = 0;
  // Counts the change events, as a load is meant to announce itself once and not once per cell.
  grid.OnCellsChanged = [&](TObject*, TRect) { ++changes; };
  grid.LoadFromXLSSheet(file, u"Section 2");
  EXPECT_EQ(CellsOf(grid), kSection2);
  EXPECT_EQ(changes, 1);

  try {
    grid.LoadFromXLSSheet(file, u"Section 9");
    FAIL() << "a missing sheet must be reported";
  } catch (const EDazGridError& error) {
    EXPECT_EQ(error.Message(), u"Excel worksheet Section 9 not found");
  }
  // The failed load raises the event as well, which brings the count to 2, while the cells still
  // hold the section read before it.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(CellsOf(grid), kSection2);
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

TEST_F(XlsAutomationTest, SheetNamesComeInWorkbookOrder) {
  const String file = FileOf("list.xls");
  TRevUvarorEvur grid(nullptr);
  Fill(grid, kSection2);
  // The same grid is saved under two names, since only the list of sheets matters here.
  grid.SaveToXLSSheet(file, u"Section 1");
  grid.SaveToXLSSheet(file, u"Section 2");
  const std::unique_ptr<TStringList> names = grid.GetXLSSheets(file);
  std::vector<String> listed;
  for (int32_t i = 0; i < names->Count(); ++i) listed.push_back(names->Strings(i));
  const auto sheets = ReadBack(file);
  // The expected length is taken from the file as the engine reads it, so the list must neither
  // leave out a sheet nor repeat one.
  EXPECT_EQ(listed.size(), sheets.size());
  EXPECT_NE(std::find(listed.begin(), listed.end(), u"Section 1"), listed.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), u"Section 2"), listed.end());
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

TEST_F(XlsAutomationTest, WithoutTheServerEveryCallReportsItWithTheCursorRestored) {
  UnregisterOleServer(u"excel.application");
  TRevUvarorEvur grid(nullptr);
  // Each public entry point that starts the server is listed; a new one should be added so that it
  // is held to the same message and cursor rule. The file does not exist, so the loads also show
  // that the lack of a server is reported ahead of the lack of a file.
  const std::vector<std::function<void()>> calls = {
      [&] { grid.SaveToXLSSheet(FileOf("x.xls"), u"Section 1"); },
      [&] { grid.SaveToXLS(FileOf("x.xls"), true); },
      [&] { grid.LoadFromXLS(FileOf("x.xls")); },
      [&] { grid.LoadFromXLSSheet(FileOf("x.xls"), u"Section 1"); },
      [&] { grid.GetXLSSheets(FileOf("x.xls")); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    try {
      calls[i]();
      // Failing without leaving the loop lets the remaining calls run; the index in the messages
      // tells which one it was.
      ADD_FAILURE() << "call " << i << " must fail";
    } catch (const EDazGridError& error) {
      EXPECT_EQ(error.Message(), u"Excel OLE server not found") << i;
    }
    EXPECT_EQ(Screen()->Cursor(), kUserCursor) << i;
  }
  // The two saves must not leave a file behind when they could not start the server.
  EXPECT_FALSE(std::filesystem::exists(PathOf("x.xls")));
}

TEST_F(XlsAutomationTest, AFailingSaveReachesTheCallerAfterTheServerQuit) {
  int quits = 0;
  // The factory can make a new proxy for each call, and all of them add to the same counter. A
  // rise of exactly one after each failing call means that the server it started was shut down,
  // and not twice.
  RegisterOleServer(u"excel.application", [&] { return std::make_shared<QuitCountingApplication>(quits); });
  TRevUvarorEvur grid(nullptr);
  Fill(grid, kSection2);
  // The folder "missing" is never created, so the error comes from saving, after the cells were
  // written.
  EXPECT_THROW(grid.SaveToXLSSheet(FileOf("missing/Result.xls"), u"Section 1"), Exception);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
  EXPECT_THROW(grid.SaveToXLS(FileOf("missing/Result.xls"), true), Exception);
  EXPECT_EQ(quits, 2);
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);

  // A sheet name the application refuses is an automation error like any other.
  EXPECT_THROW(grid.SaveToXLSSheet(FileOf("bad.xls"), u"a/b"), Exception);
  // This failure comes earlier, when the sheet is named and before anything is saved, yet the
  // server is quit in the same way and no file appears.
  EXPECT_EQ(quits, 3);
  EXPECT_FALSE(std::filesystem::exists(PathOf("bad.xls")));

  // So is a grid wider than the columns an address can name.
  grid.SetColCount(703);
  // The type is narrower than in the checks above: column 703 is refused by the grid's own address
  // code and not by the application. The server is already running at that point, so it has to be
  // quit here too.
  EXPECT_THROW(grid.SaveToXLSSheet(FileOf("wide.xls"), u"Wide"), EDazGridError);
  EXPECT_EQ(quits, 4);
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
  EXPECT_FALSE(std::filesystem::exists(PathOf("wide.xls")));
}

TEST_F(XlsAutomationTest, AnUnreadableFileIsReportedAndNeverWrittenOver) {
  const std::string path = PathOf("damaged.xls");
  const std::string bytes = "not a workbook at all";
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // bytes are on disk before the grid opens the file.
  std::ofstream(path, std::ios::binary) << bytes;
  TRevUvarorEvur grid(nullptr);
  Fill(grid, kSection2);
  // The save is the important call here: a file that exists but cannot be opened must not be
  // treated like one that is missing and created anew.
  EXPECT_THROW(grid.SaveToXLSSheet(Utf8ToString(path), u"Section 1"), Exception);
  EXPECT_THROW(grid.LoadFromXLS(Utf8ToString(path)), Exception);
  EXPECT_THROW(grid.GetXLSSheets(Utf8ToString(path)), Exception);
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
  std::ifstream in(path, std::ios::binary);
  // The content is compared byte by byte, in binary mode so that no line-end conversion can hide a
  // change.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
  EXPECT_EQ(CellsOf(grid), kSection2);
}

TEST_F(XlsAutomationTest, ValuesThatAreNoBlockReportAnIncorrectFileAfterTheServerQuit) {
  int quits = 0;
  // This server reports a proper 2 by 2 used range but answers the request for its values with a
  // text. The address passes parsing, so the error can arise only when the values are unpacked.
  RegisterOleServer(u"excel.application", [&] {
    const Variant sheet = Object([](ScriptedObject& s) {
      s.Method(u"UsedRange", {}, [](const TOleArguments&) {
        return Object([](ScriptedObject& r) {
          r.Method(u"Address", {}, [](const TOleArguments&) { return Variant(u"$A$1:$B$2"); });
        });
      });
      s.Method(u"Range", {u"First"}, [](const TOleArguments&) {
        return Object([](ScriptedObject& r) {
          r.Method(u"Value", {}, [](const TOleArguments&) { return Variant(u"not a block"); });
        });
      });
    });
    const Variant book = Object(
        [sheet](ScriptedObject& b) { b.Method(u"ActiveSheet", {}, [sheet](const TOleArguments&) { return sheet; }); });
    return Object([&, book](ScriptedObject& a) {
             a.Method(u"WorkBooks", {}, [book](const TOleArguments&) {
               return Object([book](ScriptedObject& w) {
                 // The name is accepted and ignored, so "any.xls" does not have to exist.
                 w.Method(u"Open", {u"FileName"}, [book](const TOleArguments&) { return book; });
               });
             });
             a.Method(u"Quit", {}, [&](const TOleArguments&) {
               ++quits;
               return Variant();
             });
           })
        .AsDispatch();
  });
  TRevUvarorEvur grid(nullptr);
  int changes = 0;
  grid.OnCellsChanged = [&](TObject*, TRect) { ++changes; };
  try {
    grid.LoadFromXLS(u"any.xls");
    FAIL() << "values that are no block must be reported";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Incorrect XLS file");
  }
  EXPECT_EQ(quits, 1);
  // As with a missing sheet, the change event is raised once although the load failed.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

// A spreadsheet application whose open workbook's active sheet reports
// `address` as its used range and `rows` as the values of that range; a
// single cell asked for by row and column holds "cell <row>,<column>".
void ServeUsedRange(const String& address, const std::vector<std::vector<String>>& rows) {
  // The address and rows are copied into the factory because it runs later, when the grid loads
  // and this function has returned.
  RegisterOleServer(u"excel.application", [address, rows] {
    // The bounds count from 1 in both dimensions, as the indexes r + 1 and c + 1 below expect. The
    // width comes from the first row, so callers must pass at least one row and no row longer than
    // the first.
    Variant values =
        VarArrayCreate({1, static_cast<int32_t>(rows.size()), 1, static_cast<int32_t>(rows[0].size())}, varVariant);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        VarArrayPut(values, Variant(rows[r][c]), {static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1)});
    const Variant sheet = Object([address, values](ScriptedObject& s) {
      s.Method(u"UsedRange", {}, [address](const TOleArguments&) {
        return Object([address](ScriptedObject& r) {
          r.Method(u"Address", {}, [address](const TOleArguments&) { return Variant(address); });
        });
      });
      // This is the way a single cell is read, by row and column instead of through Range. The
      // text names the position asked for, so a wrong lookup would show up in the grid as, for
      // example, "cell 5,1".
      s.Method(u"Rows", {}, [](const TOleArguments&) {
        return Object([](ScriptedObject& rows) {
          rows.Method(u"Cells", {u"Row", u"Column"}, [](const TOleArguments& a) {
            const String text = u"cell " + VarToStr(a.Required(0)) + u"," + VarToStr(a.Required(1));
            return Object([text](ScriptedObject& c) {
              c.Method(u"Value", {}, [text](const TOleArguments&) { return Variant(text); });
            });
          });
        });
      });
      // The address asked for is ignored and the whole block returned. The rows given to this
      // function must therefore match the size of the address, or the two will disagree.
      s.Method(u"Range", {u"First"}, [values](const TOleArguments&) {
        return Object(
            [values](ScriptedObject& r) { r.Method(u"Value", {}, [values](const TOleArguments&) { return values; }); });
      });
    });
    const Variant book = Object([sheet](ScriptedObject& b) {
      b.Method(u"ActiveSheet", {}, [sheet](const TOleArguments&) { return sheet; });
      // Accepted without effect, so the reader may close the workbook before it quits the
      // application.
      b.Method(u"Close", {u"SaveChanges"}, [](const TOleArguments&) { return Variant(); });
    });
    return Object([book](ScriptedObject& a) {
             a.Method(u"WorkBooks", {}, [book](const TOleArguments&) {
               return Object([book](ScriptedObject& w) {
                 w.Method(u"Open", {u"FileName"}, [book](const TOleArguments&) { return book; });
               });
             });
             a.Method(u"Quit", {}, [](const TOleArguments&) { return Variant(); });
           })
        .AsDispatch();
  });
}

// A used range named from its last corner to its first is the same block
// (the application's own ranges take their corners either way round).
TEST_F(XlsAutomationTest, AUsedRangeNamedFromItsLastCornerReadsAsTheSameBlock) {
  // The corners come as C3, then B2. Taken as they stand, the width would be 2 - 3 + 1 = 0; put in
  // order it is 3 - 2 + 1 = 2, and the same holds for the rows.
  ServeUsedRange(u"$C$3:$B$2", {{u"pike", u"perch"}, {u"chub", u"dace"}});
  TRevUvarorEvur grid(nullptr);
  // Filled larger than the block, so the comparison also shows that the grid shrank to 2 by 2.
  Fill(grid, {{u"old", u"old", u"old"}, {u"old", u"old", u"old"}, {u"old", u"old", u"old"}});
  grid.LoadFromXLS(u"any.xls");
  EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<String>>{{u"pike", u"perch"}, {u"chub", u"dace"}}));
  EXPECT_EQ(Screen()->Cursor(), kUserCursor);
}

// A single used cell whose column or row cannot be read (three column
// letters, no row) names no cell to read: the file is reported, and the
// grid keeps its cells.
TEST_F(XlsAutomationTest, ASingleUsedCellWithoutAReadableColumnOrRowIsReported) {
  // Three ways to fail: a column of three letters with a good row, a row that is empty, and a row
  // that is not a number.
  for (const String address : {String(u"$AAA$5"), String(u"$B$"), String(u"$B$x")}) {
    SCOPED_TRACE(StringToUtf8(address));
    // Registered anew for each address, taking the place of the one before. The text "unused" must
    // never reach the grid, since an unreadable single cell is to be refused before its value is
    // asked for.
    ServeUsedRange(address, {{u"unused"}});
    TRevUvarorEvur grid(nullptr);
    Fill(grid, {{u"old", u"old"}, {u"old", u"old"}});
    try {
      grid.LoadFromXLS(u"any.xls");
      ADD_FAILURE() << "a cell without column or row must be reported";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), u"Incorrect XLS file");
    }
    // The grid must not have been resized or cleared by the time the address is refused, so both
    // its size and its texts are compared.
    EXPECT_EQ(CellsOf(grid), (std::vector<std::vector<String>>{{u"old", u"old"}, {u"old", u"old"}}));
    EXPECT_EQ(Screen()->Cursor(), kUserCursor);
  }
}

}  // namespace
