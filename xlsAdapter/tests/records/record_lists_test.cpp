/*
 * Tests the lists that own a sheet's records: plain, by column, by row, sheet names and shared
 * formulas. Records are handed over as unique pointers, and empty (nil) positions are allowed in
 * several of the lists. The lists keep a byte total that has to equal what SaveToStream writes, so
 * edits are followed by size checks. Sorted lists put off sorting until Find needs it, whereas the
 * row list uses the position itself as the row number and must renumber its records when rows
 * move.
 */
#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/xls_messages.h"
#include "xlsAdapter/tests/records/same_sheet.h"

namespace {

// The body pattern starts from the id's low byte, so records with different ids also differ in
// content.
std::unique_ptr<TBaseRecord> Plain(uint16_t id, size_t size) { return std::make_unique<TBaseRecord>(id, Pattern(size, uint8_t(id))); }

std::unique_ptr<TRKRecord> RK(uint16_t row, uint16_t col, double value) {
  auto cell = TRKRecord::CreateFromData(row, col, 15);
  cell->SetValue(Variant(value));
  return cell;
}

std::unique_ptr<TRowRecord> RowRec(uint16_t row) { return TRowRecord::CreateStandard(row); }

// The rows the records at each position say, -1 for nil.
std::vector<int32_t> RowsOf(const TRowRecordList& list) {
  std::vector<int32_t> rows;
  // HasRow is asked first because Items raises an error for an empty position instead of returning
  // nil.
  for (int32_t i = 0; i < list.Count(); ++i) rows.push_back(list.HasRow(i) ? list.Items(i)->Row() : -1);
  return rows;
}

TEST(BaseRecordList, ByteTotalFollowsEveryChangeAndMatchesTheBytesWritten) {
  TBaseRecordList list;
  list.Add(Plain(0x0042, 10));
  list.Insert(0, Plain(0x0043, 3));
  list.Add(nullptr);
  list.Add(Plain(0x0044, 0));
  // Body sizes 10, 3 and 0 plus a four-byte header each; the nil item adds nothing.
  EXPECT_EQ(list.TotalSize(), 14 + 7 + 4);
  // Position 1 holds the 10-byte record, pushed there by the insertion at 0. Replacing it must
  // take off its 14 bytes and add 24.
  list.SetItems(1, Plain(0x0045, 20));
  EXPECT_EQ(list.TotalSize(), 24 + 7 + 4);
  list.Delete(0);
  EXPECT_EQ(list.TotalSize(), 24 + 4);
  // Extract hands the record back to the caller and takes its size off the total, unlike Delete,
  // which drops it.
  std::unique_ptr<TBaseRecord> taken = list.Extract(2);
  EXPECT_EQ(taken->Id, 0x0044);
  EXPECT_EQ(list.TotalSize(), 24);
  list.Add(std::move(taken));

  // A record grown in place is announced by its owner.
  auto header = std::make_unique<TPageHeaderRecord>(0x0014, TRecordData{0, 0, 0});
  // The list owns the record after the move; this pointer stays usable because the record remains
  // in the list while it is needed.
  TPageHeaderRecord* raw = header.get();
  list.Add(std::move(header));
  const int64_t before = raw->TotalSize();
  raw->SetText(u"Page &P");
  // The list cannot see a record change its length, so the difference has to be reported. Without
  // this call the total would no longer match the bytes written below.
  list.AdaptSize(raw->TotalSize() - before);

  const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { list.SaveToStream(f); });
  EXPECT_EQ(static_cast<int64_t>(bytes.size()), list.TotalSize());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{0x45, 0, 20, 0}));

  TBaseRecordList copy;
  copy.CopyFrom(&list);
  copy.CopyFrom(nullptr);
  EXPECT_EQ(copy.Count(), 3);  // nil items are not copied
  EXPECT_EQ(copy.TotalSize(), list.TotalSize());
  EXPECT_EQ(Written([&](TOle2File& f) { copy.SaveToStream(f); }), bytes);
  // Four items are present, nil included, so index 4 is the first invalid one.
  EXPECT_THROW(list.Items(4), EListError);
  list.Clear();
  EXPECT_EQ(list.TotalSize(), 0);
}

TEST(BaseRowColRecordList, SortsByColumnAndFindsInsertionPoints) {
  TBaseRowColRecordList list;
  for (uint16_t col : {7, 2, 200, 5}) list.Add(RK(3, col, col));
  // Adding keeps the order of arrival and merely notes that it is not sorted; the next Find sorts
  // to 2, 5, 7, 200.
  EXPECT_FALSE(list.Sorted());
  int32_t index = -1;
  EXPECT_TRUE(list.Find(5, index));
  EXPECT_TRUE(list.Sorted());
  EXPECT_EQ(index, 1);
  // When a column is missing, the index tells where it belongs: 6 goes before 7 at position 2, and
  // 255 goes to the end at 4.
  EXPECT_FALSE(list.Find(6, index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(list.Find(255, index));
  EXPECT_EQ(index, 4);
  // Inserting at the position Find returned keeps the list sorted, so no new sort is due.
  list.Insert(index, RK(3, 255, 1));
  EXPECT_TRUE(list.Sorted());
  // A record without row and column is refused before it is added; the count stays at the four
  // cells plus the inserted one.
  EXPECT_EQ(MessageOf([&] { list.Add(Plain(0x42, 4)); }), XlsMessages::ErrInternal);
  EXPECT_EQ(list.Count(), 5);
}

// Rows filled from their first column are found by index; rows with gaps,
// starting further right or ending in nil items are searched.
TEST(BaseRowColRecordList, FindsColumnsOfDenseAndSparseRows) {
  struct Case {
    std::vector<int> columns;  // in order; -1 appends nil
    int column;
    bool found;
    int32_t index;
  };
  // In 0, 1, 2, 5, 6 column 2 sits at its own index, while 6 is found at 4 because of the gap.
  // Trailing nil items rank behind all columns: with 0, 1, nil, nil, column 3 belongs at 2, before
  // the first nil, although position 3 exists.
  const Case cases[] = {
      {{0, 1, 2, 5, 6}, 2, true, 2},
      {{0, 1, 2, 5, 6}, 3, false, 3},
      {{0, 1, 2, 5, 6}, 6, true, 4},
      {{0, 1, 2, 5, 6}, 7, false, 5},
      {{3, 4, 5}, 1, false, 0},
      {{3, 4, 5}, 4, true, 1},
      {{3, 4, 5}, 2, false, 0},
      {{1, 2, 3}, 1, true, 0},
      {{0, 1, -1}, 2, false, 2},
      {{0, 1, -1, -1}, 3, false, 2},
      {{}, 0, false, 0},
  };
  for (const Case& c : cases) {
    TBaseRowColRecordList list;
    for (int col : c.columns)
      list.Add(col < 0 ? nullptr : RK(3, static_cast<uint16_t>(col), static_cast<uint16_t>(col)));
    int32_t index = -1;
    EXPECT_EQ(list.Find(c.column, index), c.found) << c.column << " in " << c.columns.size() << " items";
    EXPECT_EQ(index, c.index) << c.column << " in " << c.columns.size() << " items";
  }
}

TEST(BaseRowColRecordList, AppendingInColumnOrderNeedsNoSort) {
  struct Case {
    std::vector<int> columns;  // -1 appends nil
    bool sorted;
  };
  // Equal neighbours and nil at the end still count as sorted. A cell added after a nil does not,
  // even if its column is higher than those before.
  const Case cases[] = {{{1, 3, 3, 200}, true}, {{1, 3, -1}, true}, {{1, -1, 4}, false}, {{5, 4}, false}, {{}, true}};
  for (const Case& c : cases) {
    TBaseRowColRecordList list;
    for (int col : c.columns)
      list.Add(col < 0 ? nullptr : RK(3, static_cast<uint16_t>(col), static_cast<uint16_t>(col)));
    EXPECT_EQ(list.Sorted(), c.sorted) << c.columns.size();
    int32_t index = -1;
    // The result does not matter; the search is there to force a pending sort.
    list.Find(0, index);
    for (int32_t i = 1; i < list.Count(); ++i) {
      // Sorting moves nil items to the end, so when this item exists the one before it exists too
      // and can be read.
      if (list.Items(i)) {
        EXPECT_LE(list.Items(i - 1)->Column(), list.Items(i)->Column());
      }
    }
  }
}

TEST(CellRecordList, RunsOfJoinableCellsBecomeOneMultipleRecord) {
  struct Case {
    const char* name;
    TXlsCellRange range;
    std::vector<Rec> expected;
  };
  // Cells at columns 1, 2, 3 (RK), 5 (RK), 6 (number).
  auto rk = [](uint16_t, uint32_t value) {
    // One cell inside a multiple record: the word 15, then the four-byte value with its low half
    // first.
    std::vector<uint8_t> w = Words({15});
    std::vector<uint8_t> v = Words({uint16_t(value), uint16_t(value >> 16)});
    w.insert(w.end(), v.begin(), v.end());
    return w;
  };
  auto body = [](std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const uint32_t v1 = *TryEncodeRK(1), v2 = *TryEncodeRK(2), v3 = *TryEncodeRK(3), v5 = *TryEncodeRK(5);
  std::vector<uint8_t> number = Words({4, 6, 15});
  // The eight value bytes follow three words. 7.0 is 0x401C000000000000, and stored low byte first
  // its two nonzero bytes land at 12 and 13.
  number.resize(14, 0);
  number[12] = 0x1C, number[13] = 0x40;  // 7.0
  // Ranges read left, top, right, bottom. Neighbouring RK cells are joined into one 0x00BD record
  // with first and last column; the cell at 5 is cut off by the gap at 4, and the number at 6 is
  // of another kind. Joining is decided after clipping to the range, so a run reduced to one cell
  // is written as an ordinary 0x027E record.
  const Case cases[] = {
      {"whole row", WholeSheetRange,
       {{0x00BD, body({Words({4, 1}), rk(1, v1), rk(2, v2), rk(3, v3), Words({3})})},
        {0x027E, body({Words({4, 5}), rk(5, v5)})},
        {0x0203, number}}},
      {"range starting inside the run", {2, 0, 255, 65535},
       {{0x00BD, body({Words({4, 2}), rk(2, v2), rk(3, v3), Words({3})})},
        {0x027E, body({Words({4, 5}), rk(5, v5)})},
        {0x0203, number}}},
      {"run cut at the right edge", {0, 0, 2, 65535}, {{0x00BD, body({Words({4, 1}), rk(1, v1), rk(2, v2), Words({2})})}}},
      {"one cell of the run", {3, 0, 3, 65535}, {{0x027E, body({Words({4, 3}), rk(3, v3)})}}},
      {"row outside the range", {0, 5, 255, 9}, {}},
  };
  TCellRecordList row;
  row.Add(RK(4, 1, 1));
  row.Add(RK(4, 2, 2));
  row.Add(RK(4, 3, 3));
  // The nil item sits inside the row to show that neither writing nor measuring trips over it.
  row.Add(nullptr);
  row.Add(RK(4, 5, 5));
  auto seven = TNumberRecord::CreateFromData(4, 6, 15);
  seven->SetValue(Variant(7.0));
  row.Add(std::move(seven));
  for (const Case& c : cases) {
    const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { row.SaveRangeToStream(f, c.range); });
    EXPECT_EQ(bytes, RecordBytes(c.expected)) << c.name;
    EXPECT_EQ(row.TotalRangeSize(c.range, false), static_cast<int64_t>(bytes.size())) << c.name;
  }
  // The joined record takes 4 header bytes, 4 for row and first column, 3 * 6 for the cells and 2
  // for the last column, 28 in all; the RK cell takes 14 and the number 18.
  EXPECT_EQ(row.TotalSize(), (14 + 6 + 8) + 14 + 18);
  TCellRecordList empty;
  EXPECT_EQ(empty.TotalSize(), 0);
}

TEST(RowRecordList, PositionsAreRows) {
  TRowRecordList rows;
  // Adding row 3 to an empty list fills positions 0 to 2 with nil and returns the position used,
  // which equals the row.
  EXPECT_EQ(rows.AddRecord(RowRec(3)), 3);
  EXPECT_EQ(RowsOf(rows), (std::vector<int32_t>{-1, -1, -1, 3}));
  EXPECT_EQ(rows.TotalSize(), 20);
  EXPECT_EQ(MessageOf([&] { rows.AddRecord(RowRec(3)); }), XlsMessages::ErrDuplicatedRow);
  // A gap inside the list gives a message naming the row; an index past the end raises a plain
  // list error instead.
  EXPECT_EQ(MessageOf([&] { rows.Items(1); }), u"Missing ROW Record for row 1");
  EXPECT_THROW(rows.Items(10), EListError);
  // An empty position within the requested rows is an error here, not a size of zero, so callers
  // must choose ranges whose rows have records.
  EXPECT_EQ(MessageOf([&] { rows.TotalRangeSize({0, 2, 255, 3}, false); }), u"Missing ROW Record for row 2");
  EXPECT_EQ(rows.TotalRangeSize({0, 3, 255, 3}, false), 20);

  // Rows without a record can still be asked: height 0 and automatic height.
  EXPECT_EQ(rows.RowHeight(1), 0);
  EXPECT_TRUE(rows.IsAutoRowHeight(1));
  rows.AutoRowHeight(1, false);  // no record: nothing happens
  EXPECT_FALSE(rows.HasRow(1));
  // Unlike AutoRowHeight above, setting a height creates the missing record, which is why the
  // total later reaches 40.
  rows.SetRowHeight(1, 600);
  EXPECT_EQ(rows.RowHeight(1), 600);
  EXPECT_FALSE(rows.IsAutoRowHeight(1));
  rows.AutoRowHeight(1, true);
  EXPECT_TRUE(rows.IsAutoRowHeight(1));
  EXPECT_EQ(rows.TotalSize(), 40);

  rows.Items(3)->SetRowOutlineLevel(5);
  rows.Items(1)->SetRowOutlineLevel(2);
  TGutsRecord guts(0x0080, TRecordData(8, 0));
  rows.CalcGuts(guts);
  // The highest outline level among the rows is 5, stored one higher as the word 6.
  EXPECT_EQ(guts.RowLevel(), 6);
}

TEST(RowRecordList, DeletingRowsMovesTheLaterRecordsUp) {
  TRowRecordList rows;
  for (uint16_t r : {0, 2, 5, 6, 8, 9}) rows.AddRecord(RowRec(r));
  // Records 5 and 6 are removed, 8 and 9 move up by three to positions 5 and 6, and the row
  // numbers inside them must change as well.
  rows.DeleteRows(5, 3, SameSheet());  // rows 5 to 7
  EXPECT_EQ(RowsOf(rows), (std::vector<int32_t>{0, -1, 2, -1, -1, 5, 6}));
  EXPECT_EQ(rows.TotalSize(), 4 * 20);
}

TEST(RowRecordList, CopiedRowsAreInsertedAndRenumbered) {
  TRowRecordList rows;
  for (uint16_t r : {0, 1, 2, 3}) rows.AddRecord(RowRec(r));
  rows.Items(2)->SetHeight(222);
  rows.Items(3)->SetHeight(333);
  // Rows 2 to 3 are inserted twice before row 1. The source lies below the target and is itself
  // pushed down by 2 * 2 = 4 rows, yet the copies must hold the original 222 and 333; the old rows
  // 1 to 3 end up at 5 to 7.
  rows.InsertAndCopyRows(2, 3, 1, 2, SameSheet());
  EXPECT_EQ(RowsOf(rows), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  std::vector<int32_t> heights;
  for (int32_t i = 0; i < rows.Count(); ++i) heights.push_back(rows.RowHeight(i));
  EXPECT_EQ(heights, (std::vector<int32_t>{255, 222, 333, 222, 333, 255, 222, 333}));
  EXPECT_EQ(rows.TotalSize(), 8 * 20);

  // Copying rows without records inserts empty positions.
  TRowRecordList sparse;
  sparse.AddRecord(RowRec(0));
  // The source rows 4 and 5 lie beyond the end of the list, and the target at 2 does too. The list
  // grows to 2 + 2 = 4 positions without gaining a record.
  sparse.InsertAndCopyRows(4, 5, 2, 1, SameSheet());
  EXPECT_EQ(RowsOf(sparse), (std::vector<int32_t>{0, -1, -1, -1}));
}

TEST(BoundSheetRecordList, RenamingFollowsTheRecordSize) {
  TBoundSheetRecordList sheets;
  sheets.Add(TBoundSheetRecord::CreateNew(0, u"Sheet1"));
  sheets.Add(TBoundSheetRecord::CreateNew(0, u"Data"));
  const int64_t before = sheets.TotalSize();
  // Renaming goes through the list so that it can adjust its total: six more one-byte characters
  // add 6.
  sheets.SetSheetName(0, u"Sheet1Sheet1");
  EXPECT_EQ(sheets.TotalSize(), before + 6);
  EXPECT_EQ(sheets.SheetName(0), u"Sheet1Sheet1");
  sheets.SetSheetVisible(1, sv_Hidden);
  EXPECT_EQ(sheets.SheetVisible(1), sv_Hidden);
  EXPECT_EQ(static_cast<int64_t>(Written([&](TOle2File& f) { sheets.SaveToStream(f); }).size()), sheets.TotalSize());
}

}  // namespace

namespace {

TEST(ShrFmlaRecordList, OrderedByUnsignedKey) {
  TShrFmlaRecordList list;
  // Compared as signed numbers, 0xFFFF0001 would be negative and come first; it has to end up
  // last, at index 2.
  for (uint32_t key : {0xFFFF0001u, 0x00030002u, 0x00010005u}) {
    auto record = std::make_unique<TShrFmlaRecord>(0x04BC, Pattern(10, 1));
    record->Key = key;
    list.Add(std::move(record));
  }
  EXPECT_FALSE(list.Sorted());
  int32_t index = -1;
  EXPECT_TRUE(list.Find(0xFFFF0001u, index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(list.Items(0)->Key, 0x00010005u);
  EXPECT_FALSE(list.Find(0x00030003u, index));
  EXPECT_EQ(index, 2);
  // Ten body bytes and a four-byte header per record; the key adds nothing to the size.
  EXPECT_EQ(list.TotalSize(), 3 * 14);
  EXPECT_EQ(MessageOf([&] { list.Add(RK(0, 0, 1)); }), XlsMessages::ErrInternal);
}

}  // namespace
