/*
 * Opens the file in a local engine object and goes through its sheets, rows and columns from 1,
 * making a sheet active before reading its name and extents and turning its values to text.
 */
#include "app/tests/support/WorkbookFile.h"

#include "platform/rtl/variant.h"
#include "xlsAdapter/interface/xls_file.h"

std::map<String, TSheetRows> ReadWorkbookFile(const String& aFileName) {
  TXLSFile file;
  file.Connect();
  file.OpenFile(aFileName);
  std::map<String, TSheetRows> sheets;
  for (int32_t s = 1; s <= file.SheetCount(); ++s) {
    file.SetActiveSheet(s);
    auto& rows = sheets[file.ActiveSheetName()];
    for (int32_t r = 1; r <= file.MaxRow(); ++r) {
      rows.emplace_back();
      for (int32_t c = 1; c <= file.MaxCol(); ++c) rows.back().push_back(VarToStr(file.GetCellValue(r, c)));
    }
  }
  file.Disconnect();
  return sheets;
}
