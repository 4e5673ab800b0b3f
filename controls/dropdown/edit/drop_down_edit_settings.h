#pragma once
// The kinds of content a drop-down edit may be restricted to, and the
// settings that go with them. The drop-down stores and copies them; the
// character filter and the number formatting read them.
#include <cstdint>

#include "platform/rtl/strings.h"

enum TDropDownEditType {
  etString,
  etNumeric,
  etFloat,
  etUppercase,
  etMixedCase,
  etLowerCase,
  etPassword,
  etMoney,
  etRange,
  etHex,
  etAlphaNumeric,
  etValidChars
};
// The types' names in form descriptions, by ordinal.
inline constexpr const char16_t* kDropDownEditTypeNames[] = {
    u"etString",   u"etNumeric", u"etFloat", u"etUppercase", u"etMixedCase",    u"etLowerCase",
    u"etPassword", u"etMoney",   u"etRange", u"etHex",       u"etAlphaNumeric", u"etValidChars"};

struct TDropDownEditSettings {
  TDropDownEditType EditType = etString;
  int16_t Precision = 0;  // decimals shown; below 0 the general format
  String Prefix;
  String Suffix;
  bool Signed = false;
  int16_t LengthLimit = 0;  // digits before the decimal separator; 0 is no limit
  String ValidChars;
  bool ReturnIsTab = false;
  bool AllowNumericNullValue = false;
  bool DefaultHandling = true;  // Enter and Escape also reach the parent
  bool CanUndo = true;          // Escape selects all and clears the modified state
  bool ExcelStyleDecimalSeparator = false;
  bool AutoThousandSeparator = true;
};
