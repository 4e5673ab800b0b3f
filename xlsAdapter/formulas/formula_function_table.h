#pragma once
// The constant table of the worksheet functions a BIFF8 formula can call,
// one row per function id 0..367, and the lookups formulas make in it.
#include <array>
#include <cstdint>

#include "platform/rtl/strings.h"
#include "xlsAdapter/formulas/formula_tokens.h"

struct TCellFunctionData {
  int32_t Index;
  const char16_t* Name;  // upper case; "NotAFunction<id>" where the id has no function
  int32_t MinArgCount;
  int32_t MaxArgCount;
  bool Volatile;
  TFmReturnType ReturnType;
  // One character per argument ("V" value, "R" reference, "A" array, "-" none);
  // arguments past the end take the last character.
  const char16_t* ParamType;
};

inline constexpr int32_t FunctionCount = 368;
extern const std::array<TCellFunctionData, FunctionCount> CellFunctionTable;

// The row of a function id; an id outside 0..367 raises
// "The index "%d" of the property "%s" is not in the range %d-%d".
const TCellFunctionData& FunctionById(int32_t id);
// The first row whose name equals the upper-cased name exactly, or nullptr.
const TCellFunctionData* FindFunction(const String& upperName);
// The operand class argument `argument` (0-based) takes; an unknown class
// character raises "ZeviDuv: Logical Error".
TFmReturnType FunctionParamClass(const TCellFunctionData& function, int32_t argument);
// Fixed (0x21) or variable (0x22) argument count, in the class of the result.
uint8_t FunctionTokenId(const TCellFunctionData& function);
