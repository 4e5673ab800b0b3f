// Loading the river system: the section workbook through the workbook control
// into river sections and weirs, then each river section's species.
#include <array>
#include <memory>

#include "app/model/Section.h"
#include "app/model/SectionCellValue.h"
#include "grid/control/core/grid_control.h"
#include "grid/excelio/grid_excel_io.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/files.h"

namespace {

struct TParameterColumn {
  const char16_t* Key;
  const char16_t* Displayname;
};
using TParameterColumns = std::array<TParameterColumn, 14>;

// Columns B to O of the first sheet.
constexpr TParameterColumns kSectionColumns = {{
    {u"Length_m", u"Length [m]"},
    {u"Width_m", u"Width [m]"},
    {u"Area_m2", u"Area [m²]"},
    {u"Area_ha", u"Area [ha]"},
    {u"Subadult_Ind_ha", u"Subadult [Ind/ha]"},
    {u"Adult_Ind_ha", u"Adult [Ind/ha]"},
    {u"Subadult_Ind_Area", u"Subadult [Ind/Area]"},
    {u"Adult_Ind_Area", u"Adult [Ind/Area]"},
    {u"SubadultMax_Ind_Area", u"SubadultMax [Ind/Area]"},
    {u"AdultMax_Ind_Area", u"AdultMax [Ind/Area]"},
    {u"Ha_spawn_Ind", u"Ha_spawn [Ind]"},
    {u"LarvMax_Ind_Area", u"LarvMax [Ind/Area]"},
    {u"Predation_subad", u"Subadult predation [Ind]"},
    {u"Predation_ad", u"Adult predation [Ind]"},
}};

// Columns B to O of the second sheet.
constexpr TParameterColumns kWeirColumns = {{
    {u"Section_upstream", u"Section upstream"},
    {u"Section_downstream", u"Section downstream"},
    {u"p_larv_ww_up", u"larv_ww_up [%]"},
    {u"p_subad_ww_up", u"subad_ww_up [%]"},
    {u"p_ad_ww_up", u"ad_ww_up [%]"},
    {u"p_larv_Coeff_up", u"larv_Coeff_up [%]"},
    {u"p_subad_Coeff_up", u"subad_Coeff_up [%]"},
    {u"p_ad_Coeff_up", u"ad_Coeff_up [%]"},
    {u"p_larv_ww_down", u"larv_ww_down [%]"},
    {u"p_subad_ww_down", u"subad_ww_down [%]"},
    {u"p_ad_ww_down", u"ad_ww_down [%]"},
    {u"p_larv_Coeff_down", u"larv Coeff_down [%]"},
    {u"p_subad_Coeff_down", u"subad_Coeff_down [%]"},
    {u"p_ad_Coeff_down", u"ad_Coeff_down [%]"},
}};

// File row 1 is the header; the data rows start with file row 2, which the
// import puts into grid row 2.
constexpr int32_t kFirstDataRow = 2;
constexpr int32_t kCodeColumn = 1;

// The row count without the empty rows at the end: rows the grid has beyond
// the sheet's cells (an empty sheet keeps a new sheet's default row count)
// are no rows of the file. Empty rows between filled ones stay.
int32_t RowsUpToLastFilled(TRevUvarorEvur& grid, int32_t parameters) {
  int32_t rows = grid.RowCount();
  const auto filled = [&](int32_t r) {
    for (int32_t c = kCodeColumn; c <= kCodeColumn + parameters; ++c)
      if (!grid.Cells(c, r).empty()) return true;
    return false;
  };
  while (rows > kFirstDataRow && !filled(rows - 1)) --rows;
  return rows;
}

}  // namespace

void TSectionlist::Load_Sections() {
  FSections.clear();
  if (!FileExists(FSections_File)) return;
  // Every worksheet of the file becomes a sheet of the workbook control.
  TDazGridExcelIO import(nullptr);
  import.SetDazGridWorkbook(FdazSG_GridWB);
  import.XLSImport(FSections_File);
  Load_SectionSheets();
}

void TSectionlist::Load_SectionSheets() {
  FSections.clear();
  const int32_t sheets = FdazSG_GridWB->Sheets()->Count();
  if (sheets > 0) ReadSheet(0, 0);
  // A workbook of one sheet has no weirs.
  if (sheets > 1) ReadSheet(1, 1);
}

void TSectionlist::ReadSheet(int32_t aSheet, int32_t aSection_Type) {
  const TParameterColumns& columns = aSection_Type == 0 ? kSectionColumns : kWeirColumns;
  FdazSG_GridWB->SetActiveSheet(aSheet);
  TRevUvarorEvur* sheetGrid = FdazSG_GridWB->Grid();
  FdazSG_Sections->ClearAll();
  sheetGrid->SetAutoNumberOffset(0);
  sheetGrid->AutoNumberCol(0);
  FdazSG_Sections->Assign(sheetGrid);

  TRevUvarorEvur& grid = *FdazSG_Sections;
  const int32_t rows = RowsUpToLastFilled(grid, static_cast<int32_t>(columns.size()));
  for (int32_t r = kFirstDataRow; r < rows; ++r) {
    auto section = std::make_unique<TSection>(aSection_Type);
    section->SetSection_Code(grid.Cells(kCodeColumn, r));
    for (size_t i = 0; i < columns.size(); ++i) {
      const String text = grid.Cells(kCodeColumn + 1 + static_cast<int32_t>(i), r);
      section->Datalist().push_back(
          std::make_unique<TSectionDataParameter>(columns[i].Key, SectionParameterValue(text), columns[i].Displayname));
    }
    FSections.push_back(std::move(section));
  }
}

void TSectionlist::Load_Species() {
  for (const auto& section : FSections) {
    if (section->Section_Type() != section->Section_Type_Section()) continue;
    // A row without a code names no folder of its own: no species.
    if (section->Section_Code().empty()) continue;
    TSpecieslist& species = *section->Specieslist();
    species.SetSpecieslist_Path(IncludeTrailingPathDelimiter(FSections_Path + section->Section_Code()));
    species.Load_Species();
  }
}
