/*
 * Places the graphic of a grid cell on the sheet as an image. ExportCellPicture gets the graphic
 * from CellPictureGraphic, works out its offsets from the drawn size and the cell size, and has
 * PictureData encode it. A cell without a graphic, or with an empty one, adds nothing to the
 * sheet.
 */
#include "grid/excelio/sheet_cell_pictures.h"

#include <algorithm>
#include <memory>

#include "grid/control/cellobjects/interfaced_cell_bitmap.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/png_image.h"
#include "platform/rtl/memory_stream.h"
#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/interface/image_placement.h"

namespace {

// The graphic a cell shows as a picture; Owned keeps one made for the call.
TGraphic* CellPictureGraphic(TRevUvarorEvur& Grid, const TCellGraphic& Graphic, int32_t RealCol, int32_t Row,
                             std::unique_ptr<TGraphic>& Owned) {
  // Bitmap and picture cells return an object that is not handed to Owned; image list and
  // interfaced cells return one that lives only as long as Owned does. An object of an unexpected
  // type gives null and so no picture.
  switch (Graphic.CellType()) {
    case ctBitmap: return dynamic_cast<TGraphic*>(Graphic.CellBitmap());
    case ctPicture: {
      auto* picture = dynamic_cast<TPicture*>(Graphic.CellBitmap());
      return picture ? picture->Graphic() : nullptr;
    }
    case ctImageList: {
      TCustomImageList* images = Grid.CellImageList();
      // An index outside the image list means no picture, not an error.
      if (!images || Graphic.CellIndex() < 0 || Graphic.CellIndex() >= images->Count()) return nullptr;
      auto bitmap = std::make_unique<TBitmap>();
      images->GetBitmap(Graphic.CellIndex(), bitmap.get());
      Owned = std::move(bitmap);
      return Owned.get();
    }
    case ctInterface: Owned = InterfacedCellBitmap(Grid, Graphic, RealCol, Row); return Owned.get();
    default: return nullptr;
  }
}

ByteArray PictureData(TGraphic& Graphic, TXlsImgTypes& Type) {
  TMemoryStream stream;
  if (dynamic_cast<TPngImage*>(&Graphic)) {
    Type = xli_Png;
    Graphic.SaveToStream(stream);
  } else if (dynamic_cast<TJPEGImage*>(&Graphic)) {
    Type = xli_Jpeg;
    Graphic.SaveToStream(stream);
  } else {
    // Other graphics are first drawn on a bitmap of their own pixel size, from which the JPEG is
    // then made.
    Type = xli_Jpeg;
    TBitmap bitmap(Graphic.Width(), Graphic.Height());
    bitmap.Canvas()->Draw(0, 0, &Graphic);
    TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.SaveToStream(stream);
  }
  return ByteArray(stream.Memory(), stream.Memory() + stream.Size());
}

}  // namespace

int32_t PictureOffset(int32_t Cell, int32_t Picture, bool AtEnd, bool Centred) {
  // In a cell of 100, a picture of 30 starts at 70 at the end, at 35 centred and at 1 otherwise. A
  // picture of 120 starts at 0 at the end and at 1 when centred.
  if (AtEnd) return std::max(Cell - Picture, 0);
  if (Centred && Picture < Cell) return (Cell - Picture) / 2;
  return 1;
}

void ExportCellPicture(TExcelFile& File, TRevUvarorEvur& Grid, int32_t RealCol, int32_t Row, int32_t FileRow,
                       int32_t FileCol) {
  const TCellGraphic* graphic = Grid.GetCellGraphic(RealCol, Row);
  if (!graphic) return;
  std::unique_ptr<TGraphic> owned;
  TGraphic* picture = CellPictureGraphic(Grid, *graphic, RealCol, Row, owned);
  if (!picture || picture->Empty()) return;

  const TPoint size = Grid.CalcCellGraphicRect(RealCol, Row, 1.0, Grid.AllColWidths(RealCol), Grid.RowHeights(Row));
  if (size.x <= 0 || size.y <= 0) return;
  const TSize cell = StoredCellSize(Grid, RealCol, Row);
  const int32_t dx = PictureOffset(cell.cx, size.x, graphic->CellHAlign() == haRight, graphic->CellHAlign() == haCenter);
  const int32_t dy =
      PictureOffset(cell.cy, size.y, graphic->CellVAlign() == vaBottom, graphic->CellVAlign() == vaCenter);

  TXlsImgTypes type = xli_Unknown;
  const ByteArray data = PictureData(*picture, type);
  TImageProperties anchor;
  // Vertical values come before horizontal ones here, dy before dx and height before width; a swap
  // would still compile, as all are integers.
  CalcImageProperties(&File, FileRow, FileCol, dy, dx, size.y, size.x, anchor);
  File.AddImage(data, type, anchor, at_MoveAndDontResize);
}
