// The print engine's run: set-up in MM_LOMETRIC, the bands of columns and
// the pages of each band, with the page window that decides which pages are
// drawn and the printer's new pages between them.
#include "grid/printing/print_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/printing/printer.h"
#include "platform/ui/components/screen.h"

namespace {

// The cells of Range the grid has: a range kept from a larger grid, or one
// naming no cell, prints only what is there.
TGridRect CellsOfGridIn(const TGridRect& Range, const TRevUvarorEvur& Grid) {
  // With 10 columns a range of 0 to 14 becomes 0 to 9. A range of -1 to -1 becomes 0 to -1, which
  // is empty, so the loops over it do not run.
  return {std::max(Range.Left, 0), std::max(Range.Top, 0), std::min(Range.Right, Grid.ColCount() - 1),
          std::min(Range.Bottom, Grid.RowCount() - 1)};
}

}  // namespace

TGridPrintEngine::TGridPrintEngine(TRevUvarorEvur& Grid, TCanvas* Canvas, TGridPrintMode Mode, bool Selection,
                                   int32_t TotalPages)
    : FGrid(Grid),
      FSettings(*Grid.PrintSettings()),
      FCanvas(Canvas),
      FDC(Canvas->Handle()),
      FMode(Mode),
      FSelection(Selection),
      FTotalPages(TotalPages),
      FRange(CellsOfGridIn(Grid.FPrintRect, Grid)) {}

// Leaves Font selected in the canvas. The answer is in the units of the current mapping mode, so
// SetUp switches to MM_LOMETRIC before calling it.
int32_t TGridPrintEngine::FontLineHeight(TFont* Font) {
  FCanvas->Font()->Assign(Font);
  FCanvas->Font()->SetHeight(FGrid.MapFontHeight(Font->Size()));
  return FCanvas->TextHeight(u"gh");
}

void TGridPrintEngine::SetUp() {
  FGrid.Fontscalefactor = 1.0;
  SetMapMode(FDC, MM_TEXT);
  const int32_t canvasDpi = GetDeviceCaps(FDC, LOGPIXELSX);
  const int32_t screenDpi = Screen()->PixelsPerInch();
  const double ratio = canvasDpi > 0 && screenDpi > 0 ? double(canvasDpi) / screenDpi : 1.0;
  // The canvas resolution cancels out when both are known: at 600 and 96 dpi the ratio is 6.25,
  // and 254 / 600 * 6.25 is about 2.646, the same as 254 / 96.
  FP = canvasDpi > 0 ? 254.0 / canvasDpi * ratio : 254.0 / 96;
  SetMapMode(FDC, MM_LOMETRIC);

  TPen* pen = FCanvas->Pen();
  pen->SetColor(clBlack);
  pen->SetStyle(FSettings.BorderStyle());
  // Pen widths are in 0.1 mm too: 1 mm for double borders, otherwise 0.2 mm.
  pen->SetWidth(FSettings.Borders() == pbDouble ? 10 : 2);

  FTh = FontLineHeight(FSettings.HeaderFont());
  FTf = FontLineHeight(FSettings.FooterFont());
  // Padding above and below a row, counted twice by RowPitch. The division drops the remainder: a
  // line height of 42 gives 5.
  FU = FontLineHeight(FSettings.Font()) / 8;
  FG = FSettings.UseFixedWidth() ? 0 : FSettings.ColumnSpacing() + 20;
  ReadPageSize();
  FGrid.FPrintPageRect = {0, 0, FW, FH};
}

// FH comes out as the y of the page's foot, so it is negative. Each mode has its own source for
// the size, and SetUp must have set MM_LOMETRIC first.
void TGridPrintEngine::ReadPageSize() {
  const TRect window = FGrid.PrevRect;
  switch (FMode) {
    case pmPrinterDraw: {
      TRect clip;
      GetClipBox(FDC, &clip);
      FW = clip.Width();
      FH = std::min(clip.Top, clip.Bottom);
      break;
    }
    case pmPrinterCount:
      FW = window.Width();
      FH = -window.Height();
      break;
    case pmPreviewDraw:
    case pmPreviewCount: {
      TPoint corners[2] = {{window.Left, window.Top}, {window.Right, window.Bottom}};
      // Turns the window's pixels into 0.1 mm. Only differences of the corners are used, so the
      // window's position does not matter.
      DPtoLP(FDC, corners, 2);
      FW = std::abs(corners[1].x - corners[0].x);
      FH = -std::abs(corners[1].y - corners[0].y);
      break;
    }
  }
}

void TGridPrintEngine::SizeForDevice(TFont* Font, int32_t Points) const {
  Font->SetPixelsPerInch(GetDeviceCaps(FDC, LOGPIXELSY));
  Font->SetSize(Points);
}

bool TGridPrintEngine::PageInWindow(int32_t PageNumber) const {
  return PageNumber >= FGrid.PrintPageFrom && PageNumber <= FGrid.PrintPageTo;
}

// When the range starts within the fixed rows, the row loop prints them itself on a band's first
// page, and repeating them would print them twice. A range starting below them gets them on the
// first page as well.
bool TGridPrintEngine::RepeatsFixedRows() const {
  const bool rangeStartsInFixedRows = FRange.Top < FGrid.FixedRows();
  return !(FFirstPageOfBand && rangeStartsInFixedRows) && FSettings.RepeatFixedRows() && FGrid.FixedRows() > 0;
}

// Widths must be laid out and fitted before the bands, which are cut from them. FPageIndex also
// counts pages that are laid out but not drawn, so page numbers are the same in counting and
// drawing.
int32_t TGridPrintEngine::Run() {
  SetUp();
  LayoutColumnWidths();
  FitWidthsToPage();
  FPageIndex = 0;
  FBandNumber = 0;
  int32_t col = FRange.Left;
  while (col <= FRange.Right && !FCancelled && !FStopped) {
    const int32_t last = LayoutBand(col);
    // Settled by the first band, before any page is printed: there are several if that band stops
    // short of the range's right edge.
    if (col == FRange.Left) FSeveralBands = last < FRange.Right;
    ++FBandNumber;
    if (!PrintBand()) break;
    col = last + 1;
    if (col <= FRange.Right) {
      StartNewPage();
      ++FPageIndex;
    }
  }
  FGrid.Fontscalefactor = 1.0;
  // Hands the final layout back to the grid, with 0 for columns that have none. Indents is indexed
  // by the size of MaxWidths and must be at least as long.
  for (size_t c = 0; c < FGrid.MaxWidths.size(); ++c) {
    FGrid.MaxWidths[c] = c < FWidths.size() ? FWidths[c] : 0;
    FGrid.Indents[c] = c < FIndents.size() ? FIndents[c] : 0;
  }
  // The index counts from 0. An empty range still answers one page.
  return FPageIndex + 1;
}

bool TGridPrintEngine::PrintBand() {
  FFirstPageOfBand = true;
  FPageInBand = 0;
  // The run's first page is announced here; every later page, the first of a
  // later band too, when it is started, and only pages of the page window.
  if (FPageIndex == 0 && Drawing() && PageInWindow(1) && FGrid.OnPrintPage)
    FGrid.OnPrintPage(&FGrid, FCanvas, 1, FW, FH);
  // Footer rows are no normal rows: a range down to the last normal row
  // takes them all.
  const bool partial = FRange.Top > FGrid.FixedRows() || FRange.Bottom < FGrid.RowCount() - FGrid.FixedFooters() - 1;
  // y falls down the page. With FH at -2970 and a reserve of 100 the limit is -2870; at y = -2800
  // a next row of 90 would reach -2890, so the page is full.
  const int32_t footerLimit = FH + FooterReserve();
  int32_t y = 0;
  bool pageOpen = false;
  for (int32_t row = FRange.Top; row <= FRange.Bottom; ++row) {
    FGrid.ExportNotification(partial ? esExportSelRow : esExportNewRow, row);
    if (!pageOpen) {
      y = -HeaderReserve();
      FTableTop = y;
      // A page that is not drawn must still give up the title's room, or its page breaks would
      // fall elsewhere than when drawn.
      const int32_t extra = CurrentPageDrawn() ? DrawHeaderAndFooter() : TitleExtra();
      y -= FSettings.TitleSpacing() + extra;
      if (RepeatsFixedRows())
        for (int32_t fixedRow = 0; fixedRow < FGrid.FixedRows(); ++fixedRow) y -= PrintRow(fixedRow, y, false);
      pageOpen = true;
    }
    // A row is printed before the page is tested for being full, so even a row taller than the
    // page moves the loop on.
    if (RowPrints(row)) y -= PrintRow(row, y, false);
    bool newPage = false;
    if (FGrid.OnPrintNewPage) FGrid.OnPrintNewPage(&FGrid, row + 1, newPage);
    const bool done = row == FRange.Bottom;
    const int32_t nextHeight = done ? 0 : RowHeight(row + 1);
    const bool full = y - nextHeight < footerLimit;
    if (full || done || newPage) {
      // Both handlers run for pages outside the page window too, but not in the counting modes,
      // which therefore cannot be cancelled here.
      if (Drawing()) {
        if (FGrid.OnPrintPageDone) FGrid.OnPrintPageDone(&FGrid, FCanvas, row + 1, y, FPageIndex + 1, FW, FH);
        bool cancel = false;
        if (FGrid.OnPrintCancel) FGrid.OnPrintCancel(&FGrid, FPageIndex + 1, cancel);
        if (cancel) FCancelled = true;
      }
    }
    if (!done && (full || newPage)) {
      DrawPageFrame(y);
      // With FastPrint nothing after the last page to draw is laid out.
      if (FGrid.FastPrint() && FPageIndex + 1 >= FGrid.PrintPageTo) FStopped = true;
      if (FCancelled || FStopped) return false;
      // StartNewPage takes FPageIndex as the page just finished, so the index moves on only
      // afterwards.
      StartNewPage();
      ++FPageIndex;
      ++FPageInBand;
      FFirstPageOfBand = false;
      pageOpen = false;
    }
    if (FCancelled) return false;
  }
  if (pageOpen) DrawPageFrame(y);
  // The same test at the band's end keeps Run from starting another band. Run then answers the
  // pages reached, not the full total.
  if (FGrid.FastPrint() && FPageIndex + 1 >= FGrid.PrintPageTo) FStopped = true;
  return !FStopped;
}

void TGridPrintEngine::StartNewPage() {
  const int32_t finished = FPageIndex + 1, next = finished + 1;
  if (!PageInWindow(next)) return;
  // The printer's first sheet is already open, so a new one is needed only after a page that was
  // itself printed. With a window of 3 to 5, going from 2 to 3 asks for none, and 3 to 4 does.
  if (FMode == pmPrinterDraw && finished >= FGrid.PrintPageFrom && Printer()->Printing()) Printer()->NewPage();
  // Set again before the handler runs, since it and the rows that follow draw in 0.1 mm.
  SetMapMode(FDC, MM_LOMETRIC);
  if (Drawing() && FGrid.OnPrintPage) FGrid.OnPrintPage(&FGrid, FCanvas, next, FW, FH);
}
