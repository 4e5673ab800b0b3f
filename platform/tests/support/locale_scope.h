#pragma once
// Keeps the program-wide locale settings (FormatSettings) for the lifetime of
// the object: a test may switch to any locale and finds the settings it started
// with put back when the scope ends, whatever it changed in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/rtl/format_settings.h"

// The locale ids the tests switch between.
inline constexpr uint32_t kEnglish = 1033;
inline constexpr uint32_t kGerman = 1031;

class LocaleScope {
 public:
  // `changed` runs after every change of the settings, the last restore included
  // (for layers that keep what they derived from them).
  explicit LocaleScope(std::function<void()> changed = {}) : FSaved(FormatSettings), FChanged(std::move(changed)) {}
  explicit LocaleScope(uint32_t localeId, std::function<void()> changed = {}) : LocaleScope(std::move(changed)) {
    Use(localeId);
  }
  ~LocaleScope() {
    FormatSettings = FSaved;
    if (FChanged) FChanged();
  }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

  // The settings of a locale (1033 English, 1031 German ...) become the program's.
  void Use(uint32_t localeId) {
    EXPECT_TRUE(GetLocaleFormatSettings(localeId, FormatSettings)) << localeId;
    if (FChanged) FChanged();
  }

 private:
  TFormatSettings FSaved;
  std::function<void()> FChanged;
};
