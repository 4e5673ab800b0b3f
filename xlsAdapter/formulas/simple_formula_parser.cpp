#include "xlsAdapter/formulas/simple_formula_parser.h"

#include <cstring>

#include "xlsAdapter/formulas/formula_parser.h"

namespace {

constexpr int32_t MaxRow = 65536;
constexpr int32_t MaxCol = 256;
// Two letters name every column ("IV" is the last), five digits every row.
constexpr int32_t MaxColumnLetters = 2;
constexpr int32_t MaxRowDigits = 5;
// Digits alone stay exact in a double up to here.
constexpr int32_t MaxNumberDigits = 9;
// Operators of one precedence level still waiting for their right operand:
// one per level at most, as a level's operator writes those of its own and
// higher levels first.
constexpr int32_t PrecedenceLevels = 4;
// A reference token of the value class.
constexpr uint8_t ValueReference = tkRef + 0x20;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// 1 (lowest) to PrecedenceLevels for the operators taken here, 0 for any other character.
int32_t Precedence(char16_t c) {
  switch (c) {
    case u'&': return 1;
    case u'+':
    case u'-': return 2;
    case u'*':
    case u'/': return 3;
    case u'^': return 4;
    default: return 0;
  }
}

uint8_t OperatorToken(char16_t c) {
  switch (c) {
    case u'&': return tkConcat;
    case u'+': return tkAdd;
    case u'-': return tkSub;
    case u'*': return tkMul;
    case u'/': return tkDiv;
    default: return tkPower;
  }
}

// No operand or operator takes more token bytes than three per character of its text.
constexpr size_t MaxTokenBytesPerChar = 3;

uint8_t* AddWord(uint8_t* out, uint32_t value) {
  *out++ = static_cast<uint8_t>(value);
  *out++ = static_cast<uint8_t>(value >> 8);
  return out;
}

// [$]column[$]row, as a value-class reference token.
bool ReadReference(const char16_t*& p, const char16_t* end, uint8_t*& out) {
  const bool colAbsolute = *p == u'$';
  if (colAbsolute) ++p;
  int32_t col = 0;
  int32_t letters = 0;
  for (; p != end && IsAsciiLetter(*p); ++p) {
    if (++letters > MaxColumnLetters) return false;
    col = col * 26 + ((*p & ~0x20) - u'A' + 1);
  }
  if (letters == 0 || col > MaxCol) return false;
  const bool rowAbsolute = p != end && *p == u'$';
  if (rowAbsolute) ++p;
  int32_t row = 0;
  int32_t digits = 0;
  for (; p != end && IsDigit(*p); ++p) {
    if (++digits > MaxRowDigits) return false;
    row = row * 10 + (*p - u'0');
  }
  if (digits == 0 || row < 1 || row > MaxRow) return false;
  uint16_t word = static_cast<uint16_t>(col - 1);
  if (!rowAbsolute) word |= rowRelative;
  if (!colAbsolute) word |= colRelative;
  *out++ = ValueReference;
  out = AddWord(out, static_cast<uint32_t>(row - 1));
  out = AddWord(out, word);
  return true;
}

// Digits alone: a 16-bit integer token, or a number token above that.
bool ReadNumber(const char16_t*& p, const char16_t* end, uint8_t*& out) {
  int32_t value = 0;
  int32_t digits = 0;
  for (; p != end && IsDigit(*p); ++p) {
    if (++digits > MaxNumberDigits) return false;
    value = value * 10 + (*p - u'0');
  }
  if (value <= 65535) {
    *out++ = tkInt;
    out = AddWord(out, static_cast<uint32_t>(value));
    return true;
  }
  const double number = value;
  uint64_t bits;
  std::memcpy(&bits, &number, sizeof bits);
  *out++ = tkNum;
  for (int i = 0; i < 8; ++i) *out++ = static_cast<uint8_t>(bits >> (8 * i));
  return true;
}

bool ReadOperand(const char16_t*& p, const char16_t* end, uint8_t*& out) {
  if (p == end) return false;
  return IsDigit(*p) ? ReadNumber(p, end, out) : ReadReference(p, end, out);
}

}  // namespace

bool ParseSimpleFormula(const String& text, TFmReturnType resultClass, std::vector<uint8_t>& tokens) {
  if (text.size() < 2 || text.size() > size_t{TParseString::MaxFormulaLen} || text[0] != u'=') return false;
  const char16_t* p = text.data() + 1;
  const char16_t* const end = text.data() + text.size();
  tokens.resize(MaxTokenBytesPerChar * text.size());
  uint8_t* const first = tokens.data();
  uint8_t* out = first;
  char16_t waiting[PrecedenceLevels];
  int32_t waitingCount = 0;
  for (;;) {
    if (!ReadOperand(p, end, out)) return false;
    if (p == end) break;
    const int32_t precedence = Precedence(*p);
    if (precedence == 0) return false;
    // Operators are left-associative: those waiting at this level or above are complete.
    while (waitingCount > 0 && Precedence(waiting[waitingCount - 1]) >= precedence)
      *out++ = OperatorToken(waiting[--waitingCount]);
    waiting[waitingCount++] = *p++;
  }
  const bool anyOperator = waitingCount > 0;
  while (waitingCount > 0) *out++ = OperatorToken(waiting[--waitingCount]);
  // Operands of operators are values; a lone reference takes the formula's class.
  if (!anyOperator && *first == ValueReference) *first = SetTokenClass(tkRef, resultClass);
  tokens.resize(static_cast<size_t>(out - first));
  return true;
}
