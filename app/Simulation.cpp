// The year-by-year population simulation of the section list.
//
// Counts are 32-bit integers, rates and factors single precision; every product
// is evaluated in extended precision, left to right, and rounded at once to a
// whole number of fish (halves to the even neighbour). A count that would leave
// the 32-bit range is held at its bound.
#include "app/Simulation.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "app/Section.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/math.h"
#include "platform/rtl/random.h"

namespace {
// Every yearly record carries this many classes; copies and resets cover them all.
constexpr int32_t kClassesPerRecord = 16;
constexpr int32_t kFirstSubadultClass = 1;
constexpr int32_t kLastSubadultClass = 2;

// R(x): the nearest whole number, halves to even. NaN raises the runtime's
// invalid-operation error.
int32_t R(long double x) {
  if (x > std::numeric_limits<int32_t>::max()) x = std::numeric_limits<int32_t>::max();
  if (x < std::numeric_limits<int32_t>::min()) x = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(Round(x));
}

// Per-cent value of a weir key as a single-precision share.
float Share(const TSection& weir, const String& key) { return RoundToSingle(weir.Get_DataByKey(key) / 100.0L); }

struct TStageRates {
  float UpWander = 0;    // share of the downstream section's fish that try to move up
  float UpPass = 0;      // share of those that pass the weir
  float DownWander = 0;  // share of the upstream section's fish that move down
  float DownPass = 0;    // share of those that survive the passage
};

// The life stages that migrate, as the weir keys and the messages name them.
struct TStage {
  const char16_t* Key;
  const char16_t* Name;
};
constexpr TStage kStages[] = {{u"larv", u"larvae"}, {u"subad", u"subadults"}, {u"ad", u"adults"}};
constexpr size_t kStageCount = std::size(kStages);

TStageRates ReadStageRates(const TSection& weir, const char16_t* stage) {
  const String prefix = String(u"p_") + stage;
  return {Share(weir, prefix + u"_ww_up"), Share(weir, prefix + u"_Coeff_up"), Share(weir, prefix + u"_ww_down"),
          Share(weir, prefix + u"_Coeff_down")};
}

// What the weirs leaving a river section take of one stage, in per cent, upstream and downstream.
struct TLeavingShares {
  long double Up[kStageCount] = {};
  long double Down[kStageCount] = {};
};

// Per-record work accessors.
int32_t C(const TResults* r, int32_t k) { return r->GetResult_SpeciesCountPerAge(k); }
void SetC(TResults* r, int32_t k, int32_t value) { r->SetResult_SpeciesCountPerAge(k, value); }
int32_t WW(const TResults* r, int32_t k) { return r->GetResult_SpeciesWWPerAge(k); }
int32_t D(const TResults* r, int32_t k) { return r->GetResult_SpeciesDurchPerAge(k); }
void AddWW(TResults* r, int32_t k, int64_t delta) {
  r->SetResult_SpeciesWWPerAge(k, SaturatedCount(int64_t{WW(r, k)} + delta));
}
void AddD(TResults* r, int32_t k, int64_t delta) {
  r->SetResult_SpeciesDurchPerAge(k, SaturatedCount(int64_t{D(r, k)} + delta));
}
// A count after the migrants have left and arrived. Each weir leaving a section
// takes its rounded share of the same count, so rounding can take one fish more
// than there is: the count stops at zero.
int32_t CountAfterMigration(int64_t count) { return SaturatedCount(std::max<int64_t>(count, 0)); }

void ClearMigration(TResults* r) {
  for (int32_t k = 0; k < kClassesPerRecord; ++k) {
    r->SetResult_SpeciesWWPerAge(k, 0);
    r->SetResult_SpeciesDurchPerAge(k, 0);
  }
}

// One species of a river section with everything a year reads of it.
struct TSpeciesRun {
  TSpecies* Species = nullptr;
  float AdultMax = 0;        // Amax
  float SubadultMax = 0;     // Smax
  float LarvaMax = 0;        // Lmax
  float SpawningAdults = 0;  // H
  float PredationSubadults = 0;
  float PredationAdults = 0;
  int32_t MaxAge = 0;
  int32_t FirstAdultClass = 0;
  std::vector<float> Survival;  // b[k]
  std::vector<float> Reproduction;  // r[k]
  std::vector<float> Weight;  // w[k]
};

// A weir between two river sections, for one species index of both.
struct TLink {
  size_t Downstream = 0;  // index into TSimulationInput::Runs
  size_t Upstream = 0;
  TStageRates Larvae, Subadults, Adults;
};
}  // namespace

struct TSimulationInput {
  bool HasRiverSections = false;  // the flood draws are made once there is a river section
  std::vector<TSpeciesRun> Runs;
  std::vector<TLink> Links;
};

float SurvivalFactor(float b, float m) {
  if (m > 0) return RoundToSingle((1.0L - b) * m + b);
  return RoundToSingle((1.0L + m) * b);
}

namespace {
int64_t SumOfClasses(const TResults* r, int32_t first, int32_t last) {
  int64_t sum = 0;
  for (int32_t k = first; k <= last; ++k) sum += C(r, k);
  return sum;
}

int64_t Adults(const TSpeciesRun& run, const TResults* r) {
  return SumOfClasses(r, run.FirstAdultClass, run.MaxAge - 1);
}

// Compares a count with a key value as numbers.
bool Exceeds(int64_t count, float value) { return static_cast<long double>(count) > value; }

// A quotient of the model (a capacity or a share), rounded to single precision.
float Quotient(long double dividend, int64_t divisor) { return RoundToSingle(dividend / divisor); }

// Scales both subadult classes to the share g (older class first).
void ScaleSubadults(TResults* r, float g) {
  SetC(r, kLastSubadultClass, R(static_cast<long double>(C(r, kLastSubadultClass)) * g));
  SetC(r, kFirstSubadultClass, R(static_cast<long double>(C(r, kFirstSubadultClass)) * g));
}

void ScaleAdults(const TSpeciesRun& run, TResults* r, float g) {
  for (int32_t k = run.FirstAdultClass; k <= run.MaxAge - 1; ++k) SetC(r, k, R(static_cast<long double>(C(r, k)) * g));
}

// Upward migration over a weir: the attempts (× wander) leave the downstream
// record's balance WW, the passage (× wander × pass) its count D; both arrive
// in the upstream record.
void LeaveUp(TResults* s, int32_t k, float wander, float pass) {
  const long double count = C(s, k);
  AddWW(s, k, -int64_t{R(count * wander)});
  AddD(s, k, -int64_t{R(count * wander * pass)});
}

void ArriveUp(const TResults* s, TResults* u, int32_t k, float wander, float pass) {
  const long double count = C(s, k);
  AddWW(u, k, R(count * wander));
  AddD(u, k, R(count * wander * pass));
}

// Downward migration: the migrants leave the upstream record's balance, the
// survivors of the passage arrive in the downstream record's passage.
void MigrateDown(TResults* u, TResults* s, int32_t k, float wander, float pass) {
  const long double count = C(u, k);
  AddWW(u, k, -int64_t{R(count * wander)});
  AddD(s, k, R(count * wander * pass));
}

[[noreturn]] void RefuseInput(const String& text, std::initializer_list<TVarRec> args) { throw Exception(text, args); }
}  // namespace

TSimulationInput TSectionlist::ReadSimulationInput() const {
  TSimulationInput input;
  // First species run of every item, so that links can find their partners.
  std::vector<size_t> firstRun(FSections.size(), 0);
  for (size_t i = 0; i < FSections.size(); ++i) {
    const TSection& section = *FSections[i];
    firstRun[i] = input.Runs.size();
    if (section.Section_Type() != section.Section_Type_Section()) continue;
    input.HasRiverSections = true;
    for (const auto& species : section.Specieslist()->Species()) {
      TSpeciesRun run;
      run.Species = species.get();
      run.MaxAge = species->Species_MaxAge();
      run.FirstAdultClass = species->Species_MinAgeReproduction() - 1;
      if (run.MaxAge < 1 || run.FirstAdultClass < 0 || run.FirstAdultClass >= run.MaxAge)
        RefuseInput(u"River section \"%s\": species \"%s\" has %d age classes with reproduction from age %d",
                    {section.Section_Code(), species->Species_Code(), run.MaxAge, run.FirstAdultClass + 1});
      if (static_cast<int64_t>(species->YearList().size()) < run.MaxAge)
        RefuseInput(u"River section \"%s\": species \"%s\" has parameters for %d age classes, %d are needed",
                    {section.Section_Code(), species->Species_Code(), static_cast<int>(species->YearList().size()),
                     run.MaxAge});
      if (species->ResultList().empty())
        RefuseInput(u"River section \"%s\": species \"%s\" has no initial stocking",
                    {section.Section_Code(), species->Species_Code()});
      for (int32_t k = 0; k < run.MaxAge; ++k) {
        const TSpeciesParamPerAge& row = *species->YearList()[static_cast<size_t>(k)];
        run.Survival.push_back(row.SurvivalRate());
        run.Reproduction.push_back(row.Reproduction());
        run.Weight.push_back(row.Weight());
      }
      run.AdultMax = section.Get_DataByKey(u"AdultMax_Ind_Area");
      run.SubadultMax = section.Get_DataByKey(u"SubadultMax_Ind_Area");
      run.LarvaMax = section.Get_DataByKey(u"LarvMax_Ind_Area");
      run.SpawningAdults = section.Get_DataByKey(u"Ha_spawn_Ind");
      run.PredationSubadults = section.Get_DataByKey(u"Predation_subad");
      run.PredationAdults = section.Get_DataByKey(u"Predation_ad");
      // The capacities divide the counts above them; a negative one would divide by zero.
      if (run.AdultMax < 0 || run.SubadultMax < 0)
        RefuseInput(u"River section \"%s\": the adult and subadult capacities must not be negative",
                    {section.Section_Code()});
      input.Runs.push_back(std::move(run));
    }
  }

  std::vector<TLeavingShares> leaving(FSections.size());
  for (size_t i = 0; i < FSections.size(); ++i) {
    const TSection& downstream = *FSections[i];
    if (downstream.Section_Type() != downstream.Section_Type_Section()) continue;
    const int32_t speciesCount = static_cast<int32_t>(downstream.Specieslist()->Species().size());
    for (const int32_t position : UpstreamPositions(downstream.Section_Code())) {
      if (position >= GetSectionsCount())
        RefuseInput(u"River section \"%s\": its upstream section at list position %d does not exist",
                    {downstream.Section_Code(), position + 1});
      const TSection& upstream = *FSections[static_cast<size_t>(position)];
      const TSection* weir = FindContinuum(upstream.Section_Code(), downstream.Section_Code());
      if (weir == nullptr) continue;
      if (upstream.Section_Type() == upstream.Section_Type_Section())
        for (size_t stage = 0; stage < kStageCount; ++stage) {
          const String prefix = String(u"p_") + kStages[stage].Key;
          leaving[i].Up[stage] += weir->Get_DataByKey(prefix + u"_ww_up");
          leaving[static_cast<size_t>(position)].Down[stage] += weir->Get_DataByKey(prefix + u"_ww_down");
        }
      // Species without a partner upstream (a section without parameter file, a weir) do not migrate.
      const int32_t partners = std::min<int32_t>(
          speciesCount, upstream.Section_Type() == upstream.Section_Type_Section()
                            ? static_cast<int32_t>(upstream.Specieslist()->Species().size())
                            : 0);
      const TStageRates larvae = ReadStageRates(*weir, kStages[0].Key);
      const TStageRates subadults = ReadStageRates(*weir, kStages[1].Key);
      const TStageRates adults = ReadStageRates(*weir, kStages[2].Key);
      for (int32_t j = 0; j < partners; ++j)
        input.Links.push_back({firstRun[i] + static_cast<size_t>(j), firstRun[static_cast<size_t>(position)] +
                                                                         static_cast<size_t>(j),
                               larvae, subadults, adults});
    }
  }
  // Where several weirs leave one section in one direction, each takes its share
  // of the same fish: together they must not take more than there are.
  for (size_t i = 0; i < FSections.size(); ++i)
    for (size_t stage = 0; stage < kStageCount; ++stage)
      for (const auto& [shares, direction] : {std::pair{leaving[i].Up, u"upstream"}, {leaving[i].Down, u"downstream"}})
        if (shares[stage] > 100)
          RefuseInput(u"River section \"%s\": the weirs leaving it %s take more than 100 %% of its %s",
                      {FSections[i]->Section_Code(), String(direction), String(kStages[stage].Name)});
  return input;
}

void TSectionlist::ClearResults() {
  for (const auto& section : FSections)
    for (const auto& species : section->Specieslist()->Species())
      while (species->ResultList().size() > 1) species->ResultList().pop_back();
}

void TSectionlist::SimulateYears() { SimulateYears(ReadSimulationInput()); }

void TSectionlist::RunSimulation() {
  const TSimulationInput input = ReadSimulationInput();
  // The previous run's years are kept aside until the new run has succeeded.
  std::vector<std::pair<TCycleresultsList*, TCycleresultsList>> previous;
  for (const auto& section : FSections)
    for (const auto& species : section->Specieslist()->Species()) {
      TCycleresultsList& results = species->ResultList();
      if (results.size() <= 1) continue;
      previous.emplace_back(&results, TCycleresultsList(std::make_move_iterator(results.begin() + 1),
                                                        std::make_move_iterator(results.end())));
      results.resize(1);
    }
  try {
    SimulateYears(input);
  } catch (...) {
    for (auto& [results, years] : previous) std::move(years.begin(), years.end(), std::back_inserter(*results));
    throw;
  }
}

void TSectionlist::SimulateYears(const TSimulationInput& input) {
  std::vector<size_t> resultCounts;
  for (const TSpeciesRun& run : input.Runs) resultCounts.push_back(run.Species->ResultList().size());
  try {
    for (int32_t year = 1; year <= FYearsOfSimulation; ++year) SimulateYear(input, year);
  } catch (...) {
    // No half-written years: drop whatever this call appended.
    for (size_t i = 0; i < input.Runs.size(); ++i) input.Runs[i].Species->ResultList().resize(resultCounts[i]);
    throw;
  }
}

void TSectionlist::SimulateYear(const TSimulationInput& input, int32_t year) {
  const std::vector<TSpeciesRun>& runs = input.Runs;
  std::vector<TResults*> records(runs.size(), nullptr);
  std::vector<int32_t> surplus(runs.size(), 0);

  // 1. Ageing with the year's environmental modifier, and the adult capacity.
  //    Draws: egg flood, larva flood, then one modifier per species in list order.
  bool floodEggs = false;
  bool floodLarvae = false;
  if (input.HasRiverSections) {
    floodEggs = Random() < FFloodProbabilityEggs;
    floodLarvae = Random() < FFloodProbabilityLarve;
  }
  float m = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const TSpeciesRun& run = runs[i];
    auto record = std::make_unique<TResults>();
    record->SetIsImpactFloodEgg(floodEggs);
    record->SetIsImpactFloodLarve(floodLarvae);
    const TResults* previous = run.Species->ResultList()[static_cast<size_t>(year - 1)]->CycleResults();
    for (int32_t k = 0; k < kClassesPerRecord; ++k) SetC(record.get(), k, C(previous, k));

    m = RoundToSingle((static_cast<long double>(Random()) - 0.5L) * FEnvironmentalVariabilty);
    for (int32_t t = run.MaxAge; t >= 2; --t)
      SetC(record.get(), t - 1,
           R(static_cast<long double>(C(record.get(), t - 2)) * SurvivalFactor(run.Survival[t - 1], m)));

    const int64_t adults = Adults(run, record.get());
    surplus[i] = SaturatedCount(adults - R(run.AdultMax));
    FNumberAdult = SaturatedCount(adults);
    FNumberAdultMore = surplus[i];
    if (Exceeds(adults, run.AdultMax)) ScaleAdults(run, record.get(), Quotient(run.AdultMax, adults));

    records[i] = record.get();
    run.Species->ResultList().push_back(std::make_unique<TCycleresults>(u"Year", year, std::move(record)));
  }

  // 2.-4. Upstream migration: attempts and passages are booked, only the passage moves fish.
  for (TResults* r : records) ClearMigration(r);
  for (const TLink& link : input.Links) {
    TResults* s = records[link.Downstream];
    TResults* u = records[link.Upstream];
    const TSpeciesRun& run = runs[link.Downstream];
    LeaveUp(s, 0, link.Larvae.UpWander, link.Larvae.UpPass);
    ArriveUp(s, u, 0, link.Larvae.UpWander, link.Larvae.UpPass);
    for (int32_t k = kFirstSubadultClass; k <= kLastSubadultClass; ++k)
      LeaveUp(s, k, link.Subadults.UpWander, link.Subadults.UpPass);
    for (int32_t k = kFirstSubadultClass; k <= kLastSubadultClass; ++k)
      ArriveUp(s, u, k, link.Subadults.UpWander, link.Subadults.UpPass);
    for (int32_t k = run.FirstAdultClass; k <= run.MaxAge - 1; ++k) {
      LeaveUp(s, k, link.Adults.UpWander, link.Adults.UpPass);
      ArriveUp(s, u, k, link.Adults.UpWander, link.Adults.UpPass);
    }
  }
  for (TResults* r : records)
    for (int32_t k = 0; k < kClassesPerRecord; ++k) SetC(r, k, CountAfterMigration(int64_t{C(r, k)} + D(r, k)));

  // 5. Reproduction and early survival; every species uses the modifier drawn last.
  const float eggSurvival = SurvivalFactor(FSurvivalEggsMax, m);
  const float larvaSurvival = SurvivalFactor(FSurvivalLarvaMax, m);
  for (size_t i = 0; i < runs.size(); ++i) {
    const TSpeciesRun& run = runs[i];
    TResults* r = records[i];
    SetC(r, 0, 0);
    const int64_t adults = Adults(run, r);
    FNumberAdult = SaturatedCount(adults);
    float e = 0;
    if (adults > 0) {
      e = Quotient(run.SpawningAdults, adults);
      if (e > 1) e = 1;
    }
    for (int32_t k = run.MaxAge - 1; k >= run.FirstAdultClass; --k)
      SetC(r, 0, R(C(r, 0) + static_cast<long double>(C(r, k)) * run.Reproduction[k] * e));
    SetC(r, 0, R(static_cast<long double>(C(r, 0)) * eggSurvival));
    if (r->IsImpactFloodEgg()) SetC(r, 0, R(static_cast<long double>(C(r, 0)) * FSurvivalEggs));
    if (C(r, 0) > R(run.LarvaMax)) SetC(r, 0, R(run.LarvaMax));
    SetC(r, 0, R(static_cast<long double>(C(r, 0)) * larvaSurvival));
    if (r->IsImpactFloodLarve()) SetC(r, 0, R(static_cast<long double>(C(r, 0)) * FSurvivalLarva));
  }

  // 6.-8. Larval drift downstream; larvae lost in the passage are gone.
  for (TResults* r : records) ClearMigration(r);
  for (const TLink& link : input.Links)
    MigrateDown(records[link.Upstream], records[link.Downstream], 0, link.Larvae.DownWander, link.Larvae.DownPass);
  for (TResults* r : records) SetC(r, 0, CountAfterMigration(int64_t{C(r, 0)} + WW(r, 0) + D(r, 0)));

  // 9. Larval and subadult capacities.
  for (size_t i = 0; i < runs.size(); ++i) {
    const TSpeciesRun& run = runs[i];
    TResults* r = records[i];
    if (C(r, 0) > R(run.LarvaMax)) SetC(r, 0, R(run.LarvaMax));
    const int64_t subadults = SumOfClasses(r, kFirstSubadultClass, kLastSubadultClass);
    FNumberSubadult = SaturatedCount(subadults);
    if (Exceeds(subadults, run.SubadultMax)) ScaleSubadults(r, Quotient(run.SubadultMax, subadults));
    r->SetCountAdultMore(surplus[i]);
  }

  // 10.-12. Downstream migration of subadults and adults.
  for (TResults* r : records) ClearMigration(r);
  for (const TLink& link : input.Links) {
    TResults* s = records[link.Downstream];
    TResults* u = records[link.Upstream];
    const TSpeciesRun& run = runs[link.Downstream];
    for (int32_t k = kFirstSubadultClass; k <= kLastSubadultClass; ++k)
      MigrateDown(u, s, k, link.Subadults.DownWander, link.Subadults.DownPass);
    for (int32_t k = run.FirstAdultClass; k <= run.MaxAge - 1; ++k)
      MigrateDown(u, s, k, link.Adults.DownWander, link.Adults.DownPass);
  }
  for (TResults* r : records)
    for (int32_t k = 1; k < kClassesPerRecord; ++k)
      SetC(r, k, CountAfterMigration(int64_t{C(r, k)} + WW(r, k) + D(r, k)));

  // 13. Predation and the year's totals.
  for (size_t i = 0; i < runs.size(); ++i) {
    const TSpeciesRun& run = runs[i];
    TResults* r = records[i];
    int64_t subadults = SumOfClasses(r, kFirstSubadultClass, kLastSubadultClass);
    if (Exceeds(subadults, run.SubadultMax)) ScaleSubadults(r, Quotient(run.SubadultMax, subadults));
    if (run.PredationSubadults > 0) {
      subadults = SumOfClasses(r, kFirstSubadultClass, kLastSubadultClass);
      float q = 0;
      if (Exceeds(subadults, run.PredationSubadults))
        q = Quotient(subadults - static_cast<long double>(run.PredationSubadults), subadults);
      ScaleSubadults(r, q);
    }
    if (run.PredationAdults > 0) {
      const int64_t adults = Adults(run, r);
      float q = 0;
      if (Exceeds(adults, run.PredationAdults))
        q = Quotient(adults - static_cast<long double>(run.PredationAdults), adults);
      ScaleAdults(run, r, q);
    }
    FNumberSubadult = SaturatedCount(SumOfClasses(r, kFirstSubadultClass, kLastSubadultClass));
    FNumberAdult = SaturatedCount(Adults(run, r));
    r->SetCountSubadult(FNumberSubadult);
    r->SetCountAdult(FNumberAdult);
    double biomass = 0;
    for (int32_t k = 0; k < run.MaxAge; ++k)
      biomass = static_cast<double>(biomass + static_cast<long double>(C(r, k)) * run.Weight[k]);
    r->SetSumOfWeight(biomass);
  }
}
