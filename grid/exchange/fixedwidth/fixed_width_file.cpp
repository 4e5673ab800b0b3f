// Fixed-width text files: every field of a row exactly its width in
// characters, no separator and no quoting. Files are in the ANSI code page
// (Windows-1252).
#include <algorithm>
#include <memory>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_error.h"
#include "grid/exchange/fixedwidth/text_columns.h"
#include "grid/exchange/text_file_io.h"
#include "grid/model/int_list.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

std::vector<int32_t> SortedPositions(TIntList& positions) {
  std::vector<int32_t> sorted;
  for (int32_t i = 0; i < positions.Count(); ++i) sorted.push_back(positions.Items(i));
  std::sort(sorted.begin(), sorted.end());
  for (int32_t i = 0; i < positions.Count(); ++i) positions.SetItems(i, sorted[static_cast<size_t>(i)]);
  return sorted;
}

// The characters from 1-based position from up to position to (exclusive).
String FieldAt(const String& line, int32_t from, int32_t to) {
  const auto first = static_cast<size_t>(std::max(1, from) - 1);
  if (to <= from || first >= line.size()) return String();
  return line.substr(first, static_cast<size_t>(to - std::max(1, from)));
}

}  // namespace

int32_t TRevUvarorEvur::MaxColumnTextLength(int32_t ACol) {
  int32_t longest = 0;
  String text;
  for (int32_t r = 0; r < RowCount(); ++r) {
    GetCellSaveText(ACol, r, text);
    longest = std::max(longest, LongestLineLength(text, Priv->FMultilinecells));
  }
  return longest;
}

void TRevUvarorEvur::SaveToFixed(const String& FileName, TIntList* Positions) {
  std::unique_ptr<TDurableFile> file;
  try {
    file = std::make_unique<TDurableFile>(FileName);
    file->Create();
  } catch (const EFCreateError&) {
    throw EDazGridError(u"Cannot Create file " + FileName);
  }
  const int32_t lastCol = SaveEndCol() + (SaveHiddenCells ? NumHiddenColumns() : 0);
  auto realColumn = [this](int32_t c) { return SaveHiddenCells ? c : RealColIndex(c); };
  for (int32_t c = SaveStartCol(); c <= lastCol; ++c)
    if (c - SaveStartCol() >= Positions->Count()) Positions->Add(MaxColumnTextLength(realColumn(c)) + 1);
  String lines;
  String text;
  ExportNotification(esExportStart, SaveStartRow());
  for (int32_t r = SaveStartRow(); r <= SaveEndRow(); ++r) {
    ExportNotification(esExportNextRow, r);
    for (int32_t c = SaveStartCol(); c <= lastCol; ++c) {
      GetCellSaveText(realColumn(c), r, text);
      // A line break would end the row's line: a field holds the first line.
      lines += FitToWidth(CellTextLines(text).front(), Positions->Items(c - SaveStartCol()));
    }
    lines += u"\r\n";
  }
  ExportNotification(esExportDone, -1);
  file->Write([&lines](TStream& out) { WriteText(out, lines, TEncoding::ANSI()); });
  file->PutInPlace();
}

void TRevUvarorEvur::LoadFromFixed(const String& FileName, TIntList* Positions, bool DoTrim, int32_t MaxRows) {
  TStringList lines;
  try {
    lines.LoadFromFile(FileName);
  } catch (const EStreamError&) {
    throw EDazGridError(u"File " + FileName + u" not found");
  }
  const std::vector<int32_t> positions = SortedPositions(*Positions);
  const auto fields = static_cast<int32_t>(positions.size()) - 1;
  // Fewer than two positions describe no field: the grid would be left
  // without a column beside its fixed ones, so the load stops before any
  // change.
  if (fields < 1) throw EDazGridError(u"Fixed-width fields need at least two positions");
  const int32_t lineCount = MaxRows < 0 ? lines.Count() : std::min(MaxRows, lines.Count());
  SetColCount(FixedCols() + fields);
  if (SaveStartRow() + lineCount > RowCount()) SetRowCount(SaveStartRow() + lineCount);
  // Fields follow the shown columns, as SaveToFixed wrote them, unless
  // hidden columns take part.
  auto realColumn = [this](int32_t c) { return SaveHiddenCells ? c : RealColIndex(c); };
  for (int32_t i = 0; i < lineCount; ++i) {
    const String& line = lines.Strings(i);
    for (int32_t k = 1; k <= fields; ++k) {
      String field = FieldAt(line, positions[static_cast<size_t>(k - 1)], positions[static_cast<size_t>(k)]);
      SetCellLoadText(realColumn(SaveStartCol() + k - 1), SaveStartRow() + i, DoTrim ? Trim(field) : field);
    }
  }
  DoCellsChanged(TRect{0, 0, ColCount(), RowCount()});
  DoCellsModified();
}
