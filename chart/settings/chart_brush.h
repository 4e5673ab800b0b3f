#pragma once
// The chart brush: the class library's brush with a background colour for
// hatches and monochrome patterns, an optional picture and an optional
// gradient, each created on first read.
#include <memory>

#include "platform/graphics/graphics_objects.h"

class TPicture;
class TZadGradient;

// The automatic colour: the owning element picks its colour.
inline constexpr TColor clSeriesAuto = 0x20000000;

class TChartBrush : public TBrush {
 public:
  explicit TChartBrush(TNotifyEvent OnChangeEvent = nullptr);
  ~TChartBrush() override;
  // From another chart brush the picture, BackColor and gradient (each freed
  // when the source has none), then colour, style and pattern bitmap.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  // Clear style, no picture, no gradient.
  void Clear();

  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor Value);
  TPicture* Image();
  // Copies Value into the brush's picture; nil frees it.
  void SetImage(TPicture* Value);
  TZadGradient* Gradient();
  void SetGradient(TZadGradient* Value);
  bool HasImage() const { return FImage != nullptr; }
  bool HasGradient() const { return FGradient != nullptr; }

 private:
  void Notify() {
    if (OnChange) OnChange(this);
  }
  TColor FBackColor = clNone;
  std::unique_ptr<TZadGradient> FGradient;
  std::unique_ptr<TPicture> FImage;
};
