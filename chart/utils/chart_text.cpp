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
