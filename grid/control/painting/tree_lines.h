#pragma once
// `TTreeLines`: draws the one-pixel tree lines of node rows. While it lives,
// the canvas's brush is the tree's colour; it gives the brush back when it
// ends. The pen takes the tree's colour as well and keeps it, as the layers
// and draw events after the tree have always found it.
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/graphics_objects.h"

class TTreeLines {
 public:
  TTreeLines(TCanvas* Canvas, TColor Color);
  ~TTreeLines();
  TTreeLines(const TTreeLines&) = delete;
  TTreeLines& operator=(const TTreeLines&) = delete;

  // A line from `From` to `To`, across or down, its end pixel left out as a
  // pen leaves it out. It is filled with the brush: a mirrored canvas puts a
  // pen's line one pixel right of its mirror image (a line across comes out
  // a pixel short at its far end), while a fill lands on its mirror image.
  void Line(TPoint From, TPoint To);

 private:
  TCanvas* FCanvas;
  TColor FBrushColor;
  TBrushStyle FBrushStyle;
};
