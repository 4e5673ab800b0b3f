#pragma once
// GIF decoding: every frame composed onto the logical screen the way the
// file's disposal methods say, with its delay.
#include <span>

#include "platform/system/geometry.h"
#include "platform/graphics/image_data.h"

struct GifFrame {
  ImageData Image;          // the whole screen after this frame, transparent where nothing is
  int32_t Delay = 0;        // milliseconds
  TRect Bounds;             // the frame's own rectangle on the screen
  int32_t Disposal = 0;     // 0/1 keep, 2 restore background, 3 restore previous
};

struct GifImage {
  int32_t Width = 0, Height = 0;
  int32_t LoopCount = 1;  // 0: forever
  std::vector<GifFrame> Frames;
};

// Raises EInvalidGraphic when the data is no GIF or holds no frame; a frame
// whose compressed data is damaged keeps the pixels decoded up to the damage.
GifImage ReadGif(std::span<const uint8_t> bytes);
// One frame, 8-bit palette (the image's colours if at most 256, else a fixed
// palette), LZW compressed; alpha 0 becomes a transparent index.
std::vector<uint8_t> WriteGif(const ImageData& image);
