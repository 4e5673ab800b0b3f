#include "grid/control/frame/focus_frame_mask.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/colors.h"
#include "platform/graphics/graphics_objects.h"

namespace {

constexpr int32_t kPenWidth = 4;
constexpr int32_t kInset = kPenWidth / 2 + 2;
constexpr int32_t kCorner = 5;
// The blur's reach: a box blur of this radius run twice.
constexpr int32_t kBlurRadius = 3;

// One box blur pass along rows (Step 1) or columns (Step = width).
void BoxBlur(std::vector<uint8_t>& values, int32_t width, int32_t height, bool rows) {
  const std::vector<uint8_t> source = values;
  const int32_t lines = rows ? height : width, length = rows ? width : height;
  for (int32_t line = 0; line < lines; ++line) {
    const auto at = [&](int32_t i) { return rows ? line * width + i : i * width + line; };
    for (int32_t i = 0; i < length; ++i) {
      int32_t sum = 0, count = 0;
      for (int32_t k = std::max(0, i - kBlurRadius); k <= std::min(length - 1, i + kBlurRadius); ++k) {
        sum += source[at(k)];
        ++count;
      }
      values[at(i)] = static_cast<uint8_t>(sum / count);
    }
  }
}

}  // namespace

void DrawFocusFrameMask(TGridAlphaMask& Mask, int32_t Width, int32_t Height) {
  Mask.Opacity = FocusFrameOpacity;
  TBitmap& bitmap = Mask.Bitmap;
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(std::max(Width, 0), std::max(Height, 0));
  if (Width <= 0 || Height <= 0) return;

  // The ring in white on black, its brightness the alpha to be.
  TBitmap ring;
  ring.SetPixelFormat(pf32bit);
  ring.SetSize(Width, Height);
  TCanvas& canvas = *ring.Canvas();
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect({0, 0, Width, Height});
  canvas.Brush()->SetStyle(bsClear);
  canvas.Pen()->SetColor(clWhite);
  canvas.Pen()->SetWidth(kPenWidth);
  canvas.RoundRect(kInset, kInset, Width - kInset, Height - kInset, kCorner, kCorner);

  std::vector<uint8_t> alpha(static_cast<size_t>(Width) * Height);
  for (int32_t y = 0; y < Height; ++y) {
    const auto* row = static_cast<const uint8_t*>(ring.ScanLine(y));
    for (int32_t x = 0; x < Width; ++x) alpha[size_t(y) * Width + x] = row[x * 4 + 1];
  }
  for (bool rows : {true, false, true, false}) BoxBlur(alpha, Width, Height, rows);

  const TColor rgb = ColorToRGB(FocusFrameColor);
  const uint8_t red = rgb & 0xFF, green = (rgb >> 8) & 0xFF, blue = (rgb >> 16) & 0xFF;
  bitmap.SetAlphaFormat(afPremultiplied);
  for (int32_t y = 0; y < Height; ++y) {
    auto* row = static_cast<uint8_t*>(bitmap.ScanLine(y));
    for (int32_t x = 0; x < Width; ++x) {
      const uint8_t a = alpha[size_t(y) * Width + x];
      row[x * 4 + 0] = static_cast<uint8_t>(blue * a / 255);
      row[x * 4 + 1] = static_cast<uint8_t>(green * a / 255);
      row[x * 4 + 2] = static_cast<uint8_t>(red * a / 255);
      row[x * 4 + 3] = a;
    }
  }
}
