/*
 * Cuts cell texts into lines, measures them and pads them with blanks for text columns of fixed
 * width.
 */
#include "grid/exchange/fixedwidth/text_columns.h"

#include <algorithm>

#include "rendering/text/line_breaks.h"

std::vector<String> CellTextLines(const String& text) {
  std::vector<String> lines;
  String rest = text;
  String line;
  bool more = true;
  while (more) {
    // Tested before the split takes the CR away, so a text ending in CR gets a last empty line. At
    // least one line results, which callers rely on when they take front().
    more = rest.find(u'\r') != String::npos;
    SplitFirstLine(rest, true, line);
    lines.push_back(line);
  }
  return lines;
}

int32_t LongestLineLength(const String& text, bool allLines) {
  size_t longest = 0;
  size_t lineStart = 0;
  // Running up to size() itself measures the last line, which no CR ends.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r') continue;
    longest = std::max(longest, i - lineStart);
    if (!allLines) break;
    lineStart = i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1;
    if (lineStart > i + 1) ++i;
  }
  return static_cast<int32_t>(longest);
}

String FitToWidth(const String& text, int32_t width) {
  String fitted = text.substr(0, static_cast<size_t>(std::max(0, width)));
  fitted.resize(static_cast<size_t>(std::max(0, width)), u' ');
  return fitted;
}

String AlignInColumn(const String& text, int32_t width, TAlignment alignment) {
  const auto target = static_cast<size_t>(std::max(0, width));
  String aligned = text;
  if (alignment == taRightJustify && aligned.size() < target) {
    aligned.insert(0, target - aligned.size(), u' ');
  } else if (alignment == taCenter) {
    while (aligned.size() < target) aligned = u" " + aligned + u" ";
  }
  // Centring ab in width 5 gives 4, then 6 characters: the surplus blank takes the place of the
  // separating one.
  if (aligned.size() < target + 1) aligned.resize(target + 1, u' ');
  return aligned;
}
