// The grid's paint: every cell through the base grid, then the frame of the
// cell being edited, the background of the empty area, the design-time
// panel and OnPainted.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/background.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics_objects.h"

void TRevUvarorEvur::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Pen()->SetStyle(psSolid);
  canvas->Brush()->SetStyle(bsSolid);
  TBaseGrid::Paint();
  TRevUvarorEvurSteps(*this).PaintEditingFrame();
  canvas->Pen()->SetColor(clBlack);
  const TBitmap* bitmap = Priv->FBackGround->Bitmap();
  if ((bitmap && !bitmap->Empty()) || Priv->FBackGround->ColorTo() != clNone) PaintEmptyArea();
  PaintDesignHelper();
  if (OnPainted) OnPainted(this);
}

void TRevUvarorEvurSteps::PaintEditingFrame() {
  if (!G.EditorMode()) return;
  // Only round a cell in view, where the editor shows. A cell scrolled out of
  // view (F2 on it leaves its editor hidden) has no place on the screen; the
  // frame drawn at the place CellRect gives it blotted out the cells it met.
  if (!CellOnScreen(G.Col(), G.Row())) return;
  TCanvas* canvas = G.Canvas();
  const TGridOptions options = G.Options();
  const bool lines = G.GridLineWidth() >= 1 && (options.Contains(goVertLine) || options.Contains(goHorzLine));
  canvas->Pen()->SetColor(lines ? G.GridLineColor() : G.Color());
  canvas->Rectangle(G.CellRect(G.Col(), G.Row()));
}
