/*
 * Builds one form carrying a workbook control and two grids, and lends their plain pointers to a
 * section list.
 */
#include "app/files/SectionControls.h"

#include "app/files/HiddenControl.h"
#include "app/model/Section.h"
#include "grid/control/core/grid_control.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/ui/components/form.h"

// FForm is declared first, so it exists when the children's initialisers dereference it.
TSectionControls::TSectionControls()
    : FForm(MakeForm<TForm>(nullptr)),
      FdazSG_GridWB(HiddenChild<TDazGridWorkbook>(*FForm)),
      FdazSG_Sections(HiddenChild<TRevUvarorEvur>(*FForm)),
      FdazSG_ExportSections(HiddenChild<TRevUvarorEvur>(*FForm)) {}

// Defaulted here because the header only declares TForm, which unique_ptr must see complete to
// delete.
TSectionControls::~TSectionControls() = default;

void TSectionControls::HandTo(TSectionlist& aList) const {
  aList.SetdazSG_GridWB(FdazSG_GridWB);
  aList.SetdazSG_Sections(FdazSG_Sections);
  aList.SetdazSG_ExportSections(FdazSG_ExportSections);
}
