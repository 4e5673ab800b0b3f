/*
 * Cuts a number format at its semicolons and picks the section that applies to a value.
 * SplitFormatSections stores each section's text and, through ReadSectionCondition, its bracketed
 * condition. ChooseFormatSection then evaluates the conditions and falls back on the value's sign
 * when none holds. Its DropSign result says whether the chosen section shows the value without its
 * minus sign.
 */
#include "xlsAdapter/formatting/number_format_sections.h"

#include "xlsAdapter/engine_utilities.h"

namespace {

// The condition bracket needs "[", an operator and at least one more character.
constexpr size_t MinConditionLength = 4;

}  // namespace

TResultCondition TSectionCondition::Evaluate(double value) const {
  TResultCondition result;
  if (!Assigned) return result;
  const long double v = value;
  const long double n = Number;
  bool holds = false;
  switch (Operator) {
    case TConditionOperator::Less:
      holds = v < n;
      // SupressNeg applies when the condition holds, SupressNegComp when it fails. Under [<0] all
      // matching values are negative, so the sign can go; [<5] matches both -3 and 3, so it has to
      // stay.
      result.SupressNeg = n <= 0;
      result.SupressNegComp = true;
      break;
    case TConditionOperator::LessEqual:
      holds = v <= n;
      result.SupressNeg = n <= 0;
      result.SupressNegComp = true;
      break;
    case TConditionOperator::NotEqual:
      holds = v != n;
      result.SupressNegComp = true;
      break;
    case TConditionOperator::Equal:
      holds = v == n;
      result.SupressNeg = true;
      break;
    case TConditionOperator::Greater:
      holds = v > n;
      result.SupressNegComp = n <= 0;
      break;
    case TConditionOperator::GreaterEqual:
      holds = v >= n;
      result.SupressNegComp = n <= 0;
      break;
  }
  result.Assigned = true;
  result.Complement = !holds;
  return result;
}

TSectionCondition ReadSectionCondition(const String& format, size_t open) {
  TSectionCondition condition;
  // The shortest condition is like "[<5]"; this check also makes the two reads below stay inside
  // the text.
  if (open + MinConditionLength > format.size()) return condition;
  const char16_t first = format[open + 1];
  const char16_t second = format[open + 2];
  size_t numberStart = open + 2;
  // Two-character operators are tested before "<" and ">" alone, or their second character would
  // end up in the number. In "[>=100]" the number starts three characters after the bracket.
  if (first == u'<' && second == u'=') {
    condition.Operator = TConditionOperator::LessEqual;
    ++numberStart;
  } else if (first == u'<' && second == u'>') {
    condition.Operator = TConditionOperator::NotEqual;
    ++numberStart;
  } else if (first == u'<') {
    condition.Operator = TConditionOperator::Less;
  } else if (first == u'=') {
    condition.Operator = TConditionOperator::Equal;
  } else if (first == u'>' && second == u'=') {
    condition.Operator = TConditionOperator::GreaterEqual;
    ++numberStart;
  } else if (first == u'>') {
    condition.Operator = TConditionOperator::Greater;
  } else {
    return condition;
  }
  const size_t close = format.find(u']', numberStart);
  if (close == String::npos) return condition;
  long double number = 0;
  // Operator may already be set on this return, so callers must go by Assigned.
  if (!TryParseInvariantNumber(format.substr(numberStart, close - numberStart), number)) return condition;
  condition.Number = number;
  condition.Assigned = true;
  return condition;
}

TFormatSections SplitFormatSections(const String& format) {
  TFormatSections sections;
  size_t sectionStart = 0;
  int index = 0;
  bool quoted = false;
  size_t i = 0;
  while (i < format.size()) {
    const char16_t c = format[i];
    if (c == u'"') {
      quoted = !quoted;
      ++i;
    } else if (quoted) {
      ++i;
    } else if (c == u'\\') {
      // Skips the escaped character too, so "\;" does not end a section.
      i += 2;
    } else if (c == u'[') {
      if (i + MinConditionLength <= format.size()) {
        const TSectionCondition condition = ReadSectionCondition(format, i);
        // A bracket that is no condition, such as a colour tag, leaves an earlier condition of the
        // section in place.
        if (condition.Assigned) sections.Conditions[index] = condition;
      }
      const size_t close = format.find(u']', i + 1);
      // Jumping past the bracket keeps a semicolon or quote inside it from counting; an unclosed
      // bracket takes the rest of the text.
      i = close == String::npos ? format.size() : close + 1;
    } else if (c == u';') {
      sections.Texts[index] = format.substr(sectionStart, i - sectionStart);
      sectionStart = i + 1;
      ++i;
      // Stops before index can run past the arrays; text after this semicolon is ignored.
      if (++index == TFormatSections::MaxCount) {
        sections.Count = index;
        return sections;
      }
    } else {
      ++i;
    }
  }
  // "0;" gives two sections, the second empty, and an empty format gives one empty section.
  sections.Texts[index] = sectionStart < format.size() ? format.substr(sectionStart) : String();
  sections.Count = index + 1;
  return sections;
}

TChosenSection ChooseFormatSection(const TFormatSections& sections, double value) {
  const int count = sections.Count;
  std::array<TResultCondition, TFormatSections::MaxCount> results;
  for (int k = 0; k < count; ++k) results[k] = sections.Conditions[k].Evaluate(value);

  TChosenSection chosen;
  for (int k = 0; k < count; ++k) {
    // The first condition that holds wins, even over an earlier section without a condition.
    if (results[k].Assigned && !results[k].Complement) {
      chosen.Index = k;
      chosen.DropSign = results[k].SupressNeg;
      return chosen;
    }
  }
  // With three unconditional sections 7 takes the first, -2 the second and 0 the third; with two,
  // 0 takes the first.
  if (!results[0].Assigned && (value > 0 || count <= 1 || (value == 0 && count <= 2))) {
    chosen.Index = 0;
  } else if (!results[1].Assigned && (value < 0 || count <= 2)) {
    chosen.Index = 1;
    // For "[>100]0;0" and -5, the second section is taken and the sign stays, since values failing
    // the first condition can have either sign.
    chosen.DropSign = count == 2 && results[0].Assigned ? results[0].SupressNegComp : true;
  } else {
    chosen.Index = !results[2].Assigned ? 2 : 3;
  }
  // The fallback can name a section the format lacks, as when a lone section's condition fails.
  if (chosen.Index >= count) return TChosenSection();
  return chosen;
}
