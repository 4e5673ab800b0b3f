/*
 * Checks the chart's default palette and the registration of its hand cursor. The palette is one
 * global list that SetChartDefaultPalette replaces and DefaultPaletteColor reads by index, so the
 * fixture resets it after each test and the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/utils/default_palette.h"
#include "chart/utils/hand_cursor.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/cursors.h"

namespace {

// Puts the default colours back after a test changed the palette.
struct PaletteTest : testing::Test {
  void TearDown() override { ResetChartDefaultPalette(); }
};

}  // namespace

TEST_F(PaletteTest, StartUpFillsTheTwentyDefaultColoursInOrder) {
  // A TColor holds red in its lowest byte and blue in its third, so 0x0000FF is red and 0xFF0000
  // is blue.
  const std::vector<TColor> expected = {0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0xFFFFFF, 0x808080, 0xFF00FF,
                                        0x808000, 0x800000, 0x000080, 0x00FF00, 0x008080, 0x800080, 0xC0C0C0,
                                        0xFFFF00, 0x000000, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};
  EXPECT_EQ(ChartDefaultPalette(), expected);
}

// An index is taken round the 20 colours in both directions: 41 = 2 * 20 + 1 gives colour 1, and
// -1 gives the last, colour 19.
TEST_F(PaletteTest, IndexesCountRoundThePalette) {
  const struct {
    int32_t Index;
    TColor Expected;
  } cases[] = {{0, 0x0000FF}, {19, 0xA4A0A0}, {20, 0x0000FF}, {21, 0x008000}, {41, 0x008000}, {-1, 0xA4A0A0}};
  for (const auto& c : cases) EXPECT_EQ(DefaultPaletteColor(c.Index), c.Expected) << "index " << c.Index;
}

TEST_F(PaletteTest, ASetPaletteIsCopiedAndOneColourRestoresTheDefaults) {
  std::vector<TColor> own = {clRed, clBlue, clGreen};
  SetChartDefaultPalette(own);
  own[0] = clBlack;
  EXPECT_EQ(DefaultPaletteColor(0), clRed) << "the palette keeps a copy";
  // With three colours set, index 4 wraps to 1.
  EXPECT_EQ(DefaultPaletteColor(4), clBlue);
  const TColor one[] = {clYellow};
  SetChartDefaultPalette(one);
  EXPECT_EQ(ChartDefaultPalette().size(), 20u);
  EXPECT_EQ(DefaultPaletteColor(1), TColor(0x008000));
  SetChartDefaultPalette({});
  EXPECT_EQ(ChartDefaultPalette().size(), 20u) << "an empty palette would leave no colour to give";
}

TEST(HandCursorTest, StartUpRegistersTheHandCursorFromItsResource) {
  HCURSOR cursor = Screen()->Cursors(crZadHand);
  EXPECT_NE(cursor, HCURSOR(IDC_ARROW));
  EXPECT_EQ(cursor, LoadCursor(nullptr, u"ZAD_CURSOR_HAND"));
  EXPECT_NE(CursorImage(cursor), nullptr);
}
