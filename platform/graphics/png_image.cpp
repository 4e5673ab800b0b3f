#include "platform/graphics/png_image.h"

#include "platform/graphics/png_codec.h"

void TPngImage::LoadFromStream(TStream& stream) { SetPicture(ReadPng(ReadStreamRest(stream))); }

void TPngImage::SaveToStream(TStream& stream) {
  std::vector<uint8_t> bytes = WritePng(Bitmap()->ToImageData());
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}
