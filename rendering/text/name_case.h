#pragma once
// Capitalisation of names as edit controls apply it while the user types.
#include "platform/rtl/strings.h"

// Each word begins upper case and goes on lower case; words begin after a
// blank, apostrophe, comma, hyphen or period, after a leading "Mc" and after
// the first " Mc"; a closing " I" or " II" stays upper case ("henry iii" gives
// "Henry III", "o'neil-smith" "O'Neil-Smith", "mcdonald" "McDonald").
String ToNameCase(const String& text);
bool IsNameDelimiter(char16_t c);
