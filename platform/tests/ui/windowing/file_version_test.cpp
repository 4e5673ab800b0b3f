/*
 * Checks the version query as callers use it: ask for the size, fetch the block into a buffer of
 * that size, then look up the root entry. The platform profile is state shared by the whole
 * process and decides the answers, so each test sets what it needs and the fixture resets it
 * afterwards.
 */
#include "platform/ui/windowing/file_version.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/system/platform_profile.h"

namespace {

class FileVersionTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetPlatformProfile(); }
};

TEST_F(FileVersionTest, TheCommonControlsAnswerTheProfilesVersion) {
  PlatformProfile().CommonControlsMajor = 5;
  PlatformProfile().CommonControlsMinor = 82;
  for (const char16_t* name : {u"comctl32.dll", u"C:/Windows/System32/COMCTL32.DLL"}) {
    // Starts at a nonzero value so that the later check proves the call wrote 0.
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSizeW(name, &handle);
    ASSERT_EQ(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(handle, 0u);
    std::vector<uint8_t> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(name, handle, size, data.data()));
    void* block = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), u"\\", &block, &length));
    EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(block);
    EXPECT_EQ(info->dwSignature, VS_FFI_SIGNATURE);
    // The major version fills the high word and the minor the low word: 5 and 82 (0x52) give
    // 0x00050052.
    EXPECT_EQ(info->dwFileVersionMS, 0x00050052u);
    EXPECT_FALSE(VerQueryValueW(data.data(), u"\\StringFileInfo", &block, &length));
  }
}

TEST_F(FileVersionTest, FilesWithoutAVersionResourceAnswerNothing) {
  PlatformProfile().CommonControlsVersionInfo = false;
  uint8_t data[sizeof(VS_FIXEDFILEINFO)] = {};
  for (const char16_t* name : {u"comctl32.dll", u"kernel32.dll", u""}) {
    EXPECT_EQ(GetFileVersionInfoSizeW(name, nullptr), 0u);
    EXPECT_FALSE(GetFileVersionInfoW(name, 0, sizeof data, data));
  }
  PlatformProfile().CommonControlsVersionInfo = true;
  // The version information is switched on again first, so the size, one byte short, is what makes
  // the call fail.
  EXPECT_FALSE(GetFileVersionInfoW(u"comctl32.dll", 0, sizeof data - 1, data)) << "buffer too small";
}

}  // namespace
