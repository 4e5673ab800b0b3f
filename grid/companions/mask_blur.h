#pragma once
// The Gaussian blur of the grid's soft-edged masks, and the rounded-rectangle
// mask it is used on. The blur works on 24-bit bitmaps only.
#include <cstdint>
#include <vector>

#include "platform/graphics/bitmap.h"

// The kernel for Radius: weights of the taps -j .. j (index k + j), normalised
// so they add up to 1; the outer taps whose share is below 1/510 are trimmed,
// leaving at most 9 on each side.
std::vector<float> BuildBlurKernel(float Radius);

// Blurs one line of Count pixels of three bytes, Stride bytes apart, with the
// kernel: indices beyond the ends take the end pixel; results are clamped to
// 0 .. 255 and truncated.
void BlurLine(uint8_t* First, int32_t Count, int32_t Stride, const std::vector<float>& Kernel);

// Blurs a 24-bit bitmap in place; every other pixel format raises Exception
// "Blur only works for 24-bit bitmaps". Rows and columns 21 pixels or more
// away from both ends are copies of row (column) 15, which makes the result
// exact for pictures whose middle is uniform, such as the masks below. A
// radius of 0 or less leaves the bitmap as it is.
void BlurBitmap(TBitmap& Bitmap, float Radius);

// Makes Bitmap a 24-bit Width x Height picture, black, with a white rounded
// rectangle (corners Corner x Corner) from (c + 2, c + 2) to (Width - c - 2,
// Height - c - 2), c = PenWidth / 2: filled when PenWidth < 1, else only its
// outline in a PenWidth pen. A positive Radius then blurs it.
void DrawRoundRectMask(TBitmap& Bitmap, int32_t Width, int32_t Height, float Radius, int32_t Corner, int32_t PenWidth);
