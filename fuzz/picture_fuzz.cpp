// fuzz-deps: vlm_platform
// The picture classes' readers. The first byte chooses the reader: the
// picture's format detection by signature, one picture class's LoadFromStream,
// or the streamed form (class name, then the graphic). A graphic that loads is
// drawn, saved and detected again from what it saved.
#include <cstdint>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/gif_image.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/png_image.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

namespace {

constexpr int64_t kRoundTripPixels = int64_t(1) << 22;

std::unique_ptr<TGraphic> GraphicOfKind(uint8_t kind) {
  switch (kind) {
    case 1: return std::make_unique<TBitmap>();
    case 2: return std::make_unique<TPngImage>();
    case 3: return std::make_unique<TJPEGImage>();
    case 4: return std::make_unique<TGIFImage>();
    case 5: return std::make_unique<TIcon>();
    case 6: return std::make_unique<TMetafile>();
    default: return nullptr;
  }
}

void Load(uint8_t kind, TStream& stream, TPicture& picture) {
  if (kind == 0) return picture.LoadFromStream(stream);
  if (kind == 7) return picture.ReadData(stream);
  std::unique_ptr<TGraphic> graphic = GraphicOfKind(kind);
  graphic->LoadFromStream(stream);
  picture.SetGraphic(graphic.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 256 * 1024) return 0;
  const uint8_t kind = data[0] % 8;
  TBytesStream stream(TBytes(data + 1, data + size));
  TPicture picture;
  try {
    Load(kind, stream, picture);
  } catch (const Exception&) {
    return 0;
  }
  if (picture.Empty()) return 0;
  // A few bytes can declare tens of millions of pixels; loading them was the
  // test, the round trip below would only copy them a few more times.
  if (int64_t(picture.Width()) * picture.Height() > kRoundTripPixels) return 0;
  TBitmap target(16, 16);
  target.Canvas()->StretchDraw({0, 0, 16, 16}, picture.Graphic());
  TMemoryStream saved;
  picture.SaveToStream(saved);
  saved.SetPosition(0);
  TPicture again;
  try {
    again.LoadFromStream(saved);
  } catch (const EInvalidGraphic&) {
    // Some classes save what no signature names (an empty icon, a bitmap of a
    // format the detection does not know); nothing to compare then.
  }
  return 0;
}
