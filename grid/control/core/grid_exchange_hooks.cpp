// The grid's painting, printing and exchange services as far as the grid
// control itself provides them (with hidden columns, the columns counted are
// those in storage). Cell measuring, spreadsheet files,
// column persistence and visual-property files come with the painting and
// exchange features; until then they measure nothing, write nothing and read
// nothing. CSV, the cell text file, the binary cell stream and the clipboard
// are in exchange/.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/line_breaks.h"

TSize TRevUvarorEvur::MeasureCellContent(int32_t, int32_t, bool, bool, int32_t) { return {0, 0}; }

TSize TRevUvarorEvur::GetCellTextSize(int32_t, int32_t, bool, bool) { return {0, 0}; }

int32_t TRevUvarorEvur::MaxLinesInRow(int32_t ARow) {
  if (ColCount() == 0 || !FMultilinecells) return 1;
  int32_t lines = 1;
  for (int32_t c = 0; c < ColCount(); ++c) lines = std::max(lines, LineCountOf(Cells(c, ARow), true));
  return lines;
}

void TRevUvarorEvur::SaveColSizes() {}
void TRevUvarorEvur::LoadColSizes() {}
void TRevUvarorEvur::SaveVisualProps(const String&) {}
void TRevUvarorEvur::LoadVisualProps(const String&) {}
