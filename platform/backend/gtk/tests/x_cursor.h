#pragma once
// The cursor the X server shows now, as the XFIXES extension reports it.
#include <cstdint>
#include <vector>

struct TXCursor {
  int Width = 0, Height = 0;
  int HotX = 0, HotY = 0;
  std::vector<uint32_t> Pixels;  // premultiplied 0xAARRGGBB, row by row
};

// False when the server cannot tell.
bool CurrentXCursor(TXCursor& cursor);
