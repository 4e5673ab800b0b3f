#pragma once
// Small integer, position and string helpers of the cell-text routines.
// Positions are 1-based, 0 for none.
#include <cstdint>

#include "platform/graphics/colors.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/strings.h"
#include "platform/ui/grids/grid_types.h"

int32_t LargerInt(int32_t a, int32_t b);
int32_t SmallerInt(int32_t a, int32_t b);
// value when min = max; otherwise raised to min when min > 0, then lowered to
// max when max > 0.
int32_t ApplySizeLimits(int32_t value, int32_t min, int32_t max);
bool CellInGridRect(const TGridRect& rect, int32_t col, int32_t row);

// The position of sub in text, also stored in pos.
int32_t FindSubPos(const String& sub, const String& text, int32_t& pos);
// The position of the first c; pos receives it only when c is found.
int32_t FindCharPos(char16_t c, const String& text, int32_t& pos);
int32_t FirstCharPos(char16_t c, const String& text);
// The position of sub (expected in upper case) in the ASCII upper-cased text.
int32_t UpperTextPos(const String& sub, const String& text);
int32_t WideTextPos(const String& sub, const String& text);

// field := the text before the first delimiter; that part and the one character
// after it leave the text. Without the delimiter field is empty and text stays.
void TakeLeadingField(String& text, const String& delimiter, String& field);
// The list's strings joined without separators.
String ConcatAllStrings(const TStrings& list);
// Every character becomes c, as a password field shows it.
void MaskAllChars(String& text, char16_t c);

// Six upper-case hexadecimal digits, red first; system colours are not resolved.
String ColorToHtmlHex(TColor color);
