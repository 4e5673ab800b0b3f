// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Applying a column state text ("count#widths#order#visibility"): a malformed
// entry raises the conversion error and leaves the columns as they were;
// otherwise the grid keeps its columns within bounds and its state text
// applies to another grid again.
#include <cstdint>
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  String text;
  for (size_t i = 0; i < size; ++i) text.push_back(static_cast<char16_t>(data[i]));
  TRevUvarorEvur grid(nullptr);
  grid.HideColumn(2);
  const String before = grid.ColumnStatesToString();
  try {
    grid.StringToColumnStates(text);
  } catch (const EConvertError&) {
    if (grid.ColumnStatesToString() != before) std::abort();
    return 0;
  }
  if (grid.ColCount() < 1 || grid.ColCount() > 16384) std::abort();
  TRevUvarorEvur copy(nullptr);
  copy.StringToColumnStates(grid.ColumnStatesToString());
  return 0;
}
