#pragma once
// Icon (.ico) and cursor (.cur) files: a directory of images, each a DIB with
// its AND mask or a PNG.
#include <span>

#include "platform/system/geometry.h"
#include "platform/graphics/image_data.h"

struct IconImage {
  ImageData Image;  // straight alpha; masked pixels are transparent
  TPoint HotSpot;   // cursors only
};

struct IconFile {
  bool Cursor = false;
  std::vector<IconImage> Images;
};

// Raises EInvalidGraphic when the directory is damaged or no image can be read;
// images that cannot be read are left out.
IconFile ReadIcon(std::span<const uint8_t> bytes);
// 32-bit DIBs with alpha and a mask.
std::vector<uint8_t> WriteIcon(const IconFile& icon);
// The image nearest to size x size (the larger one on a tie), deepest colours first.
size_t BestIconImage(const IconFile& icon, int32_t size);
