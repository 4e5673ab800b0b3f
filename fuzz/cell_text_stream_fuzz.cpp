// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Reading the stream form of the cell text file, with which grids copy their
// cells. The first byte switches multi-line cells; the rest is the stream. The
// reader stops at the stream's end or at the start of a line, and a grid it
// filled copies into another grid cell for cell (rich-text cells excepted).
#include <cstdint>
#include <cstdlib>

#include "fuzz/same_grid_cells.h"
#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 64 * 1024) return 0;
  TRevUvarorEvur grid(nullptr);
  grid.SetMultilinecells(data[0] & 1);
  TBytesStream input(TBytes(data + 1, data + size));
  try {
    grid.LoadFromStream(&input);
  } catch (const Exception&) {
    return 0;
  }
  // The reader stops at the end or at the start of a line (a whole unit).
  if (input.Position() > input.Size() || (input.Position() < input.Size() && input.Position() % 2 != 0)) std::abort();

  TMemoryStream copyStream;
  grid.SaveToStream(&copyStream);
  copyStream.SetPosition(0);
  TRevUvarorEvur copy(nullptr);
  copy.SetMultilinecells(true);
  copy.LoadFromStream(&copyStream);
  if (copyStream.Position() != copyStream.Size()) std::abort();
  AbortUnlessSameCells(grid, copy);
  return 0;
}
