// Text files in place of spreadsheet files: a ".csv" or ".txt" file becomes
// one sheet named after the file, one cell text per field, read with the
// grid's CSV reader.
#include <vector>

#include "grid/exchange/csv_field.h"
#include "grid/exchange/text_file_io.h"
#include "grid/excelio/grid_excel_io.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/file_stream.h"
#include "xlsAdapter/interface/excel_file.h"

void TDazGridExcelIO::ImportTextFile(TExcelFile& File, const String& FileName, char16_t Delimiter) {
  // Other programs may keep the file open for writing while it is read.
  TFileStream stream(FileName, fmOpenRead | fmShareDenyNone);
  const String text = ReadEncodedText(stream);
  File.NewFile(1);
  File.SetActiveSheet(1);
  File.SetActiveSheetName(ChangeFileExt(ExtractFileName(FileName), String()));
  TCsvTextReader reader(text, Delimiter, false);
  std::vector<String> fields;
  for (int32_t row = 1; !reader.AtEnd(); ++row) {
    const size_t count = reader.ReadLine(fields);
    for (size_t i = 0; i < count; ++i)
      if (!fields[i].empty()) File.SetCellValue(row, static_cast<int32_t>(i) + 1, fields[i]);
  }
}
