#pragma once
// The river system: the section list with its river sections and weirs
// ("continuum interruptions"), their keyed parameters, and the run settings.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/model/Allgemein.h"
#include "app/model/Species.h"
#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

class TDazGridWorkbook;
class TRevUvarorEvur;
class TBarSeries;
class TPointSeries;
class TLineSeries;
class TValueListEditor;
struct TSimulationInput;
struct TYearCounts;

// One keyed parameter of a river section or weir; the value is kept as text.
class TSectionDataParameter : public TObject {
 public:
  TSectionDataParameter(String aKey, String aValue, String aDisplayname);

  String FKey;
  String FValue;
  String FDisplayname;
  // Only parameters the user can edit are listed in the parameter texts.
  bool FUserCanEdit = true;
};

using TSectionDataList = std::vector<std::unique_ptr<TSectionDataParameter>>;

// A river section (type 0) or a weir (type 1).
class TSection : public TObject {
 public:
  explicit TSection(int32_t aSection_Type = 0);

  int32_t Section_Type() const { return FSection_Type; }
  void SetSection_Type(int32_t value) { FSection_Type = value; }
  const String& Section_Code() const { return FSection_Code; }
  void SetSection_Code(const String& value) { FSection_Code = value; }
  const String& Section_Label() const { return FSection_Label; }
  void SetSection_Label(const String& value) { FSection_Label = value; }
  int32_t Section_Type_Section() const { return 0; }
  int32_t Section_Type_Continuum() const { return 1; }

  TSectionDataList& Datalist() { return FDatalist; }
  const TSectionDataList& Datalist() const { return FDatalist; }
  TSpecieslist* Specieslist() const { return FSpecieslist.get(); }

  // The value of the first parameter with this key (case-sensitive), read as a
  // number under the user's locale settings; 0 when it is missing or no number.
  float Get_DataByKey(const String& aKey) const;

 private:
  int32_t FSection_Type;
  String FSection_Code;
  String FSection_Label;
  TSectionDataList FDatalist;
  std::unique_ptr<TSpecieslist> FSpecieslist;
};

// The one model object: river sections first, then weirs, each in sheet order.
class TSectionlist : public TObject {
 public:
  TSectionlist();
  ~TSectionlist() override;

  const String& Sections_Path() const { return FSections_Path; }
  void SetSections_Path(const String& value) { FSections_Path = value; }
  const String& Sections_File() const { return FSections_File; }
  void SetSections_File(const String& value) { FSections_File = value; }

  void AddSection(std::unique_ptr<TSection> aSection);
  // Number of items, river sections and weirs.
  int32_t GetSectionsCount() const { return static_cast<int32_t>(FSections.size()); }
  TSection* GetSectionByIndex(int32_t aIndex) const;
  // Number of river sections.
  int32_t GetSectioncount() const;

  // "Displayname=Value" + CR for every editable parameter of item aIndex of the
  // whole list, or of the aIndex-th weir; empty for positions without an item.
  String Get_SectionDataByIndex(int32_t aIndex) const;
  String Get_ContinuumDataByIndex(int32_t aIndex) const;

  // The items upstream of the river section with this code, by their fixed
  // list positions; nullopt for a code without upstream sections.
  std::optional<std::vector<TSection*>> GetUpstreamSections(const String& aCode) const;
  // The last weir joining these two section codes, or null.
  TSection* FindContinuum(const String& aUpstreamCode, const String& aDownstreamCode) const;

  // Rebuilds the list from the section workbook Sections_File: imports every
  // worksheet into the workbook control dazSG_GridWB, then reads its sheets
  // as Load_SectionSheets. Without the file the list stays empty; a file the
  // import cannot read raises the import's error and leaves the list empty.
  void Load_Sections();
  // Rebuilds the list from the first two sheets of the workbook control
  // dazSG_GridWB, as the import of the section workbook left them: the river
  // sections of sheet 0, then the weirs of sheet 1 (none without a second
  // sheet). Every grid row from 2 (file row 2) up to the last one with a
  // filled cell gives one item: its code from column 1, its 14 keyed
  // parameters from columns 2 to 15.
  void Load_SectionSheets();
  // Reads the species of every river section from the folder named after its
  // code in Sections_Path; a section without a code gets none.
  void Load_Species();
  // Writes the results of every river section with a species into the sheet
  // "Section " + n of Sections_Path + "Result.xls" (n its position in the
  // list from 1) and into "Result_Section" + n + ".csv" in its folder. The new
  // workbook replaces the old one only when complete; the first failing save
  // ends the export with its error and leaves the old workbook.
  void ExportSections();

  // ---- the result display, drawn through the chart and list links below;
  // a link left null is skipped. Each reads the first species of every river
  // section; a section without species or without that year adds nothing.
  // Empties the total age-class bars and the summary rows.
  void ClearAgeClassDistributionAllSectionsFromYear();
  // The total age-class bars of year aYear over all river sections: the bar
  // at x = k + 1 is class k (larvae red, subadults blue, adults green).
  void ShowAgeClassDistributionAllSectionsFromYear(int32_t aYear);
  // The age-class bars of year aYear in the section chart of each of the
  // first river sections (one per chart), and the summary of that year over
  // all river sections.
  void ShowAgeClassDistributionEachSectionsFromYear(int32_t aYear);
  // Empties the per-year series: adults, subadults, egg and larva floods.
  void ClearSummarychartAllSectionsPerYear();
  // The adults and subadults of years 1 to YearsOfSimulation over all river
  // sections, and a marker in every year with an egg or a larva flood.
  void ShowSummarychartAllSectionsPerYear();

  // Deletes every simulated year; the initial stocking (entry 0) stays.
  void ClearResults();
  // Simulates YearsOfSimulation further years and appends them to every species.
  // The input is checked first; a failure leaves the results as they were.
  void SimulateYears();
  // A fresh run from the initial stocking, then shows year 1. A failure leaves
  // the previous results.
  void RunSimulation();

  int32_t YearsOfSimulation() const { return FYearsOfSimulation; }
  void SetYearsOfSimulation(int32_t value) { FYearsOfSimulation = value; }
  float EnvironmentalVariabilty() const { return FEnvironmentalVariabilty; }
  void SetEnvironmentalVariabilty(float value) { FEnvironmentalVariabilty = value; }
  float FloodProbabilityEggs() const { return FFloodProbabilityEggs; }
  void SetFloodProbabilityEggs(float value) { FFloodProbabilityEggs = value; }
  float FloodProbabilityLarve() const { return FFloodProbabilityLarve; }
  void SetFloodProbabilityLarve(float value) { FFloodProbabilityLarve = value; }
  int32_t NumberAdultMax() const { return FNumberAdultMax; }
  void SetNumberAdultMax(int32_t value) { FNumberAdultMax = value; }
  int32_t NumberLarveMax() const { return FNumberLarveMax; }
  void SetNumberLarveMax(int32_t value) { FNumberLarveMax = value; }
  int32_t NumberSubadultMax() const { return FNumberSubadultMax; }
  void SetNumberSubadultMax(int32_t value) { FNumberSubadultMax = value; }

  // Controls of the main window; the section list does not own them.
  TDazGridWorkbook* dazSG_GridWB() const { return FdazSG_GridWB; }
  void SetdazSG_GridWB(TDazGridWorkbook* value) { FdazSG_GridWB = value; }
  TRevUvarorEvur* dazSG_Sections() const { return FdazSG_Sections; }
  void SetdazSG_Sections(TRevUvarorEvur* value) { FdazSG_Sections = value; }
  TRevUvarorEvur* dazSG_ExportSections() const { return FdazSG_ExportSections; }
  void SetdazSG_ExportSections(TRevUvarorEvur* value) { FdazSG_ExportSections = value; }
  TBarSeries* Series_AgeClassDistribution() const { return FSeries_AgeClassDistribution; }
  void SetSeries_AgeClassDistribution(TBarSeries* value) { FSeries_AgeClassDistribution = value; }
  TaSectionCharts* SectionSeries_AgeClassDistribution() const { return FSectionSeries_AgeClassDistribution; }
  void SetSectionSeries_AgeClassDistribution(TaSectionCharts* value) { FSectionSeries_AgeClassDistribution = value; }
  TPointSeries* Series_CountAdultsPerYear() const { return FSeries_CountAdultsPerYear; }
  void SetSeries_CountAdultsPerYear(TPointSeries* value) { FSeries_CountAdultsPerYear = value; }
  TPointSeries* Series_ImpactFloodEgg() const { return FSeries_ImpactFloodEgg; }
  void SetSeries_ImpactFloodEgg(TPointSeries* value) { FSeries_ImpactFloodEgg = value; }
  TPointSeries* Series_ImpactFloodLarve() const { return FSeries_ImpactFloodLarve; }
  void SetSeries_ImpactFloodLarve(TPointSeries* value) { FSeries_ImpactFloodLarve = value; }
  TLineSeries* Series_CountSubadultsPerYear() const { return FSeries_CountSubadultsPerYear; }
  void SetSeries_CountSubadultsPerYear(TLineSeries* value) { FSeries_CountSubadultsPerYear = value; }
  TValueListEditor* SummaryValueList() const { return FSummaryValueList; }
  void SetSummaryValueList(TValueListEditor* value) { FSummaryValueList = value; }

 private:
  // List positions of the items upstream of the river section with this code.
  static std::vector<int32_t> UpstreamPositions(const String& aCode);
  // Every weir with the codes of its two ends as text, as FindContinuum compares them.
  struct TWeirEnds {
    String Upstream;
    String Downstream;
    TSection* Weir;
  };
  std::vector<TWeirEnds> WeirEnds() const;
  // The last of the weirs joining the two codes, or nil.
  static TSection* FindWeir(const std::vector<TWeirEnds>& weirs, const String& aUpstreamCode,
                            const String& aDownstreamCode);
  // Copies sheet aSheet of the workbook control into the working grid and
  // appends one item of the type per data row.
  void ReadSheet(int32_t aSheet, int32_t aSection_Type);
  // The export grid holding the table of the species' results.
  void FillExportGrid(const TSpecies& aSpecies, const String& aSection_Code);
  // Checks and reads everything a run needs; raises a clear error for input it cannot simulate.
  TSimulationInput ReadSimulationInput() const;
  void SimulateYears(const TSimulationInput& input);
  void SimulateYear(const TSimulationInput& input, int32_t year, std::vector<TYearCounts>& counts);

  String FSections_Path;
  String FSections_File;
  std::vector<std::unique_ptr<TSection>> FSections;
  TDazGridWorkbook* FdazSG_GridWB = nullptr;
  TRevUvarorEvur* FdazSG_Sections = nullptr;
  TRevUvarorEvur* FdazSG_ExportSections = nullptr;
  int32_t FYearsOfSimulation = 1;
  float FEnvironmentalVariabilty = 0.2f;
  int32_t FNumberAdult = 0;
  int32_t FNumberAdultMax = 50;
  int32_t FNumberAdultMore = 0;
  int32_t FNumberLarveMax = 100;
  int32_t FNumberSubadult = 0;
  int32_t FNumberSubadultMax = 50;
  float FSurvivalEggs = 0;
  float FSurvivalLarva = 0;
  float FSurvivalEggsMax = 0.1f;
  float FSurvivalLarvaMax = 0.5f;
  float FFloodProbabilityEggs = 0.1f;
  float FFloodProbabilityLarve = 0.05f;
  TBarSeries* FSeries_AgeClassDistribution = nullptr;
  TaSectionCharts* FSectionSeries_AgeClassDistribution = nullptr;
  TPointSeries* FSeries_CountAdultsPerYear = nullptr;
  TPointSeries* FSeries_ImpactFloodEgg = nullptr;
  TPointSeries* FSeries_ImpactFloodLarve = nullptr;
  TLineSeries* FSeries_CountSubadultsPerYear = nullptr;
  TValueListEditor* FSummaryValueList = nullptr;
};
