// fuzz-deps: vlm_xls vlm_platform
// Whole-workbook edits on a file read from the input: on every worksheet the
// autofilter is removed, pictures deleted, comments and defined names read,
// rows inserted, copied and deleted; a sheet is copied; the saved workbook
// must open again with the content it had. The last input byte varies where.
#include <algorithm>
#include <cstdint>

#include "fuzz/workbook_file.h"
#include "fuzz/workbook_round_trip.h"

namespace {

void ReadCommentsAndNames(TXLSFile& file) {
  for (int32_t row = 1; row <= 64; ++row)
    for (int32_t i = 0; i < std::min(file.GetCommentsCount(row), 4); ++i) {
      file.GetCommentText(row, i);
      file.GetCellComment(row, file.GetCommentColumn(row, i));
    }
  for (int32_t i = 0; i < std::min(file.RangeCount(), 32); ++i) {
    file.GetRangeName(i);
    file.GetRangeSheet(i);
    file.GetRangeR1(i), file.GetRangeR2(i), file.GetRangeC1(i), file.GetRangeC2(i);
  }
}

void EditSheet(TXLSFile& file, uint8_t where) {
  const int32_t row = 1 + where % 16;
  ReadCommentsAndNames(file);
  file.RemoveAutoFilter();
  ReadCommentsAndNames(file);
  for (int32_t i = std::min(file.GetPicturesCount(0), 8) - 1; i >= 0; i -= 1 + where % 2) file.DeleteImage(i);
  ReadCommentsAndNames(file);
  file.InsertAndCopyRows(row, row + where % 3, row + 4, 1 + where % 2, where & 4);
  file.DeleteRows(1 + where % 5, 1 + where % 7);
  file.GetPicturesCount(row);
  ReadCommentsAndNames(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 1024 * 1024) return 0;
  const uint8_t where = data[size - 1];
  TRoundTripFile file;
  if (!LoadWorkbookFile(file, data, size)) return 0;
  const int32_t sheets = std::min(file.SheetCount(), 4);
  for (int32_t sheet = 1; sheet <= sheets; ++sheet) {
    file.SetActiveSheet(sheet);
    try {
      EditSheet(file, where);
    } catch (const Exception&) {
    }
  }
  try {
    file.InsertAndCopySheets(1 + where % std::max(sheets, 1), 1, 1);
    file.SetActiveSheet(1);
    EditSheet(file, where >> 3);
  } catch (const Exception&) {
  }
  AbortUnlessRoundTrip(file);
  return 0;
}
