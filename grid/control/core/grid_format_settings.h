#pragma once
// What the grid reads of the program-wide format settings, always their
// current values (the settings are read again when the system's change).
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

char16_t GridTimeSeparator();
char16_t GridDateSeparator();
char16_t GridThousandSeparator();
char16_t GridDecimalSeparator();
String GridShortDateFormat();
String GridShortTimeFormat();
String GridLongTimeFormat();

// Adds WS_EX_TRANSPARENT to a window's extended style.
void SetTransparentExStyle(HWND Window);
