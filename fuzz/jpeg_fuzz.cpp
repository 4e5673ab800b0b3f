// fuzz-deps: vlm_platform
// The JPEG reader at full and reduced scale; an image it reads must compress again.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/jpeg_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ImageData image;
  try {
    image = ReadJpeg({data, size});
    JpegReadOptions options;
    options.ScaleDenominator = 8;
    options.Grayscale = true;
    ReadJpeg({data, size}, options);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  if (int64_t(image.Pixels.size()) <= 1 << 20 && ReadJpeg(WriteJpeg(image, 90)).Width != image.Width) std::abort();
  return 0;
}
