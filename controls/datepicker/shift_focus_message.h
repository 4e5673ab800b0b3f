#pragma once
// The registered window message "DTPShiftFocus": a date-time picker posts it
// to itself after a typed digit, so that it handles it once its own field
// has taken the digit, and moves the caret on. Any code that registers the
// same name gets the same number.
#include <cstdint>

// The message's number, registered on first use and kept as 16 bits.
uint16_t DTPShiftFocusMessage();
