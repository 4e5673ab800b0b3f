#pragma once
// Puts a font into a canvas for as long as it lives and gives the canvas its
// own font back after.
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"

class TCanvasFontLoan {
 public:
  TCanvasFontLoan(TCanvas* Canvas, TFont* Font) : FCanvas(Canvas) {
    FOwnFont.Assign(Canvas->Font());
    Canvas->Font()->Assign(Font);
  }
  ~TCanvasFontLoan() { FCanvas->Font()->Assign(&FOwnFont); }
  TCanvasFontLoan(const TCanvasFontLoan&) = delete;
  TCanvasFontLoan& operator=(const TCanvasFontLoan&) = delete;

 private:
  TCanvas* FCanvas;
  TFont FOwnFont;
};
