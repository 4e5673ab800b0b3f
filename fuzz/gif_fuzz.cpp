// fuzz-deps: vlm_platform
// The GIF reader with its frame composition; the first frame must write and
// read back unchanged when it has at most 255 colours.
#include <cstdint>
#include <cstdlib>
#include <set>

#include "platform/graphics/gif_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GifImage gif;
  try {
    gif = ReadGif({data, size});
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  for (const GifFrame& frame : gif.Frames)
    if (frame.Image.Width != gif.Width || frame.Image.Height != gif.Height) std::abort();
  const ImageData& first = gif.Frames.front().Image;
  std::set<uint32_t> colors(first.Pixels.begin(), first.Pixels.end());
  if (colors.size() <= 255 && ReadGif(WriteGif(first)).Frames.front().Image.Pixels != first.Pixels) std::abort();
  return 0;
}
