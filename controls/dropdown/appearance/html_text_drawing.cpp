/*
 * Fills one TMarkupCall with fixed settings and passes it to DrawMarkupText, for drawing and for
 * measuring alike; the draw flag changes nothing but MeasureOnly.
 */
#include "controls/dropdown/appearance/html_text_drawing.h"

#include "rendering/html/draw_markup_text.h"

void DrawHTMLText(TCanvas* canvas, const String& text, const TRect& rect, TCustomImageList* images, bool draw,
                  HWND windowHandle, TSize& size) {
  // Cleared before the early return, so an empty text yields (0, 0) and not what the caller had in
  // size.
  size = TSize();
  if (text.empty()) return;
  TMarkupCall call;
  call.Canvas = canvas;
  call.Rect = rect;
  call.Images = images;
  call.HitX = 0;
  call.HitY = 0;
  call.FocusLink = -1;
  call.HoverLink = 0;
  call.ShadowOffset = 1;
  call.HitTestOnly = false;
  call.MeasureOnly = !draw;
  call.ScaledImages = false;
  call.KeepColors = true;
  call.BlinkVisible = true;
  call.HoverOnly = false;
  call.WordWrap = false;
  call.MouseDown = false;
  call.ScaleFactor = 0.0;
  call.URLColor = clBlue;
  call.HoverBackColor = clNone;
  call.HoverFontColor = clNone;
  call.ShadowColor = clGray;
  call.ThemeWindow = windowHandle;
  call.BiDiMode = bdLeftToRight;
  TMarkupResults results;
  DrawMarkupText(call, text, results);
  size = TSize{results.MeasuredWidth, results.MeasuredHeight};
}
