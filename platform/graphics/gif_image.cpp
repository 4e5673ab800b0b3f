#include "platform/graphics/gif_image.h"

void TGIFImage::LoadFromStream(TStream& stream) {
  std::vector<uint8_t> bytes = ReadStreamRest(stream);
  GifImage gif = ReadGif(bytes);
  SetPicture(gif.Frames.front().Image);
  FFrames = std::move(gif.Frames);
  FLoopCount = gif.LoopCount;
  KeepBytes(std::move(bytes));
}

void TGIFImage::SaveToStream(TStream& stream) {
  SaveBytes(stream, [this] { return WriteGif(Bitmap()->ToImageData()); });
}

// A changed picture is one frame: itself.
void TGIFImage::Changed() {
  FFrames.clear();
  if (!Empty()) FFrames.push_back({Bitmap()->ToImageData(), 0, Bounds(0, 0, Width(), Height()), 0});
  FLoopCount = 1;
  TRasterImage::Changed();
}
