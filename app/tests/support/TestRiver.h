#pragma once
// Small river systems built in memory for the tests.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "app/model/Section.h"
#include "platform/tests/support/locale_scope.h"

struct AgeRow {
  int32_t Age;
  int32_t Count;
  float Survival;
  float Reproduction;
  float Weight;
};

using KeyValues = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// A section of the type with parameters "key=value" (display name = key).
std::unique_ptr<TSection> MakeSection(int32_t type, const String& code, KeyValues values);
// A weir joining two codes; the twelve per-cent values all start at 0 and are
// then overridden by `rates`.
std::unique_ptr<TSection> MakeWeir(const String& code, const String& upstream, const String& downstream,
                                   KeyValues rates);
// Gives the section a species with these rows and their stocking as year 0.
TSpecies& AddSpecies(TSection& section, const std::vector<AgeRow>& rows);
// Sixteen rows with the same survival rate, fecundity of the adult classes and weight.
std::vector<AgeRow> UniformRows(const std::vector<int32_t>& counts, float survival, float reproduction,
                                float weight);

// Count of class k in year `year` of the section's first species.
int32_t CountOf(const TSection& section, int32_t year, int32_t k);
const TResults& YearOf(const TSection& section, int32_t year);

// One simulated year of a section's first species.
struct TYearFigures {
  std::vector<int32_t> Counts;
  int32_t Adults = 0;
  int32_t Subadults = 0;
  double Biomass = 0;
  bool FloodEgg = false;
  bool FloodLarve = false;
};
// Appends the year as the next result entry of the section's first species.
void AppendYear(TSection& section, const TYearFigures& figures);
// A river section whose species stocks `counts` (classes 0, 1, ...) in year 0.
std::unique_ptr<TSection> StockedSection(const String& code, const std::vector<int32_t>& counts);
