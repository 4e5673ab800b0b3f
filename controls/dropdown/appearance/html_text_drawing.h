#pragma once
// Drawing and measuring a caption written in the mini-HTML mark-up, as the
// drop-down popups' item lists do.
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/windowing/win_types.h"

// Draws text into rect (or only measures it when draw is off) on one line per
// line break, without word wrap: a line that does not fit ends in an
// ellipsis. Links are blue, shadows grey one pixel off; images come from
// images. size receives the measured width and height, (0, 0) for an empty
// text. windowHandle is the window themed parts are drawn for.
void DrawHTMLText(TCanvas* canvas, const String& text, const TRect& rect, TCustomImageList* images, bool draw,
                  HWND windowHandle, TSize& size);
