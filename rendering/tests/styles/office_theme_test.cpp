/*
 * Tests how the Office colour scheme, the Office version and a few system features are detected
 * from registry keys and the platform profile. The scheme tests are table driven: each case
 * arranges its own keys and profile, then one detection call is compared with the expected scheme.
 * The fixture gives each test an empty registry store and the classic profile, so a case states
 * only what differs from that.
 */
#include "rendering/styles/office_theme.h"

#include <functional>

#include "rendering/tests/styles/styles_test_support.h"

namespace {

struct DetectionCase {
  const char* name;
  // Runs inside the test body, after SetUp has switched to the private store; doing the writes
  // while the table is built would miss that store.
  std::function<void()> arrange;
  TOfficeTheme expected;
};

class OfficeThemeTest : public StylesTest, public ::testing::WithParamInterface<DetectionCase> {};

void Styles(const String& colorName) {
  PlatformProfile().VisualStyles = true;
  PlatformProfile().ThemeColorName = colorName;
}

// The order of precedence is the 2010 value, the 2007 value, then the visual style. Values 1, 2
// and 3 mean blue, silver and black. Another number gives ot2003Blue without consulting the visual
// style, whereas a missing value moves on to the next source.
const DetectionCase kCases[] = {
    {"no keys, styles off", [] {}, ot2003Classic},
    {"2007 black", [] { WriteKey(kCommon2007, 3); }, ot2007Black},
    {"2007 unknown value", [] { WriteKey(kCommon2007, 5); }, ot2003Blue},
    {"2007 blue", [] { WriteKey(kCommon2007, 1); }, ot2007Blue},
    {"2007 silver", [] { WriteKey(kCommon2007, 2); }, ot2007Silver},
    {"2010 before 2007",
     [] {
       WriteKey(kCommon2010, 3);
       WriteKey(kCommon2007, 1);
     },
     ot2010Black},
    {"2010 silver", [] { WriteKey(kCommon2010, 2); }, ot2010Silver},
    {"2010 key without value",
     [] {
       // The key alone, without a Theme value, does not stop the search, so the 2007 value 2
       // decides.
       WriteKey(kCommon2010);
       WriteKey(kCommon2007, 2);
     },
     ot2007Silver},
    {"2010 unknown value", [] { WriteKey(kCommon2010, 7); }, ot2003Blue},
    {"2010 value of another type",
     [] {
       TRegistry registry;
       registry.OpenKey(kCommon2010, true);
       // A string "3" is not taken as the number 3; it counts as missing and the 2007 key decides.
       registry.WriteString(u"Theme", u"3");
       WriteKey(kCommon2007, 1);
     },
     ot2007Blue},
    {"styles, normal colour", [] { Styles(u"NormalColor"); }, ot2003Blue},
    {"styles, homestead", [] { Styles(u"HomeStead"); }, ot2003Olive},
    {"styles, metallic", [] { Styles(u"Metallic"); }, ot2003Silver},
    {"styles, another scheme", [] { Styles(u"Aqua"); }, ot2003Classic},
    {"styles, old common controls",
     [] {
       Styles(u"Metallic");
       // The remaining cases each take away one condition from the working metallic setup, and any
       // one of them is enough to fall back to classic.
       PlatformProfile().CommonControlsMajor = 5;
     },
     ot2003Classic},
    {"styles, Windows 2000",
     [] {
       Styles(u"Metallic");
       // Version 5.0 is Windows 2000; visual styles came with XP, which is 5.1.
       PlatformProfile().WindowsMajor = 5;
       PlatformProfile().WindowsMinor = 0;
     },
     ot2003Classic},
    {"styles, no style library",
     [] {
       Styles(u"Metallic");
       SetLibraryAvailable(u"uxtheme.dll", false);
     },
     ot2003Classic},
};

TEST_P(OfficeThemeTest, DetectsTheScheme) {
  GetParam().arrange();
  EXPECT_EQ(DetectOfficeTheme(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, OfficeThemeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "2007 black" becomes "2007_black". Case names must still be
                           // unique after the replacement.
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

using OfficeVersionTest = StylesTest;

TEST_F(OfficeVersionTest, TheGeneralKeyTellsTheSuite) {
  EXPECT_EQ(DetectOfficeVersion(), 0);
  WriteKey(kCommon2007, 2);
  // A Common key with a Theme value does not count as an installed suite; the General key below it
  // does.
  EXPECT_EQ(DetectOfficeVersion(), 0);
  WriteKey(kCommon2007 + u"\\General");
  EXPECT_EQ(DetectOfficeVersion(), 1);
  WriteKey(kCommon2010 + u"\\General");
  // The 2007 keys are still there, so the newer suite wins when both are found.
  EXPECT_EQ(DetectOfficeVersion(), 2);
}

TEST_F(OfficeVersionTest, ReadingTheValueClosesTheKey) {
  TRegistry registry;
  // -1 marks a missing value, which keeps it apart from any scheme number.
  EXPECT_EQ(ReadOfficeThemeValue(registry, kCommon2007), -1);
  WriteKey(kCommon2007, 2);
  EXPECT_EQ(ReadOfficeThemeValue(registry, kCommon2007), 2);
  EXPECT_FALSE(registry.KeyOpen());
}

TEST_F(OfficeVersionTest, TheUiFontFollowsTheLocaleFunction) {
  EXPECT_TRUE(KernelHasLocaleInfoEx());
  EXPECT_EQ(DefaultUIFontName(), u"Segoe UI");
  SetFunctionAvailable(u"GetLocaleInfoEx", false);
  EXPECT_FALSE(KernelHasLocaleInfoEx());
  EXPECT_EQ(DefaultUIFontName(), u"Tahoma");
}

TEST_F(OfficeVersionTest, SystemVersions) {
  struct Case {
    int32_t major, minor;
    bool xp;
  };
  // The minor number matters only for major 5: 6.0 passes although its minor is 0, and 4.9 fails
  // although its minor is higher.
  for (Case c : {Case{5, 0, false}, Case{5, 1, true}, Case{6, 0, true}, Case{4, 9, false}}) {
    PlatformProfile().WindowsMajor = c.major;
    PlatformProfile().WindowsMinor = c.minor;
    EXPECT_EQ(IsWindowsXPOrLater(), c.xp) << c.major << "." << c.minor;
  }
  // The loop left the Windows version at 4.9, so this also shows that the check looks at the
  // common controls version alone.
  EXPECT_TRUE(IsComCtlVersion6());
  PlatformProfile().CommonControlsMajor = 5;
  EXPECT_FALSE(IsComCtlVersion6());
}

}  // namespace
