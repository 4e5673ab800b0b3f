// Cells, values, formats, fonts, palette, merged ranges and options through TXLSFile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <functional>

#include "platform/tests/support/needs_tool.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/formatting/number_formatting.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/interface/xls_file_test_support.h"
#include "xlsAdapter/tests/records/record_test_support.h"

namespace {

// Fixed English separators and a "$" currency for the thread locale and the
// program-wide settings, put back afterwards.
class CellsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so both copies of the settings are taken before
  // the loop overwrites them. Connect has to come before NewFile, which makes two worksheets;
  // sheet numbers count from one, so the tests start on the first.
  CellsTest() : FSavedThread(ThreadLocaleFormatSettings()) {
    for (TFormatSettings* s : {&ThreadLocaleFormatSettings(), &FormatSettings}) {
      s->DecimalSeparator = u'.';
      s->ThousandSeparator = u',';
      s->CurrencyString = u"$";
      s->CurrencyFormat = 0;
      s->NegCurrFormat = 0;
      s->CurrencyDecimals = 2;
    }
    File.Connect();
    File.NewFile(2);
    File.SetActiveSheet(1);
  }
  // The body runs before the members are destroyed: the file is disconnected first, then the
  // thread's settings return, and the program-wide ones follow when FGlobalLocale goes.
  ~CellsTest() override {
    File.Disconnect();
    ThreadLocaleFormatSettings() = FSavedThread;
  }

  // Saves File and runs a script on it with xlrd, its first sheet as s;
  // answers what the script printed.
  std::string ReadWithXlrd(const char* name, const std::string& script) { return ::ReadWithXlrd(File, name, script); }

  // Saves File and opens the bytes in a second file.
  void Reopen(TXLSFile& Into) { SaveAndReopen(File, Into, 1); }

  // A cell holds the number of an entry in the format list, not the format itself, so the number
  // format text takes two lookups.
  String FormatOf(int32_t row, int32_t col) { return File.GetFormatList(File.GetCellFormat(row, col)).Format; }

  Probe File;

 private:
  TFormatSettings FSavedThread;
  LocaleScope FGlobalLocale;  // the program-wide settings, put back after the test
};

TEST_F(CellsTest, EveryValueKindFormulaFormatAndMergedRangeSurvivesSaveAndOpen) {
  TRazFormat boldRed = File.GetFormatList(15);
  boldRed.Font.Style.Include(flsBold);
  boldRed.Font.ColorIndex = 3;
  boldRed.Format = u"0.000";
  boldRed.HAlignment = fha_center;
  // AddFormat answers the number under which the format is listed; that number, not the format, is
  // handed to the cell in B2's neighbour A2 below.
  const int32_t xf = File.AddFormat(boldRed);

  File.SetCellValue(1, 1, Variant(u"Brown trout"));
  File.SetCellValue(1, 2, Variant(1234.5));
  File.SetCellValue(1, 3, Variant(42));
  File.SetCellValue(1, 4, Variant(true));
  File.SetCellValue(1, 5, Variant::FromDate(44377.0));
  File.SetCellValueX(2, 1, {Variant(2.25), xf, false});
  File.SetCellFormula(3, 1, u"=SUM(B1:C1)*2");
  // The result is given along with the formula. D1 is true, so "yes" is also what the formula
  // would yield, and it can be read back before and after saving.
  File.SetCellFormulaX(3, 2, u"=IF(D1,\"yes\",\"no\")", Variant(u"yes"));
  File.MergeCells(5, 2, 6, 4);
  File.SetColorPalette(9, 0x00336699);
  ASSERT_EQ(File.GetCellValue(3, 2).AsString(), u"yes");
  // Saved as not needing a new calculation, so that the stored results are kept.
  File.SetInvalidateFormulas(false);

  TXLSFile again;
  Reopen(again);
  EXPECT_EQ(again.GetCellValue(1, 1).AsString(), u"Brown trout");
  EXPECT_EQ(again.GetCellValue(1, 2).AsDouble(), 1234.5);
  EXPECT_EQ(again.GetCellValue(1, 3).AsDouble(), 42);
  EXPECT_EQ(again.GetCellValue(1, 4).AsBoolean(), true);
  EXPECT_EQ(again.GetCellValue(1, 5).AsDouble(), 44377.0);
  EXPECT_EQ(again.GetCellValue(1, 6).VType(), varEmpty);
  const TXlsCellValue styled = again.GetCellValueX(2, 1);
  EXPECT_EQ(styled.Value.AsDouble(), 2.25);
  // The formats are compared by content, each looked up in its own file, so the test does not
  // depend on the format keeping its number through the save.
  EXPECT_EQ(again.GetFormatList(styled.XF), File.GetFormatList(xf));
  EXPECT_TRUE(again.GetFormatList(styled.XF).Font.Style.Contains(flsBold));
  EXPECT_EQ(again.GetCellFormula(3, 1), u"=SUM(B1:C1)*2");
  EXPECT_TRUE(again.GetCellValueX(3, 2).IsFormula);
  EXPECT_EQ(again.GetCellValue(3, 2).AsString(), u"yes");
  EXPECT_EQ(again.GetCellFormula(3, 3), u"");
  // MergeCells takes row, column, row, column, while the range lists left, top, right, bottom: (5,
  // 2, 6, 4) comes back as {2, 5, 4, 6}. Any cell inside, such as row 6 column 3, answers the
  // whole range; a cell outside answers a range of itself alone.
  EXPECT_EQ(again.GetCellMergedBounds(6, 3), (TXlsCellRange{2, 5, 4, 6}));
  EXPECT_EQ(again.GetCellMergedBounds(7, 3), (TXlsCellRange{3, 7, 3, 7}));
  EXPECT_EQ(again.CellMergedListCount(), 1);
  EXPECT_EQ(again.GetColorPalette(9), 0x00336699u);
  again.Disconnect();
}

TEST_F(CellsTest, AFileWrittenHereReadsTheSameInXlrd) {
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  File.SetCellValue(1, 1, Variant(u"Grayling \u00e4"));
  File.SetCellValue(2, 1, Variant(0.1));
  File.SetCellValue(2, 2, Variant(-7));
  File.SetCellValue(3, 3, Variant(false));
  File.SetCellString(4, 1, u"12%", u"", u"");
  const std::string path = TempPath("cells.xls");
  File.Save(false, Utf8ToString(path), nullptr, nullptr, nullptr);
  const std::string script =
      "import xlrd\n"
      "s = xlrd.open_workbook('" + path + "').sheet_by_index(0)\n"
      "print(repr([[(c.ctype, c.value) for c in s.row(r)] for r in range(s.nrows)]))\n";
  // The script stands between double quotes on the command line, so its own strings use single
  // quotes. Error output is joined to the normal output, so a Python failure shows up in the
  // comparison below.
  const std::string out = RunCommand("/usr/bin/python3 -c \"" + script + "\" 2>&1");
  std::filesystem::remove(path);
  // Each pair is xlrd's cell type and value: 0 is empty, 1 text, 2 a number and 4 a boolean. Rows
  // are filled up to three columns because row 3 has a cell in its third, and "12%" arrives as the
  // number 0.12.
  EXPECT_EQ(out,
            "[[(1, 'Grayling \xc3\xa4'), (0, ''), (0, '')], [(2, 0.1), (2, -7.0), (0, '')], [(0, ''), (0, ''), (4, 0)], "
            "[(2, 0.12), (0, ''), (0, '')]]\n");
}

// Texts long enough to go on in CONTINUE records, in one and two bytes per
// character and mixed, many short texts across the record ends, and numbers
// beside the RK forms: another reader gets every character and every bit.
TEST_F(CellsTest, LongTextsAndNumbersBesideTheRKFormsReadTheSameInXlrd) {
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  // Text i: length 20 + 37 * i % 9000 characters from a span of the code
  // points, every fourth text in two bytes per character, every other one of
  // those with runs of ASCII.
  const auto text = [](int i) {
    // With 160 texts the remainder changes nothing yet: the last one, i = 159, has 20 + 5883 =
    // 5903 characters. The longest wide one, i = 156, has 5792 characters, or 11584 bytes, more
    // than the 8224 data bytes a BIFF8 record can hold.
    const int length = 20 + (37 * i) % 9000;
    String s;
    for (int k = 0; k < length; ++k) {
      // Text 4 is wide throughout. Text 8 changes every 50 characters: places 0 to 49 are narrow,
      // 50 to 99 wide, and so on. Narrow characters run from 0x20 to 0xE7 and fit in one byte;
      // wide ones start at 0x400 and do not.
      const int wide = i % 4 == 0 ? ((i % 8 == 0 && (k / 50) % 2 == 0) ? 0 : 1) : 0;
      s += static_cast<char16_t>(wide ? 0x400 + (i + k) % 200 : 0x20 + (i + k) % 200);
    }
    return s;
  };
  const int texts = 160;
  for (int i = 0; i < texts; ++i) File.SetCellValue(i + 1, 1, Variant(text(i)));
  // An RK record holds a 30-bit integer, or a double whose low 34 bits are zero, either of them
  // optionally divided by 100. 1999.91 is 199991 / 100, and its neighbour one bit below must not
  // be rounded to it. 536870911 is the largest RK integer, and the next number is one past it.
  const double numbers[] = {std::nextafter(1999.91, 0.0), 1999.91, 0.01, 536870911, 536870912, -2.5, 1e300, 3.14159,
                            std::nextafter(0.29, 1.0)};
  std::string expectedNumbers;
  for (size_t i = 0; i < std::size(numbers); ++i) {
    File.SetCellValue(static_cast<int32_t>(i) + 1, 2, Variant(numbers[i]));
    char hex[64];
    // The hexadecimal form gives the double exactly, so float.fromhex in the script gets the same
    // bits back without any decimal rounding.
    std::snprintf(hex, sizeof hex, "%a", numbers[i]);
    expectedNumbers += std::string(expectedNumbers.empty() ? "" : " ") + hex;
  }
  // The script builds the texts by the same rule as the lambda above, so a change to one must be
  // made in the other. It prints the indexes that differ, which makes two empty lists the good
  // answer. xlrd counts rows and columns from zero.
  const std::string out =
      ReadWithXlrd("long_texts.xls",
                   "def text(i):\n"
                   "  out = []\n"
                   "  for k in range(20 + (37 * i) % 9000):\n"
                   "    wide = (0 if (i % 8 == 0 and (k // 50) % 2 == 0) else 1) if i % 4 == 0 else 0\n"
                   "    out.append(chr(0x400 + (i + k) % 200 if wide else 0x20 + (i + k) % 200))\n"
                   "  return ''.join(out)\n"
                   "bad = [i for i in range(" +
                       std::to_string(texts) +
                       ") if s.cell_value(i, 0) != text(i)]\n"
                       "print(bad)\n"
                       "numbers = [float.fromhex(h) for h in '" +
                       expectedNumbers +
                       "'.split()]\n"
                       "print([i for i in range(len(numbers)) if s.cell_value(i, 1) != numbers[i]])\n");
  EXPECT_EQ(out, "[]\n[]\n");

  Probe again;
  Reopen(again);
  // The numbers are compared with EXPECT_EQ, not EXPECT_DOUBLE_EQ, whose tolerance of four units
  // in the last place would let a value and its nextafter neighbour pass as equal.
  for (int i = 0; i < texts; ++i) EXPECT_EQ(again.GetCellValue(i + 1, 1).AsString(), text(i)) << i;
  for (size_t i = 0; i < std::size(numbers); ++i)
    EXPECT_EQ(again.GetCellValue(static_cast<int32_t>(i) + 1, 2).AsDouble(), numbers[i]) << i;
  again.Disconnect();
}

// A formula's given result, read back by the engine and by xlrd, also when
// the file is saved marked for recalculation (a new file and a changed value
// both mark it).
TEST_F(CellsTest, GivenFormulaResultsOfEveryKindSurviveSaveAndOpen) {
  struct Case {
    Variant given;
    Variant read;      // what the engine reads back
    const char* xlrd;  // (cell type, value) as xlrd reads it
  };
  // The integer and the date come back as plain doubles, so what is read is listed apart from what
  // was given. "#Weir" starts like an error but is none of the error names, so it stays text; the
  // seven real names reach xlrd as type 5 with their error codes, such as 7 for #DIV/0!.
  const Case cases[] = {
      {Variant(3.0), Variant(3.0), "(2, 3.0)"},
      {Variant(int32_t{-7}), Variant(-7.0), "(2, -7.0)"},
      {Variant::FromDate(44377.5), Variant(44377.5), "(2, 44377.5)"},
      {Variant(u"ab"), Variant(u"ab"), "(1, 'ab')"},
      {Variant(String()), Variant(String()), "(1, '')"},
      {Variant(u"#Weir"), Variant(u"#Weir"), "(1, '#Weir')"},
      {Variant(true), Variant(true), "(4, 1)"},
      {Variant(false), Variant(false), "(4, 0)"},
      {Variant(u"#NULL!"), Variant(u"#NULL!"), "(5, 0)"},
      {Variant(u"#DIV/0!"), Variant(u"#DIV/0!"), "(5, 7)"},
      {Variant(u"#VALUE!"), Variant(u"#VALUE!"), "(5, 15)"},
      {Variant(u"#REF!"), Variant(u"#REF!"), "(5, 23)"},
      {Variant(u"#NAME?"), Variant(u"#NAME?"), "(5, 29)"},
      {Variant(u"#NUM!"), Variant(u"#NUM!"), "(5, 36)"},
      {Variant(u"#N/A"), Variant(u"#N/A"), "(5, 42)"},
  };
  const int32_t count = static_cast<int32_t>(std::size(cases));
  File.SetCellValue(2, 1, Variant(1));
  // The same formula goes into every column and refers to A2, which holds 1. No case gives the
  // number 1, so a result worked out from the formula instead of being read from the file would
  // show up as a difference.
  for (int32_t col = 1; col <= count; ++col) File.SetCellFormulaX(1, col, u"=A2", cases[col - 1].given);
  ASSERT_TRUE(File.InvalidateFormulas());

  TXLSFile again;
  Reopen(again);
  for (int32_t col = 1; col <= count; ++col) {
    const Variant read = again.GetCellValue(1, col);
    // The type is compared as well as the text, because VarToStr alone would not tell the number 3
    // from the text "3".
    EXPECT_EQ(read.VType(), cases[col - 1].read.VType()) << "column " << col;
    EXPECT_EQ(VarToStr(read), VarToStr(cases[col - 1].read)) << "column " << col;
    EXPECT_EQ(again.GetCellFormula(1, col), u"=A2");
  }
  again.Disconnect();

  // The engine's own reading is checked before the tool is asked for, so that half of the test
  // runs on machines without xlrd too.
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  const std::string out =
      ReadWithXlrd("results.xls", "print('\\n'.join(repr((c.ctype, c.value)) for c in s.row(0)))\n");
  std::string expected;
  for (const Case& c : cases) expected += std::string(c.xlrd) + "\n";
  EXPECT_EQ(out, expected);
}

// A text result too long for one STRING record goes on in CONTINUE records,
// 8-bit and 16-bit alike, and reads back whole.
TEST_F(CellsTest, LongCachedTextResultsSurviveSaveAndOpen) {
  // At one byte per character, 9000 characters are already more than the 8224 data bytes of a
  // BIFF8 record.
  const String narrow(9000, u'z');
  // U+0401 does not fit in 8 bits, so the text needs 16-bit characters: 2 + 5000 characters take
  // 10004 bytes. The 5002 is the length that xlrd has to report below.
  const String wide = String(u"x\u0401") + String(5000, u'y');
  File.SetCellFormulaX(1, 1, u"=A2", Variant(narrow));
  File.SetCellFormulaX(1, 2, u"=A2", Variant(wide));
  TXLSFile again;
  Reopen(again);
  EXPECT_EQ(VarToStr(again.GetCellValue(1, 1)), narrow);
  EXPECT_EQ(VarToStr(again.GetCellValue(1, 2)), wide);
  EXPECT_EQ(again.GetCellFormula(1, 2), u"=A2");
  again.Disconnect();

  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  const std::string out =
      ReadWithXlrd("long_results.xls", "print([(len(c.value), c.value[:2]) for c in s.row(0)[:2]])\n");
  EXPECT_EQ(out, "[(9000, 'zz'), (5002, 'x\u0401')]\n");
}

TEST_F(CellsTest, AWorkbookOfAnotherProgramShowsTheTextsItsUserSees) {
  // Written by python3-xlwt: neither of the usual desktop spreadsheet programs
  // is installed on the build machines.
  File.OpenFile(Utf8ToString(kFormats));
  // Opening replaces the new workbook of the fixture, so the sheet to work on is chosen again.
  File.SetActiveSheet(1);
  struct Case {
    int32_t row, col;
    const char16_t* shown;
  } cases[] = {{1, 1, u"Species"}, {2, 2, u"1,234.50"}, {3, 2, u"42"}, {4, 2, u"2021-06-30"}, {5, 1, u"TRUE"}};
  for (const Case& c : cases) {
    const TXlsCellValue value = File.GetCellValueX(c.row, c.col);
    int32_t colour = 0;
    // The shown text is reached in three ways: a boolean becomes its English word, a text is taken
    // as it is, and a number goes through its cell's number format. The workbook's date system is
    // passed along, since it decides which day a serial number means.
    const String shown = value.Value.VType() == varBoolean ? String(value.Value.AsBoolean() ? u"TRUE" : u"FALSE")
                         : value.Value.VType() == varUString
                             ? value.Value.AsString()
                             : FormatCellValue(value.Value, File.GetFormatList(value.XF).Format,
                                               File.Options1904Dates(), colour);
    EXPECT_EQ(shown, c.shown) << c.row << "," << c.col;
  }
  EXPECT_TRUE(File.GetFormatList(File.GetCellFormat(1, 1)).Font.Style.Contains(flsBold));
  EXPECT_EQ(File.GetFormatList(File.GetCellFormat(1, 1)).Font.Name, u"Liberation Serif");
  // The last row and column agree with the table above, which reaches row 5 and column 2.
  EXPECT_EQ(File.MaxRow(), 5);
  EXPECT_EQ(File.MaxCol(), 2);
}

TEST_F(CellsTest, SetCellStringReadsNumbersPercentagesAndExponents) {
  // A percent sign before or after the digits divides by 100, and decimals in the typed text
  // select the format with decimals: "12%" gives "0%" and "12.5%" gives "0.00%". The currency
  // symbol may also be typed on either side, but the format puts it where the locale says, so
  // "12$" is shown with the symbol in front.
  struct Case {
    const char16_t* text;
    double number;
    const char16_t* format;  // "" is the general format of the template's cell format
  } cases[] = {
      {u"12%", 0.12, u"0%"},          {u"12.5%", 0.125, u"0.00%"},     {u"%12", 0.12, u"0%"},
      {u"1.5e3", 1500, u"0.00E+00"},  {u" 1,234,567 ", 1234567, u""},
      {u"-1,234", -1234, u""}, {u"$12.5", 12.5, u"$###,###.00_);[Red]\\($###,###.00\\)"},
      {u"12$", 12, u"$###,###_);[Red]\\($###,###\\)"},
  };
  // Each text goes into a row of its own, so it meets an empty cell and not the format left by the
  // case before.
  int32_t row = 1;
  for (const Case& c : cases) {
    File.SetCellString(row, 1, c.text, u"", u"");
    EXPECT_EQ(File.GetCellValue(row, 1).VType(), varDouble) << StringToUtf8(c.text);
    EXPECT_DOUBLE_EQ(File.GetCellValue(row, 1).AsDouble(), c.number) << StringToUtf8(c.text);
    EXPECT_EQ(FormatOf(row, 1), c.format) << StringToUtf8(c.text);
    ++row;
  }
}

TEST_F(CellsTest, SetCellStringKeepsTextsThatAreNoNumber) {
  // These look almost like values: "12,34" has a group of two digits after the thousands
  // separator, "1,234.5,6" has a separator after the decimals, ",123" starts with one, and "TRUEX"
  // only begins like a boolean. They are kept as typed, without an error.
  for (const char16_t* text : {u"12,34", u"1,234.5,6", u"TRUEX", u",123", u"Grayling"}) {
    File.SetCellString(1, 1, text, u"", u"");
    EXPECT_EQ(File.GetCellValue(1, 1).VType(), varUString) << StringToUtf8(text);
    EXPECT_EQ(File.GetCellValue(1, 1).AsString(), text);
  }
  // The cell still holds "Grayling" from the loop, so this also shows that an empty text clears a
  // cell.
  File.SetCellString(1, 1, u"", u"", u"");
  EXPECT_EQ(File.GetCellValue(1, 1).VType(), varEmpty);
}

TEST_F(CellsTest, SetCellStringReadsBooleansAndDates) {
  // Spaces around the word and its letter case do not matter to the reading of a boolean.
  File.SetCellString(1, 1, u"  true ", u"", u"");
  EXPECT_EQ(File.GetCellValue(1, 1).VType(), varBoolean);
  EXPECT_TRUE(File.GetCellValue(1, 1).AsBoolean());
  File.SetCellString(2, 1, u"FALSE", u"", u"");
  EXPECT_FALSE(File.GetCellValue(2, 1).AsBoolean());

  // The last two arguments are the formats for dates and times. The typed date becomes the plain
  // number 44377, and the date format is stored with the cell, so formatting the number gives the
  // typed text again.
  File.SetCellString(3, 1, u"2021-06-30", u"yyyy-mm-dd", u"hh:mm");
  EXPECT_EQ(File.GetCellValue(3, 1).VType(), varDouble);
  EXPECT_DOUBLE_EQ(File.GetCellValue(3, 1).AsDouble(), 44377.0);
  int32_t colour = 0;
  EXPECT_EQ(FormatCellValue(File.GetCellValue(3, 1), FormatOf(3, 1), false, colour), u"2021-06-30");
}

// A typed date is stored in the workbook's date system, so it shows the date
// that was typed in a workbook that counts from 1904 too.
TEST_F(CellsTest, ADateTypedIntoA1904WorkbookShowsThatDate) {
  File.SetOptions1904Dates(true);
  File.SetCellString(1, 1, u"2021-06-30", u"yyyy-mm-dd", u"hh:mm");
  // The 1904 system starts 1462 days later, so the stored number is 44377 - 1462 = 42915. The
  // check below passes true for the date system, without which the same number would show another
  // day.
  EXPECT_DOUBLE_EQ(File.GetCellValue(1, 1).AsDouble(), 44377.0 - 1462);
  int32_t colour = 0;
  EXPECT_EQ(FormatCellValue(File.GetCellValue(1, 1), FormatOf(1, 1), true, colour), u"2021-06-30");
}

// With "," as the decimal separator and "." between thousands, the same rules
// read the locale's number texts and see their decimals.
TEST_F(CellsTest, SetCellStringReadsNumberTextsWithTheLocaleSeparators) {
  // Both sets of settings are changed, as in the constructor; the fixture puts them back after the
  // test. Currency format 3 places the symbol behind the amount after a space, and negative format
  // 8 does the same with a leading minus.
  for (TFormatSettings* s : {&ThreadLocaleFormatSettings(), &FormatSettings}) {
    s->DecimalSeparator = u',';
    s->ThousandSeparator = u'.';
    s->CurrencyString = u"EUR";
    s->CurrencyFormat = 3;
    s->NegCurrFormat = 8;
  }
  struct Case {
    const char16_t* text;
    double number;
    const char16_t* format;
  } cases[] = {
      {u"1.234.567", 1234567, u""},  {u"1.234,5", 1234.5, u""},
      {u"12,5%", 0.125, u"0.00%"},   {u"3,25 EUR", 3.25, u"###,###.00\\ EUR;[Red]-###,###.00\\ EUR"},
      {u"1,5e3", 1500, u"0.00E+00"},
  };
  int32_t row = 1;
  for (const Case& c : cases) {
    File.SetCellString(row, 1, c.text, u"", u"");
    EXPECT_DOUBLE_EQ(File.GetCellValue(row, 1).AsDouble(), c.number) << StringToUtf8(c.text);
    EXPECT_EQ(FormatOf(row, 1), c.format) << StringToUtf8(c.text);
    ++row;
  }
  // Here "." is the thousands separator, so "12.34" has a group of two digits and stays text, as
  // "12,34" does with English separators. In "1.234,5.6" the separator comes after the decimals.
  for (const char16_t* text : {u"12.34", u"1.234,5.6"}) {
    File.SetCellString(row, 1, text, u"", u"");
    EXPECT_EQ(File.GetCellValue(row, 1).VType(), varUString) << StringToUtf8(text);
    ++row;
  }
}

TEST_F(CellsTest, AnEmptyCurrencySymbolMakesNoNumberACurrencyAmount) {
  ThreadLocaleFormatSettings().CurrencyString = u"";
  File.SetCellString(1, 1, u"12.5", u"", u"");
  EXPECT_EQ(File.GetCellValue(1, 1).AsDouble(), 12.5);
  // The number is stored without a currency format: the cell's number format is still the one of
  // format 15.
  EXPECT_EQ(FormatOf(1, 1), File.GetFormatList(15).Format);
}

TEST_F(CellsTest, SetCellStringBuildsTheCurrencyFormatOfTheLocale) {
  ThreadLocaleFormatSettings().CurrencyString = u"EUR";
  // The first code places the symbol for positive amounts: 0 in front, 1 behind, 2 in front with a
  // space, 3 behind with a space. The second shapes the negative part, such as 5 for -1EUR and 15
  // for (1 EUR). 99 lies outside the codes 0 to 15 and gives the form of code 0, the symbol and
  // amount in parentheses.
  struct Case {
    uint8_t position, negative;
    const char16_t* format;
  } cases[] = {
      {3, 8, u"###,###.00\\ EUR;[Red]-###,###.00\\ EUR"},
      {1, 5, u"###,###.00EUR;[Red]-###,###.00EUR"},
      {2, 12, u"EUR\\ ###,###.00;[Red]EUR\\ -###,###.00"},
      {0, 15, u"EUR###,###.00_);[Red]\\(###,###.00\\ EUR\\)"},
      {0, 99, u"EUR###,###.00_);[Red]\\(EUR###,###.00\\)"},
  };
  for (const Case& c : cases) {
    ThreadLocaleFormatSettings().CurrencyFormat = c.position;
    ThreadLocaleFormatSettings().NegCurrFormat = c.negative;
    // The typed text is the same for every case, so the place of the symbol in the format comes
    // from the locale and not from the typing.
    File.SetCellString(1, 1, u"EUR 3.25", u"", u"");
    EXPECT_EQ(File.GetCellValue(1, 1).AsDouble(), 3.25);
    EXPECT_EQ(FormatOf(1, 1), c.format);
  }
}

TEST_F(CellsTest, SetCellStringWithAFormatUsesIt) {
  TRazFormat italic = File.GetFormatList(15);
  italic.Font.Style.Include(flsItalic);
  // A text has no number format of its own to bring along, so the given format is stored
  // unchanged. With "50%" below, the percent format replaces the given number format while the
  // italic font stays.
  File.SetCellString(1, 1, u"Weir", italic, u"", u"");
  EXPECT_EQ(File.GetFormatList(File.GetCellFormat(1, 1)), italic);
  File.SetCellString(2, 1, u"50%", italic, u"", u"");
  const TRazFormat stored = File.GetFormatList(File.GetCellFormat(2, 1));
  EXPECT_TRUE(stored.Font.Style.Contains(flsItalic));
  EXPECT_EQ(stored.Format, u"0%");
}

TEST_F(CellsTest, AnEmptyCellStartsFromTheFirstCellFormat) {
  TRazFormat shown = File.GetFormatList(0);
  shown.Format = u"0.00E+00";
  File.SetCellString(1, 1, u"2E2", u"", u"");
  EXPECT_EQ(File.GetCellValue(1, 1).AsDouble(), 200);
  // The expected format also goes through AddFormat and back, so both sides of the comparison have
  // been stored in the list in the same way.
  EXPECT_EQ(File.GetFormatList(File.GetCellFormat(1, 1)), File.GetFormatList(File.AddFormat(shown)));
}

TEST_F(CellsTest, FormulasMarkTheFileChangedExceptWithAResult) {
  // The mark is cleared first because a new file has it set. A formula with a given result leaves
  // it clear, while one without a result sets it. It is cleared again further down, so that the
  // last check depends on SetCellValue alone.
  File.SetInvalidateFormulas(false);
  File.SetCellFormulaX(1, 1, u"=1+2", Variant(3));
  EXPECT_FALSE(File.InvalidateFormulas());
  File.SetCellFormula(1, 2, u"=1+2");
  EXPECT_TRUE(File.InvalidateFormulas());
  // A formula text has to begin with "=", and is refused otherwise.
  EXPECT_THROW(File.SetCellFormula(1, 3, u"1+2"), Exception);
  File.SetInvalidateFormulas(false);
  File.SetCellValue(2, 1, Variant(1));
  EXPECT_TRUE(File.InvalidateFormulas());
}

TEST_F(CellsTest, RowsAndColumnsOutsideTheSheetFail) {
  // A sheet has 65536 rows and 256 columns, counted from one. The first number past each limit
  // fails, and the cell in the last row and column can still be written and read.
  EXPECT_THROW(File.SetCellValue(65537, 1, Variant(1)), Exception);
  EXPECT_THROW(File.SetCellValue(1, 257, Variant(1)), Exception);
  EXPECT_THROW(File.GetCellValue(0, 1), Exception);
  File.SetCellValue(65536, 256, Variant(1));
  EXPECT_EQ(File.GetCellValue(65536, 256).AsDouble(), 1);
}

// Row or column 0 is -1 in the sheet, which every value, formula and format
// operation of a cell refuses.
TEST_F(CellsTest, RowOrColumnZeroIsRefusedByTheCellOperations) {
  const std::function<void(int32_t, int32_t)> operations[] = {
      [&](int32_t r, int32_t c) { File.GetCellValue(r, c); },
      [&](int32_t r, int32_t c) { File.SetCellValue(r, c, Variant(1)); },
      [&](int32_t r, int32_t c) { File.GetCellValueX(r, c); },
      [&](int32_t r, int32_t c) { File.SetCellValueX(r, c, TXlsCellValue{Variant(1)}); },
      [&](int32_t r, int32_t c) { File.GetCellFormula(r, c); },
      [&](int32_t r, int32_t c) { File.SetCellFormula(r, c, u"=1+2"); },
      [&](int32_t r, int32_t c) { File.SetCellFormulaX(r, c, u"=1+2", Variant(3)); },
      [&](int32_t r, int32_t c) { File.GetCellFormat(r, c); },
      [&](int32_t r, int32_t c) { File.SetCellFormat(r, c, 15); },
      [&](int32_t r, int32_t c) { File.SetCellString(r, c, u"12", u"", u""); },
  };
  for (size_t i = 0; i < std::size(operations); ++i) {
    SCOPED_TRACE("operation " + std::to_string(i));
    // The other coordinate is valid in each call, so the message has to name the one that is
    // wrong. It shows the number counted from zero, which is why 0 is reported as -1.
    EXPECT_EQ(MessageOf([&] { operations[i](0, 1); }), u"Invalid Row (-1)");
    EXPECT_EQ(MessageOf([&] { operations[i](1, 0); }), u"Invalid Column (-1)");
  }
  // The refused writes must not leave a row behind, not even an empty one that would raise the
  // last row.
  EXPECT_EQ(File.MaxRow(), 0);
}

// A row or column format, or a merged range, off the sheet would be stored
// under a 16-bit number that names another row or column, or none, in the file.
TEST_F(CellsTest, RowAndColumnFormatsAndMergedRangesOutsideTheSheetAreRefused) {
  // Both texts start with the closing quote of the number, which is put in front of them later.
  // For row 65537 the message reads: The index "65537" of the property "Row" is not in the range
  // 1-65536.
  const String rowRange = u"\" of the property \"Row\" is not in the range 1-65536";
  const String colRange = u"\" of the property \"Column\" is not in the range 1-256";
  for (int32_t row : {0, 65537}) {
    const String expected = u"The index \"" + IntToStr(row) + rowRange;
    EXPECT_EQ(MessageOf([&] { File.SetRowFormat(row, 16); }), expected);
    // The two corners of a merged range are checked separately, so the bad number is tried as the
    // first row and as the last, with the other corner on the sheet.
    EXPECT_EQ(MessageOf([&] { File.MergeCells(row, 1, 2, 2); }), expected);
    EXPECT_EQ(MessageOf([&] { File.MergeCells(1, 1, row, 2); }), expected);
  }
  for (int32_t col : {0, 257}) {
    const String expected = u"The index \"" + IntToStr(col) + colRange;
    EXPECT_EQ(MessageOf([&] { File.SetColumnFormat(col, 16); }), expected);
    EXPECT_EQ(MessageOf([&] { File.MergeCells(1, col, 2, 2); }), expected);
    EXPECT_EQ(MessageOf([&] { File.MergeCells(1, 1, 2, col); }), expected);
  }
  TXLSFile again;
  Reopen(again);
  // Counted from zero, row 65537 is 65536, whose low 16 bits are 0, the number of row 1. Had it
  // been stored, the format would turn up there after reopening.
  EXPECT_EQ(again.GetRowFormat(1), -1);
  EXPECT_EQ(again.GetColumnFormat(256), -1);
  EXPECT_EQ(again.CellMergedListCount(), 0);
}

// The exponent mark is looked for in the number without its currency symbol,
// so an "E" of the symbol neither hides an exponent nor counts as one.
TEST_F(CellsTest, AnExponentIsLookedForInTheNumberWithoutItsCurrencySymbol) {
  ThreadLocaleFormatSettings().CurrencyString = u"Esc";
  // Without the symbol the text is "1.5e3", so it is a number with an exponent, and the scientific
  // format takes precedence over the currency format. "Esc15" leaves "15", which has no exponent
  // and no decimals, and gets the currency format without decimals.
  File.SetCellString(1, 1, u"Esc1.5e3", u"", u"");
  EXPECT_EQ(File.GetCellValue(1, 1).AsDouble(), 1500);
  EXPECT_EQ(FormatOf(1, 1), u"0.00E+00");
  File.SetCellString(2, 1, u"Esc15", u"", u"");
  EXPECT_EQ(FormatOf(2, 1), u"Esc###,###_);[Red]\\(Esc###,###\\)");
  ThreadLocaleFormatSettings().CurrencyString = u"EUR";
  File.SetCellString(3, 1, u"15 EUR", u"", u"");
  EXPECT_EQ(File.GetCellValue(3, 1).AsDouble(), 15);
  EXPECT_EQ(FormatOf(3, 1), u"EUR###,###_);[Red]\\(EUR###,###\\)");
}

TEST_F(CellsTest, RichTextRunsCountFromOneHereAndFromZeroInCellData) {
  const int32_t font = File.AddFont(TRazFont{u"Arial", 240, 2, {}, fu_Single, 0, 0});
  // The run starts at the third character, the "o" of "Brown", which is 3 when counted from one
  // and 2 when counted from zero.
  const TRTFRunList runs{{3, static_cast<uint16_t>(font)}};
  File.AssignCellValueX2(1, 1, {Variant(u"Brown trout"), -1, false}, runs);
  TXlsCellValue value;
  TRTFRunList read;
  File.GetCellValueX2(1, 1, value, read);
  EXPECT_EQ(value.Value.AsString(), u"Brown trout");
  EXPECT_EQ(read, runs);
  // The cell data operations count columns from zero, starting at the first column of the bounds,
  // so column 0 here is the cell written above as column 1.
  File.GetCellDataX2(1, 0, value, read);
  EXPECT_EQ(read, (TRTFRunList{{2, static_cast<uint16_t>(font)}}));
}

// GetCellValue reads the value straight from the cell; it must answer as the
// full read (value, format and runs) does, for every kind of cell.
TEST_F(CellsTest, TheValueAloneEqualsTheValueOfTheFullRead) {
  const int32_t font = File.AddFont(TRazFont{u"Arial", 240, 2, {}, fu_Single, 0, 0});
  File.SetCellValue(1, 1, Variant(u"plain text"));
  File.AssignCellValueX2(1, 2, {Variant(u"rich text"), -1, false}, {{2, static_cast<uint16_t>(font)}});
  File.SetCellValue(1, 3, Variant(42));           // RK
  File.SetCellValue(1, 4, Variant(0.1 + 1e-12));  // NUMBER
  File.SetCellValue(1, 5, Variant(true));
  File.SetCellValue(1, 6, Variant::FromDate(44377.5));
  File.SetCellFormula(1, 7, u"=C1*2");
  File.SetCellFormulaX(1, 8, u"=IF(E1,\"yes\",\"no\")", Variant(u"yes"));
  File.SetCellFormulaX(1, 9, u"=E1", Variant(false));
  File.SetCellValueX(1, 10, {Variant(), File.GetCellFormat(1, 3) + 1, false});  // a formatted blank
  // The record goes straight into the sheet's cell list, which counts rows and columns from zero:
  // column 10 there is column 11 in the checks. The list takes over ownership, so error must not
  // be used after the move.
  auto error = TBoolErrRecord::CreateFromData(0, 10, 15);
  error->SetValue(Variant(u"#DIV/0!"));
  File.GetTWorkbook().WorkSheets(0)->Cells().AddCell(std::move(error), 0);

  auto expectSame = [](TXLSFile& file, const char* where) {
    // The loop goes one column past the error cell in column 11, so that a cell which was never
    // written is compared as well.
    for (int32_t col = 1; col <= 12; ++col) {
      const Variant direct = file.GetCellValue(1, col);
      const Variant full = file.GetCellValueX(1, col).Value;
      EXPECT_EQ(direct.VType(), full.VType()) << where << " column " << col;
      EXPECT_EQ(VarToStr(direct), VarToStr(full)) << where << " column " << col;
    }
  };
  expectSame(File, "built here");
  EXPECT_EQ(File.GetCellValue(1, 11).AsString(), u"#DIV/0!");
  TXLSFile again;
  Reopen(again);
  expectSame(again, "reopened");
  again.Disconnect();

  // The third file was not written by this engine, so the two ways of reading are also compared on
  // cells it did not lay out itself.
  TXLSFile other;
  other.Connect();
  other.OpenFile(Utf8ToString(kFormats));
  other.SetActiveSheet(1);
  expectSame(other, "written by xlwt");
  other.Disconnect();
}

TEST_F(CellsTest, CellDataFollowsTheColumnBoundsOfANamedRange) {
  // Only the columns of the name matter here: C to E are columns 3 to 5. The name has to be in the
  // workbook before SetBounds can select it by its number, counted from one.
  TXlsNamedRange range{u"Counts", u"=Sheet1!$C$2:$E$9"};
  TWorkbook& workbook = File.GetTWorkbook();
  workbook.Globals().AddName(range, &workbook.WorkSheets(0)->Cells().CellList());
  File.SetCellValue(2, 4, Variant(7));
  EXPECT_EQ(File.CellCount(2), 1) << "the bounds start at 0..0";
  File.SetBounds(1);
  EXPECT_EQ(File.GetFirstColumn(), 3);
  // The count is the width of the bounds, 5 - 3 + 1 = 3, although D2 is the one cell stored in the
  // row. A row without cells counts 0 even when the name covers it.
  EXPECT_EQ(File.CellCount(2), 3);
  EXPECT_EQ(File.CellCount(3), 0);
  // Data columns are offsets from the first column of the bounds: 1 means 3 + 1 = 4, the cell
  // holding 7. In the same way, the writes below with 2 and 0 reach columns 5 and 3.
  EXPECT_EQ(File.GetCellData(2, 1).AsDouble(), 7);
  EXPECT_EQ(File.GetCellValue(2, 4).AsDouble(), 7) << "value operations address the column itself";
  File.AssignCellData(2, 2, Variant(8));
  EXPECT_EQ(File.GetCellValue(2, 5).AsDouble(), 8);
  File.AssignBlockData(2, 0, Variant(6));
  EXPECT_EQ(File.GetCellValue(2, 3).AsDouble(), 6);
  // There is one name, so both 2 and 0 lie outside the list.
  EXPECT_THROW(File.SetBounds(2), EListError);
  EXPECT_THROW(File.SetBounds(0), EListError);
}

TEST_F(CellsTest, RowAndColumnPositionsOfStoredCells) {
  File.SetCellValue(3, 2, Variant(1));
  File.SetCellValue(3, 5, Variant(2));
  File.SetCellValue(1, 7, Variant(3));
  EXPECT_EQ(File.MaxRow(), 3);
  // The last column is taken over the whole sheet: 7 comes from row 1, not from the last row.
  EXPECT_EQ(File.MaxCol(), 7);
  EXPECT_FALSE(File.IsEmptyRow(3));
  EXPECT_TRUE(File.IsEmptyRow(2));
  EXPECT_TRUE(File.IsEmptyRow(4));
  EXPECT_EQ(File.ColIndexCount(3), 2);
  EXPECT_EQ(File.ColIndexCount(2), 0);
  // Positions count from one, so the second stored cell of row 3 is in column 5. A position past
  // the last cell answers 0, which is no column.
  EXPECT_EQ(File.ColByIndex(3, 2), 5);
  EXPECT_EQ(File.ColByIndex(3, 3), 0);
  EXPECT_EQ(File.ColIndex(3, 5), 2);
  // ColIndex answers a position for a missing column too, so a result of 2 does not prove that the
  // cell exists: columns 4 and 5 both give it. In a row without cells the answer is 0.
  EXPECT_EQ(File.ColIndex(3, 4), 2) << "the place column 4 would take";
  EXPECT_EQ(File.ColIndex(2, 4), 0);
}

// A file may store a row's cells out of column order; the positions read
// are the column order's whether or not a cell was looked up before.
TEST_F(CellsTest, PositionsOfCellsStoredOutOfColumnOrder) {
  File.SetCellValue(3, 2, Variant(0.123456789));  // numbers an RK record cannot hold
  File.SetCellValue(3, 5, Variant(0.987654321));
  TMemoryStream saved;
  File.Save(false, u"", nullptr, nullptr, &saved);
  saved.SetPosition(0);
  TOle2File document(saved);
  std::vector<uint8_t> workbook = ReadAll(document, u"Workbook");
  std::vector<size_t> numbers;  // offsets of the NUMBER records, 18 bytes each
  // Each record starts with a two-byte type and a two-byte length, low byte first, so the next one
  // begins 4 + length bytes further on. The type 0x0203 of a NUMBER record therefore appears as
  // the bytes 03 02.
  for (size_t at = 0; at + 4 <= workbook.size(); at += 4 + (workbook[at + 2] | workbook[at + 3] << 8))
    if (workbook[at] == 0x03 && workbook[at + 1] == 0x02) numbers.push_back(at);
  ASSERT_EQ(numbers.size(), 2u);
  const auto first = workbook.begin() + static_cast<ptrdiff_t>(numbers[0]);
  // Both records are 18 bytes long, a 4-byte header with 14 bytes of row, column, format and
  // double. They can be exchanged whole without moving anything else in the stream.
  std::swap_ranges(first, first + 18, workbook.begin() + static_cast<ptrdiff_t>(numbers[1]));

  TMemoryStream swapped;
  LoadStream(swapped, BuildCompoundDocument({{u"Workbook", workbook}}).Bytes);
  TXLSFile read;
  read.Connect();
  read.LoadFromStream(swapped);
  read.SetActiveSheet(1);
  EXPECT_EQ(read.ColIndexCount(3), 2);
  // The position is asked for before ColIndex looks up a cell and once more afterwards, since a
  // lookup must not change the answer.
  EXPECT_EQ(read.ColByIndex(3, 1), 2);
  EXPECT_EQ(read.ColByIndex(3, 2), 5);
  EXPECT_EQ(read.ColIndex(3, 5), 2);
  EXPECT_EQ(read.ColByIndex(3, 1), 2);
  read.Disconnect();
}

TEST_F(CellsTest, FormatsAreAddedOnceAndReplacedInPlace) {
  EXPECT_EQ(File.GetCellFormat(1, 1), -1);
  TRazFormat fill = File.GetFormatList(15);
  fill.FillPattern = {2, 10, 9};
  const int32_t count = File.FormatListCount();
  const int32_t xf = File.AddFormat(fill);
  // A new format goes to the end of the list, so its number is the old count. Adding an equal one
  // answers the number it already has and leaves the count alone.
  EXPECT_EQ(xf, count);
  EXPECT_EQ(File.AddFormat(fill), xf);
  EXPECT_EQ(File.FormatListCount(), count + 1);
  File.SetCellFormat(1, 1, xf);
  EXPECT_EQ(File.GetCellFormat(1, 1), xf);
  // A number past the end of the list is not an error; it reads as format 0.
  EXPECT_EQ(File.GetFormatList(9999), File.GetFormatList(0));

  TRazFormat centred = fill;
  centred.HAlignment = fha_center;
  // The entry is replaced under its number, so cells that refer to xf take on the new format
  // without being touched.
  File.SetFormatList(xf, centred);
  EXPECT_EQ(File.GetFormatList(xf).HAlignment, fha_center);
  EXPECT_EQ(File.FormatListCount(), count + 1);
  const BooleanArray used = File.GetUsedPaletteColors();
  // The palette has entries 1 to 56, and the array is indexed by those numbers, so it needs 57
  // places. The size is asserted first because the next line reads place 10, the colour used by
  // the fill.
  ASSERT_EQ(used.size(), 57u);
  EXPECT_TRUE(used[10]);
}

TEST_F(CellsTest, RowAndColumnFormatsGiveNewCellsTheirFormat) {
  EXPECT_EQ(File.GetColumnFormat(2), -1);
  EXPECT_EQ(File.GetRowFormat(3), -1);
  TRazFormat fill = File.GetFormatList(15);
  fill.FillPattern = {2, 12, 9};
  const int32_t xf = File.AddFormat(fill);
  File.SetColumnFormat(2, xf);
  EXPECT_EQ(File.GetColumnFormat(2), xf);
  // The value is written without a format, so the new cell takes the one set for column 2.
  File.SetCellValue(1, 2, Variant(5));
  EXPECT_EQ(File.GetCellFormat(1, 2), xf);
  File.SetRowFormat(3, xf);
  EXPECT_EQ(File.GetRowFormat(3), xf);
}

TEST_F(CellsTest, FontIndexFourNamesNoFont) {
  // The count includes number 4, which BIFF leaves out of its font numbering. Reading 4 answers
  // font 0, as a number past the end does, and the first font added gets number 5.
  EXPECT_EQ(File.FontListCount(), 5);
  EXPECT_EQ(File.GetFontList(4), File.GetFontList(0));
  EXPECT_EQ(File.GetFontList(99), File.GetFontList(0));
  TRazFont font{u"Courier New", 200, 5, {}, fu_Double, 0, 0};
  // Writing to number 4 must not reach font 0, even though reading 4 answers that font.
  File.SetFontList(4, font);
  EXPECT_NE(File.GetFontList(0), font);
  const int32_t index = File.AddFont(font);
  EXPECT_EQ(index, 5);
  EXPECT_EQ(File.GetFontList(index), font);
  EXPECT_EQ(File.AddFont(font), index);
  font.Size20 = 300;
  // The font changes under its number, so the count stays at 6.
  File.SetFontList(index, font);
  EXPECT_EQ(File.GetFontList(index).Size20, 300);
  EXPECT_EQ(File.FontListCount(), 6);
}

TEST_F(CellsTest, PaletteEntriesCountFromOne) {
  const uint32_t black = File.GetColorPalette(1);
  File.SetColorPalette(56, 0x00010203);
  EXPECT_EQ(File.GetColorPalette(56), 0x00010203u);
  // Writing the last entry leaves the first as it was. The numbers just outside, 57 and 0, are
  // refused instead of being mapped to some other entry.
  EXPECT_EQ(File.GetColorPalette(1), black);
  EXPECT_THROW(File.GetColorPalette(57), Exception);
  EXPECT_THROW(File.SetColorPalette(0, 1), Exception);
}

TEST_F(CellsTest, MergedRangesListAndUnmerge) {
  File.MergeCells(2, 2, 3, 3);
  File.MergeCells(10, 1, 10, 4);
  ASSERT_EQ(File.CellMergedListCount(), 2);
  // The list is indexed from zero, so 1 is the second range, given as left, top, right, bottom. An
  // index outside the list answers the single cell A1 instead of failing, so such an answer has to
  // be told apart by the count.
  EXPECT_EQ(File.GetCellMergedList(1), (TXlsCellRange{1, 10, 4, 10}));
  EXPECT_EQ(File.GetCellMergedList(2), (TXlsCellRange{1, 1, 1, 1}));
  EXPECT_EQ(File.GetCellMergedList(-1), (TXlsCellRange{1, 1, 1, 1}));
  // Taking one range apart leaves the other in the list, and a cell of the former range answers
  // just itself again.
  File.UnMergeCells(2, 2, 3, 3);
  EXPECT_EQ(File.CellMergedListCount(), 1);
  EXPECT_EQ(File.GetCellMergedBounds(2, 2), (TXlsCellRange{2, 2, 2, 2}));
}

// A sheet number outside the workbook fails every cell operation, reads and
// writes alike, as the sheet operations do; nothing is written anywhere.
TEST_F(CellsTest, AnActiveSheetOutsideTheWorkbookFailsTheCellOperations) {
  TXlsCellValue value;
  TRTFRunList runs;
  // Each operation carries its name for the trace. The lambdas refer to the shared value and runs,
  // which serve just as places for results and are not checked.
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"GetCellValue", [&] { File.GetCellValue(1, 1); }},
      {"SetCellValue", [&] { File.SetCellValue(1, 1, Variant(1)); }},
      {"GetCellValueX", [&] { File.GetCellValueX(1, 1); }},
      {"SetCellValueX", [&] { File.SetCellValueX(1, 1, TXlsCellValue{Variant(1)}); }},
      {"GetCellValueX2", [&] { File.GetCellValueX2(1, 1, value, runs); }},
      {"AssignCellValueX2", [&] { File.AssignCellValueX2(1, 1, TXlsCellValue{Variant(1)}, {}); }},
      {"GetCellFormula", [&] { File.GetCellFormula(1, 1); }},
      {"SetCellFormula", [&] { File.SetCellFormula(1, 1, u"=1+2"); }},
      {"SetCellFormulaX", [&] { File.SetCellFormulaX(1, 1, u"=1+2", Variant(3)); }},
      {"SetCellString", [&] { File.SetCellString(1, 1, u"12", u"", u""); }},
      {"SetCellString with a format", [&] { File.SetCellString(1, 1, u"12", File.GetFormatList(0), u"", u""); }},
      {"CellCount", [&] { File.CellCount(1); }},
      {"GetCellData", [&] { File.GetCellData(1, 0); }},
      {"GetCellDataX", [&] { File.GetCellDataX(1, 0); }},
      {"GetCellDataX2", [&] { File.GetCellDataX2(1, 0, value, runs); }},
      {"AssignCellData", [&] { File.AssignCellData(1, 0, Variant(1)); }},
      {"AssignCellDataX", [&] { File.AssignCellDataX(1, 0, TXlsCellValue{Variant(1)}); }},
      {"AssignCellDataX2", [&] { File.AssignCellDataX2(1, 0, TXlsCellValue{Variant(1)}, {}); }},
      {"AssignBlockData", [&] { File.AssignBlockData(1, 1, Variant(1)); }},
      {"MaxRow", [&] { File.MaxRow(); }},
      {"MaxCol", [&] { File.MaxCol(); }},
      {"IsEmptyRow", [&] { File.IsEmptyRow(1); }},
      {"ColIndexCount", [&] { File.ColIndexCount(1); }},
      {"ColByIndex", [&] { File.ColByIndex(1, 1); }},
      {"ColIndex", [&] { File.ColIndex(1, 1); }},
      {"GetCellFormat", [&] { File.GetCellFormat(1, 1); }},
      {"SetCellFormat", [&] { File.SetCellFormat(1, 1, 15); }},
      {"GetColumnFormat", [&] { File.GetColumnFormat(1); }},
      {"SetColumnFormat", [&] { File.SetColumnFormat(1, 15); }},
      {"GetRowFormat", [&] { File.GetRowFormat(1); }},
      {"SetRowFormat", [&] { File.SetRowFormat(1, 15); }},
      {"GetCellMergedBounds", [&] { File.GetCellMergedBounds(1, 1); }},
      {"GetCellMergedList", [&] { File.GetCellMergedList(0); }},
      {"CellMergedListCount", [&] { File.CellMergedListCount(); }},
      {"MergeCells", [&] { File.MergeCells(1, 1, 2, 2); }},
      {"UnMergeCells", [&] { File.UnMergeCells(1, 1, 2, 2); }},
  };
  // The workbook has two sheets, so 0 and 3 are the numbers right beside the valid ones, and 7
  // lies further off.
  for (const int32_t sheet : {0, 3, 7}) {
    for (const auto& [name, operation] : operations) {
      SCOPED_TRACE(std::string(name) + " on sheet " + std::to_string(sheet));
      // Choosing a sheet that does not exist is accepted; the failure comes with the operation
      // that uses it. The message gives the number counted from zero, so sheet 3 is reported as 2.
      File.SetActiveSheet(sheet);
      EXPECT_EQ(MessageOf(operation), Format(Messages::SListIndexError, {sheet - 1}));
    }
  }
  for (const int32_t sheet : {1, 2}) {
    File.SetActiveSheet(sheet);
    EXPECT_EQ(File.MaxRow(), 0) << "nothing went to sheet " << sheet;
    EXPECT_EQ(File.CellMergedListCount(), 0);
  }
}

TEST_F(CellsTest, AChartSheetHasNoCellsAndRowFormatZero) {
  TWorkbook& workbook = File.GetTWorkbook();
  // The place counts from zero, so 2 is behind the two worksheets and the chart becomes sheet 3.
  // The sheet list takes over ownership of the chart.
  workbook.Sheets().Insert(2, std::make_unique<TRazChart>(&workbook.Globals()));
  File.SetActiveSheet(3);
  EXPECT_EQ(File.GetRowFormat(1), 0);
  EXPECT_EQ(File.GetColumnFormat(1), -1);
  // Writing to a chart sheet does not throw but stores nothing, and the following read finds no
  // format, -1. This differs from a sheet number outside the workbook, which fails.
  File.SetCellValue(1, 1, Variant(1));
  EXPECT_EQ(File.GetCellValueX(1, 1).XF, -1);
  EXPECT_EQ(File.GetCellMergedList(0), (TXlsCellRange{1, 1, 1, 1}));
}

TEST_F(CellsTest, WorkbookOptions) {
  EXPECT_FALSE(File.OptionsR1C1());
  File.SetOptionsR1C1(true);
  EXPECT_TRUE(File.OptionsR1C1());
  File.SetActiveSheet(2);
  File.SetOptions1904Dates(true);
  EXPECT_TRUE(File.Options1904Dates());
  // The date is given as a day number of the 1900 system, 1472, and stored as 1472 - 1462 = 10.
  // The option therefore has to be set before the date is written.
  File.SetCellValue(1, 1, Variant::FromDate(1462 + 10));
  File.SetActiveSheet(1);
  File.SetOptionsPrecisionAsDisplayed(true);
  EXPECT_TRUE(File.OptionsPrecisionAsDisplayed());
  File.SetOptionsSaveExternalLinkValues(false);
  EXPECT_FALSE(File.OptionsSaveExternalLinkValues());

  TXLSFile again;
  Reopen(again);
  EXPECT_TRUE(again.OptionsR1C1());
  EXPECT_TRUE(again.Options1904Dates());
  EXPECT_TRUE(again.OptionsPrecisionAsDisplayed());
  // The date was written on the second sheet, so that sheet is chosen before reading. GetCellValue
  // answers the stored number, 10, and does not turn it back into 1472.
  again.SetActiveSheet(2);
  EXPECT_EQ(again.GetCellValue(1, 1).AsDouble(), 10) << "a date is stored in the 1904 system";
  again.Disconnect();
}

}  // namespace
