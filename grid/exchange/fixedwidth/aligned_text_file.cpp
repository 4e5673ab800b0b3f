// The column-aligned text file: each column as wide as its longest text,
// texts aligned as the grid shows them, the further lines of multi-line
// cells on extra lines under their column. Files are in the ANSI code page
// (Windows-1252) unless Unicode asks for UTF-16.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/fixedwidth/text_columns.h"
#include "platform/rtl/files.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/screen.h"
#include "platform/rtl/scope_exit.h"

namespace {

// Columns of the aligned form are at most this many characters wide.
constexpr int32_t MaxAlignedColumnWidth = 255;

// The hourglass for the lifetime of the object.
class THourglass {
 public:
  THourglass() : FSaved(Screen()->Cursor()) { Screen()->SetCursor(crHourGlass); }
  ~THourglass() { Screen()->SetCursor(FSaved); }
  THourglass(const THourglass&) = delete;
  THourglass& operator=(const THourglass&) = delete;

 private:
  TCursor FSaved;
};

void SaveLines(TStringList& lines, const String& fileName, bool unicode) {
  if (unicode) {
    lines.SetWriteBOM(true);
    lines.SaveToFile(fileName, TEncoding::Unicode());
  } else {
    lines.SaveToFile(fileName);
  }
}

void AppendAlignedLines(TRevUvarorEvur& grid, TStringList& lines) {
  const int32_t firstCol = grid.SaveFixedCells || grid.SaveFixedCols ? 0 : grid.FixedCols();
  const int32_t firstRow = grid.SaveFixedCells || grid.SaveFixedRows ? 0 : grid.FixedRows();
  const int32_t lastCol = grid.ColCount() - 1 + (grid.SaveHiddenCells ? grid.NumHiddenColumns() : 0);
  auto realColumn = [&grid](int32_t c) { return grid.SaveHiddenCells ? c : grid.RealColIndex(c); };
  // A column starts after the exported columns shown before it, so that the
  // extra lines of a multi-line cell stand under it also when fixed columns
  // are left out or columns were moved.
  std::vector<int32_t> widths;
  std::vector<int32_t> starts;
  int32_t start = 0;
  for (int32_t c = firstCol; c <= lastCol; ++c) {
    widths.push_back(std::min(MaxAlignedColumnWidth, grid.MaxColumnTextLength(realColumn(c))));
    starts.push_back(start);
    start += widths.back() + 1;
  }
  String text;
  grid.ExportNotification(esExportStart, firstRow);
  for (int32_t r = firstRow; r < grid.RowCount(); ++r) {
    grid.ExportNotification(esExportNextRow, r);
    String rowLine;
    std::vector<String> extraLines;
    for (int32_t c = firstCol; c <= lastCol; ++c) {
      const auto index = static_cast<size_t>(c - firstCol);
      grid.GetCellSaveText(realColumn(c), r, text);
      TAlignment horizontal;
      TVAlignment vertical;
      grid.ResolveCellAlignment(realColumn(c), r, horizontal, vertical);
      const std::vector<String> cellLines = CellTextLines(text);
      rowLine += AlignInColumn(cellLines.front(), widths[index], horizontal);
      if (!grid.Multilinecells()) continue;
      for (size_t k = 1; k < cellLines.size(); ++k) {
        if (extraLines.size() < k) extraLines.resize(k);
        String& extra = extraLines[k - 1];
        if (extra.size() < static_cast<size_t>(starts[index])) extra.resize(static_cast<size_t>(starts[index]), u' ');
        extra += AlignInColumn(cellLines[k], widths[index], horizontal);
      }
    }
    lines.Add(rowLine);
    for (const String& extra : extraLines) lines.Add(extra);
  }
  grid.ExportNotification(esExportDone, -1);
}

// Saves what was built also when the export fails midway.
void WriteAlignedText(TRevUvarorEvur& grid, TStringList& lines, const String& fileName, bool unicode) {
  TScopeExit save([&] { SaveLines(lines, fileName, unicode); });
  AppendAlignedLines(grid, lines);
}

}  // namespace

void TRevUvarorEvur::SaveToASCII(const String& FileName, bool Unicode) {
  THourglass hourglass;
  TStringList lines;
  WriteAlignedText(*this, lines, FileName, Unicode);
}

void TRevUvarorEvur::AppendToASCII(const String& FileName, bool Unicode) {
  THourglass hourglass;
  TStringList lines;
  if (FileExists(FileName)) lines.LoadFromFile(FileName);
  WriteAlignedText(*this, lines, FileName, Unicode);
}
