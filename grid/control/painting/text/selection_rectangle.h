#pragma once
// The frame drawn around the grid's selection, a piece per cell, and its
// resize handle at the bottom-right corner.
#include "platform/graphics/canvas.h"

class TRevUvarorEvur;

// Draws the cell's share of the frame; TR is the cell's text rectangle,
// ACol its displayed column. Cells outside the selection get nothing.
void DrawSelectionRectanglePart(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& TR, int32_t ACol, int32_t ARow);
