/*
 * Checks the drawn visual styles through the theme API: which classes open, what their parts look
 * like pixel by pixel, how they are measured, and how themes belong to windows. Most tests follow
 * one path: the fixture turns styles on in the platform profile, a Theme opens a class, the part
 * is drawn onto a small white TestSurface, and single pixels or colour counts are compared. The
 * profile and the theming switches are shared by all tests, so the fixture puts them back after
 * each one.
 */
#include "platform/ui/themes/visual_styles.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/system/platform_profile.h"
#include "platform/tests/graphics/graphics_test_support.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/themes/window_theme.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

// Starts each test from a fresh profile with styles on. The reset has to come first, since it
// would also undo the switch, and styles are off by default.
class VisualStylesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformProfile();
    PlatformProfile().VisualStyles = true;
  }
  void TearDown() override {
    ResetPlatformProfile();
    // Tests here call EnableTheming, SetThemeAppProperties and SetWindowTheme, whose effects would
    // otherwise reach the next test.
    ResetVisualStyleState();
    ResetFunctionAvailability();
  }
};

// A theme opened for the test and closed after it.
struct Theme {
  // Opens without a window, so the theme is bound to none. The handle is null when no class of the
  // list is drawn or theming is off, and the tests rely on being able to look at that.
  explicit Theme(const char16_t* classes) : Handle(OpenThemeData(nullptr, classes)) {}
  ~Theme() {
    if (Handle) CloseThemeData(Handle);
  }
  HTHEME Handle;
};

// A plain TEST on purpose: the fixture would turn the styles on, and the point here is the state
// right after the reset.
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
  // Class names match in any case, and one string may name several classes separated by
  // semicolons. ListView and the empty string show that a class without drawing yields no handle
  // instead of a theme that fails later.
  for (const Case& c :
       {Case{u"Button", true}, Case{u"Edit;ComboBox", true}, Case{u"SPIN", true}, Case{u"TrackBar", true},
        Case{u"Progress", true}, Case{u"Status", true}, Case{u"TreeView", true}, Case{u"Tooltip", true},
        Case{u"Header", true}, Case{u"ListView", false}, Case{u"", false}}) {
    SCOPED_TRACE(StringToUtf8(c.classes));
    Theme theme(c.classes);
    EXPECT_EQ(theme.Handle != nullptr, c.opens);
  }
  // Switching theming off at run time stops new themes from opening, although the fixture had
  // turned styles on.
  EnableTheming(FALSE);
  EXPECT_FALSE(IsThemeActive());
  EXPECT_EQ(Theme(u"button").Handle, nullptr);
}

TEST_F(VisualStylesTest, ReportsTheThemeNamesOfTheProfileCutToTheirBuffers) {
  PlatformProfile().ThemeColorName = u"Metallic";
  // The size buffer is too short on purpose: four characters leave room for three of the name and
  // the terminating zero, so the result is Nor. A name that does not fit is cut and still reported
  // with S_OK.
  char16_t file[260] = {}, color[255] = {}, size[4] = {};
  ASSERT_EQ(GetCurrentThemeName(file, 260, color, 255, size, 4), S_OK);
  EXPECT_EQ(String(file), PlatformProfile().ThemeFileName);
  EXPECT_EQ(String(color), u"Metallic");
  EXPECT_EQ(String(size), u"Nor");
  // A caller may ask for one name only; null buffers of length zero are skipped.
  EXPECT_EQ(GetCurrentThemeName(nullptr, 0, color, 255, nullptr, 0), S_OK);
}

// One pixel to look at after drawing one part in one state. The coordinates are those of the
// surface, not of the part, which covers columns 2 to 21 and rows 2 to 17. Row 2 is thus its top
// border, row 3 the first line of the face and row 16 the last. Centred glyphs follow from the 20
// x 16 size: a 13-pixel box starts at 2 + (20 - 13) / 2 = 5 across and 2 + (16 - 13) / 2 = 3 down.
struct PixelCase {
  const char16_t* themeClass;
  int32_t part, state;
  int32_t x, y;
  // The surface starts out white, so an expected white can mean that the part left the pixel
  // alone, as at a rounded corner, or that it painted it white.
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
    // Horizontal spin arrows: three columns, the base five pixels tall.
    {u"spin", SPNP_UPHORZ, UPHZS_NORMAL, 10, 7, RGB(0, 0, 0)},
    {u"spin", SPNP_UPHORZ, UPHZS_NORMAL, 12, 9, RGB(0, 0, 0)},
    {u"spin", SPNP_UPHORZ, UPHZS_NORMAL, 12, 8, RGB(234, 234, 234)},
    {u"spin", SPNP_DOWNHORZ, DNHZS_NORMAL, 12, 11, RGB(0, 0, 0)},
    {u"spin", SPNP_DOWNHORZ, DNHZS_NORMAL, 10, 9, RGB(0, 0, 0)},
    {u"spin", SPNP_DOWNHORZ, DNHZS_HOT, 3, 2, RGB(60, 127, 177)},
    // Track-bar channel: square corners, flat fill.
    {u"trackbar", TKP_TRACK, TRS_NORMAL, 2, 2, RGB(176, 176, 176)},
    {u"trackbar", TKP_TRACKVERT, TRS_NORMAL, 10, 10, RGB(231, 234, 234)},
    // Square thumbs in their five states.
    {u"trackbar", TKP_THUMB, TUS_NORMAL, 3, 2, RGB(112, 112, 112)},
    {u"trackbar", TKP_THUMB, TUS_NORMAL, 2, 2, RGB(255, 255, 255)},
    {u"trackbar", TKP_THUMB, TUS_HOT, 3, 2, RGB(60, 127, 177)},
    {u"trackbar", TKP_THUMB, TUS_PRESSED, 21, 10, RGB(44, 98, 139)},
    {u"trackbar", TKP_THUMBVERT, TUS_FOCUSED, 3, 17, RGB(38, 160, 218)},
    {u"trackbar", TKP_THUMBVERT, TUS_DISABLED, 3, 2, RGB(173, 178, 181)},
    // Pointed thumbs: the base a full border, the tip two pixels wide.
    {u"trackbar", TKP_THUMBBOTTOM, TUS_NORMAL, 2, 2, RGB(112, 112, 112)},
    {u"trackbar", TKP_THUMBBOTTOM, TUS_NORMAL, 11, 17, RGB(112, 112, 112)},
    {u"trackbar", TKP_THUMBBOTTOM, TUS_NORMAL, 2, 17, RGB(255, 255, 255)},
    {u"trackbar", TKP_THUMBBOTTOM, TUS_NORMAL, 2, 9, RGB(255, 255, 255)},
    {u"trackbar", TKP_THUMBBOTTOM, TUS_HOT, 3, 9, RGB(60, 127, 177)},
    {u"trackbar", TKP_THUMBTOP, TUS_NORMAL, 2, 17, RGB(112, 112, 112)},
    {u"trackbar", TKP_THUMBTOP, TUS_NORMAL, 12, 2, RGB(112, 112, 112)},
    {u"trackbar", TKP_THUMBTOP, TUS_NORMAL, 2, 2, RGB(255, 255, 255)},
    {u"trackbar", TKP_THUMBRIGHT, TUS_NORMAL, 2, 17, RGB(112, 112, 112)},
    {u"trackbar", TKP_THUMBRIGHT, TUS_NORMAL, 21, 9, RGB(112, 112, 112)},
    {u"trackbar", TKP_THUMBRIGHT, TUS_NORMAL, 21, 2, RGB(255, 255, 255)},
    {u"trackbar", TKP_THUMBLEFT, TUS_PRESSED, 21, 2, RGB(44, 98, 139)},
    {u"trackbar", TKP_THUMBLEFT, TUS_PRESSED, 2, 10, RGB(44, 98, 139)},
    {u"trackbar", TKP_THUMBLEFT, TUS_PRESSED, 2, 2, RGB(255, 255, 255)},
    {u"trackbar", TKP_TICS, TSS_NORMAL, 10, 10, RGB(120, 120, 120)},
    // Progress bar: graded down (across when vertical); chunks graded across the bar.
    {u"progress", PP_BAR, PBBS_NORMAL, 3, 2, RGB(188, 188, 188)},
    {u"progress", PP_BAR, PBBS_NORMAL, 2, 2, RGB(255, 255, 255)},
    {u"progress", PP_BAR, PBBS_NORMAL, 3, 3, RGB(234, 234, 234)},
    {u"progress", PP_BAR, PBBS_NORMAL, 3, 16, RGB(250, 250, 250)},
    {u"progress", PP_BARVERT, PBBS_NORMAL, 20, 3, RGB(250, 250, 250)},
    {u"progress", PP_CHUNK, 1, 5, 2, RGB(124, 226, 124)},
    {u"progress", PP_CHUNK, 1, 5, 17, RGB(6, 176, 37)},
    {u"progress", PP_CHUNKVERT, 1, 21, 5, RGB(6, 176, 37)},
    // Status panes end in a separator; the grip is six dots in a triangle.
    {u"status", SP_PANE, 1, 20, 4, RGB(160, 160, 160)},
    {u"status", SP_PANE, 1, 20, 3, RGB(255, 255, 255)},
    {u"status", SP_PANE, 1, 10, 10, RGB(255, 255, 255)},
    {u"status", SP_GRIPPERPANE, 1, 20, 10, RGB(255, 255, 255)},
    {u"status", SP_GRIPPER, 1, 18, 14, RGB(160, 160, 160)},
    {u"status", SP_GRIPPER, 1, 10, 14, RGB(160, 160, 160)},
    {u"status", SP_GRIPPER, 1, 18, 6, RGB(160, 160, 160)},
    {u"status", SP_GRIPPER, 1, 10, 6, RGB(255, 255, 255)},
    // Tree glyphs: a 9-pixel face at (7, 5) with a minus, a plus when closed.
    {u"treeview", TVP_GLYPH, GLPS_CLOSED, 8, 5, RGB(142, 143, 143)},
    {u"treeview", TVP_GLYPH, GLPS_CLOSED, 7, 5, RGB(255, 255, 255)},
    {u"treeview", TVP_GLYPH, GLPS_CLOSED, 9, 9, RGB(0, 0, 0)},
    {u"treeview", TVP_GLYPH, GLPS_CLOSED, 11, 7, RGB(0, 0, 0)},
    {u"treeview", TVP_GLYPH, GLPS_OPENED, 13, 9, RGB(0, 0, 0)},
    {u"treeview", TVP_GLYPH, GLPS_OPENED, 11, 7, RGB(246, 246, 246)},
    // Tips: the standard one square-cornered, the balloon rounded.
    {u"tooltip", TTP_STANDARD, TTSS_NORMAL, 3, 2, RGB(118, 118, 118)},
    {u"tooltip", TTP_STANDARD, TTSS_NORMAL, 3, 16, RGB(228, 229, 240)},
    {u"tooltip", TTP_BALLOON, TTBS_NORMAL, 12, 2, RGB(118, 118, 118)},
    {u"tooltip", TTP_BALLOON, TTBS_NORMAL, 2, 2, RGB(255, 255, 255)},
    {u"tooltip", TTP_BALLOON, TTBS_NORMAL, 12, 17, RGB(118, 118, 118)},
    {u"tooltip", TTP_BALLOON, TTBS_NORMAL, 21, 10, RGB(118, 118, 118)},
    {u"tooltip", TTP_BALLOON, TTBS_NORMAL, 20, 16, RGB(255, 255, 255)},
    {u"tooltip", TTP_BALLOON, TTBS_NORMAL, 12, 3, RGB(254, 254, 254)},
    // Header items: separators on the right and along the bottom.
    {u"header", HP_HEADERITEM, HIS_NORMAL, 21, 10, RGB(213, 213, 213)},
    {u"header", HP_HEADERITEM, HIS_NORMAL, 10, 17, RGB(213, 213, 213)},
    {u"header", HP_HEADERITEM, HIS_HOT, 10, 2, RGB(227, 247, 255)},
    {u"header", HP_HEADERITEM, HIS_PRESSED, 21, 5, RGB(134, 163, 178)},
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ThemePixelTest : public VisualStylesTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(ThemePixelTest, DrawsThePartInItsState) {
  const PixelCase& c = GetParam();
  Theme theme(c.themeClass);
  // Stops here on a null handle, because the drawing below would then fail for a reason that has
  // nothing to do with the pixel.
  ASSERT_NE(theme.Handle, nullptr);
  TestSurface surface(24, 20);
  TRect rect{2, 2, 22, 18};
  ASSERT_EQ(DrawThemeBackground(theme.Handle, surface.DC, c.part, c.state, &rect, nullptr), S_OK);
  EXPECT_EQ(surface.At(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
  // The part's rectangle leaves a two-pixel margin, so opposite corners of the surface have to
  // keep their white: nothing may be drawn outside the rectangle.
  EXPECT_EQ(surface.At(0, 0), kWhite);
  EXPECT_EQ(surface.At(23, 19), kWhite);
}

// Without a name function the cases are numbered by their place in the table, so a row added in
// the middle changes the numbers of those after it. The message with the coordinates helps to find
// a failing row.
INSTANTIATE_TEST_SUITE_P(Parts, ThemePixelTest, ::testing::ValuesIn(kPixels));

TEST_F(VisualStylesTest, StaysInsideTheClipRectangle) {
  Theme theme(u"button");
  TestSurface surface(24, 20);
  // The clip ends before column 12, in the middle of the button. Both probes lie on the top border
  // in row 2: column 5 is within the clip and gets the border colour, column 15 is within the
  // button but beyond the clip and stays white.
  TRect rect{2, 2, 22, 18}, clip{0, 0, 12, 20};
  ASSERT_EQ(DrawThemeBackground(theme.Handle, surface.DC, BP_PUSHBUTTON, PBS_NORMAL, &rect, &clip), S_OK);
  EXPECT_EQ(surface.At(5, 2), RGB(112, 112, 112));
  EXPECT_EQ(surface.At(15, 2), kWhite);
}

TEST_F(VisualStylesTest, RefusesPartsItLacksAndClosedThemes) {
  Theme button(u"button"), spin(u"spin");
  TestSurface surface(10, 10);
  TRect rect{0, 0, 10, 10};
  // Each refused call has a valid handle and a wrong number: a part that is not drawn, or a state
  // past the last. A check box has three marks in four conditions, twelve states, so 13 is one too
  // many.
  EXPECT_EQ(DrawThemeBackground(button.Handle, surface.DC, 4, 1, &rect, nullptr), E_THEME_INVALIDARG);
  EXPECT_EQ(DrawThemeBackground(button.Handle, surface.DC, BP_CHECKBOX, 13, &rect, nullptr), E_THEME_INVALIDARG);
  EXPECT_EQ(DrawThemeBackground(spin.Handle, surface.DC, SPNP_UP, 5, &rect, nullptr), E_THEME_INVALIDARG);
  // All 10 x 10 pixels are still white, so a refused call paints nothing before it returns its
  // error.
  EXPECT_EQ(surface.Count(kWhite), 100);
  EXPECT_TRUE(IsThemePartDefined(button.Handle, BP_RADIOBUTTON, RBS_CHECKEDDISABLED));
  EXPECT_FALSE(IsThemePartDefined(button.Handle, BP_RADIOBUTTON, 9));

  // Opened by hand and not through Theme, because this test needs to close the handle itself and
  // go on using it. A closed handle is recognised: closing it again or drawing with it gives
  // E_HANDLE, unlike the E_THEME_INVALIDARG for a bad part.
  HTHEME closed = OpenThemeData(nullptr, u"button");
  EXPECT_EQ(CloseThemeData(closed), S_OK);
  EXPECT_EQ(CloseThemeData(closed), E_HANDLE);
  EXPECT_EQ(DrawThemeBackground(closed, surface.DC, BP_PUSHBUTTON, 1, &rect, nullptr), E_HANDLE);
}

TEST_F(VisualStylesTest, AnswersThePartsColoursAndNoOtherProperties) {
  Theme combo(u"combobox");
  COLORREF color = 0;
  // The border colour reported for the hot state is the same RGB(60, 127, 177) that the pixel
  // table expects on the drawn border, so code that paints its own frame can match the part.
  ASSERT_EQ(GetThemeColor(combo.Handle, CP_DROPDOWNBUTTON, CBXS_HOT, TMT_BORDERCOLOR, &color), S_OK);
  EXPECT_EQ(color, RGB(60, 127, 177));
  int32_t value = 0;
  EXPECT_EQ(GetThemeInt(combo.Handle, CP_DROPDOWNBUTTON, CBXS_HOT, 2401, &value), E_PROP_ID_UNSUPPORTED);
  // System colours do not depend on the theme: the answer equals that of GetSysColor.
  EXPECT_EQ(GetThemeSysColor(combo.Handle, COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
}

TEST_F(VisualStylesTest, TheLibraryOffersAllItsFunctionsByName) {
  // The names are looked up as text, so the spelling has to match exactly, including capitals. The
  // test checks only that each one is found, not what the function does.
  static const char* const kNames[] = {"OpenThemeData",
                                       "CloseThemeData",
                                       "DrawThemeBackground",
                                       "DrawThemeText",
                                       "GetThemeBackgroundContentRect",
                                       "GetThemeBackgroundExtent",
                                       "GetThemeTextExtent",
                                       "GetThemeTextMetrics",
                                       "GetThemeBackgroundRegion",
                                       "HitTestThemeBackground",
                                       "DrawThemeEdge",
                                       "DrawThemeIcon",
                                       "GetThemePartSize",
                                       "IsThemePartDefined",
                                       "IsThemeBackgroundPartiallyTransparent",
                                       "GetThemeColor",
                                       "GetThemeMetric",
                                       "GetThemeString",
                                       "GetThemeBool",
                                       "GetThemeInt",
                                       "GetThemeEnumValue",
                                       "GetThemePosition",
                                       "GetThemeFont",
                                       "GetThemeRect",
                                       "GetThemeMargins",
                                       "GetThemeIntList",
                                       "SetWindowTheme",
                                       "GetThemeFilename",
                                       "GetThemeSysColor",
                                       "GetThemeSysColorBrush",
                                       "GetThemeSysBool",
                                       "GetThemeSysSize",
                                       "GetThemeSysFont",
                                       "GetThemeSysString",
                                       "GetThemeSysInt",
                                       "IsThemeActive",
                                       "IsAppThemed",
                                       "GetWindowTheme",
                                       "EnableThemeDialogTexture",
                                       "IsThemeDialogTextureEnabled",
                                       "GetThemeAppProperties",
                                       "SetThemeAppProperties",
                                       "GetCurrentThemeName",
                                       "GetThemeDocumentationProperty",
                                       "DrawThemeParentBackground",
                                       "EnableTheming"};
  HMODULE library = LoadLibrary(u"UXTHEME.DLL");
  ASSERT_NE(library, nullptr);
  for (const char* name : kNames) EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
  EXPECT_EQ(GetProcAddress(library, "NoSuchFunction"), nullptr);

  // With the library switched off, loading fails as a whole, which is what a program sees where
  // visual styles do not exist. It is switched on again before the test ends, and the last check
  // also loads it without the extension.
  SetLibraryAvailable(u"uxtheme.dll", false);
  EXPECT_EQ(LoadLibrary(u"UXTHEME.DLL"), nullptr);
  SetLibraryAvailable(u"uxtheme.dll", true);
  EXPECT_NE(LoadLibrary(u"uxtheme"), nullptr);
}

}  // namespace

namespace {

TEST_F(VisualStylesTest, TheParentPaintsBehindAChildAtTheChildsPlace) {
  // The window class has to be registered before either window can be created with it.
  RegisterRecordingClasses();
  HWND parent = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP, 0, 0, 60, 60, nullptr, 0, nullptr);
  // The child's place at (10, 12) is what the test is about: the parent paints in its own
  // coordinates, and its point (10, 12) must come out at (0, 0) of the child's surface.
  HWND child = CreateWindowEx(0, kRecordingClass, u"", WS_CHILD, 10, 12, 20, 20, parent, 0, nullptr);
  // Answers only the parent's erase message and returns false for the rest. It holds references to
  // local variables, so it has to be removed before the test returns.
  TestHandler() = [&](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (window != parent || message != WM_ERASEBKGND) return false;
    // The parent marks the two pixels at the child's top-left corner.
    HBRUSH blue = CreateSolidBrush(kBlue);
    // Covers columns 10 and 11 and rows 12 and 13 of the parent. Moved by (-10, -12) that is (0,
    // 0) to (1, 1) on the surface, so (2, 2) is the first diagonal pixel that stays white.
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
  // The parent is a top-level window with nothing behind it to paint, hence the error.
  EXPECT_EQ(DrawThemeParentBackground(parent, surface.DC, nullptr), E_HANDLE);
  TestHandler() = nullptr;
  DestroyWindow(parent);
}

TEST_F(VisualStylesTest, WindowsKeepTheirThemeAndSettings) {
  // An invented handle, never created as a window. It works because the theme settings here are
  // only remembered per handle, and the value differs from those in other tests.
  HWND window = reinterpret_cast<HWND>(uintptr_t(0x1234));
  HTHEME theme = OpenThemeData(window, u"spin");
  EXPECT_EQ(GetWindowTheme(window), theme);
  // An empty class name turns the window's theme off, while null names bring back the default. The
  // theme stays open in between, so the same handle is reported again afterwards.
  EXPECT_EQ(SetWindowTheme(window, u"", nullptr), S_OK);
  EXPECT_EQ(GetWindowTheme(window), nullptr);
  EXPECT_EQ(SetWindowTheme(window, nullptr, nullptr), S_OK);
  EXPECT_EQ(GetWindowTheme(window), theme);
  EXPECT_FALSE(IsThemeDialogTextureEnabled(window));
  EnableThemeDialogTexture(window, 6);
  EXPECT_TRUE(IsThemeDialogTextureEnabled(window));
  // Closing a theme also removes it from its window, so no closed handle is reported.
  CloseThemeData(theme);
  EXPECT_EQ(GetWindowTheme(window), nullptr);

  EXPECT_TRUE(IsAppThemed());
  // Allowing themes for the non-client area alone leaves the controls without, and the application
  // then no longer counts as themed.
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT);
  EXPECT_FALSE(IsAppThemed());
}

TEST_F(VisualStylesTest, MeasuresAndHitTestsLikeThePlainRectangle) {
  Theme button(u"button");
  TRect bounds{0, 0, 40, 20}, content, extent;
  GetThemeBackgroundContentRect(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, &bounds, &content);
  // The button's content lies two pixels inside on each side: 40 x 20 gives (2, 2, 38, 18). The
  // extent call goes the other way and has to arrive at the original bounds.
  EXPECT_EQ(content, (TRect{2, 2, 38, 18}));
  GetThemeBackgroundExtent(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, &content, &extent);
  EXPECT_EQ(extent, bounds);
  // Starts at a value neither result uses, so a call that leaves it unset is noticed.
  WORD hit = 99;
  HitTestThemeBackground(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, 0, &bounds, nullptr, TPoint{39, 19}, &hit);
  EXPECT_EQ(hit, HTCLIENT);
  // Right and bottom edges are exclusive: (39, 19) is the last point inside the 40 x 20 bounds,
  // and x = 40 is already outside.
  HitTestThemeBackground(button.Handle, nullptr, BP_PUSHBUTTON, PBS_NORMAL, 0, &bounds, nullptr, TPoint{40, 5}, &hit);
  EXPECT_EQ(hit, HTNOWHERE);

  TestSurface surface(60, 20);
  TRect textBox{0, 0, 60, 20}, measured;
  // A length of -1 means that the text ends at its terminating zero.
  ASSERT_EQ(GetThemeTextExtent(button.Handle, surface.DC, BP_PUSHBUTTON, PBS_NORMAL, u"Wide", -1, 0, &textBox,
                               &measured),
            S_OK);
  // Only a lower bound, as the exact width depends on the font.
  EXPECT_GT(measured.Right - measured.Left, 10);
  ASSERT_EQ(DrawThemeText(button.Handle, surface.DC, BP_PUSHBUTTON, PBS_NORMAL, u"Wide", -1, 0, 0, &textBox), S_OK);
  // Some pixels changed and some did not: the text was drawn, but its box was not filled. Counting
  // avoids a dependence on the glyph shapes.
  EXPECT_GT(surface.Count(kWhite), 0);
  EXPECT_LT(surface.Count(kWhite), 60 * 20);
}

}  // namespace

namespace {

TEST_F(VisualStylesTest, PartsOfAFixedSizeAnswerItAndOthersTheRectangleTheyFill) {
  struct Case {
    const char16_t* themeClass;
    int32_t part;
    THEMESIZE size;
    bool withRect;
    TSize expected;
  };
  // Check boxes, radio buttons, tree glyphs and the grip answer their own size whether or not a
  // rectangle is given. A thumb fills its rectangle, so TS_DRAW answers 30 x 20 for (5, 5, 35,
  // 25). Without a rectangle it answers 2 x 2, and TS_MIN gives the chunk 2 x 2 even with one.
  const Case cases[] = {
      {u"button", BP_CHECKBOX, TS_TRUE, false, {13, 13}}, {u"button", BP_RADIOBUTTON, TS_DRAW, true, {13, 13}},
      {u"treeview", TVP_GLYPH, TS_MIN, false, {9, 9}},    {u"status", SP_GRIPPER, TS_DRAW, true, {12, 12}},
      {u"trackbar", TKP_THUMB, TS_DRAW, true, {30, 20}},  {u"trackbar", TKP_THUMB, TS_DRAW, false, {2, 2}},
      {u"progress", PP_CHUNK, TS_MIN, true, {2, 2}},
  };
  TRect rect{5, 5, 35, 25};
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.themeClass) + " " + std::to_string(c.part));
    Theme theme(c.themeClass);
    TSize size;
    ASSERT_EQ(GetThemePartSize(theme.Handle, nullptr, c.part, 1, c.withRect ? &rect : nullptr, c.size, &size), S_OK);
    EXPECT_EQ(size, c.expected);
  }
  Theme spin(u"spin");
  TSize size;
  // An unknown part is refused even though a rectangle is there to take the size from; a null
  // result pointer has an error of its own.
  EXPECT_EQ(GetThemePartSize(spin.Handle, nullptr, 9, 1, &rect, TS_DRAW, &size), E_THEME_INVALIDARG);
  EXPECT_EQ(GetThemePartSize(spin.Handle, nullptr, SPNP_UP, 1, &rect, TS_DRAW, nullptr), E_POINTER);
}

TEST_F(VisualStylesTest, PartsThatLeavePixelsUndrawnArePartlyTransparent) {
  struct Case {
    const char16_t* themeClass;
    int32_t part;
    bool partly;
  };
  // Rounded corners, pointed tips and panes that draw only a separator let the background show
  // through. The last row names a part that the tree view does not have: it answers false, too,
  // but cannot be drawn.
  const Case cases[] = {
      {u"button", BP_PUSHBUTTON, true},  {u"button", BP_CHECKBOX, true}, {u"trackbar", TKP_THUMBBOTTOM, true},
      {u"trackbar", TKP_TRACK, false},   {u"trackbar", TKP_TICS, false}, {u"progress", PP_BAR, true},
      {u"progress", PP_CHUNK, false},    {u"status", SP_PANE, true},     {u"tooltip", TTP_BALLOON, true},
      {u"header", HP_HEADERITEM, false}, {u"treeview", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.themeClass) + " " + std::to_string(c.part));
    Theme theme(c.themeClass);
    EXPECT_EQ(IsThemeBackgroundPartiallyTransparent(theme.Handle, c.part, 1) != FALSE, c.partly);
    // Parts that are partly transparent may leave blue behind, and an undefined part would fail to
    // draw, so neither goes through the pixel check below.
    if (c.partly || !IsThemePartDefined(theme.Handle, c.part, 1)) continue;
    // An opaque part covers every pixel of its rectangle (blue beforehand).
    TestSurface surface(24, 20);
    TRect rect{0, 0, 24, 20};
    HBRUSH blue = CreateSolidBrush(kBlue);
    FillRect(surface.DC, &rect, blue);
    DeleteObject(blue);
    ASSERT_EQ(DrawThemeBackground(theme.Handle, surface.DC, c.part, 1, &rect, nullptr), S_OK);
    // Blue left anywhere would be a pixel the part missed, and a control that trusts the answer
    // and skips painting its background would show it.
    EXPECT_EQ(surface.Count(kBlue), 0);
  }
}

TEST_F(VisualStylesTest, StateZeroDrawsTheFirstState) {
  Theme status(u"status"), trackbar(u"trackbar");
  TRect rect{2, 2, 22, 18};
  // Two surfaces, so that the state-zero drawing can be compared with the first state without one
  // covering the other.
  TestSurface zero(24, 20), one(24, 20);
  ASSERT_EQ(DrawThemeBackground(trackbar.Handle, zero.DC, TKP_THUMB, 0, &rect, nullptr), S_OK);
  ASSERT_EQ(DrawThemeBackground(trackbar.Handle, one.DC, TKP_THUMB, TUS_NORMAL, &rect, nullptr), S_OK);
  EXPECT_EQ(zero.At(3, 2), RGB(112, 112, 112));
  EXPECT_EQ(zero.At(10, 10), one.At(10, 10));
  EXPECT_EQ(DrawThemeBackground(status.Handle, zero.DC, SP_GRIPPER, 0, &rect, nullptr), S_OK);
  // Only zero is mapped to the first state. The grip has a single state, so 2 is refused although
  // 0 is accepted.
  EXPECT_EQ(DrawThemeBackground(status.Handle, zero.DC, SP_GRIPPER, 2, &rect, nullptr), E_THEME_INVALIDARG);
}

TEST_F(VisualStylesTest, AWindowWithItsThemingOffOpensNoTheme) {
  HWND window = reinterpret_cast<HWND>(uintptr_t(0x4321));
  // The setting is made before any theme is opened, and it still holds for the later
  // OpenThemeData.
  SetWindowTheme(window, u"", u"");
  EXPECT_EQ(OpenThemeData(window, u"trackbar"), nullptr);
  Theme unbound(u"trackbar");
  EXPECT_NE(unbound.Handle, nullptr) << "other windows keep theirs";
  // Null names lift the setting, after which the same call that failed above succeeds.
  SetWindowTheme(window, nullptr, nullptr);
  HTHEME theme = OpenThemeData(window, u"trackbar");
  EXPECT_NE(theme, nullptr);
  CloseThemeData(theme);
}

TEST_F(VisualStylesTest, AControlsThemeIsEmptyUnlessTheApplicationThemesItsControls) {
  HWND window = reinterpret_cast<HWND>(uintptr_t(0x5678));
  TestSurface surface(10, 10);
  {
    // Lives in a block of its own so that its destructor has run before the check after the block,
    // which expects the window to have no theme left.
    TWindowTheme theme(window, u"progress");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme.Color(PP_BAR, 1, TMT_BORDERCOLOR), RGB(188, 188, 188));
    EXPECT_NE(GetWindowTheme(window), nullptr) << "the window's theme while it is open";
  }
  EXPECT_EQ(GetWindowTheme(window), nullptr) << "closed with the object";
  // Styles are still active here, but not for controls, and that alone leaves the object empty.
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT);
  EXPECT_FALSE(TWindowTheme(window, u"progress"));
  // Controls are allowed again first, so that the emptiness checked next can come only from
  // EnableTheming.
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
  EnableTheming(FALSE);
  TWindowTheme off(window, u"progress");
  EXPECT_FALSE(off);
  // An empty object can still be used: it answers no colour, and Draw leaves all 100 pixels as
  // they were, so a control can ask for a colour and fall back to its own when none comes.
  EXPECT_EQ(off.Color(PP_BAR, 1, TMT_BORDERCOLOR), std::nullopt);
  off.Draw(surface.DC, PP_BAR, 1, TRect{0, 0, 10, 10});
  EXPECT_EQ(surface.Count(kWhite), 100);
}

}  // namespace
