// The year-by-year population simulation of the section list.
//
// Counts are 32-bit integers, rates and factors single precision; every product
// is evaluated in extended precision, left to right, and rounded at once to a
// whole number of fish (halves to the even neighbour). A count that would leave
// the 32-bit range is held at its bound.
#include "app/model/Simulation.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "app/model/Section.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/math.h"
#include "platform/rtl/random.h"
#include "platform/rtl/scope_exit.h"

namespace {
// Every yearly record carries this many classes; copies and resets cover them all.
constexpr int32_t kClassesPerRecord = 16;
}  // namespace

// The counts of one species while its year is computed; they become the
// year's record once the year is complete.
struct TYearCounts {
  int32_t Count[kClassesPerRecord] = {};
  int32_t WW[kClassesPerRecord] = {};  // migration balance
  int32_t D[kClassesPerRecord] = {};   // passage
  int32_t AdultMore = 0;
  // The year's totals once predation has taken its share.
  int32_t Subadults = 0;
  int32_t Adults = 0;
  double Biomass = 0;
};

namespace {
constexpr int32_t kFirstSubadultClass = 1;
constexpr int32_t kLastSubadultClass = 2;

// R(x): the nearest whole number, halves to even, held within the 32-bit
// range. NaN raises the runtime's invalid-operation error.
int32_t R(long double x) {
  // One conversion; -2^31 also stands for "out of range or NaN" and is looked at again.
  const int32_t rounded = RoundWithin32Bits(x);
  if (rounded != std::numeric_limits<int32_t>::min()) return rounded;
  if (std::isnan(x)) RaiseInvalidOp();
  return x > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

// R(x) as an extended value, for a sum that goes on: adding and taking away
// 1.5 * 2^63 rounds x to a whole number in the default mode (halves to even)
// without leaving the extended registers, as the sum's last bit is worth 1.
long double RWhole(long double x) {
  constexpr long double kRoundsIntoCounts = 2147483647.5L;
  constexpr long double kRoundingShift = 13835058055282163712.0L;
  if (std::fabs(x) < kRoundsIntoCounts) return (x + kRoundingShift) - kRoundingShift;
  return R(x);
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

int32_t C(const TYearCounts* r, int32_t k) { return r->Count[k]; }
void SetC(TYearCounts* r, int32_t k, int32_t value) { r->Count[k] = value; }
int32_t WW(const TYearCounts* r, int32_t k) { return r->WW[k]; }
int32_t D(const TYearCounts* r, int32_t k) { return r->D[k]; }
void AddWW(TYearCounts* r, int32_t k, int64_t delta) { r->WW[k] = SaturatedCount(int64_t{r->WW[k]} + delta); }
void AddD(TYearCounts* r, int32_t k, int64_t delta) { r->D[k] = SaturatedCount(int64_t{r->D[k]} + delta); }
// A count after the migrants have left and arrived. Each weir leaving a section
// takes its rounded share of the same count, so rounding can take one fish more
// than there is: the count stops at zero.
int32_t CountAfterMigration(int64_t count) {
  const int32_t after = SaturatedCount(std::max<int64_t>(count, 0));
  assert(after >= 0);
  return after;
}

void ClearMigration(TYearCounts* r) {
  std::fill(std::begin(r->WW), std::end(r->WW), 0);
  std::fill(std::begin(r->D), std::end(r->D), 0);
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

TSectionlist::TSectionlist() = default;
TSectionlist::~TSectionlist() = default;

float SurvivalFactor(float b, float m) {
  if (m > 0) return RoundToSingle((1.0L - b) * m + b);
  return RoundToSingle((1.0L + m) * b);
}

namespace {
int64_t SumOfClasses(const TYearCounts* r, int32_t first, int32_t last) {
  int64_t sum = 0;
  for (int32_t k = first; k <= last; ++k) sum += C(r, k);
  return sum;
}

int64_t Adults(const TSpeciesRun& run, const TYearCounts* r) {
  return SumOfClasses(r, run.FirstAdultClass, run.MaxAge - 1);
}

// Compares a count with a key value as numbers.
bool Exceeds(int64_t count, float value) { return static_cast<long double>(count) > value; }

// A quotient of the model (a capacity or a share), rounded to single precision.
float Quotient(long double dividend, int64_t divisor) { return RoundToSingle(dividend / divisor); }

// Scales both subadult classes to the share g (older class first).
void ScaleSubadults(TYearCounts* r, float g) {
  SetC(r, kLastSubadultClass, R(static_cast<long double>(C(r, kLastSubadultClass)) * g));
  SetC(r, kFirstSubadultClass, R(static_cast<long double>(C(r, kFirstSubadultClass)) * g));
}

void ScaleAdults(const TSpeciesRun& run, TYearCounts* r, float g) {
  for (int32_t k = run.FirstAdultClass; k <= run.MaxAge - 1; ++k) SetC(r, k, R(static_cast<long double>(C(r, k)) * g));
}

// Upward migration over a weir: the attempts (× wander) leave the downstream
// record's balance WW, the passage (× wander × pass) its count D; both arrive
// in the upstream record.
inline void MigrateUp(TYearCounts* s, TYearCounts* u, int32_t k, float wander, float pass) {
  const long double count = C(s, k);
  const int32_t attempts = R(count * wander);
  const int32_t passed = R(count * wander * pass);
  AddWW(s, k, -int64_t{attempts});
  AddD(s, k, -int64_t{passed});
  AddWW(u, k, attempts);
  AddD(u, k, passed);
}

// Downward migration: the migrants leave the upstream record's balance, the
// survivors of the passage arrive in the downstream record's passage.
inline void MigrateDown(TYearCounts* u, TYearCounts* s, int32_t k, float wander, float pass) {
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
      if (run.MaxAge < 1 || run.MaxAge > kClassesPerRecord || run.FirstAdultClass < 0 ||
          run.FirstAdultClass >= run.MaxAge)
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
  const std::vector<TWeirEnds> weirs = WeirEnds();
  for (size_t i = 0; i < FSections.size(); ++i) {
    const TSection& downstream = *FSections[i];
    if (downstream.Section_Type() != downstream.Section_Type_Section()) continue;
    const int32_t speciesCount = static_cast<int32_t>(downstream.Specieslist()->Species().size());
    for (const int32_t position : UpstreamPositions(downstream.Section_Code())) {
      if (position >= GetSectionsCount())
        RefuseInput(u"River section \"%s\": its upstream section at list position %d does not exist",
                    {downstream.Section_Code(), position + 1});
      const TSection& upstream = *FSections[static_cast<size_t>(position)];
      const TSection* weir = FindWeir(weirs, upstream.Section_Code(), downstream.Section_Code());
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
      assert(firstRun[i] + static_cast<size_t>(partners) <= input.Runs.size());
      assert(firstRun[static_cast<size_t>(position)] + static_cast<size_t>(partners) <= input.Runs.size());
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

// Without years to simulate nothing is read, so nothing is refused.
void TSectionlist::SimulateYears() {
  if (FYearsOfSimulation > 0) SimulateYears(ReadSimulationInput());
}

void TSectionlist::RunSimulation() {
  // Without years to simulate the run only clears the earlier one's years.
  const TSimulationInput input = FYearsOfSimulation > 0 ? ReadSimulationInput() : TSimulationInput{};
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
  {
    const TScopeExit restore(
        [&] {
          for (auto& [results, years] : previous) std::move(years.begin(), years.end(), std::back_inserter(*results));
        },
        TScopeEnd::OnFailure);
    SimulateYears(input);
  }
  ShowAgeClassDistributionAllSectionsFromYear(1);
  ShowAgeClassDistributionEachSectionsFromYear(1);
}

void TSectionlist::SimulateYears(const TSimulationInput& input) {
  std::vector<size_t> resultCounts;
  for (const TSpeciesRun& run : input.Runs) {
    TCycleresultsList& results = run.Species->ResultList();
    resultCounts.push_back(results.size());
    results.reserve(results.size() + static_cast<size_t>(std::max(FYearsOfSimulation, 0)));
  }
  std::vector<TYearCounts> counts(input.Runs.size());
  const TScopeExit dropAppended(
      [&] {
        // No half-written years: drop whatever this call appended.
        for (size_t i = 0; i < input.Runs.size(); ++i) input.Runs[i].Species->ResultList().resize(resultCounts[i]);
      },
      TScopeEnd::OnFailure);
  for (int32_t year = 1; year <= FYearsOfSimulation; ++year) SimulateYear(input, year, counts);
}

void TSectionlist::SimulateYear(const TSimulationInput& input, int32_t year, std::vector<TYearCounts>& counts) {
  const std::vector<TSpeciesRun>& runs = input.Runs;
  // One count record per species run; every link joins two of them.
  assert(counts.size() == runs.size());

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
    TYearCounts* record = &counts[i];
    const TResults* previous = run.Species->ResultList()[static_cast<size_t>(year - 1)]->CycleResults();
    for (int32_t k = 0; k < kClassesPerRecord; ++k) SetC(record, k, previous->GetResult_SpeciesCountPerAge(k));

    m = RoundToSingle((static_cast<long double>(Random()) - 0.5L) * FEnvironmentalVariabilty);
    for (int32_t t = run.MaxAge; t >= 2; --t)
      SetC(record, t - 1,
           R(static_cast<long double>(C(record, t - 2)) * SurvivalFactor(run.Survival[t - 1], m)));

    const int64_t adults = Adults(run, record);
    record->AdultMore = SaturatedCount(adults - R(run.AdultMax));
    FNumberAdult = SaturatedCount(adults);
    FNumberAdultMore = record->AdultMore;
    if (Exceeds(adults, run.AdultMax)) ScaleAdults(run, record, Quotient(run.AdultMax, adults));
  }

  // 2.-4. Upstream migration: attempts and passages are booked, only the passage moves fish.
  for (TYearCounts& r : counts) ClearMigration(&r);
  for (const TLink& link : input.Links) {
    TYearCounts* s = &counts[link.Downstream];
    TYearCounts* u = &counts[link.Upstream];
    const TSpeciesRun& run = runs[link.Downstream];
    MigrateUp(s, u, 0, link.Larvae.UpWander, link.Larvae.UpPass);
    for (int32_t k = kFirstSubadultClass; k <= kLastSubadultClass; ++k)
      MigrateUp(s, u, k, link.Subadults.UpWander, link.Subadults.UpPass);
    for (int32_t k = run.FirstAdultClass; k <= run.MaxAge - 1; ++k)
      MigrateUp(s, u, k, link.Adults.UpWander, link.Adults.UpPass);
  }
  for (TYearCounts& r : counts)
    for (int32_t k = 0; k < kClassesPerRecord; ++k) SetC(&r, k, CountAfterMigration(int64_t{C(&r, k)} + D(&r, k)));

  // 5. Reproduction and early survival; every species uses the modifier drawn last.
  const float eggSurvival = SurvivalFactor(FSurvivalEggsMax, m);
  const float larvaSurvival = SurvivalFactor(FSurvivalLarvaMax, m);
  for (size_t i = 0; i < runs.size(); ++i) {
    const TSpeciesRun& run = runs[i];
    TYearCounts* r = &counts[i];
    SetC(r, 0, 0);
    const int64_t adults = Adults(run, r);
    FNumberAdult = SaturatedCount(adults);
    float e = 0;
    if (adults > 0) {
      e = Quotient(run.SpawningAdults, adults);
      if (e > 1) e = 1;
    }
    long double eggs = C(r, 0);  // whole after every class
    for (int32_t k = run.MaxAge - 1; k >= run.FirstAdultClass; --k)
      eggs = RWhole(eggs + static_cast<long double>(C(r, k)) * run.Reproduction[k] * e);
    SetC(r, 0, static_cast<int32_t>(eggs));
    SetC(r, 0, R(static_cast<long double>(C(r, 0)) * eggSurvival));
    if (floodEggs) SetC(r, 0, R(static_cast<long double>(C(r, 0)) * FSurvivalEggs));
    if (C(r, 0) > R(run.LarvaMax)) SetC(r, 0, R(run.LarvaMax));
    SetC(r, 0, R(static_cast<long double>(C(r, 0)) * larvaSurvival));
    if (floodLarvae) SetC(r, 0, R(static_cast<long double>(C(r, 0)) * FSurvivalLarva));
  }

  // 6.-8. Larval drift downstream; larvae lost in the passage are gone.
  for (TYearCounts& r : counts) ClearMigration(&r);
  for (const TLink& link : input.Links)
    MigrateDown(&counts[link.Upstream], &counts[link.Downstream], 0, link.Larvae.DownWander, link.Larvae.DownPass);
  for (TYearCounts& r : counts) SetC(&r, 0, CountAfterMigration(int64_t{C(&r, 0)} + WW(&r, 0) + D(&r, 0)));

  // 9. Larval and subadult capacities.
  for (size_t i = 0; i < runs.size(); ++i) {
    const TSpeciesRun& run = runs[i];
    TYearCounts* r = &counts[i];
    if (C(r, 0) > R(run.LarvaMax)) SetC(r, 0, R(run.LarvaMax));
    const int64_t subadults = SumOfClasses(r, kFirstSubadultClass, kLastSubadultClass);
    FNumberSubadult = SaturatedCount(subadults);
    if (Exceeds(subadults, run.SubadultMax)) ScaleSubadults(r, Quotient(run.SubadultMax, subadults));
  }

  // 10.-12. Downstream migration of subadults and adults.
  for (TYearCounts& r : counts) ClearMigration(&r);
  for (const TLink& link : input.Links) {
    TYearCounts* s = &counts[link.Downstream];
    TYearCounts* u = &counts[link.Upstream];
    const TSpeciesRun& run = runs[link.Downstream];
    for (int32_t k = kFirstSubadultClass; k <= kLastSubadultClass; ++k)
      MigrateDown(u, s, k, link.Subadults.DownWander, link.Subadults.DownPass);
    for (int32_t k = run.FirstAdultClass; k <= run.MaxAge - 1; ++k)
      MigrateDown(u, s, k, link.Adults.DownWander, link.Adults.DownPass);
  }
  for (TYearCounts& r : counts)
    for (int32_t k = 1; k < kClassesPerRecord; ++k)
      SetC(&r, k, CountAfterMigration(int64_t{C(&r, k)} + WW(&r, k) + D(&r, k)));

  // 13. Predation and the year's totals.
  for (size_t i = 0; i < runs.size(); ++i) {
    const TSpeciesRun& run = runs[i];
    TYearCounts* r = &counts[i];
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
    FNumberSubadult = r->Subadults = SaturatedCount(SumOfClasses(r, kFirstSubadultClass, kLastSubadultClass));
    FNumberAdult = r->Adults = SaturatedCount(Adults(run, r));
  }
  // The biomass of every species, class by class: each species' sum keeps its
  // order, and the species' sums, side by side, do not wait on one another.
  for (TYearCounts& r : counts) r.Biomass = 0;
  for (int32_t k = 0; k < kClassesPerRecord; ++k)
    for (size_t i = 0; i < runs.size(); ++i)
      if (k < runs[i].MaxAge)
        counts[i].Biomass =
            static_cast<double>(counts[i].Biomass + static_cast<long double>(C(&counts[i], k)) * runs[i].Weight[k]);

  for (size_t i = 0; i < runs.size(); ++i) {
    const TYearCounts* r = &counts[i];
    auto entry = std::make_unique<TCycleresults>(u"Year", year, std::make_unique<TResults>(kClassesPerRecord));
    TResults* record = entry->CycleResults();
    record->SetIsImpactFloodEgg(floodEggs);
    record->SetIsImpactFloodLarve(floodLarvae);
    for (int32_t k = 0; k < kClassesPerRecord; ++k) {
      record->SetResult_SpeciesCountPerAge(k, C(r, k));
      record->SetResult_SpeciesWWPerAge(k, WW(r, k));
      record->SetResult_SpeciesDurchPerAge(k, D(r, k));
    }
    record->SetCountAdultMore(r->AdultMore);
    record->SetCountSubadult(r->Subadults);
    record->SetCountAdult(r->Adults);
    record->SetSumOfWeight(r->Biomass);
    runs[i].Species->ResultList().push_back(std::move(entry));
  }
}
