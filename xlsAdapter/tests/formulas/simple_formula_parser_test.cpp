/*
 * Holds ParseSimpleFormula, which takes plain formulas in one pass, against TParseString, the full
 * parser. Fixed formulas go through both and must give the same listed token bytes. Other texts
 * must make the simple parser return false, which leaves them to the full one. Random formulas
 * then compare the two parsers over many more combinations than the list spells out.
 */
#include "xlsAdapter/formulas/simple_formula_parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/rtl/number_format.h"
#include "xlsAdapter/formulas/formula_parser.h"

namespace {

// Cuts each UTF-16 unit down to a char, so text outside ASCII is not kept. That is enough here, as
// the result only labels failures in SCOPED_TRACE.
std::string SimpleFormulaNarrow(const String& text) { return std::string(text.begin(), text.end()); }

std::vector<uint8_t> FullParseTokens(const String& text, TFmReturnType resultClass) {
  TParseString parser(text, nullptr, resultClass);
  parser.Parse();
  return parser.ParsedData();
}

// Column numbers count from 1 and have no zero digit, hence the rest - 1 in both steps. For 28, 27
// % 26 = 1 gives B, then 27 / 26 = 1 gives A in front: AB. A column of 0 or less gives an empty
// string.
String ColumnLetters(int32_t col, bool lowerCase) {
  String letters;
  for (int32_t rest = col; rest > 0; rest = (rest - 1) / 26)
    letters.insert(letters.begin(), static_cast<char16_t>((lowerCase ? u'a' : u'A') + (rest - 1) % 26));
  return letters;
}

// A formula of references, digit runs and the operators taken in one pass.
String RandomSimpleBody(std::mt19937& random) {
  // The array also holds the terminating zero, so the index drawn below stops at 5, the last of
  // the six operators.
  const char16_t operators[] = u"&+-*/^";
  String body;
  const int32_t operands = std::uniform_int_distribution<int32_t>(1, 8)(random);
  for (int32_t i = 0; i < operands; ++i) {
    if (i > 0) body += operators[std::uniform_int_distribution<int32_t>(0, 5)(random)];
    if (std::uniform_int_distribution<int32_t>(0, 2)(random) == 0) {
      // Nine digits is the longest run the simple parser takes; the ten digits of =1234567890 are
      // refused above.
      const int32_t digits = std::uniform_int_distribution<int32_t>(1, 9)(random);
      for (int32_t d = 0; d < digits; ++d)
        body += static_cast<char16_t>(u'0' + std::uniform_int_distribution<int32_t>(0, 9)(random));
      continue;
    }
    // Column dollar, row dollar and lower case, the last for one reference in four on average. A
    // braced list is evaluated left to right, so the draws keep their order.
    const bool flags[] = {random() % 2 == 0, random() % 2 == 0, random() % 4 == 0};
    if (flags[0]) body += u'$';
    // 256 is IV, the last column, and 65536 below is the last row, so the bounds themselves are
    // drawn but never passed.
    body += ColumnLetters(std::uniform_int_distribution<int32_t>(1, 256)(random), flags[2]);
    if (flags[1]) body += u'$';
    body += IntToStr(std::uniform_int_distribution<int32_t>(1, 65536)(random));
  }
  return body;
}

TEST(SimpleFormulaParser, WritesTheTokensOfCommonFormulas) {
  struct Case {
    const char16_t* Text;
    TFmReturnType ResultClass;
    std::vector<uint8_t> Tokens;
  };
  // A reference is its id, the row from 0 in two bytes with the low one first, the column from 0,
  // and flags: 0x80 for a relative row, 0x40 for a relative column. The result class picks the id:
  // 0x44, 0x24 or 0x64. 65536 no longer fits the two bytes of tkInt, so it becomes an eight-byte
  // double.
  const Case cases[] = {
      {u"=A8*1+B8", fmValue, {0x44, 7, 0, 0, 0xC0, tkInt, 1, 0, tkMul, 0x44, 7, 0, 1, 0xC0, tkAdd}},
      {u"=a1", fmValue, {0x44, 0, 0, 0, 0xC0}},
      {u"=$IV$65536", fmRef, {0x24, 0xFF, 0xFF, 0xFF, 0x00}},
      {u"=$B3", fmArray, {0x64, 2, 0, 1, 0x80}},
      {u"=C$4", fmValue, {0x44, 3, 0, 2, 0x40}},
      {u"=007", fmValue, {tkInt, 7, 0}},
      {u"=65536", fmValue, {tkNum, 0, 0, 0, 0, 0, 0, 0xF0, 0x40}},
      {u"=1&2^3*4-5",
       fmValue,
       {tkInt, 1, 0, tkInt, 2, 0, tkInt, 3, 0, tkPower, tkInt, 4, 0, tkMul, tkInt, 5, 0, tkSub, tkConcat}},
      {u"=1-2-3", fmRef, {tkInt, 1, 0, tkInt, 2, 0, tkSub, tkInt, 3, 0, tkSub}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SimpleFormulaNarrow(c.Text));
    std::vector<uint8_t> tokens;
    ASSERT_TRUE(ParseSimpleFormula(c.Text, c.ResultClass, tokens));
    EXPECT_EQ(tokens, c.Tokens);
    EXPECT_EQ(FullParseTokens(c.Text, c.ResultClass), c.Tokens);
  }
}

TEST(SimpleFormulaParser, LeavesEveryOtherFormulaToTheFullParser) {
  // Some of these look like references: LOG10 and AAA1 have three letters, IW1 lies one column
  // past IV, and A000001 has too many row digits although its value is 1.
  const char16_t* texts[] = {
      u"",           u"=",       u"A1",     u"=A1+",      u"=+A1",     u"=-1",      u"=A1*-1",      u"= A1",
      u"=A1 ",       u"=A1+ B1", u"=(A1)",  u"=A1%",      u"=A1:B2",   u"=A:A",     u"=1:2",        u"=A1,B1",
      u"=SUM(A1)",   u"=TRUE",   u"=LOG10", u"=1.5",      u"=1E3",     u"=.5",      u"=1234567890", u"=AAA1",
      u"=IW1",       u"=ZZ1",    u"=A0",    u"=A65537",   u"=A123456", u"=A000001", u"=$1",         u"=A$",
      u"=A$$1",      u"=$$A1",   u"=A1B",   u"=1A",       u"=A1<B1",   u"=A1=B1",   u"=\"a\"&A1",   u"='Sheet1'!A1",
      u"=Sheet1!A1", u"=#N/A",   u"={1}",   u"=A1\u00e9", u"=\u00c41",
  };
  for (const char16_t* text : texts) {
    SCOPED_TRACE(SimpleFormulaNarrow(text));
    std::vector<uint8_t> tokens;
    EXPECT_FALSE(ParseSimpleFormula(text, fmValue, tokens));
  }
  const String tooLong = u"=" + String(TParseString::MaxFormulaLen, u'1');
  std::vector<uint8_t> tokens;
  EXPECT_FALSE(ParseSimpleFormula(tooLong, fmValue, tokens));
  // The first ten characters are the equals sign and nine digits, which is still a simple formula.
  EXPECT_TRUE(ParseSimpleFormula(tooLong.substr(0, 10), fmValue, tokens));
}

// The full parser takes a formula in parentheses the long way: its tokens
// are those of the formula and a parenthesis token.
TEST(SimpleFormulaParser, AgreesWithTheFullParserOnRandomFormulas) {
  // The fixed seed repeats the same generator sequence on each run, and the trace shows the body
  // that failed.
  std::mt19937 random(26);
  for (int32_t i = 0; i < 2000; ++i) {
    const String body = RandomSimpleBody(random);
    const TFmReturnType resultClass = static_cast<TFmReturnType>(i % 3);
    SCOPED_TRACE(SimpleFormulaNarrow(body));
    std::vector<uint8_t> tokens;
    ASSERT_TRUE(ParseSimpleFormula(u"=" + body, resultClass, tokens));
    tokens.push_back(tkParen);
    ASSERT_EQ(FullParseTokens(u"=(" + body + u")", resultClass), tokens);
  }
}

}  // namespace
