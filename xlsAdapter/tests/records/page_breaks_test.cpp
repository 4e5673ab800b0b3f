/*
 * Drives the row and column page break lists through reading, editing, range export and copying.
 * Breaks enter from a parsed record or through AddBreak, are kept in ascending key order without
 * duplicates, and leave as one record holding a count and three words per break. Sizes are
 * compared with the bytes really written, because the two are computed by separate calls that must
 * agree. Row and column lists behave alike but have different key limits, 65535 and 255.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/records/page_break_records.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Keys are returned in list order without sorting, so comparing them also checks the order the
// list maintains.
std::vector<int32_t> Keys(const TPageBreakList& list) {
  std::vector<int32_t> keys;
  for (int32_t i = 0; i < list.Count(); ++i) keys.push_back(list.Items(i).Key);
  return keys;
}

void AddRows(THPageBreakList& list, std::initializer_list<int32_t> rows) {
  for (int32_t r : rows) list.AddBreak(r);
}

TEST(PageBreaks, RecordsAreReadWithoutDuplicatesAndWrittenBackSorted) {
  // A count of 3 is followed by key, first and last: (20, 0, 255), (7, 1, 9) and (7, 0, 255). Of
  // the two breaks at 7 the first one read wins, so the span 1 to 9 is what gets written.
  const std::vector<uint8_t> body = Words({3, 20, 0, 255, 7, 1, 9, 7, 0, 255});
  auto record = CreateRecord(xlr_HORIZONTALPAGEBREAKS, body);
  auto& typed = static_cast<THPageBreakRecord&>(*record);
  EXPECT_EQ(typed.Count(), 3);
  EXPECT_EQ(typed.BreakData(1), (THBreakData{7, 1, 9}));
  THPageBreakList list;
  // Ownership moves from the base pointer to one of the derived type that the list expects;
  // `typed` must not be used after this.
  list.AddRecord(std::unique_ptr<THPageBreakRecord>(static_cast<THPageBreakRecord*>(record.release())));
  EXPECT_EQ(Keys(list), (std::vector<int32_t>{7, 20}));
  const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { list.SaveToStream(f); });
  EXPECT_EQ(bytes, RecordBytes({{xlr_HORIZONTALPAGEBREAKS, Words({2, 7, 1, 9, 20, 0, 255})}}));
  EXPECT_EQ(list.TotalSize(), static_cast<int64_t>(bytes.size()));

  TVPageBreakList columns;
  columns.AddRecord(std::make_unique<TVPageBreakRecord>(xlr_VERTICALPAGEBREAKS, Words({1, 4, 0, 65535})));
  // A break added by hand gets the span 0 to 65535 and is written before the existing one at 4.
  columns.AddBreak(2);
  EXPECT_EQ(Written([&](TOle2File& f) { columns.SaveToStream(f); }),
            RecordBytes({{xlr_VERTICALPAGEBREAKS, Words({2, 2, 0, 65535, 4, 0, 65535})}}));
}

TEST(PageBreaks, DamagedRecordAddsNothing) {
  THPageBreakList list;
  AddRows(list, {3});
  EXPECT_EQ(MessageOf([&] {
              // The second break has its key but no span. The complete break at 5 before it must
              // not be added either: a record is taken whole or not at all.
              list.AddRecord(std::make_unique<THPageBreakRecord>(xlr_HORIZONTALPAGEBREAKS, Words({2, 5, 0, 255, 9})));
            }),
            XlsMessages::ErrReadingRecord);
  EXPECT_EQ(Keys(list), (std::vector<int32_t>{3}));
}

TEST(PageBreaks, AddingDeletingAndTheLimit) {
  THPageBreakList list;
  AddRows(list, {10, 10, 4});
  EXPECT_EQ(Keys(list), (std::vector<int32_t>{4, 10}));
  EXPECT_TRUE(list.HasPageBreak(10));
  list.DeleteBreak(10);
  // Deleting a break that does not exist is silently accepted.
  list.DeleteBreak(11);
  EXPECT_FALSE(list.HasPageBreak(10));
  EXPECT_EQ(MessageOf([&] { list.AddBreak(65536); }), u"Too many entries for this kind of record (65536 out of a maximum of 65535)");

  THPageBreakList full;
  // Keys 0 to 1024 make 1025 breaks, one below the limit.
  for (int32_t r = 0; r < 1025; ++r) full.AddBreak(r);
  full.AddBreak(2000);  // the 1026th
  EXPECT_EQ(full.Count(), 1026);
  EXPECT_EQ(MessageOf([&] { full.AddBreak(3000); }), XlsMessages::ErrTooManyPageBreaks);
  // Row 5 already has a break and would normally be ignored, but a full list refuses it too: the
  // limit is tested before the duplicate.
  EXPECT_EQ(MessageOf([&] { full.AddBreak(5); }), XlsMessages::ErrTooManyPageBreaks);
  EXPECT_EQ(full.Count(), 1026);
}

TEST(PageBreaks, InsertingAndDeletingRowsAndColumns) {
  THPageBreakList deleted;
  AddRows(deleted, {5, 10, 20});
  // The break at 10 lies in the deleted block and disappears, 20 moves up by 5 to 15, and 5 stays.
  deleted.DeleteRows(8, 5);  // rows 8 to 12
  EXPECT_EQ(Keys(deleted), (std::vector<int32_t>{5, 15}));

  THPageBreakList inserted;
  AddRows(inserted, {5, 10, 20});
  // A break exactly at the insertion row moves along with its row, from 10 to 13.
  inserted.InsertRows(10, 3);
  EXPECT_EQ(Keys(inserted), (std::vector<int32_t>{5, 13, 23}));

  THPageBreakList edge;
  AddRows(edge, {100, 65530});
  EXPECT_EQ(MessageOf([&] { edge.InsertRows(50, 10); }),
            u"Too many entries for this kind of record (65540 out of a maximum of 65535)");

  TVPageBreakList columns;
  for (int32_t c : {3, 250}) columns.AddBreak(c);
  // Columns 0 to 2 go, so the break at 3 is just outside the block and moves to 0, while 250
  // becomes 247.
  columns.DeleteCols(0, 3);
  EXPECT_EQ(Keys(columns), (std::vector<int32_t>{0, 247}));
  EXPECT_EQ(columns.Items(0).SpanLast, 65535);
  // The break at 247 would land on 247 + 9 = 256, one beyond the last column.
  EXPECT_EQ(MessageOf([&] { columns.InsertCols(100, 9); }),
            u"Too many entries for this kind of record (256 out of a maximum of 255)");
}

TEST(PageBreaks, RangesAndSizes) {
  struct Case {
    TXlsCellRange range;
    std::vector<uint16_t> rows;
  };
  THPageBreakList list;
  AddRows(list, {5, 10, 20});
  // Ranges are given as left, top, right, bottom, with both row ends included. The columns do not
  // filter or trim row breaks: with columns 0 to 3 the spans are still written as 0 to 255.
  for (const Case& c : {Case{WholeSheetRange, {5, 10, 20}}, Case{{0, 6, 3, 20}, {10, 20}}, Case{{0, 10, 0, 10}, {10}},
                        Case{{0, 11, 0, 19}, {}}, Case{{0, 21, 0, 65535}, {}}}) {
    std::vector<uint8_t> body = Words({uint16_t(c.rows.size())});
    for (uint16_t r : c.rows) {
      std::vector<uint8_t> entry = Words({r, 0, 255});
      body.insert(body.end(), entry.begin(), entry.end());
    }
    const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { list.SaveRangeToStream(f, c.range); });
    // A range without breaks writes no record at all, not one with a count of zero.
    EXPECT_EQ(bytes, c.rows.empty() ? std::vector<uint8_t>{} : RecordBytes({{xlr_HORIZONTALPAGEBREAKS, body}}));
    EXPECT_EQ(list.TotalRangeSize(c.range), static_cast<int64_t>(bytes.size()));
  }
  THPageBreakList none;
  EXPECT_EQ(none.TotalSize(), 0);
  EXPECT_TRUE(Written([&](TOle2File& f) { none.SaveToStream(f); }).empty());

  THPageBreakList copy;
  copy.CopyFrom(&list);
  // Copying from nullptr adds nothing and keeps what is already there.
  copy.CopyFrom(nullptr);
  EXPECT_EQ(Keys(copy), Keys(list));
}

}  // namespace
