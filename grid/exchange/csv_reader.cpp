// Reading CSV text into the grid: at the export range's first cell, below
// the last row, or from a stream.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/exchange/csv_delimiter.h"
#include "grid/exchange/csv_field.h"
#include "grid/exchange/text_file_io.h"
#include "grid/options/floating_footer.h"
#include "platform/rtl/file_stream.h"
#include "rendering/text/oem_text.h"

void TRevUvarorEvur::LoadFromCSV(const String& FileName, int32_t MaxRows) {
  // Other programs may keep the file open for writing while it is read.
  TFileStream stream(FileName, fmOpenRead | fmShareDenyNone);
  TRevUvarorEvurSteps(*this).ReadCsvText(stream, MaxRows, false);
}

void TRevUvarorEvur::InsertFromCSV(const String& FileName, int32_t MaxRows) {
  TFileStream stream(FileName, fmOpenRead | fmShareDenyNone);
  TRevUvarorEvurSteps(*this).ReadCsvText(stream, MaxRows, true);
}

void TRevUvarorEvur::LoadFromCSVStream(TStream* AStream, int32_t MaxRows) {
  TRevUvarorEvurSteps(*this).ReadCsvText(*AStream, MaxRows, false);
}

void TRevUvarorEvurSteps::ReadCsvText(TStream& Stream, int32_t MaxRows, bool Insert) {
  String text = ReadEncodedText(Stream);
  const size_t lineCount = TCsvTextReader::CountLines(text);
  if (lineCount == 0) throw EDazGridError(u"File is empty");
  // The whole text is converted at once, before the delimiter guess: the
  // candidates are ASCII characters, which the OEM code page keeps, so the
  // guess reads the same lines as it would unconverted.
  if (Priv->FOemConvert) ConvertFromOem(text);
  char16_t delimiter = G.Delimiter;
  if (delimiter == 0) {
    String first, second;
    TCsvTextReader::FirstTwoLines(text, first, second);
    delimiter = GuessCsvDelimiter(first, second);
  }

  const int32_t hidden = G.SaveHiddenCells ? G.TotalColCount() - G.ColCount() : 0;
  const int32_t startCol = G.SaveStartCol();
  int32_t row = Insert ? G.RowCount() : G.SaveStartRow();
  // A visible floating footer stays the last row: its texts move below the
  // inserted rows, and the row they leave becomes a plain data row.
  std::vector<String> footer;
  if (Insert && Priv->FFloatingFooter->Visible()) {
    row = G.RowCount() - 1;
    for (int32_t c = 0; c < G.TotalColCount(); ++c) {
      footer.push_back(G.GridCells(c, row));
      G.SetGridCells(c, row, String());
      FreeCellRecord(c, row);
    }
  }

  const auto linesToRead = static_cast<int32_t>(lineCount) - (G.LoadFirstRow ? 0 : 1);
  if (G.OnFileProgress)
    G.SetRowCount(Insert ? G.RowCount() + static_cast<int32_t>(lineCount)
                         : row + static_cast<int32_t>(lineCount) + Priv->FFixedFooters);

  TCsvTextReader reader(text, delimiter, G.JavaCSV);
  std::vector<String> fields;
  if (!G.LoadFirstRow && !reader.AtEnd()) reader.ReadLine(fields);
  TProgressReporter progress;
  int32_t linesRead = 0;
  while (!reader.AtEnd() && (MaxRows <= 0 || linesRead < MaxRows)) {
    const size_t count = reader.ReadLine(fields);
    if (row >= G.RowCount() - Priv->FFixedFooters) G.SetRowCount(row + 1000);
    int32_t col = startCol;
    for (size_t i = 0; i < count; ++i) {
      // Fields follow the shown columns, as the writer wrote them, unless
      // hidden columns take part.
      G.SetCellLoadText(G.SaveHiddenCells ? col : G.RealColIndex(col), row, fields[i]);
      if (col + 1 >= G.ColCount() + hidden) G.SetColCount(col + 1 - hidden);
      ++col;
    }
    ++row;
    ++linesRead;
    if (linesToRead > 0) progress.Report(G.OnFileProgress, &G, linesRead * 100.0 / linesToRead);
  }

  G.SetRowCount(row + Priv->FFixedFooters);
  Priv->FMaxRowCount = G.RowCount();
  if (!footer.empty())
    for (int32_t c = 0; c < static_cast<int32_t>(footer.size()); ++c) G.SetGridCells(c, G.RowCount() - 1, footer[c]);
  G.DoCellsChanged(TRect{0, 0, G.ColCount(), G.RowCount()});
  G.DoCellsModified();
}
