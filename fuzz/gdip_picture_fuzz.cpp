// fuzz-deps: vlm_rendering
// The picture that keeps its file's bytes: whatever bytes it is given, it
// keeps them unchanged, measures them, draws them on a canvas and on a
// graphics, and copies itself, without failing.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/memory_stream.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_image.h"
#include "rendering/pictures/gdip_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream input;
  input.WriteBuffer(data, int64_t(size));
  TGDIPPicture picture;
  picture.LoadFromStream(input);

  TMemoryStream saved;
  picture.SaveToStream(saved);
  if (saved.Size() != int64_t(size) || (size && std::memcmp(saved.Memory(), data, size) != 0)) std::abort();
  if (picture.GetImageSizes() != (size > 0)) std::abort();
  if (picture.Width() < 0 || picture.Height() < 0) std::abort();

  // Drawing scales with the pixels: large pictures are only measured.
  if (int64_t(picture.Width()) * picture.Height() <= (1 << 20)) {
    TBitmap target;
    target.SetSize(8, 8);
    target.Canvas()->StretchDraw(TRect{0, 0, 8, 8}, &picture);
    TGPBitmap surface(8, 8);
    TGPGraphics graphics(&surface);
    picture.DrawImageRect(&graphics, 0, 0, 8, 8);
  }

  TGDIPPicture copy;
  copy.Assign(&picture);
  if (copy.Empty() != (size == 0) || copy.Width() != picture.Width()) std::abort();
  return 0;
}
