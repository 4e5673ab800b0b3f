// The cell text file: the grid's sizes, column widths and one line per
// non-empty cell, in a file (grid coordinates) or in a stream (coordinates
// from the export range's first cell).
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/exchange/cell_line_codec.h"
#include "grid/exchange/cell_text_lines.h"
#include "grid/exchange/text_file_io.h"
#include "grid/settings/persistence/column_store.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/components/application.h"
#include "rendering/markup/markup_strings.h"

namespace {

// Long loads let the user interface answer now and then.
constexpr int32_t LinesBetweenMessagePumps = 1024;

}  // namespace

void TRevUvarorEvur::SaveToFile(const String& FileName, bool Unicode) {
  const int32_t lastCol = SaveEndCol() + (SaveHiddenCells ? TotalColCount() - ColCount() : 0);
  TStringList lines;
  lines.Add(CellTextHeaderLine(lastCol - SaveStartCol() + 1, SaveRowCount()));
  // With the hidden cells saved the lines name real columns, each with its own width.
  for (int32_t c = SaveStartCol(); c <= lastCol; ++c)
    lines.Add(ColumnWidthLine(c, SaveHiddenCells ? AllColWidths(c) : ColWidths(c)));
  TProgressReporter progress;
  String text;
  ExportNotification(esExportStart, SaveStartRow());
  for (int32_t r = SaveStartRow(); r <= SaveEndRow(); ++r) {
    ExportNotification(esExportNextRow, r);
    for (int32_t c = SaveStartCol(); c <= lastCol; ++c) {
      // Without the hidden columns the lines hold the shown columns under
      // their shown indexes: passed on as real ones, the index would write a
      // hidden column's text and leave the last shown column out.
      GetCellSaveText(SaveHiddenCells ? c : RealColIndex(c), r, text);
      if (!text.empty()) lines.Add(CellTextLine(c, r, text));
    }
    progress.Report(OnFileProgress, this, (r - SaveStartRow()) * 100.0 / std::max(1, SaveRowCount() - 1));
  }
  ExportNotification(esExportDone, -1);
  const TEncoding* encoding = Unicode ? TEncoding::Unicode() : TEncoding::ANSI();
  SaveFileDurably(FileName, [&](TStream& file) {
    WriteBytes(file, encoding->GetPreamble());
    WriteText(file, lines.Text(), encoding);
  });
}

void TRevUvarorEvur::LoadFromFile(const String& FileName) {
  TStringList lines;
  lines.LoadFromFile(FileName);
  const int32_t colOffset = SaveFixedCells || SaveFixedCols ? 0 : FixedCols();
  const int32_t rowOffset = SaveFixedCells || SaveFixedRows ? 0 : FixedRows();
  // With the hidden cells saved the file counts and names every stored
  // column, the grid's hidden ones among them; else the shown columns.
  const int32_t hidden = SaveHiddenCells ? NumHiddenColumns() : 0;
  if (lines.Count() > 0 && !lines.Strings(0).empty()) {
    const String header = lines.Strings(0);
    const size_t comma = header.find(u',');
    const int64_t cols = int64_t{colOffset} + LeadingInteger(header.substr(0, comma));
    const int64_t rows = int64_t{rowOffset} + (comma == String::npos ? 0 : LeadingInteger(header.substr(comma + 1)));
    // Nothing changes in the grid before the header proved usable.
    if (cols <= 0 || rows <= 0 || cols > MaxCellTextColumns || rows > MaxCellTextRows)
      throw EDazGridError(u"File contains no data or corrupt file " + FileName);
    SetColCount(static_cast<int32_t>(std::max<int64_t>(cols - hidden, 1)));
    SetRowCount(static_cast<int32_t>(rows));
  }
  TProgressReporter progress;
  int32_t col = 0, row = 0;
  String text;
  for (int32_t i = 1; i < lines.Count(); ++i) {
    const String line = lines.Strings(i);
    if (IsColumnWidthLine(line)) {
      const size_t comma = line.find(u',');
      col = LeadingInteger(
          line.substr(std::min<size_t>(3, line.size()), comma == String::npos ? String::npos : comma - 3));
      const int32_t width = comma == String::npos ? 0 : LeadingInteger(line.substr(comma + 1));
      // A width beyond any screen is held at the largest the column settings
      // keep: the layout sums widths.
      if (col >= 0 && col < ColCount() + hidden && width >= 0) {
        const int32_t held = std::min(width, MaxStoredColumnWidth);
        SaveHiddenCells ? SetAllColWidths(col, held) : SetColWidths(col, held);
      }
    } else if (!line.empty()) {
      // An empty line holds no cell; read as one it would clear cell (0, 0).
      CutCellTextLine(line, col, row, text);
      // Progress follows the cells read: a line outside the grid has no row
      // in it to report.
      if (col >= 0 && col < ColCount() + hidden && row >= 0 && row < RowCount()) {
        SetCellLoadText(SaveHiddenCells ? col : RealColIndex(col), row, DecodeCellLine(text, Priv->FMultilinecells));
        progress.Report(OnFileProgress, this, row * 100.0 / std::max(1, RowCount() - 1));
      }
    }
    if (i % LinesBetweenMessagePumps == 0 && Application()) Application()->ProcessMessages();
  }
  DoCellsChanged(TRect{0, 0, ColCount(), RowCount()});
  DoCellsModified();
}
