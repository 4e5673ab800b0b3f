/*
 * Checks conditional format blocks, each a CONDFMT record with bounds and cell areas followed by
 * its CF rules. Rule and CondFmtBody build the bytes, Load passes them through a stream into a
 * TCondFmt, and the tests edit rows or columns and then compare three things that have to move
 * together: the areas, the bounding AllRange and the references in the rule formulas. Saving is
 * checked against the size methods, including the split of a long area list into several blocks.
 * Damaged input is expected to raise an error, recognised by its message.
 */
#include <gtest/gtest.h>

#include <functional>

#include "xlsAdapter/records/conditional_format_records.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/xls_messages.h"
#include "xlsAdapter/tests/records/same_sheet.h"

// The same name as the drawing tests' bytes, so that files compiled together agree.
using Bytes = std::vector<uint8_t>;

namespace {
using Areas = std::vector<TRangeItem>;

// A CF rule whose first formula is a relative reference to (row, col) and
// whose second formula, when given, is a reference to (row2, col2).
Bytes Rule(uint8_t op, uint16_t row, uint8_t col, int32_t row2 = -1, uint8_t col2 = 0) {
  // A reference is 5 bytes: the token id, the row with its low byte first, the column, and a byte
  // whose two high bits mark row and column as relative.
  const Bytes ref = {0x44, uint8_t(row), uint8_t(row >> 8), col, 0xC0};
  const Bytes ref2 = {0x44, uint8_t(row2), uint8_t(row2 >> 8), col2, 0xC0};
  Bytes body = {1, op};
  // Both formula lengths follow the first two bytes. A negative row2 means that there is no second
  // formula: its length is 0 and ref2, though built, is not added.
  Bytes sizes = Words({5, uint16_t(row2 >= 0 ? 5 : 0)});
  body.insert(body.end(), sizes.begin(), sizes.end());
  body.insert(body.end(), {0xFF, 0xFF, 0x3F, 0x00, 0x02, 0x80});  // format block, kept as it is
  body.insert(body.end(), ref.begin(), ref.end());
  if (row2 >= 0) body.insert(body.end(), ref2.begin(), ref2.end());
  return body;
}

Bytes CondFmtBody(uint16_t rules, uint16_t flag, const TRangeItem& bounds, const Areas& areas) {
  // Seven words come first, then 8 bytes per area, which puts the area count at byte 12 of the
  // body.
  Bytes body = Words({rules, flag, bounds.FirstRow, bounds.LastRow, bounds.FirstCol, bounds.LastCol, uint16_t(areas.size())});
  for (const TRangeItem& a : areas) {
    Bytes w = Words({a.FirstRow, a.LastRow, a.FirstCol, a.LastCol});
    body.insert(body.end(), w.begin(), w.end());
  }
  return body;
}

// Loads the first record of the stream (a CONDFMT) with its rules.
void Load(TCondFmt& format, Bytes bytes) {
  // An end record gives the loader a header to look at after the last rule; it is also what stands
  // in place of a rule when the block has too few.
  bytes.insert(bytes.end(), {0x0A, 0, 0, 0});
  WorkbookStream stream(bytes);
  std::unique_ptr<TBaseRecord> first = stream.Load();
  format.LoadFromStream(stream.File(), stream.Header, std::move(first));
}

void Load(TCondFmt& format, const std::vector<Rec>& records) { Load(format, RecordBytes(records)); }

Areas AreasOf(const TCondFmt& format) {
  Areas areas;
  for (int32_t i = 0; i < format.RangeValuesList->Count(); ++i) areas.push_back(format.RangeValuesList->Items(i));
  return areas;
}

// The bounds enclose both areas. The second rule has two formulas and the others one, so rule
// bodies of 22 and 17 bytes are mixed.
const std::vector<Rec> kTwoAreasThreeRules = {
    {xlr_CONDFMT, CondFmtBody(3, 1, {9, 19, 1, 4}, {{9, 19, 1, 1}, {9, 12, 3, 4}})},
    {xlr_CF, Rule(1, 9, 1)},
    {xlr_CF, Rule(3, 9, 3, 12, 4)},
    {xlr_CF, Rule(5, 19, 2)},
};

TEST(ConditionalFormat, LoadedBlockIsWrittenBackUnchanged) {
  TCondFmt format;
  Load(format, kTwoAreasThreeRules);
  EXPECT_EQ(format.Flag, 1);
  EXPECT_EQ(format.AllRange, (TExcelRange{9, 19, 1, 4}));
  EXPECT_EQ(format.CFs->Count(), 3);
  EXPECT_EQ(format.CFs->Items(1)->Cce2, 5);
  const Bytes bytes = Written([&](TOle2File& f) { format.SaveToStream(f); });
  EXPECT_EQ(bytes, RecordBytes(kTwoAreasThreeRules));
  EXPECT_EQ(format.TotalSize(), static_cast<int64_t>(bytes.size()));

  // The clone must own its rules: clearing those of the source may not change what the clone
  // writes.
  auto clone = format.CloneEntry();
  format.CFs->Clear();
  EXPECT_EQ(Written([&](TOle2File& f) { clone->SaveToStream(f); }), bytes);
}

TEST(ConditionalFormat, MissingRuleIsRefused) {
  TCondFmt format;
  // Two rules are announced, but after the first one comes a record with another id.
  EXPECT_EQ(MessageOf([&] {
              Load(format, {{xlr_CONDFMT, CondFmtBody(2, 0, {0, 0, 0, 0}, {{0, 0, 0, 0}})},
                            {xlr_CF, Rule(1, 0, 0)},
                            {0x0042, Bytes(4, 0)}});
            }),
            XlsMessages::ErrInvalidCondFmt);
  // Here the end record added by Load stands where the announced rule should be.
  EXPECT_EQ(MessageOf([&] { Load(format, {{xlr_CONDFMT, CondFmtBody(1, 0, {0, 0, 0, 0}, {{0, 0, 0, 0}})}}); }),
            XlsMessages::ErrInvalidCondFmt);
  // Area count beyond the body.
  Bytes cut = CondFmtBody(0, 0, {0, 0, 0, 0}, {{0, 0, 0, 0}});
  // Low byte of the area count: three areas need 24 bytes and the body has 8.
  cut[12] = 3;
  EXPECT_EQ(MessageOf([&] { Load(format, {{xlr_CONDFMT, cut}}); }), XlsMessages::ErrReadingRecord);
  // Six bytes are shorter than the 14 that precede the areas.
  EXPECT_EQ(MessageOf([&] { Load(format, {{xlr_CONDFMT, Words({1, 0, 5})}}); }), XlsMessages::ErrReadingRecord);
}

TEST(ConditionalFormat, DamagedRuleRaisesTheReadError) {
  Bytes rule = Rule(1, 0, 0);
  // Low byte of the first formula length; the whole body is 17 bytes.
  rule[2] = 40;  // first formula larger than the body
  EXPECT_EQ(MessageOf([&] { CreateRecord(xlr_CF, rule); }), XlsMessages::ErrReadingRecord);
  // Four bytes end before the second formula length.
  EXPECT_EQ(MessageOf([&] { CreateRecord(xlr_CF, Words({1, 0})); }), XlsMessages::ErrReadingRecord);
}

TEST(ConditionalFormat, InsertedRowsAboveMoveAreasBoundsAndFormulas) {
  TCondFmt format;
  Load(format, {{xlr_CONDFMT, CondFmtBody(1, 0, {10, 20, 0, 2}, {{10, 20, 0, 2}})}, {xlr_CF, Rule(1, 10, 4)}});
  // The arguments are first and last source row, destination, number of copies, sheet info and
  // whether columns are meant. Source row 0 lies outside the format, so no area is copied: 10..20
  // moves to 13..23 and the formula's row 10 to 13.
  format.InsertAndCopyRowsOrCols(0, 0, 5, 3, SameSheet(), false);  // three empty rows at row 5
  EXPECT_EQ(AreasOf(format), (Areas{{13, 23, 0, 2}}));
  EXPECT_EQ(format.AllRange, (TExcelRange{13, 23, 0, 2}));
  EXPECT_EQ(format.CFs->Items(0)->Data, Rule(1, 13, 4));

  // The area ends at column 2 and stays, but the formula is shifted independently of it, so its
  // column 4 becomes 6.
  format.InsertAndCopyRowsOrCols(3, 3, 3, 2, SameSheet(), true);  // two columns at D, right of the format
  EXPECT_EQ(AreasOf(format), (Areas{{13, 23, 0, 2}}));
  EXPECT_EQ(format.AllRange, (TExcelRange{13, 23, 0, 2}));
  EXPECT_EQ(format.CFs->Items(0)->Data, Rule(1, 13, 6));
}

TEST(ConditionalFormat, CopiedRowsInsideTheFormatWidenIt) {
  TCondFmt format;
  Load(format, {{xlr_CONDFMT, CondFmtBody(1, 0, {2, 5, 0, 0}, {{2, 5, 0, 0}})}, {xlr_CF, Rule(1, 2, 0)}});
  // The copy lands on rows 6..7, directly below 2..5. Checking the bounds alone leaves open
  // whether it extends the area or adds a second one.
  format.InsertAndCopyRowsOrCols(3, 4, 6, 1, SameSheet(), false);  // rows 3..4 copied below the format
  EXPECT_EQ(format.AllRange.R1, 2);
  EXPECT_EQ(format.AllRange.R2, 7);
  EXPECT_EQ(format.CFs->Items(0)->Data, Rule(1, 2, 0));  // rules are not copied
}

TEST(ConditionalFormat, DeletingRowsKeepsOneCellAreas) {
  TCondFmt format;
  Load(format, {{xlr_CONDFMT, CondFmtBody(1, 0, {4, 8, 1, 3}, {{4, 6, 1, 1}, {7, 8, 2, 3}})}, {xlr_CF, Rule(1, 9, 1)}});
  // Rows 4..6 shrink to row 4 alone, which must not be dropped as empty. Rows 7..8 move up to
  // 5..6, and the formula's row 9 becomes 7.
  format.DeleteRowsOrCols(5, 2, SameSheet(), false);  // rows 5 and 6
  EXPECT_EQ(AreasOf(format), (Areas{{4, 4, 1, 1}, {5, 6, 2, 3}}));
  EXPECT_EQ(format.AllRange, (TExcelRange{4, 6, 1, 3}));
  EXPECT_EQ(format.CFs->Items(0)->Data, Rule(1, 7, 1));
}

// Rows or columns taken away from the end of an area leave it its remaining
// ones; the bounding area ends where its areas end, whatever the change.
TEST(ConditionalFormat, TheBoundsCoverTheAreasAfterEveryShift) {
  // Each case loads bounds and areas, applies one change and compares both. Deleting 10 rows from
  // row 5 takes 10..14 away from 10..20; the 6 rows left, 15..20, move up to 5..10. In the last
  // two cases the loaded bounds are smaller than the areas, so shifting the bounds alone would
  // give 13..15 where 13..23 is expected: they have to be worked out from the areas again.
  struct Case {
    const char* change;
    TExcelRange bounds;
    Areas areas;
    std::function<void(TCondFmt&)> apply;
    Areas shifted;
    TExcelRange expected;
  } cases[] = {
      {"rows deleted across the end",
       {10, 20, 0, 2},
       {{10, 20, 0, 2}},
       [](TCondFmt& f) { f.DeleteRowsOrCols(15, 10, SameSheet(), false); },
       {{10, 14, 0, 2}},
       {10, 14, 0, 2}},
      {"rows deleted across the end of the lower area",
       {4, 12, 1, 3},
       {{4, 6, 1, 1}, {7, 12, 2, 3}},
       [](TCondFmt& f) { f.DeleteRowsOrCols(10, 5, SameSheet(), false); },
       {{4, 6, 1, 1}, {7, 9, 2, 3}},
       {4, 9, 1, 3}},
      {"rows deleted across the start",
       {10, 20, 0, 2},
       {{10, 20, 0, 2}},
       [](TCondFmt& f) { f.DeleteRowsOrCols(5, 10, SameSheet(), false); },
       {{5, 10, 0, 2}},
       {5, 10, 0, 2}},
      {"columns deleted across the end",
       {0, 5, 2, 8},
       {{0, 5, 2, 8}},
       [](TCondFmt& f) { f.DeleteRowsOrCols(6, 5, SameSheet(), true); },
       {{0, 5, 2, 5}},
       {0, 5, 2, 5}},
      {"rows inserted above bounds read short",
       {10, 12, 0, 0},
       {{10, 20, 0, 0}},
       [](TCondFmt& f) { f.InsertAndCopyRowsOrCols(0, 0, 0, 3, SameSheet(), false); },
       {{13, 23, 0, 0}},
       {13, 23, 0, 0}},
      {"columns inserted left of bounds read short",
       {0, 0, 4, 4},
       {{0, 0, 4, 9}},
       [](TCondFmt& f) { f.InsertAndCopyRowsOrCols(0, 0, 1, 2, SameSheet(), true); },
       {{0, 0, 6, 11}},
       {0, 0, 6, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TCondFmt format;
    // The rule refers to row 30 and column 30, outside the blocks deleted in these cases, so its
    // reference can move but is not itself deleted.
    Load(format, {{xlr_CONDFMT, CondFmtBody(1, 0, {c.bounds.R1, c.bounds.R2, c.bounds.C1, c.bounds.C2}, c.areas)},
                  {xlr_CF, Rule(1, 30, 30)}});
    c.apply(format);
    EXPECT_EQ(AreasOf(format), c.shifted);
    EXPECT_EQ(format.AllRange, c.expected);
  }
}

TEST(ConditionalFormat, RowsCopiedInsideAFormatCutByADeletionWidenItAndSurviveASave) {
  TCondFmt format;
  Load(format, {{xlr_CONDFMT, CondFmtBody(1, 0, {10, 20, 0, 2}, {{10, 20, 0, 2}})}, {xlr_CF, Rule(1, 10, 0)}});
  format.DeleteRowsOrCols(15, 10, SameSheet(), false);                // rows 15..24: the area keeps 10..14
  format.InsertAndCopyRowsOrCols(12, 13, 30, 1, SameSheet(), false);  // rows 12..13 copied to row 30
  // The source rows 12..13 survived the deletion, so their copy becomes a second area with the
  // same columns. The bounds span the gap between the two areas.
  EXPECT_EQ(AreasOf(format), (Areas{{10, 14, 0, 2}, {30, 31, 0, 2}}));
  EXPECT_EQ(format.AllRange, (TExcelRange{10, 31, 0, 2}));

  TCondFmt reloaded;
  // Loading the saved bytes again shows that the rule and area counts written agree with what
  // follows them.
  Load(reloaded, Written([&](TOle2File& f) { format.SaveToStream(f); }));
  EXPECT_EQ(AreasOf(reloaded), AreasOf(format));
  EXPECT_EQ(reloaded.AllRange, (TExcelRange{10, 31, 0, 2}));
}

TEST(ConditionalFormat, UnknownTokenRaisesTheFormatError) {
  Bytes rule = Rule(1, 0, 0);
  // The single formula takes the last 5 bytes, so the next line replaces its token id. Building
  // the record accepts this; the error comes when the shift reads the token.
  rule.back() = 0;
  rule[rule.size() - 5] = 0xFF;
  TCFRecord record(xlr_CF, rule);
  EXPECT_EQ(MessageOf([&] { record.ArrangeInsertRowsAndCols(0, 1, 0, 0, SameSheet()); }),
            u"Bad Conditional format. Token Id: 0xFF");
}

TEST(ConditionalFormat, ManyAreasAreSplitAndEveryBlockRepeatsTheRules) {
  TCondFmt format;
  // Areas, bounds and rules are put in directly, without loading a CONDFMT record. Area i is the
  // single cell in row i of column 0.
  for (uint16_t i = 0; i < 600; ++i) format.RangeValuesList->Add({i, i, 0, 0});
  format.AllRange = {0, 599, 0, 0};
  format.CFs->Add(CreateRecord(xlr_CF, Rule(1, 0, 0)));
  format.CFs->Add(CreateRecord(xlr_CF, Rule(2, 1, 0)));
  const Bytes bytes = Written([&](TOle2File& f) { format.SaveToStream(f); });
  EXPECT_EQ(format.TotalSize(), static_cast<int64_t>(bytes.size()));
  // One CONDFMT takes 513 areas at most, so 600 areas are split into 513 and 87. Each block is a
  // 4-byte header, 14 fixed bytes and 8 bytes per area, followed by both rules at 4 + 17 bytes:
  // 4122 + 42 + 714 + 42 = 4920 bytes in all.
  const size_t first = 4 + 14 + 8 * 513, rule = 4 + 17;
  ASSERT_EQ(bytes.size(), first + 2 * rule + 4 + 14 + 8 * 87 + 2 * rule);
  EXPECT_EQ(GetWord(bytes, 2), 14 + 8 * 513);
  // Offset 16 is the area count, 4 header bytes plus 12.
  EXPECT_EQ(GetWord(bytes, 16), 513);
  EXPECT_EQ(GetWord(bytes, first), xlr_CF);
  // The second block starts after the two rules of the first and has to state its own rule count,
  // because it is loaded as a format in its own right.
  EXPECT_EQ(GetWord(bytes, first + 2 * rule), xlr_CONDFMT);
  EXPECT_EQ(GetWord(bytes, first + 2 * rule + 4), 2);  // rule count
  EXPECT_EQ(GetWord(bytes, first + 2 * rule + 16), 87);

  // Left 0, top 100, right 0, bottom 109: ten of the one-row areas fall inside, few enough for a
  // single block.
  const TXlsCellRange part{0, 100, 0, 109};
  const Bytes inside = Written([&](TOle2File& f) { format.SaveRangeToStream(f, part); });
  EXPECT_EQ(format.TotalRangeSize(part), static_cast<int64_t>(inside.size()));
  EXPECT_EQ(inside.size(), 4 + 14 + 8 * 10 + 2 * rule);
  // Columns 1 to 5 meet none of the areas, so neither a CONDFMT nor its rules may be counted or
  // written.
  EXPECT_EQ(format.TotalRangeSize({1, 0, 5, 65535}), 0);
  EXPECT_TRUE(Written([&](TOle2File& f) { format.SaveRangeToStream(f, {1, 0, 5, 65535}); }).empty());
  // With no areas there is no block, and the size is 0 rather than that of a bare header.
  TCondFmt empty;
  EXPECT_EQ(empty.TotalSize(), 0);
}

}  // namespace
