// Starts the chart modules in every program that links the charting code:
// the mark-up stacks (empty at start), the message table, then the canvas
// module (the default chart font and the display fonts), then the panel
// module (the default palette and the hand cursor); at the end each is
// undone in reverse order.
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/display_fonts.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/markup/chart_markup.h"
#include "chart/messages/chart_messages.h"
#include "chart/settings/zad_font.h"
#include "chart/utils/default_palette.h"
#include "chart/utils/hand_cursor.h"

namespace {

struct TChartModules {
  TChartModules() {
    InitChartMessages();
    InitChartFontDefaults();
    InstallDisplayFonts();
    ResetChartDefaultPalette();
    LoadChartHandCursor();
  }
  ~TChartModules() {
    RemoveChartHandCursor();
    ChartDefaultPalette().clear();
    RemoveDisplayFonts();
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
