/*
 * Checks the walks that rewrite references inside parsed formula tokens when rows or columns are
 * inserted, deleted or copied, when a sheet is copied and when a shared formula is expanded. The
 * fixture tests go from text to tokens, through ArrangeTokensInsert and back to text, so their
 * cases read as formulas before and after. The other tests build token bytes by hand, to pin exact
 * offsets, ids and errors. Positions handed to the walks count from 0, while the formula texts
 * count rows from 1.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/formulas/formula_parser.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"
#include "xlsAdapter/formulas/token_array.h"

namespace {

// Parses text on a workbook whose formula sheet is 0, applies the walk and
// decodes the result.
class TokenShift : public ::testing::Test {
 protected:
  // Parse has to run before TotalSize, which sizes the record that CopyToPtr fills. The tokens
  // start at offset 2 of the result, where the walks and FormulaToText below begin.
  TRecordData Parse(const String& text) {
    TParseString parser(text, &cells, fmValue);
    parser.Parse();
    TRecordData data(static_cast<size_t>(parser.TotalSize()));
    parser.CopyToPtr(data, 0);
    return data;
  }
  // A negative count deletes. Sheet numbers count from 0, so with the default insSheet the change
  // happens on the formula's own sheet.
  String Insert(const String& text, int32_t rowPos, int32_t rowCount, int32_t colPos, int32_t colCount,
                int32_t insSheet = 0, int32_t rowOffset = 0, int32_t colOffset = 0, bool honourRelative = true) {
    TRecordData data = Parse(text);
    TSheetInfo info;
    info.InsSheet = insSheet;
    info.FormulaSheet = 0;
    // A reference with a sheet name stores an index into the reference table, not a sheet number;
    // the walk needs this lookup to tell whether the reference points at the changed sheet.
    info.GetSheet = [this](uint16_t index) { return cells.References.GetSheet(index); };
    ArrangeTokensInsert(data, 2, data.size(), rowPos, rowCount, rowOffset, colPos, colCount, colOffset, info,
                        honourRelative);
    return FormulaToText(data, 2, &cells);
  }
  // Position and count are 0, so nothing is inserted and only the offsets act. With honourRelative
  // the parts behind a dollar sign stay; without it they move as well.
  String Copy(const String& text, int32_t rowOffset, int32_t colOffset, bool honourRelative = true) {
    TRecordData data = Parse(text);
    TSheetInfo info;  // both sheets -1
    ArrangeTokensInsert(data, 2, data.size(), 0, 0, rowOffset, 0, 0, colOffset, info, honourRelative);
    return FormulaToText(data, 2, &cells);
  }

  TTestFormulaCells cells;
};

struct TCase {
  const char16_t* before;
  const char16_t* after;
};

// A walk that throws is reported and leaves result empty, so the comparison fails too, but the
// remaining cases still run.
void ExpectAll(const std::vector<TCase>& cases, const std::function<String(const String&)>& walk) {
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.before, c.before + std::char_traits<char16_t>::length(c.before)));
    String result;
    EXPECT_NO_THROW(result = walk(c.before));
    EXPECT_EQ(result, c.after);
  }
}

// Two rows go in at position 4, ahead of row 5. A5 becomes A7, A4 stays, and an area grows when
// only its end lies below the position. Row 65535 would become 65537, past the last row, so that
// reference turns into #REF!, while 65534 just fits. Quoted text that looks like a reference is
// left alone.
TEST_F(TokenShift, InsertRows) {
  ExpectAll({{u"=A5", u"=A7"},
             {u"=$A$5", u"=$A$7"},
             {u"=A4", u"=A4"},
             {u"=A3:A10", u"=A3:A12"},
             {u"=A5:A6", u"=A7:A8"},
             {u"=A:A", u"=A:A"},
             {u"=A2:A65534", u"=A2:A65536"},
             {u"=A65535", u"=#REF!"},
             {u"=SUM(A65536,A1)", u"=SUM(#REF!,A1)"},
             {u"='Sheet1'!A5", u"='Sheet1'!A7"},
             {u"='Sheet2'!A5", u"='Sheet2'!A5"},
             {u"=A5+\"A5\"", u"=A7+\"A5\""}},
            [&](const String& t) { return Insert(t, 4, 2, 0, 0); });
}

// The rows go into the second sheet while the formula sits on the first, so a reference without a
// sheet name must not move.
TEST_F(TokenShift, InsertRowsOnAnotherSheet) {
  ExpectAll({{u"=A5", u"=A5"}, {u"='Sheet2'!A5", u"='Sheet2'!A7"}, {u"='Sheet1'!A5", u"='Sheet1'!A5"}},
            [&](const String& t) { return Insert(t, 4, 2, 0, 0, 1); });
}

// Rows 5 and 6 go. An area that loses its first row starts at the row that takes its place: A6:A10
// becomes A5:A8. One that loses its last row ends just before the gap: A1:A5 becomes A1:A4. Only
// an area wholly inside the deleted rows turns into #REF!.
TEST_F(TokenShift, DeleteRows) {
  ExpectAll({{u"=A5", u"=#REF!"},
             {u"=A6", u"=#REF!"},
             {u"=A7", u"=A5"},
             {u"=A4", u"=A4"},
             {u"=A3:A10", u"=A3:A8"},
             {u"=A5:A6", u"=#REF!"},
             {u"=A6:A10", u"=A5:A8"},
             {u"=A1:A5", u"=A1:A4"},
             {u"=A4:A7", u"=A4:A5"},
             {u"=A:A", u"=A:A"},
             {u"='Sheet1'!A6:B10", u"='Sheet1'!A5:B8"}},
            [&](const String& t) { return Insert(t, 4, -2, 0, 0); });
}

TEST_F(TokenShift, DeleteRowsAtTheSheetEdges) {
  // Rows 1 and 2 go, so old row 3 is all that remains of A1:A3 and becomes row 1.
  ExpectAll({{u"=A1", u"=#REF!"}, {u"=A3", u"=A1"}, {u"=A1:A3", u"=A1:A1"}, {u"=A:A", u"=A:A"}},
            [&](const String& t) { return Insert(t, 0, -2, 0, 0); });
  // Rows 65535 and 65536 go; no row follows them, so A1:A65535 can only end at 65534.
  ExpectAll({{u"=A65536", u"=#REF!"}, {u"=A1:A65535", u"=A1:A65534"}, {u"=A65535:A65536", u"=#REF!"}},
            [&](const String& t) { return Insert(t, 65534, -2, 0, 0); });
}

TEST_F(TokenShift, InsertAndDeleteColumns) {
  // Two columns go in ahead of C. IU is column 255 and would become 257, past IV. A whole row is
  // decoded as A1:IV1, which is why 1:1 reads differently afterwards although nothing moved.
  ExpectAll({{u"=C1", u"=E1"}, {u"=B1:D1", u"=B1:F1"}, {u"=1:1", u"=A1:IV1"}, {u"=IU1", u"=#REF!"}},
            [&](const String& t) { return Insert(t, 0, 0, 2, 2); });
  // Area columns follow deleted columns like area rows follow deleted rows.
  ExpectAll({{u"=C1", u"=#REF!"},
             {u"=E1", u"=C1"},
             {u"=B1:J1", u"=B1:H1"},
             {u"=C1:D1", u"=#REF!"},
             {u"=D1:J1", u"=C1:H1"},
             {u"=A1:C1", u"=A1:B1"},
             {u"=1:1", u"=A1:IV1"},
             {u"=$E$2:$G$4", u"=$C$2:$E$4"}},
            [&](const String& t) { return Insert(t, 0, 0, 2, -2); });
}

TEST_F(TokenShift, CopyOffsets) {
  ExpectAll({{u"=A1", u"=A4"}, {u"=A$1", u"=A$1"}, {u"=$A$1", u"=$A$1"}, {u"=$A1:B2", u"=$A4:B5"}},
            [&](const String& t) { return Copy(t, 3, 0); });
  // One row up: row 1 has nowhere to go and becomes #REF!.
  ExpectAll({{u"=A1", u"=#REF!"}, {u"=A2", u"=A1"}}, [&](const String& t) { return Copy(t, -1, 0); });
  ExpectAll({{u"=A1", u"=B1"}, {u"=IV1", u"=#REF!"}, {u"=$A1", u"=$A1"}}, [&](const String& t) { return Copy(t, 0, 1); });
  // Chart series links move absolute references too.
  ExpectAll({{u"=$A$1", u"=$A$4"}, {u"=$A$1:$B$2", u"=$A$4:$B$5"}},
            [&](const String& t) { return Copy(t, 3, 0, false); });
}

// A whole column stays whole when rows are inserted at its top or a copy
// moves it down; a whole row likewise with columns. Their other parts move.
TEST_F(TokenShift, WholeColumnsAndRowsStayWhole) {
  // The end of A2:A65536 is already on the last row and stays there while the start moves, unlike
  // the single cell A65536, which is lost when rows are inserted above it.
  ExpectAll({{u"=SUM(A:A)", u"=SUM(A:A)"}, {u"=$A:$B", u"=$A:$B"}, {u"=A2:A65536", u"=A4:A65536"}},
            [&](const String& t) { return Insert(t, 0, 2, 0, 0); });
  ExpectAll({{u"=A:A", u"=C:C"}, {u"=1:1", u"=A1:IV1"}, {u"=B1:IV1", u"=D1:IV1"}},
            [&](const String& t) { return Insert(t, 0, 0, 0, 2); });
  // The copy moves the rows of 1:2 to 4 and 5, but the columns still span A to IV.
  ExpectAll({{u"=SUM(A:A)", u"=SUM(A:A)"}, {u"=1:2", u"=A4:IV5"}}, [&](const String& t) { return Copy(t, 3, 0); });
  ExpectAll({{u"=A:B", u"=B:C"}, {u"=1:1", u"=A1:IV1"}}, [&](const String& t) { return Copy(t, 0, 1); });
  ExpectAll({{u"=$A:$A", u"=$A:$A"}}, [&](const String& t) { return Copy(t, 3, 0, false); });
}

TEST(TokenArray, SharedFormulaOffsetsBecomeCells) {
  // Row offset -1, column offset +1 and -1; both parts relative.
  TRecordData data{0x4C, 0xFF, 0xFF, 0x01, 0xC0, 0x2C, 0xFF, 0xFF, 0xFF, 0xC0, 0x2C, 5, 0, 7, 0x00, 0x03, 0x03};
  // The formula is placed at row 9, column 2, so the offsets give row 8 and columns 3 and 1. Ids
  // 0x4C and 0x2C become the plain references 0x44 and 0x24. The third token has no relative flag:
  // its row 5 and column 7 stay, yet its id changes too.
  ArrangeTokensShared(data, 0, data.size(), 9, 2);
  EXPECT_EQ(data, (TRecordData{0x44, 8, 0, 3, 0xC0, 0x24, 8, 0, 1, 0xC0, 0x24, 5, 0, 7, 0x00, 0x03, 0x03}));
  TRecordData area{0x2D, 0, 0, 1, 0, 0, 0xC0, 1, 0x40};
  // Flags count for each corner separately. The first corner is relative in both parts and moves
  // to row 4, column 1; the second has only 0x40, so its column becomes 2 and its row stays 1.
  ArrangeTokensShared(area, 0, area.size(), 4, 1);
  EXPECT_EQ(area, (TRecordData{0x25, 4, 0, 1, 0, 1, 0xC0, 2, 0x40}));
  // Outside shared mode relative tokens are passed over.
  TRecordData kept{0x2C, 0xFF, 0xFF, 0x01, 0xC0};
  ArrangeTokensInsert(kept, 0, kept.size(), 0, 5, 0, 0, 0, 0, TSheetInfo(), true);
  EXPECT_EQ(kept, (TRecordData{0x2C, 0xFF, 0xFF, 0x01, 0xC0}));
}

TEST(TokenArray, CopySheetRetargets3dReferencesAndLocalNames) {
  TTestFormulaCells cells;
  // Name tokens number this list from 1: the Rate of sheet 0 is 1, Total, which belongs to no
  // sheet, is 2, and the Rate of sheet 2 is 3.
  cells.DefinedNames = {{u"Rate", 0}, {u"Total", -1}, {u"Rate", 2}};
  cells.References.AddSheet(5, 0, 0);  // index 0: Sheet1
  cells.References.AddSheet(5, 1, 1);  // index 1: Sheet2
  TSheetInfo info;
  // Here FormulaSheet is the sheet copied from and InsSheet the copy.
  info.FormulaSheet = 0;
  info.InsSheet = 2;
  info.GetSheet = [&](uint16_t index) { return cells.References.GetSheet(index); };
  info.SetSheet = [&](uint16_t sheet) { return cells.References.SetSheet(sheet); };
  info.Names = &cells;
  // Two sheet references of seven bytes start at 0 and 7, two names of five bytes at 14 and 19.
  // The index follows each id, hence the reads at 1, 8, 15 and 20.
  TRecordData data{0x3A, 0, 0, 0, 0, 0, 0xC0, 0x3A, 1, 0, 0, 0, 0, 0xC0, 0x23, 1, 0, 0, 0, 0x23, 2, 0, 0, 0, 0x03, 0x03, 0x03};
  ArrangeTokensCopySheet(data, 0, data.size(), info);
  EXPECT_EQ(GetWord(data, 1), 2);   // new entry for the copy
  EXPECT_EQ(GetWord(data, 8), 1);   // Sheet2 stays
  EXPECT_EQ(GetWord(data, 15), 3);  // Rate of the source sheet: Rate of the copy
  EXPECT_EQ(GetWord(data, 20), 2);  // the global name has no local twin
  EXPECT_EQ(cells.References.ExternRef(2).FirstSheet, 2);
}

TEST(TokenArray, MasterReferencesMoveOrRefuse) {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  TRecordData master{0x01, 5, 0, 2, 0};
  // Row 5 lies below position 3 and becomes 7.
  ArrangeTokensInsert(master, 0, master.size(), 3, 2, 0, 0, 0, 0, info, true);
  EXPECT_EQ(master, (TRecordData{0x01, 7, 0, 2, 0}));
  TRecordData deleted{0x02, 5, 0, 2, 0};
  try {
    // This deletes the very row the token points at. Such a token has no #REF! form to fall back
    // on here, so the walk raises, and the bytes must be unchanged afterwards.
    ArrangeTokensInsert(deleted, 0, deleted.size(), 5, -1, 0, 0, 0, 0, info, true);
    FAIL();
  } catch (const ETokenException& e) {
    EXPECT_EQ(e.Token, 0x02);
  }
  EXPECT_EQ(deleted, (TRecordData{0x02, 5, 0, 2, 0}));
  TRecordData otherSheet{0x01, 5, 0, 2, 0};
  info.InsSheet = 1;
  // The rows go in above row 5, but on sheet 1, while the formula is on sheet 0.
  ArrangeTokensInsert(otherSheet, 0, otherSheet.size(), 0, 3, 0, 0, 0, 0, info, true);
  EXPECT_EQ(otherSheet, (TRecordData{0x01, 5, 0, 2, 0}));
}

TEST(TokenArray, UnwalkableTokensRaise) {
  // The number is the id the error must carry. In the case starting with 0x1E the integer and its
  // two bytes are passed over, and the 0x00 after them raises.
  struct Case {
    TRecordData tokens;
    int32_t token;
  } cases[] = {
      {{0x26, 0, 0, 0, 0, 0, 0}, 0x26}, {{0x46, 0, 0, 0, 0, 0, 0}, 0x46}, {{0x49, 0, 0}, 0x49},
      {{0x1E, 1, 0, 0x00}, 0x00},        {{0x18}, 0x18},                   {{0x1A}, 0x1A},
      {{0x30}, 0x30},                    {{0xA4, 0, 0, 0, 0}, 0xA4},       {{0x2F, 0, 0, 0, 0, 0, 0}, 0x2F},
  };
  for (const Case& c : cases) {
    TRecordData data = c.tokens;
    try {
      ArrangeTokensInsert(data, 0, data.size(), 0, 1, 0, 0, 0, 0, TSheetInfo(), true);
      ADD_FAILURE() << c.token;
    } catch (const ETokenException& e) {
      EXPECT_EQ(e.Token, c.token);
      EXPECT_EQ(e.Message(), Format(u"Error reading formula, Token Id: 0x%2x is not supported", {c.token}));
    }
  }
  // A token cut short is an error, never a read past the array.
  TRecordData cut{0x24, 0, 0};
  // The end passed in is 8 although the array holds three bytes, so the array's own size has to
  // stop the walk; a 0x24 token needs five.
  EXPECT_EQ(MessageOf([&] { ArrangeTokensInsert(cut, 0, 8, 0, 1, 0, 0, 0, 0, TSheetInfo(), true); }),
            u"Error reading record");
}

TEST(TokenArray, InvalidateRefToken) {
  // Cell and area ids go up by 6, their forms with a sheet by 2, which keeps the class part of the
  // id: 0x44 gives 0x4A, 0x5B gives 0x5D. Ids that are already invalid stay as they are.
  const std::pair<uint8_t, uint8_t> cases[] = {{0x24, 0x2A}, {0x44, 0x4A}, {0x65, 0x6B}, {0x3A, 0x3C},
                                               {0x5B, 0x5D}, {0x2A, 0x2A}, {0x7D, 0x7D}};
  for (auto [id, invalid] : cases) {
    uint8_t token = id;
    InvalidateRefToken(token);
    EXPECT_EQ(token, invalid);
  }
  // A name token is no reference, so it is refused rather than changed.
  uint8_t other = 0x23;
  EXPECT_THROW(InvalidateRefToken(other), ETokenException);
}

}  // namespace
