// fuzz-deps: vlm_platform
// The PNG reader; an image it reads must write and read back unchanged.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ImageData image;
  try {
    image = ReadPng({data, size});
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  if (ReadPng(WritePng(image)).Pixels != image.Pixels) std::abort();
  return 0;
}
