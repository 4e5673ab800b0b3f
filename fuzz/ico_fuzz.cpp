// fuzz-deps: vlm_platform
// The icon and cursor reader; what it reads must write and read back unchanged.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/ico_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  IconFile icon;
  try {
    icon = ReadIcon({data, size});
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  bool writable = true;
  for (const IconImage& image : icon.Images) writable &= image.Image.Width <= 256 && image.Image.Height <= 256;
  if (!writable) return 0;
  IconFile back = ReadIcon(WriteIcon(icon));
  if (back.Images.size() != icon.Images.size()) std::abort();
  for (size_t i = 0; i < icon.Images.size(); ++i) {
    // Fully transparent pixels keep no colour; compare the rest.
    const auto& a = icon.Images[i].Image.Pixels;
    const auto& b = back.Images[i].Image.Pixels;
    for (size_t p = 0; p < a.size(); ++p)
      if ((a[p] >> 24) != 0 && a[p] != b[p]) std::abort();
  }
  return 0;
}
