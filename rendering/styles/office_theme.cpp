/*
 * Works out the office colour scheme by going from the most specific source to the least: the 14.0
 * registry key, then the 12.0 key, then the active visual style. A probe answers -1 for nothing
 * found, which sends the search on, while a value that is found but not recognised ends it. The
 * version check looks at key presence alone, so it can report a suite whose theme value is absent.
 */
#include "rendering/styles/office_theme.h"

#include "platform/system/platform_profile.h"
#include "platform/ui/themes/visual_styles.h"
#include "platform/ui/windowing/system_functions.h"

namespace {

constexpr char16_t kOffice2010Common[] = u"Software\\Microsoft\\Office\\14.0\\Common";
constexpr char16_t kOffice2007Common[] = u"Software\\Microsoft\\Office\\12.0\\Common";

}  // namespace

TOfficeTheme DetectOfficeTheme() {
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  int32_t value = ReadOfficeThemeValue(registry, kOffice2010Common);
  // A stored 2 gives ot2010Silver without reading the 12.0 key. A stored 4 gives ot2003Blue, also
  // without going on.
  switch (value) {
    case 1: return ot2010Blue;
    case 2: return ot2010Silver;
    case 3: return ot2010Black;
    case -1: break;
    default: return ot2003Blue;
  }
  value = ReadOfficeThemeValue(registry, kOffice2007Common);
  switch (value) {
    case 1: return ot2007Blue;
    case 2: return ot2007Silver;
    case 3: return ot2007Black;
    case -1: break;
    default: return ot2003Blue;
  }
  // Scheme 0 stands both for no active style and for an unknown colour name, so either gives
  // classic; 1 takes the default branch to blue.
  switch (DetectXPColorScheme()) {
    case 0: return ot2003Classic;
    case 2: return ot2003Olive;
    case 3: return ot2003Silver;
    default: return ot2003Blue;
  }
}

int32_t DetectOfficeVersion() {
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  if (registry.KeyExists(String(kOffice2010Common) + u"\\General")) return 2;
  if (registry.KeyExists(String(kOffice2007Common) + u"\\General")) return 1;
  return 0;
}

int32_t ReadOfficeThemeValue(TRegistry& registry, const String& key) {
  if (!registry.KeyExists(key)) return -1;
  if (!registry.OpenKeyReadOnly(key)) return -1;
  int32_t value = -1;
  // A Theme value of another type counts as missing, so ReadInteger is reached just for integer
  // data.
  if (registry.ValueExists(u"Theme") && registry.GetDataType(u"Theme") == rdInteger)
    value = registry.ReadInteger(u"Theme");
  registry.CloseKey();
  return value;
}

int32_t DetectXPColorScheme() {
  if (!IsWindowsXPOrLater()) return 0;
  HMODULE library = LoadLibrary(u"uxtheme.dll");
  if (!library) return 0;
  int32_t scheme = 0;
  auto isThemeActive = reinterpret_cast<decltype(&::IsThemeActive)>(GetProcAddress(library, "IsThemeActive"));
  auto currentThemeName =
      reinterpret_cast<decltype(&::GetCurrentThemeName)>(GetProcAddress(library, "GetCurrentThemeName"));
  if (isThemeActive && isThemeActive() && IsComCtlVersion6() && currentThemeName) {
    // The buffers hold 256 characters but the call is told 255, so the last zero keeps each text
    // terminated.
    char16_t fileName[256] = {}, colorName[256] = {}, sizeName[256] = {};
    if (currentThemeName(fileName, 255, colorName, 255, sizeName, 255) == S_OK) {
      const String color(colorName);
      if (color.find(u"NormalColor") != String::npos) scheme = 1;
      else if (color.find(u"HomeStead") != String::npos) scheme = 2;
      else if (color.find(u"Metallic") != String::npos) scheme = 3;
    }
  }
  // The looked-up pointers are valid only while the library is loaded, so it is released after the
  // last call through them.
  FreeLibrary(library);
  return scheme;
}

bool IsWindowsXPOrLater() {
  const TPlatformProfile& profile = PlatformProfile();
  return profile.WindowsMajor > 5 || (profile.WindowsMajor == 5 && profile.WindowsMinor != 0);
}

bool IsComCtlVersion6() { return PlatformProfile().CommonControlsMajor > 5; }

bool KernelHasLocaleInfoEx() {
  HMODULE kernel = GetModuleHandle(u"kernel32");
  return kernel && GetProcAddress(kernel, "GetLocaleInfoEx");
}

String DefaultUIFontName() { return KernelHasLocaleInfoEx() ? u"Segoe UI" : u"Tahoma"; }
