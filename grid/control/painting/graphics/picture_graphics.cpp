// Cell graphics that are pictures: bitmaps, icons, image-list images,
// pictures, file pictures and objects that draw themselves.
#include <limits>
#include <optional>

#include "grid/control/core/grid_control.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/graphics/cell_glyphs.h"
#include "grid/control/painting/graphics/cell_graphic_kinds.h"
#include "grid/control/painting/graphics/cell_graphic_values.h"
#include "grid/model/file_picture.h"
#include "grid/model/grid_cell_object.h"
#include "grid/model/int_list.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/picture.h"

namespace {

// Image Index of the list with its top-left at (X, Y).
void DrawListImage(TCellGraphicContext& C, TCustomImageList& Images, int32_t Index, int32_t X, int32_t Y) {
  C.Grid.DrawUnmirrored({X, Y, X + Images.Width(), Y + Images.Height()},
                        [&](const TRect& at) { Images.Draw(C.Canvas, at.Left, at.Top, Index, true); });
}

}  // namespace

// Bitmaps, icons, images of the image list and pictures of a mirrored grid
// keep their own direction and take the mirrored place.
void DrawBitmapGraphic(TCellGraphicContext& C) {
  auto* bitmap = dynamic_cast<TBitmap*>(C.Graphic.CellBitmap());
  if (!bitmap || bitmap->Empty()) return;
  C.Grid.DrawUnmirrored(C.G, [&](const TRect& G) {
    if (C.Graphic.CellTransparent())
      DrawGlyphTransparent(C.Canvas, bitmap, G.Left, G.Top);
    else
      C.Canvas->Draw(G.Left, G.Top, bitmap);
  });
}

void DrawIconGraphic(TCellGraphicContext& C) {
  auto* icon = dynamic_cast<TIcon*>(C.Graphic.CellIcon());
  if (icon) C.Grid.DrawUnmirrored(C.G, [&](const TRect& G) { C.Canvas->Draw(G.Left, G.Top, icon); });
}

void DrawImageListGraphic(TCellGraphicContext& C, int32_t Index) {
  TCustomImageList* images = C.Grid.CellImageList();
  if (!images || Index < 0 || Index >= images->Count()) return;
  DrawListImage(C, *images, Index, C.G.Left, C.G.Top);
}

void DrawDataImageGraphic(TCellGraphicContext& C) {
  // A value that is no integer, or that the index takes out of the
  // integers, names no image.
  const std::optional<int32_t> value = GraphicCellInt(C.Grid, C.Frame.RCol, C.Frame.ARow);
  if (!value) return;
  const int64_t index = int64_t(*value) + C.Graphic.CellIndex();
  if (index < 0 || index > std::numeric_limits<int32_t>::max()) return;
  DrawImageListGraphic(C, int32_t(index));
}

void DrawImagesGraphic(TCellGraphicContext& C) {
  TCustomImageList* images = C.Grid.CellImageList();
  auto* indexes = dynamic_cast<TIntList*>(C.Graphic.CellBitmap());
  if (!images || !indexes) return;
  int32_t x = C.G.Left, y = C.G.Top;
  for (int32_t i = 0; i < indexes->Count(); ++i) {
    const int32_t index = indexes->Items(i);
    if (index >= 0 && index < images->Count()) DrawListImage(C, *images, index, x, y);
    if (C.Graphic.CellBoolean())
      x += images->Width();
    else
      y += images->Height();
  }
}

void DrawPictureGraphic(TCellGraphicContext& C) {
  auto* picture = dynamic_cast<TPicture*>(C.Graphic.CellBitmap());
  if (!picture || !picture->Graphic()) return;
  C.Grid.DrawUnmirrored(C.G, [&](const TRect& G) {
    if (C.Graphic.CellAngle() != 0)
      C.Canvas->StretchDraw(G, picture->Graphic());
    else
      C.Canvas->Draw(G.Left, G.Top, picture->Graphic());
  });
}

void DrawFilePictureGraphic(TCellGraphicContext& C) {
  if (auto* picture = dynamic_cast<TFilePicture*>(C.Graphic.CellBitmap())) picture->DrawPicture(C.Canvas, C.G);
}

void DrawInterfaceGraphic(TCellGraphicContext& C) {
  auto* object = dynamic_cast<IGridCellObject*>(C.Graphic.CellBitmap());
  if (!object) return;
  object->Draw(C.Canvas, {C.GR.Left - 1, C.GR.Top - 1, C.GR.Right, C.GR.Bottom}, &C.Grid,
               C.Frame.AState.Contains(gdSelected), C.Frame.RCol, C.Frame.ARow);
}
