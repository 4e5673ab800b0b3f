/*
 * Paints a top-level window into the cairo context GTK hands over and works out the region where
 * that window is solid. Both jobs start from the window's own surface and, for a layered window,
 * from a TLayering read afresh on each call, and the same coverage test decides which pixels
 * count. With a compositor the alpha goes into the painted pixels and the shape is just the window
 * region. Without one, the painted pixels come from the layer's own screen composition and the
 * uncovered ones are taken out of the shape, so both functions must be given the same composited
 * flag.
 */
#include <cstring>
#include <vector>

#include "platform/graphics/gdi_objects.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/windowing/layered_window.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

// After the layer's headers: GTK pulls in names the layer would clash with.
#include "platform/backend/gtk/gtk_window_paint.h"

namespace {

struct TLayering {
  COLORREF Key = 0;
  uint8_t Alpha = 255;
  DWORD Flags = 0;
  bool OwnAlpha = false;
};

// Alpha is forced to 255 unless LWA_ALPHA is set, so later code can use it without looking at the
// flag again. The colour key gets no such default: Covers has to check LWA_COLORKEY before it
// compares.
TLayering LayeringOf(HWND window) {
  TLayering layering;
  GetLayeredWindowAttributes(window, &layering.Key, &layering.Alpha, &layering.Flags);
  if (!(layering.Flags & LWA_ALPHA)) layering.Alpha = 255;
  layering.OwnAlpha = LayeredWindowHasPerPixelAlpha(window);
  return layering;
}

// Swaps red and blue: a COLORREF keeps red in its low byte, a cairo pixel in bits 16 to 23.
// RGB(200, 220, 240) is 0xF0DCC8 and becomes 0xC8DCF0. The top byte comes out as 0.
uint32_t RgbOfColorref(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// Whether a pixel of a layered window covers anything at all.
bool Covers(const TLayering& layering, uint32_t argb) {
  if (layering.Alpha == 0) return false;
  // The key is compared on the colour bits alone, so a pixel's top byte can't keep it from
  // matching.
  if ((layering.Flags & LWA_COLORKEY) && (argb & 0xFFFFFF) == RgbOfColorref(layering.Key)) return false;
  return !layering.OwnAlpha || (argb >> 24) != 0;
}

// The window's pixels with the layering applied, premultiplied, for a compositor.
cairo_surface_t* LayeredContent(cairo_surface_t* surface, const TLayering& layering) {
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  cairo_surface_t* content = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo must finish pending drawing before the pixels are read or written directly.
  cairo_surface_flush(surface);
  cairo_surface_flush(content);
  const uint8_t* from = cairo_image_surface_get_data(surface);
  uint8_t* to = cairo_image_surface_get_data(content);
  int fromStride = cairo_image_surface_get_stride(surface), toStride = cairo_image_surface_get_stride(content);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(from + y * fromStride);
    auto* out = reinterpret_cast<uint32_t*>(to + y * toStride);
    for (int x = 0; x < width; ++x) {
      uint32_t argb = in[x];
      // An uncovered pixel becomes fully transparent. Without per-pixel alpha the top byte carries
      // no meaning and is set to opaque. The constant alpha is not applied here, except that 0
      // covers nothing; PaintTopLevel applies it while painting.
      if (!Covers(layering, argb))
        out[x] = 0;
      else
        out[x] = layering.OwnAlpha ? argb : (argb | 0xFF000000u);
    }
  }
  cairo_surface_mark_dirty(content);
  return content;
}

// The layer's composition of its windows at every pixel of this one.
cairo_surface_t* ComposedContent(HWND window, int width, int height) {
  TRect rect;
  GetWindowRect(window, &rect);
  cairo_surface_t* content = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(content);
  uint8_t* data = cairo_image_surface_get_data(content);
  int stride = cairo_image_surface_get_stride(content);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    // The composition is asked for in screen coordinates: for a window at (60, 40), its pixel (5,
    // 3) is read at (65, 43).
    for (int x = 0; x < width; ++x) row[x] = RgbOfColorref(ComposedScreenPixel({rect.Left + x, rect.Top + y}));
  }
  cairo_surface_mark_dirty(content);
  return content;
}

cairo_region_t* RegionOfWindow(HWND window) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  cairo_region_t* shape = nullptr;
  // A zero result leaves the shape null, which callers read as solid all over. A region without
  // spans still gives a shape, an empty one.
  if (GetWindowRgn(window, region)) {
    shape = cairo_region_create();
    region->Region.ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
      // The end of a span is exclusive: from 10 to 14 is a run 4 pixels wide.
      cairo_rectangle_int_t row{x0, y, x1 - x0, 1};
      cairo_region_union_rectangle(shape, &row);
    });
  }
  DeleteObject(region);
  return shape;
}

}  // namespace

bool IsLayeredWindow(HWND window) { return (GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

void PaintTopLevel(cairo_t* cr, HWND window, bool composited) {
  cairo_surface_t* surface = WindowSurface(window);
  if (!surface) return;
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_surface_t* content = nullptr;
  if (IsLayeredWindow(window)) {
    TLayering layering = LayeringOf(window);
    if (composited) {
      content = LayeredContent(surface, layering);
      // The target is cleared to transparent first, because OVER blends with what is already there
      // and old pixels would show through.
      cairo_set_source_rgba(cr, 0, 0, 0, 0);
      cairo_paint(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      cairo_set_source_surface(cr, content, 0, 0);
      // The constant alpha multiplies whatever alpha the pixel has: 128 over a pixel of alpha 128
      // leaves about 64.
      cairo_paint_with_alpha(cr, layering.Alpha / 255.0);
      cairo_surface_destroy(content);
      return;
    }
    content = ComposedContent(window, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  }
  cairo_set_source_surface(cr, content ? content : surface, 0, 0);
  cairo_paint(cr);
  // The context holds its own reference to its source surface, so only the reference made here is
  // dropped.
  if (content) cairo_surface_destroy(content);
}

cairo_region_t* TopLevelShape(HWND window, bool composited) {
  cairo_region_t* shape = RegionOfWindow(window);
  cairo_surface_t* surface = WindowSurface(window);
  if (composited || !surface || !IsLayeredWindow(window)) return shape;
  // Without a compositor, what the window does not cover is not part of it.
  TLayering layering = LayeringOf(window);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  cairo_region_t* covered = cairo_region_create();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width;) {
      while (x < width && !Covers(layering, row[x])) ++x;
      // Each pass skips uncovered pixels and then takes one run: with pixels 3 to 6 covered, start
      // is 3, x stops at 7 and the width is 4. If the rest of the row is uncovered, x equals start
      // and nothing is added.
      int start = x;
      while (x < width && Covers(layering, row[x])) ++x;
      if (x > start) {
        cairo_rectangle_int_t run{start, y, x - start, 1};
        cairo_region_union_rectangle(covered, &run);
      }
    }
  }
  // A pixel stays only if it is covered and inside the window region. The result is never null on
  // this path: a window that covers nothing gives an empty region, not a solid one.
  if (shape) {
    cairo_region_intersect(covered, shape);
    cairo_region_destroy(shape);
  }
  return covered;
}
