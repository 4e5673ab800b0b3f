// fuzz-deps: vlm_platform
// A URI list another program drags in; the local files it names must travel
// out as URIs and come back as the same files.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/backend/gtk/drag_targets.h"
#include "platform/ui/dragdrop/drop_files.h"

namespace {

std::vector<String> FilesOf(IDataObject* data) {
  STGMEDIUM medium;
  if (FAILED(data->GetData(GlobalFormat(CF_HDROP), &medium))) return {};
  std::vector<String> files = DropFileNames(medium.hGlobal);
  ReleaseStgMedium(&medium);
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TComPtr<TGlobalDataObject> dropped = DataOfUriList({reinterpret_cast<const char*>(data), size});
  if (!dropped) return 0;
  TextOfData(dropped.Get());
  std::vector<String> files = FilesOf(dropped.Get());
  if (files.empty()) return 0;
  TComPtr<TGlobalDataObject> back = DataOfUriList(UriListOfData(dropped.Get()));
  if (!back || FilesOf(back.Get()) != files) std::abort();
  return 0;
}
