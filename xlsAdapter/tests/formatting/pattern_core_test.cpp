// The class library's FormatFloat and FormatDateTime and the engine's number and
// date patterns share one pattern core; one table shows both callers side by
// side, alike where they follow the same rule and apart where their rules differ.
#include <gtest/gtest.h>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/locale_settings.h"
#include "xlsAdapter/formatting/date_pattern_formatter.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/formatting/number_pattern_formatter.h"

namespace {

struct TBothCallersCase {
  const char16_t* Pattern;
  long double Value;
  const char16_t* ClassLibrary;
  const char16_t* Engine;
};

TEST(PatternCore, NumberPatternsThroughBothCallers) {
  const TFormatSettings english = LocaleSettings(1033);
  const TBothCallersCase cases[] = {
      {u"#,##0.00", 1234567.891, u"1,234,567.89", u"1,234,567.89"},
      {u"0.00E+00", 12345, u"1.23E+04", u"1.23E+04"},
      {u"#.0 \"x10\" E+0", 1234, u"1.2 x10 E+3", u"1.2 x10 E+3"},
      {u"00000", 42, u"00042", u"00042"},
      {u"0\" kg\"", -12, u"-12 kg", u"-12 kg"},
      {u"#", 0, u"", u""},
      {u"-", 5, u"-", u"-"},  // no placeholder: only the literals
      // 15 significant digits against 18: 0.285 is stored as 0.28499999999999998.
      {u"0.00", 0.285, u"0.29", u"0.28"},
      {u"0", 999999999999999999.0L, u"1E18", u"999999999999999999"},
      // Sections belong to the class library; the engine cuts its own.
      {u"0;(0)", -5, u"(5)", u"-0;(5)"},
      // "?" and fractions belong to the engine.
      {u"0.0?", 1234.5, u"1234.5?", u"1234.5"},
      {u"# ?/?", 7.25, u"7 ?/?", u"7 1/4"},
  };
  for (const TBothCallersCase& c : cases) {
    EXPECT_EQ(StringToUtf8(FormatFloat(c.Pattern, c.Value, english)), StringToUtf8(c.ClassLibrary))
        << "class library, pattern " << StringToUtf8(c.Pattern);
    EXPECT_EQ(StringToUtf8(FormatNumberPattern(c.Pattern, c.Value, english)), StringToUtf8(c.Engine))
        << "engine, pattern " << StringToUtf8(c.Pattern);
  }
}

String EngineDateText(const String& pattern, double value, const TFormatSettings& settings) {
  try {
    return FormatDatePattern(pattern, settings, value);
  } catch (const EConvertError&) {
    return u"(error)";
  }
}

TEST(PatternCore, DatePatternsThroughBothCallers) {
  TFormatSettings english = LocaleSettings(1033);
  EnsureAmPmStrings(english);
  const double tuesday = EncodeDate(2024, 3, 5);
  const double afternoon = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
  const TBothCallersCase cases[] = {
      {u"yyyy-mm-dd hh:nn:ss.zzz", afternoon, u"2024-03-05 14:07:09.045", u"2024-03-05 14:07:09.045"},
      {u"c", tuesday, u"3/5/2024", u"3/5/2024"},
      {u"c", afternoon, u"3/5/2024 2:07:09 PM", u"3/5/2024 2:07:09 PM"},
      {u"c", tuesday + 0.0001 / 86400, u"3/5/2024", u"3/5/2024"},  // less than a millisecond past midnight
      {u"ddd aaa aaaa mmmmm", tuesday, u"Tue Tue Tuesday March", u"Tue Tue Tuesday March"},
      {u"e ee g", tuesday, u"2024 24 ", u"2024 24 "},
      {u"h:mm am/pm", afternoon, u"2:07 pm", u"2:07 pm"},
      {u"\"day\" d", 3e6, u"day 0", u"(error)"},  // past the year 9999
      {u"\"no date\"", 3e6, u"no date", u"no date"},
  };
  for (const TBothCallersCase& c : cases) {
    const double value = static_cast<double>(c.Value);
    EXPECT_EQ(StringToUtf8(FormatDateTime(c.Pattern, value, english)), StringToUtf8(c.ClassLibrary))
        << "class library, pattern " << StringToUtf8(c.Pattern);
    EXPECT_EQ(StringToUtf8(EngineDateText(c.Pattern, value, english)), StringToUtf8(c.Engine))
        << "engine, pattern " << StringToUtf8(c.Pattern);
  }
}

}  // namespace
