#include "grid/excelio/sheet_export.h"

#include <algorithm>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_event_handlers.h"
#include "grid/excelio/dsgio_options.h"
#include "grid/excelio/grid_row_outline.h"
#include "grid/excelio/sheet_border_carry.h"
#include "grid/excelio/sheet_cell_pictures.h"
#include "grid/excelio/sheet_cell_text.h"
#include "grid/excelio/sheet_formats.h"
#include "grid/excelio/sheet_palette.h"
#include "grid/settings/print_settings.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/interface/image_placement.h"

namespace {

// PrintOptions bits: 2 portrait, 4 the printer settings are not valid.
constexpr uint8_t kPrintPortrait = 2;
constexpr uint8_t kPrintSettingsInvalid = 4;
constexpr int32_t kFullPrintScale = 100;
// The built-in name of a sheet's print titles, and the sheet's last row and column.
constexpr char16_t kPrintTitlesName[] = u"\x07";
constexpr int32_t kLastSheetRow = 65536;
constexpr int32_t kLastSheetCol = 256;
constexpr long double kTwipsPerPixel = 15.0L;
constexpr long double kWidthUnitsPerPixel = 256.0L / 7.0L;
// Fill patterns: 1 no fill, 2 solid.
constexpr int32_t kNoFillPattern = 1;
constexpr int32_t kSolidPattern = 2;
constexpr TColor kWhite = 0xFFFFFF;
// The largest font size a sheet stores, in points.
constexpr int32_t kMaxFontPoints = 409;
// The highest outline level a sheet row can have.
constexpr int32_t kMaxOutlineLevel = 7;
// A comment box: its default size and its place right of and below the
// corner of the cell diagonally above-right of the commented cell.
constexpr int32_t kCommentWidth = 130;
constexpr int32_t kCommentHeight = 75;
constexpr int32_t kCommentDx = 14;
constexpr int32_t kCommentDy = 8;

int32_t PositiveOrZero(long double value) { return value > 0 ? static_cast<int32_t>(Round(value)) : 0; }

THRazAlignment SheetHAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return fha_right;
    case taCenter: return fha_center;
    default: return fha_left;
  }
}

TVRazAlignment SheetVAlignment(TVAlignment alignment) {
  switch (alignment) {
    case vtaCenter: return fva_center;
    case vtaBottom: return fva_bottom;
    default: return fva_top;
  }
}

// 0..90 degrees turn the text up; 270..359 turn it down, stored as 91..180.
void ApplyRotation(int32_t angle, TRazFormat& format) {
  angle = ((angle % 360) + 360) % 360;
  if (angle <= 90)
    format.Rotation = static_cast<uint8_t>(angle);
  else if (angle >= 270)
    format.Rotation = static_cast<uint8_t>(450 - angle);
}

class TSheetExport {
 public:
  TSheetExport(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetExportSettings& Settings)
      : FFile(File),
        FGrid(Grid),
        FSettings(Settings),
        FOptions(*Settings.Options),
        FPalette(File, Settings.Options->UseExcelStandardColorPalette()),
        FFormats(File) {}

  void Run() {
    if (FOptions.ExportCellMargins()) FOffset = {0, 0};
    else FOffset = FGrid.XYOffset();
    if (FOptions.ExportPrintOptions()) WritePrintOptions();
    FFile.SetOutlineSummaryRowsBelowDetail(FOptions.ExportSummaryRowsBelowDetail());
    FFile.SetOutlineSummaryColsRightOfDetail(FOptions.ExportSummaryRowsBelowDetail());
    FFile.SetShowGridLines(FOptions.ExportShowGridLines());
    FGrid.ExportNotification(esExportStart, -1);
    CollectColumns();
    if (FOptions.ExportCellSizes()) WriteSizes();
    FCarry.Reset(static_cast<int32_t>(FColumns.size()));
    for (int32_t g = FSettings.GridStartRow; g < FGrid.RowCount(); ++g) ExportRow(g);
    if (FOptions.ExportCellSizes()) HideColumns();
    FGrid.ExportNotification(esExportDone, -1);
  }

 private:
  int32_t FileRow(int32_t g) const { return g + FSettings.XlsStartRow - FSettings.GridStartRow; }

  void WritePrintOptions() {
    FFile.SetPrintScale(kFullPrintScale);
    uint8_t options = FFile.PrintOptions() & ~kPrintSettingsInvalid;
    if (FGrid.PrintSettings()->Orientation() == poLandscape)
      options &= ~kPrintPortrait;
    else
      options |= kPrintPortrait;
    FFile.SetPrintOptions(options);

    const bool rows = FGrid.PrintSettings()->RepeatFixedRows() && FGrid.FixedRows() > 0;
    const bool cols = FGrid.PrintSettings()->RepeatFixedCols() && FGrid.FixedCols() > 0;
    if (!rows && !cols) return;
    String formula;
    if (rows)
      formula = u"=$A$1:$" + ColumnNumberToLetters(kLastSheetCol) + u"$" + IntToStr(FGrid.FixedRows());
    if (cols)
      formula += (rows ? u"," : u"=") + String(u"$A$1:$") + ColumnNumberToLetters(FGrid.FixedCols()) + u"$" +
                 IntToStr(kLastSheetRow);
    TXlsNamedRange titles;
    titles.Name = kPrintTitlesName;
    titles.RangeFormula = formula;
    titles.NameSheetIndex = FFile.ActiveSheet();
    FFile.AddRange(titles);
  }

  // The real columns that go to the file, in file order: the displayed
  // columns, or every stored column with ExportHiddenColumns.
  void CollectColumns() {
    const bool withHidden = FOptions.ExportHiddenColumns();
    const int32_t count = FGrid.ColCount() + (withHidden ? FGrid.NumHiddenColumns() : 0);
    for (int32_t c = FSettings.GridStartCol; c < count; ++c)
      FColumns.push_back(withHidden ? c : FGrid.RealColIndex(c));
  }

  // How many written columns from the one at index column on lie at or
  // before the stored column lastReal: the file columns a merged area takes,
  // which are fewer than its stored columns when hidden ones are left out.
  int32_t WrittenColumnsUpTo(int32_t column, int32_t lastReal) const {
    int32_t last = column;
    while (last + 1 < static_cast<int32_t>(FColumns.size()) && FColumns[size_t(last) + 1] <= lastReal) ++last;
    return last - column + 1;
  }

  void WriteSizes() {
    for (int32_t g = FSettings.GridStartRow; g < FGrid.RowCount(); ++g)
      FFile.SetRowHeight(FileRow(g), PositiveOrZero((FGrid.RowHeights(g) - FOffset.y) * kTwipsPerPixel));
    for (size_t i = 0; i < FColumns.size(); ++i) {
      const int32_t c = FSettings.XlsStartCol + static_cast<int32_t>(i);
      FFile.SetColumnWidth(c, PositiveOrZero((FGrid.AllColWidths(FColumns[i]) - FOffset.x) * kWidthUnitsPerPixel));
    }
  }

  // The hidden columns written go hidden last: pictures and comment boxes
  // are placed while the columns still measure as the grid shows them, so
  // that a picture of a hidden column stays in its column.
  void HideColumns() {
    for (size_t i = 0; i < FColumns.size(); ++i)
      if (FGrid.IsHiddenColumn(FColumns[i]))
        FFile.SetColumnHidden(FSettings.XlsStartCol + static_cast<int32_t>(i), true);
  }

  void ExportRow(int32_t g) {
    FGrid.ExportNotification(esExportNewRow, g);
    const int32_t r = FileRow(g);
    for (size_t i = 0; i < FColumns.size(); ++i) {
      ExportCell(FColumns[i], g, r, FSettings.XlsStartCol + static_cast<int32_t>(i), static_cast<int32_t>(i));
      if (FSettings.Progress)
        FSettings.Progress(g - FSettings.GridStartRow, FGrid.RowCount() - 1 - FSettings.GridStartRow);
    }
    if (!FOptions.ExportCellProperties()) return;
    const TRowOutline outline = RowOutlineOf(FGrid, g);
    if (outline.Level > 0 && outline.Level <= kMaxOutlineLevel && outline.Span > 1)
      FFile.SetRowOutlineLevel(r + 1, r + outline.Span - 1, outline.Level);
  }

  // The stored column whose cell goes to written column `column` of row g:
  // the cell itself; for the first written column of a merged area whose
  // base column is hidden and left out, the area's base cell, which the
  // grid shows there; -1 for the other cells of a merged area.
  int32_t CellWrittenAt(int32_t rc, int32_t g, int32_t column) const {
    if (!FGrid.IsMergedNonBaseCell(rc, g)) return rc;
    const TPoint base = FGrid.BaseCell(rc, g);
    if (base.y != g || !FGrid.IsHiddenColumn(base.x) || FOptions.ExportHiddenColumns()) return -1;
    // A written column of the area before this one took the base cell.
    if (column > 0 && FColumns[size_t(column) - 1] > base.x) return -1;
    return base.x;
  }

  void ExportCell(int32_t shown, int32_t g, int32_t r, int32_t c, int32_t column) {
    const int32_t rc = CellWrittenAt(shown, g, column);
    if (rc < 0) return;
    const TPoint span = FGrid.CellSpan(rc, g);
    const int32_t fileSpanX = WrittenColumnsUpTo(column, rc + std::max(span.x, 0)) - 1;
    const TXlsCellRange merged{c, r, c + fileSpanX, r + std::max(span.y, 0)};
    if (fileSpanX > 0 || span.y > 0) FFile.MergeCells(merged.Top, merged.Left, merged.Bottom, merged.Right);

    const TRazFormat& current = FFormats.OfCell(r, c);
    TRazFormat format = current;
    ApplyLooks(rc, g, format);
    ApplyBorders(rc, g, column, fileSpanX + 1, format.Borders);
    if (int32_t angle = 0; FGrid.IsRotated(rc, g, angle)) ApplyRotation(angle, format);

    String value;
    FGrid.GetCellSaveText(rc, g, value);
    String formula = SheetCellText(value, FOptions.ExportRawRTF());
    String text = FSettings.UseUnicode ? SheetCellText(FGrid.WideCells(rc, g), FOptions.ExportRawRTF()) : formula;
    if (FSettings.OnGetCellFormula) FSettings.OnGetCellFormula(&FGrid, rc, g, value, formula);
    if (FOptions.ExportReadonlyCellsAsLocked()) format.Locked = FGrid.GetReadOnly(rc, g);
    if (!FOptions.ExportHTMLTags()) text = BreakTagsToLineFeeds(text);
    if (text.find(u'\n') != String::npos || (FGrid.WordWrap() && FOptions.ExportWordWrapped())) format.WrapText = true;
    if (!FOptions.ExportHTMLTags()) text = MarkupToSheetText(text);
    if (FSettings.OnCellFormat) FSettings.OnCellFormat(&FGrid, rc, g, c, r, value, format);

    bool asString = !FOptions.ExportCellFormats();
    if (FSettings.OnExportColumnFormat) FSettings.OnExportColumnFormat(&FGrid, rc, g, c, r, value, asString);
    const bool isFormula = FOptions.ExportFormulas() && formula.starts_with(u"=");
    if (asString)
      WriteAsString(r, c, merged, text, formula, isFormula, format);
    else
      WriteTyped(rc, g, r, c, merged, text, formula, isFormula, format, current, value);

    if (FOptions.ExportImages()) ExportCellPicture(FFile, FGrid, rc, g, r, c);
    ExportComment(rc, g, r, merged);
  }

  void ApplyLooks(int32_t rc, int32_t g, TRazFormat& format) {
    TFont& font = FFont;
    TBrush& brush = FBrush;
    brush.SetColor(FGrid.Color());
    TGridDrawState state;
    if (g < FGrid.FixedRows() || FGrid.RealToDisplCol(rc) < FGrid.FixedCols()) state.Include(gdFixed);
    TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
    TAlignment ha = taLeftJustify;
    TVAlignment va = vtaTop;
    bool wordWrap = false;
    TCellGradientDirection direction = GradientVertical;
    FGrid.GetVisualProperties(rc, g, state, false, false, false, &brush, colorTo, mirrorColor, mirrorColorTo, &font,
                              ha, va, wordWrap, direction);

    format.Font.ColorIndex = FPalette.IndexOf(font.Color());
    // The font's own point size, not its pixel height turned back into
    // points: a 10-point font is 13 pixels high at 96 pixels per inch, which
    // would come back as 9.75 points.
    format.Font.Size20 = static_cast<uint16_t>(std::clamp(font.Size(), 0, kMaxFontPoints) * 20);
    format.Font.Name = font.Name();
    format.Font.Style = {};
    if (font.Style().Contains(fsBold)) format.Font.Style.Include(flsBold);
    if (font.Style().Contains(fsItalic)) format.Font.Style.Include(flsItalic);
    if (font.Style().Contains(fsStrikeOut)) format.Font.Style.Include(flsStrikeOut);
    format.Font.Underline = font.Style().Contains(fsUnderline) ? fu_Single : fu_None;

    if ((ColorToRGB(brush.Color()) & 0xFFFFFF) == kWhite) {
      format.FillPattern.Pattern = kNoFillPattern;
    } else {
      format.FillPattern.Pattern = kSolidPattern;
      format.FillPattern.FgColorIndex = FPalette.IndexOf(brush.Color());
    }
    format.HAlignment = SheetHAlignment(ha);
    format.VAlignment = SheetVAlignment(va);
  }

  // The sides the grid draws for the cell, with the grid lines as sides with
  // ExportHardBorders, carried on to the neighbours the sheet draws them in.
  void ApplyBorders(int32_t rc, int32_t g, int32_t column, int32_t width, TRazBorders& borders) {
    TCellBorders sides;
    TPen& pen = FPens[0];
    pen.Assign(&FDefaultPen);
    FGrid.DoGetCellBorder(rc, g, sides, &pen);
    const bool gridLines = FOptions.ExportHardBorders() && FGrid.GridLineWidth() > 0;
    // Without sides, grid lines or a handler to ask, the cell has no border.
    if (sides.Empty() && !gridLines && !FGrid.OnGetCellBorderProp) {
      FCarry.Apply(column, width, TCellSides{}, borders);
      return;
    }
    TPen &left = FPens[1], &top = FPens[2], &right = FPens[3], &bottom = FPens[4];
    for (TPen* side : {&left, &top, &right, &bottom}) side->Assign(&pen);
    if (FGrid.OnGetCellBorderProp) FGrid.OnGetCellBorderProp(&FGrid, g, rc, &left, &top, &right, &bottom);
    if (gridLines) AddGridLines(sides, left, top, right, bottom);

    TCellSides cell;
    cell.Left = sides.Contains(cbLeft);
    cell.Top = sides.Contains(cbTop);
    cell.Right = sides.Contains(cbRight);
    cell.Bottom = sides.Contains(cbBottom);
    if (cell.Left) cell.LeftColor = FPalette.IndexOf(left.Color());
    if (cell.Top) cell.TopColor = FPalette.IndexOf(top.Color());
    if (cell.Right) cell.RightColor = FPalette.IndexOf(right.Color());
    if (cell.Bottom) cell.BottomColor = FPalette.IndexOf(bottom.Color());
    FCarry.Apply(column, width, cell, borders);
  }

  // Vertical grid lines give the missing top and bottom sides, horizontal
  // lines the missing left and right sides, in the grid line colour.
  void AddGridLines(TCellBorders& sides, TPen& left, TPen& top, TPen& right, TPen& bottom) {
    const TColor colour = FGrid.GridLineColor();
    auto add = [&sides, colour](TCellBorder side, TPen& pen) {
      if (sides.Contains(side)) return;
      sides.Include(side);
      pen.SetColor(colour);
    };
    if (FGrid.Options().Contains(goVertLine)) {
      add(cbTop, top);
      add(cbBottom, bottom);
    }
    if (FGrid.Options().Contains(goHorzLine)) {
      add(cbLeft, left);
      add(cbRight, right);
    }
  }

  void SetRangeFormat(const TXlsCellRange& merged, int32_t xf) {
    for (int32_t row = merged.Top; row <= merged.Bottom; ++row)
      for (int32_t col = merged.Left; col <= merged.Right; ++col) FFile.SetCellFormat(row, col, xf);
  }

  void WriteAsString(int32_t r, int32_t c, const TXlsCellRange& merged, const String& text, const String& formula,
                     bool isFormula, const TRazFormat& format) {
    if (isFormula)
      FFile.SetCellFormula(r, c, formula);
    else
      FFile.SetCellValue(r, c, Variant(text));
    if (FOptions.ExportCellProperties()) SetRangeFormat(merged, FFile.AddFormat(format));
  }

  void WriteTyped(int32_t rc, int32_t g, int32_t r, int32_t c, const TXlsCellRange& merged, const String& text,
                  const String& formula, bool isFormula, const TRazFormat& format, const TRazFormat& current,
                  const String& value) {
    String dateFormat = FSettings.DateFormat, timeFormat = FSettings.TimeFormat;
    if (FSettings.OnDateTimeFormat) FSettings.OnDateTimeFormat(&FGrid, rc, g, c, r, value, dateFormat, timeFormat);
    if (isFormula) {
      FFile.SetCellFormula(r, c, formula);
      if (FOptions.ExportCellProperties()) FFile.SetCellFormat(r, c, FFile.AddFormat(format));
    } else {
      FFile.SetCellString(r, c, text, FOptions.ExportCellProperties() ? format : current, dateFormat, timeFormat);
    }
    if (merged.Right == merged.Left && merged.Bottom == merged.Top) return;
    if (const int32_t xf = FFile.GetCellFormat(r, c); xf >= 0) SetRangeFormat(merged, xf);
  }

  void ExportComment(int32_t rc, int32_t g, int32_t r, const TXlsCellRange& merged) {
    String comment;
    if (!FGrid.IsComment(rc, g, comment)) return;
    int32_t height = kCommentHeight, width = kCommentWidth;
    if (FSettings.OnGetCommentBoxSize) FSettings.OnGetCommentBoxSize(&FGrid, comment, height, width);
    TImageProperties box;
    // The box of a comment in the first row starts in that row.
    CalcImageProperties(&FFile, std::max(r - 1, 1), merged.Right + 1, kCommentDy, kCommentDx, height, width, box);
    FFile.SetCellComment(r, merged.Left, SheetCellText(comment, FOptions.ExportRawRTF()), box);
  }

  TExcelFile& FFile;
  TRevUvarorEvur& FGrid;
  const TSheetExportSettings& FSettings;
  const TDSGIOOptions& FOptions;
  TSheetPalette FPalette;
  TBorderCarry FCarry;
  TPoint FOffset{0, 0};
  std::vector<int32_t> FColumns;
  TSheetFormats FFormats;
  // Drawing objects the grid fills anew for every cell.
  TFont FFont;
  TBrush FBrush;
  TPen FDefaultPen;
  TPen FPens[5];
};

}  // namespace

void ExportGridIntoSheet(TExcelFile& File, TRevUvarorEvur& Grid, const TSheetExportSettings& Settings) {
  TSheetExport(File, Grid, Settings).Run();
}
