#pragma once
// The controls the section list reads and writes through, made hidden on a
// form of their own for runs without the main window: the workbook control
// that receives the imported section workbook, the working grid the sheets
// are copied into and the grid the results are exported from. They are handed
// to the section list as the main window hands over its own.
#include <memory>

class TForm;
class TDazGridWorkbook;
class TRevUvarorEvur;
class TSectionlist;

class TSectionControls {
 public:
  TSectionControls();
  ~TSectionControls();
  TSectionControls(const TSectionControls&) = delete;
  TSectionControls& operator=(const TSectionControls&) = delete;

  // The section list works through these controls from now on; they must
  // outlive its loads and exports.
  void HandTo(TSectionlist& aList) const;

  TDazGridWorkbook* dazSG_GridWB() const { return FdazSG_GridWB; }
  TRevUvarorEvur* dazSG_Sections() const { return FdazSG_Sections; }
  TRevUvarorEvur* dazSG_ExportSections() const { return FdazSG_ExportSections; }

 private:
  // Owns the three controls.
  std::unique_ptr<TForm> FForm;
  TDazGridWorkbook* FdazSG_GridWB;
  TRevUvarorEvur* FdazSG_Sections;
  TRevUvarorEvur* FdazSG_ExportSections;
};
