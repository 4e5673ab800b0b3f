#pragma once
// A decoded raster image as the file readers give it and the writers take it:
// top-down rows of 0xAARRGGBB pixels with straight (not premultiplied) alpha.
#include <cstdint>
#include <vector>

#include "platform/rtl/exceptions.h"

struct ImageData {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;
  bool HasAlpha = false;
  // Bits per pixel of the source (1, 4, 8, 16, 24, 32) and its palette, if any.
  int32_t BitCount = 32;
  std::vector<uint32_t> Palette;
  // The resolution a bitmap file records (0: none given).
  int32_t XPelsPerMeter = 0;
  int32_t YPelsPerMeter = 0;

  uint32_t& At(int32_t x, int32_t y) { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
  uint32_t At(int32_t x, int32_t y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
};

// Readers refuse images beyond these sizes instead of allocating for them.
inline constexpr int32_t kMaxImageSide = 32767;
inline constexpr int64_t kMaxImagePixels = int64_t(1) << 26;

inline bool ImageSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

// Raised by the image readers for data they cannot decode; the message is the
// class library's invalid-image text unless a codec gives its own.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};
