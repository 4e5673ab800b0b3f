// The public printing operations: printing on the program's printer,
// drawing preview pages onto any canvas, drawing page 1 into a rectangle,
// and the font mapping of the print engine. Each restores the caller's
// mapping mode on every path.
#include <cmath>
#include <limits>

#include "grid/printing/print_engine.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/scope_exit.h"

namespace {

// The canvas's mapping mode, origins, extents and clip as the caller had
// them; the pen, brush and font stay the canvas's own.
class SavedMapping {
 public:
  // Members initialise in declaration order, so FDC is ready when FMode reads it. Keeping the
  // handle lets the destructor restore the same device context these values came from.
  explicit SavedMapping(TCanvas* Canvas) : FDC(Canvas->Handle()), FMode(GetMapMode(FDC)) {
    GetWindowOrgEx(FDC, &FWindowOrg);
    GetViewportOrgEx(FDC, &FViewportOrg);
    GetWindowExtEx(FDC, &FWindowExt);
    GetViewportExtEx(FDC, &FViewportExt);
    // GetClipRgn copies into a region that must already exist, hence the empty one. It returns 1
    // only when the context has a clip; on 0 or -1 FHasClip stays false.
    FClip = CreateRectRgn(0, 0, 0, 0);
    FHasClip = GetClipRgn(FDC, FClip) == 1;
  }
  ~SavedMapping() {
    // The mode goes first: SetMapMode resets the extents, so extents set before it would be lost.
    SetMapMode(FDC, FMode);
    if (FMode == MM_ISOTROPIC || FMode == MM_ANISOTROPIC) {
      // Only these two modes take their extents from the caller. The window extent precedes the
      // viewport extent because in MM_ISOTROPIC GDI adjusts the viewport to the window extent
      // already in force.
      SetWindowExtEx(FDC, FWindowExt.cx, FWindowExt.cy, nullptr);
      SetViewportExtEx(FDC, FViewportExt.cx, FViewportExt.cy, nullptr);
    }
    SetWindowOrgEx(FDC, FWindowOrg.x, FWindowOrg.y, nullptr);
    SetViewportOrgEx(FDC, FViewportOrg.x, FViewportOrg.y, nullptr);
    // A null region removes the clip, which is right for a context that had none. GDI selects a
    // copy, so FClip is still owned here and has to be deleted.
    SelectClipRgn(FDC, FHasClip ? FClip : nullptr);
    DeleteObject(FClip);
  }
  // A copy would restore the mapping twice and delete the same region twice.
  SavedMapping(const SavedMapping&) = delete;
  SavedMapping& operator=(const SavedMapping&) = delete;

 private:
  HDC FDC;
  int32_t FMode;
  TPoint FWindowOrg, FViewportOrg;
  TSize FWindowExt, FViewportExt;
  HRGN FClip;
  bool FHasClip = false;
};

// The print-range of the whole grid.
TGridRect WholeGrid(const TRevUvarorEvur& Grid) { return {0, 0, Grid.ColCount() - 1, Grid.RowCount() - 1}; }

}  // namespace

// Points become tenths of a millimetre, 72 points and 254 tenths to the inch, times the current
// scale. With a scale of 1, 10 points give 35.27 and so -35; the negative sign asks for a
// character height rather than a cell height.
int32_t TRevUvarorEvur::MapFontHeight(int32_t pointsize) const {
  return -static_cast<int32_t>(std::trunc(pointsize * 254.0 / 72.0 * Fontscalefactor));
}

// This ignores Fontscalefactor and keeps the sign. Truncation can lose a point on the way back: 35
// gives 9.92, so 9.
int32_t TRevUvarorEvur::MapFontSize(int32_t Height) { return static_cast<int32_t>(std::trunc(Height * 72.0 / 254.0)); }

// Each call builds its own engine, so a counting and a drawing pass share only what is stored on
// the grid. Callers set FPrintRect, PrevRect and the page range first and use the result of a
// counting pass as the page total.
int32_t TRevUvarorEvur::PrintPages(TCanvas* Canvas, TGridPrintMode Mode, bool Selection, int32_t TotalPages) {
  TGridPrintEngine engine(*this, Canvas, Mode, Selection, TotalPages);
  return engine.Run();
}

// ---- Printing. ----

namespace {

// Runs a counting pass, lets OnPrintStart narrow the page range, then draws. With FastPrint the
// counting pass is left out.
void PrintOnPrinter(TRevUvarorEvur& Grid, TGridRect Gridrect, bool Selection) {
  Grid.ExportNotification(esExportStart, -1);
  Grid.FPrintRect = Gridrect;
  TPrinter* printer = Printer();
  TPrintSettings& settings = *Grid.PrintSettings();
  if (!settings.UseDefaultOrientation()) printer->SetOrientation(settings.Orientation());
  // Read after the orientation is set, since turning the page exchanges width and height. The
  // result is in tenths of a millimetre: a page 8 inches wide gives 2032.
  Grid.PrevRect = {0, 0, PrintRound(254.0 / TPrinter::kDotsPerInch * printer->PageWidth()),
                   PrintRound(254.0 / TPrinter::kDotsPerInch * printer->PageHeight())};
  printer->SetTitle(settings.JobName());
  printer->BeginDoc();
  TCanvas* canvas = printer->Canvas();
  // With FastPrint this value stays, so the drawing pass has no real upper page limit and
  // OnPrintStart receives it as the count.
  int32_t count = std::numeric_limits<int32_t>::max();
  if (!Grid.FastPrint()) {
    // Aborts only when counting fails; after a good count the document stays open for drawing.
    // Being declared before the mapping, it runs after the mapping is restored.
    TScopeExit abort([printer] { printer->Abort(); }, TScopeEnd::OnFailure);
    SavedMapping mapping(canvas);
    Grid.PrintPageFrom = 1;
    Grid.PrintPageTo = std::numeric_limits<int32_t>::max();
    count = Grid.PrintPages(canvas, pmPrinterCount, Selection, 0);
  }
  Grid.PrintPageFrom = 1;
  Grid.PrintPageTo = count;
  Grid.FPrintPageNum = count;
  if (Grid.OnPrintStart) {
    // The document opened for counting is dropped before the handler runs, so a refusal leaves no
    // open job. An accepted range begins a new document.
    printer->Abort();
    int32_t from = 1, to = count;
    Grid.OnPrintStart(&Grid, count, from, to);
    if (from == 0 || to == 0 || to < from) {
      // A refused range still ends the export the notifications began.
      Grid.ExportNotification(esExportDone, -1);
      return;
    }
    Grid.PrintPageFrom = from;
    Grid.PrintPageTo = to;
    printer->BeginDoc();
  }
  // The page number now holds the last page to print: if the handler picks 2 to 4 out of 10, it
  // goes from 10 to 4, while the drawing pass still gets 10 as its total.
  Grid.FPrintPageNum = Grid.PrintPageTo;
  {
    // Declared before the mapping so that the document ends only after the canvas is restored.
    TScopeExit endDoc([printer] { printer->EndDoc(); });
    SavedMapping mapping(canvas);
    // Without the counting pass the total is not known; the page texts then show none.
    Grid.PrintPages(canvas, pmPrinterDraw, Selection, Grid.FastPrint() ? 0 : count);
  }
  Grid.ExportNotification(esExportDone, -1);
}

void PreviewOnCanvas(TRevUvarorEvur& Grid, TCanvas* Canvas, TRect Displayrect, TGridRect Gridrect, bool Selection) {
  Grid.ExportNotification(esExportStart, -1);
  Grid.FPrintRect = Gridrect;
  TScopedValue<bool> previewing(Grid.FIsPrintPreview, true);
  // The caller's page range is held over the counting pass and written back, so drawing starts
  // from it whatever counting did to these fields.
  const int32_t from = Grid.PrintPageFrom, to = Grid.PrintPageTo;
  // With FastPrint nothing is counted and the preview goes on as one page.
  int32_t count = 1;
  {
    SavedMapping mapping(Canvas);
    HDC dc = Canvas->Handle();
    SetMapMode(dc, MM_LOMETRIC);
    Grid.PrevRect = Displayrect;
    if (!Grid.FastPrint()) count = Grid.PrintPages(Canvas, pmPreviewCount, Selection, 0);
  }
  Grid.FPrintPageNum = count;
  Grid.PrintPageFrom = from;
  Grid.PrintPageTo = to;
  int32_t fromPage = 1, toPage = count;
  if (Grid.OnPrintStart) Grid.OnPrintStart(&Grid, count, fromPage, toPage);
  // A handler refuses with a zero or with an end before the start. Nothing is drawn then, but the
  // export still gets its closing notification.
  if (fromPage > 0 && toPage > 0 && toPage >= fromPage) {
    SavedMapping mapping(Canvas);
    HDC dc = Canvas->Handle();
    // The page's top-left corner at the display rectangle's.
    SetViewportOrgEx(dc, Displayrect.Left, Displayrect.Top, nullptr);
    Grid.PrevRect = Displayrect;
    Grid.PrintPages(Canvas, pmPreviewDraw, Selection, count);
  }
  Grid.ExportNotification(esExportDone, -1);
}

TGridRect SelectionRect(const TRevUvarorEvur& Grid) { return Grid.Selection(); }

}  // namespace

void TRevUvarorEvur::Print() { PrintOnPrinter(*this, WholeGrid(*this), false); }
void TRevUvarorEvur::PrintRect(TGridRect Gridrect) { PrintOnPrinter(*this, Gridrect, false); }
// The selection is passed as the range itself, so the engine's own selection filter stays off.
void TRevUvarorEvur::PrintSelection() { PrintOnPrinter(*this, SelectionRect(*this), false); }
// The range is the whole grid and the filter is on: RowPrints and ColPrints then decide from the
// grid's mouse actions which rows and columns appear.
void TRevUvarorEvur::PrintSelectedRows() { PrintOnPrinter(*this, WholeGrid(*this), true); }
void TRevUvarorEvur::PrintSelectedCols() { PrintOnPrinter(*this, WholeGrid(*this), true); }

void TRevUvarorEvur::PrintPreview(TCanvas* Canvas, TRect Displayrect) {
  PreviewOnCanvas(*this, Canvas, Displayrect, WholeGrid(*this), false);
}
void TRevUvarorEvur::PrintPreviewRect(TCanvas* Canvas, TRect Displayrect, TGridRect Gridrect) {
  PreviewOnCanvas(*this, Canvas, Displayrect, Gridrect, false);
}
void TRevUvarorEvur::PrintPreviewSelection(TCanvas* Canvas, TRect Displayrect) {
  PreviewOnCanvas(*this, Canvas, Displayrect, SelectionRect(*this), false);
}
void TRevUvarorEvur::PrintPreviewSelectedRows(TCanvas* Canvas, TRect Displayrect) {
  PreviewOnCanvas(*this, Canvas, Displayrect, WholeGrid(*this), true);
}
void TRevUvarorEvur::PrintPreviewSelectedCols(TCanvas* Canvas, TRect Displayrect) {
  PreviewOnCanvas(*this, Canvas, Displayrect, WholeGrid(*this), true);
}

// ---- Drawing into a rectangle. ----

void TRevUvarorEvur::PrintDraw(TCanvas* Canvas, TRect DrawRect) { PrintDrawRect(Canvas, DrawRect, WholeGrid(*this)); }

void TRevUvarorEvur::PrintDrawRect(TCanvas* Canvas, TRect DrawRect, TGridRect Gridrect) {
  FPrintRect = Gridrect;
  PrevRect = DrawRect;
  // One page is drawn without a counting pass, so the range and the page number are fixed at 1.
  PrintPageFrom = PrintPageTo = FPrintPageNum = 1;
  SavedMapping mapping(Canvas);
  HDC dc = Canvas->Handle();
  // The page is the drawing rectangle in device units: its corner is the
  // origin and its area the clip, whatever mapping the caller had set.
  SetMapMode(dc, MM_TEXT);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetViewportOrgEx(dc, DrawRect.Left, DrawRect.Top, nullptr);
  // The clip takes logical coordinates, so it has to follow the mode and origins. A rectangle from
  // (100, 50) to (300, 250) puts the origin at (100, 50) and clips to 200 by 200, still within any
  // clip the caller had.
  IntersectClipRect(dc, 0, 0, DrawRect.Width(), DrawRect.Height());
  PrintPages(Canvas, pmPrinterDraw, false, 1);
}
