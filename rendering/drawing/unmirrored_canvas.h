#pragma once
// Texts keep their own direction on a canvas whose mapping mirrors x (a grid
// read right to left paints its cells so): drawn through the mirror, a text
// runs rightwards on screen from the point the mirror puts its start at, and
// so lies beside the mirror image of its place. For as long as it lives this
// scope takes the mirror off such a canvas; Shown gives a place of the
// mirrored layout as it lies now, so that a text drawn there comes out the
// right way round at its mirrored place. On any other canvas it changes
// nothing and Shown gives the place as it is.
#include "platform/graphics/canvas.h"

class TUnmirroredCanvas {
 public:
  explicit TUnmirroredCanvas(TCanvas* canvas);
  ~TUnmirroredCanvas();
  TUnmirroredCanvas(const TUnmirroredCanvas&) = delete;
  TUnmirroredCanvas& operator=(const TUnmirroredCanvas&) = delete;

  TRect Shown(const TRect& place) const;

 private:
  HDC FDC = nullptr;  // set only while the mirror is off
  int32_t FMapMode = MM_TEXT;
  TPoint FWindowOrg, FViewportOrg;
  TSize FWindowExt, FViewportExt;
};
