// fuzz-deps: vlm_grid vlm_xls
// A grid reading a file through the spreadsheet application's server: any
// bytes (a compound document as it is, other input as the bytes of its
// workbook stream) either load or raise the engine's error or "Incorrect XLS
// file", and the screen cursor is back as it was either way. Bytes the engine
// opens keep their content through a save.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/workbook_file.h"
#include "fuzz/workbook_round_trip.h"
#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/components/screen.h"

namespace {

const std::string& InputPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("vlm_grid_automation_xls_" + std::to_string(getpid()) + ".xls"))
          .string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4 || size > 1024 * 1024) return 0;
  const std::vector<uint8_t> document = WorkbookFileBytes(data, size);
  {
    std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(document.data()), static_cast<std::streamsize>(document.size()));
  }
  Screen()->SetCursor(crCross);
  TRevUvarorEvur grid(nullptr);
  try {
    grid.LoadFromXLS(Utf8ToString(InputPath()));
  } catch (const Exception&) {
  }
  if (Screen()->Cursor() != crCross) std::abort();
  std::filesystem::remove(InputPath());
  TRoundTripFile file;
  if (LoadWorkbookFile(file, data, size)) AbortUnlessRoundTrip(file);
  return 0;
}
