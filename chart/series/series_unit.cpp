/*
 * Program start and end hooks for the series classes. The start sets the axes' pixel limit, puts
 * five base classes into the control class' group and registers the streamed classes by name; the
 * end takes back only the registrations, so the limit and the grouping stay as set.
 */
#include "chart/series/series_unit.h"

#include <array>

#include "chart/axes/axis_settings.h"
#include "chart/axes/chart_axis.h"
#include "chart/functions/zad_function.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/custom_chart_element.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "chart/series/series_marks.h"
#include "chart/series/zad_series_source.h"
#include "chart/shapes/zad_custom_shape.h"
#include "platform/rtl/class_registry.h"
#include "platform/ui/components/control.h"

namespace {
constexpr int32_t kLargestAxisPixel = 32767;

// Start and end both walk this one list, so their registrations match. Adding a class here also
// means raising the array size.
std::array<TPersistentClass, 7> StreamedClasses() {
  return {ClassOf<TChartAxisTitle>(), ClassOf<TChartAxis>(),  ClassOf<TChartDepthAxis>(), ClassOf<TSeriesMarks>(),
          ClassOf<TBarSeries>(),      ClassOf<TLineSeries>(), ClassOf<TPointSeries>()};
}
}  // namespace

void StartSeriesUnit() {
  ZadMaxPixelPos = kLargestAxisPixel;
  for (TPersistentClass aClass : {ClassOf<TCustomChartElement>(), ClassOf<TZadFunction>(), ClassOf<TZadSeriesSource>(),
                                  ClassOf<TZadCustomShape>(), ClassOf<TChartAxis>()})
    GroupDescendentsWith(aClass, ClassOf<TControl>());
  for (TPersistentClass aClass : StreamedClasses()) RegisterClass(aClass);
}

void EndSeriesUnit() {
  for (TPersistentClass aClass : StreamedClasses()) UnRegisterClass(aClass);
}
