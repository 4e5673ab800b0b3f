/*
 * Drives the spreadsheet automation server as a script would, through late-bound calls by member
 * name, and checks the outcome through the same calls, through the engine's own reader or through
 * xlrd. SaveToSheet produces the workbook file that several tests then open again. The fixture
 * supplies the file path, deletes the file afterwards and fixes a locale with decimal comma and
 * thousands dot, on which expected texts such as "31,5" depend. A server started in a test is
 * ended with Quit, which also closes its workbooks.
 */
#include "xlsAdapter/automation/spreadsheet_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/automation/late_binding.h"
#include "platform/rtl/files.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/needs_tool.h"
#include "xlsAdapter/automation/cell_address.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

namespace {

namespace fs = std::filesystem;

using TTable = std::vector<std::vector<String>>;

// The export road of a grid: write a table of texts into the named sheet of
// the workbook file, opening the file when it exists, adding the sheet when
// missing, and saving in place or under the name.
void SaveToSheet(const String& fileName, const String& sheetName, const TTable& table) {
  const Variant excel = CreateOleObject(u"excel.application");
  const bool existing = FileExists(fileName);
  const Variant book = existing ? OleCall(OleGet(excel, u"WorkBooks"), u"Open", {Variant(fileName)})
                                : OleCall(OleGet(excel, u"WorkBooks"), u"Add");
  Variant sheet;
  // Sheets are counted from 1. The names are compared one by one because asking the server for a
  // name it does not have raises an error instead of returning an empty value.
  for (int32_t i = 1; i <= OleGet(OleGet(book, u"Sheets"), u"Count").AsInteger(); ++i) {
    const Variant candidate = OleGet(book, u"Sheets", {Variant(i)});
    if (OleGet(candidate, u"Name").AsString() == sheetName) sheet = candidate;
  }
  if (VarIsEmpty(sheet)) {
    // Without arguments the new sheet goes in front of the active one and becomes active itself,
    // which decides the sheet order of the finished file.
    sheet = OleCall(OleGet(book, u"WorkSheets"), u"Add");
    OlePut(sheet, u"Name", Variant(sheetName));
  }
  // The first row sets the width, so the table needs at least one row, and later rows at least as
  // many texts as the first.
  const int32_t rows = static_cast<int32_t>(table.size()), columns = static_cast<int32_t>(table[0].size());
  // The bounds are pairs of low and high per dimension, rows first: a table of 4 rows and 3
  // columns gives {0, 3, 0, 2}. The array counts from 0 while the address below counts from 1, so
  // the same table goes to A1:C4.
  Variant block = VarArrayCreate({0, rows - 1, 0, columns - 1}, varVariant);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) VarArrayPut(block, Variant(table[r][c]), {r, c});
  const String address = u"A1:" + ColumnLetters(columns) + IntToStr(rows);
  OlePut(OleGet(sheet, u"Range", {Variant(address)}), u"Value", block);
  // Save works only for a workbook that already has a file; a new one gets its file through
  // SaveAs.
  if (existing) OleCall(book, u"Save");
  else OleCall(book, u"SaveAs", {Variant(fileName)});
  OleCall(excel, u"Quit");
}

class SpreadsheetServerTest : public ::testing::Test {
 protected:
  // Removing a path that does not exist is no error, so tests that never save a file can use the
  // fixture too.
  void TearDown() override { fs::remove(FPath); }
  String FileName() const { return Utf8ToString(FPath); }

  // Held as a member, so the locale covers the whole test body, including the read-back of numbers
  // and dates as text.
  LocaleScope FLocale{1031, ResetEngineLocaleCaches};
  std::string FPath = TempPath("export.xls");
};

// Mixes plain words with texts that must turn into numbers: zero, a negative, a decimal comma and
// a thousands dot. The empty text must leave its cell empty. Tests use the size of 4 rows by 3
// columns as fixed numbers.
const TTable kSection = {
    {u"Species", u"Count", u"Length"},
    {u"Brown trout", u"12", u"31,5"},
    {u"Grayling", u"0", u""},
    {u"Eel", u"-3", u"1.234,5"},
};

TEST_F(SpreadsheetServerTest, TheExportRoadWritesAWorkbookTheEngineReadsBack) {
  // The first call creates the file and puts Section 1 before the template's Sheet1. The second
  // opens it and puts Section 2 before Section 1, the active sheet. The third finds Section 1 and
  // overwrites it from A1 on, adding nothing, which leaves three sheets.
  SaveToSheet(FileName(), u"Section 1", kSection);
  SaveToSheet(FileName(), u"Section 2", {{u"only", u"2,25"}});
  SaveToSheet(FileName(), u"Section 1", {{u"again"}});

  TXLSFile file;
  file.Connect();
  file.OpenFile(FileName());
  // New sheets go before the active one, which the last added sheet is.
  ASSERT_EQ(file.SheetCount(), 3);
  const char16_t* names[] = {u"Section 2", u"Section 1", u"Sheet1"};
  for (int32_t i = 1; i <= 3; ++i) {
    file.SetActiveSheet(i);
    EXPECT_EQ(file.ActiveSheetName(), names[i - 1]);
  }
  file.SetActiveSheet(2);
  EXPECT_EQ(file.GetCellValue(1, 1).AsString(), u"again");
  // The third save wrote a table of one cell, so only A1 changed and the rest of the first table
  // is still there.
  EXPECT_EQ(file.GetCellValue(1, 2).AsString(), u"Count");
  EXPECT_EQ(VarType(file.GetCellValue(2, 2)), varDouble) << "numeric texts are numbers";
  EXPECT_EQ(file.GetCellValue(2, 2).AsDouble(), 12);
  EXPECT_EQ(file.GetCellValue(2, 3).AsDouble(), 31.5) << "read with the user's decimal comma";
  // The empty text in the Grayling row made no cell content, not an empty string.
  EXPECT_TRUE(VarIsEmpty(file.GetCellValue(3, 3)));
  EXPECT_EQ(file.GetCellValue(4, 2).AsDouble(), -3);
  EXPECT_EQ(file.GetCellValue(4, 3).AsDouble(), 1234.5);
  file.SetActiveSheet(1);
  EXPECT_EQ(file.GetCellValue(1, 2).AsDouble(), 2.25);
  file.Disconnect();
}

TEST_F(SpreadsheetServerTest, AWrittenWorkbookReadsInXlrd) {
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  // SaveAs has to replace a file that already exists under the name, without asking and without
  // leaving any of its old content.
  std::ofstream(FPath) << "an older file in the way";
  const Variant excel = CreateOleObject(u"excel.application");
  const Variant book = OleCall(OleGet(excel, u"WorkBooks"), u"Add");
  const Variant sheet = OleGet(book, u"Sheets", {Variant(1)});
  Variant block = VarArrayCreate({0, 3, 0, 2}, varVariant);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 3; ++c) VarArrayPut(block, Variant(kSection[r][c]), {r, c});
  OlePut(OleGet(sheet, u"Range", {Variant(u"A1:C4")}), u"Value", block);
  OleCall(book, u"SaveAs", {Variant(FileName())});
  OleCall(excel, u"Quit");
  // Error output is merged into the result, so a Python traceback shows up in the failed
  // comparison. Numbers print as 12.0 because xlrd returns numeric cells as floats, and an empty
  // cell comes back as ''.
  EXPECT_EQ(RunCommand("/usr/bin/python3 -c 'import xlrd, sys\n"
                       "b = xlrd.open_workbook(sys.argv[1])\n"
                       "s = b.sheet_by_index(0)\n"
                       "print(b.sheet_names(), [[s.cell_value(r, c) for c in range(s.ncols)] for r in range(s.nrows)])' " +
                       FPath + " 2>&1"),
            "['Sheet1'] [['Species', 'Count', 'Length'], ['Brown trout', 12.0, 31.5], ['Grayling', 0.0, ''], "
            "['Eel', -3.0, 1234.5]]\n");
}

TEST_F(SpreadsheetServerTest, ReadingTheUsedRangeGivesAOneBasedArray) {
  SaveToSheet(FileName(), u"Catch", kSection);
  const Variant excel = CreateOleObject(u"excel.application");
  const Variant book = OleCall(OleGet(excel, u"WorkBooks"), u"Open", {Variant(FileName())});
  // The sheet was named "Catch"; lookup by name ignores case.
  const Variant sheet = OleGet(book, u"Sheets", {Variant(u"catch")});
  const String address = OleGet(OleGet(sheet, u"UsedRange"), u"Address").AsString();
  // The range spans the outermost filled cells, so the empty C3 inside it does not shrink it.
  ASSERT_EQ(address, u"$A$1:$C$4");
  const Variant values = OleGet(OleGet(sheet, u"Range", {Variant(address)}), u"Value");
  ASSERT_EQ(VarArrayDimCount(values), 2);
  // The array was written with bounds from 0 but is returned with bounds from 1, so element {r, c}
  // is row r and column c of the range.
  EXPECT_EQ(VarArrayLowBound(values, 1), 1);
  EXPECT_EQ(VarArrayHighBound(values, 1), 4);
  EXPECT_EQ(VarArrayLowBound(values, 2), 1);
  EXPECT_EQ(VarArrayHighBound(values, 2), 3);
  EXPECT_EQ(VarToStr(VarArrayGet(values, {1, 1})), u"Species");
  EXPECT_EQ(VarToStr(VarArrayGet(values, {2, 3})), u"31,5") << "numbers read back in the user's locale";
  // The cell was filled with the text "1.234,5" but holds the number 1234.5, so the thousands dot
  // is gone when it is turned back into text.
  EXPECT_EQ(VarToStr(VarArrayGet(values, {4, 3})), u"1234,5");
  EXPECT_TRUE(VarIsEmpty(VarArrayGet(values, {3, 3})));
  const Variant cell = OleCall(OleGet(sheet, u"Rows"), u"Cells", {Variant(2), Variant(1)});
  EXPECT_EQ(VarToStr(OleGet(cell, u"Value")), u"Brown trout");
  EXPECT_EQ(VarToStr(OleGet(cell, u"")), u"Brown trout") << "Value is the default member";
  EXPECT_EQ(OleGet(OleGet(sheet, u"Range", {Variant(u"B2")}), u"").AsDouble(), 12);

  const Variant worksheets = OleGet(book, u"WorkSheets");
  ASSERT_EQ(OleGet(worksheets, u"Count").AsInteger(), 2);
  EXPECT_EQ(OleGet(OleCall(worksheets, u"item", {Variant(1)}), u"Name").AsString(), u"Catch");
  EXPECT_EQ(OleGet(OleCall(worksheets, u"item", {Variant(2)}), u"Name").AsString(), u"Sheet1");
  OlePut(book, u"Saved", Variant(true));
  EXPECT_TRUE(OleGet(book, u"Saved").AsBoolean());
  // Positional arguments are empty and SaveChanges goes by name; false discards the workbook
  // without touching the file.
  OleCall(book, u"Close", {}, {{u"SaveChanges", Variant(false)}});
  EXPECT_EQ(OleGet(OleGet(excel, u"WorkBooks"), u"Count").AsInteger(), 0);
  OleCall(excel, u"Quit");
}

TEST_F(SpreadsheetServerTest, UsedRangeAddressesOfEmptyOneCellAndBlockSheets) {
  const Variant excel = CreateOleObject(u"excel.application");
  const Variant book = OleCall(OleGet(excel, u"WorkBooks"), u"Add");
  const Variant sheet = OleGet(excel, u"ActiveSheet");
  // Asks for UsedRange afresh on each call, so every check sees the cells written just before it.
  auto used = [&] { return OleGet(OleGet(sheet, u"UsedRange"), u"Address").AsString(); };
  EXPECT_EQ(used(), u"$A$1") << "an empty sheet";
  OlePut(OleGet(sheet, u"Range", {Variant(u"C3")}), u"Value", Variant(7));
  EXPECT_EQ(used(), u"$C$3");
  OlePut(OleGet(sheet, u"Cells", {Variant(5), Variant(2)}), u"Value", Variant(u"x"));
  // C3 and B5 are the only filled cells; the box around them runs from row 3 to 5 and from column
  // B to C, though neither B3 nor C5 holds anything.
  EXPECT_EQ(used(), u"$B$3:$C$5");
  // Range also takes two corner cells. A1 to IV2 fills all 256 columns of two rows, so together
  // with B5 the used range is rows 1 to 5 at full width, and a full-width block is written without
  // column letters.
  OlePut(OleGet(sheet, u"Range", {Variant(u"A1"), Variant(u"IV2")}), u"Value", Variant(u"all"));
  EXPECT_EQ(used(), u"$1:$5") << "whole rows";
  OleCall(excel, u"Quit");
}

TEST_F(SpreadsheetServerTest, ANewWorkbookKeepsTheTemplatesSheetAndAddsBeforeTheActiveOne) {
  const Variant excel = CreateOleObject(u"Excel.Application");
  EXPECT_EQ(OleGet(OleGet(excel, u"WorkBooks"), u"Count").AsInteger(), 0);
  const Variant book = OleCall(OleGet(excel, u"WorkBooks"), u"Add");
  EXPECT_EQ(OleGet(OleGet(book, u"Sheets"), u"Count").AsInteger(), 1);
  EXPECT_EQ(OleGet(OleGet(book, u"ActiveSheet"), u"Name").AsString(), u"Sheet1");
  EXPECT_EQ(OleGet(OleGet(excel, u"ActiveCell"), u"Row").AsInteger(), 1);
  // The only sheet is active, so the new one takes position 1 and Sheet1 moves to 2. That is why
  // Sheets(2) below names Sheet1, and adding after it puts Section 9 last.
  const Variant first = OleCall(OleGet(book, u"WorkSheets"), u"Add");
  OlePut(first, u"Name", Variant(u"Section 1"));
  const Variant last = OleCall(OleGet(book, u"WorkSheets"), u"Add", {}, {{u"After", OleGet(book, u"Sheets", {Variant(2)})}});
  OlePut(last, u"Name", Variant(u"Section 9"));
  std::vector<String> names;
  for (int32_t i = 1; i <= OleGet(OleGet(book, u"Sheets"), u"Count").AsInteger(); ++i)
    names.push_back(OleGet(OleGet(book, u"Sheets", {Variant(i)}), u"Name").AsString());
  EXPECT_EQ(names, (std::vector<String>{u"Section 1", u"Sheet1", u"Section 9"}));
  // Adding a sheet makes it active, also when its place was given with After.
  EXPECT_EQ(OleGet(OleGet(excel, u"ActiveSheet"), u"Name").AsString(), u"Section 9");
  EXPECT_EQ(OleGet(first, u"Index").AsInteger(), 1) << "a sheet object follows its sheet";
  EXPECT_EQ(OleGet(OleGet(excel, u"ActiveWorkBook"), u"Name").AsString(), u"Book1");
  EXPECT_FALSE(OleGet(book, u"Saved").AsBoolean());
  OleCall(excel, u"Quit");
}

TEST_F(SpreadsheetServerTest, CloseSavesOnlyWhenAskedByName) {
  SaveToSheet(FileName(), u"Catch", {{u"before"}});
  for (bool save : {false, true}) {
    const Variant excel = CreateOleObject(u"excel.application");
    const Variant book = OleCall(OleGet(excel, u"WorkBooks"), u"Open", {Variant(FileName())});
    OlePut(OleGet(OleGet(book, u"Sheets", {Variant(u"Catch")}), u"Range", {Variant(u"A1")}), u"Value",
           Variant(save ? u"saved" : u"dropped"));
    // Writing a cell is enough to mark the workbook as changed; nothing here sets Saved.
    EXPECT_FALSE(OleGet(book, u"Saved").AsBoolean());
    OleCall(book, u"Close", {}, {{u"SaveChanges", Variant(save)}});
    EXPECT_THROW(OleGet(book, u"Sheets"), EOleException) << "a closed workbook answers no more";
    OleCall(excel, u"Quit");
  }
  TXLSFile file;
  file.Connect();
  file.OpenFile(FileName());
  file.SetActiveSheet(1);
  // The pass with SaveChanges true runs last, so its text is the one the file must hold.
  EXPECT_EQ(file.GetCellValue(1, 1).AsString(), u"saved");
}

TEST_F(SpreadsheetServerTest, ValuesPutAndGotInEveryShape) {
  const Variant excel = CreateOleObject(u"excel.application");
  OleCall(OleGet(excel, u"WorkBooks"), u"Add");
  const Variant sheet = OleGet(excel, u"ActiveSheet");
  // This one range object is used for several writes and keeps naming B2:C3 throughout.
  const Variant range = OleGet(sheet, u"Range", {Variant(u"B2:C3")});
  OlePut(range, u"Value", Variant(1.5));
  EXPECT_EQ(VarToStr(VarArrayGet(OleGet(range, u"Value"), {2, 2})), u"1,5") << "one value fills the block";
  // Three values meet a block two columns wide: a goes to B2, True to C2, and the 3 has no cell.
  // Row 3 gets nothing from the array and keeps the 1.5 written before.
  OlePut(range, u"Value", VarArrayOf({Variant(u"a"), Variant(true), Variant(3)}));
  // Reads one column more on either side of the block, so {1, 1} is A2, {1, 2} is B2 and {1, 4} is
  // D2, where a value spilling over would show.
  const Variant values = OleGet(OleGet(sheet, u"Range", {Variant(u"A2:D3")}), u"Value");
  EXPECT_TRUE(VarIsEmpty(VarArrayGet(values, {1, 1})));
  EXPECT_EQ(VarToStr(VarArrayGet(values, {1, 2})), u"a") << "a row array from the first cell";
  EXPECT_EQ(VarToStr(VarArrayGet(values, {1, 3})), u"True");
  EXPECT_TRUE(VarIsEmpty(VarArrayGet(values, {1, 4}))) << "elements beyond the block are left out";
  EXPECT_EQ(VarToStr(VarArrayGet(values, {2, 2})), u"1,5") << "cells beyond the array keep their content";
  const Variant date = OleGet(sheet, u"Range", {Variant(u"E1")});
  OlePut(date, u"Value", Variant(u"31.12.2024"));
  EXPECT_EQ(VarType(OleGet(date, u"Value")), varDate) << "a date text is a date";
  EXPECT_EQ(VarToStr(OleGet(date, u"Value")), u"31.12.2024");
  // A plain number does not reset the format the date text gave the cell, and that format makes
  // the value read back as a date.
  OlePut(date, u"Value", Variant(45000.5));
  EXPECT_EQ(VarType(OleGet(date, u"Value")), varDate) << "the cell keeps showing a date";
  OlePut(OleGet(sheet, u"Range", {Variant(u"B2")}), u"Value", Variant(u""));
  EXPECT_TRUE(VarIsEmpty(OleGet(OleGet(sheet, u"Range", {Variant(u"B2")}), u"Value"))) << "empty text clears";
  EXPECT_EQ(OleGet(OleGet(sheet, u"Rows"), u"Count").AsInteger(), 65536);
  EXPECT_EQ(OleGet(OleGet(range, u"Columns"), u"Count").AsInteger(), 2);
  OleCall(excel, u"Quit");
}

TEST_F(SpreadsheetServerTest, ADateValueIsStoredWithADateFormat) {
  const Variant excel = CreateOleObject(u"excel.application");
  const Variant book = OleCall(OleGet(excel, u"WorkBooks"), u"Add");
  const Variant sheet = OleGet(excel, u"ActiveSheet");
  auto put = [&](const char16_t* address, const Variant& value) {
    OlePut(OleGet(sheet, u"Range", {Variant(address)}), u"Value", value);
  };
  // The four cells cover the choice of format: a whole number is a day and gets the date format,
  // 45291.75 is a day with a time and gets both, and 0.25 has no day part and gets the time
  // format. A4 first takes a time text, so that the date with time put there next meets a cell
  // already showing times.
  put(u"A1", Variant::FromDate(45291));
  put(u"A2", Variant::FromDate(45291.75));
  put(u"A3", Variant::FromDate(0.25));
  put(u"A4", Variant(u"10:30"));
  put(u"A4", Variant::FromDate(45291.5));
  const Variant first = OleGet(OleGet(sheet, u"Range", {Variant(u"A1")}), u"Value");
  EXPECT_EQ(VarType(first), varDate);
  EXPECT_EQ(first.AsDouble(), 45291);
  OleCall(book, u"SaveAs", {Variant(FileName())});
  OleCall(excel, u"Quit");

  TXLSFile file;
  file.Connect();
  file.OpenFile(FileName());
  file.SetActiveSheet(1);
  const TFormatSettings& locale = ThreadLocaleFormatSettings();
  // Number formats in a workbook spell the marker AM/PM, so the locale's AMPM is rewritten before
  // comparing; quoted text is left alone, and a locale format without the marker stays as it is.
  const String time = ReplaceOutsideQuotes(locale.ShortTimeFormat, u"AMPM", u"AM/PM");
  // A cell stores only the number of its format; the format text comes from the workbook's format
  // list.
  auto format = [&](int32_t row) { return file.GetFormatList(file.GetCellFormat(row, 1)).Format; };
  EXPECT_EQ(format(1), locale.ShortDateFormat);
  EXPECT_EQ(format(2), locale.ShortDateFormat + u" " + time);
  EXPECT_EQ(format(3), time) << "a time of day alone";
  EXPECT_EQ(format(4), time) << "a cell that shows times keeps its format";
  // The format only affects display; the time fraction .75 must survive saving.
  EXPECT_EQ(file.GetCellValue(2, 1).AsDouble(), 45291.75);
}

TEST_F(SpreadsheetServerTest, FailuresAreAutomationErrorsWithTheServersMessage) {
  // Gives the first failing call a file that exists but cannot be read as a workbook; its content
  // is compared again after the loop.
  std::ofstream(FPath) << "not a workbook";
  const Variant excel = CreateOleObject(u"excel.application");
  const Variant book = OleCall(OleGet(excel, u"WorkBooks"), u"Add");
  const Variant sheet = OleGet(book, u"ActiveSheet");
  struct Failure {
    std::function<void()> call;
    const char16_t* message;  // nullptr: the engine's own text
  };
  // The calls run in this order on one workbook, and the later messages rely on the earlier calls
  // having changed nothing: it must still be the unsaved Book1 with a single sheet. That sheet is
  // active at position 1, the place named in the message about 100000 sheets.
  const Failure failures[] = {
      {[&] { OleCall(OleGet(excel, u"WorkBooks"), u"Open", {Variant(FileName())}); }, nullptr},
      {[&] { OleCall(OleGet(excel, u"WorkBooks"), u"Open", {Variant(u"/nonexistent/book.xls")}); }, nullptr},
      {[&] { OleCall(book, u"Save"); }, u"The workbook \"Book1\" has no file yet: save it with SaveAs"},
      {[&] { OleCall(book, u"SaveAs", {Variant(u"/nonexistent/folder/book.xls")}); }, nullptr},
      {[&] { OleGet(sheet, u"Range", {Variant(u"A1:ZZ3")}); }, u"Invalid cell address: \"A1:ZZ3\""},
      {[&] { OleGet(book, u"Sheets", {Variant(2)}); }, u"There is no sheet 2"},
      {[&] { OleGet(book, u"Sheets", {Variant(u"Section 3")}); }, u"There is no sheet named \"Section 3\""},
      {[&] { OlePut(sheet, u"Name", Variant(u"a/b")); }, u"\"a/b\" is not a valid sheet name"},
      {[&] { OlePut(sheet, u"Name", Variant(u"")); }, u"\"\" is not a valid sheet name"},
      {[&] { OlePut(OleGet(sheet, u"Range", {Variant(u"A1")}), u"Value", Variant::FromError(2042)); },
       u"Type mismatch: a cell cannot hold a value of type Error"},
      {[&] { OleGet(sheet, u"Cells", {Variant(0), Variant(1)}); }, u"The cell (0, 1) lies outside the sheet"},
      {[&] { OleCall(OleGet(book, u"WorkSheets"), u"Add", {}, {{u"Count", Variant(100000)}}); },
       u"100000 sheets cannot be added at position 1"},
  };
  for (size_t i = 0; i < std::size(failures); ++i) {
    try {
      failures[i].call();
      // ADD_FAILURE records the failure without throwing, so the loop goes on to the next call. An
      // exception of another type is not caught here and ends the test as failed.
      ADD_FAILURE() << "call " << i << " succeeded";
    } catch (const EOleException& e) {
      EXPECT_EQ(e.Source(), u"Spreadsheet application") << i;
      if (failures[i].message) {
        EXPECT_EQ(e.Message(), failures[i].message) << i;
      }
      else EXPECT_FALSE(e.Message().empty()) << i;
    }
  }
  EXPECT_EQ(RunCommand("cat " + FPath), "not a workbook") << "a failed open leaves the file alone";
  const Variant added = OleCall(OleGet(book, u"WorkSheets"), u"Add");
  // The template's Sheet1 is still in the workbook, so the added sheet cannot take its name in
  // capitals.
  EXPECT_THROW(OlePut(added, u"Name", Variant(u"SHEET1")), EOleException) << "names are unique in any case";
  OleCall(excel, u"Quit");
  // The variable still holds its sheet object after Quit, but the object must answer with an error
  // since its workbook is gone.
  EXPECT_THROW(OleGet(sheet, u"Name"), EOleException) << "quitting closes the workbooks";
}

TEST_F(SpreadsheetServerTest, EveryStartIsANewInstance) {
  // With no server started in this test yet, there is no running instance to attach to.
  EXPECT_THROW(GetActiveOleObject(u"excel.application"), EOleSysError);
  const Variant one = CreateOleObject(u"excel.application");
  const Variant two = CreateOleObject(u"excel.application");
  // The workbook is added to the first instance only; the second must still count none.
  OleCall(OleGet(one, u"WorkBooks"), u"Add");
  EXPECT_EQ(OleGet(OleGet(two, u"WorkBooks"), u"Count").AsInteger(), 0);
  // Without an open workbook the property gives Null, which is different from the Empty of a blank
  // cell.
  EXPECT_TRUE(VarIsNull(OleGet(two, u"ActiveWorkBook")));
}

}  // namespace
