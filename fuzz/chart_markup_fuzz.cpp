// fuzz-deps: vlm_chart vlm_platform
// Chart text mark-up: any text (UTF-8) is measured and written on a chart
// canvas. Only the parser's missing-">" error and the FONT errors may come
// out. A text
// that measures cleanly measures cleanly again with its fonts closed: every
// font a tag saved applies again without error. The shared stacks are left
// empty by each text.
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

// Whether the layout ran without an error.
template <typename Layout>
bool RunsCleanly(Layout layout) {
  try {
    layout();
  } catch (const HtmlParserException&) {
    return false;
  } catch (const Exception&) {
    return false;
  }
  return true;
}

bool Measure(TZadCanvas3D& canvas, const String& text) {
  TSize size;
  return RunsCleanly([&] { ChartMarkupTextExtent(&canvas, text, size); });
}

// Written away from the origin, where missing images draw their box.
void Write(TZadCanvas3D& canvas, const String& text) {
  RunsCleanly([&] { ChartMarkupTextOut(&canvas, 3, 5, text); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  static TMeasuringCanvas* measuring = new TMeasuringCanvas;
  TZadCanvas3D& canvas = measuring->canvas;
  const String text = Utf8ToString({reinterpret_cast<const char*>(data), size});
  canvas.AssignFont(&measuring->font);
  const bool clean = Measure(canvas, text);
  if (!ChartMarkupFontStack().empty() || !ChartMarkupTagStack().empty()) std::abort();
  canvas.AssignFont(&measuring->font);
  Write(canvas, text);
  String closed = text;
  for (int k = 0; k < 8; ++k) closed += u"</FONT>";
  canvas.AssignFont(&measuring->font);
  if (clean && !Measure(canvas, closed)) std::abort();
  return 0;
}
