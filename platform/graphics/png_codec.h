#pragma once
// PNG files over libpng: every colour type and depth is read as 8-bit RGBA.
#include <span>

#include "platform/graphics/image_data.h"

// Raises EInvalidGraphic for data libpng refuses or an image beyond the size limits.
ImageData ReadPng(std::span<const uint8_t> bytes);
// RGBA when the image has alpha below 255, RGB otherwise.
std::vector<uint8_t> WritePng(const ImageData& image);
