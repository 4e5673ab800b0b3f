// The list look each style preset stores; the popup's grid itself takes the
// drop-down's style at each drop-down.
#include "grid/dropdown/custom_grid_drop_down.h"

void TCustomDazGridDropDown::SetComponentStyle(TZUVStyle AStyle) {
  // The 2010 presets leave the list look as it is.
  if (AStyle == tsOffice2010Blue || AStyle == tsOffice2010Silver || AStyle == tsOffice2010Black) {
    TDazCustomDropDown::SetComponentStyle(AStyle);
    return;
  }
  TColumnListDropDown::SetComponentStyle(AStyle);
}
