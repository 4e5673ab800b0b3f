// fuzz-deps: vlm_platform
// The reader of dropped-file blocks; the names it finds must write and read back unchanged.
#include <cstdint>
#include <cstdlib>

#include "platform/ui/dragdrop/data_object.h"
#include "platform/ui/dragdrop/drop_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<String> names = DropFileNames(data, size);
  HGLOBAL block = CreateDropFilesBlock(names);
  if (DropFileNames(block) != names) std::abort();
  GlobalFree(block);
  return 0;
}
