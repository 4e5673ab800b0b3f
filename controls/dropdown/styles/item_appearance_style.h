#pragma once
// The colours a drop-down style preset gives the hot and selected items of
// an item selector (the pickers apply it along with their own style).
#include "controls/dropdown/itemselector/item_appearance.h"
#include "rendering/styles/style_interfaces.h"

// Sets the state border colours to clNone, the text colours to black and
// then the preset's fill, mirror, border and selected-text colours, without
// change notification. The colour style and the font stay. Nothing for a nil
// appearance or tsCustom.
void ApplyItemAppearanceStyle(TItemAppearance* Appearance, TZUVStyle AStyle);
