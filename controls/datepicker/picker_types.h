#pragma once
// The kinds of the date-and-time picker and its label positions. The label
// positions are those of the styled combo box, taken into this name scope.
#include "controls/combo/combo_types.h"

// What a date-and-time picker edits: a date, a time of day, or both (the
// time in an attached second picker).
enum TDazDateTimeKind { dkDate, dkTime, dkDateTime };

namespace datepicker {

using TLabelPosition = combo::TLabelPosition;
using enum combo::TLabelPosition;

}  // namespace datepicker
