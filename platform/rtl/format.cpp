/*
 * Expands a format text and its arguments into one output text in a single pass from left to
 * right. Run copies plain characters and hands each "%" that is not doubled to Conversion, which
 * parses index, width and precision, lets Convert choose the formatter for the type letter, and
 * pads the result. FPos, the read position, and FArgIndex, the next argument, are shared by these
 * steps, so the order of parsing decides which argument each part takes. Bad input ends the run
 * with an EConvertError, and no partial text is returned.
 */
#include "platform/rtl/format.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"

namespace {

// Widths and zero paddings beyond this are refused instead of allocated.
constexpr int kMaxWidth = 1 << 16;
// Numbers in the format text saturate here.
constexpr int64_t kLimit = int64_t{1} << 40;

// Holds references to the format text and the settings, so both must outlive it; the Format
// functions use it as a temporary within one expression.
class Formatter {
 public:
  Formatter(const String& format, std::initializer_list<TVarRec> args, const TFormatSettings& settings)
      : FFormat(format), FArgs(args.begin(), args.end()), FSettings(settings) {}

  String Run() {
    while (FPos < FFormat.size()) {
      const char16_t c = FFormat[FPos++];
      if (c != u'%') {
        FOut += c;
      } else if (Peek() == u'%') {
        ++FPos;
        FOut += u'%';
      } else {
        Conversion();
      }
    }
    return FOut;
  }

 private:
  [[noreturn]] void InvalidFormat() const { throw EConvertError(Messages::SInvalidFormat, {FFormat}); }
  [[noreturn]] void ArgumentMissing() const { throw EConvertError(Messages::SArgumentMissing, {FFormat}); }

  // Answers 0 at the end of the text, so the parsing tests need no bounds check of their own.
  char16_t Peek() const { return FPos < FFormat.size() ? FFormat[FPos] : 0; }

  const TVarRec& NextArgument() {
    if (FArgIndex >= FArgs.size()) ArgumentMissing();
    return FArgs[FArgIndex++];
  }

  // A Boolean argument also keeps its value in `integer`, but its kind is refused here.
  static bool IsInteger(const TVarRec& arg) {
    return arg.kind == TVarRec::Kind::Integer || arg.kind == TVarRec::Kind::Int64;
  }

  // Digits or "*" (the value of the next argument); nothing when neither is there.
  std::optional<int64_t> Number() {
    if (Peek() == u'*') {
      ++FPos;
      const TVarRec& arg = NextArgument();
      if (!IsInteger(arg)) InvalidFormat();
      return arg.integer;
    }
    if (Peek() < u'0' || Peek() > u'9') return std::nullopt;
    // Clamping after each digit keeps value * 10 far inside 64 bits, however many digits follow.
    int64_t value = 0;
    while (Peek() >= u'0' && Peek() <= u'9') value = std::min<int64_t>(value * 10 + (FFormat[FPos++] - u'0'), kLimit);
    return value;
  }

  // [index ":"] ["-"] [width] ["." precision] type
  void Conversion() {
    // The first number may be an index or a width; only a ":" after it tells which. "*" takes its
    // argument here, before the value to be converted is fetched.
    std::optional<int64_t> width = Number();
    if (width && Peek() == u':') {
      ++FPos;
      if (*width < 0) InvalidFormat();
      // An index past the end is clamped to the argument count, so NextArgument reports it as
      // missing. Later conversions continue from here: after "%0:s" a plain "%s" takes argument 1.
      FArgIndex = static_cast<size_t>(std::min<int64_t>(*width, static_cast<int64_t>(FArgs.size())));
      width.reset();
    }
    bool left = false;
    if (!width) {
      if (Peek() == u'-') {
        ++FPos;
        left = true;
      }
      width = Number();
    }
    int64_t columns = width.value_or(0);
    if (columns < 0) {
      left = true;
      // A negative width can only come from "*" and means left-aligned. It is clamped before the
      // sign changes because the smallest int64_t has no positive counterpart.
      columns = -std::max<int64_t>(columns, -kLimit);
    }
    int64_t precision = -1;
    if (Peek() == u'.') {
      ++FPos;
      // A "." without a number means precision 0, while a negative value from "*" counts as no
      // precision given.
      precision = Number().value_or(0);
      if (precision < 0) precision = -1;
    }
    if (columns > kMaxWidth) throw EConvertError(Messages::SFormatTooLong);
    const char16_t type = Peek();
    if (type == 0) InvalidFormat();
    ++FPos;
    const String text = Convert(type >= u'A' && type <= u'Z' ? type + (u'a' - u'A') : type, precision);
    const size_t padding = columns > static_cast<int64_t>(text.size()) ? columns - text.size() : 0;
    if (!left) FOut.append(padding, u' ');
    FOut += text;
    if (left) FOut.append(padding, u' ');
  }

  String Convert(char16_t type, int64_t precision) {
    switch (type) {
      case u'd': case u'u': case u'x': return IntegerText(type, precision);
      case u'e': case u'f': case u'g': case u'n': case u'm': return FloatText(type, precision);
      case u's': {
        const TVarRec& arg = NextArgument();
        if (arg.kind != TVarRec::Kind::String && arg.kind != TVarRec::Kind::Char) InvalidFormat();
        if (precision >= 0 && static_cast<size_t>(precision) < arg.string.size()) return arg.string.substr(0, precision);
        return arg.string;
      }
      case u'p': {
        const TVarRec& arg = NextArgument();
        if (arg.kind != TVarRec::Kind::Pointer) InvalidFormat();
        return IntToHex(static_cast<int64_t>(reinterpret_cast<uintptr_t>(arg.pointer)), 2 * sizeof(void*));
      }
      default: InvalidFormat();
    }
  }

  // Builds the digits without a sign and adds the sign last, so that zero padding lands between
  // them: -5 with "%.3d" gives "-005".
  String IntegerText(char16_t type, int64_t precision) {
    const TVarRec& arg = NextArgument();
    if (!IsInteger(arg)) InvalidFormat();
    if (precision > kMaxWidth) throw EConvertError(Messages::SFormatTooLong);
    // A 32-bit argument prints as 32 bits where the sign does not apply.
    const bool narrow = arg.kind == TVarRec::Kind::Integer;
    // Going through uint32_t stops sign extension: an int of -1 gives 4294967295 for "%u", not the
    // 64-bit maximum.
    const uint64_t bits = narrow ? static_cast<uint32_t>(arg.integer) : static_cast<uint64_t>(arg.integer);
    String digits;
    bool negative = false;
    if (type == u'x') {
      digits = IntToHex(static_cast<int64_t>(bits), 0);
    } else if (type == u'd') {
      negative = arg.integer < 0;
      digits = IntToStr(arg.integer);
      if (negative) digits.erase(0, 1);
    } else {
      digits = UIntToStr(bits);
    }
    if (precision > static_cast<int64_t>(digits.size())) digits.insert(0, precision - digits.size(), u'0');
    return negative ? u'-' + digits : digits;
  }

  String FloatText(char16_t type, int64_t precision) {
    const TVarRec& arg = NextArgument();
    if (arg.kind != TVarRec::Kind::Extended) InvalidFormat();
    const long double value = arg.extended;
    // A precision that was not given stays -1 here, and each case below puts its own default in
    // its place.
    const int given = static_cast<int>(std::min<int64_t>(precision, 18));
    switch (type) {
      case u'e': return FloatToText(value, ffExponent, precision < 0 ? 15 : given, 3, FSettings);
      case u'g': return FloatToText(value, ffGeneral, precision < 0 ? 15 : given, 3, FSettings);
      case u'f': return FloatToText(value, ffFixed, 18, precision < 0 ? 2 : given, FSettings);
      case u'n': return FloatToText(value, ffNumber, 18, precision < 0 ? 2 : given, FSettings);
      default: return FloatToText(value, ffCurrency, 18, precision < 0 ? FSettings.CurrencyDecimals : given, FSettings);
    }
  }

  const String& FFormat;
  std::vector<TVarRec> FArgs;
  const TFormatSettings& FSettings;
  size_t FPos = 0;
  size_t FArgIndex = 0;
  String FOut;
};

}  // namespace

String Format(const String& format, std::initializer_list<TVarRec> args) {
  return Formatter(format, args, FormatSettings).Run();
}

String Format(const String& format, std::initializer_list<TVarRec> args, const TFormatSettings& settings) {
  return Formatter(format, args, settings).Run();
}
