#pragma once
// Where the attached time part of a date-and-time picker goes, inside the
// picker's right part and left of its drop-down button, by the system the
// picker runs on (the button and the edge differ between them).
#include "platform/system/geometry.h"

struct TTimePartSurroundings {
  bool Vista = false;           // the system is Vista or later
  bool ComCtl6 = false;         // the common controls are version 6 or later
  bool ThemeFunctions = false;  // the visual-style library is bound
  bool StyleActive = false;     // a visual style is active
  bool Metro = false;           // the picker has the metro look
};

// The time part's bounds in the picker for a text of textWidth pixels in a
// picker of the given size.
TRect TimePartBounds(const TTimePartSurroundings& on, int32_t textWidth, TSize picker);
