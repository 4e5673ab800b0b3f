/*
 * Decodes icon and cursor files into straight-alpha images and encodes them back. ReadIcon walks
 * the directory, weighs each entry's declared size against a pixel budget shared by the whole
 * file, and passes it to the PNG reader or to ReadIconDib, which folds the AND mask into alpha.
 * WriteIcon goes the other way, writing 32-bit DIBs and filling each directory entry once its
 * image is in place. Multi-byte directory and DIB fields go through Get and Put, which are
 * little-endian and leave bounds to their callers.
 */
#include "platform/graphics/ico_codec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <tuple>

#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/image_size_limit.h"
#include "platform/graphics/png_codec.h"
#include "platform/rtl/messages.h"

namespace {

constexpr size_t kMaxImages = 256;
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};

[[noreturn]] void Invalid() { throw EInvalidGraphic(Messages::SInvalidImage); }

uint32_t Get(std::span<const uint8_t> d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) v |= uint32_t(d[at + size_t(k)]) << (8 * k);
  return v;
}

void Put(std::vector<uint8_t>& d, size_t at, uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) d[at + size_t(k)] = uint8_t(v >> (8 * k));
}

// The colour part and the AND mask of an icon DIB, whose header gives twice the height.
ImageData ReadIconDib(std::span<const uint8_t> data) {
  if (data.size() < 16) Invalid();
  std::vector<uint8_t> dib(data.begin(), data.end());
  bool core = Get(dib, 0, 4) == 12;
  if (!core && dib.size() < 40) Invalid();
  int32_t height = core ? int16_t(Get(dib, 6, 2)) : int32_t(Get(dib, 8, 4));
  // Halving comes before abs, since INT32_MIN has no positive counterpart. A header height of 64,
  // or -64, gives 32 rows.
  height = std::abs(height / 2);
  if (core)
    Put(dib, 6, uint32_t(height), 2);
  else
    Put(dib, 8, uint32_t(height), 4);
  // With the halved height written back, ReadDib sees an ordinary DIB and the mask is left as
  // trailing bytes.
  ImageData image = ReadDib(dib, 0, true);
  // A 32-bit image whose alpha bytes are all zero counts as having no alpha; it is made opaque and
  // gets its transparency from the mask.
  bool alpha = false;
  if (image.BitCount == 32)
    for (uint32_t p : image.Pixels) alpha |= (p >> 24) != 0;
  if (!alpha)
    for (uint32_t& p : image.Pixels) p |= 0xFF000000u;
  size_t maskAt = DibBitsOffset(dib) + DibBitsSize(dib);
  // Mask rows are padded to 32 bits: a width of 33 takes 8 bytes.
  size_t maskStride = (size_t(image.Width) + 31) / 32 * 4;
  // A mask that is cut short is ignored, which leaves the image opaque.
  if (!alpha && maskAt + maskStride * size_t(image.Height) <= dib.size()) {
    for (int32_t y = 0; y < image.Height; ++y) {
      // Mask rows run bottom-up, so the top row y = 0 is the last one stored.
      const uint8_t* row = dib.data() + maskAt + maskStride * size_t(image.Height - 1 - y);
      for (int32_t x = 0; x < image.Width; ++x)
        if ((row[x / 8] >> (7 - x % 8)) & 1) image.At(x, y) &= 0x00FFFFFFu;
    }
  }
  image.HasAlpha = true;
  return image;
}

bool IsPng(std::span<const uint8_t> data) {
  return data.size() >= 4 && std::memcmp(data.data(), kPngSignature, 4) == 0;
}

// The pixels an entry's header declares (a DIB's height counts its mask too),
// before anything is decoded; 0 when the header is too short to say.
int64_t DeclaredPixels(std::span<const uint8_t> data) {
  if (IsPng(data)) {
    if (data.size() < 24) return 0;
    auto bigEndian = [&](size_t at) { return int64_t(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3]; };
    // The header chunk's width and height, each up to 2^32 - 1: their product
    // can pass the signed range, where no picture comes near.
    const uint64_t pixels = uint64_t(bigEndian(16)) * uint64_t(bigEndian(20));
    return int64_t(std::min<uint64_t>(pixels, std::numeric_limits<int64_t>::max()));
  }
  if (data.size() < 12) return 0;
  if (Get(data, 0, 4) == 12) return int64_t(Get(data, 4, 2)) * std::abs(int16_t(Get(data, 6, 2)) / 2);
  return std::abs(int64_t(int32_t(Get(data, 4, 4)))) * std::abs(int64_t(int32_t(Get(data, 8, 4))) / 2);
}

uint8_t DirectorySize(int32_t pixels) { return pixels < 256 ? uint8_t(pixels) : 0; }

}  // namespace

IconFile ReadIcon(std::span<const uint8_t> bytes) {
  if (bytes.size() < 6 || Get(bytes, 0, 2) != 0) Invalid();
  uint32_t type = Get(bytes, 2, 2), count = Get(bytes, 4, 2);
  if ((type != 1 && type != 2) || count == 0 || count > kMaxImages || 6 + size_t(count) * 16 > bytes.size())
    Invalid();
  IconFile icon;
  icon.Cursor = type == 2;
  // All images of one file together stay within the pixels one image may
  // have and the pixels the file's size allows: entries may share their data.
  int64_t pixelsLeft = std::min<int64_t>(kMaxImagePixels, int64_t(bytes.size()) * kMaxPixelsPerByte);
  for (uint32_t i = 0; i < count; ++i) {
    size_t entry = 6 + size_t(i) * 16;
    uint32_t size = Get(bytes, entry + 8, 4), offset = Get(bytes, entry + 12, 4);
    if (offset > bytes.size() || size > bytes.size() - offset) continue;
    std::span<const uint8_t> data = bytes.subspan(offset, size);
    // Entries over the remaining budget are passed over before any decoding; smaller ones after
    // them can still fit.
    if (DeclaredPixels(data) > pixelsLeft) continue;
    IconImage image;
    try {
      image.Image = IsPng(data) ? ReadPng(data) : ReadIconDib(data);
    } catch (const EInvalidGraphic&) {
      // An unreadable entry costs only itself, so positions in Images may differ from those in the
      // directory.
      continue;
    }
    pixelsLeft -= int64_t(image.Image.Width) * image.Image.Height;
    // Cursors keep the hot spot in the two fields that hold planes and bit depth for icons.
    if (icon.Cursor) image.HotSpot = {int32_t(Get(bytes, entry + 4, 2)), int32_t(Get(bytes, entry + 6, 2))};
    icon.Images.push_back(std::move(image));
  }
  if (icon.Images.empty()) Invalid();
  return icon;
}

std::vector<uint8_t> WriteIcon(const IconFile& icon) {
  std::vector<uint8_t> out(6 + icon.Images.size() * 16, 0);
  Put(out, 2, icon.Cursor ? 2 : 1, 2);
  Put(out, 4, uint32_t(icon.Images.size()), 2);
  for (size_t i = 0; i < icon.Images.size(); ++i) {
    const ImageData& image = icon.Images[i].Image;
    if (!ImageSizeAllowed(image.Width, image.Height)) Invalid();
    size_t maskStride = (size_t(image.Width) + 31) / 32 * 4;
    size_t start = out.size();
    // The new bytes are zero, so mask bits start out clear. A 32 x 32 image takes 40 + 4096 + 128
    // = 4264 bytes.
    out.resize(start + 40 + size_t(image.Width) * size_t(image.Height) * 4 + maskStride * size_t(image.Height), 0);
    Put(out, start, 40, 4);
    Put(out, start + 4, uint32_t(image.Width), 4);
    Put(out, start + 8, uint32_t(image.Height * 2), 4);
    Put(out, start + 12, 1, 2);
    Put(out, start + 14, 32, 2);
    size_t pixels = start + 40, mask = pixels + size_t(image.Width) * size_t(image.Height) * 4;
    for (int32_t y = 0; y < image.Height; ++y) {
      int32_t row = image.Height - 1 - y;
      for (int32_t x = 0; x < image.Width; ++x) {
        uint32_t p = image.At(x, y);
        Put(out, pixels + (size_t(row) * size_t(image.Width) + size_t(x)) * 4, p, 4);
        // The leftmost pixel is the high bit: x = 10 sets 0x20 in the row's second byte.
        if ((p >> 24) == 0) out[mask + maskStride * size_t(row) + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
      }
    }
    size_t entry = 6 + i * 16;
    // The directory's size bytes say 0 for 256 pixels and more; the image's own
    // header holds its real size, which is what the reader goes by.
    out[entry] = DirectorySize(image.Width), out[entry + 1] = DirectorySize(image.Height);
    if (icon.Cursor) {
      Put(out, entry + 4, uint32_t(icon.Images[i].HotSpot.x), 2);
      Put(out, entry + 6, uint32_t(icon.Images[i].HotSpot.y), 2);
    } else {
      Put(out, entry + 4, 1, 2);
      Put(out, entry + 6, 32, 2);
    }
    Put(out, entry + 8, uint32_t(out.size() - start), 4);
    Put(out, entry + 12, uint32_t(start), 4);
  }
  return out;
}

// The tuple ranks distance in width first, then greater width, then depth. For size 24, widths 16
// and 32 are both 8 away and 32 wins. On a full tie the earlier image stays. An empty list answers
// 0, so callers must check for images first.
size_t BestIconImage(const IconFile& icon, int32_t size) {
  size_t best = 0;
  auto key = [&](const ImageData& image) {
    return std::make_tuple(std::abs(image.Width - size), -image.Width, -image.BitCount);
  };
  for (size_t i = 1; i < icon.Images.size(); ++i)
    if (key(icon.Images[i].Image) < key(icon.Images[best].Image)) best = i;
  return best;
}
