#pragma once
// One section of a number format cut into the steps that format a value: the
// text is read once by the same handlers, in the same order, as the formatting
// itself, and each handler leaves a step.
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/rtl/strings.h"
#include "xlsAdapter/formatting/number_pattern_formatter.h"

// Text written as it stands.
struct TLiteralStep {
  String Text;
};
// A locale tag: date runs after it use this locale's settings when the
// platform knows the locale.
struct TLocaleStep {
  uint32_t LocaleId;
};
// "[h]", "[mm]", "[ss]": the value in whole hours, minutes or seconds.
struct TElapsedTimeStep {
  long double UnitsPerDay;
  TNumberPattern Pattern;
};
// Date and time codes, as a pattern of the date pattern formatter.
struct TDateRunStep {
  String Pattern;
};
// Number codes, as a pattern of the number pattern formatter; `Multiplier` is
// 100 for every "%" of the section.
struct TNumberRunStep {
  TNumberPattern Pattern;
  long double Multiplier;
};
// "@": the text value.
struct TTextValueStep {};
// Nothing could read the rest: the whole result becomes the value's plain text.
struct TPlainTextStep {};

using TFormatStep = std::variant<TLiteralStep, TLocaleStep, TElapsedTimeStep, TDateRunStep, TNumberRunStep,
                                 TTextValueStep, TPlainTextStep>;

struct TCompiledSection {
  std::optional<int32_t> Colour;  // from a colour tag at the start
  std::vector<TFormatStep> Steps;
  bool HasDate = false;
  bool HasTime = false;
};

// The colour of a tag "[Red]" etc. at the very start of `section` (names are
// case-sensitive); `next` is where reading goes on (0 without a colour tag).
std::optional<int32_t> ReadColorTag(const String& section, size_t& next);

// A section for numeric values.
TCompiledSection CompileNumberSection(const String& section);
// A section for text values ("@", literals and brackets only).
TCompiledSection CompileTextSection(const String& section);
