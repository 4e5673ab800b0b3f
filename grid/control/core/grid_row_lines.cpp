// The line count of a row's tallest cell, as the exchange services and the
// row sizing read it. Measuring is in painting/measurement/; CSV, the cell
// text file, the binary cell stream, the clipboard, HTML and XML are in
// exchange/; column persistence and visual-property files in
// settings/persistence/.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_properties.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/line_breaks.h"

int32_t TRevUvarorEvur::MaxLinesInRow(int32_t ARow) {
  if (ColCount() == 0 || !Priv->FMultilinecells) return 1;
  int32_t lines = 1;
  // Every shown column, read at its real column (hidden columns keep their cells).
  for (int32_t c = 0; c < ColCount(); ++c) lines = std::max(lines, LineCountOf(Cells(DisplToRealCol(c), ARow), true));
  return lines;
}
