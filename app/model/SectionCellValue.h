#pragma once
// The value a section parameter takes from the text of its workbook cell.
#include "platform/rtl/strings.h"

// The text itself when it reads as a number under the user's locale settings;
// the number without its thousands separators when it reads as one written
// with them in whole groups of three digits ("1.200,5" under a German locale
// gives "1200,5"); else "0" (text, an empty cell, a unit or a per-cent sign).
String SectionParameterValue(const String& aText);
