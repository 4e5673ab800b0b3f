#include "chart/gallery/color_palettes.h"

#include <gtest/gtest.h>

#include "chart/control/custom_chart.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/chart_series.h"
#include "platform/backend/offscreen/test_driver.h"

namespace {

TEST(ColorPalettesTest, EachIndexHasItsTableAndOthersNone) {
  struct TCase {
    int32_t Index;
    size_t Count;
    TColor First;
  };
  for (const TCase& c : {TCase{0, 0, 0}, TCase{1, 22, 0xFF9999}, TCase{8, 25, 0x000099}, TCase{13, 12, 0xA36644},
                         TCase{16, 4, 0x5AE6C8}, TCase{17, 0, 0}, TCase{-1, 0, 0}, TCase{1000, 0, 0}}) {
    const std::vector<TColor> palette = TColorPalettes::GetPalette(c.Index);
    EXPECT_EQ(palette.size(), c.Count) << c.Index;
    if (!palette.empty()) {
      EXPECT_EQ(palette.front(), c.First) << c.Index;
    }
  }
  EXPECT_EQ(TColorPalettes::GetPalette(13).back(), 0xB4B4B4);
}

TEST(ColorPalettesTest, TheNamesFollowTheMessageTableInIndexOrder) {
  const TColorPalettes& names = PaletteNames();
  ASSERT_EQ(names.Count(), TColorPalettes::kCount);
  EXPECT_EQ(names.Strings(0), ChartMessage(cmRurUrire));
  EXPECT_EQ(names.Strings(13), ChartMessage(cmStage));
  EXPECT_EQ(names.Strings(16), u"BlackIsBack");
}

TEST(ColorPalettesTest, AddToListsDefaultFirstAndAttachesTheIndexes) {
  struct TCase {
    bool AddDefault;
    int32_t Lines;
    int32_t LineOfIndex13;
  };
  for (const TCase& c : {TCase{true, 18, 14}, TCase{false, 17, 13}}) {
    TStringList items;
    TColorPalettes::AddTo(&items, c.AddDefault);
    ASSERT_EQ(items.Count(), c.Lines);
    if (c.AddDefault) {
      EXPECT_EQ(items.Strings(0), u"Default");
    }
    EXPECT_EQ(items.Strings(c.LineOfIndex13), ChartMessage(cmStage));
    EXPECT_EQ(TColorPalettes::PaletteIndexOf(&items, c.LineOfIndex13), 13);
  }
}

TEST(ColorPalettesTest, ApplyingAPaletteRecoloursOnlyAutomaticSeries) {
  TTestDriver driver;
  TCustomChart chart(nullptr);
  chart.SetColorPaletteIndex(0);
  chart.SetColor(clWhite);
  TChartSeries automatic(nullptr), own(nullptr);
  automatic.SetParentChart(&chart);
  own.SetParentChart(&chart);
  own.SetSeriesColor(clRed);
  TColorPalettes::ApplyPalette(&chart, 13);
  EXPECT_EQ(chart.ColorPaletteIndex(), 13);
  EXPECT_EQ(chart.ColorPalette, TColorPalettes::GetPalette(13));
  EXPECT_EQ(automatic.SeriesColor(), 0xA36644);
  EXPECT_EQ(own.SeriesColor(), clRed);

  // A first colour taken by the back wall is skipped.
  chart.BackWall()->SetColor(0x359CF3);
  TColorPalettes::ApplyPalette(&chart, std::vector<TColor>{0x359CF3, 0x144CF1});
  EXPECT_EQ(automatic.SeriesColor(), 0x144CF1);

  TColorPalettes::ApplyPalette(&chart, 0);
  EXPECT_TRUE(chart.ColorPalette.empty()) << "the panel's default colours apply";
  EXPECT_EQ(chart.ColorPaletteIndex(), 0);
}

}  // namespace
