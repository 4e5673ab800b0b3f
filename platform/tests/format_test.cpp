/*
 * Runs Format over tables of format texts and arguments, first under English and German settings
 * and then for star widths, argument indexes, pointers and malformed formats. Locale fetches the
 * settings for an id, and Apply turns a table row into a call. Later tests pass no settings, so
 * where a number has a decimal mark they rely on the default one.
 */
#include "platform/rtl/format.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/messages.h"

namespace {

TFormatSettings Locale(uint32_t id) {
  TFormatSettings settings;
  EXPECT_TRUE(GetLocaleFormatSettings(id, settings));
  return settings;
}

struct FormatCase {
  const char16_t* format;
  std::vector<TVarRec> args;
  const char16_t* english;
  const char16_t* german;
};

String Apply(const FormatCase& c, const TFormatSettings& settings) {
  // Format takes an initializer list; spell out the few argument counts used.
  switch (c.args.size()) {
    case 0: return Format(c.format, {}, settings);
    case 1: return Format(c.format, {c.args[0]}, settings);
    case 2: return Format(c.format, {c.args[0], c.args[1]}, settings);
    // Takes three arguments for any larger count: a row with four would lose the last one
    // unnoticed, so a longer row needs its own case.
    default: return Format(c.format, {c.args[0], c.args[1], c.args[2]}, settings);
  }
}

TEST(FormatTest, ConversionsUnderEnglishAndGermanSettings) {
  const TFormatSettings english = Locale(1033);
  const TFormatSettings german = Locale(1031);
  // Some rows pin down rules that are easy to break. A precision on %d counts digits without the
  // sign, so -12 under %.8d has eight digits after the minus. %u and %X follow the width of the
  // argument, so -1 gives 4294967295 as an int and 18446744073709551615 as a long long. A half
  // rounds away from zero (2.5 gives 3), and -0.001 rounded to two places loses its sign. Under %e
  // the precision counts all digits, so %.3e gives -1.23E-004.
  const std::vector<FormatCase> cases = {
      {u"plain 100%% text", {}, u"plain 100% text", u"plain 100% text"},
      {u"%d|%5d|%-5d|", {42, 42, 42}, u"42|   42|42   |", u"42|   42|42   |"},
      {u"%.8d", {-12}, u"-00000012", u"-00000012"},
      {u"%u", {-1}, u"4294967295", u"4294967295"},
      {u"%u", {-1LL}, u"18446744073709551615", u"18446744073709551615"},
      {u"%d", {-9223372036854775807LL - 1}, u"-9223372036854775808", u"-9223372036854775808"},
      {u"Record with ID 0x%x is invalid", {0x3cab}, u"Record with ID 0x3CAB is invalid",
       u"Record with ID 0x3CAB is invalid"},
      {u"[%2x]", {0xb}, u"[ B]", u"[ B]"},
      {u"%.4x|%X", {255, -1}, u"00FF|FFFFFFFF", u"00FF|FFFFFFFF"},
      {u"%s and %s", {u"a", String(u"bc")}, u"a and bc", u"a and bc"},
      {u"%.2s|%s|%-3s|", {u"abcdef", u'x', u"y"}, u"ab|x|y  |", u"ab|x|y  |"},
      {u"%f", {1.5}, u"1.50", u"1,50"},
      {u"%.2f", {-0.001}, u"0.00", u"0,00"},
      {u"%.2f", {2.675L}, u"2.68", u"2,68"},
      {u"%.0f", {2.5}, u"3", u"3"},
      {u"%g", {0.1}, u"0.1", u"0,1"},
      {u"%g", {1e20}, u"1E020", u"1E020"},
      {u"%g|%g", {2.0, 1e-5}, u"2|1E-005", u"2|1E-005"},
      {u"%e", {1234.5}, u"1.23450000000000E+003", u"1,23450000000000E+003"},
      {u"%.3e", {-0.000123456}, u"-1.23E-004", u"-1,23E-004"},
      {u"%n", {1234567.891}, u"1,234,567.89", u"1.234.567,89"},
      {u"%.0n", {999.5}, u"1,000", u"1.000"},
      {u"%m", {-1234.5}, u"($1,234.50)", u"-1.234,50 €"},
      {u"%.1m", {5.0}, u"$5.0", u"5,0 €"},
      {u"%1:s %0:s %s", {u"a", u"b", u"c"}, u"b a b", u"b a b"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Apply(c, english), c.english) << StringToUtf8(c.format);
    EXPECT_EQ(Apply(c, german), c.german) << StringToUtf8(c.format);
  }
}

TEST(FormatTest, StarTakesWidthAndPrecisionFromArguments) {
  // Each star takes an argument just before the value it applies to: width 4 for 7, width 3 for 8,
  // precision 3 for 9.
  EXPECT_EQ(Format(u"%*d|%-*d|%.*d", {4, 7, 3, 8, 3, 9}), u"   7|8  |009");
  // A negative width from a star means left alignment, here in a field of 4.
  EXPECT_EQ(Format(u"%*d|", {-4, 7}), u"7   |");
  // The index names the argument of the star, so the width is argument 0 and the value is the one
  // after it.
  EXPECT_EQ(Format(u"%0:*d", {5, 1}), u"    1");
}

TEST(FormatTest, IndexContinuesWithTheFollowingArgument) {
  // An index moves the position for what follows: %1:d prints 2 and the next %d prints 3, then
  // %0:d goes back to 1 and the last %d prints 2.
  EXPECT_EQ(Format(u"%1:d %d %0:d %d", {1, 2, 3}), u"2 3 1 2");
}

TEST(FormatTest, TypeLettersIgnoreCase) { EXPECT_EQ(Format(u"%D %S %X", {10, u"t", 10}), u"10 t A"); }

TEST(FormatTest, PointerPrintsAllHexDigits) {
  const int value = 0;
  const String text = Format(u"%p", {static_cast<const void*>(&value)});
  // Two digits a byte with leading zeros and no prefix, so 16 characters where pointers have 64
  // bits.
  EXPECT_EQ(text.size(), 2 * sizeof(void*));
  EXPECT_EQ(text.find_first_not_of(u"0123456789ABCDEF"), String::npos);
}

struct BadFormat {
  const char16_t* format;
  std::vector<TVarRec> args;
  const char16_t* message;
};

TEST(FormatTest, BadFormatsRaiseConversionErrors) {
  // Arguments are not converted to suit the letter: an integer under %f and a Boolean under %d are
  // refused. A missing argument and an oversized width or precision have messages of their own.
  const std::vector<BadFormat> cases = {
      {u"%d", {u"text"}, u"Format '%d' ungültig oder nicht kompatibel mit Argument"},
      {u"value %s", {3}, u"Format 'value %s' ungültig oder nicht kompatibel mit Argument"},
      {u"%f", {3}, u"Format '%f' ungültig oder nicht kompatibel mit Argument"},
      {u"%x", {2.5}, u"Format '%x' ungültig oder nicht kompatibel mit Argument"},
      {u"%d", {true}, u"Format '%d' ungültig oder nicht kompatibel mit Argument"},
      {u"%y", {1}, u"Format '%y' ungültig oder nicht kompatibel mit Argument"},
      {u"50%", {}, u"Format '50%' ungültig oder nicht kompatibel mit Argument"},
      {u"%*d", {u"w", 1}, u"Format '%*d' ungültig oder nicht kompatibel mit Argument"},
      {u"%d %d", {1}, u"Kein Argument für Format '%d %d'"},
      {u"%3:d", {1}, u"Kein Argument für Format '%3:d'"},
      {u"%s", {}, u"Kein Argument für Format '%s'"},
      {u"%99999999999d", {1}, u"Format-String zu lang"},
      {u"%.99999999d", {1}, u"Format-String zu lang"},
  };
  for (const BadFormat& c : cases) {
    try {
      if (c.args.empty())
        Format(c.format, {});
      else if (c.args.size() == 1)
        Format(c.format, {c.args[0]});
      else
        Format(c.format, {c.args[0], c.args[1]});
      // Reached when Format returns without raising. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "no error for " << StringToUtf8(c.format);
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message) << StringToUtf8(c.format);
    }
  }
}

TEST(FormatTest, UserTextIsNeverInterpretedByPrintf) {
  // The percent signs stand in the argument, and the format text alone is searched for
  // conversions.
  EXPECT_EQ(Format(u"%s", {u"%n%n%s%p"}), u"%n%n%s%p");
  EXPECT_EQ(Format(u"%.3f", {1.0L / 3}), u"0.333");
}

}  // namespace
