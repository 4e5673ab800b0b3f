#pragma once
// Bitmaps drawn with a key colour: the colour of a bitmap's top-left pixel
// shows the background instead.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

// Draws bitmap at rect's top-left corner in its own size, every pixel of its
// top-left pixel's colour replaced by background.
void DrawBitmapKeyed(TCanvas* canvas, TBitmap* bitmap, TColor background, const TRect& rect);
// The same with a bitmap of the program's embedded resources, by name; a
// name that is not there raises the resource-not-found error.
void DrawResourceBitmapKeyed(TCanvas* canvas, TColor background, const TRect& rect, const String& resourceName);
