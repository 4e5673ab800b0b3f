/*
 * Rebuilds formula text from postfix tokens in one pass over a string stack: operands push their
 * text, operators and functions pop theirs and push the joined result, and the last pop yields the
 * formula. Array constants and memory-area lists lie behind the tokens and are read through a
 * second position, which moves on only when a token uses such data. Space tokens leave blanks on
 * the stack object for texts built later. A separate check walks the same tokens but counts
 * operands only, so its sizes and stack effects must match the decoder's for each kind it accepts.
 */
#include "xlsAdapter/formulas/formula_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/formulas/formula_function_table.h"
#include "xlsAdapter/formulas/formula_messages.h"
#include "xlsAdapter/formulas/formula_tokens.h"
#include "xlsAdapter/formulas/string_stack.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Indexed by token id minus tkAdd, so the order must follow the ids from tkAdd to tkNotEqual.
constexpr const char16_t* OperatorTexts[] = {u"+", u"-", u"*", u"/", u"^", u"&", u"<", u"<=", u"=", u">=", u">", u"<>"};
// Under this id the function's name is itself an operand, lying below the arguments on the stack.
constexpr uint16_t FunctionCalledByName = 255;
constexpr int32_t SumFunction = 4;
// Offset of the tokens in an ARRAY record body; their 16-bit count is read from the two bytes
// before, at 12.
constexpr size_t ArrayFormulaStart = 14;

[[noreturn]] void RaiseUnsupported(uint8_t id) { throw Exception(FormulaMessages::ErrTokenNotSupported, {id}); }

// Raises instead of reading past the data; some callers drop the result and use it only as that
// check.
uint8_t ByteAt(std::span<const uint8_t> data, size_t position) {
  if (position >= data.size()) throw Exception(XlsMessages::ErrReadingRecord);
  return data[position];
}

double DoubleAt(std::span<const uint8_t> data, size_t position) {
  // The low half is stored first: 1.0 has the halves 0x00000000 and 0x3FF00000.
  const uint64_t bits = GetLongWord(data, position) | (uint64_t{GetLongWord(data, position + 4)} << 32);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A quote inside the text is doubled, so a"b becomes "a""b".
String Quoted(const String& text) {
  String result = u"\"";
  for (char16_t c : text) {
    if (c == u'"') result += u'"';
    result += c;
  }
  return result + u'"';
}

String AreaText(uint16_t firstRow, uint16_t lastRow, uint16_t firstCol, uint16_t lastCol, bool allowColumnForm) {
  // An area over all rows is written as columns only: column words 0 and 2, with no relative
  // flags, give $A:$C.
  if (allowColumnForm && firstRow == 0 && lastRow == MaxFormulaRow) {
    auto column = [](uint16_t word) {
      return String((word & colRelative) ? u"" : u"$") + ColumnNumberToLetters((word & 0xFF) + 1);
    };
    return column(firstCol) + u":" + column(lastCol);
  }
  return CellReferenceText(firstRow, firstCol) + u":" + CellReferenceText(lastRow, lastCol);
}

class TFormulaDecoder {
 public:
  TFormulaDecoder(std::span<const uint8_t> data, size_t start, TFormulaResolver* cells, bool insideArray)
      : FData(data), FStart(start), FCells(cells), FInsideArray(insideArray) {
    // The count sits in the two bytes before start, and a smaller start would make the unsigned
    // subtraction wrap.
    if (start < 2) throw Exception(XlsMessages::ErrReadingRecord);
    // A count of 3 at start 22 puts the tokens at 22 to 24 and the extra data from 25 on. The
    // count may point past the data; the checked reads then raise.
    FEnd = start + GetWord(data, start - 2);
    FExtra = FEnd;
  }

  String Decode() {
    // DecodeToken returns the size without the id byte, hence the 1: an integer token returns 2
    // and takes 3 bytes.
    for (size_t p = FStart; p < FEnd;) p += 1 + DecodeToken(p);
    // An empty token array leaves nothing to pop, so it raises the empty-stack error.
    return FPrefix + FStack.Pop();
  }

 private:
  // Checked only when a token needs a lookup, so plain formulas decode without a resolver.
  TFormulaResolver& Cells() {
    if (!FCells) throw EAssertionFailed(FormulaMessages::AssertReferencesNil);
    return *FCells;
  }

  void PushSpaced(const String& text) { FStack.Push(FStack.FmSpaces + text); }

  // Decodes the token at p and returns the bytes it holds after its id.
  size_t DecodeToken(size_t p) {
    const uint8_t id = ByteAt(FData, p);
    const uint8_t base = BaseTokenId(id);
    const size_t q = p + 1;
    if (base >= tkAdd && base <= tkNotEqual) {
      PushBinary(OperatorTexts[base - tkAdd]);
      return 0;
    }
    switch (base) {
      case tkArrayMaster:
      case tkTableMaster: return DecodeMaster(id, q);
      case tkIntersect: PushBinary(u" "); return 0;
      case tkUnion: PushBinary(u","); return 0;
      case tkRange: PushBinary(u":"); return 0;
      case tkUnaryPlus:
      case tkUnaryMinus: {
        const String operand = FStack.Pop();
        PushSpaced((base == tkUnaryPlus ? u"+" : u"-") + operand);
        return 0;
      }
      case tkPercent: {
        const String operand = FStack.Pop();
        FStack.Push(operand + FStack.FmSpaces + u"%");
        return 0;
      }
      case tkParen: {
        const String operand = FStack.Pop();
        // Parentheses have blanks of their own: one set goes before the opening one, the other
        // before the closing one.
        FStack.Push(FStack.FmPreSpaces + u"(" + operand + FStack.FmPostSpaces + u")");
        return 0;
      }
      // An omitted argument pushes empty text, so that the function still finds one string per
      // argument, as in IF(A1,,2).
      case tkMissArg: PushSpaced(u""); return 0;
      case tkStr: {
        String text;
        const int64_t size = ReadStr(false, FData, q, false, 0, text);
        PushSpaced(Quoted(text));
        return static_cast<size_t>(size);
      }
      case tkAttr: return DecodeAttribute(q);
      case 0x1A:
      case 0x1B: return 0;
      case tkErr: PushSpaced(ErrorCodeText(ByteAt(FData, q))); return 1;
      case tkBool: PushSpaced(ByteAt(FData, q) == 1 ? u"TRUE" : u"FALSE"); return 1;
      case tkInt: PushSpaced(IntToStr(GetWord(FData, q))); return 2;
      case tkNum: PushSpaced(InvariantFloatToStr(DoubleAt(FData, q))); return 8;
      // The token itself holds only seven bytes that are skipped; the values come from the extra
      // data.
      case tkArray: PushSpaced(ReadArrayConstant()); return 7;
      case tkFunc: {
        const TCellFunctionData& function = FunctionById(GetWord(FData, q));
        // This token carries no argument count, so the table's maximum serves as the fixed number.
        PushFunction(function.Name, function.MaxArgCount, false);
        return 2;
      }
      case tkFuncVar: {
        // The top bit is not part of the count: 0x83 means 3 arguments.
        const int32_t count = ByteAt(FData, q) & 0x7F;
        const uint16_t index = GetWord(FData, q + 1);
        const TCellFunctionData& function = FunctionById(index);
        // Here the count includes the name: 3 means two arguments, with the name below them.
        if (index == FunctionCalledByName)
          PushFunction(u"", count - 1, true);
        else
          PushFunction(function.Name, count, false);
        return 3;
      }
      case tkName: {
        const uint16_t index = GetWord(FData, q);
        // Tokens number names from 1, the resolver from 0; -1 selects the workbook's own names.
        PushSpaced(Cells().GetName(-1, index - 1));
        return 4;
      }
      case tkRef:
      case tkRefN: PushSpaced(CellReferenceText(GetWord(FData, q), GetWord(FData, q + 2))); return 4;
      case tkArea:
      case tkAreaN:
        PushSpaced(AreaText(GetWord(FData, q), GetWord(FData, q + 2), GetWord(FData, q + 4), GetWord(FData, q + 6), true));
        return 8;
      case tkMemArea:
      case tkMemAreaN: {
        GetWord(FData, q + 4);  // the token must be whole
        // The token pushes no text, but its list must be stepped over, or a later array constant
        // would be read from the wrong place. Three areas take 2 + 8 * 3 = 26 bytes.
        const uint16_t count = GetWord(FData, FExtra);
        FExtra += 2 + 8 * size_t{count};
        return 6;
      }
      case tkMemErr:
      case tkMemNoMem:
      // The value is dropped; reading the token's last word makes a cut-off token raise. The error
      // tokens below do the same.
      case tkMemNoMemN: GetWord(FData, q + 4); return 6;
      case tkMemFunc: GetWord(FData, q); return 2;
      case tkRefErr: GetWord(FData, q + 2); PushSpaced(u"#REF!"); return 4;
      case tkAreaErr: GetWord(FData, q + 6); PushSpaced(u"#REF!"); return 8;
      case tkNameX: {
        const uint16_t sheet = GetWord(FData, q);
        const uint16_t index = GetWord(FData, q + 2);
        GetWord(FData, q + 4);
        if (!FCells) throw EAssertionFailed(FormulaMessages::AssertReferencesNil);
        const String prefix = FCells->GetSheetName(sheet);
        PushSpaced(prefix + FCells->GetName(sheet, index - 1));
        return 6;
      }
      case tkRef3d: {
        const String prefix = Cells().GetSheetName(GetWord(FData, q));
        PushSpaced(prefix + CellReferenceText(GetWord(FData, q + 2), GetWord(FData, q + 4)));
        return 6;
      }
      case tkArea3d: {
        const String prefix = Cells().GetSheetName(GetWord(FData, q));
        PushSpaced(prefix + AreaText(GetWord(FData, q + 2), GetWord(FData, q + 4), GetWord(FData, q + 6),
                                     GetWord(FData, q + 8), false));
        return 10;
      }
      case tkRefErr3d: GetWord(FData, q + 4); PushSpaced(u"#REF!"); return 6;
      case tkAreaErr3d: GetWord(FData, q + 8); PushSpaced(u"#REF!"); return 10;
      default: RaiseUnsupported(id);
    }
  }

  // The right operand was pushed last and so comes off first: for 1, 2 and minus, "2" is popped,
  // then "1", giving 1-2.
  void PushBinary(const String& op) {
    const String right = FStack.Pop();
    const String left = FStack.Pop();
    FStack.Push(left + FStack.FmSpaces + op + right);
  }

  void PushFunction(const String& tableName, int32_t argCount, bool calledByName) {
    String arguments;
    if (argCount >= 1) {
      arguments = FStack.Pop();
      // Arguments come off last to first, so each is put in front: c, then b,c, then a,b,c. A
      // count below 1 pops nothing and gives empty parentheses.
      for (int32_t i = 1; i < argCount; ++i) arguments = FStack.Pop() + u"," + arguments;
    }
    const String name = calledByName ? FStack.Pop() : tableName;
    PushSpaced(name + u"(" + arguments + u")");
  }

  size_t DecodeAttribute(size_t q) {
    const uint8_t options = ByteAt(FData, q);
    const uint16_t data = GetWord(FData, q + 1);
    if (options & attrChoose) {
      // The table holds one offset more than the number of choices: two choices take 3 + 2 * 3 = 9
      // bytes.
      const size_t size = 3 + 2 * (size_t{data} + 1);
      ByteAt(FData, q + size - 1);  // the offset table must be whole
      return size;
    }
    if (options & attrSum) {
      const String operand = FStack.Pop();
      PushSpaced(String(FunctionById(SumFunction).Name) + u"(" + operand + u")");
    } else if (options & attrSpace) {
      const uint8_t kind = data & 0xFF;
      // The high byte is the number of blanks, the low byte their kind, odd kinds being carriage
      // returns: 0x0301 sets three carriage returns for the next text.
      const String spaces(data >> 8, (kind & 1) ? u'\r' : u' ');
      if (kind <= 1)
        FStack.FmSpaces = spaces;
      else if (kind <= 3)
        FStack.FmPreSpaces = spaces;
      else if (kind <= 5)
        FStack.FmPostSpaces = spaces;
    }
    // Other attributes, and space kinds above 5, change no text and are just stepped over.
    return 3;
  }

  String ReadArrayConstant() {
    // Both sizes are stored less one: a byte 1 and a word 2 mean two columns and three rows, with
    // the values row by row as in {1,2;3,4;5,6}.
    const int32_t columns = ByteAt(FData, FExtra) + 1;
    const int32_t rows = GetWord(FData, FExtra + 1) + 1;
    FExtra += 3;
    String text = u"{";
    for (int32_t row = 0; row < rows; ++row) {
      if (row > 0) text += u";";
      for (int32_t column = 0; column < columns; ++column) {
        if (column > 0) text += u",";
        text += ReadArrayValue();
      }
    }
    return text + u"}";
  }

  String ReadArrayValue() {
    const uint8_t type = ByteAt(FData, FExtra);
    const size_t p = FExtra + 1;
    switch (type) {
      case 0x01: FExtra = p + 8; return InvariantFloatToStr(DoubleAt(FData, p));
      case 0x02: {
        String text;
        FExtra = p + static_cast<size_t>(ReadStr(true, FData, p, false, 0, text));
        return Quoted(text);
      }
      // Booleans and errors fill eight bytes although only the first counts; reading the last four
      // first makes sure that FData[p] exists.
      case 0x04: GetLongWord(FData, p + 4); FExtra = p + 8; return FData[p] == 1 ? u"TRUE" : u"FALSE";
      case 0x10: GetLongWord(FData, p + 4); FExtra = p + 8; return ErrorCodeText(FData[p]);
      default: RaiseUnsupported(type);
    }
  }

  size_t DecodeMaster(uint8_t id, size_t q) {
    const uint16_t row = GetWord(FData, q);
    const uint16_t col = GetWord(FData, q + 2);
    // A master cell's own formula cannot point at a master cell again.
    if (FInsideArray) RaiseUnsupported(id);
    if (BaseTokenId(id) == tkArrayMaster) {
      const TRecordData& array = Cells().ArrayFormulaData(row, col);
      // The nested decoder has its own stack and extra position, and its result already starts
      // with "=".
      FStack.Push(u"{" + TFormulaDecoder(array, ArrayFormulaStart, FCells, true).Decode() + u"}");
    } else {
      const TRecordData& table = Cells().TableFormulaData(row, col);
      String inputs = CellReferenceText(GetWord(table, 8), GetWord(table, 10)) + u",";
      if (GetWord(table, 6) & 0x08) inputs += CellReferenceText(GetWord(table, 12), GetWord(table, 14));
      FStack.Push(u"{=TABLE(" + inputs + u")}");
    }
    // The pushed text holds its "=" inside the braces, so Decode must not put another in front.
    FPrefix.clear();
    return 4;
  }

  std::span<const uint8_t> FData;
  size_t FStart;
  size_t FEnd = 0;
  size_t FExtra = 0;
  TFormulaResolver* FCells;
  bool FInsideArray;
  TFormulaStack FStack;
  String FPrefix = u"=";
};

}  // namespace

namespace {

// How a token of a kind that decodes without lookups changes the decoder's
// operand stack: the operands it takes and its size after the id; false for
// other kinds and for tokens the decoder might reject.
bool SelfContainedToken(std::span<const uint8_t> tokens, size_t p, int32_t& taken, int32_t& pushed, size_t& size) {
  const uint8_t base = BaseTokenId(tokens[p]);
  const size_t q = p + 1;
  auto whole = [&](size_t bytes) {
    // The size is set even when the test fails. Since p lies inside the tokens, q is at most their
    // size and the subtraction can't wrap.
    size = bytes;
    return bytes <= tokens.size() - q;
  };
  taken = 0;
  pushed = 1;
  if ((base >= tkAdd && base <= tkNotEqual) || base == tkIntersect || base == tkUnion || base == tkRange) {
    taken = 2;
    return whole(0);
  }
  switch (base) {
    case tkUnaryPlus:
    case tkUnaryMinus:
    case tkPercent:
    case tkParen: taken = 1; return whole(0);
    case tkMissArg: return whole(0);
    case 0x1A:
    case 0x1B: pushed = 0; return whole(0);
    case tkErr:
    case tkBool: return whole(1);
    case tkInt: return whole(2);
    case tkNum: {
      if (!whole(8)) return false;
      double value;
      std::memcpy(&value, &tokens[q], sizeof value);
      return std::isfinite(value);
    }
    case tkFunc:
      // FunctionById raises for an id outside the table, so the id is tested before the lookup.
      if (!whole(2) || GetWord(tokens, q) >= FunctionCount) return false;
      // Counts below zero become 0, just as PushFunction pops nothing for them.
      taken = std::max(FunctionById(GetWord(tokens, q)).MaxArgCount, 0);
      return true;
    case tkFuncVar:
      if (!whole(3) || GetWord(tokens, q + 1) >= FunctionCount || GetWord(tokens, q + 1) == FunctionCalledByName)
        return false;
      taken = tokens[q] & 0x7F;
      return true;
    case tkRef:
    case tkRefN:
    case tkRefErr: return whole(4);
    case tkArea:
    case tkAreaN:
    case tkAreaErr: return whole(8);
    case tkAttr: {
      if (!whole(3)) return false;
      const uint8_t options = tokens[q];
      if (options & attrChoose) return false;
      if (options & attrSum) {
        taken = 1;
        return true;
      }
      // Spacing and the remaining attributes leave the operand stack as it was.
      pushed = 0;
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool TokensDecodeWithoutLookups(std::span<const uint8_t> tokens) {
  int32_t depth = 0;
  for (size_t p = 0; p < tokens.size();) {
    int32_t taken = 0, pushed = 0;
    size_t size = 0;
    // Operands are checked before the depth changes. For 1, 2 and plus the depth goes 1, 2, and
    // then 2 - 2 + 1 = 1.
    if (!SelfContainedToken(tokens, p, taken, pushed, size) || taken > depth) return false;
    depth += pushed - taken;
    p += 1 + size;
  }
  // Decode pops a single result, so one operand is enough and extra ones don't make it fail.
  return depth >= 1;
}

// Rows and columns are stored from 0, and an unset relative flag writes a "$": row 4 with column
// word 2 gives $C$5.
String CellReferenceText(uint16_t row, uint16_t columnWord) {
  String text = (columnWord & colRelative) ? u"" : u"$";
  text += ColumnNumberToLetters((columnWord & 0xFF) + 1);
  if (!(columnWord & rowRelative)) text += u"$";
  return text + IntToStr(int32_t{row} + 1);
}

String FormulaToText(std::span<const uint8_t> data, size_t start, TFormulaResolver* cells) {
  return TFormulaDecoder(data, start, cells, false).Decode();
}
