#pragma once
// Character and number helpers behind the drop-down editors' numeric types.
// The locale's thousands and decimal separators are read from FormatSettings
// at every call, so a change of the settings takes effect at once.
#include <cstdint>

#include "platform/rtl/strings.h"

// What GetNumberKind finds a text to be. Kept in a namespace of their own: the
// cell texts' number kinds (rendering/text/number_kinds.h) use the same names.
namespace number_text {
enum : uint8_t { nkInteger = 0, nkFloat = 1, nkText = 2, nkHex = 5 };
}

// '-', ',' and ';' separate the parts of a range.
bool IsRangeSeparator(char16_t ch);

// nkInteger when every character is a digit or '-'; else nkFloat when every
// character is a digit, '-', ',' or '.' and no thousands separator stands
// within two characters of the text's start or of the previous one; else nkHex
// when every character is a hexadecimal digit or '-'; else nkText. A text with
// more than one '-' or more than one decimal separator, and the empty text,
// are nkText.
uint8_t GetNumberKind(const String& text);

// text without the locale's thousands separators.
String StripThousandSeparators(const String& text);

// text as a number under the locale's separators, thousands separators
// ignored; 0 when it is no number.
double TextToFloat(const String& text);

// 0-9 for '0'-'9', 10-15 for 'A'-'F' and 'a'-'f', 0 for any other character.
int32_t HexDigitValue(char16_t ch);

// The text's hexadecimal digits as a 32-bit value, wrapping: "FFFFFFFF" is -1.
// Characters that are no digits (such as '-') count as the digit 0; the empty
// text is 0.
int32_t HexToInt(const String& text);

// text itself when caseSensitive, else its upper-case form.
String CaseFoldText(const String& text, bool caseSensitive);
