/*
 * Holds an image as a 32-bit-per-pixel surface and converts it to and from packed rows, image data
 * and BMP files. For formats without direct rows, ScanLine hands out a packed copy and
 * FPackedCurrent marks that copy as the newer one; SyncSurface writes it back, so code that reads
 * or draws the surface must call it first. Dormant trades the surface for plain memory and Awake
 * restores it. New pixels come in through ReplaceBitmap, which drops the canvas DC, the old
 * surface and both copies together.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/graphics/bmp_codec.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/resources.h"

namespace {

// The surface stores colours multiplied by alpha, as Cairo expects. A channel of 200 at alpha 128
// becomes (200 * 128 + 127) / 255 = 100.
uint32_t Premultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  auto c = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255 << shift; };
  return a << 24 | c(16) | c(8) | c(0);
}

// Undoes Premultiply, though not exactly: 100 at alpha 128 gives (100 * 255 + 64) / 128 = 199, not
// 200. At alpha 0 the colour is lost, and a channel larger than its alpha is capped at 255.
uint32_t Unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto c = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
  return a << 24 | c(16) | c(8) | c(0);
}

// Formats the bitmap does not store are widened to the next one it does, so FPixelFormat can
// differ from what the caller asked for.
TPixelFormat HeldFormat(TPixelFormat format) {
  switch (format) {
    case pf4bit: return pf8bit;
    case pf15bit:
    case pf16bit:
    case pfCustom: return pf24bit;
    default: return format;
  }
}

// Bits per pixel in packed rows and BMP files. The surface itself has 32-bit rows whatever the
// format.
int32_t BitsOf(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf8bit: return 8;
    case pf24bit: return 24;
    default: return 32;
  }
}

}  // namespace

// The canvas draws on the bitmap through a memory DC made when first needed.
class TBitmap::BitmapCanvas : public TCanvas {
 public:
  explicit BitmapCanvas(TBitmap* owner) : FOwner(owner) {}
  ~BitmapCanvas() override { Free(); }
  // The bitmap must leave the DC before either is deleted, since GDI does not delete a bitmap that
  // is still selected; the stock bitmap takes its place.
  void Free() {
    if (!HandleAllocated()) return;
    HDC dc = Handle();
    SetHandle(nullptr);
    SelectObject(dc, StockBitmap());
    DeleteDC(dc);
  }

 protected:
  void CreateHandle() override {
    FOwner->Awake();
    HBITMAP bitmap = FOwner->FBitmap;
    // An empty bitmap leaves the canvas without a handle, which Draw checks for.
    if (!bitmap) return;
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    SetHandle(dc);
  }
  // Rows changed through ScanLine must be on the surface before anything is drawn over them.
  void Prepare() override { FOwner->SyncSurface(); }

 private:
  TBitmap* FOwner;
};

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int32_t width, int32_t height) { SetSize(width, height); }

TBitmap::~TBitmap() {
  // The canvas goes first because its DC still has FBitmap selected.
  FCanvas.reset();
  if (FBitmap) DeleteObject(FBitmap);
}

void TBitmap::FreeCanvasHandle() {
  if (FCanvas) FCanvas->Free();
}

// Takes ownership of the new handle and deletes the old one. A null handle makes the bitmap 0 by
// 0. Format and palette stay as they are.
void TBitmap::ReplaceBitmap(HBITMAP bitmap, int32_t width, int32_t height) {
  FreeCanvasHandle();
  if (FBitmap) DeleteObject(FBitmap);
  FBitmap = bitmap;
  FDormant = false;
  FDormantRows = {};
  FWidth = bitmap ? width : 0;
  FHeight = bitmap ? height : 0;
  FPacked.clear();
  FPackedCurrent = false;
}

// Keeps the overlapping top left part and fills the rest with white. Negative sizes count as 0,
// and a size that ImageSizeAllowed refuses leaves an empty bitmap.
void TBitmap::SetSize(int32_t width, int32_t height) {
  width = std::max(width, 0), height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  SyncSurface();
  HBITMAP bitmap = nullptr;
  if (width > 0 && height > 0 && ImageSizeAllowed(width, height)) {
    bitmap = CreateBitmap(width, height, 1, Monochrome() ? 1 : 32, nullptr);
    // Thrown before anything is replaced, so the old pixels survive a failed resize.
    if (!bitmap) throw EOutOfMemory(Messages::SOutOfMemory);
    cairo_surface_flush(bitmap->Surface());
    for (int32_t y = 0; y < height; ++y) {
      uint32_t* row = bitmap->Row(y);
      std::fill_n(row, width, 0xFFFFFFFFu);
      if (FBitmap && y < FHeight) {
        cairo_surface_flush(FBitmap->Surface());
        std::copy_n(FBitmap->Row(y), std::min(width, FWidth), row);
      }
    }
    cairo_surface_mark_dirty(bitmap->Surface());
  }
  ReplaceBitmap(bitmap, width, height);
  // Without pixels the bitmap still keeps a side set alone, so setting Width
  // and then Height sizes it.
  if (width == 0 || height == 0) FWidth = width, FHeight = height;
  Changed();
}

void TBitmap::SetPalette(const std::vector<uint32_t>& palette) {
  // Pending packed rows hold indexes into the old palette, so they are turned into colours before
  // it changes. The surface keeps those colours, and the next packing matches them to the new
  // palette.
  SyncSurface();
  FPalette = palette;
  FPackedCurrent = false;
  Changed();
}

void TBitmap::SetAlphaFormat(TAlphaFormat value) {
  if (value == FAlphaFormat) return;
  FAlphaFormat = value;
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  value = HeldFormat(value);
  if (value == FPixelFormat) return;
  // Taken before any member changes, because reading the pixels depends on the present format and
  // palette.
  ImageData image = ToImageData();
  if (value == pf1bit || value == pf8bit) {
    if (FPalette.size() != (value == pf1bit ? 2u : 256u)) FPalette = DefaultPalette(BitsOf(value));
    PaletteMatcher nearest(FPalette);
    // Matches each pixel to its nearest palette entry, so the surface shows only colours that an
    // index can express.
    for (uint32_t& p : image.Pixels) p = FPalette[nearest(p)];
    image.HasAlpha = false;
  }
  SetImageData(image, value);
}

// Syncs on every call, not only on the first, because ScanLine may have been used since. Drawing
// on the canvas reports a change of the bitmap.
TCanvas* TBitmap::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<BitmapCanvas>(this);
    FCanvas->OnChange = [this](TObject*) { Changed(); };
  }
  SyncSurface();
  return FCanvas.get();
}

// The handle still belongs to the bitmap, which deletes it when resized, reloaded or made dormant.
// A caller that wants to keep one uses ReleaseHandle.
HBITMAP TBitmap::Handle() {
  SyncSurface();
  return FBitmap;
}

void TBitmap::SetHandleType(TBitmapHandleType value) {
  if (value == HandleType()) return;
  SetPixelFormat(value == bmDDB ? pfDevice : pf32bit);
}

// The caller gets the original handle and must delete it, while the bitmap goes on with a copy. If
// the copy cannot be made the result is null and the bitmap keeps its handle.
HBITMAP TBitmap::ReleaseHandle() {
  SyncSurface();
  if (!FBitmap) return nullptr;
  FreeCanvasHandle();
  HBITMAP copy = CreateBitmap(FWidth, FHeight, 1, FBitmap->Monochrome() ? 1 : 32, nullptr);
  if (!copy) return nullptr;
  cairo_surface_flush(FBitmap->Surface());
  cairo_surface_flush(copy->Surface());
  // Four bytes per pixel hold for monochrome bitmaps too.
  for (int32_t y = 0; y < FHeight; ++y) std::memcpy(copy->Row(y), FBitmap->Row(y), size_t(FWidth) * 4);
  cairo_surface_mark_dirty(copy->Surface());
  return std::exchange(FBitmap, copy);
}

// Frees the surface but keeps the pixels: direct rows are copied as they are, other formats as
// packed rows, which take less room. The next use that needs the surface brings it back through
// Awake.
void TBitmap::Dormant() {
  SyncSurface();
  FreeCanvasHandle();
  if (!FBitmap) return;
  if (DirectRows()) {
    cairo_surface_flush(FBitmap->Surface());
    FDormantRows.resize(size_t(FWidth) * size_t(FHeight));
    for (int32_t y = 0; y < FHeight; ++y)
      std::copy_n(FBitmap->Row(y), FWidth, FDormantRows.data() + size_t(y) * size_t(FWidth));
  } else if (!FPackedCurrent) {
    FillPacked();
    FPackedCurrent = true;
  }
  DeleteObject(std::exchange(FBitmap, nullptr));
  FDormant = true;
}

// Members change only after the new surface exists, so when memory runs out the bitmap stays
// dormant with its pixels intact.
void TBitmap::Awake() {
  if (!FDormant) return;
  HBITMAP bitmap = CreateBitmap(FWidth, FHeight, 1, Monochrome() ? 1 : 32, nullptr);
  if (!bitmap) throw EOutOfMemory(Messages::SOutOfMemory);
  if (DirectRows()) {
    cairo_surface_flush(bitmap->Surface());
    for (int32_t y = 0; y < FHeight; ++y)
      std::copy_n(FDormantRows.data() + size_t(y) * size_t(FWidth), FWidth, bitmap->Row(y));
    cairo_surface_mark_dirty(bitmap->Surface());
  }
  // Packed rows stay current and reach the new surface in SyncSurface.
  FBitmap = bitmap;
  FDormant = false;
  FDormantRows = {};
}

// Rows are padded to whole 32-bit words, as in a BMP file: 5 pixels of 24 bits are 120 bits, (120
// + 31) / 32 = 4 words, so 16 bytes.
size_t TBitmap::PackedStride() const { return (size_t(FWidth) * size_t(BitsOf(FPixelFormat)) + 31) / 32 * 4; }

// Needs a surface, so callers must not come here while the bitmap is dormant. Indexed formats
// store the nearest palette entry.
void TBitmap::FillPacked() {
  size_t stride = PackedStride();
  FPacked.assign(stride * size_t(FHeight), 0);
  cairo_surface_flush(FBitmap->Surface());
  PaletteMatcher nearest(FPalette);
  for (int32_t y = 0; y < FHeight; ++y) {
    const uint32_t* in = FBitmap->Row(y);
    uint8_t* out = FPacked.data() + stride * size_t(y);
    for (int32_t x = 0; x < FWidth; ++x) {
      uint32_t p = in[x];
      switch (FPixelFormat) {
        case pf1bit:
          // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Clear bits need no
          // write because the buffer starts zeroed.
          if (nearest(p)) out[x / 8] |= uint8_t(0x80 >> (x % 8));
          break;
        case pf8bit: out[x] = nearest(p); break;
        // Stored as blue, green, red; the top byte is dropped.
        default: out[x * 3] = uint8_t(p), out[x * 3 + 1] = uint8_t(p >> 8), out[x * 3 + 2] = uint8_t(p >> 16); break;
      }
    }
  }
}

// Afterwards the surface is the current copy. It must run before the surface is read or drawn on,
// or changes made through ScanLine would be missed.
void TBitmap::SyncSurface() {
  Awake();
  if (!FPackedCurrent || !FBitmap) return;
  FPackedCurrent = false;
  size_t stride = PackedStride();
  cairo_surface_flush(FBitmap->Surface());
  // An index beyond the palette reads as opaque black, since callers can write any byte into a
  // packed row.
  auto color = [&](uint32_t index) { return index < FPalette.size() ? FPalette[index] | 0xFF000000u : 0xFF000000u; };
  for (int32_t y = 0; y < FHeight; ++y) {
    const uint8_t* in = FPacked.data() + stride * size_t(y);
    uint32_t* out = FBitmap->Row(y);
    for (int32_t x = 0; x < FWidth; ++x) {
      switch (FPixelFormat) {
        case pf1bit: out[x] = color((in[x / 8] >> (7 - x % 8)) & 1); break;
        case pf8bit: out[x] = color(in[x]); break;
        default: out[x] = 0xFF000000u | uint32_t(in[x * 3 + 2]) << 16 | uint32_t(in[x * 3 + 1]) << 8 | in[x * 3]; break;
      }
    }
  }
  cairo_surface_mark_dirty(FBitmap->Surface());
}

// In packed formats, writes reach the surface at the next SyncSurface, which also ends the
// validity of the packed copy. Later writes therefore need a fresh ScanLine call.
void* TBitmap::ScanLine(int32_t row) {
  if (Empty() || row < 0 || row >= FHeight) throw EInvalidGraphic(Messages::SScanLine);
  if (DirectRows()) {
    Awake();
    cairo_surface_flush(FBitmap->Surface());
    // The caller writes through the pointer; Cairo must not trust a cached copy.
    cairo_surface_mark_dirty(FBitmap->Surface());
    return FBitmap->Row(row);
  }
  // A dormant bitmap in a packed format already has this flag set, so its rows are served without
  // a surface and FillPacked is not called.
  if (!FPackedCurrent) {
    FillPacked();
    FPackedCurrent = true;
  }
  return FPacked.data() + PackedStride() * size_t(row);
}

TColor TBitmap::TransparentColor() {
  if (FTransparentMode == tmFixed) return FTransparentColor;
  if (Empty()) return clDefault;
  SyncSurface();
  cairo_surface_flush(FBitmap->Surface());
  // In automatic mode the bottom left pixel gives the colour, so it can change whenever the
  // picture does.
  return TColor(PixelToColorRef(FBitmap->Row(FHeight - 1)[0]));
}

void TBitmap::SetTransparentColor(TColor value) {
  if (value == FTransparentColor && FTransparentMode == tmFixed) return;
  FTransparentColor = value;
  // Setting clDefault is the way back to automatic mode; any other colour fixes it.
  FTransparentMode = value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == FTransparentMode) return;
  if (value == tmAuto) FTransparentColor = clDefault;
  FTransparentMode = value;
  Changed();
}

// Gives straight, not premultiplied, colours. An empty bitmap yields the header fields without
// pixels.
ImageData TBitmap::ToImageData() {
  SyncSurface();
  ImageData image;
  image.Width = FWidth, image.Height = FHeight;
  image.BitCount = BitsOf(FPixelFormat);
  image.XPelsPerMeter = FXPelsPerMeter, image.YPelsPerMeter = FYPelsPerMeter;
  if (FPixelFormat == pf1bit || FPixelFormat == pf8bit) image.Palette = FPalette;
  if (!FBitmap) return image;
  image.Pixels.resize(size_t(FWidth) * size_t(FHeight));
  cairo_surface_flush(FBitmap->Surface());
  // Only 32-bit pixels carry alpha; the others read as opaque.
  const bool withAlpha = FPixelFormat == pf32bit;
  // The bits every pixel has: the top byte stays 255 only while all are opaque.
  uint32_t commonBits = 0xFF000000u;
  uint32_t* out = image.Pixels.data();
  for (int32_t y = 0; y < FHeight; ++y, out += FWidth) {
    const uint32_t* row = FBitmap->Row(y);
    if (withAlpha) {
      // One pixel with alpha 254 turns the top byte of commonBits into 0xFE, which is enough to
      // set HasAlpha.
      for (int32_t x = 0; x < FWidth; ++x) commonBits &= out[x] = Unpremultiply(row[x]);
    } else {
      for (int32_t x = 0; x < FWidth; ++x) out[x] = row[x] | 0xFF000000u;
    }
  }
  image.HasAlpha = (commonBits >> 24) != 255;
  return image;
}

// Replaces pixels, format and palette together. A pixel count that does not match width times
// height gives an empty bitmap. Running out of memory throws before any member changes.
void TBitmap::SetImageData(const ImageData& image, TPixelFormat format) {
  format = HeldFormat(format);
  HBITMAP bitmap = nullptr;
  if (image.Width > 0 && image.Height > 0 && image.Pixels.size() == size_t(image.Width) * size_t(image.Height)) {
    bitmap = CreateBitmap(image.Width, image.Height, 1, format == pf1bit ? 1 : 32, nullptr);
    if (!bitmap) throw EOutOfMemory(Messages::SOutOfMemory);
    cairo_surface_flush(bitmap->Surface());
    const uint32_t* in = image.Pixels.data();
    for (int32_t y = 0; y < image.Height; ++y, in += image.Width) {
      uint32_t* row = bitmap->Row(y);
      if (format == pf32bit) {
        // Only pf32bit keeps alpha; every other format is forced opaque.
        for (int32_t x = 0; x < image.Width; ++x) row[x] = Premultiply(in[x]);
      } else {
        for (int32_t x = 0; x < image.Width; ++x) row[x] = in[x] | 0xFF000000u;
      }
    }
    cairo_surface_mark_dirty(bitmap->Surface());
  }
  FPixelFormat = format;
  if (format == pf1bit || format == pf8bit) {
    bool own = !image.Palette.empty() && image.Palette.size() <= 256;
    FPalette = own ? image.Palette : DefaultPalette(BitsOf(format));
    // Brings the palette to its full length: one with 16 colours gets 240 entries of opaque black
    // for pf8bit.
    FPalette.resize(format == pf1bit ? 2 : 256, 0xFF000000u);
  }
  ReplaceBitmap(bitmap, image.Width, image.Height);
  Changed();
}

void TBitmap::Assign(TPersistent* source) {
  if (auto* bitmap = dynamic_cast<TBitmap*>(source)) {
    // Assigning a bitmap to itself changes nothing.
    if (bitmap == this) return;
    ImageData image = bitmap->ToImageData();
    FTransparentColor = bitmap->FTransparentColor, FTransparentMode = bitmap->FTransparentMode;
    FAlphaFormat = bitmap->FAlphaFormat;
    SetTransparent(bitmap->Transparent());
    SetImageData(image, bitmap->FPixelFormat);
    FXPelsPerMeter = bitmap->FXPelsPerMeter, FYPelsPerMeter = bitmap->FYPelsPerMeter;
    return;
  }
  if (auto* graphic = dynamic_cast<TGraphic*>(source)) {
    // Dropping the old pixels first keeps SetSize from carrying them over, so the graphic is drawn
    // on plain white.
    ReplaceBitmap(nullptr, 0, 0);
    SetSize(graphic->Width(), graphic->Height());
    if (!Empty()) Canvas()->Draw(0, 0, graphic);
    return;
  }
  if (!source) {
    ReplaceBitmap(nullptr, 0, 0);
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TBitmap::LoadFromStream(TStream& stream) { LoadBmp(ReadStreamRest(stream)); }

void TBitmap::LoadBmp(const std::vector<uint8_t>& bytes) {
  ImageData image = ReadBmpFile(bytes);
  // Chooses the narrowest held format that fits: 4 bits load as pf8bit and 16 bits as pf24bit.
  TPixelFormat format = image.BitCount == 1 ? pf1bit : image.BitCount <= 8 ? pf8bit : image.BitCount == 32 ? pf32bit : pf24bit;
  SetImageData(image, format);
  FXPelsPerMeter = image.XPelsPerMeter, FYPelsPerMeter = image.YPelsPerMeter;
}

void TBitmap::SaveToStream(TStream& stream) {
  std::vector<uint8_t> bytes = BmpFile();
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

std::vector<uint8_t> TBitmap::BmpFile() { return WriteBmpFile(ToImageData(), BitsOf(FPixelFormat)); }

// Reads what WriteData writes: a 4-byte length, lowest byte first, then a whole BMP file.
void TBitmap::ReadData(TStream& stream) {
  uint8_t sizeBytes[4];
  stream.ReadBuffer(sizeBytes, 4);
  const int64_t size = int32_t(sizeBytes[0] | (sizeBytes[1] << 8) | (sizeBytes[2] << 16) | (uint32_t(sizeBytes[3]) << 24));
  // Checked before allocating, so a damaged length cannot ask for more memory than the stream has
  // bytes left. Lengths of 2^31 and above read as negative and are refused.
  if (size < 0 || size > stream.Size() - stream.Position()) throw EReadError(Messages::SReadError);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  stream.ReadBuffer(bytes.data(), size);
  LoadBmp(bytes);
}

void TBitmap::WriteData(TStream& stream) {
  std::vector<uint8_t> bytes = BmpFile();
  const auto size = static_cast<uint32_t>(bytes.size());
  const uint8_t sizeBytes[] = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)};
  stream.WriteBuffer(sizeBytes, 4);
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TBitmap::LoadFromResourceName(const String& name) {
  if (!ResourceExists(name)) throw EResNotFound(Messages::SResNotFound, {name});
  // As pfDevice the picture is opaque, even if the resource has alpha.
  SetImageData(ReadBmpFile(FindResourceData(name)), pfDevice);
}

// Stretches the picture to rect. Per-pixel alpha takes precedence over the transparent colour, and
// the canvas's copy mode counts only when neither applies.
void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  HDC source = Canvas()->Handle();
  HDC target = canvas.Handle();
  if (!source || !target) return;
  if (FAlphaFormat != afIgnored && FPixelFormat == pf32bit) {
    // The constant alpha of 255 adds no fading, so only the pixels' own alpha counts. AlphaBlend
    // expects premultiplied colours, which is how the surface holds them.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(target, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, FWidth, FHeight, blend);
  } else if (Transparent()) {
    COLORREF key = COLORREF(ColorToRGB(TransparentColor())) & 0xFFFFFF;
    TransparentBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, FWidth, FHeight, key);
  } else {
    StretchBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, FWidth, FHeight,
               canvas.CopyMode());
  }
}
