#include "platform/ui/themes/visual_styles.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/system/platform_profile.h"
#include "platform/tests/graphics/graphics_test_support.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/system_functions.h"

namespace {

class VisualStylesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformProfile();
    PlatformProfile().VisualStyles = true;
  }
  void TearDown() override {
    ResetPlatformProfile();
    ResetVisualStyleState();
    ResetFunctionAvailability();
  }
};

// A theme opened for the test and closed after it.
struct Theme {
  explicit Theme(const char16_t* classes) : Handle(OpenThemeData(nullptr, classes)) {}
  ~Theme() {
    if (Handle) CloseThemeData(Handle);
  }
  HTHEME Handle;
};

TEST(VisualStylesOffTest, OffByDefaultSoNoThemeOpens) {
  ResetPlatformProfile();
  EXPECT_FALSE(IsThemeActive());
  EXPECT_EQ(OpenThemeData(nullptr, u"button"), nullptr);
  char16_t color[32] = {};
  EXPECT_EQ(GetCurrentThemeName(nullptr, 0, color, 32, nullptr, 0), E_THEMES_OFF);
}

TEST_F(VisualStylesTest, OpensTheFirstClassOfTheListItDraws) {
  struct Case {
    const char16_t* classes;
    bool opens;
  };
  for (const Case& c : {Case{u"Button", true}, Case{u"Edit;ComboBox", true}, Case{u"SPIN", true},
                        Case{u"tooltip", false}, Case{u"", false}}) {
    SCOPED_TRACE(StringToUtf8(c.classes));
    Theme theme(c.classes);
    EXPECT_EQ(theme.Handle != nullptr, c.opens);
  }
  EnableTheming(FALSE);
  EXPECT_FALSE(IsThemeActive());
  EXPECT_EQ(Theme(u"button").Handle, nullptr);
}

TEST_F(VisualStylesTest, ReportsTheThemeNamesOfTheProfileCutToTheirBuffers) {
  PlatformProfile().ThemeColorName = u"Metallic";
  char16_t file[260] = {}, color[255] = {}, size[4] = {};
  ASSERT_EQ(GetCurrentThemeName(file, 260, color, 255, size, 4), S_OK);
  EXPECT_EQ(String(file), PlatformProfile().ThemeFileName);
  EXPECT_EQ(String(color), u"Metallic");
  EXPECT_EQ(String(size), u"Nor");
  EXPECT_EQ(GetCurrentThemeName(nullptr, 0, color, 255, nullptr, 0), S_OK);
}

struct PixelCase {
  const char16_t* themeClass;
  int32_t part, state;
  int32_t x, y;
  COLORREF expected;
};

// Parts drawn into (2, 2, 22, 18) on a white 24 x 20 surface.
const PixelCase kPixels[] = {
    // Push button faces: border, the corner left out, the gradient's ends.
    {u"button", BP_PUSHBUTTON, PBS_NORMAL, 3, 2, RGB(112, 112, 112)},
    {u"button", BP_PUSHBUTTON, PBS_NORMAL, 2, 2, RGB(255, 255, 255)},
    {u"button", BP_PUSHBUTTON, PBS_NORMAL, 3, 3, RGB(242, 242, 242)},
    {u"button", BP_PUSHBUTTON, PBS_NORMAL, 3, 16, RGB(221, 221, 221)},
    {u"button", BP_PUSHBUTTON, PBS_HOT, 3, 2, RGB(60, 127, 177)},
    {u"button", BP_PUSHBUTTON, PBS_PRESSED, 21, 10, RGB(44, 98, 139)},
    {u"button", BP_PUSHBUTTON, PBS_DISABLED, 3, 17, RGB(173, 178, 181)},
    // Drop-down button: a seven-pixel arrow pointing down, centred.
    {u"combobox", CP_DROPDOWNBUTTON, CBXS_NORMAL, 8, 8, RGB(0, 0, 0)},
    {u"combobox", CP_DROPDOWNBUTTON, CBXS_NORMAL, 11, 11, RGB(0, 0, 0)},
    {u"combobox", CP_DROPDOWNBUTTON, CBXS_NORMAL, 10, 11, RGB(230, 230, 230)},
    {u"combobox", CP_DROPDOWNBUTTON, CBXS_HOT, 3, 2, RGB(60, 127, 177)},
    {u"combobox", CP_DROPDOWNBUTTON, CBXS_DISABLED, 11, 8, RGB(160, 160, 160)},
    // Spin arrows: five pixels wide, up and down.
    {u"spin", SPNP_UP, UPS_NORMAL, 11, 8, RGB(0, 0, 0)},
    {u"spin", SPNP_UP, UPS_NORMAL, 9, 10, RGB(0, 0, 0)},
    {u"spin", SPNP_DOWN, DNS_NORMAL, 9, 8, RGB(0, 0, 0)},
    {u"spin", SPNP_DOWN, DNS_NORMAL, 11, 10, RGB(0, 0, 0)},
    {u"spin", SPNP_DOWN, DNS_DISABLED, 11, 10, RGB(160, 160, 160)},
    // Check boxes: a 13-pixel box at (5, 3), the mark inside.
    {u"button", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, 5, 3, RGB(142, 143, 143)},
    {u"button", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, 11, 10, RGB(255, 255, 255)},
    {u"button", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, 4, 3, RGB(255, 255, 255)},
    {u"button", BP_CHECKBOX, CBS_CHECKEDNORMAL, 11, 10, RGB(33, 33, 33)},
    {u"button", BP_CHECKBOX, CBS_CHECKEDHOT, 5, 3, RGB(60, 127, 177)},
    {u"button", BP_CHECKBOX, CBS_CHECKEDDISABLED, 11, 10, RGB(141, 141, 141)},
    {u"button", BP_CHECKBOX, CBS_MIXEDNORMAL, 9, 7, RGB(33, 33, 33)},
    {u"button", BP_CHECKBOX, CBS_MIXEDPRESSED, 6, 4, RGB(194, 228, 246)},
    // Radio buttons: a circle, a dot when checked.
    {u"button", BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, 11, 9, RGB(255, 255, 255)},
    {u"button", BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, 11, 3, RGB(142, 143, 143)},
    {u"button", BP_RADIOBUTTON, RBS_UNCHECKEDNORMAL, 5, 3, RGB(255, 255, 255)},
    {u"button", BP_RADIOBUTTON, RBS_CHECKEDNORMAL, 11, 9, RGB(33, 33, 33)},
};

class ThemePixelTest : public VisualStylesTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(ThemePixelTest, DrawsThePartInItsState) {
  const PixelCase& c = GetParam();
  Theme theme(c.themeClass);
  ASSERT_NE(theme.Handle, nullptr);
  TestSurface surface(24, 20);
  TRect rect{2, 2, 22, 18};
  ASSERT_EQ(DrawThemeBackground(theme.Handle, surface.DC, c.part, c.state, &rect, nullptr), S_OK);
  EXPECT_EQ(surface.At(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
  EXPECT_EQ(surface.At(0, 0), kWhite);
  EXPECT_EQ(surface.At(23, 19), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Parts, ThemePixelTest, ::testing::ValuesIn(kPixels));

TEST_F(VisualStylesTest, StaysInsideTheClipRectangle) {
  Theme theme(u"button");
  TestSurface surface(24, 20);
  TRect rect{2, 2, 22, 18}, clip{0, 0, 12, 20};
  ASSERT_EQ(DrawThemeBackground(theme.Handle, surface.DC, BP_PUSHBUTTON, PBS_NORMAL, &rect, &clip), S_OK);
  EXPECT_EQ(surface.At(5, 2), RGB(112, 112, 112));
  EXPECT_EQ(surface.At(15, 2), kWhite);
}

TEST_F(VisualStylesTest, RefusesPartsItLacksAndClosedThemes) {
  Theme button(u"button"), spin(u"spin");
  TestSurface surface(10, 10);
  TRect rect{0, 0, 10, 10};
  EXPECT_EQ(DrawThemeBackground(button.Handle, surface.DC, 4, 1, &rect, nullptr), E_THEME_INVALIDARG);
  EXPECT_EQ(DrawThemeBackground(button.Handle, surface.DC, BP_CHECKBOX, 13, &rect, nullptr), E_THEME_INVALIDARG);
  EXPECT_EQ(DrawThemeBackground(spin.Handle, surface.DC, SPNP_UP, 5, &rect, nullptr), E_THEME_INVALIDARG);
  EXPECT_EQ(surface.Count(kWhite), 100);
  EXPECT_TRUE(IsThemePartDefined(button.Handle, BP_RADIOBUTTON, RBS_CHECKEDDISABLED));
  EXPECT_FALSE(IsThemePartDefined(button.Handle, BP_RADIOBUTTON, 9));

  HTHEME closed = OpenThemeData(nullptr, u"button");
  EXPECT_EQ(CloseThemeData(closed), S_OK);
  EXPECT_EQ(CloseThemeData(closed), E_HANDLE);
  EXPECT_EQ(DrawThemeBackground(closed, surface.DC, BP_PUSHBUTTON, 1, &rect, nullptr), E_HANDLE);
}

TEST_F(VisualStylesTest, AnswersThePartsColoursAndNoOtherProperties) {
  Theme combo(u"combobox");
  COLORREF color = 0;
  ASSERT_EQ(GetThemeColor(combo.Handle, CP_DROPDOWNBUTTON, CBXS_HOT, TMT_BORDERCOLOR, &color), S_OK);
  EXPECT_EQ(color, RGB(60, 127, 177));
  int32_t value = 0;
  EXPECT_EQ(GetThemeInt(combo.Handle, CP_DROPDOWNBUTTON, CBXS_HOT, 2401, &value), E_PROP_ID_UNSUPPORTED);
  EXPECT_EQ(GetThemeSysColor(combo.Handle, COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
}

TEST_F(VisualStylesTest, TheLibraryOffersAllItsFunctionsByName) {
  static const char* const kNames[] = {
      "OpenThemeData", "CloseThemeData", "DrawThemeBackground", "DrawThemeText", "GetThemeBackgroundContentRect",
      "GetThemeBackgroundExtent", "GetThemeTextExtent", "GetThemeTextMetrics", "GetThemeBackgroundRegion",
      "HitTestThemeBackground", "DrawThemeEdge", "DrawThemeIcon", "IsThemePartDefined",
      "IsThemeBackgroundPartiallyTransparent", "GetThemeColor", "GetThemeMetric", "GetThemeString", "GetThemeBool",
      "GetThemeInt", "GetThemeEnumValue", "GetThemePosition", "GetThemeFont", "GetThemeRect", "GetThemeMargins",
      "GetThemeIntList", "SetWindowTheme", "GetThemeFilename", "GetThemeSysColor", "GetThemeSysColorBrush",
      "GetThemeSysBool", "GetThemeSysSize", "GetThemeSysFont", "GetThemeSysString", "GetThemeSysInt",
      "IsThemeActive", "IsAppThemed", "GetWindowTheme", "EnableThemeDialogTexture", "IsThemeDialogTextureEnabled",
      "GetThemeAppProperties", "SetThemeAppProperties", "GetCurrentThemeName", "GetThemeDocumentationProperty",
      "DrawThemeParentBackground", "EnableTheming"};
  HMODULE library = LoadLibrary(u"UXTHEME.DLL");
  ASSERT_NE(library, nullptr);
  for (const char* name : kNames) EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
  EXPECT_EQ(GetProcAddress(library, "NoSuchFunction"), nullptr);

  SetLibraryAvailable(u"uxtheme.dll", false);
  EXPECT_EQ(LoadLibrary(u"UXTHEME.DLL"), nullptr);
  SetLibraryAvailable(u"uxtheme.dll", true);
  EXPECT_NE(LoadLibrary(u"uxtheme"), nullptr);
}

}  // namespace

namespace {

TEST_F(VisualStylesTest, TheParentPaintsBehindAChildAtTheChildsPlace) {
  RegisterRecordingClasses();
  HWND parent = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP, 0, 0, 60, 60, nullptr, 0, nullptr);
  HWND child = CreateWindowEx(0, kRecordingClass, u"", WS_CHILD, 10, 12, 20, 20, parent, 0, nullptr);
  TestHandler() = [&](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (window != parent || message != WM_ERASEBKGND) return false;
    // The parent marks the two pixels at the child's top-left corner.
    HBRUSH blue = CreateSolidBrush(kBlue);
    TRect mark{10, 12, 12, 14};
    FillRect(reinterpret_cast<HDC>(wParam), &mark, blue);
    DeleteObject(blue);
    result = 1;
    return true;
  };
  TestSurface surface(20, 20);
  EXPECT_EQ(DrawThemeParentBackground(child, surface.DC, nullptr), S_OK);
  EXPECT_EQ(surface.At(0, 0), kBlue);
  EXPECT_EQ(surface.At(1, 1), kBlue);
  EXPECT_EQ(surface.At(2, 2), kWhite);
  EXPECT_EQ(DrawThemeParentBackground(parent, surface.DC, nullptr), E_HANDLE);
  TestHandler() = nullptr;
  DestroyWindow(parent);
}

TEST_F(VisualStylesTest, WindowsKeepTheirThemeAndSettings) {
  HWND window = reinterpret_cast<HWND>(uintptr_t(0x1234));
  HTHEME theme = OpenThemeData(window, u"spin");
  EXPECT_EQ(GetWindowTheme(window), theme);
  EXPECT_EQ(SetWindowTheme(window, u"", nullptr), S_OK);
  EXPECT_EQ(GetWindowTheme(window), nullptr);
  EXPECT_EQ(SetWindowTheme(window, nullptr, nullptr), S_OK);
  EXPECT_EQ(GetWindowTheme(window), theme);
  EXPECT_FALSE(IsThemeDialogTextureEnabled(window));
  EnableThemeDialogTexture(window, 6);
  EXPECT_TRUE(IsThemeDialogTextureEnabled(window));
  CloseThemeData(theme);
  EXPECT_EQ(GetWindowTheme(window), nullptr);

  EXPECT_TRUE(IsAppThemed());
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT);
  EXPECT_FALSE(IsAppThemed());
}

TEST_F(VisualStylesTest, MeasuresAndHitTestsLikeThePlainRectangle) {
  Theme button(u"button");
  TRect bounds{0, 0, 40, 20}, content, extent;
  GetThemeBackgroundContentRect(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, &bounds, &content);
  EXPECT_EQ(content, (TRect{2, 2, 38, 18}));
  GetThemeBackgroundExtent(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, &content, &extent);
  EXPECT_EQ(extent, bounds);
  WORD hit = 99;
  HitTestThemeBackground(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, 0, &bounds, nullptr, TPoint{39, 19}, &hit);
  EXPECT_EQ(hit, HTCLIENT);
  HitTestThemeBackground(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, 0, &bounds, nullptr, TPoint{40, 5}, &hit);
  EXPECT_EQ(hit, HTNOWHERE);

  TestSurface surface(60, 20);
  TRect textBox{0, 0, 60, 20}, measured;
  ASSERT_EQ(GetThemeTextExtent(button.Handle, surface.DC, BP_PUSHBUTTON, PBS_NORMAL, u"Wide", -1, 0, &textBox,
                               &measured),
            S_OK);
  EXPECT_GT(measured.Right - measured.Left, 10);
  ASSERT_EQ(DrawThemeText(button.Handle, surface.DC, BP_PUSHBUTTON, PBS_NORMAL, u"Wide", -1, 0, 0, &textBox), S_OK);
  EXPECT_GT(surface.Count(kWhite), 0);
  EXPECT_LT(surface.Count(kWhite), 60 * 20);
}

}  // namespace
