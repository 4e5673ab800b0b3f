// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Reading an XML document into the grid. The first byte picks LevelToRow,
// field names and the fixed-cell switches; the rest is the file. A document
// that does not parse raises the parsing error and leaves the grid as it
// was; any other error is a finding.
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 8 * 1024) return 0;
  const auto path = ScratchFile("grid.xml");
  WriteScratchFile(path, data + 1, size - 1);
  TRevUvarorEvur grid(nullptr);
  grid.SaveFixedCells = data[0] & 4;
  grid.SaveFixedRows = data[0] & 8;
  grid.QuoteEmptyCells = data[0] & 16;
  grid.SetCells(1, 1, u"kept");
  try {
    grid.LoadFromXML(path.u16string(), data[0] & 1, data[0] & 2);
  } catch (const Exception& e) {
    if (e.Message().rfind(u"XMLDOM Parsing error ", 0) != 0) std::abort();
    if (grid.ColCount() != 5 || grid.RowCount() != 10 || grid.Cells(1, 1) != u"kept") std::abort();
    return 0;
  }
  if (grid.ColCount() < 1 || grid.RowCount() < 1) std::abort();
  return 0;
}
