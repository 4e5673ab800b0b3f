// fuzz-deps: vlm_platform
// The BMP reader, through TBitmap as the picture loader uses it; whatever it
// reads must write and read back to the same size. Images of more than four
// million pixels (a kilobyte of run-length data may declare one) are only
// read: their round trip spends seconds in the writer, not the reader.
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
  if (int64_t(image.Width) * image.Height > (int64_t(1) << 22)) return 0;
  TBitmap bitmap;
  TBytesStream stream(TBytes(data, data + size));
  bitmap.LoadFromStream(stream);
  TMemoryStream saved;
  bitmap.SaveToStream(saved);
  ImageData back = ReadBmpFile({saved.Memory(), size_t(saved.Size())});
  if (back.Width != image.Width || back.Height != image.Height) std::abort();
  return 0;
}
