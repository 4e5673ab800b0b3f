// fuzz-deps: vlm_xls vlm_platform
// Pasting workbook data from the clipboard: the first two bytes choose the
// destination cell, the rest is put on the clipboard as workbook data (a
// compound document, or the bytes of its workbook stream) and pasted into a
// new workbook, which is then saved.
#include <cstdint>
#include <vector>

#include "fuzz/workbook_document.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/windowing/clipboard.h"
#include "xlsAdapter/interface/xls_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6 || size > 512 * 1024) return 0;
  const int32_t row = 1 + data[0] * 257, col = 1 + data[1];
  const std::vector<uint8_t> document = WorkbookFileBytes(data + 2, size - 2);
  Clipboard()->Clear();
  Clipboard()->SetBuffer(RegisterClipboardFormat(u"Biff8"), document.data(), document.size());
  TXLSFile file;
  file.Connect();
  file.NewFile(1);
  file.SetActiveSheet(1);
  try {
    file.PasteFromClipboard(row, col);
  } catch (const Exception&) {
  }
  try {
    TMemoryStream output;
    file.Save(false, u"", nullptr, nullptr, &output);
  } catch (const Exception&) {
  }
  file.Disconnect();
  Clipboard()->Clear();
  return 0;
}
