/*
 * Runs SplitTextAndUnit over a table of texts and unit lists, checking first whether the text
 * splits and then, only if it does, both parts.
 */
#include <gtest/gtest.h>

#include "controls/editbutton/text_and_unit.h"

namespace {

struct SplitCase {
  const char16_t* Text;
  std::vector<String> Units;
  // When false, Value and Unit are null and never read, as the test returns before making Strings
  // of them.
  bool Splits;
  const char16_t* Value;
  const char16_t* Unit;
};

class TextAndUnitSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TextAndUnitSplit, TakesTheLongestListedUnitThatEndsTheText) {
  const SplitCase& c = GetParam();
  TStringList units;
  for (const String& u : c.Units) units.Add(u);
  auto split = SplitTextAndUnit(c.Text, units);
  // A mismatch must end the test here, or an empty split would be dereferenced below.
  ASSERT_EQ(split.has_value(), c.Splits);
  if (!c.Splits) return;
  EXPECT_EQ(split->Text, String(c.Value));
  EXPECT_EQ(split->Unit, String(c.Unit));
}

// A text that is only a unit still splits: "m" gives an empty value and "m".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAndUnitSplit,
    ::testing::Values(
        SplitCase{u"5cm", {u"m", u"cm"}, true, u"5", u"cm"},  // the longer suffix wins, whatever the order
        SplitCase{u"5cm", {u"cm", u"m"}, true, u"5", u"cm"}, SplitCase{u"15mm", {u"m", u"mm"}, true, u"15", u"mm"},
        SplitCase{u"5m5m", {u"m"}, true, u"5m5", u"m"},  // an earlier occurrence does not matter
        SplitCase{u"12kg", {u"m", u"cm"}, false, nullptr, nullptr}, SplitCase{u"12", {}, false, nullptr, nullptr},
        SplitCase{u"m", {u"m"}, true, u"", u"m"},
        SplitCase{u"5", {u"", u"cm"}, false, nullptr, nullptr},  // an empty entry is no unit
        SplitCase{u"5CM", {u"cm"}, false, nullptr, nullptr},     // units are case-sensitive
        SplitCase{u"", {u"m"}, false, nullptr, nullptr}));

}  // namespace
