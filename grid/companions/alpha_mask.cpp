/*
 * Keeps a bitmap at four bytes a pixel while filling it from another mask or from a colour and
 * mask pair. Assign copies rows directly when size and format allow and otherwise falls back on
 * the bitmap's assignment; MergeMask computes each pixel from two 24-bit sources. Both set the
 * 32-bit format before writing rows, because their loops count on that layout.
 */
#include "grid/companions/alpha_mask.h"

#include <algorithm>

TGridAlphaMask::TGridAlphaMask() { SetPixelFormat(pf32bit); }

void TGridAlphaMask::Assign(TPersistent* Source) {
  auto* mask = dynamic_cast<TGridAlphaMask*>(Source);
  // Assigning a mask to itself is kept off the row copy and goes to the inherited assignment.
  const bool sameSize = mask && mask != this && mask->Width() == Width() && mask->Height() == Height();
  if (sameSize) Opacity = mask->Opacity;
  // Rows are copied as they stand only from a mask that still has 32 bits;
  // one switched to another format is converted by the bitmap's assignment.
  if (sameSize && mask->PixelFormat() == pf32bit) {
    SetPixelFormat(pf32bit);
    SetAlphaFormat(mask->AlphaFormat());
    const size_t rowBytes = static_cast<size_t>(Width()) * 4;
    for (int32_t y = 0; y < Height(); ++y)
      std::copy_n(static_cast<const uint8_t*>(mask->ScanLine(y)), rowBytes, static_cast<uint8_t*>(ScanLine(y)));
  } else {
    TBitmap::Assign(Source);
  }
  // The inherited assignment may have taken over the source's pixel format.
  SetPixelFormat(pf32bit);
}

void TGridAlphaMask::MergeMask(TBitmap& Mask, TBitmap& Bitmap, TColor /*Color*/) {
  if (Bitmap.PixelFormat() != pf24bit || Mask.PixelFormat() != pf24bit) return;
  const int32_t width = Bitmap.Width(), height = Bitmap.Height();
  if (Mask.Width() < width || Mask.Height() < height) return;
  SetPixelFormat(pf32bit);
  SetSize(width, height);
  SetAlphaFormat(afPremultiplied);
  // Adding 127 before dividing rounds to nearest: value 3 at alpha 128 gives (384 + 127) / 255 =
  // 2, where plain division would give 1.
  const auto scaled = [](uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); };
  for (int32_t y = 0; y < height; ++y) {
    const auto* colour = static_cast<const uint8_t*>(Bitmap.ScanLine(y));
    const auto* alphas = static_cast<const uint8_t*>(Mask.ScanLine(y));
    auto* target = static_cast<uint8_t*>(ScanLine(y));
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t alpha = alphas[x * 3 + 2];
      for (int32_t channel = 0; channel < 3; ++channel)
        target[x * 4 + channel] = scaled(colour[x * 3 + channel], alpha);
      target[x * 4 + 3] = alpha;
    }
  }
}
