#pragma once
// The row of stars a rating cell shows: each star 16 pixels square, one
// every 18 pixels.
#include <algorithm>
#include <cstdint>

constexpr int32_t kRatingStarSize = 16;
constexpr int32_t kRatingStarPitch = 18;

// The width of a row of Stars stars: none below 0, and never wider than the
// window system's coordinate range, as a count read from a damaged file may
// ask for billions.
inline int32_t RatingRowWidth(int32_t Stars) {
  constexpr int64_t kWidestRow = 32767;
  return static_cast<int32_t>(std::min<int64_t>(int64_t(std::max(Stars, 0)) * kRatingStarPitch, kWidestRow));
}
