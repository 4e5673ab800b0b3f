/*
 * Holds the string helpers of the mark-up code: case-blind search and replacement, lenient number
 * reading, and filters that build their result in one pass. ReplaceFirst alone changes its
 * argument; the others return a new value.
 */
#include "rendering/markup/markup_strings.h"

#include <cstdint>
#include <limits>

#include "platform/rtl/string_utils.h"

String SpacesToNbsp(const String& text) { return StringReplace(text, u" ", u"&nbsp;", {rfReplaceAll}); }

bool ReplaceFirst(const String& find, const String& replacement, String& text) {
  const int32_t at = PosIgnoreCase(find, text);
  if (at == 0) return false;
  // The position is 1-based, so 1 is subtracted for the 0-based replace.
  text.replace(size_t(at - 1), find.size(), replacement);
  return true;
}

int32_t PosIgnoreCase(const String& sub, const String& text) { return Pos(UpperCase(sub), UpperCase(text)); }

int32_t LeadingInteger(const String& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  // The comparison reads the sign and i++ then steps past it; a "+" leaves negative false.
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int base = 10;
  // "$1F", "x1F" and "0x1F" all give 31.
  if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  auto digit = [base](char16_t c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (base == 16 && c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  };
  // One more than the largest int32_t, so that the magnitude of the smallest one, 2147483648, can
  // be held before the sign is applied.
  constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t value = 0;
  // Digits past the limit are still consumed but no longer added, so value cannot overflow 64
  // bits. "99999999999" stops growing at 9999999999 and is then cut to 2147483647.
  for (; i < text.size() && digit(text[i]) >= 0; ++i)
    if (value < kLimit) value = value * base + digit(text[i]);
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return int32_t(value);
}

String UnwrapHashTags(const String& text) {
  String result;
  result.reserve(text.size());
  size_t open = 0;  // "<#" whose ">" is still to be left out
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'<' && i + 1 < text.size() && text[i + 1] == u'#') {
      // Only the "<" is dropped here; the "#" is copied in the next round. The counter allows
      // nesting: "<#a<#b>>" gives "#a#b".
      ++open;
    } else if (text[i] == u'>' && open > 0) {
      --open;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

String LineBreaksToMarkup(const String& text, bool convertCR) {
  String result;
  result.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'\r') {
      // CR LF yields a single "<BR>", since the line feed adds nothing; a lone line feed yields
      // none.
      if (convertCR) result += u"<BR>";
    } else if (c != u'\n') {
      result.push_back(c);
    }
  }
  return result;
}
