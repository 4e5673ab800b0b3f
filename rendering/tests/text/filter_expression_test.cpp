/*
 * Checks the matching of a text against a filter expression made of comparisons, wildcard
 * patterns, quotes and nested groups. One table of written answers runs through both the one-shot
 * MatchesFilterExpression and the prepared TFilterExpression, and a larger cross product then
 * requires the two to agree in two locales. Random patterns are compared with LiteralPatternMatch,
 * a slow but simple reading of the same rules. The last test uses inputs on which a matcher that
 * backtracks or recurses without limit would not finish.
 */
#include "rendering/text/filter_expression.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/tests/support/locale_scope.h"
#include "rendering/tests/support/literal_pattern_match.h"

namespace {

// Rows are plain brace lists, so the order of the fields matters: the third value is the case
// switch and the fourth the expected answer.
struct FilterCase {
  String Expression, Value;
  bool CaseSensitive, Matches;
};

class FilterExpressions : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterExpressions, Match) {
  // The table is written for English: "," groups digits, "." is the decimal sign and the month
  // comes first, so "1/2/2024" is 2 January.
  LocaleScope locale(kEnglish);
  const FilterCase& c = GetParam();
  EXPECT_EQ(MatchesFilterExpression(c.Expression, c.Value, c.CaseSensitive), c.Matches)
      << testing::PrintToString(c.Expression) << " on " << testing::PrintToString(c.Value);
}

// Several rows tell two readings apart. As text "10" sorts before "5", and "12/31/2023" after
// "1/2/2024", so those rows pass only when numbers and dates are compared as such. The pattern a b
// matches "AB" because blanks outside quotes are dropped from the expression, while the quoted
// form needs the blank. For (A*|B*)&*C on "BX" the left group holds through B*, but *C fails, so
// the whole fails.
INSTANTIATE_TEST_SUITE_P(Table, FilterExpressions,
                         testing::Values(
                             // Comparisons: numbers, then text.
                             FilterCase{u">5", u"7", false, true}, FilterCase{u">5", u"3", false, false},
                             FilterCase{u">5", u"10", false, true},  // numerically, not as text
                             FilterCase{u">=5&<=10", u"5", false, true}, FilterCase{u">=5&<=10", u"10", false, true},
                             FilterCase{u">=5&<=10", u"11", false, false}, FilterCase{u"<5|>10", u"3", false, true},
                             FilterCase{u"<5|>10", u"11", false, true}, FilterCase{u"<5|>10", u"7", false, false},
                             FilterCase{u"<5^>10", u"11", false, true}, FilterCase{u"<5;>10", u"11", false, true},
                             FilterCase{u">B", u"C", false, true}, FilterCase{u">B", u"A", false, false},
                             FilterCase{u">b", u"C", true, false},  // case-sensitive: "C" sorts before "b"
                             FilterCase{u"> 1,000", u"999.5", false, false}, FilterCase{u">-2.5", u"-1", false, true},
                             FilterCase{u">1/2/2024", u"1/3/2024", false, true},  // dates by date
                             FilterCase{u"<1/2/2024", u"12/31/2023", false, true},
                             FilterCase{u"<=\"a b\"", u"A A", false, true},  // a quoted operand is read whole
                             // Patterns.
                             FilterCase{u"  = a* ", u"ABC", false, true}, FilterCase{u"=ab*", u"ABC", false, true},
                             FilterCase{u"a*", u"ABC", true, false}, FilterCase{u"A*", u"ABC", true, true},
                             FilterCase{u"!a", u"a", false, false}, FilterCase{u"!a", u"b", false, true},
                             FilterCase{u"!A*", u"BC", false, true}, FilterCase{u"?B", u"AB", false, true},
                             FilterCase{u"?B", u"B", false, false}, FilterCase{u"?B", u"ABB", false, false},
                             FilterCase{u"\"a b\"", u"A B", false, true}, FilterCase{u"a b", u"AB", false, true},
                             FilterCase{u"", u"", false, true}, FilterCase{u"", u"x", false, false},
                             FilterCase{u"*", u"", false, true}, FilterCase{u"*x*y", u"AXBXCY", false, true},
                             FilterCase{u"*x*y", u"AXBXCYZ", false, false}, FilterCase{u"a**c", u"ABBBC", false, true},
                             // Groups.
                             FilterCase{u"(A|B)&C", u"C", false, false}, FilterCase{u"(A*|B*)&*C", u"AC", false, true},
                             FilterCase{u"(A*|B*)&*C", u"BX", false, false}, FilterCase{u"A&(B|C)", u"A", false, false},
                             FilterCase{u"A*&(*B|*C)", u"AXC", false, true}, FilterCase{u"((A))", u"A", false, true},
                             FilterCase{u"((A)|(B))&(*B)", u"B", false, true},
                             FilterCase{u"(>5&<10)|X", u"7", false, true}, FilterCase{u"(>5&<10)|X", u"X", false, true},
                             FilterCase{u"(>5&<10)|X", u"12", false, false},
                             FilterCase{u"(A", u"A", false, true},  // a group never closed runs to the end
                             FilterCase{u"(=A*)|B", u"ABC", false, true}, FilterCase{u"( = >5 )", u"6", false, true},
                             FilterCase{u"\"(A\"", u"(A", false, true}, FilterCase{u"\"A|B\"", u"A|B", false, true}),
                         [](const testing::TestParamInfo<FilterCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the expression itself cannot serve. The name is the row's
                           // position, and a row inserted in the middle renumbers those after it.
                           return "case" + std::to_string(info.index);
                         });

TEST(FilterExpression, GermanNumbersCompareWithTheirSeparators) {
  LocaleScope locale(kGerman);
  EXPECT_TRUE(MatchesFilterExpression(u">2,5", u"3", false));
  // Here "1.000" is one thousand. Read with a decimal point it would be 1, and 999,5 would not be
  // below it.
  EXPECT_TRUE(MatchesFilterExpression(u"<1.000", u"999,5", false));
  EXPECT_TRUE(MatchesFilterExpression(u">1.2.2024", u"2.2.2024", false)) << "a date is no number";
}

// The expected answers are not written down but taken from the one-shot match. This allows odd
// conditions such as a lone "&", an unclosed quote or a leading ")", for which the test asks only
// that both ways agree.
TEST(FilterExpression, PreparedExpressionAnswersAsTheOneShotMatch) {
  // clang-format off
  const String conditions[] = {u"<999500", u"*12*", u">5", u">=5&<=10", u"<5|>10", u"<5^>10", u"<5;>10",
                               u">B", u">b", u"> 1,000", u">-2.5", u">1/2/2024", u"<=1/2/2024 10:30",
                               u"<=\"a b\"", u">\"x", u"  = a* ", u"a*", u"!a", u"!A*", u"?B", u"*x*y",
                               u"a**c", u"", u"=", u"*", u"!", u"\"", u"&", u"|b", u"a&", u">", u"<=",
                               u">x<y", u"!>5", u">5&A*", u"(A|B)&C", u"(A*|B*)&*C", u"((A)|(B))&(*B)",
                               u"(>5&<10)|X", u"(A", u")A", u"((", u"(=A*)|B", u"( = >5 )", u"\"(A\"",
                               u"\"A|B\"", u"1,5", u">2,5", u"<1.000", u">1.2.2024"};
  // Some texts change their meaning with the locale: "1,000" is one thousand in English and one in
  // German, so a separator fixed for one language would show up here.
  const String texts[] = {u"", u"7", u"12", u"999500", u"999,5", u"1,000", u"3", u"-1", u"1/2/2024",
                          u"1/3/2024 10:30", u"1.2.2024", u"2.2.2024", u"abc", u"ABC", u"a b", u"AXBXCY",
                          u"x<y", u"(A", u"A|B", u"C", u"b", u"AB"};
  // clang-format on
  for (const auto& language : {kEnglish, kGerman}) {
    // The expression is prepared and matched under the same locale; a change of locale between the
    // two steps is not covered by this test.
    LocaleScope locale(language);
    for (const String& condition : conditions)
      for (bool caseSensitive : {false, true}) {
        // One prepared expression answers every text in turn, also with one
        // scratch text kept from a longer or shorter text before.
        const TFilterExpression prepared(condition, caseSensitive);
        String scratch;
        for (const String& text : texts) {
          const bool expected = MatchesFilterExpression(condition, text, caseSensitive);
          EXPECT_EQ(prepared.Matches(text), expected)
              << testing::PrintToString(condition) << " on " << testing::PrintToString(text) << " case "
              << caseSensitive << " locale " << language;
          EXPECT_EQ(prepared.Matches(text, scratch), expected)
              << testing::PrintToString(condition) << " on " << testing::PrintToString(text) << " with scratch";
        }
      }
  }
}

// This runs on the same table as Match, so the prepared form is held to the written answers and
// not only to agreement with the one-shot function.
TEST_P(FilterExpressions, PreparedMatch) {
  LocaleScope locale(kEnglish);
  const FilterCase& c = GetParam();
  EXPECT_EQ(TFilterExpression(c.Expression, c.CaseSensitive).Matches(c.Value), c.Matches)
      << testing::PrintToString(c.Expression) << " on " << testing::PrintToString(c.Value);
}

TEST(FilterExpression, Helpers) {
  EXPECT_EQ(RemoveBlanksOutsideQuotes(u"a b \"c d\" e"), u"ab\"c d\"e");
  // Positions count from 1, and 0 means not found. The "&" at position 3 is inside quotes and is
  // skipped, so the "|" at position 6 is the first hit.
  EXPECT_EQ(FindCharOutsideQuotes(u"&|", u"\"a&b\"|c"), 6);
  // A quote that is never closed protects everything up to the end of the text.
  EXPECT_EQ(FindCharOutsideQuotes(u"&|", u"\"a&b"), 0);
  // The inner pair closes at position 5 and only brings the depth back to one; the bracket at 7
  // closes the first.
  EXPECT_EQ(MatchingParenPos(u"(a(b)c)d"), 7);
  EXPECT_EQ(MatchingParenPos(u"((a)"), 0);
  EXPECT_TRUE(MatchFilterClause(u"ab?", u"ABC", false));
  EXPECT_FALSE(MatchFilterClause(u"ab?", u"ABC", true));
  EXPECT_TRUE(EvaluateFilterClause(u">=10", u"10"));
  EXPECT_FALSE(EvaluateFilterClause(u">10", u"10"));
}

TEST(FilterExpression, PatternsGiveTheAnswersOfTheLiteralRules) {
  // The fixed seed repeats the same rounds on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(7);
  // The "!" has to stay last, because the rounds without negation drop it by shortening the range:
  // with 5 letters the highest index is 4, the quote. No comparison sign is in the list, so each
  // clause is read as a pattern.
  const String alphabet = u"ab*?\"!";
  // Every fourth pattern has no "!", which is matched without the table of tails.
  for (int round = 0; round < 8000; ++round) {
    String pattern, value;
    const size_t letters = round % 4 == 0 ? alphabet.size() - 1 : alphabet.size();
    // The lengths stay at 10 and 8 or below because the reference tries every tail for each run of
    // stars.
    for (int k = std::uniform_int_distribution<int>(0, 10)(random); k > 0; --k)
      pattern.push_back(alphabet[random() % letters]);
    for (int k = std::uniform_int_distribution<int>(0, 8)(random); k > 0; --k) value.push_back(u"ab"[random() % 2]);
    // For example, with !*a on "ba" the reference notes the negation, then tries the tails from
    // the shortest: the empty one fails, "a" matches, and the negation turns the answer into
    // false.
    ASSERT_EQ(EvaluateFilterClause(pattern, value), LiteralPatternMatch(pattern, 0, value, 0))
        << testing::PrintToString(pattern) << " on " << testing::PrintToString(value);
  }
}

TEST(FilterExpression, ManyStarsAndDeepNestingStayCheap) {
  // Thirty stars before a letter the value lacks: trying every split would
  // take longer than the universe's age.
  const String stars = String(30, u'*') + u"b";
  const String value(2000, u'a');
  // Stars with letters between them cannot be folded into one, as a run of adjacent stars can, so
  // this is the harder pattern.
  String pattern;
  for (int i = 0; i < 30; ++i) pattern += u"a*";
  EXPECT_FALSE(MatchesFilterExpression(pattern + u"b", value, true));
  // The same pattern with a final letter that the value does have must still succeed, so giving up
  // early on long inputs is no way to pass.
  EXPECT_TRUE(MatchesFilterExpression(pattern + u"a", value, true));
  EXPECT_FALSE(MatchesFilterExpression(stars, value, true));

  // One nested call for each bracket would need 200000 stack frames, so groups have to be handled
  // without recursion for every level.
  const int depth = 200000;
  const String nested = String(depth, u'(') + u"A" + String(depth, u')');
  EXPECT_TRUE(MatchesFilterExpression(nested, u"a", false));
  // The condition after the outermost bracket still counts: the group matches "a", but B does not.
  EXPECT_FALSE(MatchesFilterExpression(nested + u"&B", u"a", false));
  EXPECT_TRUE(MatchesFilterExpression(String(depth, u'(') + u"A", u"a", false)) << "never closed";
}

}  // namespace
