/*
 * Converts between a shift-state set and the low word of CM_MOUSEWHEEL's WParam, using one bit per
 * set item at the position of the item's enum value.
 */
#include "platform/ui/components/control_messages.h"

TShiftState TCMMouseWheel::ShiftState() const {
  TShiftState shift;
  WORD bits = LOWORD(M.WParam);
  for (int item = ssShift; item <= ssDouble; ++item)
    if (bits & (1u << item)) shift.Include(static_cast<TShiftStateItem>(item));
  return shift;
}

WPARAM TCMMouseWheel::Pack(TShiftState shift, int16_t delta) {
  WORD bits = 0;
  for (int item = ssShift; item <= ssDouble; ++item)
    if (shift.Contains(static_cast<TShiftStateItem>(item))) bits |= static_cast<WORD>(1u << item);
  return MAKEWPARAM(bits, static_cast<uint16_t>(delta));
}
