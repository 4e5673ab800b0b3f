// fuzz-deps: vlm_xls vlm_platform
// Opens the input as a compound document, reads its streams and rewrites it.
#include <algorithm>
#include <cstdint>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/storage/compound_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  TMemoryStream input, output;  // outlive the file, which finishes writing when freed
  input.WriteBuffer(data, size);
  input.SetPosition(0);
  try {
    TOle2File file(input, size % 2 == 0);
    if (file.NotXls97()) return 0;
    for (const char16_t* name : {u"Workbook", u"\x05SummaryInformation", u"Root Entry"}) {
      try {
        file.SelectStream(name);
        uint8_t buffer[777];
        while (!file.Eof()) file.ReadMem(buffer, std::min<int64_t>(sizeof buffer, file.Length() - file.Position()));
      } catch (const Exception&) {
      }
    }
    file.PrepareForWrite(output, u"Workbook", {u"_VBA_PROJECT_CUR", u"Storage"});
    file.Write32(0x00100809);
    file.WriteMem(data, std::min<size_t>(size, 5000));
    file.FinishWrite();
    output.SetPosition(0);
    TOle2File again(output);
    again.SelectStream(u"Workbook");
  } catch (const Exception&) {
  }
  return 0;
}
