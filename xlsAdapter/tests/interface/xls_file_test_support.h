#pragma once
// What the tests of the file interface share: a file that lets them reach the
// model behind it, and the fixture with number formats.
#include <cstdint>
#include <string>

#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/interface/xls_file.h"

// A file whose Workbook() is the model behind it.
class Probe : public TXLSFile {
 public:
  using TXLSFile::GetTWorkbook;
  using TXLSFile::TXLSFile;
};

inline const std::string kFormats = VLM_TEST_FIXTURES "/xlwt_formats.xls";

// Saves From and opens the bytes in Into, with sheet Sheet active.
inline void SaveAndReopen(TXLSFile& From, TXLSFile& Into, int32_t Sheet) {
  TMemoryStream stream;
  From.Save(false, u"", nullptr, nullptr, &stream);
  stream.SetPosition(0);
  Into.Connect();
  Into.LoadFromStream(stream);
  Into.SetActiveSheet(Sheet);
}
