#pragma once
// The part of the grid's background picture or gradient that falls into one
// cell, drawn behind the cell's text.
#include "platform/graphics/canvas.h"

class TRevUvarorEvur;

// The picture placed at the background's Left and Top, cut to Rect.
void DrawCellBackgroundFixed(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& Rect);
// The picture tiled from the first background cell on, so that it runs on
// across cells; ACol and ARow are the cell's displayed column and row.
void DrawCellBackgroundTiled(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& Rect, int32_t ACol, int32_t ARow);
// The part of a gradient spanning the whole control that falls into Rect.
void DrawCellBackgroundGradient(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& Rect);
