#pragma once
// Small bitmap filters for tests of the filter framework.
#include "chart/filters/zad_filter.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/streaming/property_table.h"

// Inverts the colour channels of its rectangle.
class TInvertTestFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override {
    TZadFilter::Apply(Bitmap, R);
    for (int32_t y = std::max(R.Top, 0); y <= R.Bottom && y < static_cast<int32_t>(Lines.size()); ++y)
      for (int32_t x = std::max(R.Left, 0); x <= R.Right && x < Bitmap->Width(); ++x)
        for (int32_t c = 0; c < 3; ++c) Lines[y][x * 3 + c] = static_cast<uint8_t>(255 - Lines[y][x * 3 + c]);
  }
};

// Sets the blue channel of every pixel to Level.
class TLevelTestFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override {
    TZadFilter::Apply(Bitmap, R);
    for (uint8_t* row : Lines)
      for (int32_t x = 0; x < Bitmap->Width(); ++x) row[x * 3] = static_cast<uint8_t>(FLevel);
  }
  const TPropertyTable& PublishedProperties() const override {
    using P = TPropertyOf<TLevelTestFilter>;
    static const TPropertyTable table(TZadFilter::PublishedProperties(),
                                      {P::Integer(u"Level", &TLevelTestFilter::Level, &TLevelTestFilter::SetLevel)});
    return table;
  }
  int32_t Level() const { return FLevel; }
  void SetLevel(int32_t Value) { FLevel = Value; }

 private:
  int32_t FLevel = 0;
};

inline void RegisterTestFilters() { RegisterFilters({ClassOf<TInvertTestFilter>(), ClassOf<TLevelTestFilter>()}); }
