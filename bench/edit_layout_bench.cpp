// Microseconds to lay out a memo's text of many distinct lines with the real
// font measurement: the first layout, and the layout again after one line
// changed (what every keystroke in a memo costs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>

#include "platform/graphics/device_context.h"
#include "platform/graphics/fonts.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/strings.h"
#include "platform/ui/controls/edits/edit_layout.h"

namespace {

// Times the edit layout's Build on a generated text whose lines differ in their number, with
// widths measured by a real font in a memory device context. One benchmark starts from an empty
// layout on every pass; the other keeps a layout that is already built and changes a single
// character before each rebuild. Both pass the same settings, so their times can be compared at
// 100 and 5000 lines.
String MemoText(int32_t lines) {
  String text;
  for (int32_t i = 0; i < lines; ++i)
    text += u"Section " + IntToStr(i) + u"\tweir passage rate 0,25 and some words to wrap\r\n";
  return text;
}

class TFontDC {
 public:
  // A negative height asks for the character height without the internal leading.
  TFontDC() : FDC(CreateCompatibleDC(nullptr)), FFont(CreateFont(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma")) {
    FOld = SelectObject(FDC, FFont);
  }
  ~TFontDC() {
    SelectObject(FDC, FOld);
    DeleteObject(FFont);
    DeleteDC(FDC);
  }
  int32_t LineHeight() const {
    TEXTMETRICW metrics;
    GetTextMetrics(FDC, &metrics);
    // Keeps the line height above zero whatever the metrics report.
    return std::max(metrics.tmHeight, 1);
  }
  TEditLayout::TMeasure Measure() const {
    // The function copies only the device context's handle, so it must not be used after this
    // object is gone.
    return [dc = FDC](const char16_t* text, int32_t count, int32_t* ends) {
      int32_t fit = 0;
      TSize size;
      // INT_MAX sets no width limit, so ends receives the running width after each of the count
      // characters.
      GetTextExtentExPoint(dc, text, count, INT_MAX, &fit, ends, &size);
    };
  }

 private:
  HDC FDC;
  HFONT FFont;
  HGDIOBJ FOld;
};

void FirstLayout(benchmark::State& state) {
  TFontDC dc;
  String text = MemoText(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    TEditLayout layout;
    layout.Build(text, true, true, 300, 40, dc.LineHeight(), dc.Measure());
    benchmark::DoNotOptimize(layout.LineCount());
  }
}
BENCHMARK(FirstLayout)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

void LayoutAfterOneChange(benchmark::State& state) {
  TFontDC dc;
  String text = MemoText(static_cast<int32_t>(state.range(0)));
  TEditLayout layout;
  layout.Build(text, true, true, 300, 40, dc.LineHeight(), dc.Measure());
  char16_t typed = u'a';
  for (auto _ : state) {
    // Index 10 is the "w" of "weir" in the first line, after "Section 0" and the tab. Switching
    // between b and a makes the text differ from the previous pass every time.
    text[10] = typed = typed == u'a' ? u'b' : u'a';
    layout.Build(text, true, true, 300, 40, dc.LineHeight(), dc.Measure());
    benchmark::DoNotOptimize(layout.LineCount());
  }
}
BENCHMARK(LayoutAfterOneChange)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
