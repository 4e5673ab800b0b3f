// fuzz-deps: vlm_rendering vlm_platform
// The date and time parsers over arbitrary text under English and German
// settings; an accepted date must format and parse back to itself. The same for
// the cell-text date parsers, whose fixed-order forms may only raise the date
// encoding's conversion error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtl/clock.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "rendering/text/date_text.h"

namespace {

// Under the program's settings, which the cell-text routines read.
void CheckCellDateText(const String& text) {
  TDateTime value = 0;
  if (ParseLocaleDateTime(text, value)) {
    if (!std::isfinite(value)) std::abort();
    const String written = FormatDateTime(FormatSettings.ShortDateFormat + u" hh:nn:ss", value);
    TDateTime back = 0;
    if (!ParseLocaleDateTime(written, back) || std::fabs(back - value) > 1e-6) std::abort();
  }
  LooksLikeDate(text);
  for (auto parse : {ParseUsDate, ParseEuDate}) {
    try {
      if (!std::isfinite(parse(text))) std::abort();
    } catch (const EConvertError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool clockFixed = (UseVirtualClock(EncodeDate(2026, 6, 15)), true);
  (void)clockFixed;
  const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size));
  for (uint32_t locale : {1033u, 1031u}) {
    TFormatSettings settings;
    GetLocaleFormatSettings(locale, settings);
    const TFormatSettings saved = FormatSettings;
    FormatSettings = settings;
    CheckCellDateText(text);
    FormatSettings = saved;
    TDateTime value = 0;
    if (TryStrToDate(text, value, settings)) {
      TDateTime back = 0;
      if (!TryStrToDate(DateToStr(value, settings), back, settings) || back != value) std::abort();
    }
    TryStrToTime(text, value, settings);
    if (TryStrToDateTime(text, value, settings)) FormatDateTime(u"c dddd mmmm am/pm", value, settings);
    if (VarDateFromStr(text, value, settings) && !std::isfinite(value)) std::abort();
    FormatDateTime(text, EncodeDateTime(2024, 3, 5, 14, 7, 9, 45), settings);
  }
  return 0;
}
