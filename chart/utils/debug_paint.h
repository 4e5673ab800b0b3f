#pragma once
// A frame counter that a panel draws over its chart after each repaint, for
// measuring repaint speed: the frames drawn so far or the frames of the last
// second, in white at the top left corner.
#include <cstdint>

#include "platform/rtl/object.h"

class TCanvas3D;

enum TDebugPaintStyle { dpFramesPerSecond, dpFrameCount };

class TZadDebugPaint : public TObject {
 public:
  // Counts a frame, updates the rate once a second has passed on the
  // performance counter, and writes the chosen figure at (4, 4).
  void Draw(TCanvas3D* Canvas);

  int64_t t1 = 0;
  int32_t LastCount = 0;
  int32_t FrameCount = 0;
  int32_t FramesPerSecond = 0;
  TDebugPaintStyle Style = dpFramesPerSecond;
};
