#pragma once
// The frames of an animated GIF as the HTML picture finds them in the file's
// bytes: a frame starts at a graphic control extension (0x21 0xF9 0x04) with
// an image descriptor (0x2C) eight bytes further on. Every read is checked
// against the data: a field that lies past the end reads as 0.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The offsets j of the frame starts, in file order, where j + tail lies
// inside the data (the picture loader asks for 9, the frame timing for 8).
std::vector<size_t> GifFrameStarts(std::span<const uint8_t> bytes, size_t tail);
// The 16-bit little-endian word at offset; 0 when it does not lie wholly inside.
uint16_t GifWordAt(std::span<const uint8_t> bytes, size_t offset);
// The byte at offset; 0 past the end.
uint8_t GifByteAt(std::span<const uint8_t> bytes, size_t offset);
