#include "grid/model/cell_graphic.h"

TCellGraphic::~TCellGraphic() {
  switch (FCellType) {
    case ctBitmap:
    case ctRadio:
    case ctPicture:
    case ctFilePicture:
    case ctBitButton:
      if (FCellCreated) delete FCellBitmap;
      break;
    case ctImages:
    case ctBalloon: delete FCellBitmap; break;
    case ctIcon:
      if (FCellCreated) delete FCellIcon;
      break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctRadioButton:
      // An attached balloon keeps its title and text list in the bitmap slot.
      if (FCellAngle == 1) delete FCellBitmap;
      break;
    default: break;
  }
}

void TCellGraphic::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCellGraphic*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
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
