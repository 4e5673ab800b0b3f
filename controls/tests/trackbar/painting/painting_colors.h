#pragma once
// The pure colours the painting tests draw with and look for.
#include "platform/graphics/colors.h"

inline constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
