/*
 * Builds sections, weirs and stocked species in memory and reads or extends their yearly results.
 * MakeSection creates the bare section, AddSpecies gives it a species whose result list starts
 * with the stocking as year 0, and AppendYear adds later years behind it. A year therefore serves
 * as the index into the result list, and YearOf, CountOf and AppendYear need a section that
 * already has a species.
 */
#include "app/tests/support/TestRiver.h"

std::unique_ptr<TSection> MakeSection(int32_t type, const String& code, KeyValues values) {
  auto section = std::make_unique<TSection>(type);
  section->SetSection_Code(code);
  for (const auto& [key, value] : values)
    section->Datalist().push_back(std::make_unique<TSectionDataParameter>(key, value, key));
  return section;
}

std::unique_ptr<TSection> MakeWeir(const String& code, const String& upstream, const String& downstream,
                                   KeyValues rates) {
  auto weir = MakeSection(1, code, {});
  // The two ends are stored as section codes in ordinary parameters, with an empty third argument
  // where the rates repeat their key.
  weir->Datalist().push_back(std::make_unique<TSectionDataParameter>(u"Section_upstream", upstream, u""));
  weir->Datalist().push_back(std::make_unique<TSectionDataParameter>(u"Section_downstream", downstream, u""));
  for (const auto& [key, value] : rates)
    weir->Datalist().push_back(std::make_unique<TSectionDataParameter>(key, value, key));
  return weir;
}

TSpecies& AddSpecies(TSection& section, const std::vector<AgeRow>& rows) {
  auto species = std::make_unique<TSpecies>();
  species->SetSpecies_Code(u"Huchen");
  species->SetSpecies_Name(u"Huchen");
  species->SetSpecies_MaxAge(16);
  species->SetSpecies_MinAgeReproduction(4);
  auto stocking = std::make_unique<TResults>();
  for (const AgeRow& row : rows) {
    auto param = std::make_unique<TSpeciesParamPerAge>();
    param->SetAge(row.Age);
    param->SetNumberAdult(row.Count);
    param->SetSurvivalRate(row.Survival);
    param->SetReproduction(row.Reproduction);
    param->SetWeight(row.Weight);
    // Ages count from 1 and result classes from 0, so the row of age 4 fills class 3. Rows must
    // not have an age below 1.
    stocking->SetResult_SpeciesCountPerAge(row.Age - 1, row.Count);
    species->YearList().push_back(std::move(param));
  }
  species->ResultList().push_back(std::make_unique<TCycleresults>(u"Year", 0, std::move(stocking)));
  section.Specieslist()->Species().push_back(std::move(species));
  // The local pointer is empty after the move, so the reference is taken from the list, where the
  // section now owns the species.
  return *section.Specieslist()->Species().back();
}

// Classes without a count get 0, and counts beyond the sixteenth are ignored. With counts {100,
// 50} and a reproduction of 2, ages 1 and 2 hold 100 and 50, the rest 0, and reproduction is 0 up
// to age 3 and 2 from age 4, the minimum age that AddSpecies sets.
std::vector<AgeRow> UniformRows(const std::vector<int32_t>& counts, float survival, float reproduction,
                                float weight) {
  std::vector<AgeRow> rows;
  for (int32_t k = 0; k < 16; ++k) {
    const int32_t count = k < static_cast<int32_t>(counts.size()) ? counts[static_cast<size_t>(k)] : 0;
    rows.push_back({k + 1, count, survival, k >= 3 ? reproduction : 0.0f, weight});
  }
  return rows;
}

const TResults& YearOf(const TSection& section, int32_t year) {
  // at() rejects a missing species or year, and a negative year too, as the cast turns it into a
  // huge index.
  return *section.Specieslist()->Species().at(0)->ResultList().at(static_cast<size_t>(year))->CycleResults();
}

int32_t CountOf(const TSection& section, int32_t year, int32_t k) {
  return YearOf(section, year).GetResult_SpeciesCountPerAge(k);
}

void AppendYear(TSection& section, const TYearFigures& figures) {
  auto results = std::make_unique<TResults>();
  for (size_t k = 0; k < figures.Counts.size(); ++k)
    results->SetResult_SpeciesCountPerAge(static_cast<int32_t>(k), figures.Counts[k]);
  results->SetCountAdult(figures.Adults);
  results->SetCountSubadult(figures.Subadults);
  results->SetSumOfWeight(figures.Biomass);
  results->SetIsImpactFloodEgg(figures.FloodEgg);
  results->SetIsImpactFloodLarve(figures.FloodLarve);
  auto& years = section.Specieslist()->Species().at(0)->ResultList();
  // The size before the append is the new year's number: with only the stocking present, the first
  // appended year is 1.
  years.push_back(std::make_unique<TCycleresults>(u"Year", static_cast<int32_t>(years.size()), std::move(results)));
}

std::unique_ptr<TSection> StockedSection(const String& code, const std::vector<int32_t>& counts) {
  auto section = MakeSection(0, code, {});
  AddSpecies(*section, UniformRows(counts, 0.5f, 2.0f, 1.0f));
  return section;
}
