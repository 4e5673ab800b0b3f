/*
 * Finds frame starts by matching byte patterns across the whole data instead of walking the GIF's
 * blocks, and offers bounds-checked reads that the picture code also uses for header and frame
 * fields.
 */
#include "rendering/html/gif_frame_scan.h"

#include <cstring>

std::vector<size_t> GifFrameStarts(std::span<const uint8_t> bytes, size_t tail) {
  std::vector<size_t> starts;
  const size_t size = bytes.size();
  // The limit below is an unsigned difference, so data shorter than tail has to leave here or it
  // would wrap round.
  if (size <= tail) return starts;
  const uint8_t* data = bytes.data();
  // Only positions with j + tail inside the data can start a frame.
  const size_t last = size - tail;  // exclusive
  for (size_t j = 0; j < last;) {
    const void* hit = std::memchr(data + j, 0x21, last - j);
    if (!hit) break;
    j = size_t(static_cast<const uint8_t*>(hit) - data);
    if (GifByteAt(bytes, j + 1) == 0xF9 && GifByteAt(bytes, j + 2) == 4 && GifByteAt(bytes, j + 8) == 0x2C)
      starts.push_back(j);
    ++j;
  }
  return starts;
}

uint16_t GifWordAt(std::span<const uint8_t> bytes, size_t offset) {
  if (offset >= bytes.size() || bytes.size() - offset < 2) return 0;
  return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

uint8_t GifByteAt(std::span<const uint8_t> bytes, size_t offset) { return offset < bytes.size() ? bytes[offset] : 0; }
