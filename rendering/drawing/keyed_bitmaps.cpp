/*
 * Builds the keyed picture in a temporary bitmap and then draws that, so the source bitmap is only
 * read.
 */
#include "rendering/drawing/keyed_bitmaps.h"

void DrawBitmapKeyed(TCanvas* canvas, TBitmap* bitmap, TColor background, const TRect& rect) {
  if (!canvas || !bitmap || bitmap->Empty()) return;
  const TRect whole{0, 0, bitmap->Width(), bitmap->Height()};
  TBitmap keyed(bitmap->Width(), bitmap->Height());
  keyed.Canvas()->Brush()->SetColor(background);
  // BrushCopy fills matching pixels from the brush, so the background colour has to be set before
  // this call.
  keyed.Canvas()->BrushCopy(whole, bitmap, whole, bitmap->Canvas()->Pixels(0, 0));
  canvas->Draw(rect.Left, rect.Top, &keyed);
}

void DrawResourceBitmapKeyed(TCanvas* canvas, TColor background, const TRect& rect, const String& resourceName) {
  TBitmap bitmap;
  bitmap.LoadFromResourceName(resourceName);
  DrawBitmapKeyed(canvas, &bitmap, background, rect);
}
