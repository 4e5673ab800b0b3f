// Importing spreadsheet files written with the engine into a workbook
// control or a grid: sheets, display texts, merged ranges, line breaks, sheet
// choice, zoom, formulas, typed values, pictures, comments, text files and
// the failures that leave everything as it was.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/settings/print_settings.h"
#include "grid/tests/excelio/excel_import_support.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/png_image.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/ui/controls/containers/tab_set.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/interface/image_placement.h"

namespace {

// A PNG of width x height pixels in one colour.
ByteArray PngBytes(int32_t width, int32_t height, TColor colour) {
  // The colour is painted on a bitmap first and the PNG object encodes it. The result is copied
  // out of the stream's memory because that memory goes away with the local stream.
  TBitmap bitmap(width, height);
  bitmap.Canvas()->Brush()->SetColor(colour);
  bitmap.Canvas()->FillRect(Rect(0, 0, width, height));
  TPngImage png;
  png.Assign(&bitmap);
  TMemoryStream stream;
  png.SaveToStream(stream);
  const auto* data = static_cast<const uint8_t*>(stream.Memory());
  return ByteArray(data, data + stream.Size());
}

// Both corners are cells inside the box: Box(2, 2, 3, 4) covers rows 2 to 3 and columns 2 to 4.
// The offsets dx2 and dy2 put the lower right corner inside the last cell, so a box of one cell
// such as Box(5, 1, 5, 1) still has a size.
TImageProperties Box(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  TImageProperties box;
  box.Row1 = row1;
  box.Col1 = col1;
  box.Row2 = row2;
  box.Col2 = col2;
  box.dx2 = 512;
  box.dy2 = 128;
  return box;
}

// Two sheets: "First" with a 3 x 2 block of texts and numbers, "Second"
// with one text in B2.
void TwoSheets(TXLSFile& file) {
  // Relies on WriteWorkbook having made sheet 1 the active one, and needs a file of at least two
  // sheets. The engine takes row before column while the grid's Cells takes column before row, so
  // the text at (2, 1) here is read back as Cells(1, 2).
  file.SetActiveSheetName(u"First");
  file.SetCellValue(1, 1, u"Name");
  file.SetCellValue(1, 2, u"Count");
  file.SetCellValue(2, 1, u"pike");
  file.SetCellValue(2, 2, 12.0);
  file.SetCellValue(3, 1, u"chub");
  file.SetCellValue(3, 2, 2.5);
  file.SetActiveSheet(2);
  file.SetActiveSheetName(u"Second");
  file.SetCellValue(2, 2, u"barbel");
}

// Adds a grid beside the workbook control, so that a test can import into either target. Neither
// is set on the component beforehand: a test chooses its target before it calls XLSImport.
class ImportTest : public ExcelImportTest {
 protected:
  void SetUp() override {
    ExcelImportTest::SetUp();
    Grid = new TRevUvarorEvur(Form);
    Grid->SetParent(Form);
  }
  // The import into the workbook control with the defaults.
  void ImportIntoBook(const String& path) {
    // Setting the workbook also drops a grid set earlier, since the component holds one target at
    // a time.
    IO->SetDazGridWorkbook(Book);
    IO->XLSImport(path);
  }
  TRevUvarorEvur* Grid = nullptr;
  // As a member it is in force before SetUp runs and until the fixture is destroyed, so files are
  // written and read under English separators unless a test opens a scope of its own.
  LocaleScope FLocale{kEnglish, ResetEngineLocaleCaches};
};

TEST_F(ImportTest, TwoSheetsIntoAWorkbookGiveTwoSheetsNamedLikeTheFileSheetZeroShown) {
  ImportIntoBook(WriteWorkbook("two.xls", 2, TwoSheets));
  EXPECT_EQ(SheetNamesOf(*Book), (std::vector<String>{u"First", u"Second"}));
  EXPECT_EQ(Book->ActiveSheet(), 0);
  EXPECT_EQ(Book->TabSet()->TabIndex(), 0);
  TRevUvarorEvur* grid = Book->Grid();
  // Three file rows and two file columns, plus the fixed row 0 and the fixed column 0, which the
  // import leaves empty.
  EXPECT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(grid->Cells(1, 1), u"Name");
  EXPECT_EQ(grid->Cells(2, 2), u"12");
  EXPECT_EQ(grid->Cells(2, 3), u"2.5");
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(grid->Cells(i, 0), u"");
    EXPECT_EQ(grid->Cells(0, i), u"");
  }
  EXPECT_EQ(grid->VAlignment(), vtaBottom);
  // The workbook shows its sheets through one grid object, so the pointer taken above now reads
  // the second sheet.
  Book->SetActiveSheet(1);
  // The only text is in B2, but the size counts from A1: two rows and two columns, plus the fixed
  // ones.
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->ColCount(), 3);
  EXPECT_EQ(grid->Cells(2, 2), u"barbel");
  EXPECT_EQ(IO->SheetNamesCount(), 2);
  EXPECT_EQ(IO->SheetNames(1), u"Second");
  // Sheet names are indexed from 0, so with two sheets index 2 is the first one out of range.
  EXPECT_THROW(IO->SheetNames(2), EListError);
}

TEST_F(ImportTest, ImportActiveSheetShowsTheFilesSelectedSheet) {
  // The engine counts sheets from 1 and the workbook from 0, so the selected sheet 3 is shown as
  // ActiveSheet 2. The switch is off by default, and then sheet 0 is shown.
  const String path = WriteWorkbook("active.xls", 3, [](TXLSFile& file) { file.SelectSheet(3); });
  IO->Options()->SetImportActiveSheet(true);
  ImportIntoBook(path);
  EXPECT_EQ(Book->Sheets()->Count(), 3);
  EXPECT_EQ(Book->ActiveSheet(), 2);
}

// The three sheets a new workbook has stay in front with their contents, and the file's two are
// appended. "First" is therefore at index 3, and the sheet shown before the import stays shown.
TEST_F(ImportTest, WithoutClearingTheFileSheetsFollowTheSheetsThereWere) {
  Book->Grid()->SetCells(1, 1, u"kept");
  IO->Options()->SetImportClearCells(false);
  ImportIntoBook(WriteWorkbook("two.xls", 2, TwoSheets));
  EXPECT_EQ(SheetNamesOf(*Book), (std::vector<String>{u"Sheet 1", u"Sheet 2", u"Sheet 3", u"First", u"Second"}));
  EXPECT_EQ(Book->ActiveSheet(), 0);
  EXPECT_EQ(Book->Grid()->Cells(1, 1), u"kept");
  Book->SetActiveSheet(3);
  EXPECT_EQ(Book->Grid()->Cells(1, 2), u"pike");
}

TEST_F(ImportTest, NumbersAndDatesShowAsTheirFormatsShowThemInTheLocale) {
  const String path = WriteWorkbook("numbers.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, 1234.5);
    file.SetCellValue(1, 2, -0.25);
    file.SetCellValue(1, 3, 45000.0);
    // A format is made by copying an entry of the file's format list, changing the copy and adding
    // it. AddFormat returns the index that SetCellFormat needs, and the copied entry itself stays
    // as it was.
    TRazFormat date = file.GetFormatList(15);
    date.Format = u"yyyy-mm-dd";
    file.SetCellFormat(1, 3, file.AddFormat(date));
    file.SetCellValue(1, 4, true);
  });
  struct Case {
    uint32_t Locale;
    const char16_t *Number, *Negative;
  } cases[] = {{kEnglish, u"1234.5", u"-0.25"}, {kGerman, u"1234,5", u"-0,25"}};
  // The file is written once and imported under both locales, so the separators must come from the
  // import and not from the file. The date has its own fixed pattern and the Boolean its own text,
  // and both stay the same.
  for (const Case& c : cases) {
    // This scope nests inside the fixture's English one and ends with each round. It gets the
    // cache reset too, so that the engine does not go on using separators it kept from the locale
    // before.
    LocaleScope locale(c.Locale, ResetEngineLocaleCaches);
    IO->SetRevUvarorEvur(Grid);
    IO->XLSImport(path);
    EXPECT_EQ(Grid->Cells(1, 1), c.Number);
    EXPECT_EQ(Grid->Cells(2, 1), c.Negative);
    EXPECT_EQ(Grid->Cells(3, 1), u"2023-03-15");
    EXPECT_EQ(Grid->Cells(4, 1), u"True");
  }
}

TEST_F(ImportTest, AMergedRangeBecomesOneMergedGridCellTheOthersStayEmpty) {
  const String path = WriteWorkbook("merged.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(2, 2, u"wide");
    // A file can hold a value in a cell that a merge covers. The import must not bring it in, or
    // it would turn up in a cell that belongs to the merged one.
    file.SetCellValue(3, 3, u"hidden under the merge");
    file.MergeCells(2, 2, 3, 3);
    file.SetCellValue(4, 4, u"after");
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_TRUE(Grid->IsBaseCell(2, 2));
  // The span counts the cells beyond the base cell: a range of 2 x 2 has the span {1, 1}, not {2,
  // 2}.
  EXPECT_EQ(Grid->CellSpan(2, 2), (TPoint{1, 1}));
  EXPECT_EQ(Grid->GridCells(2, 2), u"wide");
  for (const auto& [c, r] : {std::pair{3, 2}, {2, 3}, {3, 3}}) {
    EXPECT_FALSE(Grid->IsBaseCell(c, r));
    EXPECT_EQ(Grid->GridCells(c, r), u"") << c << "," << r;
  }
  EXPECT_EQ(Grid->Cells(4, 4), u"after");
  EXPECT_FALSE(Grid->IsMergedCell(4, 4));
}

// Without Unicode, LF, CR LF and a lone CR each end up as one CR LF, and an existing pair is not
// doubled. With Unicode the text goes to WideCells, and there only the LF is completed.
TEST_F(ImportTest, LineBreaksBecomeCrLf) {
  const String path = WriteWorkbook("lines.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, u"upper\nlower");
    file.SetCellValue(1, 2, u"a\r\nb\rc");
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(1, 1), u"upper\r\nlower");
  EXPECT_EQ(Grid->Cells(2, 1), u"a\r\nb\r\nc");
  IO->SetUseUnicode(true);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->WideCells(1, 1), u"upper\r\nlower");
  EXPECT_EQ(Grid->WideCells(2, 1), u"a\r\nb\rc") << "a lone CR stays";
}

// The argument's type picks the way: a String looks the sheet up by name, a number takes it by
// position counted from 1. Each call imports that sheet alone.
TEST_F(ImportTest, ASheetIsChosenByNameInAnyLetterCaseOrByNumber) {
  const String path = WriteWorkbook("two.xls", 2, TwoSheets);
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path, String(u"sEcOnD"));
  EXPECT_EQ(Grid->Cells(2, 2), u"barbel");
  EXPECT_EQ(Grid->RowCount(), 3);
  IO->XLSImport(path, 1);
  EXPECT_EQ(Grid->Cells(1, 2), u"pike");
  IO->XLSImport(path, 2);
  EXPECT_EQ(Grid->Cells(2, 2), u"barbel");
  // Numbers that are too low are raised to 1, while a number above the sheet count is an error, as
  // the next test shows.
  IO->XLSImport(path, -5);
  EXPECT_EQ(Grid->Cells(1, 2), u"pike") << "below 1 means sheet 1";

  // Into a workbook: its shown sheet, no sheet added.
  IO->SetDazGridWorkbook(Book);
  // A single sheet goes into the sheet the workbook shows, so the count stays at 3. Importing the
  // whole file would have replaced all three.
  IO->XLSImport(path, String(u"SECOND"));
  EXPECT_EQ(Book->Sheets()->Count(), 3);
  EXPECT_EQ(Book->Grid()->Cells(2, 2), u"barbel");
}

// The sheet must be resolved before the grid is cleared. Clearing is on by default, so the other
// order would lose the text in (1, 1) although nothing was imported.
TEST_F(ImportTest, UnknownSheetsFailAndLeaveTheGridAsItWas) {
  const String path = WriteWorkbook("two.xls", 2, TwoSheets);
  IO->SetRevUvarorEvur(Grid);
  Grid->SetCells(1, 1, u"before");
  const struct {
    std::function<void()> Call;
    const char16_t* Message;
  } cases[] = {
      {[&] { IO->XLSImport(path, String(u"Third")); }, u"Invalid sheet name: \"Third\""},
      {[&] { IO->XLSImport(path, String()); }, u"Invalid sheet name: \"\""},
      {[&] { IO->XLSImport(path, 3); }, u"The index \"3\" of the property \"ActiveSheet\" is not in the range 1-2"},
  };
  // The calls are caught by hand rather than with EXPECT_THROW because the message is compared
  // too. ADD_FAILURE is reached only when the call returns without an error.
  for (const auto& c : cases) {
    try {
      c.Call();
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ(Grid->Cells(1, 1), u"before");
  }
  EXPECT_EQ(IO->SheetNamesCount(), 2) << "the names were read before the failure";
}

// One file does not exist and the other exists but cannot be parsed. Both must fail while the file
// is being opened, before the workbook's sheets are cleared or replaced.
TEST_F(ImportTest, EngineErrorsPassThroughBeforeTheWorkbookIsTouched) {
  Book->Grid()->SetCells(1, 1, u"held");
  WriteBytes("broken.xls", "this is no spreadsheet at all, only some text");
  IO->SetDazGridWorkbook(Book);
  for (const String& path : {PathOf("missing.xls"), PathOf("broken.xls")}) {
    EXPECT_THROW(IO->XLSImport(path), Exception);
    EXPECT_EQ(SheetNamesOf(*Book), (std::vector<String>{u"Sheet 1", u"Sheet 2", u"Sheet 3"}));
    EXPECT_EQ(Book->Grid()->Cells(1, 1), u"held");
  }
}

// The file is missing as well, so the message tells the order: the check for a target comes first,
// otherwise the engine's error about the file would appear.
TEST_F(ImportTest, WithoutATargetTheImportFailsBeforeOpening) {
  try {
    IO->XLSImport(PathOf("missing.xls"));
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"There is no RevUvarorEvur assigned to this component");
  }
}

TEST_F(ImportTest, SheetZoom200DoublesSizesAndFontsButNotTheOffsets) {
  const String path = WriteWorkbook("zoom.xls", 1, [](TXLSFile& file) {
    // This zoom is stored in the file, and the import uses it because the component takes the
    // saved zoom unless SetZoomSaved turns that off.
    file.SetSheetZoom(200);
    file.SetCellValue(1, 1, u"big");
    file.SetRowHeight(1, 600);
    file.SetColumnWidth(1, 2560);
  });
  IO->SetRevUvarorEvur(Grid);
  IO->Options()->SetImportCellProperties(true);
  IO->XLSImport(path);
  // 600 twips = 40 px, 2560 units = 70 px, the default 255 twips = 17 px; each
  // doubled, plus the text offset of 2.
  EXPECT_EQ(Grid->RowHeights(1), 82);
  EXPECT_EQ(Grid->ColWidths(1), 142);
  EXPECT_EQ(Grid->DefaultRowHeight(), 36);
  EXPECT_EQ(Grid->RowHeights(0), 36);
  EXPECT_EQ(Grid->CellProperties(1, 1)->FontSize(), 20) << "10 points doubled";

  // Now the file's 200 is ignored and the component's own zoom of 100 applies: 40 + 2 = 42, 70 + 2
  // = 72, and the font is back at 10 points.
  IO->SetZoomSaved(false);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->RowHeights(1), 42);
  EXPECT_EQ(Grid->ColWidths(1), 72);
  EXPECT_EQ(Grid->CellProperties(1, 1)->FontSize(), 10);
}

TEST_F(ImportTest, SizesHalfwayBetweenPixelsRoundToTheEvenNeighbour) {
  // 384 units are 10.5 pixels and 640 units 17.5; at zoom 150, 45 twips are
  // 4.5 pixels and 75 twips 7.5.
  const String path = WriteWorkbook("halves.xls", 1, [](TXLSFile& file) {
    // The text in B2 makes the used area reach both columns whose widths are checked.
    file.SetCellValue(2, 2, u"x");
    file.SetColumnWidth(1, 384);
    file.SetColumnWidth(2, 640);
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  // The text offset is read from the grid rather than written as a number, so only the rounding is
  // under test.
  const int32_t dx = Grid->XYOffset().x;
  // The first width tells the rules apart: 10.5 goes to the even 10, where rounding halves up
  // would give 11. 17.5 becomes 18 under either rule.
  EXPECT_EQ(Grid->ColWidths(1), 10 + dx);
  EXPECT_EQ(Grid->ColWidths(2), 18 + dx);

  const String zoomed = WriteWorkbook("halves150.xls", 1, [](TXLSFile& file) {
    file.SetSheetZoom(150);
    file.SetCellValue(2, 1, u"x");
    file.SetRowHeight(1, 45);
    file.SetRowHeight(2, 75);
  });
  IO->XLSImport(zoomed);
  const int32_t dy = Grid->XYOffset().y;
  // The zoom is applied before rounding: 45 twips are 3 pixels, times 1.5 is 4.5, which goes to
  // the even 4. 75 twips are 5 pixels, times 1.5 is 7.5, which goes to 8.
  EXPECT_EQ(Grid->RowHeights(1), 4 + dy);
  EXPECT_EQ(Grid->RowHeights(2), 8 + dy);
}

// The zoom is held between 10 and 400. A file start is at least 1. A grid start may be 0, the
// fixed column, but a negative one becomes 1 and not 0, as the case of -3 shows.
TEST_F(ImportTest, ZoomAndStartsKeepTheirRanges) {
  const struct {
    int32_t Written, Zoom, GridStart, XlsStart;
  } cases[] = {{5, 10, 5, 5}, {100, 100, 100, 100}, {999, 400, 999, 999}, {0, 10, 0, 1}, {-3, 10, 1, 1}};
  for (const auto& c : cases) {
    IO->SetZoom(c.Written);
    IO->SetGridStartCol(c.Written);
    IO->SetXlsStartRow(c.Written);
    EXPECT_EQ(IO->Zoom(), c.Zoom);
    EXPECT_EQ(IO->GridStartCol(), c.GridStart);
    EXPECT_EQ(IO->XlsStartRow(), c.XlsStart);
  }
  EXPECT_EQ(IO->Version(), u"3.4.1");
}

// The file's row 1 is skipped, so its row 2 lands in grid row 2, and its column A lands in the
// fixed column 0. The last cell B3 is then grid cell (1, 3), which gives a grid of 4 rows and 2
// columns.
TEST_F(ImportTest, StartsMoveTheFileCellsInTheGrid) {
  const String path = WriteWorkbook("two.xls", 2, TwoSheets);
  IO->SetRevUvarorEvur(Grid);
  IO->SetGridStartCol(0);
  IO->SetGridStartRow(2);
  IO->SetXlsStartRow(2);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(0, 2), u"pike");
  EXPECT_EQ(Grid->Cells(1, 3), u"2.5");
  EXPECT_EQ(Grid->RowCount(), 4);
  EXPECT_EQ(Grid->ColCount(), 2);
}

// The formula's text needs both switches, cell properties and formulas. Formulas are on by
// default, so the first import shows the value only because cell properties are off, and the last
// one because formulas are off.
TEST_F(ImportTest, AFormulaShowsItsValueOrWithCellPropertiesItsText) {
  const String path = WriteWorkbook("formula.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, 2.0);
    file.SetCellFormulaX(1, 2, u"=A1+1", 3.0);
  });
  // The file holds the result given with the formula.
  const String shown = u"3";
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(2, 1), shown);
  IO->Options()->SetImportCellProperties(true);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(2, 1), u"=A1+1");
  // The file sets no alignment for this cell, so the import takes it from the kind of value.
  EXPECT_EQ(Grid->CellProperties(1, 1)->Alignment(), taRightJustify) << "a number";
  IO->Options()->SetImportFormulas(false);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(2, 1), shown);
}

// The row above a group becomes its node, one row before the outlined rows begin. Rows 3 to 6 hang
// on row 2, and the deeper row 5 hangs on row 4.
TEST_F(ImportTest, AnOutlinedSheetComesInAsNodesWithCellProperties) {
  const String path = WriteWorkbook("outline.xls", 1, [](TXLSFile& file) {
    for (int32_t r = 1; r <= 8; ++r) file.SetCellValue(r, 1, u"row" + IntToStr(r));
    file.SetRowOutlineLevel(3, 6, 1);
    file.SetRowOutlineLevel(5, 5, 2);
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_FALSE(Grid->HasNodes()) << "outline nodes come with the cell properties";
  IO->Options()->SetImportCellProperties(true);
  IO->XLSImport(path);
  // Checked with ASSERT because the node rows below mean something only if file rows and grid rows
  // have the same numbers.
  ASSERT_EQ(Grid->Cells(1, 2), u"row2");
  EXPECT_EQ(Grid->NumNodes(), 2);
  // The span counts the node row itself: row 2 with rows 3 to 6 makes 5, and row 4 with row 5
  // makes 2.
  EXPECT_EQ(Grid->GetNodeSpan(2), 5);
  EXPECT_EQ(Grid->GetNodeLevel(2), 1);
  EXPECT_EQ(Grid->GetNodeSpan(4), 2);
  EXPECT_EQ(Grid->GetNodeLevel(4), 2);
  EXPECT_FALSE(Grid->IsNode(7));
}

TEST_F(ImportTest, CellPropertiesBringFontsFillsAlignmentRotationAndLocks) {
  const String path = WriteWorkbook("looks.xls", 1, [](TXLSFile& file) {
    TRazFormat format = file.GetFormatList(15);
    format.Font.Name = u"Courier New";
    // The size is in twentieths of a point, so 240 is the 12 points expected below.
    format.Font.Size20 = 240;
    format.Font.ColorIndex = 3;  // red
    format.Font.Style.Include(flsBold);
    format.Font.Style.Include(flsSuperscript);
    // The grid's font style knows only one kind of underline, so a double one comes in as plain
    // fsUnderline.
    format.Font.Underline = fu_Double;
    format.FillPattern.Pattern = 2;
    format.FillPattern.FgColorIndex = 5;  // blue
    format.HAlignment = fha_center;
    // File rotations from 91 to 180 turn the text downwards by the amount above 90. 135 is thus 45
    // degrees down, which the grid states as 360 - 45 = 315, while 45 in the second cell stays 45.
    format.Rotation = 135;
    format.Locked = true;
    file.SetCellValue(1, 1, u"styled");
    file.SetCellFormat(1, 1, file.AddFormat(format));
    TRazFormat plain = file.GetFormatList(15);
    plain.Locked = false;
    plain.Rotation = 45;
    file.SetCellValue(1, 2, true);
    file.SetCellFormat(1, 2, file.AddFormat(plain));
  });
  IO->SetRevUvarorEvur(Grid);
  IO->Options()->SetImportCellProperties(true);
  IO->Options()->SetImportLockedCellsAsReadonly(true);
  IO->XLSImport(path);
  TCellProperties* styled = Grid->CellProperties(1, 1);
  EXPECT_EQ(styled->FontName(), u"Courier New");
  EXPECT_EQ(styled->FontSize(), 12);
  // TColor keeps red in the lowest byte and blue in the highest, so 0x0000FF is red and 0xFF0000
  // further down is blue.
  EXPECT_EQ(styled->FontColor(), TColor(0x0000FF));
  EXPECT_TRUE(styled->FontStyle().Contains(fsBold));
  EXPECT_TRUE(styled->FontStyle().Contains(fsUnderline));
  EXPECT_FALSE(styled->FontStyle().Contains(fsItalic));
  EXPECT_EQ(styled->BrushColor(), TColor(0xFF0000));
  EXPECT_EQ(styled->Alignment(), taCenter);
  EXPECT_TRUE(styled->ReadOnly());
  int32_t angle = 0;
  EXPECT_TRUE(Grid->IsRotated(1, 1, angle));
  EXPECT_EQ(angle, 315) << "135 turns 45 degrees down";
  EXPECT_TRUE(Grid->IsRotated(2, 1, angle));
  EXPECT_EQ(angle, 45);
  EXPECT_FALSE(Grid->GetReadOnly(2, 1));
  // No alignment was set in this cell's format, so a Boolean is centred, just as a number goes to
  // the right.
  EXPECT_EQ(Grid->CellProperties(2, 1)->Alignment(), taCenter) << "a Boolean";
  EXPECT_EQ(Grid->CellProperties(2, 1)->BrushColor(), clWhite);
}

// The format belongs to row 2, which has no cell of its own in the file. The import must therefore
// colour the row across the grid's width, which the text in C3 extends to column 3.
TEST_F(ImportTest, RowFormatsColourTheWholeGridRow) {
  const String path = WriteWorkbook("rows.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(3, 3, u"c");
    TRazFormat row = file.GetFormatList(15);
    row.FillPattern.Pattern = 2;
    row.FillPattern.FgColorIndex = 6;  // yellow
    row.Font.ColorIndex = 5;           // blue
    file.SetRowFormat(2, file.AddFormat(row));
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Colors(2, 2), clNone) << "not without cell properties";
  IO->Options()->SetImportCellProperties(true);
  IO->XLSImport(path);
  for (int32_t c = 1; c < Grid->ColCount(); ++c) {
    EXPECT_EQ(Grid->Colors(c, 2), clYellow) << c;
    EXPECT_EQ(Grid->GetFontColors(c, 2), clBlue) << c;
  }
  EXPECT_EQ(Grid->Colors(0, 2), clNone) << "the fixed column";
  EXPECT_NE(Grid->Colors(1, 3), clYellow);
}

TEST_F(ImportTest, ColourSectionsOfNumberFormatsColourTheFontWithCellProperties) {
  const String path = WriteWorkbook("colour.xls", 1, [](TXLSFile& file) {
    TRazFormat format = file.GetFormatList(15);
    // The second section applies to negative numbers, so -2.0 picks the blue one. The text follows
    // the section in every import, the colour only when cell properties are imported.
    format.Format = u"0.0;[Blue]-0.0";
    file.SetCellValue(1, 1, -2.0);
    file.SetCellFormat(1, 1, file.AddFormat(format));
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(1, 1), u"-2.0");
  EXPECT_FALSE(Grid->HasCellProps(1, 1)) << "no looks without cell properties";
  IO->Options()->SetImportCellProperties(true);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->CellProperties(1, 1)->FontColor(), TColor(0xFF0000));
}

// With cell formats off, the grid gets values and not display texts. The number format still
// decides the setter: a date format leads to SetDates, a time format to SetTimes, and other
// numbers to SetFloats.
TEST_F(ImportTest, TypedValuesGoThroughTheGridsTypedSetters) {
  const String path = WriteWorkbook("typed.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, 2.5);
    file.SetCellValue(1, 2, 45000.0);
    TRazFormat date = file.GetFormatList(15);
    date.Format = u"dd.mm.yyyy";
    file.SetCellFormat(1, 2, file.AddFormat(date));
    file.SetCellValue(1, 3, 0.75);
    TRazFormat time = file.GetFormatList(15);
    time.Format = u"hh:mm";
    file.SetCellFormat(1, 3, file.AddFormat(time));
    file.SetCellValue(1, 4, u"text\nline");
  });
  IO->SetRevUvarorEvur(Grid);
  IO->Options()->SetImportCellFormats(false);
  IO->XLSImport(path);
  // A second grid filled through the same setters gives the expected texts, so the test does not
  // depend on how a grid writes its dates and times.
  TRevUvarorEvur expected(nullptr);
  expected.SetFloats(1, 1, 2.5);
  expected.SetDates(2, 1, 45000);
  expected.SetTimes(3, 1, 0.75);
  EXPECT_EQ(Grid->Cells(1, 1), expected.Cells(1, 1));
  EXPECT_EQ(Grid->Cells(2, 1), expected.Cells(2, 1));
  EXPECT_EQ(Grid->Cells(3, 1), expected.Cells(3, 1));
  EXPECT_EQ(Grid->Cells(4, 1), u"text\nline") << "texts keep their line breaks";
}

TEST_F(ImportTest, BehindAHiddenColumnTheFileFillsTheShownColumns) {
  const String path = WriteWorkbook("shown.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, u"first");
    file.SetCellValue(1, 2, u"second");
    file.SetCellValue(2, 2, u"merged");
    file.MergeCells(2, 2, 2, 3);
    file.SetCellValue(3, 4, u"last");
    file.SetColumnWidth(2, 2560);
    file.SetCellComment(1, 2, u"noted", Box(1, 3, 3, 5));
  });
  // The size and the hidden column are set before the import, since the import maps file columns
  // to the columns shown at that time.
  Grid->SetColCount(5);
  Grid->SetRowCount(4);
  Grid->SetCells(2, 0, u"hidden");
  Grid->HideColumn(2);
  IO->SetRevUvarorEvur(Grid);
  IO->Options()->SetImportCellProperties(true);
  IO->XLSImport(path);
  // Shown columns 1, 2 and 3 are the stored columns 1, 3 and 4.
  ASSERT_EQ(Grid->RealColIndex(2), 3);
  EXPECT_EQ(Grid->Cells(1, 1), u"first");
  EXPECT_EQ(Grid->Cells(3, 1), u"second");
  EXPECT_EQ(Grid->Cells(3, 2), u"merged");
  // File columns B and C are shown columns 2 and 3, stored as 3 and 4. No hidden column lies
  // between them, so the span stays at 1.
  EXPECT_EQ(Grid->CellSpan(3, 2), (TPoint{1, 0}));
  // File column D is the fourth shown column, stored as column 5 because the hidden one is
  // skipped.
  EXPECT_EQ(Grid->Cells(5, 3), u"last");
  String comment;
  EXPECT_TRUE(Grid->IsComment(3, 1, comment));
  EXPECT_EQ(comment, u"noted");
  // Widths go by shown column, unlike Cells, which goes by stored column. The 2 here is therefore
  // the same column as the 3 in the lines above.
  EXPECT_EQ(Grid->ColWidths(2), 70 + Grid->XYOffset().x) << "the width goes with the cells";
  Grid->UnHideColumn(2);
  EXPECT_EQ(Grid->Cells(2, 1), u"") << "the hidden column takes no file cell";
}

// Merged areas are kept by real column: a file range, or the cells a
// picture covers, landing on shown columns with a hidden one between them
// covers the hidden one too, so that it covers every shown column it has.
TEST_F(ImportTest, AMergedRangeOverAHiddenGridColumnCoversItsShownColumns) {
  const String path = WriteWorkbook("merged_hidden.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, u"wide");
    file.MergeCells(1, 1, 1, 2);
    file.SetCellValue(1, 3, u"beside");
    file.AddImage(PngBytes(4, 2, clRed), xli_Png, Box(3, 1, 3, 2), at_MoveAndResize);
  });
  Grid->SetColCount(5);
  Grid->SetRowCount(5);
  Grid->HideColumn(2);
  IO->SetRevUvarorEvur(Grid);
  // Keeps the 5 x 5 size set above instead of fitting the grid to the file.
  IO->SetAutoResizeGrid(false);
  IO->XLSImport(path);
  // Shown columns 1, 2 and 3 are the stored columns 1, 3 and 4.
  EXPECT_EQ(Grid->GridCells(1, 1), u"wide");
  // File columns A and B are stored as 1 and 3. The area must run without a gap, so it takes in
  // the hidden column 2 and the span is 2, although only two shown columns are covered.
  EXPECT_EQ(Grid->CellSpan(1, 1), (TPoint{2, 0}));
  EXPECT_TRUE(Grid->IsMergedNonBaseCell(3, 1));
  // The text of file column C is in the third shown column, stored as 4, just behind the merged
  // area.
  EXPECT_EQ(Grid->GridCells(4, 1), u"beside");
  EXPECT_FALSE(Grid->IsMergedCell(4, 1));
  // A picture over the file columns A and B covers the same shown columns.
  ASSERT_NE(Grid->GetPicture(1, 3), nullptr);
  EXPECT_EQ(Grid->CellSpan(1, 3), (TPoint{2, 0}));
  Grid->UnHideColumn(2);
}

TEST_F(ImportTest, The1904DateSystemShiftsTypedDatesAndShownDates) {
  const String path = WriteWorkbook("dates1904.xls", 1, [](TXLSFile& file) {
    file.SetOptions1904Dates(true);
    // Day counts in the 1904 system are 1462 lower for the same day. The file holds 43538, and
    // both the shown text and the typed date must come out as day 45000, which is 2023-03-15.
    file.SetCellValue(1, 1, 45000.0 - 1462);
    TRazFormat date = file.GetFormatList(15);
    date.Format = u"yyyy-mm-dd";
    file.SetCellFormat(1, 1, file.AddFormat(date));
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(1, 1), u"2023-03-15");
  IO->Options()->SetImportCellFormats(false);
  IO->XLSImport(path);
  TRevUvarorEvur expected(nullptr);
  expected.SetDates(1, 1, 45000);
  EXPECT_EQ(Grid->Cells(1, 1), expected.Cells(1, 1));
}

TEST_F(ImportTest, WithoutClearingAGridKeepsTheCellsTheFileDoesNotFill) {
  const String path = WriteWorkbook("two.xls", 2, TwoSheets);
  IO->SetRevUvarorEvur(Grid);
  // With resizing on, the grid would be fitted to the file's 3 x 2 block, and the cell at (5, 5)
  // could not show whether clearing took place.
  IO->SetAutoResizeGrid(false);
  Grid->SetColCount(6);
  Grid->SetRowCount(6);
  Grid->SetCells(5, 5, u"old");
  Grid->SetCells(1, 1, u"overwritten");
  IO->Options()->SetImportClearCells(false);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(5, 5), u"old");
  EXPECT_EQ(Grid->Cells(1, 1), u"Name");
  EXPECT_EQ(Grid->RowCount(), 6) << "no resizing";
  IO->Options()->SetImportClearCells(true);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->Cells(5, 5), u"");
}

// A picture is scaled to the size of its anchor in the file and placed as a bitmap in the cell of
// its upper left corner. That cell is merged over all the cells the picture covers, and the grid
// grows to hold them.
TEST_F(ImportTest, PicturesBecomeStretchedCellBitmapsOverTheCellsTheyCover) {
  const String path = WriteWorkbook("picture.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, u"x");
    file.AddImage(PngBytes(4, 2, clRed), xli_Png, Box(2, 2, 3, 4), at_MoveAndResize);
  });
  int32_t width = 0, height = 0;
  {
    // The expected size is worked out by the engine from the anchor in the saved file, not from
    // the image, which is only 4 x 2 pixels. The block ends the engine's use of the file before
    // the import opens it.
    TXLSFile file;
    file.Connect();
    file.OpenFile(path);
    file.SetActiveSheet(1);
    TMemoryStream bytes;
    TXlsImgTypes type;
    TClientAnchor anchor;
    file.GetPicture(-1, 0, bytes, type, anchor);
    CalcImageSizeInPixels(&file, anchor, width, height);
  }
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->RowCount(), 5) << "the picture's last row and one more";
  EXPECT_EQ(Grid->ColCount(), 6);
  TPicture* picture = Grid->GetPicture(2, 2);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), width);
  EXPECT_EQ(picture->Height(), height);
  EXPECT_GT(width, 100);
  // Columns 2 to 4 and rows 2 to 3 are covered, which is two more columns and one more row than
  // the base cell.
  EXPECT_EQ(Grid->CellSpan(2, 2), (TPoint{2, 1}));
  TBitmap* bitmap = picture->Bitmap();
  EXPECT_EQ(bitmap->Canvas()->Pixels(0, 0), clRed);
  // Red in the far corner shows that the image was stretched over the whole bitmap and not just
  // drawn at its own size in the upper left.
  EXPECT_EQ(bitmap->Canvas()->Pixels(width - 1, height - 1), clRed);

  // The file's saved zoom is switched off so that the component's 200 applies. Pictures are scaled
  // with it like rows and columns.
  IO->SetZoomSaved(false);
  IO->SetZoom(200);
  IO->XLSImport(path);
  ASSERT_NE(Grid->GetPicture(2, 2), nullptr);
  EXPECT_EQ(Grid->GetPicture(2, 2)->Width(), 2 * width);
  EXPECT_EQ(Grid->GetPicture(2, 2)->Height(), 2 * height);

  // The picture from the import before must vanish as well: clearing removes it, and with images
  // off no new one takes its place.
  IO->Options()->SetImportImages(false);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->GetPicture(2, 2), nullptr);
}

TEST_F(ImportTest, AnUndecodablePictureIsDroppedAndTheRestImported) {
  const String path = WriteWorkbook("badpicture.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, u"still here");
    // The bytes begin like a PNG and then break off, so the file can be written but decoding fails
    // on import. The good picture is added after it to show that the loop goes on.
    file.AddImage(ByteArray{0x89, 'P', 'N', 'G', 1, 2, 3}, xli_Png, Box(2, 2, 3, 4), at_MoveAndResize);
    file.AddImage(PngBytes(2, 2, clLime), xli_Png, Box(5, 1, 5, 1), at_MoveAndResize);
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  EXPECT_EQ(Grid->GetPicture(2, 2), nullptr);
  // The merge must not be left behind when decoding fails, or the cells would stay joined around
  // an empty base cell.
  EXPECT_FALSE(Grid->IsMergedCell(2, 2)) << "the cells it was to cover are free";
  EXPECT_NE(Grid->GetPicture(1, 5), nullptr) << "the next picture";
  EXPECT_EQ(Grid->Cells(1, 1), u"still here");
}

TEST_F(ImportTest, CommentsComeWithCellProperties) {
  const String path = WriteWorkbook("comments.xls", 1, [](TXLSFile& file) {
    file.SetCellValue(1, 1, u"a");
    file.SetCellValue(3, 4, u"z");
    // The comment sits on C2, a cell without a value, so the import has to reach comments on empty
    // cells too. The box says only where the note is drawn, not which cell it belongs to.
    file.SetCellComment(2, 3, u"look here", Box(2, 4, 4, 6));
  });
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path);
  String comment;
  EXPECT_FALSE(Grid->IsComment(3, 2, comment));
  IO->Options()->SetImportCellProperties(true);
  IO->XLSImport(path);
  EXPECT_TRUE(Grid->IsComment(3, 2, comment));
  EXPECT_EQ(comment, u"look here");
  EXPECT_EQ(Grid->Cells(3, 2), u"");
}

TEST_F(ImportTest, ProgressIsReportedOncePerRow) {
  const String path = WriteWorkbook("two.xls", 2, TwoSheets);
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> calls;
  IO->OnProgress = [&](TObject* Sender, int32_t SheetNum, int32_t SheetTot, int32_t RowNum, int32_t RowTot) {
    EXPECT_EQ(Sender, IO);
    calls.emplace_back(SheetNum, SheetTot, RowNum, RowTot);
  };
  ImportIntoBook(path);
  // Rows are reported from 0 up to the last index: "First" has three rows and gives 0, 1 and 2
  // with a total of 2. "Second" counts its empty row 1 and gives 0 and 1.
  EXPECT_EQ(calls, (std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>{
                       {1, 2, 0, 2}, {1, 2, 1, 2}, {1, 2, 2, 2}, {2, 2, 0, 1}, {2, 2, 1, 1}}));
  calls.clear();
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(path, 2);
  // Importing one sheet counts only that sheet, so it is reported as 1 of 1 although it is the
  // second in the file.
  EXPECT_EQ(calls, (std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>{{1, 1, 0, 1}, {1, 1, 1, 1}}));
}

TEST_F(ImportTest, PrintOptionsSetTheOrientation) {
  // Option 2 turns landscape into portrait and option 0 turns portrait into landscape. In the two
  // cases that include 4, the orientation afterwards is the one set before.
  const struct {
    uint8_t Options;
    TPrinterOrientation Before, After;
  } cases[] = {{2, poLandscape, poPortrait},
               {0, poPortrait, poLandscape},
               {4, poLandscape, poLandscape},
               {6, poPortrait, poPortrait}};
  for (const auto& c : cases) {
    const String path = WriteWorkbook("print.xls", 1, [&](TXLSFile& file) {
      file.SetCellValue(1, 1, u"p");
      file.SetPrintOptions(c.Options);
    });
    IO->SetRevUvarorEvur(Grid);
    Grid->PrintSettings()->SetOrientation(c.Before);
    IO->XLSImport(path);
    EXPECT_EQ(Grid->PrintSettings()->Orientation(), c.After) << int(c.Options);
    // Each round saves under the same name, so the file is removed to leave that name free for the
    // next one.
    std::filesystem::remove(StringToUtf8(path));
  }
}

// Only the list of names is filled. The target stays as it was, so names can be offered for choice
// before anything is imported.
TEST_F(ImportTest, LoadSheetNamesReadsTheNamesAlone) {
  Grid->SetCells(1, 1, u"untouched");
  IO->SetRevUvarorEvur(Grid);
  IO->LoadSheetNames(WriteWorkbook("two.xls", 2, TwoSheets));
  EXPECT_EQ(IO->SheetNamesCount(), 2);
  EXPECT_EQ(IO->SheetNames(0), u"First");
  EXPECT_EQ(Grid->Cells(1, 1), u"untouched");
}

TEST_F(ImportTest, TextFilesAreReadAsOneSheetNamedAfterTheFile) {
  // The quotes keep the comma in "12,5" from splitting the field. The line break at the end adds
  // no row: two lines and the fixed row make a RowCount of 3.
  WriteBytes("river.csv", "Code,Length\nW1,\"12,5\"\n");
  WriteBytes("river.txt", "Code\tLength\r\nW2\t7\r\n");
  ImportIntoBook(PathOf("river.csv"));
  // The sheet takes the file's name without its extension, and as clearing is on it replaces the
  // workbook's three sheets.
  EXPECT_EQ(SheetNamesOf(*Book), (std::vector<String>{u"river"}));
  EXPECT_EQ(Book->Grid()->Cells(2, 2), u"12,5");
  EXPECT_EQ(Book->Grid()->RowCount(), 3);
  IO->XLSImport(PathOf("river.txt"));
  EXPECT_EQ(Book->Grid()->Cells(1, 2), u"W2");
  EXPECT_EQ(Book->Grid()->Cells(2, 1), u"Length");

  // The separator of a CSV file follows the locale: under German settings the semicolon splits
  // "a;b" into two cells. The scope must be open before the import, as that is when the text is
  // split.
  LocaleScope german(kGerman, ResetEngineLocaleCaches);
  WriteBytes("semicolons.csv", "a;b\n");
  IO->SetRevUvarorEvur(Grid);
  IO->XLSImport(PathOf("semicolons.csv"));
  EXPECT_EQ(Grid->Cells(2, 1), u"b");
  EXPECT_THROW(IO->XLSImport(PathOf("absent.csv")), Exception);
}

TEST(DSGIOOptions, DefaultsAndAssignCopyingTheImportSwitches) {
  TDSGIOOptions options;
  EXPECT_FALSE(options.ImportCellProperties());
  EXPECT_TRUE(options.ImportCellSizes());
  EXPECT_TRUE(options.ImportCellFormats());
  EXPECT_TRUE(options.ImportClearCells());
  EXPECT_TRUE(options.ImportFormulas());
  EXPECT_TRUE(options.ImportImages());
  EXPECT_TRUE(options.ImportPrintOptions());
  EXPECT_FALSE(options.ImportActiveSheet());
  EXPECT_FALSE(options.ImportLockedCellsAsReadonly());
  EXPECT_EQ(options.ExportOverwrite(), omNever);
  EXPECT_EQ(options.ExportOverwriteMessage(), u"File %s already exists\rOk to overwrite ?");
  EXPECT_TRUE(options.UseExcelStandardColorPalette());

  // The switches set here all differ from their defaults, so each check after Assign can tell a
  // copied value from an untouched one. Assign takes over seven import switches and leaves the
  // formulas, locked cells and export images as they were.
  TDSGIOOptions source;
  source.SetImportCellProperties(true);
  source.SetImportCellFormats(false);
  source.SetImportCellSizes(false);
  source.SetImportImages(false);
  source.SetImportClearCells(false);
  source.SetImportPrintOptions(false);
  source.SetImportActiveSheet(true);
  source.SetImportFormulas(false);
  source.SetImportLockedCellsAsReadonly(true);
  source.SetExportImages(false);
  options.Assign(&source);
  EXPECT_TRUE(options.ImportCellProperties());
  EXPECT_FALSE(options.ImportCellFormats());
  EXPECT_FALSE(options.ImportCellSizes());
  EXPECT_FALSE(options.ImportImages());
  EXPECT_FALSE(options.ImportClearCells());
  EXPECT_FALSE(options.ImportPrintOptions());
  EXPECT_TRUE(options.ImportActiveSheet());
  EXPECT_TRUE(options.ImportFormulas()) << "not copied";
  EXPECT_FALSE(options.ImportLockedCellsAsReadonly()) << "not copied";
  EXPECT_TRUE(options.ExportImages()) << "not copied";
  TPersistent other;
  options.Assign(&other);  // ignored without error
}

TEST_F(ImportTest, TheTargetsAreExclusiveAndForgottenWhenFreed) {
  IO->SetRevUvarorEvur(Grid);
  IO->SetDazGridWorkbook(Book);
  EXPECT_EQ(IO->RevUvarorEvur(), nullptr);
  IO->SetRevUvarorEvur(Grid);
  EXPECT_EQ(IO->DazGridWorkbook(), nullptr);
  // The component must learn of the deletion and drop its pointer, or the next import would write
  // into a freed grid.
  delete Grid;
  EXPECT_EQ(IO->RevUvarorEvur(), nullptr);
  Grid = nullptr;
  auto* options = new TDSGIOOptions;
  // The component keeps the very object it is given, not a copy, so the test does not delete it
  // afterwards.
  IO->SetOptions(options);
  EXPECT_EQ(IO->Options(), options);
}

}  // namespace
