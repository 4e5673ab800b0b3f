/*
 * Picks the item first, then shows the cell's text over it.
 */
#include "grid/editors/dropdowns/grid_grid_drop_down.h"

void TGridGridDropDown::LoadCellText(const String& text) {
  SetItemIndex(text.empty() ? 0 : GetItemIndex(text));
  SetText(text);
}
