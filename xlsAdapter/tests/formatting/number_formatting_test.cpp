#include "xlsAdapter/formatting/number_formatting.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "xlsAdapter/formatting/engine_locale.h"

namespace {

constexpr int32_t CallerColour = 0x123456;
constexpr int32_t Red = 0x0000FF;
constexpr int32_t Blue = 0xFF0000;
constexpr double April1st2012 = 41000;  // a Sunday
constexpr double HalfPastOnePm = 0.5625;
const String NoSectionFits(19, u'#');

// Sets the user's locale before the engine's first use of it, as the program
// does at start-up, and restores it afterwards.
class NumberFormattingTest : public ::testing::Test {
 protected:
  void UseUserLocale(uint32_t localeId) {
    ASSERT_TRUE(GetLocaleFormatSettings(localeId, FormatSettings));
    ResetEngineLocaleCaches();
  }
  void SetUp() override {
    FSaved = FormatSettings;
    UseUserLocale(1033);
  }
  void TearDown() override {
    FormatSettings = FSaved;
    ResetEngineLocaleCaches();
  }

  TFormatSettings FSaved;
};

// Where an expectation comes from: "stated" cases are named by the formatting
// rules, "derived" ones follow from those rules, "mended" ones are where the
// engine deliberately departs from the rules (see the test's comment).
struct TCellCase {
  const char16_t* Format;
  Variant Value;
  uint32_t UserLocale;
  const char16_t* Expected;
  std::optional<int32_t> Colour;  // none: the caller's colour stays
  const char* Source;
  bool Dates1904 = false;
};

Variant DateValue(double serial) { return Variant::FromDate(serial); }

class FormatCellValueTest : public NumberFormattingTest, public ::testing::WithParamInterface<TCellCase> {};

TEST_P(FormatCellValueTest, GivesTextAndColour) {
  const TCellCase& c = GetParam();
  UseUserLocale(c.UserLocale);
  int32_t colour = CallerColour;
  const String text = FormatCellValue(c.Value, c.Format, c.Dates1904, colour);
  EXPECT_EQ(StringToUtf8(text), StringToUtf8(c.Expected)) << c.Source << " case: format " << StringToUtf8(c.Format);
  EXPECT_EQ(colour, c.Colour.value_or(CallerColour)) << c.Source << " case: format " << StringToUtf8(c.Format);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCellValueTest,
    ::testing::Values(
        // Fixed decimals, thousands, sign handling.
        TCellCase{u"0.00", 1234.567, 1033, u"1234.57", {}, "stated"},
        TCellCase{u"0.00", 1234.567, 1031, u"1234,57", {}, "stated"},
        TCellCase{u"#,##0", 12345, 1033, u"12,345", {}, "stated"},
        TCellCase{u"#,##0.00", 1234567.891, 1031, u"1.234.567,89", {}, "derived"},
        TCellCase{u"#,##0;(#,##0)", -5, 1033, u"(5)", {}, "stated"},
        TCellCase{u"0", -5, 1033, u"-5", {}, "stated"},
        TCellCase{u"0.00", -0.001, 1033, u"0.00", {}, "derived"},
        // Sections and conditions.
        TCellCase{u"0;-0", 0, 1033, u"0", {}, "stated"},
        TCellCase{u"0;-0;0.0", 0, 1033, u"0.0", {}, "stated"},
        TCellCase{u"0;-0;0.0;@", -2, 1033, u"-2", {}, "derived"},
        TCellCase{u"[>100]\"big \"0;0", 50, 1033, u"50", {}, "stated"},
        TCellCase{u"[>100]\"big \"0;0", 150, 1033, u"big 150", {}, "derived"},
        TCellCase{u"[>100]0;[<-100]0", 50, 1033, NoSectionFits.c_str(), {}, "stated"},
        TCellCase{u"[<=-1]\"low\";[>=1]\"high\";0", -3, 1033, u"low", {}, "derived"},
        TCellCase{u"[=0]\"none\";0", 0, 1033, u"none", {}, "derived"},
        TCellCase{u"[<>0]0;\"zero\"", 0, 1033, u"zero", {}, "derived"},
        // Colours.
        TCellCase{u"[Red]0", 5, 1033, u"5", Red, "stated"},
        TCellCase{u"[red]0", 5, 1033, u"5", {}, "stated"},
        TCellCase{u"[Blue]#,##0.00;[Red]-#,##0.00", -1234.5, 1033, u"-1,234.50", Red, "derived"},
        TCellCase{u"[Blue]#,##0.00;[Red]-#,##0.00", 1234.5, 1033, u"1,234.50", Blue, "derived"},
        TCellCase{u"[Magenta]General", 7, 1033, u"7", 0xFF00FF, "derived"},
        // Percent and scientific notation.
        TCellCase{u"0%", 0.25, 1033, u"25%", {}, "stated"},
        TCellCase{u"0.0%", 0.1234, 1031, u"12,3%", {}, "derived"},
        TCellCase{u"0.00E+00", 12345, 1033, u"1.23E+04", {}, "derived"},
        TCellCase{u"##0.0E+0", 0.000123, 1033, u"123.0E-6", {}, "derived"},
        // General and plain text.
        TCellCase{u"General", 1234.5, 1031, u"1234,5", {}, "derived"},
        TCellCase{u"General", 0.00001, 1033, u"1E-5", {}, "derived"},
        TCellCase{u"", 2.5, 1033, u"2.5", {}, "derived"},
        TCellCase{u"0 \"units\" 9", 3, 1033, u"3", {}, "derived"},  // "9" is read by no handler
        // Literals and escapes.
        TCellCase{u"\\$0.00_)", 3.5, 1033, u"$3.50 ", {}, "derived"},
        TCellCase{u"$#,##0", -1234, 1033, u"$-1,234", {}, "derived"},
        TCellCase{u"0\" kg\"", 12, 1033, u"12 kg", {}, "derived"},
        // Dates and times.
        TCellCase{u"d-mmm-yy", April1st2012, 1033, u"1-Apr-12", {}, "stated"},
        TCellCase{u"dd/mm/yyyy", April1st2012, 1031, u"01.04.2012", {}, "stated"},
        TCellCase{u"dd/mm/yyyy", April1st2012, 1033, u"01/04/2012", {}, "stated"},
        TCellCase{u"d/m/yyyy", 0, 1033, u"1/1/1904", {}, "stated", true},
        TCellCase{u"d/m/yyyy", DateValue(0), 1033, u"30/12/1899", {}, "derived"},
        TCellCase{u"d/m/yyyy", DateValue(-1), 1033, NoSectionFits.c_str(), {}, "derived"},
        TCellCase{u"d/m/yyyy", 3e6, 1033, u"##", {}, "derived"},
        TCellCase{u"h:mm", HalfPastOnePm, 1033, u"13:30", {}, "derived"},
        TCellCase{u"mm:ss", HalfPastOnePm, 1033, u"12:00", {}, "stated"},  // month, no hour before it
        TCellCase{u"h:mmAM/PM", HalfPastOnePm, 1033, u"1:30PM", {}, "stated"},
        TCellCase{u"h:mm AM/PM", HalfPastOnePm, 1033, u"1:30 PM", {}, "mended"},
        TCellCase{u"hh:mm:ss AM/PM", HalfPastOnePm, 1031, u"01:30:00 PM", {}, "mended"},
        TCellCase{u"dddd", April1st2012, 1031, u"Sonntag", {}, "derived"},
        TCellCase{u"[$-409]dddd", April1st2012, 1031, u"Sunday", {}, "derived"},
        TCellCase{u"[$-407]mmmm", April1st2012, 1033, u"April", {}, "derived"},
        TCellCase{u"[$-407]ddd", April1st2012, 1033, u"So", {}, "derived"},
        TCellCase{u"[$-1234]ddd", April1st2012, 1033, u"Sun", {}, "derived"},  // unknown locale: ignored
        TCellCase{u"[$€-407] #,##0.00", 1234.5, 1033, u"€ 1,234.50", {}, "derived"},
        TCellCase{u"[$-F800]", April1st2012, 1033, u"Sunday, April 1, 2012", {}, "derived"},
        TCellCase{u"[$-F400]", HalfPastOnePm, 1031, u"13:30:00", {}, "derived"},
        // Elapsed times.
        TCellCase{u"[h]:mm", 1.5, 1033, u"36:00", {}, "stated"},
        TCellCase{u"[h]", 1.5, 1033, u"36", {}, "stated"},
        TCellCase{u"[hh]", 0.25, 1033, u"06", {}, "derived"},
        TCellCase{u"[mm]:ss", HalfPastOnePm, 1033, u"810:00", {}, "derived"},
        TCellCase{u"[s]", 1.0 / 86400 * 1.9, 1033, u"1", {}, "derived"},  // truncated, not rounded
        // Text values.
        TCellCase{u"0.00", String(u"abc"), 1033, u"abc", {}, "stated"},
        TCellCase{u"\"Name: \"@", String(u"abc"), 1033, u"Name: abc", {}, "stated"},
        TCellCase{u"0;0;0;[Blue]\"<\"@\">\"", String(u"abc"), 1033, u"<abc>", Blue, "derived"},
        TCellCase{u"[Red]", String(u"abc"), 1033, u"abc", Red, "derived"},
        TCellCase{u"[Red]General", String(u"abc"), 1033, u"abc", Red, "derived"},
        TCellCase{u"[Red]0", String(u"abc"), 1033, u"abc", {}, "derived"},
        TCellCase{u"@ 0", String(u"abc"), 1033, u"abc", {}, "derived"},
        // Booleans and empty values.
        TCellCase{u"0", true, 1033, u"TRUE", {}, "stated"},
        TCellCase{u"0", false, 1033, u"FALSE", {}, "stated"},
        TCellCase{u"0.00", Variant(), 1033, u"", {}, "derived"}));

struct TDateTimeFormatCase {
  const char16_t* Format;
  bool HasDate;
  bool HasTime;
  const char* Source;
};

TEST_F(NumberFormattingTest, IsDateTimeFormatReportsBothFlags) {
  const TDateTimeFormatCase cases[] = {
      {u"General", false, false, "stated"},
      {u"h:mm AM/PM", false, true, "mended"},  // the M of "AM" is no month
      {u"h:mmAM/PM", false, true, "mended"},
      {u"d-mmm-yy", true, false, "derived"},
      {u"mm:ss", true, true, "derived"},
      {u"[h]:mm", false, true, "derived"},
      {u"yyyy-mm-dd hh:mm", true, true, "derived"},
      {u"0.00", false, false, "derived"},
      {u"\\d0", false, false, "derived"},  // an escaped letter at a step's start is literal
      {u"d\\d", true, false, "derived"},  // an escaped letter inside a run is still a code
      {u"\\d d", true, false, "derived"},
      {u"\"d\"0", false, false, "derived"},
      {u"[$-F800]", true, false, "derived"},
      {u"[$-F400]", false, true, "derived"},
      {u"0;[Red]h:mm", false, false, "derived"},  // 10 uses the first section
      {u"[<5]h:mm;0", false, false, "derived"},
      {u"[ss]", false, true, "derived"},
  };
  for (const TDateTimeFormatCase& c : cases) {
    bool hasDate = !c.HasDate, hasTime = !c.HasTime;
    EXPECT_EQ(IsDateTimeFormat(c.Format, hasDate, hasTime), c.HasDate || c.HasTime)
        << c.Source << " case: " << StringToUtf8(c.Format);
    EXPECT_EQ(hasDate, c.HasDate) << c.Source << " case: " << StringToUtf8(c.Format);
    EXPECT_EQ(hasTime, c.HasTime) << c.Source << " case: " << StringToUtf8(c.Format);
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

}  // namespace
