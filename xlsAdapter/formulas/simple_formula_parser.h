#pragma once
// Most formulas typed into cells are cell references and whole numbers joined
// by arithmetic or text operators, without spaces or parentheses ("=A1*2+B1").
// Their tokens are written here in one pass over the text; every other
// formula (and every faulty one) is left to TParseString, which gives these
// formulas the same tokens the long way.
#include <cstdint>
#include <vector>

#include "platform/rtl/strings.h"
#include "xlsAdapter/formulas/formula_tokens.h"

// The tokens of text into tokens, the operand class of a formula made of a
// single reference being resultClass; false (tokens unspecified) when text
// is not such a formula.
bool ParseSimpleFormula(const String& text, TFmReturnType resultClass, std::vector<uint8_t>& tokens);
