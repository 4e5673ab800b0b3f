/*
 * Formula text goes through TParseString here, and the token bytes that come out are checked by
 * decoding them back to text, by comparing them byte for byte, or by the message of the exception
 * when the text is wrong. The helpers below share one pattern: build a parser, call Parse, then
 * read ParsedData or copy the tokens out. Formulas that name sheets also need a TTestFormulaCells,
 * whose References table receives the sheet entries that the tokens point to by index. That table
 * outlives a single parse, so the tests also watch what a failing parse leaves in it.
 */
#include <gtest/gtest.h>

#include "platform/rtl/format_settings.h"
#include "platform/tests/support/locale_scope.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"

namespace {

// Returns the bare tokens, without the length word that CopyToPtr writes in front. With the
// default null cells a text must not name a sheet. The mode decides the class of the outermost
// operand: fmValue gives 0x44 for a lone A1.
std::vector<uint8_t> Tokens(const String& text, TFormulaParseContext* cells = nullptr,
                            TFmReturnType mode = fmValue) {
  TParseString parser(text, cells, mode);
  parser.Parse();
  return parser.ParsedData();
}

// TotalSize counts a two-byte length before the tokens, so decoding starts at offset 2. The same
// cells object serves both directions, because a sheet reference is stored as an index into its
// References and can be turned back into a sheet name only there.
String RoundTrip(const String& text, TTestFormulaCells& cells) {
  TParseString parser(text, &cells, fmValue);
  parser.Parse();
  std::vector<uint8_t> data(static_cast<size_t>(parser.TotalSize()));
  parser.CopyToPtr(data, 0);
  return FormulaToText(data, 2, &cells);
}

// Cuts each UTF-16 unit down to one char, so text outside Latin-1 comes out garbled. That is good
// enough for trace labels, but expected values must be compared as String.
std::string Narrow(const String& text) { return std::string(text.begin(), text.end()); }

// Each text is its own expected result, so the table can hold only spellings that the decoder
// writes itself: upper-case names, quoted sheet names, numbers in their shortest form. Any other
// spelling belongs in NormalisedRoundTrips with its decoded form beside it.
TEST(FormulaParser, RoundTripsEveryTokenClass) {
  const char16_t* texts[] = {
      // operands
      u"=A1", u"=$A$1", u"=$A1", u"=A$1", u"=IV65536", u"=1", u"=65535", u"=65536", u"=0.5",
      u"=1.25E-7", u"=123456789", u"=\"text\"", u"=\"a\"\"b\"", u"=\"\"", u"=\"\u043C\u0438\u0440\"",
      u"=TRUE", u"=FALSE", u"=#N/A", u"=#DIV/0!", u"=#NULL!", u"=#VALUE!", u"=#REF!", u"=#NAME?", u"=#NUM!",
      // operators, precedence, unary forms
      u"=1+2*3", u"=(1+2)*3", u"=2^3^2", u"=1-2-3", u"=1/2", u"=\"a\"&\"b\"", u"=1<2", u"=1<=2", u"=1=2",
      u"=1>=2", u"=1>2", u"=1<>2", u"=-1", u"=+1", u"=-A1", u"=1%", u"=A1%%", u"=-(1+2)%", u"=1+-2",
      u"=(A1,B1)", u"=A1:B2:C3", u"=((1))",
      // functions with fixed and variable argument counts, missing arguments
      u"=PI()", u"=SUM()", u"=SUM(A1:B2)", u"=SUM(A1,B1,3)", u"=ROUND(1.5,0)", u"=IF(A1,,B1)", u"=SUM(1,,2)",
      u"=SUM(,1)", u"=SUM(1,)", u"=IF(A1>0,SUM(A1:A3),\"none\")", u"=SUM((A1,B1))", u"=ERROR.TYPE(#N/A)",
      u"=TRUE()", u"=LOG10(100)", u"=NOW()", u"=TRANSPOSE(A1:B2)",
      // areas
      u"=A1:B2", u"=$A$1:$B$2", u"=A:C", u"=$A:$C", u"=A2:IV65536", u"=B2:A1",
      // 3-D references to this workbook
      u"='Sheet1'!A1", u"='My Sheet'!$B$2", u"='Sheet1:Sheet3'!A1:B2", u"='Bob''s list'!C3",
      u"=SUM('Sheet2'!A1:A3)",
      // spaces
      u"= A1", u"=1 + 2", u"=1  *  2", u"=( 1)", u"= (1)", u"=SUM( 1)", u"=- 1", u"=1 %",
  };
  for (const char16_t* text : texts) {
    TTestFormulaCells cells;
    SCOPED_TRACE(Narrow(text));
    String decoded;
    // A throw is recorded as a failure and the loop goes on to the next text; decoded then stays
    // empty, so the comparison below fails as well.
    EXPECT_NO_THROW(decoded = RoundTrip(text, cells));
    EXPECT_EQ(decoded, text);
  }
}

// Pairs whose decoded text differs from the input because the tokens do not keep the spelling.
// "=1E3" is stored as the number 1000, and "=1:3" as an area over every column, which reads back
// as A1:IV3. An area over every row reads back as whole columns, so A1:IV65536 becomes A:IV, yet
// with a sheet name the rows are written out, as in A1:A65536.
TEST(FormulaParser, NormalisedRoundTrips) {
  struct Case {
    const char16_t* text;
    const char16_t* decoded;
  } cases[] = {
      {u"=1.0", u"=1"},
      {u"=a1", u"=A1"},
      {u"=A1:IV65536", u"=A:IV"},
      {u"=1E3", u"=1000"},
      {u"=sum(a1)", u"=SUM(A1)"},
      {u"=#n/a", u"=#N/A"},
      {u"=true", u"=TRUE"},
      {u"=-+A1", u"=+-A1"},  // signs read back in reverse order
      {u"=1:3", u"=A1:IV3"},
      {u"=$1:$3", u"=A$1:IV$3"},
      {u"=Sheet1!A1", u"='Sheet1'!A1"},
      {u"=sheet2!A:A", u"='Sheet2'!A1:A65536"},
      {u"=SUM(1 )", u"=SUM(1)"},     // spaces before ")" of a function are kept but not shown
      {u"=SUM(1 ,2)", u"=SUM(1,2)"},  // spaces before a comma are dropped
      {u"=(1 )", u"=(1 )"},
  };
  for (const Case& c : cases) {
    TTestFormulaCells cells;
    SCOPED_TRACE(Narrow(c.text));
    String decoded;
    EXPECT_NO_THROW(decoded = RoundTrip(c.text, cells));
    EXPECT_EQ(decoded, c.decoded);
  }
}

// Pins the exact bytes. Operands come before their operator: "=1+2*3" gives 1, 2, 3, then 0x05 for
// the product and 0x03 for the sum, while "=2^3^2" puts a 0x07 before the last 2, so powers group
// from the left. The class of a reference depends on where it stands: A1 is 0x44 as the result,
// 0x24 as an argument of SUM and 0x64 as an argument of MMULT. Whole numbers up to 65535 fit the
// word after 0x1E; 70000 needs 0x1F and an eight-byte double.
TEST(FormulaParser, TokenBytes) {
  struct Case {
    const char16_t* text;
    std::vector<uint8_t> tokens;
  } cases[] = {
      {u"=A1", {0x44, 0, 0, 0, 0xC0}},
      {u"=SUM(A1:B2)", {0x25, 0, 0, 1, 0, 0, 0xC0, 1, 0xC0, 0x42, 0x01, 0x04, 0x00}},
      {u"=1.0", {0x1E, 1, 0}},
      {u"=70000", {0x1F, 0, 0, 0, 0, 0, 0x17, 0xF1, 0x40}},
      {u"=1.5", {0x1F, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {u"=-1", {0x1E, 1, 0, 0x13}},
      {u"=1+2*3", {0x1E, 1, 0, 0x1E, 2, 0, 0x1E, 3, 0, 0x05, 0x03}},
      {u"=2^3^2", {0x1E, 2, 0, 0x1E, 3, 0, 0x07, 0x1E, 2, 0, 0x07}},
      {u"= A1", {0x19, 0x40, 0, 1, 0x44, 0, 0, 0, 0xC0}},
      {u"=SUM(1,,2)", {0x1E, 1, 0, 0x16, 0x1E, 2, 0, 0x42, 3, 4, 0}},
      {u"=PI()", {0x41, 19, 0}},
      {u"=SUM()", {0x42, 0, 4, 0}},
      {u"=(A1,B1)", {0x24, 0, 0, 0, 0xC0, 0x24, 0, 0, 1, 0xC0, 0x10, 0x15}},
      {u"=SUM(A1,B1)", {0x24, 0, 0, 0, 0xC0, 0x24, 0, 0, 1, 0xC0, 0x42, 2, 4, 0}},
      {u"=A:C", {0x45, 0, 0, 0xFF, 0xFF, 0, 0xC0, 2, 0xC0}},
      {u"=1:3", {0x45, 0, 0, 2, 0, 0, 0xC0, 0xFF, 0xC0}},
      {u"=#n/a", {0x1C, 0x2A}},
      {u"=\"ab\"", {0x17, 2, 0, 'a', 'b'}},
      {u"=\"\u0100\"", {0x17, 1, 1, 0x00, 0x01}},
      {u"=TRUE", {0x1D, 1}},
      {u"=A1+B1", {0x44, 0, 0, 0, 0xC0, 0x44, 0, 0, 1, 0xC0, 0x03}},
      {u"=ROUND(A1,0)", {0x44, 0, 0, 0, 0xC0, 0x1E, 0, 0, 0x41, 27, 0}},
      {u"=IF(1,A1)", {0x1E, 1, 0, 0x24, 0, 0, 0, 0xC0, 0x42, 2, 1, 0}},  // IF's result class: reference, then value
      {u"=MMULT(A1,B1)", {0x64, 0, 0, 0, 0xC0, 0x64, 0, 0, 1, 0xC0, 0x61, 165, 0}},
      {u"=-MMULT(A1,B1)", {0x64, 0, 0, 0, 0xC0, 0x64, 0, 0, 1, 0xC0, 0x61, 165, 0, 0x13}},
      {u"=( 1 )", {0x19, 0x40, 0, 1, 0x1E, 1, 0, 0x19, 0x40, 4, 1, 0x15}},  // spaces after "(" belong to the operand
      {u"=1 %", {0x1E, 1, 0, 0x19, 0x40, 0, 1, 0x14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    std::vector<uint8_t> tokens;
    EXPECT_NO_THROW(tokens = Tokens(c.text));
    EXPECT_EQ(tokens, c.tokens);
  }
}

// Positions in the messages count from one and include the "=", so the space in "=A1 " is at 4. A
// text that stops too early reports the end of the formula rather than a character. Function and
// sheet names typed without quotes are quoted back in upper case, whereas a sheet name in quotes
// keeps its case: NOSUCH, but "No such".
TEST(FormulaParser, ErrorMessages) {
  // The two characters in front, 1022 letters and the closing quote make 1025.
  const String long1025 = u"=\"" + String(1022, u'x') + u"\"";
  struct Case {
    String text;
    String message;
  } cases[] = {
      {u"A1", u"Formula must start with \"=\": \"A1\""},
      {u"", u"Formula must start with \"=\": \"\""},
      {u"=A1 ", u"Unexpected char \" \" at pos 4 on formula: \"=A1 \""},
      {u"=1+", u"Unexpected end of formula: \"=1+\""},
      {u"=", u"Unexpected end of formula: \"=\""},
      {u"=SUM(", u"Unexpected end of formula: \"=SUM(\""},
      {u"=SUM(1", u"Unexpected end of formula: \"=SUM(1\""},
      {u"=SUM(1,", u"Unexpected end of formula: \"=SUM(1,\""},
      {u"=SUM(1;2)", u"Unexpected char \";\" at pos 7 on formula: \"=SUM(1;2)\""},
      {u"=1+\u4E00", u"Unexpected char \"\u4E00\" at pos 4 on formula: \"=1+\u4E00\""},
      {u"=\"abc", u"Unterminated string on formula: \"=\"abc\""},
      {u"='Sheet1!A1", u"Unterminated string on formula: \"='Sheet1!A1\""},
      {u"='Sheet1'A1", u"Unexpected char \"A\" at pos 10 on formula: \"='Sheet1'A1\""},
      {u"='Sheet1'", u"Unexpected char \" \" at pos 10 on formula: \"='Sheet1'\""},
      {u"=(1+2", u"Missing closing parentheses on formula: \"=(1+2\""},
      {u"=FOO", u"Unexpected Identifier: \"FOO\" on formula \"=FOO\""},
      {u"=IW1", u"Unexpected Identifier: \"IW1\" on formula \"=IW1\""},
      {u"=A:C5", u"Unexpected Identifier: \"A:C5\" on formula \"=A:C5\""},  // an end without its row
      {u"=A0", u"Unexpected Identifier: \"A0\" on formula \"=A0\""},
      {u"=#FOO", u"Unexpected Identifier: \"#FOO\" on formula \"=#FOO\""},
      {u"=#VALUE!X", u"Unexpected char \"X\" at pos 9 on formula: \"=#VALUE!X\""},
      {u"=#ABCDEFGH", u"Unexpected Identifier: \"#ABCDEFG\" on formula \"=#ABCDEFGH\""},
      {u"=foo(1)", u"Function not found: \"FOO\" on formula \"=foo(1)\""},
      {u"=NotAFunction53()", u"Function not found: \"NOTAFUNCTION53\" on formula \"=NotAFunction53()\""},
      {u"=IF(1)", u"Invalid number of parameters to function \"IF\": Expected 2 and found 1"},
      {u"=ROUND(1,2,3)", u"Invalid number of parameters to function \"ROUND\": Expected 2 and found 3"},
      {u"=PI(1)", u"Invalid number of parameters to function \"PI\": Expected 0 and found 1"},
      {u"=Nosuch!A1", u"Invalid sheet: NOSUCH"},
      {u"='No such'!A1", u"Invalid sheet: No such"},
      {u"=Sheet1:Nosuch!A1", u"Invalid sheet: NOSUCH"},
      {u"=Sheet1!Total", u"External names are not supported: TOTAL"},
      {u"=Sheet1!A1B", u"External names are not supported: A1B"},
      {u"=Sheet1!A0", u"Unexpected Identifier: \"0, 1\" on formula \"=Sheet1!A0\""},
      {u"=Sheet1!A", u"Unexpected Identifier: \"0, 1\" on formula \"=Sheet1!A\""},
      {u"={1,2}", u"Writing array formulas is not yet supported"},
      {u"=)", u"ZeviDuv: Logical Error"},
      {u"=\"" + String(256, u'x') + u"\"", u"Invalid String record"},
      {long1025, u"Formula too long: \"" + long1025 + u"\""},
      {u"=(1,)", u"Formula can't be evaluated: \"=(1,)\""},
      {u"=1.2.3", u"'1.2.3' ist kein gültiger Gleitkommawert"},
  };
  for (const Case& c : cases) {
    TTestFormulaCells cells;
    // The cut keeps the trace of the texts with hundreds of letters readable.
    SCOPED_TRACE(Narrow(c.text.substr(0, 40)));
    EXPECT_EQ(MessageOf([&] { Tokens(c.text, &cells); }), c.message);
    // Fresh cells for each case make zero the right count here: several of these texts name a
    // valid sheet before they fail, and that must not leave an entry behind.
    EXPECT_EQ(cells.References.ExternRefCount(), 0);
    EXPECT_EQ(cells.References.SupBookCount(), 0);
  }
}

// Spaces that run up to the end of the text: where an operand, an argument or
// the character after an argument is still missing, the formula ends too
// early; where the formula is complete, the space is a character left over.
TEST(FormulaParser, TrailingSpacesMeetingTheEndOfTheText) {
  const auto end = [](const String& text) { return u"Unexpected end of formula: \"" + text + u"\""; };
  struct Case {
    String text;
    String message;
  } cases[] = {
      {u"=SUM(1 ", end(u"=SUM(1 ")},
      {u"=SUM(1,2   ", end(u"=SUM(1,2   ")},
      {u"=SUM(A1:B2 ", end(u"=SUM(A1:B2 ")},
      {u"=IF(1,SUM(2 ", end(u"=IF(1,SUM(2 ")},
      {u"=SUM(1, ", end(u"=SUM(1, ")},
      {u"=SUM( ", end(u"=SUM( ")},
      {u"=SUM(,  ", end(u"=SUM(,  ")},
      {u"=( ", end(u"=( ")},
      {u"=(1, ", end(u"=(1, ")},
      {u"=1+ ", end(u"=1+ ")},
      {u"=1& ", end(u"=1& ")},
      {u"=1<= ", end(u"=1<= ")},
      {u"=- ", end(u"=- ")},
      {u"=A1: ", end(u"=A1: ")},
      {u"= ", end(u"= ")},
      {u"=(1 ", u"Missing closing parentheses on formula: \"=(1 \""},
      {u"=1 ", u"Unexpected char \" \" at pos 3 on formula: \"=1 \""},
      {u"=1% ", u"Unexpected char \" \" at pos 4 on formula: \"=1% \""},
      {u"=SUM(1) ", u"Unexpected char \" \" at pos 8 on formula: \"=SUM(1) \""},
      {u"=SUM(1 ;", u"Unexpected char \";\" at pos 8 on formula: \"=SUM(1 ;\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    EXPECT_EQ(MessageOf([&] { Tokens(c.text); }), c.message);
  }
  // The same spaces before a closing parenthesis are kept.
  EXPECT_EQ(Tokens(u"=SUM(1 )"), (std::vector<uint8_t>{0x1E, 1, 0, 0x19, 0x40, 4, 1, 0x42, 1, 4, 0}));
}

// Two separate limits: a string literal may hold 255 characters, with 256 refused in
// ErrorMessages, and the whole text, "=" included, may hold 1023.
TEST(FormulaParser, LengthLimit) {
  EXPECT_NO_THROW(Tokens(u"=\"" + String(255, u'x') + u"\""));
  const String sum1023 = u"=" + [] {
    // Starting from two digits keeps the length even, so adding "+1" 510 times lands exactly on
    // 1022; with the "=" that makes 1023, the longest text accepted.
    String s = u"11";
    while (s.size() < 1022) s += u"+1";
    return s;
  }();
  ASSERT_EQ(sum1023.size(), 1023u);
  EXPECT_NO_THROW(Tokens(sum1023));
  EXPECT_EQ(MessageOf([&] { Tokens(sum1023 + u"1"); }), u"Formula too long: \"" + sum1023 + u"1\"");
}

TEST(FormulaParser, DeepNestingStaysWithinTheLengthLimit) {
  // 510 parentheses on each side, the digit and the "=" make 1022 characters, so the nesting is
  // close to the deepest that the length limit lets through.
  String text = u"=" + String(510, u'(') + u"1" + String(510, u')');
  EXPECT_NO_THROW(Tokens(text));
  String functions = u"=";
  // The same for function calls: 200 times four characters, the digit, 200 closing parentheses and
  // the "=" make 1002.
  for (int i = 0; i < 200; ++i) functions += u"ABS(";
  functions += u"1" + String(200, u')');
  EXPECT_NO_THROW(Tokens(functions));
}

TEST(FormulaParser, SheetReferencesAreRegisteredOnlyAfterSuccess) {
  // One cells object runs through the whole test, since the later steps depend on the entries that
  // the earlier ones left.
  TTestFormulaCells cells;
  // A parse that fails after a 3-D reference leaves the workbook as it was.
  EXPECT_EQ(MessageOf([&] { Tokens(u"=Sheet2!A1+FOO", &cells); }),
            u"Unexpected Identifier: \"FOO\" on formula \"=Sheet2!A1+FOO\"");
  EXPECT_EQ(cells.References.SupBookCount(), 0);
  EXPECT_EQ(cells.References.ExternRefCount(), 0);

  // The two bytes after 0x5A are the index of the sheet entry, here 0 because the failed parse
  // above added nothing.
  EXPECT_EQ(Tokens(u"=Sheet1:Sheet3!A1", &cells), (std::vector<uint8_t>{0x5A, 0, 0, 0, 0, 0, 0xC0}));
  ASSERT_EQ(cells.References.SupBookCount(), 1);
  EXPECT_TRUE(cells.References.SupBook(0).IsLocal());
  EXPECT_EQ(cells.References.SupBook(0).SheetCount(), 5);
  ASSERT_EQ(cells.References.ExternRefCount(), 1);
  // Sheet numbers count from zero, so Sheet1:Sheet3 is stored as 0 to 2.
  EXPECT_EQ(cells.References.ExternRef(0).FirstSheet, 0);
  EXPECT_EQ(cells.References.ExternRef(0).LastSheet, 2);

  // A failing parse keeps what was there and drops only its own entries.
  EXPECT_EQ(MessageOf([&] { Tokens(u"=Sheet2!A1+Sheet1:Sheet3!B1+(", &cells); }),
            u"Unexpected end of formula: \"=Sheet2!A1+Sheet1:Sheet3!B1+(\"");
  EXPECT_EQ(cells.References.ExternRefCount(), 1);
  // Sheet2 is new and gets index 1. The range finds the entry made earlier, whatever the case of
  // its letters, and uses index 0 again, so two entries remain in the end and not three.
  EXPECT_EQ(Tokens(u"=Sheet2!A1+SHEET1:sheet3!B1", &cells),
            (std::vector<uint8_t>{0x5A, 1, 0, 0, 0, 0, 0xC0, 0x5A, 0, 0, 0, 0, 1, 0xC0, 0x03}));
  EXPECT_EQ(cells.References.ExternRefCount(), 2);
}

TEST(FormulaParser, NamesWriteAbsolute3dReferencesToTheirSheet) {
  TTestFormulaCells cells;
  // With the flag set, a plain reference gets the given sheet and loses its relative marks: the
  // column bytes are followed by 0 where a cell formula would have 0xC0. fmRef makes the token
  // 0x3B; in value mode a sheet reference starts from 0x5A instead.
  TParseString parser(u"=A1:B2", &cells, true, u"Sheet2", fmRef);
  parser.Parse();
  EXPECT_EQ(parser.ParsedData(), (std::vector<uint8_t>{0x3B, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
  // The copy without the length word needs two bytes less than TotalSize.
  std::vector<uint8_t> noLen(parser.TotalSize() - 2);
  parser.CopyToPtrNoLen(noLen, 0);
  EXPECT_EQ(noLen, parser.ParsedData());
  TParseString cell(u"=A1", &cells, true, u"Sheet2", fmRef);
  cell.Parse();
  EXPECT_EQ(cell.ParsedData(), (std::vector<uint8_t>{0x3A, 0, 0, 0, 0, 0, 0}));
  // The sheet name is looked up in Parse, not in the constructor, which stands outside MessageOf
  // and must not throw.
  TParseString missing(u"=A1", &cells, true, u"Gone", fmRef);
  EXPECT_EQ(MessageOf([&] { missing.Parse(); }), u"Invalid sheet: Gone");
}

// Only the plain references of a name become absolute; a sheet reference
// written out keeps its "$" marks.
TEST(FormulaParser, NamesKeepTheDollarMarksOfWrittenOutSheetReferences) {
  struct Case {
    const char16_t* text;
    std::vector<uint8_t> tokens;
  } cases[] = {
      {u"=Sheet2!A1", {0x3A, 0, 0, 0, 0, 0, 0xC0}},
      {u"=Sheet2!$A1", {0x3A, 0, 0, 0, 0, 0, 0x80}},
      {u"='Sheet2'!$A$1:B2", {0x3B, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0xC0}},
      {u"=A1:Sheet2!B2", {0x3A, 0, 0, 0, 0, 0, 0, 0x3A, 0, 0, 1, 0, 1, 0xC0, 0x11}},
  };
  // The byte after each column shows what stays relative: $A1 has 0x80 for its row, A1 has 0xC0
  // for both row and column. In "=A1:Sheet2!B2" the plain A1 ends in 0 and the written-out B2
  // keeps 0xC0, with 0x11 joining the two.
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    TTestFormulaCells cells;
    TParseString parser(c.text, &cells, true, u"Sheet2", fmRef);
    EXPECT_NO_THROW(parser.Parse());
    EXPECT_EQ(parser.ParsedData(), c.tokens);
  }
}

TEST(FormulaParser, SyntaxIgnoresTheUserLocale) {
  // The scope object holds the other locale until the end of the test, so both the parser and the
  // decoder run under it.
  const LocaleScope locale(1031, ResetEngineLocaleCaches);
  TTestFormulaCells cells;
  EXPECT_EQ(RoundTrip(u"=ROUND(0.5,1)", cells), u"=ROUND(0.5,1)");
  // A comma is never a decimal separator: at the top level it is the union operator.
  EXPECT_EQ(Tokens(u"=0,5"), (std::vector<uint8_t>{0x1E, 0, 0, 0x1E, 5, 0, 0x10}));
}

}  // namespace
