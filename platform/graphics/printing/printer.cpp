#include "platform/graphics/printing/printer.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/files.h"
#include "platform/rtl/messages.h"

namespace {

// A4 in millimetres.
constexpr double kA4Width = 210, kA4Height = 297;

int32_t Dots(double millimetres) {
  return static_cast<int32_t>(std::lround(millimetres / 25.4 * TPrinter::kDotsPerInch));
}

}  // namespace

TPrinter::TPrinter() : FFileName(ProgramFolder() + u"Printout.pdf"), FCanvas(std::make_unique<TCanvas>()) {}

TPrinter::~TPrinter() {
  if (Printing()) Abort();
}

void TPrinter::SetOrientation(TPrinterOrientation value) {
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
    if (!FFileChooser(chosen)) ::Abort();  // declined: nothing is printed
    FFileName = chosen;
  }
  double points = 72.0 / kDotsPerInch;
  cairo_surface_t* pdf = cairo_pdf_surface_create(StringToUtf8(FFileName).c_str(), PageWidth() * points,
                                                  PageHeight() * points);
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

// The part of the page that is not white; empty when nothing was drawn.
TRect TPrinter::DrawnArea() const {
  cairo_surface_t* surface = FPage->Surface();
  cairo_surface_flush(surface);
  const int32_t width = PageWidth(), height = PageHeight();
  const uint32_t white = 0xFFFFFFFFu;
  TRect area{width, height, 0, 0};
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t* row = FPage->Row(y);
    int32_t left = 0;
    while (left < width && row[left] == white) ++left;
    if (left == width) continue;
    int32_t right = width;
    while (row[right - 1] == white) --right;
    area = {std::min(area.Left, left), std::min(area.Top, y), std::max(area.Right, right), y + 1};
  }
  return area.Left < area.Right ? area : TRect();
}

void TPrinter::ShipPage() {
  // Only the drawn part goes into the file, as an image over the white page.
  TRect area = DrawnArea();
  cairo_t* cr = cairo_create(FPdf);
  if (area.Width() > 0) {
    cairo_scale(cr, 72.0 / kDotsPerInch, 72.0 / kDotsPerInch);
    // A copy of the part, not a sub-surface of the page: the PDF writer reads
    // a sub-surface source past its end when the page is shown.
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.Width(), area.Height());
    cairo_t* copy = cairo_create(part);
    cairo_set_source_surface(copy, FPage->Surface(), -area.Left, -area.Top);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_paint(copy);
    cairo_destroy(copy);
    cairo_set_source_surface(cr, part, area.Left, area.Top);
    cairo_paint(cr);
    cairo_surface_destroy(part);
  }
  cairo_show_page(cr);
  cairo_destroy(cr);
}

void TPrinter::NewPage() {
  CheckPrinting();
  ShipPage();
  ++FPageNumber;
  StartPage();
}

void TPrinter::Close() {
  FCanvas->SetHandle(nullptr);
  DeleteDC(FDC);
  DeleteObject(FPage);
  FDC = nullptr;
  FPage = nullptr;
  cairo_surface_finish(FPdf);
  cairo_status_t status = cairo_surface_status(FPdf);
  cairo_surface_destroy(FPdf);
  FPdf = nullptr;
  if (status != CAIRO_STATUS_SUCCESS && !FAborted) throw EPrinter(Messages::SPrintFileError, {FFileName});
}

void TPrinter::EndDoc() {
  CheckPrinting();
  ShipPage();
  Close();
}

void TPrinter::Abort() {
  CheckPrinting();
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
