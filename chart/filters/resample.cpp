/*
 * Resizes a bitmap by separable filtering: each destination column, and then each destination row,
 * is a weighted sum of nearby source pixels. Contributions works out the weights once per axis as
 * integers, Normalise scales them to a total of 1024, and Clamped turns a finished sum back into a
 * byte. The first pass fills a buffer of destination width and source height, which the second
 * pass reads to write the destination rows. Both bitmaps must be in 24-bit format before any row
 * pointer is taken.
 */
#include "chart/filters/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/math.h"

namespace {

struct TContributor {
  int32_t Pixel;
  int32_t Weight;  // out of 1024
};
using TContributors = std::vector<std::vector<TContributor>>;

// The value at 0 is given outright because the formula would divide 0 by 0 there. Between 1 and 2
// the kernel is negative, so some weights are too.
float Lanczos3(float x) {
  x = std::fabs(x);
  if (x == 0) return 1;
  if (x >= 3) return 0;
  const float pi = std::numbers::pi_v<float>;
  return (std::sin(pi * x) / (pi * x)) * (std::sin(pi * x / 3) / (pi * x / 3));
}

float Triangle(float x) {
  x = std::fabs(x);
  return x < 1 ? 1 - x : 0;
}

// Scales the weights to a sum of exactly 1024, the remainder of rounding
// going to the largest, so that a uniform image keeps its brightness.
void Normalise(std::vector<TContributor>& contributors) {
  int64_t sum = 0;
  for (const TContributor& c : contributors) sum += c.Weight;
  // An empty list has the sum 0 and leaves here, before the division and before max_element would
  // return the end iterator.
  if (sum == 1024 || sum <= 0) return;
  int32_t total = 0;
  for (TContributor& c : contributors) {
    c.Weight = static_cast<int32_t>(Round(static_cast<long double>(c.Weight) * 1024 / sum));
    total += c.Weight;
  }
  // Three weights of 341 add up to 1023 and each rounds back to 341, so the first of them receives
  // the missing 1 and becomes 342.
  auto largest = std::max_element(contributors.begin(), contributors.end(),
                                  [](const TContributor& a, const TContributor& b) { return a.Weight < b.Weight; });
  largest->Weight += 1024 - total;
}

// For each destination index, the source pixels (mirrored at the edges)
// and their integer weights.
TContributors Contributions(int32_t sourceSize, int32_t destSize, TResampleQuality quality) {
  const float support = quality == TResampleQuality::Lanczos ? 3.0f : 1.0f;
  const auto filter = quality == TResampleQuality::Lanczos ? Lanczos3 : Triangle;
  // First and last pixels map onto each other: 5 source and 3 destination pixels give a scale of
  // 0.5 and the centres 0, 2 and 4. A size of 1 would lead to a division by zero here or in the
  // next line, so callers must rule it out.
  const float scale = static_cast<float>(destSize - 1) / static_cast<float>(sourceSize - 1);
  const float inverse = 1 / scale;
  // When shrinking, the kernel is stretched over more source pixels and its weights are lowered to
  // match. Going from 5 to 3 pixels with the triangle, centre 2 takes 256, 512 and 256 from pixels
  // 1, 2 and 3.
  const float narrowing = scale < 1 ? scale : 1;
  const float width = support * inverse;
  const float factor = 1024 * narrowing;
  TContributors result(destSize);
  for (int32_t i = 0; i < destSize; ++i) {
    const float centre = static_cast<float>(i) * inverse;
    const auto first = static_cast<int32_t>(std::floor(centre - width));
    const auto last = static_cast<int32_t>(std::ceil(centre + width));
    for (int32_t j = first; j <= last; ++j) {
      const auto weight = static_cast<int32_t>(Round(filter((centre - static_cast<float>(j)) * narrowing) * factor));
      if (weight == 0) continue;
      int32_t pixel = j < 0 ? -j : j >= sourceSize ? 2 * sourceSize - 1 - j : j;
      pixel = std::clamp(pixel, 0, sourceSize - 1);  // a window wider than the source
      // Mirroring can list the same pixel twice; both entries simply add to the sum.
      result[i].push_back({pixel, weight});
    }
    Normalise(result[i]);
  }
  return result;
}

// The shift divides by the weight total of 1024. Negative weights can carry a sum below 0 or above
// 255, hence the clamp.
uint8_t Clamped(int64_t sum) { return static_cast<uint8_t>(std::clamp<int64_t>(sum >> 10, 0, 255)); }

}  // namespace

void ResampleBitmap(TBitmap* Source, TBitmap* Dest, TResampleQuality Quality) {
  if (!Source || !Dest) return;
  if (Source->Width() <= 1 || Source->Height() <= 1 || Dest->Width() <= 1 || Dest->Height() <= 1) return;
  Source->SetPixelFormat(pf24bit);
  Dest->SetPixelFormat(pf24bit);
  const int32_t sourceWidth = Source->Width(), sourceHeight = Source->Height();
  const int32_t destWidth = Dest->Width(), destHeight = Dest->Height();
  // The intermediate image: destination width, source height, 24-bit rows.
  const size_t workStride = static_cast<size_t>(destWidth) * 3;
  std::vector<uint8_t> work(workStride * sourceHeight);

  // The weights depend on the column alone, so one table serves all rows.
  const TContributors across = Contributions(sourceWidth, destWidth, Quality);
  for (int32_t y = 0; y < sourceHeight; ++y) {
    const auto* in = static_cast<const uint8_t*>(Source->ScanLine(y));
    uint8_t* out = work.data() + workStride * y;
    for (int32_t x = 0; x < destWidth; ++x)
      for (int32_t channel = 0; channel < 3; ++channel) {
        int64_t sum = 0;
        for (const TContributor& c : across[x]) sum += int64_t{c.Weight} * in[c.Pixel * 3 + channel];
        out[x * 3 + channel] = Clamped(sum);
      }
  }

  // Every destination of more than one row gets the vertical pass, two rows
  // high included.
  const TContributors down = Contributions(sourceHeight, destHeight, Quality);
  // These pointers lead into work, which must not be resized while they are in use.
  std::vector<const uint8_t*> rows(sourceHeight);
  for (int32_t y = 0; y < sourceHeight; ++y) rows[y] = work.data() + workStride * y;
  for (int32_t y = 0; y < destHeight; ++y) {
    auto* out = static_cast<uint8_t*>(Dest->ScanLine(y));
    // This x counts bytes, not pixels, since the three channels share the weights of their row.
    for (int32_t x = 0; x < destWidth * 3; ++x) {
      int64_t sum = 0;
      for (const TContributor& c : down[y]) sum += int64_t{c.Weight} * rows[c.Pixel][x];
      out[x] = Clamped(sum);
    }
  }
}

// When ResampleBitmap declines the sizes or a null Source, the new bitmap still comes back, but
// without Source's picture.
std::unique_ptr<TBitmap> NewResampledBitmap(TBitmap* Source, int32_t Width, int32_t Height) {
  auto result = std::make_unique<TBitmap>(Width, Height);
  ResampleBitmap(Source, result.get());
  return result;
}
