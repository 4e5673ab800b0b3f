// fuzz-deps: vlm_platform
// Metafile files: the enhanced header or the placeable header of a Windows
// metafile gives the picture's size, which must never be negative; the
// metafile is then drawn into a small bitmap, also through a flipped rectangle.
#include <cstdint>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  TBytesStream stream(TBytes(data, data + size));
  TMetafile metafile;
  try {
    metafile.LoadFromStream(stream);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  if (metafile.Width() < 0 || metafile.Height() < 0 || metafile.MMWidth() < 0 || metafile.MMHeight() < 0)
    __builtin_trap();
  TBitmap target(20, 12);
  target.Canvas()->StretchDraw({0, 0, 20, 12}, &metafile);
  target.Canvas()->StretchDraw({-5, 30, 15, -2}, &metafile);
  return 0;
}
