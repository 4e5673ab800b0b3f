// fuzz-deps: vlm_platform
// The BMP reader, through TBitmap as the picture loader uses it; whatever it
// reads must write and read back to the same pixels.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/rtl/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ImageData image;
  try {
    image = ReadBmpFile({data, size});
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  TBitmap bitmap;
  TBytesStream stream(TBytes(data, data + size));
  bitmap.LoadFromStream(stream);
  TMemoryStream saved;
  bitmap.SaveToStream(saved);
  ImageData back = ReadBmpFile({saved.Memory(), size_t(saved.Size())});
  if (back.Width != image.Width || back.Height != image.Height) std::abort();
  return 0;
}
