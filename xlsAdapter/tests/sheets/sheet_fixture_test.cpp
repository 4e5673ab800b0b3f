// A workbook written by another program (tests/fixtures/make_sheet_fixture.py)
// is read sheet by sheet, written back and read again.
#include <gtest/gtest.h>

#include <set>

#include "platform/rtl/file_stream.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/worksheet.h"

namespace {

const String kSheetFixture = Utf8ToString(VLM_TEST_FIXTURES "/xlwt_sheet.xls");

// Hands over ownership with an unchecked cast, so the caller must already know the record's type;
// both callers here pass the record whose header said BOF.
template <class Record>
std::unique_ptr<Record> As(std::unique_ptr<TBaseRecord> record) {
  return std::unique_ptr<Record>(static_cast<Record*>(record.release()));
}

// The worksheets of a workbook stream and the bytes each section was read from.
struct Workbook {
  // Declared before the sheets built on it, so it is destroyed after them.
  TTestGlobals globals;
  std::vector<std::unique_ptr<TWorkSheet>> sheets;
  // Entry i is the raw section, BOF to EOF, of sheets[i].
  std::vector<std::vector<uint8_t>> sections;

  // Reads the globals (only their string table is kept) and every sheet.
  void Load(TOle2File& file) {
    file.SelectStream(u"Workbook");
    std::vector<uint8_t> stream(file.Length());
    file.ReadMem(stream.data(), stream.size());
    // The whole stream has just been read into memory; selecting it again starts the record walk
    // at the first byte.
    file.SelectStream(u"Workbook");
    TRecordHeader next = ReadRecordHeader(file);
    for (;;) {
      // LoadRecord takes the body of the record whose header is in next and then reads the
      // following header into next. After the EOF of the globals, next therefore already describes
      // the first sheet's BOF.
      std::unique_ptr<TBaseRecord> record = LoadRecord(file, next);
      if (auto* sst = dynamic_cast<TSSTRecord*>(record.get())) globals.Strings.Load(*sst);
      if (record->Id == xlr_EOF) break;
    }
    while (next.Id == xlr_BOF) {
      // The BOF header has been read already, so the section starts four bytes back. The same
      // read-ahead applies at the end, where the header after EOF has been read, so the section is
      // cut at the position minus 4.
      const int64_t start = file.Position() - 4;
      auto sheet = std::make_unique<TWorkSheet>(&globals);
      sheet->LoadFromStream(file, next, As<TBOFRecord>(LoadRecord(file, next)), &globals.Strings);
      sections.emplace_back(stream.begin() + start, stream.begin() + file.Position() - 4);
      sheets.push_back(std::move(sheet));
    }
  }
};

// Records a worksheet takes apart or drops; every other record is kept as read.
bool IsTakenApart(uint16_t id) {
  static const std::set<uint16_t> ids{0x0006, 0x0203, 0x027E, 0x0201, 0x0205, 0x0204, 0x00FD, 0x00D6,
                                      0x00BD, 0x00BE, 0x0208, 0x0200, 0x020B, 0x00D7, 0x007D, 0x001A,
                                      0x001B, 0x00E5, 0x0207, 0x04BC, 0x0221, 0x0236, 0x01B8, 0x0800};
  return ids.count(id) > 0;
}

// Used on both the section as read and the section as saved, so the two sides are filtered alike.
std::vector<Rec> KeptRecords(const std::vector<uint8_t>& section) {
  std::vector<Rec> kept;
  for (Rec& r : SplitRecords(section))
    if (!IsTakenApart(r.id)) kept.push_back(std::move(r));
  return kept;
}

class SheetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TFileStream input(kSheetFixture, fmOpenRead | fmShareDenyNone);
    TOle2File file(input);
    book.Load(file);
    // A fatal failure in SetUp keeps the test body from running, so the tests can index both
    // sheets.
    ASSERT_EQ(book.sheets.size(), 2u);
    // Writing the string table gives every text its index in the file.
    book.globals.Strings.FixRefs();
    // The table is saved here once, ahead of any sheet. Cells refer to their texts by index, so a
    // saved sheet has to be read back with this table.
    sstBytes = Written([&](TOle2File& f) { book.globals.Strings.SaveToStream(f); });
  }

  // The saved section read again with the string table as saved.
  std::unique_ptr<TWorkSheet> Reloaded(const std::vector<uint8_t>& section) {
    std::vector<uint8_t> bytes = sstBytes;
    bytes.insert(bytes.end(), section.begin(), section.end());
    WorkbookStream stream(bytes);
    // Stops with the BOF's header read but its body not, which is what the load of the sheet below
    // needs.
    for (;;) {
      std::unique_ptr<TBaseRecord> record = stream.Load();
      if (auto* sst = dynamic_cast<TSSTRecord*>(record.get())) reloadedStrings.Load(*sst);
      if (stream.Header.Id == xlr_BOF) break;
    }
    // A second set of globals keeps the reread sheet from finding its texts in the table of the
    // first.
    auto sheet = std::make_unique<TWorkSheet>(&reloadGlobals);
    sheet->LoadFromStream(stream.File(), stream.Header, As<TBOFRecord>(stream.Load()), &reloadedStrings);
    return sheet;
  }

  Workbook book;
  std::vector<uint8_t> sstBytes;
  TTestGlobals reloadGlobals;
  // Refers into reloadGlobals, so it has to stay declared after it.
  TSST& reloadedStrings = reloadGlobals.Strings;
};

TEST_F(SheetFixture, KeptRecordsKeepTheirBytesAndOrderAndTheSizeIsExact) {
  for (size_t i = 0; i < book.sheets.size(); ++i) {
    TWorkSheet& sheet = *book.sheets[i];
    std::vector<uint8_t> saved = Written([&](TOle2File& f) { sheet.SaveToStream(f); });
    EXPECT_EQ(int64_t(saved.size()), sheet.TotalSize()) << i;
    std::vector<Rec> before = KeptRecords(book.sections[i]), after = KeptRecords(saved);
    // Stops at a mismatch because the loop below indexes both lists by the same k.
    ASSERT_EQ(IdsOf(after), IdsOf(before)) << i;
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(after[k].body, before[k].body) << i << " " << k;
  }
}

TEST_F(SheetFixture, SectionIsWrittenInTheWorksheetOrder) {
  std::vector<uint16_t> groups;  // ids of the first sheet with repeats folded
  for (const Rec& r : SplitRecords(Written([&](TOle2File& f) { book.sheets[0]->SaveToStream(f); })))
    if (groups.empty() || groups.back() != r.id) groups.push_back(r.id);
  // The place of the id's first group. A missing id is reported and gives the length of groups, so
  // the remaining comparisons still run.
  auto position = [&](uint16_t id) {
    auto found = std::find(groups.begin(), groups.end(), id);
    EXPECT_NE(found, groups.end()) << id;
    return found - groups.begin();
  };
  EXPECT_EQ(groups.front(), xlr_BOF);
  EXPECT_EQ(groups.back(), xlr_EOF);
  EXPECT_LT(position(0x0081), position(0x001B));  // kept records before WINDOW2, then page breaks
  EXPECT_LT(position(0x001B), position(0x001A));
  EXPECT_LT(position(0x001A), position(0x007D));  // column infos
  EXPECT_LT(position(0x007D), position(0x0200));  // cells
  EXPECT_LT(position(0x0200), position(0x023E));  // WINDOW2 and what followed it
  EXPECT_LT(position(0x023E), position(0x00E5));  // merged areas
}

TEST_F(SheetFixture, WrittenSheetsReadBackWithTheSameContents) {
  for (size_t i = 0; i < book.sheets.size(); ++i) {
    TWorkSheet& sheet = *book.sheets[i];
    std::unique_ptr<TWorkSheet> again = Reloaded(Written([&](TOle2File& f) { sheet.SaveToStream(f); }));
    TCellList& cells = sheet.Cells().CellList();
    TCellList& read = again->Cells().CellList();
    ASSERT_EQ(again->Cells().RowList().Count(), sheet.Cells().RowList().Count());
    int32_t checked = 0;
    for (int32_t r = 0; r < sheet.Cells().RowList().Count(); ++r) {
      EXPECT_EQ(again->GetRowHeight(r), sheet.GetRowHeight(r)) << r;
      EXPECT_EQ(again->GetRowHidden(r), sheet.GetRowHidden(r)) << r;
      EXPECT_EQ(again->RowOutlineLevel(r), sheet.RowOutlineLevel(r)) << r;
      for (int32_t c = 0; c <= 8; ++c) {
        TXlsCellValue a = cells.Value(r, c), b = read.Value(r, c);
        EXPECT_EQ(b.XF, a.XF) << r << "," << c;
        EXPECT_EQ(b.IsFormula, a.IsFormula) << r << "," << c;
        // Compared as text, which lets one check serve numbers, strings and booleans.
        EXPECT_EQ(VarToStr(b.Value), VarToStr(a.Value)) << r << "," << c;
        // Counts the positions whose format index is not negative; the check after the loops keeps
        // the test from passing on sheets that read as empty both times.
        checked += a.XF >= 0;
      }
    }
    EXPECT_GT(checked, i == 0 ? 400 : 1);
    for (int32_t c = 0; c <= 8; ++c) {
      EXPECT_EQ(again->GetColWidth(c), sheet.GetColWidth(c)) << c;
      EXPECT_EQ(again->GetColHidden(c), sheet.GetColHidden(c)) << c;
    }
    ASSERT_EQ(again->CellMergedListCount(), sheet.CellMergedListCount());
    for (int32_t m = 0; m < sheet.CellMergedListCount(); ++m)
      EXPECT_EQ(again->CellMergedList(m), sheet.CellMergedList(m));
  }
}

TEST_F(SheetFixture, WhatTheOtherProgramWroteIsRead) {
  TWorkSheet& fish = *book.sheets[0];
  TCellList& cells = fish.Cells().CellList();
  EXPECT_EQ(cells.Value(0, 0).Value.AsString(), u"Section");
  EXPECT_EQ(cells.Value(3, 1).Value.AsDouble(), 300);
  EXPECT_EQ(cells.Value(2, 1).Value.AsDouble(), 2.5);
  EXPECT_TRUE(cells.Value(5, 3).IsFormula);
  EXPECT_TRUE(cells.Value(4, 4).Value.AsBoolean());
  EXPECT_EQ(fish.GetColWidth(0), 4000);
  EXPECT_TRUE(fish.GetColHidden(4));
  EXPECT_EQ(fish.ColOutlineLevel(5), 2);
  EXPECT_EQ(fish.GetRowHeight(5), 600);
  EXPECT_TRUE(fish.GetRowHidden(6));
  EXPECT_EQ(fish.RowOutlineLevel(7), 1);
  EXPECT_TRUE(fish.HasHPageBreak(40));
  EXPECT_TRUE(fish.HasVPageBreak(3));
  // The cell at row 83, column 1 lies in the area of columns 0 to 2 and rows 82 to 83; the range
  // is written left, top, right, bottom.
  EXPECT_EQ(fish.CellMergedBounds(83, 1), (TXlsCellRange{0, 82, 2, 83}));
  EXPECT_NE(fish.Window2(), nullptr);
  EXPECT_NE(fish.Pane(), nullptr);
  ASSERT_NE(fish.PageHeader(), nullptr);
  EXPECT_EQ(fish.PageHeader()->Text(), u"Fish counts");
  // One past the last row used: the merged area above ends at row 83.
  EXPECT_EQ(fish.OriginalDimensions.LastRow, 84u);
}

}  // namespace
