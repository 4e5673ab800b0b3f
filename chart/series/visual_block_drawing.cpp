/*
 * Places a series' visual block and has it draw itself at once.
 */
#include "chart/series/visual_block_drawing.h"

#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/visual_block.h"

void DrawVisualBlock(TVisualBlock* Visual, TCustomAxisPanel* Chart, const TRect& R, int32_t Z0, int32_t Z1,
                     TChartPen* APen, TChartBrush* ABrush, TColor AColor) {
  Visual->PlaceBlock(R, Chart->Height(), Z0, Z1);
  // The colour goes into a local copy, leaving the caller's brush unchanged.
  TChartBrush brush;
  brush.Assign(ABrush);
  brush.SetColor(AColor);
  Visual->DrawBlock(APen, &brush);
}
