// The grid's painting, printing and exchange services as far as the grid
// control itself provides them (with hidden columns, the columns counted are
// those in storage). Column persistence and visual-property files come with
// the exchange features; until then they write nothing and read nothing.
// Measuring is in painting/measurement/; CSV, the cell text file, the binary
// cell stream and the clipboard are in exchange/.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/line_breaks.h"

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
