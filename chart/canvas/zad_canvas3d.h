#pragma once
// The GDI chart canvas. This part holds its projection: the view options of a
// repaint become the factors that map chart points to screen pixels, orthogonal
// (oblique), rotated with optional tilt and perspective, or flat.
#include <cstdint>

#include "chart/canvas/canvas3d.h"

class TZadCanvas3D : public TCanvas3D {
 public:
  using TCanvas3D::Calculate3DPosition;

  TZadCanvas3D() = default;

  String Description() const override { return u"GDI"; }
  void Calculate2DPosition(int32_t& x, int32_t& y, int32_t z) override;
  TPoint Calculate3DPosition(int32_t x, int32_t y, int32_t z) override;
  // Prepares the projection of a repaint from A3DOptions and Is3D; answers
  // UserRect as the rectangle to draw in.
  TRect InitWindow(TCanvas* DestCanvas, TView3DOptions* A3DOptions, TColor ABackColor, bool Is3D,
                   const TRect& UserRect) override;
  // Fixes the centre, the offsets, the zoom and the perspective for the chart
  // rectangle Rect and depth MaxDepth.
  void Projection(int32_t MaxDepth, const TRect& ABounds, const TRect& Rect) override;
  // Arrow at the middle depth; unfilled, its shaft starts at the projected FromPoint.
  void Arrow(bool Filled, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth, int32_t ArrowHeight, int32_t Z0,
             int32_t Z1, double ArrowPercent) override;
  using TCanvas3D::Arrow;
  void DisableRotation() override;
  void EnableRotation() override;

  // Projection of real chart coordinates.
  TPoint Calculate3DPosition(double X, double Y, double Z);

  bool Is3D() const { return FIs3D; }
  double ZoomFactor() const { return IZoomFactor; }

 protected:
  int32_t XCenterOffset = 0;
  int32_t YCenterOffset = 0;
  double IZoomFactor = 1;
  bool FIs3D = false;
  bool FWas3D = false;
  int32_t IOrthoX = 1;
  double IOrthoY = 1;
  bool IHasPerspec = false;
  double IZoomPerspec = 0;
  bool IHasTilt = false;
  double s1 = 0, c1 = 1, s2 = 0, c2 = 1, s3 = 0, c3 = 1;
  double c2s3 = 0, c2c3 = 1, tempXX = 1, tempYX = 0, tempXZ = 0, tempYZ = 0;

 private:
  // Rotated (not orthogonal) projection of a point relative to the centre.
  TPoint RotatedPosition(double x1, double y1, double z1, bool withTilt);
};
