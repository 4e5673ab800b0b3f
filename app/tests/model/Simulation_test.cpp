/*
 * Small river systems are built, run through a yearly fish-population simulation and compared with
 * counts worked out by hand, so a changed formula, rounding rule or step order shows up as a wrong
 * number. A test stocks sections with age-class rows, moves them into a TSectionlist, sets years
 * and probabilities, then calls RunSimulation and reads the yearly records. References to sections
 * are taken before the move, because the unique_ptr is empty afterwards. Entry 0 of a result list
 * is the stocking and entry n is year n. Random draws advance the global RandSeed, so tests that
 * compare runs control it explicitly.
 */
#include "app/model/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "app/model/Section.h"
#include "app/tests/support/TestRiver.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/random.h"

namespace {
// Capacities that never bind, enough spawning grounds, no predation.
std::unique_ptr<TSection> OpenSection(const String& code) {
  // The predation keys are left out, which counts as no predation. The order of the pairs matters
  // too: later tests change a capacity through Datalist()[0] and rely on one standing first.
  return MakeSection(0, code,
                     {{u"AdultMax_Ind_Area", u"100000"},
                      {u"SubadultMax_Ind_Area", u"100000"},
                      {u"LarvMax_Ind_Area", u"100000"},
                      {u"Ha_spawn_Ind", u"100000"}});
}

// No environmental variability and no floods.
void MakeCalm(TSectionlist& list, int32_t years) {
  // A variability of 0 makes the yearly modifier 0, and a modifier of 0 leaves a survival rate as
  // given, so counts can be worked out by hand. Settings have to be made before RunSimulation.
  list.SetEnvironmentalVariabilty(0);
  list.SetFloodProbabilityEggs(0);
  list.SetFloodProbabilityLarve(0);
  list.SetYearsOfSimulation(years);
}

// Common ground for the simulation tests: a known random seed and a known locale, since the
// generator and the number format are both global state that an earlier test may have changed.
class SimulationTest : public ::testing::Test {
 protected:
  // With a fixed start, tests that do use random draws see the same sequence in each execution.
  void SetUp() override { RandSeed = 4711; }
  // Capacities and rates are stored as text, so the decimal separator decides how "20.5" is read;
  // locale 1033 (US English) uses the point.
  LocaleScope FLocale{1033};
};

TEST(SurvivalFactorTest, GoodYearsMoveTowardsOneBadYearsScaleDown) {
  struct Case {
    float b;
    float m;
    float expected;
  };
  // For m of 0 or more the expected value is b + (1 - b) * m, so 0.9 with 0.1 gives 0.91 and 0.8
  // with 2.0 gives 1.2. For a negative m it is b * (1 + m), so 0.95 with -0.1 gives 0.855. The two
  // branches meet at m = 0, where b comes back unchanged.
  const Case cases[] = {
      {0.9f, 0.0f, 0.9f},   {0.9f, -0.1f, 0.81f}, {0.95f, -0.1f, 0.855f}, {0.9f, 0.1f, 0.91f},
      {0.5f, 0.5f, 0.75f},  {1.0f, -0.5f, 0.5f},  {0.1f, 0.0f, 0.1f},     {0.0f, 0.2f, 0.2f},
      {0.8f, 2.0f, 1.2f},   // a good year is not limited
  };
  // The comparison allows a few units in the last place, because decimals such as 0.81 have no
  // exact float form.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SurvivalFactor(c.b, c.m), c.expected) << c.b << " " << c.m;
  // A bad year never raises survival, so no class grows by ageing.
  EXPECT_LT(SurvivalFactor(0.95f, -0.1f), 0.95f);
}

TEST_F(SimulationTest, FirstYearByHand) {
  TSectionlist list;
  MakeCalm(list, 1);
  auto section = MakeSection(0, u"1",
                             {{u"AdultMax_Ind_Area", u"1000"},
                              {u"SubadultMax_Ind_Area", u"1000"},
                              {u"LarvMax_Ind_Area", u"100000"},
                              {u"Ha_spawn_Ind", u"1000"}});
  // The arguments after the counts are survival rate, eggs per adult and weight per fish. Only six
  // counts are given for 16 classes; the remaining ones start empty.
  AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
  // Moving the unique_ptr hands over ownership but does not move the section itself, so this
  // reference stays usable as long as the list lives.
  TSection& s = *section;
  list.AddSection(std::move(section));
  list.RunSimulation();

  // Ageing: class k gets half of class k - 1; class 0 keeps 100 until reproduction.
  // Adults (classes 3 to 15): 20 + 15 + 10 + 5 = 50; e = min(1, 1000 / 50) = 1;
  // eggs 50 * 10 = 500, times 0.1 survival = 50, times 0.5 larval survival = 25.
  const int32_t expected[] = {25, 50, 25, 20, 15, 10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(CountOf(s, 1, k), expected[k]) << "class " << k;
  const TResults& year = YearOf(s, 1);
  EXPECT_EQ(year.CountAdult(), 50);
  EXPECT_EQ(year.CountSubadult(), 75);
  EXPECT_EQ(year.CountAdultMore(), 50 - 1000);  // adults minus capacity, below capacity too
  // At weight 1 the sum equals the head count: 25 larvae + 75 subadults + 50 adults = 150.
  EXPECT_DOUBLE_EQ(year.SumOfWeight(), 150.0);
  EXPECT_FALSE(year.IsImpactFloodEgg());
  EXPECT_FALSE(year.IsImpactFloodLarve());
  EXPECT_EQ(year.Result_CountOfAges(), 16);
  EXPECT_EQ(s.Specieslist()->Species()[0]->ResultList()[1]->Cycleunit(), u"Year");
  EXPECT_EQ(s.Specieslist()->Species()[0]->ResultList()[1]->Cyclevalue(), 1);
}

// The two halves are needed together: rounding halves up would give 13 and 14, cutting them off 12
// and 13, and only rounding to even gives 12 and 14.
TEST_F(SimulationTest, HalvesRoundToTheEvenNeighbour) {
  TSectionlist list;
  MakeCalm(list, 1);
  auto section = OpenSection(u"1");
  // No eggs are laid here, so the rounding of the ageing step is seen alone: 25 and 27 each halve
  // to a value ending in .5.
  AddSpecies(*section, UniformRows({25, 27, 0, 0}, 0.5f, 0.0f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  list.RunSimulation();
  EXPECT_EQ(CountOf(s, 1, 1), 12);  // 12.5
  EXPECT_EQ(CountOf(s, 1, 2), 14);  // 13.5
}

// A capacity's fraction is kept to about seven digits: 38 / 40 is a hair
// below 0.95, so 10 adults scaled by it give 9, not the even neighbour of 9.5.
TEST_F(SimulationTest, ACapacityFractionKeptToSevenDigitsDecidesAHalf) {
  TSectionlist list;
  MakeCalm(list, 1);
  auto section = MakeSection(0, u"1",
                             {{u"AdultMax_Ind_Area", u"38"},
                              {u"SubadultMax_Ind_Area", u"100000"},
                              {u"LarvMax_Ind_Area", u"100000"},
                              {u"Ha_spawn_Ind", u"100000"}});
  // Survival 1.0 moves the 10 and the 30 up one class whole, which makes 40 adults against a
  // capacity of 38.
  AddSpecies(*section, UniformRows({0, 0, 0, 10, 30}, 1.0f, 0.0f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  list.RunSimulation();
  // This class decides the test: with an exact 0.95 the product would be 9.5 and round to the even
  // 10.
  EXPECT_EQ(CountOf(s, 1, 4), 9);   // 10 x 0.94999999
  // An exact 28.5 would also round to 28, so this line confirms the scaling but does not tell the
  // two precisions apart.
  EXPECT_EQ(CountOf(s, 1, 5), 28);  // 30 x 0.94999999
}

TEST_F(SimulationTest, SpawningGroundsLimitTheSpawners) {
  // The spawning share is e = min(1, H / adults). H = 25 gives 0.5, H = 5000 is held at 1 so that
  // spare ground adds no eggs, and H = 0 gives no larvae at all.
  struct Case {
    const char16_t* spawning;
    int32_t larvae;
  };
  // 50 adults after ageing, 10 eggs each; H = 25 lets half of them spawn:
  // 250 eggs, 25 survive, 12.5 larvae round to 12. H at or above 50 gives e = 1.
  const Case cases[] = {{u"25", 12}, {u"50", 25}, {u"5000", 25}, {u"0", 0}};
  for (const Case& c : cases) {
    TSectionlist list;
    MakeCalm(list, 1);
    auto section = MakeSection(0, u"1",
                               {{u"AdultMax_Ind_Area", u"1000"},
                                {u"SubadultMax_Ind_Area", u"1000"},
                                {u"LarvMax_Ind_Area", u"1000"},
                                {u"Ha_spawn_Ind", c.spawning}});
    AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
    TSection& s = *section;
    list.AddSection(std::move(section));
    list.RunSimulation();
    EXPECT_EQ(CountOf(s, 1, 0), c.larvae) << StringToUtf8(c.spawning);
  }
}

TEST_F(SimulationTest, NoAdultsNoOffspring) {
  TSectionlist list;
  MakeCalm(list, 1);
  auto section = OpenSection(u"1");
  // Year 1 ends ageing with 50 in class 1, 25 in class 2 and nobody in class 3, where adults
  // begin. Eggs per adult stay at 10, so the empty class 0 comes from the lack of adults, and the
  // 100 fish stocked there do not remain. The spawning share has to cope with dividing by zero
  // adults.
  AddSpecies(*section, UniformRows({100, 50}, 0.5f, 10.0f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  list.RunSimulation();
  EXPECT_EQ(CountOf(s, 1, 0), 0);
  EXPECT_EQ(YearOf(s, 1).CountAdult(), 0);
}

TEST_F(SimulationTest, FloodProbabilitiesZeroAndOne) {
  struct Case {
    float eggs;
    float larvae;
  };
  // The four pairs show that the two floods are recorded independently: with both at 1 the larval
  // flood is still flagged although the eggs were already lost.
  const Case cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (const Case& c : cases) {
    TSectionlist list;
    MakeCalm(list, 10);
    list.SetFloodProbabilityEggs(c.eggs);
    list.SetFloodProbabilityLarve(c.larvae);
    auto section = OpenSection(u"1");
    // High survival and fish in eight classes keep spawners present, so without floods class 0 has
    // offspring in all ten years.
    AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10, 10, 10}, 0.9f, 10.0f, 1.0f));
    TSection& s = *section;
    list.AddSection(std::move(section));
    list.RunSimulation();
    // All ten years are checked, since a probability of exactly 0 or 1 must hold on each draw and
    // not just on the first.
    for (int32_t year = 1; year <= 10; ++year) {
      const TResults& record = YearOf(s, year);
      EXPECT_EQ(record.IsImpactFloodEgg(), c.eggs == 1) << year;
      EXPECT_EQ(record.IsImpactFloodLarve(), c.larvae == 1) << year;
      // A flood destroys the year's eggs or larvae (the flood factors are 0).
      if (c.eggs == 1 || c.larvae == 1)
        EXPECT_EQ(record.GetResult_SpeciesCountPerAge(0), 0) << year;
      else
        EXPECT_GT(record.GetResult_SpeciesCountPerAge(0), 0) << year;
    }
  }
}

TEST_F(SimulationTest, ZeroOrMissingCapacitiesEmptyTheirClasses) {
  // first and last are an inclusive range of age classes: larvae are class 0, subadults 1 to 2 and
  // adults 3 to 15.
  struct Case {
    const char16_t* key;
    int32_t first;
    int32_t last;
  };
  const Case cases[] = {
      {u"AdultMax_Ind_Area", 3, 15},
      {u"SubadultMax_Ind_Area", 1, 2},
      {u"LarvMax_Ind_Area", 0, 0},
  };
  for (const Case& c : cases)
    for (const bool missing : {false, true}) {
      TSectionlist list;
      MakeCalm(list, 2);
      auto section = OpenSection(u"1");
      // "Missing" means text that is no number, with the key still in place; it has to act like a
      // capacity of 0 and not like no limit.
      for (const auto& parameter : section->Datalist())
        if (parameter->FKey == c.key) parameter->FValue = missing ? u"n/a" : u"0";
      AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.9f, 10.0f, 1.0f));
      TSection& s = *section;
      list.AddSection(std::move(section));
      list.RunSimulation();
      for (int32_t year = 1; year <= 2; ++year)
        for (int32_t k = c.first; k <= c.last; ++k)
          EXPECT_EQ(CountOf(s, year, k), 0) << StringToUtf8(c.key) << " year " << year << " class " << k;
      // Class 1 holds 100 * 0.9 = 90 in year 1, except when the subadult capacity is the one at 0,
      // where class 0 is looked at instead. Year 2 would not do: once the larvae or the spawners
      // are gone, class 0 ends year 1 empty and nothing ages into class 1.
      EXPECT_GT(CountOf(s, 1, c.first == 1 ? 0 : 1), 0);  // the other classes live on
    }
}

TEST_F(SimulationTest, Predation) {
  // Predation is a number of fish, not a percentage. It is spread over the classes by one factor q
  // = (N - taken) / N, and when more is taken than there is, the classes end at 0 and not below.
  struct Case {
    const char16_t* subadultPredation;
    const char16_t* adultPredation;
    int32_t subadults;
    int32_t adults;
  };
  // After ageing: subadults 50 + 25 = 75, adults 20 + 15 + 10 + 5 = 50.
  const Case cases[] = {
      {u"0", u"0", 75, 50},      // no predation
      {u"75", u"50", 0, 0},      // predators take everything
      {u"100", u"60", 0, 0},
      {u"15", u"10", 60, 40},    // q = 60 / 75 = 0.8: 40 and 20; q = 0.8 on the adults: 16, 12, 8, 4
  };
  for (const Case& c : cases) {
    TSectionlist list;
    MakeCalm(list, 1);
    auto section = MakeSection(0, u"1",
                               {{u"AdultMax_Ind_Area", u"1000"},
                                {u"SubadultMax_Ind_Area", u"1000"},
                                {u"LarvMax_Ind_Area", u"1000"},
                                {u"Ha_spawn_Ind", u"1000"},
                                {u"Predation_subad", c.subadultPredation},
                                {u"Predation_ad", c.adultPredation}});
    AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
    TSection& s = *section;
    list.AddSection(std::move(section));
    list.RunSimulation();
    EXPECT_EQ(YearOf(s, 1).CountSubadult(), c.subadults) << StringToUtf8(c.subadultPredation);
    EXPECT_EQ(YearOf(s, 1).CountAdult(), c.adults) << StringToUtf8(c.adultPredation);
  }
}

TEST_F(SimulationTest, AdultAndSubadultCapacitiesScaleTheClasses) {
  TSectionlist list;
  MakeCalm(list, 1);
  // The limits bind one after another, so the results depend on the order: adults are cut to 25
  // before they spawn, and larvae are cut to 10 before their survival is applied. Capping after
  // survival would leave 10 larvae instead of 5.
  auto section = MakeSection(0, u"1",
                             {{u"AdultMax_Ind_Area", u"25"},
                              {u"SubadultMax_Ind_Area", u"30"},
                              {u"LarvMax_Ind_Area", u"10"},
                              {u"Ha_spawn_Ind", u"1000"}});
  AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  list.RunSimulation();
  // Adults 20, 15, 10, 5 scaled by 25 / 50: 10, 7.5 -> 8, 5, 2.5 -> 2.
  EXPECT_EQ(CountOf(s, 1, 3), 10);
  // 7.5 goes up and 2.5 goes down because halves round to the even neighbour, so the classes
  // happen to add up to exactly 25.
  EXPECT_EQ(CountOf(s, 1, 4), 8);
  EXPECT_EQ(CountOf(s, 1, 5), 5);
  EXPECT_EQ(CountOf(s, 1, 6), 2);
  // The surplus is taken from the count before scaling, 50 - 25; after scaling it would be 0.
  EXPECT_EQ(YearOf(s, 1).CountAdultMore(), 25);
  // Subadults 50 and 25 scaled by 30 / 75 = 0.4: 20 and 10.
  EXPECT_EQ(CountOf(s, 1, 1), 20);
  EXPECT_EQ(CountOf(s, 1, 2), 10);
  // Eggs (250 from 25 adults * 10) times 0.1 = 25 are capped at 10 larvae, times 0.5 = 5.
  EXPECT_EQ(CountOf(s, 1, 0), 5);
}

TEST_F(SimulationTest, CountsAreComparedWithCapacitiesAsExactNumbers) {
  // 2^24 + 1 adults exceed a capacity of 2^24, although both are the same number in
  // single precision; the capacity then scales them by 2^24 / (2^24 + 1).
  TSectionlist list;
  MakeCalm(list, 1);
  auto section = MakeSection(0, u"1",
                             {{u"AdultMax_Ind_Area", u"16777216"},
                              {u"SubadultMax_Ind_Area", u"100000"},
                              {u"LarvMax_Ind_Area", u"100000"},
                              {u"Ha_spawn_Ind", u"100000"}});
  // Survival 1.0 has to carry 16777217 from class 2 to class 3 unchanged, so the ageing step must
  // not lose the last unit either.
  AddSpecies(*section, UniformRows({0, 0, 16777217}, 1.0f, 0.0f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  list.RunSimulation();
  // A comparison in single precision would find count and capacity equal, skip the scaling and
  // leave 16777217 here.
  EXPECT_EQ(CountOf(s, 1, 3), 16777216);
  EXPECT_EQ(YearOf(s, 1).CountAdultMore(), 1);
}

TEST_F(SimulationTest, SectionsWithoutUpstreamLinkDoNotMigrate) {
  // Neither code leads to an upstream section in this list, unlike code "5" further down, which
  // the run refuses.
  for (const char16_t* code : {u"1", u"7"}) {
    TSectionlist list;
    MakeCalm(list, 3);
    auto section = OpenSection(code);
    AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
    TSection& s = *section;
    list.AddSection(std::move(section));
    // The weir names the same code on both sides and would let half of the adults through, so zero
    // balances show that a weir alone, without a linked section, moves nobody.
    list.AddSection(MakeWeir(u"W1", code, code, {{u"p_ad_ww_up", u"50"}, {u"p_ad_Coeff_up", u"100"}}));
    list.RunSimulation();
    for (int32_t k = 0; k < 16; ++k) {
      EXPECT_EQ(YearOf(s, 3).GetResult_SpeciesWWPerAge(k), 0);
      EXPECT_EQ(YearOf(s, 3).GetResult_SpeciesDurchPerAge(k), 0);
    }
  }
}

// Two river sections "1" (upstream) and "2" with the same stocking.
struct TwoSections {
  TSectionlist list;
  // Both pointers are borrowed: the list owns the sections, so they are good for as long as this
  // struct lives.
  TSection* upstream = nullptr;
  TSection* downstream = nullptr;

  // The sections go in first, at positions 0 and 1, and the weir follows at position 2, where a
  // later test looks it up by index. The rates are used only when there is a weir.
  explicit TwoSections(bool withWeir, KeyValues rates) {
    MakeCalm(list, 1);
    for (const char16_t* code : {u"1", u"2"}) {
      auto section = OpenSection(code);
      AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
      (code[0] == u'1' ? upstream : downstream) = section.get();
      list.AddSection(std::move(section));
    }
    if (withWeir) list.AddSection(MakeWeir(u"W1", u"1", u"2", rates));
  }
};

TEST_F(SimulationTest, MigrationNeedsTheWeirBetweenTheSections) {
  TwoSections without(false, {});
  without.list.RunSimulation();
  // Equal stocking without a link must give equal counts. The sections draw separate modifiers,
  // but in a calm run these have no effect.
  for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(CountOf(*without.upstream, 1, k), CountOf(*without.downstream, 1, k));

  // Upward only: half of the downstream section's fish try, 60 % of them pass.
  TwoSections up(true, {{u"p_larv_ww_up", u"50"}, {u"p_larv_Coeff_up", u"60"}, {u"p_subad_ww_up", u"50"},
                        {u"p_subad_Coeff_up", u"60"}, {u"p_ad_ww_up", u"50"}, {u"p_ad_Coeff_up", u"60"}});
  up.list.RunSimulation();
  // Before migration class 3 holds 20 in both sections: 10 try, 6 pass.
  // Offspring follow the larger upstream stock; class 3 keeps its migrants.
  EXPECT_EQ(CountOf(*up.upstream, 1, 3), 26);
  // Only the 6 that pass are subtracted; the 4 that try and fail stay in the downstream section,
  // so the total remains 40.
  EXPECT_EQ(CountOf(*up.downstream, 1, 3), 14);
  EXPECT_EQ(CountOf(*up.upstream, 1, 1), 50 + 15);  // 25 try, 15 pass
  EXPECT_EQ(CountOf(*up.downstream, 1, 1), 50 - 15);

  // Downward only: the larvae drift after reproduction, the older fish after the capacities.
  TwoSections down(true, {{u"p_larv_ww_down", u"40"}, {u"p_larv_Coeff_down", u"50"}, {u"p_subad_ww_down", u"40"},
                          {u"p_subad_Coeff_down", u"50"}, {u"p_ad_ww_down", u"40"}, {u"p_ad_Coeff_down", u"50"}});
  down.list.RunSimulation();
  // Class 3: 20 in both; 8 leave the upstream section, 4 survive the passage.
  EXPECT_EQ(CountOf(*down.upstream, 1, 3), 12);
  EXPECT_EQ(CountOf(*down.downstream, 1, 3), 24);
  // Larvae: 25 in both; 10 drift, 5 arrive.
  EXPECT_EQ(CountOf(*down.upstream, 1, 0), 15);
  EXPECT_EQ(CountOf(*down.downstream, 1, 0), 30);
  // The last step's balances stay in the records.
  EXPECT_EQ(YearOf(*down.upstream, 1).GetResult_SpeciesWWPerAge(3), -8);
  EXPECT_EQ(YearOf(*down.downstream, 1).GetResult_SpeciesDurchPerAge(3), 4);
}

TEST_F(SimulationTest, EachYearDrawsTwoFloodsAndOneModifierPerSpecies) {
  TSectionlist list;
  list.SetYearsOfSimulation(50);
  for (const char16_t* code : {u"1", u"2", u"3"}) {
    auto section = OpenSection(code);
    // Section "3" stays without species to show that draws depend on species and not on sections.
    // The two flood draws are shared by the whole river system.
    if (code[0] != u'3') AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
    list.AddSection(std::move(section));
  }
  list.AddSection(MakeWeir(u"W1", u"1", u"2", {}));
  uint32_t expected = RandSeed;
  // This repeats the generator's own step, relying on unsigned arithmetic wrapping at 32 bits. 50
  // years * (2 floods + 2 species) = 200 steps, and one draw more or less would end on another
  // seed.
  for (int draw = 0; draw < 50 * (2 + 2); ++draw) expected = expected * 134775813u + 1u;
  list.RunSimulation();
  EXPECT_EQ(RandSeed, expected);
}

TEST_F(SimulationTest, RunningAgainStartsFromTheStockingWithNewDraws) {
  TSectionlist list;
  // Variability and floods keep their defaults on purpose: in a calm river both runs would be
  // identical and the inequality below could not hold.
  list.SetYearsOfSimulation(50);
  auto section = OpenSection(u"1");
  AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.7f, 10.0f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  const TCycleresultsList& results = s.Specieslist()->Species()[0]->ResultList();
  // Keeping the address lets the test show that the stocking entry itself survives reruns, and not
  // a copy with equal values.
  const TCycleresults* stocking = results[0].get();

  list.RunSimulation();
  ASSERT_EQ(results.size(), 51u);
  std::vector<int32_t> first;
  for (int32_t year = 0; year <= 50; ++year) {
    EXPECT_EQ(results[static_cast<size_t>(year)]->Cyclevalue(), year);
    first.push_back(results[static_cast<size_t>(year)]->CycleResults()->CountAdult());
  }
  // The seed is not reset, so this run goes on where the first one stopped in the random sequence.
  // The size must still be 51, which shows that old years are replaced and not appended to.
  list.RunSimulation();
  ASSERT_EQ(results.size(), 51u);
  EXPECT_EQ(results[0].get(), stocking);
  std::vector<int32_t> second;
  for (int32_t year = 0; year <= 50; ++year)
    second.push_back(results[static_cast<size_t>(year)]->CycleResults()->CountAdult());
  EXPECT_NE(first, second);

  // Clearing removes the simulated years but leaves the stocking, without which no further run
  // could start.
  list.ClearResults();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].get(), stocking);
}

TEST_F(SimulationTest, HugeFecunditySaturatesInsteadOfWrapping) {
  TSectionlist list;
  MakeCalm(list, 1);
  auto section = MakeSection(0, u"1",
                             {{u"AdultMax_Ind_Area", u"100000"},
                              {u"SubadultMax_Ind_Area", u"100000"},
                              {u"LarvMax_Ind_Area", u"5000"},
                              {u"Ha_spawn_Ind", u"100000"}});
  // 6000 adults with 3.0e9 eggs each make 1.8e13 eggs, and the tenth that survives, 1.8e12, is
  // still far beyond a 32-bit count. A wrapped value could fall below the larval capacity or turn
  // negative.
  AddSpecies(*section, UniformRows({0, 0, 0, 2000, 2000, 2000}, 1.0f, 3.0e9f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  list.RunSimulation();
  // Survival is 1.0 in the rows here, so the halving of the larvae does not come from that
  // argument.
  EXPECT_EQ(CountOf(s, 1, 0), 2500);  // capped at 5000 larvae, half survive
}

TEST_F(SimulationTest, YearsOfZeroSimulateNothing) {
  TSectionlist list;
  list.SetYearsOfSimulation(0);
  auto section = OpenSection(u"1");
  AddSpecies(*section, UniformRows({100}, 0.5f, 10.0f, 1.0f));
  TSection& s = *section;
  list.AddSection(std::move(section));
  // An unchanged seed shows that no draw was made, in addition to no year being added.
  const uint32_t seed = RandSeed;
  list.RunSimulation();
  EXPECT_EQ(s.Specieslist()->Species()[0]->ResultList().size(), 1u);
  EXPECT_EQ(RandSeed, seed);
}

// Without years to simulate nothing is read, so nothing is refused: a river
// system that could not be simulated still runs its zero years.
TEST_F(SimulationTest, YearsOfZeroOrFewerRefuseNothing) {
  for (const int32_t years : {0, -3}) {
    SCOPED_TRACE(years);
    TSectionlist list;
    list.SetYearsOfSimulation(years);
    auto section = OpenSection(u"1");
    TSpecies& species = AddSpecies(*section, UniformRows({100}, 0.5f, 10.0f, 1.0f));
    // With 15 rows left the species would be refused as soon as there is a year to simulate, so
    // this run succeeds only because the check is skipped.
    species.YearList().pop_back();
    list.AddSection(std::move(section));
    const uint32_t seed = RandSeed;
    // Both entry points are tried, since each can be called on its own.
    EXPECT_NO_THROW(list.SimulateYears());
    EXPECT_NO_THROW(list.RunSimulation());
    EXPECT_EQ(species.ResultList().size(), 1u);
    EXPECT_EQ(RandSeed, seed);
  }
}

// Input the run cannot simulate is refused before anything changes.
class RefusedRunTest : public SimulationTest {
 protected:
  // A valid run of five years comes first, so that there are results a refused run could damage.
  // The base SetUp has to be called by hand, or the seed would not be set.
  void SetUp() override {
    SimulationTest::SetUp();
    FList.SetYearsOfSimulation(5);
    auto section = OpenSection(u"1");
    AddSpecies(*section, UniformRows({100, 50, 40, 30, 20, 10}, 0.5f, 10.0f, 1.0f));
    FSection = section.get();
    FList.AddSection(std::move(section));
    FList.RunSimulation();
    // The address identifies this very record; a run that rebuilt equal years would still be
    // noticed.
    FYearOne = Results()[1].get();
  }
  TCycleresultsList& Results() { return FSection->Specieslist()->Species()[0]->ResultList(); }
  // Six entries are the stocking plus five years. The size is asserted first because entry 1 is
  // read next, and a failed assertion leaves only this helper, not the calling test.
  void ExpectResultsKept() {
    ASSERT_EQ(Results().size(), 6u);
    EXPECT_EQ(Results()[1].get(), FYearOne);
  }
  // The whole message is compared, so section, species and numbers in it count as behaviour.
  // Results are checked in both outcomes, whether or not the run threw.
  void ExpectRefused(const String& message) {
    try {
      FList.RunSimulation();
      ADD_FAILURE() << "the run was not refused";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), message);
    }
    ExpectResultsKept();
  }

  TSectionlist FList;
  TSection* FSection = nullptr;
  TCycleresults* FYearOne = nullptr;
};

TEST_F(RefusedRunTest, SpeciesWithTooFewAgeClassRows) {
  FSection->Specieslist()->Species()[0]->YearList().pop_back();
  ExpectRefused(u"River section \"1\": species \"Huchen\" has parameters for 15 age classes, 16 are needed");
}

TEST_F(RefusedRunTest, UpstreamPositionBeyondTheList) {
  auto section = OpenSection(u"5");
  AddSpecies(*section, UniformRows({100}, 0.5f, 10.0f, 1.0f));
  // The new section lands at list position 1, so the list has two entries and position 4 lies
  // beyond its end.
  FList.AddSection(std::move(section));
  ExpectRefused(u"River section \"5\": its upstream section at list position 4 does not exist");
}

TEST_F(RefusedRunTest, NegativeCapacity) {
  FSection->Datalist()[0]->FValue = u"-1";
  ExpectRefused(u"River section \"1\": the adult and subadult capacities must not be negative");
}

TEST_F(RefusedRunTest, FailureDuringTheRunKeepsThePreviousResults) {
  // NaN passes the checks made before the run and fails only in the calculation, as EInvalidOp. By
  // then years may already have been computed, so they must not have replaced the old ones.
  FSection->Specieslist()->Species()[0]->YearList()[2]->SetSurvivalRate(std::numeric_limits<float>::quiet_NaN());
  EXPECT_THROW(FList.RunSimulation(), EInvalidOp);
  ExpectResultsKept();
  // SimulateYears on its own leaves no half-written years either.
  EXPECT_THROW(FList.SimulateYears(), EInvalidOp);
  ExpectResultsKept();
}

TEST_F(RefusedRunTest, SpeciesWithoutStocking) {
  // Clearing destroys the records, so the saved pointer is reset. ExpectRefused is not used
  // because it expects six entries, and here the list has to stay empty.
  Results().clear();
  FYearOne = nullptr;
  try {
    FList.RunSimulation();
    ADD_FAILURE() << "the run was not refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"River section \"1\": species \"Huchen\" has no initial stocking");
  }
  EXPECT_TRUE(Results().empty());
}

TEST_F(SimulationTest, UpstreamSectionWithoutSpeciesIsPassedOver) {
  TwoSections linked(true, {{u"p_ad_ww_up", u"50"}, {u"p_ad_Coeff_up", u"100"}, {u"p_ad_ww_down", u"50"},
                            {u"p_ad_Coeff_down", u"100"}});
  // Both sections and the weir remain, but the species downstream has no counterpart to exchange
  // fish with. The shares would move half of the adults in either direction if it had one.
  linked.upstream->Specieslist()->Species().clear();
  linked.list.RunSimulation();
  for (int32_t k = 0; k < 16; ++k) {
    EXPECT_EQ(YearOf(*linked.downstream, 1).GetResult_SpeciesWWPerAge(k), 0);
    EXPECT_EQ(YearOf(*linked.downstream, 1).GetResult_SpeciesDurchPerAge(k), 0);
  }
  // The 40 fish of class 2 age at 0.5 to 20, and none of them leave or arrive.
  EXPECT_EQ(CountOf(*linked.downstream, 1, 3), 20);
}
}  // namespace

// Sections "1" to "4": "4" lies below both "2" and "3" (a confluence for fish
// moving upstream), and "2" lies above both "3" and "4" (a fork for fish moving down).
struct BranchedRiver {
  TSectionlist list;
  TSection* sections[4] = {};

  explicit BranchedRiver(const std::vector<int32_t>& counts) {
    MakeCalm(list, 1);
    for (const char16_t* code : {u"1", u"2", u"3", u"4"}) {
      auto section = OpenSection(code);
      // Eggs per adult are 0, so no offspring appear and the counts change only by ageing and
      // migration.
      AddSpecies(*section, UniformRows(counts, 0.5f, 0.0f, 1.0f));
      sections[code[0] - u'1'] = section.get();
      list.AddSection(std::move(section));
    }
  }
  // Weirs are appended behind the four sections, so the first one gets list position 4 and the
  // second position 5.
  void AddWeir(const char16_t* upstream, const char16_t* downstream, KeyValues rates) {
    list.AddSection(MakeWeir(String(u"W") + upstream + downstream, upstream, downstream, rates));
  }
};

TEST_F(SimulationTest, WeirsLeavingOneSectionMayNotTakeMoreThanItsFish) {
  struct Case {
    const char16_t* firstWeir[2];
    const char16_t* secondWeir[2];
    const char16_t* key;
    const char16_t* message;
  };
  const Case cases[] = {
      {{u"3", u"4"}, {u"2", u"4"}, u"p_ad_ww_up",
       u"River section \"4\": the weirs leaving it upstream take more than 100 % of its adults"},
      {{u"2", u"3"}, {u"2", u"4"}, u"p_larv_ww_down",
       u"River section \"2\": the weirs leaving it downstream take more than 100 % of its larvae"},
      {{u"2", u"3"}, {u"2", u"4"}, u"p_subad_ww_down",
       u"River section \"2\": the weirs leaving it downstream take more than 100 % of its subadults"},
  };
  for (const Case& c : cases) {
    BranchedRiver river({100, 50, 40, 30, 20, 10});
    river.AddWeir(c.firstWeir[0], c.firstWeir[1], {{c.key, u"60"}});
    river.AddWeir(c.secondWeir[0], c.secondWeir[1], {{c.key, u"40"}});
    // 60 % and 40 % together take no more than there is.
    river.list.RunSimulation();
    // Section "1" touches none of the weirs used here, so its untouched record shows that a
    // refusal covers the whole river system and not just the section at fault.
    TCycleresultsList& results = river.sections[0]->Specieslist()->Species()[0]->ResultList();
    ASSERT_EQ(results.size(), 2u);
    const TCycleresults* yearOne = results[1].get();

    // Position 5 is the second weir, and its share is expected as the third data entry. Raising it
    // from 40 to 60 makes the sum 120 %.
    river.list.GetSectionByIndex(5)->Datalist()[2]->FValue = u"60";
    try {
      river.list.RunSimulation();
      ADD_FAILURE() << "the run was not refused";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(results[1].get(), yearOne);
  }
}

TEST_F(SimulationTest, HalvesRoundedUpOnTwoWeirsLeaveAnEmptyClassNotANegativeOne) {
  // Class 3 of section "4" holds 3 fish when they migrate upstream: each of the
  // two weirs takes half of them, 1.5 rounded to 2, and all of them pass.
  BranchedRiver up({100, 50, 6});
  up.AddWeir(u"3", u"4", {{u"p_ad_ww_up", u"50"}, {u"p_ad_Coeff_up", u"100"}});
  up.AddWeir(u"2", u"4", {{u"p_ad_ww_up", u"50"}, {u"p_ad_Coeff_up", u"100"}});
  up.list.RunSimulation();
  // Ageing at survival 0.5 gives class 3 = R(6 × 0.5) = 3 in every section.
  EXPECT_EQ(CountOf(*up.sections[3], 1, 3), 0);
  EXPECT_EQ(CountOf(*up.sections[2], 1, 3), 3 + 2);
  EXPECT_EQ(CountOf(*up.sections[1], 1, 3), 3 + 2);
  EXPECT_EQ(CountOf(*up.sections[0], 1, 3), 3);

  // The same for a fork downstream: section "2" sends half of its fish to "3" and half to "4".
  BranchedRiver down({100, 50, 6});
  down.AddWeir(u"2", u"3", {{u"p_ad_ww_down", u"50"}, {u"p_ad_Coeff_down", u"100"}});
  down.AddWeir(u"2", u"4", {{u"p_ad_ww_down", u"50"}, {u"p_ad_Coeff_down", u"100"}});
  down.list.RunSimulation();
  EXPECT_EQ(CountOf(*down.sections[1], 1, 3), 0);
  EXPECT_EQ(CountOf(*down.sections[2], 1, 3), 3 + 2);
  EXPECT_EQ(CountOf(*down.sections[3], 1, 3), 3 + 2);
}

// Every count, balance and passage of every year of both sections' species.
std::vector<int32_t> AllCounts(const TwoSections& river) {
  // Everything goes into one flat list in a fixed order, so a comparison also notices a different
  // number of species or years through the length.
  std::vector<int32_t> counts;
  for (const TSection* section : {river.upstream, river.downstream})
    for (const auto& species : section->Specieslist()->Species())
      for (const auto& year : species->ResultList())
        for (int32_t k = 0; k < 16; ++k) {
          counts.push_back(year->CycleResults()->GetResult_SpeciesCountPerAge(k));
          counts.push_back(year->CycleResults()->GetResult_SpeciesWWPerAge(k));
          counts.push_back(year->CycleResults()->GetResult_SpeciesDurchPerAge(k));
        }
  return counts;
}

// A run reads what was changed since the run before: a river section's keyed
// text, a weir's share, a species' age-class parameters, a species or a weir
// added, and the decimal separator the keyed texts are read with. Each second
// run gives what a river built with the change from the start gives.
TEST_F(SimulationTest, ARunReadsWhatChangedSinceTheRunBefore) {
  struct Change {
    const char* name;
    std::function<void(TwoSections&)> apply;
  };
  const Change changes[] = {
      {"section capacity", [](TwoSections& river) { river.upstream->Datalist()[0]->FValue = u"40"; }},
      {"weir share",
       [](TwoSections& river) {
         // The entry is searched by key, so the change does not depend on the order of the weir's
         // data.
         for (const auto& parameter : river.list.GetSectionByIndex(2)->Datalist())
           if (parameter->FKey == u"p_ad_ww_up") parameter->FValue = u"80";
       }},
      {"survival of an age class",
       [](TwoSections& river) { river.downstream->Specieslist()->Species()[0]->YearList()[3]->SetSurvivalRate(0.9f); }},
      {"second species",
       [](TwoSections& river) {
         // The species is added to both sections, so the weir also has a pair of it to link.
         AddSpecies(*river.upstream, UniformRows({10, 5, 4, 3, 2, 1}, 0.6f, 5.0f, 1.0f));
         AddSpecies(*river.downstream, UniformRows({10, 5, 4, 3, 2, 1}, 0.6f, 5.0f, 1.0f));
       }},
      {"weir added",
       [](TwoSections& river) {
         river.list.AddSection(MakeWeir(u"W2", u"1", u"2", {{u"p_subad_ww_down", u"30"}}));
       }},
      {"decimal separator", [](TwoSections&) { FormatSettings.DecimalSeparator = u','; }},
  };
  for (const Change& change : changes) {
    // "20.5" is the only rate with a decimal separator; without it the separator case would change
    // nothing.
    const KeyValues rates = {{u"p_ad_ww_up", u"20.5"}, {u"p_ad_Coeff_up", u"60"}, {u"p_larv_ww_down", u"10"}};
    LocaleScope locale(1033);
    TwoSections changedFirst(true, rates);
    changedFirst.list.SetYearsOfSimulation(5);
    change.apply(changedFirst);
    // The seed is set just before the run to be compared, because the other river makes an extra
    // run that uses up draws.
    RandSeed = 99;
    changedFirst.list.RunSimulation();

    // The separator case has just switched the global format to a comma; the second river must
    // make its first run with the point, or nothing would change between its runs.
    locale.Use(1033);
    TwoSections changedBetween(true, rates);
    changedBetween.list.SetYearsOfSimulation(5);
    changedBetween.list.RunSimulation();
    const std::vector<int32_t> before = AllCounts(changedBetween);
    change.apply(changedBetween);
    RandSeed = 99;
    changedBetween.list.RunSimulation();
    EXPECT_EQ(AllCounts(changedBetween), AllCounts(changedFirst)) << change.name;
    // If a change had no effect at all, the equality above would hold even for stale input. The
    // extra draws cannot cause a difference here, as the river is calm and modifiers and floods
    // stay at zero.
    EXPECT_NE(AllCounts(changedBetween), before) << change.name;  // the change matters
  }
}

// Every field of every year of both sections' species.
std::vector<double> AllFields(const TwoSections& river) {
  std::vector<double> fields;
  for (const TSection* section : {river.upstream, river.downstream})
    for (const auto& species : section->Specieslist()->Species())
      for (const auto& year : species->ResultList()) {
        const TResults& r = *year->CycleResults();
        // Besides the per-class values this takes in totals, flood flags and weight, which
        // AllCounts leaves out. Counts and flags fit exactly into a double, so exact comparison is
        // possible.
        fields.insert(fields.end(), {double(year->Cyclevalue()), double(r.Result_CountOfAges()), double(r.CountAdult()),
                                     double(r.CountSubadult()), double(r.CountAdultMore()),
                                     double(r.IsImpactFloodEgg()), double(r.IsImpactFloodLarve()), r.SumOfWeight()});
        for (int32_t k = 0; k < r.Result_CountOfAges(); ++k)
          fields.insert(fields.end(),
                        {double(r.GetResult_SpeciesCountPerAge(k)), double(r.GetResult_SpeciesWWPerAge(k)),
                         double(r.GetResult_SpeciesDurchPerAge(k))});
      }
  return fields;
}

// Run after run on one river gives what a new river gives for the same
// settings, whatever the number of years.
TEST_F(SimulationTest, RunAfterRunGivesWhatAFreshRiverGives) {
  const KeyValues rates = {{u"p_ad_ww_up", u"20"}, {u"p_ad_Coeff_up", u"60"}, {u"p_larv_ww_down", u"10"}};
  TwoSections reused(true, rates);
  // The years go down, up, stay equal and drop again, so anything left over from a longer or
  // shorter run would show in the reused river.
  const struct {
    int32_t years;
    float variability;
    uint32_t seed;
  } runs[] = {{5, 0.2f, 1}, {4, 0.5f, 2}, {6, 0.3f, 3}, {6, 0.9f, 4}, {2, 0.1f, 5}};
  for (const auto& run : runs) {
    // The new river is built inside the loop, while the reused one carries its history from run to
    // run.
    TwoSections fresh(true, rates);
    for (TwoSections* river : {&reused, &fresh}) {
      river->list.SetYearsOfSimulation(run.years);
      river->list.SetEnvironmentalVariabilty(run.variability);
      river->list.SetFloodProbabilityEggs(0.3f);
      // Variability and egg floods are active here, so the two rivers agree only if each starts
      // from the same seed.
      RandSeed = run.seed;
      river->list.RunSimulation();
    }
    EXPECT_EQ(AllFields(reused), AllFields(fresh)) << run.seed;
    EXPECT_EQ(reused.upstream->Specieslist()->Species()[0]->ResultList().size(), size_t(run.years) + 1);
  }
}
