/*
 * Loads chart sheets and unsupported sheets from hand-built sections, saves them and compares the
 * bytes with the expected records. LoadSection frames the records with BOF and EOF, hands the
 * sheet the loaded BOF and lets it read the rest from the stream; Saved collects what the sheet
 * writes. Not all records come back in place: INDEX and DIMENSIONS are dropped, a chart's code
 * name goes just before the EOF, and CONTINUE records found after a chart's EOF are written after
 * it. Block nesting matters as well, since a zoom inside a block does not become the sheet's zoom.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/unsupported_sheet.h"

namespace {

std::vector<uint8_t> AIBody(uint16_t r1, uint16_t r2) {
  std::vector<uint8_t> body = Words({0x0201, 0, 0, 11});
  // The 11 in the last word above is the length of this token: 0x3B, a sheet index, the first and
  // last row, then column 1 twice. AIBody(4, 9) thus refers to rows 4..9 of column 1.
  const std::vector<uint8_t> token = {0x3B, 0, 0, uint8_t(r1), uint8_t(r1 >> 8), uint8_t(r2), uint8_t(r2 >> 8),
                                      1,    0, 1, 0};
  body.insert(body.end(), token.begin(), token.end());
  return body;
}

const Rec kHeader{0x0014, {3, 0, 0, 'a', 'b', 'c'}};
const Rec kOuterZoom{0x00A0, Words({3, 4})};
const Rec kInnerZoom{0x00A0, Words({1, 2})};

// A chart section: records outside and inside BEGIN ... END blocks.
std::vector<Rec> ChartRecords() {
  return {kHeader,
          {0x020B, TRecordData(16, 0)},              // INDEX: dropped
          {0x0200, Words({0, 0, 9, 0, 0, 2, 0})},    // DIMENSIONS: remembered, dropped
          {0x1002, Words({0, 0, 0, 0, 10, 0, 10, 0})},
          {xlr_CHARTBEGIN, {}},
          kInnerZoom,
          {xlr_CHARTAI, AIBody(4, 9)},
          {xlr_CHARTBEGIN, {}},
          {0x1003, Words({1})},
          {xlr_CHARTEND, {}},
          {xlr_CHARTEND, {}},
          {xlr_CHARTEND, {}},  // stray: does not end the section
          kOuterZoom,
          {0x01BA, {1, 0, 0, 'C'}}};
}

std::vector<Rec> Kept(const std::vector<Rec>& records) {
  std::vector<Rec> kept;
  // INDEX and DIMENSIONS are not written back. The code name (0x01BA) is left out because the
  // sheet writes it at a place of its own, where the caller appends it.
  for (const Rec& r : records)
    if (r.id != 0x020B && r.id != 0x0200 && r.id != 0x01BA) kept.push_back(r);
  return kept;
}

// Loads BOF, the records and EOF (with trailing bytes) into the sheet.
template <class Sheet>
void LoadSection(Sheet& sheet, TTestGlobals& globals, uint16_t type, const std::vector<Rec>& records,
                 const std::vector<Rec>& after = {}) {
  std::vector<Rec> section{{0x0809, BofBody(type)}};
  section.insert(section.end(), records.begin(), records.end());
  section.push_back({0x000A, {}});
  section.insert(section.end(), after.begin(), after.end());
  WorkbookStream stream(RecordBytes(section));
  // The stream's constructor has read only the first header. Loading the BOF moves stream.Header
  // on to the next record, from which the sheet continues, and the sheet then takes ownership of
  // the BOF.
  std::unique_ptr<TBaseRecord> bof = stream.Load();
  sheet.LoadFromStream(stream.File(), stream.Header,
                       std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), &globals.Strings);
}

template <class Sheet>
std::vector<uint8_t> Saved(Sheet& sheet) {
  return Written([&](TOle2File& f) { sheet.SaveToStream(f); });
}

TEST(ChartSheet, RecordsComeBackInOrderWithoutDroppedOnes) {
  TTestGlobals globals;
  TRazChart chart(&globals);
  LoadSection(chart, globals, 0x0020, ChartRecords(), {{0x003C, {1, 2, 3}}});
  std::vector<Rec> expected{{0x0809, BofBody(0x0020)}};
  for (const Rec& r : Kept(ChartRecords())) expected.push_back(r);
  expected.push_back({0x01BA, {1, 0, 0, 'C'}});
  expected.push_back({0x000A, {}});
  expected.push_back({0x003C, {1, 2, 3}});  // the CONTINUE after the EOF goes back where it was
  std::vector<uint8_t> bytes = Saved(chart);
  EXPECT_EQ(bytes, RecordBytes(expected));
  EXPECT_EQ(chart.TotalSize(), int64_t(bytes.size()));
  EXPECT_EQ(chart.OriginalDimensions.LastRow, 9u);
  ASSERT_NE(chart.RemainingData, nullptr);
  EXPECT_EQ(chart.RemainingData->Data, (TRecordData{1, 2, 3}));
}

// What follows a chart sheet's EOF in CONTINUE records belongs to no other
// part of the workbook: the sheet writes it back after its EOF, every record
// of the chain in order.
TEST(ChartSheet, ContinueRecordsAfterTheEndAreWrittenBack) {
  TTestGlobals globals;
  TRazChart chart(&globals);
  const std::vector<Rec> after{{0x003C, {1, 2, 3}}, {0x003C, {}}, {0x003C, {4}}};
  LoadSection(chart, globals, 0x0020, {kHeader}, after);
  std::vector<Rec> expected{{0x0809, BofBody(0x0020)}, kHeader, {0x000A, {}}};
  expected.insert(expected.end(), after.begin(), after.end());
  const std::vector<uint8_t> bytes = Saved(chart);
  EXPECT_EQ(bytes, RecordBytes(expected));
  EXPECT_EQ(chart.TotalSize(), int64_t(bytes.size()));
  EXPECT_EQ(chart.TotalRangeSize(0, {0, 0, 0, 0}), int64_t(bytes.size()));
}

TEST(ChartSheet, OnlyRecordsOutsideBlocksAreCachedAndZoomIsAppended) {
  TTestGlobals globals;
  TRazChart chart(&globals);
  std::vector<Rec> records = ChartRecords();
  records.pop_back();  // no code name
  // With the code name gone, the outer zoom is the last record. The zoom inside the block stays in
  // the section, so a null Zoom() shows that it is not taken for the sheet's.
  records.erase(records.end() - 1);  // no outer zoom
  LoadSection(chart, globals, 0x0020, records);
  EXPECT_EQ(chart.Zoom(), nullptr);
  ASSERT_NE(chart.PageHeader(), nullptr);
  const int32_t count = chart.ChartRecords().Count();
  chart.AddZoomRecord();
  ASSERT_NE(chart.Zoom(), nullptr);
  EXPECT_EQ(chart.Zoom()->Zoom(), 100);
  EXPECT_EQ(chart.ChartRecords().Items(count), chart.Zoom());
  // A copy caches its own records, outside the blocks only.
  std::unique_ptr<TSheet> copy = TSheet::CopyTo(&chart);
  EXPECT_NE(copy->Zoom(), chart.Zoom());
  EXPECT_EQ(copy->Zoom()->Zoom(), 100);
}

TEST(ChartSheet, HeaderTextChangesTheSizeByTheRecordsChange) {
  TTestGlobals globals;
  TRazChart chart(&globals);
  LoadSection(chart, globals, 0x0020, ChartRecords());
  const int64_t before = chart.TotalSize();
  // The text grows from 3 characters to 13 at one byte each, hence the 10 bytes more.
  chart.SetHeaderFooterText(chart.PageHeader(), u"longer header");
  EXPECT_EQ(chart.TotalSize(), before + 10);
  EXPECT_EQ(chart.TotalSize(), int64_t(Saved(chart).size()));
}

TEST(ChartSheet, CopyHasNeitherRemainingDataNorCodeName) {
  TTestGlobals globals;
  TRazChart chart(&globals);
  LoadSection(chart, globals, 0x0020, ChartRecords(), {{0x003C, {1}}});
  std::unique_ptr<TSheet> copy = TSheet::CopyTo(&chart);
  auto& copied = static_cast<TRazChart&>(*copy);
  EXPECT_EQ(copied.RemainingData, nullptr);
  EXPECT_EQ(copied.CodeName(), nullptr);
  EXPECT_EQ(Saved(copied).size() + 8 + 5, Saved(chart).size());  // less the 8-byte CODENAME and the CONTINUE
  // Changing the copy's header must leave the source's text alone, so the two may not share the
  // record.
  copied.SetHeaderFooterText(copied.PageHeader(), u"x");
  EXPECT_EQ(chart.PageHeader()->Text(), u"abc");
}

TEST(ChartSheet, SeriesReferencesFollowRowsInsertedInTheirSheet) {
  TTestGlobals globals;
  TRazChart chart(&globals);
  TRazUnsupportedSheet macros(&globals);
  LoadSection(chart, globals, 0x0020, ChartRecords());
  LoadSection(macros, globals, 0x0040, {{xlr_CHARTAI, AIBody(4, 9)}});
  const std::vector<uint8_t> macrosBefore = Saved(macros);
  TSheetInfo info;
  info.InsSheet = 0;
  info.FormulaSheet = 1;
  info.GetSheet = [](uint16_t) { return 0; };
  // Three rows inserted at row 2 shift the reference from rows 4..9 to 7..12. The unsupported
  // sheet gets the same call and must keep its bytes.
  chart.ArrangeInsertRowsAndCols(2, 3, 0, 0, info);
  macros.ArrangeInsertRowsAndCols(2, 3, 0, 0, info);
  macros.InsertAndCopyRowsAndCols(0, 1, 2, 1, 0, 0, 0, 0, info, false);
  // The reference is at index 4 because INDEX and DIMENSIONS are not kept: header, 0x1002, begin,
  // inner zoom, then this record.
  EXPECT_EQ(chart.ChartRecords().Items(4)->Data, AIBody(7, 12));
  EXPECT_EQ(Saved(macros), macrosBefore);
}

TEST(ChartSheet, BrokenSectionsFailOrStopSafely) {
  TTestGlobals globals;
  TRazChart chart(&globals);
  // A second BOF inside the section makes the load fail, and the sheet then counts as not loaded,
  // so saving it fails too.
  EXPECT_EQ(MessageOf([&] {
              LoadSection(chart, globals, 0x0020, {{0x0809, BofBody(0x0020)}});
            }),
            u"Error reading Excel records. File invalid");
  EXPECT_EQ(MessageOf([&] { Saved(chart); }), u"A section of the workbook is not loaded");
  // Deep nesting cut short by the end of the stream.
  std::vector<uint8_t> bytes = RecordBytes({{0x0809, BofBody(0x0020)}});
  // Each four bytes are a header with id 0x1033 and an empty body. Neither an end record nor an
  // EOF follows, yet loading returns with the 100000 records kept.
  for (int i = 0; i < 100000; ++i) bytes.insert(bytes.end(), {0x33, 0x10, 0, 0});
  WorkbookStream stream(bytes);
  std::unique_ptr<TBaseRecord> bof = stream.Load();
  chart.LoadFromStream(stream.File(), stream.Header,
                       std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), &globals.Strings);
  EXPECT_EQ(chart.ChartRecords().Count(), 100000);
}

TEST(UnsupportedSheet, KeepsEveryRecordAndHasNoZoomOfItsOwn) {
  TTestGlobals globals;
  TRazUnsupportedSheet sheet(&globals);
  const std::vector<Rec> records{kHeader, {0x0200, Words({0, 0, 9, 0, 0, 2, 0})}, {0x0042, Words({1252})},
                                 {0x00D7, TRecordData(4, 0)}, {0x023E, Words({0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0})}};
  LoadSection(sheet, globals, 0x0040, records);
  // records[1] and records[3] (0x0200 and 0x00D7) are dropped, so the window record is at index 3
  // of expected, which the check of the copy relies on.
  std::vector<Rec> expected{{0x0809, BofBody(0x0040)}, kHeader, records[2], records[4], {0x000A, {}}};
  EXPECT_EQ(Saved(sheet), RecordBytes(expected));
  EXPECT_EQ(sheet.TotalSize(), int64_t(RecordBytes(expected).size()));
  EXPECT_NE(sheet.Window2(), nullptr);
  // Unlike on a chart sheet, this adds nothing: Zoom() stays null and the saved bytes do not
  // change.
  sheet.AddZoomRecord();
  EXPECT_EQ(sheet.Zoom(), nullptr);
  EXPECT_EQ(Saved(sheet), RecordBytes(expected));
  std::unique_ptr<TSheet> copy = TSheet::CopyTo(&sheet);
  // Only the first word differs: 0x06B6 loses the bits 0x0600 and becomes 0x00B6.
  expected[3].body = Words({0x00B6, 0, 0, 0x40, 0, 0, 0, 0, 0});  // a copied window is not selected
  EXPECT_EQ(Saved(static_cast<TRazUnsupportedSheet&>(*copy)), RecordBytes(expected));
  EXPECT_NE(copy->Window2(), sheet.Window2());
}

}  // namespace
