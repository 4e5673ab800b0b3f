#pragma once
// The packed wide form of a cell text: "|\" followed by two characters per
// UTF-16 code unit, the high byte first, each below 256. Cells store packed
// texts like any other; the wide accessors pack and unpack at the boundary.
#include "platform/rtl/strings.h"

String PackWideText(const String& ws);
// Whether the text begins with the "|\" prefix of a packed text.
bool IsPackedWideText(const String& s);
// A text without the "|\" prefix comes back unchanged; an odd last character
// of a packed text is ignored.
String UnpackWideText(const String& s);
