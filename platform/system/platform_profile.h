#pragma once
// The platform profile: what the system answers about itself (version, screen,
// system colours and metrics of the classic scheme). One process-wide instance;
// tests may change it and put it back with ResetPlatformProfile.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/rtl/strings.h"
#include "platform/system/geometry.h"

using COLORREF = uint32_t;

// System colour indexes (GetSysColor).
enum : int32_t {
  COLOR_SCROLLBAR = 0, COLOR_BACKGROUND, COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION, COLOR_MENU,
  COLOR_WINDOW, COLOR_WINDOWFRAME, COLOR_MENUTEXT, COLOR_WINDOWTEXT, COLOR_CAPTIONTEXT,
  COLOR_ACTIVEBORDER, COLOR_INACTIVEBORDER, COLOR_APPWORKSPACE, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT,
  COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_GRAYTEXT, COLOR_BTNTEXT, COLOR_INACTIVECAPTIONTEXT,
  COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_INFOTEXT, COLOR_INFOBK,
  COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION, COLOR_GRADIENTINACTIVECAPTION, COLOR_MENUHILIGHT,
  COLOR_MENUBAR, COLOR_COUNT
};
inline constexpr int32_t COLOR_DESKTOP = COLOR_BACKGROUND;
inline constexpr int32_t COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int32_t COLOR_3DSHADOW = COLOR_BTNSHADOW;
inline constexpr int32_t COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
inline constexpr int32_t COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
inline constexpr int32_t COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT;

// System metric indexes (GetSystemMetrics).
enum : int32_t {
  SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
  SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8, SM_CYVTHUMB = 9,
  SM_CXHTHUMB = 10, SM_CXICON = 11, SM_CYICON = 12, SM_CXCURSOR = 13, SM_CYCURSOR = 14,
  SM_CYMENU = 15, SM_CXFULLSCREEN = 16, SM_CYFULLSCREEN = 17, SM_CYVSCROLL = 20, SM_CXHSCROLL = 21,
  SM_SWAPBUTTON = 23, SM_CXMIN = 28, SM_CYMIN = 29, SM_CXSIZE = 30, SM_CYSIZE = 31,
  SM_CXFRAME = 32, SM_CYFRAME = 33, SM_CXDOUBLECLK = 36, SM_CYDOUBLECLK = 37,
  SM_CXEDGE = 45, SM_CYEDGE = 46, SM_CXSMICON = 49, SM_CYSMICON = 50, SM_CXDRAG = 68,
  SM_CYDRAG = 69, SM_CXMENUCHECK = 71, SM_CYMENUCHECK = 72, SM_CXVIRTUALSCREEN = 78,
  SM_CYVIRTUALSCREEN = 79, SM_CMONITORS = 80, SM_CXMINTRACK = 34, SM_CYMINTRACK = 35,
  SM_CXMAXTRACK = 59, SM_CYMAXTRACK = 60
};
inline constexpr int32_t SM_CXFIXEDFRAME = SM_CXDLGFRAME;
inline constexpr int32_t SM_CYFIXEDFRAME = SM_CYDLGFRAME;
inline constexpr int32_t SM_CXSIZEFRAME = SM_CXFRAME;
inline constexpr int32_t SM_CYSIZEFRAME = SM_CYFRAME;

// One monitor: its place on the screen and the part windows may fill.
struct TMonitorArea {
  TRect Bounds;
  TRect WorkArea;
  bool operator==(const TMonitorArea&) const = default;
};

struct TPlatformProfile {
  int32_t WindowsMajor = 6;
  int32_t WindowsMinor = 1;
  int32_t CommonControlsMajor = 6;
  int32_t CommonControlsMinor = 0;
  // Whether "comctl32.dll" carries a version resource at all.
  bool CommonControlsVersionInfo = true;
  // Visual styles: off, so the classic drawing runs; the theme's file,
  // colour scheme and size names as the system reports them.
  bool VisualStyles = false;
  String ThemeFileName = u"Themes/Standard/Standard.theme";
  String ThemeColorName = u"NormalColor";
  String ThemeSizeName = u"NormalSize";
  bool OfficeInstalled = false;
  // The system's high-contrast accessibility setting.
  bool HighContrast = false;
  TSize Screen{1920, 1080};
  TRect WorkArea{0, 0, 1920, 1080};
  // Every monitor, the primary one (Screen and WorkArea) first; empty for that
  // one alone.
  std::vector<TMonitorArea> Monitors;
  uint32_t DoubleClickTime = 500;
  // Lines one notch of the mouse wheel scrolls; -1 scrolls a page.
  int32_t WheelScrollLines = 3;
  // Half a blink period of the caret; CARET_NOBLINK keeps it shown.
  uint32_t CaretBlinkTime = 530;
  // How long the mouse rests on a submenu item before the submenu opens.
  uint32_t MenuShowDelay = 400;
  int32_t ScreenDpi = 96;
  // Windows layout, 0x00BBGGRR.
  std::array<COLORREF, COLOR_COUNT> SysColors{};
  // Metrics not derived from Screen.
  std::map<int32_t, int32_t> Metrics;
};

TPlatformProfile& PlatformProfile();
// Back to the defaults above with the classic scheme's colours and metrics.
void ResetPlatformProfile();

// The monitors of the profile, the primary one first; never empty.
std::vector<TMonitorArea> ProfileMonitors();

// The colour of a system colour index; 0 for an unknown index.
COLORREF GetSysColor(int32_t index);
// A metric of the profile; 0 for an unknown index.
int32_t GetSystemMetrics(int32_t index);
