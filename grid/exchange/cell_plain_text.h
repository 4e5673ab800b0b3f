#pragma once
// Cell texts as the exchange formats and balloons need them.
#include <cstdint>

#include "platform/rtl/strings.h"

// The plain text of rich text held in a cell (its characters are the bytes).
String RichTextToPlain(const String& text);
