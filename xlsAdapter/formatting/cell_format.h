#pragma once
// A number-format text read once and applied to many values: the sections,
// their conditions and, on first use, each section's formatting steps.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/formatting/number_format_sections.h"
#include "xlsAdapter/formatting/number_format_steps.h"

// The text every value gets when no section fits it.
inline constexpr char16_t NoSectionFitsText[] = u"###################";

// A section for numeric values: its steps, or one of the system codes that show
// the long date ("[$-F800]") or long time ("[$-F400]") pattern instead.
struct TNumberSection {
  TCompiledSection Compiled;
  bool LongDateCode = false;
  bool LongTimeCode = false;
};

class TCellFormat {
 public:
  explicit TCellFormat(const String& format);

  const String& Text() const { return FText; }

  // A number (a date-time value when `isDateTime`). `plainText(absolute)` gives
  // the value's plain text, of its absolute value when `absolute`. `colour`
  // changes only when the chosen section starts with a colour tag. `settings`
  // (absent: the engine's thread-locale settings) name the long date and long
  // time patterns of the two system codes.
  String FormatNumber(double value, bool isDateTime, bool dates1904, int32_t& colour, bool& hasDate,
                      bool& hasTime, const TFormatSettings* settings,
                      const std::function<String(bool absolute)>& plainText) const;

  String FormatText(const String& text, int32_t& colour) const;

 private:
  const TNumberSection& NumberSection(int index) const;
  String RunNumberSteps(const TCompiledSection& section, double value, bool dropSign, bool dates1904,
                        const std::function<String(bool absolute)>& plainText) const;

  String FText;
  TFormatSections FSections;
  // Filled on first use; the engine formats on one thread.
  mutable std::array<std::optional<TNumberSection>, TFormatSections::MaxCount> FNumberSections;
  mutable std::optional<TCompiledSection> FTextSection;
};
