#pragma once
// A grid beside the workbook control of the import fixture, spreadsheet files
// read back through the engine, and scripts of python3-xlrd run over them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "grid/control/core/grid_control.h"
#include "grid/tests/excelio/excel_import_support.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/strings.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/needs_tool.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/interface/xls_file.h"

// A written file opened for reading; its first sheet is active.
class ExportedFile {
 public:
  explicit ExportedFile(const String& path) {
    File.Connect();
    File.OpenFile(path);
    File.SetActiveSheet(1);
  }
  ~ExportedFile() { File.Disconnect(); }
  ExportedFile(const ExportedFile&) = delete;
  ExportedFile& operator=(const ExportedFile&) = delete;
  TXLSFile* operator->() { return &File; }

  TXLSFile File;
};

class ExcelExportTest : public ExcelImportTest {
 protected:
  void SetUp() override {
    ExcelImportTest::SetUp();
    Grid = new TRevUvarorEvur(Form);
    Grid->SetParent(Form);
    IO->SetRevUvarorEvur(Grid);
  }

  // A grid of cols x rows cells with one fixed row and column, each normal
  // cell holding "r<row>c<col>".
  void FillGrid(int32_t cols, int32_t rows) {
    Grid->SetColCount(cols);
    Grid->SetRowCount(rows);
    Grid->SetFixedCols(1);
    Grid->SetFixedRows(1);
    for (int32_t r = 1; r < rows; ++r)
      for (int32_t c = 1; c < cols; ++c)
        Grid->SetCells(c, r, u"r" + IntToStr(r) + u"c" + IntToStr(c));
  }

  // What the Python lines print, run with the workbook at path opened with
  // its formatting as `b` and its first sheet as `s`.
  std::string Xlrd(const String& path, const std::string& lines) {
    const std::string script = StringToUtf8(PathOf("read.py"));
    std::ofstream(script) << "import xlrd\n"
                          << "b = xlrd.open_workbook(r'" << StringToUtf8(path) << "', formatting_info=True)\n"
                          << "s = b.sheet_by_index(0)\n"
                          << lines;
    std::string out;
    if (FILE* pipe = popen(("/usr/bin/python3 '" + script + "' 2>&1").c_str(), "r")) {
      char buffer[512];
      while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
      pclose(pipe);
    }
    return out;
  }
  static bool HasXlrd() { return std::system("/usr/bin/python3 -c 'import xlrd' 2>/dev/null") == 0; }

  TRevUvarorEvur* Grid = nullptr;
  LocaleScope FLocale{kEnglish, ResetEngineLocaleCaches};
};
