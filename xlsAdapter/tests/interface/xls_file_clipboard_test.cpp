// Pasting workbook data from the clipboard into the active sheet through TXLSFile.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/components/clipboard_object.h"
#include "xlsAdapter/formatting/format_records.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/records/record_bytes.h"
#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/tests/interface/xls_file_test_support.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

namespace {

// Loads BIFF8 workbook bytes onto the clipboard, pastes them through the probe and reads the
// result back from the sheet. PutWorkbookData supplies the source block, and PasteFromClipboard
// takes the one-based row and column where its top left cell lands. The clipboard is shared state,
// so the fixture empties it before and after each test. The cases cover formats and fonts carried
// between workbooks, blocks that do not fit, and input that is absent or unusable.
const std::string kBlock = VLM_TEST_FIXTURES "/xlwt_clipboard_block.xls";

class ClipboardTest : public ::testing::Test {
 protected:
  ClipboardTest() {
    Clipboard()->Clear();
    File.Connect();
    File.NewFile(2);
    File.SetActiveSheet(1);
  }
  ~ClipboardTest() override {
    File.Disconnect();
    Clipboard()->Clear();
  }

  // Stores the bytes under the registered format name Biff8, the name that the pastes in these
  // tests depend on. Plain text on the clipboard does not count as workbook data.
  static void PutWorkbookData(const std::vector<uint8_t>& bytes) {
    Clipboard()->SetBuffer(RegisterClipboardFormat(u"Biff8"), bytes.data(), bytes.size());
  }

  // Declared before File, so it is constructed first and destroyed last. The fixture's constructor
  // and destructor bodies, with their Clear calls, both run while it exists.
  TTestDriver Driver;
  Probe File;
};

TEST_F(ClipboardTest, TheSourcesFirstSheetLandsAtTheGivenCellWithItsFormatsAndFonts) {
  PutWorkbookData(ReadFileBytes(kBlock));
  // Switched off first, so that the true value read after the paste can only come from the paste.
  File.SetInvalidateFormulas(false);
  File.PasteFromClipboard(1, 1);
  EXPECT_TRUE(File.InvalidateFormulas());

  // Source C3 becomes row 1, column 1, so both coordinates drop by two: D3 lands at (1, 2), C4 at
  // (2, 1) and D5 at (3, 2). D4 is blank in the source and stays varEmpty at (2, 2).
  EXPECT_EQ(File.GetCellValue(1, 1).AsString(), u"Barbel") << "the block starts at the source's C3";
  EXPECT_EQ(File.GetCellValue(1, 2).AsDouble(), 0.25);
  EXPECT_EQ(File.GetCellValue(2, 1).AsDouble(), 17);
  EXPECT_EQ(File.GetCellValue(3, 2).AsBoolean(), true);
  EXPECT_EQ(File.GetCellValue(2, 2).VType(), varEmpty);
  EXPECT_EQ(File.MaxRow(), 3);
  EXPECT_EQ(File.MaxCol(), 2);

  const TRazFormat bold = File.GetFormatList(File.GetCellFormat(1, 1));
  EXPECT_TRUE(bold.Font.Style.Contains(flsBold));
  EXPECT_EQ(bold.Font.Name, u"Liberation Sans");
  EXPECT_EQ(bold.FillPattern.Pattern, 2);
  EXPECT_EQ(File.GetFormatList(File.GetCellFormat(1, 2)).Format, u"0.0%");

  TXlsCellValue value;
  TRTFRunList runs;
  File.GetCellValueX2(3, 1, value, runs);
  EXPECT_EQ(value.Value.AsString(), u"Trout red");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].FirstChar, 7);
  const TRazFont red = File.GetFontList(runs[0].FontIndex);
  EXPECT_TRUE(red.Style.Contains(flsItalic));
  EXPECT_EQ(red.ColorIndex, 3);
}

TEST_F(ClipboardTest, PastingTheSameBlockTwiceAddsNoFormatsOrFontsTheSecondTime) {
  PutWorkbookData(ReadFileBytes(kBlock));
  File.PasteFromClipboard(10, 5);
  EXPECT_EQ(File.GetCellValue(10, 5).AsString(), u"Barbel");
  // The counts are taken after the first paste, which may add entries of its own. Only growth
  // caused by the second paste would fail the test.
  const int32_t formats = File.FormatListCount(), fonts = File.FontListCount();
  File.PasteFromClipboard(20, 5);
  EXPECT_EQ(File.GetCellValue(20, 5).AsString(), u"Barbel");
  EXPECT_EQ(File.GetCellFormat(20, 5), File.GetCellFormat(10, 5));
  EXPECT_EQ(File.FormatListCount(), formats);
  EXPECT_EQ(File.FontListCount(), fonts);
}

// Font and number-format indexes count in their own workbook: a destination
// format whose bytes equal the source's shows the source's look only when
// its font and number format are the source's too.
TEST_F(ClipboardTest, AFormatEqualOnlyInItsFontNumberIsNotReusedForAnotherFont) {
  // The clipboard receives its own copy of the file's bytes, so changing the opened workbook's
  // font below leaves the source bold.
  PutWorkbookData(ReadFileBytes(kBlock));
  // The destination is the source workbook itself, with the bold cell's font made plain.
  File.OpenFile(Utf8ToString(kBlock));
  File.SetActiveSheet(1);
  TWorkbookGlobals& globals = File.GetTWorkbook().Globals();
  const int32_t boldXF = File.GetCellFormat(3, 3);
  ASSERT_TRUE(File.GetFormatList(boldXF).Font.Style.Contains(flsBold));
  // The XF's font number is translated by GetActualFontIndex before it indexes the font list.
  // Using the raw number could edit a different font.
  TFontRecord& font = *globals.Fonts().Items(globals.XF().Items(boldXF)->GetActualFontIndex(globals.Fonts()));
  // Only the font record changes. The XF record keeps its bytes, so it still equals the source's
  // XF although it now shows a plain font.
  SetWord(font.Data, 6, 400);
  ASSERT_FALSE(File.GetFormatList(boldXF).Font.Style.Contains(flsBold));

  File.PasteFromClipboard(20, 1);
  EXPECT_EQ(File.GetCellValue(20, 1).AsString(), u"Barbel");
  const TRazFormat pasted = File.GetFormatList(File.GetCellFormat(20, 1));
  EXPECT_TRUE(pasted.Font.Style.Contains(flsBold)) << "the source's bold font, not the destination's plain one";
  EXPECT_EQ(pasted.Font.Name, u"Liberation Sans");
  EXPECT_EQ(File.GetFormatList(File.GetCellFormat(20, 2)).Format, u"0.0%") << "a format whose font still matches";
}

// An empty clipboard and one holding only text are both ignored without an exception, and the text
// is still there afterwards.
TEST_F(ClipboardTest, WithoutWorkbookDataNothingIsPasted) {
  File.PasteFromClipboard(1, 1);
  Clipboard()->SetAsText(u"Barbel\t17");
  File.PasteFromClipboard(1, 1);
  EXPECT_EQ(File.MaxRow(), 0);
  EXPECT_EQ(File.GetCellValue(1, 1).VType(), varEmpty);
  EXPECT_EQ(Clipboard()->AsText(), u"Barbel\t17");
}

TEST_F(ClipboardTest, ABlockReachingPastTheLastColumnStopsThereKeepingWhatWasPasted) {
  PutWorkbookData(ReadFileBytes(kBlock));
  // The block is two columns wide, so its second column would be 257. The exception does not undo
  // the cell already written in column 256.
  EXPECT_THROW(File.PasteFromClipboard(1, 256), Exception);
  EXPECT_EQ(File.GetCellValue(1, 256).AsString(), u"Barbel");
}

TEST_F(ClipboardTest, ABlockSizeBeyondTheSourcesCellsIsHeldToThem) {
  // The source sheet's DIMENSIONS record claims rows 0-1999 and columns 0-39
  // around a block that really lies in C3:D5.
  std::vector<uint8_t> bytes = ReadFileBytes(kBlock);
  const std::vector<uint8_t> dimensions = {0x00, 0x02, 0x0E, 0x00, 2, 0, 0, 0, 5, 0, 0, 0, 2, 0, 4, 0};
  auto at = std::search(bytes.begin(), bytes.end(), dimensions.begin(), dimensions.end());
  ASSERT_NE(at, bytes.end());
  // The replacement is as long as the pattern it overwrites, so nothing else in the file moves.
  // The bytes 0xD0, 0x07 are 2000 in little-endian order, one past the last claimed row, 1999.
  const std::vector<uint8_t> forged = {0x00, 0x02, 0x0E, 0x00, 0, 0, 0, 0, 0xD0, 0x07, 0, 0, 0, 0, 40, 0};
  std::copy(forged.begin(), forged.end(), at);
  PutWorkbookData(bytes);
  File.PasteFromClipboard(1, 1);
  // Had the claimed start at row 0, column 0 been used, this text would have landed at (3, 3).
  // Position and extent follow the cells that exist.
  EXPECT_EQ(File.GetCellValue(1, 1).AsString(), u"Barbel");
  EXPECT_EQ(File.GetCellValue(2, 2).VType(), varEmpty);
  EXPECT_EQ(File.MaxRow(), 3);
  EXPECT_EQ(File.MaxCol(), 2);
}

// Unreadable bytes under the workbook format raise an exception, unlike a clipboard without that
// format, which is ignored.
TEST_F(ClipboardTest, DataThatIsNoWorkbookFailsAndPastesNothing) {
  PutWorkbookData({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_THROW(File.PasteFromClipboard(1, 1), Exception);
  EXPECT_EQ(File.MaxRow(), 0);
}

TEST_F(ClipboardTest, NothingIsPastedIntoASheetThatIsNotAWorksheet) {
  PutWorkbookData(ReadFileBytes(kBlock));
  TWorkbook& workbook = File.GetTWorkbook();
  // Insert counts from zero and SetActiveSheet from one, so the chart inserted at 2 is selected as
  // sheet 3.
  workbook.Sheets().Insert(2, std::make_unique<TRazChart>(&workbook.Globals()));
  File.SetActiveSheet(3);
  File.PasteFromClipboard(1, 1);
  for (const int32_t sheet : {1, 2}) {
    File.SetActiveSheet(sheet);
    EXPECT_EQ(File.MaxRow(), 0);
  }
  // Selecting a sheet that does not exist must succeed here, because the call stands outside the
  // EXPECT_THROW. The paste is what fails.
  File.SetActiveSheet(5);
  EXPECT_THROW(File.PasteFromClipboard(1, 1), EListError) << "a sheet outside the workbook";
}

TEST_F(ClipboardTest, CopyingLeavesTheClipboardAsItWas) {
  File.SetCellValue(1, 1, Variant(u"Barbel"));
  Clipboard()->SetAsText(u"kept");
  // The format count is compared as well, since a format added beside the text would leave AsText
  // unchanged.
  const int32_t formats = Clipboard()->FormatCount();
  File.CopyToClipboard();
  File.CopyToClipboard(TXlsCellRange{1, 1, 1, 1});
  EXPECT_EQ(Clipboard()->AsText(), u"kept");
  EXPECT_EQ(Clipboard()->FormatCount(), formats);
}

}  // namespace
