/*
 * Converts between PNG bytes and 32-bit pixels with alpha in the top byte, through libpng. Reading
 * checks the chunk lengths, decodes to RGBA rows and repacks them; writing packs RGB or RGBA rows
 * and encodes them into a growing vector. An error in libpng jumps back into Decode or Encode,
 * which frees the libpng structures and returns false, and the public functions raise the
 * exception. The buffers belong to those functions, so they are destroyed normally after a jump.
 */
#include "platform/graphics/png_codec.h"

#include <png.h>

#include <cstring>

#include "platform/graphics/image_size_limit.h"
#include "platform/rtl/messages.h"

namespace {

struct Source {
  std::span<const uint8_t> bytes;
  size_t position = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // position never passes the end, so the subtraction cannot wrap. With 10 bytes and position 8, a
  // request for 4 exceeds the 2 left and ends in Fail.
  if (count > source->bytes.size() - source->position) png_error(png, "read past the end");
  std::memcpy(out, source->bytes.data() + source->position, count);
  source->position += count;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

// A vector has nothing to flush, but a null callback would make libpng use its default, which
// expects a C file.
void Flush(png_structp) {}

// libpng requires that an error handler does not return; the jump lands at the setjmp of Decode or
// Encode with the value 1.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Warn(png_structp, png_const_charp) {}

// The casts come before the shifts because a byte would otherwise be promoted to signed int. The
// bytes 00 00 00 0D give 13.
uint32_t BigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Every chunk after the signature (length, type, data, CRC) lies wholly inside
// the bytes, up to IEND. libpng allocates a chunk's declared length before it
// reads the data, so a length that the bytes cannot hold is refused up front.
bool ChunksFitIn(std::span<const uint8_t> bytes) {
  // The overhead is 4 bytes each for length, type and CRC.
  constexpr size_t kSignatureSize = 8, kChunkOverhead = 12;
  size_t position = kSignatureSize;
  while (position < bytes.size()) {
    if (bytes.size() - position < kChunkOverhead) return false;
    const uint32_t length = BigEndian32(bytes.data() + position);
    // Subtracting from what is left avoids overflow in a sum. With 33 bytes and position 8, 25 are
    // left, so a length up to 13 passes and 13 moves position to 33.
    if (length > bytes.size() - position - kChunkOverhead) return false;
    if (std::memcmp(bytes.data() + position + 4, "IEND", 4) == 0) return true;
    position += kChunkOverhead + length;
  }
  // Bytes that stop at a chunk boundary without IEND, or within the signature, pass here and are
  // left to libpng.
  return true;
}

// libpng jumps back here on errors; nothing with a destructor lives in this frame
// after setjmp, and the caller's objects were made before it.
bool Decode(Source& source, ImageData& image, std::vector<uint8_t>& rgba, std::vector<png_bytep>& rows) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // An error arrives here as a second return from setjmp. png and info are not assigned between
  // setjmp and the last call that can jump, so their values still hold.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, ReadBytes);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_set_chunk_malloc_max(png, 64u << 20);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (!ImageSizeAllowed(width, height, source.bytes.size())) png_error(png, "too large");
  int colorType = png_get_color_type(png, info);
  // Read before the conversions below, so it describes the file: 8 for an 8-bit palette, 64 for
  // 16-bit RGBA.
  image.BitCount = png_get_bit_depth(png, info) * png_get_channels(png, info);
  // Palettes, low depths and transparency entries are expanded, 16-bit samples cut to 8, grey
  // turned to RGB, and opaque alpha added where there is none. All this must be requested before
  // png_read_update_info.
  png_set_expand(png);
  png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // libpng writes this many bytes per row, so any other size would not fit the rows laid out
  // below.
  if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected layout");
  rgba.resize(size_t(width) * height * 4);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = rgba.data() + size_t(y) * width * 4;
  png_read_image(png, rows.data());
  // Reads the chunks after the pixels too; an error there still rejects the image.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image.Width = int32_t(width), image.Height = int32_t(height);
  return true;
}

bool Encode(const ImageData& image, bool alpha, std::vector<uint8_t>& out, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &out, WriteBytes, Flush);
  png_set_IHDR(png, info, png_uint_32(image.Width), png_uint_32(image.Height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

ImageData ReadPng(std::span<const uint8_t> bytes) {
  ImageData image;
  std::vector<uint8_t> rgba;
  std::vector<png_bytep> rows;
  Source source{bytes};
  if (!ChunksFitIn(bytes) || !Decode(source, image, rgba, rows)) throw EInvalidGraphic(Messages::SInvalidImage);
  image.Pixels.resize(size_t(image.Width) * size_t(image.Height));
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    const uint8_t* p = rgba.data() + i * 4;
    // Red, green, blue, alpha 11 22 33 80 becomes 0x80112233.
    image.Pixels[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    image.HasAlpha |= p[3] != 255;
  }
  return image;
}

std::vector<uint8_t> WritePng(const ImageData& image) {
  bool alpha = false;
  // A single pixel below 255 makes the whole file RGBA.
  for (uint32_t p : image.Pixels) alpha |= (p >> 24) != 255;
  size_t channels = alpha ? 4 : 3;
  std::vector<uint8_t> packed(image.Pixels.size() * channels);
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    uint32_t p = image.Pixels[i];
    uint8_t* q = packed.data() + i * channels;
    q[0] = uint8_t(p >> 16), q[1] = uint8_t(p >> 8), q[2] = uint8_t(p);
    if (alpha) q[3] = uint8_t(p >> 24);
  }
  std::vector<png_bytep> rows(size_t(image.Height));
  // The rows point into packed, which must stay unchanged until Encode returns. For RGB of width
  // 5, row 2 starts at byte 30.
  for (int32_t y = 0; y < image.Height; ++y) rows[size_t(y)] = packed.data() + size_t(y) * size_t(image.Width) * channels;
  std::vector<uint8_t> out;
  if (image.Width <= 0 || image.Height <= 0 || !Encode(image, alpha, out, rows))
    throw EInvalidGraphic(Messages::SInvalidImage);
  return out;
}
