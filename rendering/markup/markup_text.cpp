/*
 * Derives plain text from mark-up, maps visible positions back to mark-up positions, and wraps or
 * unwraps search matches in a tag pair. WrapMatchesInTag searches the tag-free text and uses
 * VisibleToTextPos to place its tags in the mark-up. RemoveTagPairs strips such a pair and also
 * undoes the bracket escaping that wrapping may have applied.
 */
#include "rendering/markup/markup_text.h"

#include "platform/rtl/string_utils.h"

namespace {

// The text without tags; the rest after a "<" that no ">" follows is kept.
String WithoutTags(const String& text) {
  String result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'<') {
      result.push_back(text[i]);
      continue;
    }
    const size_t close = text.find(u'>', i + 1);
    if (close == String::npos) {
      // No later "<" can find a ">" either.
      result.append(text, i, String::npos);
      break;
    }
    // Leaves i on the ">", which the loop's increment then passes.
    i = close;
  }
  return result;
}

bool IsLineTagAt(const String& text, size_t at) {
  // The length test comes first and keeps the indexes up to at + 3 within the text.
  if (at + 4 > text.size() || text[at] != u'<' || text[at + 3] != u'>') return false;
  // Clearing bit 0x20 upper-cases an ASCII letter: "b" (0x62) becomes "B" (0x42).
  const char16_t a = text[at + 1] & ~0x20, b = text[at + 2] & ~0x20;
  return (a == u'B' && b == u'R') || (a == u'H' && b == u'R');
}

String EscapeAngleBrackets(const String& text) {
  // Ampersands are left alone, so entities already in the text are not escaped a second time.
  return StringReplace(StringReplace(text, u"<", u"&lt;", {rfReplaceAll}), u">", u"&gt;", {rfReplaceAll});
}

}  // namespace

String MarkupToPlainText(const String& text) {
  String lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsLineTagAt(text, i)) {
      // Must happen before WithoutTags, which would remove these tags without leaving a line
      // break.
      lines += u"\r\n";
      i += 3;
    } else {
      lines.push_back(text[i]);
    }
  }
  return WithoutTags(lines);
}

String MarkupVisibleText(const String& text) { return WithoutTags(text); }

int32_t VisibleToTextPos(const String& text, int32_t n) {
  int32_t visible = 0;
  bool inTag = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (inTag) {
      inTag = text[i] != u'>';
    } else if (text[i] == u'<') {
      inTag = true;
    } else if (++visible == n) {
      return int32_t(i + 1);
    }
  }
  // In "a<b>c", n = 1 gives 1, n = 2 gives 5, n = 3 gives 6 (one past the end) and n = 4 gives 0.
  return n == visible + 1 ? int32_t(text.size() + 1) : 0;
}

int32_t FindTextFrom(const String& search, const String& text, int32_t offset, bool caseSensitive) {
  // The offset counts skipped characters while Pos takes a 1-based start, so offset 0 starts at 1.
  if (caseSensitive) return Pos(search, text, offset + 1);
  return Pos(AnsiUpperCase(search), AnsiUpperCase(text), offset + 1);
}

String WrapMatchesInTag(const String& text, const String& search, const String& tagName, bool caseSensitive) {
  String result = text, visible = MarkupVisibleText(text), sought = search;
  if (FindTextFrom(search, text, 0, caseSensitive) > 0 &&
      (visible.find(u'<') != String::npos || visible.find(u'>') != String::npos)) {
    // VisibleToTextPos would take a "<" left in the visible text for the start of a tag and
    // miscount. The search text is escaped the same way, or it would no longer match.
    visible = EscapeAngleBrackets(visible);
    sought = EscapeAngleBrackets(search);
    result = visible;
  }
  // An empty search has length 0, so the loop below could not move on from a match.
  if (sought.empty()) return result;
  // Cased once here rather than at every search.
  const String casedVisible = caseSensitive ? visible : AnsiUpperCase(visible);
  const String casedSought = caseSensitive ? sought : AnsiUpperCase(sought);
  const int32_t length = int32_t(sought.size());
  for (int32_t at = Pos(casedSought, casedVisible); at > 0; at = Pos(casedSought, casedVisible, at + length)) {
    // Tags add no visible characters, so at stays valid after earlier insertions, provided the
    // positions are looked up in the current result. Wrapping "b" in "ab" with tag "hi" inserts at
    // 2, giving "a<hi>b", then at 7, giving "a<hi>b</hi>".
    Insert(u"<" + tagName + u">", result, VisibleToTextPos(result, at));
    Insert(u"</" + tagName + u">", result, VisibleToTextPos(result, at + length));
  }
  return result;
}

String StripTagPairs(const String& text, const String& tagName) {
  const TReplaceFlags everyIgnoringCase{rfReplaceAll, rfIgnoreCase};
  // Only the bare form matches; a tag with attributes stays.
  const String result = StringReplace(text, u"<" + tagName + u">", u"", everyIgnoringCase);
  return StringReplace(result, u"</" + tagName + u">", u"", everyIgnoringCase);
}

String RemoveTagPairs(const String& text, const String& tagName) {
  // The pairs are stripped before this step, so an escaped "&lt;hi&gt;" becomes "<hi>" and is kept
  // instead of being removed as a tag.
  const String result = StringReplace(StripTagPairs(text, tagName), u"&lt;", u"<", {rfReplaceAll});
  return StringReplace(result, u"&gt;", u">", {rfReplaceAll});
}
