/*
 * Feeds hand-built records to the worksheet loader and checks cells, widths, formats, sizes and
 * the order of the records saved again. LoadedSheet puts the given records between a BOF and an
 * EOF, loads them, and keeps the sheet with the globals it needs; its saved bytes are split into
 * records for comparison. Other tests use a sheet that was never loaded, which takes cells and
 * formats but cannot be measured or saved. The last test starts from the built-in empty sheet.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/number_format.h"
#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/sheets/worksheet.h"

namespace {

// The two width records use different units: this one counts characters, the next one 256ths of a
// character, so 2560 there means ten characters.
Rec DefColWidth(uint16_t w) { return {0x0055, Words({w})}; }
Rec StandardWidth(uint16_t w) { return {0x0099, Words({w})}; }
Rec Window2() { return {0x023E, Words({0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0})}; }
// The last four words are the double 1.0 with its low word first, which is why only the final one,
// 0x3FF0, is not zero.
Rec NumberOne(uint16_t row, uint16_t col, uint16_t xf = 15) {
  std::vector<uint8_t> body = Words({row, col, xf, 0, 0, 0, 0x3FF0});
  return {0x0203, body};
}

// A worksheet section BOF ... EOF loaded from the records between.
struct LoadedSheet {
  // Comes before the sheet, which keeps its address and must be destroyed first.
  TTestGlobals globals;
  TWorkSheet sheet{&globals};

  // An error in the records leaves the constructor as an exception, and LoadError depends on that.
  explicit LoadedSheet(const std::vector<Rec>& records) {
    std::vector<Rec> section{{0x0809, BofBody(0x0010)}};
    section.insert(section.end(), records.begin(), records.end());
    section.push_back({0x000A, {}});
    WorkbookStream stream(RecordBytes(section));
    std::unique_ptr<TBaseRecord> bof = stream.Load();
    sheet.LoadFromStream(stream.File(), stream.Header,
                         std::unique_ptr<TBOFRecord>(static_cast<TBOFRecord*>(bof.release())), &globals.Strings);
  }
  std::vector<uint8_t> Saved() {
    return Written([&](TOle2File& file) { sheet.SaveToStream(file); });
  }
};

String LoadError(const std::vector<Rec>& records) {
  return MessageOf([&] { LoadedSheet loaded(records); });
}

// A default width in characters is turned into 293 units each: 8 gives 2344 and 10 gives 2930,
// which is also the width without any record. The standard width of 2560 counts only while the
// other record says 8; with 10 it is ignored. The order of the two records makes no difference.
TEST(WorkSheet, DefaultColumnWidthFromDefColWidthAndStandardWidth) {
  struct Case {
    std::vector<Rec> records;
    int32_t width;
  };
  const Case cases[] = {
      {{}, 2930},
      {{DefColWidth(8)}, 2344},
      {{DefColWidth(8), StandardWidth(2560)}, 2560},
      {{StandardWidth(2560), DefColWidth(8)}, 2560},
      {{StandardWidth(2560), DefColWidth(10)}, 2930},
      {{DefColWidth(10), StandardWidth(2560)}, 2930},
  };
  for (const Case& c : cases) {
    LoadedSheet loaded(c.records);
    EXPECT_EQ(loaded.sheet.DefColWidth(), c.width) << c.records.size();
    // Column 7 has no record of its own, so it must answer with the sheet's default.
    EXPECT_EQ(loaded.sheet.GetColWidth(7), c.width);
  }
  LoadedSheet withHeight({{0x0225, Words({0, 300})}});
  EXPECT_EQ(withHeight.sheet.DefRowHeight(), 300);
  EXPECT_EQ(withHeight.sheet.GetRowHeight(3), 300);
}

// A text result and a shared formula both belong to a formula read earlier. They may come some
// records after it, but with no formula at all there is nothing to attach them to, and the load
// fails.
TEST(WorkSheet, RecordsOutOfPlaceFailTheLoad) {
  const String invalid = u"Error reading Excel records. File invalid";
  EXPECT_EQ(LoadError({{0x0207, {0, 0, 0}}}), invalid);        // STRING without a formula
  EXPECT_EQ(LoadError({{0x04BC, TRecordData(10, 0)}}), invalid);  // SHRFMLA without a formula
  EXPECT_EQ(LoadError({{0x0809, BofBody(0x0010)}}), invalid);     // a BOF inside the section
}

// A file holds its cells row by row, but a row may come back after another
// one: every cell goes under its own row, in the order read.
TEST(WorkSheet, CellsOfARowThatComesBackGoUnderThatRow) {
  // One record with two cells: the row, the first column, a format and a packed number for each
  // cell, and the last column at the end.
  const Rec mulrk{0x00BD, Words({2, 3, 15, 0, 0x3FF0, 15, 0, 0x4000, 4})};  // row 2, columns 3 and 4
  // The rows alternate 2, 1, 2, 1, 2, 1. Row 1 must collect columns 0, 2 and 5, and row 2 columns
  // 1, 3, 4 and 6, with the run staying together between its neighbours.
  LoadedSheet loaded({NumberOne(2, 1), NumberOne(1, 0), mulrk, NumberOne(1, 2), NumberOne(2, 6), NumberOne(1, 5)});
  const TCellList& cells = loaded.sheet.Cells().CellList();
  const std::vector<std::vector<int32_t>> expected{{}, {0, 2, 5}, {1, 3, 4, 6}};
  // The list is indexed by row number, so row 0 has an empty entry although no cell was read for
  // it.
  ASSERT_EQ(cells.Count(), 3);
  for (int32_t r = 0; r < 3; ++r) {
    std::vector<int32_t> columns;
    for (int32_t i = 0; i < cells.Items(r)->Count(); ++i) {
      EXPECT_EQ(cells.Items(r)->Items(i)->Row(), r);
      columns.push_back(cells.Items(r)->Items(i)->Column());
    }
    EXPECT_EQ(columns, expected[r]) << "row " << r;
  }
}

// The cells of one row read one after another go to that row's list without
// finding it again: out of column order, the same cell twice, or a run over
// cells already placed, the row reads as it does when a cell of another row
// comes between each two of its cells.
TEST(WorkSheet, CellsOfOneRowInARowReadAsWithOtherRowsBetween) {
  // Makes a number cell in row 1. Only the high word of the double is given, which is enough for
  // small whole numbers: 0x3FF0 is 1, 0x4000 is 2, 0x4014 is 5.
  auto number = [](uint16_t col, uint16_t high) { return Rec{0x0203, Words({1, col, 15, 0, 0, 0, high})}; };
  const Rec mulrk{0x00BD, Words({1, 2, 15, 0, 0x3FF0, 15, 0, 0x4000, 15, 0, 0x4010, 4})};  // columns 2..4
  const std::vector<std::vector<Rec>> cases{
      {number(5, 0x3FF0), number(2, 0x4000), number(7, 0x4008)},  // out of column order
      {number(3, 0x3FF0), number(3, 0x4000)},                     // the same cell twice
      {number(3, 0x4014), mulrk},                                 // a run over a placed cell
      {mulrk, number(3, 0x4014), number(1, 0x4018)},              // cells into and before a run
  };
  // Describes each cell of row 1 as column, stored value and the value found by looking that
  // column up; a lone 1 in column 5 gives "5=1/1". With the same cell present twice the last two
  // can differ, so both the list and the lookup are compared.
  auto rowOne = [](const std::vector<Rec>& records) {
    LoadedSheet loaded(records);
    TCellList& cells = loaded.sheet.Cells().CellList();
    std::vector<String> seen;
    for (int32_t i = 0; i < cells.Items(1)->Count(); ++i) {
      const int32_t col = cells.Items(1)->Items(i)->Column();
      seen.push_back(IntToStr(col) + u"=" + VarToStr(cells.Items(1)->Items(i)->GetValue()) + u"/" +
                     VarToStr(cells.Value(1, col).Value));
    }
    return seen;
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    std::vector<Rec> apart;
    for (size_t i = 0; i < cases[c].size(); ++i) {
      apart.push_back(cases[c][i]);
      // A cell in row 2 or below after each cell of row 1 makes the loader leave that row, so it
      // has to find the row again for the next one.
      apart.push_back(NumberOne(static_cast<uint16_t>(2 + i), 0));
    }
    const std::vector<String> together = rowOne(cases[c]);
    // Two empty results would be equal as well and prove nothing.
    EXPECT_FALSE(together.empty());
    EXPECT_EQ(together, rowOne(apart)) << "case " << c;
  }
}

// A damaged file may give one cell twice. A value or formula set there, or
// a clearing, takes the place of both: no value read from the file shows
// through again afterwards.
TEST(WorkSheet, ACellTheFileGaveTwiceIsReplacedWhole) {
  auto number = [](uint16_t high) { return Rec{0x0203, Words({1, 3, 15, 0, 0, 0, high})}; };
  // Each case changes the sheet, so each gets a freshly loaded one with the values 1 and 2 both at
  // row 1, column 3.
  auto loadTwice = [&] { return std::make_unique<LoadedSheet>(std::vector<Rec>{number(0x3FF0), number(0x4000)}); };
  // Clearing the cells may shorten the list until it has no row 1, so the count is checked before
  // that row is read.
  auto cellsAt = [](TCellList& cells) {
    int32_t count = 0;
    for (int32_t i = 0; cells.Count() > 1 && i < cells.Items(1)->Count(); ++i)
      count += cells.Items(1)->Items(i)->Column() == 3;
    return count;
  };
  TXlsCellValue five;
  five.Value = Variant(5.0);
  const struct {
    const char* road;
    std::function<void(TCellList&)> set;
    String expected;
  } cases[] = {
      {"value", [&](TCellList& c) { c.SetValueX2(1, 3, five, {}, false); }, u"5"},
      {"formula", [](TCellList& c) { c.AssignFormulaX(1, 3, u"=2*3", Variant(6.0), false); }, u"6"},
      {"clearing", [](TCellList& c) { c.SetValueX2(1, 3, TXlsCellValue(), {}, false); }, u""},
      {"formula text cleared", [](TCellList& c) { c.AssignFormulaX(1, 3, u"", Variant(), false); }, u""},
  };
  for (const auto& c : cases) {
    auto loaded = loadTwice();
    TCellList& cells = loaded->sheet.Cells().CellList();
    c.set(cells);
    EXPECT_EQ(VarToStr(cells.Value(1, 3).Value), c.expected) << c.road;
    // One cell must remain after a value or formula, and none after a clearing. Were only one of
    // the two replaced, the count would be one too high, and the other could still answer a
    // lookup.
    EXPECT_EQ(cellsAt(cells), c.expected.empty() ? 0 : 1) << c.road;
    EXPECT_EQ(loaded->sheet.TotalSize(), int64_t(loaded->Saved().size())) << c.road;
  }
}

// Measuring has to fail in the same way as writing, so that a caller who asks for the size first
// gets the error and not a number.
TEST(WorkSheet, SavingANeverLoadedSheetFails) {
  TTestGlobals globals;
  TWorkSheet sheet(&globals);
  EXPECT_EQ(MessageOf([&] { sheet.TotalSize(); }), u"A section of the workbook is not loaded");
  EXPECT_EQ(MessageOf([&] { Written([&](TOle2File& f) { sheet.SaveToStream(f); }); }),
            u"A section of the workbook is not loaded");
}

TEST(WorkSheet, KeptRecordsAreWrittenInOrderAroundTheParsedParts) {
  const Rec calcMode{0x000D, Words({1})};
  const Rec guts{0x0080, TRecordData(8, 0)};
  const Rec selection{0x001D, TRecordData(15, 3)};
  const Rec hBreaks{0x001B, Words({1, 10, 0, 255})};
  // The page breaks stand before the column width here and come out after it: parsed parts are
  // written at their own fixed place, while kept records hold their order among themselves.
  LoadedSheet loaded({calcMode,
                      {0x020B, TRecordData(16, 0)},  // INDEX: dropped
                      guts,
                      hBreaks,
                      DefColWidth(8),
                      {0x007D, Words({2, 3, 3000, 15, 0, 0})},
                      {0x0200, Words({0, 0, 5, 0, 0, 4, 0})},
                      {0x0208, Words({4, 0, 4, 255, 0, 0, 0x0100, 15})},
                      NumberOne(4, 1),
                      NumberOne(4, 2),
                      {0x00D7, TRecordData(6, 0)},  // DBCELL: dropped
                      Window2(),
                      selection,
                      {0x00E5, Words({1, 1, 2, 0, 1})}});
  // The bound read from the file is one past the last row, so 5 stands for a last cell in row 4.
  EXPECT_EQ(loaded.sheet.OriginalDimensions.LastRow, 5u);
  std::vector<uint8_t> bytes = loaded.Saved();
  EXPECT_EQ(int64_t(bytes.size()), loaded.sheet.TotalSize());
  std::vector<Rec> records = SplitRecords(bytes);
  EXPECT_EQ(IdsOf(records), (std::vector<uint16_t>{0x0809, 0x000D, 0x0080, 0x0055, 0x001B, 0x007D, 0x0200,
                                                   0x0208, 0x0203, 0x0203, 0x023E, 0x001D, 0x00E5, 0x000A}));
  EXPECT_EQ(records[1].body, calcMode.body);
  EXPECT_EQ(records[11].body, selection.body);
  EXPECT_EQ(records[4].body, hBreaks.body);
  // The sheet's shortcuts must point at the very records in the kept lists; a separate copy could
  // be changed without the change being saved.
  EXPECT_EQ(loaded.sheet.Window2(), loaded.sheet.MiscRecords2().Items(0));
  EXPECT_EQ(loaded.sheet.Guts(), loaded.sheet.MiscRecords1().Items(1));
}

TEST(WorkSheet, GutsIsMadeWhenNeededAndRecomputedOnSave) {
  LoadedSheet loaded({{0x000D, Words({1})}, {0x0225, Words({0, 255})}, Window2()});
  // The level 9 reads back as 1, which is its lowest three bits; it is not cut down to 7.
  loaded.sheet.SetRowOulineLevel(3, 9);
  EXPECT_EQ(loaded.sheet.RowOutlineLevel(3), 1);
  loaded.sheet.SetColOulineLevel(2, 3);
  EXPECT_EQ(loaded.sheet.ColOutlineLevel(2), 3);
  ASSERT_NE(loaded.sheet.Guts(), nullptr);
  EXPECT_EQ(loaded.sheet.MiscRecords1().Items(1), loaded.sheet.Guts());  // before DEFAULTROWHEIGHT
  std::vector<Rec> records = SplitRecords(loaded.Saved());
  EXPECT_EQ(records[2].id, 0x0080);
  // The record holds two gutter sizes and two level counts. Each size is 29 plus 12 per level, so
  // row level 1 gives 41 and column level 3 gives 65. The counts are one more than the deepest
  // level: 2 and 4.
  EXPECT_EQ(records[2].body, Words({29 + 12, 29 + 36, 2, 4}));
  // The levels set above only mark the record as out of date; saving works out the numbers and
  // clears the mark.
  EXPECT_FALSE(loaded.sheet.Guts()->RecalcNeeded);
}

TEST(WorkSheet, RowAndColumnPropertiesWithAndWithoutRecords) {
  TTestGlobals globals;
  TWorkSheet sheet(&globals);
  TCellList& cells = sheet.Cells().CellList();
  // Without records the heights and widths are the defaults, and a format of -1 means that none is
  // set.
  EXPECT_EQ(sheet.GetRowHeight(10), 255);
  EXPECT_EQ(sheet.GetColWidth(10), 2930);
  EXPECT_FALSE(sheet.GetRowHidden(10));
  EXPECT_EQ(sheet.GetRowFormat(10), -1);
  EXPECT_EQ(sheet.GetColFormat(10), -1);
  EXPECT_EQ(sheet.RowOutlineLevel(10), 0);

  // Showing a column that has no record must not create one. Hiding it does, with the default
  // width and format 15.
  sheet.SetColHidden(4, false);
  EXPECT_EQ(sheet.Columns().Count(), 0);
  sheet.SetColHidden(4, true);
  // With the second argument a hidden column counts as 0 wide; without it the width it will have
  // when shown again is returned.
  EXPECT_EQ(sheet.GetColWidth(4, true), 0);
  EXPECT_EQ(sheet.GetColWidth(4), 2930);
  EXPECT_EQ(sheet.GetColFormat(4), 15);
  // A column with the width 0 would stay invisible after being shown, so it comes back with the
  // default width.
  sheet.SetColWidth(4, 0);
  sheet.SetColHidden(4, false);
  EXPECT_EQ(sheet.GetColWidth(4), 2930);
  EXPECT_FALSE(sheet.GetColHidden(4));

  sheet.SetRowHeight(2, 400);
  EXPECT_EQ(sheet.GetRowHeight(2), 400);
  // A height set by hand ends the automatic height of the row, and hiding the row keeps the 400
  // for later.
  EXPECT_FALSE(sheet.Cells().RowList().IsAutoRowHeight(2));
  sheet.SetRowHidden(2, true);
  EXPECT_EQ(sheet.GetRowHeight(2, true), 0);
  EXPECT_EQ(sheet.GetRowHeight(2, false), 400);

  TXlsCellValue v;
  v.Value = 1.0;
  cells.SetValueX2(1, 3, v, {}, false);
  cells.SetValueX2(1, 5, v, {}, false);
  cells.SetValueX2(2, 5, v, {}, false);
  sheet.SetRowFormat(1, 30);
  EXPECT_EQ(sheet.GetRowFormat(1), 30);
  EXPECT_EQ(cells.Value(1, 3).XF, 30);
  EXPECT_EQ(cells.Value(1, 5).XF, 30);
  // A format for a whole row or column is also written into the cells already there, so for cell
  // (1, 5), which lies in both, the later call wins: first 30, then 31.
  sheet.SetColFormat(5, 31);
  EXPECT_EQ(cells.Value(1, 5).XF, 31);
  EXPECT_EQ(cells.Value(2, 5).XF, 31);
  cells.SetValueX2(7, 5, v, {}, false);
  EXPECT_EQ(cells.Value(7, 5).XF, 31);  // set later: the column's format is its default
  cells.SetValueX2(1, 6, v, {}, false);
  EXPECT_EQ(cells.Value(1, 6).XF, 30);  // the row's format comes first
}

TEST(WorkSheet, HiddenRowSetAndClearedIsTrimmedByTheNextAssignment) {
  TTestGlobals globals;
  TWorkSheet sheet(&globals);
  TCellList& cells = sheet.Cells().CellList();
  // Showing the row again leaves an entry at index 8 that says nothing. Setting a cell in row 2
  // drops such entries from the end, which leaves rows 0 to 2 and a count of 3.
  sheet.SetRowHidden(8, true);
  sheet.SetRowHidden(8, false);
  TXlsCellValue v;
  v.Value = 1.0;
  cells.SetValueX2(2, 0, v, {}, false);
  EXPECT_EQ(sheet.Cells().RowList().Count(), 3);
}

// A section whose window records end with WINDOW2 (no SELECTION after it)
// still takes a zoom and frozen panes: their records go right after WINDOW2.
TEST(WorkSheet, ZoomAndPaneFollowAWindow2ThatEndsTheSection) {
  LoadedSheet loaded({Window2()});
  TSheetSettings settings(loaded.sheet);
  // The zoom is set before the panes, yet the pane record 0x0041 is saved ahead of the zoom record
  // 0x00A0.
  settings.SetSheetZoom(150);
  EXPECT_EQ(settings.SheetZoom(), 150);
  settings.FreezePanes(2, 1);
  int32_t row = 0, col = 0;
  settings.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 1);
  const std::vector<uint8_t> bytes = loaded.Saved();
  EXPECT_EQ(int64_t(bytes.size()), loaded.sheet.TotalSize());
  EXPECT_EQ(IdsOf(SplitRecords(bytes)), (std::vector<uint16_t>{0x0809, 0x0200, 0x023E, 0x0041, 0x00A0, 0x000A}));
  // A section without WINDOW2 has no place for them: nothing is made.
  LoadedSheet bare({});
  TSheetSettings bareSettings(bare.sheet);
  bareSettings.SetSheetZoom(150);
  bareSettings.FreezePanes(2, 1);
  // The calls pass without an error, and the zoom still reads as the default of 100.
  EXPECT_EQ(bareSettings.SheetZoom(), 100);
  EXPECT_EQ(IdsOf(SplitRecords(bare.Saved())), (std::vector<uint16_t>{0x0809, 0x0200, 0x000A}));
}

}  // namespace

namespace {

TEST(WorkSheetTemplate, NewSheetIsTheEmptyWorkbooksFirstSheet) {
  TTestGlobals globals;
  std::unique_ptr<TWorkSheet> sheet = TWorkSheet::CreateFromData(&globals, &globals.Strings);
  EXPECT_EQ(sheet->DefColWidth(), 2344);
  EXPECT_EQ(sheet->DefRowHeight(), 255);
  EXPECT_EQ(sheet->Zoom(), nullptr);
  EXPECT_EQ(sheet->Pane(), nullptr);
  EXPECT_NE(sheet->Setup(), nullptr);
  const std::vector<uint8_t> bytes = Written([&](TOle2File& f) { sheet->SaveToStream(f); });
  EXPECT_EQ(int64_t(bytes.size()), sheet->TotalSize());
  std::vector<Rec> records = SplitRecords(bytes);
  EXPECT_EQ(IdsOf(records), (std::vector<uint16_t>{0x0809, 0x000D, 0x000C, 0x000F, 0x0011, 0x0010, 0x005F, 0x002A,
                                                   0x002B, 0x0082, 0x0080, 0x0225, 0x0081, 0x0014, 0x0015, 0x0083,
                                                   0x0084, 0x00A1, 0x0055, 0x0200, 0x023E, 0x001D, 0x00EF, 0x000A}));
  // The used area of a sheet without cells: all bounds are 0 except the end of the columns, which
  // is 1.
  EXPECT_EQ(records[19].body, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));

  TXlsCellValue v;
  v.Value = 3.0;
  sheet->Cells().CellList().SetValueX2(4, 4, v, {}, false);
  sheet->SetColWidth(2, 100);
  sheet->ClearValues(&globals.Strings);
  // Clearing has to undo both the cell and the column width, so the sheet saves byte for byte as
  // it did when it was new.
  EXPECT_EQ(Written([&](TOle2File& f) { sheet->SaveToStream(f); }), bytes);
}

}  // namespace
