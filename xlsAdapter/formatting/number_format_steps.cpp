#include "xlsAdapter/formatting/number_format_steps.h"

#include <cmath>

namespace {

struct TColorName {
  std::u16string_view Name;
  int32_t Colour;
};
constexpr TColorName ColorNames[] = {
    {u"Black", 0x000000}, {u"Cyan", 0xFFFF00},  {u"Blue", 0xFF0000},  {u"Green", 0x008000},
    {u"Magenta", 0xFF00FF}, {u"Red", 0x0000FF}, {u"White", 0xFFFFFF}, {u"Yellow", 0x00FFFF},
};

constexpr std::u16string_view LiteralCharacters = u" !$&'()<=>^{}~\u00B4";
constexpr std::u16string_view DateRunCharacters = u"./:\\ACDHMNPQSTWY";
constexpr std::u16string_view NumberRunCharacters = u"\"#%*+,-.0?Ee\\";
constexpr std::u16string_view AmPmUnit = u"AM/PM";

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

bool Contains(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

// A number pattern without digit placeholders (the ", " between the codes of
// "mmm d, yyyy") would drop its commas, which the pattern language reads only
// as the thousands switch: they are quoted so that they show.
String CommasShown(String pattern) {
  bool quoted = false;
  for (char16_t c : pattern) {
    if (c == u'"') quoted = !quoted;
    if (!quoted && (c == u'0' || c == u'#' || c == u'?')) return pattern;
  }
  String shown;
  quoted = false;
  for (char16_t c : pattern) {
    if (c == u'"') quoted = !quoted;
    shown += !quoted && c == u',' ? String(u"\",\"") : String(1, c);
  }
  return shown;
}

bool MatchesIgnoringCase(const String& text, size_t at, std::u16string_view word) {
  if (at + word.size() > text.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (AsciiUpper(text[at + k]) != word[k]) return false;
  return true;
}

// The hexadecimal locale code of a tag: its last four characters at most.
std::optional<uint32_t> ReadLocaleCode(const String& code) {
  const size_t start = code.size() > 4 ? code.size() - 4 : 0;
  uint32_t value = 0;
  for (size_t k = start; k < code.size(); ++k) {
    const char16_t c = AsciiUpper(code[k]);
    int digit;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    else
      return std::nullopt;
    value = value * 16 + digit;
  }
  return value;
}

// Reads one section with the handlers of the number formatting; every handler
// starts at `FPosition` and leaves it after what it read.
class TSectionReader {
 public:
  explicit TSectionReader(const String& section) : FText(section) {}

  TCompiledSection ReadNumberSection() {
    FResult.Colour = ReadColorTag(FText, FPosition);
    while (FPosition < FText.size()) {
      const size_t start = FPosition;
      ApplyLocaleTag();
      AppendElapsedTime();
      SkipBracket();
      AppendLiteral();
      AppendDateTimeRun();
      AppendNumberRun();
      if (FPosition == start) {
        FResult.Steps.push_back(TPlainTextStep{});
        break;
      }
    }
    // A "%" scales the whole section, not only its own run: in "0 %" the blank
    // parts the "%" from the digits, which would otherwise show the unscaled value.
    const long double multiplier = std::pow(100.0L, FPercents);
    for (TFormatStep& step : FResult.Steps)
      if (auto* run = std::get_if<TNumberRunStep>(&step)) run->Multiplier = multiplier;
    return std::move(FResult);
  }

  TCompiledSection ReadTextSection() {
    FResult.Colour = ReadColorTag(FText, FPosition);
    while (FPosition < FText.size()) {
      const size_t start = FPosition;
      SkipBracket();
      AppendLiteral();
      AppendTextValue();
      if (FPosition == start) {
        FResult.Steps.push_back(TPlainTextStep{});
        break;
      }
    }
    return std::move(FResult);
  }

 private:
  size_t Remaining() const { return FText.size() - FPosition; }
  bool At(char16_t c) const { return FPosition < FText.size() && FText[FPosition] == c; }

  void AddLiteral(String text) {
    if (text.empty()) return;
    if (!FResult.Steps.empty())
      if (auto* last = std::get_if<TLiteralStep>(&FResult.Steps.back())) {
        last->Text += text;
        return;
      }
    FResult.Steps.push_back(TLiteralStep{std::move(text)});
  }

  // "[$text-code]": the text, then the date settings of the locale code.
  void ApplyLocaleTag() {
    if (Remaining() < 4 || FText[FPosition] != u'[' || FText[FPosition + 1] != u'$') return;
    const size_t textStart = FPosition + 2;
    const size_t textEnd = FText.find_first_of(u"-]", textStart);
    if (textEnd == String::npos) {
      FPosition = FText.size();
      return;
    }
    AddLiteral(FText.substr(textStart, textEnd - textStart));
    size_t close = textEnd;
    if (FText[textEnd] == u'-') {
      close = FText.find(u']', textEnd + 1);
      const size_t codeEnd = close == String::npos ? FText.size() : close;
      if (const auto code = ReadLocaleCode(FText.substr(textEnd + 1, codeEnd - textEnd - 1)))
        FResult.Steps.push_back(TLocaleStep{*code});
    }
    FPosition = close == String::npos ? FText.size() : close + 1;
  }

  // "[h]", "[mm]", "[sss]": letters all H, all M or all S, either case.
  void AppendElapsedTime() {
    FHourFlag = false;
    if (!At(u'[') || FPosition + 1 >= FText.size()) return;
    const char16_t unit = AsciiUpper(FText[FPosition + 1]);
    if (unit != u'H' && unit != u'M' && unit != u'S') return;
    size_t end = FPosition + 1;
    while (end < FText.size() && AsciiUpper(FText[end]) == unit) ++end;
    if (end >= FText.size() || FText[end] != u']') return;
    const long double unitsPerDay = unit == u'H' ? 24 : unit == u'M' ? 1440 : 86400;
    FResult.Steps.push_back(TElapsedTimeStep{unitsPerDay, TNumberPattern(String(end - FPosition - 1, u'0'))});
    FResult.HasTime = true;
    FHourFlag = unit == u'H';
    FPosition = end + 1;
  }

  // Any other bracket is skipped; a "[$" bracket leaves its text.
  void SkipBracket() {
    if (!At(u'[')) return;
    const size_t close = FText.find(u']', FPosition + 1);
    if (close == String::npos) return;
    if (FPosition + 1 < close && FText[FPosition + 1] == u'$') {
      const size_t textEnd = FText.find_first_of(u"-]", FPosition + 2);
      AddLiteral(FText.substr(FPosition + 2, textEnd - FPosition - 2));
    }
    FPosition = close + 1;
  }

  void AppendLiteral() {
    if (FPosition >= FText.size()) return;
    const char16_t c = FText[FPosition];
    if (Contains(LiteralCharacters, c)) {
      AddLiteral(String(1, c));
      ++FPosition;
    } else if (c == u'\\' || c == u'*') {
      if (FPosition + 1 < FText.size()) AddLiteral(String(1, FText[FPosition + 1]));
      FPosition = std::min(FPosition + 2, FText.size());
    } else if (c == u'_') {
      AddLiteral(u" ");
      FPosition = std::min(FPosition + 2, FText.size());
    } else if (c == u'"') {
      const size_t close = FText.find(u'"', FPosition + 1);
      const size_t end = close == String::npos ? FText.size() : close;
      AddLiteral(FText.substr(FPosition + 1, end - FPosition - 1));
      FPosition = close == String::npos ? end : end + 1;
    }
  }

  // Blanks followed by "AM/PM" belong to the time run before them, so that the
  // hour before them counts to 12.
  size_t BlanksBeforeAmPm(size_t at) const {
    size_t end = at;
    while (end < FText.size() && FText[end] == u' ') ++end;
    return end > at && MatchesIgnoringCase(FText, end, AmPmUnit) ? end - at : 0;
  }

  void AppendDateTimeRun() {
    String pattern;
    size_t i = FPosition;
    while (i < FText.size()) {
      const char16_t c = FText[i];
      if (const size_t blanks = BlanksBeforeAmPm(i); blanks > 0 && i > FPosition) {
        pattern.append(blanks, u' ');
        i += blanks;
        continue;
      }
      if (!Contains(DateRunCharacters, AsciiUpper(c))) break;
      char16_t code = c;
      if (c == u'\\') {
        if (i + 1 >= FText.size()) {  // a backslash ending the section drops the run
          FPosition = FText.size();
          return;
        }
        code = FText[++i];
      }
      if (MatchesIgnoringCase(FText, i, AmPmUnit)) {
        pattern += u"AMPM";
        FResult.HasTime = true;
        i += AmPmUnit.size();
        continue;
      }
      TranslateDateCode(code, i, pattern);
    }
    FPosition = i;
    if (!pattern.empty()) FResult.Steps.push_back(TDateRunStep{std::move(pattern)});
  }

  // One code of a date run at `i` into `pattern`; moves `i` past what it read.
  void TranslateDateCode(char16_t code, size_t& i, String& pattern) {
    const char16_t upper = AsciiUpper(code);
    if (upper == u'/' && i >= 2 && MatchesIgnoringCase(FText, i - 2, u"AM") && MatchesIgnoringCase(FText, i + 1, u"PM")) {
      pattern += u"PM";
      FResult.HasTime = true;
      i += 3;
      return;
    }
    if (upper == u'C' || upper == u'D' || upper == u'Y' || (upper == u'M' && !FHourFlag)) FResult.HasDate = true;
    if (upper == u'H' || upper == u'N' || upper == u'S' || (upper == u'M' && FHourFlag)) FResult.HasTime = true;
    if (upper == u'H') FHourFlag = true;
    if (upper == u'M' && FHourFlag) {
      while (i < FText.size() && AsciiUpper(FText[i]) == u'M') {
        pattern += u'n';
        ++i;
      }
      FHourFlag = false;
      return;
    }
    pattern += code;
    ++i;
  }

  void AppendNumberRun() {
    // A quoted text where a run would begin ("0 \"kg\"", "d \"days\"") is
    // left to AppendLiteral in the next step: taken as the start of a run it
    // would hand the text's letters to the date and number runs, or to no
    // handler at all, and the value would show as plain text.
    if (At(u'"')) return;
    String pattern;
    size_t i = FPosition;
    while (i < FText.size()) {
      const char16_t c = FText[i];
      if (c == u'"') {  // quoted text stays text of the pattern, and the run goes on after it
        const size_t close = FText.find(u'"', i + 1);
        const size_t end = close == String::npos ? FText.size() : close + 1;
        pattern.append(FText, i, end - i);
        i = end;
        continue;
      }
      if (const size_t length = FractionContinuation(i, pattern)) {
        pattern.append(FText, i, length);
        i += length;
        continue;
      }
      if (!Contains(NumberRunCharacters, c)) break;
      ++i;
      if (c == u'%') {
        ++FPercents;
        pattern += c;
      } else if (c == u'\\') {
        if (i < FText.size()) AppendNumberCode(FText[i++], i, pattern);
      } else {
        AppendNumberCode(c, i, pattern);
      }
    }
    FPosition = i;
    if (!pattern.empty()) FResult.Steps.push_back(TNumberRunStep{TNumberPattern(CommasShown(std::move(pattern))), 1});
  }

  static bool IsPlaceholder(char16_t c) { return c == u'#' || c == u'0' || c == u'?'; }
  static bool IsDenominatorStart(char16_t c) { return IsPlaceholder(c) || (c >= u'1' && c <= u'9'); }

  // The part of a fraction at `i` that is no number code by itself: the "/"
  // after the numerator with a fixed denominator's digits, or the blanks
  // between an integer part and the numerator. 0 when there is none.
  size_t FractionContinuation(size_t i, const String& pattern) const {
    if (FText[i] == u'/') {
      if (pattern.empty() || !IsPlaceholder(pattern.back())) return 0;
      if (i + 1 >= FText.size() || !IsDenominatorStart(FText[i + 1])) return 0;
      size_t end = i + 1;
      if (!IsPlaceholder(FText[end]))
        while (end < FText.size() && FText[end] >= u'0' && FText[end] <= u'9') ++end;
      return end - i;
    }
    if (FText[i] != u' ' || pattern.find_first_of(u"#0?") == String::npos) return 0;
    size_t numerator = i;
    while (numerator < FText.size() && FText[numerator] == u' ') ++numerator;
    size_t slash = numerator;
    while (slash < FText.size() && IsPlaceholder(FText[slash])) ++slash;
    const bool fraction =
        slash > numerator && slash + 1 < FText.size() && FText[slash] == u'/' && IsDenominatorStart(FText[slash + 1]);
    return fraction ? numerator - i : 0;
  }

  // "*" takes the character after it once; `i` is after `code`.
  void AppendNumberCode(char16_t code, size_t& i, String& pattern) const {
    if (code == u'*') {
      if (i < FText.size()) pattern += FText[i++];
    } else {
      pattern += code;
    }
  }

  void AppendTextValue() {
    if (!At(u'@')) return;
    FResult.Steps.push_back(TTextValueStep{});
    ++FPosition;
  }

  const String& FText;
  size_t FPosition = 0;
  bool FHourFlag = false;
  int FPercents = 0;  // of every number run read so far
  TCompiledSection FResult;
};

}  // namespace

std::optional<int32_t> ReadColorTag(const String& section, size_t& next) {
  next = 0;
  if (section.empty() || section[0] != u'[') return std::nullopt;
  const size_t close = section.find(u']');
  if (close == String::npos) return std::nullopt;
  const std::u16string_view name(section.data() + 1, close - 1);
  for (const TColorName& colour : ColorNames) {
    if (colour.Name == name) {
      next = close + 1;
      return colour.Colour;
    }
  }
  return std::nullopt;
}

TCompiledSection CompileNumberSection(const String& section) { return TSectionReader(section).ReadNumberSection(); }

TCompiledSection CompileTextSection(const String& section) { return TSectionReader(section).ReadTextSection(); }
