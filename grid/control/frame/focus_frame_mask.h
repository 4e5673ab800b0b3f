#pragma once
// The picture of the focus frame: a soft rounded ring around a cell, made as
// a 32-bit alpha mask with premultiplied alpha for a layered window.
#include <cstdint>

#include "grid/companions/alpha_mask.h"

// The frame's colour and how opaque the layered window shows it.
inline constexpr TColor FocusFrameColor = 0xFDD397;
inline constexpr uint8_t FocusFrameOpacity = 230;

// The ring for a frame of Width x Height: a white rounded rectangle drawn
// with a 4-pixel pen, corner 5, inset by 4 pixels, blurred with radius 3,
// taken as the alpha of the frame colour.
void DrawFocusFrameMask(TGridAlphaMask& Mask, int32_t Width, int32_t Height);
