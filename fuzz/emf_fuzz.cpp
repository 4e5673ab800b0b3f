// fuzz-deps: vlm_platform
// The enhanced metafile player, as pictures from spreadsheet files are drawn:
// header, then every record played into a small bitmap.
#include <cstdint>

#include "platform/graphics/emf_player.h"
#include "platform/graphics/gdi_objects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HBITMAP bitmap = CreateBitmap(48, 32, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PlayEnhMetaFile(dc, {data, size}, {0, 0, 48, 32});
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return 0;
}
