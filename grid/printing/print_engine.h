#pragma once
// One run of the print engine: lays a rectangle of grid cells out on pages
// in units of 0.1 mm with y growing upward (the page's top edge is y = 0)
// and either counts the pages or draws them. Columns go side by side in
// bands, each band through all rows; fixed rows and columns may repeat on
// every page and band; header and footer texts and a page frame go round
// the table.
#include <cstdint>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/printing/print_text_measures.h"
#include "grid/settings/print_settings.h"
#include "platform/graphics/icon.h"
#include "platform/rtl/math.h"

// Rounds a length in 0.1 mm, halves to the even neighbour.
inline int32_t PrintRound(double value) { return static_cast<int32_t>(Round(value)); }

// A length in device pixels of a canvas with Dpi dots per inch, in 0.1 mm.
inline int32_t DeviceToTenthsOfMillimetre(int32_t Length, int32_t Dpi) {
  return PrintRound(Length * 254.0 / (Dpi > 0 ? Dpi : 1));
}

// The lines of a text, split at CR LF, a lone CR or a lone LF.
std::vector<String> PrintTextLines(const String& Text);

class TGridPrintEngine {
 public:
  TGridPrintEngine(TRevUvarorEvur& Grid, TCanvas* Canvas, TGridPrintMode Mode, bool Selection, int32_t TotalPages);
  // Lays out (and in the drawing modes draws) every page; answers the count.
  int32_t Run();

 private:
  // Set-up (print_engine.cpp).
  void SetUp();
  int32_t FontLineHeight(TFont* Font);
  void ReadPageSize();
  bool Drawing() const { return FMode == pmPreviewDraw || FMode == pmPrinterDraw; }
  // Sizes Font in points on the canvas's own resolution, for text drawn or
  // measured with the canvas in device units.
  void SizeForDevice(TFont* Font, int32_t Points) const;
  bool PageInWindow(int32_t PageNumber) const;
  bool CurrentPageDrawn() const { return Drawing() && PageInWindow(FPageIndex + 1); }
  // Pages of a band; false when the run was cancelled or is complete.
  bool PrintBand();
  void StartNewPage();
  bool RepeatsFixedRows() const;

  // Column widths, filters, bands and row heights (print_layout.cpp).
  void LayoutColumnWidths();
  // Plain cells measured straight from the cell store
  // (print_plain_cell_width.cpp). Only when nothing but the cell's text and
  // the fonts can change how a cell without an object measures.
  bool PlainCellsReadDirectly() const;
  void PreparePlainCellFonts();
  // The width MeasureCell gives a cell without an object holding plain
  // text; -1 for any other cell.
  int32_t PlainCellWidth(int32_t ACol, int32_t ARow);
  void FitWidthsToPage();
  bool RowPrints(int32_t ARow);
  bool ColPrints(int32_t ACol);
  bool RepeatsFixedCols(int32_t BandStart) const;
  // Takes the band's columns from FirstCol and lays out their indents;
  // answers the band's last column.
  int32_t LayoutBand(int32_t FirstCol);
  int32_t RowHeight(int32_t ARow);
  int32_t RowPitch(int32_t ARow) { return RowHeight(ARow) + 2 * FU + FSettings.RowSpacing(); }
  int32_t HeaderReserve() const;
  int32_t FooterReserve() const;
  // The printed width of the columns First..Last, each with its gap.
  int32_t SpanWidth(int32_t First, int32_t Last) const;
  // The merged extent of the cell at displayed column ACol: merged areas
  // are kept by real column.
  TPoint MergeExtent(int32_t ACol, int32_t ARow) const { return FGrid.CellExt(FGrid.DisplToRealCol(ACol), ARow); }

  // Measuring a cell (print_cell_measure.cpp).
  TSize MeasureCell(int32_t ACol, int32_t ARow);
  // The cell's print look into Font (height mapped) and Brush.
  void SelectCellLook(int32_t RCol, int32_t ARow, TFont* Font, TBrush* Brush, TColor& ColorTo, TAlignment& HA,
                      TVAlignment& VA);
  // Measuring looks each cell up in a font and brush of its own; the canvas
  // brush is left as the last measured look set it, as drawing it would.
  void StartMeasuring();
  void EndMeasuring();
  // The text printed for a cell: empty for a check value, rich text made
  // plain, a formula evaluated; Kind tells the text kind.
  String PrintedText(int32_t RCol, int32_t ARow, int32_t& Kind);
  String ShownLine(String Line) const;
  // The widest line of Text in the font of Extents; LineCount its lines.
  int32_t WidestLine(TPrintTextMeasures::TFontExtents& Extents, const String& Text, int32_t& LineCount);

  // Printing a row and its cells (print_row.cpp, print_cell_graphic.cpp).
  int32_t PrintRow(int32_t ARow, int32_t Y, bool FixedColsOnly);
  // Prints cell (ACol, ARow) of a span of columns (the repeated fixed
  // columns or the band) that starts at column SpanFirst and is laid out by
  // Indents.
  void PrintCell(int32_t ACol, int32_t ARow, int32_t Y, int32_t Pitch, const std::vector<int32_t>& Indents,
                 int32_t SpanFirst);
  void DrawCellText(int32_t RCol, int32_t ARow, TRect Area, int32_t Pitch, TAlignment HA, TVAlignment VA);
  void DrawCellGraphic(int32_t ACol, int32_t RCol, int32_t ARow, const TCellGraphic& Graphic, TRect Box, TRect G);
  void DrawIcon(TIcon* Icon, const TRect& G);
  // Graphics drawn by the screen painter's routines in screen pixels scaled
  // onto the page (print_screen_graphics.cpp): Room is the cell's room the
  // routine sees, G where the graphic was placed.
  void DrawScreenGraphic(int32_t ACol, int32_t RCol, int32_t ARow, const TCellGraphic& Graphic, const TRect& Room,
                         const TRect& G);
  void DrawCellBorders(int32_t ACol, int32_t RCol, int32_t ARow, TRect Box, int32_t Pitch, int32_t SpanFirst,
                       TCellBorders Borders, int32_t PenWidth, TColor PenColor);

  // Header, footer and page frame (print_page_texts.cpp).
  int32_t DrawHeaderAndFooter();
  // The mark-up title in the box from the left margin at the text line Y
  // down to the page's foot, in Font; drawn only with Draw. Answers its
  // height in 0.1 mm.
  int32_t MarkupTitle(int32_t Y, TFont* Font, bool Draw);
  // The room a mark-up title at the top takes below the header on a page
  // that is laid out but not drawn, as drawing it would take.
  int32_t TitleExtra();
  String PageText() const;
  void DrawPageFrame(int32_t LastY);

  TRevUvarorEvur& FGrid;
  TPrintSettings& FSettings;
  TCanvas* FCanvas;
  HDC FDC;
  TGridPrintMode FMode;
  bool FSelection;
  int32_t FTotalPages;
  TGridRect FRange;

  double FP = 1.0;       // screen pixels to 0.1 mm
  double FFactor = 1.0;  // the fit-to-page factor
  int32_t FW = 0, FH = 0;
  int32_t FU = 0, FTh = 0, FTf = 0, FG = 0;
  std::vector<int32_t> FWidths;        // by displayed column
  std::vector<int32_t> FIndents;       // the band's columns, one past its last
  std::vector<int32_t> FFixedIndents;  // the repeated fixed columns
  bool FRepeatCols = false;
  int32_t FBandStart = 0, FBandEnd = 0, FBandNumber = 0, FPageInBand = 0;
  bool FSeveralBands = false;
  int32_t FPageIndex = 0;
  bool FFirstPageOfBand = true;
  int32_t FTableTop = 0;  // where the table of the current page starts
  int32_t FLastHeightRow = -1, FLastHeight = 0;
  bool FCancelled = false, FStopped = false;
  TPrintTextMeasures FMeasures;
  TFont FMeasureFont;
  TBrush FMeasureBrush;
  TFont FPlainFonts[2];  // the print look's font and fixed font, heights mapped
  TPrintTextMeasures::TFontExtents* FPlainExtents[2] = {};
  String FPlainText;
};
