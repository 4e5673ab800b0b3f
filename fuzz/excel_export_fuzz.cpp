// fuzz-deps: vlm_grid vlm_xls vlm_platform
// A grid whose cells hold arbitrary texts (formulas, numbers, dates, mark-up,
// rich text) written into a spreadsheet in memory and read back with the
// engine. The first byte chooses the export switches, the rest are the
// texts of three columns, one line each. Writing a cell may fail with the
// engine's error (a formula it cannot parse); what is written always reads
// back, and a plain text that is no formula comes back as a value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/excelio/dsgio_options.h"
#include "grid/excelio/sheet_export.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/text_encoding.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

constexpr int32_t kColumns = 3;
constexpr size_t kMaxLines = 300;

std::vector<String> SplitLines(const String& text) {
  std::vector<String> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == u'\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return lines;
}

// The export writes; false when the engine refused a cell with its error.
bool Export(TRevUvarorEvur& grid, const TDSGIOOptions& options, TMemoryStream& out) {
  TXLSFile file;
  file.Connect();
  file.NewFile(1);
  TSheetExportSettings settings;
  settings.Options = &options;
  try {
    ExportGridIntoSheet(file, grid, settings);
  } catch (const Exception&) {
    return false;
  }
  file.Save(true, String(), nullptr, nullptr, &out);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const std::vector<String> lines = SplitLines(TEncoding::UTF8()->GetString(TBytes(data + 1, data + size)));
  if (lines.size() > kMaxLines) return 0;

  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(kColumns + 1);
  grid.SetRowCount(static_cast<int32_t>(lines.size()) / kColumns + 2);
  for (size_t i = 0; i < lines.size(); ++i)
    grid.SetCells(1 + static_cast<int32_t>(i % kColumns), 1 + static_cast<int32_t>(i / kColumns), lines[i]);
  if (flags & 64) grid.MergeCells(1, 1, 2, 1);

  TDSGIOOptions options;
  options.SetExportCellFormats(flags & 1);
  options.SetExportFormulas(flags & 2);
  options.SetExportHTMLTags(flags & 4);
  options.SetExportRawRTF(flags & 8);
  options.SetUseExcelStandardColorPalette(flags & 16);
  options.SetExportHardBorders(flags & 32);

  TMemoryStream written;
  if (!Export(grid, options, written)) return 0;
  written.SetPosition(0);
  TXLSFile back;
  back.Connect();
  back.LoadFromStream(written);
  back.SetActiveSheet(1);
  // A cell that goes as text keeps it; a merged member cell is not written.
  const String first = grid.Cells(1, 1);
  const bool asText = !(flags & 1) && !((flags & 2) && first.starts_with(u"="));
  if (asText && !first.empty() && first.find_first_of(u"\r\n<&{") == String::npos &&
      VarToStr(back.GetCellValue(1, 1)) != first)
    std::abort();
  return 0;
}
