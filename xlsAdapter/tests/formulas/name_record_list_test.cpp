/*
 * Exercises the list of defined names: validity of a name, adding and replacing, lookup by scope,
 * and how names follow deleted, inserted and copied sheets, rows and columns. The fixture pairs
 * the list with a test workbook whose reference table both the parser and the list's updates use,
 * so definitions can be decoded back to text after each change. Scope is a zero-based sheet index,
 * with -1 for a name of the whole workbook.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/formulas/formula_decoder.h"
#include "xlsAdapter/formulas/name_record_list.h"
#include "xlsAdapter/tests/formulas/formula_test_support.h"

namespace {

class NameListTest : public ::testing::Test {
 protected:
  // Passes on the result of AddName: true when the name is new, false when it replaced one with
  // the same scope.
  bool Add(const String& name, const String& definition, int32_t sheet = -1, int32_t flags = 0) {
    TXlsNamedRange range{name, definition, flags, sheet};
    return list.AddName(range, cells, &cells);
  }
  String Definition(int32_t index) {
    const TNameRecord& name = *list.Items(index);
    // The tokens are the tail of the record and the word at offset 4 is their length, so the start
    // is found by counting back from the end. This avoids working out how many bytes the name text
    // takes.
    const size_t start = name.Data.size() - GetWord(name.Data, 4);
    return Decode(std::vector<uint8_t>(name.Data.begin() + static_cast<ptrdiff_t>(start), name.Data.end()), &cells);
  }
  // "Name@sheet" of every name in order.
  std::vector<String> Names() const {
    std::vector<String> names;
    // The printed digit is the scope plus one, so a global name shows "@0" and one on the first
    // sheet "@1". One character is enough only up to sheet index 8.
    for (int32_t i = 0; i < list.Count(); ++i)
      names.push_back(list.Items(i)->Name() + u"@" + String(1, char16_t(u'0' + 1 + list.Items(i)->RangeSheet())));
    return names;
  }
  TSheetInfo Info(int32_t insSheet, int32_t formulaSheet) {
    TSheetInfo info;
    info.InsSheet = insSheet;
    info.FormulaSheet = formulaSheet;
    // The callbacks reach the fixture's own reference table through this, so the info must not
    // outlive the fixture.
    info.GetSheet = [this](uint16_t index) { return cells.References.GetSheet(index); };
    info.SetSheet = [this](uint16_t sheet) { return cells.References.SetSheet(sheet); };
    info.Names = &list;
    return info;
  }

  TTestFormulaCells cells;
  TNameRecordList list;
};

}  // namespace

TEST(NameValidity, Names) {
  // Names that read as a cell, such as "Q1" or "AB12", are refused, while "ABC1" and "Q1_" pass.
  // The longest accepted name has 254 characters.
  const std::vector<std::pair<String, bool>> cases = {
      {u"Sales", true},  {u"_total", true},  {u"\\path", true}, {u"ABC1", true},  {u"R1C1", true},
      {u"A1B", true},    {u"x", true},       {u"Ab", true},     {u"A?", true},    {u"\u00B5m", true},
      {u"\u00C4rger", true}, {u"Q1_", true}, {String(254, u'n'), true},
      {u"2000", false},  {u"Q1", false},     {u"A1", false},    {u"AB12", false}, {u"my name", false},
      {u"R", false},     {u"r", false},      {u"", false},      {u"?x", false},   {u"a.b", false},
      {u"a:b", false},   {u"a@b", false},    {u"a[1]", false},  {u"a~", false},   {u"a\u00A7", false},
      {String(255, u'n'), false},            {u"X9", false},
  };
  for (const auto& [name, valid] : cases) {
    // A nonzero start value shows that checking an ordinary name leaves the caller's flags alone,
    // whether it is accepted or refused.
    int32_t flags = 0x100;
    EXPECT_EQ(TNameRecordList::IsValidRangeName(name, flags), valid) << name.size();
    EXPECT_EQ(flags, 0x100);
  }
  // A single character from 0 to 13 stands for a built-in name, and accepting it sets the flag.
  // Code 14, checked below, is the first one refused.
  for (char16_t code : {0, 6, 13}) {
    int32_t flags = 0;
    EXPECT_TRUE(TNameRecordList::IsValidRangeName(String(1, code), flags));
    EXPECT_EQ(flags, BuiltInNameFlag);
  }
  int32_t flags = 0;
  EXPECT_FALSE(TNameRecordList::IsValidRangeName(String(1, u'\x0E'), flags));
}

TEST_F(NameListTest, SameNameOfTheSameSheetIsReplaced) {
  EXPECT_TRUE(Add(u"TOTAL", u"='Sheet1'!$A$1"));
  EXPECT_TRUE(Add(u"Other", u"='Sheet1'!$B$1", 1));
  // Differs from the first name only in case, so it takes over that slot: the position stays, but
  // the spelling and definition are the new ones.
  EXPECT_FALSE(Add(u"Total", u"='Sheet2'!$C$3"));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0)->Name(), u"Total");
  EXPECT_EQ(Definition(0), u"='Sheet2'!$C$3");
  EXPECT_TRUE(Add(u"total", u"='Sheet1'!$A$2", 1));  // another sheet: a second name
  EXPECT_EQ(Names(), (std::vector<String>{u"Total@0", u"Other@2", u"total@2"}));
  int64_t sizes = 0;
  for (int32_t i = 0; i < list.Count(); ++i) sizes += list.Items(i)->TotalSize();
  // The total must match the sum over the records after a replacement too, not just after plain
  // additions.
  EXPECT_EQ(list.TotalSize(), sizes);
}

TEST_F(NameListTest, RefusedNamesChangeNothing) {
  Add(u"Kept", u"='Sheet1'!$A$1");
  // A name read from a file may be one the check refuses; it is not replaced either.
  list.Add(TNameRecord::CreateFromData({u"B2", u"='Sheet1'!$A$1", 0, -1}, cells, &cells));
  const std::vector<String> before = Names();
  EXPECT_EQ(MessageOf([&] { Add(u"b2", u"='Sheet2'!$A$1"); }), u"Invalid named range: \"b2\"");
  EXPECT_EQ(MessageOf([&] { Add(u"my name", u"='Sheet2'!$A$1"); }), u"Invalid named range: \"my name\"");
  // The name itself is valid and matches an existing one, so the failure comes from the
  // definition. The old record must survive it, which the last check confirms.
  EXPECT_EQ(MessageOf([&] { Add(u"kept", u"='Sheet2'!$A$1+"); }), u"Unexpected end of formula: \"='Sheet2'!$A$1+\"");
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Definition(0), u"='Sheet1'!$A$1");
}

TEST_F(NameListTest, BuiltInNameRemovesTheCountry) {
  TBaseRecordList globals;
  globals.Add(std::make_unique<TBaseRecord>(xlr_COUNTRY, TRecordData{1, 0, 49, 0}));
  globals.Add(std::make_unique<TBaseRecord>(0x0042, TRecordData{0xE4, 0x04}));
  TXlsNamedRange printArea{String(1, u'\x06'), u"='Sheet1'!$A$1:$C$9", 0, 0};
  ASSERT_TRUE(list.AddName(printArea, cells, &cells));
  // The range is also an output: AddName writes the built-in flag back into it, and the call below
  // relies on that flag to remove the country record.
  EXPECT_EQ(printArea.OptionFlags, BuiltInNameFlag);
  EXPECT_EQ(list.Items(0)->OptionFlags(), BuiltInNameFlag);
  TNameRecordList::CheckInternalNames(printArea.OptionFlags, globals);
  ASSERT_EQ(globals.Count(), 1);
  EXPECT_EQ(globals.Items(0)->Id, 0x0042);
  // Without the built-in flag the globals are left as they are.
  TNameRecordList::CheckInternalNames(0, globals);
  TNameRecordList::DeleteCountry(globals);  // none left: nothing happens
  EXPECT_EQ(globals.Count(), 1);
}

TEST_F(NameListTest, LooksUpByScopeIgnoringCase) {
  Add(u"Rate", u"='Sheet1'!$A$1");
  Add(u"Rate", u"='Sheet1'!$A$2", 0);
  Add(u"\u00E4rger", u"='Sheet1'!$A$3", 0);
  EXPECT_EQ(list.GetName(-1, u"RATE"), list.Items(0));
  EXPECT_EQ(list.GetName(0, u"rate"), list.Items(1));
  EXPECT_EQ(list.GetName(0, u"\u00C4RGER"), list.Items(2));
  EXPECT_EQ(list.GetName(1, u"Rate"), nullptr);
  EXPECT_EQ(list.NameCount(), 3);
  EXPECT_EQ(list.NameText(2), u"\u00E4rger");
  EXPECT_EQ(list.NameSheet(1), 0);
}

TEST_F(NameListTest, DeletedSheetsTakeTheirNames) {
  Add(u"Global", u"='Sheet1'!$A$1");
  Add(u"First", u"='Sheet1'!$A$1", 0);
  Add(u"Second", u"='Sheet1'!$A$1", 2);
  Add(u"Third", u"='Sheet1'!$A$1", 3);
  Add(u"Fourth", u"='Sheet1'!$A$1", 4);
  // Removes one sheet at index 2 along with its name. Later scopes drop by one, so "Third" goes
  // from sheet 3 to 2 and prints as "@3". The next call removes sheets 2 and 3 together.
  list.DeleteSheets(2, 1);
  EXPECT_EQ(Names(), (std::vector<String>{u"Global@0", u"First@1", u"Third@3", u"Fourth@4"}));
  list.DeleteSheets(2, 2);
  EXPECT_EQ(Names(), (std::vector<String>{u"Global@0", u"First@1"}));
}

TEST_F(NameListTest, CopiedSheetsGetCopiesOfTheirNames) {
  Add(u"Global", u"='Sheet1'!$A$1");
  Add(u"OnOther", u"='Sheet2'!$A$1");
  Add(u"Local", u"=A1", 0);
  Add(u"Later", u"='Sheet3'!$B$2", 1);
  // The workbook has made the two sheets before their names are copied.
  cells.Sheets.insert(cells.Sheets.begin() + 1, {u"Copy1", u"Copy2"});
  cells.References.InsertSheets(1, 2);
  // Copies sheet 0 twice, in front of sheet 1. "Later" moves from sheet 1 to 3 and prints as "@4".
  // "Local" belongs to the source sheet and "Global" refers to it, so both get one local copy per
  // new sheet, appended at the end. "OnOther" is global but refers elsewhere and gets none.
  list.InsertSheets(0, 1, 2, Info(-1, 0));
  EXPECT_EQ(Names(), (std::vector<String>{u"Global@0", u"OnOther@0", u"Local@1", u"Later@4", u"Global@2",
                                          u"Global@3", u"Local@2", u"Local@3"}));
  // The copies point at their own sheets.
  EXPECT_EQ(Definition(0), u"='Sheet1'!$A$1");
  // Still "Sheet2" although that sheet moved from index 1 to 3, because the reference table was
  // shifted before the names were copied.
  EXPECT_EQ(Definition(1), u"='Sheet2'!$A$1");
  EXPECT_EQ(Definition(4), u"='Copy1'!$A$1");
  EXPECT_EQ(Definition(7), u"='Copy2'!$A$1");
}

TEST_F(NameListTest, InsertedSheetsWithoutCopyOnlyMoveNames) {
  Add(u"Global", u"=1");
  Add(u"Local", u"='Sheet1'!$A$1", 0);
  Add(u"Later", u"='Sheet1'!$A$1", 2);
  // With -1 as the source there is nothing to copy. Only "Later" moves, from sheet 2 to 5, printed
  // as "@6".
  list.InsertSheets(-1, 1, 3, Info(-1, -1));
  EXPECT_EQ(Names(), (std::vector<String>{u"Global@0", u"Local@1", u"Later@6"}));
}

TEST_F(NameListTest, RowsAndColumnsMoveEveryName) {
  Add(u"Block", u"='Sheet1'!$B$5:$C$10");
  Add(u"Cell", u"='Sheet1'!$D$8", 1);
  Add(u"Elsewhere", u"='Sheet2'!$B$5");
  // Deletes two rows from index 1 and one column from index 0, so B5:C10 becomes A3:B8. "Cell" has
  // sheet 1 as its scope but moves as well: what counts is the sheet its reference names.
  list.DeleteRowsAndCols(1, 2, 0, 1, Info(0, -1));
  EXPECT_EQ(Definition(0), u"='Sheet1'!$A$3:$B$8");
  EXPECT_EQ(Definition(1), u"='Sheet1'!$C$6");
  EXPECT_EQ(Definition(2), u"='Sheet2'!$B$5");
  // Rows 1..2 copied 3 times at row 2: 6 rows; columns 0..0 once at column 1.
  list.InsertAndCopyRowsAndCols(0, 1, 2, 3, 0, 0, 1, 1, Info(0, -1));
  // The rows go in at the top edge of the block and push it down by 6 as a whole. The column goes
  // in between A and B, so the block widens to A:C.
  EXPECT_EQ(Definition(0), u"='Sheet1'!$A$9:$C$14");
  EXPECT_EQ(Definition(1), u"='Sheet1'!$D$12");
}
