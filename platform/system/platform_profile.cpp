/*
 * Answers colour, metric and monitor queries from one mutable profile object that is filled with
 * the classic scheme on first use. The queries read that object afresh on every call, so a change
 * made through PlatformProfile shows at once. Metrics that depend on the screen or work area are
 * computed per call; the others come from a table.
 */
#include "platform/system/platform_profile.h"

namespace {

// Red sits in the low byte: Rgb(58, 110, 165) is 0x00A56E3A.
constexpr COLORREF Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

TPlatformProfile ClassicProfile() {
  TPlatformProfile p;
  // The position is the colour index, so the order must follow the COLOR_ constants. Index 25 has
  // no constant but still needs its entry, or the colours from COLOR_HOTLIGHT (26) on would shift
  // by one.
  p.SysColors = {
      Rgb(212, 208, 200), Rgb(58, 110, 165),  Rgb(10, 36, 106),   Rgb(128, 128, 128),
      Rgb(212, 208, 200), Rgb(255, 255, 255), Rgb(0, 0, 0),       Rgb(0, 0, 0),
      Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(212, 208, 200), Rgb(212, 208, 200),
      Rgb(128, 128, 128), Rgb(10, 36, 106),   Rgb(255, 255, 255), Rgb(212, 208, 200),
      Rgb(128, 128, 128), Rgb(128, 128, 128), Rgb(0, 0, 0),       Rgb(212, 208, 200),
      Rgb(255, 255, 255), Rgb(64, 64, 64),    Rgb(212, 208, 200), Rgb(0, 0, 0),
      Rgb(255, 255, 225), Rgb(181, 181, 181), Rgb(0, 0, 128),     Rgb(166, 202, 240),
      Rgb(192, 192, 192), Rgb(10, 36, 106),   Rgb(212, 208, 200)};
  p.Metrics = {
      {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16},   {SM_CYCAPTION, 19},   {SM_CXBORDER, 1},     {SM_CYBORDER, 1},
      {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3},   {SM_CYVTHUMB, 16},    {SM_CXHTHUMB, 16},    {SM_CXICON, 32},
      {SM_CYICON, 32},    {SM_CXCURSOR, 32},    {SM_CYCURSOR, 32},    {SM_CYMENU, 19},      {SM_CYVSCROLL, 16},
      {SM_CXHSCROLL, 16}, {SM_SWAPBUTTON, 0},   {SM_CXMIN, 112},      {SM_CYMIN, 27},       {SM_CXSIZE, 18},
      {SM_CYSIZE, 18},    {SM_CXFRAME, 4},      {SM_CYFRAME, 4},      {SM_CXDOUBLECLK, 4},  {SM_CYDOUBLECLK, 4},
      {SM_CXEDGE, 2},     {SM_CYEDGE, 2},       {SM_CXSMICON, 16},    {SM_CYSMICON, 16},    {SM_CXDRAG, 4},
      {SM_CYDRAG, 4},     {SM_CXMENUCHECK, 13}, {SM_CYMENUCHECK, 13}, {SM_CXMINTRACK, 112}, {SM_CYMINTRACK, 27}};
  return p;
}

}  // namespace

TPlatformProfile& PlatformProfile() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const profile = new TPlatformProfile(ClassicProfile());
  return *profile;
}

// Assigns into the existing object, so references to the profile stay valid and see the defaults.
void ResetPlatformProfile() { PlatformProfile() = ClassicProfile(); }

std::vector<TMonitorArea> ProfileMonitors() {
  const TPlatformProfile& p = PlatformProfile();
  if (!p.Monitors.empty()) return p.Monitors;
  return {{{0, 0, p.Screen.cx, p.Screen.cy}, p.WorkArea}};
}

COLORREF GetSysColor(int32_t index) {
  const TPlatformProfile& p = PlatformProfile();
  return index >= 0 && index < COLOR_COUNT ? p.SysColors[index] : 0;
}

int32_t GetSystemMetrics(int32_t index) {
  const TPlatformProfile& p = PlatformProfile();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
      return p.Screen.cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
      return p.Screen.cy;
    case SM_CXMAXTRACK:
      return p.Screen.cx + 12;
    case SM_CYMAXTRACK:
      return p.Screen.cy + 12;
    case SM_CXFULLSCREEN:
      return p.WorkArea.Width();
    case SM_CYFULLSCREEN:
      // The caption height comes from the table through the default branch: 1080 - 19 = 1061 with
      // the defaults.
      return p.WorkArea.Height() - GetSystemMetrics(SM_CYCAPTION);
    case SM_CMONITORS: return static_cast<int32_t>(ProfileMonitors().size());
    default:
      break;
  }
  // A lookup with find leaves the map unchanged when the index is unknown.
  auto it = p.Metrics.find(index);
  return it == p.Metrics.end() ? 0 : it->second;
}
