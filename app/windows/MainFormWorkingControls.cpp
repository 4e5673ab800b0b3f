// The main window's working grids and workbook control: loading and export
// go through them; the user never sees them.
#include "app/files/HiddenControl.h"
#include "app/windows/MainForm.h"
#include "grid/control/core/grid_control.h"
#include "grid/workbook/grid_workbook.h"

void TMainForm::CreateWorkingControls() {
  dazSG_Sections = HiddenChild<TRevUvarorEvur>(*this);
  dazSG_GridWB = HiddenChild<TDazGridWorkbook>(*this);
  dazSG_ExportSections = HiddenChild<TRevUvarorEvur>(*this);
}
