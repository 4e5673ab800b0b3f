#pragma once
// The fish stock of a river section: the species list, the species with its
// parameters per age class, and one result record per simulated year.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "app/model/ListError.h"
#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

// A count of fish held within the 32-bit range of the result arrays.
inline int32_t SaturatedCount(int64_t count) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A list of counts per age class that reads 0 beyond its end and grows when
// written beyond it. The usual 16 classes live inside the object.
class TCountArray {
 public:
  int32_t Count() const { return FCount; }
  int32_t Read(int32_t index) const {
    if (index < 0 || index >= FCount) return 0;
    return index < kInline ? FInline[index] : FMore[static_cast<size_t>(index - kInline)];
  }
  void Write(int32_t index, int32_t value) {
    if (index < 0) RaiseListIndexError(index);
    if (index >= FCount) Grow(index + 1);
    if (index < kInline)
      FInline[index] = value;
    else
      FMore[static_cast<size_t>(index - kInline)] = value;
  }
  // Grows to `count` entries, the new ones 0.
  void Grow(int32_t count) {
    if (count <= FCount) return;
    for (int32_t i = FCount; i < std::min(count, kInline); ++i) FInline[i] = 0;
    if (count > kInline) FMore.resize(static_cast<size_t>(count - kInline), 0);
    FCount = count;
  }

 private:
  static constexpr int32_t kInline = 16;
  int32_t FInline[kInline];
  std::vector<int32_t> FMore;
  int32_t FCount = 0;
};

// The state of one species in one year. The three per-age arrays start empty,
// or with `classes` zeros each; reading beyond an array's end gives 0, writing
// beyond it grows the array.
class TResults : public TObject {
 public:
  TResults() = default;
  explicit TResults(int32_t classes) {
    FCountPerAge.Grow(classes);
    FWWPerAge.Grow(classes);
    FDurchPerAge.Grow(classes);
  }

  int32_t GetResult_SpeciesCountPerAge(int32_t Index) const { return FCountPerAge.Read(Index); }
  void SetResult_SpeciesCountPerAge(int32_t Index, int32_t Value) { FCountPerAge.Write(Index, Value); }
  int32_t Result_CountOfAges() const { return FCountPerAge.Count(); }

  // Migration balance per age class.
  int32_t GetResult_SpeciesWWPerAge(int32_t Index) const { return FWWPerAge.Read(Index); }
  void SetResult_SpeciesWWPerAge(int32_t Index, int32_t Value) { FWWPerAge.Write(Index, Value); }
  int32_t Result_CountWWOfAges() const { return FWWPerAge.Count(); }

  // Passage per age class.
  int32_t GetResult_SpeciesDurchPerAge(int32_t Index) const { return FDurchPerAge.Read(Index); }
  void SetResult_SpeciesDurchPerAge(int32_t Index, int32_t Value) { FDurchPerAge.Write(Index, Value); }
  int32_t Result_CountDurchOfAges() const { return FDurchPerAge.Count(); }

  int32_t CountAdult() const { return FCountAdult; }
  void SetCountAdult(int32_t value) { FCountAdult = value; }
  int32_t CountSubadult() const { return FCountSubadult; }
  void SetCountSubadult(int32_t value) { FCountSubadult = value; }
  // Adults above the adult capacity in that year.
  int32_t CountAdultMore() const { return FCountAdultMore; }
  void SetCountAdultMore(int32_t value) { FCountAdultMore = value; }
  bool IsImpactFloodEgg() const { return FIsImpactFloodEgg; }
  void SetIsImpactFloodEgg(bool value) { FIsImpactFloodEgg = value; }
  bool IsImpactFloodLarve() const { return FIsImpactFloodLarve; }
  void SetIsImpactFloodLarve(bool value) { FIsImpactFloodLarve = value; }
  // Biomass in kg.
  double SumOfWeight() const { return FSumOfWeight; }
  void SetSumOfWeight(double value) { FSumOfWeight = value; }

 private:
  TCountArray FCountPerAge;
  TCountArray FWWPerAge;
  TCountArray FDurchPerAge;
  int32_t FCountAdult = 0;
  int32_t FCountSubadult = 0;
  int32_t FCountAdultMore = 0;
  bool FIsImpactFloodEgg = false;
  bool FIsImpactFloodLarve = false;
  double FSumOfWeight = 0;
};

// The result of one cycle: entry 0 of a species holds the initial stocking,
// entry y the simulated year y.
class TCycleresults : public TObject {
 public:
  TCycleresults(String aCycleunit, int32_t aCyclevalue, std::unique_ptr<TResults> aResults);

  const String& Cycleunit() const { return FCycleunit; }
  int32_t Cyclevalue() const { return FCyclevalue; }
  TResults* CycleResults() const { return FResults.get(); }

 private:
  String FCycleunit;
  int32_t FCyclevalue;
  std::unique_ptr<TResults> FResults;
};

// One data row of a parameter file: the parameters of one age class.
class TSpeciesParamPerAge : public TObject {
 public:
  // Age in years, counted from 1; the row's stocking belongs to class Age - 1.
  int32_t Age() const { return FAge; }
  void SetAge(int32_t value) { FAge = value; }
  // Initial number of fish of this age.
  int32_t NumberAdult() const { return FNumberAdult; }
  void SetNumberAdult(int32_t value) { FNumberAdult = value; }
  // Base survival rate into this age class.
  float SurvivalRate() const { return FSurvivalRate; }
  void SetSurvivalRate(float value) { FSurvivalRate = value; }
  // Offspring per individual and year.
  float Reproduction() const { return FReproduction; }
  void SetReproduction(float value) { FReproduction = value; }
  // Weight of one individual in kg.
  float Weight() const { return FWeight; }
  void SetWeight(float value) { FWeight = value; }

 private:
  int32_t FAge = 0;
  int32_t FNumberAdult = 0;
  float FSurvivalRate = 0;
  float FReproduction = 0;
  float FWeight = 0;
};

using TSpeciesParamList = std::vector<std::unique_ptr<TSpeciesParamPerAge>>;
using TCycleresultsList = std::vector<std::unique_ptr<TCycleresults>>;

class TSpecies : public TObject {
 public:
  const String& Species_Code() const { return FSpecies_Code; }
  void SetSpecies_Code(const String& value) { FSpecies_Code = value; }
  const String& Species_Name() const { return FSpecies_Name; }
  void SetSpecies_Name(const String& value) { FSpecies_Name = value; }
  // Number of age classes.
  int32_t Species_MaxAge() const { return FSpecies_MaxAge; }
  void SetSpecies_MaxAge(int32_t value) { FSpecies_MaxAge = value; }
  // First reproducing age: the adults are the classes MinAgeReproduction - 1 to MaxAge - 1.
  int32_t Species_MinAgeReproduction() const { return FSpecies_MinAgeReproduction; }
  void SetSpecies_MinAgeReproduction(int32_t value) { FSpecies_MinAgeReproduction = value; }
  float Species_MaxSurvivalEggs() const { return FSpecies_MaxSurvivalEggs; }
  void SetSpecies_MaxSurvivalEggs(float value) { FSpecies_MaxSurvivalEggs = value; }
  float Species_MaxSurvivalLarve() const { return FSpecies_MaxSurvivalLarve; }
  void SetSpecies_MaxSurvivalLarve(float value) { FSpecies_MaxSurvivalLarve = value; }
  float Species_HWSurvivalEggs() const { return FSpecies_HWSurvivalEggs; }
  void SetSpecies_HWSurvivalEggs(float value) { FSpecies_HWSurvivalEggs = value; }
  float Species_HWSurvivalLarve() const { return FSpecies_HWSurvivalLarve; }
  void SetSpecies_HWSurvivalLarve(float value) { FSpecies_HWSurvivalLarve = value; }

  // Row k holds the parameters of age class k.
  TSpeciesParamList& YearList() { return FYearList; }
  const TSpeciesParamList& YearList() const { return FYearList; }
  // Entry 0 is the initial stocking, entry y the simulated year y.
  TCycleresultsList& ResultList() { return FResultList; }
  const TCycleresultsList& ResultList() const { return FResultList; }

 private:
  String FSpecies_Code;
  String FSpecies_Name;
  int32_t FSpecies_MaxAge = 0;
  int32_t FSpecies_MinAgeReproduction = 0;
  float FSpecies_MaxSurvivalEggs = 0;
  float FSpecies_MaxSurvivalLarve = 0;
  float FSpecies_HWSurvivalEggs = 0;
  float FSpecies_HWSurvivalLarve = 0;
  TSpeciesParamList FYearList;
  TCycleresultsList FResultList;
};

// The species of one river section, read from "Parameter.txt" in the section's folder.
class TSpecieslist : public TObject {
 public:
  // The section's folder, ending with a path delimiter.
  const String& Specieslist_Path() const { return FSpecieslist_Path; }
  void SetSpecieslist_Path(const String& value) { FSpecieslist_Path = value; }
  std::vector<std::unique_ptr<TSpecies>>& Species() { return FSpecies; }
  const std::vector<std::unique_ptr<TSpecies>>& Species() const { return FSpecies; }

  // Replaces the species by the one described in the folder's parameter file;
  // without a readable file the list stays empty.
  void Load_Species();

 private:
  String FSpecieslist_Path;
  std::vector<std::unique_ptr<TSpecies>> FSpecies;
};
