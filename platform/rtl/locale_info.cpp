/*
 * Answers a locale query in two steps: the name selects a set of format settings, then the type
 * selects one of them as text. Either step may come up empty, which the caller sees as 0.
 */
#include "platform/rtl/locale_info.h"

#include <algorithm>
#include <optional>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"

namespace {

// No name means the program-wide FormatSettings, including any changes made to them; other names
// must be in the table.
std::optional<TFormatSettings> SettingsOf(const char16_t* name) {
  if (!name || !*name) return FormatSettings;
  static constexpr std::pair<const char16_t*, uint32_t> kNames[] = {{u"en-US", 1033}, {u"de-DE", 1031}};
  for (auto [known, id] : kNames)
    if (SameText(name, known)) {
      TFormatSettings settings;
      if (GetLocaleFormatSettings(id, settings)) return settings;
    }
  return std::nullopt;
}

std::optional<String> ValueOf(const TFormatSettings& s, uint32_t type) {
  switch (type) {
    case LOCALE_SLIST: return String(1, s.ListSeparator);
    case LOCALE_SDECIMAL: return String(1, s.DecimalSeparator);
    case LOCALE_STHOUSAND: return String(1, s.ThousandSeparator);
    case LOCALE_SDATE: return String(1, s.DateSeparator);
    case LOCALE_STIME: return String(1, s.TimeSeparator);
    case LOCALE_SSHORTDATE: return s.ShortDateFormat;
    case LOCALE_SLONGDATE: return s.LongDateFormat;
    case LOCALE_SCURRENCY: return s.CurrencyString;
    default: return std::nullopt;
  }
}

}  // namespace

int32_t GetLocaleInfoEx(const char16_t* lpLocaleName, uint32_t LCType, char16_t* lpLCData, int32_t cchData) {
  std::optional<TFormatSettings> settings = SettingsOf(lpLocaleName);
  if (!settings) return 0;
  std::optional<String> value = ValueOf(*settings, LCType);
  if (!value) return 0;
  // Counts the terminator, so a one-character separator needs 2.
  const int32_t needed = int32_t(value->size()) + 1;
  // Tested before the buffer, so a null buffer is allowed when only asking for the size.
  if (cchData == 0) return needed;
  // Nothing is written unless the whole value fits.
  if (!lpLCData || cchData < needed) return 0;
  std::copy(value->begin(), value->end(), lpLCData);
  lpLCData[value->size()] = 0;
  return needed;
}
