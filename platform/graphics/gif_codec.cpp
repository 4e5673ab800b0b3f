/*
 * Converts between GIF files and 32-bit pixels. ReadGif walks the file's blocks through Reader,
 * decodes each image to palette indexes with DecodeLzw and paints them onto one screen that lives
 * across frames. Each frame stores a copy of that screen, and its disposal is applied afterwards,
 * ready for the next frame. WriteGif goes the other way for a single picture: it picks a palette,
 * maps pixels to indexes and packs them with EncodeLzw, whose code widths must grow in step with a
 * decoder's.
 */
#include "platform/graphics/gif_codec.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/image_size_limit.h"
#include "platform/rtl/messages.h"

namespace {

constexpr size_t kMaxFrames = 10000;
// Each frame costs a full screen however small its own rectangle is. A 1000 x 1000 screen gets at
// most 134 frames.
constexpr int64_t kMaxComposedPixels = int64_t(1) << 27;  // over all frames

// A cursor over the file's bytes that does not throw at a premature end: it returns zeros or an
// empty span, moves to the end and sets FEnd. A truncated file can so still yield the frames
// before the cut.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : FBytes(bytes) {}
  // FPos never passes the size, so the subtraction cannot wrap, while FPos + n could for a large
  // n.
  bool Has(size_t n) const { return n <= FBytes.size() - FPos; }
  uint8_t Byte() { return Has(1) ? FBytes[FPos++] : (FEnd = true, 0); }
  // Low byte first: 0x40 0x01 reads as 320.
  uint16_t Word() {
    uint16_t lo = Byte();
    return uint16_t(lo | Byte() << 8);
  }
  void Skip(size_t n) { FPos = Has(n) ? FPos + n : (FEnd = true, FBytes.size()); }
  // All or nothing: a request longer than the rest gives an empty span. The result is a view of
  // the file's bytes, not a copy.
  std::span<const uint8_t> Take(size_t n) {
    if (!Has(n)) {
      FEnd = true;
      FPos = FBytes.size();
      return {};
    }
    auto out = FBytes.subspan(FPos, n);
    FPos += n;
    return out;
  }
  // The data sub-blocks that follow, joined.
  std::vector<uint8_t> SubBlocks() {
    std::vector<uint8_t> data;
    while (!FEnd) {
      uint8_t size = Byte();
      if (size == 0 || FEnd) break;
      auto block = Take(size);
      data.insert(data.end(), block.begin(), block.end());
    }
    return data;
  }
  void SkipSubBlocks() {
    while (!FEnd) {
      uint8_t size = Byte();
      // Byte answers 0 at the end of the data too, so a missing terminator also stops here.
      if (size == 0) break;
      Skip(size);
    }
  }
  bool AtEnd() const { return FEnd || FPos >= FBytes.size(); }

 private:
  std::span<const uint8_t> FBytes;
  size_t FPos = 0;
  bool FEnd = false;
};

// Entries become opaque ARGB. A table cut short by the end of the file comes back empty, as Take
// gives no partial data.
std::vector<uint32_t> ColorTable(Reader& reader, int32_t entries) {
  std::vector<uint32_t> table;
  auto bytes = reader.Take(size_t(entries) * 3);
  for (size_t i = 0; i + 2 < bytes.size(); i += 3)
    table.push_back(0xFF000000u | uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2]);
  return table;
}

// Decodes LZW codes into at most out.size() indexes; answers how many it wrote.
size_t DecodeLzw(std::span<const uint8_t> data, int32_t minCodeSize, std::vector<uint8_t>& out) {
  // The upper limit keeps the first code width, minCodeSize + 1, within 12 bits and the literals
  // within the 4096 entries.
  if (minCodeSize < 1 || minCodeSize > 11) return 0;
  // For 8-bit indexes clear is 256, end is 257 and the first free entry is 258, read with 9-bit
  // codes.
  const uint32_t clear = 1u << minCodeSize, end = clear + 1;
  // A code stands for a string, stored as the code of all but its last index (prefix) plus that
  // last index (suffix); first caches the string's first index.
  uint16_t prefix[4096];
  uint8_t suffix[4096], first[4096];
  uint8_t stack[4097];
  for (uint32_t i = 0; i < clear; ++i) prefix[i] = 0, suffix[i] = first[i] = uint8_t(i);
  uint32_t codeSize = minCodeSize + 1, next = clear + 2;
  int32_t previous = -1;
  size_t written = 0, bitPos = 0, totalBits = data.size() * 8;
  while (written < out.size() && bitPos + codeSize <= totalBits) {
    uint32_t code = 0;
    // Codes are packed from the lowest bit of each byte upwards and may span bytes.
    for (uint32_t b = 0; b < codeSize; ++b, ++bitPos) code |= uint32_t((data[bitPos / 8] >> (bitPos % 8)) & 1) << b;
    if (code == clear) {
      // No previous code means the next one adds no entry and has to be a literal.
      codeSize = minCodeSize + 1, next = clear + 2, previous = -1;
      continue;
    }
    if (code == end) break;
    uint32_t walk;
    size_t depth = 0;
    if (previous < 0) {
      if (code >= clear) break;
      walk = code;
    } else if (code < next) {
      walk = code;
    } else if (code == next) {
      // The code names the entry about to be added: the previous string plus that string's own
      // first index. For the indexes 7 7 7 the codes are 7, 258, and 258 arrives while next is
      // still 258; it yields 7 7. The extra index is pushed first because it comes out last.
      stack[depth++] = first[previous];
      walk = uint32_t(previous);
    } else {
      break;  // damaged data
    }
    // Following prefixes gives the string back to front, so it goes through the stack to be
    // written in order.
    while (walk >= clear && depth < 4096) {
      stack[depth++] = suffix[walk];
      walk = prefix[walk];
    }
    stack[depth++] = uint8_t(walk);
    uint8_t head = uint8_t(walk);
    while (depth > 0 && written < out.size()) out[written++] = stack[--depth];
    // When the table is full nothing more is added, and the width stays at 12 bits until a clear
    // code.
    if (previous >= 0 && next < 4096) {
      prefix[next] = uint16_t(previous), suffix[next] = head, first[next] = first[previous];
      ++next;
      // Once entry 511 is stored, next is 512 and the following code takes 10 bits.
      if (next == (1u << codeSize) && codeSize < 12) ++codeSize;
    }
    previous = int32_t(code);
  }
  return written;
}

// Settings for the next image. A transparent value of -1 equals no index, so nothing is skipped.
struct Control {
  int32_t delay = 0, disposal = 0, transparent = -1;
};

}  // namespace

GifImage ReadGif(std::span<const uint8_t> bytes) {
  Reader reader(bytes);
  auto signature = reader.Take(6);
  if (signature.size() != 6 || (std::memcmp(signature.data(), "GIF87a", 6) != 0 &&
                                std::memcmp(signature.data(), "GIF89a", 6) != 0))
    throw EInvalidGraphic(Messages::SInvalidImage);
  GifImage gif;
  gif.Width = reader.Word(), gif.Height = reader.Word();
  uint8_t flags = reader.Byte();
  reader.Byte();  // background colour: shown as transparent, as viewers do
  reader.Byte();  // aspect ratio
  std::vector<uint32_t> global;
  // The low three bits give the table size: 7 means 256 entries, 0 means 2.
  if (flags & 0x80) global = ColorTable(reader, 2 << (flags & 7));
  if (!ImageSizeAllowed(gif.Width, gif.Height, bytes.size())) throw EInvalidGraphic(Messages::SInvalidImage);

  ImageData screen;
  screen.Width = gif.Width, screen.Height = gif.Height;
  // Zero is a fully transparent pixel, so areas no frame paints stay clear.
  screen.Pixels.assign(size_t(gif.Width) * size_t(gif.Height), 0);
  screen.HasAlpha = true, screen.BitCount = 8;
  Control control;
  int64_t composed = 0;
  while (!reader.AtEnd()) {
    uint8_t block = reader.Byte();
    if (block == 0x3B) break;
    if (block == 0x21) {
      uint8_t label = reader.Byte();
      if (label == 0xF9) {
        auto data = reader.SubBlocks();
        if (data.size() >= 4) {
          // Disposal sits in bits 2 to 4 and the transparency flag in bit 0: 0x09 means disposal 2
          // with a transparent index.
          control.disposal = (data[0] >> 2) & 7;
          // The file counts hundredths of a second, so 10 becomes 100 ms.
          control.delay = (data[1] | data[2] << 8) * 10;
          control.transparent = (data[0] & 1) ? data[3] : -1;
        }
      } else if (label == 0xFF) {
        auto data = reader.SubBlocks();
        // Eleven bytes of name, a 1, then the loop count in two bytes; SubBlocks has joined the
        // name and the data.
        if (data.size() >= 14 && std::memcmp(data.data(), "NETSCAPE2.0", 11) == 0 && data[11] == 1)
          gif.LoopCount = data[12] | data[13] << 8;
      } else {
        reader.SkipSubBlocks();
      }
      continue;
    }
    if (block != 0x2C) break;  // unknown block: the rest cannot be parsed
    int32_t left = reader.Word(), top = reader.Word(), width = reader.Word(), height = reader.Word();
    uint8_t imageFlags = reader.Byte();
    std::vector<uint32_t> local;
    if (imageFlags & 0x80) local = ColorTable(reader, 2 << (imageFlags & 7));
    int32_t minCodeSize = reader.Byte();
    std::vector<uint8_t> data = reader.SubBlocks();
    // Checked before the index buffer is allocated. Going over a limit ends the reading but keeps
    // the frames already made.
    if (!ImageSizeAllowed(width, height, bytes.size()) || gif.Frames.size() >= kMaxFrames ||
        composed + int64_t(screen.Pixels.size()) > kMaxComposedPixels)
      break;
    composed += int64_t(screen.Pixels.size());
    const std::vector<uint32_t>& colors = local.empty() ? global : local;
    std::vector<uint8_t> indexes(size_t(width) * size_t(height));
    size_t count = DecodeLzw(data, minCodeSize, indexes);

    // Saved before this image is painted, and just for disposal 3, as it copies the whole screen.
    std::vector<uint32_t> before = control.disposal == 3 ? screen.Pixels : std::vector<uint32_t>();
    bool interlaced = imageFlags & 0x40;
    std::vector<int32_t> rowOrder;
    if (interlaced) {
      // Interlaced rows arrive in four passes: for height 8 the order is 0, 4, 2, 6, 1, 3, 5, 7.
      for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
        for (int32_t y = start; y < height; y += step) rowOrder.push_back(y);
    }
    // Stops at the indexes really decoded; after damaged data the remaining pixels keep what the
    // screen showed.
    for (size_t i = 0; i < count; ++i) {
      int32_t row = int32_t(i / size_t(width)), x = int32_t(i % size_t(width));
      int32_t y = interlaced ? rowOrder[size_t(row)] : row;
      int32_t sx = left + x, sy = top + y;
      // Images may reach beyond the screen and are cut there. The transparent index leaves the
      // earlier frame's pixel visible.
      if (sx >= gif.Width || sy >= gif.Height || indexes[i] == control.transparent) continue;
      screen.At(sx, sy) = indexes[i] < colors.size() ? colors[indexes[i]] : 0xFF000000u;
    }
    GifFrame frame;
    frame.Image = screen;
    frame.Delay = control.delay;
    frame.Bounds = Bounds(left, top, width, height);
    frame.Disposal = control.disposal;
    gif.Frames.push_back(std::move(frame));
    // Disposal comes after the copy into the frame, so it affects what later frames are painted
    // on, not this one.
    if (control.disposal == 2) {
      for (int32_t y = std::max(top, 0); y < std::min(top + height, gif.Height); ++y)
        for (int32_t x = std::max(left, 0); x < std::min(left + width, gif.Width); ++x) screen.At(x, y) = 0;
    } else if (control.disposal == 3) {
      screen.Pixels = std::move(before);
    }
    // Control data applies to one image; the next starts from the defaults unless it brings its
    // own.
    control = Control();
  }
  if (gif.Frames.empty()) throw EInvalidGraphic(Messages::SInvalidImage);
  return gif;
}

namespace {

class BitWriter {
 public:
  void Put(uint32_t code, uint32_t size) {
    // Fewer than 8 bits are left over between calls, so even a 12-bit code fits the buffer easily.
    // Writing 256 in 9 bits emits a 0 byte and keeps a single 1 bit.
    FBuffer |= uint64_t(code) << FBits;
    FBits += size;
    while (FBits >= 8) {
      FBytes.push_back(uint8_t(FBuffer));
      FBuffer >>= 8, FBits -= 8;
    }
  }
  std::vector<uint8_t> Finish() {
    if (FBits > 0) FBytes.push_back(uint8_t(FBuffer));
    return FBytes;
  }

 private:
  std::vector<uint8_t> FBytes;
  uint64_t FBuffer = 0;
  uint32_t FBits = 0;
};

// Greedy LZW for 8-bit indexes: current is the code of the longest known string so far, and it is
// written when the next index would make an unknown one. Empty input yields just the clear and end
// codes.
std::vector<uint8_t> EncodeLzw(const std::vector<uint8_t>& indexes) {
  constexpr uint32_t kClear = 256, kEnd = 257;
  BitWriter out;
  std::unordered_map<uint32_t, uint32_t> table;
  uint32_t next = 258, size = 9;
  out.Put(kClear, size);
  int32_t current = -1;
  for (uint8_t index : indexes) {
    if (current < 0) {
      current = index;
      continue;
    }
    // Codes stay below 4096, so code and index together fill at most 20 bits and the key is
    // unique.
    uint32_t key = uint32_t(current) << 8 | index;
    auto it = table.find(key);
    if (it != table.end()) {
      current = int32_t(it->second);
      continue;
    }
    out.Put(uint32_t(current), size);
    if (next < 4096) {
      table[key] = next++;
      // A decoder adds its entries one code later than this table does. It widens when its next
      // reaches 512, at which point next here is 513, hence the comparison with > where DecodeLzw
      // uses ==.
      if (next > (1u << size) && size < 12) ++size;
    } else {
      // With the table full, the clear code still goes out at the old width; the reset to 9 bits
      // follows it.
      out.Put(kClear, size);
      table.clear();
      next = 258, size = 9;
    }
    current = index;
  }
  if (current >= 0) {
    out.Put(uint32_t(current), size);
    // The reader adds an entry for this code too and may widen before the end code.
    if (next < 4096 && ++next > (1u << size) && size < 12) ++size;
  }
  out.Put(kEnd, size);
  return out.Finish();
}

void PutWord(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

}  // namespace

std::vector<uint8_t> WriteGif(const ImageData& image) {
  if (!ImageSizeAllowed(image.Width, image.Height)) throw EInvalidGraphic(Messages::SInvalidImage);
  bool transparent = false;
  std::map<uint32_t, uint8_t> uniques;
  for (uint32_t p : image.Pixels) {
    // Alpha below 128 counts as transparent; other pixels are treated as opaque.
    if ((p >> 24) < 128) {
      transparent = true;
      continue;
    }
    // Collecting stops at 257 colours, enough to know that they do not fit.
    if (uniques.size() <= 256) uniques.emplace(p | 0xFF000000u, 0);
  }
  // Transparency needs an entry of its own, so 256 colours fit only without it.
  bool fits = uniques.size() + (transparent ? 1 : 0) <= 256;
  std::vector<uint32_t> palette;
  if (fits) {
    for (auto& [color, index] : uniques) {
      index = uint8_t(palette.size());
      palette.push_back(color);
    }
  } else {
    palette = DefaultPalette(8);
  }
  // A transparent pixel gets the last entry (in a full fixed palette, white gives it up).
  uint8_t transparentIndex = fits ? uint8_t(palette.size()) : 255;
  // The header announces 256 entries, so a shorter palette is filled up with black.
  palette.resize(256, 0xFF000000u);
  // Leaves entry 255 out of the matching when it stands for transparency, or a visible near-white
  // pixel could vanish.
  std::vector<uint32_t> choices(palette.begin(), palette.begin() + (transparent && !fits ? 255 : 256));
  PaletteMatcher nearest(choices);
  std::vector<uint8_t> indexes;
  indexes.reserve(image.Pixels.size());
  for (uint32_t p : image.Pixels) {
    if (transparent && (p >> 24) < 128)
      indexes.push_back(transparentIndex);
    else
      indexes.push_back(fits ? uniques[p | 0xFF000000u] : nearest(p));
  }

  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  PutWord(out, uint32_t(image.Width)), PutWord(out, uint32_t(image.Height));
  out.insert(out.end(), {0xF7, 0, 0});  // global table of 256 entries
  for (uint32_t c : palette) out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  // Graphic control block: 4 data bytes with the transparency flag, no delay and the index, then a
  // terminator.
  if (transparent) out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, transparentIndex, 0});
  out.push_back(0x2C);
  PutWord(out, 0), PutWord(out, 0), PutWord(out, uint32_t(image.Width)), PutWord(out, uint32_t(image.Height));
  out.push_back(0);
  // The minimum code size, which has to agree with the clear code 256 in EncodeLzw.
  out.push_back(8);
  std::vector<uint8_t> data = EncodeLzw(indexes);
  // A sub-block's length is one byte, so 600 bytes are written as 255, 255 and 90.
  for (size_t i = 0; i < data.size(); i += 255) {
    size_t n = std::min<size_t>(255, data.size() - i);
    out.push_back(uint8_t(n));
    out.insert(out.end(), data.begin() + int64_t(i), data.begin() + int64_t(i + n));
  }
  out.push_back(0);
  out.push_back(0x3B);
  return out;
}
