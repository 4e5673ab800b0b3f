#pragma once
// A GDI chart canvas for tests that draws unbuffered into a bitmap of its own.
#include <memory>

#include "chart/canvas/zad_canvas3d.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"

class TBitmapTestCanvas : public TZadCanvas3D {
 public:
  TBitmapTestCanvas(int32_t width, int32_t height) : FTarget(std::make_unique<TBitmap>(width, height)) {
    SetUseBuffer(false);
    SetReferenceCanvas(FTarget->Canvas());
    FBounds = {0, 0, width, height};
  }

  TColor At(int32_t x, int32_t y) { return FCanvas->Pixels(x, y); }
  TBitmap* Target() const { return FTarget.get(); }

 private:
  std::unique_ptr<TBitmap> FTarget;
};

// A GDI chart canvas that draws into its own off-screen bitmap, as a buffered
// chart does (smooth shadows need it).
class TBufferedTestCanvas : public TZadCanvas3D {
 public:
  TBufferedTestCanvas(int32_t width, int32_t height) {
    SetBitmap(new TBitmap(width, height));
    SetReferenceCanvas(Bitmap()->Canvas());
    FBounds = {0, 0, width, height};
  }

  TColor At(int32_t x, int32_t y) { return FCanvas->Pixels(x, y); }
};
