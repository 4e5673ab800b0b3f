/*
 * Copies single fields out of the global FormatSettings, so a result that a caller keeps does not
 * follow later changes, and sets one extended style bit on a window.
 */
#include "grid/control/core/grid_format_settings.h"

#include "platform/rtl/format_settings.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

char16_t GridTimeSeparator() { return FormatSettings.TimeSeparator; }
char16_t GridDateSeparator() { return FormatSettings.DateSeparator; }
char16_t GridThousandSeparator() { return FormatSettings.ThousandSeparator; }
char16_t GridDecimalSeparator() { return FormatSettings.DecimalSeparator; }
String GridShortDateFormat() { return FormatSettings.ShortDateFormat; }
String GridShortTimeFormat() { return FormatSettings.ShortTimeFormat; }
String GridLongTimeFormat() { return FormatSettings.LongTimeFormat; }

void SetTransparentExStyle(HWND Window) {
  // The old style is read first because SetWindowLong replaces all the bits: 0x100 becomes 0x120,
  // not 0x20.
  SetWindowLong(Window, GWL_EXSTYLE, GetWindowLong(Window, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
}
