// The raised looks drawn over fixed cells after their content: the classic
// window edges, the light and shaded lines of the XP, ZUV and soft looks, and
// the outside lines of the fixed columns at the right.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/mirrored_outlines.h"
#include "grid/model/mirrored_about_cell.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/frame_controls.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// Each RGB channel of a colour halved.
TColor HalvedColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return RGB(GetRValue(rgb) / 2, GetGValue(rgb) / 2, GetBValue(rgb) / 2);
}

void Line(TCanvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

// The shaded bottom line and the light top and left lines of a raised
// header; the top line starts at topRight.
void PaintRaisedLines(TCanvas* canvas, const TRect& r, TColor fixedColor, int32_t topRight, bool bottomLine) {
  if (bottomLine) {
    canvas->Pen()->SetColor(HalvedColor(fixedColor));
    Line(canvas, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
  }
  canvas->Pen()->SetColor(clWhite);
  canvas->MoveTo(topRight, r.Top + 1);
  canvas->LineTo(r.Left + 1, r.Top + 1);
  canvas->LineTo(r.Left + 1, r.Bottom - 1);
}

// One-pixel lines just outside the rectangle: above and below, left and right.
void PaintOutsideLines(TCanvas* canvas, const TRect& r, TColor color, bool horizontal, bool vertical) {
  canvas->Pen()->SetColor(color);
  canvas->Pen()->SetWidth(1);
  if (horizontal) {
    Line(canvas, r.Left - 1, r.Top - 1, r.Right + 1, r.Top - 1);
    Line(canvas, r.Left - 1, r.Bottom, r.Right + 1, r.Bottom);
  }
  if (vertical) {
    Line(canvas, r.Left - 1, r.Top - 1, r.Left - 1, r.Bottom + 1);
    Line(canvas, r.Right, r.Top - 1, r.Right, r.Bottom + 1);
  }
}

}  // namespace

void TRevUvarorEvurSteps::PaintFixedCellBevel(CellPaintFrame& Frame) {
  if (!Frame.IsFixedCell || Priv->FFlat) return;
  TCanvas* canvas = Frame.Canvas;
  TRect& r = Frame.R;
  // A canvas that shows the cell of a grid read right to left at its
  // mirrored place itself takes the look mirrored about the cell's content,
  // the lines it draws beside the content included.
  const TMirroredAboutCell mirrored(canvas, r, G.UseRightToLeftAlignment());
  // The lines of the looks drawn with the pen lie where the mirror puts the
  // cell's face. The classic look's window edges are placed by the window
  // system's edge drawing and stay as they are.
  const TMirroredOutlines outlines(canvas, Priv->FLook != glClassic);
  const TGridOptions options = G.Options();
  switch (Priv->FLook) {
    case glClassic: {
      --r.Top;
      ++r.Bottom;
      --r.Left;
      HDC dc = canvas->PenAndBrushHandle();
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_LEFT);
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_TOP);
      DrawEdge(dc, &r, EDGE_RAISED, BF_RIGHT | BF_BOTTOM);
      canvas->Pen()->SetColor(clBlack);
      canvas->MoveTo(r.Right - 1, r.Top);
      canvas->LineTo(r.Right - 1, r.Bottom - 1);
      canvas->LineTo(r.Left - 1, r.Bottom - 1);
      break;
    }
    case glZUV:
    case glXP:
      ++r.Bottom;
      PaintRaisedLines(canvas, r, G.FixedColor(), r.Right - 2, options.Contains(goFixedHorzLine));
      break;
    case glSoft:
      if (!G.Ctl3D()) {
        PaintOutsideLines(canvas, r, clBlack, options.Contains(goFixedHorzLine), options.Contains(goFixedVertLine));
        break;
      }
      ++r.Right;
      ++r.Bottom;
      if (options.Contains(goFixedHorzLine)) PaintRaisedLines(canvas, r, G.FixedColor(), r.Right, true);
      if (options.Contains(goFixedVertLine)) {
        canvas->Pen()->SetColor(HalvedColor(G.FixedColor()));
        Line(canvas, r.Right - 2, r.Top, r.Right - 2, r.Bottom - 1);
        canvas->Pen()->SetColor(clWhite);
        Line(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
      }
      break;
    default: break;
  }
}

void TRevUvarorEvurSteps::PaintFixedRightColumnLines(CellPaintFrame& Frame) {
  // A grid with the 3-D look draws its own edges; Ctl3D follows Flat unless
  // the application switches it off itself.
  if (Priv->FFixedRightCols <= 0 || Priv->FLook == glClassic || G.Ctl3D()) return;
  if (Frame.RCol < G.TotalColCount() - Priv->FFixedRightCols) return;
  const TGridOptions options = G.Options();
  PaintOutsideLines(Frame.Canvas, Frame.R, Priv->FFlat ? TColor(0x808080) : clBlack, options.Contains(goFixedHorzLine),
                    options.Contains(goFixedVertLine));
}
