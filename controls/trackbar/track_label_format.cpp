/*
 * Scans the format once from left to right, so the digits put in are not scanned again, and a "%"
 * at the very end is copied as it stands.
 */
#include "controls/trackbar/track_label_format.h"

#include "platform/rtl/number_format.h"

String FormatTrackLabel(const String& format, int32_t value) {
  const String number = IntToStr(value);
  String text;
  text.reserve(format.size() + number.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'd') {
      text += number;
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}
