// Exporting the results: per river section with a species, a table of counts
// per age class and year, as a sheet of the result workbook and as a CSV file.
#include "app/model/Section.h"
#include "grid/control/core/grid_control.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"

namespace {

// Rows of the table; the columns of the results start after the age labels.
constexpr int32_t kYearRow = 13;
constexpr int32_t kFirstAgeRow = 14;
constexpr int32_t kStockingCol = 1;

constexpr char16_t kNothingToExport[] =
    u"Nothing was exported: no river section has a parameter file, so there are no results to write";

String FactorText(float factor) { return FloatToStrF(factor, ffNumber, 8, 2); }

}  // namespace

void TSectionlist::FillExportGrid(const TSpecies& aSpecies, const String& aSection_Code) {
  TRevUvarorEvur& grid = *FdazSG_ExportSections;
  const int32_t years = FYearsOfSimulation;
  const int32_t maxAge = aSpecies.Species_MaxAge();
  grid.ClearAll();
  grid.SetColCount(years + 5);
  grid.SetRowCount(maxAge + 15);

  grid.SetCells(0, 0, u"River system");
  grid.SetCells(0, 1, u"Count of sections");
  grid.SetCells(1, 1, IntToStr(GetSectioncount()));
  grid.SetCells(0, 2, u"Section");
  grid.SetCells(1, 2, aSection_Code);
  grid.SetCells(0, 3, u"Climate factors");
  grid.SetCells(0, 4, u"Environmental variabilty");
  grid.SetCells(1, 4, FactorText(FEnvironmentalVariabilty));
  grid.SetCells(0, 5, u"Flood probability for eggs");
  grid.SetCells(1, 5, FactorText(FFloodProbabilityEggs));
  grid.SetCells(0, 6, u"Flood probability for larva");
  grid.SetCells(1, 6, FactorText(FFloodProbabilityLarve));

  grid.SetCells(0, kYearRow, u"Age - Year");
  grid.SetCells(kStockingCol, kYearRow, u"Default stocking");
  for (int32_t y = 1; y <= years; ++y) grid.SetCells(kStockingCol + y, kYearRow, IntToStr(y));

  // The stocking and one column per year the header names.
  const auto& entries = aSpecies.ResultList();
  for (size_t e = 0; e < entries.size() && e <= static_cast<size_t>(years); ++e) {
    const TResults& results = *entries[e]->CycleResults();
    const int32_t col = kStockingCol + static_cast<int32_t>(e);
    for (int32_t k = 0; k < maxAge; ++k) {
      if (e == 0) grid.SetCells(0, kFirstAgeRow + k, IntToStr(k + 1));
      grid.SetCells(col, kFirstAgeRow + k, IntToStr(results.GetResult_SpeciesCountPerAge(k)));
    }
  }
}

void TSectionlist::ExportSections() {
  // Every file of the export is written under a temporary name first and
  // replaces the file of the earlier export only when all of them are written
  // and on the disk: a failure on the way leaves every earlier file as it was.
  TDurableFileSet files;
  TDurableFile* workbook = nullptr;
  for (size_t i = 0; i < FSections.size(); ++i) {
    const TSection& section = *FSections[i];
    const TSpecieslist& species = *section.Specieslist();
    if (section.Section_Type() != section.Section_Type_Section() || species.Species().empty()) continue;
    const String n = IntToStr(static_cast<int64_t>(i + 1));
    FillExportGrid(*species.Species().front(), section.Section_Code());
    if (!workbook) workbook = &files.Add(FSections_Path + u"Result.xls");
    workbook->WriteByName([&](const String& name) { FdazSG_ExportSections->SaveToXLSSheet(name, u"Section " + n); });
    files.Add(species.Specieslist_Path() + u"Result_Section" + n + u".csv").WriteByName([&](const String& name) {
      FdazSG_ExportSections->SaveToCSV(name, true);
    });
  }
  // Without a river section to export nothing replaces the earlier results,
  // and an export that wrote nothing must not pass for one that did.
  if (!workbook) throw Exception(kNothingToExport);
  files.PutInPlace();
}
