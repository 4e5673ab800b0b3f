#include "rendering/text/filter_expression.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/date_time_type.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/date_text.h"
#include "rendering/text/number_kinds.h"

namespace {

constexpr char16_t kOperators[] = u"(;^&|";

// The first operator character in [from, to) outside double quotes, counting
// quotes from `from`; npos when there is none.
size_t FindOperator(const String& text, size_t from, size_t to) {
  bool inQuotes = false;
  for (size_t i = from; i < to; ++i) {
    if (text[i] == u'"') inQuotes = !inQuotes;
    if (!inQuotes && std::char_traits<char16_t>::find(kOperators, 5, text[i])) return i;
  }
  return String::npos;
}

// For every "(" the index of the ")" that closes it (npos when none), found in
// one pass: the closing parenthesis of a group is the first at which as many
// ")" as "(" have been read since the group began, quotes notwithstanding.
std::vector<size_t> ClosingParens(const String& text) {
  std::vector<size_t> closing(text.size(), String::npos), open;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'(') {
      open.push_back(i);
    } else if (text[i] == u')' && !open.empty()) {
      closing[open.back()] = i;
      open.pop_back();
    }
  }
  return closing;
}

bool Combine(bool result, char16_t pending, bool clause) {
  switch (pending) {
    case 0: return clause;
    case u'&': return result && clause;
    case u'(': return result;
    default: return result || clause;  // ";", "^" and "|"
  }
}

// A number when the text with "." as decimal point converts completely and is
// no date of the locale.
bool AsFilterNumber(const String& text, long double& number) {
  int code = 0;
  Val(NormalizeDecimalText(text), number, code);
  TDateTime date = 0;
  return code == 0 && !ParseLocaleDateTime(text, date);
}

// The operand after the comparison sign at `sign` ("=" after it included in
// the sign). A quoted operand is read whole, blanks included; otherwise it runs
// to a blank, the end, or an "&" or "|" outside quotes, and a closing quote is
// dropped.
String ComparisonOperand(const String& clause, size_t sign, bool& orEqual) {
  size_t i = sign + 1;
  orEqual = i < clause.size() && clause[i] == u'=';
  if (orEqual) ++i;
  while (i < clause.size() && clause[i] == u' ') ++i;
  if (i < clause.size() && clause[i] == u'"') {
    const size_t close = clause.find(u'"', i + 1);
    return clause.substr(i + 1, close == String::npos ? String::npos : close - i - 1);
  }
  size_t end = i;
  bool inQuotes = false;
  for (; end < clause.size(); ++end) {
    const char16_t c = clause[end];
    if (c == u'"') inQuotes = !inQuotes;
    if (c == u' ' || (!inQuotes && (c == u'&' || c == u'|'))) break;
  }
  String operand = clause.substr(i, end - i);
  if (!operand.empty() && operand.back() == u'"') operand.pop_back();
  return operand;
}

// One stretch of a pattern between runs of "*", walked against the value from
// `at`: whether every character matched, the negation flag as it stood when
// the walk ended, and where in the value it ended.
struct TSegmentWalk {
  bool Matched;
  bool Negated;
  size_t End;
};

TSegmentWalk WalkSegment(const String& pattern, size_t from, size_t to, const String& value, size_t at) {
  bool negated = false;
  for (size_t k = from; k < to; ++k) {
    const char16_t c = pattern[k];
    if (c == u'!') {
      negated = true;
    } else if (c != u'"') {
      if (at == value.size() || (c != u'?' && c != value[at])) return {false, negated, at};
      ++at;
    }
  }
  return {true, negated, at};
}

using TStretches = std::vector<std::pair<size_t, size_t>>;

// The stretches of a pattern between runs of "*", as [begin, end) positions.
TStretches PatternStretches(const String& pattern) {
  TStretches stretches;
  size_t start = 0;
  for (size_t i = 0; i < pattern.size();) {
    if (pattern[i] == u'*') {
      stretches.emplace_back(start, i);
      while (i < pattern.size() && pattern[i] == u'*') ++i;
      start = i;
    } else {
      ++i;
    }
  }
  stretches.emplace_back(start, pattern.size());
  return stretches;
}

// The pattern match: "*" tries every tail of the value for the rest of the
// pattern, and each such rest keeps its own negation flag. The answer for the
// rest after each run of "*" is worked out once per value position, from the
// last stretch to the first, instead of trying the tails again for every way
// the earlier stretches could match.
bool PatternMatches(const String& pattern, const TStretches& stretches, const String& value) {
  const size_t n = value.size();
  // The match of stretch s from value position j, given whether the rest
  // matches some tail from each position (nullptr for the last stretch).
  auto matchFrom = [&](size_t s, size_t j, const std::vector<char>* restFrom) {
    const TSegmentWalk walk = WalkSegment(pattern, stretches[s].first, stretches[s].second, value, j);
    const bool matched = walk.Matched && (restFrom ? (*restFrom)[walk.End] != 0 : walk.End == n);
    return matched != walk.Negated;
  };
  // restFrom[j]: the stretches after the current one match from some position >= j.
  std::vector<char> restFrom;
  for (size_t s = stretches.size() - 1; s >= 1; --s) {
    std::vector<char> current(n + 2, 0);
    for (size_t j = n + 1; j-- > 0;)
      current[j] = matchFrom(s, j, restFrom.empty() ? nullptr : &restFrom) || current[j + 1];
    restFrom.swap(current);
  }
  return matchFrom(0, 0, restFrom.empty() ? nullptr : &restFrom);
}

// Without "!" a pattern matches as a plain wildcard pattern: the first
// stretch at the start, the last at the end, and each stretch between at
// the first place after the one before (each stretch takes a fixed number
// of characters, so an earlier place never leaves less room for the rest).
bool PlainPatternMatches(const String& pattern, const TStretches& stretches, const String& value) {
  const size_t n = value.size();
  TSegmentWalk walk = WalkSegment(pattern, stretches.front().first, stretches.front().second, value, 0);
  if (!walk.Matched) return false;
  if (stretches.size() == 1) return walk.End == n;
  size_t at = walk.End;
  for (size_t s = 1; s + 1 < stretches.size(); ++s) {
    for (;; ++at) {
      if (at > n) return false;
      walk = WalkSegment(pattern, stretches[s].first, stretches[s].second, value, at);
      if (walk.Matched) break;
    }
    at = walk.End;
  }
  const auto& last = stretches.back();
  const size_t length = static_cast<size_t>(std::count_if(pattern.begin() + static_cast<ptrdiff_t>(last.first),
                                                          pattern.begin() + static_cast<ptrdiff_t>(last.second),
                                                          [](char16_t c) { return c != u'"'; }));
  return length <= n - at && WalkSegment(pattern, last.first, last.second, value, n - length).Matched;
}

// A comparison operand with what it reads as, worked out once.
struct TFilterOperand {
  String Text;  // the first 255 characters: text comparison goes no further
  bool IsNumber = false, IsDate = false, OrEqual = false;
  long double Number = 0;
  TDateTime Date = 0;
};

TFilterOperand ReadOperand(const String& clause, size_t sign) {
  constexpr size_t kCompared = 255;
  TFilterOperand operand;
  const String text = ComparisonOperand(clause, sign, operand.OrEqual);
  operand.IsNumber = AsFilterNumber(text, operand.Number);
  operand.IsDate = ParseLocaleDateTime(text, operand.Date);
  operand.Text = text.substr(0, kCompared);
  return operand;
}

// < 0, 0 or > 0 as the value sorts before, with or after the operand: as
// numbers when both are numbers, else as dates when both are dates, else as
// texts.
int CompareWithOperand(const String& value, const TFilterOperand& operand) {
  long double a = 0;
  if (operand.IsNumber && AsFilterNumber(value, a)) return a < operand.Number ? -1 : a > operand.Number ? 1 : 0;
  TDateTime x = 0;
  if (operand.IsDate && ParseLocaleDateTime(value, x)) return x < operand.Date ? -1 : x > operand.Date ? 1 : 0;
  constexpr size_t kCompared = 255;
  return CompareStr(value.substr(0, kCompared), operand.Text);
}

// Walks the groups and clauses of an expression (blanks removed, leading "="
// dropped, cased as compared) from left to right and joins the answers that
// clauseAnswer(begin, end) gives for its clauses. The clauses are asked in
// the same order whatever they answer. closing is ClosingParens(text), or
// empty when the text has no "(".
template <class ClauseAnswer>
bool EvaluateGroups(const String& text, const std::vector<size_t>& closing, ClauseAnswer&& clauseAnswer) {
  // Groups are evaluated on an explicit stack, so deep nesting needs no call
  // stack. A group that is never closed runs to the end of its enclosing text.
  struct TGroup {
    size_t End, Pos;
    bool Result;
    char16_t Pending;
  };
  std::vector<TGroup> groups{{text.size(), 0, true, 0}};
  bool finishedGroup = false, groupResult = false;
  for (;;) {
    TGroup& group = groups.back();
    if (finishedGroup) {
      group.Result = Combine(group.Result, group.Pending, groupResult);
      group.Pending = u'(';
      finishedGroup = false;
    }
    if (group.Pos < group.End && text[group.Pos] == u'(') {
      const size_t close = std::min(closing[group.Pos], group.End);
      // A group is an expression of its own: a leading "=" is dropped there too.
      const size_t inner = group.Pos + 1 < close && text[group.Pos + 1] == u'=' ? group.Pos + 2 : group.Pos + 1;
      group.Pos = close < group.End ? close + 1 : group.End;
      groups.push_back({close, inner, true, 0});
      continue;
    }
    const size_t op = FindOperator(text, group.Pos, group.End);
    const size_t clauseEnd = op == String::npos ? group.End : op;
    group.Result = Combine(group.Result, group.Pending, clauseAnswer(group.Pos, clauseEnd));
    if (op != String::npos) {
      group.Pending = text[op];
      group.Pos = op + 1;
      continue;
    }
    groupResult = group.Result;
    groups.pop_back();
    if (groups.empty()) return groupResult;
    finishedGroup = true;
  }
}

// The expression text as its clauses see it.
String NormalizedExpression(const String& expression, bool caseSensitive) {
  String text = RemoveBlanksOutsideQuotes(Trim(expression));
  if (!text.empty() && text[0] == u'=') text.erase(0, 1);
  // Upper-casing keeps every length, so the whole expression can be cased once.
  return caseSensitive ? text : AnsiUpperCase(text);
}

}  // namespace

// One clause with its signs found, operands read and pattern cut into
// stretches.
struct TFilterExpression::TClause {
  explicit TClause(const String& clause)
      : Text(clause),
        GreaterSign(clause.find(u'>')),
        LessSign(clause.find(u'<')),
        HasNot(clause.find(u'!') != String::npos),
        HasXor(clause.find(u'^') != String::npos),
        HasAnd(clause.find(u'&') != String::npos),
        Stretches(PatternStretches(clause)) {
    if (GreaterSign != String::npos) Greater = ReadOperand(clause, GreaterSign);
    if (LessSign != String::npos) Less = ReadOperand(clause, LessSign);
  }

  bool Matches(const String& value) const {
    bool greater = true, less = true, hasGreater = false, hasLess = false;
    if (GreaterSign != String::npos) {
      const int order = CompareWithOperand(value, Greater);
      greater = Greater.OrEqual ? order >= 0 : order > 0;
      hasGreater = true;
    }
    if (LessSign != String::npos) {
      const int order = CompareWithOperand(value, Less);
      less = Less.OrEqual ? order <= 0 : order < 0;
      hasLess = true;
    }
    if (HasNot) hasGreater = hasLess = true;
    if (HasXor && (hasGreater || hasLess)) return greater || less;
    if (HasAnd && hasGreater && hasLess) return greater && less;
    if (GreaterSign != String::npos && greater) return true;
    if (LessSign != String::npos && less) return true;
    return HasNot ? PatternMatches(Text, Stretches, value) : PlainPatternMatches(Text, Stretches, value);
  }

  String Text;
  size_t GreaterSign, LessSign;
  bool HasNot, HasXor, HasAnd;
  TFilterOperand Greater, Less;
  TStretches Stretches;
};

TFilterExpression::TFilterExpression(const String& expression, bool caseSensitive)
    : FText(NormalizedExpression(expression, caseSensitive)), FCaseSensitive(caseSensitive) {
  // Only a "(" is looked up in the table of closing parentheses.
  if (FText.find(u'(') != String::npos) FClosing = ClosingParens(FText);
  // The clauses are read once, in the order every evaluation asks for them.
  EvaluateGroups(FText, FClosing, [this](size_t begin, size_t end) {
    FClauses.emplace_back(FText.substr(begin, end - begin));
    return false;
  });
}

TFilterExpression::TFilterExpression(TFilterExpression&&) noexcept = default;
TFilterExpression& TFilterExpression::operator=(TFilterExpression&&) noexcept = default;
TFilterExpression::~TFilterExpression() = default;

bool TFilterExpression::Matches(const String& value) const {
  String upperValue;
  return Matches(value, upperValue);
}

bool TFilterExpression::Matches(const String& value, String& scratch) const {
  if (!FCaseSensitive) {
    scratch.resize(value.size());
    std::transform(value.begin(), value.end(), scratch.begin(), WideUpperChar);
  }
  const String& compared = FCaseSensitive ? value : scratch;
  // One clause without groups is the whole expression.
  if (FClauses.size() == 1 && FClosing.empty()) return FClauses.front().Matches(compared);
  size_t next = 0;
  return EvaluateGroups(FText, FClosing,
                        [this, &compared, &next](size_t, size_t) { return FClauses[next++].Matches(compared); });
}

String RemoveBlanksOutsideQuotes(const String& text) {
  String result;
  result.reserve(text.size());
  bool inQuotes = false;
  for (char16_t c : text) {
    if (c == u'"') inQuotes = !inQuotes;
    if (c != u' ' || inQuotes) result.push_back(c);
  }
  return result;
}

int FindCharOutsideQuotes(const String& chars, const String& text) {
  bool inQuotes = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'"') inQuotes = !inQuotes;
    if (!inQuotes && chars.find(text[i]) != String::npos) return int(i + 1);
  }
  return 0;
}

int MatchingParenPos(const String& text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')' && --depth == 0) return int(i + 1);
  }
  return 0;
}

bool MatchFilterClause(const String& clause, const String& value, bool caseSensitive) {
  return caseSensitive ? EvaluateFilterClause(clause, value)
                       : EvaluateFilterClause(AnsiUpperCase(clause), AnsiUpperCase(value));
}

bool EvaluateFilterClause(const String& clause, const String& value) {
  return TFilterExpression::TClause(clause).Matches(value);
}

bool MatchesFilterExpression(const String& expression, const String& value, bool caseSensitive) {
  const String text = NormalizedExpression(expression, caseSensitive);
  const String upperValue = caseSensitive ? String() : AnsiUpperCase(value);
  const String& compared = caseSensitive ? value : upperValue;
  const std::vector<size_t> closing = text.find(u'(') == String::npos ? std::vector<size_t>() : ClosingParens(text);
  return EvaluateGroups(text, closing, [&text, &compared](size_t begin, size_t end) {
    return EvaluateFilterClause(text.substr(begin, end - begin), compared);
  });
}
