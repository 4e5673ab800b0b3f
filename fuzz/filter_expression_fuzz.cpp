// fuzz-deps: vlm_rendering vlm_platform
// The filter-expression language over a user's filter text: the input's first
// line is the expression, the rest the cell value, matched in both case modes
// under English and German settings. Matching without case must equal matching
// the upper-cased texts with case; a short pattern must give the answer of the
// literal rules ("*" trying every tail); deep nesting and runs of "*" must come
// back quickly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/filter_expression.h"

namespace {

// The pattern rules read literally, exponential in the number of "*" runs:
// kept to short patterns and values.
bool LiteralPatternMatch(const String& pattern, size_t i, const String& value, size_t j) {
  bool negated = false, result = false;
  for (;;) {
    if (i == pattern.size()) {
      result = j == value.size();
      break;
    }
    const char16_t c = pattern[i];
    if (c == u'!') {
      negated = true;
      ++i;
    } else if (c == u'"') {
      ++i;
    } else if (c == u'*') {
      while (i < pattern.size() && pattern[i] == u'*') ++i;
      for (size_t k = value.size() + 1; k-- > j && !result;) result = LiteralPatternMatch(pattern, i, value, k);
      break;
    } else if (j < value.size() && (c == u'?' || c == value[j])) {
      ++i;
      ++j;
    } else {
      break;
    }
  }
  return result != negated;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String input = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  const size_t lineEnd = input.find(u'\n');
  const String expression = input.substr(0, lineEnd);
  const String value = lineEnd == String::npos ? String() : input.substr(lineEnd + 1);
  const TFormatSettings saved = FormatSettings;
  for (uint32_t locale : {1033u, 1031u}) {
    GetLocaleFormatSettings(locale, FormatSettings);
    MatchesFilterExpression(expression, value, true);
    if (MatchesFilterExpression(expression, value, false) !=
        MatchesFilterExpression(AnsiUpperCase(expression), AnsiUpperCase(value), true))
      std::abort();
  }
  FormatSettings = saved;
  // A clause without comparison or combination signs is a pure pattern.
  if (expression.size() <= 10 && value.size() <= 8 && expression.find_first_of(u"<>^&") == String::npos &&
      EvaluateFilterClause(expression, value) != LiteralPatternMatch(expression, 0, value, 0))
    std::abort();
  return 0;
}
