/*
 * FORMULA records and the records that follow them in a sheet (ARRAY, SHRFMLA, TABLE, STRING) are
 * built here from raw bytes, changed through their methods and checked again as bytes, as decoded
 * text or as a cached value. A formula keeps its cached result in eight bytes of its body, with
 * text going to a STRING record behind it, and owns its ARRAY or TABLE record, so moving, sizing
 * and saving act on all of them together. The tests follow that data through loading, inserting
 * rows, copying, expanding shared formulas and saving. Formulas that name sheets need one
 * TTestFormulaCells for parsing, moving and decoding alike.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/rtl/number_format.h"
#include "xlsAdapter/formulas/formula_decoder.h"
#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"
#include "xlsAdapter/tests/records/record_test_support.h"

namespace {

// A FORMULA body at row, col with XF 15, the cached result bytes and tokens.
TRecordData FormulaBody(uint16_t row, uint16_t col, const std::vector<uint8_t>& result,
                        const std::vector<uint8_t>& tokens) {
  // The offsets used throughout the tests come from this layout: row at 0, column at 2, XF at 4,
  // result at 6 to 13, option flags at 14, reserved bytes at 16 to 19, token count at 20 and
  // tokens from 22. They hold only if result has exactly eight bytes.
  TRecordData data = Words({row, col, 15});
  data.insert(data.end(), result.begin(), result.end());
  data.insert(data.end(), 6, 0);  // option flags and reserved
  const TRecordData counted = WithCount(tokens);
  data.insert(data.end(), counted.begin(), counted.end());
  return data;
}

// When the last two result bytes are 0xFFFF the others are not a double, and the first byte gives
// the kind: 0 for text, 1 for a boolean, 2 for an error, 3 for empty. The text itself is not in
// these bytes.
const std::vector<uint8_t> kTextResult = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
const std::vector<uint8_t> kEmptyResult = {3, 0, 0, 0, 0, 0, 0xFF, 0xFF};
// Despite the name this is a real formula of three bytes, which makes the smallest body in these
// tests 22 + 3 = 25 bytes, or 29 with the record header.
const std::vector<uint8_t> kNoTokens = {0x1E, 1, 0};  // =1

// Parsing, moving and decoding share one cells object: Tokens registers sheet entries in it, and
// Info and Text look the same indexes up again. With separate objects the indexes in the tokens
// would point nowhere.
class FormulaRecordTest : public ::testing::Test {
 protected:
  std::vector<uint8_t> Tokens(const String& text) {
    TParseString parser(text, &cells, fmValue);
    parser.Parse();
    return parser.ParsedData();
  }
  // countPos is where the token count stands, with the tokens right behind it: 20 in a FORMULA
  // body, 12 in an ARRAY body.
  String Text(const TRecordData& data, size_t countPos) {
    const size_t first = countPos + 2;
    return Decode(std::vector<uint8_t>(data.begin() + static_cast<ptrdiff_t>(first),
                                       data.begin() + static_cast<ptrdiff_t>(first + GetWord(data, countPos))),
                  &cells);
  }
  // insSheet is the sheet whose rows or columns change, formulaSheet the one the formula stands
  // on; with different numbers, plain references stay and only references naming insSheet move.
  // The lambda captures the fixture, so the result must not outlive the test.
  TSheetInfo Info(int32_t insSheet, int32_t formulaSheet) {
    TSheetInfo info;
    info.InsSheet = insSheet;
    info.FormulaSheet = formulaSheet;
    info.GetSheet = [this](uint16_t index) { return cells.References.GetSheet(index); };
    return info;
  }
  TTestFormulaCells cells;
};

}  // namespace

TEST(FormulaRecord, ReadsTheCachedResult) {
  struct Case {
    std::vector<uint8_t> result;
    Variant value;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, Variant(1.0)},
      {{2, 0, 7, 0, 0, 0, 0xFF, 0xFF}, Variant(u"#DIV/0!")},
      {{2, 0, 0x2A, 0, 0, 0, 0xFF, 0xFF}, Variant(u"#N/A")},
      {{2, 0, 0x09, 0, 0, 0, 0xFF, 0xFF}, Variant()},  // unknown error code
      {{1, 0, 1, 0, 0, 0, 0xFF, 0xFF}, Variant(true)},
      {{1, 0, 0, 0, 0, 0, 0xFF, 0xFF}, Variant(false)},
      {{0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, Variant(String())},
      {{3, 0, 0, 0, 0, 0, 0xFF, 0xFF}, Variant()},
      {{7, 0, 0, 0, 0, 0, 0xFF, 0xFF}, Variant()},
  };
  for (const Case& c : cases) {
    TFormulaRecord formula(xlr_FORMULA, FormulaBody(1, 2, c.result, kNoTokens));
    // The type is compared as well as the text, because an empty text and no value at all are
    // different results that could look the same as strings.
    EXPECT_EQ(VarType(formula.FormulaValue()), VarType(c.value));
    EXPECT_EQ(VarToStr(formula.GetValue()), VarToStr(c.value));
    // The body was built with zero flags, so reading the record is what sets this one.
    EXPECT_EQ(formula.OptionFlags() & fmlaCalcOnOpen, fmlaCalcOnOpen);
  }
  // 21 bytes end in the middle of the token count, one short of the 22 that come before the first
  // token.
  EXPECT_EQ(MessageOf([] { TFormulaRecord(xlr_FORMULA, TRecordData(21, 0)); }), u"Record with ID 0x6 is invalid");
}

// A record made from a value must hold the same bytes as one read from a file, and its cached
// value is what those bytes can express: an integer 7 comes back as the double 7.0, and a date as
// a plain number. With the 1904 date system 1462 days are taken off, so 40000 is stored as 38538.
// A variant that holds an error code is stored as empty; errors are recognised by their text.
TEST(FormulaRecord, CreatedWithAValue) {
  struct Case {
    Variant value;
    bool dates1904;
    std::vector<uint8_t> result;
    Variant cached;
  };
  auto doubleBytes = [](double d) {
    std::vector<uint8_t> bytes(8);
    std::memcpy(bytes.data(), &d, 8);
    return bytes;
  };
  const std::vector<Case> cases = {
      {Variant(), false, kEmptyResult, Variant()},
      {Variant::Null(), false, kEmptyResult, Variant()},
      {Variant(int32_t{7}), false, doubleBytes(7), Variant(7.0)},
      {Variant(2.5), true, doubleBytes(2.5), Variant(2.5)},
      {Variant::FromDate(40000), false, doubleBytes(40000), Variant(40000.0)},
      {Variant::FromDate(40000), true, doubleBytes(38538), Variant(38538.0)},
      {Variant(u"text"), false, kTextResult, Variant(u"text")},
      {Variant::FromAnsi("ansi"), false, kTextResult, Variant(u"ansi")},
      {Variant(true), false, {1, 0, 1, 0, 0, 0, 0xFF, 0xFF}, Variant(true)},
      {Variant(false), false, {1, 0, 0, 0, 0, 0, 0xFF, 0xFF}, Variant(false)},
      {Variant(u"#DIV/0!"), false, {2, 0, 7, 0, 0, 0, 0xFF, 0xFF}, Variant(u"#DIV/0!")},
      {Variant(u"#NULL!"), false, {2, 0, 0, 0, 0, 0, 0xFF, 0xFF}, Variant(u"#NULL!")},
      {Variant(u"#n/a"), false, kTextResult, Variant(u"#n/a")},  // error texts are matched exactly
      {Variant::FromError(5), false, kEmptyResult, Variant()},
  };
  for (const Case& c : cases) {
    // The arguments after the record id are the body size, row, column, XF, value and date system;
    // 25 leaves room for three token bytes.
    std::unique_ptr<TFormulaRecord> formula =
        TFormulaRecord::CreateFromData(xlr_FORMULA, 25, 3, 4, 21, c.value, c.dates1904);
    EXPECT_EQ(formula->Data.size(), 25u);
    EXPECT_EQ(formula->Row(), 3);
    EXPECT_EQ(formula->Column(), 4);
    EXPECT_EQ(formula->XF(), 21);
    // Bytes 6 to 13 are the result field.
    EXPECT_EQ(std::vector<uint8_t>(formula->Data.begin() + 6, formula->Data.begin() + 14), c.result)
        << VarToStr(c.value).size();
    EXPECT_EQ(VarType(formula->FormulaValue()), VarType(c.cached));
    EXPECT_EQ(VarToStr(formula->FormulaValue()), VarToStr(c.cached));
    EXPECT_EQ(formula->OptionFlags(), fmlaCalcOnOpen);
  }
}

TEST(FormulaRecord, LongTextResultGoesOnInContinueRecords) {
  TFormulaRecord formula(xlr_FORMULA, FormulaBody(0, 0, kTextResult, kNoTokens));
  String text(5000, u'x');
  // One character above 0xFF makes the whole text two bytes per character, which pushes it past
  // the size of a single record.
  text[10] = u'\u0416';
  formula.SetFormulaValue(text);
  std::vector<uint8_t> bytes = Written([&](TOle2File& f) { formula.SaveToStream(f); });
  const size_t formulaSize = 4 + 25;
  // The STRING body holds the count word, the option byte and 4108 characters: 3 + 8216 = 8219.
  // The other 892 characters follow in the CONTINUE record behind an option byte of their own: 1 +
  // 1784 = 1785. Each of the three records adds a header of four bytes.
  ASSERT_EQ(bytes.size(), formulaSize + 4 + 8219 + 4 + 1785);
  EXPECT_EQ(formula.TotalSize(), static_cast<int64_t>(bytes.size()));
  // The same sum without the three headers.
  EXPECT_EQ(formula.TotalSizeNoHeaders(), 25 + 8219 + 1785);
  EXPECT_EQ(GetWord(bytes, formulaSize), xlr_STRING);
  EXPECT_EQ(GetWord(bytes, formulaSize + 2), 8219);
  EXPECT_EQ(GetWord(bytes, formulaSize + 4), 5000);  // character count
  const size_t cont = formulaSize + 4 + 8219;
  EXPECT_EQ(GetWord(bytes, cont), 0x003C);
  EXPECT_EQ(GetWord(bytes, cont + 2), 1785);
  EXPECT_EQ(bytes[cont + 4], 1);  // the option byte again

  // Read back as the loader does.
  TStringRecord string(xlr_STRING, TRecordData(bytes.begin() + formulaSize + 4, bytes.begin() + cont));
  // The body of the continuation starts after its four header bytes and still begins with the
  // repeated option byte, which the reader needs to know the character width.
  string.AddContinue(std::make_unique<TContinueRecord>(
      xlr_CONTINUE, TRecordData(bytes.begin() + cont + 4, bytes.end())));
  TBaseRecord* first = &string;
  // Reading starts behind the count word and the option byte, so the values these would have given
  // are set by hand: 5000 characters, and 1 for two bytes each.
  size_t pos = 3;
  AnsiString shortData;
  String wide;
  uint8_t flags = 1, actual = 1;
  int64_t done = 0;
  const TBaseRecord* reader = first;
  ReadRecordStr(reader, pos, shortData, wide, flags, actual, done, 5000);
  EXPECT_EQ(wide, text);
}

TEST(FormulaRecord, ShortAndEmptyTextResults) {
  TFormulaRecord formula(xlr_FORMULA, FormulaBody(0, 0, kTextResult, kNoTokens));
  std::vector<uint8_t> empty = Written([&](TOle2File& f) { formula.SaveToStream(f); });
  // The result bytes promise a text, so a STRING record is written even when none was set: four
  // header bytes, a zero count and the option byte.
  EXPECT_EQ(empty.size(), 29u + 4 + 3);  // a STRING record with the empty text
  formula.SetFormulaValue(u"abc");
  std::vector<uint8_t> bytes = Written([&](TOle2File& f) { formula.SaveToStream(f); });
  // Record id, body size 6, character count 3, option byte 0 and one byte per letter, since these
  // letters need no wide characters.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 29, bytes.end()),
            (std::vector<uint8_t>{0x07, 0x02, 6, 0, 3, 0, 0, 'a', 'b', 'c'}));
  // Without a text value the STRING record goes away and only header and body remain, 4 + 25.
  formula.SetFormulaValue(Variant());
  EXPECT_EQ(formula.TotalSize(), 29);
}

TEST(FormulaRecord, CopyResetsTheCachedResult) {
  TFormulaRecord formula(xlr_FORMULA, FormulaBody(0, 0, kTextResult, kNoTokens));
  formula.SetFormulaValue(u"cached");
  // Puts rubbish into the reserved bytes to show that the copy clears them instead of taking them
  // over.
  SetWord(formula.Data, 16, 0xABCD);
  std::unique_ptr<TBaseRecord> copy = formula.DoCopyTo();
  auto* copied = static_cast<TFormulaRecord*>(copy.get());
  // In memory the copy has no value, while its bytes hold the error #NULL!, as the record read
  // back from them below shows. Code that looks at the bytes and code that asks for the value
  // therefore see different things until a new result is set.
  EXPECT_TRUE(VarIsEmpty(copied->FormulaValue()));
  EXPECT_EQ(std::vector<uint8_t>(copied->Data.begin() + 6, copied->Data.begin() + 20),
            (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(copied->TotalSize(), 29);  // no STRING record
  TFormulaRecord reread(xlr_FORMULA, copied->Data);
  EXPECT_EQ(VarToStr(reread.FormulaValue()), u"#NULL!");
  // The copy has its own data: resetting it leaves the value of the source alone.
  EXPECT_EQ(VarToStr(formula.FormulaValue()), u"cached");

  // Passing true is what a recalculating save does. The size returned already leaves out the
  // STRING record, so the result has to be reset before the size is worked out.
  EXPECT_EQ(formula.FixTotalSize(true), 29);  // recalculation drops the cached text
  EXPECT_TRUE(VarIsEmpty(formula.FormulaValue()));
}

// A save that marks the formulas for recalculation keeps the results given
// with them; only results read from a file, which changed values may have
// made stale, are reset.
TEST(FormulaRecord, AGivenResultOutlivesARecalculatingSave) {
  for (const Variant& given : {Variant(3.0), Variant(u"ab"), Variant(true), Variant(u"#N/A")}) {
    std::unique_ptr<TFormulaRecord> formula = TFormulaRecord::CreateFromData(xlr_FORMULA, 25, 0, 0, 15, given, false);
    const TRecordData before = formula->Data;
    formula->FixTotalSize(true);
    EXPECT_EQ(formula->Data, before) << StringToUtf8(VarToStr(given));
    EXPECT_EQ(VarToStr(formula->FormulaValue()), VarToStr(given));
    // Resetting ends the special standing of the value, and setting the same value again does not
    // bring it back, so the next recalculating save empties it.
    formula->ResetCachedValue();
    formula->SetFormulaValue(given);
    formula->FixTotalSize(true);
    EXPECT_TRUE(VarIsEmpty(formula->FormulaValue())) << "a reset result is no longer a given one";
  }
  // A formula created without a value has no given result to protect: the save turns its empty
  // result bytes into #NULL!.
  std::unique_ptr<TFormulaRecord> none = TFormulaRecord::CreateFromData(xlr_FORMULA, 25, 0, 0, 15, Variant(), false);
  none->FixTotalSize(true);
  EXPECT_EQ(VarToStr(TFormulaRecord(xlr_FORMULA, none->Data).FormulaValue()), u"#NULL!");
  std::unique_ptr<TBaseRecord> copy = none->DoCopyTo();
  auto* copied = static_cast<TFormulaRecord*>(copy.get());
  // The copy was made with DoCopyTo and not with CreateFromData, so a value set on it later is
  // treated like one read from a file.
  copied->SetFormulaValue(Variant(2.0));
  copied->FixTotalSize(true);
  EXPECT_TRUE(VarIsEmpty(copied->FormulaValue())) << "a copy's result is not a given one";
}

// The flag that marks a given result shares bytes with the result: setting
// the result again, to a value of any kind, leaves the formula's result a
// given one that a recalculating save keeps.
TEST(FormulaRecord, AGivenResultSetAgainStaysGiven) {
  // The values cover the ways a result is stored: number, text, boolean and error. Every pair is
  // tried, since going from one to another rewrites the eight bytes in a different way.
  const Variant values[] = {Variant(3.0), Variant(u"ab"), Variant(true), Variant(u"#N/A"), Variant(false)};
  for (const Variant& given : values) {
    for (const Variant& later : values) {
      std::unique_ptr<TFormulaRecord> formula = TFormulaRecord::CreateFromData(xlr_FORMULA, 25, 0, 0, 15, given, false);
      formula->SetFormulaValue(later);
      formula->FixTotalSize(true);
      EXPECT_EQ(VarToStr(formula->FormulaValue()), VarToStr(later))
          << StringToUtf8(VarToStr(given)) << " then " << StringToUtf8(VarToStr(later));
    }
  }
}

TEST(TableRecord, CopiedAndInsertedMovesRangeAndInputCells) {
  // Range rows 4..6, columns 2..3; inputs (1, 1) and (5, 0); two inputs.
  TTableRecord table(xlr_TABLE, Words({4, 6, 0x0302, 0x0008, 1, 1, 5, 0}));
  // The body was given 0x0008; the constructor adds the two lowest bits and keeps the rest.
  EXPECT_EQ(GetWord(table.Data, 6), 0x000B);  // calculated always and on open
  // A copy shifts everything by the same distance: rows 4..6 become 6..8 and columns 2..3 become
  // 3..4, packed as 0x0403 with the first column in the low byte. The inputs move to (3, 2) and
  // (7, 1).
  table.ArrangeCopyRowsAndCols(2, 1);
  EXPECT_EQ(table.Data, (Words({6, 8, 0x0403, 0x000B, 3, 2, 7, 1})));
  // Row 3 minus 4 is above the sheet, so both words of the first input become 0xFFFF, while the
  // second goes from row 7 to 3.
  table.ArrangeCopyRowsAndCols(-4, 0);  // the first input leaves the sheet
  EXPECT_EQ(table.Data, (Words({2, 4, 0x0403, 0x000B, 0xFFFF, 0xFFFF, 3, 1})));

  // Two rows go in at row 3 and one column goes out at column 2. The range starts at row 2, before
  // the insertion, so only its end moves, from 4 to 6; columns 3..4 become 2..3. The second input
  // moves from row 3 to 5 and keeps column 1, and the lost first input stays 0xFFFF.
  table.ArrangeInsertRowsAndCols(3, 2, 2, -1, TSheetInfo{});
  EXPECT_EQ(table.Data, (Words({2, 6, 0x0302, 0x000B, 0xFFFF, 0xFFFF, 5, 1})));
  // The first row, 2, would become 65536 and no longer fit its word. The limit must be checked
  // before anything is written, or a refused insertion would leave the record half moved.
  const TRecordData before = table.Data;
  EXPECT_EQ(MessageOf([&] { table.ArrangeInsertRowsAndCols(0, 65534, 0, 0, TSheetInfo{}); }),
            u"Too many entries for this kind of record (65536 out of a maximum of 65535)");
  EXPECT_EQ(table.Data, before);
  // One byte short of the eight words a TABLE body needs. The constructor accepts it and still
  // sets the two flag bits, which is why byte 6 is 3 below; the move is what refuses it.
  TTableRecord cut(xlr_TABLE, TRecordData(15, 0));
  EXPECT_EQ(MessageOf([&] { cut.ArrangeCopyRowsAndCols(1, 1); }), u"Error reading record");
  EXPECT_EQ(cut.Data, (TRecordData{0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(FormulaRecordTest, ArrayFormulaMovesWithItsFormula) {
  // {=SUM(A1:B2*C3)} over D5:D6, master cell D5.
  TFormulaRecord formula(xlr_FORMULA, FormulaBody(4, 3, std::vector<uint8_t>(8, 0), {0x01, 4, 0, 3, 0}));
  TRecordData array = Words({4, 5, 0x0303, 0, 0, 0});
  const TRecordData tokens = WithCount(Tokens(u"=SUM(A1:B2*C3)"));
  array.insert(array.end(), tokens.begin(), tokens.end());
  // The formula takes ownership of the ARRAY record, so moving the formula moves the range and the
  // array's tokens too.
  formula.SetArrayRecord(std::make_unique<TArrayRecord>(xlr_ARRAY, array));

  // Two rows go in at row 1. The formula and its range lie below and move by 2; A1:B2 grows to
  // A1:B4, because its first row stays above the insertion, and C3 becomes C5.
  formula.ArrangeInsertRowsAndCols(1, 2, 0, 0, Info(0, 0));
  EXPECT_EQ(formula.Row(), 6);
  EXPECT_EQ(formula.ArrayRecord()->FirstRow(), 6);
  EXPECT_EQ(formula.ArrayRecord()->LastRow(), 7);
  EXPECT_EQ(Text(formula.ArrayRecord()->Data, 12), u"=SUM(A1:B4*C5)");
  // The formula's single token starts at offset 22 with the byte 0x01, followed by the row of the
  // master cell at 23. It has to match the new first row, or the cell would no longer belong to
  // its array.
  EXPECT_EQ(GetWord(formula.Data, 23), 6);  // the master token follows

  formula.ArrangeInsertRowsAndCols(0, 3, 0, 0, Info(0, 1));  // another sheet's rows
  EXPECT_EQ(formula.ArrayRecord()->FirstRow(), 6);

  // Copying shifts position, range and relative references by one row and two columns: A1:B4
  // becomes C2:D5 and C5 becomes E6.
  formula.ArrangeCopyRowsAndCols(1, 2);
  EXPECT_EQ(formula.Row(), 7);
  EXPECT_EQ(formula.Column(), 5);
  EXPECT_EQ(formula.ArrayRecord()->FirstRow(), 7);
  EXPECT_EQ(formula.ArrayRecord()->FirstCol(), 5);
  EXPECT_EQ(formula.ArrayRecord()->LastCol(), 5);
  EXPECT_EQ(Text(formula.ArrayRecord()->Data, 12), u"=SUM(C2:D5*E6)");
}

// The tokens of an array formula live in its ARRAY record: their references
// to another sheet follow that sheet's rows, while the range stays.
TEST_F(FormulaRecordTest, ArrayFormulaFollowsRowsOfAnotherSheet) {
  TFormulaRecord formula(xlr_FORMULA, FormulaBody(4, 3, std::vector<uint8_t>(8, 0), {0x01, 4, 0, 3, 0}));
  TRecordData array = Words({4, 5, 0x0303, 0, 0, 0});
  const TRecordData tokens = WithCount(Tokens(u"=SUM('Sheet2'!A2:A4*B1)"));
  array.insert(array.end(), tokens.begin(), tokens.end());
  formula.SetArrayRecord(std::make_unique<TArrayRecord>(xlr_ARRAY, array));

  // The rows go in on sheet 1, Sheet2, while the formula stands on sheet 0: A2:A4 moves down to
  // A4:A6, and neither B1 nor the range changes.
  formula.ArrangeInsertRowsAndCols(1, 2, 0, 0, Info(1, 0));
  EXPECT_EQ(formula.Row(), 4);
  EXPECT_EQ(formula.ArrayRecord()->FirstRow(), 4);
  EXPECT_EQ(formula.ArrayRecord()->LastRow(), 5);
  EXPECT_EQ(Text(formula.ArrayRecord()->Data, 12), u"=SUM('Sheet2'!A4:A6*B1)");

  // A change that the tokens cannot follow is refused before anything moves.
  EXPECT_NO_THROW(formula.CheckArrangeInsert(1, -2, 0, 0, Info(1, 0)));
  // Takes out one row at row 3, the first of A4:A6, so the area shrinks to A4:A5. That it started
  // from A4:A6 also shows that the check before it moved nothing.
  formula.ArrangeInsertRowsAndCols(3, -1, 0, 0, Info(1, 0));
  EXPECT_EQ(Text(formula.ArrayRecord()->Data, 12), u"=SUM('Sheet2'!A4:A5*B1)");
}

TEST_F(FormulaRecordTest, FollowsRowsAndRefusesUnknownTokens) {
  TFormulaRecord formula(xlr_FORMULA, FormulaBody(2, 1, std::vector<uint8_t>(8, 0), Tokens(u"=A1+$B$5*'Sheet2'!C3")));
  // One row goes in at row 3: the formula at row 2 stays, $B$5 moves to $B$6 although it is
  // absolute, and C3 belongs to a sheet that did not change.
  formula.ArrangeInsertRowsAndCols(3, 1, 0, 0, Info(0, 0));
  EXPECT_EQ(formula.Row(), 2);
  EXPECT_EQ(Text(formula.Data, 20), u"=A1+$B$6*'Sheet2'!C3");
  // A copy treats the marks the other way round: relative references move with the cell, the one
  // to Sheet2 included, and $B$6 stays.
  formula.ArrangeCopyRowsAndCols(2, 0);
  EXPECT_EQ(formula.Row(), 4);
  EXPECT_EQ(Text(formula.Data, 20), u"=A3+$B$6*'Sheet2'!C5");

  TFormulaRecord memory(xlr_FORMULA, FormulaBody(2, 1, std::vector<uint8_t>(8, 0), {0x26, 0, 0, 0, 0, 0, 0}));
  // The message counts from one and names the row after the insertion: row 2 has moved to 3 and is
  // reported as 4.
  EXPECT_EQ(MessageOf([&] { memory.ArrangeInsertRowsAndCols(0, 1, 0, 0, Info(0, 0)); }),
            u"Formula at Row 4, column 2 is not supported. Token Id: 0x26");
  EXPECT_EQ(MessageOf([&] { memory.ArrangeCopyRowsAndCols(1, 0); }),
            u"Formula at Row 4, column 2 is not supported. Token Id: 0x26");
}

TEST_F(FormulaRecordTest, SharedFormulaIsExpandedIntoEveryCell) {
  // SHRFMLA over A2:A4 with =A1+B(row - 1) relative: tokens 0x2C (row -1, col +1), 0x2C (row -1, col 0), add.
  const std::vector<uint8_t> shared = {0x2C, 0xFF, 0xFF, 0x01, 0xC0, 0x2C, 0xFF, 0xFF, 0x00, 0xC0, 0x03};
  TRecordData shrBody = Words({1, 3, 0x0000, 0x0300});
  const TRecordData counted = WithCount(shared);
  shrBody.insert(shrBody.end(), counted.begin(), counted.end());
  TShrFmlaRecord shr(xlr_SHRFMLA, shrBody);

  // Runs through every cell of the shared range, as the tokens hold distances and not addresses.
  // 0xFFFF is one row up and the column byte is added to the formula's own column 0, so the cell
  // at row 1 gets B1+A1 and the one at row 3 gets B3+A3.
  for (uint16_t row = 1; row <= 3; ++row) {
    TFormulaRecord formula(xlr_FORMULA, FormulaBody(row, 0, std::vector<uint8_t>(8, 0), {0x01, 1, 0, 0, 0}));
    // FormulaBody writes zero flags, so the shared mark is added by hand.
    formula.Data[14] |= fmlaShared;
    uint32_t key = 0;
    ASSERT_TRUE(formula.IsExp(key));
    EXPECT_EQ(key, 1u);  // the master cell A2
    formula.MixShared(shr.Data);
    // The formula keeps its first 20 bytes and takes everything behind the first 8 bytes of the
    // SHRFMLA body, that is the token count and the tokens, in place of its own. The difference is
    // 12.
    EXPECT_EQ(formula.Data.size(), shrBody.size() + 12);
    EXPECT_EQ(GetWord(formula.Data, 14), fmlaShared | fmlaCalcOnOpen);  // flags as they were
    EXPECT_EQ(formula.Row(), row);
    EXPECT_EQ(Text(formula.Data, 20), u"=B" + IntToStr(row) + u"+A" + IntToStr(row));
  }

  TFormulaRecord notShared(xlr_FORMULA, FormulaBody(1, 0, std::vector<uint8_t>(8, 0), {0x02, 1, 0, 0, 0}));
  // A first token other than 0x01 points to no shared or array formula; key then keeps the value
  // it came in with.
  uint32_t key = 7;
  EXPECT_FALSE(notShared.IsExp(key));
  EXPECT_EQ(key, 7u);
  // Nine bytes cannot hold the eight in front and the two of the token count.
  EXPECT_EQ(MessageOf([&] { notShared.MixShared(std::vector<uint8_t>(9, 0)); }), u"Error reading record");
}

// The STRING record with a text result does not always follow its FORMULA directly; a SHRFMLA,
// ARRAY or TABLE record may stand between them. The text must still reach the right formula on
// loading and come out after that record on saving.
TEST_F(FormulaRecordTest, CachedTextAfterSharedArrayAndTableRecords) {
  TRecordData exp = FormulaBody(1, 0, kTextResult, {0x01, 1, 0, 0, 0});
  TRecordData shrBody = Words({1, 1, 0, 0x0100});
  const TRecordData sharedTokens = WithCount({0x1E, 5, 0});
  shrBody.insert(shrBody.end(), sharedTokens.begin(), sharedTokens.end());
  TRecordData arrayBody = Words({2, 2, 0, 0, 0, 0});
  const TRecordData arrayTokens = WithCount({0x1E, 6, 0});
  arrayBody.insert(arrayBody.end(), arrayTokens.begin(), arrayTokens.end());
  // Builds a STRING body with one byte per character: the count word, option byte 0 and the
  // letters.
  auto stringBody = [](const std::string& text) {
    TRecordData body = Words({static_cast<uint16_t>(text.size())});
    body.push_back(0);
    body.insert(body.end(), text.begin(), text.end());
    return body;
  };
  WorkbookStream s(RecordBytes({{xlr_FORMULA, exp},
                                {xlr_SHRFMLA, shrBody},
                                {xlr_STRING, stringBody("shared")},
                                {xlr_FORMULA, FormulaBody(2, 0, kTextResult, {0x01, 2, 0, 0, 0})},
                                {xlr_ARRAY, arrayBody},
                                {xlr_STRING, stringBody("array")},
                                {xlr_FORMULA, FormulaBody(3, 0, kTextResult, {0x02, 3, 0, 0, 0})},
                                {xlr_TABLE, Words({3, 3, 0x0101, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF})},
                                {xlr_STRING, stringBody("table")},
                                {0x000A, {}}}));
  // The loader hands each STRING record to the formula read last.
  std::vector<std::unique_ptr<TBaseRecord>> kept;
  TFormulaRecord* last = nullptr;
  TShrFmlaRecord* shr = nullptr;
  // The header is that of the record to be loaded next, so the loop stops in front of the closing
  // record without loading it.
  while (s.Header.Id != 0x000A) {
    std::unique_ptr<TBaseRecord> record = s.Load();
    if (auto* formula = dynamic_cast<TFormulaRecord*>(record.get())) last = formula;
    if (auto* shared = dynamic_cast<TShrFmlaRecord*>(record.get())) shr = shared;
    // A formula has to come before any STRING record, or last would still be null here.
    if (auto* string = dynamic_cast<TStringRecord*>(record.get())) last->SetFormulaValue(string->Value());
    kept.push_back(std::move(record));
  }
  // Three formulas, three STRING records and the SHRFMLA. ARRAY and TABLE are missing from the
  // list because loading gives them to their formula, and that is why the formulas sit at 0, 3 and
  // 5.
  ASSERT_EQ(kept.size(), 7u);
  auto* sharedCell = static_cast<TFormulaRecord*>(kept[0].get());
  auto* arrayCell = static_cast<TFormulaRecord*>(kept[3].get());
  auto* tableCell = static_cast<TFormulaRecord*>(kept[5].get());
  EXPECT_EQ(VarToStr(sharedCell->FormulaValue()), u"shared");
  EXPECT_EQ(VarToStr(arrayCell->FormulaValue()), u"array");
  EXPECT_EQ(VarToStr(tableCell->FormulaValue()), u"table");
  ASSERT_NE(arrayCell->ArrayRecord(), nullptr);
  ASSERT_NE(tableCell->TableRecord(), nullptr);

  uint32_t key;
  // key is left unset on purpose: IsExp fills it when it returns true, and the assertion stops the
  // test otherwise.
  ASSERT_TRUE(sharedCell->IsExp(key));
  ASSERT_NE(shr, nullptr);
  // Puts the shared tokens in place of the pointer to the master cell, so the formula can be
  // decoded and saved without the SHRFMLA record.
  sharedCell->MixShared(shr->Data);
  EXPECT_EQ(Text(sharedCell->Data, 20), u"=5");

  // Written back: each formula with what it owns and its text; no SHRFMLA.
  std::vector<uint8_t> bytes = Written([&](TOle2File& f) {
    for (TFormulaRecord* formula : {sharedCell, arrayCell, tableCell}) formula->SaveToStream(f);
  });
  std::vector<uint16_t> ids;
  // Steps from header to header: the id is at p, the body size at p + 2, and the next record
  // starts four bytes plus that size further on.
  for (size_t p = 0; p + 4 <= bytes.size(); p += 4 + GetWord(bytes, p + 2)) ids.push_back(GetWord(bytes, p));
  EXPECT_EQ(ids, (std::vector<uint16_t>{xlr_FORMULA, xlr_STRING, xlr_FORMULA, xlr_ARRAY, xlr_STRING, xlr_FORMULA,
                                        xlr_TABLE, xlr_STRING}));
  // TotalSize has to count the owned ARRAY or TABLE record and the text with the formula, headers
  // included, to match what was written.
  EXPECT_EQ(static_cast<int64_t>(bytes.size()),
            sharedCell->TotalSize() + arrayCell->TotalSize() + tableCell->TotalSize());
}
