#pragma once
// What a top-level window shows on the display and where it is solid.
//
// An ordinary window shows its surface as it is. A layered window applies its
// colour key, constant alpha and own (per-pixel) alpha: where the screen is
// composited, the window carries that alpha to the compositor; where it is not,
// each pixel shows the layer's own composition of its windows over the desktop
// (what the offscreen backend reads back), and pixels nothing covers are cut
// out of the window's shape so the real screen below shows through. A window
// region cuts the window's shape in both cases.
//
// Only the backend's own sources include this header.
#include "platform/ui/windowing/win_types.h"

#include <gtk/gtk.h>

bool IsLayeredWindow(HWND window);
void PaintTopLevel(cairo_t* cr, HWND window, bool composited);
// The part of the window the display shows, in window coordinates; nullptr
// when the window is solid all over. The caller destroys the region.
cairo_region_t* TopLevelShape(HWND window, bool composited);
