#pragma once
// Optional system functions the chart canvases use when the system offers
// them, looked up by name (tests switch them off to take the fallbacks).
#include "platform/graphics/device_context.h"
#include "platform/ui/system_functions.h"

using TSetDCBrushColor = COLORREF (*)(HDC, COLORREF);

// The function Name of the system library Library, or nullptr.
FARPROC SystemFunction(const String& Library, const char* Name);
// SetDCBrushColor of gdi32, or nullptr.
TSetDCBrushColor SetDCBrushColorEntry();
