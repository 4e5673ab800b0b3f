/*
 * Saves the graphic into memory, lets GDI+ decode those bytes through a stream and draws the
 * resulting bitmap.
 */
#include "controls/watch/gdip_picture_drawing.h"

#include <memory>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/global_stream.h"
#include "platform/rtl/memory_stream.h"
#include "rendering/gdiplus/gdip_graphics.h"
#include "rendering/gdiplus/gdip_image.h"
#include "rendering/gdiplus/gdip_image_attributes.h"

void DrawGDIPPicture(TGPGraphics* graphics, TCanvas* canvas, const TRect& rect, bool transparent, bool stretch,
                     TGraphic* graphic) {
  if (!graphics || !canvas || !graphic || graphic->Empty()) return;
  TMemoryStream data;
  graphic->SaveToStream(data);
  const int64_t size = data.Size();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size_t(size));
  if (!block) throw Exception(u"Could not allocate memory for image");
  IStream* raw = nullptr;
  // With true the stream owns the block and frees it when released; if the call fails, the block
  // is still ours to free.
  if (CreateStreamOnHGlobal(block, true, &raw) != S_OK) {
    GlobalFree(block);
    throw Exception(u"Could not allocate memory for image");
  }
  std::unique_ptr<IStream> stream(raw);
  stream->Write(data.Memory(), uint32_t(size), nullptr);
  // Writing leaves the position at the end, so it goes back to the first byte before the decoder
  // reads.
  stream->Seek(0, STREAM_SEEK_SET, nullptr);
  // GDI+ needs the stream for as long as the bitmap lives. Declared after the stream, the bitmap
  // is destroyed first.
  TGPBitmap image(stream.get());
  const INT width = INT(image.GetWidth()), height = INT(image.GetHeight());
  if (!transparent || image.GetFormat() == ifPNG) {
    graphics->DrawImage(&image, rect.Left, rect.Top);
    return;
  }
  ARGB key = 0;
  image.GetPixel(0, 0, key);
  TGPImageAttributes attributes;
  // The same colour as both ends of the range leaves out exact matches only.
  attributes.SetColorKey(key, key);
  const TGPRectF dest = stretch ? TGPRectF{float(rect.Left), float(rect.Top), float(rect.Width()), float(rect.Height())}
                                : TGPRectF{float(rect.Left), float(rect.Top), float(width), float(height)};
  graphics->DrawImage(&image, dest, 0, 0, float(width), float(height), UnitPixel, &attributes);
}
