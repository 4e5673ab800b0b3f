#pragma once
// `TGridAlphaMask`: a 32-bit bitmap whose pixels carry alpha (blue, green,
// red premultiplied, then alpha), and the constant opacity a layered window
// shows it with.
#include <cstdint>

#include "platform/graphics/bitmap.h"

class TGridAlphaMask : public TBitmap {
 public:
  TGridAlphaMask();
  uint8_t Opacity = 255;

  // From another alpha mask of the same size the opacity and the pixels
  // (converted from a mask switched to another pixel format); from anything
  // else the bitmap's own assignment. Either way the mask stays 32-bit.
  void Assign(TPersistent* Source) override;

  // Takes Bitmap's size and colours, with the red byte of Mask's pixel as
  // alpha: each colour byte becomes byte x alpha / 255, rounded. Bitmap and
  // Mask must be 24-bit and Mask at least Bitmap's size, else nothing
  // changes. Color takes no part in the result.
  void MergeMask(TBitmap& Mask, TBitmap& Bitmap, TColor Color);
};
