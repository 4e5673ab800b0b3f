// The result display of the bundled river system after a real run with a
// fixed seed: what the charts draw and the summary list shows for a year,
// read back from the windows and compared with the model's figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/windows/ResultCharts.h"
#include "app/model/Section.h"
#include "app/files/SectionControls.h"
#include "app/tests/support/ResultWindow.h"
#include "app/tests/support/TestRiver.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/point_series.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/random.h"
#include "platform/ui/controls/lists/value_list_editor.h"

namespace {

constexpr uint32_t kDisplaySeed = 19700101;

// Runs the whole program path before the test body: a private copy of the data folder, named by
// process id, is loaded and simulated for 50 years, so nothing is written to the source tree's own
// data.
class BundledResultDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = std::filesystem::temp_directory_path() / ("vlm-display-" + std::to_string(::getpid()));
    // Leftovers of an earlier process with the same id have to go first: the recursive copy below
    // has no overwrite option and fails on a file that exists.
    std::filesystem::remove_all(Folder);
    std::filesystem::copy(std::filesystem::path(VLM_SOURCE_DIR) / "Data", Folder,
                          std::filesystem::copy_options::recursive);
    Controls.HandTo(List);
    List.SetSections_Path(Utf8ToString(Folder.string() + "/"));
    List.SetSections_File(Utf8ToString((Folder / "Sections.xls").string()));
    List.Load_Sections();
    List.Load_Species();
    List.SetYearsOfSimulation(50);
    // Seeded directly before the run, so that no number drawn while loading can shift the sequence
    // the run gets.
    RandSeed = kDisplaySeed;
    List.RunSimulation();
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }

  const TResults& Year(int32_t section, int32_t y) const { return YearOf(*List.GetSectionByIndex(section), y); }

  TTestDriver Driver;
  LocaleScope Locale{kGerman};
  std::filesystem::path Folder;
  // Declared before List and so destroyed after it: the list has been handed these controls.
  TSectionControls Controls;
  TSectionlist List;
};

TEST_F(BundledResultDisplayTest, AYearOfARunIsDrawnInEveryChartAndSummedInTheList) {
  TResultWindow window(List);
  List.ShowSummarychartAllSectionsPerYear();
  window.ShowYear(10);
  window.Paint(Driver);
  // The loops below index sections 0 to 4, so any other count has to stop the test here.
  ASSERT_EQ(List.GetSectioncount(), 5);

  int64_t adults = 0, subadults = 0;
  double biomass = 0;
  // For each of the sixteen age classes a section's chart has to show that section's own count,
  // and the total chart the sum over the five sections.
  for (int32_t k = 0; k < 16; ++k) {
    int64_t total = 0;
    for (int32_t i = 0; i < 5; ++i) {
      total += Year(i, 10).GetResult_SpeciesCountPerAge(k);
      ExpectAgeClassBarDrawn(*window.SectionCharts[static_cast<size_t>(i)].Chart, k,
                             Year(i, 10).GetResult_SpeciesCountPerAge(k));
    }
    ExpectAgeClassBarDrawn(*window.Chart_AgeClassDistribution, k, static_cast<double>(total));
  }
  bool eggFlood = false, larvaFlood = false;
  for (int32_t i = 0; i < 5; ++i) {
    adults += Year(i, 10).CountAdult();
    subadults += Year(i, 10).CountSubadult();
    biomass += Year(i, 10).SumOfWeight();
    eggFlood = eggFlood || Year(i, 10).IsImpactFloodEgg();
    larvaFlood = larvaFlood || Year(i, 10).IsImpactFloodLarve();
  }
  TStrings& rows = *window.vleSummary->Strings();
  EXPECT_EQ(window.vleSummary->TitleCaptions()->Strings(0), u"Total - Year 10");
  // The flags add as 0 or 1: three fixed rows, a fourth if any section had one kind of flood in
  // year 10, a fifth if both kinds occurred.
  ASSERT_EQ(rows.Count(), 3 + eggFlood + larvaFlood);
  EXPECT_EQ(rows.Strings(0), u"No. Adults [Ind]=" + IntToStr(adults));
  EXPECT_EQ(rows.Strings(1), u"No. Subdults [Ind]=" + IntToStr(subadults));
  EXPECT_EQ(rows.Strings(2), u"Biomass [kg]=" + FloatToStrF(biomass, ffNumber, 8, 0));
  // Without fish the comparisons above could hold with zeros on both sides.
  EXPECT_GT(adults, 0) << "the run has fish to show";

  // The per-year chart: the marker at year 10 up to the axis' maximum, and
  // egg-flood markers exactly in the years with an egg flood.
  TChart& perYear = *window.Chart_NumberAdults;
  EXPECT_EQ(window.PerYear.Marker->YValues()->GetValue(0), perYear.LeftAxis()->Maximum());
  const int32_t x = perYear.BottomAxis()->CalcXPosValue(10);
  // Halfway between the pixels of the axis maximum and of 0, which lies on the marker if it is
  // drawn over the full height; two greens are accepted there.
  const int32_t middle =
      (perYear.LeftAxis()->CalcYPosValue(perYear.LeftAxis()->Maximum()) + perYear.LeftAxis()->CalcYPosValue(0)) / 2;
  EXPECT_TRUE(DrawnNear(perYear, x, middle, 0, clGreen) || DrawnNear(perYear, x, middle, 0, clLime));
  std::vector<double> floodYears, expected;
  for (int32_t i = 0; i < window.PerYear.ImpactFloodEgg->Count(); ++i)
    floodYears.push_back(window.PerYear.ImpactFloodEgg->XValues()->GetValue(i));
  // A year counts once however many sections were flooded in it. The vectors are compared whole,
  // so a missing, doubled or misplaced marker fails too.
  for (int32_t y = 1; y <= 50; ++y) {
    bool flood = false;
    for (int32_t i = 0; i < 5; ++i) flood = flood || Year(i, y).IsImpactFloodEgg();
    if (flood) expected.push_back(y);
  }
  EXPECT_EQ(floodYears, expected);
  // Two empty lists would also be equal, so the seed has to give at least one egg flood.
  EXPECT_FALSE(expected.empty()) << "the seed gives egg floods";
  EXPECT_EQ(window.PerYear.CountAdults->Count(), 50);
}

}  // namespace
