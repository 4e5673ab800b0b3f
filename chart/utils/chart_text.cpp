/*
 * Builds new strings from label texts: one routine copies a text while swapping or dropping a
 * character, the other cuts it into lines at the separator.
 */
#include "chart/utils/chart_text.h"

#include "platform/rtl/number_format.h"

String ChartIntToStr(int32_t Value) { return IntToStr(Value); }

String ReplaceTextChar(const String& Text, char16_t OldChar, char16_t NewChar) {
  String result;
  result.reserve(Text.size());
  for (char16_t c : Text) {
    if (c != OldChar)
      result += c;
    else if (NewChar != 0)
      result += NewChar;
  }
  return result;
}

std::vector<String> SplitLines(const String& Text) {
  std::vector<String> lines;
  size_t start = 0;
  // The <= lets a separator at the end yield a last empty line: "a" plus the separator gives "a"
  // and "".
  while (start <= Text.size()) {
    size_t end = Text.find(LabelLineSeparator, start);
    if (end == String::npos) end = Text.size();
    lines.push_back(Text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
