#include "xlsAdapter/formatting/number_formatting.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/formatting/builtin_number_formats.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/tests/formatting/sample_date_times.h"

namespace {

constexpr int32_t CallerColour = 0x123456;
constexpr int32_t Red = 0x0000FF;
constexpr int32_t Blue = 0xFF0000;
const String NoSectionFits(19, u'#');

// Sets the user's locale before the engine's first use of it, as the program
// does at start-up, and restores it afterwards.
class NumberFormattingTest : public ::testing::Test {
 protected:
  void UseUserLocale(uint32_t localeId) { FLocale.Use(localeId); }

  LocaleScope FLocale{1033, ResetEngineLocaleCaches};
};

struct TCellCase {
  const char16_t* Format;
  Variant Value;
  uint32_t UserLocale;
  const char16_t* Expected;
  std::optional<int32_t> Colour;  // none: the caller's colour stays
  bool Dates1904 = false;
};

Variant DateValue(double serial) { return Variant::FromDate(serial); }

class FormatCellValueTest : public NumberFormattingTest, public ::testing::WithParamInterface<TCellCase> {};

TEST_P(FormatCellValueTest, GivesTextAndColour) {
  const TCellCase& c = GetParam();
  UseUserLocale(c.UserLocale);
  int32_t colour = CallerColour;
  const String text = FormatCellValue(c.Value, c.Format, c.Dates1904, colour);
  EXPECT_EQ(StringToUtf8(text), StringToUtf8(c.Expected)) << "format " << StringToUtf8(c.Format);
  EXPECT_EQ(colour, c.Colour.value_or(CallerColour)) << "format " << StringToUtf8(c.Format);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCellValueTest,
    ::testing::Values(
        // Fixed decimals, thousands, sign handling.
        TCellCase{u"0.00", 1234.567, 1033, u"1234.57", {}},
        TCellCase{u"0.00", 1234.567, 1031, u"1234,57", {}},
        TCellCase{u"#,##0", 12345, 1033, u"12,345", {}},
        TCellCase{u"#,##0.00", 1234567.891, 1031, u"1.234.567,89", {}},
        TCellCase{u"#,##0;(#,##0)", -5, 1033, u"(5)", {}},
        TCellCase{u"0", -5, 1033, u"-5", {}},
        TCellCase{u"0.00", -0.001, 1033, u"0.00", {}},
        // Sections and conditions.
        TCellCase{u"0;-0", 0, 1033, u"0", {}},
        TCellCase{u"0;-0;0.0", 0, 1033, u"0.0", {}},
        TCellCase{u"0;-0;0.0;@", -2, 1033, u"-2", {}},
        TCellCase{u"[>100]\"big \"0;0", 50, 1033, u"50", {}},
        TCellCase{u"[>100]\"big \"0;0", 150, 1033, u"big 150", {}},
        TCellCase{u"[>100]0;[<-100]0", 50, 1033, NoSectionFits.c_str(), {}},
        TCellCase{u"[<=-1]\"low\";[>=1]\"high\";0", -3, 1033, u"low", {}},
        TCellCase{u"[=0]\"none\";0", 0, 1033, u"none", {}},
        TCellCase{u"[<>0]0;\"zero\"", 0, 1033, u"zero", {}},
        // Colours.
        TCellCase{u"[Red]0", 5, 1033, u"5", Red},
        TCellCase{u"[red]0", 5, 1033, u"5", {}},
        TCellCase{u"[Blue]#,##0.00;[Red]-#,##0.00", -1234.5, 1033, u"-1,234.50", Red},
        TCellCase{u"[Blue]#,##0.00;[Red]-#,##0.00", 1234.5, 1033, u"1,234.50", Blue},
        TCellCase{u"[Magenta]General", 7, 1033, u"7", 0xFF00FF},
        // Percent and scientific notation.
        TCellCase{u"0%", 0.25, 1033, u"25%", {}},
        TCellCase{u"0.0%", 0.1234, 1031, u"12,3%", {}},
        TCellCase{u"0.00E+00", 12345, 1033, u"1.23E+04", {}},
        TCellCase{u"##0.0E+0", 0.000123, 1033, u"123.0E-6", {}},
        // General and plain text.
        TCellCase{u"General", 1234.5, 1031, u"1234,5", {}},
        TCellCase{u"General", 0.00001, 1033, u"1E-5", {}},
        TCellCase{u"", 2.5, 1033, u"2.5", {}},
        TCellCase{u"0 \"units\" 9", 3, 1033, u"3", {}},  // "9" is read by no handler
        // Literals and escapes.
        TCellCase{u"\\$0.00_)", 3.5, 1033, u"$3.50 ", {}},
        TCellCase{u"$#,##0", -1234, 1033, u"$-1,234", {}},
        TCellCase{u"0\" kg\"", 12, 1033, u"12 kg", {}},
        // Dates and times.
        TCellCase{u"d-mmm-yy", April1st2012, 1033, u"1-Apr-12", {}},
        TCellCase{u"dd/mm/yyyy", April1st2012, 1031, u"01.04.2012", {}},
        TCellCase{u"dd/mm/yyyy", April1st2012, 1033, u"01/04/2012", {}},
        TCellCase{u"d/m/yyyy", 0, 1033, u"1/1/1904", {}, true},
        TCellCase{u"d/m/yyyy", DateValue(0), 1033, u"30/12/1899", {}},
        TCellCase{u"d/m/yyyy", DateValue(-1), 1033, NoSectionFits.c_str(), {}},
        TCellCase{u"d/m/yyyy", 3e6, 1033, u"##", {}},
        TCellCase{u"h:mm", HalfPastOnePm, 1033, u"13:30", {}},
        TCellCase{u"mm:ss", HalfPastOnePm, 1033, u"12:00", {}},  // month, no hour before it
        TCellCase{u"h:mmAM/PM", HalfPastOnePm, 1033, u"1:30PM", {}},
        // The blank before AM/PM joins the hour's run, so the hour counts to 12.
        TCellCase{u"h:mm AM/PM", HalfPastOnePm, 1033, u"1:30 PM", {}},
        TCellCase{u"hh:mm:ss AM/PM", HalfPastOnePm, 1031, u"01:30:00 PM", {}},
        TCellCase{u"dddd", April1st2012, 1031, u"Sonntag", {}},
        TCellCase{u"[$-409]dddd", April1st2012, 1031, u"Sunday", {}},
        TCellCase{u"[$-407]mmmm", April1st2012, 1033, u"April", {}},
        TCellCase{u"[$-407]ddd", April1st2012, 1033, u"So", {}},
        TCellCase{u"[$-1234]ddd", April1st2012, 1033, u"Sun", {}},  // unknown locale: ignored
        TCellCase{u"[$€-407] #,##0.00", 1234.5, 1033, u"€ 1,234.50", {}},
        TCellCase{u"[$-F800]", April1st2012, 1033, u"Sunday, April 1, 2012", {}},
        TCellCase{u"[$-F400]", HalfPastOnePm, 1031, u"13:30:00", {}},
        // Elapsed times.
        TCellCase{u"[h]:mm", 1.5, 1033, u"36:00", {}},
        TCellCase{u"[h]", 1.5, 1033, u"36", {}},
        TCellCase{u"[hh]", 0.25, 1033, u"06", {}},
        TCellCase{u"[mm]:ss", HalfPastOnePm, 1033, u"810:00", {}},
        TCellCase{u"[s]", 1.0 / 86400 * 1.9, 1033, u"1", {}},  // truncated, not rounded
        // Text values.
        TCellCase{u"0.00", String(u"abc"), 1033, u"abc", {}},
        TCellCase{u"\"Name: \"@", String(u"abc"), 1033, u"Name: abc", {}},
        TCellCase{u"0;0;0;[Blue]\"<\"@\">\"", String(u"abc"), 1033, u"<abc>", Blue},
        TCellCase{u"[Red]", String(u"abc"), 1033, u"abc", Red},
        TCellCase{u"[Red]General", String(u"abc"), 1033, u"abc", Red},
        TCellCase{u"[Red]0", String(u"abc"), 1033, u"abc", {}},
        TCellCase{u"@ 0", String(u"abc"), 1033, u"abc", {}},
        // Booleans and empty values.
        TCellCase{u"0", true, 1033, u"TRUE", {}},
        TCellCase{u"0", false, 1033, u"FALSE", {}},
        TCellCase{u"0.00", Variant(), 1033, u"", {}}));

// Quoted texts, commas and the codes after them, as spreadsheets write them for units, currencies,
// accounting and long dates.
INSTANTIATE_TEST_SUITE_P(QuotedTextAndCommas, FormatCellValueTest,
                         ::testing::Values(
                             // A quoted text after a blank is a literal too, not the start of a number or date run.
                             TCellCase{u"0.00 \"kg\"", 1234.5, 1033, u"1234.50 kg", {}},
                             TCellCase{u"#,##0 \"EUR\"", -1234, 1033, u"-1,234 EUR", {}},
                             TCellCase{u"d \"days\"", 5, 1033, u"4 days", {}},
                             // Quoted text inside a number run is text, and the run's own codes go on after it.
                             TCellCase{u"_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)", 0, 1033, u"  - ", {}},
                             TCellCase{u"0\".\"00", 1234.5, 1033, u"12.35", {}},
                             // Commas between date codes show.
                             TCellCase{u"mmm d, yyyy", April1st2012, 1033, u"Apr 1, 2012", {}},
                             TCellCase{u"dddd, mmmm dd, yyyy", April1st2012, 1033, u"Sunday, April 01, 2012", {}}));

// The runs of one section format one value: a "%" anywhere in the section
// scales every number run, the sign is written once, and an elapsed time
// counts the same whole milliseconds as the date codes beside it.
INSTANTIATE_TEST_SUITE_P(RunsOfOneSection, FormatCellValueTest,
                         ::testing::Values(TCellCase{u"0 %", 0.25, 1033, u"25 %", {}},
                                           TCellCase{u"0 %", -0.25, 1033, u"-25 %", {}},
                                           TCellCase{u"0.0 %", 0.5, 1031, u"50,0 %", {}},
                                           TCellCase{u"#,##0 \"x\" %%", 12.5, 1033, u"125,000 x %%", {}},
                                           TCellCase{u"0 \"%\"", 0.25, 1033, u"0 %", {}},
                                           TCellCase{u"[h]:mm:ss", 1.9999999999, 1033, u"48:00:00", {}},
                                           TCellCase{u"[mm]", 13.0 / 1440, 1033, u"13", {}},
                                           TCellCase{u"[s]", 11.0 / 86400, 1033, u"11", {}},
                                           TCellCase{u"[h]:mm", -1.25, 1033, u"-30:00", {}}));

struct TFractionCase {
  const char16_t* Format;
  double Value;
  const char16_t* Expected;
};

// Fractions as a spreadsheet shows them: the nearest fraction with at most as
// many denominator digits as the pattern has, or the fixed denominator; "?"
// keeps its place with a blank; a whole number keeps blanks where the fraction
// would stand.
TEST_F(NumberFormattingTest, FractionFormatsShowTheNearestFraction) {
  const TFractionCase cases[] = {
      {u"# ?/?", 0.5, u"1/2"},
      {u"# ?/?", 7.25, u"7 1/4"},
      {u"0 ?/?", 7.25, u"7 1/4"},
      {u"0 ?/?", 0.5, u"0 1/2"},
      {u"# ?/?", 1.0 / 3, u"1/3"},
      {u"# ?\?/??", 1.0 / 3, u" 1/3 "},
      {u"# ?\?/??", 2.71828, u"2 51/71"},
      {u"?\?/??", 3.14159, u"311/99"},  // no integer part: wider numerators keep their digits
      {u"?/?", 7.25, u"29/4"},
      {u"# ?/?", 0.999, u"1    "},  // rounds up to the next whole number
      {u"?/?", 0.999, u"1/1"},
      {u"# ?/?", -7.25, u"-7 1/4"},
      {u"# ?/?", -0.5, u"-1/2"},
      {u"# ?/?", 7, u"7    "},
      {u"# ?/?", 0, u"0    "},
      {u"# ?/?", -0.001, u"0    "},  // rounds to zero: no sign
      {u"?/?", 0, u"0/1"},
      {u"?/?", 1e15, u"1E15"},  // a numerator past 64 bits: the plain text
      {u"# ?/8", 7.25, u"7 2/8"},
      {u"# ?/8", 7.45, u"7 4/8"},
      {u"?/16", 7.25, u"116/16"},
      {u"# ?\?/16", 0.3, u" 5/16"},
      {u"#,### ?/?", 12345.5, u"12,345 1/2"},
      {u"# ?/?;(# ?/?)", -7.25, u"(7 1/4)"},
      {u"\\$# ?/?\" in\"", 2.5, u"$2 1/2 in"},
  };
  for (const TFractionCase& c : cases) {
    int32_t colour = CallerColour;
    EXPECT_EQ(StringToUtf8(FormatCellValue(c.Value, c.Format, false, colour)), StringToUtf8(c.Expected))
        << "format " << StringToUtf8(c.Format) << " value " << c.Value;
  }
}

TEST_F(NumberFormattingTest, BuiltInFractionFormatsShowFractions) {
  int32_t colour = CallerColour;
  EXPECT_EQ(FormatCellValue(7.25, BuiltInFormat(12), false, colour), u"7 1/4");
  EXPECT_EQ(FormatCellValue(0.5, BuiltInFormat(12), false, colour), u"1/2");
  EXPECT_EQ(FormatCellValue(0.3, BuiltInFormat(13), false, colour), u" 3/10");
  bool hasDate = true, hasTime = true;
  EXPECT_FALSE(IsDateTimeFormat(BuiltInFormat(12), hasDate, hasTime));
}

struct TDateTimeFormatCase {
  const char16_t* Format;
  bool HasDate;
  bool HasTime;
};

TEST_F(NumberFormattingTest, IsDateTimeFormatReportsBothFlags) {
  const TDateTimeFormatCase cases[] = {
      {u"General", false, false},
      {u"h:mm AM/PM", false, true},  // the M of "AM" is no month
      {u"h:mmAM/PM", false, true},
      {u"d-mmm-yy", true, false},
      {u"mm:ss", true, true},
      {u"[h]:mm", false, true},
      {u"yyyy-mm-dd hh:mm", true, true},
      {u"0.00", false, false},
      {u"\\d0", false, false},  // an escaped letter at a step's start is literal
      {u"d\\d", true, false},  // an escaped letter inside a run is still a code
      {u"\\d d", true, false},
      {u"\"d\"0", false, false},
      {u"[$-F800]", true, false},
      {u"[$-F400]", false, true},
      {u"0;[Red]h:mm", false, false},  // 10 uses the first section
      {u"[<5]h:mm;0", false, false},
      {u"[ss]", false, true},
  };
  for (const TDateTimeFormatCase& c : cases) {
    bool hasDate = !c.HasDate, hasTime = !c.HasTime;
    EXPECT_EQ(IsDateTimeFormat(c.Format, hasDate, hasTime), c.HasDate || c.HasTime)
        << "format " << StringToUtf8(c.Format);
    EXPECT_EQ(hasDate, c.HasDate) << "format " << StringToUtf8(c.Format);
    EXPECT_EQ(hasTime, c.HasTime) << "format " << StringToUtf8(c.Format);
  }
}

TEST_F(NumberFormattingTest, ValueKindsChooseTheirPath) {
  int32_t colour = CallerColour;
  EXPECT_EQ(FormatCellValue(true, u"", false, colour), u"True");  // empty format: the plain text
  EXPECT_EQ(FormatCellValue(Variant(int32_t(42)), u"0.00", false, colour), u"42.00");
  EXPECT_EQ(FormatCellValue(Variant(int64_t(-7)), u"0;(0)", false, colour), u"(7)");
  EXPECT_EQ(FormatCellValue(Variant::FromCurrency(1.5L), u"0.00", false, colour), u"1.50");
  EXPECT_EQ(FormatCellValue(Variant(2.5f), u"0.0", false, colour), u"2.5");
  EXPECT_EQ(FormatCellValue(VarAsType(Variant(int32_t(5)), varWord), u"0.00", false, colour), u"5");
  EXPECT_EQ(FormatCellValue(VarAsType(Variant(int32_t(-5)), varShortInt), u"0.00", false, colour), u"-5");
  EXPECT_EQ(FormatCellValue(Variant::Null(), u"0.00", false, colour), u"");
  EXPECT_EQ(colour, CallerColour);
}

TEST_F(NumberFormattingTest, PlainTextDropsTheSignWhereTheSectionDoes) {
  int32_t colour = CallerColour;
  EXPECT_EQ(FormatCellValue(-5.5, u"0;General", false, colour), u"5.5");
  EXPECT_EQ(FormatCellValue(-5.5, u"General", false, colour), u"-5.5");
  EXPECT_EQ(FormatCellValue(Variant::FromDate(-5.5), u"General", false, colour), NoSectionFits);
}

TEST_F(NumberFormattingTest, TooLongNumberPatternsRaise) {
  int32_t colour = CallerColour;
  EXPECT_THROW(FormatCellValue(5.0, String(225, u'0'), false, colour), EConvertError);
  EXPECT_EQ(FormatCellValue(5.0, String(224, u'#'), false, colour), u"5");
  bool hasDate = false, hasTime = false;
  EXPECT_THROW(IsDateTimeFormat(String(300, u'#'), hasDate, hasTime), EConvertError);
}

TEST_F(NumberFormattingTest, CallerSettingsOnlyNameTheSystemDatePatterns) {
  TFormatSettings german;
  GetLocaleFormatSettings(1031, german);
  int32_t colour = CallerColour;
  // The German long date pattern, written with the program-wide (English) names.
  EXPECT_EQ(FormatCellValue(April1st2012, u"[$-F800]", false, colour, &german), u"Sunday, 1. April 2012");
  EXPECT_EQ(FormatCellValue(April1st2012, u"dddd", false, colour, &german), u"Sunday");
}

TEST_F(NumberFormattingTest, TheEngineKeepsTheLocaleItReadFirst) {
  UseUserLocale(1031);
  int32_t colour = CallerColour;
  EXPECT_EQ(FormatCellValue(April1st2012, u"dddd", false, colour), u"Sonntag");
  GetLocaleFormatSettings(1033, FormatSettings);  // the user's locale changes while running
  EXPECT_EQ(FormatCellValue(April1st2012, u"dddd", false, colour), u"Sonntag");
  EXPECT_EQ(FormatCellValue(1.5, u"0.0", false, colour), u"1.5");  // number runs follow the program
  EXPECT_EQ(InvariantFormatSettings().DecimalSeparator, u'.');
}

TEST_F(NumberFormattingTest, AFormatReadOnceGivesWhatReadingEachTimeGives) {
  const char16_t* formats[] = {u"General", u"#,##0.00;[Red](#,##0.00);\"zero\"", u"0%", u"0.0E+00",
                               u"[$-407]dddd d. mmmm yyyy", u"[h]:mm:ss", u"h:mm AM/PM", u"0;@"};
  const double values[] = {0, -1.5, 2.25, 41000.75, -0.004, 1e20};
  for (const char16_t* text : formats) {
    const TCellFormat format(text);
    for (double value : values) {
      int32_t onceColour = CallerColour, eachColour = CallerColour;
      EXPECT_EQ(FormatCellValue(value, format, false, onceColour), FormatCellValue(value, text, false, eachColour))
          << StringToUtf8(text) << " " << value;
      EXPECT_EQ(onceColour, eachColour);
    }
  }
}

// Formats given by their text are kept by it: texts that differ are never
// confused, however many a workbook brings.
TEST_F(NumberFormattingTest, FormatsGivenByTextStayApartInAnyNumber) {
  int32_t colour = CallerColour;
  for (int pass = 0; pass < 2; ++pass)
    for (int n = 0; n < 1500; ++n) {
      const String label = IntToStr(n) + u":";
      ASSERT_EQ(FormatCellValue(2.5, u"\"" + label + u"\"0.00", false, colour), label + u"2.50") << n;
      ASSERT_EQ(FormatCellValue(2.5, u"\"" + label + u"\"0%", false, colour), label + u"250%") << n;
    }
}

}  // namespace
