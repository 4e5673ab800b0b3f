#pragma once
// Splitting a value text such as "15mm" into its number part and its unit.
#include <optional>

#include "platform/rtl/string_list.h"
#include "platform/rtl/strings.h"

struct TTextAndUnitSplit {
  String Text;  // everything before the unit
  String Unit;  // the unit that ends the text
};

// The unit is the longest non-empty entry of Units that ends the text (the
// first such entry when several of that length are listed); "5cm" with the
// units m and cm is 5 and cm, "5m5m" with the unit m is 5m5 and m. Empty
// when no entry ends the text.
std::optional<TTextAndUnitSplit> SplitTextAndUnit(const String& text, const TStrings& Units);
