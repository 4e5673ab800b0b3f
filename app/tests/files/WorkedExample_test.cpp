// The worked example of the user's guide (docs/example: three river sections,
// two weirs, a parameter file per section) end to end without a window,
// copied into a folder of its own: loaded, simulated and exported as the
// guide tells. The figures the guide quotes are checked here, so the guide
// cannot drift from the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/files/SectionControls.h"
#include "app/model/Section.h"
#include "app/tests/support/TestRiver.h"
#include "app/tests/support/WorkbookFile.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/support/test_folder.h"

namespace {
namespace fs = std::filesystem;

// The totals of one year over all river sections, as the summary list shows them.
struct TSummary {
  int32_t Year;
  int64_t Adults;
  int64_t Subadults;
  String Biomass;  // as the list shows it under an English locale

  bool operator==(const TSummary&) const = default;
};

void PrintTo(const TSummary& s, std::ostream* os) {
  *os << "{" << s.Year << ", " << s.Adults << ", " << s.Subadults << ", u\"" << StringToUtf8(s.Biomass) << "\"}";
}

// The user's guide and the example's files as they ship.
const fs::path kGuide = fs::path(VLM_SOURCE_DIR) / "docs" / "user-guide.md";
const fs::path kExample = fs::path(VLM_SOURCE_DIR) / "docs" / "example";

// The lines of a text file without their line ends.
std::vector<std::string> LinesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A table row of the guide: "| a | b | c |".
std::string GuideRow(const std::vector<std::string>& cells) {
  std::string row = "|";
  for (const std::string& cell : cells) row += " " + cell + " |";
  return row;
}

class WorkedExampleTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    CopyExample();
    Controls.HandTo(List);
    List.SetSections_Path(Utf8ToString(Folder.Path().string() + "/"));
    List.SetSections_File(Utf8ToString((Folder / "Sections.xls").string()));
    List.SetYearsOfSimulation(50);
    Load();
  }

  // The example's files as they ship, over whatever the folder holds.
  void CopyExample() const {
    fs::copy(kExample, Folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  void Load() {
    List.Load_Sections();
    List.Load_Species();
  }

  void SetClimateFactors(float variability, float floodEggs, float floodLarvae) {
    List.SetEnvironmentalVariabilty(variability);
    List.SetFloodProbabilityEggs(floodEggs);
    List.SetFloodProbabilityLarve(floodLarvae);
  }

  TSummary SummaryOf(int32_t year) const {
    TSummary summary{year, 0, 0, u""};
    double biomass = 0;
    for (int32_t i = 0; i < List.GetSectioncount(); ++i) {
      const TResults& results = YearOf(*List.GetSectionByIndex(i), year);
      summary.Adults += results.CountAdult();
      summary.Subadults += results.CountSubadult();
      biomass += results.SumOfWeight();
    }
    const LocaleScope english{kEnglish};
    summary.Biomass = FloatToStrF(biomass, ffNumber, 8, 0);
    return summary;
  }

  LocaleScope Locale{GetParam()};
  const TestFolder Folder{"vlm-worked-example"};
  TSectionControls Controls;
  TSectionlist List;
};

TEST_P(WorkedExampleTest, LoadsThreeSectionsAndTwoWeirsWithTheStockingOfTheParameterFiles) {
  ASSERT_EQ(List.GetSectionsCount(), 5);
  ASSERT_EQ(List.GetSectioncount(), 3);
  const char16_t* codes[] = {u"1", u"2", u"3", u"W1", u"W2"};
  for (int32_t i = 0; i < 5; ++i) {
    const TSection& section = *List.GetSectionByIndex(i);
    EXPECT_EQ(section.Section_Code(), codes[i]);
    ASSERT_EQ(section.Specieslist()->Species().size(), i < 3 ? 1u : 0u) << i;
    if (i < 3) {
      EXPECT_EQ(section.Specieslist()->Species().front()->YearList().size(), 16u) << i;
    }
  }
  EXPECT_FLOAT_EQ(List.GetSectionByIndex(0)->Get_DataByKey(u"Area_ha"), 3.6f);
  EXPECT_FLOAT_EQ(List.GetSectionByIndex(2)->Get_DataByKey(u"AdultMax_Ind_Area"), 70.0f);
  EXPECT_EQ(List.FindContinuum(u"1", u"2"), List.GetSectionByIndex(3));
  EXPECT_EQ(List.FindContinuum(u"2", u"3"), List.GetSectionByIndex(4));
  EXPECT_FLOAT_EQ(List.GetSectionByIndex(4)->Get_DataByKey(u"p_ad_Coeff_down"), 60.0f);

  const TSpecies& species = *List.GetSectionByIndex(0)->Specieslist()->Species().front();
  EXPECT_FLOAT_EQ(species.YearList()[1]->SurvivalRate(), 0.3f) << "a decimal point under either locale";
  EXPECT_FLOAT_EQ(species.YearList()[3]->Reproduction(), 250.0f);
  EXPECT_FLOAT_EQ(species.YearList()[15]->Weight(), 14.0f);
  // The stocking the guide quotes for year 0; section 3 starts empty.
  EXPECT_EQ(SummaryOf(0), (TSummary{0, 69, 165, u"261"}));
  for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(CountOf(*List.GetSectionByIndex(2), 0, k), 0) << k;
}

TEST_P(WorkedExampleTest, ARunWithoutChanceGivesTheFiguresTheGuideQuotes) {
  SetClimateFactors(0, 0, 0);
  RandSeed = GetParam();  // any seed: nothing is left to chance
  List.RunSimulation();
  const std::vector<TSummary> quoted = {{0, 69, 165, u"261"},  {1, 62, 156, u"235"},   {2, 64, 207, u"273"},
                                        {5, 92, 295, u"393"},  {10, 137, 330, u"607"}, {25, 138, 330, u"672"},
                                        {50, 137, 330, u"669"}};
  const std::string guide = ReadBytes(kGuide);
  for (const TSummary& figures : quoted) {
    EXPECT_EQ(SummaryOf(figures.Year), figures);
    const std::string row = GuideRow({std::to_string(figures.Year), std::to_string(figures.Adults),
                                      std::to_string(figures.Subadults), StringToUtf8(figures.Biomass)});
    EXPECT_NE(guide.find(row), std::string::npos) << "the guide's table of this run lacks " << row;
  }
}

// The guide's step 5 with the example's figures: every weir moves larvae from
// the numbers before the step, so section 2 keeps three quarters of its own
// larvae and gains those coming over W1, and the figure the guide quotes for
// taking the weirs in sheet order is not the program's.
TEST_P(WorkedExampleTest, EveryWeirMovesLarvaeFromTheNumbersBeforeTheStep) {
  SetClimateFactors(0, 0, 0);
  RandSeed = GetParam();
  List.RunSimulation();
  // Section 1 keeps 280 of its 400 larvae and sends 108 over W1; section 2
  // keeps 562 of its 750 (W2 takes a quarter of them, not of 858) and gets the 108.
  EXPECT_EQ(CountOf(*List.GetSectionByIndex(0), 1, 0), 280);
  EXPECT_EQ(CountOf(*List.GetSectionByIndex(1), 1, 0), 670);
  const std::string guide = ReadBytes(kGuide);
  EXPECT_NE(guide.find("section 2 ends the step with 670 larvae"), std::string::npos);
}

// The guide says the weirs' larval upstream values change no result: the
// larvae they move are replaced by the year's offspring right after.
TEST_P(WorkedExampleTest, TheLarvalUpstreamValuesOfTheWeirsChangeNoResult) {
  SetClimateFactors(0, 0, 0);
  const auto everyCount = [&] {
    List.RunSimulation();
    std::vector<int32_t> counts;
    for (int32_t i = 0; i < 3; ++i)
      for (int32_t year = 1; year <= 50; ++year)
        for (int32_t k = 0; k < 16; ++k) counts.push_back(CountOf(*List.GetSectionByIndex(i), year, k));
    return counts;
  };
  const std::vector<int32_t> before = everyCount();
  for (const int32_t weir : {3, 4})
    for (const auto& parameter : List.GetSectionByIndex(weir)->Datalist())
      if (parameter->FKey == u"p_larv_ww_up" || parameter->FKey == u"p_larv_Coeff_up") parameter->FValue = u"50";
  ASSERT_FLOAT_EQ(List.GetSectionByIndex(3)->Get_DataByKey(u"p_larv_ww_up"), 50.0f);
  EXPECT_EQ(everyCount(), before);
}

// The guide shows the example's sheets row by row and its first parameter
// file line by line: they are the files that ship.
TEST(WorkedExampleGuideTest, ShowsTheSheetsAndTheParameterFileThatShip) {
  const std::string guide = ReadBytes(kGuide);
  int32_t row = 0;
  for (const std::string& line : LinesOf(kExample / "sections-source.txt")) {
    if (line.empty() || line.starts_with("#")) continue;
    if (line.starts_with("[")) {
      row = 0;
      continue;
    }
    std::vector<std::string> cells = {std::to_string(++row)};
    for (size_t from = 0, to; from <= line.size(); from = to + 1) {
      to = std::min(line.find('\t', from), line.size());
      cells.push_back(line.substr(from, to - from));
    }
    EXPECT_NE(guide.find(GuideRow(cells)), std::string::npos) << GuideRow(cells);
  }
  for (const std::string& line : LinesOf(kExample / "1" / "Parameter.txt"))
    EXPECT_NE(guide.find("\n    " + line + "\n"), std::string::npos) << line;
}

TEST_P(WorkedExampleTest, FishReachTheUnstockedThirdSectionOverTheSecondWeirAndTheExportHoldsThem) {
  SetClimateFactors(0.2f, 0.1f, 0.05f);
  RandSeed = 20261215;
  List.RunSimulation();
  const TSection& third = *List.GetSectionByIndex(2);
  EXPECT_GT(YearOf(third, 1).CountSubadult() + YearOf(third, 1).CountAdult(), 0) << "they come down over W2";
  EXPECT_GT(YearOf(third, 10).CountAdult(), 0);
  EXPECT_GT(CountOf(third, 10, 0), CountOf(third, 1, 0)) << "by year 10 its adults add young to those drifting in";

  List.ExportSections();
  const auto sheets = ReadWorkbookFile(Utf8ToString((Folder / "Result.xls").string()));
  // Besides a sheet per river section, the new workbook's own empty sheet.
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_TRUE(sheets.contains(u"Sheet1"));
  for (int32_t i = 0; i < 3; ++i) {
    const String name = u"Section " + IntToStr(i + 1);
    ASSERT_TRUE(sheets.contains(name)) << StringToUtf8(name);
    const TSheetRows& rows = sheets.at(name);
    ASSERT_EQ(rows.size(), 30u) << "A1 to AZ30";
    ASSERT_EQ(rows[0].size(), 52u);
    EXPECT_EQ(rows[0][0], u"River system");
    EXPECT_EQ(rows[1][1], u"3");
    EXPECT_EQ(rows[2][1], IntToStr(i + 1));
    EXPECT_EQ(rows[4][1], FloatToStr(0.2)) << "a number cell";
    EXPECT_EQ(rows[13][0], u"Age - Year");
    EXPECT_EQ(rows[13][1], u"Default stocking");
    EXPECT_EQ(rows[13][51], u"50") << "AZ14";
    const TSection& section = *List.GetSectionByIndex(i);
    for (int32_t k = 0; k < 16; ++k) {
      EXPECT_EQ(rows[14 + k][0], IntToStr(k + 1));
      for (int32_t e : {0, 1, 50}) EXPECT_EQ(rows[14 + k][1 + e], IntToStr(CountOf(section, e, k))) << name.size();
    }

    const std::string csv =
        ReadBytes(Folder / std::to_string(i + 1) / ("Result_Section" + std::to_string(i + 1) + ".csv"));
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<std::string> lines;
    for (size_t start = 3, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(csv.substr(start, end - start));
    ASSERT_EQ(lines.size(), 31u);
    // A table line has no quoted fields but the empty ones: 55 fields.
    EXPECT_EQ(std::count(lines[20].begin(), lines[20].end(), ','), 54) << lines[20];
    EXPECT_TRUE(lines[13].starts_with("Age - Year,Default stocking,1,2,")) << lines[13];
    EXPECT_TRUE(lines[14].starts_with("1," + std::to_string(CountOf(section, 0, 0)) + ",")) << lines[14];
  }
}

// Damaged copies of the example give the messages the guide names: a file
// that is no workbook on loading, a parameter file short of an age class
// (its line missing, or its fields parted by blanks instead of tabs) on running.
TEST_P(WorkedExampleTest, DamagedFilesGiveTheMessagesTheGuideNames) {
  const auto replaceLine = [&](const std::string& file, const std::string& line, const std::string& by) {
    std::string text = ReadBytes(Folder / file);
    const size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << file << ": " << line;
    text.replace(at, line.size(), by);
    std::ofstream(Folder / file, std::ios::binary | std::ios::trunc) << text;
  };
  struct TCase {
    const char* Damage;
    std::function<void()> Make;
    bool OnLoading;
    String Message;
  };
  const String workbook = Utf8ToString((Folder / "Sections.xls").string());
  const TCase cases[] = {
      {"no workbook", [&] { std::ofstream(Folder / "Sections.xls", std::ios::trunc) << "Section_Code\tLength_m\n"; },
       true, u"The file \"" + workbook + u"\" is invalid"},
      {"a missing line", [&] { replaceLine("2/Parameter.txt", "16\t0\t0.5\t2000\t14\n", ""); }, false,
       u"River section \"2\": species \"Huchen\" has parameters for 15 age classes, 16 are needed"},
      {"blanks instead of tabs",
       [&] { replaceLine("1/Parameter.txt", "7\t3\t0.8\t1000\t3.8\n", "7 3 0.8 1000 3.8\n"); }, false,
       u"River section \"1\": species \"Huchen\" has parameters for 15 age classes, 16 are needed"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Damage);
    CopyExample();
    c.Make();
    String message;
    try {
      Load();
      if (!c.OnLoading) List.RunSimulation();
    } catch (const Exception& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, c.Message);
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, WorkedExampleTest, ::testing::Values(1033u, 1031u),
                         [](const auto& info) { return info.param == 1031u ? "German" : "English"; });

}  // namespace
