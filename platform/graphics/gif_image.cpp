#include "platform/graphics/gif_image.h"

#include "platform/rtl/scoped_value.h"

void TGIFImage::LoadFromStream(TStream& stream) {
  std::vector<uint8_t> bytes = ReadStreamRest(stream);
  GifImage gif = ReadGif(bytes);
  // The frames come from the file: the picture set from the first one needs
  // no frame made from it again.
  {
    TScopedValue<bool> loading(FLoading, true);
    SetPicture(gif.Frames.front().Image);
  }
  FFrames = std::move(gif.Frames);
  FLoopCount = gif.LoopCount;
  KeepBytes(std::move(bytes));
}

void TGIFImage::Assign(TPersistent* source) {
  auto* gif = dynamic_cast<TGIFImage*>(source);
  if (!gif || gif == this) return TRasterImage::Assign(source);
  {
    TScopedValue<bool> loading(FLoading, true);
    TRasterImage::Assign(source);
  }
  FFrames = gif->FFrames;
  FLoopCount = gif->FLoopCount;
  KeepBytes(gif->KeptBytes());
}

void TGIFImage::SaveToStream(TStream& stream) {
  SaveBytes(stream, [this] { return WriteGif(Bitmap()->ToImageData()); });
}

// A changed picture is one frame: itself.
void TGIFImage::Changed() {
  FFrames.clear();
  if (!FLoading && !Empty()) FFrames.push_back({Bitmap()->ToImageData(), 0, Bounds(0, 0, Width(), Height()), 0});
  FLoopCount = 1;
  TRasterImage::Changed();
}
