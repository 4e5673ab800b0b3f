// fuzz-deps: vlm_platform
// Images loaded from a stream by the anti-aliased drawing interface: whatever
// loads must answer its size and formats, draw, and save as PNG that loads
// back to the same size.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/gdiplus/gdiplus.h"
#include "platform/rtl/memory_stream.h"

namespace {

struct Running {
  Running() {
    GdiplusStartupInput input;
    GdiplusStartup(&token, &input, nullptr);
  }
  ULONG_PTR token = 0;
};

GpImage* Load(TMemoryStream& stream) {
  stream.SetPosition(0);
  TStreamAdapter adapter(&stream);
  GpImage* image = nullptr;
  return GdipLoadImageFromStream(&adapter, &image) == Ok ? image : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Running running;
  TMemoryStream input;
  input.WriteBuffer(data, int64_t(size));
  GpImage* image = Load(input);
  if (!image) return 0;
  UINT width = 0, height = 0;
  PixelFormat format = 0;
  GUID raw;
  if (GdipGetImageWidth(image, &width) != Ok || GdipGetImageHeight(image, &height) != Ok ||
      GdipGetImagePixelFormat(image, &format) != Ok || GdipGetImageRawFormat(image, &raw) != Ok || width == 0 ||
      height == 0)
    std::abort();
  // Drawing and encoding scale with the pixels: large pictures are only loaded.
  if (uint64_t(width) * height > (1u << 20)) {
    GdipDisposeImage(image);
    return 0;
  }

  GpBitmap* canvas = nullptr;
  GdipCreateBitmapFromScan0(16, 16, 0, PixelFormat32bppARGB, nullptr, &canvas);
  GpGraphics* graphics = nullptr;
  GdipGetImageGraphicsContext(canvas, &graphics);
  if (GdipDrawImageRectI(graphics, image, 0, 0, 16, 16) != Ok) std::abort();
  GdipDeleteGraphics(graphics);
  GdipDisposeImage(canvas);

  TMemoryStream saved;
  TStreamAdapter adapter(&saved);
  CLSID png = EncoderClsidPNG;
  if (GdipSaveImageToStream(image, &adapter, &png, nullptr) != Ok) std::abort();
  GpImage* again = Load(saved);
  UINT againWidth = 0, againHeight = 0;
  if (!again || GdipGetImageWidth(again, &againWidth) != Ok || GdipGetImageHeight(again, &againHeight) != Ok ||
      againWidth != width || againHeight != height)
    std::abort();
  GdipDisposeImage(again);
  GdipDisposeImage(image);
  return 0;
}
