#pragma once
// Small text helpers of axis labels, marks and legend texts.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"

// Separators inside mark, legend and axis label texts: columns and lines.
inline constexpr char16_t ColumnSeparator = 6;
inline constexpr char16_t LabelLineSeparator = 13;

String ChartIntToStr(int32_t Value);
// Text with every OldChar replaced by NewChar, or removed when NewChar is the
// null character.
String ReplaceTextChar(const String& Text, char16_t OldChar, char16_t NewChar);
// The lines of Text (split at LabelLineSeparator); one empty line for an
// empty text.
std::vector<String> SplitLines(const String& Text);
