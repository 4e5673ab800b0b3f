#pragma once
// Smooth bitmap resampling in two passes (rows, then columns) with a
// windowed sinc (Lanczos, support 3) or, for speed, a triangle filter.
#include <cstdint>
#include <memory>

class TBitmap;

enum class TResampleQuality { Fast, Lanczos };

// Resamples Source into Dest at Dest's current size; nothing happens unless
// both have more than one pixel each way. Both become 24-bit bitmaps.
void ResampleBitmap(TBitmap* Source, TBitmap* Dest, TResampleQuality Quality = TResampleQuality::Lanczos);
// A new bitmap of the size holding Source resampled; the caller owns it.
std::unique_ptr<TBitmap> NewResampledBitmap(TBitmap* Source, int32_t Width, int32_t Height);
