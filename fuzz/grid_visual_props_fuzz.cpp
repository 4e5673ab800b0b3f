// fuzz-deps: vlm_grid vlm_controls vlm_rendering vlm_platform
// Reading a visual properties file: malformed colours and integers raise the
// conversion error, nothing else may raise, and what loaded saves again.
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_file.h"
#include "grid/control/core/grid_control.h"
#include "platform/rtl/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;
  const auto path = ScratchFile("looks.txt");
  WriteScratchFile(path, data, size);
  TRevUvarorEvur grid(nullptr);
  try {
    grid.LoadVisualProps(path.u16string());
  } catch (const EConvertError&) {
    return 0;
  }
  grid.SaveVisualProps(ScratchFile("again.txt").u16string());
  TRevUvarorEvur copy(nullptr);
  copy.LoadVisualProps(ScratchFile("again.txt").u16string());
  return 0;
}
