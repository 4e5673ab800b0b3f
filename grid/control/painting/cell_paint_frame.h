#pragma once
// The state of painting one cell: what the cell painter resolves once and
// every layer (faces, buttons, text, graphic, borders, tree lines,
// decorations) reads or moves. It lives for one PaintCellContent call.
#include <cstdint>

#include "grid/model/cell_graphic.h"
#include "grid/model/cell_types.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/controls/alignment.h"
#include "platform/ui/grids/grid_types.h"

struct CellPaintFrame {
  TCanvas* Canvas = nullptr;

  // Where: the displayed column as received, the real column behind it, the
  // displayed row and the row a persistent disjunct row selection looks at.
  int32_t DCol = 0;
  int32_t RCol = 0;
  int32_t ARow = 0;
  int32_t SelRow = 0;

  // The working rectangle: its edges move as layers claim space (scroll
  // bar, buttons, row indicator, graphic).
  TRect R{};
  // The draw state from the cell frame, updated by the visual properties.
  TGridDrawState AState{};

  // The visual properties. Color is the brush colour they gave (the canvas
  // brush carries it as well); Font is the canvas font they set up.
  TColor Color = clWhite;
  TColor ColorTo = clNone;
  TColor MirrorColor = clNone;
  TColor MirrorColorTo = clNone;
  TFont* Font = nullptr;
  TAlignment HA = taLeftJustify;
  TVAlignment VA = vtaTop;
  bool WW = false;
  TCellGradientDirection GD = GradientVertical;

  // The brush and font colours right after the visual properties and the
  // zoom; they come back before the borders are drawn.
  TColor SavedBrushColor = clWhite;
  TColor SavedFontColor = clBlack;

  bool IsFixedCell = false;
  // The cell lies in the filter row and its column has filter values.
  bool FilterHasValues = false;

  // The graphic layout of the cell.
  TCellGraphic* Graphic = nullptr;
  int32_t GraphicWidth = 0;
  int32_t GraphicHeight = 0;
  TCellHAlign GraphicHAlign = haLeft;
  TCellVAlign GraphicVAlign = vaTop;
  bool TextAllowed = true;

  // The in-cell scroll bar: whether the cell has one and its position.
  bool HasScrollBar = false;
  int32_t ScrollPosition = 0;

  // Set by the text layer: the width of the text drawn, the height of one of
  // its lines and the colour of a link in it.
  int32_t TextExtentX = 0;
  int32_t TextLineHeight = 0;
  TColor LinkColor = clBlue;
};
