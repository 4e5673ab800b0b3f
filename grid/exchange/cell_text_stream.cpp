// The stream form of the cell text file, with which grids copy their cells:
// UTF-16 LE lines without byte-order mark, cell coordinates counted from the
// export range's first cell. The reader stops before the first line that
// belongs to none of its kinds and leaves the stream there.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/exchange/cell_line_codec.h"
#include "grid/exchange/cell_text_lines.h"
#include "grid/settings/persistence/column_store.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/stream.h"

namespace {

void WriteLine(TStream& stream, String line) {
  line += u"\r\n";
  TBytes bytes(line.size() * 2);
  for (size_t i = 0; i < line.size(); ++i) {
    bytes[2 * i] = static_cast<uint8_t>(line[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(line[i] >> 8);
  }
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

bool AtEnd(TStream& stream) { return stream.Position() >= stream.Size(); }

// UTF-16 units up to a CR (the unit after it is dropped) or the stream's end.
String ReadLine(TStream& stream) {
  String line;
  uint8_t unit[2];
  while (stream.Read(unit, 2) == 2) {
    const auto c = static_cast<char16_t>(unit[0] | (unit[1] << 8));
    if (c == 13) {
      stream.Read(unit, 2);
      break;
    }
    line.push_back(c);
  }
  return line;
}

}  // namespace

void TRevUvarorEvur::SaveToStream(TStream* Stream) {
  WriteLine(*Stream, CellTextHeaderLine(SaveColCount(), SaveRowCount()));
  for (int32_t c = 0; c < ColCount(); ++c) WriteLine(*Stream, ColumnWidthLine(c, ColWidths(c)));
  String text;
  ExportNotification(esExportStart, SaveStartRow());
  for (int32_t r = SaveStartRow(); r <= SaveEndRow(); ++r) {
    ExportNotification(esExportNextRow, r);
    for (int32_t c = SaveStartCol(); c <= SaveEndCol(); ++c) {
      // The shown columns travel, so that a hidden column takes no shown
      // column's place.
      GetCellSaveText(RealColIndex(c), r, text);
      if (!text.empty()) WriteLine(*Stream, CellTextLine(c - SaveStartCol(), r - SaveStartRow(), text));
    }
  }
  ExportNotification(esExportDone, -1);
}

void TRevUvarorEvur::LoadFromStream(TStream* Stream) {
  if (!AtEnd(*Stream)) {
    const String header = ReadLine(*Stream);
    if (!header.empty()) {
      const size_t comma = header.find(u',');
      const int64_t cols = int64_t{StrToInt(header.substr(0, comma))} + SaveStartCol();
      const int64_t rows =
          int64_t{StrToInt(comma == String::npos ? String() : header.substr(comma + 1))} + SaveStartRow();
      if (cols <= 0 || rows <= 0 || cols > MaxCellTextColumns || rows > MaxCellTextRows)
        throw EDazGridError(u"File contains no data or corrupt file ");
      SetColCount(static_cast<int32_t>(cols));
      SetRowCount(static_cast<int32_t>(rows));
    }
  }
  int32_t col = 0, row = 0;
  String text;
  while (!AtEnd(*Stream)) {
    const int64_t lineStart = Stream->Position();
    const String line = ReadLine(*Stream);
    if (IsColumnWidthLine(line)) {
      const String entry = line.substr(std::min<size_t>(3, line.size()));
      const size_t comma = entry.find(u',');
      const int32_t index = StrToInt(entry.substr(0, comma));
      const int32_t width = StrToInt(comma == String::npos ? String() : entry.substr(comma + 1));
      // Held within what the column settings keep, as in the file form.
      SetColWidths(index, std::clamp(width, 0, MaxStoredColumnWidth));
      continue;
    }
    if (!SplitCellTextLine(line, col, row, text)) {
      Stream->SetPosition(lineStart);
      break;
    }
    col += SaveStartCol();
    row += SaveStartRow();
    // A cell outside the grid has no place to go.
    if (col >= 0 && col < ColCount() && row >= 0 && row < RowCount())
      SetCellLoadText(RealColIndex(col), row, DecodeCellLine(text, Priv->FMultilinecells));
  }
  DoCellsChanged(TRect{0, 0, ColCount(), RowCount()});
  DoCellsModified();
}
