/*
 * Checks that a chart sheet's records keep their order and that row and column edits reach the
 * formulas inside its AI records. ChartSheet supplies the records, Load feeds them through a
 * stream into a TChartRecordList, and the tests then shift, copy, extract or clear and compare
 * Data with bodies built by AIBody. AI records are also counted in AICache, which has to stay in
 * step with the list. A small section class at the end tests the loaded state and the size rules
 * of TBaseSection.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/records/chart_records.h"
#include "xlsAdapter/records/record_section.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// An AI record whose formula is one 3-D area: rows r1..r2, columns c1..c2
// of the sheet extern-sheet entry 0 names.
std::vector<uint8_t> AIBody(uint16_t r1, uint16_t r2, uint8_t c1, uint8_t c2) {
  // The last word, 11, is the formula length: 1 token byte, 2 for the extern-sheet index, 4 for
  // the rows and 4 for the columns.
  std::vector<uint8_t> body = Words({0x0201, 0, 0, 11});
  const std::vector<uint8_t> token = {0x3B, 0, 0, uint8_t(r1), uint8_t(r1 >> 8), uint8_t(r2), uint8_t(r2 >> 8), c1, 0, c2, 0};
  body.insert(body.end(), token.begin(), token.end());
  return body;
}

TSheetInfo DataSheet() {
  TSheetInfo info;
  info.InsSheet = 0;
  info.FormulaSheet = 3;  // the chart sheet
  // Every extern-sheet entry leads to sheet 0, the same as InsSheet, so the references count as
  // pointing at the edited sheet although the chart itself is sheet 3.
  info.GetSheet = [](uint16_t) { return 0; };
  return info;
}

// Index 2 is the AI record with a formula and index 4 the one without; the tests address them by
// these positions.
std::vector<Rec> ChartSheet() {
  return {{xlr_CHARTBEGIN, {}},
          {0x1003, Words({0, 1, 2})},
          {xlr_CHARTAI, AIBody(4, 9, 1, 1)},
          {xlr_CHARTBEGIN, {}},
          {xlr_CHARTAI, Words({0, 0, 0, 0})},
          {xlr_CHARTEND, {}},
          {xlr_CHARTEND, {}}};
}

// Reads the records into a chart record list as the chart sheet loader does.
void Load(TChartRecordList& list, const std::vector<Rec>& records) {
  std::vector<uint8_t> bytes = RecordBytes(records);
  // An empty end record stops the loop below. Its header is seen before its body is loaded, so it
  // stays out of the list.
  bytes.insert(bytes.end(), {0x0A, 0, 0, 0});
  WorkbookStream stream(bytes);
  while (stream.Header.Id != 0x000A) list.Add(stream.Load());
}

TEST(ChartRecordList, RecordsAreWrittenBackInTheirNesting) {
  TChartRecordList list;
  Load(list, ChartSheet());
  // The AI record without a formula is cached too.
  EXPECT_EQ(list.AICache.Count(), 2);
  const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { list.SaveToStream(f); });
  EXPECT_EQ(bytes, RecordBytes(ChartSheet()));
  EXPECT_EQ(list.TotalSize(), static_cast<int64_t>(bytes.size()));
  EXPECT_NE(dynamic_cast<TBeginRecord*>(list.Items(3)), nullptr);
  EXPECT_NE(dynamic_cast<TEndRecord*>(list.Items(6)), nullptr);
}

TEST(ChartRecordList, InsertedRowsMoveTheSeriesReferences) {
  TChartRecordList list;
  Load(list, ChartSheet());
  // Two rows inserted at row 2 push rows 4..9 to 6..11.
  list.ArrangeInsertRowsAndCols(2, 2, 0, 0, DataSheet());
  EXPECT_EQ(list.Items(2)->Data, AIBody(6, 11, 1, 1));
  EXPECT_EQ(list.Items(4)->Data, Words({0, 0, 0, 0}));  // no formula: untouched
  // A copy takes plain row and column offsets and no position: 6..11 plus 3 gives 9..14.
  list.ArrangeCopyRowsAndCols(3, 0);
  EXPECT_EQ(list.Items(2)->Data, AIBody(9, 14, 1, 1));
  list.ArrangeInsertRowsAndCols(0, 0, 0, 2, DataSheet());  // two columns before the data
  EXPECT_EQ(list.Items(2)->Data, AIBody(9, 14, 3, 3));
  TSheetInfo otherSheet = DataSheet();
  otherSheet.GetSheet = [](uint16_t) { return 1; };
  list.ArrangeInsertRowsAndCols(0, 4, 0, 0, otherSheet);  // rows of another sheet
  EXPECT_EQ(list.Items(2)->Data, AIBody(9, 14, 3, 3));
  EXPECT_EQ(list.TotalSize(), static_cast<int64_t>(RecordBytes(ChartSheet()).size()));
}

TEST(ChartRecordList, DeletedAIRecordsLeaveTheCache) {
  TChartRecordList list;
  Load(list, ChartSheet());
  // Extract hands ownership to the caller. If the shift below still reached this record, five rows
  // at row 0 would turn its rows 4..9 into 9..14.
  std::unique_ptr<TBaseRecord> removed = list.Extract(2);
  EXPECT_EQ(list.AICache.Count(), 1);
  list.ArrangeInsertRowsAndCols(0, 5, 0, 0, DataSheet());
  EXPECT_EQ(removed->Data, AIBody(4, 9, 1, 1));
  list.Add(std::move(removed));
  EXPECT_EQ(list.AICache.Count(), 2);
  list.Clear();
  EXPECT_EQ(list.AICache.Count(), 0);
  EXPECT_EQ(list.TotalSize(), 0);
}

TEST(ChartAIRecord, BadFormulasRaiseTheChartError) {
  // A one-byte formula holding 0xFF. Construction accepts it; the error comes when a shift reads
  // the token.
  std::vector<uint8_t> unknown = Words({0, 0, 0, 1});
  unknown.push_back(0xFF);
  TChartAIRecord record(xlr_CHARTAI, unknown);
  EXPECT_EQ(MessageOf([&] { record.ArrangeInsertRowsAndCols(0, 1, 0, 0, DataSheet()); }),
            u"Error in Chart formula. Token Id: 0xFF");
  // The length says 40 but 2 bytes follow. The error comes when the formula is used, and Data must
  // stay as it was.
  TChartAIRecord tooLong(xlr_CHARTAI, Words({0, 0, 0, 40, 0}));
  EXPECT_EQ(MessageOf([&] { tooLong.ArrangeCopyRowsAndCols(1, 1); }), XlsMessages::ErrReadingRecord);
  EXPECT_EQ(tooLong.Data, Words({0, 0, 0, 40, 0}));
  // Three words are less than the 8 bytes that precede a formula, so creation itself fails.
  EXPECT_EQ(MessageOf([] { CreateRecord(xlr_CHARTAI, Words({0, 0, 0})); }), XlsMessages::ErrReadingRecord);
}

class TestSection : public TBaseSection {
 public:
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                      TSST*) override {
    FBOF = std::move(First);
    // The header passed in already describes the record after the BOF. The cast below relies on
    // the test's stream having an EOF record there.
    std::unique_ptr<TBaseRecord> last = LoadRecord(DataStream, RecordHeader);
    FEOF.reset(static_cast<TEOFRecord*>(last.release()));
  }
  void SaveToStream(TOle2File& DataStream) override {
    // Must come first: before a load and after Clear there are no records to save.
    CheckLoaded();
    FBOF->SaveToStream(DataStream);
    FEOF->SaveToStream(DataStream);
  }
  void SaveRangeToStream(TOle2File& DataStream, int32_t, const TXlsCellRange&) override { SaveToStream(DataStream); }
};

TEST(BaseSection, OwnSizeIsBothBounds) {
  TestSection section;
  EXPECT_EQ(MessageOf([&] { section.TotalSize(); }), XlsMessages::ErrSectionNotLoaded);
  EXPECT_EQ(MessageOf([&] { Written([&](TOle2File& f) { section.SaveToStream(f); }); }), XlsMessages::ErrSectionNotLoaded);
  const std::vector<uint8_t> bytes = RecordBytes({{xlr_BOF, Words({0x0600, 0x0020, 1, 2, 3, 4, 5, 6})}, {0x000A, {}}});
  WorkbookStream stream(bytes);
  std::unique_ptr<TBaseRecord> bof = stream.Load();
  section.LoadFromStream(stream.File(), stream.Header, std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())),
                         nullptr);
  // The BOF has a 4-byte header and 8 words, the EOF a bare 4-byte header.
  EXPECT_EQ(section.TotalSize(), 4 + 16 + 4);
  EXPECT_EQ(section.TotalRangeSize(0, WholeSheetRange), 4 + 16 + 4);
  EXPECT_EQ(Written([&](TOle2File& f) { section.SaveToStream(f); }), bytes);
  // Clear returns the section to the state in which asking for its size is an error.
  section.Clear();
  EXPECT_EQ(MessageOf([&] { section.TotalSize(); }), XlsMessages::ErrSectionNotLoaded);
}

}  // namespace
