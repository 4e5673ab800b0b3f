/*
 * Loads a cell's text, setting up the hosted grid first if there is one.
 */
#include "grid/editors/dropdowns/grid_daz_grid_drop_down.h"

void TGridDazGridDropDown::LoadCellText(const String& text) {
  if (DazColGrid()) DazColGrid()->SetFixedRowAlways(true);
  SetText(text);
}
