/*
 * Shifts the number right by 24, 16, 8 and 0 bits, so a zero byte still gives a "0".
 */
#include "controls/version_text.h"

#include "platform/rtl/number_format.h"

String VersionText(uint32_t versionNumber) {
  String text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!text.empty()) text += u'.';
    text += IntToStr(static_cast<int32_t>((versionNumber >> shift) & 0xFF));
  }
  return text;
}
