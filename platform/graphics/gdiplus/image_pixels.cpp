/*
 * Converts 32-bit pixels between straight and premultiplied alpha, one at a time and over whole
 * images. The surface functions flush before they touch Cairo's memory through SurfaceRow and mark
 * the surface dirty after writing, so that Cairo's view and the bytes agree.
 */
#include "platform/graphics/gdiplus/image_pixels.h"

// Adding 127 before dividing by 255 rounds to nearest: alpha 128 and channel 100 give 12927 / 255
// = 50.
uint32_t Premultiply(uint32_t argb) {
  uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto channel = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift; };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

// Adding half the alpha rounds to nearest, so channel 50 at alpha 128 returns to 100. Alpha 0
// holds no colour to recover and would divide by zero.
uint32_t Unpremultiply(uint32_t pixel) {
  uint32_t a = pixel >> 24;
  if (a == 255) return pixel;
  if (a == 0) return 0;
  auto channel = [&](int shift) {
    uint32_t v = (((pixel >> shift) & 0xFF) * 255 + a / 2) / a;
    // A channel larger than its alpha would exceed 255 and spill into the neighbouring channel.
    return (v > 255 ? 255 : v) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

cairo_surface_t* SurfaceFromImage(const ImageData& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  for (int32_t y = 0; y < image.Height; ++y) {
    uint32_t* row = SurfaceRow(surface, y);
    for (int32_t x = 0; x < image.Width; ++x) row[x] = Premultiply(image.At(x, y));
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

ImageData ImageFromSurface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  ImageData image;
  image.Width = cairo_image_surface_get_width(surface);
  image.Height = cairo_image_surface_get_height(surface);
  image.Pixels.resize(size_t(image.Width) * size_t(image.Height));
  for (int32_t y = 0; y < image.Height; ++y) {
    const uint32_t* row = SurfaceRow(surface, y);
    for (int32_t x = 0; x < image.Width; ++x) {
      image.At(x, y) = Unpremultiply(row[x]);
      // One pixel that is not opaque is enough to set the flag.
      image.HasAlpha |= (row[x] >> 24) != 255;
    }
  }
  return image;
}

// Channels above their alpha are cut down to it: channel 120 at alpha 100 straightens to 255 and
// comes back as 100. Opaque pixels would not change, so they are skipped.
void StraightenAndPremultiply(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int32_t width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  for (int32_t y = 0; y < height; ++y) {
    uint32_t* row = SurfaceRow(surface, y);
    for (int32_t x = 0; x < width; ++x)
      if (row[x] >> 24 != 255) row[x] = Premultiply(Unpremultiply(row[x]));
  }
  cairo_surface_mark_dirty(surface);
}

cairo_surface_t* CopySurface(cairo_surface_t* surface) {
  int32_t w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, surface, 0, 0);
  // Stores the source pixels, alpha included, instead of blending them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(copy);
  return copy;
}
