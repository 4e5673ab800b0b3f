/*
 * Doubles, collapses, finds and counts quote characters. ClosingQuoteFrom does the scanning for
 * both FindClosingQuote and CountQuoteTerminators.
 */
#include "rendering/text/quoting.h"

#include <algorithm>

namespace {

// FindClosingQuote over text[from..]: the 0-based index of the closing quote,
// npos for none.
size_t ClosingQuoteFrom(char16_t q, const String& text, size_t from) {
  size_t i = from;
  while (i < text.size()) {
    if (text[i] != q) {
      ++i;
      continue;
    }
    size_t runEnd = i;
    while (runEnd < text.size() && text[runEnd] == q) ++runEnd;
    // A run that reaches the end closes the field whatever its length. In a""b"c the pair at index
    // 1 is passed over and the single quote at index 4 is returned.
    if (runEnd == text.size() || (runEnd - i) % 2 == 1) return runEnd - 1;
    i = runEnd;
  }
  return String::npos;
}

}  // namespace

String EscapeDoubleQuotes(const String& text) {
  String result;
  result.reserve(text.size());
  for (char16_t c : text) {
    result.push_back(c);
    if (c == u'"') result.push_back(c);
  }
  return result;
}

String CollapseDoubledChar(char16_t q, const String& text) {
  String result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    result.push_back(text[i]);
    // Skipping the second of a pair means three in a row become two, not one.
    if (text[i] == q && i + 1 < text.size() && text[i + 1] == q) ++i;
  }
  return result;
}

int32_t FindClosingQuote(char16_t q, const String& text, int32_t& pos) {
  const size_t at = ClosingQuoteFrom(q, text, 0);
  pos = at == String::npos ? 0 : int32_t(at + 1);
  return pos;
}

int32_t CountQuoteTerminators(char16_t q, const String& text) {
  int32_t count = 0;
  for (size_t from = 0;; ++count) {
    const size_t at = ClosingQuoteFrom(q, text, from);
    if (at == String::npos) return count;
    // Restarting behind the hit moves forward by at least one character, so the loop ends.
    from = at + 1;
  }
}

int32_t CountCharInText(char16_t c, const String& text) { return int32_t(std::count(text.begin(), text.end(), c)); }
