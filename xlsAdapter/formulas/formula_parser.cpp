/*
 * Turns formula text into postfix BIFF8 token bytes by recursive descent. If the quick
 * ParseSimpleFormula gives up, the grammar methods run from Expression down to Factor, each
 * reading its operands through a tighter level and writing its own token after them. They share
 * the read position ParsePos and the output FParsedData. Spaces before a symbol wait on StackWs
 * until that symbol's token is written, so pushes and pops must pair up. LastRefOp remembers the
 * latest operand so that its class can be changed once its use is known.
 */
#include "xlsAdapter/formulas/formula_parser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/rtl/number_format.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/string_utils.h"
#include "xlsAdapter/strings/excel_string.h"
#include "xlsAdapter/formulas/formula_function_table.h"
#include "xlsAdapter/formulas/formula_messages.h"
#include "xlsAdapter/formulas/simple_formula_parser.h"
#include "xlsAdapter/xls_messages.h"

namespace {

using namespace FormulaMessages;

// Binary levels from the lowest precedence to the highest.
enum : int32_t { ComparisonLevel, ConcatLevel, AdditiveLevel, MultiplicativeLevel, PowerLevel };

// Marks kept in DirectlyInFormula, the innermost one last. A comma directly inside a function's
// brackets separates arguments, while one inside plain parentheses or at the top of the formula is
// the union operator.
constexpr char16_t ArgumentsMark = u'1';
constexpr char16_t ParenthesisMark = u'0';
constexpr int32_t MaxRow = 65536;
constexpr int32_t MaxCol = 256;
constexpr int32_t MaxSpaces = 255;
// Room for the tokens of a typical formula, so that they are not moved as they come.
constexpr size_t InitialTokenRoom = 64;

// Keeps a context mark while a nested part of the formula is parsed.
class TMarkGuard {
 public:
  TMarkGuard(String& marks, char16_t mark) : FMarks(marks) { FMarks += mark; }
  ~TMarkGuard() { FMarks.pop_back(); }
  TMarkGuard(const TMarkGuard&) = delete;
  TMarkGuard& operator=(const TMarkGuard&) = delete;

 private:
  String& FMarks;
};

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsIdentifierStart(char16_t c) { return IsLetterChar(c) || c == u'_' || c == u'\\'; }
// The colon belongs to an identifier so that the sheet span of Sheet1:Sheet3!A1 is read in one go;
// RegisterSheets splits it later.
bool IsIdentifierChar(char16_t c) { return IsIdentifierStart(c) || IsDigit(c) || c == u'.' || c == u':'; }

// The bytes of one token (at most an id and ten bytes), built without the heap.
class TTokenBytes {
 public:
  explicit TTokenBytes(uint8_t id) { Add(id); }
  void Add(uint8_t value) { FBytes[FSize++] = value; }
  void AddWord(uint32_t value) {
    Add(static_cast<uint8_t>(value));
    Add(static_cast<uint8_t>(value >> 8));
  }
  operator std::span<const uint8_t>() const { return {FBytes.data(), FSize}; }

 private:
  // Sized for the longest token built here, a 3-D area: one id byte, two for the extern sheet and
  // eight for rows and columns.
  std::array<uint8_t, 11> FBytes{};
  size_t FSize = 0;
};

// Digits alone, few enough to be exact in a double: their value without
// the general number conversion (which gives the same).
bool SmallWholeNumber(const String& text, double& value) {
  // Nine digits reach at most 999999999, which an int32_t holds; a tenth could overflow it. An
  // empty text, a point or an exponent gives false and leaves value alone.
  if (text.empty() || text.size() > 9) return false;
  int32_t whole = 0;
  for (char16_t c : text) {
    if (!IsDigit(c)) return false;
    whole = whole * 10 + (c - u'0');
  }
  value = whole;
  return true;
}

}  // namespace

TParseString::TParseString(const String& aFw, TFormulaParseContext* aCellList, TFmReturnType aInitialRefMode)
    : Fw(aFw), FCellList(aCellList), InitialRefMode(aInitialRefMode) {}

TParseString::TParseString(const String& aFw, TFormulaParseContext* aCellList, bool aForce3d,
                           const String& aDefault3DExternSheet, TFmReturnType aInitialRefMode)
    : Fw(aFw),
      FCellList(aCellList),
      Force3d(aForce3d),
      Default3DExternSheet(aDefault3DExternSheet),
      InitialRefMode(aInitialRefMode) {}

void TParseString::Parse() {
  FParsedArrayData.clear();
  FParsedData.clear();
  FParsedData.reserve(InitialTokenRoom);
  // The quick parser is not told of Force3d, so it is passed over when plain references must
  // become 3-D ones. Whatever it wrote before giving up is thrown away by the second clear below.
  if (!Force3d && ParseSimpleFormula(Fw, InitialRefMode, FParsedData)) return;
  ParsePos = 1;
  LastRefOp = -1;
  DirectlyInFormula.clear();
  FParsedData.clear();
  StackWs = TWhiteSpaceStack();
  // Taken before the first token, because RegisterSheets may add references in the middle of the
  // parse. An exception from DoParse puts this state back.
  const TReferencesState state = FCellList ? FCellList->ReferencesState() : TReferencesState();
  const TScopeExit restore(
      [this, &state] {
        if (FCellList) FCellList->RestoreReferences(state);
      },
      TScopeEnd::OnFailure);
  DoParse();
}

void TParseString::DoParse() {
  char16_t c;
  if (!PeekChar(c) || c != u'=') throw Exception(ErrFormulaStart, {Fw});
  NextChar();
  Expression();
  ForceOperandClass(InitialRefMode);
  if (PeekChar(c)) RaiseUnexpectedChar(c, ParsePos);
  // Each recorded run of spaces should have been taken by one token; a rest means that pushes and
  // pops did not pair.
  if (StackWs.Count() > 0) throw Exception(XlsMessages::ErrInternal);
  CheckDecodes();
}

void TParseString::CheckDecodes() {
  try {
    // Most formulas are references, numbers, operators and functions, which
    // are known to decode without building their text.
    if (FParsedArrayData.empty() && TokensDecodeWithoutLookups(FParsedData)) return;
    std::vector<uint8_t> scratch(static_cast<size_t>(TotalSize()));
    CopyToPtr(scratch, 0);
    FormulaToText(scratch, 2, FCellList);
  } catch (const Exception&) {
    throw Exception(ErrFormulaInvalid, {Fw});
  }
}

int32_t TParseString::TotalSize() const {
  return static_cast<int32_t>(FParsedData.size() + FParsedArrayData.size() + 2);
}

void TParseString::CopyToPtr(std::span<uint8_t> destination, size_t position) const {
  SetWord(destination, position, static_cast<uint32_t>(FParsedData.size() + FParsedArrayData.size()));
  CopyToPtrNoLen(destination, position + 2);
}

void TParseString::CopyToPtrNoLen(std::span<uint8_t> destination, size_t position) const {
  const size_t size = FParsedData.size() + FParsedArrayData.size();
  // Position is tested first so that the unsigned subtraction cannot wrap around.
  if (position > destination.size() || size > destination.size() - position)
    throw Exception(XlsMessages::ErrInternal);
  std::copy(FParsedData.begin(), FParsedData.end(), destination.begin() + position);
  std::copy(FParsedArrayData.begin(), FParsedArrayData.end(), destination.begin() + position + FParsedData.size());
}

// ---- characters

bool TParseString::PeekChar(char16_t& c) const {
  if (ParsePos < 1 || ParsePos > static_cast<int32_t>(Fw.size())) return false;
  c = Fw[ParsePos - 1];
  return true;
}

bool TParseString::NextChar() {
  if (ParsePos > static_cast<int32_t>(Fw.size())) return false;
  ++ParsePos;
  // A text of 1023 characters ends with ParsePos at 1024, which is still allowed; reading a 1024th
  // character raises.
  if (ParsePos > MaxFormulaLen + 1) throw Exception(ErrFormulaTooLong, {Fw});
  return true;
}

int32_t TParseString::NonSpacePos() const {
  int32_t position = ParsePos;
  while (position <= static_cast<int32_t>(Fw.size()) && Fw[position - 1] == u' ') ++position;
  return position;
}

bool TParseString::PeekNonSpace(char16_t& c) const {
  const int32_t position = NonSpacePos();
  if (position > static_cast<int32_t>(Fw.size())) return false;
  c = Fw[position - 1];
  return true;
}

// Pushes one entry even when there are no spaces, because WriteToken pops one for each token.
// Longer runs than 255 are read whole but counted as 255. At the end of the text nothing is
// pushed, since no token can follow to take it.
void TParseString::RecordSpaces() {
  int32_t count = 0;
  char16_t c;
  while (PeekChar(c) && c == u' ') {
    NextChar();
    count = std::min(count + 1, MaxSpaces);
  }
  if (!PeekChar(c)) return;
  const uint8_t kind = c == u'(' ? attrSpaceBeforeOpen : c == u')' ? attrSpaceBeforeClose : attrSpaceBeforeToken;
  StackWs.Push({static_cast<uint8_t>(count), kind});
}

// ---- tokens

void TParseString::WriteSpaces(const TWhiteSpace& spaces) {
  if (spaces.Count == 0) return;
  FParsedData.insert(FParsedData.end(), {tkAttr, attrSpace, spaces.Kind, spaces.Count});
}

void TParseString::WriteToken(std::span<const uint8_t> bytes) {
  // The attribute goes out first, so LastRefOp below is the index of the token id itself. For =1 +
  // 2 the space before the plus is pushed first, the one before 2 is pushed and popped with 2, and
  // the plus then pops its own.
  WriteSpaces(StackWs.Pop());
  // Parentheses and attributes yield no operand of their own; skipping them lets ForceOperandClass
  // reach the A1 in (A1).
  if (bytes[0] != tkParen && bytes[0] != tkAttr) LastRefOp = static_cast<int32_t>(FParsedData.size());
  FParsedData.insert(FParsedData.end(), bytes.begin(), bytes.end());
}

// In postfix order the last token written yields the operand's result, so changing the class in
// its id is enough. An array class is not lowered to value, and a request for a class other than
// these two changes nothing.
void TParseString::ForceOperandClass(TFmReturnType operandClass) {
  if (LastRefOp < 0) throw Exception(XlsMessages::ErrInternal);
  uint8_t& id = FParsedData[LastRefOp];
  if (operandClass == fmValue && TokenClass(id) != fmArray) id = SetTokenClass(id, fmValue);
  if (operandClass == fmArray) id = SetTokenClass(id, fmArray);
}

// ---- grammar

void TParseString::Expression() { BinaryLevel(ComparisonLevel); }

// Returns false without moving when the next symbol is no operator of this level, which leaves it
// to a caller of lower precedence.
bool TParseString::TakeOperator(int32_t level, uint8_t& token) {
  char16_t c;
  if (!PeekNonSpace(c)) return false;
  switch (level) {
    case ComparisonLevel:
      if (c != u'=' && c != u'<' && c != u'>') return false;
      break;
    case ConcatLevel:
      if (c != u'&') return false;
      break;
    case AdditiveLevel:
      if (c != u'+' && c != u'-') return false;
      break;
    case MultiplicativeLevel:
      if (c != u'*' && c != u'/') return false;
      break;
    default:
      if (c != u'^') return false;
  }
  RecordSpaces();
  NextChar();
  char16_t next = 0;
  const bool hasNext = PeekChar(next);
  switch (c) {
    case u'=': token = tkEqual; break;
    case u'<':
      token = tkLess;
      if (hasNext && next == u'=') token = tkLessEqual;
      if (hasNext && next == u'>') token = tkNotEqual;
      break;
    case u'>':
      token = tkGreater;
      if (hasNext && next == u'=') token = tkGreaterEqual;
      break;
    case u'&': token = tkConcat; break;
    case u'+': token = tkAdd; break;
    case u'-': token = tkSub; break;
    case u'*': token = tkMul; break;
    case u'/': token = tkDiv; break;
    default: token = tkPower;
  }
  if (token == tkLessEqual || token == tkNotEqual || token == tkGreaterEqual) NextChar();
  return true;
}

// Operands are read one level tighter and the operator is written after its right operand, so
// =1+2*3 gives 1, 2, 3, *, +. The loop groups equal operators from the left: =2^3^2 gives 2, 3, ^,
// 2, ^.
void TParseString::BinaryLevel(int32_t level) {
  if (level > PowerLevel) {
    PercentLevel();
    return;
  }
  BinaryLevel(level + 1);
  bool first = true;
  uint8_t token;
  while (TakeOperator(level, token)) {
    if (first) ForceOperandClass(fmValue);
    first = false;
    BinaryLevel(level + 1);
    ForceOperandClass(fmValue);
    WriteToken({token});
  }
}

// The signs are read inside this level, so =-5% becomes 5, unary minus, percent.
void TParseString::PercentLevel() {
  SignLevel();
  bool first = true;
  char16_t c;
  while (PeekNonSpace(c) && c == u'%') {
    if (first) ForceOperandClass(fmValue);
    first = false;
    RecordSpaces();
    NextChar();
    WriteToken({tkPercent});
  }
}

// A sign binds tighter than the power operator: =-2^2 gives 2, unary minus, 2, ^, that is 4. Each
// sign pushes its entry of spaces before the operand is read, and the tokens written afterwards
// take as many.
void TParseString::SignLevel() {
  std::vector<uint8_t> signs;
  char16_t c;
  while (PeekNonSpace(c) && (c == u'+' || c == u'-')) {
    RecordSpaces();
    NextChar();
    signs.push_back(c == u'-' ? tkUnaryMinus : tkUnaryPlus);
  }
  RangeLevel();
  // Without a sign the operand keeps its class, so that A1 in SUM(A1) can stay a reference.
  if (signs.empty()) return;
  ForceOperandClass(fmValue);
  for (uint8_t sign : signs) WriteToken({sign});
}

// Only the innermost mark counts: in SUM((A1,B2)) the comma stands in plain parentheses, so the
// function gets one argument, a union.
bool TParseString::InArguments() const { return !DirectlyInFormula.empty() && DirectlyInFormula.back() == ArgumentsMark; }

// Plain areas such as A1:B2 are taken whole by Reference. The colon met here joins other operands,
// as in A1:(B2), which gives A1, B2, parenthesis, range.
void TParseString::RangeLevel() {
  Factor();
  char16_t c;
  while (PeekNonSpace(c) && (c == u':' || (c == u',' && !InArguments()))) {
    RecordSpaces();
    NextChar();
    Factor();
    WriteToken({c == u':' ? tkRange : tkUnion});
  }
}

void TParseString::Factor() {
  char16_t c;
  if (!PeekNonSpace(c)) RaiseUnexpectedEnd();
  if (c > 255) RaiseUnexpectedChar(c, NonSpacePos());
  switch (c) {
    case u'(': ParenthesisFactor(); return;
    case u'"': StringConstant(); return;
    case u'{': throw Exception(String(ErrArraysNotSupported));
    case u'#': ErrorConstant(); return;
    default: break;
  }
  // Tried first because a reference can begin like a name (A1) or like a number (2:5). A character
  // that starts no operand is left unread below, which FunctionCall uses to notice an empty
  // argument.
  if (Reference()) return;
  if (IsDigit(c) || c == u'.')
    Number();
  else if (IsIdentifierStart(c))
    Identifier();
  else if (c == u'\'')
    QuotedSheetName();
}

void TParseString::ParenthesisFactor() {
  RecordSpaces();
  NextChar();
  {
    TMarkGuard mark(DirectlyInFormula, ParenthesisMark);
    Expression();
  }
  char16_t c;
  if (!PeekNonSpace(c) || c != u')') throw Exception(ErrMissingParenthesis, {Fw});
  RecordSpaces();
  NextChar();
  // The spaces before the closing bracket are written at once and those before the opening one by
  // WriteToken, so both attributes stand right before tkParen.
  WriteSpaces(StackWs.Pop());
  WriteToken({tkParen});
}

String TParseString::ReadQuotedText(char16_t quote) {
  String text;
  char16_t c;
  for (;;) {
    if (!PeekChar(c)) throw Exception(ErrUnterminatedString, {Fw});
    NextChar();
    if (c == quote) {
      char16_t next;
      if (!PeekChar(next) || next != quote) break;
      NextChar();
    }
    text += c;
  }
  return text;
}

void TParseString::StringConstant() {
  RecordSpaces();
  char16_t c;
  if (!PeekChar(c) || c != u'"') throw Exception(String(ErrStringExpected));
  NextChar();
  const String text = ReadQuotedText(u'"');
  std::vector<uint8_t> token{tkStr};
  const TRecordData bytes = TExcelString(1, text, false).Bytes(true);
  token.insert(token.end(), bytes.begin(), bytes.end());
  WriteToken(token);
}

// An error text has no closing sign, so it grows by one character until it equals a known error:
// #N/A matches at its fourth character. The length limit ends a vain search.
void TParseString::ErrorConstant() {
  RecordSpaces();
  String text;
  char16_t c;
  for (;;) {
    if (!PeekChar(c)) RaiseUnexpectedId(UpperCase(text));
    text += c;
    NextChar();
    const String upper = UpperCase(text);
    uint8_t code;
    if (FindErrorCode(upper, code)) {
      WriteToken({tkErr, code});
      return;
    }
    if (static_cast<int32_t>(text.size()) > MaxErrorLen) RaiseUnexpectedId(upper);
  }
}

bool TParseString::InRange(const TCellPart& part) {
  return part.Row >= 1 && part.Row <= MaxRow && part.Col >= 1 && part.Col <= MaxCol;
}

// Either half of a cell may be missing, which the Has flags tell, and nothing is raised. Letters
// count in base 26 with A as 1: AB is 1*26+2 = 28 and IV is 9*26+22 = 256. Both loops stop once
// the limit is passed, so long input cannot overflow; InRange then refuses the value.
TParseString::TCellPart TParseString::ReadCellPart() {
  TCellPart part;
  char16_t c;
  bool dollar = false;
  if (PeekChar(c) && c == u'$') {
    dollar = true;
    NextChar();
  }
  while (PeekChar(c) && IsAsciiLetter(c) && part.Col <= MaxCol) {
    part.Col = part.Col * 26 + (WideUpperChar(c) - u'A' + 1);
    part.HasCol = true;
    NextChar();
  }
  if (part.HasCol) {
    part.ColAbsolute = dollar;
    if (PeekChar(c) && c == u'$') {
      part.RowAbsolute = true;
      NextChar();
    }
  } else if (dollar) {
    // With no letters after it, the "$" read at the start belongs to the row, as in $2:$5.
    part.RowAbsolute = true;
  } else if (PeekChar(c) && c == u'$') {
    part.RowAbsolute = true;
    NextChar();
  }
  while (PeekChar(c) && IsDigit(c) && part.Row <= MaxRow) {
    part.Row = part.Row * 10 + (c - u'0');
    part.HasRow = true;
    NextChar();
  }
  return part;
}

// For A:C the rows become 1 to 65536, for 2:5 the columns become 1 to 256. The parts can be
// changed even when the result is false, so the callers pass copies.
bool TParseString::CompleteArea(TCellPart& first, TCellPart& last) const {
  if (!first.HasCol && !last.HasCol) {
    first.Col = 1, last.Col = MaxCol;
    first.HasCol = last.HasCol = true;
  }
  if (!first.HasRow && !last.HasRow) {
    first.Row = 1, last.Row = MaxRow;
    first.HasRow = last.HasRow = true;
  }
  return first.HasCol && first.HasRow && last.HasCol && last.HasRow && InRange(first) && InRange(last);
}

// The low bits hold the 0-based column and two flags mark the halves written without "$": $B$3
// gives plain 1, B3 gives 1 with both flags.
uint16_t TParseString::ColumnWord(const TCellPart& part) {
  uint16_t word = static_cast<uint16_t>(part.Col - 1);
  if (!part.RowAbsolute) word |= rowRelative;
  if (!part.ColAbsolute) word |= colRelative;
  return word;
}

bool TParseString::Reference() {
  const int32_t start = ParsePos;
  const int32_t recorded = StackWs.Count();
  // Undoes the attempt. Number or Identifier will record the same spaces again, so the entry
  // pushed here must go; at the end of the text none was pushed, hence the comparison.
  auto noReference = [&] {
    ParsePos = start;
    if (StackWs.Count() > recorded) StackWs.Pop();
    return false;
  };
  RecordSpaces();
  TCellPart first = ReadCellPart();
  if (first.HasCol && first.HasRow && !InRange(first)) return noReference();
  char16_t c;
  const int32_t beforeColon = ParsePos;
  if (PeekChar(c) && c == u':') {
    NextChar();
    TCellPart areaFirst = first;
    TCellPart areaLast = ReadCellPart();
    if (CompleteArea(areaFirst, areaLast)) {
      // Must come before the write, since with Force3d it makes the parts absolute and the column
      // words are built from them.
      const int32_t externSheet = PlainReferenceSheet({&areaFirst, &areaLast});
      WriteArea(areaFirst, areaLast, externSheet);
      return true;
    }
    // The colon is given back, so that the cell is written alone and RangeLevel meets the colon.
    ParsePos = beforeColon;
  }
  if (!first.HasCol || !first.HasRow) return noReference();
  const int32_t externSheet = PlainReferenceSheet({&first});
  WriteCell(first, externSheet);
  return true;
}

// An index of 0 or more selects the 3-D token. C5 gives row word 4 and column word 2 with both
// relative flags.
void TParseString::WriteCell(const TCellPart& cell, int32_t externSheet) {
  const uint16_t word = ColumnWord(cell);
  TTokenBytes token(externSheet >= 0 ? tkRef3d : tkRef);
  if (externSheet >= 0) token.AddWord(static_cast<uint32_t>(externSheet));
  token.AddWord(static_cast<uint32_t>(cell.Row - 1));
  token.AddWord(word);
  WriteToken(token);
}

void TParseString::WriteArea(const TCellPart& first, const TCellPart& last, int32_t externSheet) {
  const uint16_t firstWord = ColumnWord(first);
  const uint16_t lastWord = ColumnWord(last);
  TTokenBytes token(externSheet >= 0 ? tkArea3d : tkArea);
  if (externSheet >= 0) token.AddWord(static_cast<uint32_t>(externSheet));
  token.AddWord(static_cast<uint32_t>(first.Row - 1));
  token.AddWord(static_cast<uint32_t>(last.Row - 1));
  token.AddWord(firstWord);
  token.AddWord(lastWord);
  WriteToken(token);
}

void TParseString::Number() {
  RecordSpaces();
  String text;
  char16_t c;
  while (PeekChar(c) && (IsDigit(c) || c == u'.')) {
    text += c;
    NextChar();
  }
  if (PeekChar(c) && (c == u'e' || c == u'E')) {
    text += c;
    NextChar();
    if (PeekChar(c) && (c == u'+' || c == u'-')) {
      text += c;
      NextChar();
    }
    while (PeekChar(c) && IsDigit(c)) {
      text += c;
      NextChar();
    }
  }
  double value = 0;
  if (!SmallWholeNumber(text, value)) value = InvariantStrToFloat(text);
  // Whole numbers up to 65535 fit the three-byte integer token, 1.0 included; 65536 and 1.5 become
  // a nine-byte double. A minus is not part of the text, as SignLevel has taken it.
  if (value >= 0 && value <= 65535 && value == std::floor(value)) {
    TTokenBytes token(tkInt);
    token.AddWord(static_cast<uint32_t>(value));
    WriteToken(token);
    return;
  }
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  TTokenBytes token(tkNum);
  for (int i = 0; i < 8; ++i) token.Add(static_cast<uint8_t>(bits >> (8 * i)));
  WriteToken(token);
}

String TParseString::ReadIdentifierText() {
  String text;
  char16_t c;
  while (PeekChar(c) && IsIdentifierChar(c)) {
    text += c;
    NextChar();
  }
  return UpperCase(text);
}

void TParseString::Identifier() {
  // This entry is taken by the token finally written, which can be the function, the cell after a
  // sheet name or the boolean.
  RecordSpaces();
  const String name = ReadIdentifierText();
  char16_t c;
  if (PeekChar(c) && c == u'(') {
    FunctionCall(name);
    return;
  }
  if (PeekChar(c) && c == u'!') {
    NextChar();
    Reference3d(name);
    return;
  }
  if (name == u"TRUE" || name == u"FALSE") {
    WriteToken({tkBool, static_cast<uint8_t>(name == u"TRUE")});
    return;
  }
  RaiseUnexpectedId(name);
}

void TParseString::QuotedSheetName() {
  RecordSpaces();
  NextChar();
  const String name = ReadQuotedText(u'\'');
  char16_t c;
  if (!PeekChar(c) || c != u'!') RaiseUnexpectedChar(PeekChar(c) ? c : u' ', ParsePos);
  NextChar();
  Reference3d(name);
}

void TParseString::Reference3d(const String& sheets) {
  const int32_t afterMark = ParsePos;
  TCellPart first = ReadCellPart();
  char16_t c;
  const bool nameFollows = PeekChar(c) && IsIdentifierStart(c);
  // No cell part, a part beyond the sheet or a letter after it means a name. In Sheet1!TOTAL, T is
  // 20 and TO is 20*26+15 = 535, so reading stops there and the next T shows the name.
  if ((first.Row <= 0 && first.Col <= 0) || first.Row > MaxRow || first.Col > MaxCol || nameFollows) {
    ParsePos = afterMark;
    throw Exception(String(ErrExternNamesNotSupported) + ReadIdentifierText());
  }
  const String cellText = IntToStr(first.Row) + u", " + IntToStr(first.Col);
  if (first.HasCol && first.HasRow && !InRange(first)) RaiseUnexpectedId(cellText);
  const int32_t beforeColon = ParsePos;
  if (PeekChar(c) && c == u':') {
    NextChar();
    TCellPart areaFirst = first;
    TCellPart areaLast = ReadCellPart();
    if (CompleteArea(areaFirst, areaLast)) {
      WriteArea(areaFirst, areaLast, RegisterSheets(sheets));
      return;
    }
    ParsePos = beforeColon;
  }
  if (!first.HasCol || !first.HasRow) RaiseUnexpectedId(cellText);
  WriteCell(first, RegisterSheets(sheets));
}

int32_t TParseString::RegisterSheets(const String& sheets) {
  if (!FCellList) throw EAssertionFailed(AssertReferencesNil);
  // Sheet1:Sheet3 is cut at its first colon and both ends are looked up; a single name serves as
  // first and last.
  const size_t colon = sheets.find(u':');
  const String firstName = sheets.substr(0, colon);
  const String lastName = colon == String::npos ? firstName : sheets.substr(colon + 1);
  const int32_t firstSheet = FCellList->FindSheet(firstName);
  if (firstSheet < 0) throw Exception(ErrInvalidSheet, {firstName});
  const int32_t lastSheet = FCellList->FindSheet(lastName);
  if (lastSheet < 0) throw Exception(ErrInvalidSheet, {lastName});
  return FCellList->AddSheetReference(firstSheet, lastSheet);
}

int32_t TParseString::PlainReferenceSheet(std::initializer_list<TCellPart*> parts) {
  if (!Force3d) return -1;
  for (TCellPart* part : parts) part->ColAbsolute = part->RowAbsolute = true;
  if (!FCellList) throw EAssertionFailed(AssertReferencesNil);
  const int32_t sheet = FCellList->FindSheet(Default3DExternSheet);
  if (sheet < 0) throw Exception(ErrInvalidSheet, {Default3DExternSheet});
  return FCellList->AddSheetReference(sheet, sheet);
}

void TParseString::FunctionCall(const String& name) {
  const TCellFunctionData* function = FindFunction(name);
  if (!function) throw Exception(ErrFunctionNotFound, {name, Fw});
  int32_t count = 0;
  {
    TMarkGuard mark(DirectlyInFormula, ArgumentsMark);
    NextChar();
    char16_t c;
    for (;;) {
      const int32_t before = ParsePos;
      Expression();
      // No movement means an empty argument. In F(,1) and F(1,) a missing-argument token is
      // written for it; in F() nothing is, and the decrement cancels the increment below so that
      // count stays 0.
      if (ParsePos == before) {
        RecordSpaces();
        if (count > 0 || (PeekChar(c) && c == u',')) {
          WriteToken({tkMissArg});
        } else {
          WriteSpaces(StackWs.Pop());
          --count;
        }
      } else {
        ForceOperandClass(FunctionParamClass(*function, count));
        if (PeekNonSpace(c)) {
          RecordSpaces();
          // The entry must be popped because no token will take it. Spaces before a comma are
          // dropped, those before the closing bracket written.
          const TWhiteSpace spaces = StackWs.Pop();
          if (spaces.Kind == attrSpaceBeforeClose) WriteSpaces(spaces);
        }
      }
      // The spaces after the argument are consumed unless only spaces are
      // left, which is an end of the text too.
      if (!PeekNonSpace(c)) RaiseUnexpectedEnd();
      ++count;
      if (c == u')') break;
      if (c != u',') RaiseUnexpectedChar(c, ParsePos);
      NextChar();
      if (!PeekChar(c)) RaiseUnexpectedEnd();
    }
    NextChar();
  }
  if (count < function->MinArgCount || count > function->MaxArgCount)
    throw Exception(ErrInvalidNumberOfParams, {name, function->MinArgCount, count});
  TTokenBytes token(FunctionTokenId(*function));
  // A function with a fixed number of arguments has no count byte; the others store the count
  // before the function index.
  if (function->MinArgCount != function->MaxArgCount) token.Add(static_cast<uint8_t>(count));
  token.AddWord(static_cast<uint32_t>(function->Index));
  WriteToken(token);
}

[[noreturn]] void TParseString::RaiseUnexpectedChar(char16_t c, int32_t position) const {
  throw Exception(ErrUnexpectedChar, {String(1, c), position, Fw});
}

[[noreturn]] void TParseString::RaiseUnexpectedEnd() const { throw Exception(ErrUnexpectedEnd, {Fw}); }

[[noreturn]] void TParseString::RaiseUnexpectedId(const String& identifier) const {
  throw Exception(ErrUnexpectedId, {identifier, Fw});
}
