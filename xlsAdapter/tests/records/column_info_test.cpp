/*
 * Checks the list that holds column widths, formats and outline levels with one entry per column,
 * while the records it is read from and written to cover runs of columns. ColInfo builds input
 * records, AddRecord expands them, and Saved writes the list and reads the runs back through Runs,
 * comparing the byte count with TotalSize on the way. Inserting, deleting and copying columns are
 * checked on the entries themselves, in column order. Column 256, the highest the list keeps, has
 * rules of its own.
 */
#include <gtest/gtest.h>

#include "platform/tests/support/message_of.h"
#include "xlsAdapter/records/column_info_record.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

namespace {

std::unique_ptr<TColInfoRecord> ColInfo(uint16_t first, uint16_t last, uint16_t width, uint16_t xf = 15,
                                        uint16_t options = 0) {
  TRecordData body(12, 0);
  SetWord(body, 0, first);
  SetWord(body, 2, last);
  SetWord(body, 4, width);
  SetWord(body, 6, xf);
  SetWord(body, 8, options);
  // A non-zero last word goes in so that Runs can show that the writer puts 0 there instead of
  // carrying it over.
  SetWord(body, 10, 0x7777);
  return std::make_unique<TColInfoRecord>(xlr_COLINFO, body);
}

// First and last column of every COLINFO record written.
std::vector<std::pair<int, int>> Runs(const std::vector<uint8_t>& bytes) {
  std::vector<std::pair<int, int>> runs;
  // A COLINFO takes 16 bytes, a 4-byte header and a 12-byte body, so the offsets below are 4 more
  // than those in ColInfo.
  for (size_t p = 0; p + 16 <= bytes.size(); p += 16) {
    EXPECT_EQ(GetWord(bytes, p), xlr_COLINFO);
    EXPECT_EQ(GetWord(bytes, p + 2), 12);
    EXPECT_EQ(GetWord(bytes, p + 14), 0);
    runs.emplace_back(GetWord(bytes, p + 4), GetWord(bytes, p + 6));
  }
  return runs;
}

std::vector<std::pair<int, int>> Saved(TColInfoList& list) {
  RecordSink sink;
  list.SaveToStream(sink.File());
  std::vector<uint8_t> bytes = sink.Finish();
  // TotalSize has to count joined runs, not columns, to agree with the bytes written.
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), list.TotalSize());
  return Runs(bytes);
}

using RunList = std::vector<std::pair<int, int>>;

TEST(ColInfo, RecordsExpandToColumnsAndJoinBackIntoRuns) {
  TColInfoList list;
  // Columns 2 to 4 become three entries. The outline level sits in bits 8 to 10 of the options, so
  // 0x0201 means level 2.
  list.AddRecord(ColInfo(2, 4, 3000, 17, 0x0201));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Items(1)->Column, 3);
  EXPECT_EQ(list.Items(1)->GetColOutlineLevel(), 2);
  RecordSink sink;
  list.SaveToStream(sink.File());
  // Three equal neighbours become one record again; 3000 is 0x0BB8, stored low byte first.
  EXPECT_EQ(sink.Finish(), (std::vector<uint8_t>{0x7D, 0, 12, 0, 2, 0, 4, 0, 0xB8, 0x0B, 17, 0, 1, 2, 0, 0}));

  TColInfoList gaps;
  // Added out of order but saved by column. The missing column 4 breaks the run although the
  // widths agree.
  gaps.AddRecord(ColInfo(5, 5, 100));
  gaps.AddRecord(ColInfo(2, 3, 100));
  EXPECT_EQ(Saved(gaps), (RunList{{2, 3}, {5, 5}}));
  TColInfoList widths;
  // Adjacent columns with different widths must not be joined.
  widths.AddRecord(ColInfo(2, 2, 100));
  widths.AddRecord(ColInfo(3, 3, 200));
  EXPECT_EQ(Saved(widths), (RunList{{2, 2}, {3, 3}}));
  TColInfoList empty;
  EXPECT_EQ(Saved(empty), RunList{});
  EXPECT_EQ(empty.CalcGuts(), 0);
}

TEST(ColInfo, ColumnsFromTheEdgeOfTheSheet) {
  TColInfoList list;
  list.AddRecord(ColInfo(250, 0xFFFF, 100));  // cut at 256: at most 7 entries
  EXPECT_EQ(list.Count(), 7);
  EXPECT_EQ(Saved(list), (RunList{{250, 256}}));
  TColInfoList alone;
  // Column 256 is written when a run from further left reaches it, as above, but a run that starts
  // there is left out of both the save and TotalSize.
  alone.AddRecord(ColInfo(256, 256, 100));
  EXPECT_EQ(Saved(alone), RunList{});
  TColInfoList reversed;
  reversed.AddRecord(ColInfo(9, 3, 100));
  EXPECT_EQ(reversed.Count(), 0);
}

TEST(ColInfo, ACutRecordRaisesTheReadErrorAndAddsNothing) {
  TColInfoList list;
  list.AddRecord(ColInfo(1, 1, 100));
  TRecordData cut = ColInfo(2, 4, 100)->Data;
  // Ten bytes leave out the last word. The length has to be checked before any entry is added, so
  // the list keeps exactly the one it had.
  cut.resize(10);
  EXPECT_EQ(MessageOf([&] { list.AddRecord(std::make_unique<TColInfoRecord>(xlr_COLINFO, cut)); }),
            u"Error reading record");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(Saved(list), (RunList{{1, 1}}));
}

TEST(ColInfo, InsertingColumnsMovesEntriesAtOrRightOfThePosition) {
  TColInfoList list;
  list.AddRecord(ColInfo(5, 5, 100));
  list.AddRecord(ColInfo(2, 2, 200));
  list.AddRecord(ColInfo(3, 3, 300));
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  // Position 3, count 2: columns 3 and 5 become 5 and 7, and column 2 stays.
  list.ArrangeInsertCols(3, 2, info);
  int32_t index;
  EXPECT_TRUE(list.Find(7, index));
  EXPECT_EQ(list.Items(index)->Width, 100);
  EXPECT_TRUE(list.Find(5, index));
  EXPECT_EQ(list.Items(index)->Width, 300);
  EXPECT_TRUE(list.Find(2, index));
  EXPECT_FALSE(list.Find(3, index));
  // A failed Find still sets the index to where the column belongs: after column 2 at index 0 and
  // before column 5 at index 1.
  EXPECT_EQ(index, 1);

  info.FormulaSheet = 1;  // another sheet's list stays
  list.ArrangeInsertCols(0, 5, info);
  EXPECT_TRUE(list.Find(2, index));
}

TEST(ColInfo, DeletingColumnsDropsTheirEntriesAndMovesTheRestLeft) {
  TColInfoList list;
  list.AddRecord(ColInfo(1, 1, 100));
  list.AddRecord(ColInfo(3, 4, 200));
  list.AddRecord(ColInfo(6, 6, 300));
  list.AddRecord(ColInfo(256, 256, 400));
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = 0;
  // A negative count deletes. Columns 3 and 4 go, 6 becomes 3 and 256 becomes 253.
  list.ArrangeInsertCols(3, -3, info);  // columns 3 to 5 deleted
  // The pairs hold column and width here, not first and last column.
  std::vector<std::pair<int, int>> left;
  for (int32_t i = 0; i < list.Count(); ++i) left.emplace_back(list.Items(i)->Column, list.Items(i)->Width);
  EXPECT_EQ(left, (RunList{{1, 100}, {3, 300}, {253, 400}}));

  info.FormulaSheet = 1;  // another sheet's list stays
  list.ArrangeInsertCols(0, -2, info);
  EXPECT_EQ(list.Items(0)->Column, 1);
}

TEST(ColInfo, SavingARangeWritesWhatItsSizeCounts) {
  TColInfoList list;
  // Column 9 has another width, and columns 4, 5 and 8 have no entry, so a full save gives three
  // runs.
  for (uint16_t c : {1, 2, 3, 6, 7, 9}) list.AddRecord(ColInfo(c, c, c == 9 ? 5 : 100));
  struct Case {
    TXlsCellRange range;
    RunList runs;
  };
  // Ranges are left, top, right, bottom. A run is cut at the edge of the range: 1..3 saved from
  // column 2 on is written as 2..3.
  for (const Case& c : std::vector<Case>{{{2, 0, 7, 10}, {{2, 3}, {6, 7}}},
                                         {{4, 0, 5, 10}, {}},
                                         {{8, 0, 255, 10}, {{9, 9}}},
                                         {{0, 0, 0, 10}, {}},
                                         {{0, 0, 255, 10}, {{1, 3}, {6, 7}, {9, 9}}}}) {
    RecordSink sink;
    list.SaveRangeToStream(sink.File(), c.range);
    std::vector<uint8_t> bytes = sink.Finish();
    // Both methods must form the same runs; the first case is two records, 32 bytes.
    EXPECT_EQ(static_cast<int64_t>(bytes.size()), list.TotalRangeSize(c.range));
    EXPECT_EQ(Runs(bytes), c.runs);
  }
}

TEST(ColInfo, CopyingColumnsReplacesTargetsAndVisitsEachEntryOnce) {
  TColInfoList list;
  list.AddRecord(ColInfo(1, 1, 111));
  list.AddRecord(ColInfo(2, 2, 222));
  list.AddRecord(ColInfo(6, 6, 999));
  TSheetInfo info;
  // two copies of columns 1..2 at 5..6 and 7..8; the old entry of 6 is replaced
  list.CopyCols(1, 2, 5, 2, info);
  std::vector<std::pair<int, int>> got;
  for (int32_t i = 0; i < list.Count(); ++i) got.emplace_back(list.Items(i)->Column, list.Items(i)->Width);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 111}, {2, 222}, {5, 111}, {6, 222}, {7, 111}, {8, 222}}));

  // destination before the block (already shifted to 4..5): copies land at 0..1
  TColInfoList before;
  before.AddRecord(ColInfo(4, 4, 44));
  before.AddRecord(ColInfo(5, 5, 55));
  // The new entries land in front of their sources and move them from index 0 and 1 to 2 and 3,
  // which must not upset the walk over the block.
  before.CopyCols(4, 5, 0, 1, info);
  got.clear();
  for (int32_t i = 0; i < before.Count(); ++i) got.emplace_back(before.Items(i)->Column, before.Items(i)->Width);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 44}, {1, 55}, {4, 44}, {5, 55}}));

  TColInfoList edge;  // targets past 256 are skipped
  edge.AddRecord(ColInfo(250, 255, 7));
  // The targets are 254 to 259.
  edge.CopyCols(250, 255, 254, 1, info);
  EXPECT_EQ(edge.Count(), 7);  // 254 and 255 replaced, 256 added, 257 and beyond skipped
  int32_t index;
  EXPECT_TRUE(edge.Find(256, index));
}

TEST(ColInfo, OutlineLevelsAndCopies) {
  TColInfoList list;
  list.AddRecord(ColInfo(0, 1, 100, 15, 0x0301));
  list.AddRecord(ColInfo(4, 4, 100, 15, 0x0500));
  // The result is the highest level present: the entries have levels 3, 3 and 5.
  EXPECT_EQ(list.CalcGuts(), 5);
  // 9 is 1001 in binary, so 1 is left. 0x0301 becomes 0x0101, with the low byte untouched.
  list.Items(0)->SetColOutlineLevel(9);  // low three bits only
  EXPECT_EQ(list.Items(0)->GetColOutlineLevel(), 1);
  EXPECT_EQ(list.Items(0)->Options, 0x0101);
  TColInfoList copy;
  copy.AddRecord(ColInfo(9, 9, 1));
  // The earlier content is replaced, not added to: column 9 is gone and the count is 3.
  copy.CopyFrom(list);
  ASSERT_EQ(copy.Count(), 3);
  // The entries are duplicates, so a change in the copy must not show in the source list.
  copy.Items(0)->Width = 1;
  EXPECT_EQ(list.Items(0)->Width, 100);
}

}  // namespace
