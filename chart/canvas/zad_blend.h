#pragma once
// A translucent drawing on a chart canvas: the blend keeps a copy of the
// pixels under a rectangle before something is drawn there, and mixes the
// copy back over the new drawing afterwards.
#include <memory>

#include "chart/canvas/canvas_types.h"

class TBitmap;
class TZadCanvas;

class TZadBlend {
 public:
  // Takes the rectangle R of ACanvas (when there is a canvas).
  TZadBlend(TZadCanvas* ACanvas, const TRect& R);
  ~TZadBlend();
  TZadBlend(const TZadBlend&) = delete;
  TZadBlend& operator=(const TZadBlend&) = delete;

  // Clamps R to the canvas (ordered, no negative coordinates, at least one
  // pixel each way, within the canvas's bounds) and copies its pixels.
  void SetRectangle(const TRect& R);
  // Mixes the copy over the canvas: Transparency 100 brings back only the
  // old pixels, 0 keeps only the new drawing.
  void DoBlend(TZadTransparency Transparency);

  TBitmap* Bitmap() const { return FBitmap.get(); }
  const TRect& Rect() const { return FRect; }
  bool ValidSize() const { return IValidSize; }

 private:
  std::unique_ptr<TBitmap> FBitmap;
  TZadCanvas* FCanvas = nullptr;
  TRect FRect;
  bool IValidSize = false;
};
