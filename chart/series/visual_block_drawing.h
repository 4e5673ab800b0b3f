#pragma once
// A series' visual block drawn in place of a bar, a symbol or a whole line.
#include <cstdint>

#include "chart/canvas/canvas_types.h"

class TChartBrush;
class TChartPen;
class TCustomAxisPanel;
class TVisualBlock;

// Places Visual over R of Chart with the depth range Z0 .. Z1 and lets it
// draw itself with APen and a copy of ABrush in AColor.
void DrawVisualBlock(TVisualBlock* Visual, TCustomAxisPanel* Chart, const TRect& R, int32_t Z0, int32_t Z1,
                     TChartPen* APen, TChartBrush* ABrush, TColor AColor);
