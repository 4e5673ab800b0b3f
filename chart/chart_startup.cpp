// Starts the chart modules in every program that links the charting code:
// the mark-up stacks (empty at start), the message table, the canvas module
// (the default chart font, the display fonts, the device-context colour
// functions and the canvas classes), then the filter module (the filters
// registered for streams and the gradient rotation), then the panel module
// (the default palette and the hand cursor), then the series module (the
// axes' pixel limit and the classes form data may name), then the chart
// module (the type registries and the palette names), then the smoothing
// function's gallery entry; at the end each is undone in reverse order.
#include "chart/canvas/canvas_classes.h"
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/display_fonts.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/filters/filter_module.h"
#include "chart/functions/smoothing_unit.h"
#include "chart/gallery/chart_unit.h"
#include "chart/markup/chart_markup.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/series_unit.h"
#include "chart/settings/zad_font.h"
#include "chart/utils/default_palette.h"
#include "chart/utils/hand_cursor.h"

namespace {

struct TChartModules {
  TChartModules() {
    // Made here, so that the stacks outlive this object and are still there
    // to be emptied at the end.
    ClearChartMarkupStacks();
    InitChartMessages();
    InitChartFontDefaults();
    InstallDisplayFonts();
    LoadDCColorFunctions();
    RegisterCanvasClass(ZadCanvas3DClass());
    InitBitmapFilters();
    ResetChartDefaultPalette();
    LoadChartHandCursor();
    StartSeriesUnit();
    StartChartUnit();
    RegisterSmoothingFunction();
  }
  ~TChartModules() {
    UnregisterSmoothingFunction();
    EndChartUnit();
    EndSeriesUnit();
    RemoveChartHandCursor();
    ChartDefaultPalette().clear();
    DoneBitmapFilters();
    RemoveDisplayFonts();
    UnRegisterCanvasClass(ZadCanvas3DClass());
    FreeDCColorFunctions();
    FreeAlphaBlend();
    FreeClipRegions();
    ChartFontDefaultName().clear();
    DoneChartMessages();
    ClearChartMarkupStacks();
  }
  TChartModules(const TChartModules&) = delete;
  TChartModules& operator=(const TChartModules&) = delete;
};

const TChartModules kChartModules;

}  // namespace
