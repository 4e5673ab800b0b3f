#pragma once
// `THeaderRelease`: what the mouse handling knows of a left release that may
// sort by a header cell: where it ended (client coordinates), the row the
// press began in, the keys held and what the gesture did besides clicking.
#include <cstdint>

#include "platform/ui/windowing/keyboard.h"

struct THeaderRelease {
  int32_t X = 0;
  int32_t Y = 0;
  // The displayed row under the press point.
  int32_t DownRow = -1;
  TShiftState Shift;
  // A column was moved or sized (also an enhanced move) during the gesture.
  bool MovedOrSized = false;
  // The release ends a double click on a header border.
  bool AfterBorderDoubleClick = false;
};
