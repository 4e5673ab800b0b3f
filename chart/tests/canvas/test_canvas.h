#pragma once
// A chart canvas for tests: the projection of the GDI canvas, with lines and
// polygons drawn through the class-library canvas of a bitmap.
#include <memory>

#include "chart/canvas/zad_canvas3d.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/device_context.h"

class TBitmapTestCanvas : public TZadCanvas3D {
 public:
  TBitmapTestCanvas(int32_t width, int32_t height) : FBitmap(std::make_unique<TBitmap>(width, height)) {
    SetReferenceCanvas(FBitmap->Canvas());
  }
  bool Monochrome() override { return FMonochrome; }
  void SetMonochrome(bool Value) override { FMonochrome = Value; }
  HDC Handle() override { return FCanvas->Handle(); }
  TColor BackColor() override { return GetBkColor(Handle()); }
  void SetBackColor(TColor Value) override { SetBkColor(Handle(), ColorToRGB(Value)); }
  TCanvasBackMode BackMode() override { return static_cast<TCanvasBackMode>(GetBkMode(Handle())); }
  void SetBackMode(TCanvasBackMode Value) override { SetBkMode(Handle(), Value); }
  int32_t TextAlign() override { return static_cast<int32_t>(GetTextAlign(Handle())); }
  void SetTextAlign(int32_t Value) override { ::SetTextAlign(Handle(), static_cast<uint32_t>(Value)); }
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
  bool FMonochrome = false;
};
