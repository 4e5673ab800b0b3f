// fuzz-deps: vlm_chart vlm_platform
// The chart's extra form properties: a chart record whose only entry is
// "BackColor" (first byte 0 modulo 4), "ColorPaletteIndex" (odd) or the left
// axis' "PartnerAxis" (2 modulo 4), followed by the input as the entry's value
// and the rest of the record. Damaged data must end in a streaming error; any
// palette index that reads is taken, one without a table giving an empty
// palette; a partner position that reads gives one of the chart's axes or
// none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/gallery/color_palettes.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  const bool palette = data[0] & 1;
  const bool partner = !palette && (data[0] & 2);
  TMemoryStream stream;
  {
    TWriter writer(stream);
    writer.WriteSignature();
    writer.WriteStr(u"TChart");
    writer.WriteStr(u"Chart1");
    writer.WriteStr(palette ? u"ColorPaletteIndex" : partner ? u"LeftAxis.PartnerAxis" : u"BackColor");
  }
  stream.Write(data + 1, static_cast<int64_t>(size - 1));
  const uint8_t ends[] = {0, 0};
  stream.Write(ends, sizeof ends);
  stream.SetPosition(0);

  TChart chart(nullptr);
  try {
    stream.ReadComponent(&chart);
  } catch (const EFilerError&) {
    return 0;
  } catch (const EConvertError&) {
    return 0;
  }
  if (palette && chart.ColorPalette != TColorPalettes::GetPalette(chart.ColorPaletteIndex())) std::abort();
  const std::vector<TChartAxis*>& axes = chart.Axes()->List();
  if (TChartAxis* axis = chart.LeftAxis()->PartnerAxis();
      axis && std::find(axes.begin(), axes.end(), axis) == axes.end())
    std::abort();
  return 0;
}
