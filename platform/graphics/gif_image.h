#pragma once
// `TGIFImage`: a GIF picture with its frames; the picture shown and drawn is
// the first frame. A changed picture is written as a one-frame GIF.
#include "platform/graphics/gif_codec.h"
#include "platform/graphics/raster_image.h"

class TGIFImage : public TRasterImage {
 public:
  // A copy of another GIF keeps its frames, loop count and file bytes.
  void Assign(TPersistent* source) override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;

  int32_t FrameCount() const { return int32_t(FFrames.size()); }
  // The screen as it looks after frame index (straight alpha), its delay in ms.
  const ImageData& Frame(int32_t index) const { return FFrames.at(size_t(index)).Image; }
  int32_t FrameDelay(int32_t index) const { return FFrames.at(size_t(index)).Delay; }
  // 0: repeat forever.
  int32_t LoopCount() const { return FLoopCount; }

 protected:
  void Changed() override;

 private:
  std::vector<GifFrame> FFrames;
  int32_t FLoopCount = 1;
  bool FLoading = false;
};
