#pragma once
// Images and bitmaps: decoded from BMP, PNG, JPEG, GIF (first frame), icon and
// enhanced-metafile data into an ARGB surface, with the file's raw format and
// pixel format kept; saved through the BMP, PNG, JPEG and GIF encoders.
// TIFF and WMF data are not decoded (UnknownImageFormat).
#include <cairo.h>

#include <span>
#include <vector>

#include "platform/graphics/gdiplus/gdiplus_types.h"
#include "platform/rtl/com_stream.h"

struct GpImage {
  GpImage() = default;
  GpImage(const GpImage& other);
  GpImage& operator=(const GpImage&) = delete;
  virtual ~GpImage();
  int32_t Width() const;
  int32_t Height() const;

  // The pixels: ARGB32, premultiplied, owned. A metafile is played into them
  // when they are first asked for; until then only its bytes are held, so
  // measuring or copying it costs nothing of its canvas.
  cairo_surface_t* Surface();
  void SetSurface(cairo_surface_t* surface);
  void SetMetafile(std::span<const uint8_t> bytes, int32_t width, int32_t height);

  GUID rawFormat = ImageFormatMemoryBMP;
  PixelFormat format = PixelFormat32bppARGB;
  GpImageType type = ImageTypeBitmap;

 private:
  cairo_surface_t* FSurface = nullptr;
  std::vector<uint8_t> FMetafile;  // not played yet
  int32_t FMetafileWidth = 0, FMetafileHeight = 0;
};

struct GpBitmap : GpImage {
  GpBitmap() = default;
  GpBitmap(const GpBitmap&) = default;
  explicit GpBitmap(const GpImage& image) : GpImage(image) {}
};

using HPALETTE = void*;

Status GdipLoadImageFromFile(const WCHAR* filename, GpImage** image);
Status GdipLoadImageFromFileICM(const WCHAR* filename, GpImage** image);
// Reads the stream from its position to its end.
Status GdipLoadImageFromStream(IStream* stream, GpImage** image);
Status GdipLoadImageFromStreamICM(IStream* stream, GpImage** image);
Status GdipCreateBitmapFromFile(const WCHAR* filename, GpBitmap** bitmap);
Status GdipCreateBitmapFromFileICM(const WCHAR* filename, GpBitmap** bitmap);
Status GdipCreateBitmapFromStream(IStream* stream, GpBitmap** bitmap);
Status GdipCreateBitmapFromStreamICM(IStream* stream, GpBitmap** bitmap);
// Without scan0 the bitmap starts transparent black; with it, rows of the
// format (32-bit ARGB/PARGB/RGB or 24-bit RGB) are copied, stride apart.
Status GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format, const uint8_t* scan0,
                                 GpBitmap** bitmap);
Status GdipCreateBitmapFromHBITMAP(HBITMAP hbitmap, HPALETTE palette, GpBitmap** bitmap);
// A new 32-bit GDI bitmap with the image over the background colour.
Status GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, HBITMAP* hbitmap, ARGB background);
Status GdipCloneImage(GpImage* image, GpImage** clone);
Status GdipDisposeImage(GpImage* image);
Status GdipGetImageRawFormat(GpImage* image, GUID* format);
Status GdipGetImageType(GpImage* image, GpImageType* type);
Status GdipGetImageWidth(GpImage* image, UINT* width);
Status GdipGetImageHeight(GpImage* image, UINT* height);
Status GdipGetImageDimension(GpImage* image, REAL* width, REAL* height);
Status GdipGetImagePixelFormat(GpImage* image, PixelFormat* format);
Status GdipGetImageHorizontalResolution(GpImage* image, REAL* resolution);
Status GdipGetImageVerticalResolution(GpImage* image, REAL* resolution);
// Width and height 0 give 120 x 120.
Status GdipGetImageThumbnail(GpImage* image, UINT width, UINT height, GpImage** thumbnail,
                             GetThumbnailImageAbort callback, void* callbackData);
// Encoders: EncoderClsidBMP, PNG, JPEG (EncoderQuality 0..100, default 75), GIF.
Status GdipSaveImageToFile(GpImage* image, const WCHAR* filename, const CLSID* encoder,
                           const EncoderParameters* parameters);
Status GdipSaveImageToStream(GpImage* image, IStream* stream, const CLSID* encoder,
                             const EncoderParameters* parameters);
// No encoder here writes several frames: WrongState.
Status GdipSaveAdd(GpImage* image, const EncoderParameters* parameters);
Status GdipSaveAddImage(GpImage* image, GpImage* newImage, const EncoderParameters* parameters);
Status GdipImageRotateFlip(GpImage* image, RotateFlipType type);
// Straight (not premultiplied) ARGB.
Status GdipBitmapGetPixel(GpBitmap* bitmap, INT x, INT y, ARGB* color);
Status GdipBitmapSetPixel(GpBitmap* bitmap, INT x, INT y, ARGB color);

// A new bitmap holding a copy of image.
GpBitmap* CloneImage(const GpImage& image);
// Decodes file bytes; UnknownImageFormat for data of no known format,
// GenericError for damaged data of a known one.
Status DecodeImage(std::span<const uint8_t> bytes, GpBitmap** image);
