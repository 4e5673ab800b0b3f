// fuzz-deps: vlm_rendering vlm_platform
// The filter-expression language over a user's filter text: the input's first
// line is the expression, the rest the cell value, matched in both case modes
// under English and German settings. An expression prepared once must answer as
// the one-shot match for any value. Matching without case must equal matching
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
#include "rendering/tests/support/literal_pattern_match.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String input = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  const size_t lineEnd = input.find(u'\n');
  const String expression = input.substr(0, lineEnd);
  const String value = lineEnd == String::npos ? String() : input.substr(lineEnd + 1);
  const TFormatSettings saved = FormatSettings;
  for (uint32_t locale : {1033u, 1031u}) {
    GetLocaleFormatSettings(locale, FormatSettings);
    for (bool caseSensitive : {true, false}) {
      // The prepared expression must answer as the one-shot match, also for a second value.
      const TFilterExpression prepared(expression, caseSensitive);
      if (prepared.Matches(value) != MatchesFilterExpression(expression, value, caseSensitive) ||
          prepared.Matches(expression) != MatchesFilterExpression(expression, expression, caseSensitive))
        std::abort();
    }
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
