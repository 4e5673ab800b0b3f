/*
 * Checks how a species list reads the tab-separated Parameter.txt of a section: which lines and
 * fields count, how numbers are converted and what a missing file leaves behind. The fixture's
 * tests write the file into a temporary folder, load it into one list and compare the rows per age
 * and the first result record, the stocking. That list lives through the whole test, so repeated
 * loads also show that earlier species go. The last two tests read the bundled data instead, and
 * one of them simulates 50 years on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/model/Section.h"
#include "app/model/Species.h"
#include "app/tests/support/TestRiver.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/test_folder.h"

namespace {
namespace fs = std::filesystem;

// The load drops the first line whatever it holds, so a test that leaves this out loses its first
// row.
const std::string kHeader = "Age\tNumber\tSurvivalRate\tReproduction\tWeight\r\n";

// A section folder of its own under the test's temporary folder.
class ParameterFileTest : public ::testing::Test {
 protected:
  // The path ends in a slash, and the load looks for Parameter.txt under it, where WriteFile puts
  // it.
  void SetUp() override { FList.SetSpecieslist_Path(Utf8ToString(FFolder.Path().string() + "/")); }

  void WriteFile(const std::string& bytes) {
    // Binary mode keeps the line endings exactly as the test gives them. Opening also empties the
    // file, so each call replaces the earlier content, and the stream closes on return, before any
    // load.
    std::ofstream out(FFolder / "Parameter.txt", std::ios::binary);
    out << bytes;
  }
  // Loads the file and returns its one species.
  TSpecies& Load() {
    FList.Load_Species();
    EXPECT_EQ(FList.Species().size(), 1u);
    // The expectation above only records a failure; at() then throws on an empty list instead of
    // reading past its end. The species belongs to the list and is replaced by the next load, so a
    // reference must not be kept across one.
    return *FList.Species().at(0);
  }
  // Entry 0 is made by the load itself, from the counts in the file, before any year is simulated.
  static const TResults& Stocking(const TSpecies& species) { return *species.ResultList().at(0)->CycleResults(); }

  // German is the default here, which is why the rows write 0,5; tests that need another locale
  // open a scope of their own.
  LocaleScope FLocale{1031};
  const TestFolder FFolder{"vlm-parameter"};
  TSpecieslist FList;
};

// The 16 counts add up to 296 fish of weight 2: 100 in the first class, 90 in the next two and 106
// from age 4 on, where reproduction starts. The tests below rely on these sums.
std::string SixteenRows() {
  const int counts[16] = {100, 50, 40, 30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1};
  std::string text;
  for (int k = 0; k < 16; ++k)
    text += std::to_string(k + 1) + "\t" + std::to_string(counts[k]) + "\t0,5\t" + (k >= 3 ? "1000" : "0") + "\t2\r\n";
  return text;
}

TEST_F(ParameterFileTest, ReadsTheAgeClassesAndTheStocking) {
  WriteFile(kHeader + SixteenRows());
  const TSpecies& species = Load();
  // The file has no column for a name or for egg and larva survival, so these values do not come
  // from its rows.
  EXPECT_EQ(species.Species_Code(), u"Huchen");
  EXPECT_EQ(species.Species_Name(), u"Huchen");
  EXPECT_EQ(species.Species_MaxAge(), 16);
  EXPECT_EQ(species.Species_MinAgeReproduction(), 4);
  EXPECT_EQ(species.Species_MaxSurvivalEggs(), 0.1f);
  EXPECT_EQ(species.Species_MaxSurvivalLarve(), 0.5f);
  EXPECT_EQ(species.Species_HWSurvivalEggs(), 0.0f);
  EXPECT_EQ(species.Species_HWSurvivalLarve(), 0.0f);
  ASSERT_EQ(species.YearList().size(), 16u);
  const TSpeciesParamPerAge& fourth = *species.YearList()[3];
  EXPECT_EQ(fourth.Age(), 4);
  EXPECT_EQ(fourth.NumberAdult(), 30);
  EXPECT_EQ(fourth.SurvivalRate(), 0.5f);
  EXPECT_EQ(fourth.Reproduction(), 1000.0f);
  EXPECT_EQ(fourth.Weight(), 2.0f);

  ASSERT_EQ(species.ResultList().size(), 1u);
  EXPECT_EQ(species.ResultList()[0]->Cycleunit(), u"Year");
  EXPECT_EQ(species.ResultList()[0]->Cyclevalue(), 0);
  const TResults& stocking = Stocking(species);
  EXPECT_EQ(stocking.Result_CountOfAges(), 16);
  EXPECT_EQ(stocking.GetResult_SpeciesCountPerAge(0), 100);
  // Classes 1 and 2, 50 + 40; the 100 fish of class 0 are in neither this count nor the adults'.
  EXPECT_EQ(stocking.CountSubadult(), 90);
  EXPECT_EQ(stocking.CountAdult(), 30 + 20 + 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 1 + 1);
  // All 296 fish are weighed, class 0 included.
  EXPECT_DOUBLE_EQ(stocking.SumOfWeight(), 2.0 * 296);
  EXPECT_FALSE(stocking.IsImpactFloodEgg());
}

TEST_F(ParameterFileTest, TheFirstLineIsSkippedEvenWhenItHoldsData) {
  WriteFile("1\t999\t0,5\t0\t1\n2\t50\t0,5\t0\t1\n");
  const TSpecies& species = Load();
  ASSERT_EQ(species.YearList().size(), 1u);
  EXPECT_EQ(species.YearList()[0]->Age(), 2);
  // A class index is the age less one. The stocking reaches up to the highest age read, so age 1,
  // whose row was dropped as the first line, still has a class and it holds 0.
  EXPECT_EQ(Stocking(species).GetResult_SpeciesCountPerAge(0), 0);
  EXPECT_EQ(Stocking(species).GetResult_SpeciesCountPerAge(1), 50);
}

TEST_F(ParameterFileTest, DecimalMarksAndFieldConversions) {
  struct Case {
    uint32_t locale;
    std::string line;
    float survival;
    float reproduction;
    float weight;
  };
  const Case cases[] = {
      {1031, "4\t10\t0.35\t1500\t1,25", 0.35f, 1500.0f, 1.25f},  // either mark under a decimal comma
      {1033, "4\t10\t0,35\t1500\t1.25", 0.35f, 1500.0f, 1.25f},  // and under a decimal point
      {1031, "4\t10\t0,35\t1500,5\t1", 0.35f, 1500.5f, 1.0f},   // fecundity may have a fraction
      {1033, "4\t10\tn/a\t-\t", 0.0f, 0.0f, 0.0f},               // fields that are no numbers stay 0
      {1033, "4\t10\t1E50\t1e3\t2", 0.0f, 1000.0f, 2.0f},        // beyond the single range: 0
  };
  for (const Case& c : cases) {
    // Lies over the fixture's German locale until the end of this pass, so it covers both the load
    // and the checks.
    LocaleScope locale(c.locale);
    WriteFile(kHeader + c.line + "\r\n");
    const TSpecies& species = Load();
    ASSERT_EQ(species.YearList().size(), 1u) << c.line;
    EXPECT_FLOAT_EQ(species.YearList()[0]->SurvivalRate(), c.survival) << c.line;
    EXPECT_FLOAT_EQ(species.YearList()[0]->Reproduction(), c.reproduction) << c.line;
    EXPECT_FLOAT_EQ(species.YearList()[0]->Weight(), c.weight) << c.line;
  }
}

TEST_F(ParameterFileTest, OnlyTabsSeparateFields) {
  // The first row still has five fields, so it is the age that gets it refused and not its length.
  WriteFile(kHeader + "4 10\t0,5\t0\t1\t2\n" + "5\t10 \t0,5\t0\t1\n");
  const TSpecies& species = Load();
  // "4 10" is one field and no integer: the row has no age and is refused.
  // " 10 " with a trailing blank is no integer either: the count stays 0.
  ASSERT_EQ(species.YearList().size(), 1u);
  EXPECT_EQ(species.YearList()[0]->Age(), 5);
  // A bad age costs the whole row, a bad count only the value.
  EXPECT_EQ(species.YearList()[0]->NumberAdult(), 0);
}

TEST_F(ParameterFileTest, ShortLinesAreSkippedAndReadingGoesOn) {
  WriteFile(kHeader + "1\t10\t0,5\t0\t1\n" + "\n" + "2\t20\t0,5\n" + "3\t30\t0,5\t0\n" + "4\t40\t0,5\t7\t2\n");
  const TSpecies& species = Load();
  // The empty and the three-field line are skipped; the four-field line is read
  // with weight 0, and the line after it is read too.
  ASSERT_EQ(species.YearList().size(), 3u);
  EXPECT_EQ(species.YearList()[1]->Age(), 3);
  EXPECT_EQ(species.YearList()[1]->Weight(), 0.0f);
  EXPECT_EQ(species.YearList()[2]->Age(), 4);
  EXPECT_EQ(Stocking(species).GetResult_SpeciesCountPerAge(3), 40);
  // Fish times weight for ages 1, 3 and 4: 10 * 1, 30 * 0 and 40 * 2.
  EXPECT_DOUBLE_EQ(Stocking(species).SumOfWeight(), 10 + 0 + 80);
}

TEST_F(ParameterFileTest, RowsWithoutAUsableAgeAreRefused) {
  // 2000000000 fits a 32-bit integer, so it takes a limit on the age itself to refuse it. The
  // stocking has a class for each age up to the highest, and such a row would ask for two billion.
  WriteFile(kHeader + "0\t5\t0,5\t0\t1\n" + "-3\t5\t0,5\t0\t1\n" + "x\t5\t0,5\t0\t1\n" + "\t5\t0,5\t0\t1\n" +
            "2,5\t5\t0,5\t0\t1\n" + "2000000000\t5\t0,5\t0\t1\n" + "2\t7\t0,5\t0\t1\n");
  const TSpecies& species = Load();
  ASSERT_EQ(species.YearList().size(), 1u);
  EXPECT_EQ(species.YearList()[0]->Age(), 2);
  EXPECT_EQ(Stocking(species).Result_CountOfAges(), 2);
}

TEST_F(ParameterFileTest, AnAgeBeyondTheClassesGrowsTheStocking) {
  WriteFile(kHeader + SixteenRows() + "17\t3\t0,5\t0\t10\n");
  const TSpecies& species = Load();
  EXPECT_EQ(species.YearList().size(), 17u);
  const TResults& stocking = Stocking(species);
  EXPECT_EQ(stocking.Result_CountOfAges(), 17);
  EXPECT_EQ(stocking.GetResult_SpeciesCountPerAge(16), 3);
  // The extra row adds 3 fish of weight 10, so 592 becomes 622.
  EXPECT_DOUBLE_EQ(stocking.SumOfWeight(), 2.0 * 296 + 30);
  EXPECT_EQ(stocking.CountAdult(), 106);  // classes 3 to 15 only
}

// Unlike a missing file, a file without rows still gives a species, and its stocking exists with
// no classes and sums of 0.
TEST_F(ParameterFileTest, HeaderOnlyGivesASpeciesWithoutRows) {
  WriteFile(kHeader);
  const TSpecies& species = Load();
  EXPECT_TRUE(species.YearList().empty());
  const TResults& stocking = Stocking(species);
  EXPECT_EQ(stocking.Result_CountOfAges(), 0);
  EXPECT_EQ(stocking.CountAdult(), 0);
  EXPECT_EQ(stocking.CountSubadult(), 0);
  EXPECT_EQ(stocking.SumOfWeight(), 0.0);
}

TEST_F(ParameterFileTest, MissingOrUnreadableFileGivesNoSpecies) {
  WriteFile(kHeader + SixteenRows());
  // Writing the file alone loads nothing.
  EXPECT_EQ(FList.Species().size(), 0u);
  Load();
  // The file must go first, as no directory can be made under its name while it exists.
  fs::remove(FFolder / "Parameter.txt");
  FList.Load_Species();  // the species of the earlier load goes
  EXPECT_TRUE(FList.Species().empty());
  fs::create_directory(FFolder / "Parameter.txt");  // exists, but is no file
  FList.Load_Species();
  EXPECT_TRUE(FList.Species().empty());
}

TEST_F(ParameterFileTest, LoadingAgainReplacesTheSpecies) {
  WriteFile(kHeader + SixteenRows());
  Load();
  Load();
  EXPECT_EQ(FList.Species().size(), 1u);
}

// The header's text is split after \xDF because a hex escape takes in every hex digit that
// follows, and the "e" is one.
TEST_F(ParameterFileTest, AnsiTextAndLineEndings) {
  // Windows-1252 header ("Größe"), a lone CR and a last line without a line break.
  WriteFile("Alter\tGr\xF6\xDF" "e\r1\t10\t0,5\t0\t1\r2\t20\t0,5\t0\t1");
  const TSpecies& species = Load();
  // If a lone CR did not end a line, the whole text would be the skipped first line and no row
  // would be left.
  ASSERT_EQ(species.YearList().size(), 2u);
  EXPECT_EQ(species.YearList()[1]->NumberAdult(), 20);
}

TEST(BundledDataTest, EveryExampleSectionHasSixteenAgeClasses) {
  LocaleScope locale(1033);
  for (const char* code : {"1", "2", "3", "4", "5"}) {
    TSpecieslist list;
    list.SetSpecieslist_Path(Utf8ToString(std::string(VLM_SOURCE_DIR) + "/Data/" + code + "/"));
    list.Load_Species();
    ASSERT_EQ(list.Species().size(), 1u) << code;
    const TSpecies& species = *list.Species()[0];
    ASSERT_EQ(species.YearList().size(), 16u) << code;
    for (int32_t k = 0; k < 16; ++k) {
      const TSpeciesParamPerAge& row = *species.YearList()[static_cast<size_t>(k)];
      EXPECT_EQ(row.Age(), k + 1);
      // A field that is no number reads as 0, so a rate above 0 also shows that the decimals were
      // understood.
      EXPECT_GT(row.SurvivalRate(), 0.0f);
      EXPECT_LE(row.SurvivalRate(), 1.0f);
      EXPECT_GT(row.Weight(), 0.0f);
      EXPECT_EQ(row.Reproduction() > 0, k >= 3) << code << " age " << k + 1;
    }
    EXPECT_GT(species.ResultList()[0]->CycleResults()->CountAdult(), 0);
  }
}
TEST(BundledDataTest, SectionsWithTheExampleParameterFilesSimulateFiftyYears) {
  LocaleScope locale(1033);
  TSectionlist list;
  list.SetYearsOfSimulation(50);
  for (const char* code : {"1", "2"}) {
    auto section = MakeSection(0, Utf8ToString(code),
                               {{u"AdultMax_Ind_Area", u"45"},
                                {u"SubadultMax_Ind_Area", u"120"},
                                {u"LarvMax_Ind_Area", u"2000"},
                                {u"Ha_spawn_Ind", u"25"},
                                {u"Predation_subad", u"5"},
                                {u"Predation_ad", u"2"}});
    section->Specieslist()->SetSpecieslist_Path(Utf8ToString(std::string(VLM_SOURCE_DIR) + "/Data/" + code + "/"));
    // Loaded before the section is moved into the list, since the local pointer must not be used
    // afterwards.
    section->Specieslist()->Load_Species();
    list.AddSection(std::move(section));
  }
  list.AddSection(MakeWeir(u"W1", u"1", u"2", {{u"p_ad_ww_up", u"15"}, {u"p_ad_Coeff_up", u"40"}}));
  // The survival of adults checked at the end belongs to this seed's course of random numbers.
  RandSeed = 99;
  list.RunSimulation();
  // Only entries 0 and 1 are river sections; the weir is entry 2.
  for (int32_t i = 0; i < 2; ++i) {
    const TSpecies& species = *list.GetSectionByIndex(i)->Specieslist()->Species().at(0);
    // The stocking and 50 simulated years.
    ASSERT_EQ(species.ResultList().size(), 51u);
    for (const auto& year : species.ResultList()) {
      const TResults& record = *year->CycleResults();
      for (int32_t k = 0; k < 16; ++k) EXPECT_GE(record.GetResult_SpeciesCountPerAge(k), 0);
    }
    EXPECT_GT(species.ResultList().back()->CycleResults()->CountAdult(), 0);
  }
}
}  // namespace
