#include "controls/dropdown/appearance/color_mixing.h"

#include <gtest/gtest.h>

namespace {

// clBtnFace is (212, 208, 200) in the classic scheme.
constexpr TColor kBtnFaceRgb = 0xC8D0D4;

struct BlendCase {
  TColor Color1, Color2;
  int32_t Percent;
  TColor Expected;
};

class Blends : public testing::TestWithParam<BlendCase> {};

TEST_P(Blends, MixTheChannels) {
  const BlendCase& c = GetParam();
  EXPECT_EQ(BlendColor(c.Color1, c.Color2, c.Percent), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Blends,
    testing::Values(BlendCase{clBtnFace, clWhite, 100, clBtnFace},  // returned as given, not converted
                    BlendCase{clBtnFace, clWhite, 150, clBtnFace}, BlendCase{clRed, clHighlight, 0, clHighlight},
                    BlendCase{clRed, clWhite, -5, clWhite},
                    BlendCase{clBlack, clWhite, 50, 0x808080},  // 127.5 rounds to the even 128
                    BlendCase{clWhite, clBlack, 50, 0x808080},
                    BlendCase{clRed, clBlue, 25, 0xBF0040},  // 63.75 and 191.25
                    BlendCase{clBtnFace, clBlack, 50, 0x64686A},
                    // Exact halves that a decimal share cannot hold: 244.5, 250.5, 202.5 go to the even one.
                    BlendCase{0x000069, clWhite, 7, 0xEDEDF4}, BlendCase{0x00001E, clWhite, 2, 0xFAFAFA},
                    BlendCase{0x000005, clWhite, 21, 0xC9C9CA}));

struct ShadeCase {
  TColor Color;
  int32_t Red, Green, Blue;
  TColor Expected;
};

class Shades : public testing::TestWithParam<ShadeCase> {};

TEST_P(Shades, DarkenOrLiftEachChannel) {
  const ShadeCase& c = GetParam();
  EXPECT_EQ(ShadeColor(c.Color, c.Red, c.Green, c.Blue), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Shades,
    testing::Values(ShadeCase{0x000080, -10, 20, 20, 0x141473},  // red 0.9 * 128 = 115; empty channels lifted
                    ShadeCase{0xF5F0E1, -10, -10, 0, 0xF5D8CA},  // 202.5 rounds to the even 202
                    ShadeCase{0xF9D2B2, -10, -10, 0, 0xF9BDA0},
                    ShadeCase{clWhite, 50, 50, 50, clWhite},  // a positive percentage changes a full channel not
                    ShadeCase{clBtnFace, -50, -50, -50, 0x64686A},
                    ShadeCase{clBlack, 300, -5, 0, 0x00002C},        // 300 keeps its low byte; negative lifts nothing
                    ShadeCase{0x808080, -200, 0, -100, 0x008080}));  // -128 keeps its low byte 0x80

TEST(ColorMixing, SystemColoursUseTheirCurrentValue) { EXPECT_EQ(ShadeColor(clBtnFace, 0, 0, 0), kBtnFaceRgb); }

}  // namespace
