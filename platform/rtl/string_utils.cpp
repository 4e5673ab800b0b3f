/*
 * Works on UTF-16 strings one unit at a time, so a character outside the BMP counts as two
 * positions and its halves pass the case mappings untouched. Case conversion runs a per-unit
 * function through MapUnits, while the locale comparisons run CompareBy with ever finer keys: base
 * letter, lower-cased letter, then case. Pos, Copy, Delete and Insert check or clamp their 1-based
 * index before subtracting one, because the standard string methods throw on a position past the
 * end.
 */
#include "platform/rtl/string_utils.h"

#include <glib.h>

#include <algorithm>

namespace {

bool IsBlank(char16_t c) { return c <= u' '; }

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; }

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }

template <typename Map>
String MapUnits(const String& s, Map map) {
  String out(s);
  for (char16_t& c : out) c = map(c);
  return out;
}

// The base letter of a character without its accents, in lower case.
char16_t CollationBase(char16_t c) {
  // ASCII carries no accents, and half a surrogate pair is no character that could be decomposed.
  if (c < 0x80 || IsSurrogate(c)) return AsciiLower(c);
  gunichar decomposed[G_UNICHAR_MAX_DECOMPOSITION_LENGTH];
  const gsize length = g_unichar_fully_decompose(c, FALSE, decomposed, G_UNICHAR_MAX_DECOMPOSITION_LENGTH);
  // U+00C9 decomposes to E and U+0301; only the E is kept and lowered, so it equals a plain e
  // here.
  const gunichar base = length > 0 && decomposed[0] < 0x10000 ? decomposed[0] : c;
  return WideLowerChar(static_cast<char16_t>(base));
}

int Sign(int value) { return (value > 0) - (value < 0); }

template <typename Key>
int CompareBy(const String& a, const String& b, Key key) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const int diff = int(key(a[i])) - int(key(b[i]));
    if (diff != 0) return Sign(diff);
  }
  // common is the shorter length, so at most one term is 1: "ab" against "abc" gives 0 - 1 = -1,
  // and a prefix sorts first.
  return Sign(int(a.size() > common) - int(b.size() > common));
}

// Lower case before upper case, as the locale comparison orders them.
int CaseRank(char16_t c) { return WideLowerChar(c) == c ? 0 : 1; }

}  // namespace

String Trim(const String& s) { return TrimLeft(TrimRight(s)); }

String TrimLeft(const String& s) {
  size_t start = 0;
  while (start < s.size() && IsBlank(s[start])) ++start;
  return s.substr(start);
}

String TrimRight(const String& s) {
  size_t end = s.size();
  while (end > 0 && IsBlank(s[end - 1])) --end;
  return s.substr(0, end);
}

String UpperCase(const String& s) { return MapUnits(s, AsciiUpper); }
String LowerCase(const String& s) { return MapUnits(s, AsciiLower); }

char16_t WideUpperChar(char16_t c) {
  if (IsSurrogate(c)) return c;
  const gunichar mapped = g_unichar_toupper(c);
  // A mapping that doesn't fit in one unit is ignored, which keeps the string length fixed.
  return mapped < 0x10000 ? static_cast<char16_t>(mapped) : c;
}

char16_t WideLowerChar(char16_t c) {
  if (IsSurrogate(c)) return c;
  const gunichar mapped = g_unichar_tolower(c);
  return mapped < 0x10000 ? static_cast<char16_t>(mapped) : c;
}

String WideUpperCase(const String& s) { return MapUnits(s, WideUpperChar); }
String WideLowerCase(const String& s) { return MapUnits(s, WideLowerChar); }
String AnsiUpperCase(const String& s) { return WideUpperCase(s); }
String AnsiLowerCase(const String& s) { return WideLowerCase(s); }

bool IsLetterChar(char16_t c) { return !IsSurrogate(c) && g_unichar_isalpha(c); }

bool IsNumberChar(char16_t c) {
  // Of the ASCII characters only the digits are numbers.
  if (c < 0x80) return c >= u'0' && c <= u'9';
  if (IsSurrogate(c)) return false;
  const GUnicodeType type = g_unichar_type(c);
  return type == G_UNICODE_DECIMAL_NUMBER || type == G_UNICODE_LETTER_NUMBER || type == G_UNICODE_OTHER_NUMBER;
}

int Pos(const String& sub, const String& s, int offset) {
  if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
  // Pos("b", "abcb", 3) searches from 0-based 2, finds 3 and returns 4.
  const size_t found = s.find(sub, offset - 1);
  return found == String::npos ? 0 : static_cast<int>(found) + 1;
}

String Copy(const String& s, int index, int count) {
  // Raising the index doesn't shorten count: Copy("abc", -1, 2) gives "ab".
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<size_t>(index) > s.size()) return String();
  return s.substr(index - 1, count);
}

void Delete(String& s, int index, int count) {
  // Unlike Copy, an index below 1 isn't raised to 1; the string stays as it is.
  if (index < 1 || count <= 0 || static_cast<size_t>(index) > s.size()) return;
  s.erase(index - 1, count);
}

void Insert(const String& sub, String& s, int index) {
  // The upper bound is one past the last character, so Insert("x", s, 9) on "ab" clamps to 3 and
  // appends at 0-based 2.
  const size_t at = std::clamp<int64_t>(index, 1, static_cast<int64_t>(s.size()) + 1) - 1;
  s.insert(at, sub);
}

String StringReplace(const String& s, const String& oldPattern, const String& newPattern, TReplaceFlags flags) {
  // An empty pattern would match at start without moving it on, and rfReplaceAll would loop
  // forever.
  if (oldPattern.empty()) return s;
  const bool ignoreCase = flags.Contains(rfIgnoreCase);
  // Matches are found in the upper-cased copy but the text is taken from s. This relies on the
  // case mapping keeping the length, so that positions agree in both.
  const String haystack = ignoreCase ? WideUpperCase(s) : s;
  const String needle = ignoreCase ? WideUpperCase(oldPattern) : oldPattern;
  String out;
  size_t start = 0;
  while (true) {
    const size_t found = haystack.find(needle, start);
    if (found == String::npos) break;
    out.append(s, start, found - start).append(newPattern);
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // replacing "a" with "aa" in "aba" ends with "aabaa".
    start = found + needle.size();
    if (!flags.Contains(rfReplaceAll)) break;
  }
  return out.append(s, start, String::npos);
}

String QuotedStr(const String& s) { return AnsiQuotedStr(s, u'\''); }

String AnsiQuotedStr(const String& s, char16_t quote) {
  String out(1, quote);
  for (char16_t c : s) {
    out.push_back(c);
    if (c == quote) out.push_back(quote);
  }
  out.push_back(quote);
  return out;
}

String AnsiExtractQuotedStr(const String& text, size_t& pos, char16_t quote) {
  if (pos >= text.size() || text[pos] != quote) return String();
  String out;
  size_t i = pos + 1;
  while (i < text.size()) {
    if (text[i] == quote) {
      // Two quotes in a row stand for one and don't close the string: 'a''b' yields a'b and leaves
      // pos at 6.
      if (i + 1 < text.size() && text[i + 1] == quote) {
        out.push_back(quote);
        i += 2;
        continue;
      }
      ++i;  // the closing quote
      break;
    }
    out.push_back(text[i++]);
  }
  // pos equals text.size() both when the closing quote comes last and when it is missing, so it
  // can't tell these cases apart.
  pos = i;
  return out;
}

String AnsiDequotedStr(const String& s, char16_t quote) {
  size_t pos = 0;
  String content = AnsiExtractQuotedStr(s, pos, quote);
  const bool unquoted = s.empty() || s.front() != quote || s.back() != quote;
  // With a single quote as the quote character, 'ab stops at the end without a closing quote and
  // comes back unchanged. 'ab'c stops at 4 of 5 and gives ab, and '' passes as quoted and gives an
  // empty string.
  if ((content.empty() || pos >= s.size()) && !s.empty() && unquoted) return s;
  return content;
}

int CompareStr(const String& a, const String& b) { return a.compare(b); }
bool SameStr(const String& a, const String& b) { return a == b; }

int CompareText(const String& a, const String& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const int diff = int(AsciiUpper(a[i])) - int(AsciiUpper(b[i]));
    // The result is the distance between the units, not just -1 or 1: "b" against "D" gives 66 -
    // 68 = -2.
    if (diff != 0) return diff;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

bool SameText(const String& a, const String& b) { return a.size() == b.size() && CompareText(a, b) == 0; }

int AnsiCompareText(const String& a, const String& b) {
  // Base letters are compared over the whole strings before any accent counts, so "éa" sorts
  // before "eb" although é has the higher code.
  const int primary = CompareBy(a, b, CollationBase);
  return primary != 0 ? primary : CompareBy(a, b, WideLowerChar);
}

int AnsiCompareStr(const String& a, const String& b) {
  const int text = AnsiCompareText(a, b);
  // Reached only when the strings match apart from case: "a" against "A" ranks 0 against 1 and
  // gives -1.
  return text != 0 ? text : CompareBy(a, b, CaseRank);
}

bool AnsiSameText(const String& a, const String& b) { return AnsiCompareText(a, b) == 0; }

String StringOfChar(char16_t c, int count) { return count > 0 ? String(count, c) : String(); }

String DupeString(const String& s, int count) {
  String out;
  // A negative count would turn into a huge size_t in the reserve below.
  if (count <= 0) return out;
  out.reserve(s.size() * count);
  for (int i = 0; i < count; ++i) out += s;
  return out;
}

AnsiString WideToByteString(const String& s) {
  AnsiString out(s.size(), '\0');
  std::transform(s.begin(), s.end(), out.begin(), [](char16_t c) { return static_cast<char>(c & 0xFF); });
  return out;
}

String ByteToWideString(const AnsiString& bytes) {
  String out(bytes.size(), u'\0');
  // Without the step through unsigned char, a signed char would extend its sign and byte 0xE9
  // would become U+FFE9.
  std::transform(bytes.begin(), bytes.end(), out.begin(),
                 [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
  return out;
}
