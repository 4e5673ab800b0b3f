#pragma once
// The layer's cursors as GDK cursors: the standard ones by their names in the
// cursor theme, the program's own (loaded from cursor resources) from their
// pictures and hot spots, no cursor (0) as the blank one. Each is made once
// and kept until the backend ends.
//
// Only the backend's own sources include this header.
#include <map>

#include "platform/ui/windowing/win_types.h"

#include <gtk/gtk.h>

class TGtkCursors {
 public:
  TGtkCursors() = default;
  TGtkCursors(const TGtkCursors&) = delete;
  TGtkCursors& operator=(const TGtkCursors&) = delete;
  ~TGtkCursors();
  // nullptr where the display has no such cursor (the parent window's shows).
  GdkCursor* Get(GdkDisplay* display, HCURSOR cursor);

 private:
  std::map<HCURSOR, GdkCursor*> FCursors;
};
