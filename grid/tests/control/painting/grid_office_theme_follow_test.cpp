// Following the office suite's colour scheme: the matching preset once per
// changed scheme. The scheme is faked in a registry store of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/registry.h"
#include "platform/system/platform_profile.h"

namespace {

// Checks which style presets a grid applies when it reads the office theme number from the
// registry. The grid subclass logs each style it is given and still passes it to the real grid, so
// a test can check both the calls and the resulting look. A test writes a theme number into the
// fixture's temporary store, calls FollowOfficeTheme, then reads the log.
class ThemeFollowingGrid : public TRevUvarorEvur {
 public:
  ThemeFollowingGrid() : TRevUvarorEvur(nullptr) {}
  std::vector<TDazGridStyle> AppliedStyles;
  void SetStyle(TDazGridStyle AStyle) override {
    // Logged before forwarding because the base call can set a further style from inside itself;
    // the requested preset thus stays ahead of the nested one, which the check on front() relies
    // on.
    AppliedStyles.push_back(AStyle);
    TRevUvarorEvur::SetStyle(AStyle);
  }
};

class GridOfficeThemeFollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreDir = std::filesystem::temp_directory_path() / ("vlm_grid_theme_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so no old theme value is
    // read.
    std::filesystem::remove_all(StoreDir);
    TRegistry::SetStoreFileName(Utf8ToString((StoreDir / "registry.ini").string()));
    ResetPlatformProfile();
  }
  void TearDown() override {
    TRegistry::SetStoreFileName(String());
    std::filesystem::remove_all(StoreDir);
    ResetPlatformProfile();
  }
  static void SetOfficeTheme(const char16_t* commonKey, int32_t theme) {
    TRegistry registry;
    // The true lets the key be created, as the store starts out empty.
    registry.OpenKey(commonKey, true);
    registry.WriteInteger(u"Theme", theme);
    registry.CloseKey();
  }
  static void SetOffice2010Theme(int32_t theme) { SetOfficeTheme(u"Software\\Microsoft\\Office\\14.0\\Common", theme); }
  std::filesystem::path StoreDir;
};

TEST_F(GridOfficeThemeFollowTest, AnUnchangedSchemeIsAppliedOnce) {
  ThemeFollowingGrid grid;
  SetOffice2010Theme(3);
  grid.FollowOfficeTheme();
  // Theme is still 3, so this call must not log the black preset again.
  grid.FollowOfficeTheme();
  // The preset's look change applies the look's own preset on the way.
  EXPECT_EQ(std::count(grid.AppliedStyles.begin(), grid.AppliedStyles.end(), gsOffice2010Black), 1);
  EXPECT_EQ(grid.ComponentStyle(), tsOffice2010Black);
  EXPECT_EQ(grid.FixedGradientColor(fgcFrom), TColor(0x6A6A6A));

  SetOffice2010Theme(2);
  grid.FollowOfficeTheme();
  EXPECT_EQ(std::count(grid.AppliedStyles.begin(), grid.AppliedStyles.end(), gsOffice2010Silver), 1);
  EXPECT_EQ(grid.ComponentStyle(), tsOffice2010Silver);
}

TEST_F(GridOfficeThemeFollowTest, TheOffice2007SilverAndBlackSchemesKeepTheOffice2007SelectionFace) {
  const std::pair<int32_t, TDazGridStyle> cases[] = {{2, gsOffice2007Silver}, {3, gsOffice2007Obsidian}};
  for (const auto& [theme, style] : cases) {
    SCOPED_TRACE(theme);
    // A new grid per case starts with an empty log, so front() belongs to this theme number; the
    // store is kept, and 3 overwrites 2.
    ThemeFollowingGrid grid;
    SetOfficeTheme(u"Software\\Microsoft\\Office\\12.0\\Common", theme);
    grid.FollowOfficeTheme();
    // The preset's look change applies the look's own preset on the way.
    EXPECT_EQ(grid.AppliedStyles.front(), style);
    EXPECT_EQ(grid.SelectionStyle(), ssOffice2007);
  }
}

}  // namespace
