/*
 * Two independent drawing helpers that return without drawing when there is no canvas to draw on.
 */
#include "controls/dropdown/appearance/image_drawing.h"

#include "platform/graphics/draw_text.h"

void DrawImageAndText(TCanvas* canvas, TRect rect, const String& text, TCustomImageList* images, int32_t imageIndex) {
  if (!canvas) return;
  uint32_t format = DT_CENTER;
  if (imageIndex >= 0 && images) {
    images->Draw(canvas, rect.Left + 4, rect.Top + (rect.Height() - images->Height()) / 2, imageIndex, true);
    // rect is the function's own copy, so moving its left edge does not reach the caller. With
    // Left 10 and images 16 wide, the image starts at 14 and the text at 34.
    rect.Left += 4 + images->Width() + 4;
    format = DT_LEFT;
  }
  if (text.empty()) return;
  DrawText(canvas->RealizedHandle(), text, &rect, format | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void DrawTransparentBitmap(TCanvas* canvas, TBitmap* bitmap, TColor backColor, const TRect& rect) {
  if (!canvas || !bitmap || bitmap->Empty()) return;
  TBitmap copy(bitmap->Width(), bitmap->Height());
  copy.Canvas()->Brush()->SetColor(backColor);
  // The colour to leave out is read from the bitmap itself, which needs at least one pixel; the
  // Empty test above ensures that.
  const TColor transparent = bitmap->Canvas()->Pixels(0, 0);
  const TRect area{0, 0, rect.Width(), rect.Height()};
  copy.Canvas()->BrushCopy(area, bitmap, area, transparent);
  canvas->CopyRect(rect, copy.Canvas(), area);
}
