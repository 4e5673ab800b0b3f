#pragma once
// Style tests run on a registry store of their own, the classic profile and
// every system function available.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/rtl/registry.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/themes/visual_styles.h"
#include "platform/ui/windowing/system_functions.h"

class StylesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = std::filesystem::temp_directory_path() / ("vlm_styles_" + std::to_string(::getpid()));
    std::filesystem::remove_all(Dir);
    TRegistry::SetStoreFileName(Utf8ToString((Dir / "registry.ini").string()));
    ResetPlatformProfile();
  }
  void TearDown() override {
    TRegistry::SetStoreFileName(String());
    std::filesystem::remove_all(Dir);
    ResetPlatformProfile();
    ResetFunctionAvailability();
    ResetVisualStyleState();
  }
  std::filesystem::path Dir;
};

inline const String kCommon2007 = u"Software\\Microsoft\\Office\\12.0\\Common";
inline const String kCommon2010 = u"Software\\Microsoft\\Office\\14.0\\Common";

// Creates the key (below HKEY_CURRENT_USER), with "Theme" when theme >= 0.
inline void WriteKey(const String& key, int32_t theme = -1) {
  TRegistry registry;
  registry.OpenKey(key, true);
  if (theme >= 0) registry.WriteInteger(u"Theme", theme);
  registry.CloseKey();
}
