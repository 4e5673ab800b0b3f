#pragma once
// Angles of axis label texts.
#include <cstdint>

// The angle in 0 .. 359.
inline int32_t NormalAngle(int32_t Angle) { return ((Angle % 360) + 360) % 360; }

// Text turned a quarter either way.
inline bool IsUpright(int32_t Angle) { return NormalAngle(Angle) == 90 || NormalAngle(Angle) == 270; }
