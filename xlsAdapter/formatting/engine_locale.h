#pragma once
// The engine's own copies of locale settings. Each is read on first use and
// kept for the program's life, so a later change of the user's locale is not
// seen by the engine.
#include <cstdint>

#include "platform/rtl/format_settings.h"

// The settings of the calling thread's locale (the user's locale).
TFormatSettings& ThreadLocaleFormatSettings();
// The settings of locale 1033 (English, United States).
TFormatSettings& InvariantFormatSettings();
// The settings of a numeric locale id, or nullptr when the platform has none.
// The record stays valid until ResetEngineLocaleCaches.
TFormatSettings* LocaleIdFormatSettings(uint32_t localeId);

// Empty AM and PM strings become "AM" and "PM".
void EnsureAmPmStrings(TFormatSettings& settings);

// Forgets every cached record so the next use reads the locale again. Only for
// tests that set the user's locale.
void ResetEngineLocaleCaches();
