#pragma once
// Character heights the cell editors size themselves by.
#include <cstdint>

#include "platform/graphics/gdi_objects.h"

// The character height (text metrics) of a font selected on the screen.
int32_t FontHeight(HGDIOBJ font);
// The smallest height of an edit showing text in font: its character height
// plus a quarter of the smaller of it and the system font's, for the caret's
// room.
int32_t EditTextMinHeight(HGDIOBJ font);
