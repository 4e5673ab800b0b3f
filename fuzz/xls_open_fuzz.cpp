// fuzz-deps: vlm_xls vlm_platform
// Opens the input as a workbook file (a compound document; other input is
// taken as the bytes of its workbook stream), reads every cell of every
// worksheet, saves the workbook again and checks that the saved bytes open
// with the same content.
#include <cstdint>

#include "fuzz/workbook_file.h"
#include "fuzz/workbook_round_trip.h"
#include "platform/rtl/exceptions.h"
#include "xlsAdapter/sheets/cells.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

void ReadEveryCell(TWorkbook& workbook) {
  for (int32_t sheet = 0; sheet < workbook.Sheets().Count(); ++sheet) {
    TWorkSheet* worksheet = workbook.WorkSheets(sheet);
    if (!worksheet) continue;
    TCellList& cells = worksheet->Cells().CellList();
    for (int32_t row = 0; row < cells.Count(); ++row) {
      TCellRecordList* rowCells = cells.Items(row);
      if (!rowCells) continue;
      for (int32_t i = 0; i < rowCells->Count(); ++i) {
        TXlsCellValue value = cells.Value(row, rowCells->Items(i)->Column());
        (void)VarToStr(value.Value);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 1024 * 1024) return 0;
  TRoundTripFile file;
  if (!LoadWorkbookFile(file, data, size)) return 0;
  try {
    ReadEveryCell(file.GetTWorkbook());
  } catch (const Exception&) {
  }
  AbortUnlessRoundTrip(file);
  return 0;
}
