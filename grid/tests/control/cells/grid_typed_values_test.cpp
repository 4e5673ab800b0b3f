// Cells read and written as numbers, dates and control values; fills and the
// cell checker.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/tests/control/painting/pending_repaint.h"
#include "grid/control/core/grid_error.h"
#include "grid/options/cell_checker.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Runs the callable and returns the grid error's text, or a marker when nothing was thrown. Other
// exception types are not caught here, so they fail the test instead of passing for a grid error.
template <typename Read>
String ErrorOf(Read read) {
  try {
    read();
  } catch (const EDazGridError& e) {
    return e.Message();
  }
  return u"(no error)";
}

TEST(GridTypedValuesTest, IntsReadTrimmedDecimalIntegers) {
  TRevUvarorEvur grid(nullptr);
  struct Case {
    String Text;
    int32_t Value;
  };
  // An empty text and a lone minus sign both read as 0 and raise no error, and tabs and line ends
  // are trimmed as well as spaces.
  for (const Case& c : {Case{u" 42 ", 42}, Case{u"", 0}, Case{u"-", 0}, Case{u"\t-7\r\n", -7}, Case{u"+3", 3}}) {
    grid.SetCells(1, 1, c.Text);
    EXPECT_EQ(grid.Ints(1, 1), c.Value) << testing::PrintToString(c.Text);
  }
  // Fractions, prefixes, exponents and inner blanks are refused. 99999999999 consists of digits
  // alone but exceeds the 32-bit maximum of 2147483647, and must raise the error, not wrap.
  for (const String& text : {String(u"4.2"), String(u"$FF"), String(u"1e3"), String(u"abc"), String(u"99999999999"),
                             String(u"--1"), String(u"1 2")}) {
    grid.SetCells(1, 1, text);
    EXPECT_EQ(ErrorOf([&] { grid.Ints(1, 1); }), u"Cell does not contain integer value")
        << testing::PrintToString(text);
  }
  grid.SetInts(2, 3, -15);
  EXPECT_EQ(grid.Cells(2, 3), u"-15");
}

TEST(GridTypedValuesTest, FloatsFollowTheLocaleBothWays) {
  TRevUvarorEvur grid(nullptr);
  for (uint32_t locale : {kEnglish, kGerman}) {
    LocaleScope scope(locale);
    // The cell keeps text, not the number, so the default two decimals cost precision: 3.14159 is
    // stored as 3.14 and reads back as 3.14. Writing and reading have to happen under the same
    // locale, since the German comma would be taken differently in English.
    grid.SetFloats(1, 1, 3.14159);
    EXPECT_EQ(grid.Cells(1, 1), locale == kGerman ? u"3,14" : u"3.14");
    EXPECT_DOUBLE_EQ(grid.Floats(1, 1), 3.14);
  }
  LocaleScope scope(kEnglish);
  struct Case {
    String Text;
    double Value;
  };
  // Number reading is lenient: text without a number gives 0, a currency sign and a trailing unit
  // are skipped, the comma is dropped as a thousands separator, and parentheses make the value
  // negative.
  for (const Case& c : {Case{u"", 0}, Case{u"-", 0}, Case{u"abc", 0}, Case{u"$ 1,234.5", 1234.5}, Case{u"12 kg", 12},
                        Case{u"(2.5)", -2.5}}) {
    grid.SetCells(1, 2, c.Text);
    EXPECT_DOUBLE_EQ(grid.Floats(1, 2), c.Value) << testing::PrintToString(c.Text);
  }
  // A second decimal point is an error, unlike "abc", which reads as 0.
  grid.SetCells(1, 2, u"1.2.3");
  EXPECT_EQ(ErrorOf([&] { grid.Floats(1, 2); }), u"Cell does not contain a float value");
  grid.SetFloatFormat(u"%.4f");
  grid.SetFloats(1, 3, 2.5);
  EXPECT_EQ(grid.Cells(1, 3), u"2.5000");
}

// Plain decimals take a shorter road than other number texts; both must
// read every text as the runtime's conversion does.
TEST(GridTypedValuesTest, FloatsReadPlainDecimalsAsTheRuntimeDoes) {
  LocaleScope scope(kEnglish);
  TRevUvarorEvur grid(nullptr);
  // The fixed texts sit at the edges of what a double can hold exactly, with 15 and 16 digits, and
  // include forms with a bare point, leading zeros, an exponent and an invalid second point.
  std::vector<String> texts{u"0",
                            u"-0.5",
                            u"5.",
                            u".5",
                            u"007.250",
                            u"123456789012345",
                            u"1234567890123456",
                            u"0.000000000000001",
                            u"9.99999999999999",
                            u"-1.5e3",
                            u"1.5."};
  // The fixed seed gives the same 2000 texts on each run, so a failure can be repeated. The
  // multiplication below wraps modulo 2^64, which is well defined for an unsigned type.
  uint64_t seed = 12345;
  for (int i = 0; i < 2000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // Shifting by 14 leaves 50 bits, at most 1125899906842623. The cast therefore cannot turn
    // negative, and the texts reach up to 16 digits.
    String digits = IntToStr(static_cast<int64_t>(seed >> 14));
    const size_t point = (seed >> 3) % (digits.size() + 1);
    // A position of 0 or at the end adds no point, so these texts stay integers. For "1234" the
    // position is 0 to 4, and 2 gives "12.34".
    if (point > 0 && point < digits.size()) digits.insert(point, u".");
    texts.push_back((seed & 1) ? u"-" + digits : digits);
  }
  for (const String& text : texts) {
    grid.SetCells(1, 1, text);
    long double expected = 0;
    int code = 0;
    // Val serves as the reference. A nonzero code means it could not convert the whole text, and
    // the grid must then throw as well; otherwise both values have to agree.
    Val(text, expected, code);
    if (code != 0) {
      EXPECT_THROW(grid.Floats(1, 1), EDazGridError) << testing::PrintToString(text);
      continue;
    }
    EXPECT_DOUBLE_EQ(grid.Floats(1, 1), static_cast<double>(expected)) << testing::PrintToString(text);
  }
}

// A number in the locale's own form is read where it stands; it must answer
// what the normalised text answers, separators, signs and trailing text alike.
TEST(GridTypedValuesTest, FloatsReadLocaleNumbersWithTheirSeparators) {
  TRevUvarorEvur grid(nullptr);
  struct Case {
    uint32_t Locale;
    String Text;
    double Value;
  };
  // The same characters mean different numbers by locale. In German the point separates thousands,
  // so "3.14" is 314; in English the comma does, so "1,2,3" is 123 and "-,5" is -5.
  for (const Case& c :
       {Case{kGerman, u"1.234,5", 1234.5}, Case{kGerman, u"-0,25", -0.25}, Case{kGerman, u"1.234.567,89", 1234567.89},
        Case{kGerman, u"3.14", 314}, Case{kEnglish, u"1,234.5", 1234.5}, Case{kEnglish, u"1,2,3", 123},
        Case{kEnglish, u"5.", 5}, Case{kEnglish, u"12abc", 12}, Case{kEnglish, u" 7 ", 7}, Case{kEnglish, u"-,5", -5},
        Case{kEnglish, u"-0", 0}}) {
    LocaleScope scope(c.Locale);
    grid.SetCells(1, 1, c.Text);
    EXPECT_DOUBLE_EQ(grid.Floats(1, 1), c.Value) << testing::PrintToString(c.Text);
  }
  LocaleScope scope(kGerman);
  // In German the comma is the decimal separator, so the text that reads as 123 in English now has
  // two of them and is refused.
  grid.SetCells(1, 1, u"1,2,3");
  EXPECT_THROW(grid.Floats(1, 1), EDazGridError);
}

TEST(GridTypedValuesTest, RealRowNumbersReachHiddenRows) {
  LocaleScope scope(kGerman);
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  grid.SetRowCount(5);
  grid.SetCells(1, 2, u" 42 ");
  grid.SetCells(2, 2, u"2,5");
  grid.SetCells(1, 3, u"7");
  grid.SetCells(2, 3, u"1,2,3");
  // From here real row 3 is shown as row 2, so real and displayed indexes differ for the rows
  // below the hidden one. The All... methods below take the real index.
  grid.HideRow(2);
  EXPECT_EQ(grid.AllInts(1, 2), 42);
  EXPECT_DOUBLE_EQ(grid.AllFloats(2, 2), 2.5);
  EXPECT_EQ(grid.AllInts(1, 3), 7) << "a shown row by its real index";
  EXPECT_EQ(grid.AllInts(0, 2), 0) << "an empty text reads as 0";
  EXPECT_EQ(ErrorOf([&] { grid.AllInts(2, 2); }), u"Cell does not contain integer value");
  EXPECT_EQ(ErrorOf([&] { grid.AllFloats(2, 3); }), u"Cell does not contain a float value");

  grid.SetAllInts(1, 2, -15);
  grid.SetAllFloats(2, 2, 3.14159);
  // Real row 3 holds an unreadable float here; the write replaces it without reading it first.
  grid.SetAllInts(2, 3, 8);
  EXPECT_EQ(grid.Cells(2, 2), u"8") << "written at its displayed row";
  grid.UnHideRow(2);
  EXPECT_EQ(grid.Cells(1, 2), u"-15");
  EXPECT_EQ(grid.Cells(2, 2), u"3,14");
  EXPECT_EQ(grid.Cells(2, 3), u"8");
}

TEST(GridTypedValuesTest, NullDatesStayEmptyUnlessShown) {
  LocaleScope scope(kEnglish);
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, u"old");
  // A zero or negative date counts as null while ShowNullDates is off. Writing one clears the
  // cell, so "old" must not survive.
  grid.SetDates(1, 1, 0);
  EXPECT_EQ(grid.Cells(1, 1), u"");
  grid.SetDates(1, 1, -3);
  EXPECT_EQ(grid.Cells(1, 1), u"");
  grid.SetShowNullDates(true);
  grid.SetDates(1, 1, 0);
  EXPECT_EQ(grid.Cells(1, 1), DateToStr(0));

  const TDateTime day = EncodeDate(2026, 5, 17);
  grid.SetDates(1, 2, day);
  EXPECT_EQ(grid.Cells(1, 2), DateToStr(day));
  EXPECT_EQ(grid.Dates(1, 2), day);
  grid.SetTimes(1, 3, EncodeTime(13, 45, 0, 0));
  // A time goes through text and back as a fraction of a day, so it is compared with a tolerance:
  // 1e-9 days is about 86 microseconds.
  EXPECT_NEAR(grid.Times(1, 3), EncodeTime(13, 45, 0, 0), 1e-9);
  grid.SetCells(1, 4, u"no date");
  // Unreadable dates and times raise the runtime's EConvertError, not the EDazGridError that
  // integers and floats raise. Callers that catch one do not catch the other.
  EXPECT_THROW(grid.Dates(1, 4), EConvertError);
  EXPECT_THROW(grid.Times(1, 4), EConvertError);
}

TEST(GridTypedValuesTest, ControlValuesTouchOnlyCellsWithThatControl) {
  TRevUvarorEvur grid(nullptr);
  const String plain = u"<b>no control</b>";
  grid.SetCells(1, 1, plain);
  EXPECT_EQ(grid.ControlValues(1, 1, u"qty"), u"");
  // Without a control of that name in the cell the write is dropped, so the markup must come out
  // unchanged.
  grid.SetControlValues(1, 1, u"qty", u"7");
  EXPECT_EQ(grid.Cells(1, 1), plain);

  grid.SetCells(1, 2, u"Count <CONTROL TYPE=\"EDIT\" ID=\"qty\" VALUE=\"3\" WIDTH=\"40\" HEIGHT=\"20\">");
  EXPECT_EQ(grid.ControlValues(1, 2, u"qty"), u"3");
  // The new value contains a markup character. It has to read back unaltered, and the attributes
  // after VALUE have to survive the replacement.
  grid.SetControlValues(1, 2, u"qty", u"a<b");
  EXPECT_EQ(grid.ControlValues(1, 2, u"qty"), u"a<b");
  EXPECT_NE(grid.Cells(1, 2).find(u"HEIGHT=\"20\""), String::npos);
}

TEST(GridTypedValuesTest, PrintColumnsAreReadInRangeOnly) {
  TRevUvarorEvur grid(nullptr);
  grid.MaxWidths[511] = 80;
  grid.Indents[3] = 12;
  EXPECT_EQ(grid.PrintColWidth(511), 80);
  EXPECT_EQ(grid.PrintColOffset(3), 12);
  // 511 is the last valid index, as read above; 512 and -1 are the nearest values outside the
  // range and must raise the error instead of reading past the arrays.
  for (int32_t col : {512, -1}) {
    EXPECT_EQ(ErrorOf([&] { grid.PrintColWidth(col); }), u"Columns is not in valid range");
    EXPECT_EQ(ErrorOf([&] { grid.PrintColOffset(col); }), u"Columns is not in valid range");
  }
  EXPECT_EQ(grid.Version(), u"6.0.4.2");
}

// A grid that counts the modification notices its fills end with.
class NoticeGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  // Replaces the inherited notice without calling it, so the counter is the one effect here.
  void DoCellsModified() override { ++Notices; }
  int Notices = 0;
};

TEST(GridFillTest, FillsCoverTheNormalOrAllCells) {
  NoticeGrid grid(nullptr);
  grid.SetColCount(4);
  grid.SetRowCount(5);
  grid.SetFixedRightCols(1);
  grid.SetFixedFooters(1);
  // The argument false limits the fill to normal cells. Of 4 columns and 5 rows that leaves
  // columns 1 and 2 and rows 1 to 3, without the fixed cells on either side and the footer. Each
  // text is column:row.
  grid.LinearFill(false);
  EXPECT_EQ(grid.Cells(1, 1), u"1:1");
  EXPECT_EQ(grid.Cells(2, 3), u"2:3");
  EXPECT_EQ(grid.Cells(0, 1), u"") << "fixed column";
  EXPECT_EQ(grid.Cells(3, 1), u"") << "fixed right column";
  EXPECT_EQ(grid.Cells(1, 4), u"") << "footer row";
  // Six cells were written but one notice was raised: a fill reports once at its end, not per
  // cell.
  EXPECT_EQ(grid.Notices, 1);

  grid.FormatFill(true, u"%d/%d");
  EXPECT_EQ(grid.Cells(0, 0), u"0/0");
  EXPECT_EQ(grid.Cells(3, 4), u"3/4");
  grid.TextFill(false, u"x");
  EXPECT_EQ(grid.Cells(2, 2), u"x");
  EXPECT_EQ(grid.Cells(0, 0), u"0/0");
  // The limit is exclusive, so the values are 0 to 4.
  grid.RandomFill(false, 5);
  for (int32_t r = 1; r <= 3; ++r)
    for (int32_t c = 1; c <= 2; ++c) {
      EXPECT_GE(grid.Ints(c, r), 0);
      EXPECT_LT(grid.Ints(c, r), 5);
    }
  // One notice for each of the four fills: linear, format, text and random.
  EXPECT_EQ(grid.Notices, 4);
}

TEST(GridHeaderTest, HeadersGoIntoTheFixedRowAndColumnWithLineBreaks) {
  TRevUvarorEvur grid(nullptr);
  // The leading empty item takes column 0, which puts Name in column 1. The list holds a backslash
  // followed by n, two characters, and the grid stores them as a carriage return.
  grid.ColumnHeaders()->SetCommaText(u"\"\",Name,\"Age\\nyears\"");
  EXPECT_EQ(grid.Cells(1, 0), u"Name");
  EXPECT_EQ(grid.Cells(2, 0), u"Age\ryears");
  grid.SetCells(4, 0, u"stale");
  TStringList fresh;
  fresh.Add(u"#");
  grid.SetColumnHeaders(&fresh);
  EXPECT_EQ(grid.Cells(0, 0), u"#");
  EXPECT_EQ(grid.Cells(1, 0), u"") << "writing the list clears the row first";
  EXPECT_EQ(grid.Cells(4, 0), u"");
  grid.RowHeaders()->SetCommaText(u"x,first,second");
  EXPECT_EQ(grid.Cells(0, 2), u"second");
}

TEST(GridHeaderTest, AHeaderListThatCannotBeCopiedLeavesTheHeadersAsTheyWere) {
  TRevUvarorEvur grid(nullptr);
  grid.SetDesigning(true);
  grid.SetCells(1, 0, u"Name");
  grid.SetCells(0, 1, u"first");
  // Assigning a list clears the old headers, so the failure has to come before the clearing.
  // Otherwise the caller would get an exception and an emptied header row.
  EXPECT_THROW(grid.SetColumnHeaders(nullptr), EConvertError);
  EXPECT_THROW(grid.SetRowHeaders(nullptr), EConvertError);
  EXPECT_EQ(grid.Cells(1, 0), u"Name");
  EXPECT_EQ(grid.Cells(0, 1), u"first");
  TStringList fresh;
  fresh.Add(u"#");
  fresh.Add(u"Weir");
  // Item 0 goes to the corner cell, which both header lists share, and item 1 to the first cell
  // beyond it. That is why Weir is looked for at index 1 both times.
  grid.SetRowHeaders(&fresh);
  EXPECT_EQ(grid.Cells(0, 1), u"Weir");
  grid.SetColumnHeaders(&fresh);
  EXPECT_EQ(grid.Cells(1, 0), u"Weir");
}

TEST(GridHeaderTest, ANilLookupListChangesNothing) {
  TRevUvarorEvur grid(nullptr);
  TStringList items;
  items.Add(u"perch");
  grid.SetLookupItems(&items);
  // A null list is ignored here, whereas the header setters throw on one.
  grid.SetLookupItems(nullptr);
  ASSERT_EQ(grid.LookupItems()->Count(), 1);
  EXPECT_EQ(grid.LookupItems()->Strings(0), u"perch");
}

// A checker that upper-cases one cell and marks cells holding "bad".
class UpperCaseChecker : public TRevUvarorEvurCheck {
 public:
  using TRevUvarorEvurCheck::TRevUvarorEvurCheck;
  // Notes the visit before deciding, so the list also holds cells left unchanged. The answer for
  // cell 2,2 does not depend on its text, so a second pass gets the same text back and finds no
  // change.
  String Correct(int32_t ACol, int32_t ARow, const String& s) override {
    Visited.push_back({ACol, ARow});
    return ACol == 2 && ARow == 2 ? String(u"FIXED") : s;
  }
  // Compares the whole text, so a cell already marked is not marked again.
  String MarkError(int32_t, int32_t, const String& s) override { return s == u"bad" ? u"<e>bad</e>" : s; }
  void StartCheck() override { ++Starts; }
  void StopCheck() override { ++Stops; }
  std::vector<TPoint> Visited;
  int Starts = 0, Stops = 0;
};

TEST(GridCellCheckTest, CheckCellsVisitsEveryCellAndTellsWhetherAnyChanged) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_TRUE(grid.CheckGrid(true)) << "without a checker";
  UpperCaseChecker checker(nullptr);
  checker.SetUseCorrect(true);
  checker.SetGotoCell(true);
  grid.SetCellChecker(&checker);
  // The check runs from 1,1 to 3,3 and moves the current cell along. Starting from a known cell
  // shows whether it is put back afterwards.
  grid.SetCol(1);
  grid.SetRow(1);
  grid.SetCells(2, 2, u"fix me");
  // False means that at least one text changed. All 3 x 3 = 9 cells are still visited.
  EXPECT_FALSE(grid.CheckCells(1, 1, 3, 3));
  EXPECT_EQ(grid.Cells(2, 2), u"FIXED");
  EXPECT_EQ(checker.Visited.size(), 9u) << "the changed cell does not end the check";
  EXPECT_EQ(checker.Starts, 1);
  EXPECT_EQ(checker.Stops, 1);
  EXPECT_EQ(grid.Col(), 1) << "GotoCell puts the current cell back";
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_TRUE(grid.CheckCol(false, 2)) << "corrected once, the column is clean";

  checker.SetUseMarkError(true);
  grid.SetCells(3, 4, u"bad");
  grid.SetCells(2, 2, u"fix me");
  EXPECT_FALSE(grid.CheckRow(false, 4));
  EXPECT_EQ(grid.Cells(3, 4), u"<e>bad</e>");
  // With both switches on, Correct yields FIXED, but MarkError is given the original "fix me" and
  // returns it as it is. The end result equals the stored text, so the check reports no change.
  EXPECT_TRUE(grid.CheckCell(2, 2));
  EXPECT_EQ(grid.Cells(2, 2), u"fix me") << "marking starts from the unchanged text and replaces the correction";
  grid.SetCellChecker(nullptr);
}

// The base checker changes no text: a check leaves every stored text as it
// was, also where the grid shows a text of its own for the cell, and where
// cells are merged or a column is hidden.
TEST(GridCellCheckTest, ARangePastTheGridChecksTheGridsCellsOnly) {
  TRevUvarorEvur grid(nullptr);
  UpperCaseChecker checker(nullptr);
  checker.SetUseCorrect(true);
  grid.SetCellChecker(&checker);
  // Both ends are cut to the grid before the loop. The visit count shows that no cell outside is
  // offered to the checker, even with the largest integer as the end.
  EXPECT_FALSE(grid.CheckCells(-3, -3, INT32_MAX, INT32_MAX));
  EXPECT_EQ(checker.Visited.size(), static_cast<size_t>(grid.ColCount() * grid.RowCount()));
  EXPECT_EQ(grid.Cells(2, 2), u"FIXED");
  checker.SetGotoCell(true);
  grid.SetCol(1);
  grid.SetRow(1);
  grid.SetCells(2, 2, u"fix me");
  // The same cut has to hold when the check moves the current cell, since four columns and rows
  // past the edge do not exist as targets.
  EXPECT_FALSE(grid.CheckCells(1, 1, grid.ColCount() + 4, grid.RowCount() + 4));
  EXPECT_EQ(grid.Cells(2, 2), u"FIXED");
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
}

TEST(GridCellCheckTest, TheBaseCheckerLeavesEveryStoredTextAsItWas) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(4);
  grid.SetRowCount(4);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c) grid.SetCells(c, r, IntToStr(c * 10 + r));
  grid.MergeCells(1, 1, 2, 1);
  grid.HideColumn(3);
  // The hook makes the shown text differ from the stored one. A check that wrote back what is
  // displayed would turn "11" into "11 kg", which the loop at the end would catch.
  grid.OnGetDisplText = [](TObject*, int32_t, int32_t, String& Value) { Value += u" kg"; };
  TRevUvarorEvurCheck checker(nullptr);
  checker.SetUseCorrect(true);
  checker.SetUseMarkError(true);
  grid.SetCellChecker(&checker);
  EXPECT_TRUE(grid.CheckGrid(true));
  EXPECT_TRUE(grid.CheckCells(0, 0, 3, 3));
  // AllGridCells reads the stored text without the hook and reaches the hidden column too. Each
  // text is unique, such as 23 for column 2 and row 3, so a misplaced write would show.
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(grid.AllGridCells(c, r), IntToStr(c * 10 + r)) << c << "," << r;
  grid.SetCellChecker(nullptr);
}

class GridTypedRepaintTest : public ControlTest {};

// Every typed writer repaints the cell where it shows: with a column hidden to
// its left that is one display column before its real one.
TEST_F(GridTypedRepaintTest, TypedWritesRepaintTheDisplayCellPastAHiddenColumn) {
  struct Case {
    const char* what;
    std::function<void(TRevUvarorEvur&)> write;
  };
  const std::vector<Case> cases = {
      {"Ints", [](TRevUvarorEvur& g) { g.SetInts(3, 1, 7); }},
      {"Floats", [](TRevUvarorEvur& g) { g.SetFloats(3, 1, 2.5); }},
      {"Dates", [](TRevUvarorEvur& g) { g.SetDates(3, 1, 45000); }},
      {"Times", [](TRevUvarorEvur& g) { g.SetTimes(3, 1, 0.5); }},
      {"ControlValues", [](TRevUvarorEvur& g) { g.SetControlValues(3, 1, u"c1", u"new"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* grid = Add<TRevUvarorEvur>({0, 0, 400, 200});
    grid->SetColCount(6);
    grid->SetRowCount(4);
    // The control tag is there for the ControlValues case, which would write nothing to a cell
    // without it; the other cases overwrite it.
    grid->SetCells(3, 1, u"<CONTROL TYPE=\"EDIT\" WIDTH=\"40\" VALUE=\"old\" ID=\"c1\">");
    grid->HideColumn(1);
    ShowForm();
    Driver.RunUntilIdle();
    TRect dirty;
    // Nothing may be waiting for a repaint before the write, or the area found afterwards could
    // stem from showing the form.
    ASSERT_FALSE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
    c.write(*grid);
    ASSERT_TRUE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
    EXPECT_TRUE(RepaintCovers(grid, 2, 1));
    // The next case places its grid on the same spot, so this one has to go first.
    delete grid;
  }
}

}  // namespace
