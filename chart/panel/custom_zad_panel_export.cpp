// The chart panel's drawing copied out: into bitmaps, bitmap files and the
// clipboard, into metafiles, and onto the printer's pages.
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/chart_brush.h"
#include "platform/graphics/metafile.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/components/screen.h"

namespace {
// A picture of Rect's size holds the whole chart: drawn at the picture's
// origin, not at Rect's place, which would leave a blank band at the top
// and left and cut the chart at the right and bottom.
TRect ImageArea(const TRect& Rect) { return {0, 0, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top}; }
}  // namespace

// Copies the chart elsewhere by running the panel's own Draw on a foreign canvas and then putting
// the screen state back. Bitmaps reuse the screen's image when they can and otherwise come through
// DrawIntoCanvas; metafiles and printed pages reach it through DrawToMetaCanvas. Printing adds two
// outer layers: PrintRect opens and closes the job, and PrintPartialCanvas maps chart units to
// printer pixels. FAutoRepaint, FPrinting and the canvas's buffer and metafiling flags are changed
// only for the duration, and scope guards restore them when a drawing throws too.
void TCustomZadPanel::DrawIntoCanvas(TCanvas* ACanvas, const TRect& Rect) {
  const bool buffered = BufferedDisplay();
  auto* zadCanvas = dynamic_cast<TZadCanvas3D*>(InternalCanvas);
  // Keep the screen's image: it is still good once the drawing is done.
  if (zadCanvas) zadCanvas->IKeepBitmap = true;
  // IKeepBitmap has to be set before the buffer is switched off, and restore clears it only after
  // the buffer setting is back.
  InternalCanvas->SetUseBuffer(false);
  const bool autoRepaint = FAutoRepaint;
  FAutoRepaint = false;
  auto restore = [&] {
    // Goes back to the value found on entry, which is already false when PrintRect is the caller.
    FAutoRepaint = autoRepaint;
    InternalCanvas->SetUseBuffer(buffered);
    if (zadCanvas) zadCanvas->IKeepBitmap = false;
    // Repaints show the kept image on the window again. A drawing of another
    // size left its own chart rectangle and axes behind, which clicks and
    // zooming read: the window is laid out anew.
    InternalCanvas->SetReferenceCanvas(RestingCanvas());
    // A buffered drawing of exactly the window's rectangle leaves a layout that still matches the
    // kept image, so no repaint is needed.
    if (!buffered || Rect != GetRectangle()) Invalidate();
  };
  const TScopeExit restoreAtEnd(restore);
  Draw(ACanvas, Rect);
}

void TCustomZadPanel::DrawToMetaCanvas(TCanvas* ACanvas, const TRect& Rect) {
  InternalCanvas->SetMetafiling(true);
  // Declared before the drawing starts, so the flag is still set while DrawIntoCanvas restores its
  // own state. CanClip reads this flag.
  const TScopeExit metafiled([this] { InternalCanvas->SetMetafiling(false); });
  DrawIntoCanvas(ACanvas, Rect);
}

std::unique_ptr<TBitmap> TCustomZadPanel::ZadCreateBitmap() {
  return ZadCreateBitmap(Color(), GetRectangle(), pfDevice, 0);
}

// The short way needs ABackColor to equal the panel's colour. The file and clipboard methods pass
// clWhite, so they reuse the screen's image only for a white panel; otherwise the chart is drawn
// again.
std::unique_ptr<TBitmap> TCustomZadPanel::ZadCreateBitmap(TColor ABackColor, const TRect& Rect,
                                                          TPixelFormat APixelFormat, int32_t ADpi) {
  auto bitmap = std::make_unique<TBitmap>();
  auto* zadCanvas = dynamic_cast<TZadCanvas3D*>(InternalCanvas);
  TBitmap* target = bitmap.get();
  const TRect area = ImageArea(Rect);
  // The screen's image serves only while it is up to date.
  if (zadCanvas && ABackColor == Color() && !zadCanvas->Dirty() && zadCanvas->RenderToBitmap(target, area)) {
    bitmap->SetPixelFormat(APixelFormat);
  } else {
    // Format and size are settled before the bitmap's canvas is drawn on; the branch above
    // converts an image that is already complete.
    bitmap->SetPixelFormat(APixelFormat);
    ResizeBitmap(target, area.Right, area.Bottom);
    if (ABackColor != clWhite) {
      TCanvas* canvas = bitmap->Canvas();
      canvas->Brush()->SetStyle(bsSolid);
      // clSeriesAuto asks for the panel's own colour.
      canvas->Brush()->SetColor(ABackColor == clSeriesAuto ? Color() : ABackColor);
      canvas->FillRect(area);
    }
    DrawIntoCanvas(bitmap->Canvas(), area);
  }
  // An ADpi of 0 leaves the bitmap's resolution as it is.
  if (ADpi > 0) SetBitmapResolution(target, ADpi);
  return bitmap;
}

void TCustomZadPanel::SaveToBitmapFile(const String& FileName) { SaveToBitmapFile(FileName, GetRectangle()); }

void TCustomZadPanel::SaveToBitmapFile(const String& FileName, const TRect& R) {
  ZadCreateBitmap(clWhite, R, pfDevice, 0)->SaveToFile(FileName);
}

void TCustomZadPanel::CopyToClipboardBitmap() { CopyToClipboardBitmap(GetRectangle()); }

void TCustomZadPanel::CopyToClipboardBitmap(const TRect& R) {
  std::unique_ptr<TBitmap> bitmap = ZadCreateBitmap(clWhite, R, pfDevice, 0);
  Clipboard()->Assign(bitmap.get());
}

std::unique_ptr<TMetafile> TCustomZadPanel::ZadCreateMetafile(bool Enhanced, const TRect& Rect) {
  auto metafile = std::make_unique<TMetafile>();
  // An empty Rect still gives a picture of 1 by 1.
  metafile->SetWidth(std::max(Rect.Right - Rect.Left, 1));
  metafile->SetHeight(std::max(Rect.Bottom - Rect.Top, 1));
  metafile->SetEnhanced(Enhanced);
  // The recording reaches the metafile when this canvas is destroyed, which happens on return. The
  // raw pointer stays valid then, because returning changes only the owner of the metafile.
  TMetafileCanvas canvas(metafile.get(), nullptr);
  DrawToMetaCanvas(&canvas, ImageArea(Rect));
  return metafile;
}

void TCustomZadPanel::SaveToMetafile(const String& FileName) { SaveToMetafileRect(false, FileName, GetRectangle()); }

void TCustomZadPanel::SaveToMetafileEnh(const String& FileName) { SaveToMetafileRect(true, FileName, GetRectangle()); }

void TCustomZadPanel::SaveToMetafileRect(bool Enhanced, const String& FileName, const TRect& Rect) {
  std::unique_ptr<TMetafile> metafile = ZadCreateMetafile(Enhanced, Rect);
  SaveFileDurably(FileName, [&metafile](TStream& stream) { metafile->SaveToStream(stream); });
}

void TCustomZadPanel::CopyToClipboardMetafile(bool Enhanced) { CopyToClipboardMetafile(Enhanced, GetRectangle()); }

void TCustomZadPanel::CopyToClipboardMetafile(bool Enhanced, const TRect& R) {
  std::unique_ptr<TMetafile> metafile = ZadCreateMetafile(Enhanced, R);
  Clipboard()->Assign(metafile.get());
}

// The result holds percentages per side, not a rectangle. The longer side of the chart gets 15 +
// 15, leaving 70 percent of the page, hence 0.7; the other margin is chosen to keep the chart's
// proportions. A 400 x 300 chart on a 2000 x 3000 page at aspect 1 needs 0.7 x 2000 x 0.75 = 1050
// of the height; the remaining 1950 is 65 percent, halved to 32. A square chart takes the second
// branch.
TRect TCustomZadPanel::ProportionalMargins(int32_t w, int32_t h, int32_t PageWidth, int32_t PageHeight,
                                           double PixelAspect) {
  // Sizes of zero or less would end up as divisors below.
  if (w <= 0 || h <= 0 || PageWidth <= 0 || PageHeight <= 0) return {15, 15, 15, 15};
  const long double W = PageWidth, H = PageHeight;
  if (w > h) {
    const auto m =
        static_cast<int32_t>(Round((H - 0.7L * W * (static_cast<long double>(h) / w) * PixelAspect) * 100 / H) / 2);
    return {15, m, 15, m};
  }
  const auto m =
      static_cast<int32_t>(Round((W - 0.7L * H * (static_cast<long double>(w) / h) * PixelAspect) * 100 / W) / 2);
  return {m, 15, m, 15};
}

TRect TCustomZadPanel::CalcProportionalMargins() {
  const TRect chart = GetRectangle();
  int32_t pageWidth, pageHeight;
  double pixelAspect = 1;
  try {
    pageWidth = Printer()->PageWidth();
    pageHeight = Printer()->PageHeight();
    // The printer's handle is asked for only inside a running job; otherwise the aspect stays 1.
    if (Printer()->Printing()) {
      HDC dc = Printer()->Handle();
      pixelAspect = static_cast<double>(GetDeviceCaps(dc, LOGPIXELSX)) / GetDeviceCaps(dc, LOGPIXELSY);
    }
  } catch (const EPrinter&) {
    // When the printer cannot be read, the screen stands in for the page. All three values are set
    // again, since the failure may come after some were read.
    pageWidth = Screen()->Width();
    pageHeight = Screen()->Height();
    pixelAspect = 1;
  }
  return ProportionalMargins(chart.Right - chart.Left, chart.Bottom - chart.Top, pageWidth, pageHeight, pixelAspect);
}

TRect TCustomZadPanel::ChartPrintRect() {
  // This overwrites PrintMargins, so the computed values remain after printing and are what
  // DefineProperties would store.
  if (FPrintProportional) PrintMargins = CalcProportionalMargins();
  const int32_t w = Printer()->PageWidth(), h = Printer()->PageHeight();
  auto part = [](int32_t percent, int32_t extent) {
    return static_cast<int32_t>(Round(percent * static_cast<long double>(extent) * 0.01L));
  };
  // Right and bottom margins count from the far edge: 15 percent on a page 2000 wide gives 300 and
  // 1700.
  return {part(PrintMargins.Left, w), part(PrintMargins.Top, h), w - part(PrintMargins.Right, w),
          h - part(PrintMargins.Bottom, h)};
}

// R comes in as printer pixels and leaves in the logical units of the mapping. For R 100, 200,
// 1100, 1000, a 400 x 320 chart and a resolution of 0, the view is 1000 x 800, the window 400 x
// 320 and R becomes 40, 80, 440, 400. The position is scaled too, because both origins are set to
// 0,0.
void TCustomZadPanel::CalcMetaBounds(TRect& R, const TRect& AChartRect, int32_t& WinWidth, int32_t& WinHeight,
                                     int32_t& ViewWidth, int32_t& ViewHeight) {
  ViewWidth = R.Right - R.Left;
  ViewHeight = R.Bottom - R.Top;
  auto reduced = [this](int32_t extent) {
    // A negative resolution enlarges the window: -100 turns 400 into 800 units, so the chart is
    // laid out on a finer grid.
    return extent - static_cast<int32_t>(Round(extent * static_cast<long double>(FPrintResolution) * 0.01L));
  };
  WinWidth = reduced(AChartRect.Right - AChartRect.Left);
  WinHeight = reduced(AChartRect.Bottom - AChartRect.Top);
  // An empty printer rectangle has nothing to scale.
  if (ViewWidth == 0 || ViewHeight == 0) return;
  auto scale = [](int32_t edge, int32_t window, int32_t view) {
    return static_cast<int32_t>(Round(static_cast<long double>(edge) * window / view));
  };
  R = {scale(R.Left, WinWidth, ViewWidth), scale(R.Top, WinHeight, ViewHeight), scale(R.Right, WinWidth, ViewWidth),
       scale(R.Bottom, WinHeight, ViewHeight)};
}

void TCustomZadPanel::PrintPartialCanvas(TCanvas* PrintCanvas, const TRect& PrinterRect) {
  TRect r = OrderedRect(PrinterRect);
  int32_t winWidth, winHeight, viewWidth, viewHeight;
  CalcMetaBounds(r, GetRectangle(), winWidth, winHeight, viewWidth, viewHeight);
  HDC dc = PrintCanvas->Handle();
  // The extents below take effect only in a scalable mode, so the mode is set first.
  const int32_t oldMode = SetMapMode(dc, MM_ANISOTROPIC);
  TPoint oldWindowOrg, oldViewportOrg;
  TSize oldWindowExt, oldViewportExt;
  SetWindowOrgEx(dc, 0, 0, &oldWindowOrg);
  SetViewportOrgEx(dc, 0, 0, &oldViewportOrg);
  SetWindowExtEx(dc, winWidth, winHeight, &oldWindowExt);
  SetViewportExtEx(dc, viewWidth, viewHeight, &oldViewportExt);
  auto restore = [&] {
    FPrinting = false;
    // The mode goes back first as well: a fixed mode brings its own extents and ignores the next
    // two calls, while a scalable one needs them.
    SetMapMode(dc, oldMode);
    SetWindowExtEx(dc, oldWindowExt.cx, oldWindowExt.cy, nullptr);
    SetViewportExtEx(dc, oldViewportExt.cx, oldViewportExt.cy, nullptr);
    SetWindowOrgEx(dc, oldWindowOrg.x, oldWindowOrg.y, nullptr);
    SetViewportOrgEx(dc, oldViewportOrg.x, oldViewportOrg.y, nullptr);
  };
  // Set before CanClip, which reads it to decide whether ClipWhenPrinting applies.
  FPrinting = true;
  const bool clipped = CanClip();
  if (clipped) ClipToRect(PrintCanvas, r);
  const TScopeExit restoreAtEnd([&] {
    // The clip region was pushed after the mapping was set, so it is removed before the mapping
    // goes.
    if (clipped) PopClipRegion(PrintCanvas);
    restore();
  });
  // The handler gets the printer's canvas already mapped and perhaps clipped, with r in logical
  // units.
  if (OnBeforePrint) OnBeforePrint(this, PrintCanvas, r);
  DrawToMetaCanvas(PrintCanvas, r);
}

void TCustomZadPanel::PrintPartial(const TRect& PrinterRect) { PrintPartialCanvas(Printer()->Canvas(), PrinterRect); }

void TCustomZadPanel::PrintRect(const TRect& R) {
  const bool autoRepaint = FAutoRepaint;
  FAutoRepaint = false;
  auto restore = [&] {
    FAutoRepaint = autoRepaint;
    // Makes up for paints that were dropped while FPrinting was set.
    Invalidate();
  };
  const TScopeExit restoreAtEnd(restore);
  // The title belongs to the job that BeginDoc starts, so it is set before.
  if (!Name().empty()) Printer()->SetTitle(Name());
  Printer()->BeginDoc();
  // Created after BeginDoc, so a job that failed to start is not aborted. It also covers a failure
  // in the final EndDoc.
  const TScopeExit abandon(
      [] {
        Printer()->Abort();
        if (Printer()->Printing()) Printer()->EndDoc();
      },
      TScopeEnd::OnFailure);
  PrintPartial(R);
  Printer()->EndDoc();
}

void TCustomZadPanel::Print() { PrintRect(ChartPrintRect()); }

void TCustomZadPanel::PrintOrientation(TPrinterOrientation AOrientation) {
  const TPrinterOrientation old = Printer()->Orientation();
  // Print works out its rectangle from the page size, so the orientation must change before it is
  // called.
  Printer()->SetOrientation(AOrientation);
  const TScopeExit restore([old] { Printer()->SetOrientation(old); });
  Print();
}

void TCustomZadPanel::PrintPortrait() { PrintOrientation(poPortrait); }

void TCustomZadPanel::PrintLandscape() { PrintOrientation(poLandscape); }
