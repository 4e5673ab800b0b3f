#pragma once
// The view settings of one chart panel: angles, offsets, zoom, perspective and
// the oblique ("orthogonal") mode. Every change repaints the panel.
#include <cstdint>
#include <functional>

#include "platform/rtl/persistent.h"

class TWinControl;

enum TCanvasZoomText { ztManual, ztNo, ztAuto };

using TZadView3DScrolled = std::function<void(bool IsHoriz)>;
using TZadView3DChangedZoom = std::function<void(int32_t NewZoom)>;

class TView3DOptions : public TPersistent {
 public:
  explicit TView3DOptions(TWinControl* AParent);

  // Copies the view settings of another view's options without repainting;
  // ZOffset, Parent and the events stay. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  // The integer forms of the angles, offsets and zoom, with FontZoom,
  // OrthoAngle, Orthogonal, Perspective and ZoomText.
  const TPropertyTable& PublishedProperties() const override;

  double ElevationFloat() const { return FElevation; }
  void SetElevationFloat(double Value);
  int32_t Elevation() const;
  void SetElevation(int32_t Value) { SetElevationFloat(Value); }

  int32_t FontZoom() const { return FFontZoom; }
  void SetFontZoom(int32_t Value);

  double HorizOffsetFloat() const { return FHorizOffset; }
  void SetHorizOffsetFloat(double Value);
  int32_t HorizOffset() const;
  void SetHorizOffset(int32_t Value) { SetHorizOffsetFloat(Value); }

  bool Orthogonal() const { return FOrthogonal; }
  void SetOrthogonal(bool Value);

  int32_t OrthoAngle() const { return FOrthoAngle; }
  void SetOrthoAngle(int32_t Value);

  int32_t Perspective() const { return FPerspective; }
  // Values above 100 are stored as 100.
  void SetPerspective(int32_t Value);

  double RotationFloat() const { return FRotation; }
  void SetRotationFloat(double Value);
  int32_t Rotation() const;
  void SetRotation(int32_t Value) { SetRotationFloat(Value); }

  double TiltFloat() const { return FTilt; }
  void SetTiltFloat(double Value);
  int32_t Tilt() const;
  void SetTilt(int32_t Value) { SetTiltFloat(Value); }

  double VertOffsetFloat() const { return FVertOffset; }
  void SetVertOffsetFloat(double Value);
  int32_t VertOffset() const;
  void SetVertOffset(int32_t Value) { SetVertOffsetFloat(Value); }

  double ZOffset() const { return FZOffset; }
  void SetZOffset(double Value);

  double ZoomFloat() const { return FZoom; }
  void SetZoomFloat(double Value);
  int32_t Zoom() const;
  void SetZoom(int32_t Value) { SetZoomFloat(Value); }

  TCanvasZoomText ZoomText() const { return FZoomText; }
  void SetZoomText(TCanvasZoomText Value);

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* Value) { FParent = Value; }

  // The slope of the depth axis: 1 when not orthogonal, else the tangent of
  // the ortho angle folded into 0..90 degrees (1 at a right angle, as the
  // canvas draws it).
  double OrthoSlope() const;

  TZadView3DScrolled OnScrolled;
  TZadView3DChangedZoom OnChangedZoom;

  // Repaints the panel the options belong to.
  void Repaint();

 private:
  template <typename T>
  bool Store(T& field, T value);

  double FElevation = 345;
  int32_t FFontZoom = 100;
  double FHorizOffset = 0;
  bool FOrthogonal = true;
  int32_t FOrthoAngle = 45;
  int32_t FPerspective = 15;
  double FRotation = 345;
  double FTilt = 0;
  double FVertOffset = 0;
  double FZOffset = 0;
  double FZoom = 100;
  TCanvasZoomText FZoomText = ztManual;
  TWinControl* FParent = nullptr;
};
