/*
 * Converts token ids between their operand classes by rewriting bits 5 and 6, and maps error codes
 * and numbers to formula text and back. Both directions of the error mapping scan one table, so an
 * entry added there is written and recognised alike.
 */
#include "xlsAdapter/formulas/formula_tokens.h"

#include <cmath>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "xlsAdapter/formatting/engine_locale.h"

namespace {

struct TErrorCode {
  uint8_t Code;
  const char16_t* Text;
};

constexpr TErrorCode ErrorCodes[] = {
    {0x00, u"#NULL!"}, {0x07, u"#DIV/0!"}, {0x0F, u"#VALUE!"}, {0x17, u"#REF!"},
    {0x1D, u"#NAME?"}, {0x24, u"#NUM!"},   {0x2A, u"#N/A"},
};

constexpr uint8_t ClassBits = 0x60;
constexpr uint8_t ReferenceBits = 0x20;
constexpr uint8_t ValueBits = 0x40;
constexpr uint8_t ArrayBits = 0x60;

}  // namespace

// Value and array ids both have bit 6 set, so 0x44 and 0x64 fold to 0x24; an id without bit 6 only
// loses bit 7.
uint8_t BaseTokenId(uint8_t id) {
  if (id & ValueBits) return (id & 0x3F) | ReferenceBits;
  return id & 0x3F;
}

TFmReturnType TokenClass(uint8_t id) {
  const uint8_t bits = id & ClassBits;
  // These three operators carry no class bits although they yield references, so they are tested
  // by id.
  if (bits == ReferenceBits || id == tkIntersect || id == tkUnion || id == tkRange) return fmRef;
  if (bits == ArrayBits) return fmArray;
  return fmValue;
}

uint8_t SetTokenClass(uint8_t id, TFmReturnType operandClass) {
  // An id such as tkAdd (0x03) has no class to change, while 0x24 becomes 0x44 for a value and
  // 0x64 for an array.
  if ((id & ClassBits) == 0) return id;
  const uint8_t bits = operandClass == fmValue ? ValueBits : operandClass == fmArray ? ArrayBits : ReferenceBits;
  return static_cast<uint8_t>((id & ~ClassBits) | bits);
}

uint8_t ClassedTokenId(uint8_t referenceId, TFmReturnType operandClass) {
  return SetTokenClass(referenceId, operandClass);
}

const char16_t* KnownErrorCodeText(uint8_t code) {
  for (const TErrorCode& error : ErrorCodes)
    if (error.Code == code) return error.Text;
  return nullptr;
}

String ErrorCodeText(uint8_t code) {
  const char16_t* text = KnownErrorCodeText(code);
  return text ? text : u"#ZEVIDUV_UNKNOWN";
}

// The comparison is exact, and code is left untouched when nothing matches.
bool FindErrorCode(const String& text, uint8_t& code) {
  for (const TErrorCode& error : ErrorCodes)
    if (text == error.Text) {
      code = error.Code;
      return true;
    }
  return false;
}

String InvariantFloatToStr(double value) { return FloatToStr(value, InvariantFormatSettings()); }

double InvariantStrToFloat(const String& text) {
  const double value = static_cast<double>(StrToFloat(text, InvariantFormatSettings()));
  // A value past the double range would be stored as an infinity.
  if (!std::isfinite(value)) throw EConvertError(Messages::SInvalidFloat, {text});
  return value;
}
