// Cell graphics that show a value (progress bars of every look, dials,
// balance bars, shapes, star ratings) and objects that draw themselves, on
// the printed page: the screen painter's own routines draw them in screen
// pixels scaled by the print scale onto the cell's room.
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/graphics/cell_graphic_kinds.h"
#include "grid/printing/print_engine.h"
#include "grid/printing/screen_pixels_on_page.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"

void TGridPrintEngine::DrawScreenGraphic(int32_t ACol, int32_t RCol, int32_t ARow, const TCellGraphic& Graphic,
                                         const TRect& Room, const TRect& G) {
  TPen savedPen;
  savedPen.Assign(FCanvas->Pen());
  {
    TScreenPixelsOnPage view(FCanvas, {Room.Left, Room.Top}, FP);
    CellPaintFrame frame;
    frame.Canvas = FCanvas;
    frame.DCol = ACol;
    frame.RCol = RCol;
    frame.ARow = ARow;
    frame.SelRow = ARow;
    frame.R = view.FromPage(Room);
    frame.Color = FCanvas->Brush()->Color();
    frame.Font = FCanvas->Font();
    TRect room = frame.R;
    // An object draws from one pixel above and left of the room it is given.
    if (Graphic.CellType() == ctInterface) room = {room.Left + 1, room.Top + 1, room.Right, room.Bottom};
    TCellGraphicContext context{FGrid, frame, FCanvas, Graphic, room, view.FromPage(G)};
    switch (Graphic.CellType()) {
      case ctProgress: DrawProgressGraphic(context); break;
      case ctXPProgress: DrawXPProgressGraphic(context); break;
      case ctProgressPie: DrawProgressPieGraphic(context); break;
      case ctRangeIndicator: DrawRangeIndicatorGraphic(context); break;
      case ctShape: DrawShapeGraphic(context); break;
      case ctRating: DrawRatingGraphic(context); break;
      case ctInterface: DrawInterfaceGraphic(context); break;
      default: break;
    }
  }
  FCanvas->Pen()->Assign(&savedPen);
}
