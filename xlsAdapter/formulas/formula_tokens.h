#pragma once
// The vocabulary shared by all formula code: token ids of BIFF8 token arrays,
// their operand classes, error codes, attribute options and the invariant
// number texts used inside formulas.
#include <cstdint>

#include "platform/rtl/strings.h"

// Operand class of a token, and result class of a function.
enum TFmReturnType { fmValue, fmRef, fmArray };

// Base token ids (the reference-class form of the classed tokens).
inline constexpr uint8_t tkArrayMaster = 0x01;
inline constexpr uint8_t tkTableMaster = 0x02;
inline constexpr uint8_t tkAdd = 0x03;  // + - * / ^ & < <= = >= > <> in id order
inline constexpr uint8_t tkSub = 0x04;
inline constexpr uint8_t tkMul = 0x05;
inline constexpr uint8_t tkDiv = 0x06;
inline constexpr uint8_t tkPower = 0x07;
inline constexpr uint8_t tkConcat = 0x08;
inline constexpr uint8_t tkLess = 0x09;
inline constexpr uint8_t tkLessEqual = 0x0A;
inline constexpr uint8_t tkEqual = 0x0B;
inline constexpr uint8_t tkGreaterEqual = 0x0C;
inline constexpr uint8_t tkGreater = 0x0D;
inline constexpr uint8_t tkNotEqual = 0x0E;
inline constexpr uint8_t tkIntersect = 0x0F;
inline constexpr uint8_t tkUnion = 0x10;
inline constexpr uint8_t tkRange = 0x11;
inline constexpr uint8_t tkUnaryPlus = 0x12;
inline constexpr uint8_t tkUnaryMinus = 0x13;
inline constexpr uint8_t tkPercent = 0x14;
inline constexpr uint8_t tkParen = 0x15;
inline constexpr uint8_t tkMissArg = 0x16;
inline constexpr uint8_t tkStr = 0x17;
inline constexpr uint8_t tkExtended = 0x18;
inline constexpr uint8_t tkAttr = 0x19;
inline constexpr uint8_t tkErr = 0x1C;
inline constexpr uint8_t tkBool = 0x1D;
inline constexpr uint8_t tkInt = 0x1E;
inline constexpr uint8_t tkNum = 0x1F;
inline constexpr uint8_t tkArray = 0x20;
inline constexpr uint8_t tkFunc = 0x21;
inline constexpr uint8_t tkFuncVar = 0x22;
inline constexpr uint8_t tkName = 0x23;
inline constexpr uint8_t tkRef = 0x24;
inline constexpr uint8_t tkArea = 0x25;
inline constexpr uint8_t tkMemArea = 0x26;
inline constexpr uint8_t tkMemErr = 0x27;
inline constexpr uint8_t tkMemNoMem = 0x28;
inline constexpr uint8_t tkMemFunc = 0x29;
inline constexpr uint8_t tkRefErr = 0x2A;
inline constexpr uint8_t tkAreaErr = 0x2B;
inline constexpr uint8_t tkRefN = 0x2C;
inline constexpr uint8_t tkAreaN = 0x2D;
inline constexpr uint8_t tkMemAreaN = 0x2E;
inline constexpr uint8_t tkMemNoMemN = 0x2F;
inline constexpr uint8_t tkNameX = 0x39;
inline constexpr uint8_t tkRef3d = 0x3A;
inline constexpr uint8_t tkArea3d = 0x3B;
inline constexpr uint8_t tkRefErr3d = 0x3C;
inline constexpr uint8_t tkAreaErr3d = 0x3D;

// Options of the attribute token.
inline constexpr uint8_t attrVolatile = 0x01;
inline constexpr uint8_t attrIf = 0x02;
inline constexpr uint8_t attrChoose = 0x04;
inline constexpr uint8_t attrGoto = 0x08;
inline constexpr uint8_t attrSum = 0x10;
inline constexpr uint8_t attrSpace = 0x40;

// Kinds of a space attribute (even: spaces, odd: carriage returns).
inline constexpr uint8_t attrSpaceBeforeToken = 0;
inline constexpr uint8_t attrSpaceBeforeOpen = 2;
inline constexpr uint8_t attrSpaceBeforeClose = 4;

// Column word flags of a cell address inside a token.
inline constexpr uint16_t colRelative = 0x4000;
inline constexpr uint16_t rowRelative = 0x8000;

inline constexpr int32_t MaxFormulaRow = 65535;
inline constexpr int32_t MaxFormulaCol = 255;

// The kind of a token: bit 7 is ignored, the class bits are folded into the
// reference-class form.
uint8_t BaseTokenId(uint8_t id);
TFmReturnType TokenClass(uint8_t id);
// Rewrites the class bits only; ids without class bits stay as they are.
uint8_t SetTokenClass(uint8_t id, TFmReturnType operandClass);
// The form of a reference-class id (0x20-0x3F) in the given class.
uint8_t ClassedTokenId(uint8_t referenceId, TFmReturnType operandClass);

// "#NULL!" ... "#N/A"; an unknown code gives "#ZEVIDUV_UNKNOWN".
String ErrorCodeText(uint8_t code);
// The text of a known error code, or nil for an unknown one.
const char16_t* KnownErrorCodeText(uint8_t code);
// The code of an error text as written (upper case), or false.
bool FindErrorCode(const String& text, uint8_t& code);
// Characters of the longest error text.
inline constexpr int32_t MaxErrorLen = 7;

// Number texts with "." as decimal separator whatever the user's locale:
// general format with 15 significant digits, and its reverse (the class
// library's conversion error for a text that is no number).
String InvariantFloatToStr(double value);
double InvariantStrToFloat(const String& text);
