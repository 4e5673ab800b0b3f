#pragma once
// Text to numbers with the class library's rules and errors.
//
// Integers: optional blanks (spaces) in front, an optional sign, then decimal
// digits or hexadecimal digits after "$" or "0x"; nothing may follow. A
// hexadecimal text may use all bits ("$FFFFFFFF" is -1 as a 32-bit integer).
// Floats: optional spaces around, an optional sign, digits with at most one
// decimal separator of the settings (at least one digit), an optional exponent
// ("E" or "e", optional sign, digits). Thousands separators are not accepted.
#include <cstdint>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

// EConvertError "'<text>' ist kein gültiger Integerwert" on failure.
int32_t StrToInt(const String& text);
int64_t StrToInt64(const String& text);
bool TryStrToInt(const String& text, int32_t& value);
bool TryStrToInt64(const String& text, int64_t& value);
int32_t StrToIntDef(const String& text, int32_t fallback);
int64_t StrToInt64Def(const String& text, int64_t fallback);

// EConvertError "'<text>' ist kein gültiger Gleitkommawert" on failure,
// including values beyond the extended range.
long double StrToFloat(const String& text);
long double StrToFloat(const String& text, const TFormatSettings& settings);
bool TryStrToFloat(const String& text, long double& value);
bool TryStrToFloat(const String& text, long double& value, const TFormatSettings& settings);
bool TryStrToFloat(const String& text, double& value);
bool TryStrToFloat(const String& text, double& value, const TFormatSettings& settings);
long double StrToFloatDef(const String& text, long double fallback);
long double StrToFloatDef(const String& text, long double fallback, const TFormatSettings& settings);

// The runtime library's plain conversion: "." as decimal point whatever the
// locale, blanks in front, a sign, an exponent. `code` is 0 on success, else the
// 1-based position of the first character that does not fit (the length + 1 when
// the text ends too early); `value` is then 0.
void Val(const String& text, long double& value, int& code);
