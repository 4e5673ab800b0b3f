#pragma once
// The drawing of each kind of cell graphic, given where the painter placed
// it. The painter (cell_graphic_painter.cpp) picks the routine by kind.
#include "grid/model/cell_graphic.h"
#include "platform/graphics/canvas.h"

class TRevUvarorEvur;
struct CellPaintFrame;

struct TCellGraphicContext {
  TRevUvarorEvur& Grid;
  CellPaintFrame& Frame;
  TCanvas* Canvas;
  const TCellGraphic& Graphic;
  TRect GR;  // the cell's room for the graphic
  TRect G;   // where the graphic was placed
};

// Bitmaps, icons, images of the cell's image list, pictures and objects
// that draw themselves.
void DrawBitmapGraphic(TCellGraphicContext& C);
void DrawIconGraphic(TCellGraphicContext& C);
void DrawImageListGraphic(TCellGraphicContext& C, int32_t Index);
// The image of the cell's value, counted from the graphic's index.
void DrawDataImageGraphic(TCellGraphicContext& C);
void DrawImagesGraphic(TCellGraphicContext& C);
void DrawPictureGraphic(TCellGraphicContext& C);
void DrawFilePictureGraphic(TCellGraphicContext& C);
void DrawInterfaceGraphic(TCellGraphicContext& C);

// Values shown as pictures: progress bars, dials, balance bars, shapes,
// star ratings and the comment marker.
void DrawProgressGraphic(TCellGraphicContext& C);
void DrawXPProgressGraphic(TCellGraphicContext& C);
void DrawProgressPieGraphic(TCellGraphicContext& C);
void DrawRangeIndicatorGraphic(TCellGraphicContext& C);
void DrawShapeGraphic(TCellGraphicContext& C);
void DrawRatingGraphic(TCellGraphicContext& C);
void DrawCommentGraphic(TCellGraphicContext& C);
// A percentage clamped to 0..100.
double Limit(double Value);

// Tree nodes and buttons.
void DrawNodeGraphic(TCellGraphicContext& C);
void DrawButtonGraphic(TCellGraphicContext& C);
