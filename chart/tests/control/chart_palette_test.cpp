/*
 * Checks which palette a new chart starts with, how changing the palette index repaints, how the
 * back colour follows the back wall, which series colours count as free and what Assign copies.
 * The fixture points the registry at a store in a temporary folder, so a stored palette index
 * comes from the running test. A test has to store that index before it constructs a chart,
 * because the new chart already holds the palette when it is checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "chart/gallery/color_palettes.h"
#include "chart/tests/control/test_chart.h"
#include "chart/utils/editor_settings.h"
#include "platform/rtl/registry.h"

namespace {

// A registry store of its own, with or without a stored "DefaultPalette".
class ChartPaletteTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent runs apart, and the removal clears what an earlier run with
    // the same id may have left.
    Folder = std::filesystem::temp_directory_path() / ("vlm_chart_palette_" + std::to_string(::getpid()));
    std::filesystem::remove_all(Folder);
    TRegistry::SetStoreFileName(Utf8ToString((Folder / "registry.ini").string()));
  }
  void TearDown() override {
    TRegistry::SetStoreFileName(String());
    std::filesystem::remove_all(Folder);
  }
  // A failed ASSERT_TRUE returns from this helper only; the calling test goes on with its next
  // statement.
  static void StoreDefaultPalette(int32_t Index) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(ChartEditorKey, true));
    registry.WriteInteger(u"DefaultPalette", Index);
  }

  TTestDriver Driver;
  std::filesystem::path Folder;
};

TEST_F(ChartPaletteTest, ANewChartTakesThePaletteTheSettingsName) {
  struct TCase {
    std::optional<int32_t> Stored;
    int32_t Index;
    size_t Colours;
  };
  // The case without a stored value must come first, because later cases write to the same store.
  // Index 99 is kept as it is but gives an empty palette, like index 0.
  for (const TCase& c : {TCase{std::nullopt, 13, 12}, TCase{0, 0, 0}, TCase{4, 4, 8}, TCase{99, 99, 0}}) {
    if (c.Stored) StoreDefaultPalette(*c.Stored);
    TStepsChart chart(nullptr);
    EXPECT_EQ(chart.ColorPaletteIndex(), c.Index);
    EXPECT_EQ(chart.ColorPalette.size(), c.Colours);
    EXPECT_TRUE(chart.AutoRepaint());
  }
}

TEST_F(ChartPaletteTest, TheCurrentIndexAssignedChangesNothing) {
  TStepsChart chart(nullptr);
  // The extra entry makes 12 colours into 13, so a reload of palette 13 would show as a size of
  // 12.
  chart.ColorPalette.push_back(clRed);
  chart.Repaints = 0;
  chart.SetColorPaletteIndex(13);
  EXPECT_EQ(chart.Repaints, 0);
  EXPECT_EQ(chart.ColorPalette.size(), 13u);
  chart.SetColorPaletteIndex(5);
  EXPECT_EQ(chart.Repaints, 1);
  EXPECT_EQ(chart.ColorPalette, TColorPalettes::GetPalette(5));
}

TEST_F(ChartPaletteTest, BackColorIsTheWallsUnlessTheWallIsTransparent) {
  TStepsChart chart(nullptr);
  chart.BackWall()->SetTransparent(false);
  chart.SetBackColor(clYellow);
  EXPECT_EQ(chart.BackColor(), clYellow);
  chart.BackWall()->SetTransparent(true);
  EXPECT_EQ(chart.BackColor(), kChartBackground);
}

TEST_F(ChartPaletteTest, AFreeColourDiffersFromTheChartAndTheBackWall) {
  TStepsChart chart(nullptr);
  chart.BackWall()->SetColor(clAqua);
  TChartSeries series(nullptr);
  series.SetParentChart(&chart);
  series.SetSeriesColor(clRed);
  EXPECT_FALSE(chart.IsFreeSeriesColor(clRed, false, nullptr));
  // The third argument is a series left out of the search, so its own red does not block it.
  EXPECT_TRUE(chart.IsFreeSeriesColor(clRed, false, &series)) << "its own colour";
  EXPECT_FALSE(chart.IsFreeSeriesColor(clAqua, true, nullptr));
  // With the second argument true, the wall's and the chart's background colours are taken too;
  // with false, the same clAqua is free.
  EXPECT_FALSE(chart.IsFreeSeriesColor(kChartBackground, true, nullptr));
  EXPECT_TRUE(chart.IsFreeSeriesColor(clAqua, false, nullptr));
}

TEST_F(ChartPaletteTest, AssignCopiesSettingsAndPaletteButNoSeries) {
  TStepsChart source(nullptr), target(nullptr);
  source.SetColorPaletteIndex(3);
  source.Title()->Text()->Add(u"Fish");
  TChartSeries sourceSeries(nullptr), targetSeries(nullptr);
  sourceSeries.SetParentChart(&source);
  targetSeries.SetParentChart(&target);
  target.Assign(&source);
  EXPECT_EQ(target.ColorPaletteIndex(), 3);
  EXPECT_EQ(target.Title()->Text()->Strings(0), u"Fish");
  ASSERT_EQ(target.SeriesCount(), 1);
  // The target keeps its own series, and the source's series is not moved over.
  EXPECT_EQ(target.Series(0), &targetSeries);
  EXPECT_EQ(source.SeriesCount(), 1);
}

}  // namespace
