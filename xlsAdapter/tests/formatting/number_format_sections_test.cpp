/*
 * Checks how a number format is cut at its semicolons, how a condition such as [>100] is read, and
 * how a value then picks its section. ChooseFormatSection works on the result of
 * SplitFormatSections, which already carries the condition of each section. Its answer is an
 * index, or -1 if no section fits, and a flag telling whether the minus sign is left out.
 */
#include "xlsAdapter/formatting/number_format_sections.h"

#include <gtest/gtest.h>

#include "platform/rtl/strings.h"

namespace {

TEST(SplitFormatSections, CutsAtSemicolonsOutsideQuotesAndEscapes) {
  // The quoted and the escaped semicolon stay in their sections, with quotes and backslash kept
  // for later steps. The final semicolon would open a fifth section, which is dropped.
  const TFormatSections sections = SplitFormatSections(u"0;\"a;b\";\\;0;;");
  ASSERT_EQ(sections.Count, 4);
  EXPECT_EQ(sections.Texts[0], u"0");
  EXPECT_EQ(sections.Texts[1], u"\"a;b\"");
  EXPECT_EQ(sections.Texts[2], u"\\;0");
  EXPECT_EQ(sections.Texts[3], u"");
}

TEST(SplitFormatSections, StopsAfterTheFourthSection) {
  const TFormatSections sections = SplitFormatSections(u"a;b;c;d;e;f");
  ASSERT_EQ(sections.Count, 4);
  EXPECT_EQ(sections.Texts[3], u"d");
}

TEST(SplitFormatSections, BracketsHideSemicolonsAndAnOpenBracketRunsToTheEnd) {
  EXPECT_EQ(SplitFormatSections(u"[$;x]0;1").Count, 2);
  // The bracket never closes, so the semicolon after Red belongs to it and the count is 2, not 3.
  const TFormatSections open = SplitFormatSections(u"0;[Red;1");
  ASSERT_EQ(open.Count, 2);
  EXPECT_EQ(open.Texts[1], u"[Red;1");
  EXPECT_EQ(SplitFormatSections(u"").Count, 1);
  // A semicolon at the end opens an empty second section, which differs from having one section.
  EXPECT_EQ(SplitFormatSections(u"0;").Count, 2);
}

TEST(ReadSectionCondition, ReadsOperatorsAndInvariantNumbers) {
  // Numbers use a point whatever the locale, so "1,5" is refused. A blank after the operator is
  // allowed; a missing number or closing bracket leaves the condition unassigned.
  struct {
    const char16_t* Text;
    bool Assigned;
    TConditionOperator Operator;
    long double Number;
  } cases[] = {
      {u"[<5]", true, TConditionOperator::Less, 5},        {u"[<=-1.5]", true, TConditionOperator::LessEqual, -1.5L},
      {u"[<>0]", true, TConditionOperator::NotEqual, 0},   {u"[=1e2]", true, TConditionOperator::Equal, 100},
      {u"[>100]", true, TConditionOperator::Greater, 100}, {u"[>= 7]", true, TConditionOperator::GreaterEqual, 7},
      {u"[>1,5]", false, {}, 0},                           {u"[>]", false, {}, 0},
      {u"[Red]", false, {}, 0},                            {u"[>5", false, {}, 0},
      {u"[h]", false, {}, 0},
  };
  for (const auto& c : cases) {
    const TSectionCondition condition = ReadSectionCondition(c.Text, 0);
    EXPECT_EQ(condition.Assigned, c.Assigned) << StringToUtf8(c.Text);
    // Operator and number mean nothing without a condition, so they are not compared.
    if (!c.Assigned) continue;
    EXPECT_EQ(condition.Operator, c.Operator) << StringToUtf8(c.Text);
    EXPECT_EQ(condition.Number, c.Number) << StringToUtf8(c.Text);
  }
}

TEST(ReadSectionCondition, ALaterConditionReplacesAnEarlierOne) {
  const TFormatSections sections = SplitFormatSections(u"[>1][<9]0");
  EXPECT_EQ(sections.Conditions[0].Operator, TConditionOperator::Less);
}

// Section is the expected index, with -1 for no fit.
struct TChoiceCase {
  const char16_t* Format;
  double Value;
  int Section;
  bool DropSign;
};

TEST(ChooseFormatSection, PicksBySignCountAndConditions) {
  // Conditions are tried in order before the sign rules matter: with "[<0]a;[<0]b;c", value 1
  // fails twice and reaches index 2. The flag depends on the section, not on the value's sign, so
  // "[=5]0;0" sets it even for 5. A fourth section is not used for numbers.
  const TChoiceCase cases[] = {
      {u"0", -5, 0, false},                   // one section: negative keeps its sign
      {u"0;(0)", -5, 1, true},                // the negative section drops the sign
      {u"0;-0", 0, 0, false},                 // two sections: zero uses the first
      {u"0;-0;z", 0, 2, false},               // three: zero uses the third
      {u"0;-0;z", 5, 0, false},
      {u"[>100]0;0", 50, 1, false},           // a failed condition: the next section
      {u"[>100]0;0", 150, 0, false},
      {u"[>100]0;[<-100]0", 50, -1, false},   // nothing fits
      {u"[>-5]0;0", -10, 1, true},            // complement of "> N" with N <= 0 drops the sign
      {u"[<0]0;0", -3, 0, true},              // "< N" with N <= 0 drops the sign itself
      {u"[=5]0;0", 5, 0, true},
      {u"0;0;0;@", 0, 2, false},
      {u"[<0]a;[<0]b;c", 1, 2, false},
  };
  for (const TChoiceCase& c : cases) {
    const TChosenSection chosen = ChooseFormatSection(SplitFormatSections(c.Format), c.Value);
    EXPECT_EQ(chosen.Index, c.Section) << StringToUtf8(c.Format) << " " << c.Value;
    EXPECT_EQ(chosen.DropSign, c.DropSign) << StringToUtf8(c.Format) << " " << c.Value;
  }
}

}  // namespace
