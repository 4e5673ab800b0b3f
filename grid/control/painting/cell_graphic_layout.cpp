// The room a cell's graphic takes while the cell is painted and whether the
// cell's text is shown beside it.
#include "grid/control/cellobjects/rating_stars.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/grid_cell_object.h"
#include "grid/options/control_look.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/image_list.h"

namespace {

// Anything that is not a TGraphic, null included, fails the cast and measures 0 by 0.
TPoint ObjectGraphicSize(const TObject* object) {
  if (const auto* graphic = dynamic_cast<const TGraphic*>(object)) return {graphic->Width(), graphic->Height()};
  return {0, 0};
}

}  // namespace

// ACol is a real column, while ARow is a displayed row. Without a graphic the size is zeroed and
// text allowed, but HAlign and VAlign keep the caller's values, so the caller must initialise
// them.
TCellGraphic* TRevUvarorEvur::GetCellGraphicLayout(int32_t ACol, int32_t ARow, int32_t& Width, int32_t& Height,
                                                   bool& TextAllowed, TCellHAlign& HAlign, TCellVAlign& VAlign) {
  Width = 0;
  Height = 0;
  TextAllowed = true;
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return nullptr;
  HAlign = graphic->CellHAlign();
  VAlign = graphic->CellVAlign();
  TPoint size{0, 0};
  const int32_t checkSize = Priv->FControlLook->CheckSize();
  switch (graphic->CellType()) {
    case ctBitmap: size = ObjectGraphicSize(graphic->CellBitmap()); break;
    case ctIcon: size = ObjectGraphicSize(graphic->CellIcon()); break;
    case ctImageList:
    case ctDataImage:
      // Without an image list the size stays 0 by 0, yet a ctDataImage cell still hides its text.
      if (TCustomImageList* images = CellImageList()) size = {images->Width(), images->Height()};
      TextAllowed = graphic->CellType() != ctDataImage;
      break;
    case ctCheckBox:
    case ctTriStateCheckBox: size = {checkSize, checkSize}; break;
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
      size = {checkSize, checkSize};
      TextAllowed = false;
      break;
    case ctRotated:
    case ctRadio:
    case ctProgress:
    case ctRangeIndicator:
    // These kinds reserve no room: size stays 0 by 0 and only the text is suppressed.
    case ctXPProgress: TextAllowed = false; break;
    case ctImages: size = TRevUvarorEvurSteps(*this).ImagesSize(*graphic); break;
    case ctPicture:
    case ctFilePicture:
      // ACol has to be mapped back because ColWidths is indexed by displayed column; the last
      // argument tells whether the cell has text.
      size = graphic->GetPictureSize(ColWidths(RealToDisplCol(ACol)), RowHeights(ARow), !Cells(ACol, ARow).empty());
      break;
    case ctButton:
    case ctBitButton: {
      // The index packs the button's width in the low 16 bits and its height in the high 16:
      // 0x00140050 gives 80 by 20. The unsigned cast keeps the shift from extending a sign bit
      // into the height.
      const auto packed = static_cast<uint32_t>(graphic->CellIndex());
      size = {static_cast<int32_t>(packed & 0xFFFF), static_cast<int32_t>(packed >> 16)};
      break;
    }
    case ctProgressPie: size = {20, 20}; break;
    case ctInterface:
      if (auto* object = dynamic_cast<IGridCellObject*>(graphic->CellBitmap()))
        size = {object->GetWidth(), object->GetHeight()};
      break;
    case ctRadioButton: size = {Priv->FControlLook->RadioSize() + 4, Priv->FControlLook->RadioSize() + 4}; break;
    case ctShape: {
      // A square fills the row height less the vertical offset at top and bottom: height 22 with
      // offset 2 gives 18.
      const int32_t side = RowHeights(ARow) - 2 * Priv->FXYOffset.y;
      size = {side, side};
      break;
    }
    case ctRating:
      size = {RatingRowWidth(graphic->CellAngle()), kRatingStarSize};
      TextAllowed = false;
      break;
    default: break;
  }
  Width = size.x;
  Height = size.y;
  return graphic;
}
