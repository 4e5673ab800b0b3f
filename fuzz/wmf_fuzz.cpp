// fuzz-deps: vlm_platform
// The Windows metafile player, as pictures from spreadsheet files are drawn:
// the headers (with or without the placeable one), then every record played
// into a small bitmap, also through a flipped rectangle.
#include <cstdint>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/wmf_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  HBITMAP bitmap = CreateBitmap(48, 32, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PlayWindowsMetaFile(dc, {data, size}, {0, 0, 48, 32});
  PlayWindowsMetaFile(dc, {data, size}, {40, 30, -8, 2});
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return 0;
}
