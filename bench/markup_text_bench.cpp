// Measuring mark-up cell texts as autosizing does: a one-line cell text of
// about 40 characters with three tags, and long texts of growing length with
// words wrapping (the time should grow with the length, not faster).
#include <benchmark/benchmark.h>

#include "platform/graphics/bitmap.h"
#include "rendering/html/draw_markup_text.h"

namespace {

TMarkupCall MeasuringCall(TBitmap& bitmap, int32_t width, bool wordWrap) {
  bitmap.SetSize(16, 16);
  bitmap.Canvas()->Font()->SetName(u"Tahoma");
  TMarkupCall call;
  call.Canvas = bitmap.Canvas();
  call.Rect = TRect{0, 0, width, 16};
  call.MeasureOnly = true;
  call.WordWrap = wordWrap;
  return call;
}

void BM_MeasureMarkupCell(benchmark::State& state) {
  TBitmap bitmap;
  const TMarkupCall call = MeasuringCall(bitmap, 400, false);
  const String text = u"<B>Weir 3</B> passage <FONT COLOR=\"clRed\">0,25</FONT> of <I>adults</I>";
  TMarkupResults results;
  for (auto _ : state) {
    DrawMarkupText(call, text, results);
    benchmark::DoNotOptimize(results.MeasuredWidth);
  }
}
BENCHMARK(BM_MeasureMarkupCell)->Unit(benchmark::kMicrosecond);

// A long imported text: words, tags, entities and line breaks, about the
// given number of characters.
String LongText(int64_t length) {
  const String paragraph =
      u"The <B>salmon</B> run &amp; the <I>trout</I> passage at weir 3&nbsp;(east) rose by "
      u"<FONT COLOR=\"#FF0000\">12%</FONT> this year.<BR>";
  String text;
  while (int64_t(text.size()) < length) text += paragraph;
  return text;
}

void BM_MeasureLongMarkupText(benchmark::State& state) {
  TBitmap bitmap;
  const TMarkupCall call = MeasuringCall(bitmap, 300, true);
  const String text = LongText(state.range(0));
  TMarkupResults results;
  for (auto _ : state) {
    DrawMarkupText(call, text, results);
    benchmark::DoNotOptimize(results.MeasuredHeight);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()) * 2);
}
BENCHMARK(BM_MeasureLongMarkupText)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One unbroken line without word wrap: every piece of it is measured against
// the line and cut with an ellipsis.
void BM_MeasureLongMarkupLine(benchmark::State& state) {
  TBitmap bitmap;
  const TMarkupCall call = MeasuringCall(bitmap, 300, false);
  String text;
  while (int64_t(text.size()) < state.range(0)) text += u"word <B>bold</B> more words&nbsp;here ";
  TMarkupResults results;
  for (auto _ : state) {
    DrawMarkupText(call, text, results);
    benchmark::DoNotOptimize(results.MeasuredWidth);
  }
}
BENCHMARK(BM_MeasureLongMarkupLine)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
