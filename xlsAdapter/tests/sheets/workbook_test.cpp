// Whole workbook streams: synthetic streams for the load and save rules, and
// a workbook written by another program (fixtures/make_workbook_fixture.py)
// loaded, saved and loaded again.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/needs_tool.h"
#include "platform/rtl/file_stream.h"
#include "platform/rtl/format.h"
#include "xlsAdapter/formulas/formula_messages.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/tests/sheets/sheet_test_support.h"
#include "xlsAdapter/sheets/unsupported_sheet.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/sheets/worksheet_autofilter.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// This record has no body; its presence alone marks the workbook as having macros.
const Rec ObProj{0x00D3, {}};

// The length is counted in characters and the flag byte 0 says one byte per character, so names
// beyond ASCII have to be passed as Latin-1 bytes.
Rec CodeName(const char* name) { return {0x01BA, Join({Words({uint16_t(std::strlen(name))}), {0}, Latin1(name)})}; }

// The two option words differ in bit 0x0200 alone, which is the sheet's selected flag.
Rec Window2(bool selected) { return {0x023E, Words({uint16_t(selected ? 0x06B6 : 0x04B6), 0, 0, 64, 0, 0, 0, 0, 0})}; }

// Row, column and XF index 15 take six bytes and the double the next eight, 14 in all. The double
// is copied in the machine's own byte order, which matches the file format on a little-endian
// machine.
Rec Number(uint16_t row, uint16_t col, double value) {
  std::vector<uint8_t> body = Words({row, col, 15});
  body.resize(14);
  std::memcpy(body.data() + 6, &value, 8);
  return {0x0203, body};
}

// A worksheet section: BOF, a number in A1, WINDOW2, EOF, and extra records before EOF.
std::vector<Rec> Sheet(double value, bool selected = false, std::vector<Rec> extra = {}) {
  std::vector<Rec> records{Bof(0x0010), Number(0, 0, value), Window2(selected)};
  records.insert(records.end(), extra.begin(), extra.end());
  records.push_back(Eof);
  return records;
}

std::vector<Rec> Concat(std::initializer_list<std::vector<Rec>> sections) {
  std::vector<Rec> records;
  for (const auto& s : sections) records.insert(records.end(), s.begin(), s.end());
  return records;
}

// A compound document whose workbook stream holds the bytes.
class StreamDocument {
 public:
  explicit StreamDocument(const std::vector<uint8_t>& workbook) {
    LoadStream(FBytes, BuildCompoundDocument({{u"Workbook", workbook}}).Bytes);
    FFile = std::make_unique<TOle2File>(FBytes);
    FFile->SelectStream(u"Workbook");
  }
  TOle2File& File() { return *FFile; }

 private:
  // Declared before FFile, which is opened on it, so that it is destroyed after the document.
  TMemoryStream FBytes;
  std::unique_ptr<TOle2File> FFile;
};

// Loads a workbook stream.
void LoadSaved(TWorkbook& workbook, const std::vector<uint8_t>& bytes) {
  // The document goes away when this function returns. The tests go on using the workbook, so a
  // load must not leave it dependent on the stream.
  StreamDocument document(bytes);
  workbook.LoadFromStream(document.File());
}

// The tail is added as raw bytes, which allows padding or a cut-off header that could not be given
// as a record.
void Load(TWorkbook& workbook, const std::vector<Rec>& records, std::vector<uint8_t> tail = {}) {
  std::vector<uint8_t> bytes = RecordBytes(records);
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  LoadSaved(workbook, bytes);
}

// Where the sheet list of a workbook stream says each sheet begins.
std::vector<uint32_t> SheetOffsets(const std::vector<uint8_t>& bytes) {
  // The offsets count from the start of the workbook stream, so they can be used directly as
  // indexes into the saved bytes.
  std::vector<uint32_t> offsets;
  for (const Rec& r : SplitRecords(bytes))
    if (r.id == 0x0085) offsets.push_back(GetLongWord(r.body, 0));
  return offsets;
}

// The false asks for a save without recalculation, which keeps the results stored with formulas.
std::vector<uint8_t> Saved(TWorkbook& workbook) {
  return Written([&](TOle2File& f) { workbook.SaveToStream(f, false); });
}

double A1(TWorkbook& workbook, int32_t sheet) {
  return workbook.WorkSheets(sheet)->Cells().CellList().Value(0, 0).Value.AsDouble();
}

TEST(Workbook, ReadingStopsAfterTheLastListedSheet) {
  TWorkbook workbook;
  // The list names two sheets, so the loose NUMBER and the third section behind them are not
  // reached. Between two listed sections the same NUMBER would make the load fail.
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1), Sheet(2),
                         {Number(0, 0, 3)}, Sheet(4)}));
  ASSERT_EQ(workbook.Sheets().Count(), 2);
  EXPECT_EQ(A1(workbook, 1), 2);
}

TEST(Workbook, WithoutASheetListSectionsAreReadUpToZeroPadding) {
  TWorkbook workbook;
  // With no list to count by, the sections themselves decide how many sheets there are. The eight
  // zero bytes do not begin a BOF and end the reading without an error.
  Load(workbook, Concat({{Bof(5), Eof}, Sheet(1), Sheet(2)}), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(workbook.Sheets().Count(), 2);
  EXPECT_EQ(workbook.Globals().SheetCount(), 0);
  // The sheet list and the sections disagree: the workbook cannot be saved.
  EXPECT_EQ(MessageOf([&] { Saved(workbook); }), XlsMessages::ErrExcelInvalid);

  TWorkbook short3;
  // Three bytes are too few for a four-byte record header, so they end the reading too, although
  // they begin like a BOF.
  Load(short3, Concat({{Bof(5), Eof}, Sheet(1)}), {0x09, 0x08, 0x10});
  EXPECT_EQ(short3.Sheets().Count(), 1);
}

// The refusal comes before anything is prepared for writing: a workbook with
// macros whose sheets have no place in the sheet list is refused with the
// same message, and its sheets get no code names.
TEST(Workbook, AMacroWorkbookWithoutASheetListIsRefusedBeforeItsSheetsGetCodeNames) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), ObProj, Eof}, Sheet(1), Sheet(2)}), std::vector<uint8_t>(8, 0));
  ASSERT_EQ(workbook.Sheets().Count(), 2);
  EXPECT_EQ(MessageOf([&] { Saved(workbook); }), XlsMessages::ErrExcelInvalid);
  for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(TSheetSettings(*workbook.Sheets().Items(i)).CodeName(), u"") << i;
}

TEST(Workbook, StrayRecordsBetweenSections) {
  TWorkbook workbook;
  // An extra EOF is passed over, both in front of the first sheet and between two sheets. Any
  // other record in those places, such as the NUMBER below, is refused.
  Load(workbook, Concat({{Bof(5), BoundSheet("A"), BoundSheet("B"), Eof, Eof}, Sheet(1), {Eof}, Sheet(2)}));
  EXPECT_EQ(workbook.Sheets().Count(), 2);

  TWorkbook broken;
  EXPECT_EQ(MessageOf([&] {
              Load(broken, Concat({{Bof(5), BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1), {Number(0, 0, 1)},
                                   Sheet(2)}));
            }),
            XlsMessages::ErrExcelInvalid);
  // What was read before the failure stays.
  EXPECT_EQ(broken.Globals().SheetCount(), 2);
  EXPECT_EQ(broken.Sheets().Count(), 1);
}

TEST(Workbook, MacroSheetIsKeptAsReadAndOffsetsPointAtEachBof) {
  // BOF type 0x0040 is neither a worksheet nor a chart, so the section is held as an unsupported
  // sheet. It must come back byte for byte, including records such as 0x0042 that it shares with
  // the globals.
  const std::vector<Rec> macroSheet{Bof(0x0040), {0x0042, Words({1252})}, Number(0, 0, 5), Window2(false), Eof};
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("Macro1"), BoundSheet("C"), Eof}, Sheet(1),
                         macroSheet, Sheet(3, true)}));
  ASSERT_EQ(workbook.Sheets().Count(), 3);
  EXPECT_FALSE(workbook.IsWorksheet(1));
  EXPECT_NE(dynamic_cast<TRazUnsupportedSheet*>(workbook.Sheets().Items(1)), nullptr);

  std::vector<uint8_t> bytes = Saved(workbook);
  const std::vector<uint8_t> macroBytes = RecordBytes(macroSheet);
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), macroBytes.begin(), macroBytes.end()), bytes.end());
  const std::vector<uint32_t> offsets = SheetOffsets(bytes);
  ASSERT_EQ(offsets.size(), 3u);
  // The first sheet begins right behind the globals, so its offset equals their size, and the next
  // one follows after the first sheet's TotalSize. An error in either size would shift the offsets
  // behind it.
  EXPECT_EQ(offsets[0], workbook.Globals().TotalSize());
  const uint16_t types[] = {0x0010, 0x0040, 0x0010};
  for (size_t i = 0; i < offsets.size(); ++i) {
    ASSERT_LT(offsets[i] + 8, bytes.size());
    EXPECT_EQ(GetWord(bytes, offsets[i]), 0x0809) << i;
    // The substream type is the word at byte 6 of a BOF: four bytes of header and two of version
    // come before it.
    EXPECT_EQ(GetWord(bytes, offsets[i] + 6), types[i]) << i;
  }
  EXPECT_EQ(offsets[1] - offsets[0], workbook.Sheets().Items(0)->TotalSize());
  // The saved stream loads again into the same sheets.
  TWorkbook again;
  LoadSaved(again, bytes);
  ASSERT_EQ(again.Sheets().Count(), 3);
  EXPECT_EQ(A1(again, 2), 3);
  // Saving what was just saved and loaded must change nothing, which also shows that the offsets
  // are worked out the same way again.
  EXPECT_EQ(Saved(again), bytes);
}

// A workbook saved after changes asks its reader to calculate again: the
// results stored with formulas read from a file are dropped as the sheets are
// written; a save without changes keeps them.
TEST(Workbook, ARecalculatingSaveDropsTheResultsOfFormulasReadFromTheFile) {
  // The body of a FORMULA for row 1, column 0 with XF 15: six bytes of position and format, the
  // stored result 7.5 in bytes 6 to 13, eight bytes of flags, chain and token length, then three
  // bytes of tokens, 25 in all.
  std::vector<uint8_t> formula = Words({1, 0, 15});
  const double cached = 7.5;
  formula.resize(14);
  std::memcpy(formula.data() + 6, &cached, 8);
  const std::vector<uint8_t> tail = Words({0, 0, 0, 3});  // flags, chain, 3 bytes of tokens
  formula.insert(formula.end(), tail.begin(), tail.end());
  formula.insert(formula.end(), {0x1E, 0x02, 0x00});  // the whole number 2
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof},
                         Sheet(1, true),
                         Sheet(2, false, {{0x0006, formula}})}));
  // Returns the eight result bytes of the first FORMULA in the stream, or nothing if there is
  // none, which would fail both comparisons below.
  const auto storedResult = [](const std::vector<uint8_t>& bytes) {
    for (const Rec& r : SplitRecords(bytes))
      if (r.id == 0x0006) return std::vector<uint8_t>(r.body.begin() + 6, r.body.begin() + 14);
    return std::vector<uint8_t>();
  };
  EXPECT_EQ(storedResult(Saved(workbook)), std::vector<uint8_t>(formula.begin() + 6, formula.begin() + 14));
  const std::vector<uint8_t> recalculating = Written([&](TOle2File& f) { workbook.SaveToStream(f, true); });
  // 0xFFFF in the last two bytes marks a stored result that is not a plain number, so the 7.5 can
  // no longer be taken for a current value.
  EXPECT_EQ(storedResult(recalculating), (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0xFF, 0xFF}));
  TWorkbook again;
  LoadSaved(again, recalculating);
  // Just the results of formulas are dropped; the plain number in A1 of the same sheet is still
  // there.
  EXPECT_EQ(A1(again, 1), 2);
}

// Each sheet's offset is filled in when the sheet is reached, by then long
// past the writer's block of 64 KB for sheets behind a large one.
TEST(Workbook, OffsetsBehindSheetsLargerThanTheWritersBlockPointAtEachBof) {
  std::vector<Rec> numbers;
  // Each record takes 4 + 14 = 18 bytes, so 6000 of them take 108,000. Starting at row 1 in column
  // 1 leaves A1 to the number that Sheet puts there.
  for (uint16_t row = 1; row <= 6000; ++row) numbers.push_back(Number(row, 1, row));  // about 108 KB
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), BoundSheet("C"), Eof},
                         Sheet(1, true, numbers),
                         Sheet(2, false, numbers),
                         Sheet(3)}));
  const std::vector<uint8_t> bytes = Saved(workbook);
  const std::vector<uint32_t> offsets = SheetOffsets(bytes);
  ASSERT_EQ(offsets.size(), 3u);
  // Two large sheets lie in front of the third, so its offset is beyond three blocks of 65,536
  // bytes, and each BOUNDSHEET to be filled in lies in a block written long before.
  EXPECT_GT(offsets[2], 200000u);
  for (size_t i = 0; i < offsets.size(); ++i) {
    ASSERT_LT(offsets[i] + 8, bytes.size());
    EXPECT_EQ(GetWord(bytes, offsets[i]), 0x0809) << i;
  }
  EXPECT_EQ(offsets[1] - offsets[0], workbook.Sheets().Items(0)->TotalSize());
  EXPECT_EQ(offsets[2] - offsets[1], workbook.Sheets().Items(1)->TotalSize());
  TWorkbook again;
  LoadSaved(again, bytes);
  ASSERT_EQ(again.Sheets().Count(), 3);
  EXPECT_EQ(A1(again, 2), 3);
  EXPECT_EQ(again.WorkSheets(1)->Cells().CellList().Value(6000, 1).Value.AsDouble(), 6000);
  EXPECT_EQ(Saved(again), bytes);
}

TEST(Workbook, ChartSheetsAreLoadedAsChartsAndWrittenBack) {
  // The record 0x00A0 holds the zoom as the fraction 3/4. Taken for the sheet's own setting it
  // would give 75 instead of the default 100 expected below.
  const std::vector<Rec> chart{Bof(0x0020), {0x1033, {}}, {0x00A0, Words({3, 4})}, {0x1034, {}}, Window2(false), Eof};
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("Chart1"), Eof}, Sheet(1, true), chart}));
  ASSERT_NE(dynamic_cast<TRazChart*>(workbook.Sheets().Items(1)), nullptr);
  EXPECT_EQ(TSheetSettings(*workbook.Sheets().Items(1)).SheetZoom(), 100);  // the SCL inside BEGIN..END is not the sheet's
  std::vector<uint8_t> bytes = Saved(workbook);
  const std::vector<uint8_t> chartBytes = RecordBytes(chart);
  // The chart is the last section, so the comparison runs backwards from the end of the stream and
  // needs no offset.
  EXPECT_TRUE(std::equal(chartBytes.rbegin(), chartBytes.rend(), bytes.rbegin()));
  TWorkbook again;
  LoadSaved(again, bytes);
  EXPECT_EQ(Saved(again), bytes);
}

// The CONTINUE records after a chart sheet's EOF are written back in place,
// and the sheets after it still start where their BOUNDSHEET records say.
TEST(Workbook, ChartSheetsKeepTheRecordsAfterTheirEnd) {
  const std::vector<Rec> chart{Bof(0x0020), Window2(false), Eof, {0x003C, {7, 8, 9}}};
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("Chart1"), BoundSheet("A"), Eof}, chart, Sheet(1, true)}));
  const std::vector<uint8_t> bytes = Saved(workbook);
  const std::vector<uint32_t> offsets = SheetOffsets(bytes);
  ASSERT_EQ(offsets.size(), 2u);
  // The CONTINUE behind the EOF counts towards the chart's size. If its 4 + 3 = 7 bytes were left
  // out, the offset of sheet A would point 7 bytes too early.
  EXPECT_EQ(offsets[1] - offsets[0], workbook.Sheets().Items(0)->TotalSize());
  const std::vector<uint8_t> chartBytes = RecordBytes(chart);
  EXPECT_TRUE(std::equal(chartBytes.begin(), chartBytes.end(), bytes.begin() + offsets[0]));
  EXPECT_EQ(GetWord(bytes, offsets[1]), 0x0809);
  TWorkbook again;
  LoadSaved(again, bytes);
  EXPECT_EQ(A1(again, 1), 1);
  EXPECT_EQ(Saved(again), bytes);
}

TEST(Workbook, SavingNeedsASelectedSheetToBeVisible) {
  struct Case {
    uint16_t flags0, flags1;
    bool selected0, selected1;
    const char16_t* message;  // nullptr: saved
    uint16_t firstVisible;
  };
  // Flag 1 hides a sheet and 2 hides it deeply. The third case is refused although sheet B is
  // visible, because the selected sheet A is hidden; the fourth has no visible sheet at all, and
  // that message takes its place.
  const Case cases[] = {
      {1, 0, false, true, nullptr, 1},
      {0, 1, true, false, nullptr, 0},
      {1, 0, true, false, XlsMessages::ErrHiddenSheetSelected, 0},
      {2, 1, false, false, XlsMessages::ErrNoVisibleSheet, 0},
  };
  for (const Case& c : cases) {
    TWorkbook workbook;
    Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A", c.flags0), BoundSheet("B", c.flags1), Eof},
                           Sheet(1, c.selected0), Sheet(2, c.selected1)}));
    if (c.message) {
      EXPECT_EQ(MessageOf([&] { Saved(workbook); }), c.message);
      continue;
    }
    std::vector<Rec> records = SplitRecords(Saved(workbook));
    auto window1 = std::find_if(records.begin(), records.end(), [](const Rec& r) { return r.id == 0x003D; });
    ASSERT_NE(window1, records.end());
    // The WINDOW1 read has 0 here. In the first case sheet 0 is hidden, so the save has to move
    // the first visible tab to 1.
    EXPECT_EQ(GetWord(window1->body, 12), c.firstVisible);
  }
}

TEST(Workbook, MacroWorkbooksGiveEverySheetACodeName) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, ObProj, CodeName("DieseArbeitsmappe"), BoundSheet("Data"),
                          BoundSheet("Sheet3"), BoundSheet("Sheet01"), BoundSheet("X"), BoundSheet("Y"), Eof},
                         Sheet(1, true), Sheet(2), Sheet(3), Sheet(4, false, {CodeName("data")}),
                         Sheet(5, false, {CodeName("SHEET3")})}));
  // The names are given as part of the save, so its bytes are not needed here; the model is what
  // changes.
  Saved(workbook);
  // Names already present stay as they are and are compared without case. "data" blocks "Data",
  // which gets a 1 appended; "SHEET3" blocks "Sheet3", whose number goes up to 4; "Sheet01" is
  // free and is taken unchanged.
  const char16_t* expected[] = {u"Data1", u"Sheet4", u"Sheet01", u"data", u"SHEET3"};
  for (int32_t i = 0; i < 5; ++i)
    EXPECT_EQ(TSheetSettings(*workbook.Sheets().Items(i)).CodeName(), expected[i]) << i;

  TWorkbook plain;
  Load(plain, Concat({{Bof(5), Window1, BoundSheet("A"), Eof}, Sheet(1, true)}));
  Saved(plain);
  // Without the macro project record the save gives no code names.
  EXPECT_EQ(TSheetSettings(*plain.Sheets().Items(0)).CodeName(), u"");
}

// Code names compare as sheet and defined names do, without regard to case
// in any alphabet: a sheet named "\u00DCber" finds "\u00FCber" taken.
TEST(Workbook, CodeNamesCompareWithoutCaseBeyondAscii) {
  // Latin-1 bytes in octal: \334 is U+00DC, \374 U+00FC, \311 U+00C9, \351 U+00E9.
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, ObProj, CodeName("\351t\351"), BoundSheet("\334ber"),
                          BoundSheet("\311t\351"), BoundSheet("X"), Eof},
                         Sheet(1, true),
                         Sheet(2),
                         Sheet(3, false, {CodeName("\374ber")})}));
  Saved(workbook);
  // The workbook's own code name counts as taken too: the second sheet differs from it in case
  // alone and gets a 1, although no sheet has that code name.
  const char16_t* expected[] = {u"\u00DCber1", u"\u00C9t\u00E91", u"\u00FCber"};
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(TSheetSettings(*workbook.Sheets().Items(i)).CodeName(), expected[i]) << i;
}

TEST(Workbook, InsertingAndDeletingSheets) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B", 1), BoundSheet("C"), Eof}, Sheet(1, true),
                         Sheet(2), Sheet(3)}));
  // With three sheets the source may be -1 for empty sheets or 0 to 2, and the target 0 to 3,
  // where 3 appends behind the last sheet. The two kinds of refusal name their own ranges.
  EXPECT_EQ(MessageOf([&] { workbook.InsertSheets(3, 0, 1); }), Format(XlsMessages::ErrInvalidSheetNo, {3, -1, 2}));
  EXPECT_EQ(MessageOf([&] { workbook.InsertSheets(-1, 4, 1); }), Format(XlsMessages::ErrInvalidSheetNo, {4, 0, 3}));
  EXPECT_EQ(MessageOf([&] { workbook.InsertSheets(-2, 0, 1); }), Format(XlsMessages::ErrInvalidSheetNo, {-2, -1, 2}));
  // The indexes are checked before the sheet list is touched, so the three refused calls leave it
  // as it was.
  EXPECT_EQ(workbook.Globals().SheetCount(), 3);

  workbook.InsertSheets(-1, 0, 2);
  ASSERT_EQ(workbook.Sheets().Count(), 5);
  EXPECT_EQ(workbook.Globals().SheetName(0), u"Sheet1");
  EXPECT_EQ(workbook.Globals().SheetName(1), u"Sheet");
  for (int32_t i : {0, 1}) {
    ASSERT_TRUE(workbook.IsWorksheet(i));
    // An XF of -1 is how a cell that does not exist reads, so the new sheets are empty.
    EXPECT_EQ(workbook.WorkSheets(i)->Cells().CellList().Value(0, 0).XF, -1) << i;
  }
  // Two sheets now stand in front of the former first sheet, which has moved from index 0 to 2; B
  // is at 3 and C at 4.
  EXPECT_EQ(A1(workbook, 2), 1);

  // A copy of the hidden sheet B keeps its flags and its cells.
  workbook.InsertSheets(3, 5, 1);
  ASSERT_EQ(workbook.Sheets().Count(), 6);
  EXPECT_EQ(A1(workbook, 5), 2);
  EXPECT_EQ(workbook.Globals().SheetVisible(5), sv_Hidden);
  // The copy is not named after B but gets the next free name of the kind used for new sheets:
  // "Sheet" and "Sheet1" went to the two sheets inserted above.
  EXPECT_EQ(workbook.Globals().SheetName(5), u"Sheet2");

  workbook.DeleteSheets(0, 2);
  ASSERT_EQ(workbook.Sheets().Count(), 4);
  EXPECT_EQ(workbook.Globals().SheetName(0), u"A");
  workbook.DeleteSheets(3, 5);  // only the sheets that exist go
  EXPECT_EQ(workbook.Sheets().Count(), 3);
  EXPECT_EQ(workbook.Globals().SheetCount(), 3);
  EXPECT_EQ(MessageOf([&] { workbook.DeleteSheets(4, 1); }), Format(XlsMessages::ErrInvalidSheetNo, {4, 0, 3}));

  TWorkbook again;
  LoadSaved(again, Saved(workbook));
  ASSERT_EQ(again.Sheets().Count(), 3);
  EXPECT_EQ(A1(again, 2), 3);
}

TEST(Workbook, ACopiedSheetsReferencesToItselfPointAtTheCopyWhereverItGoes) {
  struct Case {
    int32_t insertBefore;
    int32_t copy;  // where the copy ends up
  };
  // The copy goes in front of both sheets, between them and behind them. In the first two cases B
  // itself moves up by one, so a sheet index noted before the insert would then mean another
  // sheet.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.insertBefore);
    TWorkbook workbook;
    Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1, true), Sheet(2)}));
    TCellList& source = workbook.WorkSheets(1)->Cells().CellList();
    source.SetFormula(0, 1, u"=A!A1");
    source.SetFormula(1, 1, u"=B!A1");
    workbook.InsertSheets(1, c.insertBefore, 1);
    TCellList& copy = workbook.WorkSheets(c.copy)->Cells().CellList();
    const String copyName = workbook.Globals().SheetName(c.copy);
    EXPECT_EQ(copy.Formula(0, 1), u"='A'!A1");
    // "=B!A1" pointed from B to itself, so in the copy it has to name the copy. "=A!A1" points to
    // another sheet and stays as it is.
    EXPECT_EQ(copy.Formula(1, 1), u"='" + copyName + u"'!A1");
    // The reference is bound to B's cell list and not to a position, so it still means B after the
    // insert has moved the sheet.
    EXPECT_EQ(source.Formula(0, 1), u"='A'!A1");
    EXPECT_EQ(source.Formula(1, 1), u"='B'!A1");
  }
}

TEST(Workbook, AReferenceToADeletedSheetReadsAsInvalid) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1, true), Sheet(2)}));
  TCellList& cells = workbook.WorkSheets(0)->Cells().CellList();
  cells.SetFormula(0, 1, u"=B!A1+A!A1");
  workbook.DeleteSheets(1, 1);
  // Not "=A1+'A'!A1", which would name a cell of the formula's own sheet.
  const String text = cells.Formula(0, 1);
  EXPECT_EQ(text, u"=#REF!A1+'A'!A1");
  // The text can be shown but not entered again: the parser stops at the A behind "#REF!", which
  // is character 7 when the equals sign is character 1. A caller cannot feed such a formula back
  // unchanged.
  EXPECT_EQ(MessageOf([&] { cells.SetFormula(1, 1, text); }),
            u"Unexpected char \"A\" at pos 7 on formula: \"=#REF!A1+'A'!A1\"");
}

TEST(Workbook, ActiveSheetSelectsOnlyThatSheet) {
  TWorkbook workbook;
  // Both sheets start out selected, so the call has to clear the flag of the first as well as set
  // that of the second. One left behind would stop a save if its sheet were later hidden.
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1, true), Sheet(2, true)}));
  workbook.SetActiveSheet(1);
  EXPECT_EQ(workbook.ActiveSheet(), 1);
  EXPECT_FALSE(TSheetSettings(*workbook.Sheets().Items(0)).Selected());
  EXPECT_TRUE(TSheetSettings(*workbook.Sheets().Items(1)).Selected());
}

TEST(Workbook, RowAndColumnBlocksAreChecked) {
  struct Case {
    int32_t firstRow, lastRow, destRow, rowCount, firstCol, lastCol, destCol, colCount;
    bool refused;
  };
  // A target inside the block is refused, as 7 is for rows 5 to 9, while the block's first row and
  // the row after its last are accepted. At the far end the target plus the inserted lines may
  // reach 65535 rows or 255 columns: 65533 + 2 passes and 65534 + 2 does not, and likewise 253 + 2
  // and 254 + 2.
  const Case cases[] = {
      {5, 9, 7, 1, 0, 0, 0, 0, true},       {5, 9, 5, 1, 0, 0, 0, 0, false},
      {5, 9, 10, 1, 0, 0, 0, 0, false},     {9, 5, 0, 1, 0, 0, 0, 0, true},
      {-1, 5, 10, 1, 0, 0, 0, 0, true},     {0, 65536, 0, 1, 0, 0, 0, 0, true},
      {0, 1, 65533, 1, 0, 0, 0, 0, false},  {0, 1, 65534, 1, 0, 0, 0, 0, true},
      {0, 0, -1, 1, 0, 0, 0, 0, true},      {0, 0, 0, 0, 2, 4, 3, 1, true},
      {0, 0, 0, 0, 0, 1, 253, 1, false},    {0, 0, 0, 0, 0, 1, 254, 1, true},
  };
  for (const Case& c : cases) {
    TWorkbook workbook;
    Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), Eof}, Sheet(1, true)}));
    const String message = MessageOf([&] {
      workbook.InsertAndCopyRowsAndCols(0, c.firstRow, c.lastRow, c.destRow, c.rowCount, c.firstCol, c.lastCol,
                                        c.destCol, c.colCount, false);
    });
    // Asks just whether this one message came, so an accepted block is one that does not bring it.
    EXPECT_EQ(message == XlsMessages::ErrBadCopyRows, c.refused) << c.firstRow << " " << c.destRow << " " << c.destCol;
  }
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), Eof}, Sheet(1, true)}));
  EXPECT_EQ(MessageOf([&] { workbook.InsertAndCopyRowsAndCols(1, 0, 0, 1, 1, 0, 0, 0, 0, false); }),
            Format(XlsMessages::ErrInvalidSheetNo, {1, 0, 0}));
  // Two copies of row 0 go in front of it, so the number read from the file moves to row 2.
  // Deleting row 0 afterwards brings it to row 1.
  workbook.InsertAndCopyRowsAndCols(0, 0, 0, 0, 2, 0, 0, 0, 0, false);
  EXPECT_EQ(workbook.WorkSheets(0)->Cells().CellList().Value(2, 0).Value.AsDouble(), 1);
  workbook.DeleteRowsAndCols(0, 0, 1, 0, 0);
  EXPECT_EQ(workbook.WorkSheets(0)->Cells().CellList().Value(1, 0).Value.AsDouble(), 1);
}

TEST(Workbook, ANegativeNumberOfCopiesLeavesTheOtherSheetsReferencesAlone) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1, true), Sheet(2)}));
  TCellList& second = workbook.WorkSheets(1)->Cells().CellList();
  // The formula is on the other sheet and points into the one being changed. A shift by -2 rows
  // would turn A10 into A8, which would show that references had moved before the refusal.
  second.SetFormula(0, 1, u"=A!A10");
  EXPECT_EQ(MessageOf([&] { workbook.InsertAndCopyRowsAndCols(0, 0, 0, 0, -2, 0, 0, 0, 0, false); }),
            XlsMessages::ErrBadCopyRows);
  // The same count for the columns: either one being negative is enough for the refusal, even when
  // the other is 0.
  EXPECT_EQ(MessageOf([&] { workbook.InsertAndCopyRowsAndCols(0, 0, 0, 0, 0, 0, 0, 0, -2, false); }),
            XlsMessages::ErrBadCopyRows);
  EXPECT_EQ(second.Formula(0, 1), u"='A'!A10");
}

// A token that no shift knows (0x1A has no meaning in BIFF8) in place of the
// last token of a formula.
constexpr uint8_t UnknownToken = 0x1A;

Rec ChartSheetWithSeries(bool damaged) {
  // AI record: options, 4 bytes, formula length, then the formula.
  std::vector<uint8_t> ai = Words({0, 0, 0, 1});
  // 0x16 is the token for an argument left out. It holds no reference, so a shift passes over it
  // and the undamaged chart does not stop the change.
  ai.push_back(damaged ? UnknownToken : uint8_t{0x16});
  return {0x1051, ai};
}

// A conditional format of cell A1 whose one rule has a one-token formula.
std::vector<Rec> ConditionalFormat(uint8_t token) {
  std::vector<uint8_t> rule = {1, 1};
  for (uint8_t byte : Words({1, 0, 0, 0})) rule.push_back(byte);  // formula sizes 1 and 0, format flags
  // The format flags are 0, so no formatting data comes in between and the formula's one token
  // follows at byte 10: two bytes of type and operator and eight of sizes and flags.
  rule.push_back(token);
  // The first record announces one rule and covers A1, given once as the enclosing range and once
  // in a list of one range. The rule record has to follow it directly.
  return {{0x01B0, Words({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})}, {0x01B1, rule}};
}

TEST(Workbook, AFormulaThatNoShiftCanTakeStopsTheChangeBeforeAnythingMoves) {
  enum class TDamaged { OtherSheet, Name, Chart, ConditionalFormat };
  struct Case {
    TDamaged damaged;
    String message;
  };
  // The cell message counts rows and columns from 1, so the formula damaged at (4, 1) is reported
  // as 5 and 2. The other three messages identify their place by the name or by the kind of
  // formula.
  const Case cases[] = {
      {TDamaged::OtherSheet, Format(XlsMessages::ErrBadFormula, {5, 2, int32_t{UnknownToken}})},
      {TDamaged::Name, Format(XlsMessages::ErrBadName, {u"Total", int32_t{UnknownToken}})},
      {TDamaged::Chart, Format(XlsMessages::ErrChartFormula, {int32_t{UnknownToken}})},
      {TDamaged::ConditionalFormat, Format(XlsMessages::ErrBadCondFmt, {int32_t{UnknownToken}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.message));
    TWorkbook workbook;
    // All four places exist in each case and just one holds the unknown token, so the message
    // shows that this place was checked and that the others were accepted.
    Load(workbook,
         Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), BoundSheet("C"), Eof},
                 Sheet(1, true, ConditionalFormat(c.damaged == TDamaged::ConditionalFormat ? UnknownToken : 0x16)),
                 Sheet(2),
                 {Bof(0x0020), ChartSheetWithSeries(c.damaged == TDamaged::Chart), Eof}}));
    TCellList& first = workbook.WorkSheets(0)->Cells().CellList();
    TCellList& second = workbook.WorkSheets(1)->Cells().CellList();
    first.SetFormula(3, 0, u"=A1+B!A1");
    second.SetFormula(1, 1, u"=A!A2");
    if (c.damaged == TDamaged::OtherSheet) {
      // The unknown token has no text form, so a valid formula is entered first and the last byte
      // of its record, the plus operator, is then overwritten.
      second.SetFormula(4, 1, u"=1+2");
      RecordAs<TFormulaRecord>(second.FindCell(4, 1))->Data.back() = UnknownToken;
    }
    if (c.damaged == TDamaged::Name) {
      TXlsNamedRange total{u"Total", u"=$A$1", 0, 0};
      workbook.Globals().AddName(total, &first);
      // The first token follows the 15 fixed bytes and the five characters.
      workbook.Globals().NameList().Items(0)->Data[20] = UnknownToken;
    }
    // Rows and columns are inserted and deleted at the start of sheet A. Any of the four would
    // change both "=A1+B!A1" and "=A!A2" if it ran: two inserted rows, for example, would turn A2
    // into A4.
    const std::function<void()> changes[] = {
        [&] { workbook.InsertAndCopyRowsAndCols(0, 0, 0, 0, 2, 0, 0, 0, 0, false); },
        [&] { workbook.InsertAndCopyRowsAndCols(0, 0, 0, 0, 0, 0, 0, 0, 2, false); },
        [&] { workbook.DeleteRowsAndCols(0, 0, 1, 0, 0); },
        [&] { workbook.DeleteRowsAndCols(0, 0, 0, 0, 1); },
    };
    // The changes run one after another on the same workbook. That works because each refusal has
    // to leave it exactly as it was, which the checks confirm each time.
    for (const auto& change : changes) {
      EXPECT_EQ(MessageOf(change), c.message);
      EXPECT_EQ(A1(workbook, 0), 1);
      EXPECT_EQ(first.Formula(3, 0), u"=A1+'B'!A1");
      EXPECT_EQ(second.Formula(1, 1), u"='A'!A2");
    }
  }
}

TEST(Workbook, AFormulaThatCannotFollowACopiedSheetLeavesTheWorkbookAsItWas) {
  for (const bool damagedName : {false, true}) {
    SCOPED_TRACE(damagedName);
    TWorkbook workbook;
    Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1, true), Sheet(2)}));
    TCellList& source = workbook.WorkSheets(1)->Cells().CellList();
    // The last field ties the name to sheet 1, the sheet to be copied, so the insert has to copy
    // the name along with the cells. That is why a damaged name can stop it as well.
    TXlsNamedRange local{u"Total", u"=$A$1", 0, 1};
    workbook.Globals().AddName(local, &source);
    String message;
    if (damagedName) {
      workbook.Globals().NameList().Items(0)->Data[20] = UnknownToken;
      message = Format(XlsMessages::ErrBadName, {u"Total", int32_t{UnknownToken}});
    } else {
      source.SetFormula(4, 1, u"=1+2");
      RecordAs<TFormulaRecord>(source.FindCell(4, 1))->Data.back() = UnknownToken;
      // Copying a sheet reports a damaged cell formula with the formula module's message, which
      // has no cell position, unlike the row and column changes above.
      message = Format(FormulaMessages::ErrTokenNotSupported, {int32_t{UnknownToken}});
    }
    EXPECT_EQ(MessageOf([&] { workbook.InsertSheets(1, 0, 2); }), message);
    // Had the insert run, there would be four sheets, and the name's sheet would have moved from 1
    // to 1 + 2 = 3. The counts and the name's sheet show that nothing was begun.
    EXPECT_EQ(workbook.Sheets().Count(), 2);
    EXPECT_EQ(workbook.Globals().SheetCount(), 2);
    EXPECT_EQ(workbook.Globals().NameList().Count(), 1);
    EXPECT_EQ(workbook.Globals().NameList().Items(0)->RangeSheet(), 1);
    // A save refuses a workbook whose sheet list and sheets disagree, so its success shows that
    // the two still match. The token that stopped the insert does not stop the save.
    EXPECT_NO_THROW(Saved(workbook));
  }
}

TEST(Workbook, AFormulaThatNoShiftCanTakeGoesWithTheRowsDeleted) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), Eof}, Sheet(1, true)}));
  TCellList& cells = workbook.WorkSheets(0)->Cells().CellList();
  cells.SetFormula(4, 1, u"=1+2");
  RecordAs<TFormulaRecord>(cells.FindCell(4, 1))->Data.back() = UnknownToken;
  cells.SetFormula(6, 0, u"=A1");
  // Deleting the rows around it moves nothing and leaves the formula.
  EXPECT_EQ(MessageOf([&] { workbook.DeleteRowsAndCols(0, 2, 1, 0, 0); }),
            Format(XlsMessages::ErrBadFormula, {5, 2, int32_t{UnknownToken}}));
  EXPECT_EQ(cells.Formula(6, 0), u"=A1");
  // Deleting its row or its column takes it away with the rest.
  workbook.DeleteRowsAndCols(0, 4, 1, 0, 0);
  // The formula of row 6 is now in row 5. Its text is still "=A1", because row 0 lies above the
  // deleted row.
  EXPECT_EQ(cells.Formula(5, 0), u"=A1");
  // The same for columns: the damaged cell is in column 3, the one deleted, so it goes and no
  // shift has to read its tokens.
  cells.SetFormula(2, 3, u"=1+2");
  RecordAs<TFormulaRecord>(cells.FindCell(2, 3))->Data.back() = UnknownToken;
  workbook.DeleteRowsAndCols(0, 0, 0, 3, 1);
  EXPECT_EQ(cells.FindCell(2, 3), nullptr);
}

TEST(Workbook, RangeSaveWritesTheGlobalsAndOneSheet) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, BoundSheet("A"), BoundSheet("B"), Eof}, Sheet(1, true),
                         Sheet(2, false, {Number(5, 5, 9)})}));
  // The range covers rows and columns 0 to 3, so the number at (5, 5) is outside it and the one in
  // A1 inside.
  std::vector<uint8_t> bytes = Written([&](TOle2File& f) { workbook.SaveRangeToStream(f, 1, {0, 0, 3, 3}, false); });
  const std::vector<uint32_t> offsets = SheetOffsets(bytes);
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_EQ(GetWord(bytes, offsets[0]), 0x0809);
  TWorkbook again;
  LoadSaved(again, bytes);
  ASSERT_EQ(again.Sheets().Count(), 1);
  // Sheet B was index 1 and is the only sheet in the output, so it loads as index 0.
  EXPECT_EQ(again.Globals().SheetName(0), u"B");
  EXPECT_EQ(A1(again, 0), 2);
  EXPECT_EQ(again.WorkSheets(0)->Cells().CellList().Value(5, 5).XF, -1);  // outside the range
  EXPECT_EQ(MessageOf([&] { Written([&](TOle2File& f) { workbook.SaveRangeToStream(f, 2, {}, false); }); }),
            Format(XlsMessages::ErrInvalidSheetNo, {2, 0, 1}));
}

TEST(Workbook, BuiltInNamesReplaceTheCountryAndNamesOfOneSheetAreReplaced) {
  TWorkbook workbook;
  Load(workbook, Concat({{Bof(5), Window1, {0x008C, Words({1, 49})}, BoundSheet("A"), Eof}, Sheet(1, true)}));
  TCellList& cells = workbook.WorkSheets(0)->Cells().CellList();
  TXlsNamedRange total{u"Total", u"=$A$1", 0, 0};
  workbook.Globals().AddName(total, &cells);
  TXlsNamedRange again{u"TOTAL", u"=$B$2", 0, 0};
  workbook.Globals().AddName(again, &cells);
  ASSERT_EQ(workbook.Globals().NameList().Count(), 1);
  // Rows count from 0, so $B$2 gives 1 where the first definition gave 0. "Total" and "TOTAL" are
  // the same name on one sheet, and the later definition took the place of the earlier.
  EXPECT_EQ(workbook.Globals().GetName(0, u"total")->GetR1(), 1);
  // The name's 3-D reference brought the local SUPBOOK and an EXTERNSHEET entry.
  EXPECT_EQ(IdsOf(SplitRecords(Saved(workbook))),
            (std::vector<uint16_t>{0x0809, 0x003D, 0x008C, 0x0085, 0x01AE, 0x0017, 0x0018, 0x00FC, 0x00FF, 0x000A,
                                   0x0809, 0x0200, 0x0208, 0x0203, 0x023E, 0x000A}));

  // A name made of the single character 6 is the built-in print area. AddName recognises it and
  // sets the built-in flag 0x20 in the caller's own structure, which the check below reads back.
  TXlsNamedRange printArea{String(1, char16_t(6)), u"=$A$1:$B$2", 0, 0};
  workbook.Globals().AddName(printArea, &cells);
  EXPECT_EQ(printArea.OptionFlags & 0x20, 0x20);
  std::vector<uint16_t> ids = IdsOf(SplitRecords(Saved(workbook)));
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 0x008C), 0);
  // The built-in name is added next to "Total", so two NAME records are written.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 0x0018), 2);
}

// The fixture.

const String kWorkbookFixture = Utf8ToString(VLM_TEST_FIXTURES "/xlwt_workbook.xls");

std::vector<uint8_t> FileBytes(const String& path) {
  std::ifstream in(StringToUtf8(path), std::ios::binary);
  // A file that cannot be opened gives an empty vector and no error here; the failure shows when
  // the bytes are opened as a document.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The document with its workbook stream replaced by the workbook's.
std::vector<uint8_t> SaveDocument(TWorkbook& workbook, const std::vector<uint8_t>& original) {
  TMemoryStream source, output;
  LoadStream(source, original);
  TOle2File file(source);
  // The order matters: the output has to be prepared with the name of the stream to replace, then
  // the workbook writes its records, and the document must be finished before its bytes are taken.
  file.PrepareForWrite(output, u"Workbook", {});
  workbook.SaveToStream(file, false);
  file.FinishWrite();
  return StreamBytes(output);
}

void LoadDocument(TWorkbook& workbook, const std::vector<uint8_t>& document) {
  TMemoryStream stream;
  LoadStream(stream, document);
  TOle2File file(stream);
  file.SelectStream(u"Workbook");
  workbook.LoadFromStream(file);
}

// Copied formulas lose their cached results on purpose: CompareResults false
// leaves those out.
void ExpectSameModel(TWorkbook& a, TWorkbook& b, bool CompareResults = true) {
  TWorkbookGlobals &ga = a.Globals(), &gb = b.Globals();
  // The ASSERT lines guard the indexes used in the loops. A failing one ends this function but not
  // the test that called it.
  ASSERT_EQ(gb.SheetCount(), ga.SheetCount());
  ASSERT_EQ(b.Sheets().Count(), a.Sheets().Count());
  EXPECT_EQ(gb.ActiveSheet(), ga.ActiveSheet());
  EXPECT_EQ(gb.Fonts().Count(), ga.Fonts().Count());
  EXPECT_EQ(gb.XF().Count(), ga.XF().Count());
  EXPECT_EQ(gb.Formats().Count(), ga.Formats().Count());
  for (int32_t i = 0; i < 56; ++i) EXPECT_EQ(gb.GetColorPalette(i), ga.GetColorPalette(i)) << i;
  for (int32_t s = 0; s < ga.SheetCount(); ++s) {
    EXPECT_EQ(gb.SheetName(s), ga.SheetName(s));
    EXPECT_EQ(gb.SheetOptionFlags(s), ga.SheetOptionFlags(s));
    ASSERT_EQ(b.IsWorksheet(s), a.IsWorksheet(s));
    TSheetSettings sa(*a.Sheets().Items(s)), sb(*b.Sheets().Items(s));
    EXPECT_EQ(sb.Selected(), sa.Selected()) << s;
    EXPECT_EQ(sb.SheetZoom(), sa.SheetZoom()) << s;
    EXPECT_EQ(sb.PageHeader(), sa.PageHeader()) << s;
    EXPECT_EQ(sb.PageFooter(), sa.PageFooter()) << s;
    EXPECT_TRUE(sb.Margins() == sa.Margins()) << s;
    int32_t ra, ca, rb, cb;
    sa.GetFrozenPanes(ra, ca);
    sb.GetFrozenPanes(rb, cb);
    EXPECT_EQ(rb, ra);
    EXPECT_EQ(cb, ca);
    // Charts and other sheets have been compared by their settings; only worksheets have cells and
    // merged ranges to go on with.
    if (!a.IsWorksheet(s)) continue;
    TWorkSheet &wa = *a.WorkSheets(s), &wb = *b.WorkSheets(s);
    ASSERT_EQ(wb.Cells().RowList().Count(), wa.Cells().RowList().Count());
    // Rows are compared as far as the row list goes, columns just from 0 to 7, so a fixture with
    // wider sheets needs a larger bound.
    for (int32_t r = 0; r < wa.Cells().RowList().Count(); ++r)
      for (int32_t c = 0; c < 8; ++c) {
        TXlsCellValue va = wa.Cells().CellList().Value(r, c), vb = wb.Cells().CellList().Value(r, c);
        EXPECT_EQ(vb.XF, va.XF) << s << ":" << r << "," << c;
        EXPECT_EQ(vb.IsFormula, va.IsFormula) << s << ":" << r << "," << c;
        if (CompareResults || !va.IsFormula) {
          // Comparing the values as text lets strings, numbers and empty cells go through one
          // check.
          EXPECT_EQ(VarToStr(vb.Value), VarToStr(va.Value)) << s << ":" << r << "," << c;
        }
        if (va.IsFormula) {
          EXPECT_EQ(wb.Cells().CellList().Formula(r, c), wa.Cells().CellList().Formula(r, c));
        }
      }
    ASSERT_EQ(wb.CellMergedListCount(), wa.CellMergedListCount());
    for (int32_t m = 0; m < wa.CellMergedListCount(); ++m) EXPECT_EQ(wb.CellMergedList(m), wa.CellMergedList(m));
  }
}

TEST(WorkbookFixture, WhatTheOtherProgramWroteIsRead) {
  TWorkbook workbook;
  LoadDocument(workbook, FileBytes(kWorkbookFixture));
  TWorkbookGlobals& globals = workbook.Globals();
  ASSERT_EQ(workbook.Sheets().Count(), 3);
  EXPECT_EQ(globals.SheetName(0), u"Data");
  EXPECT_EQ(globals.SheetVisible(1), sv_Hidden);
  EXPECT_EQ(workbook.ActiveSheet(), 2);
  // Colour indexes in the file start at 8 and palette entries at 0, so colour 0x21 is entry 33 - 8
  // = 25. Red is the low byte: 30, then green 90 and blue 160.
  EXPECT_EQ(globals.GetColorPalette(0x21 - 8), 30u | (90u << 8) | (160u << 16));
  TSheetSettings data(*workbook.Sheets().Items(0));
  EXPECT_EQ(data.PageHeader(), u"&CWeirs");
  EXPECT_EQ(data.PageFooter(), u"&RPage &P");
  EXPECT_EQ(data.Margins().Left, 1.0L);
  EXPECT_EQ(data.Margins().Top, 1.5L);
  int32_t row, col;
  data.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 1);
  EXPECT_FALSE(data.Selected());
  EXPECT_TRUE(TSheetSettings(*workbook.Sheets().Items(2)).Selected());
  TCellList& cells = workbook.WorkSheets(0)->Cells().CellList();
  EXPECT_EQ(cells.Value(0, 0).Value.AsString(), u"Weir passages");
  EXPECT_EQ(cells.Value(3, 1).Value.AsDouble(), 37.5);
  EXPECT_EQ(cells.Formula(1, 3), u"=B2*'Rates'!A1");
  // 0.0625 is 1/16, so the number is exact in a double and can be compared without a tolerance.
  EXPECT_EQ(workbook.WorkSheets(2)->Cells().CellList().Value(2, 0).Value.AsDouble(), -123456789.0625);
}

TEST(WorkbookFixture, SavedWorkbookLoadsIntoAnEqualModelAndSavesTheSameBytes) {
  const std::vector<uint8_t> original = FileBytes(kWorkbookFixture);
  TWorkbook workbook;
  LoadDocument(workbook, original);
  const std::vector<uint8_t> saved = SaveDocument(workbook, original);
  TWorkbook again;
  LoadDocument(again, saved);
  ExpectSameModel(workbook, again);
  // The second save starts from the first one's document, so the comparison covers the whole file
  // and not just the workbook stream.
  EXPECT_EQ(SaveDocument(again, saved), saved);
}

TEST(WorkbookFixture, ChangedSettingsAndSheetsSurviveASave) {
  const std::vector<uint8_t> original = FileBytes(kWorkbookFixture);
  TWorkbook workbook;
  LoadDocument(workbook, original);
  TSheetSettings summary(*workbook.Sheets().Items(2));
  summary.SetMargins({0.5L, 0.6L, 0.7L, 0.8L, 0.2L, 0.3L});
  // The euro sign lies outside Latin-1, so this header cannot be stored at one byte per character
  // and has to survive as 16-bit text.
  summary.SetPageHeader(u"Zusammenfassung \u00FC\u20AC");
  summary.SetPrintCopies(2);
  workbook.Globals().SetColorPalette(5, 0x00010203);
  // Sheet 0 is copied to the end, index 3, as "Sheet"; the empty sheet inserted in front becomes
  // "Sheet1" and moves everything up by one. The summary goes from 2 to 3, which is then made
  // active, and the copy ends up at 4.
  workbook.InsertSheets(0, 3, 1);
  workbook.InsertSheets(-1, 0, 1);
  workbook.SetActiveSheet(3);
  TWorkbook again;
  LoadDocument(again, SaveDocument(workbook, original));
  // The workbook now holds a copied sheet, so the cached results of formulas are left out of the
  // comparison.
  ExpectSameModel(workbook, again, false);
  TSheetSettings read(*again.Sheets().Items(3));
  EXPECT_EQ(read.PageHeader(), u"Zusammenfassung \u00FC\u20AC");
  EXPECT_EQ(read.PrintCopies(), 2);
  EXPECT_EQ(again.Globals().GetColorPalette(5), 0x00010203u);
  EXPECT_EQ(again.Globals().SheetName(0), u"Sheet1");
  EXPECT_EQ(again.Globals().SheetName(4), u"Sheet");
  EXPECT_EQ(again.WorkSheets(4)->Cells().CellList().Value(3, 1).Value.AsDouble(), 37.5);
}

// The independent reader's view: every sheet's name, visibility and cells.
std::string ReaderDump(const std::string& path) {
  // The error output is joined to the normal output, so a failure of the reader appears in the
  // text that the tests compare.
  return RunCommand(
      "/usr/bin/python3 -c \"import sys, xlrd\n"
      "b = xlrd.open_workbook(sys.argv[1])\n"
      "for s in b.sheets():\n"
      "    print(repr(s.name), s.visibility, s.nrows, s.ncols)\n"
      "    for r in range(s.nrows):\n"
      "        print([(c.ctype, c.value) for c in s.row(r)])\n"
      "\" " +
      path + " 2>&1");
}

TEST(WorkbookFixture, IndependentReaderReadsTheSavedFileWithTheSameValues) {
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  const std::vector<uint8_t> original = FileBytes(kWorkbookFixture);
  TWorkbook workbook;
  LoadDocument(workbook, original);
  const std::string path = TempPath("workbook_saved.xls");
  const std::vector<uint8_t> saved = SaveDocument(workbook, original);
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // reader opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(saved.data()), saved.size());
  const std::string expected = ReaderDump(StringToUtf8(kWorkbookFixture));
  // Makes sure the reader really read the fixture. If it failed on both files with the same
  // message, the comparison below would pass without having shown anything.
  EXPECT_NE(expected.find("'Summary'"), std::string::npos) << expected;
  EXPECT_EQ(ReaderDump(path), expected);
  std::remove(path.c_str());
}

// A workbook that had no number format record of its own gets one added:
// the record is written with the globals and read back, every sheet offset
// still points at its sheet, and the independent reader reads the same
// sheets and values.
TEST(Workbook, AFormatAddedToAWorkbookWithoutFormatRecordsIsSavedWithIt) {
  const Rec font{0x0031, Join({Words({200, 0, 0x7FFF, 400, 0}), {0, 0, 0, 0, 5, 0}, Latin1("Arial")})};
  const Rec xf{0x00E0, Words({0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0})};
  std::vector<Rec> globals{Bof(5), Window1, font};
  globals.insert(globals.end(), 16, xf);  // the cells use XF 15
  globals.insert(globals.end(), {BoundSheet("A"), BoundSheet("B"), Eof});
  TWorkbook workbook;
  Load(workbook, Concat({globals, Sheet(1, true), Sheet(2)}));
  workbook.Globals().Formats().AddFormat(u"0.000");
  const std::vector<uint8_t> bytes = Saved(workbook);
  const std::vector<uint32_t> offsets = SheetOffsets(bytes);
  ASSERT_EQ(offsets.size(), 2u);
  for (uint32_t offset : offsets) {
    ASSERT_LT(offset + 4u, bytes.size());
    EXPECT_EQ(GetWord(bytes, offset), 0x0809);
  }
  TWorkbook again;
  LoadSaved(again, bytes);
  EXPECT_EQ(again.Globals().Formats().Count(), 1);
  EXPECT_EQ(A1(again, 0), 1);
  EXPECT_EQ(A1(again, 1), 2);

  // Stands after the checks that need no outside reader, so those run on a machine without it too.
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  const std::string path = TempPath("added_format.xls");
  // SaveDocument replaces a stream in an existing document, and this workbook did not come from
  // one, so a container is built around the saved bytes first.
  const std::vector<uint8_t> document = SaveDocument(workbook, BuildCompoundDocument({{u"Workbook", bytes}}).Bytes);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(document.data()), document.size());
  // Each sheet has visibility 0, one row and one column. The 2 in front of each value is xlrd's
  // cell type for a number.
  EXPECT_EQ(ReaderDump(path), "'A' 0 1 1\n[(2, 1.0)]\n'B' 0 1 1\n[(2, 2.0)]\n");
  std::remove(path.c_str());
}

TEST(WorkbookFixture, AutoFilterKeepsOneRecordAndItsNameAndSurvivesASave) {
  const std::vector<uint8_t> original = FileBytes(kWorkbookFixture);
  TWorkbook workbook;
  LoadDocument(workbook, original);
  TWorkSheet& summary = *workbook.WorkSheets(2);
  TWorkSheetAutoFilter filter(summary, workbook.Globals());
  EXPECT_FALSE(filter.HasAutoFilter());
  EXPECT_EQ(filter.GetAutoFilterRange(2), (TXlsCellRange{-1, -1, -1, -1}));

  filter.SetAutoFilter(2, 0, 0, 2);
  EXPECT_TRUE(filter.HasAutoFilter());
  // SetAutoFilter takes the sheet, the row and the first and last column, while a range reads
  // left, top, right, bottom. Row 0 with columns 0 to 2 therefore gives {0, 0, 2, 0}.
  EXPECT_EQ(filter.GetAutoFilterRange(2), (TXlsCellRange{0, 0, 2, 0}));
  EXPECT_TRUE(filter.HasAutoFilter(2, 0, 1));
  // A cell has the filter only in the filter's own row and within its columns, so row 1 and column
  // 3 are both outside.
  EXPECT_FALSE(filter.HasAutoFilter(2, 1, 1));
  EXPECT_FALSE(filter.HasAutoFilter(2, 0, 3));
  const int32_t names = workbook.Globals().NameList().Count();
  filter.SetAutoFilter(2, 1, 0, 3);
  EXPECT_EQ(workbook.Globals().NameList().Count(), names);  // the name was replaced
  EXPECT_EQ(filter.GetAutoFilterRange(2), (TXlsCellRange{0, 1, 3, 1}));
  int32_t infos = 0;
  // The comparison yields 0 or 1, so the sum counts the 0x009D records. Setting the filter a
  // second time must not leave two of them.
  for (int32_t i = 0; i < summary.MiscRecords1().Count(); ++i) infos += summary.MiscRecords1().Items(i)->Id == 0x009D;
  EXPECT_EQ(infos, 1);

  TWorkbook again;
  LoadDocument(again, SaveDocument(workbook, original));
  TWorkSheetAutoFilter read(*again.WorkSheets(2), again.Globals());
  EXPECT_TRUE(read.HasAutoFilter());
  EXPECT_EQ(read.GetAutoFilterRange(2), (TXlsCellRange{0, 1, 3, 1}));

  filter.SetAutoFilter(2, 0, 3, 2);  // Col2 < Col1 removes the filter
  EXPECT_FALSE(filter.HasAutoFilter());
  // The name of the single character 13 is the built-in one for the filter's range, and it stays
  // when the filter is removed. The range must therefore read as -1 even though a name with a
  // range still exists.
  EXPECT_NE(workbook.Globals().GetName(2, String(1, char16_t(13))), nullptr);
  EXPECT_EQ(filter.GetAutoFilterRange(2), (TXlsCellRange{-1, -1, -1, -1}));
  for (int32_t i = 0; i < summary.MiscRecords1().Count(); ++i) EXPECT_NE(summary.MiscRecords1().Items(i)->Id, 0x009D);
}

}  // namespace
