/*
 * Draws a white shape on black and softens it with a Gaussian blur split into two passes, rows
 * first and then columns over the blurred rows. One kernel serves both passes, and BlurLine
 * handles either direction through its stride. In large pictures the middle lines are copied from
 * one sample line instead of being computed.
 */
#include "grid/companions/mask_blur.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/colors.h"
#include "platform/rtl/exceptions.h"

namespace {

constexpr int32_t kKernelReach = 10;
// Rows and columns this far from both ends are copies of the sample line.
constexpr int32_t kUniformFrom = 21;
// The sample's taps reach at most 9 lines either way, 6 .. 24. It lies before the first copied
// line, 21, so each pass has blurred it by the time it is copied.
constexpr int32_t kSampleLine = 15;
constexpr int32_t kBytesPerPixel = 3;

}  // namespace

// Radius acts as the standard deviation and must not be 0, since the centre tap would then be 0 /
// 0.
std::vector<float> BuildBlurKernel(float Radius) {
  std::vector<float> weights(2 * kKernelReach + 1);
  float sum = 0;
  for (int32_t k = -kKernelReach; k <= kKernelReach; ++k) {
    const float scaled = static_cast<float>(k) / Radius;
    weights[k + kKernelReach] = std::exp(-scaled * scaled / 2);
    sum += weights[k + kKernelReach];
  }
  for (float& weight : weights) weight /= sum;

  int32_t reach = kKernelReach;
  float dropped = 0;
  // Taps go in pairs from the outside until their total share reaches 1/510, and the pair that
  // crosses the limit goes too. For Radius 1 the pairs 10 to 4 total about 0.0003, so pair 3 is
  // dropped as well and 5 weights remain.
  while (dropped < 1.0f / 510 && reach > 1) {
    dropped += 2 * weights[reach + kKernelReach];
    --reach;
  }
  std::vector<float> kept(weights.begin() + (kKernelReach - reach), weights.begin() + (kKernelReach + reach + 1));
  float keptSum = 0;
  for (float weight : kept) keptSum += weight;
  for (float& weight : kept) weight /= keptSum;
  return kept;
}

void BlurLine(uint8_t* First, int32_t Count, int32_t Stride, const std::vector<float>& Kernel) {
  if (Count <= 0) return;
  const int32_t reach = static_cast<int32_t>(Kernel.size() / 2);
  // Results wait in a buffer because later pixels still need the unblurred values of earlier ones.
  std::vector<uint8_t> blurred(static_cast<size_t>(Count) * kBytesPerPixel);
  for (int32_t i = 0; i < Count; ++i) {
    for (int32_t channel = 0; channel < kBytesPerPixel; ++channel) {
      float sum = 0;
      for (int32_t k = -reach; k <= reach; ++k) {
        const int32_t from = std::clamp(i - k, 0, Count - 1);
        sum += Kernel[k + reach] * First[static_cast<ptrdiff_t>(from) * Stride + channel];
      }
      blurred[static_cast<size_t>(i) * kBytesPerPixel + channel] = sum < 0      ? 0
                                                                   : sum >= 255 ? 255
                                                                                : static_cast<uint8_t>(sum);
    }
  }
  for (int32_t i = 0; i < Count; ++i)
    std::copy_n(&blurred[static_cast<size_t>(i) * kBytesPerPixel], kBytesPerPixel,
                First + static_cast<ptrdiff_t>(i) * Stride);
}

void BlurBitmap(TBitmap& Bitmap, float Radius) {
  if (Bitmap.PixelFormat() != pf24bit) throw Exception(u"Blur only works for 24-bit bitmaps");
  // Written this way round, the test also turns away NaN.
  if (!(Radius > 0)) return;
  const int32_t width = Bitmap.Width(), height = Bitmap.Height();
  if (width <= 0 || height <= 0) return;
  const std::vector<float> kernel = BuildBlurKernel(Radius);
  const auto row = [&](int32_t y) { return static_cast<uint8_t*>(Bitmap.ScanLine(y)); };
  // Needs a length of at least 42; in shorter pictures every line is computed.
  const auto uniform = [](int32_t at, int32_t length) { return at >= kUniformFrom && at <= length - kUniformFrom; };

  for (int32_t y = 0; y < height; ++y) {
    if (uniform(y, height))
      std::copy_n(row(kSampleLine), static_cast<size_t>(width) * kBytesPerPixel, row(y));
    else
      BlurLine(row(y), width, kBytesPerPixel, kernel);
  }
  // The rows are packed one after the other: a column steps by the stride.
  const ptrdiff_t stride = height > 1 ? row(1) - row(0) : 0;
  for (int32_t x = 0; x < width; ++x) {
    if (uniform(x, width)) {
      for (int32_t y = 0; y < height; ++y)
        std::copy_n(row(y) + kSampleLine * kBytesPerPixel, kBytesPerPixel, row(y) + x * kBytesPerPixel);
    } else {
      // The stride is negative when rows are stored bottom-up, so the column starts from row 0's
      // address and not from the lowest one.
      BlurLine(row(0) + x * kBytesPerPixel, height, static_cast<int32_t>(stride), kernel);
    }
  }
}

void DrawRoundRectMask(TBitmap& Bitmap, int32_t Width, int32_t Height, float Radius, int32_t Corner, int32_t PenWidth) {
  Bitmap.SetPixelFormat(pf24bit);
  Bitmap.SetSize(Width, Height);
  TCanvas& canvas = *Bitmap.Canvas();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect({0, 0, Width, Height});
  const int32_t inset = PenWidth / 2 + 2;
  canvas.Pen()->SetStyle(psSolid);
  canvas.Pen()->SetColor(clWhite);
  // Without a pen width the white brush fills the shape; otherwise the brush stays black and only
  // the outline is white.
  if (PenWidth < 1) {
    canvas.Pen()->SetWidth(1);
    canvas.Brush()->SetColor(clWhite);
  } else {
    canvas.Pen()->SetWidth(PenWidth);
  }
  canvas.RoundRect(inset, inset, Width - inset, Height - inset, Corner, Corner);
  if (Radius > 0) BlurBitmap(Bitmap, Radius);
}
