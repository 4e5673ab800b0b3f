#pragma once
// How many pixels a picture file may declare for its size, so that a reader's
// time and memory follow the data present, not the size a header claims.
#include <cstddef>

#include "platform/graphics/image_data.h"

// Pictures hold far fewer pixels per byte of their file than this: the densest
// of about 5,100 pictures installed on a Debian system and in the test fixtures
// (PNG, JPEG, GIF, BMP, ICO) is a PNG splash screen of 186,000 pixels in 909
// bytes, 205 pixels a byte. A file declaring more pixels than this many times
// its own size describes a canvas its data cannot fill (a 239-byte run-length
// bitmap declaring 4608 x 9218 pixels), and is refused rather than allocated.
inline constexpr int64_t kMaxPixelsPerByte = 4096;

// ImageSizeAllowed for a canvas read from dataSize bytes of a file.
inline bool ImageSizeAllowed(int64_t width, int64_t height, size_t dataSize) {
  return ImageSizeAllowed(width, height) &&
         (dataSize >= size_t(kMaxImagePixels) || width * height <= int64_t(dataSize) * kMaxPixelsPerByte);
}
