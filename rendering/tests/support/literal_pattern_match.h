#pragma once
// The filter pattern rules read literally: "*" tries every tail of the value
// for the rest of the pattern, which keeps its own negation flag. Exponential
// in the number of "*" runs, so only for short patterns and values; the tests
// and the fuzzer compare the real matcher with it.
#include <cstddef>

#include "platform/rtl/strings.h"

inline bool LiteralPatternMatch(const String& pattern, size_t i, const String& value, size_t j) {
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
