#pragma once
// The check the cell text fuzz targets share: a grid read back holds the cells
// of the grid it was written from (rich-text cells excepted, which are written
// as their plain text).
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "rendering/text/text_kind.h"

inline void AbortUnlessSameCells(TRevUvarorEvur& grid, TRevUvarorEvur& copy) {
  if (copy.ColCount() != grid.ColCount() || copy.RowCount() != grid.RowCount()) std::abort();
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < grid.ColCount(); ++c) {
      const String text = grid.Cells(c, r);
      if (DetectTextKind(text, true) == tkRichText) continue;
      if (copy.Cells(c, r) != text) std::abort();
    }
}
