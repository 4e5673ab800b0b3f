// fuzz-deps: vlm_xls vlm_platform
// A picture as the workbook's picture store hands it out: the first byte
// chooses the stored type, the rest is the stored data (metafiles inflated and
// rebuilt into metafile files first). A picture that loads is drawn.
#include <cstdint>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/picture_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 256 * 1024) return 0;
  const auto type = static_cast<TXlsImgTypes>(data[0] % (xli_Unknown + 1));
  TBytesStream stream(TBytes(data + 1, data + size));
  TPicture picture;
  bool handled = false;
  try {
    LoadPictureFromStream(stream, type, picture, handled);
    if (!handled || picture.Empty()) return 0;
    TBitmap target(24, 16);
    target.Canvas()->StretchDraw({0, 0, 24, 16}, picture.Graphic());
  } catch (const Exception&) {
  }
  return 0;
}
