#pragma once
// The usual web colour names ("clWebAliceBlue" ...), by RGB value.
#include "platform/graphics/colors.h"
#include "platform/rtl/strings.h"

// The first web name of the colour's RGB value (0xBBGGRR); false when the
// value has none.
bool WebColorName(TColor rgb, String& name);
