// Writing the grid's export range as CSV text.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/cell_plain_text.h"
#include "grid/exchange/csv_field.h"
#include "grid/exchange/text_file_io.h"
#include "grid/model/wide_text.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/string_list.h"

namespace {

void WriteCsvRows(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, TStream& Stream, const TEncoding* Encoding) {
  TCsvWriteOptions options;
  options.Delimiter = Grid.Delimiter ? Grid.Delimiter : u',';
  options.AlwaysQuotes = Grid.AlwaysQuotes;
  options.QuoteEmptyCells = Grid.QuoteEmptyCells;
  options.JavaCSV = Grid.JavaCSV;
  options.OemConvert = P.FOemConvert;
  const int32_t lastCol = Grid.SaveEndCol() + (Grid.SaveHiddenCells ? Grid.TotalColCount() - Grid.ColCount() : 0);
  // Text is encoded and written in pieces, so that no copy of the whole file is held.
  constexpr size_t PieceLength = 1 << 16;
  String piece;
  String cell;
  TProgressReporter progress;
  Grid.ExportNotification(esExportStart, Grid.SaveStartRow());
  for (int32_t r = Grid.SaveStartRow(); r <= Grid.SaveEndRow(); ++r) {
    Grid.ExportNotification(esExportNextRow, r);
    for (int32_t c = Grid.SaveStartCol(); c <= lastCol; ++c) {
      if (c > Grid.SaveStartCol()) piece.push_back(options.Delimiter);
      Grid.GetCellSaveText(Grid.SaveHiddenCells ? c : Grid.RealColIndex(c), r, cell);
      // Packed UTF-16 text holds character 0, which ends a CSV text on
      // reading: the file holds the text it packs, as the clipboard does.
      if (IsPackedWideText(cell)) cell = UnpackWideText(cell);
      AppendCsvField(piece, cell, options);
    }
    piece += u"\r\n";
    if (piece.size() >= PieceLength) {
      WriteText(Stream, piece, Encoding);
      piece.clear();
    }
    progress.Report(Grid.OnFileProgress, &Grid, r * 100.0 / std::max(1, Grid.RowCount() - 1));
  }
  WriteText(Stream, piece, Encoding);
  Grid.ExportNotification(esExportDone, -1);
}

}  // namespace

void TRevUvarorEvur::SaveToCSV(const String& FileName, bool Unicode) {
  const TEncoding* encoding = Unicode ? TEncoding::UTF8() : TEncoding::ANSI();
  SaveFileDurably(FileName, [&](TStream& file) {
    WriteBytes(file, encoding->GetPreamble());
    WriteCsvRows(*this, *Priv, file, encoding);
  });
}

void TRevUvarorEvur::AppendToCSV(const String& FileName, bool Unicode) {
  TStringList lines;
  lines.LoadFromFile(FileName);
  const TEncoding* encoding = Unicode ? TEncoding::UTF8() : lines.Encoding();
  SaveFileDurably(FileName, [&](TStream& file) {
    WriteBytes(file, encoding->GetPreamble());
    WriteText(file, lines.Text(), encoding);
    WriteCsvRows(*this, *Priv, file, encoding);
  });
}
