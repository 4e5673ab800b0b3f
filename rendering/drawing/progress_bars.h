#pragma once
// The two progress-bar styles of grid cells: the classic bar with a label
// that changes colour where the bar ends, and the levelled bar whose colour
// pairs change with the percentage (stacked segments, smooth or in blocks).
// On a canvas that mirrors x the bars mirror and their labels are drawn the
// right way round at their mirrored places.
#include <cstdint>

#include "platform/graphics/canvas.h"

// A levelled progress bar's look, in this order.
struct TProgressLevels {
  TColor Level0Color = clLime;
  TColor Level0ColorTo = clNone;
  TColor Level1Color = clYellow;
  TColor Level1ColorTo = clNone;
  TColor Level2Color = 0x00A5FF;
  TColor Level2ColorTo = clNone;
  TColor Level3Color = clRed;
  TColor Level3ColorTo = clNone;
  int32_t Level1Perc = 70;  // percentages
  int32_t Level2Perc = 90;
  TColor BorderColor = clBlack;
  bool ShowBorder = true;
  bool Stacked = false;
  bool ShowPercentage = true;
  TFont* Font = nullptr;  // the label's font; no label without one
  TColor CompleteFontColor = clBlack;
  bool CompletionSmooth = true;
  bool ShowGradient = false;
  int32_t Steps = 8;  // gradient bands per half
  uint32_t Reserved = 0;
  TColor UnCompleteColor = clWhite;
  bool Vertical = false;
};

// The classic bar in rect less marginX and marginY: filled in fillColor up
// to the percentage, the rest in emptyColor; the label is centred, in
// textColor over the filled part and emptyTextColor over the rest. Without
// a format the label is Round(value) followed by "%", which is also the
// percentage; with one (a format containing "d" or "u" gets the rounded
// value, any other the value) the percentage is value's place in min..max,
// 100 at or beyond max when the range is empty. The percentage is kept to
// 0..100. Framed one pixel outside in borderColor (unless clNone) and again
// one pixel further in the canvas's brush colour. When printing, the label's
// height counts downwards (the print canvas's vertical axis is turned).
void DrawCellProgressBar(TCanvas* canvas, TRect rect, TColor fillColor, TColor textColor, TColor emptyColor,
                         TColor emptyTextColor, double value, int32_t marginX, int32_t marginY, int32_t min,
                         int32_t max, const String& format, TColor borderColor, bool printing);

// The levelled bar at percent (0..100) in rect, left to right, or bottom to
// top when levels.Vertical.
void DrawLevelledProgress(TCanvas* canvas, const TRect& rect, int32_t percent, const TProgressLevels& levels);
