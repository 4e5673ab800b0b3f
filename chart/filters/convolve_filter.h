#pragma once
// 3 x 3 convolutions of a bitmap's pixels, and the blur built on them.
#include <array>
#include <cstdint>
#include <vector>

#include "chart/filters/zad_filter.h"

// Each interior pixel of the rectangle becomes the weighted sum of its 3 x 3
// neighbourhood divided by the sum of the weights; the border rows and
// columns of the rectangle keep their values.
class TConvolveFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  ~TConvolveFilter() override;

  void Apply(TBitmap* Bitmap, const TRect& R) override;

 protected:
  // The computed pixels before they are copied back: rows of Width pixels
  // of the row table's size, the fourth byte of 32-bit pixels opaque.
  struct TBuffer {
    std::vector<uint8_t> Pixels;
    size_t Stride = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    uint8_t* Row(int32_t y) { return Pixels.data() + Stride * static_cast<size_t>(y); }
  };
  void CreateBuffer(int32_t Width, int32_t Height);
  void FreeBuffer();

  TBuffer Buffer;
  // The buffer outlives one Apply.
  bool KeepBuffer = false;
  // The working rectangle of the last Apply, inside the bitmap.
  TRect Rect;
  // Row above (left, centre, right), the pixel's row, the row below.
  std::array<float, 9> Weights{};
};

// The 3 x 3 mean (Amount weighs the centre pixel) repeated Steps times, at
// most MostSteps times: a damaged or hostile value would otherwise hold the
// drawing for hours (the editor offers 1 to 20).
class TBlurFilter : public TConvolveFilter {
 public:
  static constexpr int32_t MostSteps = 100;

  using TConvolveFilter::Apply;
  explicit TBlurFilter(TCollection* Collection = nullptr);

  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Amount() const { return FAmount; }
  void SetAmount(int32_t Value) { StoreSetting(FAmount, Value); }
  int32_t Steps() const { return FSteps; }
  void SetSteps(int32_t Value) { StoreSetting(FSteps, Value); }

 private:
  int32_t FAmount = 1;
  int32_t FSteps = 1;
};
