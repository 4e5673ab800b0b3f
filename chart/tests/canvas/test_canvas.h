#pragma once
// A GDI chart canvas for tests that draws unbuffered into a bitmap of its own.
#include <memory>
#include <vector>

#include "chart/canvas/view3d_options.h"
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
  // The target goes before the base class: it lets go of the target first.
  ~TBitmapTestCanvas() override { SetReferenceCanvas(nullptr); }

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

// A test canvas that remembers the polygons and ellipses it draws (and
// draws them), in the oblique 3D view of the default view options or flat.
class TShapeRecordingCanvas : public TBitmapTestCanvas {
 public:
  TShapeRecordingCanvas(int32_t width, int32_t height, bool is3D) : TBitmapTestCanvas(width, height), FOptions(nullptr) {
    Prepare(is3D);
  }
  // Starts a repaint with the options as they are now.
  void Prepare(bool is3D) {
    const TRect chart = FBounds;
    InitWindow(ReferenceCanvas(), &FOptions, clWhite, is3D, chart);
    Projection(20, chart, chart);
  }
  void Polygon(const TPointArray& Points) override {
    Polygons.push_back(Points);
    TBitmapTestCanvas::Polygon(Points);
  }
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override {
    Ellipses.push_back({X1, Y1, X2, Y2});
    TBitmapTestCanvas::Ellipse(X1, Y1, X2, Y2);
  }
  using TBitmapTestCanvas::Ellipse;
  TView3DOptions& Options() { return FOptions; }

  std::vector<TPointArray> Polygons;
  std::vector<TRect> Ellipses;

 private:
  TView3DOptions FOptions;
};
