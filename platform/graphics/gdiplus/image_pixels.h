#pragma once
// Between decoded images (straight alpha) and Cairo ARGB32 surfaces
// (premultiplied alpha).
#include <cairo.h>

#include <cstdint>

#include "platform/graphics/image_data.h"

uint32_t Premultiply(uint32_t argb);
uint32_t Unpremultiply(uint32_t pixel);
// A new surface; nullptr when Cairo cannot make one of that size.
cairo_surface_t* SurfaceFromImage(const ImageData& image);
ImageData ImageFromSurface(cairo_surface_t* surface);
// In place, what SurfaceFromImage(ImageFromSurface(surface)) would hold.
void StraightenAndPremultiply(cairo_surface_t* surface);
// A new surface holding a copy of the pixels.
cairo_surface_t* CopySurface(cairo_surface_t* surface);
// Row y of an ARGB32 surface (flushed by the caller).
inline uint32_t* SurfaceRow(cairo_surface_t* surface, int32_t y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                     size_t(y) * size_t(cairo_image_surface_get_stride(surface)));
}
