/*
 * Counts repaints and writes one number over the chart, keeping the counters between calls. t1 and
 * LastCount mark where the current measuring interval began.
 */
#include "chart/utils/debug_paint.h"

#include "chart/canvas/canvas3d.h"
#include "chart/settings/zad_font.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/performance_counter.h"

void TZadDebugPaint::Draw(TCanvas3D* Canvas) {
  ++FrameCount;
  int64_t now = 0, frequency = 0;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  // Both marks move together, so the difference covers one interval. It is not divided by the
  // elapsed time: one repaint every two seconds shows 1.
  if (now - t1 > frequency) {
    FramesPerSecond = FrameCount - LastCount;
    t1 = now;
    LastCount = FrameCount;
  }
  Canvas->DisableRotation();
  TFont* font = Canvas->Font();
  font->SetName(ChartFontDefaultName());
  font->SetColor(clWhite);
  font->SetSize(8);
  Canvas->SetTextAlign(TA_LEFT | TA_TOP);
  Canvas->TextOut(4, 4, IntToStr(Style == dpFramesPerSecond ? FramesPerSecond : FrameCount));
  Canvas->EnableRotation();
}
