// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Reading fixed-width text into the grid. The first byte gives the number of
// positions (0 to 7) and DoTrim, the second MaxRows (255: all lines), then
// one byte per position; the rest is the file. Fewer than two positions
// raise the grid error before anything changes; nothing else may raise.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "grid/model/int_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 16 * 1024) return 0;
  const size_t count = data[0] & 7;
  if (size < 2 + count) return 0;
  const int32_t maxRows = data[1] == 255 ? -1 : data[1];
  TIntList positions(0, 0);
  for (size_t i = 0; i < count; ++i) positions.Add(static_cast<int8_t>(data[2 + i]));
  const auto path = ScratchFile("grid.txt");
  WriteScratchFile(path, data + 2 + count, size - 2 - count);
  TRevUvarorEvur grid(nullptr);
  grid.SaveFixedCells = data[0] & 16;
  try {
    grid.LoadFromFixed(path.u16string(), &positions, data[0] & 8, maxRows);
  } catch (const EDazGridError&) {
    if (count >= 2 || grid.ColCount() != 5) std::abort();
    return 0;
  }
  if (count < 2 || grid.ColCount() != grid.FixedCols() + static_cast<int32_t>(count) - 1) std::abort();
  for (int32_t i = 1; i < positions.Count(); ++i)
    if (positions.Items(i - 1) > positions.Items(i)) std::abort();
  return 0;
}
