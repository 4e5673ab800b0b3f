#pragma once
// What the system tells of colour schemes: the office suite's scheme from its
// registry keys (under HKEY_CURRENT_USER) and, without one, the scheme of
// the visual style; and the facts of the system these answers rest on. None
// of these fail: missing keys, values or functions give the fall-back answers.
#include "platform/rtl/registry.h"
#include "platform/rtl/strings.h"
#include "rendering/styles/style_interfaces.h"

// The 2010 suite's "Theme" (1 blue, 2 silver, 3 black), else the 2007
// suite's, else the visual style's scheme (classic, olive, silver); any other
// value gives ot2003Blue.
TOfficeTheme DetectOfficeTheme();
// 2 with the 2010 suite's "Common\General" key, 1 with the 2007 suite's, else 0.
int32_t DetectOfficeVersion();
// The integer value "Theme" of the key; -1 when the key or the value is missing.
int32_t ReadOfficeThemeValue(TRegistry& registry, const String& key);
// The visual style's colour scheme: 1 "NormalColor", 2 "HomeStead",
// 3 "Metallic", 0 otherwise or without active visual styles.
int32_t DetectXPColorScheme();

bool IsWindowsXPOrLater();
bool IsComCtlVersion6();
// Whether the system library exports GetLocaleInfoEx.
bool KernelHasLocaleInfoEx();
// "Segoe UI" where GetLocaleInfoEx exists, else "Tahoma".
String DefaultUIFontName();
