/*
 * Turns encoded bytes, raw pixel rows and GDI bitmaps into GpBitmap objects backed by a cairo
 * surface, and reads, changes and encodes those pixels. The file and stream loaders gather their
 * whole input first and hand it to DecodeImage, which picks the codec from the leading bytes.
 * Metafiles take another path: their bytes are kept with a measured size, and the first call to
 * Surface plays them. Width and Height therefore answer without playing, while pixel work goes
 * through Surface. The format fields record where an image came from; encoding and pixel access go
 * by the surface alone. Code that touches rows directly flushes the surface before and marks it
 * dirty after writing.
 */
#include "platform/graphics/gdiplus/image.h"

#include <cassert>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/emf_player.h"
#include "platform/graphics/gdiplus/image_pixels.h"
#include "platform/graphics/gdiplus/startup.h"
#include "platform/graphics/gif_codec.h"
#include "platform/graphics/ico_codec.h"
#include "platform/graphics/image_size_limit.h"
#include "platform/graphics/jpeg_codec.h"
#include "platform/graphics/png_codec.h"
#include "platform/rtl/durable_file.h"
#include "platform/rtl/exceptions.h"

namespace {

// The size is compared first so that input shorter than the prefix gives false instead of being
// read past its end.
bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

PixelFormat BmpFormat(const ImageData& image) {
  switch (image.BitCount) {
    case 1: return PixelFormat1bppIndexed;
    case 4: return PixelFormat4bppIndexed;
    case 8: return PixelFormat8bppIndexed;
    case 16: return PixelFormat16bppRGB555;
    case 24: return PixelFormat24bppRGB;
    default: return image.HasAlpha ? PixelFormat32bppARGB : PixelFormat32bppRGB;
  }
}

// PNG bit counts are depth x channels.
PixelFormat PngFormat(const ImageData& image) {
  switch (image.BitCount) {
    case 1: return PixelFormat1bppIndexed;
    // There is no 2-bit pixel format to report, so 2-bit images are given the next wider indexed
    // one.
    case 2:
    case 4: return PixelFormat4bppIndexed;
    case 8: return PixelFormat8bppIndexed;
    case 24: return PixelFormat24bppRGB;
    case 48: return PixelFormat48bppRGB;
    case 64: return PixelFormat64bppARGB;
    // Counts without a case of their own land here too, such as 8 x 2 = 16 for gray with alpha.
    default: return PixelFormat32bppARGB;
  }
}

// What Decode hands to DecodeImage: either pixels, or the metafile flag with a measured size.
// rawFormat and format have no defaults, so they may be read only after Decode has returned true.
struct Decoded {
  ImageData pixels;
  bool metafile = false;  // no pixels: the metafile is played when they are needed
  int32_t metafileWidth = 0, metafileHeight = 0;
  GUID rawFormat;
  PixelFormat format;
  GpImageType type = ImageTypeBitmap;
};

// 16,777,216 pixels, for example 4096 x 4096, which take 64 MB at four bytes each.
constexpr int64_t kMaxMetafilePixels = int64_t(1) << 24;

// Metafiles are drawn into a bitmap of their bounds: bounds no screen picture
// has are refused rather than allocated for.
void MeasureMetafile(std::span<const uint8_t> bytes, const EmfHeader& header, Decoded& out) {
  // The bounds are inclusive, hence the + 1: Left 0 and Right 99 make a width of 100. Widening to
  // 64 bits before subtracting keeps extreme bounds from overflowing.
  int64_t w = int64_t(header.Bounds.Right) - header.Bounds.Left + 1;
  int64_t h = int64_t(header.Bounds.Bottom) - header.Bounds.Top + 1;
  if (!ImageSizeAllowed(w, h, bytes.size()) || w * h > kMaxMetafilePixels) throw EInvalidGraphic(u"metafile too large");
  out.metafile = true;
  out.metafileWidth = int32_t(w), out.metafileHeight = int32_t(h);
}

// Plays a metafile into a bitmap of its measured size and keeps that bitmap's
// surface, its pixels made what a trip through straight alpha makes them, as
// every decoded image's are: one pass over the canvas instead of two copies of it.
cairo_surface_t* RenderMetafile(std::span<const uint8_t> bytes, int32_t w, int32_t h) {
  HBITMAP bitmap = CreateBitmap(w, h, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  PlayEnhMetaFile(dc, bytes, TRect{0, 0, w, h});
  // The bitmap is taken out of the device context before the context is deleted.
  SelectObject(dc, previous);
  DeleteDC(dc);
  // This extra reference keeps the surface alive once the bitmap is deleted; it passes to the
  // caller, or is dropped below on failure.
  cairo_surface_t* surface = cairo_surface_reference(bitmap->Surface());
  DeleteObject(bitmap);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::bad_alloc();
  }
  StraightenAndPremultiply(surface);
  return surface;
}

// Raises EInvalidGraphic for damaged data; false for data of no known format.
bool Decode(std::span<const uint8_t> bytes, Decoded& out) {
  EmfHeader emf;
  if (StartsWith(bytes, {'B', 'M'})) {
    out.pixels = ReadBmpFile(bytes);
    out.rawFormat = ImageFormatBMP, out.format = BmpFormat(out.pixels);
  } else if (StartsWith(bytes, {0x89, 'P', 'N', 'G'})) {
    out.pixels = ReadPng(bytes);
    out.rawFormat = ImageFormatPNG, out.format = PngFormat(out.pixels);
  } else if (StartsWith(bytes, {0xFF, 0xD8})) {
    out.pixels = ReadJpeg(bytes);
    out.rawFormat = ImageFormatJPEG;
    // A single-channel JPEG is reported as 8-bit indexed, anything else as 24-bit colour.
    out.format = out.pixels.BitCount == 8 ? PixelFormat8bppIndexed : PixelFormat24bppRGB;
  } else if (StartsWith(bytes, {'G', 'I', 'F', '8'})) {
    GifImage gif = ReadGif(bytes);
    // Only the first frame of an animation is kept.
    out.pixels = std::move(gif.Frames.front().Image);
    out.rawFormat = ImageFormatGIF, out.format = PixelFormat8bppIndexed;
  } else if (StartsWith(bytes, {0, 0, 1, 0}) || StartsWith(bytes, {0, 0, 2, 0})) {
    // The third byte tells icons (1) from cursors (2). Both are read alike and reported as icons,
    // and one image of the file is kept, the one BestIconImage picks for 32.
    IconFile icon = ReadIcon(bytes);
    out.pixels = std::move(icon.Images[BestIconImage(icon, 32)].Image);
    out.rawFormat = ImageFormatIcon, out.format = PixelFormat32bppARGB;
  } else if (ReadEmfHeader(bytes, emf)) {
    // The metafile is only measured here; drawing it waits for the first call to Surface.
    MeasureMetafile(bytes, emf, out);
    out.rawFormat = ImageFormatEMF, out.format = PixelFormat32bppRGB, out.type = ImageTypeMetafile;
  } else {
    // DecodeImage turns this into UnknownImageFormat, while exceptions from the readers become
    // OutOfMemory or GenericError.
    return false;
  }
  return true;
}

// False means the file could not be opened, which LoadFile reports as FileNotFound. An empty file
// still gives true, with no bytes.
bool ReadFile(const WCHAR* filename, std::vector<uint8_t>& bytes) {
  std::ifstream in(StringToUtf8(filename), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Appends the stream's content from its current position on, without seeking. Only negative
// results count as failure, so a success code such as S_FALSE at the end of the stream is
// accepted.
Status ReadStream(IStream* stream, std::vector<uint8_t>& bytes) {
  uint8_t chunk[65536];
  for (;;) {
    uint32_t read = 0;
    HRESULT result = stream->Read(chunk, sizeof chunk, &read);
    if (result < 0) return Win32Error;
    bytes.insert(bytes.end(), chunk, chunk + read);
    // A chunk that is not filled ends the loop. A stream of exactly 65536 bytes takes a second
    // read, which yields 0.
    if (read < sizeof chunk) return Ok;
    // Tested only after a full chunk, so the buffer can pass 1 GiB by at most one chunk before the
    // load is given up.
    if (bytes.size() > size_t(1) << 30) return OutOfMemory;
  }
}

// T lets one body serve both GpImage and GpBitmap callers. The result goes through a local
// GpBitmap pointer because a pointer to a GpImage pointer can't be passed to DecodeImage. The
// caller's pointer is written only on success.
template <typename T>
Status LoadFile(const WCHAR* filename, T** image) {
  if (!filename || !image) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  std::vector<uint8_t> bytes;
  if (!ReadFile(filename, bytes)) return FileNotFound;
  GpBitmap* bitmap = nullptr;
  Status status = DecodeImage(bytes, &bitmap);
  if (status == Ok) *image = bitmap;
  return status;
}

template <typename T>
Status LoadStream(IStream* stream, T** image) {
  if (!stream || !image) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  std::vector<uint8_t> bytes;
  Status status = ReadStream(stream, bytes);
  if (status != Ok) return status;
  GpBitmap* bitmap = nullptr;
  status = DecodeImage(bytes, &bitmap);
  if (status == Ok) *image = bitmap;
  return status;
}

// Takes over the caller's reference to the surface, which must not be null; the image's destructor
// releases it. The caller owns the returned bitmap.
GpBitmap* NewBitmap(cairo_surface_t* surface, const GUID& rawFormat, PixelFormat format) {
  auto* bitmap = new GpBitmap;
  bitmap->SetSurface(surface);
  bitmap->rawFormat = rawFormat;
  bitmap->format = format;
  return bitmap;
}

// Uses the first quality entry that holds a value, and 75 when there is none. The cap is applied
// to the unsigned number, so 250 becomes 100, and so does a value of -1 stored in those 32 bits.
// Encode raises 0 to 1.
int32_t JpegQuality(const EncoderParameters* parameters) {
  if (!parameters) return 75;
  const EncoderParameter* list = parameters->Parameter;  // Count parameters follow the header
  for (uint32_t i = 0; i < parameters->Count; ++i) {
    const EncoderParameter& p = list[i];
    if (p.Guid == EncoderQuality && p.NumberOfValues >= 1 && p.Value)
      return int32_t(std::min<uint32_t>(*static_cast<const uint32_t*>(p.Value), 100));
  }
  return 75;
}

// Encodes from the 32-bit surface, so an image can be saved in another format than it was loaded
// from. An encoder id that matches none of the four gives UnknownImageFormat and leaves bytes as
// they were.
Status Encode(GpImage* image, const CLSID* encoder, const EncoderParameters* parameters,
              std::vector<uint8_t>& bytes) {
  ImageData pixels = ImageFromSurface(image->Surface());
  try {
    // BMP rows get a fourth byte only when the image has alpha to keep.
    if (*encoder == EncoderClsidBMP)
      bytes = WriteBmpFile(pixels, pixels.HasAlpha ? 32 : 24);
    else if (*encoder == EncoderClsidPNG)
      bytes = WritePng(pixels);
    else if (*encoder == EncoderClsidJPEG)
      bytes = WriteJpeg(pixels, std::max(JpegQuality(parameters), 1));
    else if (*encoder == EncoderClsidGIF)
      bytes = WriteGif(pixels);
    else
      return UnknownImageFormat;
  } catch (const std::bad_alloc&) {
    return OutOfMemory;
  } catch (const Exception&) {
    return GenericError;
  }
  return Ok;
}

}  // namespace

// A metafile not played yet stays so in the copy.
GpImage::GpImage(const GpImage& other)
    : rawFormat(other.rawFormat),
      format(other.format),
      type(other.type),
      FSurface(other.FSurface ? CopySurface(other.FSurface) : nullptr),
      FMetafile(other.FMetafile),
      FMetafileWidth(other.FMetafileWidth),
      FMetafileHeight(other.FMetafileHeight) {}

GpImage::~GpImage() {
  if (FSurface) cairo_surface_destroy(FSurface);
}

// The surface's size wins once there is one. Before that the measured metafile size is used, and
// since the metafile is played into a bitmap of just that size, playing it doesn't change the
// answer.
int32_t GpImage::Width() const { return FSurface ? cairo_image_surface_get_width(FSurface) : FMetafileWidth; }

int32_t GpImage::Height() const { return FSurface ? cairo_image_surface_get_height(FSurface) : FMetafileHeight; }

// The image keeps ownership of the returned surface; the pointer is good only until SetSurface,
// SetMetafile or the destructor releases it. An image must hold either a surface or metafile bytes
// by the time this is called.
cairo_surface_t* GpImage::Surface() {
  if (!FSurface) {
    assert(!FMetafile.empty());
    FSurface = RenderMetafile(FMetafile, FMetafileWidth, FMetafileHeight);
    // The bytes are dropped only after playing has succeeded. If RenderMetafile throws, they are
    // still there and a later call can try again.
    FMetafile = {};
  }
  return FSurface;
}

// Takes over the caller's reference. The old surface is released first, so the new one must come
// with a reference of its own. Metafile bytes not yet played are discarded, as the new pixels
// replace them.
void GpImage::SetSurface(cairo_surface_t* surface) {
  assert(surface);
  if (FSurface) cairo_surface_destroy(FSurface);
  FSurface = surface;
  FMetafile = {};
}

// Copies the bytes, so the caller's buffer may go away afterwards. The old surface has to be
// dropped as well, or Surface would keep returning it and never play the new metafile.
void GpImage::SetMetafile(std::span<const uint8_t> bytes, int32_t width, int32_t height) {
  assert(!bytes.empty() && width > 0 && height > 0);
  if (FSurface) cairo_surface_destroy(FSurface);
  FSurface = nullptr;
  FMetafile.assign(bytes.begin(), bytes.end());
  FMetafileWidth = width, FMetafileHeight = height;
}

GpBitmap* CloneImage(const GpImage& image) { return new GpBitmap(image); }

// On failure the caller's pointer is left untouched; on success the caller owns the new image. For
// a metafile, Ok means that its header was read and its size accepted, not that its records have
// been played.
Status DecodeImage(std::span<const uint8_t> bytes, GpBitmap** image) {
  Decoded decoded;
  try {
    if (!Decode(bytes, decoded)) return UnknownImageFormat;
  } catch (const std::bad_alloc&) {
    return OutOfMemory;
  } catch (const Exception&) {
    return GenericError;
  }
  if (decoded.metafile) {
    *image = new GpBitmap;
    (*image)->SetMetafile(bytes, decoded.metafileWidth, decoded.metafileHeight);
    (*image)->rawFormat = decoded.rawFormat, (*image)->format = decoded.format;
  } else {
    cairo_surface_t* surface = SurfaceFromImage(decoded.pixels);
    if (!surface) return OutOfMemory;
    *image = NewBitmap(surface, decoded.rawFormat, decoded.format);
  }
  (*image)->type = decoded.type;
  return Ok;
}

Status GdipLoadImageFromFile(const WCHAR* filename, GpImage** image) { return LoadFile(filename, image); }
// The ICM variants behave exactly like the plain ones: no colour profile is applied.
Status GdipLoadImageFromFileICM(const WCHAR* filename, GpImage** image) { return LoadFile(filename, image); }
Status GdipLoadImageFromStream(IStream* stream, GpImage** image) { return LoadStream(stream, image); }
Status GdipLoadImageFromStreamICM(IStream* stream, GpImage** image) { return LoadStream(stream, image); }
Status GdipCreateBitmapFromFile(const WCHAR* filename, GpBitmap** bitmap) { return LoadFile(filename, bitmap); }
Status GdipCreateBitmapFromFileICM(const WCHAR* filename, GpBitmap** bitmap) { return LoadFile(filename, bitmap); }
Status GdipCreateBitmapFromStream(IStream* stream, GpBitmap** bitmap) { return LoadStream(stream, bitmap); }
Status GdipCreateBitmapFromStreamICM(IStream* stream, GpBitmap** bitmap) { return LoadStream(stream, bitmap); }

Status GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format, const uint8_t* scan0,
                                 GpBitmap** bitmap) {
  if (!bitmap || !ImageSizeAllowed(width, height)) return InvalidParameter;
  bool supported = format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB ||
                   format == PixelFormat32bppRGB || format == PixelFormat24bppRGB;
  if (format == PixelFormatUndefined) return InvalidParameter;
  // The surface is always 32-bit: only rows to copy need a format it knows.
  if (scan0 && !supported) return NotImplemented;
  int32_t bytesPerPixel = format == PixelFormat24bppRGB ? 3 : 4;
  // A negative stride means bottom-up rows, with scan0 at the top row and later rows at lower
  // addresses, so only its size is compared. Five pixels of 24 bits need 15 bytes, and a stride of
  // 16 or -16 passes. Without scan0 the stride is ignored.
  if (scan0 && std::abs(int64_t(stride)) < int64_t(width) * bytesPerPixel) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  // cairo clears a new image surface, so without scan0 the bitmap starts fully transparent.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return OutOfMemory;
  }
  if (scan0) {
    cairo_surface_flush(surface);
    for (INT y = 0; y < height; ++y) {
      const uint8_t* in = scan0 + int64_t(y) * stride;
      uint32_t* row = SurfaceRow(surface, y);
      for (INT x = 0; x < width; ++x) {
        const uint8_t* p = in + x * bytesPerPixel;
        // Bytes lie in memory as blue, green, red: 0x30, 0x20, 0x10 become 0x00102030.
        uint32_t value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
        // cairo wants premultiplied pixels with a valid alpha. The RGB formats are made opaque,
        // ignoring any fourth byte; PARGB is already premultiplied and is taken as it is; ARGB has
        // to be multiplied first.
        if (format == PixelFormat24bppRGB || format == PixelFormat32bppRGB)
          row[x] = 0xFF000000u | value;
        else if (format == PixelFormat32bppPARGB)
          row[x] = value | uint32_t(p[3]) << 24;
        else
          row[x] = Premultiply(value | uint32_t(p[3]) << 24);
      }
    }
    cairo_surface_mark_dirty(surface);
  }
  *bitmap = NewBitmap(surface, ImageFormatMemoryBMP, format);
  return Ok;
}

// The palette argument is ignored.
Status GdipCreateBitmapFromHBITMAP(HBITMAP hbitmap, HPALETTE, GpBitmap** bitmap) {
  if (!bitmap || !IsGdiObject(hbitmap) || hbitmap->Kind() != GdiKind::Bitmap) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  // Works on a copy, because the alpha bits are about to be changed and the GDI bitmap must keep
  // its own.
  cairo_surface_t* surface = CopySurface(hbitmap->Surface());
  // GDI bitmaps carry no alpha: every pixel is opaque.
  cairo_surface_flush(surface);
  for (int32_t y = 0; y < hbitmap->Height(); ++y) {
    uint32_t* row = SurfaceRow(surface, y);
    for (int32_t x = 0; x < hbitmap->Width(); ++x) row[x] |= 0xFF000000u;
  }
  cairo_surface_mark_dirty(surface);
  *bitmap = NewBitmap(surface, ImageFormatMemoryBMP, hbitmap->Monochrome() ? PixelFormat1bppIndexed
                                                                              : PixelFormat32bppRGB);
  return Ok;
}

Status GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, HBITMAP* hbitmap, ARGB background) {
  if (!bitmap || !hbitmap) return InvalidParameter;
  HBITMAP created = CreateBitmap(bitmap->Width(), bitmap->Height(), 1, 32, nullptr);
  if (!created) return OutOfMemory;
  cairo_t* cr = cairo_create(created->Surface());
  // The background's alpha byte is not used: 0x00FF0000 paints solid red. The image is then
  // composited over it, so its transparent parts show the background and the result is opaque
  // throughout.
  cairo_set_source_rgb(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0,
                       (background & 0xFF) / 255.0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, bitmap->Surface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(created->Surface());
  *hbitmap = created;
  return Ok;
}

Status GdipCloneImage(GpImage* image, GpImage** clone) {
  if (!image || !clone) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *clone = CloneImage(*image);
  return Ok;
}

Status GdipDisposeImage(GpImage* image) {
  if (!image) return InvalidParameter;
  delete image;
  return Ok;
}

Status GdipGetImageRawFormat(GpImage* image, GUID* format) {
  if (!image || !format) return InvalidParameter;
  *format = image->rawFormat;
  return Ok;
}

Status GdipGetImageType(GpImage* image, GpImageType* type) {
  if (!image || !type) return InvalidParameter;
  *type = image->type;
  return Ok;
}

Status GdipGetImageWidth(GpImage* image, UINT* width) {
  if (!image || !width) return InvalidParameter;
  *width = UINT(image->Width());
  return Ok;
}

Status GdipGetImageHeight(GpImage* image, UINT* height) {
  if (!image || !height) return InvalidParameter;
  *height = UINT(image->Height());
  return Ok;
}

Status GdipGetImageDimension(GpImage* image, REAL* width, REAL* height) {
  if (!image || !width || !height) return InvalidParameter;
  *width = REAL(image->Width()), *height = REAL(image->Height());
  return Ok;
}

Status GdipGetImagePixelFormat(GpImage* image, PixelFormat* format) {
  if (!image || !format) return InvalidParameter;
  *format = image->format;
  return Ok;
}

// Always 96, as is the vertical value; a resolution stored in the image's file has no effect here.
Status GdipGetImageHorizontalResolution(GpImage* image, REAL* resolution) {
  if (!image || !resolution) return InvalidParameter;
  *resolution = 96;
  return Ok;
}

Status GdipGetImageVerticalResolution(GpImage* image, REAL* resolution) {
  if (!image || !resolution) return InvalidParameter;
  *resolution = 96;
  return Ok;
}

Status GdipGetImageThumbnail(GpImage* image, UINT width, UINT height, GpImage** thumbnail,
                             GetThumbnailImageAbort callback, void* callbackData) {
  if (!image || !thumbnail) return InvalidParameter;
  // Only when both sides are zero does the default of 120 x 120 apply; a single zero goes on to
  // the size check as it is.
  if (width == 0 && height == 0) width = height = 120;
  if (!ImageSizeAllowed(width, height)) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  // The callback is asked once, before any drawing, and can't stop the work later.
  if (callback && callback(callbackData)) return Aborted;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height));
  cairo_t* cr = cairo_create(surface);
  // Each axis has its own scale, so proportions are not kept: 200 x 100 into 120 x 120 scales by
  // 0.6 and 1.2.
  cairo_scale(cr, double(width) / image->Width(), double(height) / image->Height());
  cairo_set_source_surface(cr, image->Surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // Repeats the edge pixels outward. Otherwise the filter would mix in transparency from beyond
  // the image and leave faded borders.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  *thumbnail = NewBitmap(surface, ImageFormatMemoryBMP, PixelFormat32bppPARGB);
  return Ok;
}

Status GdipSaveImageToFile(GpImage* image, const WCHAR* filename, const CLSID* encoder,
                           const EncoderParameters* parameters) {
  if (!image || !filename || !encoder) return InvalidParameter;
  std::vector<uint8_t> bytes;
  // Encoding finishes in memory before the file is touched, so a failure here leaves an existing
  // file as it was.
  Status status = Encode(image, encoder, parameters, bytes);
  if (status != Ok) return status;
  try {
    SaveFileDurably(filename, [&bytes](TStream& out) { out.WriteBuffer(bytes.data(), int64_t(bytes.size())); });
  } catch (const Exception&) {
    return Win32Error;
  }
  return Ok;
}

Status GdipSaveImageToStream(GpImage* image, IStream* stream, const CLSID* encoder,
                             const EncoderParameters* parameters) {
  if (!image || !stream || !encoder) return InvalidParameter;
  std::vector<uint8_t> bytes;
  Status status = Encode(image, encoder, parameters, bytes);
  if (status != Ok) return status;
  uint32_t written = 0;
  // A partial write counts as failure even when the stream reports S_OK.
  if (stream->Write(bytes.data(), uint32_t(bytes.size()), &written) != S_OK || written != bytes.size())
    return Win32Error;
  return Ok;
}

// Each save is complete in itself, so there is never an open multi-frame save to add to: valid
// arguments get WrongState. GdipSaveAddImage answers the same way.
Status GdipSaveAdd(GpImage* image, const EncoderParameters*) { return image ? WrongState : InvalidParameter; }

Status GdipSaveAddImage(GpImage* image, GpImage* newImage, const EncoderParameters*) {
  return image && newImage ? WrongState : InvalidParameter;
}

Status GdipImageRotateFlip(GpImage* image, RotateFlipType type) {
  if (!image || type < RotateNoneFlipNone || type > Rotate270FlipX) return InvalidParameter;
  int32_t w = image->Width(), h = image->Height();
  // The low two bits count clockwise quarter turns and bit 4 asks for a horizontal flip after
  // turning. Type 5 is thus one quarter turn, then a flip. A vertical flip is two turns plus the
  // flip, type 6.
  int quarters = type & 3;
  bool flipX = (type & 4) != 0;
  // One or three quarter turns swap the sides.
  int32_t nw = quarters % 2 ? h : w, nh = quarters % 2 ? w : h;
  cairo_surface_t* rotated = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, nw, nh);
  if (cairo_surface_status(rotated) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(rotated);
    return OutOfMemory;
  }
  cairo_surface_t* source = image->Surface();
  cairo_surface_flush(source);
  cairo_surface_flush(rotated);
  // Walks the target and looks up where each pixel comes from, so every target pixel is written
  // exactly once. For a 3 x 2 source and one turn, target (0, 0) reads source (0, 1): the bottom
  // left corner moves to the top left. With the flip, rx is 1 and the pixel comes from source (0,
  // 0) instead.
  for (int32_t y = 0; y < nh; ++y) {
    uint32_t* row = SurfaceRow(rotated, y);
    for (int32_t x = 0; x < nw; ++x) {
      int32_t rx = flipX ? nw - 1 - x : x;  // position before the flip
      int32_t sx = rx, sy = y;
      switch (quarters) {  // clockwise turns
        case 1: sx = y, sy = h - 1 - rx; break;
        case 2: sx = w - 1 - rx, sy = h - 1 - y; break;
        case 3: sx = w - 1 - y, sy = rx; break;
        default: break;
      }
      row[x] = SurfaceRow(source, sy)[sx];
    }
  }
  cairo_surface_mark_dirty(rotated);
  // Releases the old surface, so source must not be used after this. The image's recorded format
  // and type stay as they were.
  image->SetSurface(rotated);
  return Ok;
}

// Returns straight alpha, converted back from the premultiplied pixel. For translucent pixels the
// result can differ slightly from the colour that was set, since premultiplying rounds.
Status GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color) {
  if (!bitmap || !color || x < 0 || y < 0 || x >= bitmap->Width() || y >= bitmap->Height())
    return InvalidParameter;
  cairo_surface_t* surface = bitmap->Surface();
  cairo_surface_flush(surface);
  *color = Unpremultiply(SurfaceRow(surface, y)[x]);
  return Ok;
}

Status GdipBitmapSetPixel(GpBitmap* bitmap, INT x, INT y, ARGB color) {
  if (!bitmap || x < 0 || y < 0 || x >= bitmap->Width() || y >= bitmap->Height()) return InvalidParameter;
  cairo_surface_t* surface = bitmap->Surface();
  cairo_surface_flush(surface);
  // A colour with alpha 0 is stored as 0: after setting 0x00FF0000 the red is gone and can't be
  // read back.
  SurfaceRow(surface, y)[x] = Premultiply(color);
  // Tells cairo that the pixels were changed behind its back, so that later drawing from this
  // surface doesn't use stale content.
  cairo_surface_mark_dirty(surface);
  return Ok;
}
