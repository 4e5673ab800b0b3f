/*
 * Pins down the tables and small conversions that formula parsing and decoding share: token ids
 * and their operand classes, error codes, the function table, and number text that ignores the
 * locale. The function tests first walk the whole table for consistency, then spot-check rows,
 * argument classes and the token id derived from a row. The number tests run under a locale with a
 * decimal comma, set up by their fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/formulas/formula_function_table.h"
#include "xlsAdapter/formulas/formula_tokens.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"

namespace {

TEST(FormulaTokens, BaseIdAndClass) {
  // Ids from 0x20 up carry the class in bits 5 and 6: 0x20 reference, 0x40 value, 0x60 array. The
  // base id is the reference form, so 0x44 gives 0x24 with class value. In 0xA4 the top bit is
  // ignored. Ids below 0x20 have no class bits; they are their own base and their class depends on
  // the id.
  struct Case {
    uint8_t id, base;
    TFmReturnType operandClass;
  } cases[] = {
      {0x24, 0x24, fmRef},   {0x44, 0x24, fmValue}, {0x64, 0x24, fmArray}, {0xA4, 0x24, fmRef},
      {0x03, 0x03, fmValue}, {0x10, 0x10, fmRef},   {0x11, 0x11, fmRef},   {0x0F, 0x0F, fmRef},
      {0x19, 0x19, fmValue}, {0x42, 0x22, fmValue}, {0x7B, 0x3B, fmArray}, {0x3A, 0x3A, fmRef},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(BaseTokenId(c.id), c.base);
    EXPECT_EQ(TokenClass(c.id), c.operandClass);
  }
  EXPECT_EQ(SetTokenClass(0x24, fmValue), 0x44);
  EXPECT_EQ(SetTokenClass(0x44, fmArray), 0x64);
  EXPECT_EQ(SetTokenClass(0x64, fmRef), 0x24);
  EXPECT_EQ(SetTokenClass(0x03, fmArray), 0x03);  // no class bits
  EXPECT_EQ(SetTokenClass(0x16, fmValue), 0x16);
}

TEST(FormulaTokens, ErrorCodes) {
  const std::pair<uint8_t, const char16_t*> known[] = {{0x00, u"#NULL!"}, {0x07, u"#DIV/0!"}, {0x0F, u"#VALUE!"},
                                                       {0x17, u"#REF!"},  {0x1D, u"#NAME?"},  {0x24, u"#NUM!"},
                                                       {0x2A, u"#N/A"}};
  size_t longest = 0;
  for (auto [code, text] : known) {
    EXPECT_EQ(ErrorCodeText(code), text);
    // Starts at a value that is not in the list, so a lookup that reports success without writing
    // the code is caught.
    uint8_t found = 0xFF;
    EXPECT_TRUE(FindErrorCode(text, found));
    EXPECT_EQ(found, code);
    longest = std::max(longest, String(text).size());
  }
  // The limit must equal the longest text exactly, here the 7 characters of "#DIV/0!" and
  // "#VALUE!".
  EXPECT_EQ(static_cast<int32_t>(longest), MaxErrorLen);
  EXPECT_EQ(ErrorCodeText(0x01), u"#ZEVIDUV_UNKNOWN");
  uint8_t code;
  EXPECT_FALSE(FindErrorCode(u"#n/a", code));  // callers upper-case first
}

TEST(FunctionTable, RowsAreIdsAndPlaceholdersAreMixedCase) {
  int32_t placeholders = 0;
  std::set<int32_t> volatileIds;
  for (int32_t id = 0; id < FunctionCount; ++id) {
    const TCellFunctionData& row = CellFunctionTable[id];
    EXPECT_EQ(row.Index, id);
    const String name = row.Name;
    // A placeholder's name contains its own id, so a row that was moved or pasted twice fails this
    // match and falls into the stricter branch below.
    if (name == u"NotAFunction" + IntToStr(id)) {
      ++placeholders;
      EXPECT_EQ(row.MinArgCount, 0);
      EXPECT_EQ(row.MaxArgCount, 0);
      EXPECT_EQ(String(row.ParamType), u"");
      EXPECT_EQ(FindFunction(UpperCase(name)), nullptr);  // the parser looks up upper-cased names
    } else {
      // Comparing addresses also proves that real names are unique: if two rows shared a name, the
      // lookup could return only one of them and the other row would fail.
      EXPECT_EQ(FindFunction(name), &row) << name.size();
      EXPECT_LE(row.MinArgCount, row.MaxArgCount);
      EXPECT_FALSE(String(row.ParamType).empty());
    }
    if (row.Volatile) volatileIds.insert(id);
  }
  EXPECT_EQ(placeholders, 121);
  // Compared as a complete set, so both a missing volatile mark and an extra one fail.
  EXPECT_EQ(volatileIds, (std::set<int32_t>{63, 74, 78, 125, 148, 221}));
}

TEST(FunctionTable, SelectedRows) {
  // The parameter text has one class letter per argument and the last letter serves the rest:
  // COUNT takes up to 30 arguments with the single letter "R".
  struct Case {
    int32_t id;
    const char16_t* name;
    int32_t min, max;
    TFmReturnType returnType;
    const char16_t* params;
  } cases[] = {
      {0, u"COUNT", 0, 30, fmValue, u"R"},     {1, u"IF", 2, 3, fmRef, u"VRR"},
      {34, u"TRUE", 0, 0, fmValue, u"-"},      {35, u"FALSE", 0, 0, fmValue, u"-"},
      {78, u"OFFSET", 3, 5, fmRef, u"RVVVV"},  {83, u"TRANSPOSE", 1, 1, fmArray, u"A"},
      {215, u"DBSC", 1, 1, fmValue, u"V"},     {261, u"ERROR.TYPE", 1, 1, fmValue, u"V"},
      {344, u"SUBTOTAL", 2, 30, fmValue, u"VR"}, {367, u"VARA", 1, 30, fmValue, u"R"},
  };
  for (const Case& c : cases) {
    const TCellFunctionData& row = FunctionById(c.id);
    EXPECT_EQ(String(row.Name), c.name);
    EXPECT_EQ(row.MinArgCount, c.min);
    EXPECT_EQ(row.MaxArgCount, c.max);
    EXPECT_EQ(row.ReturnType, c.returnType);
    EXPECT_EQ(String(row.ParamType), c.params);
  }
  // 368 is the first id past the end and -1 the last one before the start, so both edges of the
  // range check are covered.
  EXPECT_EQ(MessageOf([] { FunctionById(368); }),
            u"The index \"368\" of the property \"Function name\" is not in the range 0-367");
  EXPECT_EQ(MessageOf([] { FunctionById(-1); }),
            u"The index \"-1\" of the property \"Function name\" is not in the range 0-367");
}

TEST(FunctionTable, ArgumentClassesAndTokenIds) {
  const TCellFunctionData& ifRow = FunctionById(1);
  EXPECT_EQ(FunctionParamClass(ifRow, 0), fmValue);
  EXPECT_EQ(FunctionParamClass(ifRow, 1), fmRef);
  EXPECT_EQ(FunctionParamClass(ifRow, 7), fmRef);  // past the end: the last character
  EXPECT_EQ(FunctionParamClass(FunctionById(165), 1), fmArray);
  EXPECT_EQ(FunctionParamClass(FunctionById(19), 0), fmValue);  // "-"
  EXPECT_EQ(MessageOf([] { FunctionParamClass(FunctionById(53), 0); }), u"ZeviDuv: Logical Error");

  // The id is 0x01 for a fixed or 0x02 for a variable argument count, plus the class bits of the
  // return type: SUM is 0x02 + 0x40 = 0x42, TRANSPOSE 0x01 + 0x60 = 0x61.
  EXPECT_EQ(FunctionTokenId(FunctionById(4)), 0x42);    // SUM: variable, value
  EXPECT_EQ(FunctionTokenId(FunctionById(27)), 0x41);   // ROUND: fixed, value
  EXPECT_EQ(FunctionTokenId(FunctionById(1)), 0x22);    // IF: variable, reference
  EXPECT_EQ(FunctionTokenId(FunctionById(83)), 0x61);   // TRANSPOSE: fixed, array
  EXPECT_EQ(FunctionTokenId(FunctionById(49)), 0x62);   // LINEST: variable, array
}

class InvariantNumbers : public ::testing::Test {
 protected:
  // As a fixture member it is set up before the test body runs and lives until the test ends. The
  // second argument is there because the engine keeps caches that depend on the locale.
  LocaleScope FLocale{1031, ResetEngineLocaleCaches};
};

TEST_F(InvariantNumbers, UseFullStopUnderAnyLocale) {
  // Guards the test itself: with a full stop as the locale's separator, the checks below would
  // pass without proving independence.
  EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
  EXPECT_EQ(InvariantFloatToStr(0.5), u"0.5");
  EXPECT_EQ(InvariantFloatToStr(1234567.25), u"1234567.25");
  EXPECT_EQ(InvariantFloatToStr(1e20), u"1E20");
  EXPECT_EQ(InvariantStrToFloat(u"0.5"), 0.5);
  EXPECT_EQ(InvariantStrToFloat(u"1.5E3"), 1500.0);
  EXPECT_THROW(InvariantStrToFloat(u"0,5"), EConvertError);
  EXPECT_THROW(InvariantStrToFloat(u"1.2.3"), EConvertError);
  EXPECT_THROW(InvariantStrToFloat(u"1E400"), EConvertError);  // beyond a double
}

}  // namespace
