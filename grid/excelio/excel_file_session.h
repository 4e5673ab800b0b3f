#pragma once
// A spreadsheet file object made for one call: connected on creation and
// closed, disconnected and freed however the call ends; errors of closing
// are of no interest then. An overwriting session saves over an existing
// file (through a temporary file beside it, renamed when complete).
#include "xlsAdapter/interface/xls_file.h"

class TExcelFileSession {
 public:
  explicit TExcelFileSession(bool AllowOverwriting = false) : FFile(nullptr, AllowOverwriting) { FFile.Connect(); }
  ~TExcelFileSession() {
    try {
      FFile.CloseFile();
    } catch (const std::exception&) {
    }
    try {
      FFile.Disconnect();
    } catch (const std::exception&) {
    }
  }
  TExcelFileSession(const TExcelFileSession&) = delete;
  TExcelFileSession& operator=(const TExcelFileSession&) = delete;
  TExcelFile& File() { return FFile; }

 private:
  TXLSFile FFile;
};
