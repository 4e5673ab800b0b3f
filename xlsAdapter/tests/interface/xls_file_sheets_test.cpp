// Sheets, named ranges, rows and columns, sizes and page setup through TXLSFile.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/message_of.h"
#include "platform/tests/support/needs_tool.h"
#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/sheets/workbook.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/sheets/worksheet_autofilter.h"
#include "xlsAdapter/interface/xls_file.h"
#include "xlsAdapter/tests/interface/xls_file_test_support.h"
#include "xlsAdapter/tests/storage/compound_document_builder.h"

namespace {

// Opens the workbook model behind the interface to the tests by naming GetTWorkbook in a public
// using-declaration. They need it where TXLSFile has no call of its own: to add a chart sheet, to
// read which sheet the workbook itself has selected, and to measure a worksheet's records.
class SheetsProbe : public TXLSFile {
 public:
  using TXLSFile::GetTWorkbook;
};

// Gives a test its own connected workbook of three empty sheets with sheet 1 active, since gtest
// builds a new fixture object for each TEST_F. The helpers work on whichever sheet is active in
// File, so a test has to call SetActiveSheet before SetText or Text when it means another sheet.
class SheetsTest : public ::testing::Test {
 protected:
  // The file is connected first, then filled with sheets, and a sheet is made active last. The
  // tests rely on the number 3: sheet numbers 0 and 4 are the nearest ones outside the workbook,
  // and error texts give 0 to 2 as the valid 0-based indexes.
  SheetsTest() {
    File.Connect();
    File.NewFile(3);
    File.SetActiveSheet(1);
  }

  // Saves File and opens the bytes in Into, with sheet Sheet active.
  void Reopen(SheetsProbe& Into, int32_t Sheet = 1) { SaveAndReopen(File, Into, Sheet); }

  void SetText(int32_t row, int32_t col, const String& text) { File.SetCellValue(row, col, Variant(text)); }

  // Goes through VarToStr, so a number comes back as its text and an empty cell as an empty
  // string. A comparison with u"" therefore shows that a cell holds nothing to display, not
  // whether a cell record exists.
  String Text(int32_t row, int32_t col) { return VarToStr(File.GetCellValue(row, col)); }

  // Appends a chart sheet without records and makes it the active sheet.
  void ActivateChartSheet() {
    // The new sheet goes in behind the existing ones, so Count() after the Add is its 1-based
    // number: with the fixture's three sheets it becomes sheet 4. The chart is built on this
    // workbook's own globals and handed over as a unique_ptr, so the sheet list owns it.
    TWorkbook& model = File.GetTWorkbook();
    model.Sheets().Add(std::make_unique<TRazChart>(&model.Globals()));
    File.SetActiveSheet(model.Sheets().Count());
  }

  // Shared by the helpers and the test bodies. Tests that need a second state, such as a reopened
  // file, use a SheetsProbe of their own so that File stays as it was.
  SheetsProbe File;
};

// The argument of DeleteSheet is a count, and deletion starts at the active sheet. From A, B, C
// with 3 active, C goes and the active number falls back to 2, which is B. With 1 active, A goes
// and number 1 now means B. With 2 active, B goes and number 2 means C.
TEST_F(SheetsTest, DeletingSheetsKeepsTheActiveNumberInsideTheWorkbook) {
  struct Case {
    int32_t active, expectedActive;
    const char16_t* expectedName;
  };
  for (const Case& c : {Case{3, 2, u"B"}, Case{1, 1, u"B"}, Case{2, 2, u"C"}}) {
    SheetsProbe file;
    file.Connect();
    file.NewFile(3);
    for (int32_t sheet : {1, 2, 3}) {
      file.SetActiveSheet(sheet);
      // Names the sheets by their position: sheet 1 gives 'A' + 0, sheet 3 gives 'A' + 2, which is
      // C. The name then tells which sheet survived, which the number alone can't.
      file.SetActiveSheetName(String(1, char16_t(u'A' + sheet - 1)));
    }
    file.SetActiveSheet(c.active);
    // Cleared just before the deletion, so that finding the flag true afterwards shows that
    // DeleteSheet set it.
    file.SetInvalidateFormulas(false);
    file.DeleteSheet(1);
    EXPECT_EQ(file.SheetCount(), 2);
    EXPECT_EQ(file.ActiveSheet(), c.expectedActive) << c.active;
    EXPECT_EQ(file.ActiveSheetName(), c.expectedName) << c.active;
    EXPECT_TRUE(file.InvalidateFormulas());
  }
}

// Deleting three sheets from sheet 1 on would empty the workbook. The request is refused as a
// whole: the count is still 3 afterwards, so no sheet goes before the check.
TEST_F(SheetsTest, AtLeastOneSheetStays) {
  EXPECT_EQ(MessageOf([&] { File.DeleteSheet(3); }), u"There are not visible sheets on the file");
  EXPECT_EQ(File.SheetCount(), 3);
}

// SetActiveSheet takes the number without checking it against the sheet count, so a wrong number
// surfaces at the next call that needs the sheet. A caller can't take a quiet SetActiveSheet as
// proof that the sheet exists.
TEST_F(SheetsTest, AnActiveNumberOutsideTheWorkbookIsStoredAndTheNextSheetOperationFails) {
  File.SetActiveSheet(7);
  EXPECT_EQ(File.ActiveSheet(), 7);
  EXPECT_THROW(File.ActiveSheetName(), Exception);
  EXPECT_THROW(File.GetColumnWidth(1), Exception);
}

// Every operation on the active sheet, and a sheet named by number, refuse a
// number outside the workbook with the list-index error before changing anything.
TEST_F(SheetsTest, ASheetNumberOutsideTheWorkbookFailsEverySheetOperation) {
  // Arguments for the calls in the table below. The lambdas capture them by reference and run
  // later in the loops, so they have to live as long as the table; a and b receive results that
  // are not looked at.
  TXlsMargins margins{};
  int32_t a = 0, b = 0;
  // Pairs a label for the failure trace with a call. A new operation on the active sheet that
  // reports the list-index error belongs here; one whose error comes from the workbook belongs in
  // the second table, since the two texts differ.
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"ActiveSheetName", [&] { File.ActiveSheetName(); }},
      {"ActiveSheetCodeName", [&] { File.ActiveSheetCodeName(); }},
      {"SetActiveSheetCodeName", [&] { File.SetActiveSheetCodeName(u"Weirs"); }},
      {"ActiveSheetVisible", [&] { File.ActiveSheetVisible(); }},
      {"SetActiveSheetVisible", [&] { File.SetActiveSheetVisible(sv_Hidden); }},
      {"ClearSheet", [&] { File.ClearSheet(); }},
      {"GetColumnWidth", [&] { File.GetColumnWidth(1); }},
      {"GetColumnWidthHiddenIsZero", [&] { File.GetColumnWidthHiddenIsZero(1); }},
      {"GetRowHeight", [&] { File.GetRowHeight(1); }},
      {"GetRowHeightHiddenIsZero", [&] { File.GetRowHeightHiddenIsZero(1); }},
      {"SetColumnWidth", [&] { File.SetColumnWidth(1, 3000); }},
      {"SetRowHeight", [&] { File.SetRowHeight(1, 300); }},
      {"GetRowHidden", [&] { File.GetRowHidden(1); }},
      {"GetColumnHidden", [&] { File.GetColumnHidden(1); }},
      {"SetRowHidden", [&] { File.SetRowHidden(1, true); }},
      {"SetColumnHidden", [&] { File.SetColumnHidden(1, true); }},
      {"DefaultColWidth", [&] { File.DefaultColWidth(); }},
      {"DefaultRowHeight", [&] { File.DefaultRowHeight(); }},
      {"GetAutoRowHeight", [&] { File.GetAutoRowHeight(1); }},
      {"SetAutoRowHeight", [&] { File.SetAutoRowHeight(1, false); }},
      {"DeleteMarkedRows", [&] { File.DeleteMarkedRows(u"x"); }},
      {"MakePageBreaks", [&] { File.MakePageBreaks(u"x"); }},
      {"DeleteHPageBreak", [&] { File.DeleteHPageBreak(2); }},
      {"DeleteVPageBreak", [&] { File.DeleteVPageBreak(2); }},
      {"HasHPageBreak", [&] { File.HasHPageBreak(2); }},
      {"HasVPageBreak", [&] { File.HasVPageBreak(2); }},
      {"GetRowOutlineLevel", [&] { File.GetRowOutlineLevel(1); }},
      {"SetRowOutlineLevel", [&] { File.SetRowOutlineLevel(1, 2, 1); }},
      {"GetColOutlineLevel", [&] { File.GetColOutlineLevel(1); }},
      {"SetColOutlineLevel", [&] { File.SetColOutlineLevel(1, 2, 1); }},
      {"PageHeader", [&] { File.PageHeader(); }},
      {"SetPageFooter", [&] { File.SetPageFooter(u"p"); }},
      {"ShowGridLines", [&] { File.ShowGridLines(); }},
      {"SetPrintGridLines", [&] { File.SetPrintGridLines(false); }},
      {"SheetZoom", [&] { File.SheetZoom(); }},
      {"SetSheetZoom", [&] { File.SetSheetZoom(50); }},
      {"Margins", [&] { File.Margins(); }},
      {"SetMargins", [&] { File.SetMargins(margins); }},
      {"PrintScale", [&] { File.PrintScale(); }},
      {"SetPrintOptions", [&] { File.SetPrintOptions(2); }},
      {"SetPrintCopies", [&] { File.SetPrintCopies(2); }},
      {"PrinterDriverSettings", [&] { File.PrinterDriverSettings(); }},
      {"SetOutlineAutomaticStyles", [&] { File.SetOutlineAutomaticStyles(true); }},
      {"FreezePanes", [&] { File.FreezePanes(2, 2); }},
      {"GetFrozenPanes", [&] { File.GetFrozenPanes(a, b); }},
      {"SplitWindow", [&] { File.SplitWindow(100, 100); }},
      {"GetSplitWindow", [&] { File.GetSplitWindow(a, b); }},
      {"AutofitRow", [&] { File.AutofitRow(1, 2, true, false, 1); }},
      {"AutofitCol", [&] { File.AutofitCol(1, 2, false, 1); }},
      {"SetAutoFilter", [&] { File.SetAutoFilter(1, 1, 2); }},
      {"RemoveAutoFilter", [&] { File.RemoveAutoFilter(); }},
      {"HasAutoFilter", [&] { File.HasAutoFilter(); }},
      {"HasAutoFilter at a cell", [&] { File.HasAutoFilter(1, 1); }},
      {"GetAutoFilterRange", [&] { File.GetAutoFilterRange(); }},
  };
  // These go through the workbook, which names the sheet in its own message.
  const std::pair<const char*, std::function<void()>> workbookOperations[] = {
      {"SetActiveSheetName", [&] { File.SetActiveSheetName(u"Weirs"); }},
      {"InsertHPageBreak", [&] { File.InsertHPageBreak(2); }},
      {"InsertVPageBreak", [&] { File.InsertVPageBreak(2); }},
  };
  // The numbers lie just below the first sheet, just past the last of three, and well past it.
  for (const int32_t sheet : {0, 4, 9}) {
    for (const auto& [name, operation] : operations) {
      SCOPED_TRACE(std::string(name) + " on sheet " + std::to_string(sheet));
      File.SetActiveSheet(sheet);
      // The interface counts sheets from 1 and the list from 0, so the message carries the number
      // less one: sheet 0 is reported as -1, sheet 4 as 3 and sheet 9 as 8.
      EXPECT_EQ(MessageOf(operation), Format(Messages::SListIndexError, {sheet - 1}));
    }
    for (const auto& [name, operation] : workbookOperations) {
      SCOPED_TRACE(std::string(name) + " on sheet " + std::to_string(sheet));
      File.SetActiveSheet(sheet);
      EXPECT_EQ(MessageOf(operation),
                u"Sheet number \"" + IntToStr(sheet - 1) + u"\" invalid. Must be between 0 and 2");
    }
    // IsWorksheet and SelectSheet take the sheet as an argument. A valid active sheet is set
    // first, so that the error can come from that argument alone and not from the active number
    // left by the loops above.
    File.SetActiveSheet(1);
    EXPECT_EQ(MessageOf([&] { File.IsWorksheet(sheet); }), Format(Messages::SListIndexError, {sheet - 1}));
    EXPECT_EQ(MessageOf([&] { File.SelectSheet(sheet); }), Format(Messages::SListIndexError, {sheet - 1}));
  }
  // Saving and reopening shows the selection that is stored in the workbook. It is still index 0,
  // the first sheet, after three refused calls of SelectSheet.
  SheetsProbe reopened;
  Reopen(reopened);
  EXPECT_EQ(reopened.GetTWorkbook().ActiveSheet(), 0) << "a refused selection leaves the selected sheet";
}

// Sheet 2 keeps the name it had when the new one is refused, so the check for duplicates comes
// before the name is replaced.
TEST_F(SheetsTest, RenamingRefusesANameAnotherSheetHas) {
  File.SetActiveSheetName(u"Results");
  EXPECT_EQ(File.ActiveSheetName(), u"Results");
  File.SetActiveSheet(2);
  const String before = File.ActiveSheetName();
  EXPECT_EQ(MessageOf([&] { File.SetActiveSheetName(u"Results"); }), u"Sheet name already exists: Results");
  EXPECT_EQ(File.ActiveSheetName(), before);
}

// Sheet references in formulas find sheets whatever the case, so two sheets
// whose names differ only in case cannot be told apart.
TEST_F(SheetsTest, RenamingRefusesANameAnotherSheetHasInAnotherCase) {
  File.SetActiveSheetName(u"Results");
  File.SetActiveSheet(2);
  const String before = File.ActiveSheetName();
  EXPECT_EQ(MessageOf([&] { File.SetActiveSheetName(u"RESULTS"); }), u"Sheet name already exists: RESULTS");
  EXPECT_EQ(File.ActiveSheetName(), before);
  File.SetActiveSheet(1);
  File.SetActiveSheetName(u"results");  // a sheet may change the case of its own name
  EXPECT_EQ(File.ActiveSheetName(), u"results");
}

// Code names follow a stricter rule than sheet names: giving the active sheet the code name it
// already has is refused too, whereas a sheet may be renamed to its own name in another case. The
// error text is the same one that sheet names use.
TEST_F(SheetsTest, CodeNamesAreUniqueAcrossTheWorkbookTheActiveSheetIncluded) {
  File.SetActiveSheetCodeName(u"Main");
  EXPECT_EQ(File.ActiveSheetCodeName(), u"Main");
  EXPECT_EQ(MessageOf([&] { File.SetActiveSheetCodeName(u"Main"); }), u"Sheet name already exists: Main");
  File.SetActiveSheet(2);
  EXPECT_EQ(MessageOf([&] { File.SetActiveSheetCodeName(u"Main"); }), u"Sheet name already exists: Main");
  File.SetActiveSheetCodeName(u"Other");
  SheetsProbe reopened;
  Reopen(reopened, 2);
  EXPECT_EQ(reopened.ActiveSheetCodeName(), u"Other");
}

// Two numbers are kept apart here. ActiveSheet is the 1-based sheet the interface works on;
// SelectSheet changes the 0-based one stored in the workbook. SelectSheet(3) leaves the first at 1
// and is saved as index 2.
TEST_F(SheetsTest, SelectingASheetMarksItInTheWorkbookButKeepsTheActiveNumber) {
  File.SetActiveSheet(2);
  File.SetActiveSheetVisible(sv_Hidden);
  EXPECT_EQ(File.ActiveSheetVisible(), sv_Hidden);
  File.SetActiveSheet(1);
  File.SelectSheet(3);
  EXPECT_EQ(File.ActiveSheet(), 1);
  SheetsProbe reopened;
  Reopen(reopened);
  // Reopen has made sheet 1 active in the interface, and the workbook still answers 2, so
  // SetActiveSheet does not touch the stored selection.
  EXPECT_EQ(reopened.GetTWorkbook().ActiveSheet(), 2);
  reopened.SetActiveSheet(2);
  EXPECT_EQ(reopened.ActiveSheetVisible(), sv_Hidden);
}

// The arguments are the sheet to copy, the sheet to insert before, and the count; 0 as the source
// gives an empty sheet. The first call puts a copy of sheet 1 at position 2, the second an empty
// sheet at position 1. That leaves the empty sheet, the original, its copy and the two old sheets:
// five in all, with the text on 2 and 3.
TEST_F(SheetsTest, InsertedSheetsAreCopiesOrEmptyAndClearingEmptiesTheActiveOne) {
  SetText(1, 1, u"kept");
  File.InsertAndCopySheets(1, 2, 1);
  File.InsertAndCopySheets(0, 1, 1);
  ASSERT_EQ(File.SheetCount(), 5);
  File.SetActiveSheet(3);
  EXPECT_EQ(Text(1, 1), u"kept");
  File.SetActiveSheet(1);
  EXPECT_EQ(Text(1, 1), u"");
  File.SetActiveSheet(3);
  File.SetInvalidateFormulas(false);
  File.ClearSheet();
  EXPECT_EQ(Text(1, 1), u"");
  EXPECT_TRUE(File.InvalidateFormulas());
  // The original is read again after its copy has been cleared, to show that the two don't share
  // their cells.
  File.SetActiveSheet(2);
  EXPECT_EQ(Text(1, 1), u"kept");
}

// A count below 0 inserted no sheet but moved every sheet reference as if a
// sheet were deleted; a count past what the workbook's sheet references can
// number is refused too. Either is refused before anything changes: the
// saved bytes are those of before.
TEST_F(SheetsTest, InsertingSheetsRefusesACountOutsideTheWorkbooksRoomAndChangesNothing) {
  // The formula on sheet 1 points at the third sheet, behind the place where sheets are inserted.
  // A reference moved by a refused call would show in the formula's text and in the saved bytes.
  File.SetActiveSheet(3);
  File.SetActiveSheetName(u"Weirs");
  File.SetActiveSheet(1);
  File.SetCellFormula(1, 1, u"=Weirs!A1");
  TMemoryStream before;
  File.Save(false, u"", nullptr, nullptr, &before);
  // The rows cover an empty insert, a copy placed behind the last sheet, and a count one past the
  // limit. For this workbook of three sheets the largest count is 64997, so 64998 is the first
  // refused.
  struct Case {
    int32_t copyFrom, insertBefore, count;
    String message;
  } cases[] = {
      {0, 1, -1, u"The index \"-1\" of the property \"SheetCount\" is not in the range 0-64997"},
      {2, 4, -2, u"The index \"-2\" of the property \"SheetCount\" is not in the range 0-64997"},
      {1, 2, 64998, u"The index \"64998\" of the property \"SheetCount\" is not in the range 0-64997"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageOf([&] { File.InsertAndCopySheets(c.copyFrom, c.insertBefore, c.count); }), c.message) << c.count;
    EXPECT_EQ(File.SheetCount(), 3);
    // A formula is read back with its sheet name in quotes, though it was entered without them, so
    // the expected text differs from what was set.
    EXPECT_EQ(File.GetCellFormula(1, 1), u"='Weirs'!A1");
    // Comparing bytes works because saving an unchanged workbook twice gives the same bytes. It
    // catches changes that neither the sheet count nor the one formula would show.
    TMemoryStream after;
    File.Save(false, u"", nullptr, nullptr, &after);
    EXPECT_EQ(StreamBytes(after), StreamBytes(before)) << c.count;
  }
  File.InsertAndCopySheets(0, 1, 0);  // no sheet at all is a count the workbook takes
  EXPECT_EQ(File.SheetCount(), 3);
}

// The area $B$3:$D$7 comes back as rows 3 to 7 and columns 2 to 4, both ends included and counted
// from 1. NameSheetIndex is the 1-based sheet as well, and the caller's record still holds 2 after
// AddRange.
TEST_F(SheetsTest, ANamedRangeIsAddedForTheSheetAndReadBackOneBased) {
  File.SetActiveSheet(2);
  TXlsNamedRange range;
  range.Name = u"Data";
  range.RangeFormula = u"=Sheet2!$B$3:$D$7";
  range.NameSheetIndex = 2;
  File.AddRange(range);
  EXPECT_EQ(range.NameSheetIndex, 2);
  SheetsProbe reopened;
  Reopen(reopened);
  ASSERT_EQ(reopened.RangeCount(), 1);
  EXPECT_EQ(reopened.GetRangeName(1), u"Data");
  EXPECT_EQ(reopened.GetRangeR1(1), 3);
  EXPECT_EQ(reopened.GetRangeR2(1), 7);
  EXPECT_EQ(reopened.GetRangeC1(1), 2);
  EXPECT_EQ(reopened.GetRangeC2(1), 4);
  EXPECT_EQ(reopened.GetRangeSheet(1), 2);
  // The four bounds are set one at a time, so the range is upside down for a moment: its first row
  // is 10 while its last is still 7. The setters accept that, and 256, the sheet's last column, is
  // a valid bound.
  reopened.SetRangeR1(1, 10);
  reopened.SetRangeR2(1, 12);
  reopened.SetRangeC1(1, 1);
  reopened.SetRangeC2(1, 256);
  EXPECT_EQ(reopened.GetRangeR1(1), 10);
  EXPECT_EQ(reopened.GetRangeR2(1), 12);
  EXPECT_EQ(reopened.GetRangeC1(1), 1);
  EXPECT_EQ(reopened.GetRangeC2(1), 256);
}

// The name starts with a digit and holds blanks. The failure must leave no trace on either side:
// no range is added, and the caller's record has its 1-based sheet index again, so it can be
// corrected and passed in once more.
TEST_F(SheetsTest, AnInvalidNamedRangeFailsAndGetsItsSheetIndexBack) {
  TXlsNamedRange range;
  range.Name = u"1 bad name";
  range.RangeFormula = u"=Sheet1!$A$1";
  range.NameSheetIndex = 1;
  EXPECT_EQ(MessageOf([&] { File.AddRange(range); }), u"Invalid named range: \"1 bad name\"");
  EXPECT_EQ(range.NameSheetIndex, 1);
  EXPECT_EQ(File.RangeCount(), 0);
}

TEST_F(SheetsTest, SizesHiddenRowsAndColumnsAndOutlinesSurviveSaveAndOpen) {
  File.SetActiveSheet(2);
  // The defaults are read before anything is set, so that later checks can tell an untouched row
  // or column from a changed one without fixed numbers.
  const int32_t defaultWidth = File.DefaultColWidth();
  const int32_t defaultHeight = File.DefaultRowHeight();
  EXPECT_EQ(File.GetColumnWidth(5), defaultWidth);
  EXPECT_EQ(File.GetRowHeight(9), defaultHeight);
  File.SetColumnWidth(2, 5000);
  // Column 256 and, below, row 65536 are the last of the sheet. They are set along with inner ones
  // to show that the ends are stored and read like the rest.
  File.SetColumnWidth(256, 3000);
  File.SetRowHeight(3, 600);
  File.SetRowHeight(65536, 400);
  File.SetColumnHidden(4, true);
  File.SetRowHidden(7, true);
  File.SetRowOutlineLevel(10, 12, 2);
  File.SetColOutlineLevel(6, 7, 1);
  // Set after the height: row 3 then has both its 600 and the automatic flag, and both come back.
  // Turning the flag on does not refit the row by itself.
  File.SetAutoRowHeight(3, true);

  SheetsProbe reopened;
  Reopen(reopened, 2);
  EXPECT_EQ(reopened.GetColumnWidth(2), 5000);
  EXPECT_EQ(reopened.GetColumnWidth(256), 3000);
  EXPECT_EQ(reopened.GetColumnWidth(3), defaultWidth);
  EXPECT_EQ(reopened.GetRowHeight(3), 600);
  EXPECT_EQ(reopened.GetRowHeight(65536), 400);
  EXPECT_TRUE(reopened.GetColumnHidden(4));
  // Hiding keeps the width. GetColumnWidthHiddenIsZero answers 0 for the hidden column while
  // GetColumnWidth still gives its stored width, so the column can be shown again at its old size.
  // Rows have the same pair of calls.
  EXPECT_EQ(reopened.GetColumnWidthHiddenIsZero(4), 0);
  EXPECT_GT(reopened.GetColumnWidth(4), 0);
  EXPECT_TRUE(reopened.GetRowHidden(7));
  EXPECT_EQ(reopened.GetRowHeightHiddenIsZero(7), 0);
  EXPECT_FALSE(reopened.GetRowHidden(8));
  for (int32_t row : {10, 11, 12}) EXPECT_EQ(reopened.GetRowOutlineLevel(row), 2) << row;
  EXPECT_EQ(reopened.GetRowOutlineLevel(13), 0);
  EXPECT_EQ(reopened.GetColOutlineLevel(6), 1);
  EXPECT_EQ(reopened.GetColOutlineLevel(7), 1);
  EXPECT_EQ(reopened.GetColOutlineLevel(8), 0);
  EXPECT_TRUE(reopened.GetAutoRowHeight(3));
  // Row 20 was not touched and counts as automatic.
  EXPECT_TRUE(reopened.GetAutoRowHeight(20));
  reopened.SetActiveSheet(1);
  // Sizes belong to one sheet. Column 2 was widened on sheet 2, and sheet 1 still has the default
  // there.
  EXPECT_EQ(reopened.GetColumnWidth(2), defaultWidth);
}

// SetColumnHidden ignores a column off the sheet without an error, unlike SetColumnWidth and
// SetRowHidden, which refuse it. Column 1 is checked too, so that an ignored number has not landed
// on the sheet's edge.
TEST_F(SheetsTest, ColumnsOutsideTheSheetAreNeverHidden) {
  File.SetColumnHidden(0, true);
  File.SetColumnHidden(257, true);
  EXPECT_FALSE(File.GetColumnHidden(0));
  EXPECT_FALSE(File.GetColumnHidden(257));
  EXPECT_FALSE(File.GetColumnHidden(1));
}

// A range whose last row or column lies before its first is taken as empty: no error, and neither
// end gets a level.
TEST_F(SheetsTest, AnEmptyOutlineRangeChangesNothing) {
  File.SetRowOutlineLevel(5, 4, 1);
  File.SetColOutlineLevel(5, 4, 1);
  EXPECT_EQ(File.GetRowOutlineLevel(4), 0);
  EXPECT_EQ(File.GetRowOutlineLevel(5), 0);
  EXPECT_EQ(File.GetColOutlineLevel(4), 0);
}

TEST_F(SheetsTest, PageSetupAndViewSurviveSaveAndOpen) {
  File.SetActiveSheet(3);
  // The fields are, in order, left, top, right, bottom, header and footer. The six values differ,
  // so two margins swapped in the file would show.
  TXlsMargins margins{0.5L, 1.25L, 0.75L, 1.5L, 0.25L, 0.3L};
  File.SetMargins(margins);
  File.SetPageHeader(u"&CTitle");
  File.SetPageFooter(u"&RPage &P");
  File.SetShowGridLines(false);
  File.SetPrintGridLines(true);
  File.SetSheetZoom(150);
  File.SetPrintScale(80);
  File.SetPrintOptions(0x02);
  File.SetPrintCopies(3);
  File.SetPrintPaperSize(9);
  File.SetPrintHCentered(true);
  File.SetPrintToFit(true);
  File.SetPrintNumberOfHorizontalPages(2);
  File.SetPrintNumberOfVerticalPages(5);
  File.SetOutlineSummaryRowsBelowDetail(false);
  File.FreezePanes(3, 2);

  SheetsProbe reopened;
  Reopen(reopened, 3);
  const TXlsMargins read = reopened.Margins();
  // The margins are compared with a tolerance because they are given as long double and pass
  // through the file; 0.3 has no exact binary form, so strict equality could fail on rounding.
  EXPECT_NEAR(double(read.Left), 0.5, 1e-9);
  EXPECT_NEAR(double(read.Top), 1.25, 1e-9);
  EXPECT_NEAR(double(read.Right), 0.75, 1e-9);
  EXPECT_NEAR(double(read.Bottom), 1.5, 1e-9);
  EXPECT_NEAR(double(read.Header), 0.25, 1e-9);
  EXPECT_NEAR(double(read.Footer), 0.3, 1e-9);
  EXPECT_EQ(reopened.PageHeader(), u"&CTitle");
  EXPECT_EQ(reopened.PageFooter(), u"&RPage &P");
  EXPECT_FALSE(reopened.ShowGridLines());
  EXPECT_TRUE(reopened.PrintGridLines());
  EXPECT_EQ(reopened.SheetZoom(), 150);
  EXPECT_EQ(reopened.PrintScale(), 80);
  // Looks at two bits: the one that was set must be on and its neighbour, 0x04, off. The other
  // bits of the value are left out of the comparison.
  EXPECT_EQ(reopened.PrintOptions() & 0x06, 0x02);
  EXPECT_EQ(reopened.PrintCopies(), 3);
  EXPECT_EQ(reopened.PrintPaperSize(), 9);
  EXPECT_TRUE(reopened.PrintHCentered());
  // Vertical centring was not set, so it must stay off beside the horizontal one that was. The
  // summary columns below are checked against the summary rows in the same way.
  EXPECT_FALSE(reopened.PrintVCentered());
  EXPECT_TRUE(reopened.PrintToFit());
  EXPECT_EQ(reopened.PrintNumberOfHorizontalPages(), 2);
  EXPECT_EQ(reopened.PrintNumberOfVerticalPages(), 5);
  EXPECT_FALSE(reopened.OutlineSummaryRowsBelowDetail());
  EXPECT_TRUE(reopened.OutlineSummaryColsRightOfDetail());
  int32_t row = 0, col = 0;
  reopened.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, 2);
}

// The panes freeze above and left of a cell of the sheet: a first unfrozen row
// or column past the sheet's last is refused, where it froze the whole sheet.
TEST_F(SheetsTest, FreezingPastTheLastRowOrColumnIsRefusedAndKeepsThePanes) {
  // Valid panes are set first, so that the two refused calls have something to spoil. The numbers
  // name the first cell that scrolls: 3 and 2 freeze two rows and one column.
  File.FreezePanes(3, 2);
  EXPECT_EQ(MessageOf([&] { File.FreezePanes(65537, 1); }),
            u"The index \"65537\" of the property \"Row\" is not in the range 1-65536");
  EXPECT_EQ(MessageOf([&] { File.FreezePanes(1, 257); }),
            u"The index \"257\" of the property \"Column\" is not in the range 1-256");
  int32_t row = 0, col = 0;
  File.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(col, 2);
  // The last row and column are still allowed, which leaves one row and one column to scroll.
  File.FreezePanes(65536, 256);
  File.GetFrozenPanes(row, col);
  EXPECT_EQ(row, 65536);
  EXPECT_EQ(col, 256);
}

// The limit is an unsigned 16-bit number. Cut down to that size, 65536 would turn into 0 and -1
// into 65535, so the range is checked before the value is stored.
TEST_F(SheetsTest, PrintCopiesOutsideSixteenBitsIsRefused) {
  EXPECT_EQ(MessageOf([&] { File.SetPrintCopies(65536); }),
            u"The index \"65536\" of the property \"PrintCopies\" is not in the range 0-65535");
  EXPECT_EQ(MessageOf([&] { File.SetPrintCopies(-1); }),
            u"The index \"-1\" of the property \"PrintCopies\" is not in the range 0-65535");
}

// Callers may walk over the sheets without asking for their kind: on a chart sheet these calls
// don't fail. The writes come first and use values unlike the expected answers, so a print scale
// of 100 after setting 50 shows that the write was dropped.
TEST_F(SheetsTest, AChartSheetGivesNeutralAnswersAndIgnoresWrites) {
  ActivateChartSheet();
  EXPECT_FALSE(File.IsWorksheet(File.ActiveSheet()));
  EXPECT_TRUE(File.IsWorksheet(1));
  File.SetColumnWidth(1, 4000);
  File.SetRowHidden(1, true);
  File.SetPrintScale(50);
  File.SetShowGridLines(false);
  EXPECT_EQ(File.GetColumnWidth(1), 0);
  EXPECT_EQ(File.GetColumnWidthHiddenIsZero(1), 0);
  EXPECT_EQ(File.GetRowHeight(1), 0);
  EXPECT_EQ(File.GetRowHeightHiddenIsZero(1), 0);
  EXPECT_FALSE(File.GetRowHidden(1));
  EXPECT_FALSE(File.GetColumnHidden(1));
  EXPECT_EQ(File.DefaultColWidth(), 10);
  EXPECT_EQ(File.DefaultRowHeight(), 255);
  EXPECT_TRUE(File.GetAutoRowHeight(1));
  EXPECT_TRUE(File.ShowGridLines());
  EXPECT_TRUE(File.ShowGridHeaders());
  EXPECT_TRUE(File.PrintGridLines());
  EXPECT_EQ(File.PrintNumberOfHorizontalPages(), 1);
  EXPECT_EQ(File.PrintNumberOfVerticalPages(), 1);
  EXPECT_EQ(File.PrintScale(), 100);
  EXPECT_EQ(File.PrintOptions(), 0);
  EXPECT_EQ(File.PrintPaperSize(), 0);
  EXPECT_FALSE(File.PrintToFit());
  EXPECT_FALSE(File.PrintHCentered());
  EXPECT_FALSE(File.PrintVCentered());
  EXPECT_EQ(File.PrintCopies(), 1);
  EXPECT_EQ(File.PrintXResolution(), 600);
  EXPECT_EQ(File.PrintYResolution(), 600);
  EXPECT_TRUE(File.PrinterDriverSettings().Data.empty());
  EXPECT_TRUE(File.OutlineSummaryColsRightOfDetail());
  EXPECT_TRUE(File.OutlineSummaryRowsBelowDetail());
  EXPECT_FALSE(File.OutlineAutomaticStyles());
  EXPECT_EQ(File.GetRowOutlineLevel(1), 0);
  EXPECT_EQ(File.GetColOutlineLevel(1), 0);
  EXPECT_FALSE(File.HasAutoFilter());
  EXPECT_FALSE(File.HasAutoFilter(1, 1));
  EXPECT_FALSE(File.HasHPageBreak(1));
  EXPECT_FALSE(File.HasVPageBreak(1));
  // A range of -1 marks a sheet that can't have a filter. A worksheet without one answers with
  // zeros, so callers can tell the two apart.
  EXPECT_EQ(File.GetAutoFilterRange(), (TXlsCellRange{-1, -1, -1, -1}));
}

// The zoom of any sheet can be read, but only a worksheet's is changed.
TEST_F(SheetsTest, AChartSheetKeepsItsZoom) {
  ActivateChartSheet();
  const int32_t zoom = File.SheetZoom();
  // Picks a zoom other than the present one, 75 if it is 50 and 50 otherwise. Writing the same
  // value would not show whether the write was ignored.
  File.SetSheetZoom(zoom == 50 ? 75 : 50);
  EXPECT_EQ(File.SheetZoom(), zoom);
  File.SetActiveSheet(1);
  File.SetSheetZoom(50);
  EXPECT_EQ(File.SheetZoom(), 50);
}

// SetAutoFilter takes the row and then the first and last column, while the range lists column
// before row: row 2 with columns 3 to 5 gives {3, 2, 5, 2}. The filter's cells are those of that
// one row, so column 6 and row 3 are outside.
TEST_F(SheetsTest, TheAutoFilterRangeIsOneBasedAndZeroWithoutAFilter) {
  File.SetActiveSheet(2);
  EXPECT_EQ(File.GetAutoFilterRange(), (TXlsCellRange{0, 0, 0, 0}));
  File.SetAutoFilter(2, 3, 5);
  EXPECT_TRUE(File.HasAutoFilter());
  EXPECT_EQ(File.GetAutoFilterRange(), (TXlsCellRange{3, 2, 5, 2}));
  EXPECT_TRUE(File.HasAutoFilter(2, 3));
  EXPECT_TRUE(File.HasAutoFilter(2, 5));
  EXPECT_FALSE(File.HasAutoFilter(2, 6));
  EXPECT_FALSE(File.HasAutoFilter(3, 3));
  File.RemoveAutoFilter();
  EXPECT_FALSE(File.HasAutoFilter());
}

// A filter row or column off the sheet is refused before anything changes:
// the filter set before stays whole (its record, its buttons and its name).
TEST_F(SheetsTest, AnAutoFilterOffTheSheetIsRefusedAndKeepsTheFilterBefore) {
  File.SetAutoFilter(4, 2, 3);
  TWorkSheet& sheet = *File.GetTWorkbook().WorkSheets(0);
  // The size of the sheet's records serves as a fingerprint: a refused call that had already
  // dropped or added a record would change it, even if the range still read the same.
  const int64_t size = sheet.TotalSize();
  const String rowRange = u"\" of the property \"Row\" is not in the range 1-65536";
  const String colRange = u"\" of the property \"Column\" is not in the range 1-256";
  const struct {
    int32_t row, col1, col2;
    String expected;
  } cases[] = {
      {0, 1, 3, u"The index \"0" + rowRange},       {65537, 1, 3, u"The index \"65537" + rowRange},
      {1, 0, 3, u"The index \"0" + colRange},       {1, 1, 257, u"The index \"257" + colRange},
      {1, 250, 300, u"The index \"300" + colRange},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MessageOf([&] { File.SetAutoFilter(c.row, c.col1, c.col2); }), c.expected) << c.row << "," << c.col2;
    EXPECT_TRUE(File.HasAutoFilter());
    EXPECT_EQ(File.GetAutoFilterRange(), (TXlsCellRange{2, 4, 3, 4}));
    EXPECT_EQ(sheet.TotalSize(), size);
  }
  // The sheet itself refuses them too, with its own 0-based numbers.
  TWorkSheetAutoFilter filter(sheet, File.GetTWorkbook().Globals());
  // The first argument is the sheet's index, then come row and columns, here counted from 0. Row
  // 65536 and column 256 are therefore the first past the end, where the interface would call them
  // 65537 and 257.
  EXPECT_EQ(MessageOf([&] { filter.SetAutoFilter(0, 65536, 0, 2); }), u"Invalid Row (65536)");
  EXPECT_EQ(MessageOf([&] { filter.SetAutoFilter(0, 0, -1, 2); }), u"Invalid Column (-1)");
  EXPECT_EQ(MessageOf([&] { filter.SetAutoFilter(0, 0, 0, 256); }), u"Invalid Column (256)");
  EXPECT_EQ(File.GetAutoFilterRange(), (TXlsCellRange{2, 4, 3, 4}));
  EXPECT_EQ(sheet.TotalSize(), size);
  File.SetAutoFilter(1, 3, 0);  // Col2 before Col1 still removes the filter
  EXPECT_FALSE(File.HasAutoFilter());
}

// Break numbers count from 0, unlike rows and columns elsewhere in the interface: break 4 lies
// before row 5. The number is handed through as it is, so it has to be asked for and deleted under
// the same 4. Deleting the horizontal break leaves the vertical one.
TEST_F(SheetsTest, PageBreaksPassTheirNumbersUnchanged) {
  File.InsertHPageBreak(4);
  File.InsertVPageBreak(2);
  EXPECT_TRUE(File.HasHPageBreak(4));
  EXPECT_FALSE(File.HasHPageBreak(5));
  EXPECT_TRUE(File.HasVPageBreak(2));
  File.DeleteHPageBreak(4);
  EXPECT_FALSE(File.HasHPageBreak(4));
  EXPECT_TRUE(File.HasVPageBreak(2));
}

// A marker in column 1 puts a break before its own row: row 2 gives break 1 and row 5 gives break
// 4. The marker is cleared while the rest of the row stays. The text must match whole, so "#break
// " with a trailing blank is left in place and makes no break.
TEST_F(SheetsTest, MarkedRowsBecomePageBreaksWithoutMarkingTheFileChanged) {
  SetText(2, 1, u"#break");
  SetText(5, 1, u"#break");
  SetText(6, 1, u"#break ");
  SetText(5, 2, u"stays");
  // Cleared first to show that MakePageBreaks leaves the flag alone although it empties cells.
  // DeleteMarkedRows sets it, even when no row matches.
  File.SetInvalidateFormulas(false);
  File.MakePageBreaks(u"#break");
  EXPECT_FALSE(File.InvalidateFormulas());
  EXPECT_EQ(Text(2, 1), u"");
  EXPECT_EQ(Text(5, 1), u"");
  EXPECT_EQ(Text(5, 2), u"stays");
  EXPECT_EQ(Text(6, 1), u"#break ");
  EXPECT_TRUE(File.HasHPageBreak(1));
  EXPECT_TRUE(File.HasHPageBreak(4));
  EXPECT_FALSE(File.HasHPageBreak(5));
}

TEST_F(SheetsTest, MarkedRowsAreDeletedAndTheFileIsMarkedChangedEvenWithoutAMatch) {
  File.SetInvalidateFormulas(false);
  File.DeleteMarkedRows(u"x");
  EXPECT_TRUE(File.InvalidateFormulas());
  // Column 2 numbers the rows so that the survivors can be recognised. With 2, 3 and 6 marked, the
  // rows left hold 1, 4 and 5. Rows 2 and 3 are neighbours on purpose: when 2 goes, 3 moves into
  // its place and must not be skipped.
  for (int32_t row = 1; row <= 6; ++row) SetText(row, 2, IntToStr(row));
  SetText(2, 1, u"x");
  SetText(3, 1, u"x");
  SetText(6, 1, u"x");
  File.DeleteMarkedRows(u"x");
  EXPECT_EQ(Text(1, 2), u"1");
  EXPECT_EQ(Text(2, 2), u"4");
  EXPECT_EQ(Text(3, 2), u"5");
  EXPECT_EQ(Text(4, 2), u"");
}

TEST_F(SheetsTest, RowsAndColumnsAreCopiedAndDeletedOnTheActiveSheet) {
  File.SetActiveSheet(2);
  SetText(2, 2, u"b2");
  File.SetInvalidateFormulas(false);
  // The arguments are first row, last row, the row to insert before, and the number of copies. Row
  // 2 is copied twice before row 4, so the text stands in rows 2, 4 and 5.
  File.InsertAndCopyRows(2, 2, 4, 2, false);
  EXPECT_TRUE(File.InvalidateFormulas());
  EXPECT_EQ(Text(4, 2), u"b2");
  EXPECT_EQ(Text(5, 2), u"b2");
  File.InsertAndCopyCols(2, 2, 3, 1, false);
  EXPECT_EQ(Text(2, 3), u"b2");
  // Rows 2 and 3 go, and the two copies move up to rows 2 and 3. Deleting column 2 afterwards
  // brings its copy in column 3 back to column 2, which leaves column 3 empty.
  File.DeleteRows(2, 2);
  EXPECT_EQ(Text(2, 2), u"b2");
  EXPECT_EQ(Text(3, 2), u"b2");
  File.DeleteCols(2, 1);
  EXPECT_EQ(Text(2, 2), u"b2");
  EXPECT_EQ(Text(2, 3), u"");
  // A block whose last row comes before its first is refused, where an outline range written that
  // way is taken as empty.
  EXPECT_EQ(MessageOf([&] { File.InsertAndCopyRows(3, 2, 5, 1, false); }),
            u"Ivalid arguments to call InsertAndCopyRows");
  File.SetActiveSheet(1);
  EXPECT_EQ(Text(2, 2), u"");
}

// A deleted column takes its width, format and hidden flag with it: the
// columns to its right keep their own settings at their new place.
TEST_F(SheetsTest, DeletedColumnsTakeTheirWidthsAndHiddenFlagsWithThem) {
  File.SetActiveSheet(2);
  const int32_t defaultWidth = File.DefaultColWidth();
  File.SetColumnHidden(2, true);
  File.SetColumnWidth(3, 5000);
  File.SetColumnWidth(5, 4000);
  File.SetColumnWidth(256, 3000);
  SetText(1, 5, u"e1");
  // Columns 2 and 3 go. The width of column 5 moves to 3 and that of 256 to 254. Column 2 now
  // shows the old column 4, which had no settings, and the columns that enter at the right end
  // have the default width.
  File.DeleteCols(2, 2);
  EXPECT_EQ(Text(1, 3), u"e1");
  EXPECT_FALSE(File.GetColumnHidden(2));
  EXPECT_EQ(File.GetColumnWidth(2), defaultWidth);
  EXPECT_EQ(File.GetColumnWidth(3), 4000);
  EXPECT_EQ(File.GetColumnWidth(5), defaultWidth);
  EXPECT_EQ(File.GetColumnWidth(254), 3000);
  EXPECT_EQ(File.GetColumnWidth(256), defaultWidth);

  SheetsProbe reopened;
  Reopen(reopened, 2);
  EXPECT_FALSE(reopened.GetColumnHidden(2));
  EXPECT_EQ(reopened.GetColumnWidth(3), 4000);
  EXPECT_EQ(reopened.GetColumnWidth(254), 3000);
  EXPECT_EQ(reopened.GetColumnWidth(256), defaultWidth);
}

// Whatever sits near the sheet's end, an insertion that would push it past
// the end is refused before anything has moved.
TEST_F(SheetsTest, AnInsertionThatWouldPushContentsOffTheSheetChangesNothing) {
  // Pairs a label with a function that puts one kind of content near the sheet's end. The bodies
  // of the cases share the same expected errors, so whatever is placed has to sit at row 65531 and
  // column 251.
  struct Case {
    const char* what;
    std::function<void(TXLSFile&)> place;
  };
  const std::vector<Case> cases = {
      {"cell", [](TXLSFile& f) { f.SetCellValue(65531, 251, Variant(String(u"end"))); }},
      {"comment",
       [](TXLSFile& f) {
         // The errors expected below are the same for the comment as for the cell. So it is the
         // commented cell that counts towards the limit, not the box of the comment, which reaches
         // further down to 65533.
         f.SetCellComment(65531, 251, u"note", TImageProperties{252, 0, 65531, 0, 253, 0, 65533, 0, u""});
       }},
      {"hyperlink",
       [](TXLSFile& f) {
         // The range lists column before row: 251 is the column and 65531 the row.
         f.AddHyperLink({251, 65531, 251, 65531}, THyperLink{hl_URL, u"", u"", u"", u"https://example.org", u""});
       }},
      {"page break",
       [](TXLSFile& f) {
         f.InsertHPageBreak(65530);  // a break counts from 0: before interface row 65531
         f.InsertVPageBreak(250);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case on a fresh workbook, so that the contents placed by the case before can't
    // cause the error.
    File.NewFile(1);
    SetText(2, 2, u"b2");
    File.MergeCells(3, 3, 4, 4);
    c.place(File);
    // The numbers in the message count from 0: row 65531 has index 65530, and ten more rows make
    // 65540, past the last index 65535. For columns, 251 has index 250 and would reach 260, past
    // 255.
    EXPECT_EQ(MessageOf([&] { File.InsertAndCopyRows(2, 2, 1, 10, false); }),
              u"Too many entries for this kind of record (65540 out of a maximum of 65535)");
    EXPECT_EQ(MessageOf([&] { File.InsertAndCopyCols(2, 2, 1, 10, false); }),
              u"Too many entries for this kind of record (260 out of a maximum of 255)");
    EXPECT_EQ(Text(2, 2), u"b2");
    // Ten rows or columns inserted before the first would have carried the text from 2 to 12. Both
    // places are empty, and the merged area is where it was, so nothing was moved ahead of the
    // check.
    EXPECT_EQ(Text(12, 2), u"");
    EXPECT_EQ(Text(2, 12), u"");
    EXPECT_EQ(File.GetCellMergedBounds(3, 3), (TXlsCellRange{3, 3, 4, 4}));
    // The label is compared as a std::string because comparing two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(File.HyperLinkCount(), c.what == std::string("hyperlink") ? 1 : 0);
    // Room for five more rows and columns is still there.
    File.InsertAndCopyRows(2, 2, 1, 4, false);
    // Four copies now fit, as the contents end at row 65535 and column 255. They go in before row
    // 1 and column 1, so the original text at 2, 2 moves to 6, 6.
    File.InsertAndCopyCols(2, 2, 1, 4, false);
    EXPECT_EQ(Text(6, 6), u"b2");
  }
}

TEST_F(SheetsTest, SizesOfRowsAndColumnsOutsideTheSheetAreRefused) {
  const String rowRange = u"\" of the property \"Row\" is not in the range 1-65536";
  const String colRange = u"\" of the property \"Column\" is not in the range 1-256";
  // The first numbers off the sheet at either end. With 65537 an unchecked row would have index
  // 65536, which is 0 in 16 bits: the first row.
  for (int32_t row : {0, 65537}) {
    const String expected = u"The index \"" + IntToStr(row) + rowRange;
    EXPECT_EQ(MessageOf([&] { File.SetRowHeight(row, 300); }), expected);
    EXPECT_EQ(MessageOf([&] { File.SetRowHidden(row, true); }), expected);
    EXPECT_EQ(MessageOf([&] { File.SetAutoRowHeight(row, false); }), expected);
    EXPECT_EQ(MessageOf([&] { File.SetRowOutlineLevel(row, row, 1); }), expected);
  }
  for (int32_t col : {0, 257}) {
    const String expected = u"The index \"" + IntToStr(col) + colRange;
    EXPECT_EQ(MessageOf([&] { File.SetColumnWidth(col, 3000); }), expected);
    EXPECT_EQ(MessageOf([&] { File.SetColOutlineLevel(col, col, 1); }), expected);
  }
  // Row 1 and column 256 are where a number cut to fewer bits could have landed. They still have
  // their default sizes after saving and opening.
  SheetsProbe reopened;
  Reopen(reopened);
  EXPECT_EQ(reopened.GetRowHeight(1), reopened.DefaultRowHeight());
  EXPECT_EQ(reopened.GetColumnWidth(256), reopened.DefaultColWidth());
}

// Deleting from a row or column off the sheet would reach, by its 16-bit
// number, the first or last row or column; an outline range off the sheet
// changes no row before it fails.
TEST_F(SheetsTest, DeletingOrOutliningRowsAndColumnsOffTheSheetIsRefusedAndChangesNothing) {
  SetText(1, 1, u"first");
  SetText(65536, 1, u"last row");
  SetText(1, 256, u"last column");
  const String rowRange = u"\" of the property \"Row\" is not in the range 1-65536";
  const String colRange = u"\" of the property \"Column\" is not in the range 1-256";
  for (int32_t row : {0, 65537}) {
    EXPECT_EQ(MessageOf([&] { File.DeleteRows(row, 1); }), u"The index \"" + IntToStr(row) + rowRange);
  }
  for (int32_t col : {0, 257}) {
    EXPECT_EQ(MessageOf([&] { File.DeleteCols(col, 1); }), u"The index \"" + IntToStr(col) + colRange);
  }
  // These ranges begin on the sheet and end off it. The end has to be checked before the first
  // level is set, or row 65535 and column 255 would keep a level from a call that failed; both are
  // read back as 0 below.
  EXPECT_EQ(MessageOf([&] { File.SetRowOutlineLevel(65535, 65537, 1); }), u"The index \"65537" + rowRange);
  EXPECT_EQ(MessageOf([&] { File.SetColOutlineLevel(255, 257, 1); }), u"The index \"257" + colRange);
  EXPECT_EQ(Text(1, 1), u"first");
  EXPECT_EQ(Text(65536, 1), u"last row");
  EXPECT_EQ(Text(1, 256), u"last column");
  EXPECT_EQ(File.GetRowOutlineLevel(65535), 0);
  EXPECT_EQ(File.GetColOutlineLevel(255), 0);
}

// The workbook counts the rows and columns to delete in 16 bits: a count of
// -1 would delete every row from the first named on. A count below 0 or past
// the sheet's end is refused before anything is deleted.
TEST_F(SheetsTest, DeletingANegativeCountOrPastTheSheetsEndIsRefused) {
  SetText(10, 10, u"kept");
  // The largest count depends on where deletion starts: from row 2 there are 65536 - 2 + 1 = 65535
  // rows, from row 65536 just one, and from column 2 there are 255 columns. The flag chooses
  // between rows and columns.
  struct Case {
    bool rows;
    int32_t first, count;
    String message;
  } cases[] = {
      {true, 2, -1, u"The index \"-1\" of the property \"Count\" is not in the range 0-65535"},
      {true, 2, 65536, u"The index \"65536\" of the property \"Count\" is not in the range 0-65535"},
      {true, 65536, 2, u"The index \"2\" of the property \"Count\" is not in the range 0-1"},
      {false, 2, -1, u"The index \"-1\" of the property \"Count\" is not in the range 0-255"},
      {false, 2, 300, u"The index \"300\" of the property \"Count\" is not in the range 0-255"},
  };
  for (const Case& c : cases) {
    const auto erase = [&] { c.rows ? File.DeleteRows(c.first, c.count) : File.DeleteCols(c.first, c.count); };
    EXPECT_EQ(MessageOf(erase), c.message) << c.rows << " " << c.first << " " << c.count;
    EXPECT_EQ(Text(10, 10), u"kept");
  }
  // The largest counts are accepted and clear the sheet from row 2 and column 2 on, which takes
  // the cell at 10, 10 with them.
  File.DeleteRows(2, 65535);
  File.DeleteCols(2, 255);
  EXPECT_EQ(Text(10, 10), u"");
}

TEST_F(SheetsTest, SplitWindowPrinterDataAndViewFlagsSurviveSaveAndOpen) {
  File.SplitWindow(1200, 800);
  File.SetShowGridHeaders(false);
  File.SetOutlineAutomaticStyles(true);
  // The two resolutions differ, as do the two split positions above, so that values exchanged on
  // writing or reading would be noticed.
  File.SetPrintXResolution(300);
  File.SetPrintYResolution(1200);
  TPrinterDriverSettings driver;
  driver.OperatingEnviroment = 0;
  // The driver's bytes have to come back unchanged, with the same length and order.
  driver.Data = {1, 2, 3, 4, 5, 6, 7, 8};
  File.SetPrinterDriverSettings(driver);
  SheetsProbe reopened;
  Reopen(reopened);
  int32_t x = 0, y = 0;
  reopened.GetSplitWindow(x, y);
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, 800);
  EXPECT_FALSE(reopened.ShowGridHeaders());
  EXPECT_TRUE(reopened.OutlineAutomaticStyles());
  EXPECT_EQ(reopened.PrintXResolution(), 300);
  EXPECT_EQ(reopened.PrintYResolution(), 1200);
  EXPECT_EQ(reopened.PrinterDriverSettings().Data, driver.Data);
}

TEST_F(SheetsTest, FittingSetsRowHeightsOnTheActiveSheetOrOnEveryWorksheet) {
  for (int32_t sheet : {1, 2}) {
    File.SetActiveSheet(sheet);
    for (int32_t row : {1, 2}) {
      SetText(row, 1, u"text");
      File.SetRowHeight(row, 2000);
    }
    // Called after the heights are set, so on both sheets row 1 is 2000 high but automatic, while
    // row 2 is 2000 high and fixed by hand. The two fits below treat them differently.
    File.SetAutoRowHeight(1, true);
  }
  File.SetActiveSheet(2);
  // Fits row 2 of sheet 2 although its height was set by hand, which the first true allows. The
  // last argument scales the result: 255 * 1.2 = 306. Row 1 is outside the range and stays at
  // 2000.
  File.AutofitRow(2, 2, true, false, 1.2L);
  EXPECT_EQ(File.GetRowHeight(2), 306);
  EXPECT_EQ(File.GetRowHeight(1), 2000);
  // With false first, rows with a height set by hand are passed over: row 1 drops to 255 on both
  // sheets, while row 2 of sheet 1 keeps 2000. The second argument, true, leaves the fitted rows
  // automatic.
  File.AutofitRowsOnWorkbook(false, true, 1.0L);
  for (int32_t sheet : {1, 2}) {
    File.SetActiveSheet(sheet);
    EXPECT_EQ(File.GetRowHeight(1), 255) << sheet;
    EXPECT_TRUE(File.GetAutoRowHeight(1)) << sheet;
  }
  File.SetActiveSheet(1);
  EXPECT_EQ(File.GetRowHeight(2), 2000);
  File.SetColumnWidth(1, 4000);
  // With false as its third argument, AutofitCol leaves a width set by hand alone, although the
  // column holds short text that would fit in less.
  File.AutofitCol(1, 2, false, 1.0L);
  EXPECT_EQ(File.GetColumnWidth(1), 4000);
}

// Row and column properties and the window settings written here read the
// same in another reader: heights, hidden rows (also below the last cell),
// widths, a hidden column, a column unhidden from width 0 at the default
// width, outline levels, frozen panes and the zoom.
TEST_F(SheetsTest, RowAndColumnPropertiesReadTheSameInXlrd) {
  // The test depends on a Python with xlrd, a reader that shares no code with this one. Settings
  // written and misread in the same way would pass a plain save and open.
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  // These two cells fix the size xlrd reports, 6 rows and 3 columns. Hidden row 9 and columns 4 to
  // 7 lie outside it, so their settings have to be found without a cell.
  File.SetCellValue(1, 1, Variant(1.0));
  File.SetCellValue(6, 3, Variant(2.0));
  File.SetRowHeight(2, 500);
  File.SetRowHidden(3, true);
  File.SetRowHidden(9, true);
  File.SetColumnWidth(2, 5000);
  File.SetColumnHidden(4, true);
  // A width of 0 is followed by hiding and showing: a column shown again must not stay invisible,
  // so it gets the default width, 2344 in the output.
  File.SetColumnWidth(5, 0);
  File.SetColumnHidden(5, true);
  File.SetColumnHidden(5, false);
  File.SetRowOutlineLevel(5, 6, 2);
  File.SetColOutlineLevel(7, 7, 3);
  File.FreezePanes(3, 2);
  File.SetSheetZoom(150);
  const std::string out = ReadWithXlrd(
      File, "row_column_properties.xls",
      "print(s.nrows, s.ncols, s.defcolwidth, s.default_row_height)\n"
      "print(sorted((r, i.height, i.hidden, i.outline_level, i.height_mismatch) for r, i in s.rowinfo_map.items()))\n"
      "print(sorted((c, i.width, i.hidden, i.outline_level) for c, i in s.colinfo_map.items()))\n"
      "print(s.panes_are_frozen, s.horz_split_pos, s.vert_split_pos, s.scl_mag_factor)\n",
      true);
  // xlrd counts from 0, so row 2 is listed as 1 and column 4 as 3. The last number of a row is 1
  // where the height was set by hand, as for row 2 with 500. The panes read as 2 rows and 1
  // column, since rows and columns 3 and 2 are the first to scroll.
  EXPECT_EQ(out,
            "6 3 8 255\n"
            "[(0, 255, 0, 0, 0), (1, 500, 0, 0, 1), (2, 255, 1, 0, 0), (4, 255, 0, 2, 0), (5, 255, 0, 2, 0), "
            "(8, 255, 1, 0, 0)]\n"
            "[(1, 5000, 0, 0), (3, 2344, 1, 0), (4, 2344, 0, 0), (6, 2344, 0, 3)]\n"
            "1 2 1 150\n");
}

// A file written by another program, with copies of a row block holding a
// custom height and a hidden row inserted and its first column deleted,
// reads in xlrd with the heights and hidden flags on the copies, the hidden
// column moved left, and page breaks and merged areas moved with them.
TEST(SheetsEdited, CopiedRowsAndDeletedColumnsKeepTheirPropertiesInXlrd) {
  VLM_NEEDS_TOOL(PythonHas("xlrd"), "python3-xlrd is not installed");
  TXLSFile file;
  file.Connect();
  file.OpenFile(Utf8ToString(VLM_TEST_FIXTURES "/xlwt_sheet.xls"));
  file.SetActiveSheet(1);
  // The block of rows 6 and 7 is inserted twice before row 11, so the copies fill rows 11 to 14
  // and the old row 11 moves to 15. Deleting column 1 afterwards shifts what stands to its right
  // one place left.
  file.InsertAndCopyRows(6, 7, 11, 2, false);  // row 6: 600 by hand; row 7: hidden
  file.DeleteCols(1, 1);
  const std::string out = ReadWithXlrd(
      file, "edited_rows_columns.xls",
      "print(s.nrows, s.ncols)\n"
      "print(sorted((r, i.height, i.hidden, i.outline_level, i.height_mismatch) for r, i in s.rowinfo_map.items() "
      "if i.height != 255 or i.hidden or i.outline_level))\n"
      "print(sorted((c, i.width, i.hidden, i.outline_level) for c, i in s.colinfo_map.items()))\n"
      "print([s.cell_value(r, 0) for r in range(4, 16)])\n"
      "print(s.horizontal_page_breaks, s.vertical_page_breaks, s.merged_cells)\n",
      true);
  file.Disconnect();
  // Counted from 0, rows 5 and 6 are the block, and 10 to 13 its two copies with height 600 and
  // the hidden flag in turn. The listed values start at row 5 of the sheet, so the four copied
  // ones, 6.25, 600.0, 6.25, 600.0, are the seventh to tenth.
  EXPECT_EQ(out,
            "88 5\n"
            "[(5, 600, 0, 0, 1), (6, 255, 1, 0, 0), (7, 255, 0, 1, 0), (10, 600, 0, 0, 1), (11, 255, 1, 0, 0), "
            "(12, 600, 0, 0, 1), (13, 255, 1, 0, 0)]\n"
            "[(3, 2962, 1, 0), (4, 2962, 0, 2)]\n"
            "[5.0, 6.25, 600.0, 8.75, 10.0, 900.0, 6.25, 600.0, 6.25, 600.0, 12.5, 13.75]\n"
            "[(44, 0, 255)] [(2, 0, 65535)] [(86, 88, 0, 2)]\n");
}

// Fitting every worksheet reaches every row that has a row record, also a
// formatted or hidden row below the last cell.
TEST_F(SheetsTest, FittingEveryWorksheetReachesRowsBelowTheLastCell) {
  SetText(1, 1, u"text");
  // A format or a hidden flag gives a row a record without a cell in it. Row 5, between the two,
  // gets neither and shows where fitting stops.
  File.SetRowFormat(4, 15);
  File.SetRowHidden(6, true);
  // With the arguments true and false, rows are fitted whether automatic or not, and are no longer
  // automatic afterwards. At 1.2 the height becomes 255 * 1.2 = 306.
  File.AutofitRowsOnWorkbook(true, false, 1.2L);
  for (int32_t row : {1, 4, 6}) {
    EXPECT_EQ(File.GetRowHeight(row), 306) << row;
    EXPECT_FALSE(File.GetAutoRowHeight(row)) << row;
  }
  EXPECT_EQ(File.GetRowHeight(5), 255);  // no row record: nothing to fit
}

TEST_F(SheetsTest, APictureThatKeepsItsPlaceFollowsChangedColumnWidths) {
  TImageProperties box;
  box.Row1 = 2;
  box.Col1 = 3;
  box.Row2 = 4;
  box.Col2 = 4;
  // The two pictures share one box and differ in their anchor mode. Their content is filler of 64
  // equal bytes; the test looks at the anchors.
  File.AddImage(ByteArray(64, 0x5A), xli_Png, box, at_DontMoveAndDontResize);
  File.AddImage(ByteArray(64, 0x5B), xli_Png, box, at_MoveAndResize);
  // Column 1 becomes as wide as three columns were. The fixed picture began two column widths from
  // the left edge, so the same place now falls in an earlier column. The moving one stays tied to
  // columns 3 and 4 and shifts with them.
  File.SetColumnWidth(1, File.GetColumnWidth(1) * 3);
  TMemoryStream picture;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor fixed, moving;
  File.GetPicture(-1, 0, picture, type, fixed);
  File.GetPicture(-1, 1, picture, type, moving);
  EXPECT_LT(fixed.Col1, 3);
  EXPECT_EQ(moving.Col1, 3);
  EXPECT_EQ(moving.Col2, 4);
}

}  // namespace
