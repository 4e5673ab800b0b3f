// fuzz-deps: vlm_xls vlm_platform
// Stores the input (UTF-8) as a user's text in a cell of a new workbook: read
// as a number, boolean, date or text, with the format that shows it.
#include <cstdint>

#include "platform/rtl/strings.h"
#include "xlsAdapter/interface/xls_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TXLSFile file;
  file.Connect();
  file.NewFile(1);
  file.SetActiveSheet(1);
  const String text = Utf8ToString(std::string(reinterpret_cast<const char*>(data), size));
  file.SetCellString(1, 1, text, u"", u"");
  file.GetFormatList(file.GetCellFormat(1, 1));
  return 0;
}
