/*
 * Copies the cursor image that XFIXES hands out into the caller's structure, which stays untouched
 * on failure.
 */
#include "platform/backend/gtk/tests/x_cursor.h"

#include <gdk/gdkx.h>
#include <X11/extensions/Xfixes.h>

bool CurrentXCursor(TXCursor& cursor) {
  Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  int eventBase = 0, errorBase = 0;
  if (!XFixesQueryExtension(display, &eventBase, &errorBase)) return false;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return false;
  cursor.Width = image->width;
  cursor.Height = image->height;
  cursor.HotX = image->xhot;
  cursor.HotY = image->yhot;
  // XFIXES stores each pixel in an unsigned long, so they are narrowed one by one; a memcpy would
  // mix in the padding.
  cursor.Pixels.assign(image->pixels, image->pixels + size_t(image->width) * size_t(image->height));
  XFree(image);
  return true;
}
