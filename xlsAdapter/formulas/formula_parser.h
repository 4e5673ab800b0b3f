#pragma once
// Turns formula text into a BIFF8 token array. The syntax does not depend on
// the user's locale: "." is the decimal separator, "," separates arguments,
// function names are the English names of the function table. References,
// constants, operators and function calls are written; defined names,
// external names and array constants are refused.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"
#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/formulas/formula_decoder.h"
#include "xlsAdapter/formulas/formula_tokens.h"
#include "xlsAdapter/formulas/string_stack.h"

// The services of the worksheet cell store that parsing needs besides those
// of decoding.
class TFormulaParseContext : public TFormulaResolver {
 public:
  // 0-based index of a sheet by name, compared case-insensitively; -1 when absent.
  virtual int32_t FindSheet(const String& name) = 0;
  // The extern-sheet index for the sheets first..last, registered when new.
  virtual int32_t AddSheetReference(int32_t firstSheet, int32_t lastSheet) = 0;
  // A failed parse takes back the registrations it made.
  virtual TReferencesState ReferencesState() = 0;
  virtual void RestoreReferences(const TReferencesState& state) = 0;
};

struct TWhiteSpace {
  uint8_t Count = 0;  // at most 255
  uint8_t Kind = 0;   // 0 before a token, 2 before "(", 4 before ")"
};

class TWhiteSpaceStack : public TRazStack<TWhiteSpace> {
 public:
  TWhiteSpaceStack() : TRazStack(u"WhiteSpace Stack is empty") {}
};

class TParseString : public TObject {
 public:
  // The longest formula text.
  static constexpr int32_t MaxFormulaLen = 1023;

  // cells may be nullptr for formulas without 3-D references.
  TParseString(const String& aFw, TFormulaParseContext* aCellList, TFmReturnType aInitialRefMode);
  // With aForce3d every plain reference becomes a 3-D reference to the sheet
  // named aDefault3DExternSheet, with absolute rows and columns.
  TParseString(const String& aFw, TFormulaParseContext* aCellList, bool aForce3d, const String& aDefault3DExternSheet,
               TFmReturnType aInitialRefMode);

  // Parses the whole text or raises with the message of the first fault;
  // a failed parse leaves the workbook's references as they were.
  void Parse();

  const std::vector<uint8_t>& ParsedData() const { return FParsedData; }
  // Token bytes + extra bytes + 2.
  int32_t TotalSize() const;
  // The 16-bit count, the tokens and the extra bytes at position.
  void CopyToPtr(std::span<uint8_t> destination, size_t position) const;
  void CopyToPtrNoLen(std::span<uint8_t> destination, size_t position) const;

 private:
  struct TCellPart {
    int32_t Col = 0;
    int32_t Row = 0;
    bool HasCol = false;
    bool HasRow = false;
    bool ColAbsolute = false;
    bool RowAbsolute = false;
  };

  void DoParse();
  void CheckDecodes();

  // Characters.
  bool PeekChar(char16_t& c) const;
  bool NextChar();
  bool PeekNonSpace(char16_t& c) const;
  int32_t NonSpacePos() const;
  void RecordSpaces();

  // Tokens.
  void WriteSpaces(const TWhiteSpace& spaces);
  // Writes the attribute of the last recorded spaces, then the token.
  void WriteToken(std::span<const uint8_t> bytes);
  void WriteToken(std::initializer_list<uint8_t> bytes) {
    WriteToken(std::span<const uint8_t>(bytes.begin(), bytes.size()));
  }
  void ForceOperandClass(TFmReturnType operandClass);

  // Grammar.
  void Expression();
  void BinaryLevel(int32_t level);
  bool TakeOperator(int32_t level, uint8_t& token);
  void PercentLevel();
  void SignLevel();
  void RangeLevel();
  void Factor();
  void ParenthesisFactor();
  void StringConstant();
  void ErrorConstant();
  bool Reference();
  void Number();
  void Identifier();
  void QuotedSheetName();
  void Reference3d(const String& sheets);
  void FunctionCall(const String& name);

  TCellPart ReadCellPart();
  // Gives a whole-row (whole-column) area its first and last columns (rows).
  // False when an end is then still incomplete or off the sheet, the first
  // end included ("A:C5"), so that no area is written with row or column 0.
  bool CompleteArea(TCellPart& first, TCellPart& last) const;
  static bool InRange(const TCellPart& part);
  static uint16_t ColumnWord(const TCellPart& part);
  bool InArguments() const;
  void WriteCell(const TCellPart& cell, int32_t externSheet);
  void WriteArea(const TCellPart& first, const TCellPart& last, int32_t externSheet);
  // -1 for a plain reference of a cell formula. With Force3d the extern
  // sheet of Default3DExternSheet, the parts made absolute: a name's plain
  // references point at fixed cells of its sheet, while the sheet references
  // it writes out keep their "$" marks.
  int32_t PlainReferenceSheet(std::initializer_list<TCellPart*> parts);
  int32_t RegisterSheets(const String& sheets);
  String ReadIdentifierText();
  // The text up to the closing quote, a doubled quote standing for one; the
  // opening quote is already read.
  String ReadQuotedText(char16_t quote);

  [[noreturn]] void RaiseUnexpectedChar(char16_t c, int32_t position) const;
  [[noreturn]] void RaiseUnexpectedEnd() const;
  [[noreturn]] void RaiseUnexpectedId(const String& identifier) const;

  String Fw;
  int32_t ParsePos = 1;
  std::vector<uint8_t> FParsedData;
  std::vector<uint8_t> FParsedArrayData;
  String DirectlyInFormula;
  int32_t LastRefOp = -1;
  TFormulaParseContext* FCellList;
  TWhiteSpaceStack StackWs;
  bool Force3d = false;
  String Default3DExternSheet;
  TFmReturnType InitialRefMode;
};
