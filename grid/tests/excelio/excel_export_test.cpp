// Exporting grids and workbook controls into spreadsheet files, read back
// through the engine and through python3-xlrd: cell placement, typed values,
// formulas, colours, sheets of existing files, the overwrite modes, merges,
// borders, pictures, comments, outline levels, failures that keep the old
// file, and an import of the export.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "grid/excelio/grid_excel_io.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"
#include "grid/model/grid_cell_object.h"
#include "grid/settings/print_settings.h"
#include "grid/tests/excelio/excel_export_support.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/png_image.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/support/file_bytes.h"
#include "platform/tests/support/read_only_folder.h"
#include "platform/ui/windowing/message_box.h"
#include "xlsAdapter/formatting/number_formatting.h"
#include "xlsAdapter/interface/image_placement.h"

namespace {

namespace fs = std::filesystem;

// Exports grids and workbook controls with IO->XLSExport and compares the written file with what
// the grid held. Most tests fill the grid with FillGrid, change cells, looks or IO options,
// export, and open the result in an ExportedFile, which disconnects at the end of its block. Grid
// calls take the column first and count from 0, file calls take the row first and count from 1.
// The fixed row and column are left out here, so grid cell (c, r) arrives in file cell (r, c)
// unless something is hidden or moved. Options set for one export stay in force for the next one
// in the same test.
String TextAt(TXLSFile& file, int32_t row, int32_t col) { return VarToStr(file.GetCellValue(row, col)); }

// An application object of an interfaced cell that paints its rectangle red
// and remembers where it was asked to draw.
class ExportRedCellObject : public TObject, public IGridCellObject {
 public:
  void Draw(TCanvas* Canvas, const TRect& R, TObject* Grid, bool Selected, int32_t ACol, int32_t ARow) override {
    Canvas->Brush()->SetColor(clRed);
    Canvas->FillRect(R);
    Drawn = R;
    DrawnFor = Grid;
    DrawnSelected = Selected;
    DrawnCell = {ACol, ARow};
  }
  int32_t GetWidth() override { return 0; }
  int32_t GetHeight() override { return 0; }
  bool DrawUnderText() override { return false; }
  TRect Drawn;
  TObject* DrawnFor = nullptr;
  // Starts as true, and the cell below at -1, because the test expects other values: a Draw that
  // is never called cannot pass for a right one.
  bool DrawnSelected = true;
  TPoint DrawnCell{-1, -1};
};

TEST_F(ExcelExportTest, AThreeByThreeGridWithFixedRowAndColumnFillsA1ToB2) {
  FillGrid(3, 3);
  const String path = PathOf("grid.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  // Three by three less the fixed row and column leaves a block of two by two, which begins at A1.
  EXPECT_EQ(file->MaxRow(), 2);
  EXPECT_EQ(file->MaxCol(), 2);
  EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1");
  EXPECT_EQ(TextAt(file.File, 1, 2), u"r1c2");
  EXPECT_EQ(TextAt(file.File, 2, 1), u"r2c1");
  EXPECT_EQ(TextAt(file.File, 2, 2), u"r2c2");
  EXPECT_EQ(file->ActiveSheetName(), u"Sheet1");
}

TEST_F(ExcelExportTest, TheStartCellsMoveTheCells) {
  FillGrid(3, 3);
  // Export starts at grid row 2, so row 1 is skipped and one row remains. It goes to file row 4
  // from column 3 on: grid column 1 to file column 3, grid column 2 to file column 4.
  IO->SetGridStartRow(2);
  IO->SetXlsStartRow(4);
  IO->SetXlsStartCol(3);
  const String path = PathOf("moved.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  EXPECT_EQ(TextAt(file.File, 4, 3), u"r2c1");
  EXPECT_EQ(TextAt(file.File, 4, 4), u"r2c2");
  EXPECT_EQ(file->MaxRow(), 4);
}

TEST_F(ExcelExportTest, ALocaleNumberIsANumberUnlessCellFormatsAreOff) {
  LocaleScope german(kGerman, ResetEngineLocaleCaches);
  FillGrid(2, 2);
  // With the German comma as decimal separator this text is the number 1234.5. With
  // ExportCellFormats off the same text is written as a string, comma included.
  Grid->SetCells(1, 1, u"1234,5");
  const String typed = PathOf("typed.xls"), text = PathOf("text.xls");
  IO->XLSExport(typed);
  IO->Options()->SetExportCellFormats(false);
  IO->XLSExport(text);
  {
    ExportedFile file(typed);
    EXPECT_EQ(file->GetCellValue(1, 1).AsDouble(), 1234.5);
  }
  {
    ExportedFile file(text);
    EXPECT_TRUE(VarIsStr(file->GetCellValue(1, 1)));
    EXPECT_EQ(TextAt(file.File, 1, 1), u"1234,5");
  }
}

TEST_F(ExcelExportTest, AColourWithoutPaletteMatchRedefinesAFreeEntryUnlessTheStandardPaletteIsKept) {
  FillGrid(2, 2);
  constexpr TColor kOdd = 0x123457;
  Grid->SetColors(1, 1, kOdd);
  // With the standard palette kept, the cell gets a palette colour that only comes near. Otherwise
  // an entry is redefined and the colour read back is exact.
  struct Case {
    bool KeepStandard;
    bool Exact;
  } cases[] = {{true, false}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.KeepStandard);
    IO->Options()->SetUseExcelStandardColorPalette(c.KeepStandard);
    const String path = PathOf(c.KeepStandard ? "standard.xls" : "own.xls");
    IO->XLSExport(path);
    ExportedFile file(path);
    const TRazFormat format = file->GetFormatList(file->GetCellFormat(1, 1));
    EXPECT_EQ(format.FillPattern.Pattern, 2);
    // The mask cuts off the top byte, so that only the three colour bytes are compared. The check
    // against 0 rules out black as a makeshift match.
    const uint32_t shown = file->GetColorPalette(format.FillPattern.FgColorIndex) & 0xFFFFFF;
    EXPECT_EQ(shown == uint32_t(kOdd), c.Exact);
    EXPECT_NE(shown, 0u);
  }
}

TEST_F(ExcelExportTest, AWhiteCellHasNoFillAndFontsFollowTheCell) {
  FillGrid(3, 2);
  Grid->SetColor(clWhite);
  Grid->SetFontStyles(2, 1, TFontStyles{fsBold, fsUnderline});
  Grid->SetFontSizes(2, 1, 14);
  const String path = PathOf("looks.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  const TRazFormat plain = file->GetFormatList(file->GetCellFormat(1, 1));
  // Pattern 1 stands for no fill here, where the coloured cell of the test before has 2.
  EXPECT_EQ(plain.FillPattern.Pattern, 1);
  EXPECT_FALSE(plain.Font.Style.Contains(flsBold));
  const TRazFormat bold = file->GetFormatList(file->GetCellFormat(1, 2));
  EXPECT_TRUE(bold.Font.Style.Contains(flsBold));
  EXPECT_EQ(bold.Font.Underline, fu_Single);
  // Font heights are kept in twentieths of a point: 14 points give 280.
  EXPECT_EQ(bold.Font.Size20, 14 * 20);
}

TEST_F(ExcelExportTest, RotationLineBreaksLocksMarkupAndAlignmentShapeTheCells) {
  FillGrid(4, 3);
  Grid->SetRotated(1, 1, 45);
  // The file counts upward turns as 0 to 90 and downward ones as 90 plus the angle. 300 degrees is
  // 60 degrees downward, so 150 is expected, while 45 stays 45.
  Grid->SetRotated(2, 1, 300);
  // A cell's line break in the file is a single line feed, and it shows only when the cell wraps.
  // So the carriage return goes and WrapText is switched on for this cell, but not for those of
  // one line.
  Grid->SetCells(3, 1, u"a\r\nb");
  Grid->SetReadOnly(1, 2, true);
  Grid->SetCells(2, 2, u"x<br>y");
  // With ExportHTMLTags off the markup is turned into plain text: the <b> tags vanish, &amp;
  // becomes an ampersand, and the <br> of the cell beside it becomes a line feed with wrapping.
  Grid->SetCells(3, 2, u"<b>bold</b> &amp; co");
  Grid->SetAlignments(1, 2, taRightJustify);
  // Just the cell set read-only comes out locked. The others are unlocked explicitly, which the
  // check of file cell (2, 2) shows.
  IO->Options()->SetExportReadonlyCellsAsLocked(true);
  IO->Options()->SetExportHTMLTags(false);
  const String path = PathOf("shapes.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  auto format = [&file](int32_t r, int32_t c) { return file->GetFormatList(file->GetCellFormat(r, c)); };
  EXPECT_EQ(format(1, 1).Rotation, 45);
  EXPECT_EQ(format(1, 2).Rotation, 150);
  EXPECT_EQ(TextAt(file.File, 1, 3), u"a\nb");
  EXPECT_TRUE(format(1, 3).WrapText);
  EXPECT_FALSE(format(1, 1).WrapText);
  EXPECT_TRUE(format(2, 1).Locked);
  EXPECT_FALSE(format(2, 2).Locked);
  EXPECT_EQ(format(2, 1).HAlignment, fha_right);
  EXPECT_EQ(TextAt(file.File, 2, 2), u"x\ny");
  EXPECT_TRUE(format(2, 2).WrapText);
  EXPECT_EQ(TextAt(file.File, 2, 3), u"bold & co");
}

TEST_F(ExcelExportTest, SizesLoseTheCellMarginsUnlessExportCellMargins) {
  FillGrid(3, 3);
  Grid->SetRowHeights(1, 30);
  Grid->SetColWidths(1, 100);
  // The margins are 2 pixels across and 3 down. A row of 30 pixels loses 3 and gives 27 * 15 = 405
  // twips, or 450 with the margins.
  Grid->SetXYOffset({2, 3});
  struct Case {
    // Column widths are in 256ths of a character 7 pixels wide. 100 pixels less the margin of 2
    // give 98 * 256 / 7 = 3584, and the full 100 give 3657 after cutting the fraction.
    bool Margins;
    int32_t Twips, WidthUnits;
  } cases[] = {{false, (30 - 3) * 15, 3584}, {true, 30 * 15, 3657}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Margins);
    IO->Options()->SetExportCellMargins(c.Margins);
    const String path = PathOf(c.Margins ? "margins.xls" : "sizes.xls");
    IO->XLSExport(path);
    ExportedFile file(path);
    EXPECT_EQ(file->GetRowHeight(1), c.Twips);
    EXPECT_EQ(file->GetColumnWidth(1), c.WidthUnits);
  }
}

// A new file of one sheet as the engine makes it, to compare an export with.
void OpenNewOneSheetFile(TXLSFile& file) {
  // The file is left connected for the caller to read from, so the caller has to call Disconnect
  // itself.
  file.Connect();
  file.NewFile(1);
  file.SetActiveSheet(1);
}

// Without ExportCellSizes the file keeps a new sheet's sizes, and a hidden
// column written with ExportHiddenColumns is not hidden there.
TEST_F(ExcelExportTest, WithoutCellSizesTheSheetKeepsItsOwnSizes) {
  FillGrid(4, 3);
  Grid->SetRowHeights(1, 40);
  Grid->SetColWidths(1, 100);
  Grid->HideColumn(2);
  // The hidden column is written, yet its hidden state counts as a size and is dropped with the
  // others. File column 2 therefore holds "r1c2" and is visible.
  IO->Options()->SetExportHiddenColumns(true);
  IO->Options()->SetExportCellSizes(false);
  const String path = PathOf("no_sizes.xls");
  IO->XLSExport(path);
  Grid->UnHideColumn(2);
  TXLSFile fresh;
  // The expected sizes are taken from a new file of the engine, not from fixed numbers, so the
  // test does not depend on the engine's defaults.
  OpenNewOneSheetFile(fresh);
  ExportedFile file(path);
  EXPECT_EQ(file->GetRowHeight(1), fresh.GetRowHeight(1));
  EXPECT_EQ(file->GetColumnWidth(1), fresh.GetColumnWidth(1));
  EXPECT_FALSE(file->GetColumnHidden(2));
  EXPECT_EQ(TextAt(file.File, 1, 2), u"r1c2");
  fresh.Disconnect();
}

// Without ExportCellProperties a cell keeps the sheet's format (typed or
// as a string) and node rows give no outline levels.
TEST_F(ExcelExportTest, WithoutCellPropertiesNeitherLooksNorOutlinesAreWritten) {
  FillGrid(3, 5);
  Grid->SetFontStyles(1, 1, TFontStyles{fsBold});
  Grid->SetFontStyles(2, 1, TFontStyles{fsBold});
  // This node would put outline levels on the rows below it if the cell properties were written.
  Grid->AddNode(2, 3);
  IO->Options()->SetExportCellProperties(false);
  // Column 2 goes out as a string and column 1 by its type, so both ways of writing a cell are
  // checked for a format that is not bold.
  IO->OnExportColumnFormat = [](TObject*, int32_t GridCol, int32_t, int32_t, int32_t, const String&,
                                bool& ExportCellAsString) { ExportCellAsString = GridCol == 2; };
  const String path = PathOf("no_properties.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  for (int32_t c : {1, 2}) {
    EXPECT_FALSE(file->GetFormatList(file->GetCellFormat(1, c)).Font.Style.Contains(flsBold)) << c;
    EXPECT_EQ(TextAt(file.File, 1, c), u"r1c" + IntToStr(c)) << c;
  }
  for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(file->GetRowOutlineLevel(r), 0) << r;
}

// ExportWordWrapped wraps every cell of a word-wrapping grid; ExportRawRTF
// writes rich text as it stands instead of its plain text (the grid hands
// its rich text to exports with SaveWithRTF).
TEST_F(ExcelExportTest, WordWrapAndRawRichTextFollowTheirSwitches) {
  FillGrid(3, 2);
  Grid->SetWordWrap(true);
  Grid->SaveWithRTF = true;
  Grid->SetCells(2, 1, u"{\\rtf1\\ansi plain}");
  // One flag drives both switches, as they show in different cells: the wrapping in file cell (1,
  // 1), the rich text in (1, 2).
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    IO->Options()->SetExportWordWrapped(on);
    IO->Options()->SetExportRawRTF(on);
    const String path = PathOf(on ? "wrapped.xls" : "unwrapped.xls");
    IO->XLSExport(path);
    ExportedFile file(path);
    EXPECT_EQ(file->GetFormatList(file->GetCellFormat(1, 1)).WrapText, on);
    EXPECT_EQ(TextAt(file.File, 1, 2), on ? u"{\\rtf1\\ansi plain}" : u"plain");
  }
}

TEST_F(ExcelExportTest, SheetOptionsAndTheDateAndCommentEventsFollowTheComponent) {
  FillGrid(3, 3);
  // Month first, as in the English locale of the fixture. The cell has to be recognised as a date,
  // or the date event would not come for it.
  Grid->SetCells(2, 1, u"1/31/2024");
  Grid->AddComment(1, 2, u"note");
  IO->SetDateFormat(u"m/d/yyyy");
  IO->Options()->SetExportShowGridLines(false);
  IO->Options()->SetExportSummaryRowsBelowDetail(true);
  std::vector<String> dateCalls;
  IO->OnDateTimeFormat = [&dateCalls](TObject* Sender, int32_t GridCol, int32_t GridRow, int32_t XlsCol,
                                      int32_t XlsRow, const String& Value, String& DateFormat, String&) {
    // Notes the call for this one cell only, with the file column and row and the format set on
    // the component, which the handler may still change.
    if (GridCol == 2 && GridRow == 1)
      dateCalls.push_back(IntToStr(XlsCol) + u"," + IntToStr(XlsRow) + u" " + Value + u" " + DateFormat);
    EXPECT_NE(dynamic_cast<TRevUvarorEvur*>(Sender), nullptr);
  };
  std::vector<String> comments;
  // The event passes the height before the width. On entry they hold the default size, 130 wide
  // and 75 high, and the handler may replace them.
  IO->OnGetCommentBoxSize = [&comments](TObject*, const String& Comment, int32_t& Height, int32_t& Width) {
    comments.push_back(Comment + u" " + IntToStr(Width) + u"x" + IntToStr(Height));
    Width = 200;
  };
  const String path = PathOf("options.xls");
  IO->XLSExport(path);
  EXPECT_EQ(dateCalls, (std::vector<String>{u"2,1 1/31/2024 m/d/yyyy"}));
  EXPECT_EQ(comments, (std::vector<String>{u"note 130x75"}));
  ExportedFile file(path);
  EXPECT_FALSE(file->ShowGridLines());
  // The option concerns rows alone. The flag for columns is read as well to see that it is still
  // on.
  EXPECT_TRUE(file->OutlineSummaryRowsBelowDetail());
  EXPECT_TRUE(file->OutlineSummaryColsRightOfDetail());
  bool hasDate = false, hasTime = false;
  // The cell must carry a date format and not merely the date's text or bare number.
  EXPECT_TRUE(IsDateTimeFormat(file->GetFormatList(file->GetCellFormat(1, 2)).Format, hasDate, hasTime));
  EXPECT_TRUE(hasDate);
  EXPECT_EQ(file->GetCellComment(2, 1), u"note");
}

TEST_F(ExcelExportTest, AnEqualsTextIsAFormulaOnlyWithExportFormulas) {
  FillGrid(3, 2);
  Grid->SetCells(1, 1, u"4");
  // A1 means the cell of the file, not of the grid. With the default start cells, the grid cell
  // (1, 1) holding 4 lands there.
  Grid->SetCells(2, 1, u"=A1+1");
  const String formulas = PathOf("formulas.xls"), texts = PathOf("texts.xls");
  IO->XLSExport(formulas);
  IO->Options()->SetExportFormulas(false);
  IO->XLSExport(texts);
  {
    ExportedFile file(formulas);
    EXPECT_EQ(file->GetCellFormula(1, 2), u"=A1+1");
    EXPECT_EQ(file->GetCellValue(1, 1).AsDouble(), 4);
  }
  {
    ExportedFile file(texts);
    // For a cell that holds plain text GetCellFormula returns an empty string, and the text keeps
    // its equals sign.
    EXPECT_EQ(file->GetCellFormula(1, 2), u"");
    EXPECT_EQ(TextAt(file.File, 1, 2), u"=A1+1");
  }
}

TEST_F(ExcelExportTest, TheEventsChangeFormulaFormatAndType) {
  FillGrid(3, 2);
  Grid->SetCells(1, 1, u"12");
  Grid->SetCells(2, 1, u"13");
  // The formula from the event takes the place of the cell's own "12". Column 2 leaves the
  // argument alone and is written from its text.
  IO->OnGetCellFormula = [](TObject*, int32_t GridCol, int32_t, const String&, String& Formula) {
    if (GridCol == 1) Formula = u"=2*3";
  };
  IO->OnCellFormat = [](TObject*, int32_t, int32_t, int32_t XlsCol, int32_t, const String&, TRazFormat& Format) {
    if (XlsCol == 2) Format.Font.Style.Include(flsItalic);
  };
  // Turns "13" into a string although it reads as a number.
  IO->OnExportColumnFormat = [](TObject*, int32_t GridCol, int32_t, int32_t, int32_t, const String&, bool& AsString) {
    AsString = GridCol == 2;
  };
  std::vector<int32_t> progress;
  IO->OnProgress = [&progress](TObject*, int32_t SheetNum, int32_t SheetTot, int32_t RowNum, int32_t RowTot) {
    progress.insert(progress.end(), {SheetNum, SheetTot, RowNum, RowTot});
  };
  const String path = PathOf("events.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  EXPECT_EQ(file->GetCellFormula(1, 1), u"=2*3");
  EXPECT_TRUE(VarIsStr(file->GetCellValue(1, 2)));
  EXPECT_TRUE(file->GetFormatList(file->GetCellFormat(1, 2)).Font.Style.Contains(flsItalic));
  // Two reports come, each for sheet 1 of 1 with row numbers of 0. A grid this small gives no
  // reports in between.
  EXPECT_EQ(progress, (std::vector<int32_t>{1, 1, 0, 0, 1, 1, 0, 0}));
}

TEST_F(ExcelExportTest, ASheetOfTheSameNameIsClearedAndTheOtherSheetsStay) {
  const String path = WriteWorkbook("book.xls", 2, [](TXLSFile& file) {
    file.SetActiveSheetName(u"Fish");
    file.SetCellValue(7, 7, u"old");
    file.SetActiveSheet(2);
    file.SetActiveSheetName(u"Weirs");
    file.SetCellValue(1, 1, u"stays");
  });
  FillGrid(3, 3);
  // The name is matched without regard to case, so "FISH" finds "Fish" and no third sheet is
  // added. The sheet takes over the spelling passed in, and its old text in G7 is cleared.
  IO->XLSExport(path, u"FISH");
  ExportedFile file(path);
  ASSERT_EQ(file->SheetCount(), 2);
  EXPECT_EQ(file->ActiveSheetName(), u"FISH");
  EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1");
  EXPECT_EQ(TextAt(file.File, 7, 7), u"");
  file->SetActiveSheet(2);
  EXPECT_EQ(file->ActiveSheetName(), u"Weirs");
  EXPECT_EQ(TextAt(file.File, 1, 1), u"stays");
}

TEST_F(ExcelExportTest, ANewSheetGoesToSheetPosOrBehindTheLast) {
  struct Case {
    int32_t SheetPos;
    int32_t Expected;
  } cases[] = {{1, 1}, {2, 2}, {-1, 3}, {9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.SheetPos);
    const String path = WriteWorkbook("pos.xls", 2, [](TXLSFile&) {});
    FillGrid(2, 2);
    IO->XLSExport(path, u"Added", c.SheetPos);
    ExportedFile file(path);
    ASSERT_EQ(file->SheetCount(), 3);
    file->SetActiveSheet(c.Expected);
    EXPECT_EQ(file->ActiveSheetName(), u"Added");
    EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1");
    // The file is removed so that each pass starts again from a workbook of two sheets.
    fs::remove(StringToUtf8(path));
  }
}

TEST_F(ExcelExportTest, TheInsertModesMoveWhatTheSheetHeld) {
  struct Case {
    TInsertInSheet Mode;
    // Where "near" (B2) and "far" (G7) end; 0: gone or written over.
    int32_t NearRow, NearCol, FarRow, FarCol;
  } cases[] = {
      {InsertInSheet_Clear, 0, 0, 0, 0},
      {InsertInSheet_OverwriteCells, 0, 0, 7, 7},
      {InsertInSheet_InsertRows, 6, 2, 11, 7},
      {InsertInSheet_InsertRowsExceptFirstAndSecond, 0, 0, 9, 7},
      {InsertInSheet_InsertCols, 2, 6, 7, 11},
      {InsertInSheet_InsertColsExceptFirstAndSecond, 0, 0, 7, 9},
  };
  FillGrid(5, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Mode));
    const String path = WriteWorkbook("modes.xls", 1, [](TXLSFile& file) {
      file.SetActiveSheetName(u"Data");
      file.SetCellValue(2, 2, u"near");
      file.SetCellValue(7, 7, u"far");
    });
    IO->XLSExport(path, u"Data", -1, 1, c.Mode);
    ExportedFile file(path);
    EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1");
    if (c.NearRow) {
      EXPECT_EQ(TextAt(file.File, c.NearRow, c.NearCol), u"near");
    }
    if (c.FarRow) {
      EXPECT_EQ(TextAt(file.File, c.FarRow, c.FarCol), u"far");
    } else {
      // After clearing, nothing lies below the block of four rows. A "far" left in row 7 would
      // make this 7.
      EXPECT_EQ(file->MaxRow(), 4);
    }
    fs::remove(StringToUtf8(path));
  }
}

TEST_F(ExcelExportTest, WarnAnsweredNoLeavesTheFileAndYesReplacesIt) {
  const String path = WriteWorkbook("old.xls", 1, [](TXLSFile& file) { file.SetCellValue(1, 1, u"old"); });
  const std::string before = ReadBytes(StringToUtf8(path));
  FillGrid(2, 2);
  IO->Options()->SetExportOverwrite(omWarn);
  // Boxes of earlier steps are forgotten so that the count below belongs to this export. The
  // answer has to be queued before the export, which asks while it runs.
  OffscreenBackend()->ClearMessageBoxes();
  OffscreenBackend()->AnswerNextMessageBox(IDNO);
  IO->XLSExport(path);
  // Comparing inside EXPECT_TRUE keeps the raw bytes of the file out of a failure message.
  EXPECT_TRUE(ReadBytes(StringToUtf8(path)) == before);
  ASSERT_EQ(OffscreenBackend()->MessageBoxes().size(), 1u);
  EXPECT_EQ(OffscreenBackend()->MessageBoxes()[0].Text, u"File " + path + u" already exists\rOk to overwrite ?");
  // The mask leaves the kind of buttons and drops flags such as the icon.
  EXPECT_EQ(OffscreenBackend()->MessageBoxes()[0].Type & MB_TYPEMASK, UINT(MB_YESNO));

  OffscreenBackend()->AnswerNextMessageBox(IDYES);
  IO->XLSExport(path);
  ExportedFile file(path);
  EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1");
}

TEST_F(ExcelExportTest, AlwaysReplacesTheFileWithoutLeavingATemporaryFile) {
  const String path = WriteWorkbook("old.xls", 1, [](TXLSFile& file) { file.SetCellValue(5, 5, u"old"); });
  FillGrid(2, 2);
  IO->Options()->SetExportOverwrite(omAlways);
  IO->XLSExport(path);
  ExportedFile file(path);
  // The old text in E5 is gone, so the file was replaced and not extended.
  EXPECT_EQ(TextAt(file.File, 5, 5), u"");
  EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1");
  int files = 0;
  // Counts what the folder holds after the export. A temporary file left beside the workbook would
  // make it 2.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fs::path(StringToUtf8(path)).parent_path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(ExcelExportTest, AnExportIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  fs::create_directories(StringToUtf8(PathOf("locked")));
  const String path = WriteWorkbook("locked/old.xls", 1, [](TXLSFile& file) { file.SetCellValue(1, 1, u"old"); });
  const std::string before = ReadBytes(StringToUtf8(path));
  FillGrid(2, 2);
  // Both modes are tried, since the old bytes must survive whichever way the export treats an
  // existing file.
  for (TOverwriteMode mode : {omNever, omAlways}) {
    SCOPED_TRACE(int(mode));
    IO->Options()->SetExportOverwrite(mode);
    // Locks the folder for this pass only. If the system still lets it be written, the failure
    // cannot be brought about and the test is skipped.
    ReadOnlyFolder locked(StringToUtf8(PathOf("locked")));
    if (locked.Writable()) GTEST_SKIP() << "this file system lets the folder be written";
    EXPECT_THROW(IO->XLSExport(path), Exception);
    EXPECT_TRUE(ReadBytes(StringToUtf8(path)) == before);
  }
}

TEST_F(ExcelExportTest, AnEngineErrorPassesThroughAndKeepsTheOldFile) {
  const String path = WriteWorkbook("old.xls", 1, [](TXLSFile& file) { file.SetCellValue(1, 1, u"old"); });
  const std::string before = ReadBytes(StringToUtf8(path));
  FillGrid(2, 2);
  // The engine cannot parse this unfinished formula, so the error comes while the cells are being
  // written. The old file must not have been touched by then.
  Grid->SetCells(1, 1, u"=SUM(");
  IO->Options()->SetExportOverwrite(omAlways);
  EXPECT_ANY_THROW(IO->XLSExport(path));
  EXPECT_TRUE(ReadBytes(StringToUtf8(path)) == before);
  // With a valid cell again, the second error can come only from asking for sheet 5.
  Grid->SetCells(1, 1, u"fine");
  EXPECT_ANY_THROW(IO->XLSExport(path, u"", -1, 5));
  EXPECT_TRUE(ReadBytes(StringToUtf8(path)) == before);
}

TEST_F(ExcelExportTest, ADamagedFileIsNotExtendedAndStaysAsItWas) {
  WriteBytes("bad.xls", "not a spreadsheet");
  FillGrid(2, 2);
  // Adding a sheet means reading the existing file first. These bytes are no workbook, so the
  // export has to stop there and not start a new file over them.
  EXPECT_ANY_THROW(IO->XLSExport(PathOf("bad.xls"), u"Sheet"));
  EXPECT_EQ(ReadBytes(StringToUtf8(PathOf("bad.xls"))), "not a spreadsheet");
}

TEST_F(ExcelExportTest, WithoutAGridTheExportFailsAndWritesNothing) {
  // The fixture has assigned a grid, so it is taken away here. The message is compared as well,
  // which a mere check for a throw would not do.
  IO->SetRevUvarorEvur(nullptr);
  try {
    IO->XLSExport(PathOf("none.xls"));
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"There is no RevUvarorEvur assigned to this component");
  }
  EXPECT_FALSE(fs::exists(StringToUtf8(PathOf("none.xls"))));
}

// A selected sheet the file does not have is refused with the index message
// before anything is written.
TEST_F(ExcelExportTest, ASelectedSheetOutsideTheFileFailsAndWritesNothing) {
  FillGrid(2, 2);
  const String path = PathOf("selected.xls");
  // A new file has one sheet, so the valid range is 1 to 1, and these are the values just outside
  // it on either side.
  for (const int32_t selected : {0, 2}) {
    try {
      IO->XLSExport(path, String(), -1, selected);
      FAIL() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                u"The index \"" + IntToStr(selected) + u"\" of the property \"SelectSheet\" is not in the range 1-1");
    }
    EXPECT_FALSE(fs::exists(StringToUtf8(path))) << selected;
  }
}

TEST_F(ExcelExportTest, ShowInExcelOpensTheWrittenFile) {
  FillGrid(2, 2);
  IO->Options()->SetExportShowInExcel(true);
  // Cleared first, so that the list afterwards holds this export's file and nothing else.
  OffscreenBackend()->ClearOpenedDocuments();
  IO->XLSExport(PathOf("shown.xls"));
  EXPECT_EQ(OffscreenBackend()->OpenedDocuments(), (std::vector<String>{PathOf("shown.xls")}));
}

TEST_F(ExcelExportTest, AllSheetsOfAWorkbookGoUnderTheirNamesAndTheShownSheetStays) {
  Book->Sheets()->Clear();
  Book->Sheets()->Add();
  Book->Sheets()->Add();
  const char16_t* names[] = {u"Pike", u"Chub"};
  for (int32_t i = 0; i < 2; ++i) {
    // Book->Grid() stands for the sheet that is active, so each sheet is made active before its
    // size and text are set.
    Book->SetActiveSheet(i);
    Book->Sheets()->Items(i)->SetName(names[i]);
    Book->Grid()->SetColCount(3);
    Book->Grid()->SetRowCount(3);
    Book->Grid()->SetCells(1, 1, names[i]);
  }
  // Leaves the second sheet shown. The export goes through both sheets and has to come back to
  // this one, which the checks of ActiveSheet and of the grid's text confirm.
  Book->SetActiveSheet(1);
  // From here on the sheets of the workbook control are exported and not the Grid that the fixture
  // assigned.
  IO->SetDazGridWorkbook(Book);
  const String path = PathOf("book.xls");
  IO->XLSExport(path);
  EXPECT_EQ(Book->ActiveSheet(), 1);
  EXPECT_EQ(Book->Grid()->Cells(1, 1), u"Chub");
  ExportedFile file(path);
  ASSERT_EQ(file->SheetCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    // Sheets count from 0 in the workbook control and from 1 in the file.
    file->SetActiveSheet(i + 1);
    EXPECT_EQ(file->ActiveSheetName(), names[i]);
    EXPECT_EQ(TextAt(file.File, 1, 1), names[i]);
  }
}

// A file needs a sheet: a workbook control without sheets gives a file with
// one empty sheet under the name a new file's sheet has.
TEST_F(ExcelExportTest, AWorkbookWithoutSheetsGivesOneEmptySheetOfTheNewFilesName) {
  Book->Sheets()->Clear();
  IO->SetDazGridWorkbook(Book);
  const String path = PathOf("no_sheets.xls");
  IO->XLSExport(path);
  TXLSFile fresh;
  OpenNewOneSheetFile(fresh);
  ExportedFile file(path);
  ASSERT_EQ(file->SheetCount(), 1);
  EXPECT_EQ(file->ActiveSheetName(), fresh.ActiveSheetName());
  // A MaxRow of 0 means that no cell was written, so the sheet is empty.
  EXPECT_EQ(file->MaxRow(), 0);
  fresh.Disconnect();
}

TEST_F(ExcelExportTest, MergedCellsBecomeMergedRanges) {
  FillGrid(4, 4);
  Grid->MergeCells(1, 1, 2, 2);
  const String path = PathOf("merged.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  // The range reads left, top, right, bottom. Asking for the last cell of the area gives the whole
  // area, and a cell that is not merged gives itself.
  EXPECT_EQ(file->GetCellMergedBounds(2, 2), (TXlsCellRange{1, 1, 2, 2}));
  EXPECT_EQ(file->GetCellMergedBounds(3, 3), (TXlsCellRange{3, 3, 3, 3}));
  EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1");
  // The covered cells carry the format of the base cell, so the look holds across the whole area.
  EXPECT_EQ(file->GetCellFormat(2, 2), file->GetCellFormat(1, 1));
}

TEST_F(ExcelExportTest, BottomAndRightBordersShowAlsoOnTheNeighbours) {
  FillGrid(4, 4);
  // The row comes before the column in this event. Only cell (1, 1) asks for borders, so a border
  // found on another cell can have come only from there.
  Grid->OnGetCellBorder = [](TObject*, int32_t ARow, int32_t ACol, TPen* APen, TCellBorders& Borders) {
    if (ARow != 1 || ACol != 1) return;
    Borders = {cbBottom, cbRight};
    APen->SetColor(clRed);
  };
  const String path = PathOf("borders.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  const TRazBorders own = file->GetFormatList(file->GetCellFormat(1, 1)).Borders;
  EXPECT_EQ(own.Bottom.Style, fbs_Thin);
  EXPECT_EQ(own.Right.Style, fbs_Thin);
  EXPECT_EQ(own.Top.Style, fbs_None);
  EXPECT_EQ(file->GetColorPalette(own.Bottom.ColorIndex) & 0xFFFFFF, uint32_t(clRed));
  // An edge shared by two cells is written on both: the bottom of the cell is the top of the one
  // below, the right side the left of the one beside it. It goes no further, so the cells two
  // steps away stay without a border.
  EXPECT_EQ(file->GetFormatList(file->GetCellFormat(2, 1)).Borders.Top, own.Bottom);
  EXPECT_EQ(file->GetFormatList(file->GetCellFormat(1, 2)).Borders.Left, own.Right);
  EXPECT_EQ(file->GetFormatList(file->GetCellFormat(3, 1)).Borders.Top.Style, fbs_None);
  EXPECT_EQ(file->GetFormatList(file->GetCellFormat(1, 3)).Borders.Left.Style, fbs_None);
}

TEST_F(ExcelExportTest, HardBordersGiveEveryCellItsGridLines) {
  FillGrid(3, 3);
  IO->Options()->SetExportHardBorders(true);
  const String path = PathOf("hard.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  const TRazBorders borders = file->GetFormatList(file->GetCellFormat(2, 2)).Borders;
  // The last cell of the block has all four sides, so the outer edge gets its lines too, in the
  // grid line colour.
  for (const TRazOneBorder& side : {borders.Left, borders.Top, borders.Right, borders.Bottom}) {
    EXPECT_EQ(side.Style, fbs_Thin);
    EXPECT_EQ(file->GetColorPalette(side.ColorIndex) & 0xFFFFFF, uint32_t(Grid->GridLineColor()));
  }
}

TEST_F(ExcelExportTest, ARightAlignedPictureAsWideAsItsCellStartsAtTheCellsLeftEdge) {
  FillGrid(3, 3);
  // The picture is made exactly as wide as the column, so right alignment leaves 0 pixels in front
  // of it. Any margin counted in would give an offset or push the anchor out of column 1.
  const int32_t width = Grid->ColWidths(1);
  TBitmap bitmap(width, 10);
  bitmap.Canvas()->Brush()->SetColor(clBlue);
  bitmap.Canvas()->FillRect(Rect(0, 0, width, 10));
  TPngImage png;
  png.Assign(&bitmap);
  Grid->CreatePicture(1, 1, false, noStretch, 0, haRight, vaTop)->SetGraphic(&png);
  const String path = PathOf("picture.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  ASSERT_EQ(file->GetPicturesCount(-1), 1);
  TMemoryStream data;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  // Pictures count from 0. The call fills the stream with the image bytes and sets the type and
  // the anchor.
  file->GetPicture(-1, 0, data, type, anchor);
  EXPECT_EQ(type, xli_Png);
  EXPECT_EQ(anchor.Col1, 1);
  EXPECT_EQ(anchor.Dx1, 0);
  EXPECT_EQ(anchor.Row1, 1);
}

TEST_F(ExcelExportTest, AnInterfacedCellGoesAsTheJpegItsObjectDraws) {
  FillGrid(3, 3);
  // The cell is the selected one in the grid, yet the object must be asked to draw it unselected,
  // so that no highlight gets into the file.
  Grid->SetSelection(TGridRect{1, 2, 1, 2});
  ExportRedCellObject object;
  Grid->AddInterfacedCell(1, 2, &object);
  const String path = PathOf("interfaced.xls");
  IO->XLSExport(path);
  // The rectangle starts at 0, 0 and has the size of the cell: the object draws on a picture of
  // its own, not at the cell's place in the grid.
  EXPECT_EQ(object.Drawn, Rect(0, 0, Grid->ColWidths(1), Grid->RowHeights(2)));
  EXPECT_EQ(object.DrawnFor, Grid);
  EXPECT_FALSE(object.DrawnSelected);
  EXPECT_EQ(object.DrawnCell, (TPoint{1, 2}));

  ExportedFile file(path);
  ASSERT_EQ(file->GetPicturesCount(-1), 1);
  TMemoryStream data;
  TXlsImgTypes type = xli_Unknown;
  TClientAnchor anchor;
  file->GetPicture(-1, 0, data, type, anchor);
  EXPECT_EQ(type, xli_Jpeg);
  EXPECT_EQ(anchor.Col1, 1);
  EXPECT_EQ(anchor.Row1, 2);
  // GetPicture has written into the stream, so it is set back to the start before the image is
  // read.
  data.SetPosition(0);
  TJPEGImage jpeg;
  jpeg.LoadFromStream(data);
  EXPECT_EQ(jpeg.Width(), Grid->ColWidths(1));
  EXPECT_EQ(jpeg.Height(), Grid->RowHeights(2));
  TBitmap decoded;
  decoded.Assign(&jpeg);
  const TColor middle = decoded.Canvas()->Pixels(jpeg.Width() / 2, jpeg.Height() / 2);
  // JPEG is lossy, so the colour is checked by limits. TColor keeps red in the lowest byte, then
  // green, then blue.
  EXPECT_GT(middle & 0xFF, 200u) << std::hex << middle;
  EXPECT_LT((middle >> 8) & 0xFF, 60u) << std::hex << middle;
  EXPECT_LT((middle >> 16) & 0xFF, 60u) << std::hex << middle;
  // The object lives on the stack of the test while the grid belongs to the fixture, so it is
  // taken out of the grid before it goes.
  Grid->RemoveInterfacedCell(1, 2);
}

TEST_F(ExcelExportTest, CommentsAreWrittenWithTheirCells) {
  FillGrid(3, 3);
  Grid->AddComment(2, 2, u"first line\r\nsecond");
  const String path = PathOf("comments.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  // As in cells, the line break of a comment is a single line feed in the file. A cell without a
  // comment gives an empty string.
  EXPECT_EQ(file->GetCellComment(2, 2), u"first line\nsecond");
  EXPECT_EQ(file->GetCellComment(1, 1), u"");
}

TEST_F(ExcelExportTest, ANodeRowGroupsTheRowsItSpans) {
  FillGrid(3, 6);
  // The node spans three rows, its own included. Its own row stays at level 0, and rows 2 and 3
  // get level 1.
  Grid->AddNode(1, 3);
  const String path = PathOf("outline.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  const int32_t expected[] = {0, 0, 1, 1, 0, 0};
  // File rows count from 1, so entry 0 of the table only fills the place.
  for (int32_t r = 1; r <= 5; ++r) EXPECT_EQ(file->GetRowOutlineLevel(r), expected[r]) << r;
}

TEST_F(ExcelExportTest, NestedNodesExportTheirLevelsAndCollapsedRowsAreNotCounted) {
  FillGrid(3, 10);
  Grid->AddNode(1, 6);
  // This node lies inside the first and spans rows 2 and 3. Row 2, its own, has level 1 from the
  // outer node, and row 3 gets level 2.
  Grid->AddNode(2, 2);
  Grid->AddNode(4, 3);
  Grid->ContractNode(4);  // rows 5 and 6 leave the shown rows
  const String path = PathOf("nested_outline.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  // Shown rows: 0 1 2 3 4 7 8 9; node 1 covers the shown rows 2 .. 4.
  const int32_t expected[] = {0, 0, 1, 2, 1, 0, 0, 0};
  for (int32_t r = 1; r <= 7; ++r) EXPECT_EQ(file->GetRowOutlineLevel(r), expected[r]) << r;
}

TEST_F(ExcelExportTest, HiddenColumnsAreLeftOutOrWrittenHidden) {
  FillGrid(4, 2);
  Grid->HideColumn(2);
  const String without = PathOf("without.xls"), with = PathOf("with.xls");
  IO->XLSExport(without);
  IO->Options()->SetExportHiddenColumns(true);
  IO->XLSExport(with);
  {
    ExportedFile file(without);
    // The shown columns close up, so the grid's third column becomes the second of the file.
    EXPECT_EQ(TextAt(file.File, 1, 2), u"r1c3");
    EXPECT_EQ(file->MaxCol(), 2);
  }
  {
    ExportedFile file(with);
    EXPECT_EQ(TextAt(file.File, 1, 2), u"r1c2");
    EXPECT_TRUE(file->GetColumnHidden(2));
    EXPECT_EQ(TextAt(file.File, 1, 3), u"r1c3");
  }
  // The export must leave the column hidden, even after writing it: the grid still counts 3 of its
  // 4 columns. Showing it again proves that its text was kept.
  EXPECT_EQ(Grid->ColCount(), 3);
  Grid->UnHideColumn(2);
  EXPECT_EQ(Grid->Cells(2, 1), u"r1c2");
}

// Merged areas are kept by real column: an area over a hidden column spans
// the file columns of the shown columns it covers, or all of them when the
// hidden columns are written too; its right side goes to the cell beside it.
TEST_F(ExcelExportTest, AMergeOverAHiddenColumnSpansTheFileColumnsItsShownColumnsTake) {
  FillGrid(5, 3);
  // Merged while no column is hidden, so these are real columns: the area takes columns 1 to 3 of
  // row 1.
  Grid->MergeCells(1, 1, 3, 1);
  Grid->HideColumn(2);
  Grid->OnGetCellBorder = [](TObject*, int32_t ARow, int32_t ACol, TPen*, TCellBorders& Borders) {
    if (ARow == 1 && ACol == 1) Borders = {cbRight};
  };
  for (const bool withHidden : {false, true}) {
    IO->Options()->SetExportHiddenColumns(withHidden);
    const String path = PathOf(withHidden ? "merge_with.xls" : "merge_without.xls");
    IO->XLSExport(path);
    ExportedFile file(path);
    // The area has three real columns. All of them are written with the hidden one, which makes it
    // end at 3, and two without it, at 2. The next cell, "r1c4", follows directly in both files.
    const int32_t right = withHidden ? 3 : 2;
    EXPECT_EQ(file->GetCellMergedBounds(1, 1), (TXlsCellRange{1, 1, right, 1})) << withHidden;
    EXPECT_EQ(TextAt(file.File, 1, right + 1), u"r1c4") << withHidden;
    EXPECT_EQ(file->GetCellMergedBounds(1, right + 1), (TXlsCellRange{right + 1, 1, right + 1, 1})) << withHidden;
    // The area's right side shows as the left side of the cell beside it.
    EXPECT_EQ(file->GetFormatList(file->GetCellFormat(1, right + 1)).Borders.Left.Style, fbs_Thin) << withHidden;
  }
  Grid->UnHideColumn(2);
}

// A merged area whose base column is hidden shows from its first shown
// column, with the base cell's text: the file writes it there, over the
// columns written from there.
TEST_F(ExcelExportTest, AMergedAreaWithAHiddenBaseColumnIsWrittenFromItsFirstShownColumn) {
  FillGrid(5, 3);
  // The merge and the bold font are set before column 1 is hidden, while the grid's column numbers
  // are still the real ones.
  Grid->MergeCells(1, 1, 3, 1);
  Grid->SetFontStyles(1, 1, TFontStyles{fsBold});
  Grid->HideColumn(1);
  for (const bool withHidden : {false, true}) {
    IO->Options()->SetExportHiddenColumns(withHidden);
    const String path = PathOf(withHidden ? "base_with.xls" : "base_without.xls");
    IO->XLSExport(path);
    ExportedFile file(path);
    const int32_t right = withHidden ? 3 : 2;
    EXPECT_EQ(TextAt(file.File, 1, 1), u"r1c1") << withHidden;
    EXPECT_TRUE(file->GetFormatList(file->GetCellFormat(1, 1)).Font.Style.Contains(flsBold)) << withHidden;
    EXPECT_EQ(file->GetCellMergedBounds(1, 1), (TXlsCellRange{1, 1, right, 1})) << withHidden;
    EXPECT_EQ(TextAt(file.File, 1, right + 1), u"r1c4") << withHidden;
    // Row 2 is not merged and shows the difference: its first file cell is the hidden column's
    // when that is written, otherwise the next column's.
    EXPECT_EQ(TextAt(file.File, 2, 1), withHidden ? u"r2c1" : u"r2c2") << withHidden;
  }
  Grid->UnHideColumn(1);
}

// A cell of a hidden column written with ExportHiddenColumns is as wide as
// that column, not as the shown column beside it, and its picture is placed
// in that column.
TEST_F(ExcelExportTest, ACellPictureInAHiddenColumnTakesThatColumnsWidth) {
  FillGrid(4, 3);
  // The two widths are far apart on purpose of the check: once column 2 is hidden, the column of
  // 30 pixels takes its number, and a look-up by shown number would give 30 in place of 90.
  Grid->SetColWidths(2, 90);
  Grid->SetColWidths(3, 30);
  Grid->HideColumn(2);
  ExportRedCellObject object;
  Grid->AddInterfacedCell(2, 1, &object);
  TBitmap bitmap(10, 10);
  TPngImage png;
  png.Assign(&bitmap);
  // Stretch makes the 10 by 10 bitmap fill its cell, so it should come out 90 pixels wide like the
  // drawn cell.
  Grid->CreatePicture(2, 2, false, Stretch, 0, haLeft, vaTop)->SetGraphic(&png);
  IO->Options()->SetExportHiddenColumns(true);
  const String path = PathOf("hidden_picture.xls");
  IO->XLSExport(path);
  EXPECT_EQ(object.Drawn, Rect(0, 0, 90, Grid->RowHeights(1)));
  Grid->RemoveInterfacedCell(2, 1);
  Grid->UnHideColumn(2);

  // Each picture is anchored in its own column and keeps its size there.
  ExportedFile file(path);
  EXPECT_TRUE(file->GetColumnHidden(2));
  ASSERT_EQ(file->GetPicturesCount(-1), 2);
  for (int32_t i = 0; i < 2; ++i) {
    TMemoryStream data;
    TXlsImgTypes type = xli_Unknown;
    TClientAnchor anchor;
    file->GetPicture(-1, i, data, type, anchor);
    EXPECT_EQ(anchor.Col1, 2) << i;
    int32_t width = 0, height = 0;
    CalcImageSizeInPixels(&file.File, anchor, width, height);
    // The anchor stores positions as fractions of a cell, so the width in pixels comes back with a
    // little rounding.
    EXPECT_NEAR(width, 90, 2) << i;
  }
}

TEST_F(ExcelExportTest, BesideAHiddenColumnAndRowTheEventsNameRealColumnsAndFileCells) {
  FillGrid(4, 4);
  Grid->HideColumn(1);
  Grid->HideRow(2);
  struct TSeen {
    int32_t GridCol, GridRow, XlsCol, XlsRow;
    String Value;
    // The defaulted comparison covers all five members and is what lets the two vectors be
    // compared as a whole.
    bool operator==(const TSeen&) const = default;
  };
  std::vector<TSeen> seen;
  TObject* sender = nullptr;
  IO->OnCellFormat = [&](TObject* Sender, int32_t GridCol, int32_t GridRow, int32_t XlsCol, int32_t XlsRow,
                         const String& Value, TRazFormat&) {
    sender = Sender;
    seen.push_back({GridCol, GridRow, XlsCol, XlsRow, Value});
  };
  const String path = PathOf("moved.xls");
  IO->XLSExport(path);
  EXPECT_EQ(sender, Grid);
  // Shown columns 1 and 2 are the real columns 2 and 3; shown row 2 is the
  // row that was 3.
  EXPECT_EQ(seen, (std::vector<TSeen>{
                      {2, 1, 1, 1, u"r1c2"}, {3, 1, 2, 1, u"r1c3"}, {2, 2, 1, 2, u"r3c2"}, {3, 2, 2, 2, u"r3c3"}}));
  ExportedFile file(path);
  EXPECT_EQ(TextAt(file.File, 2, 1), u"r3c2");
  EXPECT_EQ(file->MaxCol(), 2);
  EXPECT_EQ(file->MaxRow(), 2);
}

TEST_F(ExcelExportTest, PrintSettingsGiveOrientationScaleAndPrintTitles) {
  FillGrid(3, 3);
  Grid->PrintSettings()->SetOrientation(poLandscape);
  Grid->PrintSettings()->SetRepeatFixedRows(true);
  const String path = PathOf("print.xls");
  IO->XLSExport(path);
  ExportedFile file(path);
  // In the page setup flags of an xls sheet the bit of value 2 stands for portrait, so it has to
  // be clear for landscape.
  EXPECT_EQ(file->PrintOptions() & 2, 0);
  EXPECT_EQ(file->PrintOptions() & 4, 0);
  EXPECT_EQ(file->PrintScale(), 100);
  // The one named range is the print title, and it covers file row 1 only, as the grid has one
  // fixed row.
  ASSERT_EQ(file->RangeCount(), 1);
  EXPECT_EQ(file->GetRangeR1(1), 1);
  EXPECT_EQ(file->GetRangeR2(1), 1);
}

// Without ExportPrintOptions the sheet keeps a new sheet's print settings
// and gets no print titles.
TEST_F(ExcelExportTest, WithoutPrintOptionsTheSheetKeepsItsPrintSettings) {
  FillGrid(3, 3);
  Grid->PrintSettings()->SetOrientation(poLandscape);
  Grid->PrintSettings()->SetRepeatFixedRows(true);
  IO->Options()->SetExportPrintOptions(false);
  const String path = PathOf("no_print.xls");
  IO->XLSExport(path);
  TXLSFile fresh;
  OpenNewOneSheetFile(fresh);
  ExportedFile file(path);
  // Landscape and repeated rows were set on the grid, so equality with a new file shows that
  // neither was passed on.
  EXPECT_EQ(file->PrintOptions(), fresh.PrintOptions());
  EXPECT_EQ(file->PrintScale(), fresh.PrintScale());
  EXPECT_EQ(file->RangeCount(), 0);
  fresh.Disconnect();
}

TEST_F(ExcelExportTest, RepeatedRowsAndColumnsTogetherMakeOnePrintTitlesName) {
  VLM_NEEDS_TOOL(HasXlrd(), "python3-xlrd is not installed");
  FillGrid(4, 4);
  Grid->SetFixedCols(2);
  Grid->PrintSettings()->SetRepeatFixedRows(true);
  Grid->PrintSettings()->SetRepeatFixedCols(true);
  const String path = PathOf("titles.xls");
  IO->XLSExport(path);
  {
    // The block closes the file again before Python opens it.
    ExportedFile file(path);
    EXPECT_EQ(file->RangeCount(), 1);
  }
  // The built-in name of sheet 0: the first row across all columns and the
  // first two columns down all rows.
  EXPECT_EQ(Xlrd(path, "n = b.name_obj_list[0]\nprint(n.builtin, n.scope, n.result.kind)\n"
                       "print(sorted(r.coords for r in n.result.value))\n"),
            "1 0 -1\n[(0, 1, 0, 1, 0, 256), (0, 1, 0, 65536, 0, 2)]\n");
}

TEST_F(ExcelExportTest, AnImportOfTheExportGivesBackTextsMergesAndSizes) {
  FillGrid(4, 4);
  Grid->MergeCells(1, 2, 2, 1);
  Grid->SetColWidths(2, 90);
  Grid->SetRowHeights(3, 40);
  // The file keeps this break as a single line feed. The comparison below needs the import to turn
  // it back into carriage return and line feed.
  Grid->SetCells(3, 3, u"two\r\nlines");
  const String path = PathOf("round.xls");
  IO->XLSExport(path);

  // A second grid takes the import, so the first still holds the texts to compare with.
  auto* back = new TRevUvarorEvur(Form);
  back->SetParent(Form);
  IO->SetRevUvarorEvur(back);
  IO->XLSImport(path);
  EXPECT_EQ(back->RowCount(), 4);
  EXPECT_EQ(back->ColCount(), 4);
  // Cells covered by a merge are passed over, because the file carries the text of the base cell
  // alone.
  for (int32_t r = 1; r < 4; ++r)
    for (int32_t c = 1; c < 4; ++c)
      if (!Grid->IsMergedNonBaseCell(c, r)) {
        EXPECT_EQ(back->Cells(c, r), Grid->Cells(c, r)) << c << "," << r;
      }
  EXPECT_TRUE(back->IsMergedCell(2, 2));
  // The span counts the cells beyond the base cell: one more column and no more rows.
  EXPECT_EQ(back->CellSpan(1, 2), (TPoint{1, 0}));
  EXPECT_EQ(back->ColWidths(2), 90);
  EXPECT_EQ(back->RowHeights(3), 40);
}

TEST_F(ExcelExportTest, XlrdReadsValuesMergesColoursCommentsAndOutlines) {
  VLM_NEEDS_TOOL(HasXlrd(), "python3-xlrd is not installed");
  FillGrid(4, 5);
  Grid->SetCells(1, 1, u"12.5");
  Grid->SetCells(2, 1, u"Grayling \u00e4");
  Grid->MergeCells(1, 2, 2, 1);
  // TColor has blue in the highest byte, so 0x123457 is red 0x57, green 0x34, blue 0x12, which
  // xlrd prints as (87, 52, 18). That exact value needs the standard palette switched off below.
  Grid->SetColors(3, 1, 0x123457);
  Grid->AddComment(3, 2, u"note");
  Grid->AddNode(2, 3);
  IO->Options()->SetUseExcelStandardColorPalette(false);
  const String path = PathOf("xlrd.xls");
  IO->XLSExport(path);
  const std::string out = Xlrd(path,
                               "print([(c.ctype, c.value) for c in s.row(0)])\n"
                               "print(s.merged_cells)\n"
                               "xf = b.xf_list[s.cell_xf_index(0, 2)]\n"
                               "print(b.colour_map[xf.background.pattern_colour_index])\n"
                               "print(s.cell_note_map[(1, 2)].text)\n"
                               "print([s.rowinfo_map[r].outline_level if r in s.rowinfo_map else 0 for r in range(4)])\n");
  // Cell type 2 is a number and 1 a text, so "12.5" arrived as a number. The merge (1, 2, 0, 2) is
  // row 1 with columns 0 and 1, counted from 0 with the upper limits excluded. The node in file
  // row 2 spans three rows, which gives level 1 to the two rows after it.
  EXPECT_EQ(out,
            "[(2, 12.5), (1, 'Grayling \xc3\xa4'), (1, 'r1c3')]\n"
            "[(1, 2, 0, 2)]\n"
            "(87, 52, 18)\n"
            "note\n"
            "[0, 0, 1, 1]\n");
}

}  // namespace
