// Buttons in cells: plain buttons with a caption, buttons with a bitmap,
// and the small expand button with its chevron.
#include "grid/control/core/grid_control.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/graphics/cell_glyphs.h"
#include "grid/control/painting/graphics/cell_graphic_kinds.h"
#include "grid/options/control_look.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/draw_text.h"
#include "platform/rtl/variant.h"
#include "rendering/drawing/button_faces.h"

namespace {

constexpr int32_t kExpandButton = 13;

const TColorTone& ToneOfState(const TColorTones& Tones, int32_t State) {
  switch (State) {
    case bfsHot: return Tones.Hover;
    case bfsDown: return Tones.Selected;
    case bfsDisabled: return Tones.Disabled;
    default: return Tones.Background;
  }
}

// The chevron of the expand button whose face is Button.
void DrawChevron(TCanvas* Canvas, const TRect& Button, bool Expanded) {
  const int32_t right = Button.Right, top = Button.Top;
  Canvas->Pen()->SetColor(clBlack);
  if (!Expanded) {
    Canvas->MoveTo(right - 10, top + 5);
    Canvas->LineTo(right - 7, top + 8);
    Canvas->LineTo(right - 3, top + 4);
  } else {
    Canvas->MoveTo(right - 10, top + 8);
    Canvas->LineTo(right - 7, top + 5);
    Canvas->LineTo(right - 3, top + 9);
  }
}

}  // namespace

void DrawButtonGraphic(TCellGraphicContext& C) {
  TRevUvarorEvur& grid = C.Grid;
  const TControlLook& look = *grid.ControlLook();
  const TCellType kind = C.Graphic.CellType();
  // The expand button keeps to the room's top-right corner whatever the placement.
  if (kind == ctExpand) C.G = {C.GR.Right - kExpandButton, C.GR.Top, C.GR.Right, C.GR.Top + kExpandButton};
  // The button's place in the cell, kept for hit testing.
  const int32_t dx = C.G.Left - C.Frame.R.Left, dy = C.G.Top - C.Frame.R.Top;
  if (C.Frame.Graphic == &C.Graphic)
    C.Frame.Graphic->SetCellValue(double((int64_t(dy & 0xFFFF) << 16) | (dx & 0xFFFF)));

  const TColor oldBrush = C.Canvas->Brush()->Color();
  C.Canvas->Brush()->SetColor(clBtnFace);
  bool enabled = true;
  if (!look.NoDisabledButtonLook()) grid.DoCanEditCell(C.Frame.RCol, C.Frame.ARow, enabled);
  int32_t style = look.FlatButton() ? bfkFlat : grid.IsWinXP() ? bfkVisualStyle : bfkClassic;
  if (grid.Flat() && grid.ColorTones().Background.BrushColor != clNone) style = bfkTones;
  int32_t state = C.Graphic.CellBoolean() ? bfsDown : bfsNormal;
  // The button under the mouse lights up.
  if (state == bfsNormal && grid.HoverButton() == TPoint{C.Frame.DCol, C.Frame.ARow}) state = bfsHot;
  if (!enabled && kind != ctExpand) state = bfsDisabled;
  HWND window = grid.HandleAllocated() ? grid.Handle() : nullptr;
  // A mirrored grid draws the button, its caption and its chevron the right
  // way round at the mirrored place; the offset kept above stays as laid out.
  grid.DrawUnmirrored(C.G, [&](const TRect& face) {
    DrawPlainButtonFace(C.Canvas, window, face, uint8_t(style), uint8_t(state), grid.ColorTones());
    if (kind == ctExpand) {
      const Variant& expanded = C.Graphic.CellVar();
      DrawChevron(C.Canvas, face, !(expanded.VType() == varBoolean && !expanded.AsBoolean()));
      return;
    }
    TRect G = face;
    if (state == bfsDown) G = {G.Left + 1, G.Top + 1, G.Right + 1, G.Bottom + 1};
    if (kind == ctBitButton) {
      if (auto* bitmap = dynamic_cast<TBitmap*>(C.Graphic.CellBitmap()); bitmap && !bitmap->Empty()) {
        DrawGlyphTransparent(C.Canvas, bitmap, G.Left + 1, G.Top + 1);
        G.Left += bitmap->Width() + 2;
      }
    }
    const String& caption = C.Graphic.CellText();
    if (style == bfkTones) C.Canvas->Font()->SetColor(ToneOfState(grid.ColorTones(), state).TextColor);
    HDC dc = C.Canvas->RealizedHandle();
    SetBkMode(dc, TRANSPARENT);
    TRect text{G.Left + 1, G.Top, G.Right, G.Bottom};
    const bool multiline = caption.find(u'\r') != String::npos;
    DrawText(dc, caption, &text, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | (multiline ? DT_WORDBREAK : DT_SINGLELINE));
  });
  C.Canvas->Brush()->SetColor(oldBrush);
}
