// The window procedure follows a changed colour scheme: the system's theme
// message and the scheme notifier's message apply the matching preset, only
// with AutoThemeAdapt. The scheme is faked in a registry store of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/registry.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// The colour-scheme notifier's message.
constexpr UINT kThemeMessageSchemeChanged = 0x0BB1;

class GridThemeMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreDir = std::filesystem::temp_directory_path() / ("vlm_grid_theme_msg_" + std::to_string(::getpid()));
    std::filesystem::remove_all(StoreDir);
    TRegistry::SetStoreFileName(Utf8ToString((StoreDir / "registry.ini").string()));
    ResetPlatformProfile();
    TRegistry registry;
    registry.OpenKey(u"Software\\Microsoft\\Office\\14.0\\Common", true);
    registry.WriteInteger(u"Theme", 3);
    registry.CloseKey();
  }
  void TearDown() override {
    TRegistry::SetStoreFileName(String());
    std::filesystem::remove_all(StoreDir);
    ResetPlatformProfile();
  }
  std::filesystem::path StoreDir;
};

TEST_F(GridThemeMessageTest, ASchemeMessageAppliesTheMatchingPresetWithAutoThemeAdapt) {
  struct Case {
    UINT message;
    bool adapt;
    bool follows;
  };
  for (const Case& c : {Case{WM_THEMECHANGED, true, true}, Case{kThemeMessageSchemeChanged, true, true},
                        Case{WM_THEMECHANGED, false, false}, Case{kThemeMessageSchemeChanged, false, false}}) {
    SCOPED_TRACE(std::to_string(c.message) + " " + std::to_string(c.adapt));
    TRevUvarorEvur grid(nullptr);
    grid.SetAutoThemeAdapt(c.adapt);
    grid.Perform(c.message, 0, 0);
    EXPECT_EQ(grid.ComponentStyle() == tsOffice2010Black, c.follows);
  }
}

}  // namespace
