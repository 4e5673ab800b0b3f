// Every field of every yearly record of many runs folded into one number, so
// that a change to how the run computes (its data layout, its rounding) shows
// as soon as any result differs in any bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "app/model/Section.h"
#include "app/tests/support/TestRiver.h"
#include "platform/rtl/random.h"

namespace {
// A running 64-bit FNV-1a hash. Its value depends on the order of the calls as well as on the
// values. The two Add overloads make a plain int argument ambiguous, so callers cast to uint64_t.
class Fingerprint {
 public:
  void Add(uint64_t value) {
    // Bytes are taken by shifting, lowest first, so the result does not depend on the byte order
    // of the machine.
    for (int byte = 0; byte < 8; ++byte) {
      FHash ^= (value >> (8 * byte)) & 0xFF;
      FHash *= 1099511628211ull;
    }
  }
  // Hashes the bit pattern, so a difference in the last bit of a sum counts, and so does 0.0
  // against -0.0.
  void Add(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
  }
  uint64_t Value() const { return FHash; }

 private:
  uint64_t FHash = 14695981039346656037ull;
};

void AddRecord(Fingerprint& print, const TResults& r) {
  // The lengths go in first: reads past the end give 0, so a shortened array could otherwise pass
  // for one holding zeros.
  print.Add(uint64_t(r.Result_CountOfAges()));
  print.Add(uint64_t(r.Result_CountWWOfAges()));
  print.Add(uint64_t(r.Result_CountDurchOfAges()));
  for (int32_t k = 0; k < 16; ++k) {
    // The step through uint32_t keeps a negative count from being sign-extended: -7 enters as
    // 4294967289.
    print.Add(uint64_t(uint32_t(r.GetResult_SpeciesCountPerAge(k))));
    print.Add(uint64_t(uint32_t(r.GetResult_SpeciesWWPerAge(k))));
    print.Add(uint64_t(uint32_t(r.GetResult_SpeciesDurchPerAge(k))));
  }
  print.Add(uint64_t(uint32_t(r.CountAdult())));
  print.Add(uint64_t(uint32_t(r.CountSubadult())));
  print.Add(uint64_t(uint32_t(r.CountAdultMore())));
  // The shift binds tighter than the or, so the egg flag is bit 0 and the larva flag bit 1; both
  // floods together give 3.
  print.Add(uint64_t(r.IsImpactFloodEgg()) | uint64_t(r.IsImpactFloodLarve()) << 1);
  print.Add(r.SumOfWeight());
}

// Five sections with binding capacities and predation, weirs 1-2, 2-3, 3-4,
// 2-4 (a fork below 2 and a confluence above 4) and 4-5, every stage migrating.
void BuildRiver(TSectionlist& list) {
  const char16_t* codes[] = {u"1", u"2", u"3", u"4", u"5"};
  for (int i = 0; i < 5; ++i) {
    auto section = MakeSection(0, codes[i],
                               {{u"AdultMax_Ind_Area", i % 2 ? u"120" : u"90"},
                                {u"SubadultMax_Ind_Area", u"300"},
                                {u"LarvMax_Ind_Area", i == 2 ? u"2500" : u"4000"},
                                {u"Ha_spawn_Ind", u"45"},
                                {u"Predation_subad", i == 1 ? u"6" : u"0"},
                                {u"Predation_ad", i == 3 ? u"2,5" : u"1"}});
    // Each section gets its own figures, with first counts from 500 to 660, so that mixing up two
    // sections changes the fingerprint.
    AddSpecies(*section, UniformRows({500 + 40 * i, 90, 60, 25, 18, 12, 9, 6, 4, 3, 2, 1}, 0.62f + 0.03f * i,
                                     700.0f + 150 * i, 1.5f + i));
    list.AddSection(std::move(section));
  }
  const KeyValues rates = {{u"p_larv_ww_up", u"3"},     {u"p_larv_Coeff_up", u"25"},   {u"p_subad_ww_up", u"12"},
                           {u"p_subad_Coeff_up", u"35"}, {u"p_ad_ww_up", u"14"},       {u"p_ad_Coeff_up", u"45"},
                           {u"p_larv_ww_down", u"22"},   {u"p_larv_Coeff_down", u"80"}, {u"p_subad_ww_down", u"9"},
                           {u"p_subad_Coeff_down", u"70"}, {u"p_ad_ww_down", u"5"},    {u"p_ad_Coeff_down", u"65"}};
  // Weirs are added after the sections, which keeps positions 0 to 4 for the river sections that
  // the tests read.
  list.AddSection(MakeWeir(u"W12", u"1", u"2", rates));
  list.AddSection(MakeWeir(u"W23", u"2", u"3", rates));
  list.AddSection(MakeWeir(u"W34", u"3", u"4", rates));
  list.AddSection(MakeWeir(u"W24", u"2", u"4", rates));
  list.AddSection(MakeWeir(u"W45", u"4", u"5", rates));
}

// Folds 3 x 40 = 120 runs into one number.
TEST(SimulationFingerprintTest, EveryFieldOfEveryYearOverManySeedsAndVariabilities) {
  LocaleScope locale(1031);  // "2,5" above reads as 2.5
  Fingerprint print;
  for (const float variability : {0.0f, 0.25f, 0.8f}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      // A new list for each run, so that no result carries over from the run before.
      TSectionlist list;
      BuildRiver(list);
      list.SetYearsOfSimulation(50);
      list.SetEnvironmentalVariabilty(variability);
      // The probability cycles from 0.10 to 0.16 with the seed; seed 40 gives 40 % 7 = 5 and so
      // 0.15.
      list.SetFloodProbabilityEggs(0.1f + 0.01f * float(seed % 7));
      list.SetFloodProbabilityLarve(0.05f);
      // The product wraps at 32 bits and spreads neighbouring seeds apart: seed 2 becomes
      // 1013904226.
      RandSeed = seed * 2654435761u;
      list.RunSimulation();
      for (int32_t i = 0; i < 5; ++i)
        for (const auto& year : list.GetSectionByIndex(i)->Specieslist()->Species()[0]->ResultList())
          AddRecord(print, *year->CycleResults());
      // The final generator state shows a changed number of draws even where the records agree.
      print.Add(uint64_t(RandSeed));
    }
  }
  // A mismatch tells that something differs but not where. Changing the order or the set of values
  // added changes this number too.
  EXPECT_EQ(print.Value(), 7584951131066565749ull);
}

// Guards the test above: a river that died out would leave it hashing mostly zeros.
TEST(SimulationFingerprintTest, TheRiverKeepsLivingFishSoTheFingerprintCoversRealCounts) {
  TSectionlist list;
  BuildRiver(list);
  list.SetYearsOfSimulation(50);
  list.SetEnvironmentalVariabilty(0.25f);
  RandSeed = 7;
  list.RunSimulation();
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_GT(YearOf(*list.GetSectionByIndex(i), 50).CountAdult(), 0) << i;
    EXPECT_GT(YearOf(*list.GetSectionByIndex(i), 50).CountSubadult(), 0) << i;
  }
}
}  // namespace
