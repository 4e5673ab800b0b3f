#pragma once
// A chart canvas for tests: the projection of the GDI canvas, with lines and
// polygons drawn through the class-library canvas of a bitmap.
#include <memory>

#include "chart/canvas/zad_canvas3d.h"
#include "platform/graphics/bitmap.h"

class TBitmapTestCanvas : public TZadCanvas3D {
 public:
  TBitmapTestCanvas(int32_t width, int32_t height) : FBitmap(std::make_unique<TBitmap>(width, height)) {
    SetReferenceCanvas(FBitmap->Canvas());
  }
  bool Monochrome() override { return false; }
  void MoveTo(int32_t X, int32_t Y) override { FCanvas->MoveTo(X, Y); }
  void LineTo(int32_t X, int32_t Y) override { FCanvas->LineTo(X, Y); }
  void Polygon(const TPointArray& Points) override { FCanvas->Polygon(Points); }
  void Polyline(const TPointArray& Points) override { FCanvas->Polyline(Points); }
  using TZadCanvas3D::LineTo;
  using TZadCanvas3D::MoveTo;
  using TZadCanvas3D::Polyline;

  TColor At(int32_t x, int32_t y) { return FCanvas->Pixels(x, y); }

 private:
  std::unique_ptr<TBitmap> FBitmap;
};
