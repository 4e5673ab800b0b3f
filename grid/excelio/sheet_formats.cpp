#include "grid/excelio/sheet_formats.h"

#include "xlsAdapter/interface/excel_file.h"

namespace {

// The format a cell without any format of its own, of its row or of its column uses.
constexpr int32_t kDefaultCellFormat = 15;

}  // namespace

const TRazFormat& TSheetFormats::At(int32_t index) {
  auto it = FFormats.find(index);
  if (it == FFormats.end()) it = FFormats.emplace(index, FFile.GetFormatList(index)).first;
  return it->second;
}

const TRazFormat& TSheetFormats::OfCell(int32_t r, int32_t c) {
  int32_t index = FFile.GetCellFormat(r, c);
  if (index < 0) {
    index = FFile.GetRowFormat(r);
    if (index <= 0) index = FFile.GetColumnFormat(c);
    if (index < 0) index = kDefaultCellFormat;
  }
  return At(index);
}
