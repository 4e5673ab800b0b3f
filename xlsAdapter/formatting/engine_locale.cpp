/*
 * Caches locale settings in file-level records that are filled on first request and then handed
 * out by reference or pointer. Nothing here locks, so calls must not overlap between threads.
 * ResetEngineLocaleCaches empties the records, and the next request fills them again.
 */
#include "xlsAdapter/formatting/engine_locale.h"

#include <map>
#include <memory>

namespace {

constexpr uint32_t InvariantLocaleId = 1033;

TFormatSettings threadLocaleSettings;
TFormatSettings invariantSettings;
std::map<uint32_t, std::unique_ptr<TFormatSettings>> localeIdSettings;

// A decimal separator of 0 marks a record that has not been read yet.
bool IsFilled(const TFormatSettings& settings) { return settings.DecimalSeparator != 0; }

}  // namespace

TFormatSettings& ThreadLocaleFormatSettings() {
  if (!IsFilled(threadLocaleSettings)) threadLocaleSettings = FormatSettings;
  return threadLocaleSettings;
}

TFormatSettings& InvariantFormatSettings() {
  if (!IsFilled(invariantSettings)) GetLocaleFormatSettings(InvariantLocaleId, invariantSettings);
  return invariantSettings;
}

TFormatSettings* LocaleIdFormatSettings(uint32_t localeId) {
  auto found = localeIdSettings.find(localeId);
  if (found != localeIdSettings.end()) return found->second.get();
  auto settings = std::make_unique<TFormatSettings>();
  // A failed lookup is not stored, so the platform is asked again next time.
  if (!GetLocaleFormatSettings(localeId, *settings)) return nullptr;
  return localeIdSettings.emplace(localeId, std::move(settings)).first->second.get();
}

void EnsureAmPmStrings(TFormatSettings& settings) {
  if (settings.TimeAMString.empty()) settings.TimeAMString = u"AM";
  if (settings.TimePMString.empty()) settings.TimePMString = u"PM";
}

void ResetEngineLocaleCaches() {
  threadLocaleSettings = TFormatSettings();
  invariantSettings = TFormatSettings();
  // This destroys the records, so pointers from LocaleIdFormatSettings must not be kept across a
  // reset.
  localeIdSettings.clear();
}
