/*
 * Builds BIFF records from given bytes, changes them through their typed accessors and compares
 * the raw body or the saved bytes with what is expected. CreateRecord picks the class from the
 * record id, while constructors and CreateFromData make a record of a known class. Saved records
 * begin with a four-byte header, the id and the body length as little-endian words, which offsets
 * written as 4 + n step over. Failures are compared by their text through MessageOf. The tests
 * share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/tests/records/record_test_support.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"
#include "platform/tests/support/message_of.h"

namespace {

// 0x003C is the id of CONTINUE records. The seed varies the content, so a test can tell one body
// from another.
std::unique_ptr<TContinueRecord> Continue(size_t size, uint8_t seed) {
  return std::make_unique<TContinueRecord>(0x003C, Pattern(size, seed));
}

TEST(BaseRecord, SizesAndBytesWithContinueChain) {
  TBaseRecord record(0x0042, Pattern(6, 1));
  record.AddContinue(Continue(10, 2));
  // Each record adds a header of 4 bytes: (4 + 6) + (4 + 10) = 24, and 6 + 10 = 16 without the
  // headers.
  EXPECT_EQ(record.TotalSize(), 24);
  EXPECT_EQ(record.TotalSizeNoHeaders(), 16);
  // A record takes one CONTINUE directly. A longer chain is built by adding to the last link, as
  // the long chain test does.
  EXPECT_EQ(MessageOf([&] { record.AddContinue(Continue(1, 3)); }),
            u"Trying to add more than one CONTINUE record to the same record");

  RecordSink sink;
  record.SaveToStream(sink.File());
  std::vector<uint8_t> expected{0x42, 0, 6, 0};
  auto body = Pattern(6, 1), tail = Pattern(10, 2);
  expected.insert(expected.end(), body.begin(), body.end());
  expected.insert(expected.end(), {0x3C, 0, 10, 0});
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(sink.Finish(), expected);
}

TEST(BaseRecord, CopyOwnsItsBodyChainAndClass) {
  std::unique_ptr<TBaseRecord> original = CreateRecord(0x0203, Pattern(14, 1));
  original->AddContinue(Continue(3, 2));
  std::unique_ptr<TBaseRecord> copy = TBaseRecord::CopyTo(original.get());
  // Copying through the base class must still give a TNumberRecord, the class that CreateRecord
  // chose for id 0x0203.
  ASSERT_NE(dynamic_cast<TNumberRecord*>(copy.get()), nullptr);
  // Changing the copy shows whether body and chain are shared: if they were, the original would
  // change too.
  copy->Data[0] = 0x77;
  copy->Continue->Data[0] = 0x77;
  EXPECT_EQ(original->Data, Pattern(14, 1));
  EXPECT_EQ(original->Continue->Data, Pattern(3, 2));
  EXPECT_EQ(copy->TotalSize(), original->TotalSize());
  EXPECT_EQ(TBaseRecord::CopyTo(nullptr), nullptr);
}

TEST(BaseRecord, LongChainsAreFreedAndSavedWithoutRecursion) {
  TBaseRecord record(0x00EC, TRecordData(1, 0));
  TBaseRecord* tail = &record;
  // Each new link hangs on the one before. At this length, code that called itself once per link
  // to copy or free the chain would be likely to exhaust the stack.
  for (int i = 0; i < 200000; ++i) {
    tail->AddContinue(std::make_unique<TContinueRecord>(0x003C, TRecordData()));
    tail = tail->Continue.get();
  }
  // The first record takes 4 + 1 bytes, and each empty CONTINUE adds only its header of 4.
  EXPECT_EQ(record.TotalSize(), 5 + 4 * 200000);
  std::unique_ptr<TBaseRecord> copy = record.DoCopyTo();
  EXPECT_EQ(copy->TotalSizeNoHeaders(), 1);
}

TEST(BaseRecord, IgnoredRecordsWriteNothing) {
  std::unique_ptr<TBaseRecord> index = CreateRecord(0x020B, Pattern(20, 1));
  // The size must be 0 as well, because positions worked out from record sizes would otherwise be
  // off by the bytes never written.
  EXPECT_EQ(index->TotalSize(), 0);
  RecordSink sink;
  index->SaveToStream(sink.File());
  EXPECT_TRUE(sink.Finish().empty());
}

TEST(RowColRecord, ShortBodiesAreInvalid) {
  // A NUMBER body has 14 bytes and a ROW body 16. Both are refused on creation, but with different
  // messages.
  EXPECT_EQ(MessageOf([] { CreateRecord(0x0203, TRecordData(3)); }), u"Record with ID 0x203 is invalid");
  EXPECT_EQ(MessageOf([] { CreateRecord(0x0208, TRecordData(8)); }), u"Error reading record");
}

TEST(RowColRecord, InsertingAndDeletingMovesOnlyOnItsSheet) {
  // A negative count deletes: row 10 with -3 at row 3 becomes 7. Inserting 3 rows at 10 moves row
  // 10 to 13 and leaves row 9, since only cells at or after the position move. Where a limit is
  // passed, both fields must stay, even if only the column overflows, as 254 + 2 = 256 does.
  struct Case {
    uint16_t row, col;
    int32_t rowPos, rowCount, colPos, colCount, insSheet, formulaSheet;
    uint16_t newRow, newCol;
    const char16_t* message;
  } cases[] = {
      {10, 5, 10, 3, 0, 0, 0, 0, 13, 5, nullptr},
      {9, 5, 10, 3, 0, 0, 0, 0, 9, 5, nullptr},
      {10, 5, 10, 3, 0, 0, 0, 1, 10, 5, nullptr},   // another sheet
      {10, 5, 10, 3, 0, 0, -1, -1, 10, 5, nullptr}, // no sheet
      {10, 5, 0, 0, 4, 2, 0, 0, 10, 7, nullptr},
      {10, 5, 3, -3, 3, -3, 0, 0, 7, 2, nullptr},
      {65534, 5, 0, 2, 0, 0, 0, 0, 65534, 5,
       u"Too many entries for this kind of record (65536 out of a maximum of 65535)"},
      {10, 254, 0, 1, 0, 2, 0, 0, 10, 254, u"Too many entries for this kind of record (256 out of a maximum of 255)"},
      {10, 65535, 0, 2, 0, 0, 0, 0, 12, 65535, nullptr},  // a damaged column that does not move is left alone
  };
  for (const Case& c : cases) {
    std::unique_ptr<TNumberRecord> cell = TCellRecord::CreateFromData<TNumberRecord>(0x0203, 14, c.row, c.col, 15);
    TSheetInfo info;
    // The cell moves only when both sheets are the same and not -1, so equal values alone are not
    // enough.
    info.InsSheet = c.insSheet;
    info.FormulaSheet = c.formulaSheet;
    String message =
        MessageOf([&] { cell->ArrangeInsertRowsAndCols(c.rowPos, c.rowCount, c.colPos, c.colCount, info); });
    EXPECT_EQ(message, c.message ? String(c.message) : String(u"(no exception)")) << c.row << " " << c.col;
    EXPECT_EQ(cell->Row(), c.newRow);
    EXPECT_EQ(cell->Column(), c.newCol);
    EXPECT_EQ(cell->XF(), 15);
  }
}

TEST(CellRecord, BaseHoldsNoValue) {
  std::unique_ptr<TBlankRecord> cell = TCellRecord::CreateFromData<TBlankRecord>(0x0201, 6, 1, 1, 0);
  // A cell class that holds no value ignores SetValue without an error, and its body stays row 1,
  // column 1, XF 0.
  cell->SetValue(Variant(3.5));
  EXPECT_TRUE(VarIsEmpty(cell->GetValue()));
  EXPECT_EQ(cell->Data, (TRecordData{1, 0, 1, 0, 0, 0}));
}

TEST(RowColRecord, CopyOffsetsAreRangeChecked) {
  std::unique_ptr<TBlankRecord> cell = TCellRecord::CreateFromData<TBlankRecord>(0x0201, 6, 65530, 200, 0);
  // 65530 + 5 and 200 + 55 land exactly on the last row and column, which are still allowed.
  cell->ArrangeCopyRowsAndCols(5, 55);
  EXPECT_EQ(cell->Row(), 65535);
  EXPECT_EQ(cell->Column(), 255);
  // Moving up one row would be fine, but column 256 is not. Both results are checked before either
  // is stored.
  EXPECT_EQ(MessageOf([&] { cell->ArrangeCopyRowsAndCols(-1, 1); }),
            u"Too many entries for this kind of record (256 out of a maximum of 255)");
  EXPECT_EQ(cell->Row(), 65535);  // neither field moved
  EXPECT_EQ(MessageOf([&] { cell->ArrangeCopyRowsAndCols(1, 0); }),
            u"Too many entries for this kind of record (65536 out of a maximum of 65535)");
}

TEST(RowRecord, StandardRecordAndFormat) {
  std::unique_ptr<TRowRecord> row = TRowRecord::CreateStandard(7);
  // All fields are little-endian words: the row number first, the default height 255 at byte 6,
  // the options 0x0100 at byte 12 and XF 15 at byte 14.
  EXPECT_EQ(row->Data, (TRecordData{7, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 1, 0x0F, 0}));
  EXPECT_FALSE(row->IsModified());
  EXPECT_EQ(row->XF(), 15);
  // Setting a format also sets option bit 0x80, which marks the row as having a format of its own:
  // 0x0100 becomes 0x0180.
  row->SetXF(20);
  EXPECT_EQ(row->Options(), 0x0180);
  EXPECT_EQ(row->Data[14], 0x14);
  EXPECT_EQ(row->Data[15], 0);
  EXPECT_EQ(row->XF(), 20);
  EXPECT_TRUE(row->IsModified());
  row->ManualHeight();
  EXPECT_FALSE(row->IsAutoHeight());
  row->Hide(true);
  EXPECT_TRUE(row->IsHidden());
  // The outline level has three bits, so 9 (binary 1001) is cut to 1 and does not spill into the
  // neighbouring options.
  row->SetRowOutlineLevel(9);
  EXPECT_EQ(row->Options() & 7, 1);

  TRecordData read = row->Data;
  // Bytes 8 and 9 are not kept from a file: the constructor clears them, whatever was read.
  read[8] = 0x12;
  read[9] = 0x34;
  TRowRecord fromFile(0x0208, read);
  EXPECT_EQ(fromFile.Data[8], 0);
  EXPECT_EQ(fromFile.Data[9], 0);
}

TEST(RowRecord, SavesARangeAndRestoresItsColumns) {
  std::unique_ptr<TRowRecord> row = TRowRecord::CreateStandard(1);
  row->SetMinCol(2);
  row->SetMaxCol(40);
  RecordSink sink;
  // The range replaces the row's own columns only while it is written. The last column is stored
  // as the one after it, so 9 is written as 10.
  row->SaveRangeToStream(sink.File(), 5, 9);
  std::vector<uint8_t> bytes = sink.Finish();
  EXPECT_EQ(GetWord(bytes, 4 + 2), 5);
  EXPECT_EQ(GetWord(bytes, 4 + 4), 10);
  EXPECT_EQ(row->MinCol(), 2);
  EXPECT_EQ(row->MaxCol(), 40);
}

TEST(SheetRecords, ZoomAndWindowSettings) {
  // The zoom is stored as a fraction, here 3/4, which gives 75 percent. Setting it stores a value
  // over 100, held between 10 and 400: 500 becomes 400, which is 0x0190.
  TSCLRecord scl(0x00A0, TRecordData{3, 0, 4, 0});
  EXPECT_EQ(scl.Zoom(), 75);
  scl.SetZoom(500);
  EXPECT_EQ(scl.Data, (TRecordData{0x90, 1, 100, 0}));
  scl.SetZoom(5);
  EXPECT_EQ(scl.Data, (TRecordData{10, 0, 100, 0}));
  // A denominator of 0 gives 100 percent instead of a division by zero.
  EXPECT_EQ(TSCLRecord(0x00A0, TRecordData{1, 0, 0, 0}).Zoom(), 100);
  EXPECT_EQ(TSCLRecord(0x00A0, TRecordData{1, 0, 8, 0}).Zoom(), 12);  // 12.5 to even
  EXPECT_EQ(TSCLRecord::CreateFromData(150)->Zoom(), 150);

  TWindow2Record window2(0x023E, TRecordData(18, 0));
  window2.SetSelected(true);
  EXPECT_EQ(window2.Options(), 0x0600);
  window2.SetSheetZoom(1000);
  EXPECT_EQ(window2.SheetZoom(), 400);
  // A copy comes out unselected while the original keeps its state. The mask 0x06 on byte 1 covers
  // the two bits that made up 0x0600 above.
  std::unique_ptr<TBaseRecord> copy = window2.DoCopyTo();
  EXPECT_FALSE(static_cast<TWindow2Record*>(copy.get())->Selected());
  EXPECT_EQ(copy->Data[1] & 0x06, 0);
  EXPECT_TRUE(window2.Selected());

  TWindow1Record window1(0x003D, TRecordData(18, 0));
  window1.SetActiveSheet(3);
  EXPECT_EQ(window1.ActiveSheet(), 3);
  // Making a sheet active also sets the number of selected sheets, the word at byte 14, to 1.
  EXPECT_EQ(GetWord(window1.Data, 14), 1);
  // The width is 0x012C, or 300, which is written as 255. Its record starts at byte 22, after the
  // 4 + 18 bytes of WINDOW1.
  TDefColWidthRecord width(0x0055, TRecordData{0x2C, 1});
  RecordSink sink;
  window1.SaveToStream(sink.File());
  width.SaveToStream(sink.File());
  std::vector<uint8_t> bytes = sink.Finish();
  EXPECT_EQ(GetWord(bytes, 4 + 4), 1);  // width 0 written as 1
  EXPECT_EQ(GetWord(bytes, 4 + 6), 1);  // height 0 written as 1
  EXPECT_EQ(GetWord(bytes, 22 + 4), 255);
}

TEST(SheetRecords, PageSetup) {
  TRecordData body(34, 0);
  SetWord(body, 0, 9);
  // Option bit 0x04 says that the printer fields hold nothing valid. While it is set, the getters
  // answer with defaults and not with the stored paper size 9 and 3 copies.
  SetWord(body, 10, 0x04);
  SetWord(body, 32, 3);
  TSetupRecord setup(0x00A1, body);
  EXPECT_EQ(setup.PrintPaperSize(), 0);
  EXPECT_EQ(setup.PrintCopies(), 1);
  EXPECT_EQ(setup.Scale(), 100);
  // Setting one of these fields clears the bit, which also makes the stored paper size 9 visible.
  setup.SetPrintCopies(2);
  EXPECT_EQ(setup.PrintOptions() & 0x04, 0);
  EXPECT_EQ(setup.PrintCopies(), 2);
  EXPECT_EQ(setup.PrintPaperSize(), 9);
  setup.SetPrintOptions(0x1234);
  // Only the low byte of the options is taken, so 0x1234 reads back as 0x34.
  EXPECT_EQ(setup.PrintOptions(), 0x34);
  setup.SetHeaderMargin(0.5);
  TSetupRec rec = setup.Value();
  EXPECT_EQ(rec.HeaderMargin, 0.5);
  EXPECT_EQ(rec.Copies, 2);
  // The number of copies stands at byte 32, past the end of this body of 30 bytes, so both writing
  // and reading must fail.
  TSetupRecord shortSetup(0x00A1, TRecordData(30, 0));
  EXPECT_EQ(MessageOf([&] { shortSetup.SetValue(rec); }), u"Error in Setup Record");
  EXPECT_EQ(MessageOf([&] { shortSetup.PrintCopies(); }), u"Error reading record");

  TMarginRecord margin(0x0026, TRecordData(8, 0));
  margin.SetValue(0.75);
  EXPECT_EQ(margin.Value(), 0.75);
  // A margin is one double, so its body must have exactly 8 bytes. One byte more is refused too.
  TMarginRecord badMargin(0x0026, TRecordData(9, 0));
  EXPECT_EQ(MessageOf([&] { badMargin.SetValue(1); }), u"Error in Margin Record");

  TPrinterDriverSettings printer{7, {1, 2, 3}};
  std::unique_ptr<TPlsRecord> pls = TPlsRecord::CreateFromData(printer);
  EXPECT_EQ(pls->Data, (TRecordData{7, 0, 1, 2, 3}));
  EXPECT_EQ(pls->PrinterData().Data, printer.Data);
}

TEST(SheetRecords, HeaderFooterTextAndFlags) {
  TPageHeaderRecord header(0x0014, TRecordData());
  EXPECT_EQ(header.Text(), u"");
  header.SetText(u"&CPage");
  // The text follows a length word and a flag byte: 0 for one byte per character, 1 for two.
  // U+03A9 does not fit in one byte, so the next text switches the flag. An empty body reads as
  // empty text.
  EXPECT_EQ(header.Data, (TRecordData{6, 0, 0, '&', 'C', 'P', 'a', 'g', 'e'}));
  header.SetText(u"\u03A9");
  EXPECT_EQ(header.Data, (TRecordData{1, 0, 1, 0xA9, 0x03}));
  EXPECT_EQ(header.Text(), u"\u03A9");
  EXPECT_EQ(TStringRecord(0x0207, TRecordData{2, 0, 0, 'o', 'k'}).Value(), u"ok");

  // The stored value is inverted: 1 means A1 references and 0 means R1C1. The precision record
  // below is inverted as well, with 0 for precision as displayed.
  TRefModeRecord refMode(0x000F, TRecordData{1, 0});
  EXPECT_FALSE(refMode.IsR1C1());
  refMode.SetIsR1C1(true);
  EXPECT_EQ(refMode.Data, (TRecordData{0, 0}));
  TPrecisionRecord precision(0x000E, TRecordData{0, 0});
  EXPECT_TRUE(precision.PrecisionAsDisplayed());
  T1904Record date1904(0x0022, TRecordData{1, 0});
  EXPECT_TRUE(date1904.Is1904());
  TWsBoolRecord wsBool(0x0081, TRecordData{0xC1, 0x04});
  wsBool.SetFitToPage(true);
  wsBool.SetOutlineSummaryRowsBelowDetail(false);
  // The body holds 0x04C1. Fit to page adds 0x0100 and the outline setting clears 0x0040, which
  // gives 0x0581.
  EXPECT_EQ(wsBool.Value(), 0x0581);
  TDimensionsRecord dimensions(0x0200, TRecordData{1, 0, 0, 0, 9, 0, 0, 0, 2, 0, 5, 0, 0, 0});
  EXPECT_EQ(dimensions.Dim().LastRow, 9u);
  EXPECT_EQ(dimensions.Dim().LastCol, 5);
}

TEST(AttachedRecords, FormulaAndLinkWriteWhatTheyOwn) {
  auto formula = TCellRecord::CreateFromData<TFormulaRecord>(0x0006, 22, 1, 2, 15);
  formula->SetArrayRecord(std::make_unique<TArrayRecord>(0x0221, Pattern(14, 1)));
  formula->SetTableRecord(std::make_unique<TTableRecord>(0x0236, Pattern(16, 2)));
  // Each owned record counts with its own header: 4 + 22, 4 + 14 and 4 + 16.
  EXPECT_EQ(formula->TotalSize(), 26 + 18 + 20);
  EXPECT_EQ(formula->TotalSizeNoHeaders(), 22 + 14 + 16);
  std::unique_ptr<TBaseRecord> copy = formula->DoCopyTo();
  auto* copied = static_cast<TFormulaRecord*>(copy.get());
  ASSERT_NE(copied->TableRecord(), nullptr);
  // Different pointers show that the copy has a table record of its own, so either formula can be
  // freed without harm to the other.
  EXPECT_NE(copied->TableRecord(), formula->TableRecord());
  EXPECT_EQ(copied->ArrayRecord()->Data, Pattern(14, 1));

  THLinkRecord link(0x01B8, Pattern(32, 3));
  link.AddHint(std::make_unique<TScreenTipRecord>(0x0800, Pattern(12, 4)));
  RecordSink sink;
  formula->SaveToStream(sink.File());
  link.SaveToStream(sink.File());
  std::vector<uint8_t> bytes = sink.Finish();
  ASSERT_EQ(bytes.size(), 26u + 18 + 20 + 36 + 16);
  // The formula ends at byte 26, ARRAY at 44 and TABLE at 64. The link takes 36 bytes more, so its
  // hint starts at 100.
  EXPECT_EQ(GetWord(bytes, 26), 0x0221);  // ARRAY first, then TABLE
  EXPECT_EQ(GetWord(bytes, 44), 0x0236);
  EXPECT_EQ(GetWord(bytes, 64 + 36), 0x0800);
}

// Records whose save adjusts a field are kept as read when a file gave them a
// body too short for that field: the workbook that loaded them still saves,
// and those records come back byte for byte.
TEST(SheetRecords, ShortBodiesFromAFileAreWrittenBackAsRead) {
  struct Case {
    uint16_t id;
    TRecordData body, written;
  };
  const std::vector<Case> cases{
      {0x003D, {0x10, 0x00, 0x20, 0x00}, {0x10, 0x00, 0x20, 0x00}},  // WINDOW1 without width and height
      {0x003D, {0x10, 0x00, 0x20, 0x00, 0x00, 0x00}, {0x10, 0x00, 0x20, 0x00, 0x01, 0x00}},  // width 0, no height
      {0x0055, {}, {}},          // DEFCOLWIDTH without its width
      {0x0055, {0x05}, {0x05}},  // half a width
  };
  for (const Case& c : cases) {
    std::unique_ptr<TBaseRecord> record = CreateRecord(c.id, c.body);
    // The bodies here are shorter than 256 bytes, so the high byte of the length can be written as
    // a plain 0.
    std::vector<uint8_t> expected{uint8_t(c.id), uint8_t(c.id >> 8), uint8_t(c.body.size()), 0};
    expected.insert(expected.end(), c.written.begin(), c.written.end());
    EXPECT_EQ(Written([&](TOle2File& f) { record->SaveToStream(f); }), expected) << c.id << " " << c.body.size();
    // The size announced must match the bytes written for short bodies too.
    EXPECT_EQ(record->TotalSize(), static_cast<int64_t>(expected.size()));
  }
}

}  // namespace
