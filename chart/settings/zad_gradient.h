#pragma once
// Gradient settings: how a chart area or the glyphs of a text are filled with
// a colour gradient. The chart canvas keeps one of its own; a part that wants
// a gradient fill copies its setting into the canvas's and fills.
#include <cstdint>
#include <functional>
#include <memory>

#include "chart/canvas/canvas_types.h"
#include "platform/graphics/graphics_objects.h"

class TBitmap;
class TCanvas3D;
class TSubGradient;

class TCustomZadGradient : public TPersistent {
 public:
  explicit TCustomZadGradient(TNotifyEvent ChangedEvent = nullptr);
  ~TCustomZadGradient() override;
  // Copies the colours, direction, balance, angle, offsets, the sub-gradient
  // (or its absence), Visible and the middle colour's use, without notifying.
  void Assign(TPersistent* Source) override;

  int32_t Angle() const { return FAngle; }
  void SetAngle(int32_t Value);
  int32_t Balance() const { return FBalance; }
  void SetBalance(int32_t Value);
  TGradientDirection Direction() const { return FDirection; }
  void SetDirection(TGradientDirection Value);
  TColor EndColor() const { return FEndColor; }
  void SetEndColor(TColor Value);
  // clNone while no middle colour is in use; setting clNone switches it off.
  TColor MidColor() const { return IHasMiddle ? FMidColor : clNone; }
  void SetMidColor(TColor Value);
  void UseMiddleColor();
  int32_t RadialX() const { return FRadialX; }
  void SetRadialX(int32_t Value);
  int32_t RadialY() const { return FRadialY; }
  void SetRadialY(int32_t Value);
  TColor StartColor() const { return FStartColor; }
  void SetStartColor(TColor Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // The overlay gradient, created on first read (transparency 50).
  TSubGradient* SubGradient();
  // Copies Value (with its transparency) into the own sub-gradient; nil
  // removes the sub-gradient.
  void SetSubGradient(TSubGradient* Value);
  bool HasSubGradient() const { return FSub != nullptr; }

  // Fills Rect (rounded by RoundRectSize when it is 1 or more); a gradient
  // with an Angle is drawn through a bitmap turned by GradientRotateHook.
  // A visible sub-gradient is blended over the fill.
  void Draw(TCanvas3D* Canvas, const TRect& Rect, int32_t RoundRectSize = 0);
  // Fills the polygon P, first projected at depth Z when Is3D.
  void Draw(TCanvas3D* Canvas, TPointArray& P, int32_t Z, bool Is3D);
  // Fills the four points without outline.
  void Draw(TCanvas3D* Canvas, TFourPoints& P);
  // Fills the four points projected at depth Z without outline.
  void Draw(TCanvas3D* Canvas, TFourPoints& P, int32_t Z);
  // Ellipses from the rim (EndColor) to the centre (StartColor), at most 256,
  // the centre moved by RadialX and RadialY; clipped to Rect. A visible
  // sub-gradient is blended over Rect afterwards.
  void DrawRadial(TCanvas3D* Canvas, const TRect& Rect);
  // Direction and the two colours, each also as the value that counts as
  // default in a form stream.
  void PresetValues(TGradientDirection ADirection, TColor AStartColor, TColor AEndColor);
  const TNotifyEvent& Changed() const { return IChanged; }
  void SetChanged(TNotifyEvent Value) { IChanged = std::move(Value); }

  TPointArray FCustomTargetPolygon;
  TRect FCustomTargetRectangle;
  // The values that count as default in a form stream.
  TGradientDirection IDefDirection = gdTopBottom;
  TColor IDefEnd = 0x00FFFF;
  TColor IDefMid = clNone;
  TColor IDefStart = 0xFFFFFF;
  bool IDefVisible = false;

 protected:
  void DoChanged();
  template <typename T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    DoChanged();
  }
  // The published properties shared by the gradient classes.
  const TPropertyTable& GradientProperties() const;

 private:
  void DrawRotated(TCanvas3D* Canvas, const TRect& Rect);
  // The rings of the radial fill over r (ordered, with area), clipped to it;
  // the canvas's pen, brush and gradient come back afterwards.
  void DrawRings(TCanvas3D* Canvas, const TRect& r);
  // The visible sub-gradient blended over Rect with its transparency.
  void DrawSubGradient(TCanvas3D* Canvas, const TRect& Rect, int32_t RoundRectSize);
  int32_t FAngle = 0;
  int32_t FBalance = 50;
  TGradientDirection FDirection = gdTopBottom;
  TColor FEndColor = 0x00FFFF;
  TColor FMidColor = clNone;
  int32_t FRadialX = 0;
  int32_t FRadialY = 0;
  TColor FStartColor = 0xFFFFFF;
  std::unique_ptr<TSubGradient> FSub;
  bool FVisible = false;
  TNotifyEvent IChanged;
  bool IHasMiddle = false;
};

// Turns a bitmap by the gradient's Angle; empty until the bitmap filters
// install it, and a rotated gradient then draws unrotated.
using TGradientRotateHook = std::function<void(TCustomZadGradient* Gradient, TBitmap* Bitmap)>;
TGradientRotateHook& GradientRotateHook();

class TZadGradient : public TCustomZadGradient {
 public:
  using TCustomZadGradient::TCustomZadGradient;
  const TPropertyTable& PublishedProperties() const override;
};

// A text's gradient: with Outline it fills the widened outline of the glyphs.
class TZadFontGradient : public TZadGradient {
 public:
  using TZadGradient::TZadGradient;
  const TPropertyTable& PublishedProperties() const override;
  bool Outline() const { return FOutline; }
  void SetOutline(bool Value) { Store(FOutline, Value); }

 private:
  bool FOutline = false;
};

// The translucent overlay of a gradient.
class TSubGradient : public TCustomZadGradient {
 public:
  using TCustomZadGradient::TCustomZadGradient;
  const TPropertyTable& PublishedProperties() const override;
  TZadTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TZadTransparency Value) { Store(FTransparency, Value); }

 private:
  friend class TCustomZadGradient;
  TZadTransparency FTransparency = 0;
};
