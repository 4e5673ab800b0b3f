#pragma once
// Small text helpers of axis labels, marks and legend texts.
#include <cstdint>

#include "platform/rtl/strings.h"

String ChartIntToStr(int32_t Value);
// Text with every OldChar replaced by NewChar, or removed when NewChar is the
// null character.
String ReplaceTextChar(const String& Text, char16_t OldChar, char16_t NewChar);
