#pragma once
// `TMirroredAboutCell`: while it lives, what is drawn on a canvas read left to
// right is mirrored about a cell's rectangle, as a mirrored canvas mirrors
// it (the pen one pixel right of the mirror image, fills on it). A grid read
// right to left paints its own cells through a mirrored canvas; a canvas
// that places the cells at their mirrored places itself (the footer strip's)
// takes this scope, so that the lines a cell draws at one side land on the
// other. A mirrored canvas, or a grid read left to right, leaves the canvas
// as it is.
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"

class TMirroredAboutCell {
 public:
  TMirroredAboutCell(TCanvas* Canvas, const TRect& Cell, bool RightToLeft) {
    if (!RightToLeft || Canvas->CanvasOrientation() == coRightToLeft) return;
    FDC = Canvas->Handle();
    FMapMode = GetMapMode(FDC);
    GetWindowOrgEx(FDC, &FWindowOrg);
    GetWindowExtEx(FDC, &FWindowExt);
    // x is taken as Left + Right - x by the mapping the canvas had.
    SetMapMode(FDC, MM_ANISOTROPIC);
    SetWindowExtEx(FDC, -FWindowExt.cx, FWindowExt.cy, nullptr);
    SetWindowOrgEx(FDC, Cell.Left + Cell.Right - FWindowOrg.x, FWindowOrg.y, nullptr);
  }
  ~TMirroredAboutCell() {
    if (!FDC) return;
    SetMapMode(FDC, FMapMode);
    SetWindowExtEx(FDC, FWindowExt.cx, FWindowExt.cy, nullptr);
    SetWindowOrgEx(FDC, FWindowOrg.x, FWindowOrg.y, nullptr);
  }
  TMirroredAboutCell(const TMirroredAboutCell&) = delete;
  TMirroredAboutCell& operator=(const TMirroredAboutCell&) = delete;

 private:
  HDC FDC = nullptr;  // set only while the mirror is on
  int32_t FMapMode = MM_TEXT;
  TPoint FWindowOrg;
  TSize FWindowExt;
};
