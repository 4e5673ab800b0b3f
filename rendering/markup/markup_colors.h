#pragma once
// Colour values of mark-up attributes: colour names and "#RRGGBB".
#include "platform/graphics/colors.h"
#include "platform/rtl/strings.h"

// The colour of a lower-case name ("clred", "clbtnface", ...): a plain colour
// or a system colour value; 0 (black) for any other name.
TColor MarkupColorByName(const String& name);
// "#RRGGBB" with upper-case hexadecimal digits: red in the low byte.
TColor MarkupHexColor(const String& text);
// Two characters as a hexadecimal number: a digit counts its value, a letter
// its code minus 55 (so upper-case letters are expected), anything else 0;
// fewer than two characters give 0.
int32_t HexPairValue(const String& pair);
