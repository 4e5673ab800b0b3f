/*
 * Swaps the line breaks of cell texts for other characters or tags and back, with one or two
 * passes over the text. Rules that look at a single character are passed to MapChars as a small
 * function, while rules about a CR LF pair need the neighbouring character and use ReplacePairs or
 * an index loop of their own. No state is shared between calls. Functions taking a non-const
 * String& overwrite the caller's text, the others return a new one.
 */
#include "rendering/text/line_breaks.h"

#include <algorithm>

namespace {

constexpr char16_t CR = 13, LF = 10, VT = 11;

// Every character mapped through `map`, which appends its replacement.
template <typename Map>
String MapChars(const String& text, Map map) {
  String result;
  result.reserve(text.size());
  for (char16_t c : text) map(result, c);
  return result;
}

// Every occurrence of a two-character sequence replaced.
String ReplacePairs(const String& text, char16_t first, char16_t second, const String& replacement) {
  String result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The length test comes before the read of the second character, so a lone first character at
    // the very end is copied as it is.
    if (text[i] == first && i + 1 < text.size() && text[i + 1] == second) {
      result += replacement;
      ++i;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

}  // namespace

String EncodeCellBreaks(const String& text) {
  if (text.find(CR) == String::npos) return text;
  return MapChars(text, [](String& out, char16_t c) { out.push_back(c == CR ? 9 : c == LF ? 8 : c == 0 ? 1 : c); });
}

String DecodeCellBreaks(const String& text, bool multiLine) {
  if (text.find(char16_t(8)) == String::npos) return text;
  String decoded = MapChars(text, [](String& out, char16_t c) {
    out.push_back(c == 9 ? CR : c == 8 ? LF : c == 1 ? 0 : c);
  });
  if (multiLine) return decoded;
  String line;
  // The rest may be discarded here because decoded is a local copy.
  SplitFirstLine(decoded, false, line);
  return line;
}

void SplitFirstLine(String& text, bool keepRest, String& line) {
  const size_t cr = text.find(CR);
  // Without a CR, find gives npos and substr then takes the whole text. The line must be copied
  // before text is cleared or erased below.
  line = text.substr(0, cr);
  if (cr == String::npos || !keepRest) {
    text.clear();
    return;
  }
  // For "ab", CR, LF, "cd" the CR is at index 2 and rest is 4, which leaves "cd"; with a lone CR
  // rest is 3.
  const size_t rest = cr + 1 < text.size() && text[cr + 1] == LF ? cr + 2 : cr + 1;
  text.erase(0, rest);
}

int32_t LineCountOf(const String& text, bool multiLine) {
  // A closing CR counts as the start of an empty last line, so "a", CR, "b", CR gives 3.
  return multiLine ? 1 + int32_t(std::count(text.begin(), text.end(), CR)) : 1;
}

String CrToBrTags(const String& text) {
  return MapChars(text, [](String& out, char16_t c) {
    if (c == CR) {
      out += u"<br>";
    } else {
      out.push_back(c);
    }
  });
}

String EscapeNewlines(const String& text) {
  return MapChars(text, [](String& out, char16_t c) {
    if (c == CR) {
      out += u"\\n";
    } else if (c != LF) {
      out.push_back(c);
    }
  });
}

String UnescapeNewlines(const String& text) { return ReplacePairs(text, u'\\', u'n', String(1, CR)); }

void QuoteMultilineField(String& text) { text = u'"' + ReplacePairs(text, CR, LF, String(1, VT)) + u'"'; }

void RestoreVtLineBreaks(String& text) {
  text = MapChars(text, [](String& out, char16_t c) {
    if (c == VT) {
      out += u"\r\n";
    } else {
      out.push_back(c);
    }
  });
}

void DropCarriageReturns(String& text) { text = ReplacePairs(text, CR, LF, String(1, LF)); }

String StripCarriageReturns(const String& text) {
  return MapChars(text, [](String& out, char16_t c) {
    if (c != CR) out.push_back(c);
  });
}

String CarriageReturnsToLineFeeds(const String& text) {
  return MapChars(text, [](String& out, char16_t c) { out.push_back(c == CR ? LF : c); });
}

String CrLfLineBreaks(const String& text) {
  String result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == CR || text[i] == LF) {
      result += u"\r\n";
      // Steps over the LF of a pair already written; without it one CR LF would come out as two
      // breaks.
      if (text[i] == CR && i + 1 < text.size() && text[i + 1] == LF) ++i;
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

String CarriageReturnBeforeLineFeeds(const String& text) {
  String result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Looks back in the source, not in result, so a CR inserted here is not mistaken for one of
    // the text's own.
    if (text[i] == LF && (i == 0 || text[i - 1] != CR)) result.push_back(CR);
    result.push_back(text[i]);
  }
  return result;
}

void LineBreaksToTilde(String& text) {
  text = MapChars(text, [](String& out, char16_t c) {
    if (c != LF) out.push_back(c == CR ? u'~' : c);
  });
}

void TildeToLineBreaks(String& text) {
  // Must be tested before the mapping, which would pass a caret through unchanged.
  if (text == u"^") {
    text.clear();
    return;
  }
  text = MapChars(text, [](String& out, char16_t c) {
    if (c == u'~') {
      out += u"\r\n";
    } else {
      out.push_back(c);
    }
  });
}
