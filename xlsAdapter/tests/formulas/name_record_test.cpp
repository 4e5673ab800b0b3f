/*
 * Tests a single defined-name record at the level of its bytes: reading the name text, reading and
 * changing the bounds of its reference, building it from a definition, and adjusting it when rows,
 * columns or sheets change. Records come either from the parser through the fixture or from
 * hand-made bodies for layouts and damaged data the parser would not produce. Most results are
 * checked by decoding the tokens back to text through the same reference table that the updates
 * modify.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/formulas/formula_decoder.h"
#include "xlsAdapter/formulas/name_record.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"

namespace {

class NameRecordTest : public ::testing::Test {
 protected:
  std::unique_ptr<TNameRecord> Make(const String& name, const String& definition, int32_t sheet = -1,
                                    int32_t flags = 0) {
    return TNameRecord::CreateFromData({name, definition, flags, sheet}, cells, &cells);
  }
  // The definition as formula text.
  String Definition(const TNameRecord& name) {
    const size_t start = name.Data.size() - GetWord(name.Data, 4);
    return Decode(std::vector<uint8_t>(name.Data.begin() + static_cast<ptrdiff_t>(start), name.Data.end()), &cells);
  }
  TGetSheet GetSheet() {
    return [this](uint16_t index) { return cells.References.GetSheet(index); };
  }
  TSheetInfo Info(int32_t insSheet, int32_t formulaSheet) {
    TSheetInfo info;
    info.InsSheet = insSheet;
    info.FormulaSheet = formulaSheet;
    info.GetSheet = GetSheet();
    info.SetSheet = [this](uint16_t sheet) { return cells.References.SetSheet(sheet); };
    return info;
  }

  TTestFormulaCells cells;
};

// A NAME body: flags 0, name text at 15, then the tokens.
TRecordData NameBody(const std::vector<uint8_t>& text, uint8_t length, bool wide, const std::vector<uint8_t>& tokens) {
  // The 15 header bytes hold the name length in characters at 3, the token length from 4 and the
  // wide flag at 14. The name length is a separate argument so that a test can make it disagree
  // with the text.
  TRecordData data(15, 0);
  data[3] = length;
  data[4] = static_cast<uint8_t>(tokens.size());
  data[14] = wide ? 1 : 0;
  data.insert(data.end(), text.begin(), text.end());
  data.insert(data.end(), tokens.begin(), tokens.end());
  return data;
}

}  // namespace

TEST_F(NameRecordTest, ReadsTheNameText) {
  EXPECT_EQ(TNameRecord(xlr_NAME, NameBody({'D', 'a', 't', 'a'}, 4, false, {})).Name(), u"Data");
  // Wide text takes two bytes per character, low byte first: 0x10, 0x04 is U+0410.
  EXPECT_EQ(TNameRecord(xlr_NAME, NameBody({'D', 0, 0x10, 0x04, 't', 0, 'a', 0}, 4, true, {})).Name(), u"D\u0410ta");
  // Four characters are announced but only two bytes follow, so reading must fail instead of
  // running past the end.
  EXPECT_EQ(MessageOf([] { TNameRecord(xlr_NAME, NameBody({'D', 'a'}, 4, false, {})).Name(); }),
            u"Error reading record");
  TRecordData cut(10, 0);
  cut[4] = 3;  // tokens, but no name
  EXPECT_EQ(MessageOf([&] { TNameRecord(xlr_NAME, cut).GetR1(); }), u"Error reading record");
}

TEST_F(NameRecordTest, BoundsOfTheFirstReference) {
  std::unique_ptr<TNameRecord> area = Make(u"Sales", u"='Sheet2'!$B$3:$D$10");
  // Bounds are zero-based and inclusive: rows 3 to 10 read as 2 to 9, columns B to D as 1 to 3.
  EXPECT_EQ(area->GetR1(), 2);
  EXPECT_EQ(area->GetR2(), 9);
  EXPECT_EQ(area->GetC1(), 1);
  EXPECT_EQ(area->GetC2(), 3);
  EXPECT_EQ(area->RefersToSheet(GetSheet()), 1);
  // Without a callback the sheet index in the token cannot be resolved, so the answer is -1.
  EXPECT_EQ(area->RefersToSheet(nullptr), -1);

  std::unique_ptr<TNameRecord> cell = Make(u"Rate", u"='My Sheet'!C5");
  EXPECT_EQ(cell->GetR1(), 4);
  EXPECT_EQ(cell->GetR2(), 4);
  EXPECT_EQ(cell->GetC2(), 2);
  EXPECT_EQ(cell->RefersToSheet(GetSheet()), 3);

  std::unique_ptr<TNameRecord> constant = Make(u"Answer", u"=42");
  for (int32_t bound : {constant->GetR1(), constant->GetR2(), constant->GetC1(), constant->GetC2(),
                        constant->RefersToSheet(GetSheet())})
    EXPECT_EQ(bound, -1);
  // There is no reference to change, so the setter leaves the definition alone.
  constant->SetR1(3);
  EXPECT_EQ(Definition(*constant), u"=42");
}

TEST_F(NameRecordTest, SettingABoundWidensACell) {
  std::unique_ptr<TNameRecord> name = Make(u"Rate", u"='Sheet3'!C5");
  const size_t size = name->Data.size();
  const uint16_t count = GetWord(name->Data, 4);
  name->SetR2(20);
  // A 3-D cell token takes 7 bytes and a 3-D area 11, because the area stores a second row and
  // column. The record grows by 4, and the token length in the header must grow with it.
  EXPECT_EQ(name->Data.size(), size + 4);
  EXPECT_EQ(GetWord(name->Data, 4), count + 4);
  EXPECT_EQ(Definition(*name), u"='Sheet3'!C5:C21");
  EXPECT_EQ(name->RefersToSheet(GetSheet()), 2);
  // The relative marks for both row and column sit in the column word. Setting the column clears
  // them, so the first corner turns into $A$. The last corner only had its row set and stays
  // relative.
  name->SetC1(0);
  name->SetR1(1);
  EXPECT_EQ(Definition(*name), u"='Sheet3'!$A$2:C21");
}

TEST_F(NameRecordTest, SetColumnMakesItAbsolute) {
  // 3-D area Sheet1!B2:C3 with relative rows and columns.
  std::vector<uint8_t> tokens = {0x3B, 0, 0, 1, 0, 2, 0, 0x01, 0xC0, 0x02, 0xC0};
  // Gives the sheet index 0 inside the token an entry to point to.
  cells.References.AddSheet(cells.SheetCount(), 0, 0);
  TNameRecord name(xlr_NAME, NameBody({'N'}, 1, false, tokens));
  name.SetC1(4);
  // The tokens start at 16, after one name character. Id, sheet index and two rows take 7 bytes,
  // so the first column is at 7 and the last at 9. The last one keeps its 0xC000 marks.
  EXPECT_EQ(GetWord(name.Data, 16 + 7), 4);
  EXPECT_EQ(GetWord(name.Data, 16 + 9), 0xC002);
  EXPECT_EQ(name.GetC1(), 4);
}

TEST_F(NameRecordTest, BuiltFromADefinition) {
  std::unique_ptr<TNameRecord> global = Make(u"First", u"=A1");
  EXPECT_EQ(global->RangeSheet(), -1);
  EXPECT_EQ(GetWord(global->Data, 6), 0);
  // Offset 20 is the first token: 15 header bytes plus the 5 letters of "First". A reference
  // written without a sheet becomes a 3-D one, on the first sheet for a global name and on the
  // name's own sheet for a local one.
  EXPECT_EQ(global->Data[20], 0x3A);  // 3-D reference, reference class
  EXPECT_EQ(Definition(*global), u"='Sheet1'!$A$1");

  std::unique_ptr<TNameRecord> local = Make(u"Local", u"=A1:B2", 2, 0x0102);
  EXPECT_EQ(local->RangeSheet(), 2);
  // The header stores the sheet plus one, in both words, which leaves 0 to mean a global name:
  // sheet 2 is written as 3.
  EXPECT_EQ(GetWord(local->Data, 6), 3);
  EXPECT_EQ(GetWord(local->Data, 8), 3);
  EXPECT_EQ(local->OptionFlags(), 0x0102);
  EXPECT_EQ(local->Name(), u"Local");
  EXPECT_EQ(Definition(*local), u"='Sheet3'!$A$1:$B$2");

  std::unique_ptr<TNameRecord> wide = Make(u"\u0416", u"='Sheet2'!B2");
  EXPECT_EQ(wide->Data[14], 1);
  EXPECT_EQ(wide->Name(), u"\u0416");
  EXPECT_EQ(Definition(*wide), u"='Sheet2'!B2");  // written out: its "$" marks are kept
}

TEST_F(NameRecordTest, RefusedDefinitions) {
  EXPECT_EQ(MessageOf([&] { Make(String(256, u'n'), u"=A1"); }), u"Invalid String record");
  // The test workbook has five sheets, so index 5 is the first one out of range.
  EXPECT_EQ(MessageOf([&] { Make(u"Far", u"=A1", 5); }), u"Invalid named range: \"Far\"");
  EXPECT_EQ(MessageOf([&] { Make(u"Spaced", u" =A1"); }), u"Formula must start with \"=\": \" =A1\"");
  EXPECT_EQ(MessageOf([&] { Make(u"Bad", u"=A1+"); }), u"Unexpected end of formula: \"=A1+\"");
}

TEST_F(NameRecordTest, EmptyDefinitionKeepsAReadableBody) {
  for (const String& definition : {String(), String(u" \t ")}) {
    std::unique_ptr<TNameRecord> name = Make(u"Later", definition, 1);
    // Just the header and the 5 letters of "Later". The calls below must cope with a token length
    // of zero and leave the size unchanged, while copying still moves the scope to sheet 3.
    EXPECT_EQ(name->Data.size(), 15u + 5);
    EXPECT_EQ(GetWord(name->Data, 4), 0);
    EXPECT_EQ(name->Name(), u"Later");
    EXPECT_EQ(name->RangeSheet(), 1);
    EXPECT_EQ(name->GetR1(), -1);
    EXPECT_EQ(name->RefersToSheet(GetSheet()), -1);
    name->SetR1(4);
    name->ArrangeInsertRowsAndCols(0, 2, 0, 0, Info(1, 1));
    name->ArrangeCopySheet(Info(3, 1));
    EXPECT_EQ(name->RangeSheet(), 3);
    EXPECT_EQ(name->Data.size(), 15u + 5);
  }
}

TEST_F(NameRecordTest, FollowsRowsAndColumns) {
  std::unique_ptr<TNameRecord> name = Make(u"Block", u"='Sheet2'!$B$5:$C$10");
  // Three rows go in at index 2 and one column at index 0, both ahead of the block, so B5:C10
  // shifts to C8:D13 without changing size.
  name->ArrangeInsertRowsAndCols(2, 3, 0, 1, Info(1, -1));
  EXPECT_EQ(Definition(*name), u"='Sheet2'!$C$8:$D$13");
  name->ArrangeInsertRowsAndCols(0, 5, 0, 0, Info(0, -1));  // another sheet
  EXPECT_EQ(Definition(*name), u"='Sheet2'!$C$8:$D$13");

  // A memory-area token cannot be walked.
  TNameRecord memory(xlr_NAME, NameBody({'M', 'e', 'm'}, 3, false, {0x26, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(MessageOf([&] { memory.ArrangeInsertRowsAndCols(0, 1, 0, 0, Info(0, 0)); }),
            u"Error in Worksheet name: \"Mem\". Token Id: 0x26");
}

TEST_F(NameRecordTest, FollowsInsertedSheets) {
  struct Case {
    int32_t sheet, first, count, expected;
  };
  // A scope at or after the insertion point moves by the count, as 3 does to 4, and earlier ones
  // stay. A global name does not move even when sheets go in at 0. A negative count stands for
  // deletion: 5 becomes 3.
  for (const Case& c : std::vector<Case>{{3, 2, 1, 4}, {1, 2, 1, 1}, {0, 2, 1, 0}, {-1, 0, 4, -1}, {5, 2, -2, 3}}) {
    std::unique_ptr<TNameRecord> name = Make(u"N", u"=1", c.sheet < 0 ? -1 : 0);
    // The words are written directly because building a name for sheet 5 would be refused in this
    // five-sheet workbook.
    SetWord(name->Data, 6, c.sheet + 1);
    SetWord(name->Data, 8, c.sheet + 1);
    name->ArrangeInsertSheets(c.first, c.count);
    EXPECT_EQ(name->RangeSheet(), c.expected) << c.sheet;
    if (c.sheet >= 0) {
      EXPECT_EQ(GetWord(name->Data, 6), c.sheet + 1);  // the copy stays
    }
  }
  std::unique_ptr<TNameRecord> last = Make(u"N", u"=1", 0);
  // The stored value 65000 plus 2 exceeds the limit of 65001. The check comes before the write, so
  // the scope still reads 64999 afterwards.
  SetWord(last->Data, 8, 65000);
  EXPECT_EQ(MessageOf([&] { last->ArrangeInsertSheets(0, 2); }),
            u"Too many entries for this kind of record (65002 out of a maximum of 65001)");
  EXPECT_EQ(last->RangeSheet(), 64999);
}

TEST_F(NameRecordTest, CopiedToANewSheet) {
  std::unique_ptr<TNameRecord> name = Make(u"Here", u"=A1+'Sheet2'!B2", 0);
  // Works in place and returns the same record, so no second owner arises. References to the
  // source sheet 0 move to sheet 4, while the one to Sheet2 is kept. The apostrophe in the new
  // sheet's name is doubled in the text.
  TNameRecord* same = name->ArrangeCopySheet(Info(4, 0));
  EXPECT_EQ(same, name.get());
  EXPECT_EQ(GetWord(name->Data, 8), 5);
  EXPECT_EQ(Definition(*name), u"='Bob''s list'!$A$1+'Sheet2'!B2");
}
