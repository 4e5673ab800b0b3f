#pragma once
// Settings that the chart editor keeps for the current user, read only.
#include <cstdint>

#include "platform/rtl/strings.h"

// The key below HKEY_CURRENT_USER that holds the editor's settings.
inline constexpr char16_t ChartEditorKey[] = u"SOFTWARE\\Quorvant Software\\RurUrire Pro\\Editor";

// The integer value Name of the editor key; Default when the key or the value
// is missing or the value holds no integer.
int32_t ReadEditorSetting(const String& Name, int32_t Default);
