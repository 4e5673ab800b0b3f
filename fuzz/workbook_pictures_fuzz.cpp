// fuzz-deps: vlm_xls vlm_platform
// Pictures stored in a workbook file: on every worksheet each picture is read
// through the file's picture getters (all of the sheet's, and those of the
// first rows through the per-row index), loaded into a picture object as the
// grid shows it, and drawn; then the workbook must keep its content through
// a save.
#include <algorithm>
#include <cstdint>

#include "fuzz/workbook_file.h"
#include "fuzz/workbook_round_trip.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/drawing/picture_loading.h"

namespace {

void ShowPicture(TXLSFile& file, int32_t row, int32_t position) {
  file.GetPictureName(row, position);
  TMemoryStream data;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  file.GetPicture(row, position, data, type, anchor);
  data.SetPosition(0);
  TPicture picture;
  bool handled = false;
  LoadPictureFromStream(data, type, picture, handled);
  if (!handled || picture.Empty()) return;
  TBitmap target(16, 16);
  target.Canvas()->StretchDraw({0, 0, 16, 16}, picture.Graphic());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 1024 * 1024) return 0;
  TRoundTripFile file;
  if (!LoadWorkbookFile(file, data, size)) return 0;
  const int32_t sheets = std::min(file.SheetCount(), 8);
  for (int32_t sheet = 1; sheet <= sheets; ++sheet) {
    file.SetActiveSheet(sheet);
    try {
      file.BeginSheet();
      const int32_t count = std::min(file.GetPicturesCount(0), 16);
      for (int32_t i = 0; i < count; ++i) {
        try {
          ShowPicture(file, 0, i);
        } catch (const Exception&) {
        }
      }
      for (int32_t row = 1; row <= 32; ++row)
        for (int32_t i = 0; i < std::min(file.GetPicturesCount(row), 4); ++i) {
          try {
            ShowPicture(file, row, i);
          } catch (const Exception&) {
          }
        }
    } catch (const Exception&) {
    }
  }
  AbortUnlessRoundTrip(file);
  return 0;
}
