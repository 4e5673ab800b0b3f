/*
 * Finds the GDK cursor for a layer cursor handle and caches it in FCursors. Get tries the cache,
 * then the blank cursor for handle 0, then the program's own picture, and last a name from the
 * cursor theme.
 */
#include "platform/ui/windowing/cursors.h"

// After the layer's headers: GTK pulls in names the layer would clash with.
#include "platform/backend/gtk/gtk_cursors.h"

namespace {

// Any handle not listed, the arrow included, falls back to the theme's default cursor.
const char* CursorName(HCURSOR cursor) {
  switch (cursor) {
    case IDC_IBEAM: return "text";
    case IDC_WAIT: return "wait";
    case IDC_CROSS: return "crosshair";
    case IDC_UPARROW: return "up-arrow";
    case IDC_SIZENWSE: return "nwse-resize";
    case IDC_SIZENESW: return "nesw-resize";
    case IDC_SIZEWE: return "ew-resize";
    case IDC_SIZENS: return "ns-resize";
    case IDC_SIZEALL: return "move";
    case IDC_NO: return "not-allowed";
    case IDC_HAND: return "pointer";
    case IDC_APPSTARTING: return "progress";
    case IDC_HELP: return "help";
    default: return "default";
  }
}

// The picture's straight alpha premultiplied, as Cairo keeps it.
GdkCursor* CursorFromImage(GdkDisplay* display, const IconImage& picture) {
  const ImageData& image = picture.Image;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height);
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int32_t y = 0; y < image.Height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int32_t x = 0; x < image.Width; ++x) {
      uint32_t argb = image.At(x, y), alpha = argb >> 24;
      // Multiplies one channel by alpha, rounded, and puts it back in its place: 200 at alpha 128
      // gives (25600 + 127) / 255 = 100. Cairo expects no channel to exceed its alpha.
      auto scale = [&](int shift) { return (((argb >> shift) & 0xFF) * alpha + 127) / 255 << shift; };
      row[x] = (alpha << 24) | scale(16) | scale(8) | scale(0);
    }
  }
  cairo_surface_mark_dirty(surface);
  GdkCursor* cursor = gdk_cursor_new_from_surface(display, surface, picture.HotSpot.x, picture.HotSpot.y);
  cairo_surface_destroy(surface);
  return cursor;
}

}  // namespace

TGtkCursors::~TGtkCursors() {
  // The cache holds the one reference each cursor was created with, and may hold nulls.
  for (const auto& [handle, cursor] : FCursors)
    if (cursor) g_object_unref(cursor);
}

GdkCursor* TGtkCursors::Get(GdkDisplay* display, HCURSOR handle) {
  auto found = FCursors.find(handle);
  // A stored null counts as found, so a cursor the display lacks is not looked up again. The key
  // is the handle alone: the display of the first call decides.
  if (found != FCursors.end()) return found->second;
  GdkCursor* cursor;
  if (!handle)
    cursor = gdk_cursor_new_for_display(display, GDK_BLANK_CURSOR);
  else if (const IconImage* picture = CursorImage(handle))
    cursor = CursorFromImage(display, *picture);
  else
    cursor = gdk_cursor_new_from_name(display, CursorName(handle));
  FCursors[handle] = cursor;
  return cursor;
}
