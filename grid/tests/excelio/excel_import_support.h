#pragma once
// A shown form with a workbook control and an import component on it, a
// folder of its own for the test's files, and spreadsheet files written with
// the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "grid/control/core/grid_control.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/tests/support/test_folder.h"
#include "platform/tests/ui/control_test_support.h"
#include "xlsAdapter/interface/xls_file.h"

class ExcelImportTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Book = Add<TDazGridWorkbook>({10, 10, 390, 290});
    ShowForm();
    IO = new TDazGridExcelIO(Form);
  }

  String PathOf(const std::string& name) const { return (FDir / name).u16string(); }
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(FDir / name, std::ios::binary) << bytes;
  }

  // A new file of sheetCount empty sheets, filled by fill and saved as name.
  String WriteWorkbook(const std::string& name, int32_t sheetCount, const std::function<void(TXLSFile&)>& fill) {
    TXLSFile file;
    file.Connect();
    file.NewFile(sheetCount);
    file.SetActiveSheet(1);
    fill(file);
    const String path = PathOf(name);
    file.Save(false, path, nullptr, nullptr, nullptr);
    file.Disconnect();
    return path;
  }

  std::vector<String> SheetNamesOf(TDazGridWorkbook& book) {
    std::vector<String> names;
    for (int32_t i = 0; i < book.Sheets()->Count(); ++i) names.push_back(book.Sheets()->Items(i)->Name());
    return names;
  }

  TDazGridWorkbook* Book = nullptr;
  TDazGridExcelIO* IO = nullptr;

 private:
  const TestFolder FDir{"vlm-excelio"};
};
