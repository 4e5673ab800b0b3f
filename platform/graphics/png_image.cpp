/*
 * Decodes the rest of a stream as PNG before handing on its bytes; saving supplies WritePng as the
 * encoder.
 */
#include "platform/graphics/png_image.h"

#include "platform/graphics/png_codec.h"

void TPngImage::LoadFromStream(TStream& stream) {
  std::vector<uint8_t> bytes = ReadStreamRest(stream);
  SetPicture(ReadPng(bytes));
  KeepBytes(std::move(bytes));
}

void TPngImage::SaveToStream(TStream& stream) {
  SaveBytes(stream, [this] { return WritePng(Bitmap()->ToImageData()); });
}
