// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Reading the file form of the cell text file. The first byte switches
// multi-line cells; the rest is the file. What was read must write and read
// back as the same cells (rich-text cells excepted, which save as their plain
// text).
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "fuzz/same_grid_cells.h"
#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  const std::filesystem::path input = ScratchFile("input.txt");
  WriteScratchFile(input, data + 1, size - 1);
  TRevUvarorEvur grid(nullptr);
  grid.SetMultilinecells(data[0] & 1);
  try {
    grid.LoadFromFile(input.u16string());
  } catch (const Exception&) {
    return 0;
  }

  const String path = ScratchFile("round-trip.txt").u16string();
  grid.SaveToFile(path, true);
  TRevUvarorEvur copy(nullptr);
  copy.SetMultilinecells(true);
  copy.LoadFromFile(path);
  AbortUnlessSameCells(grid, copy);
  return 0;
}
