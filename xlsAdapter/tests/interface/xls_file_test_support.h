#pragma once
// What the tests of the file interface share: a file that lets them reach the
// model behind it, and the fixture with number formats.
#include <string>

#include "xlsAdapter/interface/xls_file.h"

// A file whose Workbook() is the model behind it.
class Probe : public TXLSFile {
 public:
  using TXLSFile::GetTWorkbook;
  using TXLSFile::TXLSFile;
};

inline const std::string kFormats = VLM_TEST_FIXTURES "/xlwt_formats.xls";
