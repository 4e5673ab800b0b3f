// Writing the binary cell stream: a sizes record, then per cell a cell
// record, followed by its properties, its graphic and the graphic's content
// when it has them. The rectangle is given in displayed cells; the stream
// holds the real columns under it, hidden ones included and named in the
// sizes record, so that a whole grid comes back with its hidden columns and
// a block lands on the shown columns of the grid that reads it.
#include <algorithm>
#include <utility>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/bin_stream_cell_graphic.h"
#include "grid/exchange/bin_stream_cell_record.h"
#include "grid/exchange/bin_stream_props_record.h"
#include "grid/exchange/bin_stream_records.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"

namespace {

// The real columns under the displayed columns Left to Right: besides the
// real column of each, the hidden columns between them and at both edges, so
// that the whole displayed grid carries every stored column.
std::pair<int32_t, int32_t> RealColumnSpan(const TRevUvarorEvur& grid, int32_t Left, int32_t Right) {
  const int32_t first = Left > 0 ? grid.RealColIndex(Left - 1) + 1 : Left;
  const int32_t last = Right < grid.ColCount() - 1 ? grid.RealColIndex(Right + 1) - 1 : Right + grid.NumHiddenColumns();
  return {first, last};
}

}  // namespace

int32_t BinStreamGridID(TRevUvarorEvur& grid) {
  try {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(grid.Handle()));
  } catch (const EInvalidOperation&) {
    return 0;
  }
}

void TRevUvarorEvur::SaveRectToBinStream(TRect Rect, TStream* Stream) {
  const auto [firstCol, lastCol] = RealColumnSpan(*this, Rect.Left, Rect.Right);
  TBinStreamRecords records(this);
  TGridPropIO& sizes = *records.Sizes;
  sizes.ColCount = lastCol - firstCol + 1;
  sizes.RowCount = Rect.Bottom - Rect.Top + 1;
  for (int32_t c = firstCol; c <= lastCol; ++c) {
    if (c > firstCol) sizes.ColWidths += u',';
    sizes.ColWidths += IntToStr(AllColWidths(c));
    if (!IsHiddenColumn(c)) continue;
    if (!sizes.HiddenCols.empty()) sizes.HiddenCols += u',';
    sizes.HiddenCols += IntToStr(c);
  }
  for (int32_t r = Rect.Top; r <= Rect.Bottom; ++r) {
    if (r > Rect.Top) sizes.RowHeights += u',';
    sizes.RowHeights += IntToStr(RowHeights(r));
  }
  sizes.FullGrid = SaveFixedCells
                       ? sizes.RowCount == RowCount() && sizes.ColCount == TotalColCount()
                       : sizes.RowCount == RowCount() - FixedRows() && sizes.ColCount == TotalColCount() - FixedCols();
  sizes.ID = BinStreamGridID(*this);
  WriteBinRecord(*Stream, &sizes);

  ExportNotification(esExportStart, Rect.Top);
  int32_t lastProgress = -1;
  TCellRecordWriter cellWriter;
  TPropsRecordWriter propsWriter;
  for (int32_t r = Rect.Top; r <= Rect.Bottom; ++r) {
    ExportNotification(esExportNextRow, r);
    for (int32_t c = firstCol; c <= lastCol; ++c) {
      TGridCellIO& cell = *records.Cell;
      cell.Col = c;
      cell.Row = r;
      cell.Cell = Cells(c, r);
      cell.HasProp = c < TotalColCount() && r < RowCount() && HasCellProps(c, r);
      cellWriter.Write(*Stream, cell);
      if (!cell.HasProp) continue;

      TCellProperties* props = CellProperties(c, r);
      const TCellType kind = GetCellType(c, r);
      TCellGraphic* graphic = GetCellGraphic(c, r);
      records.Props->HasGraphic = CarriesBinCellGraphic(kind, graphic);
      propsWriter.Write(*Stream, *records.Props, *props);
      if (records.Props->HasGraphic) WriteBinCellGraphic(*Stream, records, graphic, kind);
    }
    if (OnFileProgress) {
      const auto progress = static_cast<int32_t>(Round((r - Rect.Top) * 100.0 / std::max(1, Rect.Bottom - Rect.Top)));
      if (progress != lastProgress) OnFileProgress(this, static_cast<int16_t>(progress));
      lastProgress = progress;
    }
  }
  ExportNotification(esExportDone, -1);
}

void TRevUvarorEvur::SaveToBinStream(TStream* Stream) {
  SaveRectToBinStream({SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()}, Stream);
}

void TRevUvarorEvur::SaveToBinFile(const String& FileName) {
  TMemoryStream stream;
  SaveToBinStream(&stream);
  stream.SaveToFile(FileName);
}
