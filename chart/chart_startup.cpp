// Starts the chart modules in every program that links the charting code:
// the message table first, then the canvas module (the default chart font and
// the display fonts); at the end each is undone in reverse order.
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/display_fonts.h"
#include "chart/messages/chart_messages.h"
#include "chart/settings/zad_font.h"

namespace {

struct TChartModules {
  TChartModules() {
    InitChartMessages();
    InitChartFontDefaults();
    InstallDisplayFonts();
  }
  ~TChartModules() {
    RemoveDisplayFonts();
    FreeClipRegions();
    ChartFontDefaultName().clear();
    DoneChartMessages();
  }
  TChartModules(const TChartModules&) = delete;
  TChartModules& operator=(const TChartModules&) = delete;
};

const TChartModules kChartModules;

}  // namespace
