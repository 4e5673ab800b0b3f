// fuzz-deps: vlm_rendering vlm_platform
// The picture of mark-up image tags loading any bytes: the frames of what
// looks like a GIF are counted, timed and shown one by one, and the
// animation steps, with every read inside the data. Only the loader's own
// errors may come out, and the bytes are kept unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"
#include "rendering/html/html_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 16)) return 0;
  TMemoryStream input;
  input.WriteBuffer(data, int64_t(size));
  THTMLPicture picture;
  try {
    picture.LoadFromStream(input);
  } catch (const Exception&) {
  }
  TMemoryStream saved;
  picture.SaveToStream(saved);
  if (saved.Size() != int64_t(size) || (size && std::memcmp(saved.Memory(), data, size) != 0)) std::abort();

  const int32_t frames = picture.FrameCount();
  if (frames < -1 || (frames >= 0) != picture.IsGIF()) std::abort();
  for (int32_t i = 1; i <= std::min(frames, 8); ++i) {
    picture.GetFrameTime(i);
    try {
      picture.SetFrame(i);
    } catch (const Exception&) {
    }
  }
  for (int32_t tick = 0; tick < 4; ++tick) {
    try {
      picture.Step();
    } catch (const Exception&) {
    }
  }
  if (picture.Width() < 0 || picture.Height() < 0) std::abort();
  if (int64_t(picture.MaxWidth()) * picture.MaxHeight() <= (1 << 20)) {
    TBitmap target;
    target.SetSize(8, 8);
    picture.Draw(*target.Canvas(), TRect{0, 0, 8, 8});
    picture.SetStretch(true);
    picture.Draw(*target.Canvas(), TRect{0, 0, 8, 8});
  }
  return 0;
}
