#pragma once
// The drawing of a printed page as it goes into the document: what the
// drawing layer can say in shapes, text and pictures is put on a vector
// surface (a PDF page) as it is, in the page's device pixels. The page's
// bitmap is drawn on as well, as on any device context, so that an operation
// only pixels can do (a raster operation that reads the destination, a hatch,
// an XOR) goes in as the picture of the area it changed, taken from it.
#include <cairo.h>

#include <memory>

#include "platform/graphics/colors.h"
#include "platform/graphics/span_region.h"

struct CairoContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;

class VectorPage {
 public:
  // surface: its user units are the page's device pixels. bitmap: the page's
  // bitmap surface (ARGB32, the same size in pixels). Both are referenced.
  VectorPage(cairo_surface_t* surface, cairo_surface_t* bitmap);
  ~VectorPage();
  VectorPage(const VectorPage&) = delete;
  VectorPage& operator=(const VectorPage&) = delete;

  cairo_surface_t* Surface() const { return FSurface; }
  // A context on the page in device pixels, clipped to clip.
  CairoContext Begin(const SpanRegion& clip) const;
  // Fills a device region with one colour.
  void FillRegion(const SpanRegion& region, COLORREF color) const;
  // Puts the bitmap's pixels of a device rectangle on the page.
  void Picture(const TRect& area) const;

 private:
  cairo_surface_t* FSurface;
  cairo_surface_t* FBitmap;
};

// The source colour of a COLORREF.
void SetSourceColor(cairo_t* cr, COLORREF color);
