/*
 * Formats a number or a text with a cell format that is split into sections once, at construction.
 * A number goes to the section chosen for its value, which is compiled on first use, kept, and
 * then run step by step into the output. Text takes a shorter path with its own compiled section,
 * or passes through unchanged. Colour and the date and time flags go back through reference
 * parameters, which are written only when the section used has something to say.
 */
#include "xlsAdapter/formatting/cell_format.h"

#include <cmath>
#include <type_traits>
#include <variant>

#include "platform/rtl/string_utils.h"
#include "platform/rtl/text_buffer.h"
#include "xlsAdapter/formatting/date_text_conversion.h"
#include "xlsAdapter/formatting/engine_locale.h"

namespace {

constexpr std::u16string_view LongDateCode = u"[$-F800]";
constexpr std::u16string_view LongTimeCode = u"[$-F400]";
constexpr long double MillisecondsPerDay = 86400000;

// Whole hours, minutes or seconds of a value. Counted from the value rounded
// to the millisecond, as the date codes beside them count: truncating the
// product itself would show 47 hours beside the "00:00" of 1.9999999999 days,
// and 12 minutes for the 13 minutes that 13/1440 holds just below 13.
long double ElapsedUnits(double value, long double unitsPerDay) {
  // For 1.9999999999 days the product rounds to 172800000 milliseconds; with 24 units per day the
  // divisor is 3600000, which gives 48 hours.
  return std::trunc(std::nearbyint(value * MillisecondsPerDay) / (MillisecondsPerDay / unitsPerDay));
}

}  // namespace

TCellFormat::TCellFormat(const String& format) : FText(format), FSections(SplitFormatSections(format)) {}

// Fills the cache from a const method, so each section is compiled at most once. A section with a
// long date or long time code is not compiled, because FormatNumber answers it from the locale's
// own pattern.
const TNumberSection& TCellFormat::NumberSection(int index) const {
  std::optional<TNumberSection>& section = FNumberSections[index];
  if (!section) {
    const String& text = FSections.Texts[index];
    // Upper-cased for the search alone, so the codes match in either case; compilation gets the
    // text as written.
    const String upper = UpperCase(text);
    section.emplace();
    section->LongDateCode = upper.find(LongDateCode) != String::npos;
    section->LongTimeCode = upper.find(LongTimeCode) != String::npos;
    if (!section->LongDateCode && !section->LongTimeCode) section->Compiled = CompileNumberSection(text);
  }
  return *section;
}

String TCellFormat::FormatNumber(double value, bool isDateTime, bool dates1904, int32_t& colour, bool& hasDate,
                                 bool& hasTime, const TFormatSettings* settings,
                                 const std::function<String(bool absolute)>& plainText) const {
  const TChosenSection chosen = ChooseFormatSection(FSections, value);
  if (chosen.Index < 0) return NoSectionFitsText;
  const TNumberSection& section = NumberSection(chosen.Index);
  if (section.LongDateCode || section.LongTimeCode) {
    // The caller's settings matter only for these two codes; other sections use the thread locale
    // or the cell format's own settings.
    const TFormatSettings& own = settings ? *settings : ThreadLocaleFormatSettings();
    (section.LongDateCode ? hasDate : hasTime) = true;
    return FormatDateTimeDefault(section.LongDateCode ? own.LongDateFormat : own.LongTimeFormat, dates1904, value);
  }
  // Negative dates have no text in ordinary sections. This stands before the colour and the flags,
  // so they keep the caller's values.
  if (isDateTime && value < 0) return NoSectionFitsText;
  if (section.Compiled.Colour) colour = *section.Compiled.Colour;
  // Joined with the old value, so a flag the caller has already set is not lost.
  hasDate = hasDate || section.Compiled.HasDate;
  hasTime = hasTime || section.Compiled.HasTime;
  return RunNumberSteps(section.Compiled, value, chosen.DropSign, dates1904, plainText);
}

String TCellFormat::RunNumberSteps(const TCompiledSection& section, double value, bool dropSign, bool dates1904,
                                   const std::function<String(bool absolute)>& plainText) const {
  // The sign goes only when the chosen section asks for it and the value is negative: -5 then runs
  // as 5. Elapsed time and date steps below still take the original value.
  const bool absolute = dropSign && value < 0;
  const long double number = absolute ? -static_cast<long double>(value) : value;
  TFormatSettings* dateSettings = nullptr;  // the thread locale's unless a locale tag names another
  bool signWritten = false;                 // by the first number run; later runs show the magnitude ("0 %")
  TTextBuffer out;
  for (const TFormatStep& step : section.Steps) {
    if (const auto* literal = std::get_if<TLiteralStep>(&step)) {
      out.Append(literal->Text);
    } else if (const auto* locale = std::get_if<TLocaleStep>(&step)) {
      // The tag affects the date runs after it in this section. An id without settings leaves the
      // earlier choice in force.
      if (TFormatSettings* localeSettings = LocaleIdFormatSettings(locale->LocaleId)) dateSettings = localeSettings;
    } else if (const auto* elapsed = std::get_if<TElapsedTimeStep>(&step)) {
      elapsed->Pattern.FormatInto(out, ElapsedUnits(value, elapsed->UnitsPerDay), FormatSettings);
    } else if (const auto* date = std::get_if<TDateRunStep>(&step)) {
      TFormatSettings& settings = dateSettings ? *dateSettings : ThreadLocaleFormatSettings();
      EnsureAmPmStrings(settings);
      out.Append(FormatDateTimeSafe(date->Pattern, dates1904, settings, value));
    } else if (const auto* run = std::get_if<TNumberRunStep>(&step)) {
      // With a multiplier of 100, -0.5 gives -50 in the first run and 50 in a second one, so the
      // minus sign appears once.
      run->Pattern.FormatInto(out, (signWritten ? std::fabs(number) : number) * run->Multiplier, FormatSettings);
      signWritten = true;
    } else if (std::holds_alternative<TPlainTextStep>(step)) {
      // The callback's text is the whole result, and it learns whether to leave out the sign.
      return plainText(absolute);
    }
  }
  return out.Str();
}

String TCellFormat::FormatText(const String& text, int32_t& colour) const {
  int index = 0;
  // A format with the full number of sections uses its last one for text; otherwise the first
  // section serves if it contains "@".
  if (FSections.Count == TFormatSections::MaxCount) {
    index = TFormatSections::MaxCount - 1;
  } else if (FSections.Texts[0].find(u'@') == String::npos) {
    size_t next = 0;
    const std::optional<int32_t> tagColour = ReadColorTag(FSections.Texts[0], next);
    const String rest = FSections.Texts[0].substr(next);
    // Without a text section the colour applies only if nothing but the general format follows the
    // tag: "[Red]" colours the text, "[Red]0.00" does not.
    if (tagColour && (rest.empty() || UpperCase(rest) == u"GENERAL")) colour = *tagColour;
    return text;
  }
  // The index depends only on the sections, so one cached text section is enough.
  if (!FTextSection) FTextSection = CompileTextSection(FSections.Texts[index]);
  if (FTextSection->Colour) colour = *FTextSection->Colour;
  String out;
  for (const TFormatStep& step : FTextSection->Steps) {
    if (const auto* literal = std::get_if<TLiteralStep>(&step))
      out += literal->Text;
    else if (std::holds_alternative<TTextValueStep>(step))
      out += text;
    else if (std::holds_alternative<TPlainTextStep>(step))
      return text;
  }
  return out;
}
