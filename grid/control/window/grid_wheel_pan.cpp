// Middle-button panning: the press starts it at the mouse, a 10-ms timer
// steps the view (or the current cell) towards where the mouse rests more
// than five pixels away, and any press or key ends it.
#include <array>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Must differ from GridTimerID: PanMessage tells its own ticks from the grid timer's by this
// number alone.
constexpr uintptr_t kPanTimer = 999;
constexpr UINT kPanInterval = 10;
// How far the mouse may rest from the origin without panning.
constexpr int32_t kPanDeadZone = 5;
// DrawPanGlyph centres the picture by this size and InvalidatePanGlyph clears a square of it, so a
// larger picture would leave its rim behind.
constexpr int32_t kGlyphSize = 32;
// Also the middle entry of the table below; PanStep compares with it to use the cursor
// StartPanning loaded.
constexpr intptr_t kPanNeutralCursor = 8000;

// The pan cursors by vertical and horizontal direction (-1, 0, +1 each).
intptr_t PanCursorId(int32_t v, int32_t h) {
  // Directions are shifted by one to index the table: up and right, v = -1 and h = 1, reads row 0,
  // column 2, which is 8005.
  static constexpr std::array<std::array<intptr_t, 3>, 3> ids{{
      {8006, 8004, 8005},  // up: left, straight, right
      {8002, 8000, 8003},  // level
      {8008, 8001, 8007},  // down
  }};
  return ids[v + 1][h + 1];
}

// The edge of the dead zone still counts as resting: from 100, the positions 95 to 105 give 0, 94
// gives -1 and 106 gives 1.
int32_t PanDirection(int32_t from, int32_t to) {
  if (to < from - kPanDeadZone) return -1;
  if (to > from + kPanDeadZone) return 1;
  return 0;
}

}  // namespace

// True only for a tick of the pan timer, which is used up here. Presses and keys start or end the
// panning but answer false, so they keep their usual effect as well.
bool TRevUvarorEvurSteps::PanMessage(TMessage& Message) {
  if (Priv->FWheelMessage == 0 || Priv->FIntelliPan == ipNone) return false;
  const bool panning = Priv->FWheelPanning;
  switch (Message.Msg) {
    case WM_TIMER:
      // Only the pan timer steps: the grid timer and others keep their work.
      if (!panning || Message.WParam != kPanTimer) return false;
      PanStep();
      return true;
    case WM_MBUTTONDOWN:
      if (!panning) {
        // A grid with nothing but fixed rows has nothing to pan through, so the press does not
        // start it.
        if (G.RowCount() > G.FixedRows()) StartPanning(LParamToPoint(Message.LParam));
        return false;
      }
      StopPanning();
      return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
      if (panning) StopPanning();
      return false;
    default: return false;
  }
}

void TRevUvarorEvurSteps::StartPanning(TPoint Origin) {
  if (!G.HandleAllocated()) return;
  Priv->FPanCursor = LoadCursor(nullptr, kPanNeutralCursor);
  // The cursor shown until now is kept for StopPanning to put back.
  Priv->FPrevCursor = ::SetCursor(Priv->FPanCursor);
  Priv->FWheelPanning = true;
  SetTimer(G.Handle(), kPanTimer, kPanInterval, nullptr);
  // Set before the glyph is drawn, which is centred on this point; PanStep measures the mouse
  // against it, in client coordinates.
  Priv->FWheelPanPos = Origin;
  ::SetCapture(G.Handle());
  G.SetShowHint(false);
  G.DrawPanGlyph();
}

void TRevUvarorEvurSteps::StopPanning() {
  // The capture may have passed to another window since the start; only the grid's own is
  // released.
  if (GetCapture() == G.Handle()) ReleaseCapture();
  if (G.HandleAllocated()) KillTimer(G.Handle(), kPanTimer);
  ::SetCursor(Priv->FPrevCursor);
  G.SetShowHint(true);
  Priv->FWheelPanning = false;
  // Needs the origin unchanged, since the square to repaint is worked out from it.
  G.InvalidatePanGlyph();
}

// Moves at most one column and one row per tick, however far the mouse is; a direction the pan
// mode excludes stays 0.
void TRevUvarorEvurSteps::PanStep() {
  const TGridRect before = G.Selection();
  const TPoint mouse = G.ScreenToClient(GetCursorPosition());
  const int32_t v = Priv->FIntelliPan == ipHorizontal ? 0 : PanDirection(Priv->FWheelPanPos.y, mouse.y);
  const int32_t screenH = Priv->FIntelliPan == ipVertical ? 0 : PanDirection(Priv->FWheelPanPos.x, mouse.x);
  // Read right to left, the later columns lie left of the origin; the cursor
  // still points where the mouse rests.
  const int32_t h = G.UseRightToLeftAlignment() ? -screenH : screenH;
  // Footer rows and fixed right columns are left out: of 20 rows with 2 footers, 17 is the last
  // data row.
  const int32_t lastDataRow = G.RowCount() - Priv->FFixedFooters - 1,
                lastDataCol = G.ColCount() - Priv->FFixedRightCols - 1;
  // The current cell is kept inside the scrollable area.
  if (G.Row() > lastDataRow) G.SetRow(lastDataRow);
  // Checked after the upper limit, so the first scrollable row wins when there are no data rows:
  // with 3 rows, 1 fixed and 2 footers, the limit is 0 and row 1 is set.
  if (G.Row() < G.FixedRows()) G.SetRow(G.FixedRows());
  if (G.Col() > lastDataCol) G.SetCol(lastDataCol);
  if (G.Col() < G.FixedCols()) G.SetCol(G.FixedCols());
  if (Priv->FMouseActions->WheelAction() == waScroll) {
    const int32_t maxLeft = G.ColCount() - G.VisibleColCount(), maxTop = G.RowCount() - G.VisibleRowCount();
    if (h != 0 && (h < 0 ? G.LeftCol() > G.FixedCols() : G.LeftCol() < maxLeft)) {
      // The glyph is painted straight over the cells, and scrolling would carry its pixels along;
      // its square is marked for repainting before the view moves.
      G.InvalidatePanGlyph();
      const int32_t left = G.LeftCol() + h;
      if (left >= G.FixedCols() && left <= maxLeft) G.SetLeftCol(left);
    }
    if (v != 0 && (v < 0 ? G.TopRow() > G.FixedRows() : G.TopRow() < maxTop)) {
      G.InvalidatePanGlyph();
      const int32_t top = G.TopRow() + v;
      if (top >= G.FixedRows() && top <= maxTop) G.SetTopRow(top);
    }
  } else {
    if (h != 0 && (h < 0 ? G.Col() > G.FixedCols() : G.Col() < lastDataCol)) {
      const int32_t col = G.Col() + h;
      // A move within view scrolls nothing and leaves the glyph in place. With left column 4 and 5
      // visible, only a column outside 4 to 8 has its square repainted.
      if (col < G.LeftCol() || col >= G.LeftCol() + G.VisibleColCount()) G.InvalidatePanGlyph();
      if (col >= G.FixedCols() && col <= G.ColCount() - 1) G.SetCol(col);
    }
    if (v != 0 && (v < 0 ? G.Row() > G.FixedRows() : G.Row() < lastDataRow)) {
      const int32_t row = G.Row() + v;
      if (row < G.TopRow() || row >= G.TopRow() + G.VisibleRowCount()) G.InvalidatePanGlyph();
      if (row >= 0 && row <= G.RowCount() - 1) G.SetRow(row);
    }
  }
  // Uses the direction on the screen, not the mirrored one that moved the columns.
  const intptr_t cursor = PanCursorId(v, screenH);
  ::SetCursor(cursor == kPanNeutralCursor ? Priv->FPanCursor : LoadCursor(nullptr, cursor));
  G.DrawPanGlyph();
  const TGridRect after = G.Selection();
  if (!(after == before)) G.DoSelectionChanged(after.Left, after.Top, after.Right, after.Bottom);
}

// Paints outside the grid's own painting, so any repaint of these cells wipes the glyph; that is
// why each pan step draws it again.
void TRevUvarorEvur::DrawPanGlyph() {
  if (!HandleAllocated()) return;
  TBitmap glyph;
  glyph.LoadFromResourceName(Priv->FIntelliPan == ipHorizontal ? u"INTLI2"
                             : Priv->FIntelliPan == ipBoth     ? u"INTLI1"
                                                               : u"INTLI3");
  // The top left pixel names the colour left out, so the picture must have its background there.
  glyph.SetTransparentColor(glyph.Canvas()->Pixels(0, 0));
  glyph.SetTransparentMode(tmFixed);
  glyph.SetTransparent(true);
  Canvas()->Draw(Priv->FWheelPanPos.x - kGlyphSize / 2, Priv->FWheelPanPos.y - kGlyphSize / 2, &glyph);
}

// Right and bottom edges lie outside the rectangle: around 100 it runs from 84 up to 116, the 32
// pixels the glyph takes.
void TRevUvarorEvur::InvalidatePanGlyph() {
  if (!HandleAllocated()) return;
  const TRect r{Priv->FWheelPanPos.x - kGlyphSize / 2, Priv->FWheelPanPos.y - kGlyphSize / 2,
                Priv->FWheelPanPos.x + kGlyphSize / 2, Priv->FWheelPanPos.y + kGlyphSize / 2};
  ::InvalidateRect(Handle(), &r, FALSE);
}
