#include "platform/graphics/vector_page.h"

namespace {

void AddRegion(cairo_t* cr, const SpanRegion& region) {
  for (const SpanRegion::Band& band : region.Bands())
    for (const SpanRegion::Span& span : band.spans)
      cairo_rectangle(cr, span.x0, band.top, span.x1 - span.x0, band.bottom - band.top);
}

}  // namespace

void SetSourceColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

VectorPage::VectorPage(cairo_surface_t* surface, cairo_surface_t* bitmap)
    : FSurface(cairo_surface_reference(surface)), FBitmap(cairo_surface_reference(bitmap)) {}

VectorPage::~VectorPage() {
  cairo_surface_destroy(FBitmap);
  cairo_surface_destroy(FSurface);
}

CairoContext VectorPage::Begin(const SpanRegion& clip) const {
  CairoContext cr(cairo_create(FSurface));
  AddRegion(cr.get(), clip);
  cairo_clip(cr.get());
  return cr;
}

void VectorPage::FillRegion(const SpanRegion& region, COLORREF color) const {
  if (region.IsEmpty()) return;
  CairoContext cr(cairo_create(FSurface));
  // One path for all the parts: their shared edges leave no seam.
  AddRegion(cr.get(), region);
  SetSourceColor(cr.get(), color);
  cairo_fill(cr.get());
}

void VectorPage::Picture(const TRect& area) const {
  if (IsRectEmpty(area)) return;
  cairo_surface_flush(FBitmap);
  // A copy of the part, not a sub-surface of the bitmap: the PDF writer reads
  // a sub-surface source past its end when the page is shown.
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.Width(), area.Height());
  cairo_t* copy = cairo_create(part);
  cairo_set_source_surface(copy, FBitmap, -area.Left, -area.Top);
  cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
  cairo_paint(copy);
  cairo_destroy(copy);
  CairoContext cr(cairo_create(FSurface));
  cairo_set_source_surface(cr.get(), part, area.Left, area.Top);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr.get(), area.Left, area.Top, area.Width(), area.Height());
  cairo_fill(cr.get());
  cairo_surface_destroy(part);
}
