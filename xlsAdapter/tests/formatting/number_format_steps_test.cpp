/*
 * Checks how one section of a number format is compiled into a list of steps, with its colour and
 * its date and time flags. Describe turns the steps into short text so that a whole list can be
 * compared at once. Number sections and text sections have separate compilers, and the same code
 * can give different steps in each.
 */
#include "xlsAdapter/formatting/number_format_steps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rtl/number_format.h"

namespace {

// The steps of a section in a short notation: L(literal) Loc(id) E(units/day)
// D(date pattern) N(number pattern, percent count) @ P(plain text).
std::string Describe(const TCompiledSection& section) {
  // Locale 1033 is fixed here, so the separators in the expected texts do not depend on the
  // machine.
  const TFormatSettings settings = [] {
    TFormatSettings s;
    GetLocaleFormatSettings(1033, s);
    return s;
  }();
  std::string out;
  // The order of the steps is the order of output. A section without steps gives an empty text,
  // and a step matching none of the tested types is shown as P.
  for (const TFormatStep& step : section.Steps) {
    if (!out.empty()) out += " ";
    if (const auto* literal = std::get_if<TLiteralStep>(&step))
      out += "L(" + StringToUtf8(literal->Text) + ")";
    else if (const auto* locale = std::get_if<TLocaleStep>(&step))
      out += "Loc(" + std::to_string(locale->LocaleId) + ")";
    else if (const auto* elapsed = std::get_if<TElapsedTimeStep>(&step))
      out += "E(" + std::to_string(static_cast<int>(elapsed->UnitsPerDay)) + "," +
             StringToUtf8(elapsed->Pattern.Format(7, settings)) + ")";
    else if (const auto* date = std::get_if<TDateRunStep>(&step))
      out += "D(" + StringToUtf8(date->Pattern) + ")";
    else if (const auto* run = std::get_if<TNumberRunStep>(&step))
      out += "N(" + StringToUtf8(run->Pattern.Format(1234.5, settings)) + ",x" +
             std::to_string(static_cast<long long>(run->Multiplier)) + ")";
    else if (std::holds_alternative<TTextValueStep>(step))
      out += "@";
    else
      out += "P";
  }
  return out;
}

// Steps is the text expected from Describe; the flags are compared apart from it, since a section
// can set one and still have no steps.
struct TStepCase {
  const char16_t* Section;
  const char* Steps;
  bool HasDate;
  bool HasTime;
};

TEST(CompileNumberSection, ReadsEveryKindOfCode) {
  // The sample 1234.5 shows grouping, decimals and rounding: "#,##0" gives 1,235. Percent signs do
  // not scale it here; each one multiplies the separate factor by 100, so "0%%" gives x10000.
  // Elapsed times use 7, which shows padding: [hh] gives 07, with 24 units a day, and [mm] counts
  // 1440. In date runs, minutes after an hour are rewritten from m to n, so that they cannot be
  // taken for the month.
  const TStepCase cases[] = {
      {u"0.00", "N(1234.50,x1)", false, false},
      {u"#,##0", "N(1,235,x1)", false, false},
      {u"0%", "N(1235%,x100)", false, false},
      {u"0%%", "N(1235%%,x10000)", false, false},
      {u"($#,##0)_-", "L(($) N(1,235,x1) L() )", false, false},
      {u"0\" kg\"", "N(1235 kg,x1)", false, false},  // a later quote: the rest is pattern text
      {u"\"Sum: \"0", "L(Sum: ) N(1235,x1)", false, false},
      {u"0.0?", "N(1234.5,x1)", false, false},
      {u"0*x", "N(1235x,x1)", false, false},
      {u"\\$0", "L($) N(1235,x1)", false, false},
      {u"General", "P", false, false},
      {u"0 General", "N(1235,x1) L( ) P", false, false},
      {u"5", "P", false, false},
      {u"[Red]0", "N(1235,x1)", false, false},
      {u"[>100]0", "N(1235,x1)", false, false},
      {u"[$€-407] #,##0", "L(€) Loc(1031) L( ) N(1,235,x1)", false, false},
      {u"[$USD] 0", "L(USD ) N(1235,x1)", false, false},
      {u"[$-x07]0", "N(1235,x1)", false, false},  // not hexadecimal: no locale
      {u"[$abc", "", false, false},               // an unclosed tag ends the section
      {u"[h]:mm:ss", "E(24,7) D(:nn:ss)", false, true},
      {u"[hh]", "E(24,07)", false, true},
      {u"[mm]:ss", "E(1440,07) D(:ss)", false, true},
      {u"[hm]", "", false, false},  // any other bracket is skipped
      {u"[h", "P", false, false},
      {u"d-mmm-yy", "D(d) N(-,x1) D(mmm) N(-,x1) D(yy)", true, false},  // "-" is a number code
      {u"dd/mm/yyyy", "D(dd/mm/yyyy)", true, false},
      {u"h:mm", "D(h:nn)", false, true},
      {u"mm:ss", "D(mm:ss)", true, true},  // without an hour, mm is the month
      {u"h:mm:ss.000", "D(h:nn:ss.) N(1235,x1)", false, true},
      {u"h\\h", "D(hh)", false, true},
      {u"yyyy\\", "", true, false},  // a backslash ending the section drops the run
      {u"h:mmAM/PM", "D(h:nnAMPM)", false, true},
      {u"h:mm AM/PM", "D(h:nn AMPM)", false, true},   // "AM/PM" belongs to the hour across the blank
      {u"hh:mm:ss  am/pm", "D(hh:nn:ss  AMPM)", false, true},
      {u"AM/PM h", "D(AMPM) L( ) D(h)", false, true},
      {u"h:mm A/P", "D(h:nn) L( ) D(A/P)", false, true},
  };
  for (const TStepCase& c : cases) {
    const TCompiledSection section = CompileNumberSection(c.Section);
    EXPECT_EQ(Describe(section), c.Steps) << StringToUtf8(c.Section);
    EXPECT_EQ(section.HasDate, c.HasDate) << StringToUtf8(c.Section);
    EXPECT_EQ(section.HasTime, c.HasTime) << StringToUtf8(c.Section);
  }
}

TEST(CompileNumberSection, ColourTagsAreCaseSensitiveAndOnlyAtTheStart) {
  // Colours hold red in the lowest byte and blue in the highest, so red is 0x0000FF and blue
  // 0xFF0000.
  EXPECT_EQ(CompileNumberSection(u"[Red]0").Colour, 0x0000FF);
  EXPECT_EQ(CompileNumberSection(u"[Blue]0").Colour, 0xFF0000);
  EXPECT_EQ(CompileNumberSection(u"[Green]0").Colour, 0x008000);
  // An unknown spelling or a tag after the first code leaves the colour unset, which differs from
  // black.
  EXPECT_FALSE(CompileNumberSection(u"[red]0").Colour);
  EXPECT_FALSE(CompileNumberSection(u"0[Red]").Colour);
}

TEST(CompileTextSection, ReadsLiteralsBracketsAndTheTextValue) {
  EXPECT_EQ(Describe(CompileTextSection(u"\"Name: \"@")), "L(Name: ) @");
  // The bracket tag gives its text "x" but no locale step, unlike in a number section, and "_)"
  // gives one blank.
  EXPECT_EQ(Describe(CompileTextSection(u"[Blue][$x-409]@_)")), "L(x) @ L( )");
  // A digit code has no meaning for text and becomes the plain text step.
  EXPECT_EQ(Describe(CompileTextSection(u"@ 0")), "@ L( ) P");
  // Cyan is blue and green together, hence 0xFFFF00 in this byte order.
  EXPECT_EQ(CompileTextSection(u"[Cyan]@").Colour, 0xFFFF00);
}

}  // namespace
