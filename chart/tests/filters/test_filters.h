#pragma once
// Small bitmap filters and fixture bitmaps for tests of the filters.
#include <functional>
#include <memory>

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

// A 24-bit bitmap whose pixel (x, y) is colour(x, y).
inline std::unique_ptr<TBitmap> PaintedBitmap(int32_t w, int32_t h, const std::function<TColor(int32_t, int32_t)>& colour) {
  auto bitmap = std::make_unique<TBitmap>(w, h);
  bitmap->SetPixelFormat(pf24bit);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) bitmap->Canvas()->SetPixels(x, y, colour(x, y));
  return bitmap;
}

inline std::unique_ptr<TBitmap> SolidBitmap(int32_t w, int32_t h, TColor colour) {
  return PaintedBitmap(w, h, [colour](int32_t, int32_t) { return colour; });
}

// A grey whose level tells the pixel's position: x + 10 y (for up to 10
// columns and 25 rows).
inline TColor Grey(int32_t level) {
  const auto byte = static_cast<uint8_t>(level);
  return static_cast<TColor>(RGB(byte, byte, byte));
}
inline TColor PositionGrey(int32_t x, int32_t y) { return Grey(x + 10 * y); }

inline TColor PixelOf(TBitmap& bitmap, int32_t x, int32_t y) { return bitmap.Canvas()->Pixels(x, y); }

// Every pixel of the bitmap, row by row.
inline std::vector<TColor> AllPixels(TBitmap& bitmap) {
  std::vector<TColor> pixels;
  for (int32_t y = 0; y < bitmap.Height(); ++y)
    for (int32_t x = 0; x < bitmap.Width(); ++x) pixels.push_back(PixelOf(bitmap, x, y));
  return pixels;
}
