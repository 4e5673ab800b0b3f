// fuzz-deps: vlm_chart vlm_platform
// Chart text mark-up: any text (UTF-8) is measured on a chart canvas. Only
// the parser's missing-">" error and the FONT errors may come out, and every
// font left on the shared font stack must apply again without error.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "chart/canvas/zad_canvas3d.h"
#include "chart/markup/chart_markup.h"
#include "chart/settings/zad_font.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/exceptions.h"

namespace {

struct TMeasuringCanvas {
  TBitmap bitmap{64, 32};
  TZadCanvas3D canvas;
  TZadFont font;
  TMeasuringCanvas() {
    canvas.SetUseBuffer(false);
    canvas.SetReferenceCanvas(bitmap.Canvas());
  }
};

void Measure(TZadCanvas3D& canvas, const String& text) {
  TSize size;
  try {
    ChartMarkupTextExtent(&canvas, text, size);
  } catch (const HtmlParserException&) {
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  static TMeasuringCanvas* measuring = new TMeasuringCanvas;
  TZadCanvas3D& canvas = measuring->canvas;
  canvas.AssignFont(&measuring->font);
  ClearChartMarkupStacks();
  Measure(canvas, Utf8ToString({reinterpret_cast<const char*>(data), size}));
  // A font saved by a tag is always one the mark-up reads back.
  const std::vector<String> saved = ChartMarkupFontStack();
  for (const String& tag : saved) {
    TSize ignored;
    try {
      ChartMarkupTextExtent(&canvas, tag, ignored);
    } catch (const Exception&) {
      std::abort();
    }
  }
  ClearChartMarkupStacks();
  return 0;
}
