#pragma once
// Drawing an image list entry beside a caption, and a bitmap over a
// background colour with its corner colour left out.
#include <cstdint>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"

// With imageIndex >= 0 and images, the image stands 4 pixels from rect's left
// edge, centred vertically, and the text follows 4 pixels after it, left
// aligned; otherwise the text is centred. The text is one line, centred
// vertically and cut with an ellipsis, in the canvas's font and background
// mode. Nothing without a canvas.
void DrawImageAndText(TCanvas* canvas, TRect rect, const String& text, TCustomImageList* images, int32_t imageIndex);

// Copies rect's size of bitmap, from its top-left corner, into rect of canvas
// with every pixel of the colour at bitmap's (0, 0) replaced by backColor.
// Nothing without a canvas or with an empty bitmap.
void DrawTransparentBitmap(TCanvas* canvas, TBitmap* bitmap, TColor backColor, const TRect& rect);
