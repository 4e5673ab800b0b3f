#pragma once
// An integer region as horizontal bands of sorted, disjoint spans [x0, x1).
// Adjacent bands with equal spans are merged, so equal point sets compare equal.
#include <cstdint>
#include <vector>

#include "platform/system/geometry.h"

enum class RegionOp { And, Or, Xor, Diff };

class SpanRegion {
 public:
  struct Span {
    int32_t x0, x1;
    bool operator==(const Span&) const = default;
  };
  struct Band {
    int32_t top, bottom;
    std::vector<Span> spans;
    bool operator==(const Band&) const = default;
  };

  SpanRegion() = default;
  explicit SpanRegion(const TRect& rect);
  // Rows top, top + 1, ... each with sorted or unsorted, possibly overlapping spans.
  static SpanRegion FromRows(int32_t top, std::vector<std::vector<Span>> rows);

  bool IsEmpty() const { return FBands.empty(); }
  TRect Bounds() const;
  bool Contains(int32_t x, int32_t y) const;
  bool IntersectsRect(const TRect& rect) const;
  int32_t RectCount() const;
  void Offset(int32_t dx, int32_t dy);
  const std::vector<Band>& Bands() const { return FBands; }
  bool operator==(const SpanRegion&) const = default;

  static SpanRegion Combine(const SpanRegion& a, const SpanRegion& b, RegionOp op);
  SpanRegion Intersected(const SpanRegion& other) const { return Combine(*this, other, RegionOp::And); }

  // Calls f(y, x0, x1) for every row span, top to bottom.
  template <typename F>
  void ForEachSpan(F&& f) const {
    for (const Band& band : FBands)
      for (int32_t y = band.top; y < band.bottom; ++y)
        for (const Span& s : band.spans) f(y, s.x0, s.x1);
  }

 private:
  void AppendBand(int32_t top, int32_t bottom, std::vector<Span> spans);
  std::vector<Band> FBands;
};
