/*
 * Registers the message name on the first call and returns the kept number afterwards; registered
 * messages lie between 0xC000 and 0xFFFF, so the cast loses nothing.
 */
#include "controls/datepicker/shift_focus_message.h"

#include "platform/ui/windowing/message_queue.h"

uint16_t DTPShiftFocusMessage() {
  static const uint16_t message = static_cast<uint16_t>(RegisterWindowMessage(u"DTPShiftFocus"));
  return message;
}
