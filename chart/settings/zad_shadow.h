#pragma once
// Shadow and emboss settings: a chart part's drop shadow, and the same drawn
// to the opposite side. The settings only; their owners and the canvas draw.
#include <cstdint>

#include "chart/canvas/canvas_types.h"
#include "platform/graphics/graphics_objects.h"

class TCanvas3D;
class TZadBlend;

class TZadShadow : public TPersistent {
 public:
  explicit TZadShadow(TNotifyEvent AOnChange = nullptr);
  // Copies colour, sizes, Smooth, SmoothBlur, Transparency and Visible
  // without notifying.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  // The sign by which the sizes move the shadow.
  virtual int32_t OffsetSign() const { return 1; }
  // Sets the values and what counts as their defaults, without notifying.
  void PresetValues(bool AVisible, TColor AColor, int32_t ASize);

  // Drawing the shadow of an owner's outline (the owner tests Visible).
  // Nothing is drawn in the no-colour value or with both sizes 0; a
  // transparency blends the shadow with what lies under it.
  // The polygon moved by the sizes (times OffsetSign).
  void Draw(TCanvas3D* ACanvas, const TPointArray& Points);
  // The rectangle moved by the sizes at depth Z, rounded by RoundSize or
  // turned by Angle degrees about its centre.
  void Draw(TCanvas3D* ACanvas, const TRect& Rect, double Z = 0, int32_t RoundSize = 0, double Angle = 0);
  // The ellipse in Rect moved by the sizes, a ring for DonutPercent above 0
  // when smooth.
  virtual void DrawEllipse(TCanvas3D* ACanvas, const TRect& Rect, double Z = 0, int32_t DonutPercent = 0);

  bool Clip() const { return FClip; }
  void SetClip(bool Value) { Store(FClip, Value); }
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { Store(FColor, Value); }
  int32_t HorizSize() const { return FHorizSize; }
  void SetHorizSize(int32_t Value) { Store(FHorizSize, Value); }
  int32_t VertSize() const { return FVertSize; }
  void SetVertSize(int32_t Value) { Store(FVertSize, Value); }
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool Value) { Store(FSmooth, Value); }
  int32_t SmoothBlur() const { return FSmoothBlur; }
  void SetSmoothBlur(int32_t Value) { Store(FSmoothBlur, Value); }
  TZadTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TZadTransparency Value) { Store(FTransparency, Value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { Store(FVisible, Value); }
  // The larger of the two sizes; writing sets both.
  int32_t Size() const;
  void SetSize(int32_t Value);

  TColor DefaultColor = 0xC0C0C0;
  int32_t DefaultSize = 0;
  bool DefaultVisible = true;
  int32_t BlurSize = 4;

 private:
  // Answers whether anything is drawn; begins the blend of a translucent
  // shadow: over Rect widened by twice the sizes when smooth, otherwise over
  // Drawn, the rectangle the shadow is drawn into.
  bool Prepare(TCanvas3D* ACanvas, const TRect& Rect, const TRect& Drawn, double Angle, int32_t Z);
  void Finish(TCanvas3D* ACanvas);
  TRect Moved(const TRect& Rect) const;

  template <typename T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    if (IOnChange) IOnChange(this);
  }
  bool FClip = false;
  TColor FColor = 0xC0C0C0;
  int32_t FHorizSize = 0;
  bool FSmooth = true;
  int32_t FSmoothBlur = 0;
  TZadTransparency FTransparency = 0;
  int32_t FVertSize = 0;
  bool FVisible = true;
  TNotifyEvent IOnChange;
  TZadBlend* IBlend = nullptr;
};

// Drawn to the opposite side; created invisible.
class TZadEmboss : public TZadShadow {
 public:
  explicit TZadEmboss(TNotifyEvent AOnChange = nullptr);
  int32_t OffsetSign() const override { return -1; }
};
