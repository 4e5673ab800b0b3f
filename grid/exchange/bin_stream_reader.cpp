// Reading the binary cell stream into the grid at a point. Records are read
// one by one into one object per record class; a cell whose target lies
// outside the grid is read and passed over. Point is a displayed cell.
#include <algorithm>
#include <optional>

#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/exchange/bin_stream_cell_graphic.h"
#include "grid/exchange/bin_stream_cell_record.h"
#include "grid/exchange/bin_stream_props_record.h"
#include "grid/exchange/bin_stream_records.h"
#include "grid/settings/persistence/column_store.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

namespace {

// A width or height of a damaged stream is held within what the column
// settings keep: below 0 or beyond any screen it would break the layout's sums.
int32_t SizeInRange(int32_t size) { return std::clamp(size, 0, MaxStoredColumnWidth); }

// The sizes of a comma-separated list, one per column (row) of the grid; an
// entry that is no decimal integer raises the conversion error, a list too
// short the list-index error.
std::vector<int32_t> ParseSizes(const String& text, int32_t count) {
  std::vector<int32_t> sizes;
  sizes.reserve(static_cast<size_t>(std::max(0, count)));
  // A list of digits, signs and commas, as the writer makes it, has exactly
  // the entries between its commas (empty ones too): it is split in place
  // rather than through a string list, when it is long enough.
  const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) {
    return c == u',' || c == u'-' || (c >= u'0' && c <= u'9');
  });
  if (plain && std::count(text.begin(), text.end(), u',') >= count - 1) {
    size_t start = 0;
    for (int32_t i = 0; i < count; ++i) {
      const size_t end = std::min(text.find(u',', start), text.size());
      sizes.push_back(SizeInRange(StrToInt(text.substr(start, end - start))));
      start = end + 1;
    }
    return sizes;
  }
  TStringList entries;
  entries.SetCommaText(text);
  for (int32_t i = 0; i < count; ++i) sizes.push_back(SizeInRange(StrToInt(entries.Strings(i))));
  return sizes;
}

// The column and row of the next cell record, the stream left where it
// stands; (0, 0) when no cell follows or it names a negative place.
TPoint FirstCellOf(TStream& stream, TGridCellIO& cell) {
  const int64_t at = stream.Position();
  if (at >= stream.Size() - 1) return {0, 0};
  ReadCellRecord(stream, cell);
  stream.SetPosition(at);
  return {std::max(cell.Col, 0), std::max(cell.Row, 0)};
}

// Reads the cell records from the stream's position on without placing
// them anywhere.
void SkipCellRecords(TStream& stream, TBinStreamRecords& records, TRevUvarorEvur& grid) {
  TPropsRecordReader propsReader;
  TGridCellIO& cell = *records.Cell;
  while (stream.Position() < stream.Size() - 1) {
    cell.Cell.clear();
    ReadCellRecord(stream, cell);
    if (!cell.HasProp) continue;
    propsReader.Read(stream, *records.Props, grid, std::nullopt);
    if (records.Props->HasGraphic) ReadBinCellGraphic(stream, records, grid, std::nullopt);
  }
}

}  // namespace

void TRevUvarorEvur::CheckBinStream(TStream* Stream) {
  const int64_t start = Stream->Position();
  TBinStreamRecords records(this);
  ReadBinRecord(*Stream, records.Sizes);
  SkipCellRecords(*Stream, records, *this);
  Stream->SetPosition(start);
}

void TRevUvarorEvur::LoadAtPointFromBinStream(TPoint Point, TStream* Stream) {
  // The records the clearing frees become the records the cells read get.
  const TRecordReuse reuse(*this);
  TBinStreamRecords records(this);
  TGridPropIO& sizes = *records.Sizes;
  ReadBinRecord(*Stream, &sizes);
  const std::vector<int32_t> hidden = sizes.HiddenColumns();

  if (sizes.FullGrid) {
    // A whole grid written without its fixed cells starts behind them: its
    // first cell tells how many fixed columns and rows go in front again,
    // so that its last columns and rows keep their places.
    const TPoint start = FirstCellOf(*Stream, *records.Cell);
    // The sizes are checked and parsed before the grid changes.
    const int64_t cols = int64_t(start.x) + sizes.ColCount, rows = int64_t(start.y) + sizes.RowCount;
    if (sizes.ColCount < 1 || sizes.RowCount < 1 || cols > MaxBinStreamCells || rows > MaxBinStreamCells ||
        cols * rows > MaxBinStreamCells)
      throw EReadError(Messages::SInvalidPropertyValue);
    const std::vector<int32_t> widths = ParseSizes(sizes.ColWidths, sizes.ColCount);
    const std::vector<int32_t> heights = ParseSizes(sizes.RowHeights, sizes.RowCount);
    // The grid takes the stream's columns as they were written: all shown,
    // then the stream's hidden ones hidden again. Its hidden rows are shown
    // to be cleared with the rest, and clearing also ends its nodes, so that
    // no row a collapsed node hid stays behind.
    UnHideColumnsAll();
    UnHideRowsAll();
    Clear();
    SetRowCount(static_cast<int32_t>(rows));
    SetColCount(static_cast<int32_t>(cols));
    const TCellControlsBatch cellControls(*this);
    for (int32_t c = 0; c < sizes.ColCount; ++c) SetColWidths(start.x + c, widths[c]);
    for (int32_t r = 0; r < sizes.RowCount; ++r) SetRowHeights(start.y + r, heights[r]);
    for (const int32_t c : hidden)
      if (const int64_t col = int64_t(Point.x) + c; col >= 0 && col < TotalColCount())
        HideColumn(static_cast<int32_t>(col));
  }

  bool first = true;
  TPoint origin{0, 0};
  int32_t previousRow = -1;
  int32_t lastProgress = -1;
  // A whole grid's cells go to their own real columns. A block's cells go to
  // the shown columns from Point on, in the order the writing grid showed
  // them; a cell of a column hidden there is passed over.
  const auto realTarget = [&](int32_t col) -> int64_t {
    if (sizes.FullGrid) return int64_t(Point.x) + col;
    if (std::binary_search(hidden.begin(), hidden.end(), col)) return -1;
    const auto hiddenBetween =
        std::lower_bound(hidden.begin(), hidden.end(), col) - std::lower_bound(hidden.begin(), hidden.end(), origin.x);
    const int64_t shown = int64_t(Point.x) + col - origin.x - hiddenBetween;
    return shown >= 0 && shown < ColCount() ? RealColIndex(static_cast<int32_t>(shown)) : -1;
  };
  TGridCellIO& cell = *records.Cell;
  TPropsRecordReader propsReader;
  while (Stream->Position() < Stream->Size() - 1) {
    cell.Cell.clear();
    ReadCellRecord(*Stream, cell);
    if (first && !sizes.FullGrid) origin = {cell.Col, cell.Row};
    first = false;
    const int64_t targetCol = realTarget(cell.Col);
    const int64_t targetRow = int64_t(Point.y) + cell.Row - origin.y;
    const bool inside = targetCol >= 0 && targetRow >= 0 && targetCol < TotalColCount() && targetRow < RowCount();
    const TPoint target{static_cast<int32_t>(targetCol), static_cast<int32_t>(targetRow)};
    if (inside) SetStoredCellText(target.x, target.y, cell.Cell);

    if (inside && target.y != previousRow) {
      const auto progress = static_cast<int32_t>(Round(target.y * 100.0 / std::max(1, RowCount())));
      if (progress != lastProgress && OnFileProgress) OnFileProgress(this, static_cast<int16_t>(progress));
      lastProgress = progress;
      previousRow = target.y;
    }
    if (!cell.HasProp) continue;

    propsReader.Read(*Stream, *records.Props, *this, inside ? std::optional(target) : std::nullopt);
    if (records.Props->HasGraphic)
      ReadBinCellGraphic(*Stream, records, *this, inside ? std::optional(target) : std::nullopt);
  }
}

void TRevUvarorEvur::LoadFromBinStream(TStream* Stream) {
  // A whole grid clears the grid before its cells: a damaged stream is
  // refused first.
  CheckBinStream(Stream);
  LoadAtPointFromBinStream({0, 0}, Stream);
  // The nodes came with their cells: the count follows what was loaded.
  TRevUvarorEvurSteps(*this).CountNodes();
}

void TRevUvarorEvur::LoadFromBinFile(const String& FileName) {
  TMemoryStream stream;
  stream.LoadFromFile(FileName);
  stream.SetPosition(0);
  LoadFromBinStream(&stream);
}
