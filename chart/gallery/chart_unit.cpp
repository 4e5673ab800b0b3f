/*
 * Prepares the chart module's shared tables at program start and releases them at its end, palette
 * names first.
 */
#include "chart/gallery/chart_unit.h"

#include "chart/gallery/color_palettes.h"
#include "chart/gallery/series_types.h"
#include "platform/rtl/random.h"

void StartChartUnit() {
  Randomize();
  SeriesTypeRegistry();
  ToolTypeRegistry();
  AnimationTypeRegistry();
  FillPaletteNames();
}

void EndChartUnit() {
  FreePaletteNames();
  FreeChartTypeRegistries();
}
