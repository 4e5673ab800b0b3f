/*
 * Checks how lists of merged areas are edited, shifted, copied and stored. TMergedCells is filled
 * through PreMerge and MergeCells or, by Fill, through its RangeValuesList directly, and AreasOf
 * shows the result in list order. Some tests call TRangeValuesList itself; its inclusive copying
 * can stretch an area over the inserted rows instead of copying it. The last tests save through a
 * RecordSink and check sizes, the split into records and reading back.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/merged_cell_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"

namespace {

// Areas as first row, last row, first column, last column.
using Areas = std::vector<TRangeItem>;

Areas AreasOf(const TRangeValuesList& list) {
  Areas areas;
  for (int32_t i = 0; i < list.Count(); ++i) areas.push_back(list.Items(i));
  return areas;
}

void Fill(TMergedCells& merged, const Areas& areas) {
  // Adds the areas without the swallowing done by Merge, so a test can start from overlapping
  // ones, such as rows 3 to 5 and 5 to 6.
  for (const TRangeItem& a : areas) merged.RangeValuesList->Add(a);
}

void Merge(TMergedCells& merged, int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
  merged.PreMerge(r1, c1, r2, c2);
  merged.MergeCells(r1, c1, r2, c2);
}

TEST(MergedCells, MergingSwallowsOverlapsAndIgnoresInvalidRanges) {
  TMergedCells merged;
  Merge(merged, 1, 1, 2, 2);  // B2:C3
  Merge(merged, 2, 2, 3, 3);  // C3:D4
  EXPECT_EQ(AreasOf(*merged.RangeValuesList), (Areas{{1, 3, 1, 3}}));
  // In turn: a single cell, a negative row, a row and a column past the sheet, reversed rows and
  // reversed columns. Some of these overlap B2:D4, so the checks below also show that a refused
  // range swallows nothing.
  for (auto [r1, c1, r2, c2] : std::vector<std::array<int32_t, 4>>{
           {5, 5, 5, 5}, {-1, 0, 2, 2}, {0, 0, 65536, 1}, {0, 0, 1, 256}, {4, 0, 3, 1}, {0, 3, 1, 2}})
    Merge(merged, r1, c1, r2, c2);
  EXPECT_EQ(merged.MergedCount(), 1);

  TXlsCellRange bounds;
  ASSERT_TRUE(merged.CheckCell(2, 3, bounds));
  EXPECT_EQ(bounds, (TXlsCellRange{1, 1, 3, 3}));
  EXPECT_FALSE(merged.CheckCell(4, 1, bounds));

  merged.UnMergeCells(0, 0, 5, 5);  // larger than the area: stays
  EXPECT_EQ(merged.MergedCount(), 1);
  merged.UnMergeCells(1, 1, 3, 3);
  EXPECT_EQ(merged.MergedCount(), 0);
}

TEST(MergedCells, AWholeSheetAreaIsOneItem) {
  TMergedCells merged;
  Merge(merged, 0, 0, 65535, 255);
  EXPECT_EQ(merged.MergedCount(), 1);
  EXPECT_EQ(merged.TotalSize(), 4 + 2 + 8);
  TXlsCellRange bounds;
  EXPECT_TRUE(merged.CheckCell(65535, 255, bounds));
  merged.DeleteRowsOrCols(10, 5, TSheetInfo(), false);
  EXPECT_EQ(AreasOf(*merged.RangeValuesList), (Areas{{0, 65530, 0, 255}}));
}

TEST(MergedCells, InsertingAndDeletingRowsShiftsAndDropsAreas) {
  TMergedCells inserted;
  Fill(inserted, {{3, 5, 0, 1}, {5, 6, 0, 1}, {1, 2, 0, 1}, {65534, 65535, 0, 1}});
  // An area that starts above row 4 and reaches it grows, from 3 to 5 into 3 to 7; one that starts
  // lower moves. At the sheet's end rows are clamped to 65535, which leaves the last area one row.
  inserted.InsertAndCopyRowsOrCols(0, 0, 4, 2, TSheetInfo(), false);  // two empty rows at row 4
  EXPECT_EQ(AreasOf(*inserted.RangeValuesList), (Areas{{3, 7, 0, 1}, {7, 8, 0, 1}, {1, 2, 0, 1}, {65535, 65535, 0, 1}}));

  TMergedCells deleted;
  Fill(deleted, {{3, 8, 0, 1}, {6, 8, 0, 1}, {6, 10, 2, 2}, {6, 10, 3, 4}, {6, 10, 5, 5}});
  TMergedCells shrunk;
  Fill(shrunk, {{3, 8, 0, 1}});
  shrunk.DeleteRowsOrCols(5, 2, TSheetInfo(), false);  // rows 5 to 6
  EXPECT_EQ(AreasOf(*shrunk.RangeValuesList), (Areas{{3, 6, 0, 1}}));
  deleted.DeleteRowsOrCols(5, 5, TSheetInfo(), false);  // rows 5 to 9
  // 6..8 vanishes; 6..10 of one column would be one cell; 6..10 of two columns
  // keeps its row 10, now row 5; 3..8 keeps its rows 3 and 4
  EXPECT_EQ(AreasOf(*deleted.RangeValuesList), (Areas{{3, 4, 0, 1}, {5, 5, 3, 4}}));

  TMergedCells columns;
  Fill(columns, {{0, 3, 2, 6}});
  columns.DeleteRowsOrCols(3, 2, TSheetInfo(), true);
  EXPECT_EQ(AreasOf(*columns.RangeValuesList), (Areas{{0, 3, 2, 4}}));
  // Columns 2 and 4 would land on 302 and 304, both past 255.
  columns.InsertAndCopyRowsOrCols(0, 0, 0, 300, TSheetInfo(), true);
  EXPECT_EQ(AreasOf(*columns.RangeValuesList), (Areas{{0, 3, 255, 255}}));  // clamped, not dropped
}

TEST(MergedCells, CopiedRowsCarryTheirAreasIntoTheInsertedBlocks) {
  // rows 2..3 copied twice to row 10: blocks 10..11 and 12..13
  TMergedCells after;
  Fill(after, {{2, 3, 0, 1}, {2, 5, 4, 5}});
  // Copies are appended block by block. Rows 2 to 5 reach past the copied block and get no copy.
  after.InsertAndCopyRowsOrCols(2, 3, 10, 2, TSheetInfo(), false);
  EXPECT_EQ(AreasOf(*after.RangeValuesList), (Areas{{2, 3, 0, 1}, {2, 5, 4, 5}, {10, 11, 0, 1}, {12, 13, 0, 1}}));

  // rows 6..7 copied once to row 2: the block moves to 8..9 and its copy lands at 2..3
  TMergedCells before;
  Fill(before, {{6, 7, 0, 1}});
  before.InsertAndCopyRowsOrCols(6, 7, 2, 1, TSheetInfo(), false);
  EXPECT_EQ(AreasOf(*before.RangeValuesList), (Areas{{8, 9, 0, 1}, {2, 3, 0, 1}}));

  // a copy past the sheet's edge is refused and the list keeps what the shift made
  TRangeValuesList edge(513, 0);
  edge.Add({65530, 65531, 0, 1});
  EXPECT_EQ(MessageOf([&] { edge.CopyRowsExclusive(65530, 65531, 65535, 1, false); }),
            u"Too many entries for this kind of record (65536 out of a maximum of 65535)");
  EXPECT_EQ(AreasOf(edge), (Areas{{65530, 65531, 0, 1}}));
}

TEST(RangeValuesList, InclusiveCopyExtendsTouchingAreasAndRefusesWraps) {
  // block 4..5 copied once to row 6 (after it): an area ending at 5 that
  // covers the block grows down over the inserted rows
  TRangeValuesList list(1000, 0);
  list.Add({4, 5, 0, 0});
  list.Add({5, 5, 1, 1});
  list.Add({0, 9, 2, 2});
  // CopyRowsInclusive widens these bounds, so they start reversed, where the first row found
  // replaces both.
  int32_t minRow = 100, maxRow = -1;
  list.CopyRowsInclusive(4, 5, 6, 1, minRow, maxRow, false);
  // Rows 4 to 5 cover the block and grow to 4 to 7; row 5 alone is copied to 7; rows 0 to 9
  // already span the inserted rows and stay.
  EXPECT_EQ(AreasOf(list), (Areas{{4, 7, 0, 0}, {5, 5, 1, 1}, {0, 9, 2, 2}, {7, 7, 1, 1}}));
  EXPECT_EQ(minRow, 7);
  EXPECT_EQ(maxRow, 7);

  // block after the inserted rows: 2 rows inserted at 3, block 3..4 now at 5..6
  TRangeValuesList after(1000, 0);
  after.Add({5, 8, 0, 0});
  after.Add({6, 6, 1, 1});
  minRow = 100, maxRow = -1;
  // The arguments name the block by its rows before the insertion, 3 to 4, while the list already
  // holds it at 5 to 6, so the shift must come first. The area starting with the block grows up to
  // row 3, and row 6 is copied to 4.
  after.CopyRowsInclusive(3, 4, 3, 1, minRow, maxRow, false);
  EXPECT_EQ(AreasOf(after), (Areas{{3, 8, 0, 0}, {6, 6, 1, 1}, {4, 4, 1, 1}}));
  EXPECT_EQ(minRow, 3);
  EXPECT_EQ(maxRow, 4);

  // copies that would leave the sheet raise instead of wrapping, and change nothing
  TRangeValuesList wrap(1000, 0);
  wrap.Add({100, 100, 0, 1});
  minRow = 0, maxRow = 0;
  // The third copy would land on 65535 + 2 = 65537. The end has to be checked before anything is
  // added, or the first copy, on 65535, would stay in the list.
  EXPECT_EQ(MessageOf([&] { wrap.CopyRowsInclusive(100, 100, 65535, 3, minRow, maxRow, false); }),
            u"Too many entries for this kind of record (65537 out of a maximum of 65535)");
  EXPECT_EQ(AreasOf(wrap), (Areas{{100, 100, 0, 1}}));
  EXPECT_EQ(maxRow, 0);
}

TEST(MergedCells, ManyAreasAreSplitInto513PerRecordAndReadBack) {
  TMergedCells merged;
  for (int i = 0; i < 600; ++i) Merge(merged, 2 * i, 0, 2 * i, 1);
  RecordSink sink;
  merged.SaveToStream(sink.File());
  std::vector<uint8_t> bytes = sink.Finish();
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), merged.TotalSize());
  // The first record is full at 513 areas, a body of 2 + 513 * 8 = 4106 bytes; the other 87 follow
  // in a second record with its own count.
  ASSERT_EQ(bytes.size(), 4u + 2 + 513 * 8 + 4 + 2 + 87 * 8);
  EXPECT_EQ(GetWord(bytes, 0), xlr_MERGEDCELLS);
  EXPECT_EQ(GetWord(bytes, 2), 4106);
  EXPECT_EQ(GetWord(bytes, 4), 513);
  const size_t second = 4 + 4106;
  EXPECT_EQ(GetWord(bytes, second), xlr_MERGEDCELLS);
  EXPECT_EQ(GetWord(bytes, second + 4), 87);
  EXPECT_EQ(GetWord(bytes, second + 6), 2 * 513);

  TMergedCells read;
  TRecordHeader header;
  // Takes the first record's body without its header, so 513 areas are read, the last on row 2 *
  // 512 = 1024.
  TRecordData body(bytes.begin() + 4, bytes.begin() + 4 + 4106);
  std::unique_ptr<TBaseRecord> record = CreateRecord(xlr_MERGEDCELLS, body);
  EXPECT_NE(dynamic_cast<TCellMergingRecord*>(record.get()), nullptr);
  read.LoadFromStream(sink.File(), header, std::move(record));
  EXPECT_EQ(read.MergedCount(), 513);
  EXPECT_EQ(read.MergedCell(512), (TXlsCellRange{0, 1024, 1, 1024}));

  std::unique_ptr<TRangeEntry> copy = TRangeEntry::CopyTo(&read);
  ASSERT_NE(dynamic_cast<TMergedCells*>(copy.get()), nullptr);
  EXPECT_EQ(copy->RangeValuesList->Count(), 513);
  EXPECT_EQ(TRangeEntry::CopyTo(nullptr), nullptr);

  TRecordHeader unused;
  EXPECT_EQ(MessageOf([&] { read.LoadFromStream(sink.File(), unused, CreateRecord(xlr_MERGEDCELLS, {3, 0, 1, 0, 1, 0})); }),
            u"Error reading record");
}

TEST(MergedCells, SavingACellRangeWritesOnlyTheAreasInside) {
  TMergedCells merged;
  Fill(merged, {{1, 2, 1, 2}, {10, 12, 1, 2}, {1, 20, 0, 0}});
  struct Case {
    TXlsCellRange range;
    size_t areas;
  };
  // Ranges start with the column: the first is columns 0 to 5 and rows 0 to 5. The area on rows 1
  // to 20 overlaps it but isn't wholly inside, so it isn't written.
  for (const Case& c : std::vector<Case>{{{0, 0, 5, 5}, 1}, {{0, 0, 5, 30}, 3}, {{3, 3, 9, 9}, 0}}) {
    RecordSink sink;
    merged.SaveRangeToStream(sink.File(), c.range);
    std::vector<uint8_t> bytes = sink.Finish();
    EXPECT_EQ(static_cast<int64_t>(bytes.size()), merged.TotalRangeSize(c.range));
    // With no area inside, no record is written at all; one area takes 14 bytes and three take 30.
    EXPECT_EQ(bytes.size(), c.areas == 0 ? 0 : 6 + 8 * c.areas);
    if (c.areas) {
      EXPECT_EQ(GetWord(bytes, 4), c.areas);
    }
  }
  TMergedCells none;
  EXPECT_EQ(none.TotalSize(), 0);
}

}  // namespace
