// Writing the grid's export range as CSV text.
#include "grid/control/grid_control.h"
#include "grid/exchange/cell_plain_text.h"
#include "grid/exchange/csv_field.h"
#include "grid/exchange/text_file_io.h"
#include "platform/rtl/string_list.h"

namespace {

void AppendEncoded(TBytes& bytes, const TEncoding* encoding, const String& text) {
  const TBytes encoded = encoding->GetBytes(text);
  bytes.insert(bytes.end(), encoded.begin(), encoded.end());
}

}  // namespace

void TRevUvarorEvur::WriteCsvRows(TBytes& Bytes, const TEncoding* Encoding) {
  TCsvWriteOptions options;
  options.Delimiter = Delimiter ? Delimiter : u',';
  options.AlwaysQuotes = AlwaysQuotes;
  options.QuoteEmptyCells = QuoteEmptyCells;
  options.JavaCSV = JavaCSV;
  options.OemConvert = FOemConvert;
  const int32_t lastCol = SaveEndCol() + (SaveHiddenCells ? TotalColCount() - ColCount() : 0);
  // Text is encoded in pieces, so that no second copy of the whole file is held.
  constexpr size_t PieceLength = 1 << 16;
  String piece;
  String cell;
  TProgressReporter progress;
  ExportNotification(esExportStart, SaveStartRow());
  for (int32_t r = SaveStartRow(); r <= SaveEndRow(); ++r) {
    ExportNotification(esExportNextRow, r);
    for (int32_t c = SaveStartCol(); c <= lastCol; ++c) {
      if (c > SaveStartCol()) piece.push_back(options.Delimiter);
      GetCellSaveText(SaveHiddenCells ? c : StorageColumn(*this, c), r, cell);
      AppendCsvField(piece, cell, options);
    }
    piece += u"\r\n";
    if (piece.size() >= PieceLength) {
      AppendEncoded(Bytes, Encoding, piece);
      piece.clear();
    }
    progress.Report(OnFileProgress, this, r * 100.0 / std::max(1, RowCount() - 1));
  }
  AppendEncoded(Bytes, Encoding, piece);
  ExportNotification(esExportDone, -1);
}

void TRevUvarorEvur::SaveToCSV(const String& FileName, bool Unicode) {
  const TEncoding* encoding = Unicode ? TEncoding::UTF8() : TEncoding::ANSI();
  TBytes bytes = encoding->GetPreamble();
  WriteCsvRows(bytes, encoding);
  WriteFileBytes(FileName, bytes);
}

void TRevUvarorEvur::AppendToCSV(const String& FileName, bool Unicode) {
  TStringList lines;
  lines.LoadFromFile(FileName);
  const TEncoding* encoding = Unicode ? TEncoding::UTF8() : lines.Encoding();
  TBytes bytes = encoding->GetPreamble();
  AppendEncoded(bytes, encoding, lines.Text());
  WriteCsvRows(bytes, encoding);
  WriteFileBytes(FileName, bytes);
}
