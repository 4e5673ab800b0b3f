// fuzz-deps: vlm_grid vlm_xls vlm_platform
// A workbook control importing any bytes (a compound document as it is, other
// input as the bytes of its workbook stream) with the import component. When
// the engine cannot open the file, the import raises the engine's own error
// and the control keeps its sheets and cells; otherwise it imports or raises
// an error of its own kinds, never crashing. A file the engine opens keeps
// its content through a save.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "fuzz/scratch_file.h"
#include "fuzz/workbook_document.h"
#include "fuzz/workbook_round_trip.h"
#include "grid/control/core/grid_control.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/exceptions.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

// The engine's error for the file, empty when it opens (and then it must
// keep its content through a save).
String OpenError(const String& path) {
  TRoundTripFile file;
  file.Connect();
  try {
    file.OpenFile(path);
  } catch (const Exception& e) {
    return e.Message().empty() ? String(u"?") : e.Message();
  }
  AbortUnlessRoundTrip(file);
  return String();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 256 * 1024) return 0;
  const std::vector<uint8_t> document = WorkbookFileBytes(data, size);
  const std::filesystem::path path = ScratchFile("import.xls");
  WriteScratchFile(path, document.data(), document.size());
  const String fileName = path.u16string();
  const String openError = OpenError(fileName);

  TDazGridWorkbook book(nullptr);
  TDazGridExcelIO io(nullptr);
  io.SetDazGridWorkbook(&book);
  book.Grid()->SetCells(1, 1, u"held");
  try {
    io.XLSImport(fileName);
    if (!openError.empty()) std::abort();
  } catch (const Exception& e) {
    if (!openError.empty()) {
      if (e.Message() != openError && !(e.Message().empty() && openError == u"?")) std::abort();
      if (book.Sheets()->Count() != 3 || book.ActiveSheet() != 0 || book.Grid()->Cells(1, 1) != u"held") std::abort();
    }
  }
  std::filesystem::remove(path);
  return 0;
}
