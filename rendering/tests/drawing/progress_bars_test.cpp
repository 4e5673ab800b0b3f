/*
 * Draws two kinds of progress bar and reads them back as pixels: a cell bar whose label is split
 * between two text colours, and a levelled bar whose colours depend on the percentage reached.
 * Each fixture reduces the picture to a few numbers, such as the column where the fill ends or the
 * runs of one colour along a row, and the tests compare these with values worked out from the
 * bar's extent. Fill, empty part, text and border have distinct colours so that they can be told
 * apart.
 */
#include "platform/rtl/format_settings.h"
#include "platform/rtl/math.h"
#include "rendering/drawing/progress_bars.h"
#include "rendering/tests/drawing/drawing_test_support.h"

namespace {

constexpr TColor kFill = RGB(0, 160, 0), kText = RGB(250, 250, 0), kEmpty = RGB(200, 200, 255),
                 kEmptyText = RGB(0, 0, 120), kBorder = RGB(90, 0, 0);

class ProgressBarsTest : public DrawingTest {
 protected:
  // Draws the classic bar in (10, 5) .. (110, 25) less margins of 2 and 3,
  // so the bar itself is (12, 8) .. (108, 22), 96 pixels wide.
  void Bar(double value, int32_t min, int32_t max, const String& format) {
    // Some tests draw several bars in turn, so each starts on a white surface.
    Clear(120, 30);
    Canvas()->Brush()->SetColor(clWhite);
    DrawCellProgressBar(Canvas(), {10, 5, 110, 25}, kFill, kText, kEmpty, kEmptyText, value, 2, 3, min, max, format,
                        kBorder, false);
  }
  // The first column of the bar's row 9 (above any label) in the empty colour.
  int32_t FilledUpTo() {
    // A result of 12 means an empty bar and 108 a full one.
    for (int32_t x = 12; x < 108; ++x)
      if (Pixel(x, 9) == kEmpty) return x;
    return 108;
  }
  // Columns of text ink (either text colour) in the bar.
  std::pair<int32_t, int32_t> LabelColumns() {
    int32_t first = -1, last = -1;
    for (int32_t x = 12; x < 108; ++x)
      for (int32_t y = 8; y < 22; ++y) {
        const TColor c = Pixel(x, y);
        // Whatever is neither fill nor empty counts as text, which takes in smoothed glyph edges
        // in mixed colours.
        if (c == kFill || c == kEmpty) continue;
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }
};

TEST_F(ProgressBarsTest, WithoutFormatTheRoundedValueIsThePercentageAndTheLabel) {
  Bar(150, 0, 100, u"");
  EXPECT_EQ(FilledUpTo(), 108);  // limited to a full bar
  const auto [first, last] = LabelColumns();
  ASSERT_GE(first, 0);
  // The label "150%" centred in the bar.
  EXPECT_NEAR(last - first + 1, Canvas()->TextWidth(u"150%"), 2);
  // The middle of 12 .. 108 is 60.
  EXPECT_NEAR((first + last) / 2.0, 60, 2);
  // Frames: the border colour one pixel out, the brush colour one further.
  EXPECT_EQ(Pixel(11, 15), kBorder);
  EXPECT_EQ(Pixel(60, 22), kBorder);
  EXPECT_EQ(Pixel(10, 15), clWhite);
  EXPECT_EQ(Pixel(9, 15), clWhite);
}

TEST_F(ProgressBarsTest, AFormatPlacesTheValueInItsRangeWithTheLocalesSeparator) {
  TFormatSettings& settings = FormatSettings;
  // The separator is a global setting, so it is saved here and put back right after the drawing,
  // before any check can fail.
  const char16_t separator = settings.DecimalSeparator;
  settings.DecimalSeparator = u',';
  Bar(150, 0, 200, u"%.1f");
  settings.DecimalSeparator = separator;
  // 150 in 0 .. 200 is 0.75, and 0.75 * 96 = 72.
  EXPECT_EQ(FilledUpTo(), 12 + 72);  // three quarters of 96
  const auto [first, last] = LabelColumns();
  EXPECT_NEAR(last - first + 1, Canvas()->TextWidth(u"150,0"), 2);
  EXPECT_NEAR((first + last) / 2.0, 60, 2);
}

TEST_F(ProgressBarsTest, TheLabelChangesColourWhereTheBarEnds) {
  Bar(100, 0, 200, u"%d");  // half a bar: the split runs through the label's middle
  EXPECT_EQ(FilledUpTo(), 60);
  // The checks inside the loop would also pass with no label at all, so these flags prove that
  // both text colours occur.
  bool textOverFill = false, textOverEmpty = false;
  for (int32_t x = 12; x < 108; ++x)
    for (int32_t y = 8; y < 22; ++y) {
      textOverFill |= Pixel(x, y) == kText;
      textOverEmpty |= Pixel(x, y) == kEmptyText;
      EXPECT_FALSE(x < 60 && Pixel(x, y) == kEmptyText) << x;
      EXPECT_FALSE(x >= 60 && Pixel(x, y) == kText) << x;
    }
  EXPECT_TRUE(textOverFill);
  EXPECT_TRUE(textOverEmpty);
}

TEST_F(ProgressBarsTest, AnEmptyRangeIsFullAtItsValueAndEmptyBelow) {
  // With min equal to max there is no span to take a proportion of: 50 reaches the limit and fills
  // the bar, 49 leaves it empty.
  Bar(50, 50, 50, u"%d");
  EXPECT_EQ(FilledUpTo(), 108);
  Bar(49, 50, 50, u"%d");
  EXPECT_EQ(FilledUpTo(), 12);
  // A value below the minimum gives an empty bar.
  Bar(-20, 0, 100, u"%d");
  EXPECT_EQ(FilledUpTo(), 12);
}

class LevelledProgressTest : public DrawingTest {
 protected:
  // A horizontal bar of 52 pixels: a usable extent of 50.
  static constexpr TRect kBar{0, 0, 52, 12};
  // The level limits keep their defaults unless a test sets them.
  TProgressLevels Levels() {
    TProgressLevels levels;
    levels.Level0Color = RGB(0, 200, 0);
    levels.Level1Color = RGB(200, 200, 0);
    levels.Level2Color = RGB(250, 120, 0);
    levels.Level3Color = RGB(200, 0, 0);
    levels.UnCompleteColor = RGB(240, 240, 240);
    // A label would interrupt the colour runs along row 6.
    levels.ShowPercentage = false;
    return levels;
  }
  // Runs of a colour along row 6: their start and length.
  std::vector<std::pair<int32_t, int32_t>> Runs(TColor color) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t x = 0; x < kBar.Right; ++x)
      if (Pixel(x, 6) == color) {
        // A run goes on while its start plus its length equals x. After {2, 7} that is 9, so a
        // pixel at 11 opens a new run.
        if (runs.empty() || runs.back().first + runs.back().second != x)
          runs.push_back({x, 1});
        else
          ++runs.back().second;
      }
    return runs;
  }
};

TEST_F(LevelledProgressTest, BlocksOfSevenPixelsWithAPartialBlockAfterThem) {
  TProgressLevels levels = Levels();
  levels.CompletionSmooth = false;
  DrawLevelledProgress(Canvas(), kBar, 40, levels);
  // 40 % of 50 is 20: two whole blocks, 20 mod 9 = 2 leaves no partial one.
  using Runs_ = std::vector<std::pair<int32_t, int32_t>>;
  // Blocks repeat every 9 pixels, 7 of colour and 2 of gap, starting at 2: columns 2 .. 8 and 11
  // .. 17.
  EXPECT_EQ(Runs(levels.Level0Color), (Runs_{{2, 7}, {11, 7}}));
  Clear(60, 40);
  DrawLevelledProgress(Canvas(), kBar, 46, levels);
  // 46 % is 23: two blocks and a partial block of 23 mod 9 - 1 = 4 pixels.
  EXPECT_EQ(Runs(levels.Level0Color), (Runs_{{2, 7}, {11, 7}, {20, 4}}));
  EXPECT_EQ(Pixel(2, 1), levels.UnCompleteColor);  // blocks stay two pixels inside
  EXPECT_EQ(Pixel(2, 2), levels.Level0Color);
  EXPECT_EQ(Pixel(0, 6), levels.BorderColor);
  Clear(60, 40);
  DrawLevelledProgress(Canvas(), kBar, 2, levels);  // 1 pixel: no block
  EXPECT_TRUE(Runs(levels.Level0Color).empty());
}

TEST_F(LevelledProgressTest, TheColourPairFollowsTheLevelReached) {
  const TProgressLevels levels = Levels();
  // 69 and 70 lie on either side of the first limit.
  const std::pair<int32_t, TColor> cases[] = {
      {69, levels.Level0Color}, {70, levels.Level1Color}, {95, levels.Level2Color}, {100, levels.Level3Color}};
  for (const auto& [percent, color] : cases) {
    Clear(60, 40);
    DrawLevelledProgress(Canvas(), kBar, percent, levels);
    using Runs_ = std::vector<std::pair<int32_t, int32_t>>;
    // 69 % of 50 is 34.5 and 95 % is 47.5, so the result depends on how halves are rounded; Round
    // sets the rule the bar must match.
    const int32_t length = int32_t(Round(50.0L * percent / 100));
    EXPECT_EQ(Runs(color), (Runs_{{1, length}})) << percent;
  }
}

TEST_F(LevelledProgressTest, StackedSegmentsChangeColourAtTheLevels) {
  TProgressLevels levels = Levels();
  levels.Stacked = true;
  levels.Level1Perc = 50;
  levels.Level2Perc = 80;
  DrawLevelledProgress(Canvas(), kBar, 100, levels);
  using Runs_ = std::vector<std::pair<int32_t, int32_t>>;
  // The usable 50 pixels begin at x = 1, so 50 % ends at 1 + 25 = 26, 80 % at 1 + 40 = 41 and 100
  // % at 51.
  EXPECT_EQ(Runs(levels.Level0Color), (Runs_{{1, 25}}));
  EXPECT_EQ(Runs(levels.Level1Color), (Runs_{{26, 15}}));
  // At 100 % the segment above the second limit has Level3Color, not Level2Color.
  EXPECT_EQ(Runs(levels.Level3Color), (Runs_{{41, 10}}));
  Clear(60, 40);
  DrawLevelledProgress(Canvas(), kBar, 60, levels);
  // 60 % is 30 pixels, which leaves 5 for the second segment after the first 25.
  EXPECT_EQ(Runs(levels.Level1Color), (Runs_{{26, 5}}));
  EXPECT_TRUE(Runs(levels.Level3Color).empty());
}

TEST_F(LevelledProgressTest, VerticalBarsGrowFromTheBottom) {
  TProgressLevels levels = Levels();
  levels.Vertical = true;
  // The bar is 52 pixels tall and would not fit the default height of 40.
  Clear(60, 60);
  DrawLevelledProgress(Canvas(), {0, 0, 12, 52}, 50, levels);
  // The usable rows are 1 .. 50. Half of them, 25, fill rows 26 .. 50.
  EXPECT_EQ(Pixel(6, 50), levels.Level0Color);
  EXPECT_EQ(Pixel(6, 26), levels.Level0Color);
  EXPECT_EQ(Pixel(6, 25), levels.UnCompleteColor);
}

TEST_F(LevelledProgressTest, ThePercentageIsWrittenCentredInTheCompleteFontColour) {
  TProgressLevels levels = Levels();
  TFont font;
  // Only a pointer is stored, so the font has to outlive the drawing call.
  levels.Font = &font;
  levels.ShowPercentage = true;
  levels.CompleteFontColor = RGB(0, 0, 200);
  Clear(100, 20);
  // At 10 % the fill ends near x = 10, so the centred label lies over the empty part and still
  // takes CompleteFontColor.
  DrawLevelledProgress(Canvas(), {0, 0, 100, 20}, 10, levels);
  int32_t first = -1, last = -1;
  for (int32_t x = 0; x < 100; ++x)
    for (int32_t y = 0; y < 20; ++y)
      if (Pixel(x, y) == levels.CompleteFontColor) {
        if (first < 0) first = x;
        last = x;
      }
  ASSERT_GE(first, 0);
  EXPECT_NEAR((first + last) / 2.0, 50, 2);
}

}  // namespace
