// A fixed-seed run of two river sections joined by one weir, compared year by
// year with a separate straightforward computation of the model written here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "app/model/Section.h"
#include "app/tests/support/TestRiver.h"
#include "platform/rtl/random.h"

namespace {
constexpr uint32_t kSeed = 20240601u;
constexpr int kYears = 50;
constexpr int kClasses = 16;
// The yearly deviation is (draw - 0.5) times this, so it runs from -0.2 to just below 0.2.
constexpr float kVariability = 0.4f;
constexpr float kEggFlood = 0.15f;
constexpr float kLarvaFlood = 0.1f;

// Life table: survival into the class, offspring per fish, weight.
constexpr float kSurvival[kClasses] = {0.05f, 0.35f, 0.5f, 0.65f, 0.75f, 0.8f, 0.8f, 0.8f,
                                       0.8f,  0.8f,  0.8f, 0.8f,  0.75f, 0.7f, 0.6f, 0.5f};
// The first three classes have no offspring, which agrees with the egg loop starting at class 3.
constexpr float kFecundity[kClasses] = {0,    0,    0,    300,  600,  900,  1200, 1500,
                                        1800, 2100, 2400, 2700, 3000, 3000, 3000, 3000};
constexpr float kWeight[kClasses] = {0.01f, 0.12f, 0.45f, 1.1f, 1.9f, 2.9f, 4.0f, 5.2f,
                                     6.5f,  7.8f,  9.1f,  10.4f, 11.6f, 12.8f, 13.9f, 15.0f};
constexpr int32_t kStocking[2][kClasses] = {
    {300, 50, 30, 8, 6, 4, 3, 3, 2, 1, 1, 1, 1, 0, 0, 0},
    {420, 70, 42, 11, 8, 6, 4, 4, 3, 1, 1, 1, 1, 1, 0, 0},
};

// All figures are head counts. They must be whole numbers, because Text cuts off any fraction on
// the way to the model.
struct SectionValues {
  float AdultMax, SubadultMax, LarvaMax, Spawning, PredationSubadults, PredationAdults;
};
constexpr SectionValues kSections[2] = {{60, 150, 2000, 30, 5, 2}, {80, 200, 3000, 40, 8, 3}};

// Weir per-cent values for larvae, subadults, adults.
constexpr float kUpTry[3] = {5, 10, 15};
// Applies to the fish that try, not to the stock: of 200 adults 15 per cent try and 40 per cent of
// those pass, which makes 12.
constexpr float kUpPass[3] = {20, 30, 40};
constexpr float kDownTry[3] = {20, 8, 4};
// Again a share of those setting out: of 1000 larvae 200 leave and 170 arrive.
constexpr float kDownPass[3] = {85, 75, 60};

// ---- the reference computation ----
uint32_t referenceSeed;
// Advances the 32-bit state, which wraps, and scales it to the range from 0 up to but not
// including 1. The run matches only if this sequence equals the model's draw for draw.
long double Draw() {
  referenceSeed = referenceSeed * 134775813u + 1u;
  return std::ldexp(static_cast<long double>(referenceSeed), -32);
}
// Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
int64_t Whole(long double x) { return static_cast<int64_t>(std::nearbyint(x)); }  // ties to even
// Marks the places where a value drops to single precision. Leaving one out can tip a later
// rounding and change a count.
float Single(long double x) { return static_cast<float>(x); }
float Rate(float percent) { return Single(percent / 100.0L); }
// A positive m moves b towards 1 and any other m scales it down: b = 0.5 gives 0.6 for m = 0.2 and
// 0.4 for m = -0.2. For m between -1 and 1 a share stays between 0 and 1.
float Factor(float b, float m) {
  return m > 0 ? static_cast<float>((1.0L - b) * m + b) : static_cast<float>((1.0L + m) * b);
}
// Class 0 is larvae, 1 and 2 are subadults, 3 to 15 adults; the result indexes the weir tables.
int Stage(int k) { return k == 0 ? 0 : (k <= 2 ? 1 : 2); }

struct YearState {
  int64_t count[2][kClasses] = {};
  int64_t balance[2][kClasses] = {};  // WW after the last migration step
  int64_t passage[2][kClasses] = {};  // Durch after the last migration step
  // The surplus is taken before the adults are cut to capacity and is negative while there is room
  // left.
  int64_t adults[2] = {}, subadults[2] = {}, surplus[2] = {};
  double biomass[2] = {};
  bool eggFlood = false, larvaFlood = false;
};

// Each class is rounded by itself, so the sum can miss the target: three classes of 3 scaled by
// 0.5 become 2 each, 6 in all and not 4.5.
void ScaleRange(int64_t* c, int first, int last, float g) {
  for (int k = last; k >= first; --k) c[k] = Whole(c[k] * static_cast<long double>(g));
}

int64_t Sum(const int64_t* c, int first, int last) {
  int64_t sum = 0;
  for (int k = first; k <= last; ++k) sum += c[k];
  return sum;
}

// Computes year 0 from the stocking and each later year from the one before. The order within a
// year is part of the model: ageing and adult capacity, migration upstream, spawning, larval
// drift, larval and subadult capacity, migration downstream, subadult capacity again, predation,
// totals. Moving a step changes the numbers that the following ones start from.
std::array<YearState, kYears + 1> Reference() {
  referenceSeed = kSeed;
  std::array<YearState, kYears + 1> years{};
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < kClasses; ++k) years[0].count[i][k] = kStocking[i][k];

  for (int y = 1; y <= kYears; ++y) {
    YearState& now = years[y];
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < kClasses; ++k) now.count[i][k] = years[y - 1].count[i][k];
    // A year takes four draws in this order: egg flood, larva flood, then one per section. Both
    // flood draws are made each year, whatever they yield, so the sequence stays in step.
    now.eggFlood = Draw() < kEggFlood;
    now.larvaFlood = Draw() < kLarvaFlood;
    // Declared outside the loop because it is needed afterwards: the egg and larva factors of both
    // sections use the value drawn for the second section.
    float m = 0;
    for (int i = 0; i < 2; ++i) {
      int64_t* c = now.count[i];
      m = static_cast<float>((Draw() - 0.5L) * kVariability);
      // Runs from the oldest class down so that c[k - 1] still holds last year's count. Fish of
      // class 15 drop out, and c[0] keeps the old larvae until spawning replaces them.
      for (int k = kClasses - 1; k >= 1; --k)
        c[k] = Whole(c[k - 1] * static_cast<long double>(Factor(kSurvival[k], m)));
      const int64_t adults = Sum(c, 3, 15);
      now.surplus[i] = adults - Whole(kSections[i].AdultMax);
      // With 100 adults and room for 60 every adult class is scaled by 0.6.
      if (static_cast<long double>(adults) > kSections[i].AdultMax)
        ScaleRange(c, 3, 15, Single(kSections[i].AdultMax / static_cast<long double>(adults)));
    }

    // Section 1 (index 0) lies upstream of section 2 (index 1).
    int64_t* up = now.count[0];
    int64_t* down = now.count[1];
    int64_t upwardPass[kClasses];
    for (int k = 0; k < kClasses; ++k) {
      const float wander = Rate(kUpTry[Stage(k)]);
      // Only fish that get over are taken from the lower section; those that try and fail stay
      // there.
      upwardPass[k] = Whole(down[k] * static_cast<long double>(wander) * Rate(kUpPass[Stage(k)]));
    }
    for (int k = 0; k < kClasses; ++k) {
      down[k] -= upwardPass[k];
      up[k] += upwardPass[k];
    }

    for (int i = 0; i < 2; ++i) {
      int64_t* c = now.count[i];
      const int64_t adults = Sum(c, 3, 15);
      float e = 0;
      // The share of adults that find a place to spawn, at most 1: 30 places for 40 adults give
      // 0.75. Without adults it stays 0, which avoids dividing by zero.
      if (adults > 0) e = std::min(1.0f, Single(kSections[i].Spawning / static_cast<long double>(adults)));
      int64_t eggs = 0;
      // The running sum is rounded after each class, so going from old to young is part of the
      // result.
      for (int k = 15; k >= 3; --k) eggs = Whole(eggs + c[k] * static_cast<long double>(kFecundity[k]) * e);
      eggs = Whole(eggs * static_cast<long double>(Factor(0.1f, m)));
      if (now.eggFlood) eggs = 0;
      const int64_t larvaCap = Whole(kSections[i].LarvaMax);
      // The cap falls on the eggs before the larval factor: with a cap of 2000 and m = 0 at most
      // 1000 larvae remain.
      if (eggs > larvaCap) eggs = larvaCap;
      int64_t larvae = Whole(eggs * static_cast<long double>(Factor(0.5f, m)));
      if (now.larvaFlood) larvae = 0;
      // Replaces last year's larvae, which have already moved up into class 1.
      c[0] = larvae;
    }

    // Both figures must be taken before up[0] is reduced. They are rounded separately, and the
    // difference between them is lost at the weir.
    const int64_t drifting = Whole(up[0] * static_cast<long double>(Rate(kDownTry[0])));
    const int64_t arriving = Whole(up[0] * static_cast<long double>(Rate(kDownTry[0])) * Rate(kDownPass[0]));
    up[0] -= drifting;
    down[0] += arriving;

    for (int i = 0; i < 2; ++i) {
      int64_t* c = now.count[i];
      c[0] = std::min(c[0], Whole(kSections[i].LarvaMax));
      const int64_t sub = c[1] + c[2];
      // Cuts the subadults before they migrate; arrivals can exceed the capacity again, hence the
      // second cut below.
      if (static_cast<long double>(sub) > kSections[i].SubadultMax)
        ScaleRange(c, 1, 2, Single(kSections[i].SubadultMax / static_cast<long double>(sub)));
    }

    // Starts at 1 because the larvae have drifted already. Entries for class 0, the lower
    // section's balance and the upper section's passage stay 0, and the test expects those zeros.
    for (int k = 1; k < kClasses; ++k) {
      const float wander = Rate(kDownTry[Stage(k)]);
      now.balance[0][k] = -Whole(up[k] * static_cast<long double>(wander));
      now.passage[1][k] = Whole(up[k] * static_cast<long double>(wander) * Rate(kDownPass[Stage(k)]));
    }
    for (int k = 1; k < kClasses; ++k) {
      up[k] += now.balance[0][k];
      down[k] += now.passage[1][k];
    }

    for (int i = 0; i < 2; ++i) {
      int64_t* c = now.count[i];
      const SectionValues& v = kSections[i];
      int64_t sub = c[1] + c[2];
      if (static_cast<long double>(sub) > v.SubadultMax)
        ScaleRange(c, 1, 2, Single(v.SubadultMax / static_cast<long double>(sub)));
      sub = c[1] + c[2];
      const long double subs = static_cast<long double>(sub);
      // Predation takes a fixed number, spread as a share: 5 out of 100 leaves 0.95. At 5 or fewer
      // the share is 0 and none survive, which also covers an empty stock.
      const long double subadultShare = subs > v.PredationSubadults ? (subs - v.PredationSubadults) / subs : 0;
      ScaleRange(c, 1, 2, Single(subadultShare));
      const long double adultCount = static_cast<long double>(Sum(c, 3, 15));
      const long double adultShare =
          adultCount > v.PredationAdults ? (adultCount - v.PredationAdults) / adultCount : 0;
      ScaleRange(c, 3, 15, Single(adultShare));
      now.subadults[i] = c[1] + c[2];
      now.adults[i] = Sum(c, 3, 15);
      // Rounded to double after each class, youngest first, since the test compares the sum
      // exactly. Larvae count too.
      double biomass = 0;
      for (int k = 0; k < kClasses; ++k)
        biomass = static_cast<double>(biomass + c[k] * static_cast<long double>(kWeight[k]));
      now.biomass[i] = biomass;
    }
  }
  return years;
}

// ---- the same river system in the model ----
String Text(float value) { return Utf8ToString(std::to_string(static_cast<int>(value))); }

std::unique_ptr<TSection> ModelSection(int i) {
  const SectionValues& v = kSections[i];
  // The strings made by Text live only until this statement ends, so their c_str() pointers must
  // not be kept beyond it.
  auto section = MakeSection(0, i == 0 ? u"1" : u"2",
                             {{u"Length_m", u"5000"},
                              {u"SubadultMax_Ind_Area", Text(v.SubadultMax).c_str()},
                              {u"AdultMax_Ind_Area", Text(v.AdultMax).c_str()},
                              {u"Ha_spawn_Ind", Text(v.Spawning).c_str()},
                              {u"LarvMax_Ind_Area", Text(v.LarvaMax).c_str()},
                              {u"Predation_subad", Text(v.PredationSubadults).c_str()},
                              {u"Predation_ad", Text(v.PredationAdults).c_str()}});
  std::vector<AgeRow> rows;
  // The rows number the age classes from 1, the tables here from 0.
  for (int k = 0; k < kClasses; ++k) rows.push_back({k + 1, kStocking[i][k], kSurvival[k], kFecundity[k], kWeight[k]});
  AddSpecies(*section, rows);
  return section;
}

std::unique_ptr<TSection> ModelWeir() {
  auto weir = MakeWeir(u"W1", u"1", u"2", {});
  // The order must match Stage: each name is paired with the per-cent values at the same index, so
  // "larv" yields p_larv_ww_up = 5.
  const char16_t* stages[3] = {u"larv", u"subad", u"ad"};
  for (int st = 0; st < 3; ++st) {
    const String stage = stages[st];
    const std::pair<String, float> values[] = {{u"_ww_up", kUpTry[st]},
                                               {u"_Coeff_up", kUpPass[st]},
                                               {u"_ww_down", kDownTry[st]},
                                               {u"_Coeff_down", kDownPass[st]}};
    for (const auto& [suffix, value] : values)
      weir->Datalist().push_back(std::make_unique<TSectionDataParameter>(u"p_" + stage + suffix, Text(value), u""));
  }
  return weir;
}

TEST(SimulationRegressionTest, TwoSectionsAndOneWeirMatchTheReferenceForFiftyYears) {
  LocaleScope locale(1033);
  TSectionlist list;
  list.SetYearsOfSimulation(kYears);
  list.SetEnvironmentalVariabilty(kVariability);
  list.SetFloodProbabilityEggs(kEggFlood);
  list.SetFloodProbabilityLarve(kLarvaFlood);
  // The adding order fixes the positions 0 and 1 that the comparison reads.
  list.AddSection(ModelSection(0));
  list.AddSection(ModelSection(1));
  list.AddSection(ModelWeir());
  // Set right before the run, because the first draw must start from the same state as the
  // reference.
  RandSeed = kSeed;
  list.RunSimulation();

  const std::array<YearState, kYears + 1> expected = Reference();
  int floods = 0;
  int64_t adultsSeen = 0;
  for (int y = 1; y <= kYears; ++y) {
    // The flags add as 0 or 1, so a year with both floods counts 2.
    floods += expected[y].eggFlood + expected[y].larvaFlood;
    for (int i = 0; i < 2; ++i) {
      const TResults& record = YearOf(*list.GetSectionByIndex(i), y);
      SCOPED_TRACE("year " + std::to_string(y) + ", section " + std::to_string(i + 1));
      for (int k = 0; k < kClasses; ++k) {
        EXPECT_EQ(record.GetResult_SpeciesCountPerAge(k), expected[y].count[i][k]) << "class " << k;
        EXPECT_EQ(record.GetResult_SpeciesWWPerAge(k), expected[y].balance[i][k]) << "class " << k;
        EXPECT_EQ(record.GetResult_SpeciesDurchPerAge(k), expected[y].passage[i][k]) << "class " << k;
      }
      EXPECT_EQ(record.CountAdult(), expected[y].adults[i]);
      EXPECT_EQ(record.CountSubadult(), expected[y].subadults[i]);
      EXPECT_EQ(record.CountAdultMore(), expected[y].surplus[i]);
      // An exact comparison of doubles, which holds only if both sides add and round in the same
      // order.
      EXPECT_EQ(record.SumOfWeight(), expected[y].biomass[i]);
      // Floods are drawn once per year, so both sections must carry the same flags.
      EXPECT_EQ(record.IsImpactFloodEgg(), expected[y].eggFlood);
      EXPECT_EQ(record.IsImpactFloodLarve(), expected[y].larvaFlood);
      adultsSeen += expected[y].adults[i];
    }
  }
  // The case exercises floods and keeps a living stock.
  EXPECT_GT(floods, 0);
  EXPECT_GT(adultsSeen, 0);
  EXPECT_GT(expected[kYears].adults[0] + expected[kYears].adults[1], 0);
}
}  // namespace
