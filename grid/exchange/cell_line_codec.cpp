/*
 * Turns a cell text into one line and back. The encoder scans the text once to choose between
 * leaving it alone, the classic form and the escaped form; the decoder undoes the mapping itself
 * for marked lines and passes the others to DecodeCellBreaks. ClassicCode and ClassicChar have to
 * stay exact inverses.
 */
#include "grid/exchange/cell_line_codec.h"

#include "rendering/text/line_breaks.h"

namespace {

constexpr char16_t CR = 13, LF = 10, TAB = 9, BS = 8, Escape = 2;

bool IsBreakChar(char16_t c) { return c == CR || c == LF || c == 0; }
bool NeedsEscape(char16_t c) { return c == TAB || c == BS || c == 1 || c == Escape; }

char16_t ClassicCode(char16_t c) { return c == CR ? TAB : c == LF ? BS : c == 0 ? 1 : c; }
char16_t ClassicChar(char16_t c) { return c == TAB ? CR : c == BS ? LF : c == 1 ? 0 : c; }

bool IsEscaped(const String& line) { return line.size() >= 2 && line[0] == Escape && line[1] == u'@'; }

}  // namespace

String EncodeCellLine(const String& text) {
  bool breaks = false, escapes = false, lineFeed = false;
  for (char16_t c : text) {
    breaks = breaks || IsBreakChar(c);
    escapes = escapes || NeedsEscape(c);
    lineFeed = lineFeed || c == LF;
  }
  // A text that itself begins with the marker holds a #2, so it is escaped and an unmarked line
  // cannot be mistaken for a marked one.
  if (!breaks && !escapes) return text;
  String line;
  line.reserve(text.size() + 4);
  if (escapes || !lineFeed) line = {Escape, u'@'};
  for (char16_t c : text) {
    if (NeedsEscape(c)) {
      line.push_back(Escape);
      // TAB, 9, is written as #2 and the character 73, "I".
      line.push_back(static_cast<char16_t>(c + 64));
    } else {
      line.push_back(ClassicCode(c));
    }
  }
  return line;
}

String DecodeCellLine(const String& line, bool multiLine) {
  if (!IsEscaped(line)) return DecodeCellBreaks(line, multiLine);
  String text;
  text.reserve(line.size());
  for (size_t i = 2; i < line.size(); ++i) {
    if (line[i] == Escape && i + 1 < line.size()) {
      text.push_back(static_cast<char16_t>(line[++i] - 64));
    } else {
      text.push_back(ClassicChar(line[i]));
    }
  }
  if (multiLine) return text;
  String first;
  SplitFirstLine(text, false, first);
  return first;
}
