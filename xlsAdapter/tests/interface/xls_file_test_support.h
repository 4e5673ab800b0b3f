#pragma once
// What the tests of the file interface share: a file that lets them reach the
// model behind it, and the fixture with number formats.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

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

// Saves From as the temporary file Name and runs Script on it with xlrd, its
// first sheet as s (read with its formatting where asked); answers what the
// script printed.
inline std::string ReadWithXlrd(TXLSFile& From, const char* Name, const std::string& Script, bool Formatting = false) {
  const std::string path = TempPath(Name);
  From.Save(false, Utf8ToString(path), nullptr, nullptr, nullptr);
  const std::string program = "import xlrd\ns = xlrd.open_workbook('" + path + "'" +
                              (Formatting ? ", formatting_info=True" : "") + ").sheet_by_index(0)\n" + Script;
  const std::string out = RunCommand("/usr/bin/python3 -c \"" + program + "\" 2>&1");
  std::filesystem::remove(path);
  return out;
}
