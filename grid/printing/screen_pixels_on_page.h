#pragma once
// Drawing the grid's screen look on a printed page. While a
// TScreenPixelsOnPage lives, the canvas draws in screen pixels onto a box of
// the page: the box's top-left corner is (0, 0), y grows downward and one
// unit is Scale page units (0.1 mm), so the screen painter's routines draw
// their look at the print scale, vector by vector. The canvas font keeps its
// printed size. The caller's mapping comes back when the view ends.
#include <cstdint>

#include "platform/graphics/canvas.h"
#include "platform/system/geometry.h"

class TScreenPixelsOnPage {
 public:
  // Origin is the box's top-left corner in page units (y up).
  TScreenPixelsOnPage(TCanvas* Canvas, TPoint Origin, double Scale);
  ~TScreenPixelsOnPage();
  TScreenPixelsOnPage(const TScreenPixelsOnPage&) = delete;
  TScreenPixelsOnPage& operator=(const TScreenPixelsOnPage&) = delete;

  // A rectangle of the page (y up) in the view's screen pixels (y down).
  TRect FromPage(const TRect& R) const;

 private:
  TCanvas* FCanvas;
  TPoint FOrigin;
  double FScale;
  int32_t FMapMode;
  TPoint FWindowOrg, FViewportOrg;
  TSize FWindowExt, FViewportExt;
  int32_t FFontHeight;
};
