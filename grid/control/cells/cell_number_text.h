#pragma once
// Cell texts read as numbers, as the grid's typed cell values read them.
#include <cstdint>

#include "platform/rtl/strings.h"

// The text trimmed of blanks and control characters as a decimal integer; an
// empty text or a lone "-" reads as 0. Anything else raises EDazGridError
// "Cell does not contain integer value".
int32_t ReadCellInt(const String& Text);
// The text through the number normalisation (locale separators); an empty
// result or a lone "-" reads as 0. A result that is no number raises
// EDazGridError "Cell does not contain a float value".
double ReadCellFloat(const String& Text);
