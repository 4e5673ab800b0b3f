/*
 * Copies a spreadsheet's active sheet into a grid in passes, all inside one update bracket. Zoom,
 * clearing, orientation, grid size and default sizes come first. The last row and column to read
 * are then worked out from the grid's size, and they bound the later passes over row looks, column
 * widths, cells and outline nodes. Row looks go in before the cells, so a cell's own font and fill
 * are applied after its row's. One shared placement object turns file positions into grid
 * positions and carries the zoom.
 */
#include "grid/excelio/sheet_import.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/window/grid_update_bracket.h"
#include "grid/excelio/dsgio_options.h"
#include "grid/excelio/sheet_formats.h"
#include "grid/excelio/sheet_pictures.h"
#include "grid/excelio/sheet_placement.h"
#include "grid/settings/print_settings.h"
#include "platform/rtl/math.h"
#include "rendering/text/line_breaks.h"
#include "xlsAdapter/formatting/number_formatting.h"
#include "xlsAdapter/interface/excel_file.h"

namespace {

// PrintOptions bits: 2 portrait, 4 the printer settings are not valid.
constexpr uint8_t kPrintPortrait = 2;
constexpr uint8_t kPrintSettingsInvalid = 4;
constexpr int32_t kFirstPaletteIndex = 1;
constexpr int32_t kLastPaletteIndex = 56;
// Fill pattern 1 is no fill.
constexpr int32_t kNoFillPattern = 1;
// The deepest outline level a sheet row can have.
constexpr int32_t kMaxOutlineLevel = 7;

bool IsPaletteIndex(int32_t index) { return index >= kFirstPaletteIndex && index <= kLastPaletteIndex; }

class TSheetImport {
 public:
  // Settings.Options is dereferenced here, so it must be set although its default is null.
  TSheetImport(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetImportSettings& Settings)
      : FFile(File), FGrid(Grid), FSettings(Settings), FOptions(*Settings.Options), FPlacement(Settings), FFormats(File) {}

  void Run() {
    TUpdateBracket<TRevUvarorEvur> bracket(FGrid);
    // A percentage becomes a factor, 150 giving 1.5. It has to be set before the first size is
    // converted below.
    FPlacement.Zoom = (FSettings.ZoomSaved ? FFile.SheetZoom() : FSettings.Zoom) / 100.0L;
    FPlacement.XYOffset = FGrid.XYOffset();
    if (FOptions.ImportClearCells()) FGrid.Clear();
    if (FOptions.ImportPrintOptions()) ApplyOrientation();
    if (FSettings.AutoResizeGrid) ResizeGrid();
    if (FOptions.ImportCellSizes()) {
      FGrid.SetDefaultRowHeight(FPlacement.PixelHeight(FFile.DefaultRowHeight()));
      FGrid.SetDefaultColWidth(FPlacement.PixelWidth(FFile.DefaultColWidth()));
    }
    if (FOptions.ImportImages()) ImportSheetPictures(FFile, FGrid, FPlacement);
    // Has to follow ResizeGrid, because the limits are cut to the grid's current row and column
    // counts.
    FindLastCell();
    for (int32_t r = FSettings.XlsStartRow; r <= FLastRow; ++r) ImportRowLooks(r);
    if (FOptions.ImportCellSizes())
      for (int32_t c = FSettings.XlsStartCol; c <= FLastCol; ++c)
        FGrid.SetColWidths(FPlacement.GridCol(c), FPlacement.PixelWidth(FFile.GetColumnWidth(c)));
    FDates1904 = FFile.Options1904Dates();
    for (int32_t r = FSettings.XlsStartRow; r <= FLastRow; ++r) {
      for (int32_t c = FSettings.XlsStartCol; c <= FLastCol; ++c) ImportCell(r, c);
      if (FOptions.ImportCellProperties()) ImportComments(r);
      if (FSettings.Progress) FSettings.Progress(r - FSettings.XlsStartRow, FLastRow - FSettings.XlsStartRow);
    }
    if (FOptions.ImportCellProperties()) ImportOutlineNodes();
  }

 private:
  void ApplyOrientation() {
    const uint8_t options = FFile.PrintOptions();
    // With this bit set the portrait bit means nothing, so the grid keeps its orientation.
    if (options & kPrintSettingsInvalid) return;
    FGrid.PrintSettings()->SetOrientation(options & kPrintPortrait ? poPortrait : poLandscape);
  }

  void ResizeGrid() {
    // Grid rows count from 0, hence the + 1: with MaxRow 10, GridStartRow 1 and XlsStartRow 3 the
    // grid gets 9 rows, and file row 10 lands on the last one, row 8.
    const int32_t rows = FFile.MaxRow() + FSettings.GridStartRow - FSettings.XlsStartRow + 1;
    if (rows > FGrid.FixedRows()) FGrid.SetRowCount(rows);
    const int32_t cols = FFile.MaxCol() + FSettings.GridStartCol - FSettings.XlsStartCol + 1;
    if (cols > FGrid.FixedCols()) FGrid.SetColCount(cols);
  }

  // The last file row and column that land inside the grid.
  void FindLastCell() {
    // The reverse of the sum in ResizeGrid: 5 grid rows, GridStartRow 1 and XlsStartRow 3 give
    // file row 6, which lands on grid row 4. A limit below the start row makes the row loops run
    // zero times.
    FLastRow = std::min(FFile.MaxRow(), FGrid.RowCount() - 1 - FSettings.GridStartRow + FSettings.XlsStartRow);
    FLastCol = std::min(FFile.MaxCol(), FGrid.ColCount() - 1 - FSettings.GridStartCol + FSettings.XlsStartCol);
  }

  TColor PaletteColor(int32_t index) { return static_cast<TColor>(FFile.GetColorPalette(index)); }

  // Any pattern other than no fill is reduced to its foreground colour. A colour index outside the
  // palette range counts as white.
  TColor FillColor(const TRazFormat& format) {
    if (format.FillPattern.Pattern == kNoFillPattern || !IsPaletteIndex(format.FillPattern.FgColorIndex))
      return clWhite;
    return PaletteColor(format.FillPattern.FgColorIndex);
  }

  // The height is set even for a row without a format. A font colour outside the palette range
  // leaves the row's font colour alone, whereas a cell's falls back to 0, black.
  void ImportRowLooks(int32_t r) {
    const int32_t gr = FPlacement.GridRow(r);
    if (FOptions.ImportCellSizes()) FGrid.SetRowHeights(gr, FPlacement.PixelHeight(FFile.GetRowHeight(r)));
    const int32_t rowFormat = FFile.GetRowFormat(r);
    if (rowFormat < 0 || !FOptions.ImportCellProperties()) return;
    const TRazFormat& format = FFormats.At(rowFormat);
    FGrid.SetRowColor(gr, FillColor(format));
    if (IsPaletteIndex(format.Font.ColorIndex)) FGrid.SetRowFontColor(gr, PaletteColor(format.Font.ColorIndex));
  }

  void ImportCell(int32_t r, int32_t c) {
    const int32_t gc = FPlacement.CellCol(FGrid, c), gr = FPlacement.GridRow(r);
    const TRazFormat& format = FFormats.OfCell(r, c);
    const TXlsCellRange merged = FFile.GetCellMergedBounds(r, c);
    // Only the top left cell of a merged range is imported. For a range over columns 2 to 3 and
    // rows 2 to 3, cell (2, 2) goes on and merges 2 by 2, and the other three stop here.
    if (merged.Left != c || merged.Top != r) return;
    if (merged.Right > merged.Left || merged.Bottom > merged.Top)
      MergeInsideGrid(FGrid, gc, gr, merged.Right - merged.Left + 1, merged.Bottom - merged.Top + 1);
    if (FOptions.ImportLockedCellsAsReadonly()) FGrid.SetReadOnly(gc, gr, format.Locked);
    if (FOptions.ImportCellProperties()) ApplyFontFillAndRotation(gc, gr, format);

    Variant value = FFile.GetCellValue(r, c);
    if (FOptions.ImportCellProperties()) {
      // Has to come before a formula text replaces the value: a formula with a numeric result is
      // then aligned right like a number, not left like a text.
      FGrid.SetAlignments(gc, gr, AlignmentOf(format.HAlignment, value));
      if (FOptions.ImportFormulas()) {
        const String formula = FFile.GetCellFormula(r, c);
        if (!formula.empty() && formula[0] == u'=') value = formula;
      }
    }
    // The colour starts as the font colour set above and is written back after formatting. Setting
    // the font later would overwrite a colour that came from the number format.
    int32_t colour = static_cast<int32_t>(FGrid.GetFontColors(gc, gr));
    const String text = FormatCellValue(value, format.Format, FDates1904, colour);
    if (FOptions.ImportCellProperties()) FGrid.SetFontColors(gc, gr, static_cast<TColor>(colour));

    // With cell formats on, each value is stored as its display text; otherwise its type decides
    // how it is stored.
    if (FOptions.ImportCellFormats())
      StoreText(gc, gr, FSettings.UseUnicode ? CarriageReturnBeforeLineFeeds(text) : CrLfLineBreaks(text));
    else
      StoreTypedValue(gc, gr, value, format.Format, text);
  }

  void ApplyFontFillAndRotation(int32_t gc, int32_t gr, const TRazFormat& format) {
    const TRazFont& font = format.Font;
    FGrid.SetFontColors(gc, gr, IsPaletteIndex(font.ColorIndex) ? PaletteColor(font.ColorIndex) : TColor(0));
    // Size20 is in twentieths of a point: 220 at zoom 1.5 gives 11 * 1.5 = 16.5, cut to 16.
    FGrid.SetFontSizes(gc, gr, static_cast<int32_t>(Trunc(font.Size20 / 20.0L * FPlacement.Zoom)));
    FGrid.SetFontNames(gc, gr, font.Name);
    // Starts from the styles the grid cell already has and only adds to them.
    TFontStyles styles = FGrid.GetFontStyles(gc, gr);
    if (font.Style.Contains(flsBold)) styles.Include(fsBold);
    if (font.Style.Contains(flsItalic)) styles.Include(fsItalic);
    if (font.Style.Contains(flsStrikeOut)) styles.Include(fsStrikeOut);
    if (font.Underline != fu_None) styles.Include(fsUnderline);
    FGrid.SetFontStyles(gc, gr, styles);

    // Rotation below, by example: 135 becomes 90 - 135 = -45. A value of 0 or above 180 leaves the
    // grid cell's rotation as it was.
    FGrid.SetColors(gc, gr, FillColor(format));
    // 1..90 turn up, 91..180 down by Rotation - 90 degrees.
    if (format.Rotation >= 1 && format.Rotation <= 90)
      FGrid.SetRotated(gc, gr, format.Rotation);
    else if (format.Rotation >= 91 && format.Rotation <= 180)
      FGrid.SetRotated(gc, gr, 90 - format.Rotation);
  }

  static TAlignment AlignmentOf(THRazAlignment alignment, const Variant& value) {
    switch (alignment) {
      case fha_left: return taLeftJustify;
      case fha_center: return taCenter;
      case fha_right: return taRightJustify;
      default: break;
    }
    // Reached for general and all other alignments, where the value's type decides. An empty value
    // is not a string and so goes right.
    if (VarType(value) == varBoolean) return taCenter;
    return VarIsStr(value) ? taLeftJustify : taRightJustify;
  }

  void StoreText(int32_t gc, int32_t gr, const String& text) {
    if (FSettings.UseUnicode)
      FGrid.SetWideCells(gc, gr, text);
    else
      FGrid.SetCells(gc, gr, text);
  }

  // Numbers as numbers, dates and times as the grid's date and time texts;
  // everything else (texts, Booleans, empty cells, formula texts) as shown.
  void StoreTypedValue(int32_t gc, int32_t gr, const Variant& value, const String& numberFormat, const String& text) {
    // Serial day 0 of the 1904 system is day 1462 of the 1900 system.
    const double dateShift = FDates1904 ? 1462 : 0;
    switch (VarType(value)) {
      case varSmallint:
      case varInteger:
      case varByte: FGrid.SetInts(gc, gr, value.AsInteger()); return;
      case varSingle:
      case varDouble:
      case varCurrency:
      case varInt64: {
        bool hasDate = false, hasTime = false;
        if (!IsDateTimeFormat(numberFormat, hasDate, hasTime)) {
          FGrid.SetFloats(gc, gr, value.AsDouble());
        } else if (hasDate && hasTime) {
          // A format with both parts keeps the display text, so 43831.5 shown as a date with a
          // time is stored as a text and not as a date.
          StoreText(gc, gr, text);
        } else if (hasDate) {
          // In a 1904 file serial 42369 becomes 42369 + 1462 = 43831, which is 1 January 2020.
          FGrid.SetDates(gc, gr, value.AsDouble() + dateShift);
        } else {
          FGrid.SetTimes(gc, gr, value.AsDouble() + dateShift);
        }
        return;
      }
      case varDate: FGrid.SetDates(gc, gr, value.AsDate()); return;
      default: StoreText(gc, gr, text);
    }
  }

  void ImportComments(int32_t r) {
    const int32_t gr = FPlacement.GridRow(r);
    // The index i counts the row's comments, not its columns. They are not limited by FLastCol, so
    // each column is checked against the grid.
    for (int32_t i = 0; i < FFile.GetCommentsCount(r); ++i) {
      const int32_t c = FFile.GetCommentColumn(r, i);
      const int32_t gc = FPlacement.GridCol(c);
      if (gc >= 0 && gc < FGrid.ColCount())
        FGrid.AddComment(FPlacement.CellCol(FGrid, c), gr, FFile.GetCommentText(r, i));
    }
  }

  // Each run of rows on outline level L or deeper (L from 1 to 7) becomes a
  // node headed by the row above the run, which it spans with the run.
  void ImportOutlineNodes() {
    // A run starts at a row exactly on the level and takes in deeper rows after it. Rows 5 to 8 on
    // levels 1, 2, 2, 1 give a node at row 4 spanning 5 rows, then one at row 5 spanning 3.
    for (int32_t level = 1; level <= kMaxOutlineLevel; ++level)
      for (int32_t r = FSettings.XlsStartRow; r <= FLastRow;) {
        if (FFile.GetRowOutlineLevel(r) != level) {
          ++r;
          continue;
        }
        int32_t n = 1;
        while (r + n <= FLastRow && FFile.GetRowOutlineLevel(r + n) >= level) ++n;
        // A run at the first imported row has its header just above the import area. If that is a
        // fixed row or outside the grid, no node is added.
        const int32_t header = FPlacement.GridRow(r - 1);
        if (header >= FGrid.FixedRows() && header < FGrid.RowCount())
          FGrid.AddNode(FGrid.DisplToRealRow(header), n + 1);
        r += n;
      }
  }

  TExcelFile& FFile;
  TRevUvarorEvur& FGrid;
  const TSheetImportSettings& FSettings;
  const TDSGIOOptions& FOptions;
  TSheetPlacement FPlacement;
  TSheetFormats FFormats;
  bool FDates1904 = false;
  // File positions, not grid ones, and valid only once FindLastCell has run.
  int32_t FLastRow = 0;
  int32_t FLastCol = 0;
};

}  // namespace

void ImportSheetIntoGrid(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetImportSettings& Settings) {
  TSheetImport(File, Grid, Settings).Run();
}
