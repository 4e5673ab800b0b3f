// The image readers refuse a canvas larger than the file's data can describe,
// with their usual error, and read the same picture at the size it has.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <functional>

#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/gif_codec.h"
#include "platform/graphics/ico_codec.h"
#include "platform/graphics/image_size_limit.h"
#include "platform/graphics/jpeg_codec.h"
#include "platform/graphics/png_codec.h"

namespace {

void PutLittle(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size) {
  for (int k = 0; k < size; ++k) bytes[at + size_t(k)] = uint8_t(value >> (8 * k));
}
void PutBig(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size) {
  for (int k = 0; k < size; ++k) bytes[at + size_t(k)] = uint8_t(value >> (8 * (size - 1 - k)));
}

ImageData OneColour(int32_t width, int32_t height) {
  ImageData image;
  image.Width = width, image.Height = height;
  image.Pixels.assign(size_t(width) * size_t(height), 0xFF3060C0u);
  return image;
}

// A run-length bitmap file whose data ends at once: a header, one palette
// entry and the end-of-bitmap mark, 60 bytes.
std::vector<uint8_t> EmptyRleBitmap(uint32_t width, uint32_t height) {
  std::vector<uint8_t> file(14 + 40 + 4 + 2, 0);
  file[0] = 'B', file[1] = 'M';
  PutLittle(file, 2, uint32_t(file.size()), 4);
  PutLittle(file, 10, 14 + 40 + 4, 4);
  PutLittle(file, 14, 40, 4);
  PutLittle(file, 18, width, 4);
  PutLittle(file, 22, height, 4);
  PutLittle(file, 26, 1, 2);
  PutLittle(file, 28, 8, 2);
  PutLittle(file, 30, 1 /* BI_RLE8 */, 4);
  PutLittle(file, 46, 1, 4);  // one palette entry
  file[file.size() - 1] = 1;  // end of bitmap
  return file;
}

// An icon file with one entry: the bitmap above without its file header.
std::vector<uint8_t> IconOfEmptyRleImage(uint32_t side) {
  std::vector<uint8_t> dib = EmptyRleBitmap(side, 2 * side);  // the height counts the mask too
  dib.erase(dib.begin(), dib.begin() + 14);
  std::vector<uint8_t> file(6 + 16, 0);
  PutLittle(file, 2, 1, 2);
  PutLittle(file, 4, 1, 2);
  PutLittle(file, 14, uint32_t(dib.size()), 4);
  PutLittle(file, 18, uint32_t(file.size()), 4);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

// The PNG with the size in its header chunk replaced (and the chunk's check sum with it).
std::vector<uint8_t> WithPngSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
  PutBig(png, 16, width, 4);
  PutBig(png, 20, height, 4);
  PutBig(png, 29, uint32_t(crc32(0, png.data() + 12, 17)), 4);
  return png;
}

// The JPEG with the size in its frame header replaced.
std::vector<uint8_t> WithJpegSize(std::vector<uint8_t> jpeg, uint32_t width, uint32_t height) {
  for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
      PutBig(jpeg, at + 5, height, 2);
      PutBig(jpeg, at + 7, width, 2);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

// The GIF with its logical screen's size replaced.
std::vector<uint8_t> WithGifScreen(std::vector<uint8_t> gif, uint32_t width, uint32_t height) {
  PutLittle(gif, 6, width, 2);
  PutLittle(gif, 8, height, 2);
  return gif;
}

TEST(ImageSize, AllowedPixelsFollowTheBytesOfTheFile) {
  EXPECT_TRUE(ImageSizeAllowed(1, 1, 1));
  EXPECT_TRUE(ImageSizeAllowed(kMaxPixelsPerByte, 10, 10));
  EXPECT_FALSE(ImageSizeAllowed(kMaxPixelsPerByte + 1, 10, 10));
  EXPECT_FALSE(ImageSizeAllowed(1, 1, 0));
  EXPECT_TRUE(ImageSizeAllowed(kMaxImageSide, 2048, size_t(1) << 40));
  EXPECT_FALSE(ImageSizeAllowed(kMaxImageSide + 1, 1, size_t(1) << 40));  // the fixed limits hold as well
}

TEST(ImageSize, ReadersRefuseCanvasesTheirDataCannotFill) {
  const std::vector<uint8_t> png = WritePng(OneColour(600, 500));
  const std::vector<uint8_t> jpeg = WriteJpeg(OneColour(600, 500), 75);
  const std::vector<uint8_t> gif = WriteGif(OneColour(600, 500));
  // The same files declaring 60 million pixels (within the fixed limits) hold more than the cap a byte.
  const uint32_t wide = 30000, high = 2000;
  for (size_t size : {png.size(), jpeg.size(), gif.size()}) {
    EXPECT_LT(600 * 500 / int64_t(size), kMaxPixelsPerByte);
    EXPECT_GT(int64_t(wide) * high / int64_t(size), kMaxPixelsPerByte);
  }
  struct Case {
    const char* what;
    std::function<int32_t(void)> readWidth;
    int32_t width;  // 0: refused
  };
  const Case cases[] = {
      {"run-length bitmap", [] { return ReadBmpFile(EmptyRleBitmap(400, 400)).Width; }, 400},
      {"run-length bitmap, large", [] { return ReadBmpFile(EmptyRleBitmap(4608, 9218)).Width; }, 0},
      {"icon of run-length data", [] { return ReadIcon(IconOfEmptyRleImage(200)).Images.at(0).Image.Width; }, 200},
      {"icon of run-length data, large", [] { return ReadIcon(IconOfEmptyRleImage(6000)).Images.at(0).Image.Width; },
       0},
      {"PNG", [&] { return ReadPng(png).Width; }, 600},
      {"PNG, large", [&] { return ReadPng(WithPngSize(png, wide, high)).Width; }, 0},
      {"JPEG", [&] { return ReadJpeg(jpeg).Width; }, 600},
      {"JPEG, large", [&] { return ReadJpeg(WithJpegSize(jpeg, wide, high)).Width; }, 0},
      {"GIF", [&] { return ReadGif(gif).Width; }, 600},
      {"GIF, large screen", [&] { return ReadGif(WithGifScreen(gif, wide, high)).Width; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.width)
      EXPECT_EQ(c.readWidth(), c.width);
    else
      EXPECT_THROW(c.readWidth(), EInvalidGraphic);
  }
}

TEST(ImageSize, AJpegFrameTooLargeForItsDataRaisesTheErrorOfAFrameTooLargeForTheReader) {
  const std::vector<uint8_t> jpeg = WriteJpeg(OneColour(8, 8), 75);
  auto code = [](const std::vector<uint8_t>& bytes) {
    try {
      ReadJpeg(bytes);
    } catch (const EJPEG& e) {
      return e.ErrorCode();
    }
    return 0;
  };
  int32_t pastTheLimits = code(WithJpegSize(jpeg, 40000, 8));
  EXPECT_NE(pastTheLimits, 0);
  EXPECT_EQ(code(WithJpegSize(jpeg, 3000, 2000)), pastTheLimits);
}

}  // namespace
