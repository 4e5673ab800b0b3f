/*
 * Tests how the token bytes of a formula become its text. Each case hands raw tokens to Decode,
 * sometimes with extra data for array constants or a TTestFormulaCells that supplies names, sheets
 * and master cells, and compares the text or the error message. Tokens are in postfix order, so
 * operands come before their operator and the decoder builds the text on a stack. A further table
 * holds the quick check TokensDecodeWithoutLookups against what decoding really does.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "xlsAdapter/formulas/formula_decoder.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"
#include "xlsAdapter/tests/records/record_test_support.h"

namespace {

// A number token is 0x1F and the eight bytes of the double, lowest byte first. Shifting the bits
// out keeps that order whatever the byte order of the machine.
std::vector<uint8_t> Num(double value) {
  std::vector<uint8_t> token{0x1F};
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  for (int i = 0; i < 8; ++i) token.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  return token;
}

// Integer tokens: 0x1E and a 16-bit value, low byte first.
const std::vector<uint8_t> One{0x1E, 1, 0}, Two{0x1E, 2, 0};

// In a cell token, the last byte carries two flags: 0x40 makes the column relative and 0x80 the
// row, so 0xC0 reads A1, 0x80 $A1, 0x40 A$1 and 0x00 $A$1. A 0x19 0x40 token holds a kind and a
// count of blanks, which go before the token that follows it: placed before Two they give "1+  2",
// placed before the plus "1  +2".
TEST(FormulaDecoder, TokensToText) {
  struct Case {
    std::vector<uint8_t> tokens;
    const char16_t* text;
  } cases[] = {
      {{0x24, 0, 0, 0, 0xC0}, u"=A1"},
      {{0x44, 0, 0, 0, 0x00}, u"=$A$1"},
      {{0x64, 0, 0, 0, 0x80}, u"=$A1"},
      {{0xA4, 0, 0, 0, 0x40}, u"=A$1"},  // bit 7 ignored
      {{0x24, 0xFF, 0xFF, 0xFF, 0xC0}, u"=IV65536"},
      {{0x25, 0, 0, 0xFF, 0xFF, 0, 0xC0, 2, 0xC0}, u"=A:C"},
      {{0x25, 0, 0, 0xFF, 0xFF, 0, 0x40, 2, 0x00}, u"=A:$C"},
      {{0x25, 0, 0, 2, 0, 0, 0xC0, 0xFF, 0xC0}, u"=A1:IV3"},  // whole rows get no short form
      {{0x2C, 4, 0, 1, 0xC0}, u"=B5"},                         // relative tokens read as positions
      {Join({One, Two, {0x03}}), u"=1+2"},
      {Join({One, Two, {0x0E}}), u"=1<>2"},
      {Join({One, {0x19, 0x40, 0, 2}, Two, {0x03}}), u"=1+  2"},
      {Join({One, Two, {0x19, 0x40, 0, 2}, {0x03}}), u"=1  +2"},
      {Join({One, Two, {0x19, 0x40, 1, 1}, {0x05}}), u"=1\r*2"},
      {Join({One, {0x19, 0x40, 2, 1}, {0x15}}), u"= (1)"},
      {Join({One, {0x19, 0x40, 4, 3}, {0x15}}), u"=(1   )"},
      {Join({One, {0x13}}), u"=-1"},
      {Join({One, {0x13, 0x12}}), u"=+-1"},
      {Join({One, {0x14, 0x14}}), u"=1%%"},
      {{0x24, 0, 0, 0, 0xC0, 0x24, 0, 0, 1, 0xC0, 0x0F}, u"=A1 B1"},
      {{0x24, 0, 0, 0, 0xC0, 0x24, 0, 0, 1, 0xC0, 0x10}, u"=A1,B1"},
      {{0x24, 0, 0, 0, 0xC0, 0x24, 0, 0, 1, 0xC0, 0x11}, u"=A1:B1"},
      {{0x17, 3, 0, 'a', '"', 'b'}, u"=\"a\"\"b\""},
      {{0x17, 2, 1, 0x3B, 0x04, 'x', 0}, u"=\"\u043Bx\""},
      {{0x1C, 0x2A}, u"=#N/A"},
      {{0x1C, 0x03}, u"=#ZEVIDUV_UNKNOWN"},
      {{0x1D, 1}, u"=TRUE"},
      {{0x1D, 2}, u"=FALSE"},
      {{0x1E, 0xFF, 0xFF}, u"=65535"},
      {Num(0.5), u"=0.5"},
      {Num(-1.25e-7), u"=-1.25E-7"},
      {{0x41, 19, 0}, u"=PI()"},
      {Join({One, Two, {0x41, 27, 0}}), u"=ROUND(1,2)"},
      {Join({One, {0x16}, Two, {0x42, 3, 1, 0}}), u"=IF(1,,2)"},
      {{0x24, 0, 0, 0, 0xC0, 0x22, 0x81, 4, 0}, u"=SUM(A1)"},  // bit 7 of the count ignored
      {{0x24, 0, 0, 0, 0xC0, 0x19, 0x10, 0, 0}, u"=SUM(A1)"},  // SUM attribute
      {Join({One, {0x19, 0x04, 1, 0, 10, 0, 20, 0}, Two, {0x42, 2, 100, 0}}), u"=CHOOSE(1,2)"},
      {Join({One, {0x19, 0x02, 4, 0}, Two, {0x19, 0x08, 3, 0}, {0x42, 2, 1, 0}}), u"=IF(1,2)"},
      {{0x2A, 0, 0, 0, 0}, u"=#REF!"},
      {{0x2B, 0, 0, 0, 0, 0, 0, 0, 0}, u"=#REF!"},
      {{0x29, 5, 0, 0x24, 0, 0, 0, 0xC0}, u"=A1"},  // a memory function's sub-expression in line
      {Join({One, Two}), u"=2"},  // only the top of the stack
      {{0x1A, 0x1E, 7, 0}, u"=7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    String text;
    // A throw is recorded as a failure of this case only, and the loop goes on with the next one.
    EXPECT_NO_THROW(text = Decode(c.tokens));
    EXPECT_EQ(text, c.text);
  }
}

TEST(FormulaDecoder, ArrayConstantsFromTheExtraData) {
  // The extra data starts with the column count less 1 in one byte and the row count less 1 in
  // two, followed by the values row by row. That is why 1 to 4 come out as {1,2;3,4}.
  std::vector<uint8_t> extra{1, 1, 0};  // 2 columns, 2 rows
  for (double v : {1.0, 2.0, 3.0, 4.0}) {
    auto number = Num(v);
    // Inside an array, a number has the same eight bytes as a number token but is tagged 0x01, so
    // only the first byte is replaced.
    number[0] = 0x01;
    extra.insert(extra.end(), number.begin(), number.end());
  }
  EXPECT_EQ(Decode({0x60, 0, 0, 0, 0, 0, 0, 0}, nullptr, extra), u"={1,2;3,4}");

  std::vector<uint8_t> mixed{3, 0, 0,                        // 4 columns, 1 row
                             0x02, 2, 0, 0, 'h', '"',       // "h""" as a 16-bit count string
                             0x04, 1, 0, 0, 0, 0, 0, 0, 0,  // TRUE
                             0x10, 7, 0, 0, 0, 0, 0, 0, 0,  // #DIV/0!
                             0x04, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Decode({0x40, 0, 0, 0, 0, 0, 0, 0}, nullptr, mixed), u"={\"h\"\"\",TRUE,#DIV/0!,FALSE}");
  // A memory area's range list comes first in the extra data.
  std::vector<uint8_t> afterMemArea{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 1, 0, 0, 0, 0, 0, 0, 0};
  // The 8 after the four unused bytes is the length of the sub-expression, which is one array
  // token. The range list takes 2 + 8 bytes of the extra data; if it were not skipped first, the
  // array would be read from the wrong place.
  EXPECT_EQ(Decode({0x26, 0, 0, 0, 0, 8, 0, 0x20, 0, 0, 0, 0, 0, 0, 0}, nullptr, afterMemArea), u"={TRUE}");
  // 0x03 is no known value tag. Ids below 0x10 are padded with a space in the message, hence "0x
  // 3".
  EXPECT_EQ(MessageOf([] { Decode({0x20, 0, 0, 0, 0, 0, 0, 0}, nullptr, {0, 0, 0, 0x03}); }),
            u"Error reading formula, Token Id: 0x 3 is not supported");
}

TEST(FormulaDecoder, NamesSheetsAndMasterCells) {
  TTestFormulaCells cells;
  cells.DefinedNames = {{u"Total"}, {u"Rate", 1}};
  // The tokens below hold these indexes as fixed bytes, so the test stops here if the references
  // come out in another order.
  ASSERT_EQ(cells.AddSheetReference(0, 0), 0);
  ASSERT_EQ(cells.AddSheetReference(0, 2), 1);
  ASSERT_EQ(cells.AddSheetReference(4, 4), 2);
  // Name tokens count from 1, so 2 means the second name. The error for token value 3 further down
  // therefore speaks of index 2.
  EXPECT_EQ(Decode({0x23, 2, 0, 0, 0}, &cells), u"=Rate");
  EXPECT_EQ(Decode({0x3A, 0, 0, 0, 0, 1, 0xC0}, &cells), u"='Sheet1'!B1");
  EXPECT_EQ(Decode({0x3A, 2, 0, 0, 0, 1, 0x00}, &cells), u"='Bob''s list'!$B$1");
  // Rows 0 to 65535 shorten to A:C in a plain area, but an area with a sheet prefix keeps its row
  // numbers.
  EXPECT_EQ(Decode({0x3B, 1, 0, 0, 0, 0xFF, 0xFF, 0, 0xC0, 2, 0xC0}, &cells), u"='Sheet1:Sheet3'!A1:C65536");
  EXPECT_EQ(Decode({0x39, 0, 0, 1, 0, 0, 0}, &cells), u"='Sheet1'!Total");
  // A deleted reference loses its sheet too: sheet index 0 is valid, yet no prefix is written.
  EXPECT_EQ(Decode({0x3C, 0, 0, 0, 0, 0, 0}, &cells), u"=#REF!");
  EXPECT_EQ(MessageOf([&] { Decode({0x23, 3, 0, 0, 0}, &cells); }),
            u"The index \"2\" of the property \"Name Index\" is not in the range 0-1");
  // Without a cells object there is nowhere to look up a sheet, and the decoder must say so with
  // an exception.
  EXPECT_EQ(MessageOf([] { Decode({0x39, 0, 0, 1, 0, 0, 0}); }), u"References must not be nil");

  // An array formula cell reads its master's ARRAY record; a data table its TABLE record.
  TRecordData array(14, 0);
  // Two areas, a multiplication and SUM with one argument, 23 bytes in all. In the ARRAY body they
  // follow a 14-byte header whose bytes 12 and 13 hold that length; setting byte 12 alone is
  // enough below 256.
  const std::vector<uint8_t> arrayTokens{0x25, 0, 0, 2, 0, 0, 0xC0, 0, 0xC0, 0x25, 0, 0, 2, 0, 1, 0xC0, 1, 0xC0,
                                         0x05, 0x42, 1, 4, 0};
  array[12] = static_cast<uint8_t>(arrayTokens.size());
  array.insert(array.end(), arrayTokens.begin(), arrayTokens.end());
  cells.ArrayBodies[{4, 2}] = array;
  // The 0x01 token holds only the row and column of the master cell, here 4 and 2. The text comes
  // from the ARRAY body stored under that key, and the braces are added around it.
  EXPECT_EQ(Decode({0x01, 4, 0, 2, 0}, &cells), u"{=SUM(A1:A3*B1:B3)}");
  TRecordData table(16, 0);
  table[8] = 0, table[10] = 1;  // $B$1
  cells.TableBodies[{7, 1}] = table;
  EXPECT_EQ(Decode({0x02, 7, 0, 1, 0}, &cells), u"{=TABLE($B$1,)}");
  // Flag 0x08 at byte 6 marks a table with two input cells; only then is the second one read, with
  // its row at byte 12 and its column at 14, giving $D$3.
  table[6] = 0x08, table[12] = 2, table[14] = 3;
  cells.TableBodies[{7, 1}] = table;
  EXPECT_EQ(Decode({0x02, 7, 0, 1, 0}, &cells), u"{=TABLE($B$1,$D$3)}");
  // No body is stored for this master cell. The message counts from 1, so row 9 and column 0
  // appear as row 10, column 1.
  EXPECT_EQ(MessageOf([&] { Decode({0x01, 9, 0, 0, 0}, &cells); }),
            u"Formula at Row 10, column 1 is not supported. Token Id: 0x 1");
  // A master cell whose ARRAY tokens point at a master cell again is refused.
  TRecordData looping(14, 0);
  // The five bytes are a 0x01 token pointing back at cell (4, 2) itself, so following it would
  // never end.
  looping[12] = 5;
  looping.insert(looping.end(), {0x01, 4, 0, 2, 0});
  cells.ArrayBodies[{4, 2}] = looping;
  EXPECT_EQ(MessageOf([&] { Decode({0x01, 4, 0, 2, 0}, &cells); }),
            u"Error reading formula, Token Id: 0x 1 is not supported");
}

TEST(FormulaDecoder, FunctionCalledByName) {
  TTestFormulaCells cells;
  cells.DefinedNames = {{u"MyFunc"}};
  // Function 0xFF takes its name from its first operand. The count of 3 includes that name, which
  // leaves two arguments in the text.
  EXPECT_EQ(Decode(Join({{0x23, 1, 0, 0, 0}, One, Two, {0x42, 3, 0xFF, 0}}), &cells), u"=MyFunc(1,2)");
}

// The quick check may only claim what decoding then does; anything needing
// a lookup, extra data, or a token the decoder could reject is left to it.
TEST(FormulaDecoder, TokensKnownToDecodeWithoutLookups) {
  // A true is a promise that decoding succeeds, whereas a false promises nothing: the CHOOSE and
  // text tokens below are false although they decode well.
  const std::vector<uint8_t> a1{0x24, 0, 0, 0, 0xC0};
  struct Case {
    std::vector<uint8_t> tokens;
    bool sure;
  } cases[] = {
      {a1, true},
      {{0x25, 0, 0, 0xFF, 0xFF, 0, 0xC0, 2, 0xC0}, true},
      {{0x2C, 4, 0, 1, 0xC0}, true},
      {Join({a1, One, {0x05}, a1, {0x03}}), true},
      {Join({One, {0x19, 0x40, 0, 2}, Two, {0x03}}), true},
      {Join({One, {0x13, 0x12, 0x14, 0x15}}), true},
      {{0x1C, 0x2A}, true},
      {{0x1D, 1}, true},
      {Num(0.5), true},
      {{0x41, 19, 0}, true},
      {Join({One, Two, {0x41, 27, 0}}), true},
      {Join({One, {0x16}, Two, {0x42, 3, 1, 0}}), true},
      {Join({a1, {0x19, 0x10, 0, 0}}), true},
      {Join({One, {0x19, 0x02, 4, 0}, Two, {0x19, 0x08, 3, 0}, {0x42, 2, 1, 0}}), true},
      {{0x2A, 0, 0, 0, 0}, true},
      {{0x2B, 0, 0, 0, 0, 0, 0, 0, 0}, true},
      {{0x1A, 0x1E, 7, 0}, true},
      {Join({One, Two}), true},
      {{}, false},      // nothing to show
      {{0x03}, false},  // operands missing
      {Join({One, {0x03}}), false},
      {Join({One, {0x41, 27, 0}}), false},  // ROUND with one operand
      {Join({One, {0x42, 2, 1, 0}}), false},
      {{0x24, 0, 0}, false},  // cut short
      {{0x1E, 1}, false},
      {{0x19, 0x40, 0}, false},
      {{0x41, 0x70, 0x01}, false},  // no such function: decoding says so
      {{0x00}, false},
      {{0x30}, false},
      {{0x23, 1, 0, 0, 0}, false},  // names, sheets, master cells are looked up
      {{0x3A, 0, 0, 0, 0, 1, 0xC0}, false},
      {{0x01, 4, 0, 2, 0}, false},
      {{0x17, 1, 0, 'a'}, false},            // texts are decoded
      {{0x20, 0, 0, 0, 0, 0, 0, 0}, false},  // extra data
      {Join({One, {0x19, 0x04, 1, 0, 10, 0, 20, 0}, Two, {0x42, 2, 100, 0}}), false},
      {Join({{0x23, 1, 0, 0, 0}, One, Two, {0x42, 3, 0xFF, 0}}), false},
      {Num(std::numeric_limits<double>::infinity()), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TokensDecodeWithoutLookups(cases[i].tokens), cases[i].sure);
    // Only the true cases are decoded as well, since a false one may either succeed or throw.
    if (cases[i].sure) {
      EXPECT_NO_THROW(Decode(cases[i].tokens));
    }
  }
}

// The cases cover operators without enough operands, unknown tokens, a function index past the
// table (0x0170 is 368) and data that ends too early. The last group includes a jump table whose
// count of 0xFFFF reaches far past the end and an array token without extra data; each must end in
// an exception and not in a read beyond the buffer.
TEST(FormulaDecoder, Failures) {
  struct Case {
    std::vector<uint8_t> tokens;
    const char16_t* message;
  } cases[] = {
      {{}, u"String Stack is empty"},
      {{0x03}, u"String Stack is empty"},
      {{0x1E, 1, 0, 0x03}, u"String Stack is empty"},
      {{0x00}, u"Error reading formula, Token Id: 0x 0 is not supported"},
      {{0x18, 0, 0}, u"Error reading formula, Token Id: 0x18 is not supported"},
      {{0x30}, u"Error reading formula, Token Id: 0x30 is not supported"},
      {{0x78}, u"Error reading formula, Token Id: 0x78 is not supported"},
      {{0x41, 0x70, 0x01}, u"The index \"368\" of the property \"Function name\" is not in the range 0-367"},
      {{0x24, 0, 0}, u"Error reading record"},       // cut short
      {{0x17, 5, 0, 'a'}, u"Error reading record"},  // string past the end
      {{0x19, 0x04, 0xFF, 0xFF}, u"Error reading record"},
      {{0x20, 0, 0, 0, 0, 0, 0, 0}, u"Error reading record"},  // no extra data
  };
  for (const Case& c : cases) EXPECT_EQ(MessageOf([&] { Decode(c.tokens); }), c.message);
}

}  // namespace
