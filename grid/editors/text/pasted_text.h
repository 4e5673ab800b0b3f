#pragma once
// Pasted text as the cell editors insert it.
#include "platform/rtl/strings.h"

// A single line break at the very end is the copied line's end, not content:
// the text without it. Texts of several lines keep every break.
String WithoutFinalLineBreak(const String& Text);
