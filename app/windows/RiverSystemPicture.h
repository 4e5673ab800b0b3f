#pragma once
// The picture of a river system shown above the navigation tree: a river
// with two tributaries, its sections as numbered dots and the weirs that cut
// it as dark bars across the water.
#include <cstdint>
#include <memory>

#include "platform/graphics/bitmap.h"

inline constexpr int32_t kRiverSystemPictureHeight = 150;

// Colours the picture is drawn in; tests find the river and the weirs by them.
inline constexpr TColor kRiverSystemLand = 0xD8F0E0;
inline constexpr TColor kRiverSystemWater = 0xC08040;
inline constexpr TColor kRiverSystemWeir = 0x303030;

std::unique_ptr<TBitmap> DrawRiverSystemPicture(int32_t width, int32_t height);
