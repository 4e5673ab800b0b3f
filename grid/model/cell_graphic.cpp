#include "grid/model/cell_graphic.h"

#include <algorithm>
#include <cmath>

#include "grid/model/file_picture.h"
#include "platform/graphics/picture.h"

namespace {

// Halves go to the even neighbour.
int32_t RoundEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The room a padding leaves of a cell's extent: a padding below 0 keeps
// none free, one wider than the cell leaves no room.
int32_t RoomInside(int32_t Extent, int32_t Padding) {
  return static_cast<int32_t>(std::max<int64_t>(int64_t{Extent} - std::max(Padding, 0), 0));
}

TPoint FitWithAspectRatio(int32_t w, int32_t h, int32_t cw, int32_t rh, bool shrinkOnly) {
  double rx = w <= 0 ? 1.0 : static_cast<double>(cw) / w;
  double ry = h <= 0 ? 1.0 : static_cast<double>(rh) / h;
  if (shrinkOnly) {
    rx = std::min(rx, 1.0);
    ry = std::min(ry, 1.0);
  }
  if (rx < ry) return {cw, RoundEven(h * rx)};
  return {RoundEven(w * ry), rh};
}

}  // namespace

TCellGraphic::~TCellGraphic() { FreeOwnedObjects(); }

void TCellGraphic::FreeOwnedObjects() {
  switch (FCellType) {
    case ctBitmap:
    case ctRadio:
    case ctPicture:
    case ctFilePicture:
    case ctBitButton:
      if (!FCellCreated) return;
      delete FCellBitmap;
      FCellBitmap = nullptr;
      break;
    case ctImages:
    case ctBalloon:
      delete FCellBitmap;
      FCellBitmap = nullptr;
      break;
    case ctIcon:
      if (!FCellCreated) return;
      delete FCellIcon;
      FCellIcon = nullptr;
      break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctRadioButton:
      // An attached balloon keeps its title and text list in the bitmap slot.
      if (FCellAngle != 1) return;
      delete FCellBitmap;
      FCellBitmap = nullptr;
      FCellAngle = 0;
      break;
    default: return;
  }
  FCellCreated = false;
}

const Variant& TCellGraphic::CellVar() const {
  static const Variant unassigned;
  return FCellVar ? *FCellVar : unassigned;
}

void TCellGraphic::SetCellVar(const Variant& value) {
  if (FCellVar)
    *FCellVar = value;
  else
    FCellVar = std::make_unique<Variant>(value);
}

void TCellGraphic::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCellGraphic*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
  // The objects are not copied, and the slots do not keep the old ones:
  // with the copied kind and created flag they could claim an object this
  // record never made (a lent bitmap freed with the record) or lose one it
  // did. What the record made is freed, what a caller lent it is let go.
  FreeOwnedObjects();
  FCellBitmap = nullptr;
  FCellIcon = nullptr;
  FCellType = source->FCellType;
  FCellVAlign = source->FCellVAlign;
  FCellHAlign = source->FCellHAlign;
  FCellIndex = source->FCellIndex;
  FCellTransparent = source->FCellTransparent;
  FCellValue = source->FCellValue;
  FCellAngle = source->FCellAngle;
  FCellBoolean = source->FCellBoolean;
  FCellErrFrom = source->FCellErrFrom;
  FCellErrLen = source->FCellErrLen;
  FCellText = source->FCellText;
  FCellCreated = source->FCellCreated;
}

TPoint TCellGraphic::GetPictureSize(int32_t CellWidth, int32_t CellHeight, bool /*HasText*/) const {
  int32_t w = 0, h = 0;
  if (FCellType == ctPicture) {
    const auto* picture = dynamic_cast<const TPicture*>(FCellBitmap);
    if (!picture) return {0, 0};
    w = picture->Width();
    h = picture->Height();
  } else if (FCellType == ctFilePicture) {
    const auto* picture = dynamic_cast<const TFilePicture*>(FCellBitmap);
    if (!picture) return {0, 0};
    w = picture->Width();
    h = picture->Height();
  } else {
    return {0, 0};
  }
  const int32_t cw = RoomInside(CellWidth, FCellIndex);
  const int32_t rh = RoomInside(CellHeight, FCellIndex);
  const bool larger = w > cw || h > rh;
  switch (static_cast<TStretchMode>(FCellAngle)) {
    case Stretch: return {cw, rh};
    case StretchWithAspectRatio: return FitWithAspectRatio(w, h, cw, rh, false);
    case Shrink: return larger ? TPoint{cw, rh} : TPoint{w, h};
    case ShrinkWithAspectRatio: return larger ? FitWithAspectRatio(w, h, cw, rh, true) : TPoint{w, h};
    default: return {w, h};
  }
}
