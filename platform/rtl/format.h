#pragma once
// `Format`: the class library's formatted text, with its conversions
// (%d %u %s %x %f %g %e %n %m %p, width, precision, "*" and argument index).
// The format text is interpreted here, never handed to the C printf family.
// Integers: %d (precision = minimum digits), %u and %x (32 bits for an int
// argument, upper-case hex). Floats through FloatToText: %e (precision digits,
// default 15, exponent "E+ddd"), %g (ffGeneral, default 15), %f, %n and %m
// (decimals, default 2 or CurrencyDecimals, 18 significant digits). %s takes text
// or a character (precision = maximum length), %p a pointer. A wrong argument
// kind, an unknown conversion or a lone "%" raise EConvertError "Format '<format>'
// ungültig ..."; a missing argument "Kein Argument für Format '<format>'"; a
// width or zero padding beyond 65536 "Format-String zu lang".
#include <cstdint>
#include <initializer_list>

#include "platform/rtl/strings.h"

struct TFormatSettings;

// One argument of `Format`, as the class library's open array of constants.
struct TVarRec {
  enum class Kind { Integer, Int64, Extended, String, Char, Boolean, Pointer };
  Kind kind;
  int64_t integer = 0;
  long double extended = 0;
  String string;
  const void* pointer = nullptr;

  TVarRec(int value) : kind(Kind::Integer), integer(value) {}
  TVarRec(unsigned value) : kind(Kind::Int64), integer(value) {}
  TVarRec(long value) : kind(Kind::Int64), integer(value) {}
  TVarRec(long long value) : kind(Kind::Int64), integer(value) {}
  TVarRec(unsigned long value) : kind(Kind::Int64), integer(static_cast<int64_t>(value)) {}
  TVarRec(unsigned long long value) : kind(Kind::Int64), integer(static_cast<int64_t>(value)) {}
  TVarRec(double value) : kind(Kind::Extended), extended(value) {}
  TVarRec(long double value) : kind(Kind::Extended), extended(value) {}
  TVarRec(bool value) : kind(Kind::Boolean), integer(value) {}
  TVarRec(char16_t value) : kind(Kind::Char), string(1, value) {}
  TVarRec(const String& value) : kind(Kind::String), string(value) {}
  TVarRec(const char16_t* value) : kind(Kind::String), string(value ? value : u"") {}
  TVarRec(const void* value) : kind(Kind::Pointer), pointer(value) {}
};

String Format(const String& format, std::initializer_list<TVarRec> args);
String Format(const String& format, std::initializer_list<TVarRec> args, const TFormatSettings& settings);
