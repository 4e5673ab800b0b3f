/*
 * Prints into a PDF through Cairo, with a bitmap of the page beside it. BeginDoc opens the file
 * and connects device context, bitmap, vector page and canvas; NewPage ships a page and starts the
 * next; EndDoc and Abort both take everything down in Close. FPdf being set is what marks printing
 * in progress. One bitmap serves all pages and is painted white for each.
 */
#include "platform/graphics/printing/printer.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <cmath>

#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/files.h"
#include "platform/rtl/messages.h"

namespace {

// A4 in millimetres.
constexpr double kA4Width = 210, kA4Height = 297;

int32_t Dots(double millimetres) {
  // 210 mm gives 4960.6, rounded to 4961 dots; 297 mm gives 7016.
  return static_cast<int32_t>(std::lround(millimetres / 25.4 * TPrinter::kDotsPerInch));
}

}  // namespace

TPrinter::TPrinter() : FFileName(ProgramFolder() + u"Printout.pdf"), FCanvas(std::make_unique<TCanvas>()) {}

TPrinter::~TPrinter() {
  if (Printing()) Abort();
}

void TPrinter::SetOrientation(TPrinterOrientation value) {
  // The file and bitmap got their size in BeginDoc, so the orientation must not change under them.
  if (Printing()) throw EPrinter(Messages::SPrinting);
  FOrientation = value;
}

void TPrinter::SetFileName(const String& value) {
  if (Printing()) throw EPrinter(Messages::SPrinting);
  FFileName = value;
}

int32_t TPrinter::PageWidth() const { return Dots(FOrientation == poPortrait ? kA4Width : kA4Height); }

int32_t TPrinter::PageHeight() const { return Dots(FOrientation == poPortrait ? kA4Height : kA4Width); }

void TPrinter::CheckPrinting() const {
  if (!Printing()) throw EPrinter(Messages::SNotPrinting);
}

HDC TPrinter::Handle() const {
  CheckPrinting();
  return FDC;
}

void TPrinter::BeginDoc() {
  if (Printing()) throw EPrinter(Messages::SPrinting);
  if (FFileChooser) {
    String chosen = FFileName;
    // The global Abort is meant: the member would raise EPrinter, as FPdf is not set yet.
    if (!FFileChooser(chosen)) ::Abort();  // declined: nothing is printed
    FFileName = chosen;
  }
  // PDF sizes are in points of 1/72 inch: 4961 dots times 0.12 are 595.32 points.
  double points = 72.0 / kDotsPerInch;
  cairo_surface_t* pdf = cairo_pdf_surface_create(StringToUtf8(FFileName).c_str(), PageWidth() * points,
                                                  PageHeight() * points);
  // Cairo reports failure through the surface's status, and even a failed surface has to be
  // destroyed.
  if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(pdf);
    throw EPrinter(Messages::SPrintFileError, {FFileName});
  }
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, StringToUtf8(FTitle).c_str());
  FPdf = pdf;
  FAborted = false;
  FPageNumber = 1;
  FDC = CreateCompatibleDC(nullptr);
  FDC->Dpi = kDotsPerInch;
  FPage = CreateBitmap(PageWidth(), PageHeight(), 1, 32, nullptr);
  SelectObject(FDC, FPage);
  // The file's drawing is in the page's dots.
  cairo_surface_set_device_scale(pdf, points, points);
  FVector = std::make_unique<VectorPage>(pdf, FPage->Surface());
  FDC->Vector = FVector.get();
  FCanvas->SetHandle(FDC);
  StartPage();
}

void TPrinter::StartPage() {
  cairo_t* cr = cairo_create(FPage->Surface());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(FPage->Surface());
}

void TPrinter::ShipPage() { cairo_surface_show_page(FPdf); }

void TPrinter::NewPage() {
  CheckPrinting();
  ShipPage();
  ++FPageNumber;
  StartPage();
}

// Users go before what they use: the canvas drops the context, the context goes before the vector
// page and bitmap it refers to, and the vector page before the PDF surface.
void TPrinter::Close() {
  FCanvas->SetHandle(nullptr);
  DeleteDC(FDC);
  FVector.reset();
  DeleteObject(FPage);
  FDC = nullptr;
  FPage = nullptr;
  // Finishing writes out the rest of the file, so the status is read after it and before the
  // surface is destroyed.
  cairo_surface_finish(FPdf);
  cairo_status_t status = cairo_surface_status(FPdf);
  cairo_surface_destroy(FPdf);
  FPdf = nullptr;
  // Thrown last, when the members are already cleared, so a new document can begin after a
  // failure.
  if (status != CAIRO_STATUS_SUCCESS && !FAborted) throw EPrinter(Messages::SPrintFileError, {FFileName});
}

void TPrinter::EndDoc() {
  CheckPrinting();
  ShipPage();
  Close();
}

void TPrinter::Abort() {
  CheckPrinting();
  // Set before Close so that a write error is not raised for a file about to be removed.
  FAborted = true;
  Close();
  unlink(StringToUtf8(FFileName).c_str());
}

TPrinter* Printer() {
  static TPrinter printer;
  return &printer;
}

int32_t DeviceCapabilities(const String&, const String&, uint16_t Capability, char16_t*, void*) {
  return Capability == DC_ORIENTATION ? 90 : -1;
}
