/*
 * Decides whether a grid has a border frame and draws it as one-pixel rings in window coordinates.
 */
#include "grid/control/frame/border_frame.h"

#include "platform/graphics/graphics_objects.h"

bool DrawsBorderFrame(TGridLook Look, TBorderStyle Style, TColor Border, bool Flat) {
  // The range test takes in every look valued from glZUV to glOffice2007, so it depends on the
  // order of TGridLook.
  const bool themedLook = Look == glSoft || (Look >= glZUV && Look <= glOffice2007);
  return themedLook && Style != bsNone && Border != clNone && !Flat;
}

void PaintBorderFrame(TCanvas& Canvas, int32_t Width, int32_t Height, const TBorderFrameLook& Look) {
  const int32_t w = Width, h = Height;
  Canvas.Pen()->SetStyle(psSolid);
  Canvas.Pen()->SetMode(pmCopy);
  Canvas.Pen()->SetWidth(1);
  Canvas.Pen()->SetColor(Look.Border);
  if (Look.FitCellsInGrid) {
    // In a window 100 pixels wide the inner ring's right side is at x = 98 and the outer ring's at
    // 99.
    Canvas.Polyline({{1, h}, {1, 1}, {w - 2, 1}, {w - 2, h - 2}, {1, h - 2}});
    if (!Look.HasParent) return;
    Canvas.Pen()->SetColor(Look.ParentColor);
    Canvas.Polyline({{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
  } else if (Look.Themed) {
    Canvas.Polyline({{0, h - 1}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
  }
}
