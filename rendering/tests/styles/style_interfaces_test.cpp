/*
 * Pins the numeric values of the style and scheme enumerations and the mapping from a detected
 * Office scheme to a style preset.
 */
#include "rendering/styles/style_interfaces.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(StyleInterfacesTest, PresetsAndSchemesKeepTheirStoredOrder) {
  EXPECT_EQ(int(tsOffice2003Blue), 0);
  // An enumerator inserted before the end would shift those after it; tsCustom stays at 8 with
  // later presets following it.
  EXPECT_EQ(int(tsCustom), 8);
  EXPECT_EQ(int(tsOffice2007Silver), 9);
  EXPECT_EQ(int(tsOffice2010Black), 15);
  EXPECT_EQ(int(ot2007Blue), 4);
  EXPECT_EQ(int(otUnknown), 10);
}

TEST(StyleInterfacesTest, EachDetectedSchemeMapsToItsPreset) {
  // The names do not match one to one: 2007 blue maps to Luna and 2007 black to Obsidian.
  const std::vector<std::pair<TOfficeTheme, TZUVStyle>> table = {
      {ot2003Blue, tsOffice2003Blue},       {ot2003Silver, tsOffice2003Silver},
      {ot2003Olive, tsOffice2003Olive},     {ot2003Classic, tsOffice2003Classic},
      {ot2007Blue, tsOffice2007Luna},       {ot2007Silver, tsOffice2007Silver},
      {ot2007Black, tsOffice2007Obsidian},  {ot2010Blue, tsOffice2010Blue},
      {ot2010Silver, tsOffice2010Silver},   {ot2010Black, tsOffice2010Black}};
  for (auto [theme, style] : table) {
    SCOPED_TRACE(int(theme));
    ASSERT_TRUE(StyleForOfficeTheme(theme).has_value());
    EXPECT_EQ(*StyleForOfficeTheme(theme), style);
  }
  // An unknown scheme has no preset, so callers must test the result before using it.
  EXPECT_FALSE(StyleForOfficeTheme(otUnknown).has_value());
}

}  // namespace
