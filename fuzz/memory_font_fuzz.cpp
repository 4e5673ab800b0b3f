// fuzz-deps: vlm_platform
// Fonts added from memory: the input is registered as a private font; each
// face it holds is then used by name to measure and draw text (accented and
// astral characters included) at a few sizes, and the font is removed again.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/font_faces.h"
#include "platform/rtl/strings.h"

namespace {

// The family names of the faces in the bytes, read as the registration reads them.
std::vector<String> FamiliesIn(const uint8_t* data, size_t size) {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  std::vector<String> families;
  for (FT_Long index = 0, faces = 1; index < faces && index < 4; ++index) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, data, FT_Long(size), index, &face) != 0) break;
    faces = face->num_faces;
    if (face->family_name) families.push_back(Utf8ToString(face->family_name));
    FT_Done_Face(face);
  }
  return families;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 512 * 1024) return 0;
  uint32_t count = 0;
  HANDLE handle = AddFontMemResourceEx(data, uint32_t(size), nullptr, &count);
  if (!handle) return 0;
  TBitmap target(48, 24);
  TCanvas& canvas = *target.Canvas();
  for (const String& family : FamiliesIn(data, size)) {
    canvas.Font()->SetName(family);
    for (int32_t height : {-1, 13, 40}) {
      canvas.Font()->SetHeight(height);
      const String text = u"Ag\u00E9\u20AC\U0001D11E\uFFFD";
      canvas.TextOut(1, 1, text);
      canvas.TextExtent(text);
    }
  }
  RemoveFontMemResourceEx(handle);
  return 0;
}
