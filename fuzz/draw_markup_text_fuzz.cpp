// fuzz-deps: vlm_rendering vlm_platform
// Cell texts in mark-up, as imported files bring them: measured on a bitmap
// with the rectangle width and word wrap taken from the input's first three
// bytes. The renderer never fails, measures the same twice, and reports
// sizes that hold together; drawing and hit-testing at a point taken from the
// same bytes (with a focused and a hovered link) never fail either. The first
// byte also picks the reading order, under a locale that reads right to left.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/thread_locale.h"
#include "rendering/html/draw_markup_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3 || size > (1 << 17)) return 0;
  static TBitmap* bitmap = [] {
    auto* b = new TBitmap;
    b->SetSize(16, 16);
    b->Canvas()->Font()->SetName(u"Tahoma");
    SetThreadLocale(0x040D);  // Hebrew: the right-to-left modes take effect
    return b;
  }();
  TMarkupCall call;
  call.Canvas = bitmap->Canvas();
  call.WordWrap = (data[0] & 1) != 0;
  call.BiDiMode = TBiDiMode((data[0] >> 2) % 4);
  call.MeasureOnly = true;
  call.Rect = TRect{0, 0, 1 + (data[1] | data[2] << 8) % 2048, 16};
  const String text = Utf8ToString({reinterpret_cast<const char*>(data + 3), size - 3});

  TMarkupResults first, second;
  if (DrawMarkupText(call, text, first)) std::abort();  // measuring never hits
  DrawMarkupText(call, text, second);
  if (first.MeasuredWidth != second.MeasuredWidth || first.MeasuredHeight != second.MeasuredHeight ||
      first.PlainText != second.PlainText)
    std::abort();
  if (first.MeasuredWidth < 0 || first.MeasuredHeight <= 0) std::abort();
  // The canvas is as it was before.
  if (bitmap->Canvas()->Font()->Name() != u"Tahoma" || !bitmap->Canvas()->Font()->Style().Empty()) std::abort();

  call.MeasureOnly = false;
  call.HitX = data[1] % 64;
  call.HitY = data[2] % 32;
  call.FocusLink = 0;
  call.HoverLink = 1;
  call.MouseDown = (data[0] & 2) != 0;
  TMarkupResults drawn;
  DrawMarkupText(call, text, drawn);
  call.HitTestOnly = true;
  TMarkupResults hit;
  hit.ControlID = u"e";
  DrawMarkupText(call, text, hit);
  return 0;
}
